#pragma once
// The list-driven searches: the verses or surahs (of the corpus or of the table) that hold at
// least one item of a list, all of them, all of them in the list's order, or that begin, end,
// or begin and end with an item; and the words of a text that do so. Plain functions of their
// arguments: a verse or surah search hands back the table refill (TableFill) and the items
// of the cross-verse pass, a word search a word tally.
#include "Corpus.h"
#include "TableFill.h"
#include "TriLetters.h"
#include "TriSearch.h"
#include "WordSort.h"
#include "WordTally.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>
#include <vector>

namespace ListSearch {

enum class Kind {
    AtLeastOne,     // holds at least one item
    All,            // holds every item, in any order
    InOrder,        // holds every item, in the list's order
    Begins,         // begins with an item
    Ends,           // ends with an item
    BeginsAndEnds   // begins with an item and ends with an item (not necessarily the same)
};

struct Options {
    // The matcher's options: exact search, independent search, optional shadda and the search
    // menu's overlap after a wildcard.
    Tri::MatchOptions match;
    bool overlap = false;      // the item list's overlap box: each item counted on its own
    bool phrases = false;      // the items are phrases (the at-least-one search with independent search)
    bool listMatcher = true;   // single words with independent search use the item list's matcher
    bool diacritised = true;   // the orthography carries diacritics
};

// What a window asks for: the search, the items in list order and the options of its boxes.
struct Request {
    Kind kind = Kind::AtLeastOne;
    QStringList items;
    bool exact = false;
    bool independent = false;
    bool overlap = false;
    bool phrases = false;
    bool listMatcher = true;
};

// The items a search can use, in their order: empty items and items of blanks only never
// reach a matcher.
QStringList searchable(const QStringList &items);

// The items longest first: by counted letters (withWildcards: wildcards counted too),
// descending; equal counts by their texts, descending.
QStringList longestFirst(const QStringList &items, bool withWildcards);

// An item made ready once for the texts of a search: for the walk and for the item list's
// matchers. It keeps views of the item, which must outlive it.
struct PreparedItem {
    Tri::Matcher walk;  // the search matcher (Tri::baht_tashkil)
    Tri::Matcher list;  // the item list's matchers (ListMatch)
};

// The test of one verse or surah text.
class TextTest
{
public:
    TextTest(Kind kind, const QStringList &items, const Options &o);
    // The count of a text that passes (0 for the begins/ends searches, which count nothing);
    // nothing for a text that does not.
    std::optional<qint64> operator()(const QString &text) const;
    // The items in the order the search uses them, which the display box colours.
    const QStringList &order() const { return m_order; }
    // The search writes counts into the repetition column.
    bool counts() const { return m_kind != Kind::Begins && m_kind != Kind::Ends && m_kind != Kind::BeginsAndEnds; }
    // The items the cross-verse pass looks for (empty: the search runs no such pass): the
    // at-least-one search without independent search, or of phrases with it, when the first
    // item of its order holds a blank.
    QStringList crossVerseItems() const;

private:
    // The at-least-one searches pass over an item whose letters the text lacks (letters).
    qint64 plainScan(const QString &text, const Tri::LetterSet &letters) const;
    qint64 sumBlanking(const QString &text, const Tri::LetterSet &letters) const;
    qint64 allItems(const QString &text) const;            // -1 when an item is missing
    bool inOrder(const QString &text) const;
    bool begins(const QString &text) const;
    bool ends(const QString &text) const;
    Kind m_kind;
    Options m_o;
    QStringList m_list;     // list order
    QStringList m_order;    // the search's order
    std::vector<PreparedItem> m_listItems, m_orderItems;  // the items of m_list and of m_order
    bool m_phraseList = false;
    int m_variant = 0;      // the at-least-one search: 0 plain, 1 each on its own, 2 blanking, 3 whole words, 4 phrases
    QHash<QStringView, int> m_words;           // variant 3: the items (views of m_list)
    // Variant 0: the items of m_order by their first character, as buckets (item indexes
    // ascending) and each first character's bucket.
    std::vector<QVector<int>> m_buckets;
    QHash<QChar, int> m_byFirst;
};

// One text searched: its id (global verse or surah number) and text.
struct Text {
    int id = 0;
    QString text;
};
// The verses of the working text, or the 114 surahs.
QVector<Text> corpusTexts(const Corpus &c, bool verseMode);

using Progress = std::function<void(int done, int total)>;

struct Outcome {
    TableFill fill;
    QStringList crossVerseItems;  // run only when the cross-verse option is on
};

// Searches the texts in order; each that passes becomes the next row. The fill sets mushaf
// order, the colouring of the items, the repetition column (off for begins/ends, which
// colour at the end for the ending searches) and the summary form of the list searches.
Outcome run(const QVector<Text> &texts, bool verseMode, Kind kind, const QStringList &items, const Options &o,
            const Progress &progress = {});

// --- words ------------------------------------------------------------------------------

// The modes of the word search, 1..6: all items, all in order, at least one, begins, ends,
// begins and ends. Nothing for another number.
std::optional<Kind> wordKind(int mode);

// The word-sort window's title of a word search by list in each scope.
WordSort::Endings wordTitles(Kind kind);

// The words of the text (runs of letters and diacritics) that hold the items as the kind
// says, tallied in order of first occurrence. Each distinct word is tested once.
Words::Tally words(QStringView text, Kind kind, const QStringList &items, const Options &o,
                   const Words::Progress &progress = {});

} // namespace ListSearch
