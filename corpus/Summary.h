#pragma once
// The summary lines that the information bar shows after a table command.
#include <QString>

namespace Summary {

enum class Form {
    S1, S2, S3, S4, S5, S6, S7, S8,
    // The verse chooser: "عدد الآيات " + N + "    مجموع الكلمات " + W + letters word + L,
    // followed by "    مجموع التكرار " + R while the repetition column is on.
    ChosenVerses,
    // The list searches: "الآيات " + N + "    الكلمات " + W + letters word + L, or
    // "السُور " + N + "    الآيات " + V + "    الكلمات " + ..., followed by
    // "    التكرار " + R while the repetition column is on.
    ListSearch
};

struct Totals {
    qint64 rows = 0;        // N: rows in the table
    qint64 words = 0;       // W: column 5
    qint64 letters = 0;     // L: column 6 (letters value)
    qint64 verses = 0;      // V: column 4 in surah mode
    qint64 repetition = 0;  // R: column 8
    qint64 hits = 0;        // H: matches found
};

// The summary line of a form. verseMode chooses the verse or surah layout where a form has
// both; repetitionOn adds the repetition part of S4; lettersWord is the letters word ("    الحروف "
// or, in code mode, the code word).
QString line(Form form, bool verseMode, const Totals &t, const QString &lettersWord, bool repetitionOn = false);

} // namespace Summary
