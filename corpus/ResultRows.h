#pragma once
// The rows of a result table (word-sort, phrase-sort windows): typed rows with their
// totals, the sorts of the sort choice, the row filters and selection edits, the status
// lines and the letter frequency lists. Plain functions of their arguments.
//
// A result table lists items (words, letters or phrases). Each row has its source index
// (the position the filler wrote it at, 1 .. n, kept through sorts and filters), the item,
// its letters value (letter count, or code sum in code mode) and its repetition. The
// sequence number of a row is its position in the table, 1 .. rows.
#include "Letters.h"
#include "RowFilter.h"
#include "WordTally.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <vector>

namespace Results {

struct Row {
    int source = 0;         // 1 .. n in the filler's order
    QString item;
    qint64 letters = 0;     // letter count or code sum when the row was written (or last sorted)
    qint64 repetition = 0;  // 1 for every row of a detailed listing
};
using Rows = QVector<Row>;

// Ordinary listing: one row per distinct item with its repetition. Detailed listing: one
// row per occurrence, repetition 1, no repetition column and no repetition sort.
enum class Listing { Ordinary, Detailed };

// The letters value of an item: its code sum in code mode, else its letter count.
qint64 lettersValue(const QString &item, bool codeMode);

// Rows 1 .. n of a tally (ordinary listing) and of a word-by-word list (detailed listing).
Rows fromTally(const Words::Tally &tally, bool codeMode);
Rows fromList(const QStringList &items, bool codeMode);

// Totals of rows first .. last (0-based, inclusive; last = -1 for the end).
struct Totals {
    qint64 rows = 0;
    qint64 repetition = 0;  // R: sum of the repetitions
    qint64 letters = 0;     // L: sum of the letters values
    qint64 weighted = 0;    // P: sum of letters x repetition
};
Totals totals(const Rows &rows, int first = 0, int last = -1);

// --- Status lines -----------------------------------------------------------------------

// itemsWord + R + "    النوع " + rows + lettersWord + P; in a detailed listing without the
// "    النوع " part. itemsWord is "الكلمات " (word-sort window) or "العبارات " (phrase-sort
// window); lettersWord is "    الحروف " or "    الشيفرة ".
QString statusLine(const QString &itemsWord, const Totals &t, Listing listing, const QString &lettersWord);

// The selection read-out of rows first .. last: "الأسطر " + rows + lettersWord + L, and in an
// ordinary listing "   مجموع الحروف الكلي " (or "   مجموع الشيفرة الكلي " in code mode) + P +
// "   مجموع التكرار " + R.
QString selectionLine(const Rows &rows, int first, int last, Listing listing, bool codeMode,
                      const QString &lettersWord);

inline const QString kNoResult = QStringLiteral("لا يوجد نتائج");

// --- Letters boxes -----------------------------------------------------------------------

// The letter frequency list of a text: "عدد الحروف " + letters + " / " + total, a rule of 19
// dashes, then one line per distinct letter (count formatted by the mask, " = ", the letter).
// The letters are folded by the scheme. The lines follow the first appearance in the text,
// except under the descending and ascending orders when some letter occurs more than once:
// then they are ordered by their counts as numbers (ties by the letter).
QStringList letterFrequency(const QString &text, const QString &mask, Letters::Order order,
                            Letters::Scheme scheme);

// The items of rows first .. last, each after a blank (what the selected-rows letters box
// counts).
QString joinedItems(const Rows &rows, int first, int last);

// The text of the all-rows letters box: with repetitions, every item repeated as often as its
// repetition, all run together; without, the items one per line.
QString allRowsText(const Rows &rows, bool withRepetition);

// --- Sorting -----------------------------------------------------------------------------

// Items of the sort choice.
enum class Sort {
    Source = 0,      // source index ascending
    Begin = 1,       // item ascending, then repetition ascending, then source ascending
    End = 2,         // item read from its end, then repetition, then source, ascending
    Letters = 3,     // letters value descending, then source descending
    Repetition = 4   // repetition descending, then source descending
};

// The rows' indexes (0-based) in the order of a sort. Items compare in the Arabic locale
// order (case-insensitive); numbers compare as numbers, whatever their width. The begin and
// end sorts compare the item followed by its repetition and source index as one text, so the
// letters of items that differ only in their vowel marks are weighed with the repetition
// before the marks.
std::vector<int> order(const Rows &rows, Sort sort);

// Reorders the rows by a sort and recomputes every letters value in the mode given (the
// letters sort orders by the values the rows had before).
void sortRows(Rows &rows, Sort sort, bool codeMode);

// --- Filters and selection edits -----------------------------------------------------------

// The column a filter tests.
enum class Column { Sequence, Letters, Repetition };

// The value of row i (0-based) in a column; the sequence is i + 1.
qint64 value(const Rows &rows, int i, Column column);

// The rows whose value in the column passes the filter, in their order.
Rows filtered(const Rows &rows, Column column, const RowFilter::Filter &filter);

// Keeps (keep = true) or drops rows first .. last (0-based, inclusive).
Rows selectionEdit(const Rows &rows, int first, int last, bool keep);

// The row (1-based) to select after dropping a block that began at row first (1-based) and
// left kept rows: the row before the block, the new last row when the block reached the end,
// row 1 when the block began at row 1. 0 when nothing is left.
int rowAfterDrop(int first, int kept);

} // namespace Results
