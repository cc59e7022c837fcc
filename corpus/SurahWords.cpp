#include "SurahWords.h"

#include "WordSearch.h"

namespace SurahWords {

Words::Tally onlyIn(const QStringList &surahs, int k)
{
    if (k < 1 || k >= surahs.size())
        return {};
    // The other surahs in order, each after a blank.
    QString others;
    for (int s = 1; s < surahs.size(); ++s) {
        if (s == k)
            continue;
        others += QLatin1Char(' ');
        others += surahs.at(s);
    }
    return WordSearch::onlyIn(surahs.at(k), others);
}

} // namespace SurahWords
