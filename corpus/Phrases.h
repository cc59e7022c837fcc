#pragma once
// Phrases of a text: every occurrence of a search text, widened to whole words, tallied.
//
// The phrase commands find each occurrence of the search text s (exactly, or with the loose
// rules of the matcher), widen it by the runs of letters and diacritics that touch it, and
// count the distinct phrases in order of first occurrence. With independent search on, a
// phrase counts only when the widening added no letter.
#include "TriSearch.h"
#include "WordTally.h"

#include <QString>
#include <QStringView>

namespace Phrases {

// How an occurrence becomes a phrase.
enum class Widen {
    Both,     // the words cut at both ends are completed; the phrase without edge blanks
    AtBlanks  // only the side without a blank is completed; the blanks of s stay in the phrase
};

// The occurrence [begin, end) (0-based) of the search text s widened into its phrase; a view
// of the text.
QStringView widen(QStringView text, QStringView s, qsizetype begin, qsizetype end, Widen how);

// Calls onPhrase(QStringView phrase, qsizetype begin) for every occurrence of s in the text
// that counts, in text order; begin is the 0-based start of the occurrence. o.exact chooses
// exact or loose search, o.independent the independence filter, o.optionalShadda and
// o.overlap act as in the matcher; o.stepBack is not read (the walk decides it from s).
void forEachPhrase(QStringView text, QStringView s, const Tri::MatchOptions &o, Widen how,
                   const std::function<void(QStringView, qsizetype)> &onPhrase);

// The distinct phrases of the text with their counts. The progress reports the positions of
// the occurrences.
Words::Tally tally(QStringView text, QStringView s, const Tri::MatchOptions &o, Widen how,
                   const Words::Progress &progress = {});

// The search texts the anchored phrase command takes: a letter, and a blank at one end.
bool anchorable(const QString &s);

} // namespace Phrases
