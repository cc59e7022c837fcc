// The walk that anchors on the pattern's rarest letter against the plain walk, which attempts
// at every position: over the whole text of the first script and of the Hafs text, random
// patterns under every option combination give the same matches, whatever letter the walk
// anchors on; and a walk whose windows start one character later does not. The item list's
// matchers and the phrase walk find the same with the anchor as without it. The corpus and
// table scans and the list searches, which pass over a verse that lacks a letter of the
// pattern, give the rows that the plain walk of every verse gives.
#include "Corpus.h"
#include "ListMatch.h"
#include "ListSearch.h"
#include "LoadedCorpus.h"
#include "Phrases.h"
#include "SearchCommand.h"
#include "TableRows.h"
#include "TriSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace d = Tri::detail;

const QString kMarks = QStringLiteral("\u064E\u064B\u064F\u064C\u0650\u064D\u0652\u0651\u0670\u06E6");
const QChar kWildcard(Tri::kWildcard);
const QChar kBlank(u' ');

bool isMark(QChar c) { return kMarks.contains(c); }

// Random patterns: pieces of the text, changed here and there, and strings of characters
// taken at random.
class Patterns
{
public:
    Patterns(const QString &text, unsigned seed) : m_text(text), m_rng(seed) {}

    QString next()
    {
        QString p;
        while (p.isEmpty())
            p = chance(4) ? randomString() : changed(piece());
        return p;
    }

    int below(int n) { return int(m_rng() % unsigned(n)); }
    bool chance(int oneIn) { return below(oneIn) == 0; }

private:
    QString piece() { return m_text.mid(below(int(m_text.size()) - 8), 1 + below(8)); }

    QString randomString()
    {
        static const QString chars = QStringLiteral("الرحمنصدقبه") + kMarks + QStringLiteral("؟؟  ");
        QString p;
        for (int n = 1 + below(6); n > 0; --n)
            p += chars[below(int(chars.size()))];
        return p;
    }

    QString changed(QString p)
    {
        if (chance(3))  // the marks left out, as the search box's double-click does
            p.removeIf(isMark);
        if (chance(4) && !p.isEmpty()) {  // a mark more
            p.insert(below(int(p.size()) + 1), kMarks[below(int(kMarks.size()))]);
        }
        if (chance(4) && !p.isEmpty()) {  // a character less
            p.remove(below(int(p.size())), 1);
        }
        if (chance(3) && !p.isEmpty()) {  // a wildcard for a letter
            const int at = below(int(p.size()));
            if (!isMark(p[at]))
                p[at] = kWildcard;
        }
        if (chance(5) && !p.isEmpty())  // a letter twice
            p.insert(0, p[0]);
        if (chance(5) && p.size() > 1)  // the first character again at the end
            p += p[0];
        if (chance(4))
            p.prepend(kBlank);
        if (chance(4))
            p.append(kBlank);
        return p;
    }

    const QString &m_text;
    std::mt19937 m_rng;
};

// Every attempt that succeeds, in start order. The plain walk attempts at every position and
// moves one position on after a failure, so from any position its next attempt that succeeds
// is the first of these at or after it.
struct Successes
{
    std::vector<int> starts;
    std::vector<d::Attempt> attempts;

    Successes(QStringView text, QStringView pattern, bool optionalShadda)
    {
        for (int s = 0; s < int(text.size()); ++s) {
            const d::Attempt a = d::attempt(text, pattern, s, optionalShadda);
            if (a.ok) {
                starts.push_back(s);
                attempts.push_back(a);
            }
        }
    }
};

// Where the pattern stands literally in the text (exact mode), by a search of the standard
// library.
std::vector<int> literalStarts(QStringView text, QStringView pattern)
{
    const std::u16string_view t(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size()));
    const std::u16string_view p(reinterpret_cast<const char16_t *>(pattern.utf16()), std::size_t(pattern.size()));
    std::vector<int> out;
    for (auto it = std::search(t.begin(), t.end(), p.begin(), p.end()); it != t.end();
         it = std::search(it + 1, t.end(), p.begin(), p.end()))
        out.push_back(int(it - t.begin()));
    return out;
}

// The plain walk from 1-based position `from`: each attempt that succeeds gives a match when
// it passes the whole-word tests; the walk then goes on after it (one character back for a
// pattern whose first and last characters are equal, at the blank after a wildcard when
// overlapping), or after a match that is not counted at its end (at that blank when there
// is one).
QVector<Tri::Match> plainWalk(QStringView text, QStringView pattern, const Tri::MatchOptions &o,
                              const Successes &ok, const std::vector<int> &literal, int from)
{
    QVector<Tri::Match> out;
    const int m = int(pattern.size());
    if (o.exact) {
        for (const int j : literal)
            if (j >= from - 1 && d::exactAccepted(text, pattern, j, o.independent))
                out.append({j + 1, m});
        return out;
    }
    const bool equalEnds = m > 1 && pattern[0] == pattern[m - 1] && pattern[0] != kWildcard;
    const int stepBack = o.stepBack && equalEnds ? 1 : 0;
    int t = from - 1;
    for (;;) {
        const auto it = std::lower_bound(ok.starts.begin(), ok.starts.end(), t);
        if (it == ok.starts.end())
            return out;
        const int s = *it;
        const d::Attempt &a = ok.attempts[std::size_t(it - ok.starts.begin())];
        if (!o.independent || d::looseWholeWord(text, pattern, s, a.end)) {
            out.append({s + 1, a.end - s});
            t = a.blank >= 0 && o.overlap ? a.blank : a.end - stepBack;
        } else {
            t = a.blank >= 0 ? a.blank : a.end;
        }
    }
}

template <int Narrow>
QVector<Tri::Match> walked(QStringView text, QStringView pattern, const Tri::MatchOptions &o, int from)
{
    QVector<Tri::Match> out;
    Tri::Matcher(pattern, o).walk<Narrow>(text, [&](const Tri::Match &mt) { out.append(mt); }, from);
    return out;
}

// Letter counts under which c is the rarest letter of the Arabic block.
Tri::LetterFrequency rarest(QChar c)
{
    QString counted;
    for (char16_t u = 0x0600; u <= 0x06FF; ++u)
        counted += QString(u == c.unicode() ? 1 : 2, QChar(u));
    return Tri::LetterFrequency(counted);
}

// A letter of the pattern the walk may anchor on (neither a mark, a wildcard nor a blank).
QChar someFixedLetter(const QString &p, Patterns &random)
{
    QString fixed;
    for (const QChar c : p)
        if (!isMark(c) && c != kWildcard && c != kBlank)
            fixed += c;
    return fixed.isEmpty() ? QChar() : fixed[random.below(int(fixed.size()))];
}

// Empty when the two lists of matches are equal, else the first place where they part.
std::string parting(const QVector<Tri::Match> &got, const QVector<Tri::Match> &expected)
{
    const auto at = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
    if (at.first == got.end() && at.second == expected.end())
        return {};
    auto one = [](auto it, auto end) {
        return it == end ? std::string("none") : std::to_string(it->start) + "+" + std::to_string(it->length);
    };
    return "match " + std::to_string(at.first - got.begin() + 1) + ": " + one(at.first, got.end()) + ", expected "
           + one(at.second, expected.end());
}

std::string shown(const QString &pattern, const Tri::MatchOptions &o, int from)
{
    return "pattern \"" + pattern.toStdString() + "\" exact " + std::to_string(o.exact) + " whole word "
           + std::to_string(o.independent) + " optional shadda " + std::to_string(o.optionalShadda) + " overlap "
           + std::to_string(o.overlap) + " step back " + std::to_string(o.stepBack) + " from "
           + std::to_string(from);
}

// One of the 32 combinations of the search options (bits 0..31).
Tri::MatchOptions optionsOf(int bits)
{
    Tri::MatchOptions o;
    o.exact = bits & 1;
    o.independent = bits & 2;
    o.optionalShadda = bits & 4;
    o.overlap = bits & 8;
    o.stepBack = !(bits & 16);
    return o;
}

class SearchWalk : public LoadedCorpusTest
{
};

TEST_F(SearchWalk, AnchoredWalkFindsWhatThePlainWalkFinds)
{
    struct Case {
        const char *orthography;
        unsigned seed;
    };
    const Case cases[] = {{"1", 1}, {"2", 2}};
    for (const Case &k : cases) {
        install(k.orthography);
        const QString &text = c.alkol_aya_wahda;
        const Tri::LetterFrequency real = c.letterFrequency();
        Patterns random(text, k.seed);
        bool shortWindowSeen = false;
        for (int n = 0; n < 60; ++n) {
            const QString pattern = random.next();
            const std::vector<int> literal = literalStarts(text, pattern);
            const Successes withShadda(text, pattern, true), withoutShadda(text, pattern, false);
            const int froms[] = {1, 1 + random.below(int(text.size()))};
            const QChar anchor = someFixedLetter(pattern, random);
            for (int bits = 0; bits < 32; ++bits) {
                Tri::MatchOptions o = optionsOf(bits);
                for (const int from : froms) {
                    const QVector<Tri::Match> expected = plainWalk(
                        text, pattern, o, o.optionalShadda ? withShadda : withoutShadda, literal, from);
                    const std::string what = "orthography " + std::string(k.orthography) + " " + shown(pattern, o, from);
                    o.letters = real;
                    ASSERT_EQ(parting(Tri::matches(text, pattern, o, from), expected), "")
                        << what << " (the text's counts)";
                    if (o.exact)
                        continue;  // a literal search anchors on nothing
                    shortWindowSeen = shortWindowSeen || walked<1>(text, pattern, o, from) != expected;
                    if (!anchor.isNull()) {
                        o.letters = rarest(anchor);
                        ASSERT_EQ(parting(Tri::matches(text, pattern, o, from), expected), "")
                            << what << " (anchored on " << QString(anchor).toStdString() << ")";
                        shortWindowSeen = shortWindowSeen || walked<1>(text, pattern, o, from) != expected;
                    }
                }
            }
        }
        // Windows that start one character later lose or move a match somewhere in these cases.
        EXPECT_TRUE(shortWindowSeen) << "orthography " << k.orthography;
    }
}

TEST_F(SearchWalk, ListMatchersFindTheSameWithTheAnchor)
{
    install("2");
    const Tri::LetterFrequency real = c.letterFrequency();
    Patterns random(c.alkol_aya_wahda, 3);
    for (int n = 0; n < 60; ++n) {
        const QString pattern = random.next();
        for (int bits = 0; bits < 8; ++bits) {
            Tri::MatchOptions plain;
            plain.exact = bits & 1;
            plain.independent = bits & 2;
            plain.optionalShadda = bits & 4;
            Tri::MatchOptions anchored = plain;
            anchored.letters = real;
            const std::string what = shown(pattern, plain, 1);
            // Counting and blanking over the whole text.
            QString plainScan = c.alkol_aya_wahda, anchoredScan = c.alkol_aya_wahda;
            ASSERT_EQ(ListMatch::baht_tashkil3(pattern, anchoredScan, anchored),
                      ListMatch::baht_tashkil3(pattern, plainScan, plain))
                << what;
            ASSERT_EQ(anchoredScan, plainScan) << what;
            // The first match of each surah, and what is left after it.
            for (int k = 1; k < c.souar.size(); ++k)
                for (const bool phraseList : {false, true}) {
                    plainScan = anchoredScan = c.souar[k];
                    ASSERT_EQ(ListMatch::baht_tashkil4(pattern, anchoredScan, anchored, phraseList),
                              ListMatch::baht_tashkil4(pattern, plainScan, plain, phraseList))
                        << what << " surah " << k;
                    ASSERT_EQ(anchoredScan, plainScan) << what << " surah " << k;
                }
        }
    }
}

TEST_F(SearchWalk, PhraseWalkFindsTheSameWithTheAnchor)
{
    install("2");
    const QString &text = c.alkol_aya_wahda;
    Patterns random(text, 4);
    // Each phrase as where its occurrence begins, and where the phrase stands in the text.
    auto phrases = [&](const QString &pattern, const Tri::MatchOptions &o, Phrases::Widen how) {
        std::vector<std::array<qsizetype, 3>> out;
        Phrases::forEachPhrase(text, pattern, o, how, [&](QStringView phrase, qsizetype begin) {
            out.push_back({begin, phrase.data() - text.data(), phrase.size()});
        });
        return out;
    };
    for (int n = 0; n < 40; ++n) {
        const QString pattern = random.next();
        for (int bits = 0; bits < 8; ++bits) {  // loose search: the exact one is the matcher's walk
            Tri::MatchOptions plain;
            plain.independent = bits & 1;
            plain.optionalShadda = bits & 2;
            plain.overlap = bits & 4;
            Tri::MatchOptions anchored = plain;
            anchored.letters = c.letterFrequency();
            for (const Phrases::Widen how : {Phrases::Widen::Both, Phrases::Widen::AtBlanks})
                ASSERT_TRUE(phrases(pattern, anchored, how) == phrases(pattern, plain, how)) << shown(pattern, plain, 1);
        }
    }
}

// The rows a verse search writes: each verse that holds the pattern and its count.
using Rows = std::vector<std::pair<int, qint64>>;

Rows rowsOf(const StringGridData &grid, const SearchCommand::Result &r)
{
    Rows out;
    for (int row = 1; row <= r.rows; ++row)
        out.emplace_back(grid.cell(0, row).toInt(), grid.cell(8, row).toLongLong());
    return out;
}

std::string shownRows(const Rows &got, const Rows &expected)
{
    const auto at = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
    if (at.first == got.end() && at.second == expected.end())
        return {};
    auto one = [](auto it, auto end) {
        return it == end ? std::string("none") : "verse " + std::to_string(it->first) + " x" + std::to_string(it->second);
    };
    return "row " + std::to_string(at.first - got.begin() + 1) + ": " + one(at.first, got.end()) + ", expected "
           + one(at.second, expected.end());
}

// Patterns the searches meet most, beside the random ones: words of the definite article, a
// common word, a wildcard, a phrase with a blank, a blank, marks and a small yeh alone.
const QString kCommonPatterns[] = {
    QStringLiteral("الصمد"), QStringLiteral("الرحمن"), QStringLiteral("الحمد لله"), QStringLiteral("القران"),
    QStringLiteral("القرءان"), QStringLiteral("الله"), QStringLiteral("قل"), QStringLiteral("ق؟ل"),
    QStringLiteral("؟؟"), QStringLiteral(" "), QStringLiteral("\u064E"), QStringLiteral("\u0651\u064E"),
    QStringLiteral("\u06E6"), QStringLiteral("ٱلرَّحْمَٰنِ"),
};

TEST_F(SearchWalk, CorpusAndTableScansFindWhatThePlainWalkOfEachVerseFinds)
{
    struct Case {
        const char *orthography;
        unsigned seed;
    };
    const Case cases[] = {{"1", 5}, {"2", 6}};
    const Tri::CountOptions counting;
    for (const Case &k : cases) {
        install(k.orthography);
        const QStringList verses = c.working();
        ASSERT_EQ(verses.size(), Corpus::kVerses);
        // A table of every verse, every seventh row holding the next verse's text instead of its
        // own: those rows are searched in the text they hold.
        auto heldBy = [&](int row) { return row % 7 == 0 && row < Corpus::kVerses ? row + 1 : row; };
        StringGridData table;
        for (int row = 1; row <= Corpus::kVerses; ++row)
            TableRows::writeVerseRow(table, row, row, verses[heldBy(row) - 1], 0, counting);
        table.setRowCount(Corpus::kVerses + 1);

        Patterns random(c.alkol_aya_wahda, k.seed);
        std::vector<QString> patterns(std::begin(kCommonPatterns), std::end(kCommonPatterns));
        for (int n = 0; n < 30; ++n)
            patterns.push_back(random.next());
        int found = 0;  // scans that wrote a row
        for (const QString &pattern : patterns) {
            std::vector<Successes> withShadda, withoutShadda;
            std::vector<std::vector<int>> literal;
            for (const QString &v : verses) {
                withShadda.emplace_back(v, pattern, true);
                withoutShadda.emplace_back(v, pattern, false);
                literal.push_back(literalStarts(v, pattern));
            }
            for (int bits = 0; bits < 32; ++bits) {
                Tri::MatchOptions o = optionsOf(bits);
                const std::string what = "orthography " + std::string(k.orthography) + " " + shown(pattern, o, 1);
                std::vector<qint64> counts(verses.size());
                for (int i = 0; i < int(verses.size()); ++i)
                    counts[i] = plainWalk(verses[i], pattern, o, o.optionalShadda ? withShadda[i] : withoutShadda[i],
                                          literal[i], 1)
                                    .size();
                Rows expected;
                for (int v = 1; v <= Corpus::kVerses; ++v)
                    if (counts[v - 1] > 0)
                        expected.emplace_back(v, counts[v - 1]);
                StringGridData grid;
                const SearchCommand::Result r = SearchCommand::scanCorpus(grid, c, pattern, true, o, counting);
                ASSERT_EQ(shownRows(rowsOf(grid, r), expected), "") << what << " (corpus)";
                found += r.rows > 0;

                if (bits % 4 != 0)
                    continue;  // the table scan under the exact and whole-word choices of every fourth
                expected.clear();
                for (int row = 1; row <= Corpus::kVerses; ++row)
                    if (counts[heldBy(row) - 1] > 0)
                        expected.emplace_back(row, counts[heldBy(row) - 1]);
                grid = table;
                const SearchCommand::Result t = SearchCommand::scanTable(grid, c, pattern, true, o, counting);
                ASSERT_EQ(shownRows(rowsOf(grid, t), expected), "") << what << " (table)";
            }
        }
        EXPECT_GT(found, 0) << "orthography " << k.orthography;
    }
}

// The at-least-one list search, each item looked for in the verse by the matchers themselves.
// In a text without diacritics: position by position, the first item of the search's order
// (from the one after the last found at that position) that the text continues with; found,
// it is counted and a longer one moves the position past it. In a diacritised text: each
// item counted and blanked out of what the items before it left; or each counted on its own
// in the whole verse (the overlap box, and phrases searched as whole words).
qint64 listCount(const QString &verse, const QStringList &order, const ListSearch::Options &o, int variant)
{
    qint64 count = 0;
    if (variant == 0) {
        int p = 0;
        while (p < verse.size()) {
            const int start = p;
            for (int next = 0; p < verse.size() && next < order.size();) {
                int i = next;
                while (i < order.size() && !QStringView(verse).sliced(p).startsWith(order[i]))
                    ++i;
                if (i == order.size())
                    break;
                ++count;
                next = i + 1;
                if (order[i].size() > 1)
                    p += int(order[i].size());
            }
            if (p == start)
                ++p;
        }
    } else if (variant == 2) {
        QString scan = verse;
        for (const QString &item : order)
            count += ListMatch::baht_tashkil3(item, scan, o.match);
    } else {
        for (const QString &item : order)
            count += Tri::countMatches(verse, item, o.match);
    }
    return count;
}

TEST_F(SearchWalk, ListSearchFindsWhatTheMatchersFindInEachVerse)
{
    // The at-least-one search of each orthography under the choices that pick each of its
    // ways of counting (variant as listCount takes it).
    struct Case {
        const char *orthography;
        bool exact, independent, optionalShadda, overlap, phrases;
        int variant;
    };
    const Case cases[] = {
        {"1", false, false, true, false, false, 0},
        {"1", true, false, true, false, false, 0},
        {"1", false, true, true, false, true, 4},
        {"2", false, false, true, false, false, 2},
        {"2", false, false, false, false, false, 2},
        {"2", true, false, true, false, false, 2},
        {"2", false, true, true, false, false, 2},
        {"2", false, false, true, true, false, 1},
        {"2", false, true, false, false, true, 4},
    };
    unsigned seed = 7;
    for (const Case &k : cases) {
        install(k.orthography);
        ListSearch::Options o;
        o.match.exact = k.exact;
        o.match.independent = k.independent;
        o.match.optionalShadda = k.optionalShadda;
        o.match.letters = c.letterFrequency();
        o.overlap = k.overlap;
        o.phrases = k.phrases;
        o.diacritised = std::string(k.orthography) == "2";
        const QVector<ListSearch::Text> texts = ListSearch::corpusTexts(c, true);
        Patterns random(c.alkol_aya_wahda, seed++);
        for (int list = 0; list < 4; ++list) {
            QStringList items(std::begin(kCommonPatterns), std::end(kCommonPatterns));
            for (int n = 0; n < 20; ++n)
                items.append(random.next());
            items = ListSearch::searchable(items);
            // Without whole-word tests the longest items go first.
            const QStringList order = k.independent ? items : ListSearch::longestFirst(items, false);
            QVector<int> ids;
            QVector<qint64> counts;
            for (const ListSearch::Text &t : texts)
                if (const qint64 n = listCount(t.text, order, o, k.variant); n > 0) {
                    ids.append(t.id);
                    counts.append(n);
                }
            const ListSearch::Outcome out = ListSearch::run(texts, true, ListSearch::Kind::AtLeastOne, items, o);
            const std::string what = "orthography " + std::string(k.orthography) + " variant "
                                     + std::to_string(k.variant) + " list " + std::to_string(list);
            ASSERT_EQ(out.fill.ids, ids) << what;
            ASSERT_EQ(out.fill.counts, counts) << what;
            EXPECT_FALSE(ids.isEmpty()) << what;
        }
    }
}

} // namespace
