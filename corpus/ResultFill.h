#pragma once
// A fill of a result window (word-sort, phrase-sort), as a command of the main window
// computes it: the caption, the rows, the listing kind, the status line and what the
// window's display box colours. The window shows it with its fill method.
#include "ResultRows.h"
#include "Weights.h"

#include <QString>
#include <QStringList>

struct ResultFill {
    QString caption;                  // the window's title
    Results::Rows rows;               // in the filler's order; none: the empty state
    Results::Listing listing = Results::Listing::Ordinary;
    QString status;                   // a ready status line; empty: the window builds its own
    // What the items come from, for the caption of the source-order sort item.
    enum class Source {
        Corpus,     // the text of the corpus (or the table rows when table-only search is on)
        TableRows,  // the rows of the verse or surah table
        TypedText   // a text typed or loaded by the user
    };
    Source source = Source::Corpus;
    // Colouring of the display box: every occurrence of each item (empty: nothing);
    // endAnchored colours at the end of the shown item, endLetters being the letters of
    // the ending (wildcards counted).
    QStringList colour;
    bool endAnchored = false;
    int endLetters = 0;
    // Colouring by a weight pattern instead of the items above: every window of the shown
    // item that the weight matcher takes, its vowel slots standing for the vowels of the set.
    QString weightPattern;
    Weights::VowelSet weightVowels = Weights::VowelSet::Three;
};
