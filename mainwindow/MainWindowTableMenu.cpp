// The table menu's commands on the rows of the verse or surah table: the temporary memory,
// saved verse and surah lists, the numeric row filters and the set commands (complement,
// selected rows, neighbouring verses, the last verse read), and the rules by which the menu
// offers them when it opens.
#include "MainWindow.h"

#include "Boxes.h"
#include "Globals.h"
#include "MenuItems.h"
#include "Modeless.h"
#include "Options.h"
#include "RowFilter.h"
#include "SavedLists.h"
#include "SavedListsWindow.h"
#include "SearchCommand.h"
#include "Settings.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"
#include "TableRows.h"
#include "Tri.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QKeyEvent>
#include <QTextEdit>

#include <array>

namespace {

using TableFilters::Quantity;
using TableFilters::Test;

// The quantities of every filter submenu, in menu order, with their captions; the letters
// item takes the letters wording (Unit1::_ah) each time its submenu opens.
constexpr std::array<Quantity, 9> kQuantities = {Quantity::Sequence, Quantity::Surah,   Quantity::Verse,
                                                  Quantity::Revelation, Quantity::VerseCount, Quantity::Words,
                                                  Quantity::Letters, Quantity::Percent, Quantity::Repetition};
// Captions run parallel to kQuantities: entry i names kQuantities[i], so both arrays must keep the
// same nine entries in the same order.
const char *const kQuantityCaptions[] = {"رقم التسلسل", "رقم السورة", "رقم الآية", "ترتيب النزول", "عدد آيات السور",
                                         "عدد الكلمات", "عدد الحروف", "النسبة المئوية", "التكرار"};

// The five filter submenus: the test and the item of each quantity (nullptr: not offered).
struct FilterMenu {
    // The object name given to the submenu that buildTableMenus stores in the matching member
    // pointer.
    const char *name;
    const char *caption;
    // Stored in the submenu's menu-action data; tableMenuPopup reads it back to decide which items
    // to show.
    Test test;
    // Indexed like kQuantities; a nullptr skips that quantity. For example, the divisibility,
    // prime and not-divisible menus have no percent item at index 7.
    std::array<const char *, 9> items;
};
// Order matters: buildTableMenus pairs entry k with the k-th pointer of its submenus array (N58,
// N59, N66, N15, j1).
const FilterMenu kFilterMenus[] = {
    {"N58", "الحصر بين عددين", Test::Between, {"N74", "N56", "N55", "N84", "N57", "N52", "N53", "N292", "N54"}},
    {"N59", "استثناء حصر العددين", Test::Outside, {"N75", "N60", "N61", "N205", "N62", "N63", "N64", "N293", "N65"}},
    {"N66", "قابلية القسمة على", Test::Divisible, {"N76", "N67", "N68", "N206", "N69", "N70", "N71", nullptr, "N72"}},
    {"N15", "الأعداد الأولية", Test::Prime, {"N99", "N123", "N124", "N207", "N125", "N126", "N127", nullptr, "N128"}},
    {"j1", "لا يقبل القسمة على", Test::NotDivisible,
     {"N190", "N191", "N192", "N208", "N193", "N194", "N195", nullptr, "N196"}},
};

// Shown by N94Click when the snapshot was taken under a different Unit1::waw than the current one.
const QString kOtherWaw = QStringLiteral("النسختين من القرآن مختلفتين");

// Reads a typed bound; false (after the message, for a text that is no number) when the
// command is to end.
bool readBound(const QString &prompt, double &value)
{
    // Cancelled ends the command quietly, while Invalid shows the message first. The trailing
    // return only covers a value outside the enumeration.
    switch (TableFilters::readDecimal(Unit1::idkhale(prompt), value)) {
    case RowFilter::Read::Number: return true;
    case RowFilter::Read::Cancelled: return false;
    case RowFilter::Read::Invalid: Unit1::ShowMessa(RowFilter::kInvalidNumber); return false;
    }
    return false;
}

// Same as readBound but for the divisor. A reading of NotNatural ends the command with the
// zero-divisor message rather than the invalid-number one.
bool readDivisor(qint64 &divisor)
{
    switch (TableFilters::readDivisor(Unit1::idkhale(TableFilters::kDivisorPrompt), divisor)) {
    case TableFilters::Divisor::Number: return true;
    case TableFilters::Divisor::Cancelled: return false;
    case TableFilters::Divisor::Invalid: Unit1::ShowMessa(RowFilter::kInvalidNumber); return false;
    case TableFilters::Divisor::NotNatural: Unit1::ShowMessa(RowFilter::kZeroDivisor); return false;
    }
    return false;
}

// A fill of the rows a command kept from the table: their order, repetition column,
// colouring and sort choice stay as they were.
TableFill keptRows(const QVector<TableRowRef> &rows, Summary::Form form)
{
    // Copies ids and counts in step, so each kept row's repetition count stays paired with its id
    // at the same index.
    TableFill fill;
    // The fill targets whichever table kind is current, verse or surah, per Unit1::ayat.
    fill.verses = Unit1::ayat;
    for (const TableRowRef &r : rows) {
        fill.ids.append(r.id);
        fill.counts.append(r.count);
    }
    fill.keepRepetitionColumn = true;
    fill.keepColouring = true;
    fill.sort = TableFill::SortChoice::Unchanged;
    fill.form = form;
    return fill;
}

// A fill of new rows with no repetition column.
TableFill newRows(const QVector<int> &ids, TableFill::SortChoice sort, Summary::Form form)
{
    // Counts stay empty and the keep flags are untouched, so unlike keptRows the caller's sort
    // choice decides the order.
    TableFill fill;
    fill.verses = Unit1::ayat;
    fill.ids = ids;
    fill.sort = sort;
    fill.form = form;
    return fill;
}

// The Delete key on the table drops the selected rows (verse or surah table).
class TableKeys : public QObject
{
public:
    // The filter has no Qt parent. buildTableMenus appends it to m_partFilters after creating it.
    explicit TableKeys(TForm1 *form) : QObject(nullptr), m_form(form) {}
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        // Only a Delete key press is handled; every other event goes on to the base filter.
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(e)->key() != Qt::Key_Delete)
            return QObject::eventFilter(obj, e);
        // On an empty table the key is still consumed (true is returned) without any command
        // running.
        if (!m_form->tableEmpty()) {
            // The verse table reuses N97Click (drop selected verses). The surah table drops the
            // selected surahs through hadf_ikhtiar_souar(true).
            if (Unit1::ayat)
                m_form->N97Click();
            else
                m_form->hadf_ikhtiar_souar(true);
        }
        return true;
    }

private:
    TForm1 *m_form;
};

// Totals the repetition counts of the given rows through Tri::addSaturated. The result feeds the
// summary line after a selection edit.
qint64 repetitionSum(const QVector<TableRowRef> &rows)
{
    qint64 sum = 0;
    for (const TableRowRef &r : rows)
        sum = Tri::addSaturated(sum, r.count);
    return sum;
}

} // namespace

void TForm1::buildTableMenus()
{
    // Each later insertAction goes just before this same anchor, so the items end up in the order
    // they are inserted, above N197 or, when N197 is null, above N288.
    QAction *before = N197 ? N197->menuAction() : N288->menuAction();
    // Creates an action owned by PopupMenu1, names it, places it before the anchor and connects it
    // to the given command.
    auto item = [&](const char *name, const QString &caption, auto command) {
        auto *a = new QAction(caption, PopupMenu1);
        a->setObjectName(QLatin1String(name));
        PopupMenu1->insertAction(before, a);
        connect(a, &QAction::triggered, this, command);
        return a;
    };

    // Addresses of the member pointers, so the loop can store each submenu it builds. Entry k must
    // match kFilterMenus[k].
    QMenu **submenus[] = {&N58, &N59, &N66, &N15, &j1};
    for (std::size_t k = 0; k < std::size(kFilterMenus); ++k) {
        const FilterMenu &m = kFilterMenus[k];
        auto *sub = new QMenu(QString::fromUtf8(m.caption), PopupMenu1);
        sub->setObjectName(QLatin1String(m.name));
        // Keeps the submenu's test on its menu action; tableMenuPopup converts it back to a Test
        // to filter the items.
        sub->menuAction()->setData(int(m.test));
        *submenus[k] = sub;
        PopupMenu1->insertMenu(before, sub);
        for (std::size_t i = 0; i < kQuantities.size(); ++i) {
            if (!m.items[i])
                continue;
            QAction *a = addMenuItem(sub, m.items[i], QString::fromUtf8(kQuantityCaptions[i]));
            // The quantity kept in action data is read both by the aboutToShow handler below and
            // by tableMenuPopup.
            a->setData(int(kQuantities[i]));
            // Copied into locals so the lambda captures plain values rather than a reference to
            // the loop's entry.
            const Test test = m.test;
            const Quantity q = kQuantities[i];
            connect(a, &QAction::triggered, this, [this, test, q] { filterTable(test, q); });
        }
        // Opening a submenu puts the letters wording (letters or code) on its letters item.
        connect(sub, &QMenu::aboutToShow, this, [sub] {
            // Matches the letters item by its stored quantity, not by position, since skipped
            // items shift positions.
            for (QAction *a : sub->actions())
                if (a->data().toInt() == int(Quantity::Letters))
                    a->setText(Unit1::_ah);
        });
    }
    PopupMenu1->insertSeparator(before);
    // N79 and N254 share N79Click, which picks verses or surahs from Unit1::ayat. tableMenuPopup
    // shows N79 only for verses and N254 only for surahs.
    N79 = item("N79", QStringLiteral("عرض الآيات المُكَمِّلة لآيات الجدول"), &TForm1::N79Click);
    N254 = item("N254", QStringLiteral("عرض السُور المُكَمِّلة لسُور الجدول"), &TForm1::N79Click);
    N117 = item("N117", QStringLiteral("اختيار الآيات المحددة"), &TForm1::N117Click);
    N97 = item("N97", QStringLiteral("استثناء الآيات المحددة"), &TForm1::N97Click);
    N121 = item("N121", QStringLiteral("اختيار السُور المحددة"), [this] { hadf_ikhtiar_souar(false); });
    N98 = item("N98", QStringLiteral("استثناء السُور المحددة"), [this] { hadf_ikhtiar_souar(true); });
    N139 = item("N139", QStringLiteral("عرض الآيات السابقة لآيات الجدول حسب ترتيب المصحف"), [this] { sabika_la7ika(true); });
    N287 = item("N287", QStringLiteral("عرض الآيات اللاحقة لآيات الجدول حسب ترتيب المصحف"), [this] { sabika_la7ika(false); });
    N266 = item("N266", QStringLiteral("عرض آخر آية قُرأت في الجلسة السابقة"), &TForm1::N266Click);
    PopupMenu1->insertSeparator(before);
    N86 = item("N86", QStringLiteral("حفظ الجدول"), &TForm1::N86Click);
    N199 = item("N199", QStringLiteral("إضافة الآيات المحفوظة في الذاكرة المؤقتة إلى آيات الجدول"), &TForm1::N199Click);
    N93 = item("N93", QStringLiteral("عرض كل الآيات المحفوظة في الذاكرة"), &TForm1::N93Click);
    N94 = item("N94", QStringLiteral("عرض آخر الآيات المحفوظة في الذاكرة"), &TForm1::N94Click);
    N131 = item("N131", QStringLiteral("إفراغ الذاكرة"), &TForm1::N131Click);
    PopupMenu1->insertSeparator(before);
    N157 = item("N157", QStringLiteral("حفظ آيات الجدول في الجهاز"), &TForm1::N157Click);
    N158 = item("N158", QStringLiteral("عرض آيات محفوظة في الجهاز"), &TForm1::N158Click);
    PopupMenu1->insertSeparator(before);

    // From here on, the Delete key on StringGrid1 goes through the TableKeys filter.
    auto *keys = new TableKeys(this);
    m_partFilters.append(keys);
    StringGrid1->installEventFilter(keys);
}

// The verse table and the surah table each keep their own memory. Every memory command goes
// through this choice, so it acts on the current kind only.
TableSets::Memory &TForm1::memory() { return Unit1::ayat ? m6236 : m114; }

// Ids in the table's current row order, row 1 first.
QVector<int> TForm1::tableIds() const
{
    QVector<int> ids;
    for (const TableRowRef &r : tableRows())
        ids.append(r.id);
    return ids;
}

void TForm1::tableMenuPopup()
{
    // P, like the repetition flag in filterTable, is true when the sort group has eight items.
    const bool V = Unit1::ayat, E = !tableEmpty(), P = RadioGroup1->count() == 8;
    const int R = rows();
    // F marks a table showing every verse or every surah. Saving it to memory or to the device
    // (N86, N157) is then not offered.
    const bool F = E && R == (V ? Corpus::kVerses : Tri::kSurahs);
    // Counts the selected rows, for example a selection from row 3 to row 5 gives 3. Choosing the
    // selection is offered only when it is not every row (sel < R).
    const int sel = StringGrid1->selectionBottom() - StringGrid1->selectionTop() + 1;
    const int M = memory().count();
    // With exactly one row, this is the number in its first cell; otherwise it is 0. Thus "next"
    // is hidden when that one row is the last verse, "previous" is hidden when it is verse 1, and
    // both show for larger tables.
    const int onlyVerse = E && R == 1 ? int(Tri::numberall(StringGrid1->Cells(0, 1))) : 0;

    N287->setVisible(V && E && onlyVerse != Corpus::kVerses);
    N139->setVisible(V && E && onlyVerse != 1);
    N117->setVisible(V && R >= 2 && sel < R);
    N121->setVisible(!V && R >= 2 && sel < R);
    N254->setVisible(!V && E && R < Tri::kSurahs);
    for (QAction *a : {N93, N131, N94})
        a->setVisible(M >= 1);
    N97->setVisible(V && E);
    N266->setVisible(E);
    N79->setVisible(V && E && R < Corpus::kVerses);
    N157->setVisible(E && !F);
    N158->setVisible(!SavedLists::names(V).isEmpty());

    N94->setText(V ? QStringLiteral("عرض آخر الآيات المحفوظة في الذاكرة") : QStringLiteral("عرض آخر السُور المحفوظة في الذاكرة"));
    N93->setText(V ? QStringLiteral("عرض كل الآيات المحفوظة في الذاكرة") : QStringLiteral("عرض كل السُور المحفوظة في الذاكرة"));
    N199->setText(V ? QStringLiteral("إضافة الآيات المحفوظة في الذاكرة المؤقتة إلى آيات الجدول")
                    : QStringLiteral("إضافة السُور المحفوظة في الذاكرة المؤقتة إلى سُور الجدول"));
    N266->setText(V ? QStringLiteral("عرض آخر آية قُرأت في الجلسة السابقة") : QStringLiteral("عرض آخر سُورة قُرأت في الجلسة السابقة"));
    N157->setText(V ? QStringLiteral("حفظ آيات الجدول في الجهاز") : QStringLiteral("حفظ سُور الجدول في الجهاز"));
    N158->setText(V ? QStringLiteral("عرض آيات محفوظة في الجهاز") : QStringLiteral("عرض سُور محفوظة في الجهاز"));
    // The caption changes from "save" to "add" once the memory holds something, since remembering
    // then adds to it.
    if (M == 0)
        N86->setText(V ? QStringLiteral("حفظ آيات الجدول في الذاكرة المؤقتة") : QStringLiteral("حفظ سُور الجدول في الذاكرة المؤقتة"));
    else
        N86->setText(V ? QStringLiteral("إضافة آيات الجدول إلى الآيات المحفوظة في الذاكرة المؤقتة")
                       : QStringLiteral("إضافة سُور الجدول إلى السُور المحفوظة في الذاكرة المؤقتة"));
    N86->setVisible(E && !F);
    // This must come after N86's visibility is set, because adding from memory is offered only
    // alongside N86.
    N199->setVisible(M >= 1 && N86->isVisible());
    N98->setVisible(!V && R >= 2);

    // Filters need at least two rows. Each item is shown under the same TableFilters::offered
    // check that filterTable repeats before it runs.
    for (QMenu *sub : {N58, N59, N66, N15, j1}) {
        sub->menuAction()->setVisible(R >= 2);
        const Test test = Test(sub->menuAction()->data().toInt());
        for (QAction *a : sub->actions())
            a->setVisible(TableFilters::offered(Quantity(a->data().toInt()), test, V, P));
    }
}

// ---------------------------------------------------------------------------------------
// Temporary memory

void TForm1::hifdh_akhir_jadwal()
{
    // Stores the current text choice, the search text, the sort item, Unit1::n and the table's ids
    // as one snapshot, which N94Click later restores.
    memory().remember({Unit1::waw, Unit1::s_hifdh, RadioGroup1->ItemIndex(), Unit1::n, tableIds()});
}

void TForm1::N86Click()
{
    if (tableEmpty())
        return;
    hifdh_akhir_jadwal();
}

void TForm1::N93Click()
{
    if (memory().count() == 0)
        return;
    // Shows every remembered id in mushaf order and resets the search box to idle.
    applyTableResult(newRows(memory().all(), TableFill::SortChoice::Mushaf, Summary::Form::S5));
    Edit1->setText(SearchCommand::kIdleText);
}

void TForm1::N94Click()
{
    if (!memory().hasSnapshot())
        return;
    const TableSets::Snapshot snap = memory().snapshot();
    // A snapshot from the other working text gets a warning and, for verses, has its cell text
    // rewritten below.
    const bool otherWaw = snap.waw != Unit1::waw;
    if (otherWaw)
        Unit1::ShowMessa(kOtherWaw);
    applyTableResult(newRows(snap.ids, TableFill::SortChoice::Unchanged, Summary::Form::S5));
    if (tableEmpty())
        return;
    if (Unit1::ayat && otherWaw) {
        // The verses read as they were saved: from the other working text.
        const QStringList &text = snap.waw ? corpus().ValueListEditor1 : corpus().ValueListEditor2;
        const Tri::CountOptions counting = Options::counting();
        StringGrid1->beginUpdate();
        for (int r = 1; r <= rows(); ++r) {
            const int v = snap.ids[r - 1];
            TableRows::writeVerseCells(StringGrid1->store(), r, v, text.value(v - 1), counting);
        }
        StringGrid1->endUpdate();
        setSummaryLine(summaryLine(Summary::Form::S5));
        showRowOrSurah(1);
    }
    // The saved search is replayed only when displayKind is 0 and there is a search text;
    // otherwise the box shows the idle text.
    if (snap.displayKind != 0 || snap.search.isEmpty()) {
        Edit1->setText(SearchCommand::kIdleText);
    } else {
        Edit1->setText(snap.search);
        bahte_2(snap.search);
    }
    // The rows stand in their saved order: the sort choice names it once the search has
    // brought back the repetition column that its last item needs (an item the table no
    // longer has leaves no choice).
    if (!tableEmpty())
        RadioGroup1->setItemIndexSilently(snap.sortItem);
}

void TForm1::N199Click()
{
    if (memory().count() == 0)
        return;
    const QVector<int> ids = tableIds();
    // Keeps the table's rows first and appends only the remembered ids it lacks, with the sort
    // choice cleared.
    applyTableResult(newRows(ids + memory().missingFrom(ids), TableFill::SortChoice::Cleared, Summary::Form::S5));
    Edit1->setText(SearchCommand::kIdleText);
}

void TForm1::N131Click() { memory().clear(); }

// ---------------------------------------------------------------------------------------
// Saved verse and surah lists

void TForm1::N157Click()
{
    const bool verses = Unit1::ayat;
    // Empty or full tables are not saved, the same rule tableMenuPopup uses to hide N157.
    if (tableEmpty() || rows() == (verses ? Corpus::kVerses : Tri::kSurahs))
        return;
    const QString name = Unit1::idkhale2(verses ? QStringLiteral("اختر اسم لهذه الآيات") : QStringLiteral("اختر اسم لهذه السُور"));
    QString message;
    switch (SavedLists::checkName(name, verses, message)) {
    case SavedLists::NameCheck::Cancelled: return;
    case SavedLists::NameCheck::Refused:
        Unit1::ShowMessa(message);
        // When the name already exists and the lists window shows the same kind, that existing
        // name is selected there.
        if (message == SavedLists::kExists && windows.form13->listsVerses() == verses)
            windows.form13->selectName(name);
        return;
    case SavedLists::NameCheck::Ok: break;
    }
    if (!SavedLists::save(name, tableIds(), verses, message)) {
        Unit1::ShowMessa(message);
        return;
    }
    // Refills the lists window so the new name appears.
    windows.form13->fill(verses);
}

void TForm1::N158Click()
{
    // Shows the lists window without blocking, then brings it to the front and gives it focus.
    showModeless(windows.form13);
    windows.form13->raise();
    windows.form13->activateWindow();
}

void TForm1::showSavedList(bool verses, const QVector<int> &ids)
{
    // A list of the other kind (surahs while verses are shown, or the reverse) is ignored.
    if (verses != Unit1::ayat)
        return;
    applyTableResult(newRows(ids, TableFill::SortChoice::Mushaf, Summary::Form::S5));
    if (tableEmpty())
        return;
    const Summary::Totals t = tableTotals();
    // Words and letters are joined by Unit1::h_s in one part. The surah summary also adds the
    // verse total.
    const QString wl = QString::number(t.words) + Unit1::h_s + QString::number(t.letters);
    setSummaryLine(verses ? QStringLiteral("عدد الآيات ") + QString::number(t.rows) + QStringLiteral("      مجموع الكلمات ") + wl
                          : QStringLiteral("عدد السُور ") + QString::number(t.rows) + QStringLiteral("    مجموع الآيات ")
                                + QString::number(t.verses) + QStringLiteral("      مجموع الكلمات ") + wl);
}

// ---------------------------------------------------------------------------------------
// Numeric row filters

void TForm1::filterTable(Test test, Quantity q)
{
    const bool verses = Unit1::ayat;
    const bool repetition = RadioGroup1->count() == 8;
    // The same check tableMenuPopup uses, repeated here so a hidden item's command does nothing.
    if (tableEmpty() || !TableFilters::offered(q, test, verses, repetition))
        return;
    TableFilters::Criterion c;
    c.test = test;
    // Range tests read a lower bound, with a prompt for the quantity, then an upper bound;
    // cancelling the first skips the second. Prime reads nothing, and the other two tests read a
    // divisor.
    if (test == Test::Between || test == Test::Outside) {
        if (!readBound(TableFilters::rangePrompt(q), c.lo) || !readBound(TableFilters::kUpperPrompt, c.hi))
            return;
    } else if (test != Test::Prime && !readDivisor(c.divisor)) {
        return;
    }
    // Grid row r holds rows[r-1], so the values come out in row order and the indices from passing
    // map straight back into rows.
    const QVector<TableRowRef> rows = tableRows();
    const int col = TableFilters::column(q, verses);
    QVector<double> values;
    values.reserve(rows.size());
    for (int r = 1; r <= rows.size(); ++r)
        values.append(TableFilters::value(q, verses, StringGrid1->Cells(col, r)));
    QVector<TableRowRef> kept;
    for (const int i : TableFilters::passing(values, c))
        kept.append(rows[i]);
    applyTableResult(keptRows(kept, Summary::Form::S4));
}

// ---------------------------------------------------------------------------------------
// Set commands

void TForm1::N79Click()
{
    if (tableEmpty())
        return;
    // Moves the text view's cursor to the start before the table is replaced.
    RichEdit1->moveCursor(QTextCursor::Start);
    // Every id from 1 to the total count (all verses or all surahs) that the table lacks, shown in
    // mushaf order.
    const QVector<int> ids = TableSets::complement(tableIds(), Unit1::ayat ? Corpus::kVerses : Tri::kSurahs);
    applyTableResult(newRows(ids, TableFill::SortChoice::Mushaf, Summary::Form::S4));
}

void TForm1::N97Click()
{
    // Beyond a verse table with rows, this also needs text in RichEdit1.
    if (!Unit1::ayat || tableEmpty() || RichEdit1->toPlainText().isEmpty())
        return;
    const int top = StringGrid1->selectionTop();
    // Grid selection rows start at 1, hence the -1 to index tableRows. false drops the selected
    // rows and keeps the rest.
    const QVector<TableRowRef> kept =
        RowFilter::selectionEdit(tableRows(), top - 1, StringGrid1->selectionBottom() - 1, false);
    const bool repetition = RadioGroup1->count() == 8;
    applyTableResult(keptRows(kept, Summary::Form::S8));
    if (kept.isEmpty())
        return;
    // With the repetition item present, the summary shows the sum of the kept rows' counts.
    if (repetition)
        setSummaryLine(QStringLiteral("النتائج ") + QString::number(repetitionSum(kept)) + Unit1::ze);
    // RowFilter::rowAfterDrop chooses the current row from the old selection top and the number of
    // rows left.
    StringGrid1->setRow(RowFilter::rowAfterDrop(top, int(kept.size())));
}

void TForm1::N117Click()
{
    if (!Unit1::ayat || tableEmpty())
        return;
    // Here true keeps only the selected rows; the summary rule is the same as in N97Click.
    const QVector<TableRowRef> kept = RowFilter::selectionEdit(tableRows(), StringGrid1->selectionTop() - 1,
                                                               StringGrid1->selectionBottom() - 1, true);
    const bool repetition = RadioGroup1->count() == 8;
    applyTableResult(keptRows(kept, Summary::Form::S8));
    if (!kept.isEmpty() && repetition)
        setSummaryLine(QStringLiteral("النتائج ") + QString::number(repetitionSum(kept)) + Unit1::ze);
}

void TForm1::hadf_ikhtiar_souar(bool exclude)
{
    if (Unit1::ayat || tableEmpty())
        return;
    const int top = StringGrid1->selectionTop();
    const QVector<TableRowRef> kept =
        RowFilter::selectionEdit(tableRows(), top - 1, StringGrid1->selectionBottom() - 1, !exclude);
    applyTableResult(keptRows(kept, Summary::Form::S4));
    // After excluding, the cursor moves to the row just above where the selection began, when such
    // a row exists.
    if (!kept.isEmpty() && exclude && top >= 2)
        StringGrid1->setRow(top - 1);
}

void TForm1::sabika_la7ika(bool previous)
{
    if (!Unit1::ayat || tableEmpty())
        return;
    // The new rows come in mushaf order whatever the sort choice showed before.
    applyTableResult(newRows(TableSets::neighbours(tableIds(), previous, Corpus::kVerses),
                             TableFill::SortChoice::Mushaf, Summary::Form::S4));
}

void TForm1::N266Click()
{
    const bool verses = Unit1::ayat;
    // The last verse or surah read, from bidaya2 under the matching key. Anything that is not a
    // whole number leaves last empty.
    const std::optional<qint64> last = Tri::wholeNumber(bidaya2.value(verses ? Settings::LastVerse : Settings::LastSurah));
    const QVector<int> ids = tableIds();
    // indexOf gives -1 when the id is absent, so row becomes 0 and the message follows; an unset
    // value also gives 0. For example, last = 5 at index 2 gives row 3.
    const int row = last ? int(ids.indexOf(int(*last))) + 1 : 0;
    if (row < 1) {
        Unit1::ShowMessa(verses ? QStringLiteral("لا يوجد هذه الآية في الآيات المعروضة")
                                : QStringLiteral("لا يوجد هذه السُورة في السُور المعروضة"));
        return;
    }
    StringGrid1->setRow(row);
    StringGrid1->setFocus();
}
