#pragma once
// What the main window's copy and export menu takes out of the verse or surah table: the
// fixed-width text report, one column, the letters box with its heading, the verse copies
// for the clipboard (row by row, or grouped into runs of consecutive verses) and the
// workbooks. Every routine takes the table's cells and the window's values; none writes.
#include "Spreadsheet.h"
#include "StringGrid.h"

#include <QString>
#include <QStringList>

namespace TableReport {

// What the text report is made of besides the rows.
struct Source {
    bool verses = true;           // verse table (else surah table)
    bool withText = false;        // verse texts under each row (verse table only)
    bool selectedOnly = false;    // the rows are the selected ones
    bool withRepetition = false;  // the repetition column is present
    QString searchText;           // the search box
    qint64 searchLetters = 0;     // letters of the search box text
    QString infoBar;              // the information bar
    QString sortCaption;          // caption of the chosen sort item; empty: none chosen
    int first = 1;                // rows written, first to last, inclusive
    int last = 0;
};

// The text report: the search line (with repetition, unless the search box is idle), the
// selection count or the information bar, "فرز حسب" + the sort caption, a rule, the heading,
// a rule, then the rows in fixed-width columns (a longer cell pushes the rest of its line to
// the right).
QStringList report(const StringGridData &grid, const Source &s);

// The cells of one column from the heading row to the last row.
QStringList columnLines(const StringGridData &grid, int col, int lastRow);

// The grid column of a column number typed by the user, who counts the visible columns
// from 1 (in the verse table the number is the grid column, the hidden column 0 not
// counted; in the surah table the grid column is the number less one): -1 for 0, a
// negative number or a column beyond the sort items (7, or 8 with the repetition column).
int exportColumn(qint64 number, bool verses, int sortItems);

// The letters box export: with the box showing the letters of one text (its second line
// begins with "---"), a heading about the selected row or rows first; then a rule of 16
// hyphens and the box's lines unchanged.
QStringList lettersExport(const QStringList &boxLines, const StringGridData &grid, bool verses, int top, int bottom);

// A surah as the copies cite it: the label (or name) without anything that is not a letter.
QString citedName(const QString &label);

// The row-by-row copy: one paragraph per verse row ("{ text }  [name:  n]."), or per surah
// row the surah text with its verse numbers (surahTexts[k], k from 1) and an empty
// paragraph after it.
QStringList rowCopy(const StringGridData &grid, bool verses, int top, int bottom, const QStringList &surahTexts);

// The grouped copy of verse rows top..bottom: adjacent rows of one surah whose verse
// numbers rise by exactly one make one line citing the run; any other row a line of its own.
QStringList groupedCopy(const StringGridData &grid, int top, int bottom);

// Paragraphs as plain text (each followed by a line break) and as right-to-left HTML in
// the font given.
QString plainText(const QStringList &paragraphs);
QString richText(const QStringList &paragraphs, const QString &fontFamily);

// The workbook of the table: the summary line as the merged title over a1:h1, font size 16
// on columns a to j, and from row 3 the sequence, surah number, surah name, columns 3 to 7
// and, while present, the repetition column, each with its heading cell. Rows 1..lastRow.
Spreadsheet::Workbook tableWorkbook(const StringGridData &grid, bool verses, bool withRepetition, int lastRow,
                                    const QString &summary);

// The workbook of one grid column, heading cell included, from a1, without title.
Spreadsheet::Workbook columnWorkbook(const StringGridData &grid, int col, int lastRow);

// The surahs of verse rows 1..lastRow (by the surah label of column 2) in order of first
// appearance, each with the sum of its rows' repetition column.
struct SurahSums {
    QVector<int> surahs;
    QVector<qint64> sums;
    qint64 total = 0;
};
SurahSums surahsOfVerses(const StringGridData &grid, int top, int bottom);

} // namespace TableReport
