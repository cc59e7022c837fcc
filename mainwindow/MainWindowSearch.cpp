// Search box, search commands and search options.
#include "MainWindow.h"
#include "MenuItems.h"

#include "BetweenVersesWindow.h"
#include "Boxes.h"
#include "Corpus.h"
#include "Globals.h"
#include "Options.h"
#include "Platform.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"
#include "Tri.h"

#include <QAction>
#include <QBoxLayout>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace {

const QString kVerseOnlyCaption = QStringLiteral("تفعيل البحث في الآيات المعروضة في الجدول فقط     Ctrl+Enter");
const QString kSurahOnlyCaption =
    QStringLiteral("تفعيل البحث في سُور الجدول فقط  Ctrl+Enter  و الإحصاء في السورة المحددة فقط ");
const QString kVerseCrossCaption = QStringLiteral("تفعيل البحث بين الآيات  ( يخص كل آيات القرآن الكريم )");
const QString kSurahCrossCaption = QStringLiteral("تفعيل البحث بين السُور  ( يخص كل سُور القرآن الكريم )");

constexpr int kSearchFontPixels = 37;

bool withDiacritics(Orthography o) { return o == Orthography::Hafs || o == Orthography::Modern; }

// The search box's own events: entering it, double-click, the typed-character filter and its
// face fitted to its width. It also watches the main window's showing, for that fit.
class SearchBoxEvents : public QObject
{
public:
    explicit SearchBoxEvents(TForm1 *form) : QObject(form), m_form(form) {}

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (obj == m_form) {
            // Shown (placed and on screen): the box is fitted to the width it has now.
            if (e->type() == QEvent::ShowToParent && m_fitWaits) {
                m_fitWaits = false;
                fitFont(m_form->Edit1);
            }
            return false;
        }
        switch (e->type()) {
        case QEvent::FocusIn: {
            // Entering the box from another control (not the window coming back to the
            // front, nor a menu closing).
            const Qt::FocusReason why = static_cast<QFocusEvent *>(e)->reason();
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) {
                m_form->Edit1Enter();
                // The click that gave the focus places the caret: select again after it.
                m_selectOnRelease = why == Qt::MouseFocusReason;
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            // A click on the idle text selects it too, so that typing replaces it.
            auto *box = static_cast<QLineEdit *>(obj);
            if ((m_selectOnRelease || box->text() == SearchCommand::kIdleText) && !box->hasSelectedText())
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
            m_selectOnRelease = false;
            break;
        }
        case QEvent::Resize: {
            // Until the window is on screen the box's width is not yet its own: the window is
            // shown at its default size, then placed (a maximised one given its normal size
            // first). The fit waits for the end of the showing, so that only the width the box
            // has then costs fonts loaded for it.
            auto *box = static_cast<QLineEdit *>(obj);
            const QWindow *window = box->window()->windowHandle();
            if (window && window->isVisible()) {
                m_fitWaits = false;
                fitFont(box);
            } else {
                m_fitWaits = true;
            }
            break;
        }
        case QEvent::MouseButtonDblClick:
            m_form->N155Click();
            return true;
        case QEvent::KeyPress:
            if (m_form->Edit1KeyPress(static_cast<QKeyEvent *>(e)->text()))
                return true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(obj, e);
    }

private:
    // The box's face at 37 pixels, smaller where the box is too narrow for its idle text: the
    // largest size from 37 down to 12 at which the text fits, else 12. A size measured for the
    // first time loads its font, so not every size is tried: the text's width grows with the
    // size, the width at 37 gives a size near the one that fits, and steps of one from there
    // find the exact largest.
    static void fitFont(QLineEdit *box)
    {
        constexpr int kSmallest = 12;
        const int room = box->contentsRect().width() - 12;
        QFont f = box->font();
        auto width = [&f](int px) {
            f.setPixelSize(px);
            return QFontMetrics(f).horizontalAdvance(SearchCommand::kIdleText);
        };
        int px = kSearchFontPixels;
        const int full = width(px);
        if (full > room) {
            px = int(qint64(kSearchFontPixels) * qMax(room, 0) / full);
            px = qBound(kSmallest, px, kSearchFontPixels - 1);
            if (width(px) <= room) {
                // Fits: up while the next size fits too (37 does not).
                while (px + 1 < kSearchFontPixels && width(px + 1) <= room)
                    ++px;
            } else {
                // Too wide: down to the first size that fits, else 12.
                while (px > kSmallest && width(px - 1) > room)
                    --px;
                if (px > kSmallest)
                    --px;
            }
        }
        f.setPixelSize(px);
        if (px != box->font().pixelSize())
            box->setFont(f);
    }

    TForm1 *m_form;
    bool m_selectOnRelease = false;
    bool m_fitWaits = false;   // resized while its window was not on screen, not fitted since
};

} // namespace

void TForm1::buildSearchMenus()
{
    // Every run starts with the options in these states.
    Unit1::motabik = false;
    Unit1::baht_mostakil = false;
    Unit1::talween_mostakil = false;
    Unit1::talwee = true;
    Unit1::tadakhul = false;

    // --- search options (the drop-down part of the search button) ---
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    auto option = [this](QAction *a, const char *name, const QString &caption, bool checked) {
        a->setObjectName(QLatin1String(name));
        a->setText(caption);
        a->setCheckable(true);
        a->setChecked(checked);
        PopupMenu3->addAction(a);
        return a;
    };
    option(N88, "N88", kVerseOnlyCaption, false);
    N156 = option(new QAction(this), "N156", QStringLiteral("تفعيل البحث المطابق"), false);
    N104 = option(new QAction(this), "N104", QStringLiteral("تفعيل البحث المستـقـل"), false);
    N130 = option(new QAction(this), "N130", QStringLiteral("تفعيل التلوين المستـقـل"), false);
    N133 = option(new QAction(this), "N133", QStringLiteral("السماح بالشدة لـ ( الحرف أو الرمز ) المشكل"), true);
    h1 = option(new QAction(this), "h1", QStringLiteral("السماح بالتداخل عند استخدام عبارات بالرمز ؟"), false);
    N129 = option(new QAction(this), "N129", kVerseCrossCaption, false);
    connect(N88, &QAction::triggered, this, &TForm1::N88Click);
    connect(N156, &QAction::triggered, this, &TForm1::N156Click);
    connect(N104, &QAction::triggered, this, &TForm1::N104Click);
    connect(N130, &QAction::triggered, this, &TForm1::N130Click);
    connect(N133, &QAction::triggered, this, &TForm1::N133Click);
    connect(N129, &QAction::triggered, this, &TForm1::N129Click);
    // The matcher reads these two items themselves: their mirrors follow every change.
    connect(N104, &QAction::toggled, this, [](bool on) { Unit1::baht_mostakil = on; });
    connect(h1, &QAction::toggled, this, [](bool on) { Unit1::tadakhul = on; });
    connect(PopupMenu3, &QMenu::aboutToShow, this, &TForm1::PopupMenu3Popup);

    // The search button keeps its click; the options open from an arrow beside it (and
    // from its context menu).
    BitBtn1Arrow = new QToolButton(BitBtn1->parentWidget());
    BitBtn1Arrow->setObjectName(QStringLiteral("BitBtn1Arrow"));
    BitBtn1Arrow->setArrowType(Qt::DownArrow);
    BitBtn1Arrow->setFocusPolicy(Qt::TabFocus);   // Tab reaches it from the search box; a click leaves the focus
    BitBtn1Arrow->setFixedWidth(26);
    BitBtn1Arrow->setMinimumHeight(BitBtn1->minimumHeight());
    BitBtn1Arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    BitBtn1Arrow->setToolTip(QStringLiteral("خيارات البحث"));
    setTabOrder(Edit1, BitBtn1Arrow);
    auto openOptions = [this](QWidget *from, const QPoint &at) { PopupMenu3->popup(from->mapToGlobal(at)); };
    connect(BitBtn1Arrow, &QToolButton::clicked, this, [this, openOptions] {
        openOptions(BitBtn1, QPoint(BitBtn1->layoutDirection() == Qt::RightToLeft ? BitBtn1->width() : 0,
                                    BitBtn1->height()));
    });
    BitBtn1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(BitBtn1, &QWidget::customContextMenuRequested, this,
            [this, openOptions](const QPoint &pos) { openOptions(BitBtn1, pos); });
    if (auto *box = qobject_cast<QBoxLayout *>(BitBtn1->parentWidget() ? BitBtn1->parentWidget()->layout() : nullptr)) {
        const int at = box->indexOf(BitBtn1);
        if (at >= 0) {
            box->removeWidget(BitBtn1);
            auto *split = new QHBoxLayout;
            split->setSpacing(0);
            split->setContentsMargins(0, 0, 0, 0);
            split->addWidget(BitBtn1, 1);
            split->addWidget(BitBtn1Arrow);
            box->insertLayout(at, split);
        }
    }

    // --- the search box ---
    Edit1->setAlignment(Qt::AlignCenter);
    Edit1->setLayoutDirection(Qt::RightToLeft);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(kSearchFontPixels);
    Edit1->setFont(f);
    QPalette pal = Edit1->palette();
    pal.setColor(QPalette::Base, Qt::white);
    Edit1->setPalette(pal);
    Edit1->setText(SearchCommand::kIdleText);
    auto *events = new SearchBoxEvents(this);
    m_partFilters.append(events);
    Edit1->installEventFilter(events);
    installEventFilter(events);

    PopupMenu6 = new QMenu(Edit1);
    PopupMenu6->setObjectName(QStringLiteral("PopupMenu6"));
    auto item = [this](const char *name, const QString &caption) { return addMenuItem(PopupMenu6, name, caption); };
    N155 = item("N155", QStringLiteral("حذف التشكيل  ( نقر مزدوج )"));
    N202 = item("N202", QStringLiteral("نزع المسافات"));
    N214 = item("N214", QStringLiteral("إدراج الألف الخنجرية -ٰ-"));
    N215 = item("N215", QStringLiteral("إدراج الياء الصغيرة -ۦ-"));
    PopupMenu6->addSeparator();
    searchCopy = item("searchCopy", QStringLiteral("نسخ النص المحدد"));
    searchCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    searchSelectAll = item("searchSelectAll", QStringLiteral("تحديد كل النص"));
    searchSelectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    for (QAction *a : {searchCopy, searchSelectAll}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setShortcutVisibleInContextMenu(true);
        Edit1->addAction(a);
    }
    connect(N155, &QAction::triggered, this, &TForm1::N155Click);
    connect(N202, &QAction::triggered, this, &TForm1::N202Click);
    connect(N214, &QAction::triggered, this, &TForm1::N214Click);
    connect(N215, &QAction::triggered, this, &TForm1::N215Click);
    connect(searchCopy, &QAction::triggered, Edit1, &QLineEdit::copy);
    connect(searchSelectAll, &QAction::triggered, Edit1, &QLineEdit::selectAll);
    connect(PopupMenu6, &QMenu::aboutToShow, this, &TForm1::PopupMenu6Popup);
    Edit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Edit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu6->popup(Edit1->mapToGlobal(pos)); });
}

// ---------------------------------------------------------------- commands

void TForm1::BitBtn1Click()
{
    if (N88->isChecked())
        bahte_2(Edit1->text());
    else
        bahte(Edit1->text());
}

void TForm1::howMessage(const QString &text)
{
    Unit1::ShowMessa(text);
    Edit1->setFocus();
    Edit1->selectAll();
}

namespace {

// How a search result is finished: the repetition column on, the summary with the hits.
TableFill searchResult(qint64 hits, TableFill::SortChoice sort)
{
    TableFill f;
    f.repetitionColumn = true;
    f.form = Summary::Form::S3;
    f.hits = hits;
    f.sort = sort;
    return f;
}

} // namespace

void TForm1::bahte(const QString &phrase)
{
    // A refused phrase leaves the search state (and so the colouring) as it was.
    if (!SearchCommand::searchable(phrase)) {
        howMessage(SearchCommand::kNoText);
        return;
    }
    Unit1::s = phrase;
    Unit1::j = int(phrase.size());
    Unit1::tantahi = false;
    Unit1::motabik = N156->isChecked();
    Unit1::talween_mostakil = N130->isChecked();
    Unit1::n = 0;
    Unit1::s_hifdh = Edit1->text();

    StringGrid1->beginUpdate();
    const SearchCommand::Result r = SearchCommand::scanCorpus(StringGrid1->store(), corpus(), phrase, Unit1::ayat,
                                                              Options::search(), Options::counting());
    if (r.hits > 0)
        StringGrid1->setRowCount(2);  // one data row: the sort choice below leaves it in place
    StringGrid1->endUpdate();

    const bool found = r.hits > 0;
    finishTableResult(searchResult(r.hits, TableFill::SortChoice::Mushaf), found ? r.rows : 0, true);
    StringGrid1->setFocus();

    if (N129->isChecked() && SearchCommand::crossesVerses(phrase)) {
        Label2->setText(SearchCommand::kWait);
        Label2->repaint();
        Unit1::ti = 0;
        baht_tashkil_aya_wahda(phrase);
        if (Unit1::ti > 0)
            windows.bayna_alayate->showResult(Unit1::ti);
    }
    bit(found);
}

void TForm1::bahte_2(const QString &phrase)
{
    if (tableEmpty()) {
        Unit1::ShowMessa(Unit1::ayat ? SearchCommand::kNoVerses : SearchCommand::kNoSurahs);
        return;
    }
    if (!SearchCommand::searchable(phrase)) {
        howMessage(SearchCommand::kNoText);
        return;
    }
    Unit1::motabik = N156->isChecked();
    Unit1::talween_mostakil = N130->isChecked();
    Unit1::s = phrase;
    Unit1::j = int(phrase.size());
    Unit1::s_hifdh = Edit1->text();
    Unit1::n = 0;
    Unit1::tantahi = false;
    Unit1::na3am = false;  // colour this search's text, not an earlier begin/end pair
    addd();
    if (!Unit1::ayat)
        BitBtn2->setEnabled(true);

    StringGrid1->beginUpdate();
    const SearchCommand::Result r = SearchCommand::scanTable(StringGrid1->store(), corpus(), phrase, Unit1::ayat,
                                                             Options::search(), Options::counting());
    StringGrid1->endUpdate();

    const bool found = r.hits > 0;
    finishTableResult(searchResult(r.hits, TableFill::SortChoice::Unchanged), found ? r.rows : 0);
    bit(found);
    StringGrid1->setFocus();
}

void TForm1::baht_tashkil_aya_wahda(const QString &phrase)
{
    TStringGrid *grid = windows.bayna_alayate->StringGrid1;
    grid->beginUpdate();
    Unit1::ti = SearchCommand::baht_tashkil_aya_wahda(grid->store(), corpus(), phrase, Unit1::ti, Unit1::ayat,
                                                      Options::search());
    grid->endUpdate();
}

// ---------------------------------------------------------------- options

namespace {
// The current verse again, so that its colours follow a changed option.
void showCurrentVerseAgain(TForm1 *f)
{
    if (!Unit1::ayat)
        return;
    f->zubrani_4(f->StringGrid1->Cells(4, qMax(1, f->StringGrid1->Row())), QStringLiteral("000"), false);
}
} // namespace

void TForm1::N156Click()
{
    Unit1::motabik = N156->isChecked();
    // Exact search compares the shadda too: it cannot be optional there.
    N133->setChecked(!N156->isChecked());
    N133Click();
}

void TForm1::N133Click()
{
    Unit1::talwee = N133->isChecked();
    showCurrentVerseAgain(this);
}

void TForm1::N104Click()
{
    N130->setChecked(N104->isChecked());
    Unit1::talween_mostakil = N130->isChecked();
    showCurrentVerseAgain(this);
}

void TForm1::N130Click()
{
    Unit1::talween_mostakil = N130->isChecked();
    showCurrentVerseAgain(this);
}

void TForm1::N129Click()
{
    if (N129->isChecked())
        N88->setChecked(false);
    N88->setEnabled(!N129->isChecked());
}

void TForm1::N88Click()
{
    const bool nonEmpty = !tableEmpty();
    const bool only = N88->isChecked();
    N8->setEnabled(Unit1::ayat && (!only || nonEmpty));
    N7->setEnabled(only ? nonEmpty : true);
    if (!Unit1::ayat)
        N20->setEnabled(nonEmpty || !only);
}

void TForm1::PopupMenu3Popup()
{
    N88->setText(Unit1::ayat ? kVerseOnlyCaption : kSurahOnlyCaption);
    N129->setText(Unit1::ayat ? kVerseCrossCaption : kSurahCrossCaption);
    const bool marks = withDiacritics(corpus().orthography);
    N133->setEnabled(marks && !N156->isChecked());
    N156->setEnabled(marks);
    if (!marks)
        N156->setChecked(false);
}

// ---------------------------------------------------------------- search box

void TForm1::Edit1Enter()
{
    Platform::activateArabicKeyboard();
    const QString selected = RichEdit1->selectedSource();
    if (!selected.isEmpty())
        Edit1->setText(selected);
    Edit1->selectAll();
}

bool TForm1::Edit1KeyPress(const QString &typed)
{
    if (typed.size() != 1)
        return false;
    const QChar c = typed[0];
    return c == QLatin1Char('.') || c == QLatin1Char('/') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

void TForm1::N155Click() { Edit1->setText(Tri::naz3_tashkil(Edit1->text())); }

void TForm1::N202Click() { Edit1->setText(Tri::naz3_almasafa_2(Edit1->text())); }

void TForm1::N214Click() { Edit1->insert(QString(QChar(0x0670))); }

void TForm1::N215Click() { Edit1->insert(QString(QChar(Tri::kSmallYeh))); }

void TForm1::PopupMenu6Popup()
{
    const QString text = Edit1->text();
    N155->setEnabled(Tri::includ_tashkil(text));
    N202->setEnabled(text.contains(QLatin1Char(' ')));
    searchCopy->setEnabled(Edit1->hasSelectedText());
    searchSelectAll->setEnabled(!text.isEmpty());
    const Orthography o = corpus().orthography;
    const bool hafs = o == Orthography::Hafs || o == Orthography::HafsPlain;
    N214->setEnabled(hafs);
    N215->setEnabled(hafs);
}
