/*
 * Collects typed entries in ListBox1, sets search options, and saves, loads, imports and exports
 * such lists. ItemLists::check vets each typed entry before it joins the list. Every change to the
 * list then refreshes the count in Label1 and the overlap box through showCount and
 * overlapFollows. The option boxes pass their state to the host with setListOption, and FormShow
 * reloads them from the host snapshot each time code shows the window. Saved lists appear in
 * ListBox2: a click or Enter loads one and Delete removes it. PopupMenu1Popup sets the menu items
 * from the list and the host table before each showing.
 */
#include "ItemListWindow.h"

#include "Corpus.h"
#include "FileDialog.h"
#include "Host.h"
#include "ItemLists.h"
#include "MenuItems.h"
#include "MessageBox.h"
#include "Platform.h"
#include "SaveDialog.h"
#include "TextFile.h"
#include "TextInputBox.h"
#include "Tri.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

// Edit1 holds this as real text, not as a placeholder property, so it is passed to
// ItemLists::check with every typed entry.
const QString TForm4::kPlaceholder = QStringLiteral("إضغط (+) للكتابة");

namespace {

const QString kWildcardRefused = QStringLiteral("آسف لا يمكن التعامل مع الرمز ؟ في هذه القائمة");
// kMixedKinds is shown when words would join a list of phrases, and for the check's MixedKinds
// result. kPhrasesToWords is shown when phrases would join a non-empty list of words.
const QString kMixedKinds = QStringLiteral("لا تستطيع إضافة كلمات إلى عبارات ولا تستطيع العكس");
const QString kPhrasesToWords = QStringLiteral("لا تستطيع إضافة عبارات إلى كلمات ولا تستطيع العكس");
const QString kAlreadyAdded = QStringLiteral("سَبق وأن أضِيفت");
const QString kUnreadable = QStringLiteral("تعذر قراءة الملف");

// The size is in pixels, so the fonts do not scale with the screen's point size.
QFont timesPixels(int px)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(px);
    return f;
}

} // namespace

TForm4::TForm4(Host *host, QWidget *parent) : QDialog(parent), m_host(host)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("قائمة الحركات والحروف والكلمات والعبارات"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setLayoutDirection(Qt::RightToLeft);
    // The height is the parent screen's available height less 30, and at least 400. For example,
    // 1040 available gives 1010. With no parent or screen it is 700.
    const QScreen *screen = parent ? parent->screen() : nullptr;
    const int height = screen ? screen->availableGeometry().height() - 30 : 700;
    resize(414, qMax(400, height));
    WindowPlacement::opensOver(this, [this] { return parentWidget(); });

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(timesPixels(24));
    Label1->setStyleSheet(QStringLiteral("color: maroon;"));
    Label1->setMinimumHeight(30);
    outer->addWidget(Label1);

    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *options = new QGridLayout(RadioGroup1);
    auto box = [this](const char *name, const QString &caption) {
        auto *b = new QCheckBox(caption, RadioGroup1);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    CheckBox2 = box("CheckBox2", QStringLiteral("بحث مُطابق"));
    RadioButton2 = box("RadioButton2", QStringLiteral("بحث مُستقل"));
    CheckBox1 = box("CheckBox1", QStringLiteral("السماح بالتداخل"));
    // Starts disabled. overlapFollows enables it only with two or more entries while independent
    // search is off.
    CheckBox1->setEnabled(false);
    CheckBox1->setToolTip(QStringLiteral("هذا يكون في البحث عن عنصرين على الأقل وهو لا يفيد عند البحث بالترتيب"));
    CheckBox3 = box("CheckBox3", QStringLiteral("السماح بالشدة للحرف المشكل"));
    // Starts checked. CheckBox2Click and FormShow reset it afterwards.
    CheckBox3->setChecked(true);
    CheckBox4 = box("CheckBox4", QStringLiteral("الآيات المعروضة"));
    options->addWidget(CheckBox2, 0, 0);
    options->addWidget(RadioButton2, 0, 1);
    options->addWidget(CheckBox1, 0, 2);
    options->addWidget(CheckBox3, 1, 0, 1, 2);
    options->addWidget(CheckBox4, 1, 2);
    outer->addWidget(RadioGroup1);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFont(timesPixels(30));
    Edit1->setContextMenuPolicy(Qt::NoContextMenu);
    Edit1->setToolTip(QStringLiteral(
        "أكتب الحرف أو الكلمة أو العبارة التي تريد البحث عنها ثم إضغط عل  Enter أو الزر الموالي"));
    Edit1->setText(kPlaceholder);
    outer->addWidget(Edit1);

    BitBtn1 = new QPushButton(QStringLiteral("إضافة الحركة أو الحرف أو الكلمة أو العبارة إلى القائمة"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Keeps the button from becoming the dialog's default and taking Enter. Enter reaches idhafa
    // through eventFilter instead.
    BitBtn1->setAutoDefault(false);
    outer->addWidget(BitBtn1);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont lf(QStringLiteral("Simplified Arabic"));
    lf.setPixelSize(27);
    ListBox1->setFont(lf);
    ListBox1->setStyleSheet(QStringLiteral("QListWidget::item { height: 45px; }"));
    ListBox1->setToolTip(QStringLiteral("لمزيد من الخيارات إضغط زر الفأرة الأيمن"));
    // The entry list gets three times the spare height of the saved-list box.
    outer->addWidget(ListBox1, 3);

    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setFont(timesPixels(24));
    ListBox2->setStyleSheet(QStringLiteral("QListWidget { color: green; } QListWidget::item { height: 27px; }"));
    // Hidden until N11 is checked.
    ListBox2->hide();
    outer->addWidget(ListBox2, 1);

    buildMenu();

    // Adds Edit1's text as it stands. That text may still be the prompt, which ItemLists::check
    // receives alongside it.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { idhafa(Edit1->text()); });
    connect(CheckBox2, &QCheckBox::toggled, this, &TForm4::CheckBox2Click);
    // The shadda box has no local side effects; it only forwards its state to the host.
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool on) {
        if (m_host)
            m_host->setListOption(Host::ListOption::OptionalShadda, on);
    });
    connect(CheckBox4, &QCheckBox::toggled, this, &TForm4::CheckBox4Click);
    connect(RadioButton2, &QCheckBox::toggled, this, &TForm4::RadioButton2Click);
    // A single click on a saved name replaces the current list with that saved list.
    connect(ListBox2, &QListWidget::itemClicked, this, [this](QListWidgetItem *it) { loadSaved(ListBox2->row(it)); });

    // The window sees every key first.
    for (QWidget *w : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(ListBox1),
                       static_cast<QWidget *>(ListBox2), static_cast<QWidget *>(BitBtn1),
                       static_cast<QWidget *>(CheckBox1), static_cast<QWidget *>(CheckBox2),
                       static_cast<QWidget *>(CheckBox3), static_cast<QWidget *>(CheckBox4),
                       static_cast<QWidget *>(RadioButton2)})
        w->installEventFilter(this);
}

// The three submenus must exist before buildSearchMenus fills them, so it is called right after
// they are created.
void TForm4::buildMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setLayoutDirection(Qt::RightToLeft);
    auto item = [this](const char *name, const QString &caption) { return addMenuItem(PopupMenu1, name, caption); };
    auto submenu = [this](const char *name, const QString &caption) {
        QMenu *m = PopupMenu1->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    N45 = submenu("N45", QStringLiteral("عرض الكلمات التي"));
    N46 = submenu("N46", QStringLiteral("عرض الآيـات التي"));
    N8 = submenu("N8", QStringLiteral("عرض السُـور التي"));
    buildSearchMenus();
    PopupMenu1->addSeparator();
    N13 = item("N13", QStringLiteral("عرض كل آيات القرآن الكريم"));
    N28 = item("N28", QStringLiteral("عرض الآيات المُكَمِّلة لآيات الجدول"));
    N26 = item("N26", QStringLiteral("عرض كل سُور القرآن الكريم"));
    N29 = item("N29", QStringLiteral("عرض السُور المُكَمِّلة لسُور الجدول"));
    PopupMenu1->addSeparator();
    N14 = item("N14", QStringLiteral("تصدير القائمة الحالية إلى ملف وورد أو ملف نصي ..."));
    N23 = item("N23", QStringLiteral("إستيراد قائمة من ملف نصي ..."));
    PopupMenu1->addSeparator();
    N9 = item("N9", QStringLiteral("حفظ القائمة الحالية تحت اسم ..."));
    N11 = item("N11", QStringLiteral("عرض أسماء القوائم المحفوظة سابقا"));
    // Its checked state decides whether ListBox2 is visible, in N11Click and after a save.
    N11->setCheckable(true);
    PopupMenu1->addSeparator();
    N10 = item("N10", QStringLiteral("استثناء العبارات المختارة"));
    N16 = item("N16", QStringLiteral("اختيار العبارات المحددة"));
    N17 = item("N17", QStringLiteral("البحث عن عبارة في هذه القائمة"));
    N7 = item("N7", QStringLiteral("مسح كل ما في القائمة (الضغط على علامة الناقص -)"));
    N22 = item("N22", QStringLiteral("حذف التشكيل"));
    PopupMenu1->addSeparator();
    N110 = item("N110", QStringLiteral("إرسال للمقارنة ( مجموعة رقم 1 )"));
    N111 = item("N111", QStringLiteral("إرسال للمقارنة ( مجموعة رقم 2 )"));
    N43 = item("N43", QStringLiteral("عرض المجموعـتين"));
    PopupMenu1->addSeparator();
    N21 = item("N21", QStringLiteral("الحاسبة"));
    N19 = item("N19", QStringLiteral("دفتر الملاحظات"));

    // The argument picks the table: true fills all verses (N13), false fills all surahs (N26).
    connect(N13, &QAction::triggered, this, [this] { if (m_host) m_host->fillWholeTable(true); });
    connect(N26, &QAction::triggered, this, [this] { if (m_host) m_host->fillWholeTable(false); });
    connect(N28, &QAction::triggered, this, [this] { complement(true); });
    connect(N29, &QAction::triggered, this, [this] { complement(false); });
    connect(N14, &QAction::triggered, this, &TForm4::N14Click);
    connect(N23, &QAction::triggered, this, &TForm4::N23Click);
    connect(N9, &QAction::triggered, this, &TForm4::N9Click);
    connect(N11, &QAction::triggered, this, &TForm4::N11Click);
    connect(N10, &QAction::triggered, this, &TForm4::N10Click);
    connect(N16, &QAction::triggered, this, &TForm4::N16Click);
    connect(N17, &QAction::triggered, this, &TForm4::N17Click);
    connect(N7, &QAction::triggered, this, &TForm4::N7Click);
    connect(N22, &QAction::triggered, this, &TForm4::N22Click);
    connect(N110, &QAction::triggered, this, [this] { if (m_host) m_host->sendToComparison(1, items()); });
    connect(N111, &QAction::triggered, this, [this] { if (m_host) m_host->sendToComparison(2, items()); });
    connect(N43, &QAction::triggered, this, [this] { if (m_host) m_host->showComparison(); });
    connect(N21, &QAction::triggered, this, [this] { Platform::openCalculator(this); });
    connect(N19, &QAction::triggered, this, [this] { if (m_host) m_host->openNotebook(); });

    // Only ListBox1 and BitBtn1 open the menu. PopupMenu1Popup runs first so the enabled states
    // match the list and table at that moment.
    for (QWidget *w : {static_cast<QWidget *>(ListBox1), static_cast<QWidget *>(BitBtn1)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint &p) {
            PopupMenu1Popup();
            PopupMenu1->popup(w->mapToGlobal(p));
        });
    }
}

// ----------------------------------------------------------------------- the list

QStringList TForm4::items() const
{
    // The entries' texts, in list order.
    QStringList out;
    out.reserve(ListBox1->count());
    for (int i = 0; i < ListBox1->count(); ++i)
        out.append(ListBox1->item(i)->text());
    return out;
}

bool TForm4::isEmpty() const { return ListBox1->count() == 0; }

// Replaces the whole list. loadSaved and importFile use it.
void TForm4::setItems(const QStringList &list)
{
    ListBox1->clear();
    ListBox1->addItems(list);
    showCount();
    overlapFollows();
}

void TForm4::showCount()
{
    // An empty list clears the label instead of showing 0.
    Label1->setText(isEmpty() ? QString() : QString::number(ListBox1->count()));
}

// With fewer than two entries the overlap box is unchecked and disabled. With two or more it is
// enabled unless independent search is on, and it keeps its check state.
void TForm4::overlapFollows()
{
    const bool several = ListBox1->count() >= 2;
    if (!several)
        CheckBox1->setChecked(false);
    CheckBox1->setEnabled(several && !RadioButton2->isChecked());
}

void TForm4::idhafa(const QString &text)
{
    int at = -1;
    // at stays -1 unless the check sets it. Only the Duplicate case reads it, as the row of the
    // entry already listed.
    switch (ItemLists::check(items(), text, kPlaceholder, &at)) {
    case ItemLists::Add::Wildcard:
        Unit10::showMessage(kWildcardRefused);
        Edit1->setFocus();
        return;
    case ItemLists::Add::Nothing:
        return;
    case ItemLists::Add::MixedKinds:
        Unit10::showMessage(kMixedKinds);
        // Selecting the text lets the user type over the refused entry at once.
        Edit1->selectAll();
        return;
    case ItemLists::Add::Duplicate:
        ListBox1->clearSelection();
        ListBox1->setCurrentRow(at, QItemSelectionModel::ClearAndSelect);
        ListBox1->scrollToItem(ListBox1->item(at));
        Unit10::showMessage(kAlreadyAdded);
        return;
    case ItemLists::Add::Added:
        break;
    }
    // Only the Added result gets here. Edit1 is emptied for the next entry.
    ListBox1->addItem(text);
    Edit1->clear();
    overlapFollows();
    showCount();
}

// Clears the list and the count, and unchecks and disables the overlap box, the same state
// overlapFollows gives a list with fewer than two entries.
void TForm4::ma7w()
{
    ListBox1->clear();
    Label1->clear();
    CheckBox1->setChecked(false);
    CheckBox1->setEnabled(false);
}

void TForm4::appendAll(const QStringList &texts)
{
    ListBox1->addItems(texts);
    showCount();
    overlapFollows();
}

// Returns false, adding nothing, when the batch would mix kinds: words into a phrase list, or
// phrases into a non-empty word list. An empty list accepts either kind. Otherwise it appends what
// ItemLists::missing returns for the listed entries and the batch.
bool TForm4::appendMissing(const QStringList &texts)
{
    const QStringList listed = items();
    const bool phrases = ItemLists::isPhraseList(texts);
    if (!phrases && ItemLists::isPhraseList(listed)) {
        Unit10::showMessage(kMixedKinds);
        return false;
    }
    if (phrases && !listed.isEmpty() && !ItemLists::isPhraseList(listed)) {
        Unit10::showMessage(kPhrasesToWords);
        return false;
    }
    ListBox1->addItems(ItemLists::missing(listed, texts));
    showCount();
    overlapFollows();
    return true;
}

// Both setChecked calls emit toggled when the state changes. That runs RadioButton2Click (overlap
// off and disabled) and CheckBox2Click (Exact sent to the host, shadda box unchecked and
// disabled).
void TForm4::setWordSearchOptions()
{
    RadioButton2->setChecked(true);
    CheckBox2->setChecked(true);
}

// ----------------------------------------------------------------------- options

void TForm4::CheckBox2Click(bool on)
{
    // Turning exact off checks and enables the shadda box again. Its toggled handler then sends
    // OptionalShadda to the host.
    if (m_host)
        m_host->setListOption(Host::ListOption::Exact, on);
    // Exact search compares the shadda too.
    CheckBox3->setChecked(!on);
    CheckBox3->setEnabled(!on);
}

void TForm4::CheckBox4Click(bool on)
{
    if (!m_host)
        return;
    // The host may refuse the setting, so the box is set back from the snapshot afterwards.
    m_host->setListOption(Host::ListOption::TableOnly, on);
    // The box shows what the main window holds (it refuses while searching across verses).
    const QSignalBlocker quiet(CheckBox4);
    CheckBox4->setChecked(m_host->snapshot().tableOnlySearch);
}

void TForm4::RadioButton2Click(bool on)
{
    if (on) {
        CheckBox1->setChecked(false);
        CheckBox1->setEnabled(false);
    } else {
        // Turning independent search off re-enables overlap only with two or more entries, as in
        // overlapFollows.
        CheckBox1->setEnabled(ListBox1->count() >= 2);
    }
}

void TForm4::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Given back from minimised, the window is as it was.
    if (!e->spontaneous())
        FormShow();
}

void TForm4::FormShow()
{
    // Without a host, a default snapshot decides every box.
    const AppSnapshot s = m_host ? m_host->snapshot() : AppSnapshot{};
    // Exact search is offered only under the Hafs or Modern orthography. Under any other
    // orthography it is unchecked.
    const bool diacritised = s.orthography == int(Orthography::Hafs) || s.orthography == int(Orthography::Modern);
    CheckBox2->setEnabled(diacritised);
    if (!diacritised)
        CheckBox2->setChecked(false);
    // While exact is on, the shadda box stays unchecked, so the host's shadda setting is applied
    // only when exact is off.
    if (!CheckBox2->isChecked())
        CheckBox3->setChecked(s.optionalShadda);
    Edit1->setText(kPlaceholder);
    ListBox1->setFocus();
    CheckBox4->setText(s.verseMode ? QStringLiteral("الآيات المعروضة") : QStringLiteral("السُور المعروضة"));
    // If this changes the box, toggled runs CheckBox4Click, which sends the same value back to the
    // host.
    CheckBox4->setChecked(s.tableOnlySearch);
    // Table-only search and the search across verses exclude each other.
    CheckBox4->setEnabled(!s.acrossVerses);
    refillNames();
}

// ----------------------------------------------------------------------- list edits

void TForm4::N10Click()
{
    // Deleting a list item removes it from the widget.
    for (QListWidgetItem *it : ListBox1->selectedItems())
        delete it;
    showCount();
    overlapFollows();
}

void TForm4::N16Click()
{
    // Walks from the end so that taking a row does not shift rows not yet visited.
    for (int i = ListBox1->count() - 1; i >= 0; --i)
        if (!ListBox1->item(i)->isSelected())
            delete ListBox1->takeItem(i);
    Label1->setText(QString::number(ListBox1->count()));
    overlapFollows();
}

void TForm4::N17Click()
{
    const QStringList list = items();
    // The prompt noun follows the first entry: a phrase noun if that entry is a phrase, a word
    // noun otherwise, and for an empty list as well.
    const QString subject = !list.isEmpty() && ItemLists::isPhrase(list.first()) ? QStringLiteral("العبارة")
                                                                                   : QStringLiteral("الكلمة");
    const QString answer = idkhal2()->ask(Tri::searchPrompt(subject));
    QString message;
    // m_findNext is handed to Tri::search2 here and read again by findNext, which continues from
    // the current row when F3 is pressed.
    const int at = Tri::search2(list, answer, matchOptions(), message, m_findNext);
    showFound(at, message);
}

void TForm4::findNext()
{
    QString message;
    const int at = Tri::search2_tabi3(items(), m_findNext, ListBox1->currentRow(), matchOptions(), message);
    showFound(at, message);
}

Tri::MatchOptions TForm4::matchOptions() const
{
    return searchOptions(m_host ? m_host->snapshot() : AppSnapshot{});
}

void TForm4::showFound(int at, const QString &message)
{
    // Any message is shown first. A row is selected and scrolled to only when at is zero or more.
    if (!message.isEmpty())
        Unit10::showMessage(message);
    if (at >= 0) {
        ListBox1->setCurrentRow(at, QItemSelectionModel::ClearAndSelect);
        ListBox1->scrollToItem(ListBox1->item(at));
    }
}

void TForm4::N22Click()
{
    const QString label = Label1->text();
    QStringList list = items();
    // Strips diacritics from every entry in place. The count does not change, so the overlap box
    // is left as it is.
    for (QString &item : list)
        item = Tri::naz3_tashkil(item);
    ListBox1->clear();
    ListBox1->addItems(list);
    Label1->setText(label);
}

void TForm4::N7Click()
{
    ma7w();
    Edit1->setFocus();
}

// ----------------------------------------------------------------------- saved lists

void TForm4::refillNames()
{
    ListBox2->clear();
    ListBox2->addItems(ItemLists::names());
}

void TForm4::N9Click()
{
    const QString name = idkhal2()->ask(QStringLiteral("اختر إسم لهذه القائمة"));
    QStringList listed;
    // The names already listed are passed so that ItemLists::save can report Exists, and the
    // clashing name is then selected.
    for (int i = 0; i < ListBox2->count(); ++i)
        listed.append(ListBox2->item(i)->text());
    switch (ItemLists::save(name, items(), listed)) {
    case ItemLists::Save::Cancelled:
        return;
    case ItemLists::Save::EdgeBlank:
        Unit10::showMessage(QStringLiteral("الاسم لا يبدأ بفراغ ولا ينتهي به"));
        return;
    case ItemLists::Save::Unsafe:
        Unit10::showMessage(Tri::kUnsafeNameMessage);
        return;
    case ItemLists::Save::Exists: {
        const int at = int(listed.indexOf(name));
        if (at >= 0)
            ListBox2->setCurrentRow(at, QItemSelectionModel::ClearAndSelect);
        Unit10::showMessage(QStringLiteral("هذا الاسم موجود سابقا"));
        return;
    }
    case ItemLists::Save::SameContent:
        Unit10::showMessage(QStringLiteral("هذه القائمة سبق وأن حُفظت"));
        return;
    case ItemLists::Save::Failed:
        Unit10::showMessage(QStringLiteral("تعذر حفظ القائمة\n") + name);
        return;
    case ItemLists::Save::Saved:
        break;
    }
    // After a save the names are reloaded, and the box shows only if N11 is checked.
    refillNames();
    ListBox2->setVisible(N11->isChecked());
}

void TForm4::N11Click()
{
    ListBox2->setVisible(N11->isChecked());
    ListBox2->setToolTip(QStringLiteral("إضغط على زر ديليت لحذف القائمة المحددة"));
}

void TForm4::loadSaved(int row)
{
    // A row out of range is ignored, for example -1 when no row is current.
    if (row < 0 || row >= ListBox2->count())
        return;
    QStringList lines;
    if (!ItemLists::load(ListBox2->item(row)->text(), lines)) {
        Unit10::showMessage(kUnreadable);
        return;
    }
    setItems(lines);
}

void TForm4::deleteSaved(int row)
{
    if (row < 0 || row >= ListBox2->count())
        return;
    const QString name = ListBox2->item(row)->text();
    // The names are reloaded even when removal fails. An empty name list hides the box and clears
    // its tooltip; otherwise the first name is selected.
    if (!ItemLists::remove(name))
        Unit10::showMessage(TextFile::failureMessage(QStringLiteral("تعذر حذف القائمة\n") + name, ItemLists::pathOf(name)));
    refillNames();
    if (ListBox2->count() == 0) {
        ListBox2->hide();
        ListBox2->setToolTip(QString());
    } else {
        ListBox2->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    }
}

// ----------------------------------------------------------------------- import, export

void TForm4::N14Click()
{
    // Writes the entries one per line as UTF-8 with a byte-order mark.
    SaveDialog::shared().saveLines(QString::fromLatin1(SaveDialog::kWordOrText), items(),
                                   SaveDialog::Encoding::Utf8WithBom);
}

void TForm4::N23Click()
{
    const QString path = FileDialog::openFile(this, QStringLiteral("TXT (*.txt)"));
    if (!path.isEmpty())
        importFile(path);
}

void TForm4::importFile(const QString &path)
{
    // A missing file is reported through the host's search box rather than a message box. A
    // readable file replaces the list.
    if (!QFileInfo::exists(path)) {
        if (m_host)
            m_host->messageToSearchBox(QStringLiteral("هذا الملف لا وجود له"));
        return;
    }
    QStringList lines;
    if (!TextFile::readLines(path, lines)) {
        Unit10::showMessage(kUnreadable);
        return;
    }
    setItems(lines);
}

// ----------------------------------------------------------------------- menu and keys

void TForm4::PopupMenu1Popup()
{
    const QStringList list = items();
    const bool filled = !list.isEmpty();
    // First every item is enabled only with a non-empty list. The lines after this override single
    // items, so this loop must run first.
    for (QAction *a : PopupMenu1->actions())
        if (!a->isSeparator())
            a->setEnabled(filled);
    // The calculator, notebook and import work with an empty list. The saved-list item needs at
    // least one saved name.
    N21->setEnabled(true);
    N19->setEnabled(true);
    N11->setEnabled(ListBox2->count() > 0);
    N23->setEnabled(true);
    const bool selected = !ListBox1->selectedItems().isEmpty();
    N10->setEnabled(selected);
    N16->setEnabled(selected);
    // Offered only when the joined entries contain diacritics, as Tri::includ_tashkil judges them.
    N22->setEnabled(Tri::includ_tashkil(list.join(QLatin1Char('\n'))));
    const bool phrases = ItemLists::isPhraseList(list);
    const AppSnapshot s = m_host ? m_host->snapshot() : AppSnapshot{};
    const int rows = m_host ? int(m_host->tableRows().size()) : 0;
    searchMenusPopup(phrases);
    N45->setEnabled(filled && !phrases);
    N46->setEnabled(filled && s.verseMode);
    N8->setEnabled(filled && !s.verseMode);
    // The whole-table items are offered only in the matching mode and only while the table is not
    // full. For example, in verse mode with fewer than Corpus::kVerses rows, N13 is enabled.
    N13->setEnabled(s.verseMode && rows < Corpus::kVerses);
    N26->setEnabled(!s.verseMode && rows < Tri::kSurahs);
    // Only shown or hidden: with an empty list they stay disabled like the items above.
    N28->setVisible(complementOffered(true, s.verseMode, rows));
    N29->setVisible(complementOffered(false, s.verseMode, rows));
    N10->setText(phrases ? QStringLiteral("استثناء العبارات المحددة") : QStringLiteral("استثناء العناصر المحددة"));
    N16->setText(phrases ? QStringLiteral("اختيار العبارات المحددة") : QStringLiteral("اختيار العناصر المحددة"));
    N17->setText(phrases ? QStringLiteral("البحث عن عبارة في هذه القائمة  ( الضغط على  F3  لمتابعة البحث )")
                         : QStringLiteral("البحث عن عنصر في هذه القائمة  ( الضغط على  F3  لمتابعة البحث )"));
}

bool TForm4::complementOffered(bool verses, bool verseMode, int rows)
{
    // True only for the current mode and a table that is neither empty nor full. For example, in
    // verse mode 10 rows give true for verses and false for surahs, and 0 rows give false.
    return verseMode == verses && rows > 0 && rows < (verses ? Corpus::kVerses : Tri::kSurahs);
}

void TForm4::complement(bool verses)
{
    // Checks again with a fresh snapshot, since the host may have changed since the menu was
    // shown.
    if (m_host && complementOffered(verses, m_host->snapshot().verseMode, int(m_host->tableRows().size())))
        m_host->showTableComplement();
}

bool TForm4::eventFilter(QObject *obj, QEvent *e)
{
    // A double-click in Edit1 selects all its text and is consumed. Focus switches to the Arabic
    // keyboard, and the event goes on.
    if (obj == Edit1) {
        if (e->type() == QEvent::MouseButtonDblClick) {
            Edit1->selectAll();
            return true;
        }
        if (e->type() == QEvent::FocusIn)
            Platform::activateArabicKeyboard();
    }
    // Focusing the saved names selects the first one, so Enter and Delete have a row to act on.
    if (obj == ListBox2 && e->type() == QEvent::FocusIn && ListBox2->count() > 0)
        ListBox2->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(obj, e);
    auto *k = static_cast<QKeyEvent *>(e);
    // ListBox2 handles its own Enter and Delete first, so there Enter loads a list and Delete
    // removes a saved list instead of adding or removing entries.
    if (obj == ListBox2) {
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            loadSaved(ListBox2->currentRow());
            return true;
        }
        if (k->key() == Qt::Key_Delete) {
            deleteSaved(ListBox2->currentRow());
            return true;
        }
    }
    // Enter in any other filtered widget adds Edit1's text, whatever has focus.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        idhafa(Edit1->text());
        return true;
    }
    // A typed minus clears the list from any filtered widget, Edit1 included, so a minus never
    // reaches Edit1.
    if (k->text() == QLatin1String("-")) {
        N7Click();
        return true;
    }
    if (k->text() == QLatin1String("+")) {
        Edit1->setFocus();
        Edit1->selectAll();
        return true;
    }
    // With a non-empty list, Delete removes the selected entries and is consumed even in Edit1.
    if (k->key() == Qt::Key_Delete && !isEmpty()) {
        N10Click();
        return true;
    }
    // F3 continues the last search from N17Click using m_findNext.
    if (k->key() == Qt::Key_F3) {
        findNext();
        return true;
    }
    return QDialog::eventFilter(obj, e);
}
