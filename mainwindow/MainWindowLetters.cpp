// Letters box, information bar and selection read-outs.
#include "MainWindow.h"
#include "MenuItems.h"

#include "Corpus.h"
#include "DisplayBox.h"
#include "Globals.h"
#include "Letters.h"
#include "LettersBox.h"
#include "Options.h"
#include "Platform.h"
#include "Summary.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"
#include "Tri.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>


namespace {

const QString kLettersHint = QStringLiteral("هذا مربع الحروف : لمزيد من الخيارات إضغط زر الفأرة الأيمن");
// This note is shown on the information bar while a surah-mode click is worked out.
const QString kWait = QStringLiteral("إنتظر قليلا من فضلك");

// Double-click and mouse entry of the information bar, resizing of the letters box.
class LettersEvents : public QObject
{
public:
    // The filter is parented to the form, so it goes with the main window. buildLettersMenus also
    // records it in m_partFilters and installs it on both the information bar and the letters box.
    explicit LettersEvents(TForm1 *form) : QObject(form), m_form(form) {}

protected:
    // Information bar double-clicks and mouse entry run their handler and are still passed on, as
    // is a resize, since the filter returns false for them. Navigation keys are different: the
    // filter delivers the key to the box itself, then returns true so the box does not receive it
    // twice.
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (obj == m_form->Label2) {
            if (e->type() == QEvent::MouseButtonDblClick)
                m_form->Label2DblClick();
            else if (e->type() == QEvent::Enter)
                m_form->Label2MouseEnter();
        } else if (obj == m_form->ListBox1 && e->type() == QEvent::Resize) {
            // Every resize of the letters box lays its columns out again for the new width.
            m_form->applyLettersColumns();
        } else if (obj == m_form->ListBox1 && e->type() == QEvent::KeyPress && !m_moving
                   && movesTheSelection(static_cast<QKeyEvent *>(e)->key())) {
            // The box moves its selection first; a line reached with the keys is then
            // taken as a click on it.
            const int before = m_form->ListBox1->currentRow();
            // sendEvent passes through this filter again. With the flag set, the nested call falls
            // through to false, so the box moves its selection itself instead of recursing.
            m_moving = true;
            QCoreApplication::sendEvent(obj, e);
            m_moving = false;
            e->accept();
            // Only a real move to a valid row counts as a click: Up on the first line leaves the
            // row unchanged and triggers nothing.
            if (m_form->ListBox1->currentRow() != before && m_form->ListBox1->currentRow() >= 0)
                m_form->ListBox1Click();
            return true;
        }
        return false;
    }

private:
    // Arrow, Home, End and page keys move the selection; any other key, typing included, reaches
    // the box untouched.
    static bool movesTheSelection(int key)
    {
        switch (key) {
        case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right:
        case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
            return true;
        default:
            return false;
        }
    }

    TForm1 *m_form;
    bool m_moving = false;  // the box is handling a key sent on by this filter
};

// A missing item counts as unchecked; N258, N298 and N299 may be absent.
bool checked(const QAction *a) { return a && a->isChecked(); }

// Radio items run their command only when the user chooses an unchecked item.
void radioCommand(TForm1 *form, QAction *item, void (TForm1::*command)())
{
    connectRadioItem(item, form, [form, command] { (form->*command)(); });
}

// The state of the menu items that the letters box lines depend on.
Letters::Context lettersContext(const TForm1 *f)
{
    // Descending is the default and matches N87, the item checked at start-up. N181, N182 and N269
    // are tested in that order.
    Letters::Order order = Letters::Order::Descending;
    if (checked(f->N181))
        order = Letters::Order::Ascending;
    else if (checked(f->N182))
        order = Letters::Order::Occurrence;
    else if (checked(f->N269))
        order = Letters::Order::Alphabetical;
    // The scheme, the code computation state and the corpus join the order in the context that
    // every letters box line is built from.
    return LettersBox::context(order, Options::scheme(), f->codeComputationChecked(), corpus());
}

} // namespace

Letters::Context TForm1::lettersBoxContext() const { return lettersContext(this); }

void TForm1::buildLettersMenus()
{
    // Letters box: right-to-left columns filled top to bottom (LettersBox).
    ListBox1->setToolTip(kLettersHint);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // This runs once at build time; with an empty box it only sets the columns and keeps the
    // height.
    applyLettersColumns();

    // Information bar: one centred line.
    QFont bf(QStringLiteral("Times New Roman"));
    bf.setPixelSize(24);
    Label2->setFont(bf);
    Label2->setFixedHeight(35);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setLayoutDirection(Qt::LeftToRight);
    QPalette lp = Label2->palette();
    lp.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    Label2->setPalette(lp);
    Label2->setContextMenuPolicy(Qt::CustomContextMenu);

    auto *events = new LettersEvents(this);
    m_partFilters.append(events);
    Label2->installEventFilter(events);
    ListBox1->installEventFilter(events);

    PopupMenu7 = new QMenu(this);
    PopupMenu7->setObjectName(QStringLiteral("PopupMenu7"));
    k1141 = PopupMenu7->addAction(QStringLiteral("نسخ"));
    k1141->setObjectName(QStringLiteral("k1141"));
    connect(k1141, &QAction::triggered, this, &TForm1::k1141Click);
    connect(Label2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu7->exec(Label2->mapToGlobal(pos)); });

    // Letters box menu.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    PopupMenu2->setLayoutDirection(Qt::RightToLeft);
    auto item = [this](const char *name, const QString &caption) { return addMenuItem(PopupMenu2, name, caption); };
    N80 = item("N80", QStringLiteral("عكس الترتيب الحالي"));
    N87 = item("N87", QStringLiteral("ترتيب تنازلي لتكرار الحروف"));
    N181 = item("N181", QStringLiteral("ترتيب تصاعدي لتكرار الحروف"));
    N182 = item("N182", QStringLiteral("ترتيب عادي للحروف ( حسب أسبقية ورودها في النص القرآني )"));
    N269 = item("N269", QStringLiteral("ترتيب ألـفبائي للحروف"));
    // A QActionGroup is exclusive by default, so exactly one of the four orders is checked at a
    // time.
    auto *orders = new QActionGroup(this);
    for (QAction *a : {N87, N181, N182, N269}) {
        a->setCheckable(true);
        orders->addAction(a);
    }
    // N87 starts checked, the same descending order lettersContext assumes when no other item is
    // checked.
    N87->setChecked(true);
    PopupMenu2->addSeparator();
    // hija, abjad and N274 are not created here; they are added to this menu as well, and
    // radioCommand below connects them.
    PopupMenu2->addAction(hija);
    PopupMenu2->addAction(abjad);
    PopupMenu2->addAction(N274);
    PopupMenu2->addSeparator();
    N217 = item("N217", QStringLiteral("إحصاء حروف كل ( الآيات/السُور ) الموجودة في الجدول"));
    PopupMenu2->addSeparator();
    N92 = item("N92", QStringLiteral("إضافة كل الحروف إلى القائمة"));
    N90 = item("N90", QStringLiteral("مسح القائمة وإضافة كل الحروف إليها"));
    N109 = item("N109", QStringLiteral("مسح القائمة"));
    N113 = item("N113", QStringLiteral("عرض القائمة"));
    PopupMenu2->addSeparator();
    N81 = item("N81", QStringLiteral("نسخ ما في مربع الحروف إلى ملف وورد"));
    PopupMenu2->addSeparator();
    N89 = item("N89", QStringLiteral("تشغيل جمع الحروف"));
    // While this is checked, clicks on letter lines are summed through Letters::click.
    N89->setCheckable(true);
    N107 = item("N107", QStringLiteral("إلغاء الجمع السابق    ( النقر المزدوج على شريط المعلومات )"));
    // The letters box export arrives with its command (the item list's: MainWindowItemLists.cpp).
    for (QAction *a : {N92, N90, N109, N113, N81})
        a->setEnabled(false);

    // Item visibility is worked out afresh each time the menu opens.
    connect(PopupMenu2, &QMenu::aboutToShow, this, &TForm1::PopupMenu2Popup);
    connect(ListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu2->exec(ListBox1->viewport()->mapToGlobal(pos)); });
    // Only mouse clicks arrive here; key moves reach ListBox1Click through LettersEvents.
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(N80, &QAction::triggered, this, &TForm1::N80Click);
    radioCommand(this, N87, &TForm1::N87Click);
    radioCommand(this, N181, &TForm1::N181Click);
    radioCommand(this, N182, &TForm1::N182Click);
    radioCommand(this, N269, &TForm1::N269Click);
    radioCommand(this, N274, &TForm1::N274Click);
    radioCommand(this, hija, &TForm1::hijaClick);
    radioCommand(this, abjad, &TForm1::abjadClick);
    connect(N217, &QAction::triggered, this, &TForm1::N217Click);
    connect(N89, &QAction::triggered, this, &TForm1::N89Click);
    connect(N107, &QAction::triggered, this, &TForm1::N107Click);

    // Main menu: letters of the table.
    if (N6->shortcut().isEmpty())
        N6->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F11));
    connect(N6, &QAction::triggered, this, &TForm1::N6Click);

    // Selection read-out choices of the display box menu.
    if (N258)
        radioCommand(this, N258, &TForm1::N258Click);
    if (N298)
        radioCommand(this, N298, &TForm1::N298Click);
    if (N299)
        radioCommand(this, N299, &TForm1::N299Click);
}

void TForm1::applyLettersColumns()
{
    constexpr int itemHeight = LettersBox::kItemHeight;
    // The column count stays at least 1 even when lettersBoxColumns is 0 or negative.
    const int columns = qMax(1, lettersBoxColumns);
    const int width = ListBox1->viewport()->width();
    // The columns are set even for an empty box, before the early return below.
    const int columnWidth = LettersBox::applyColumns(ListBox1, columns);
    // The box is as high as its lines need in the columns that fit side by side, so that
    // it does not scroll; it never takes more than a third of the window. An empty box
    // keeps its height, so the table does not jump between results.
    if (ListBox1->count() == 0)
        return;
    const int fitting = qBound(1, width / columnWidth, columns);
    // Ceiling division gives the lines per column, so the last column may be shorter.
    const int lines = (ListBox1->count() + fitting - 1) / fitting;
    // The list starts a new column before a line that would reach its last two pixels.
    const int need = lines * itemHeight + 2 + 2 * ListBox1->frameWidth();
    const int height = qMin(need, qMax(kLettersBoxHeight, this->height() / 3));
    // Only a box cut short by the window scrolls sideways.
    ListBox1->setHorizontalScrollBarPolicy(height < need ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // The height is set only when it differs, so the Resize callback from LettersEvents, which
    // comes back here, does not set it again.
    if (height != ListBox1->minimumHeight() || height != ListBox1->maximumHeight())
        ListBox1->setFixedHeight(height);
}

void TForm1::zubrani_6(const QString &text, const QString &mask, QListWidget *box)
{
    // Empty text or no box leaves the box as it was.
    if (text.isEmpty() || !box)
        return;
    LettersBox::showText(box, text, mask, lettersContext(this));
    // Only the main letters box is re-laid out and scrolled to its first line; any other box
    // passed in just gets its lines.
    if (box == ListBox1) {
        applyLettersColumns();
        box->scrollToItem(box->item(0));
    }
}

void TForm1::hijai(QString &alphabet) const
{
    // alphabet is filled in place, per the current scheme and whether the orthography is the first
    // script.
    Letters::hijai(alphabet, Options::scheme(), Corpus::isFirstScript(corpus().orthography));
}

// ---------------------------------------------------------------- whole table

void TForm1::kol_ayat_souar(int first, int last)
{
    // The whole-table flag is set before the empty check, so naw3_atarteeb and hijai_mofasal
    // rebuild the whole-table view afterwards until the flag is cleared.
    Unit1::all = true;
    if (tableEmpty())
        return;
    ListBox1->clear();
    // The column count is chosen before the lines are made, so applyLettersColumns below lays them
    // out in it.
    lettersBoxColumns = Letters::columnsForTable(Options::scheme(),
                                                 Corpus::isFirstScript(corpus().orthography),
                                                 codeComputationChecked());
    // Verse mode always covers rows 1..rows(); first and last apply only to surahs.
    if (Unit1::ayat)
        allayat();
    else
        allsouar(first, last);
    applyLettersColumns();
    if (ListBox1->count() > 0)
        ListBox1->scrollToItem(ListBox1->item(0));
}

void TForm1::allayat()
{
    LettersBox::setLines(ListBox1,
                         Letters::kol_ayat_souar(StringGrid1->store(), 1, rows(), true, {}, lettersContext(this)));
}

void TForm1::allsouar(int first, int last)
{
    // Surah texts come from the corpus' surah list, passed alongside the rows first..last.
    LettersBox::setLines(ListBox1,
                         Letters::kol_ayat_souar(StringGrid1->store(), first, last, false, corpus().souar, lettersContext(this)));
}

void TForm1::N6Click() { kol_ayat_souar(1, rows()); }
void TForm1::N217Click() { kol_ayat_souar(1, rows()); }

// ---------------------------------------------------------------- orders and schemes

void TForm1::N80Click()
{
    QStringList items = LettersBox::lines(ListBox1);
    Letters::reverse(items);
    // The current row is restored by position, so after the reversal it marks a different letter.
    const int current = ListBox1->currentRow();
    LettersBox::setLines(ListBox1, items);
    ListBox1->setCurrentRow(current);
}

// Reruns the letters box under the new order: the whole table when the whole-table flag is set,
// otherwise the top selected row, at least row 1.
void TForm1::naw3_atarteeb()
{
    if (Unit1::all)
        kol_ayat_souar(1, rows());
    else
        zubrani_5(qMax(1, StringGrid1->selectionTop()));
}

void TForm1::N87Click() { naw3_atarteeb(); }
void TForm1::N181Click() { naw3_atarteeb(); }
void TForm1::N182Click() { naw3_atarteeb(); }
void TForm1::N269Click() { naw3_atarteeb(); }

void TForm1::hijai_mofasal()
{
    // 1. Columns for one text.
    lettersBoxColumns = Letters::columnsForText(Options::scheme(), Corpus::isFirstScript(corpus().orthography));
    // Columns are re-laid out even when the table is empty, before the early return.
    applyLettersColumns();
    if (tableEmpty())
        return;
    // 2. The letters box again.
    if (Unit1::all)
        kol_ayat_souar(1, rows());
    else
        zubrani_5(qMax(1, StringGrid1->selectionTop()));
    // 3. The letters column: letter count, code sum in code mode, or distinct letters.
    StringGrid1->beginUpdate();
    const Tri::CountOptions counting = Options::counting();
    for (int r = 1; r <= rows(); ++r) {
        const QString text = Unit1::ayat ? StringGrid1->Cells(4, r)
                                         : corpus().souar.value(Tri::numberall(StringGrid1->Cells(1, r)));
        // Column 6 is rewritten for every row with the new counting options, from column 4 in
        // verse mode or from the surah text in surah mode.
        StringGrid1->setCells(6, r, QString::number(Tri::nb_horouf(text, counting)));
    }
    StringGrid1->endUpdate();
    // 4. The summary line; the search text stays.
    const Summary::Totals t = tableTotals();
    // A summary that begins with this prefix keeps a results lead carrying the repetition total.
    // Any other summary is rebuilt whole, passing whether the sort group holds 8 choices, the same
    // test groupTable uses for the repetition column.
    if (Unit1::ze.startsWith(QStringLiteral("النت")))
        Unit1::ze = QStringLiteral("النتائج ") + QString::number(t.repetition) + QStringLiteral("    ")
                    + Summary::line(Summary::Form::S4, Unit1::ayat, t, Unit1::h_s, false);
    else
        Unit1::ze = Summary::line(Summary::Form::S4, Unit1::ayat, t, Unit1::h_s, RadioGroup1->count() == 8);
    Label2->setText(Unit1::ze);
}

void TForm1::N274Click() { hijai_mofasal(); }
void TForm1::hijaClick() { hijai_mofasal(); }
void TForm1::abjadClick() { hijai_mofasal(); }

// ---------------------------------------------------------------- clicks and summing

QString TForm1::displaySource() const
{
    return RichEdit1->sourceText();
}

void TForm1::ListBox1Click()
{
    const int index = ListBox1->currentRow();
    if (index < 0)
        return;
    // In surah mode the wait note is painted at once, before the colouring and summing that
    // follow.
    if (!Unit1::ayat) {
        Label2->setText(kWait);
        Label2->repaint();
    }
    const QStringList items = LettersBox::lines(ListBox1);
    const QChar letter = Letters::lineLetter(items.at(index));
    // A line with no letter colours nothing but still goes through the summing below.
    if (!letter.isNull()) {
        // Every occurrence of the letter in the display box, folded by the scheme.
        style();
        DisplayBox::colourLetter(RichEdit1, displaySource(), letter, Options::scheme(), matchColour());
    }
    // The running sum lives in the globals p9 and t. It is read in here and written back below, so
    // it carries from one click to the next.
    Letters::Sum sum{Unit1::p9, Unit1::t};
    Letters::click(items, index, N89->isChecked(), sum);
    Unit1::p9 = sum.p9;
    Unit1::t = sum.t;
    const QString readout = Letters::sumReadout(sum);
    // An empty read-out falls back to the table summary line.
    Label2->setText(readout.isEmpty() ? Unit1::ze : readout);
}

void TForm1::N89Click()
{
    // The sum starts afresh each time summing is switched, on or off.
    Unit1::p9 = 0;
    Unit1::t.clear();
}

void TForm1::N107Click()
{
    Unit1::p9 = 0;
    Unit1::t.clear();
    Label2->setText(Unit1::ze);
}

void TForm1::PopupMenu2Popup()
{
    // With an empty table every order, count, export and summing item is hidden.
    const bool filled = !tableEmpty();
    for (QAction *a : {N80, N87, N181, N182, N269, N217, N81, N89, N107})
        a->setVisible(filled);
    const int listCount = itemListCount();
    // The item-list items show only in verse mode. Adding needs a filled table; clearing and
    // refilling also needs a list with at least one item; clearing alone needs just a non-empty
    // list.
    N92->setVisible(Unit1::ayat && filled);
    N90->setVisible(Unit1::ayat && listCount >= 1 && filled);
    N109->setVisible(Unit1::ayat && listCount > 0);
    // Undoing a sum is offered only while summing is on and something has been summed.
    N107->setEnabled(Unit1::p9 > 0 && N89->isChecked());
}

// ---------------------------------------------------------------- information bar

void TForm1::Label2DblClick() { N107Click(); }

void TForm1::Label2MouseEnter()
{
    Label2->repaint();
    Label2->setToolTip(QStringLiteral(" هذا شريط المعلومات : لنسخ النتيجة إضغط زر الفأرة الأيمن : ") + Label2->text());
}

void TForm1::k1141Click() { QGuiApplication::clipboard()->setText(Label2->text()); }

// ---------------------------------------------------------------- selection read-outs

void TForm1::selectrich()
{
    const QTextCursor cur = RichEdit1->textCursor();
    // Under the undotted display the counts and codes are those of the real letters.
    const QString text = displaySource();
    QString sel = RichEdit1->selectedSource();
    // QTextCursor marks paragraph breaks with U+2029; they are turned into carriage returns before
    // the readability check and the counts.
    sel.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
    // An unreadable selection leaves the information bar as it was.
    if (!Letters::readable(text, sel))
        return;
    const int selStart = cur.selectionStart();
    const int selEnd = cur.selectionEnd();

    QString head;
    // The rank head is built only when N258 is the chosen read-out.
    if (checked(N258))
        matilatiha(text, sel, selStart, head);
    Letters::Selection s;
    s.text = text;
    s.sel = sel;
    s.selEnd = selEnd;
    s.code = codeComputationChecked();
    s.numeric = checked(N160);
    s.wordOrdinal = checked(N105);
    s.letterOrdinal = checked(N106);
    s.count = Options::counting();
    // Counts of the rows above the top selected row are added only for N298 on a filled table.
    // Word counts come from column 5, and letter counts are skipped under distinct-letter
    // counting.
    if (checked(N298) && !tableEmpty()) {
        const int top = StringGrid1->selectionTop();
        if (s.wordOrdinal)
            s.wordsAbove = Tri::a3dad_sabika(StringGrid1->store(), 5, top);
        if (s.letterOrdinal && !s.count.distinct)
            s.lettersAbove = Tri::_a3dad_sabika(StringGrid1->store(), top, Unit1::ayat,
                                                [](int k) { return corpus().souar.value(k); });
    }
    Label2->setText(Letters::selectionReadout(s, head));
}

void TForm1::matilatiha(const QString &text, const QString &sel, int selStart, QString &readout)
{
    // These are the texts of every row above the top selected row, from column 4 in verse mode or
    // from the surah text in surah mode.
    QStringList above;
    if (!tableEmpty()) {
        const int top = StringGrid1->selectionTop();
        for (int r = 1; r < top; ++r)
            above.append(Unit1::ayat ? StringGrid1->Cells(4, r)
                                     : corpus().souar.value(Tri::numberall(StringGrid1->Cells(1, r))));
    }
    // The rank counts the selection within the display text before the selection start, together
    // with those rows, under the current search options.
    const qint64 rank = Letters::rank(sel, QStringView(text).left(selStart), above, Options::search());
    readout = Letters::rankReadout(sel, rank);
    // Unit1::n, which colourAfterFill also sets, is zeroed after each rank.
    Unit1::n = 0;
}

// All three read-out choices rerun selectrich, which reads whichever one is checked.
void TForm1::N258Click() { selectrich(); }
void TForm1::N298Click() { selectrich(); }
void TForm1::N299Click() { selectrich(); }
