#pragma once
// A word tally as (word, count) pairs in its order, for comparing with a table of cases.
#include "WordTally.h"

#include <utility>
#include <vector>

using Pairs = std::vector<std::pair<QString, qint64>>;

inline Pairs pairs(const Words::Tally &t)
{
    Pairs out;
    for (int i = 0; i < t.size(); ++i)
        out.emplace_back(t.words.at(i), t.counts.at(i));
    return out;
}
