#pragma once
// Sorting the main table (verse table or surah table) by one item of its sort choice.
//
// Every row gets a key of typed fields (numbers compared as numbers, texts with an Arabic
// collator, case-insensitive), compared field by field in this order:
//
//   verse table                              surah table
//   0 mushaf        id, rep, pct             0 mushaf         no, rep, pct
//   1 verse number  col 3, id, rep, pct      1 surah name     col 2 (text), no, rep, pct
//   2 beginnings    col 4 (text), rep, id, pct  2 revelation  col 3, no, rep, pct
//   3 endings       col 4 reversed, rep, id, pct 3 verses     col 4, no, rep, pct
//   4 words         col 5, id, rep, pct      4 words          col 5, no, rep, pct
//   5 letters       col 6, id, rep, pct      5 letters        col 6, no, rep, pct
//   6 percentage    pct, id, rep             6 percentage     pct, rep, no
//   7 repetition    rep, id, pct             7 repetition     rep, no, pct
//
// id = global verse number (column 0), no = surah number (column 1), rep = the repetition
// (column 8), pct = the percentage (column 7, read as a number; empty counts as 0).
// A verse row whose text cell holds its verse of the working text takes that verse's key as
// the corpus keeps it (Corpus::verseSortKey); any other text cell is keyed as it stands.
// The rows are sorted stably in ascending order; a descending sort reads that order from
// the end, so rows with equal first fields come in reverse order of the following fields.
#include "StringGrid.h"
#include "TriLetters.h"

#include <QString>
#include <functional>
#include <vector>

class Corpus;
class QCollator;

namespace TableSort {

// The order of texts in every sort of the program: Arabic locale order, case-insensitive.
const QCollator &arabicCollator();

inline constexpr int kItems = 8;   // items of the sort choice with the repetition item

// Whether an item follows the direction choice (descending or ascending); the others are
// always ascending. Verse table: items 1, 4, 5, 6, 7. Surah table: items 2 to 7.
bool usesDirection(bool verseMode, int item);

// Rows (1-based, as they stand now) of the data rows 1 .. rowCount() - 1 in the order
// the item gives. descending applies only to the items that use the direction. Empty for
// an item outside 0..7.
std::vector<int> order(const StringGridData &grid, bool verseMode, int item, bool descending);

// Called with the progress of a sort: 0 .. 2n, n keys built, then n rows rebuilt. Coarse:
// about a hundred calls per sort, the last one with 2n.
using Progress = std::function<void(int step, int total)>;

// Sorts the data rows of the main table by the item of the sort choice and rebuilds every
// row from its key: verse table columns 0 and 2..8 (text from the working text of the
// corpus's waw mode, words and letters value counted from it as o says); surah table
// columns 1..8 (words and letters value counted from the surah text of the corpus).
// Percentage cells move unchanged, repetition cells as plain integers; the sequence column
// (1 in the verse table, 0 in the surah table) and columns 9 and 10 are not written.
// Returns false, changing nothing, with fewer than two data rows or an item outside 0..7.
bool sortTable(StringGridData &grid, const Corpus &c, bool verseMode, int item, bool descending,
               const Tri::CountOptions &o, const Progress &progress = {});

} // namespace TableSort
