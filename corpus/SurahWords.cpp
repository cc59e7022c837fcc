#include "SurahWords.h"

#include <QSet>

namespace SurahWords {

Words::Tally onlyIn(const QStringList &surahs, int k)
{
    if (k < 1 || k >= surahs.size())
        return {};
    const Words::Tally own = Words::tally(surahs.at(k));
    QSet<QStringView> wanted;
    wanted.reserve(own.size());
    for (const QString &w : own.words)
        wanted.insert(w);
    // Only the surah's own words are looked for elsewhere: a word found in another surah
    // leaves the set.
    for (int s = 1; s < surahs.size() && !wanted.isEmpty(); ++s) {
        if (s == k)
            continue;
        Words::forEachWord(surahs.at(s), 1, [&](QStringView w, qsizetype) { wanted.remove(w); });
    }
    Words::Tally out;
    for (int r = 0; r < own.size(); ++r) {
        if (!wanted.contains(own.words.at(r)))
            continue;
        out.words.append(own.words.at(r));
        out.counts.append(own.counts.at(r));
        out.occurrences += own.counts.at(r);
    }
    return out;
}

} // namespace SurahWords
