#pragma once
// The words a surah has and no other surah has, with their repetition in that surah.
#include "WordTally.h"

#include <QStringList>

namespace SurahWords {

// The distinct words of surah k (surahs[k], k in 1..114) found in none of the other entries
// 1..114 of surahs, in order of first occurrence with their counts in surah k. Nothing for a
// k outside the list.
Words::Tally onlyIn(const QStringList &surahs, int k);

} // namespace SurahWords
