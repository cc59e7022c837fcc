#pragma once
// Unit-level state shared between the windows. The library never reads it: the windows
// pass what it needs as values (Options.h builds them). resetState() in Globals.cpp puts
// every variable here back to its start value; a new variable gets its line there too.
#include "Corpus.h"

#include <QString>
#include <QStringList>

namespace Unit1 {

inline bool ayat = true;          // the main table shows verses (true) or surahs (false)
inline bool &waw = corpus().waw;  // waw mode: true = conjunction waw merged, false = separated
inline bool clos = false;         // the main window is live (end of its creation until close)

inline QString ze;                // summary line shown in the information bar
inline QString h_s = QStringLiteral("    الحروف ");   // letters word of summary lines
inline QString _hs = QStringLiteral("    الحروف ");
inline QString _h = QStringLiteral("الحروف");
inline QString _ah = QStringLiteral("عدد الحروف");

inline QString akhir_aya = QStringLiteral("1");   // verse of the row last selected
inline QString akhir_soura = QStringLiteral("1"); // surah of the row last selected

// Search options mirrored from the main window's search menu.
inline bool motabik = false;            // exact search
inline bool talwee = true;              // optional shadda
inline bool talween_mostakil = false;   // independent (whole-word) search and colouring

inline int colors = 255;                // colour of matches (0x00BBGGRR, as the platform stores it)
inline QString clkhat;                  // display box text colour name
inline bool farzi = false;              // the word-sort window holds the words of table rows

inline QString idkh;                    // answer of the last input box, empty when cancelled
inline QString baht_tabi3;              // text of the last grid or list search (find-next)

// Search-menu items the matcher options are built from (the main window keeps them in step).
inline bool baht_mostakil = false;      // independent (whole-word) search, item N104
inline bool tadakhul = false;           // overlap after a wildcard phrase, item h1

// Percentage kind: the radio items of the table menu's submenu N288 (N291 checked at start).
inline bool N289 = false;               // repetition x 100 / letters
inline bool N290 = false;               // repetition x 100 / words
inline bool N291 = true;                // words x 100 / letters

// What the display box colours (written by the search commands).
inline QString s;                       // the single phrase to colour
inline int j = 0;                       // its length; 0 = nothing to colour
inline QString a;                       // beginning phrase
inline QString b;                       // ending phrase
inline bool na3am = false;              // colour a and b instead of s
inline bool tantahi = false;            // found by an ending search: end-anchored colouring
inline int zi = 0;                      // letters of the ending phrase (wildcard counted)
inline int n = 0;                       // number of listed phrases to colour
inline QStringList ar3ibara2;           // the listed phrases, entries 1..n (entry 0 unused)
inline int y = 0;                       // letters up to the end of the one coloured occurrence
inline int adk = 0;                     // words up to the end of the one coloured occurrence

inline bool all = false;                // the letters box shows the whole table
inline int ctr_int = 1;                 // verse to select after a full verse fill
inline int ti = 0;                      // matches across verse ends
inline QString s_hifdh;                 // search text kept for the memory snapshot

// Letter summing of the letters box.
inline qint64 p9 = 0;                   // running sum of the letters clicked
inline QString t;                       // the letters summed, each after a blank

} // namespace Unit1

// Puts every global of the program (the variables above, the option flags of Options.h, the
// corpus with its waw mode, the code table and the reference arrays) back to its value at
// program start, before the main window is made. The window tests call it before each
// window they make.
void resetState();
