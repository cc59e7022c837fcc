#pragma once
// The verse and surah statistics: verses or surahs that begin or end with a phrase, that hold
// the letters of a text in order, in any order or at least one of them, that hold the nabira
// sign; unique, distinct and repeated verses and surahs by a key; the n-th word, letter or
// occurrence; the letter that completes the alphabet. Each listing comes back as a TableFill
// for the main window's one table writer.
#include "Corpus.h"
#include "StringGrid.h"
#include "TableFill.h"
#include "TriLetters.h"
#include "TriSearch.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace Stats {

// What a command scans, in scan order: global verse numbers or surah numbers with their texts.
struct Scope
{
    bool verses = true;
    QVector<int> ids;
    QStringList texts;
    int size() const { return int(ids.size()); }
};

// All 6236 verses of the working text (or all 114 surah texts) in mushaf order.
Scope corpusScope(const Corpus &c, bool verses);
// The data rows of the main table as they stand: verse rows with the global verse number of
// column 0 and the text of column 4, surah rows with the surah text of the number in column 1.
// The no-result row (column 4 empty) gives nothing.
Scope tableScope(const StringGridData &grid, const Corpus &c, bool verses);

// ------------------------------------------------------------- begins, ends, contains

enum class Edge { Begins = 1, Ends = 2, Both = 3 };

// Texts that begin with `first` (Begins), end with `first` (Ends) or begin with `first` and end
// with `second` (Both). The count of a hit is every occurrence of the phrase in the text; for
// Both, those of the beginning plus those of the ending when the two differ. Rows carry the
// counts (repetition column on), summary form S6 for verses and S7 for surahs; the fill
// colours the phrase (Ends: at the end of the text; Both: the two phrases).
TableFill edges(const Scope &s, Edge mode, const QString &first, const QString &second, const Tri::MatchOptions &o);

// True when the text ends with the phrase as the ending search sees it: the phrase found in
// the tail that holds as many letters as the phrase (wildcards counted), or, for a phrase
// without letters, in the tail of the phrase's length.
bool endsWith(const QString &text, const QString &phrase, const Tri::MatchOptions &o);

enum class LetterTest {
    InOrder,     // every character of the search text, one after another (a subsequence)
    AnyOrder,    // every character as many times as the search text has it
    AtLeastOne   // at least one of its characters, by the matcher
};

// The distinct characters of a text in order of first occurrence.
QString distinctChars(const QString &text);
bool holdsInOrder(const QString &text, const QString &chars);
bool holdsAll(const QString &text, const QString &chars);

// Texts passing the test; the count of a hit is the sum over the distinct characters of their
// matcher counts in the text. Form S6; colours each distinct character.
TableFill letters(const Scope &s, LetterTest test, const QString &chars, const Tri::MatchOptions &o);

// The nabira sign: alif maqsura directly followed by one of ك ل م ن ه ة, with a dagger alif
// between them in the Hafs text with diacritics (hafsMarks).
int nabiraCount(const QString &text, bool hafsMarks);
QStringList nabiraPhrases(bool hafsMarks);
// Texts holding the sign, counted; verses in form S3, surahs in S7; colours the six phrases.
TableFill nabira(const Scope &s, bool hafsMarks);

// ------------------------------------------------------------- unique and repeated

// The key verses or surahs are compared by.
enum class Key {
    Text = 1,        // the whole text (verses only)
    Number = 2,      // verse number within its surah / verse count of the surah
    Words = 3,
    Letters = 4,     // the letters-column value
    FirstChar = 5,
    LastLetter = 6,
    FirstWord = 7,
    LastWord = 8
};

QStringList keys(const Scope &s, Key key, const Tri::CountOptions &count);

// The distinct keys in order of first appearance: the index of the first text that had each
// and how many texts have it.
struct Distinct
{
    int first = 0;
    qint64 count = 0;
};
QVector<Distinct> distinct(const QStringList &keys);

// Texts whose key no other text of the scope has, in scope order; form S4, no repetition.
TableFill unique(const Scope &s, Key key, const Tri::CountOptions &count);
// One row per distinct text (its first verse) with how many verses have it.
TableFill distinctTexts(const Scope &s);
// The verses whose text equals that of an earlier one.
TableFill repeatedTexts(const Scope &s);
// The first verse of every text that more than one verse has, with that number.
TableFill firstOfRepeated(const Scope &s);
// The verses of the scope whose text is exactly the text given; form S8.
TableFill identical(const Scope &s, const QString &text);
// The verses whose last letter is their first character; form S4.
TableFill sameFirstAndLast(const Scope &s);

// ------------------------------------------------------------- numbered lookups

// A stretch of a text: 0-based [first, end) and the letters counted from the text start to end.
struct Span
{
    int first = 0;
    int end = 0;
    qint64 letters = 0;
};

// Word n (from 1) of the text: words are runs of characters other than blanks and line breaks.
std::optional<Span> nthWord(const QString &text, qint64 n);
// Letter n (from 1): letters other than the small yeh.
std::optional<Span> nthLetter(const QString &text, qint64 n);

// The entry of a list of per-row amounts where the running total reaches n (from 1), with the
// total of the entries before it.
struct Place
{
    int index = -1;
    qint64 before = 0;
};
std::optional<Place> locate(const QVector<qint64> &amounts, qint64 n);

// "% " and the value with at least two integer digits and the given decimals ("% 05.50").
// A zero denominator gives 0.
QString percent(qint64 numerator, qint64 denominator, int decimals);

// The alphabet the completion looks for: the folded 28 letters (abjad), the folded 29 letters,
// or the orthography's own alphabet when nothing is folded.
enum class Folding { None, Hija, Abjad };
QString completionAlphabet(Folding f, const QString &orthographyAlphabet);

// Walking the texts in order, the letter at which every letter of the alphabet has occurred.
struct Completion
{
    bool complete = false;
    int text = -1;         // index of the text it completes in
    int position = -1;     // 0-based position of that letter in the text
    qint64 letters = 0;    // letters walked up to it (or in all texts when not complete)
    QString left;          // letters still missing, in alphabet order
};
Completion completeAlphabet(const QStringList &texts, const QString &alphabet, Folding f);

} // namespace Stats
