#pragma once
// The rows of the group table: the verses of the verse table grouped by surah, juz, hizb or
// page, one row per group with its verses, words, letters (or code sums) and repetitions;
// their sorts, filters, totals, status lines, cell texts and exports. Plain functions of
// their arguments.
//
// A group row keeps only numbers: its name is derived from its number and the grouping
// kind wherever it is shown, so sorting and filtering never read text back. Every sum is
// 64-bit and stops at the limits instead of wrapping.
#include "RowFilter.h"
#include "StringGrid.h"
#include "TriLetters.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

namespace Groups {

// What the verse table is grouped by. The numbers are those the program stores.
enum class Kind { Surahs = 0, Juz = 1, Hizb = 2, Pages = 3 };

// Number of groups of a kind: 114, 30, 60, 604.
int groupCount(Kind kind);

// The group of a global verse (1..6236): its surah, juz, hizb, or page under the numbering
// given (modern = true). 0 outside.
int groupOf(int verse, Kind kind, bool modernPages);

// One row of the verse table as the grouping reads it: the global verse and its words,
// letters-column value and repetition (0 without counts).
struct VerseRow {
    int verse = 0;
    qint64 words = 0;
    qint64 letters = 0;
    qint64 repetition = 0;
};

struct Row {
    int number = 0;         // surah 1..114, juz 1..30, hizb 1..60 or page 1..604
    qint64 verses = 0;
    qint64 words = 0;
    qint64 letters = 0;     // letter counts or code sums
    qint64 repetition = 0;
};
using Rows = QVector<Row>;

// The groups of the verse rows, in the order of each group's first row; rows outside
// 1..6236 are skipped.
Rows group(const QVector<VerseRow> &verses, Kind kind, bool modernPages);

// One row per surah number given, in that order, counted from the surah texts (entries
// 1..114, as Corpus::souar): its verse count, words and letters value (the code sum in code
// mode, else the letter count), repetition 0.
Rows surahRows(const QVector<int> &surahs, const QStringList &surahTexts, bool codeMode);

// The surah numbers 1..114 that no row holds, ascending.
QVector<int> missingSurahs(const Rows &rows);

// --- Texts -------------------------------------------------------------------------------

// The group's name: the surah name, or "الجزء - " + two digits, "الحزب - " + two digits,
// "الصفحة - " + three digits.
QString name(Kind kind, int number);

// The window's words by kind.
QString groupWord(Kind kind);        // status lines: "السُور ", "الأجزاء ", "الأحزاب ", "الصفحات "
QString nameHeader(Kind kind);       // heading of the name column: "إسم السُورة", "الأجزاء" ...
QString caption(Kind kind);          // "تجميع جدول الآيات على شكل سُور" ...
QString unitWord(Kind kind);         // "السُور", "الأجزاء", "الأحزاب", "الصفحات" (menu items)

// Columns of the table: 0 rank, 1 group number, 2 name, 3 verses, 4 words, 5 letters or
// code, 6 repetition.
enum Col { Rank = 0, Number, Name, Verses, Words, Letters, Repetition, ColumnCount };

// The text of cell (col, i) of row i (0-based): plain decimals, the name by kind.
QString cell(const Rows &rows, int i, int col, Kind kind);

// The headings of the seven columns; codeMode names column 5 "الشيفرة".
QStringList headers(Kind kind, bool codeMode);

// The table as a grid of texts (heading row 0, rows 1..n; 7 columns with the repetition
// column, else 6), for the grid searches and the column statistics of the library.
StringGridData toGrid(const Rows &rows, Kind kind, bool codeMode, bool withRepetition);

// --- Totals and status lines -------------------------------------------------------------

struct Totals {
    qint64 rows = 0;
    qint64 verses = 0;
    qint64 words = 0;
    qint64 letters = 0;
    qint64 repetition = 0;
};
// Totals of rows first .. last (0-based, inclusive; last = -1 for the end).
Totals totals(const Rows &rows, int first = 0, int last = -1);

// groupWord + rows + "    الآيات " + verses + "    الكلمات " + words + lettersWord + letters,
// and with the repetition column "    التكرار " + repetitions. lettersWord is "    الحروف "
// or "    الشيفرة ".
QString statusLine(Kind kind, const Totals &t, const QString &lettersWord, bool withRepetition);

// --- Sorting -----------------------------------------------------------------------------

// Items of the sort choice.
enum class Sort { Mushaf = 0, Name = 1, Verses = 2, Words = 3, Letters = 4, Repetition = 5 };

// The rows' indexes (0-based) in the order of a sort. Mushaf and Name always ascend (names
// of surahs in the Arabic locale order; the other kinds' names follow their numbers). The
// counts ascend, or descend when descending is set; equal counts fall to the group number,
// in the same direction. Numbers compare as numbers, whatever their width.
std::vector<int> order(const Rows &rows, Sort sort, Kind kind, bool descending);
void sortRows(Rows &rows, Sort sort, Kind kind, bool descending);

// --- Filters ------------------------------------------------------------------------------

// The value a filter tests in row i (0-based): the rank is i + 1; the name column has none.
qint64 value(const Rows &rows, int i, int col);

// The rows whose value in the column passes, in their order.
Rows filtered(const Rows &rows, int col, const RowFilter::Filter &filter);

// The first prompt of the range filters on a column: "المرتبة أكبر من أو يساوي",
// "رقم السورة أكبر من أو يساوي" (every kind), "عدد الآيات ...", "عدد الكلمات ...",
// "عدد الحروف ..." or "الشيفرة ..." in code mode, "التكرار ...".
QString rangePrompt(int col, bool codeMode);

// --- Exports -------------------------------------------------------------------------------

// The grid column of the column export's number n (1-based, as the user counts the
// columns shown): in surah mode n - 1 for n in 1 .. sortItems + 1; in the other modes 1
// gives column 0 and n gives column n for n in 2 .. sortItems (the hidden number column is
// skipped). sortItems is 5, or 6 with the repetition column. -1 for any other number.
int exportColumn(qint64 n, Kind kind, int sortItems);

// The grid columns the table shows, left to right as counted: 0 .. 5 in surah mode, 0 and
// 2 .. 5 in the other modes (the group number is hidden there), and 6 with the repetition
// column. The exports write these.
QVector<int> shownColumns(Kind kind, bool withRepetition);

// A column, heading first, one cell per line.
QStringList columnLines(const Rows &rows, int col, Kind kind, bool codeMode);

// The text report: the status line, "فرز حسب " + the sort item's caption, a rule, the
// heading line, a rule, one line per row, a rule. Cells are padded with blanks to their
// widths (8, 6 in surah mode only, 14, 13, 14, 12, and 13 for the repetition column) and
// joined without separator; the rule is 66 hyphens and a blank, 74 with the repetition
// column.
QStringList report(const Rows &rows, Kind kind, bool codeMode, bool withRepetition, const QString &status,
                   const QString &sortCaption);

} // namespace Groups
