#pragma once
// What the typed-text window computes from its text: the selection read-out, the four word
// tallies (words that begin with, end with, begin and end with, or contain a typed text)
// and the whole-text lists, each as a fill of the word-sort window. Plain functions of their
// arguments; the window reads its options and shows what these return.
#include "ResultFill.h"
#include "TriSearch.h"
#include "WordTally.h"

#include <QString>
#include <QStringView>

namespace TypedText {

// The selection read-out: "عدد الكلمات " + words + "    عدد الحروف " + letters, then with code
// computation either "     الترتيب الرقمي " + the numeric ordering (numeric) or
// "     حساب الشيفرة " + the code sum + " = " + its prime factors. The paragraph separators
// of a text box (U+2029) count as line ends. Empty when the selection is empty, a single
// blank or holds no letter: the read-out is then emptied.
QString readout(const QString &selection, bool code, bool numeric);

// The word tallies of the text's pop-up menu.
enum class Rule {
    Begins,         // N1: the words that begin with a
    Ends,           // N2: that end with a
    BeginsAndEnds,  // N3: that begin with a and end with b (no whole-word test)
    Contains        // N7: that contain a
};

// What a tally asks: the rule, its one or two typed texts and the matcher options (exact
// search and independent search of the main window).
struct Query {
    Rule rule = Rule::Begins;
    QString a, b;
    Tri::MatchOptions options;
};

// Whether a word passes the query's rule.
bool passes(QStringView word, const Query &q);

// The window title of a tally, e.g. "إحصاء كل الكلمات التي تبدأ بـ *" + a + "*  في النص المعروض".
QString title(const Query &q);

// The tally as a fill of the word-sort window: the words of the text that pass, in order of
// first occurrence with their counts; the typed texts are coloured in the shown word.
ResultFill tally(QStringView text, const Query &q, bool codeMode, const Words::Progress &progress = {});

inline const QString kWholeTextCaption = QStringLiteral("فرز كلمات وحروف كل النص المعروض");

// Every word of the text, tallied (N5, summary) or one row per occurrence (N6, word by word).
ResultFill wholeText(QStringView text, bool wordByWord, bool codeMode, const Words::Progress &progress = {});

} // namespace TypedText
