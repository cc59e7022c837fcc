#pragma once
// The word searches of the word statistics: the words of a text that begin or end with a
// typed text, have a number of letters, contain a text, contain typed letters (at least one,
// all in order, all in any order) or carry the nabira sign; the first and last words and
// letters of the rows of a table; and the words only some rows have. Plain functions of
// their arguments; every result is a word tally (Words::Tally).
#include "TriSearch.h"
#include "WordTally.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

namespace WordSearch {

// A test applied to each word of the scan.
using Test = std::function<bool(QStringView word)>;

// The tally of the words of the text (from position 1) that pass the test.
Words::Tally scan(QStringView text, const Test &keep, const Words::Progress &progress = {});

// --- Tests on one word ----------------------------------------------------------------
// o holds the matcher options (exact, independent, optional shadda, overlap); with
// o.independent the word must have as many letters as the pattern (wildcards counted).
bool beginsWith(QStringView word, const QString &p, const Tri::MatchOptions &o);
bool endsWith(QStringView word, const QString &p, const Tri::MatchOptions &o);
// Begins with a and ends with b (whole-word tests play no part).
bool beginsAndEnds(QStringView word, const QString &a, const QString &b, const Tri::MatchOptions &o);
bool contains(QStringView word, const QString &p, const Tri::MatchOptions &o);
// At least one character of p occurs in the word (exact comparison, diacritics too).
bool anyOf(QStringView word, const QString &p);
// The characters of p occur in the word in that order, others allowed between them.
bool allInOrder(QStringView word, const QString &p);
// Each character of p has its own occurrence in the word, in any order.
bool allAnyOrder(QStringView word, const QString &p);
// Alif maqsura, then (hafsDiacritics: the dagger alif, then) one of ك ل م ن ه ة.
bool hasNabira(QStringView word, bool hafsDiacritics);
// The six sequences the nabira test looks for, which a result window colours.
QStringList nabiraSequences(bool hafsDiacritics);

// The letter count typed for the letter-count search: nothing when the answer is empty or
// not all digits; an all-digit answer too large for a number gives a count no word has.
std::optional<qint64> letterCount(const QString &answer);

// --- First and last items of rows -----------------------------------------------------

enum class Item { FirstWord = 1, LastWord = 2, FirstLetter = 3, LastLetter = 4 };

// The item of a row text: the first or last word ("No" when none is found near the edge),
// the first character, or the last letter (a blank when none among the last nine
// characters). Letters are folded under the 29- and 28-letter schemes. An empty text has
// no item (an empty string).
QString itemOf(const QString &rowText, Item kind, Tri::LetterScheme scheme);
// The items of the rows tallied, and listed one per row.
Words::Tally itemTally(const QStringList &rowTexts, Item kind, Tri::LetterScheme scheme,
                       const Words::Progress &progress = {});
QStringList itemList(const QStringList &rowTexts, Item kind, Tri::LetterScheme scheme);

// The words of text a that never occur in text b, in a's order of first occurrence, with
// their counts in a.
Words::Tally onlyIn(QStringView a, QStringView b);

} // namespace WordSearch
