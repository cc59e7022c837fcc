#pragma once
// The word-sort window's extra tallies: the summary merge of a word-by-word listing and the
// complementary words (the words of a scope that the table does not hold), with the title
// of the complement by its scope. Plain functions of their arguments.
#include "ResultRows.h"
#include "WordSort.h"
#include "WordTally.h"

#include <QString>
#include <QStringView>

namespace WordSortExtras {

// The rows' items tallied in the rows' source order (whatever order the table shows them
// in): distinct items in order of first appearance, each counted once per row.
Words::Tally merge(const Results::Rows &rows);

// The words of the scope text that are none of the table's items, in order of first
// appearance with their counts; occurrences is the total of such occurrences.
Words::Tally complement(QStringView scope, const Results::Rows &tableRows, const Words::Progress &progress = {});

// The window title of the complement: the whole text, the verses of the table, or one surah.
QString complementTitle(const WordSort::EndingInput &in);

} // namespace WordSortExtras
