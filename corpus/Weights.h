#pragma once
// Weight statistics: the words or phrases of a text that have a given morphological weight.
//
// A weight pattern is a string in which "؟" stands for any letter (not the small yeh), '&'
// (a vowel slot) for one vowel of the active vowel set, and every other character (marks,
// letters, blanks) for itself. The scan tries the pattern at every position of the text and
// keeps the hits its border mode allows, grown to whole words where the mode says so.
#include "WordTally.h"

#include <QString>
#include <QStringView>
#include <QVector>

namespace Weights {

inline constexpr QChar kWildcard = QChar(0x061F);  // "؟": any letter
inline constexpr QChar kVowelSlot = QChar(u'&');   // one vowel of the active set

// The vowels a slot stands for.
enum class VowelSet {
    Three = 0,  // fatha, damma, kasra
    Seven = 1   // fatha, fathatan, damma, dammatan, kasra, kasratan, sukun
};
inline const QString kThreeVowels = QStringLiteral("\u064E\u064F\u0650");
inline const QString kSevenVowels = QStringLiteral("\u064E\u064B\u064F\u064C\u0650\u064D\u0652");

// The border modes, numbered as the window's choice lists them.
enum class Border {
    Independent = 0,     // neither side may touch a letter or mark: whole words only
    FreeBefore = 1,      // whatever precedes; grown backwards
    FreeAfter = 2,       // whatever follows; grown forwards
    FreeBoth = 3,        // both sides free; grown backwards, then forwards
    GrownBefore = 4,     // as 1, keeping only hits that grew
    GrownAfter = 5,      // as 2, keeping only hits that grew
    GrownBoth = 6        // as 3, keeping only hits that grew on both sides
};
inline constexpr int kBorders = 7;

// True when the window has the pattern's length and matches it position by position: a slot
// takes a vowel of the set, the wildcard a letter other than the small yeh, anything else
// itself. Marks are never skipped and letter forms never folded.
bool matches(QStringView pattern, QStringView window, VowelSet vowels);

// Where the pattern matches inside a text: the start of every window that matches it (the
// weight matcher with the given vowel set), in order; windows may overlap. Nothing for an
// empty pattern. The colouring of a weight statistics' hits.
QVector<qsizetype> matchStarts(QStringView text, QStringView pattern, VowelSet vowels);

// The flexible rewrite: a vowel slot after each wildcard (and, with vowelsMandatory, after
// each letter but alef) that the pattern does not already follow with a mark.
QString flexible(const QString &pattern, bool vowelsMandatory);

// The pattern of a selected text: trimmed of blanks at both ends, every letter but the small
// yeh turned into the wildcard, everything else kept.
QString patternOf(const QString &selection);

// The pattern a command runs: trimmed of blanks at both ends (inner blanks kept). A pattern of
// nothing but blanks leaves nothing, and nothing is run.
QString trimmed(const QString &pattern);

// The distinct hits of the pattern in the text in order of first occurrence, with their counts.
// An empty pattern finds nothing. Progress reports the start positions tried.
Words::Tally tally(QStringView text, QStringView pattern, Border border, VowelSet vowels,
                   const Words::Progress &progress = {});

} // namespace Weights
