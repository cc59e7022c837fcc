#pragma once
// The table statistics and the repetition of repetition: the check list of the table's totals,
// the little table the user builds from it (label, value, factorisation), the sorts of the
// repetition-of-repetition table, and the five- or three-column workbook of these windows.
#include "Spreadsheet.h"
#include "StringGrid.h"

#include <QString>
#include <QStringList>

namespace TableStats {

// The totals of the verse or surah table the check list shows.
struct Totals {
    bool verses = true;            // the verse table (else the surah table)
    qint64 rows = 0;               // n, the data rows
    qint64 surahNumbers = 0;       // sum of the surah numbers of the rows
    qint64 revelationOrders = 0;   // surah table only
    qint64 verseNumbers = 0;       // verse table: verse numbers; surah table: verse counts
    qint64 words = 0;
    qint64 letters = 0;            // plain letter count, whatever the letters column shows
    bool repetitionShown = false;
    qint64 repetition = 0;
    bool code = false;             // code computation on
    qint64 codeSum = 0;
};

// The letters (and, with code, the code sums) of the row texts, each total stopping at the
// 64-bit limits.
void addTexts(Totals &t, const QStringList &texts);

// The check list's items, in order: each label followed directly by its number.
QStringList checkItems(const Totals &t);

// The main table's column statistics: the grid column that the column number the user typed
// names (the user counts the shown columns from 1), or -1 with the refusal in message
// (empty for an empty answer). sortItems is the number of items of the table's sort choice
// (7, or 8 with the repetition column).
inline const QString kColumnPrompt = QStringLiteral("أدخل رقم العمود الذي تريد إحصائه");
int mainTableColumn(bool verses, int sortItems, const QString &answer, QString &message);

// --- the statistics table (columns 1 label, 2 value, 3 factorisation; column 0 unused) ---

// The label of an item: its text without its digits.
QString label(const QString &item);
// The value of an item: the number its digits form (at most the 64-bit limit).
qint64 value(const QString &item);

// Adds one row per checked item whose label is not yet in the table. Returns the rows added.
int addItems(StringGridData &table, const QStringList &checkedItems);
// Adds one row for the checked items together: their labels joined by " + ", the sum of their
// values. A label already in the table is not added again; a sum of 0 is written but its row
// is not shown. Returns whether a row was shown.
bool addSum(StringGridData &table, const QStringList &checkedItems);
void addEmptyRow(StringGridData &table);
void clear(StringGridData &table);   // one empty data row

// --- the repetition-of-repetition table (0 rank, 1 value, 2 count, 3 and 4 factorisations) ---

// Rebuilds rows 1 .. RowCount - 1 in descending order of the value (byValue) or of the count,
// ties on the other column also descending; values that are no whole number come after the
// numbers. Columns 3 and 4 are recomputed; the ranks stay.
void sortRepetitions(StringGridData &table, bool byValue);
// True when the table has come down to one value that occurs once: one data row, "1" and "1".
bool lastRepetition(const StringGridData &table);

// The grid's columns for the spreadsheet, heading row first: with five, columns 0 and 4 go to
// "a1" and "e1"; then columns 1, 2, 3 to "b1", "c1", "d1". Those columns ("a:e" or "b:d") are
// right-aligned in size 14 and every column is fitted.
Spreadsheet::Workbook workbook(const StringGridData &grid, bool five);

} // namespace TableStats
