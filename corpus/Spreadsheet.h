#pragma once
// Spreadsheet export: the tables handed to the spreadsheet program are written as a new
// .xlsx workbook (one right-to-left sheet) that the window layer then opens.
#include <QList>
#include <QString>
#include <QStringList>

namespace Spreadsheet {

// One grid column, heading first: line i goes into the i-th cell downward from startCell.
struct Column {
    QString startCell;      // "a1", "e1", "a3" ... (letters in either case)
    QStringList cells;      // an empty text leaves its cell empty
};

// Font size and/or right alignment on a range: cells ("a1:g1", "b3") or whole columns ("a:j").
// Later entries win for the font size; right alignment adds up.
struct Format {
    QString range;
    int fontSize = 0;       // 0 keeps the default size
    bool alignRight = false;
};

struct Workbook {
    QString mergeRange;     // title cells merged into one ("a1:h1"); empty: nothing merged
    QString title;          // text of cell A1; empty: none
    QList<Format> formats;
    QList<Column> columns;
    bool fitColumns = false; // size every column to its longest cell (merged cells excepted)
};

// Outcome of writing a workbook: the file written, or why nothing was.
struct Result {
    QString path;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Writes the workbook to a new file "Zilmora.xlsx" in a fresh folder
// QDir::tempPath()/zilmora-xlsx-XXXXXX. The folder stays after the program ends (the
// spreadsheet program may still have the file open); on failure it is removed again.
Result writeTemporary(const Workbook &book);

// Writes the workbook to the given path. Returns an empty text on success, else the reason.
// Every cell is literal text, except a cell that is a plain decimal number (digits, optionally
// "." and digits, leading zeros allowed: "42", "002", "021.05263"), which is written as a
// number when it has at most 15 digits once the leading zeros and the trailing zeros of the
// fraction are left out, so that the number cell holds the value exactly as written. A sign,
// a blank or anything else keeps the cell text; the title is always text. Nothing is ever a formula: "=1+1" stays the text "=1+1".
QString writeFile(const Workbook &book, const QString &path);

} // namespace Spreadsheet
