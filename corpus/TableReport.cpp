/*
 * Builds exports from a read-only StringGridData whose row 0 holds the headings and whose data
 * rows start at 1. report lays rows out in fixed-width text using the field tables and pad. The
 * copy routines build paragraph lists that plainText or richText turn into clipboard text.
 * tableWorkbook and columnWorkbook gather columns through columnLines into a
 * Spreadsheet::Workbook. Cells are read leniently by number and labelSurah, and surahsOfVerses
 * groups verse rows by surah.
 */
#include "TableReport.h"

#include "SearchCommand.h"
#include "TriCodes.h"
#include "TriLetters.h"
#include "TriTables.h"

#include <QHash>

namespace TableReport {

namespace {

// The text followed by blanks up to n characters; a longer text is kept whole.
void pad(QString &out, const QString &text, int n)
{
    // The text is never cut: a 12-character cell padded to 9 is written whole with no blanks, so
    // every later column on that line moves right by three.
    out += text;
    if (text.size() < n)
        out += QString(n - text.size(), QLatin1Char(' '));
}

// For row lines col picks the grid cell to print; for the heading only width is used, and the text
// comes from the heading array at the same index.
struct Field {
    int col;        // grid column (heading: unused)
    int width;
};

// Column widths of the report lines; d is 1 without the repetition column, 0 with it.
QVector<Field> verseHeadingFields(int d)
{
    // Column 4, the verse text, is never in a verse line. With d = 1 the heading widths are 10,
    // 17, 13, 13, 13, 13.
    return {{1, 9 + d}, {2, 16 + d}, {3, 12 + d}, {5, 12 + d}, {6, 12 + d}, {7, 13}};
}
QVector<Field> verseRowFields(int d)
{
    return {{1, 9 + d}, {2, 16 + d}, {3, 11 + d}, {5, 12 + d}, {6, 11 + d}, {7, 14}};
}
// The verse count is one character wider in the heading than in the rows.
QVector<Field> surahFields(int d, bool heading)
{
    // The surah number (column 1) comes third, after the name, matching kSurahHeadings. With d = 1
    // the row widths are 9, 14, 7, 10, 9, 11, 10, 15.
    return {{0, 8 + d}, {2, 11 + 3 * d}, {1, 7}, {3, 9 + d}, {4, heading ? 10 : 9}, {5, 9 + 2 * d}, {6, 9 + d},
            {7, 12 + 3 * d}};
}

// Each array has one entry per field of its heading table: six for verses and eight for surahs.
// report indexes both by the same i.
const char16_t *const kVerseHeadings[] = {u"التسلسل", u"السُورة", u"الآية", u"الكلمات", u"الحروف", u"النسبة"};
const char16_t *const kSurahHeadings[] = {u"التسلسل", u"السُورة", u"الرقم", u"النزول",
                                          u"الآيات", u"الكلمات", u"الحروف", u"النسبة"};

// The cell is trimmed, then parsed. An empty or non-numeric cell gives 0, the same as a cell
// holding "0".
qint64 number(const QString &cell)
{
    bool ok = false;
    const qint64 v = cell.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// The surah number of a verse label "002-البقرة": its first three characters.
int labelSurah(const QString &label)
{
    // Example: "002-البقرة" gives "002", which becomes 2. A label with no leading digits gives 0.
    return int(number(label.left(3)));
}

// Gives a spreadsheet cell address made of a column letter and a row. Index 0 with row 3 gives
// "a3" and index 2 gives "c3". Only indices below 26 give one letter a to z.
QString columnStart(int index, int row)
{
    return QString(QChar(u'a' + index)) + QString::number(row);
}

} // namespace

QStringList report(const StringGridData &grid, const Source &s)
{
    // Without the repetition column every width grows by d = 1 to fill the line. With it the
    // columns shrink to make room for the extra column.
    const int d = s.withRepetition ? 0 : 1;
    // The rule is 75 hyphens only for the verse table without repetition; every other case uses
    // 80.
    const QString rule(s.withRepetition || !s.verses ? 80 : 75, QLatin1Char('-'));
    // first is never below 1, so the heading row 0 is never printed as data. last is capped at the
    // grid's last row. If last < first no row is written, and the selection count shows 0.
    const int first = qMax(1, s.first);
    const int last = qMin(s.last, grid.rowCount() - 1);
    const bool withText = s.verses && s.withText;

    QStringList lines;
    // A rough capacity: the header lines, plus one line per row, or four per row with texts (row,
    // empty line, text, rule).
    lines.reserve(8 + qMax(0, last - first + 1) * (withText ? 4 : 1));
    // The search line appears only when the repetition column is present and the search box text
    // differs from SearchCommand::kIdleText.
    if (s.withRepetition && s.searchText != SearchCommand::kIdleText)
        lines << QStringLiteral("عبارة البحث: ( ") + s.searchText + QStringLiteral(" )") + QStringLiteral(" عدد حروفها ")
                     + QString::number(s.searchLetters);
    if (s.selectedOnly)
        lines << (s.verses ? QStringLiteral("الآيات المحددة : ") : QStringLiteral("السُور المحددة : "))
                     + QString::number(qMax(0, last - first + 1));
    else
        lines << s.infoBar;
    if (!s.sortCaption.isEmpty())
        lines << QStringLiteral("فرز حسب") + s.sortCaption;
    lines << rule;

    const QVector<Field> heads = s.verses ? verseHeadingFields(d) : surahFields(d, true);
    const QVector<Field> cells = s.verses ? verseRowFields(d) : surahFields(d, false);
    QString heading;
    for (int i = 0; i < heads.size(); ++i)
        pad(heading, QString::fromUtf16(s.verses ? kVerseHeadings[i] : kSurahHeadings[i]), heads[i].width);
    // The width of the repetition heading (9 for verses, 8 for surahs) is the same one used for
    // its row cells below.
    if (s.withRepetition)
        pad(heading, QStringLiteral("التكرار"), s.verses ? 9 : 8);
    lines << heading << rule;

    for (int r = first; r <= last; ++r) {
        QString line;
        line.reserve(100);
        for (const Field &f : cells)
            pad(line, grid.cell(f.col, r), f.width);
        if (s.withRepetition)
            pad(line, grid.cell(8, r), s.verses ? 9 : 8);
        lines << line;
        // Each verse row is followed by an empty line, its text (column 4) indented by nine
        // blanks, and a rule. So the rows already end with a rule, and the closing rule below is
        // added only without texts.
        if (withText)
            lines << QString() << QString(9, QLatin1Char(' ')) + grid.cell(4, r) << rule;
    }
    if (!withText)
        lines << rule;
    return lines;
}

// Reads rows 0..lastRow inclusive, so the heading cell comes first and the list has lastRow + 1
// entries.
QStringList columnLines(const StringGridData &grid, int col, int lastRow)
{
    QStringList lines;
    lines.reserve(lastRow + 1);
    for (int r = 0; r <= lastRow; ++r)
        lines << grid.cell(col, r);
    return lines;
}

// Examples with sortItems 7: verse table, 3 gives 3 and 8 gives -1. Surah table, 3 gives 2 and 8
// gives 7, which is still allowed.
int exportColumn(qint64 number, bool verses, int sortItems)
{
    if (number <= 0)
        return -1;
    const qint64 col = verses ? number : number - 1;
    return col > sortItems ? -1 : int(col);
}

QStringList lettersExport(const QStringList &boxLines, const StringGridData &grid, bool verses, int top, int bottom)
{
    QStringList lines;
    // value(1) is empty when the box has fewer than two lines, so then no heading is added. One
    // verse row adds its surah, verse number, words and letters, then " " and the text in braces.
    // One surah row uses column 4 (verse count) instead. Several rows give a count phrase for
    // bottom - top + 1 rows.
    if (boxLines.value(1).startsWith(QLatin1String("---"))) {
        if (top == bottom && verses)
            lines << QStringLiteral("سورة ") + grid.cell(2, top) + QStringLiteral(" الآية رقم ") + grid.cell(3, top)
                         + QStringLiteral(" الكلمات ") + grid.cell(5, top) + QStringLiteral(" الحروف ") + grid.cell(6, top)
                  << QStringLiteral(" ") << QStringLiteral("{ ") + grid.cell(4, top) + QStringLiteral(" }");
        else if (top == bottom)
            lines << QStringLiteral("سورة ") + grid.cell(2, top) + QStringLiteral(" الآيات ") + grid.cell(4, top)
                         + QStringLiteral(" الكلمات ") + grid.cell(5, top) + QStringLiteral(" الحروف ") + grid.cell(6, top);
        else
            lines << QStringLiteral("إحصاء حروف ")
                         + (verses ? Tri::ayatayn(bottom - top + 1) : Tri::souratayn(bottom - top + 1))
                         + (verses ? QStringLiteral(" المحددة في جدول الآيات") : QStringLiteral(" المحددة في جدول السور"));
    }
    lines << QString(16, QLatin1Char('-'));
    lines += boxLines;
    return lines;
}

QString citedName(const QString &label)
{
    return Tri::khalam(label);
}

// A verse row cites the surah label of column 2 and the verse number of column 3. A surah row
// reads its number k from column 1. surahTexts.value(k) gives an empty text when k is 0 or past
// the list's end.
QStringList rowCopy(const StringGridData &grid, bool verses, int top, int bottom, const QStringList &surahTexts)
{
    QStringList paragraphs;
    for (int r = top; r <= bottom; ++r) {
        if (verses) {
            paragraphs << QStringLiteral("{ ") + grid.cell(4, r) + QStringLiteral(" }  [") + citedName(grid.cell(2, r))
                              + QStringLiteral(":  ") + grid.cell(3, r) + QStringLiteral("].");
        } else {
            const int k = int(number(grid.cell(1, r)));
            paragraphs << QStringLiteral("{ ") + surahTexts.value(k) + QStringLiteral(" }  [") + QStringLiteral("سُورة ")
                              + grid.cell(2, r) + QStringLiteral("].")
                       << QString();
        }
    }
    return paragraphs;
}

// A row continues a run when the next row has the same surah label and a verse number exactly one
// higher. The last row (r == bottom) never continues. Example: verses 5, 6, 7, 9 of one surah.
// Rows 5 and 6 extend; row 7 extends and closes the run as "{ t5 (5) t6 (6) t7 (7) }  [name: 5 -
// 7]."; row 9 is written alone.
QStringList groupedCopy(const StringGridData &grid, int top, int bottom)
{
    QStringList lines;
    // extend always appends " (n) ", so run is non-empty exactly while a run is open, even if a
    // text cell is empty.
    QString run;             // texts of the running run
    QString runFirst, runLast;
    auto single = [&](int r) {
        return QStringLiteral("{ ") + grid.cell(4, r) + QStringLiteral(" }  [") + citedName(grid.cell(2, r))
               + QStringLiteral(": ") + grid.cell(3, r) + QStringLiteral("].");
    };
    auto extend = [&](int r) {
        if (run.isEmpty())
            runFirst = grid.cell(3, r);
        runLast = grid.cell(3, r);
        run += grid.cell(4, r) + QStringLiteral(" (") + grid.cell(3, r) + QStringLiteral(") ");
    };
    for (int r = top; r <= bottom; ++r) {
        const bool continues = r < bottom && grid.cell(2, r) == grid.cell(2, r + 1)
                               && number(grid.cell(3, r + 1)) - number(grid.cell(3, r)) == 1;
        if (continues) {
            extend(r);
        } else if (!run.isEmpty()) {
            extend(r);
            lines << QStringLiteral("{ ") + run + QStringLiteral("}  [") + citedName(grid.cell(2, r)) + QStringLiteral(": ")
                         + runFirst + QStringLiteral(" - ") + runLast + QStringLiteral("].");
            run.clear();
        } else {
            lines << single(r);
        }
    }
    return lines;
}

// Every paragraph, the last included, ends with '\n'. An empty list gives an empty text.
QString plainText(const QStringList &paragraphs)
{
    QString text;
    for (const QString &p : paragraphs)
        text += p + QLatin1Char('\n');
    return text;
}

// The font family and each paragraph are HTML-escaped. An empty paragraph becomes &nbsp;, so its
// <p> still takes a line.
QString richText(const QStringList &paragraphs, const QString &fontFamily)
{
    QString html = QStringLiteral("<html><body dir=\"rtl\"><div dir=\"rtl\" style=\"font-family:'")
                   + fontFamily.toHtmlEscaped() + QStringLiteral("'\">");
    for (const QString &p : paragraphs)
        html += QStringLiteral("<p dir=\"rtl\" align=\"right\">") + (p.isEmpty() ? QStringLiteral("&nbsp;") : p.toHtmlEscaped())
                + QStringLiteral("</p>");
    html += QStringLiteral("</div></body></html>");
    return html;
}

Spreadsheet::Workbook tableWorkbook(const StringGridData &grid, bool verses, bool withRepetition, int lastRow,
                                    const QString &summary)
{
    Spreadsheet::Workbook book;
    book.mergeRange = QStringLiteral("a1:h1");
    book.title = summary;
    book.formats.append({QStringLiteral("a:j"), 16, false});
    int index = 0;
    auto add = [&](QStringList cells) { book.columns.append({columnStart(index++, 3), std::move(cells)}); };
    if (verses) {
        add(columnLines(grid, 1, lastRow));
        // These two columns start with their own heading text in place of a grid cell, then take
        // rows 1..lastRow. So they are lastRow + 1 long, like the columns from columnLines.
        QStringList numbers{QStringLiteral("رقم السورة")}, names{QStringLiteral("اسم السورة")};
        numbers.reserve(lastRow + 1);
        names.reserve(lastRow + 1);
        for (int r = 1; r <= lastRow; ++r) {
            const QString label = grid.cell(2, r);
            numbers << QString::number(labelSurah(label));
            // Takes at most 12 characters after the four-character "002-" prefix of the label.
            names << label.mid(4, 12);
        }
        add(numbers);
        add(names);
    } else {
        for (int col = 0; col <= 2; ++col)
            add(columnLines(grid, col, lastRow));
    }
    for (int col = 3; col <= 7; ++col)
        add(columnLines(grid, col, lastRow));
    if (withRepetition)
        add(columnLines(grid, 8, lastRow));
    return book;
}

Spreadsheet::Workbook columnWorkbook(const StringGridData &grid, int col, int lastRow)
{
    Spreadsheet::Workbook book;
    book.columns.append({QStringLiteral("a1"), columnLines(grid, col, lastRow)});
    return book;
}

// at keeps each surah's position in out, so the surahs stay in order of first appearance. Example:
// rows (surah 2, 3), (1, 4), (2, 5) give surahs [2, 1], sums [8, 4] and total 12. Rows with an
// unreadable label all fall under surah 0. Sums are added through Tri::addSaturated.
SurahSums surahsOfVerses(const StringGridData &grid, int top, int bottom)
{
    SurahSums out;
    QHash<int, int> at;   // surah -> index in out
    for (int r = top; r <= bottom; ++r) {
        const int k = labelSurah(grid.cell(2, r));
        const qint64 count = number(grid.cell(8, r));
        auto it = at.find(k);
        if (it == at.end()) {
            it = at.insert(k, int(out.surahs.size()));
            out.surahs.append(k);
            out.sums.append(0);
        }
        out.sums[*it] = Tri::addSaturated(out.sums[*it], count);
        out.total = Tri::addSaturated(out.total, count);
    }
    return out;
}

} // namespace TableReport
