/*
 * add looks each word up in the slot hash, then either raises its count or appends it as a new
 * distinct word. tally and wordByWord both walk the words with forEachWord, feed each one to a
 * builder, and report progress at each word's end.
 */
#include "WordTally.h"

#include <QHash>

#include <algorithm>

namespace Words {

TallyBuilder::TallyBuilder(qsizetype expectedWords)
{
    // The cap of 1 << 20 slots keeps a huge estimate from reserving too much.
    m_slot.reserve(int(std::min<qsizetype>(expectedWords, 1 << 20)));
}

int TallyBuilder::add(QStringView word)
{
    // Every call counts, whether the word is new or not.
    ++m_tally.occurrences;
    auto it = m_slot.constFind(word);
    if (it != m_slot.constEnd()) {
        ++m_tally.counts[*it];
        return *it;
    }
    const int k = int(m_tally.words.size());
    // The key is the caller's view, not the stored copy, hence the rule that the texts outlive the
    // builder.
    m_slot.insert(word, k);
    m_tally.words.append(word.toString());
    m_tally.counts.append(1);
    return k;
}

Tally tally(QStringView text, qsizetype start, const Progress &progress)
{
    // This guesses one distinct word per 16 characters: 1,600,000 characters reserve 100,000
    // slots.
    TallyBuilder builder(text.size() / 16);
    Stride stride(progress, text.size());
    forEachWord(text, start, [&](QStringView word, qsizetype end) {
        builder.add(word);
        stride.at(end);
    });
    stride.finish();
    return builder.take();
}

QStringList wordByWord(QStringView text, qsizetype start, const Progress &progress)
{
    QStringList out;
    TallyBuilder distinct(text.size() / 16);
    Stride stride(progress, text.size());
    forEachWord(text, start, [&](QStringView word, qsizetype end) {
        // Equal words share one string.
        out.append(distinct.tally().words.at(distinct.add(word)));
        stride.at(end);
    });
    stride.finish();
    return out;
}

} // namespace Words
