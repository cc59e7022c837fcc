#pragma once
// Checked state of the main window's option items, and the values the library takes built
// from them and from the Unit1 globals. The main window keeps the flags in step with its
// menu items; tests set them directly.
#include "Globals.h"
#include "TriLetters.h"
#include "TriSearch.h"
#include "TriUtils.h"

namespace Options {

inline bool N280 = false;  // code mode: code sum in place of the letter count
inline bool N184 = false;  // count letters without repetition (distinct letters)
inline bool hija = false;  // letter scheme: 29 letters
inline bool abjad = false; // letter scheme: 28 letters (abjad)

// Puts every option back to its start value.
inline void reset()
{
    N280 = N184 = hija = abjad = false;
}

// The letter scheme checked now.
inline Tri::LetterScheme scheme()
{
    if (abjad)
        return Tri::LetterScheme::Abjad;
    if (hija)
        return Tri::LetterScheme::Hija;
    return Tri::LetterScheme::Detailed;
}

// How the letters are counted under the option items and the orthography (N5, N140: the
// Hafs text) now.
inline Tri::CountOptions counting()
{
    Tri::CountOptions o;
    o.code = N280;
    o.distinct = N184;
    o.scheme = scheme();
    o.hafs = Corpus::isHafs(corpus().orthography);
    return o;
}

// The matcher's options under the search menu now: exact search, independent search,
// optional shadda and overlap; and the working text's letter counts.
inline Tri::MatchOptions search()
{
    return {Unit1::motabik, Unit1::baht_mostakil, Unit1::talwee, Unit1::tadakhul, true,
            corpus().letterFrequency()};
}

// Colouring: as search() but the whole-word tests follow independent colouring.
inline Tri::MatchOptions colouring()
{
    Tri::MatchOptions o = search();
    o.independent = Unit1::talween_mostakil;
    return o;
}

// The percentage kind checked in the table menu: 1 (N289), 2 (N290), 3 (N291), 0 for none.
inline int percentKind()
{
    if (Unit1::N289)
        return 1;
    if (Unit1::N290)
        return 2;
    if (Unit1::N291)
        return 3;
    return 0;
}

// The percentage column's options now: the kind given (the checked one by default), code
// mode and the table's mode.
inline Tri::PercentOptions percent(int kind = percentKind())
{
    Tri::PercentOptions p;
    p.kind = kind;
    p.codeMode = N280;
    p.verseMode = Unit1::ayat;
    return p;
}

} // namespace Options
