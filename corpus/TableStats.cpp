/*
 * Turns a table's totals into the check list and lets the user build a small statistics table from
 * it. addTexts adds letter and code totals into a Totals, and checkItems writes each total as a
 * label followed directly by its number. label and value split such an item back apart, and
 * addItems and addSum write rows of label, value and factorisation. The same grid helpers write to
 * a table whose row 1 stays as its one data row after clear. sortRepetitions reorders the
 * repetition-of-repetition table, and workbook exports either table's columns for a spreadsheet.
 */
#include "TableStats.h"

#include "TriCodes.h"
#include "TriLetters.h"
#include "TriUtils.h"

#include <algorithm>
#include <optional>

namespace TableStats {

void addTexts(Totals &t, const QStringList &texts)
{
    // Letters are always counted; code sums only when t.code is set. Both totals saturate instead
    // of wrapping.
    for (const QString &text : texts) {
        t.letters = Tri::addSaturated(t.letters, Tri::nb_harf(text));
        if (t.code)
            t.codeSum = Tri::addSaturated(t.codeSum, Tri::jomal(text));
    }
}

QStringList checkItems(const Totals &t)
{
    const auto item = [](const char16_t *label, qint64 n) {
        return QString::fromUtf16(label) + QString::number(n);
    };
    QStringList out;
    // Each label literal ends in a space, so the number follows after one space.
    out << item(t.verses ? u"عدد الآيات " : u"عدد السُور ", t.rows);
    // The sum 1 + 2 + ... + n; n is at most a table's rows, far from the 64-bit limit.
    out << item(u"أرقام التسلسل ", t.rows * (t.rows + 1) / 2);
    out << item(u"أرقام السُور ", t.surahNumbers);
    // Revelation orders exist only in the surah table, so the verse list has one item fewer.
    if (!t.verses)
        out << item(u"أرقام النزول ", t.revelationOrders);
    out << item(u"أرقام الآيات ", t.verseNumbers);
    out << item(u"الكلمات ", t.words);
    out << item(u"الحروف ", t.letters);
    if (t.repetitionShown)
        out << item(u"التكرار ", t.repetition);
    if (t.code)
        out << item(t.verses ? u"شيفرة كل الآيات " : u"شيفرة كل السُور ", t.codeSum);
    return out;
}

int mainTableColumn(bool verses, int sortItems, const QString &answer, QString &message)
{
    message.clear();
    if (answer.isEmpty())
        return -1;
    // Worked cases: verse table, sortItems 7, answer "5": it is fit and 5 ≤ 7, so it gives grid
    // column 5. Surah table, answer "5": it gives grid column 4.
    const std::optional<qint64> n = Tri::wholeNumber(answer);
    if (!n) {
        message = Tri::kNoSuchColumn;
        return -1;
    }
    const qint64 c = *n;
    // Text and percentage columns hold no counts; the verse table hides its column 0 and
    // the user counts from its column 1, the surah table shows every column.
    const bool unfit = verses ? (c < 3 || c == 4 || c == 7) : (c < 4 || c == 8);
    if (unfit) {
        message = Tri::kColumnNotValid;
        return -1;
    }
    // Verse table numbers already equal grid columns; the surah table's user number is one above
    // its grid column, so its bound is one higher.
    if (c > (verses ? sortItems : sortItems + 1)) {
        message = Tri::kNoSuchColumn;
        return -1;
    }
    return int(verses ? c : c - 1);
}

QString label(const QString &item) { return Tri::ma3adalar9am(item); }

qint64 value(const QString &item)
{
    // Only the digits count: a "-" inside a label is no sign.
    QString digits;
    // Every digit of the item joins, including digits inside the label: "x 1-2 7" gives 127.
    for (QChar c : item)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return Tri::numberall64(digits);
}

namespace {

bool hasLabel(const StringGridData &table, const QString &text)
{
    // Data rows only (row 0 is the heading); labels must match exactly to count as present.
    for (int r = 1; r < table.rowCount(); ++r)
        if (table.cell(1, r) == text)
            return true;
    return false;
}

// Row 1 while it is empty, else the row after the last.
int nextRow(const StringGridData &table)
{
    // After clear the table keeps one empty data row, which the first added item fills instead of
    // appending.
    return table.cell(1, 1).isEmpty() ? 1 : table.rowCount();
}

void writeRow(StringGridData &table, int row, const QString &text, qint64 n)
{
    table.setCell(0, row, QString());
    table.setCell(1, row, text);
    table.setCell(2, row, QString::number(n));
    // The factorisation column is recomputed from n, e.g. 12 gives "2.2.3".
    table.setCell(3, row, Tri::tahleel(n));
}

} // namespace

int addItems(StringGridData &table, const QStringList &checkedItems)
{
    int added = 0;
    for (const QString &item : checkedItems) {
        const QString text = label(item);
        if (hasLabel(table, text))
            continue;
        const int row = nextRow(table);
        writeRow(table, row, text, value(item));
        // Rows below (empty rows the user appended) stay shown.
        table.setRowCount(std::max(table.rowCount(), row + 1));
        ++added;
    }
    return added;
}

bool addSum(StringGridData &table, const QStringList &checkedItems)
{
    // Example: items whose values are 3 and 4 give their two labels joined by " + " and the value
    // 7. The joined label is checked as a whole, so another order of the same items makes a new
    // row.
    QStringList labels;
    qint64 sum = 0;
    for (const QString &item : checkedItems) {
        labels.append(label(item));
        sum = Tri::addSaturated(sum, value(item));
    }
    const QString text = labels.join(QStringLiteral(" + "));
    if (hasLabel(table, text))
        return false;
    const int row = nextRow(table);
    writeRow(table, row, text, sum);
    // The zero row is already written but the row count is not raised to cover it.
    if (sum == 0)
        return false;
    table.setRowCount(std::max(table.rowCount(), row + 1));
    return true;
}

void addEmptyRow(StringGridData &table)
{
    // Columns 0..3 of the new row are blanked before the count takes it in.
    const int row = table.rowCount();
    for (int c = 0; c < 4; ++c)
        table.setCell(c, row, QString());
    table.setRowCount(row + 1);
}

void clear(StringGridData &table)
{
    for (int c = 0; c < 4; ++c)
        table.setCell(c, 1, QString());
    // Only row 1 is blanked; rows past row 1 are simply no longer counted.
    table.setRowCount(2);
}

void sortRepetitions(StringGridData &table, bool byValue)
{
    struct Key {
        std::optional<qint64> value;
        qint64 count;
        QString text;
    };
    QVector<Key> keys;
    for (int r = 1; r < table.rowCount(); ++r) {
        const QString text = table.cell(1, r);
        // A count cell that is no whole number counts as 0.
        keys.append({Tri::wholeNumber(text), Tri::wholeNumber(table.cell(2, r)).value_or(0), text});
    }
    // Descending; a value that is no whole number counts below every number.
    const auto valueGreater = [](const Key &a, const Key &b) {
        // A number ranks before any non-number.
        if (a.value.has_value() != b.value.has_value())
            return a.value.has_value();
        if (a.value != b.value)
            return *a.value > *b.value;
        return a.text > b.text;
    };
    const auto valueEqual = [](const Key &a, const Key &b) {
        // Equal numbers tie whatever their text; non-numbers tie only when their texts match.
        return a.value == b.value && (a.value || a.text == b.text);
    };
    // The stable sort keeps the current order of full ties. Example (value, count) rows (5,2),
    // (7,1), (5,3): byValue gives (7,1), (5,3), (5,2); by count gives (5,3), (5,2), (7,1).
    std::stable_sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
        if (byValue) {
            if (!valueEqual(a, b))
                return valueGreater(a, b);
            return a.count > b.count;
        }
        if (a.count != b.count)
            return a.count > b.count;
        return valueGreater(a, b);
    });
    for (int i = 0; i < keys.size(); ++i) {
        const Key &k = keys[i];
        const int row = i + 1;
        // Numbers are written back from their parsed value; non-number text is written as it
        // stood.
        table.setCell(1, row, k.value ? QString::number(*k.value) : k.text);
        table.setCell(2, row, QString::number(k.count));
        table.setCell(3, row, k.value ? Tri::tahleel(*k.value) : QString());
        table.setCell(4, row, Tri::tahleel(k.count));
    }
}

bool lastRepetition(const StringGridData &table)
{
    return table.rowCount() == 2 && table.cell(1, 1) == QLatin1String("1") && table.cell(2, 1) == QLatin1String("1");
}

Spreadsheet::Workbook workbook(const StringGridData &grid, bool five)
{
    const auto column = [&grid](int col) {
        QStringList cells;
        // Row 0, the heading, is included, so the heading text becomes each spreadsheet column's
        // first cell.
        for (int r = 0; r < grid.rowCount(); ++r)
            cells.append(grid.cell(col, r));
        return cells;
    };
    Spreadsheet::Workbook book;
    if (five) {
        book.columns.append({QStringLiteral("a1"), column(0)});
        book.columns.append({QStringLiteral("e1"), column(4)});
    }
    book.columns.append({QStringLiteral("b1"), column(1)});
    book.columns.append({QStringLiteral("c1"), column(2)});
    book.columns.append({QStringLiteral("d1"), column(3)});
    book.formats.append({five ? QStringLiteral("a:e") : QStringLiteral("b:d"), 14, true});
    book.fitColumns = true;
    return book;
}

} // namespace TableStats
