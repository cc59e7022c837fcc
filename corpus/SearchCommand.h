#pragma once
// The main window's search commands as plain routines over a table's cell store: the
// corpus scan, the table-only scan and the cross-verse scan that fills the between-verses
// table. The window adds the display, the sort choice and the summary line around them.
//
// Table rows are those of the main table: row 0 is the heading row, data rows start at 1.
// Verse rows: 0 global verse, 1 position, 2 surah label, 3 verse number, 4 text, 5 words,
// 6 letters value, 8 count. Surah rows: 0 position, 1 surah number, 2 name, 3 revelation
// order, 4 verse count, 5 words, 6 letters value, 8 count.
#include "Corpus.h"
#include "StringGrid.h"
#include "TriSearch.h"

#include <QString>
#include <QVector>

namespace SearchCommand {

// The search box's idle text; it counts as no search text.
inline const QString kIdleText = QStringLiteral("إضغط (+) لبحث جديد");
inline const QString kNoText = QStringLiteral("أكتب نصا للبحث عنه");
inline const QString kNoVerses = QStringLiteral("لا يوجد آيات لتبحث فيها");
inline const QString kNoSurahs = QStringLiteral("لا يوجد سور لتبحث فيها");
inline const QString kWait = QStringLiteral("... إنتظر قليلا من فضلك");

// True when the phrase can be searched: neither empty nor the idle text.
bool searchable(const QString &phrase);

// True when a phrase starts the cross-verse pass: it holds a blank and is not a single blank.
bool crossesVerses(const QString &phrase);

struct Result
{
    int rows = 0;     // rows written (1 .. rows)
    qint64 hits = 0;  // occurrences over those rows
};

// Corpus search: every verse (verseMode) or surah of the working text in mushaf order that
// holds the pattern becomes a row from row 1 down (letters value counted as count says).
// The row count is not touched.
Result scanCorpus(StringGridData &grid, const Corpus &c, const QString &pattern, bool verseMode,
                  const Tri::MatchOptions &o, const Tri::CountOptions &count);

// Table-only search over rows 1 .. rowCount() - 1 as they stand: the rows that hold the
// pattern are compacted in place from the top, keeping their order. Verse rows are searched
// in their own text (column 4), surah rows in the surah text of column 1. The row count is
// not touched.
Result scanTable(StringGridData &grid, const Corpus &c, const QString &pattern, bool verseMode,
                 const Tri::MatchOptions &o, const Tri::CountOptions &count);

// A match of the whole text that runs from verse `from` into verse `to`.
struct Crossing
{
    int from = 0;
    int to = 0;
    friend bool operator==(const Crossing &a, const Crossing &b) { return a.from == b.from && a.to == b.to; }
};

// Every match of the pattern over the whole text (alkol_aya_wahda) that begins in one verse
// and ends in another (verseMode), or in another surah. A match ends just before the
// position after its last character; the blank after a verse belongs to that verse.
QVector<Crossing> crossings(const Corpus &c, const QString &pattern, bool verseMode, const Tri::MatchOptions &o);

// One row of the between-verses table: columns 1 and 2 name the first and last verse, column
// 3 joins the texts of the verses from..to, each followed by its number in brackets.
// Column 0 (the row number) is left as it is.
void mala_jadwal(StringGridData &grid, const Corpus &c, int row, int from, int to);

// Cross-verse search: lists every crossing in rows count + 1 .. and returns the new count.
int baht_tashkil_aya_wahda(StringGridData &grid, const Corpus &c, const QString &pattern, int count,
                           bool verseMode, const Tri::MatchOptions &o);

} // namespace SearchCommand
