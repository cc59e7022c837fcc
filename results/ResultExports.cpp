/*
 * Adds export and item-list hand-off commands to a ResultWindow: two buttons under its status line
 * and extra items in its table and letters-box context menus. The constructor builds the buttons,
 * then the menus. The buttons follow the model's reset signal, and the menu items are re-enabled
 * on every aboutToShow, so both read the window's rows at the moment of use. The texts come from
 * static helpers (reportLines, columnLines, grid) that read Results::Rows through cell(). They
 * then go to the shared save dialog, a workbook or the host. Kind picks the wording, menu object
 * names and column count.
 */
#include "ResultExports.h"

#include "ExcelOpen.h"
#include "Host.h"
#include "LettersBox.h"
#include "MessageBox.h"
#include "NumberInputBox.h"
#include "Platform.h"
#include "ResultWindow.h"
#include "SaveDialog.h"
#include "Spreadsheet.h"
#include "StringGrid.h"
#include "TRadioGroup.h"
#include "Tri.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Widths of the report's columns 1..4 and its rule, by window and listing.
struct ReportLayout {
    QVector<int> widths;
    int rule;
};

// The phrase layout ignores the listing. Detailed listings get three widths, other word listings
// four. The number of widths sets how many columns each report line prints.
ReportLayout reportLayout(ResultExports::Kind kind, Results::Listing listing)
{
    if (kind == ResultExports::Kind::Phrases)
        return {{9, 28, 12, 8}, 57};
    if (listing == Results::Listing::Detailed)
        return {{9, 14, 12}, 34};
    return {{9, 14, 12, 8}, 43};
}

// Column 1 is the one-based sequence (row 0 gives "1"); 2 is the item, 3 the letters, 4 the
// repetition. Column 0 and anything above 4 give the source.
QString cell(const Results::Rows &rows, int i, int col)
{
    const Results::Row &r = rows.at(i);
    switch (col) {
    case 1: return QString::number(i + 1);
    case 2: return r.item;
    case 3: return QString::number(r.letters);
    case 4: return QString::number(r.repetition);
    default: return QString::number(r.source);
    }
}

// The action is owned by the menu and placed before the given action. Qt appends it when that
// action is null.
QAction *menuItem(QMenu *menu, QAction *before, const char *name, const QString &caption)
{
    auto *a = new QAction(caption, menu);
    a->setObjectName(QLatin1String(name));
    menu->insertAction(before, a);
    return a;
}

} // namespace

ResultExports::ResultExports(ResultWindow *window, Host *host, Kind kind)
    : QObject(window), w(window), m_host(host), m_kind(kind)
{
    setObjectName(QStringLiteral("exports"));
    buildButtons();
    buildMenus();
}

// ------------------------------------------------------------------------------ set-up

void ResultExports::buildButtons()
{
    auto *bar = new QHBoxLayout;
    bar->setSpacing(3);
    BitBtn1 = new QPushButton(QStringLiteral("نسخ الجدول إلى ملف وورد أو ملف نصي"), w);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("نسخ الجدول إلى ملف إكسل"), w);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton *b : {BitBtn1, BitBtn2}) {
        b->setAutoDefault(false);
        bar->addWidget(b);
    }
    // Under the status line.
    if (auto *outer = qobject_cast<QVBoxLayout *>(w->layout()))
        outer->insertLayout(outer->indexOf(w->Label2) + 1, bar);
    connect(BitBtn1, &QPushButton::clicked, this, &ResultExports::report);
    connect(BitBtn2, &QPushButton::clicked, this, &ResultExports::workbook);
    // A result is present exactly while row 1 holds an item: every fill, edit and the empty
    // state replace the rows.
    connect(w->model, &QAbstractItemModel::modelReset, this, &ResultExports::buttonsState);
    // The initial state covers the time before any model reset.
    buttonsState();
}

void ResultExports::buildMenus()
{
    const bool words = m_kind == Kind::Words;
    if (!words) {
        // The phrase-sort window's own names of the items it shares with the word-sort window.
        w->N59->setObjectName(QStringLiteral("copy"));
        w->N63->setObjectName(QStringLiteral("N59"));
        w->N66->setObjectName(QStringLiteral("N110"));
        w->N210->setObjectName(QStringLiteral("N111"));
        w->N67->setObjectName(QStringLiteral("N62"));
    }
    QMenu *table = w->PopupMenu1;
    // Word and phrase windows give the same commands different object names. The items are grouped
    // before the window's N18, N19 and N20 actions.
    columnStatistics = menuItem(table, w->N18, words ? "N68" : "N63", QStringLiteral("إحصاء عـمـود رقـمـي"));
    columnExport = menuItem(table, w->N18, words ? "N53" : "N51",
                            QStringLiteral("نسخ العمود رقم ... إلى ملف وورد أو ملف نصي"));
    clearAndAdd = menuItem(table, w->N19, "N22",
                           words ? QStringLiteral("مسح القائمة وإضافة كل الكلمات إليها")
                                 : QStringLiteral("مسح القائمة وإضافة كل العبارات إليها"));
    clearList = menuItem(table, w->N19, "N25", QStringLiteral("مسح القائمة"));
    factorisation = menuItem(table, w->N20, "N17", QStringLiteral("تحليل عدد إلى جداء عوامل أولية"));
    divisors = menuItem(table, w->N20, words ? "N64" : "N60", QStringLiteral("قواسم عدد طبيعي"));
    calculator = menuItem(table, w->N20, "N2", QStringLiteral("الحاسبة الخاصة بالوندوز"));
    connect(columnStatistics, &QAction::triggered, this, &ResultExports::showColumnStatistics);
    connect(columnExport, &QAction::triggered, this, &ResultExports::exportColumn);
    connect(clearAndAdd, &QAction::triggered, this, &ResultExports::clearAndAddAll);
    // Each host hand-off checks the host first, so a window without a host simply ignores the
    // command.
    connect(clearList, &QAction::triggered, this, [this] {
        if (m_host)
            m_host->clearItemList();
    });
    connect(factorisation, &QAction::triggered, this, [this] {
        // The factorisation item passes mode 1 and the divisors item mode 2.
        if (m_host)
            m_host->openNumberAnalysisMode(1);
    });
    connect(divisors, &QAction::triggered, this, [this] {
        if (m_host)
            m_host->openNumberAnalysisMode(2);
    });
    connect(calculator, &QAction::triggered, this, [this] { Platform::openCalculator(w); });
    // The enabled states are recomputed each time the menu opens, from the rows and list state at
    // that moment.
    connect(table, &QMenu::aboutToShow, this, &ResultExports::tableMenuState);

    QMenu *box = w->PopupMenu2;
    lettersExport = menuItem(box, w->N30, "N34", QStringLiteral("نسخ الحروف إلى ملف وورد"));
    lettersToList = menuItem(box, w->N30, "N27", QStringLiteral("إضافة كل الحروف إلى القائمة"));
    clearAndAddLetters = menuItem(box, w->N30, "N28", QStringLiteral("مسح القائمة وإضافة كل الحروف إليها"));
    clearList2 = menuItem(box, w->N30, "N29", QStringLiteral("مسح القائمة"));
    connect(lettersExport, &QAction::triggered, this, &ResultExports::exportLetters);
    connect(lettersToList, &QAction::triggered, this, [this] { letters(false); });
    connect(clearAndAddLetters, &QAction::triggered, this, [this] { letters(true); });
    connect(clearList2, &QAction::triggered, this, [this] {
        if (m_host)
            m_host->clearItemList();
    });
    connect(box, &QMenu::aboutToShow, this, &ResultExports::lettersMenuState);
}

void ResultExports::buttonsState()
{
    const bool has = w->hasRows();
    BitBtn1->setEnabled(has);
    BitBtn2->setEnabled(has);
}

void ResultExports::tableMenuState()
{
    const bool has = w->hasRows();
    // Two rows are needed, the same threshold that showColumnStatistics checks.
    const bool several = w->rows().size() > 1;
    const bool listed = m_host && !m_host->itemListEmpty();
    // Word windows in any non-Ordinary listing give no list hand-off. clearAndAddAll repeats this
    // test.
    const bool detailedWords = m_kind == Kind::Words && w->listing() != Results::Listing::Ordinary;
    columnStatistics->setEnabled(several);
    columnExport->setEnabled(has);
    clearAndAdd->setEnabled(!detailedWords && listed && has);
    clearList->setEnabled(!detailedWords && listed);
}

bool ResultExports::letterLines() const
{
    // The letters box counts as holding letters only with three or more lines.
    return w->ListBox2->count() > 2;
}

void ResultExports::lettersMenuState()
{
    const bool lines = letterLines();
    const bool listed = m_host && !m_host->itemListEmpty();
    lettersExport->setEnabled(lines);
    // The word window greys the item out, while the phrase window hides it.
    if (m_kind == Kind::Words)
        lettersToList->setEnabled(lines);
    else
        lettersToList->setVisible(lines);
    clearAndAddLetters->setEnabled(listed && lines);
    clearList2->setEnabled(listed);
}

QStringList ResultExports::headings() const
{
    QStringList out;
    // The model's headers from Sequence through Repetition, in the enum's order.
    for (int c = ResultModel::Sequence; c <= ResultModel::Repetition; ++c)
        out.append(w->model->header(c));
    return out;
}

// ------------------------------------------------------------------------- the texts

int ResultExports::columnCount(Kind kind, Results::Listing listing)
{
    // Three columns only for Detailed word listings, four otherwise. This bounds both the
    // column-number input and the workbook's columns.
    return kind == Kind::Words && listing == Results::Listing::Detailed ? 3 : 4;
}

// Heading first, then one line per row. For example, column 1 over three rows gives the heading,
// "1", "2", "3".
QStringList ResultExports::columnLines(const Results::Rows &rows, int col, const QString &heading)
{
    QStringList out;
    out.reserve(rows.size() + 1);
    out.append(heading);
    for (int i = 0; i < rows.size(); ++i)
        out.append(cell(rows, i, col));
    return out;
}

QStringList ResultExports::reportLines(Kind kind, Results::Listing listing, const QString &caption,
                                       const QString &status, const QString &sortLine,
                                       const QStringList &headings, const Results::Rows &rows)
{
    const ReportLayout layout = reportLayout(kind, listing);
    // The rule is layout.rule dashes followed by a space.
    const QString rule = QString(layout.rule, QLatin1Char('-')) + QLatin1Char(' ');
    auto line = [&](const std::function<QString(int)> &text) {
        QString out;
        for (int c = 0; c < layout.widths.size(); ++c)
            out += Tri::ikmal_jomla(text(c + 1), layout.widths.at(c));
        return out;
    };
    // Order: caption, status, optional sort line, rule, headings, rule, one line per row, closing
    // rule.
    QStringList out = {caption, status};
    if (!sortLine.isEmpty())
        out.append(sortLine);
    out.append(rule);
    out.append(line([&](int c) { return headings.value(c - 1); }));
    out.append(rule);
    for (int i = 0; i < rows.size(); ++i)
        out.append(line([&](int c) { return cell(rows, i, c); }));
    out.append(rule);
    return out;
}

// Row 0 holds "index" in column 0 and the headings shifted one column right. Table row i lands in
// grid row i + 1, and column 0 of each data row takes the source through cell().
StringGridData ResultExports::grid(const Results::Rows &rows, const QStringList &headings)
{
    StringGridData g;
    g.setColCount(ResultModel::ColumnCount);
    g.setRowCount(int(rows.size()) + 1);
    g.reserveRows(int(rows.size()) + 1);
    g.setCell(0, 0, QStringLiteral("index"));
    for (int c = 1; c < ResultModel::ColumnCount; ++c)
        g.setCell(c, 0, headings.value(c - 1));
    for (int i = 0; i < rows.size(); ++i)
        for (int c = 0; c < ResultModel::ColumnCount; ++c)
            g.setCell(c, i + 1, cell(rows, i, c));
    return g;
}

// -------------------------------------------------------------------------- commands

void ResultExports::report()
{
    if (!w->hasRows())
        return;
    // The sort line only names an item that is chosen; the words of a typed text have no
    // order of their own to name.
    QString sortLine;
    // A negative ItemIndex means no sort option is chosen, so no sort line is written.
    const int chosen = w->RadioGroup1->ItemIndex();
    const bool typed = m_kind == Kind::Words && w->source() == ResultFill::Source::TypedText;
    if (chosen >= 0 && !typed)
        sortLine = QStringLiteral("فرز حسب ") + w->RadioGroup1->item(chosen);
    SaveDialog::shared().saveLines(QString::fromLatin1(SaveDialog::kWordOrText),
                                   reportLines(m_kind, w->listing(), w->windowTitle(), w->Label2->text(), sortLine,
                                               headings(), w->rows()),
                                   SaveDialog::Encoding::Utf8WithBom);
}

void ResultExports::workbook()
{
    if (!w->hasRows())
        return;
    // The status line shows the wait text while the book is built; the open callback restores it
    // and the gauge.
    w->Label2->setText(kWait);
    Spreadsheet::Workbook book;
    book.mergeRange = QStringLiteral("a1:g1");
    book.title = w->savedStatus();
    book.formats.append({QStringLiteral("a1:g1"), 14, false});
    const int n = columnCount(m_kind, w->listing());
    const QStringList heads = headings();
    w->Gauge1->setRange(0, n);
    for (int k = 1; k <= n; ++k) {
        // The column letter counts up from 'a': k = 1 starts at "a3", k = 4 at "d3", below the
        // merged title range a1:g1.
        book.columns.append({QString(QChar(u'a' + k - 1)) + QLatin1Char('3'),
                             columnLines(w->rows(), k, heads.value(k - 1))});
        w->Gauge1->setValue(k);
    }
    ExcelOpen::openWorkbook(book, [this] {
        w->Label2->setText(w->savedStatus());
        w->Gauge1->setValue(0);
    });
}

void ResultExports::exportColumn()
{
    if (!w->hasRows())
        return;
    // An empty answer cancels without a message.
    const QString answer = idkhal()->ask(QStringLiteral("أدخل رقم العمود"));
    if (answer.isEmpty())
        return;
    const std::optional<qint64> n = Tri::wholeNumber(answer);
    // Only whole numbers from 1 to the column count pass. For example, "4" on a Detailed word
    // window is refused.
    if (!n || *n < 1 || *n > columnCount(m_kind, w->listing())) {
        // The message goes to the host's search box when there is a host, otherwise to a message
        // box.
        if (m_host)
            m_host->messageToSearchBox(kWrongNumber);
        else
            Unit10::showMessage(kWrongNumber);
        return;
    }
    const int col = int(*n);
    SaveDialog::shared().saveLines(QString::fromLatin1(SaveDialog::kWordOrText),
                                   columnLines(w->rows(), col, headings().value(col - 1)),
                                   SaveDialog::Encoding::Utf8WithBom);
}

void ResultExports::exportLetters()
{
    if (!letterLines())
        return;
    // The filter last set stays; the name always ends in ".doc".
    SaveDialog::shared().saveLines(LettersBox::lines(w->ListBox2), SaveDialog::Encoding::SystemCodePage,
                                   QStringLiteral(".doc"));
}

void ResultExports::clearAndAddAll()
{
    if (!m_host || !w->hasRows())
        return;
    if (m_kind == Kind::Words && w->listing() != Results::Listing::Ordinary)
        return;
    QStringList items;
    // The rows' items go to the list in table order.
    items.reserve(w->rows().size());
    for (const Results::Row &r : w->rows())
        items.append(r.item);
    if (m_kind == Kind::Words) {
        // Cleared, every item, and the list shown.
        m_host->addToItemList(items, true);
    } else {
        // The phrase list shows itself in verse mode only: into the emptied list every item
        // goes, as the table's items are distinct.
        m_host->clearItemList();
        m_host->addToItemList(items, false);
    }
}

void ResultExports::letters(bool clearFirst)
{
    if (!m_host || !letterLines())
        return;
    const QStringList found = LettersBox::letters(w->ListBox2);
    // When the box yields no letters, nothing is sent to the host.
    if (!found.isEmpty())
        m_host->lettersToItemList(found, clearFirst);
}

void ResultExports::showColumnStatistics()
{
    if (w->rows().size() < 2)
        return;
    // The answer is not checked here. Tri::ihsa_3amoud interprets it, reports any problem through
    // message and returns a negative column when there is nothing to show.
    const QString answer = idkhal()->ask(QStringLiteral("أدخل رقم العمود الذي تريد إحصائه"));
    const StringGridData table = grid(w->rows(), headings());
    QString message;
    const int col = Tri::ihsa_3amoud(table, ResultModel::Letters, 0, answer, message,
                                     [this](int c) { return w->StringGrid1->isColumnHidden(c); });
    if (!message.isEmpty())
        Unit10::showMessage(message);
    // The statistics open only for a non-negative column and only when a host is present.
    if (col >= 0 && m_host)
        m_host->showColumnStatistics(table, col);
}
