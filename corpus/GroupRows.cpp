/*
 * Groups the verse table's rows by surah, juz, hizb or page and turns the resulting group rows
 * into cell texts, grids, totals, status lines, sort orders, filter values and text reports. group
 * and surahRows build the Rows; every other function only reads them, except sortRows, which
 * reorders them in place through the index order from order. A row stores only its group number
 * and sums, so cell and name rebuild each row's name from the number and the kind every time it is
 * shown. Rank is never stored: it is the row's current position plus one, so it follows every sort
 * and filter.
 */
#include "GroupRows.h"

#include "TableSort.h"
#include "TriCodes.h"
#include "TriTables.h"
#include "TriUtils.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>
#include <numeric>

namespace Groups {

namespace {

// A single blank, appended after the hyphens of each report rule.
const QString kRule = QStringLiteral(" ");

// The padded widths of the report's columns 0..6.
constexpr int kReportWidths[ColumnCount] = {8, 6, 14, 13, 14, 12, 13};

// Zero-pads a number to the given digit count, e.g. padded(7, 2) gives "07" and padded(12, 3)
// gives "012"; a longer number keeps all its digits.
QString padded(qint64 number, int digits)
{
    return QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0'));
}

} // namespace

int groupCount(Kind kind)
{
    switch (kind) {
    case Kind::Surahs: return Tri::kSurahs;
    case Kind::Juz: return Tri::kJuz;
    case Kind::Hizb: return Tri::kHizbs;
    case Kind::Pages: return Tri2::kPages;
    }
    return 0;
}

// Out-of-range verses return 0, which group uses as its signal to skip the row.
int groupOf(int verse, Kind kind, bool modernPages)
{
    if (verse < 1 || verse > Tri::kVerses)
        return 0;
    switch (kind) {
    case Kind::Surahs: return Tri::surahOfVerse(verse);
    case Kind::Juz: return Tri::juzOfVerse(verse);
    case Kind::Hizb: return Tri::hizbOfVerse(verse);
    case Kind::Pages: {
        // The first page whose last verse is at or after the verse.
        const auto &ends = Tri2::pageEnds(modernPages);
        // lower_bound starts at index 1, so the returned index is the page number when ends[p] is
        // the last verse of page p. For example, with ends[1] = 7, verses 1..7 give 1 and verse 8
        // gives 2.
        return int(std::lower_bound(ends.begin() + 1, ends.end(), verse) - ends.begin());
    }
    }
    return 0;
}

// Makes one row per group in the order each group is first met, not in group order. Each verse row
// adds 1 to verses, so a verse listed twice is counted twice.
Rows group(const QVector<VerseRow> &verses, Kind kind, bool modernPages)
{
    Rows out;
    // Maps each group number to its row index, so later verses of the same group reach their row
    // without a search.
    QHash<int, int> at;  // group number -> index in out
    at.reserve(groupCount(kind));
    for (const VerseRow &v : verses) {
        const int number = groupOf(v.verse, kind, modernPages);
        if (number == 0)
            continue;
        auto it = at.constFind(number);
        if (it == at.constEnd()) {
            // The new row's index is the current size of out, taken before the append two lines
            // below.
            it = at.insert(number, int(out.size()));
            Row r;
            r.number = number;
            out.append(r);
        }
        Row &r = out[*it];
        // Saturating adds keep each sum at the 64-bit limit instead of wrapping.
        r.verses = Tri::addSaturated(r.verses, 1);
        r.words = Tri::addSaturated(r.words, v.words);
        r.letters = Tri::addSaturated(r.letters, v.letters);
        r.repetition = Tri::addSaturated(r.repetition, v.repetition);
    }
    return out;
}

// Numbers outside 1..114 are skipped, and repeated numbers give repeated rows. The verse count
// comes from the fixed table, while words and letters are counted from the text. repetition stays
// 0.
Rows surahRows(const QVector<int> &surahs, const QStringList &surahTexts, bool codeMode)
{
    Tri::CountOptions o;
    o.code = codeMode;
    Rows out;
    out.reserve(surahs.size());
    for (int k : surahs) {
        if (k < 1 || k > Tri::kSurahs)
            continue;
        // surahTexts is indexed by the surah number itself, so entry 0 is never read. A missing
        // entry yields an empty text, which leaves words and letters at whatever the counters give
        // for empty text.
        const QString text = surahTexts.value(k);
        Row r;
        r.number = k;
        r.verses = Tri::kSurahVerseCounts[k - 1];
        r.words = Tri::nb_kalimat(text);
        r.letters = Tri::nb_horouf(text, o);
        out.append(r);
    }
    return out;
}

// Any row numbers outside 1..114 are ignored. The output is ascending because the loop walks
// 1..114.
QVector<int> missingSurahs(const Rows &rows)
{
    QSet<int> present;
    for (const Row &r : rows)
        present.insert(r.number);
    QVector<int> out;
    for (int k = 1; k <= Tri::kSurahs; ++k)
        if (!present.contains(k))
            out.append(k);
    return out;
}

// ----------------------------------------------------------------------------- texts

QString name(Kind kind, int number)
{
    switch (kind) {
    case Kind::Surahs: return Tri::surahName(number);
    case Kind::Juz: return QStringLiteral("الجزء - ") + padded(number, 2);
    case Kind::Hizb: return QStringLiteral("الحزب - ") + padded(number, 2);
    case Kind::Pages: return QStringLiteral("الصفحة - ") + padded(number, 3);
    }
    return {};
}

QString groupWord(Kind kind)
{
    switch (kind) {
    case Kind::Surahs: return QStringLiteral("السُور ");
    case Kind::Juz: return QStringLiteral("الأجزاء ");
    case Kind::Hizb: return QStringLiteral("الأحزاب ");
    case Kind::Pages: return QStringLiteral("الصفحات ");
    }
    return {};
}

QString nameHeader(Kind kind)
{
    return kind == Kind::Surahs ? QStringLiteral("إسم السُورة") : unitWord(kind);
}

QString unitWord(Kind kind)
{
    return groupWord(kind).trimmed();
}

QString caption(Kind kind)
{
    static const QString words[] = {QStringLiteral("سُور"), QStringLiteral("أجزاء"), QStringLiteral("أحزاب"),
                                    QStringLiteral("صفحات")};
    // Indexes by the enum's value, so the four words must stay in the order Surahs, Juz, Hizb,
    // Pages.
    return QStringLiteral("تجميع جدول الآيات على شكل ") + words[int(kind)];
}

QString cell(const Rows &rows, int i, int col, Kind kind)
{
    if (i < 0 || i >= rows.size())
        return {};
    const Row &r = rows.at(i);
    switch (col) {
    // Rank is the position in the given rows plus one, so the same group shows a different rank
    // after a sort or filter.
    case Rank: return QString::number(i + 1);
    case Number: return QString::number(r.number);
    case Name: return name(kind, r.number);
    case Verses: return QString::number(r.verses);
    case Words: return QString::number(r.words);
    case Letters: return QString::number(r.letters);
    case Repetition: return QString::number(r.repetition);
    default: return {};
    }
}

QStringList headers(Kind kind, bool codeMode)
{
    // Column 1's heading names the surah number for every kind. The other kinds hide that column
    // (see shownColumns).
    return {QStringLiteral("التسلسل"), QStringLiteral("رقم السُورة"), nameHeader(kind), QStringLiteral("عدد الآيات"),
            QStringLiteral("عدد الكلمات"), codeMode ? QStringLiteral("الشيفرة") : QStringLiteral("عدد الحروف"),
            QStringLiteral("التكرار")};
}

StringGridData toGrid(const Rows &rows, Kind kind, bool codeMode, bool withRepetition)
{
    StringGridData g;
    // Without repetition, cols is 6, so the grid holds columns 0..5 and the repetition column is
    // left out.
    const int cols = withRepetition ? ColumnCount : Repetition;
    g.setColCount(cols);
    // One extra row for the headings at row 0. Data row i therefore lands at grid row i + 1.
    g.setRowCount(int(rows.size()) + 1);
    g.reserveRows(int(rows.size()) + 1);
    const QStringList heads = headers(kind, codeMode);
    for (int c = 0; c < cols; ++c)
        g.setCell(c, 0, heads.at(c));
    for (int i = 0; i < rows.size(); ++i)
        for (int c = 0; c < cols; ++c)
            g.setCell(c, i + 1, cell(rows, i, c, kind));
    return g;
}

// ---------------------------------------------------------------------------- totals

Totals totals(const Rows &rows, int first, int last)
{
    Totals t;
    // A negative or too-large last means up to the end. A first past last leaves every total at 0.
    if (last < 0 || last >= rows.size())
        last = int(rows.size()) - 1;
    for (int i = std::max(first, 0); i <= last; ++i) {
        const Row &r = rows.at(i);
        ++t.rows;
        t.verses = Tri::addSaturated(t.verses, r.verses);
        t.words = Tri::addSaturated(t.words, r.words);
        t.letters = Tri::addSaturated(t.letters, r.letters);
        t.repetition = Tri::addSaturated(t.repetition, r.repetition);
    }
    return t;
}

QString statusLine(Kind kind, const Totals &t, const QString &lettersWord, bool withRepetition)
{
    // lettersWord is inserted as given, so it must bring its own leading blanks, like the other
    // labels here.
    QString line = groupWord(kind) + QString::number(t.rows) + QStringLiteral("    الآيات ") + QString::number(t.verses)
                   + QStringLiteral("    الكلمات ") + QString::number(t.words) + lettersWord
                   + QString::number(t.letters);
    if (withRepetition)
        line += QStringLiteral("    التكرار ") + QString::number(t.repetition);
    return line;
}

// --------------------------------------------------------------------------- sorting

std::vector<int> order(const Rows &rows, Sort sort, Kind kind, bool descending)
{
    std::vector<int> idx(rows.size());
    std::iota(idx.begin(), idx.end(), 0);
    auto byNumber = [&](int a, int b) { return rows[a].number < rows[b].number; };
    // Sorts ascending by the field, with ties broken by group number. Descending then reverses the
    // whole order, so ties also come out with the higher number first.
    auto byCount = [&](qint64 Row::*field) {
        std::sort(idx.begin(), idx.end(), [&](int a, int b) {
            if (rows[a].*field != rows[b].*field)
                return rows[a].*field < rows[b].*field;
            return byNumber(a, b);
        });
        if (descending)
            std::reverse(idx.begin(), idx.end());
    };
    switch (sort) {
    case Sort::Mushaf:
        std::sort(idx.begin(), idx.end(), byNumber);
        break;
    case Sort::Name:
        if (kind == Kind::Surahs) {
            const QCollator &collator = TableSort::arabicCollator();
            // Collator sort keys are built once per row, so each comparison reuses a key instead
            // of collating the names again. Equal names fall back to the group number.
            std::vector<QCollatorSortKey> keys;
            keys.reserve(rows.size());
            for (const Row &r : rows)
                keys.push_back(collator.sortKey(name(kind, r.number)));
            std::sort(idx.begin(), idx.end(), [&](int a, int b) {
                if (const int c = keys[a].compare(keys[b]))
                    return c < 0;
                return byNumber(a, b);
            });
        } else {
            // Names of juz, hizb and pages are built from their numbers, so sorting by name is
            // sorting by number.
            std::sort(idx.begin(), idx.end(), byNumber);
        }
        break;
    case Sort::Verses: byCount(&Row::verses); break;
    case Sort::Words: byCount(&Row::words); break;
    case Sort::Letters: byCount(&Row::letters); break;
    case Sort::Repetition: byCount(&Row::repetition); break;
    }
    return idx;
}

void sortRows(Rows &rows, Sort sort, Kind kind, bool descending)
{
    // Copies the rows in the computed order into a new vector, then replaces the old one. This
    // works because order returns indexes into the unchanged rows.
    const std::vector<int> idx = order(rows, sort, kind, descending);
    Rows sorted;
    sorted.reserve(rows.size());
    for (int i : idx)
        sorted.append(rows.at(i));
    rows = std::move(sorted);
}

// --------------------------------------------------------------------------- filters

qint64 value(const Rows &rows, int i, int col)
{
    const Row &r = rows.at(i);
    switch (col) {
    case Rank: return i + 1;
    case Number: return r.number;
    case Verses: return r.verses;
    case Words: return r.words;
    case Letters: return r.letters;
    case Repetition: return r.repetition;
    // The name column, and any unknown column, gives 0, so a filter on it sees 0 in every row.
    default: return 0;
    }
}

Rows filtered(const Rows &rows, int col, const RowFilter::Filter &filter)
{
    // RowFilter::kept calls back with each row index; the lambda holds the column, so the filter
    // reads just that column's value.
    return RowFilter::kept(rows, filter, [col](const Rows &r, int i) { return value(r, i, col); });
}

QString rangePrompt(int col, bool codeMode)
{
    QString head;
    switch (col) {
    case Rank: head = QStringLiteral("المرتبة"); break;
    case Number: head = QStringLiteral("رقم السورة"); break;
    case Verses: head = QStringLiteral("عدد الآيات"); break;
    case Words: head = QStringLiteral("عدد الكلمات"); break;
    case Letters: head = codeMode ? QStringLiteral("الشيفرة") : QStringLiteral("عدد الحروف"); break;
    case Repetition: head = QStringLiteral("التكرار"); break;
    default: break;
    }
    // An unknown column gives only the suffix, with no heading before it.
    return head + QStringLiteral(" أكبر من أو يساوي");
}

// --------------------------------------------------------------------------- exports

int exportColumn(qint64 n, Kind kind, int sortItems)
{
    // In surah mode all columns are shown, so the user's count n is just offset by one. For
    // example, with sortItems = 5, n = 6 gives column 5.
    if (kind == Kind::Surahs)
        return n >= 1 && n <= sortItems + 1 ? int(n) - 1 : -1;
    // Outside surah mode, the number column is hidden. The user's first column is rank (0), and
    // from the second on the count equals the grid column: n = 2 gives Name (2), n = 5 gives
    // Letters (5).
    if (n == 1)
        return Rank;
    return n >= 2 && n <= sortItems ? int(n) : -1;
}

QVector<int> shownColumns(Kind kind, bool withRepetition)
{
    QVector<int> cols{Rank};
    if (kind == Kind::Surahs)
        cols.append(Number);
    cols << Name << Verses << Words << Letters;
    if (withRepetition)
        cols.append(Repetition);
    return cols;
}

QStringList columnLines(const Rows &rows, int col, Kind kind, bool codeMode)
{
    // value() yields an empty heading for a column outside the headings.
    QStringList lines{headers(kind, codeMode).value(col)};
    for (int i = 0; i < rows.size(); ++i)
        lines.append(cell(rows, i, col, kind));
    return lines;
}

QStringList report(const Rows &rows, Kind kind, bool codeMode, bool withRepetition, const QString &status,
                   const QString &sortCaption)
{
    const QVector<int> cols = shownColumns(kind, withRepetition);
    const QStringList heads = headers(kind, codeMode);
    // The rule length is fixed per layout, 66 or 74 hyphens, and is not computed from the column
    // widths.
    const QString rule = QString(withRepetition ? 74 : 66, QLatin1Char('-')) + kRule;
    // Builds one report line by padding the text of each shown column to that column's width and
    // joining the pieces without separators. The same lambda serves the heading line and every
    // data line.
    auto line = [&](const std::function<QString(int)> &text) {
        QString out;
        for (int c : cols)
            out += Tri::ikmal_jomla(text(c), kReportWidths[c]);
        return out;
    };
    QStringList out{status, QStringLiteral("فرز حسب ") + sortCaption, rule,
                    line([&](int c) { return heads.value(c); }), rule};
    for (int i = 0; i < rows.size(); ++i)
        out.append(line([&](int c) { return cell(rows, i, c, kind); }));
    out.append(rule);
    return out;
}

} // namespace Groups
