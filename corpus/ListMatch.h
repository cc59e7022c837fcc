#pragma once
// The item list's two matchers. The list searches compare several items with one text so that
// a stretch found for one item is not found again for another, and test whether items occur
// in a given order. Both compare characters as the search matcher does (marks skipped,
// optional shadda, the dagger alif waiting for its equal, exact comparison and its mark test),
// except that the wildcard "؟" is an ordinary character here, and that they change the scan
// text they are given: a counted match is blanked out, or the text is cut after it.
//
// Options read: exact, independent and optionalShadda of Tri::MatchOptions (overlap and the
// step back play no part). An empty pattern matches nothing; every call ends.
#include "TriSearch.h"

#include <QString>
#include <QStringView>

namespace ListMatch {

// Counts the matches of the pattern in scan and replaces each counted match by one blank, in
// one pass. Loose mode blanks the match from its first matched character (marks skipped
// before it stay); with independent search a match counts only between non-word characters
// (at most two marks may follow it) and is blanked with the marks skipped before it. Exact
// mode counts literal stretches (with independent search, between non-word characters;
// without, not followed by a mark other than the dagger alif). The scan goes on after the
// blank it put in, so a blank is never matched twice and counted stretches never overlap.
int baht_tashkil3(QStringView pattern, QString &scan, const Tri::MatchOptions &o);
int baht_tashkil3(const Tri::Matcher &item, QString &scan);

// Finds the first counted match (the tests of baht_tashkil3) and cuts scan to what follows
// it: true then. Loose mode without independent search in a phrase list (phraseList) keeps
// the match itself too, from the start of its attempt, so that the next phrase may begin
// where this one began. Without a counted match scan is left whole and the result is false.
bool baht_tashkil4(QStringView pattern, QString &scan, const Tri::MatchOptions &o, bool phraseList);
bool baht_tashkil4(const Tri::Matcher &item, QString &scan, bool phraseList);

// An item made ready for these matchers, once for many texts (the wildcard an ordinary
// character). It keeps a view of the item.
Tri::Matcher matcher(QStringView item, const Tri::MatchOptions &o);

// True when an item can reach a matcher: it holds something other than blanks.
bool searchable(QStringView item);

} // namespace ListMatch
