#pragma once
// Writing one verse or surah row of the main table: the one place that knows the columns.
#include "StringGrid.h"
#include "TriLetters.h"

#include <QString>

class Corpus;

namespace TableRows {

// Verse row: 0 global verse, 2 surah label, 3 verse number, 4 text, 5 words, 6 letters value
// (counted as o says). The sequence column (1), the percentage (7) and the repetition (8)
// are left alone.
void writeVerseCells(StringGridData &grid, int row, int v, const QString &text, const Tri::CountOptions &o);

// Surah row: 1 surah number, 2 name, 3 revelation order, 4 verse count, 5 words and
// 6 letters value of the surah text. The sequence column (0), 7 and 8 are left alone.
void writeSurahCells(StringGridData &grid, int row, int k, const QString &text, const Tri::CountOptions &o);

// A result row: the cells above, the sequence column := row and the repetition := count.
void writeVerseRow(StringGridData &grid, int row, int v, const QString &text, qint64 count,
                   const Tri::CountOptions &o);
void writeSurahRow(StringGridData &grid, int row, int k, const QString &text, qint64 count,
                   const Tri::CountOptions &o);

// The same for verse v of the corpus's working text, its words and letters as the corpus
// keeps them for that text.
void writeVerseCells(StringGridData &grid, int row, int v, const Corpus &c, const Tri::CountOptions &o);
void writeVerseRow(StringGridData &grid, int row, int v, const Corpus &c, qint64 count, const Tri::CountOptions &o);

} // namespace TableRows
