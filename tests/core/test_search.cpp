/*
 * Tests the Tri search routines on Arabic text with diacritics. They count matches under the
 * loose, exact, whole-word, optional-shadda and overlap options, and list matches with their start
 * and consumed length. They also cover the begins-with test, the word-end test and tail
 * extraction, and search string grids and lists with find-next. Most tables go through
 * expectCounts, which builds MatchOptions from a bit mask and checks that the count and the match
 * list agree. Cases that need the start-up options take them from the fixture's
 * default-constructed MatchOptions.
 */
#include "StringGrid.h"
#include "TriSearch.h"

#include <gtest/gtest.h>

// Marks written out, so that each case shows exactly which marks stand where.
#define FA u"\u064E"   // fatha
#define KA u"\u0650"   // kasra
#define SU u"\u0652"   // sukun
#define SH u"\u0651"   // shadda
#define DA u"\u0670"   // dagger alif
// The cases below treat small yeh in two ways: searches skip it like a mark, but in the end test a
// small yeh in fourth place counts as a letter.
#define SY u"\u06E6"   // small yeh

namespace {

using Tri::Match;
using Tri::MatchOptions;

// Adjacent u"" literals and the mark macros join at compile time into one null-terminated UTF-16
// literal, which this turns into a QString.
QString q(const char16_t *s) { return QString::fromUtf16(s); }

// Each TEST_F gets a fresh Search object, so start is rebuilt for every test.
class Search : public ::testing::Test
{
protected:
    // It is never assigned, so it keeps whatever defaults MatchOptions gives, unlike opts(), which
    // sets all four fields.
    const MatchOptions start;   // the search menu's options as the program starts
};

// Bits to combine with |. Loose is zero, so a Loose case has exact, independent and overlap off
// and optional shadda on. The sixteen masks 0 to 15 cover every combination.
enum Flags { Loose = 0, Exact = 1, Whole = 2, NoShadda = 4, Overlap = 8 };

// Each bit sets one field, and optional shadda is inverted. For example, Exact | Whole = 3 gives
// exact and independent on, optional shadda on and overlap off.
MatchOptions opts(int f)
{
    MatchOptions o;
    o.exact = f & Exact;
    o.independent = f & Whole;
    o.optionalShadda = !(f & NoShadda);
    o.overlap = f & Overlap;
    return o;
}

// why is printed when a case fails, and may be empty where the pattern and text speak for
// themselves.
struct CountCase
{
    const char16_t *pattern;
    const char16_t *text;
    int flags;
    int expected;
    const char *why;
};

// Every case is run through both baht_tashkil and matches, so the count and the listed matches
// cannot drift apart.
void expectCounts(const CountCase *begin, const CountCase *end)
{
    for (const CountCase *c = begin; c != end; ++c) {
        const QString p = q(c->pattern), t = q(c->text);
        const MatchOptions o = opts(c->flags);
        EXPECT_EQ(Tri::baht_tashkil(p, t, o), c->expected) << c->why;
        // The count is the number of matches of the one walk.
        EXPECT_EQ(Tri::matches(t, p, o).size(), c->expected) << c->why;
    }
}

} // namespace

// In loose mode any mark the pattern names must appear in the text, in the pattern's order, and
// text marks it does not name are skipped. Optional shadda also lets a text shadda be passed over.
TEST_F(Search, LooseMarksShaddaAndDaggerAlif)
{
    const CountCase cases[] = {
        {u"ل" FA, u"ل" SH FA, Loose, 1, "optional shadda skips the text shadda"},
        {u"ل" FA, u"ل" SH FA, NoShadda, 0, "without optional shadda the shadda blocks"},
        {u"بسم", u"بِسْمِ اللَّهِ", Loose, 1, "a pattern without marks finds the diacritised word"},
        {u"ب" SH FA u"س", u"ب" FA SH u"س", Loose, 0, "pattern marks must come in their order"},
        {u"ب" KA u"سم", u"ب" KA u"س" SU u"م" KA, Loose, 1, "the named mark is there"},
        {u"ب" FA u"سم", u"ب" KA u"س" SU u"م" KA, Loose, 0, "another mark is no match"},
        {u"الرحم" DA u"ن", u"الر" SH FA u"ح" SU u"م" FA DA u"ن" KA, Loose, 1,
         "a dagger alif waits over text marks until it meets one"},
        {u"ل" DA, u"ل" SH DA, NoShadda, 1, "the dagger alif also waits over a shadda"},
        {u"ل" DA, u"ل" SY DA, Loose, 0, "but not over small yeh"},
        {u"الرحم" DA u"ن", u"الرحمن", Loose, 0, "a dagger alif needs a dagger alif"},
        {u"الرحم" FA u"ن", u"الر" SH FA u"ح" SU u"م" FA DA u"ن" KA, Loose, 1,
         "a text dagger alif is skipped before a pattern letter"},
        {u"ب" SH FA, u"ب" SH FA, NoShadda, 1, "shadda then vowel, as stored"},
        {u"بت", u"ب" SY u"ت", Loose, 1, "small yeh is skipped like a mark"},
    };
    expectCounts(std::begin(cases), std::end(cases));
}

// For example, ببت in بببت: the attempt at the first ب fails on the third letter, and the retry
// from the second ب finds the occurrence.
TEST_F(Search, RestartFindsEveryOccurrence)
{
    // A failed attempt is retried one position after its start, so an occurrence that
    // begins inside the failed attempt is not lost.
    const CountCase cases[] = {
        {u"ببت", u"بببت", Loose, 1, "aab in aaab, loose"},
        {u"ببت", u"بببت", Exact, 1, "aab in aaab, exact"},
        {u"ببت", u"ب" FA u"ب" FA u"ب" FA u"ت", Loose, 1, "aab in aaab with marks"},
        {u"بسبت", u"بسبسبت", Loose, 1, "abac in ababac"},
        {u"بب؟ت", u"بببست", Loose, 1, "a failure after a wildcard loses nothing either"},
        {u"ببت", u"ببببببت ببت", Loose, 2, "long runs before the match"},
    };
    expectCounts(std::begin(cases), std::end(cases));
}

// In ببب, بب is found at the first and second ب. The next attempt starts on the last matched
// letter because the pattern's first and last letters are equal, unless the pattern is a wildcard
// pair.
TEST_F(Search, StepBackWildcardAndOverlap)
{
    const CountCase cases[] = {
        {u"بب", u"ببب", Loose, 2, "first equals last: the next attempt starts on the last letter"},
        {u"بسب", u"بسبسب", Loose, 2, "aba in ababa"},
        {u"بب", u"ببب", Exact, 2, "exact candidates overlap"},
        {u"؟", u"ب" KA u"س" SU u"م" KA u" " SY u"ا", Loose, 4,
         "the wildcard alone counts letters, not marks, small yeh or blanks"},
        {u"ب؟ت", u"بست", Loose, 1, "the wildcard stands for one letter"},
        {u"ب؟", u"ب" SY, Loose, 0, "the wildcard does not take small yeh"},
        {u"ب؟", u"ب ت", Loose, 0, "nor a blank"},
        {u"؟؟ ؟؟", u"بس كل من", Loose, 1, "without overlap the next attempt starts after the match"},
        {u"؟؟ ؟؟", u"بس كل من", Overlap, 2, "with overlap it starts at the blank after the wildcard"},
        {u"؟ ؟", u"ب ك م", Overlap, 1, "a wildcard in first position sets no overlap point"},
        {u"ب؟ ؟", u"بس بك م", Overlap, 2, "a wildcard reached by a letter match sets the overlap point"},
        {u"ب" FA u"؟ ؟", u"ب" FA u"س ب" FA u"ك م", Overlap, 1,
         "a wildcard reached by a mark match sets none"},
        {u"ب؟" FA u" ؟", u"بس" FA u" بك" FA u" م", Overlap, 1,
         "nor does a blank reached by a mark match"},
        {u"؟؟", u"بسم", Loose, 1, "no step back for a wildcard pair"},
    };
    expectCounts(std::begin(cases), std::end(cases));
}

// Whole sets independent: a match counts only with no letter directly before it and no word going
// on after it. A blank at either end of the pattern stands in for that side's test.
TEST_F(Search, IndependentSearch)
{
    const CountCase cases[] = {
        {u"من", u"من منهم", Whole, 1, "whole word only"},
        {u"من", u"من منهم", Loose, 2, "both without independent search"},
        {u"من", u"ك" FA u"من", Whole, 0, "a letter before it"},
        {u"من", u"م" FA u"ن" SH FA u" هو", Whole, 1, "marks after it belong to the word"},
        {u" من ", u"قال من من هم", Whole, 2, "blank-delimited neighbours both count"},
        {u" من ", u"قال منهم", Whole, 0, ""},
        {u"من ", u"كمن هو", Whole, 0, "x-blank needs a word start"},
        {u"من ", u"منهم من هو", Whole, 1, ""},
        {u" من", u"هو منهم", Whole, 0, "blank-x needs a word end"},
        {u" من", u"هو من", Whole, 1, ""},
        {u"الله", u"الل" SH FA u"ه" KA u" الله" SH FA KA SU, Whole, 1,
         "a fourth mark after the word decides against it"},
        // Exact mode.
        {u"من", u"من منهم", Exact | Whole, 1, ""},
        {u"من", u"ك من", Exact | Whole, 1, ""},
        {u"من", u"من" FA, Exact | Whole, 0, "a mark after it"},
        {u"من ", u"كمن هو", Exact | Whole, 0, ""},
        {u" من", u"هو منهم", Exact | Whole, 0, ""},
        {u" من ", u"قال من من هم", Exact | Whole, 2, ""},
    };
    expectCounts(std::begin(cases), std::end(cases));
}

// Exact mode compares marks literally and rejects a match followed by a mark, with the dagger alif
// as the only allowed follower.
TEST_F(Search, ExactMode)
{
    const CountCase cases[] = {
        {u"بسم", u"بسم" FA, Exact, 0, "a literal match followed by a mark does not count"},
        {u"بسم", u"بسم" DA, Exact, 1, "a dagger alif after it is allowed"},
        {u"بسم", u"ب" KA u"س" SU u"م" KA, Exact, 0, "diacritics are compared"},
        {u"ب" KA u"س" SU u"م" KA, u"ب" KA u"س" SU u"م" KA, Exact, 1, ""},
        {u"ل" FA, u"ل" SH FA, Exact, 0, "no optional shadda in exact mode"},
    };
    expectCounts(std::begin(cases), std::end(cases));
}

TEST_F(Search, MatchesReportStartAndConsumedLength)
{
    // Positions here are 1-based, and lengths count every character taken. The alif of الله stands
    // at 8, and the match runs alif, lam, lam, shadda, fatha, heh: 6 characters, with the final
    // kasra left out.
    const QString t = q(u"ب" KA u"س" SU u"م" KA u" الل" SH FA u"ه" KA);
    // The loose match of "الله" takes the shadda and the fatha along.
    EXPECT_EQ(Tri::matches(t, q(u"الله"), opts(Loose)), (QVector<Match>{{8, 6}}));
    // An attempt that begins on the mark before the first letter keeps that start.
    EXPECT_EQ(Tri::matches(t, q(u"سم"), opts(Loose)), (QVector<Match>{{2, 4}}));
    // In بسم بسم the blank stands at 4, so the exact matches begin at 1 and 5, each 3 characters
    // long.
    EXPECT_EQ(Tri::matches(q(u"بسم بسم"), q(u"بسم"), opts(Exact)),
              (QVector<Match>{{1, 3}, {5, 3}}));
    // Attempts may begin later; what stands before still decides the whole-word tests.
    EXPECT_EQ(Tri::matches(q(u"من من"), q(u"من"), opts(Whole), 2), (QVector<Match>{{4, 2}}));
    // The attempt from 3 finds the second من, but the ن before it is a letter, so the whole-word
    // test rejects it.
    EXPECT_EQ(Tri::matches(q(u"منمن"), q(u"من"), opts(Whole), 3), QVector<Match>{});
    // The n-th match is the n-th counted one.
    EXPECT_EQ(Tri::nthMatch(q(u"منهم من من"), q(u"من"), opts(Whole), 2), (Match{9, 2}));
    // In منهم من من the whole-word matches begin at 6 and 9, so the second is {9, 2} and there is
    // no third. An n of 0 finds nothing.
    EXPECT_FALSE(Tri::nthMatch(q(u"منهم من من"), q(u"من"), opts(Whole), 3).has_value());
    EXPECT_FALSE(Tri::nthMatch(q(u"من"), q(u"من"), opts(Loose), 0).has_value());
}

// All sixteen option masks are tried, so no flag lets an empty pattern or text produce a count.
TEST_F(Search, EmptyPatternOrTextFindsNothing)
{
    for (int f = 0; f < 16; ++f) {
        EXPECT_EQ(Tri::baht_tashkil(QString(), q(u"بسم"), opts(f)), 0);
        EXPECT_EQ(Tri::baht_tashkil(q(u"بسم"), QString(), opts(f)), 0);
        EXPECT_EQ(Tri::baht_bidaya(QString(), q(u"بسم"), opts(f)), 0);
    }
    EXPECT_EQ(Tri::baht_tashkil_3am(QString(), q(u"بسم"), start), 0);
}

TEST_F(Search, LibraryCountIgnoresExactAndIndependent)
{
    // Here exact mode would compare marks and whole-word would reject the following ه, yet
    // baht_tashkil_3am counts the match.
    EXPECT_EQ(Tri::baht_tashkil_3am(q(u"من"), q(u"م" FA u"ن" KA u"هم"), opts(Exact | Whole)), 1);
    // No step back: "aa" occurs once in "aaa", twice for the counting routine.
    EXPECT_EQ(Tri::baht_tashkil_3am(q(u"بب"), q(u"ببب"), start), 1);
    EXPECT_EQ(Tri::baht_tashkil(q(u"بب"), q(u"ببب"), start), 2);
    EXPECT_EQ(Tri::baht_tashkil_3am(q(u"ببت"), q(u"بببت"), start), 1);
    // It honours optional shadda and overlap.
    EXPECT_EQ(Tri::baht_tashkil_3am(q(u"م" FA), q(u"م" SH FA), opts(NoShadda)), 0);
    EXPECT_EQ(Tri::baht_tashkil_3am(q(u"؟؟ ؟؟"), q(u"بس كل من"), opts(NoShadda | Overlap)), 2);
}

// Only one attempt is made, at the text start. With Whole, the word end is tested after the match
// unless the pattern ends in a blank, and a leading blank adds the end test too.
TEST_F(Search, BeginsWith)
{
    const CountCase cases[] = {
        {u"بسم", u"بسم الله", Loose, 1, ""},
        {u"الله", u"بسم الله", Loose, 0, "only an attempt at the start"},
        {u"بسم", u"ب" KA u"س" SU u"م" KA u" الله", Loose, 1, "marks skipped"},
        {u"ب" FA, u"ب" KA, Loose, 0, ""},
        {u"بس", u"بسم الله", Whole, 0, "the word goes on"},
        {u"بسم", u"بسم" KA u" الله", Whole, 1, ""},
        {u"بس ", u"بس الله", Whole, 1, "x-blank needs nothing more"},
        {u" بسم", u" بسمها", Whole, 0, "a leading blank needs the end test"},
        {u" بسم", u" بسم هو", Whole, 1, ""},
        {u"بسم", u"بسم" FA, Exact, 0, "a mark after an exact beginning"},
        {u"بسم", u"بسم" DA, Exact, 1, ""},
        {u"بسم", u"بسم الله", Exact | Whole, 1, ""},
        {u"بس", u"بسم الله", Exact | Whole, 0, ""},
        {u"بسم ", u"بسم الله", Exact | Whole, 1, ""},
        {u"بسم", u"بسم", Exact | Whole, 1, "the text end is a word end"},
    };
    for (const CountCase &c : cases)
        EXPECT_EQ(Tri::baht_bidaya(q(c.pattern), q(c.text), opts(c.flags)), c.expected)
            << q(c.pattern).toStdString() << " / " << c.why;
}

// pos is 1-based: for الله, 5 is just past the word. The end holds when at most three marks follow
// and then a blank or the end of the text comes; a fourth mark or a letter breaks it.
TEST_F(Search, EndTest)
{
    struct Case
    {
        const char16_t *text;
        int pos;
        bool expected;
    };
    const Case cases[] = {
        {u"الله" SH FA KA u" x", 5, true},   // three marks, then a blank
        {u"الله" SH FA KA SU, 5, false},     // a fourth mark
        {u"الله" SH FA KA SY, 5, false},     // small yeh in fourth place is a letter
        {u"الله" FA u"م", 5, false},         // a letter after one mark
        {u"الله", 5, true},                   // past the end
        {u"الله" FA, 5, true},                // a mark, then the end
        {u"اب", 2, false},
        {u"ا 1", 2, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Tri::mostakil_alnihaya(q(c.text), c.pos), c.expected) << q(c.text).toStdString();
}

// With whole-word on, a tail preceded by a letter comes back empty. A negative n, or a count
// reaching past the text, also gives an empty tail.
TEST_F(Search, TailForEndsWithColouring)
{
    // b-kasra s-sukun m-kasra, blank, a l l-shadda-fatha h-kasra
    const QString t = q(u"ب" KA u"س" SU u"م" KA u" الل" SH FA u"ه" KA);
    // off and on differ only in the independent flag.
    const MatchOptions off = opts(Loose), on = opts(Whole);
    struct Case
    {
        int n, m;
        const MatchOptions &o;
        const char16_t *tail;
    };
    const Case cases[] = {
        {2, 2, off, u"ل" SH FA u"ه" KA},
        {2, 2, on, u""},                               // a letter before the tail
        {4, 4, off, KA u" الل" SH FA u"ه" KA},         // back to the previous letter
        {4, 4, on, u"الل" SH FA u"ه" KA},
        {7, 7, off, u"ب" KA u"س" SU u"م" KA u" الل" SH FA u"ه" KA},
        {8, 8, off, u""},                              // fewer letters than asked
        {0, 2, off, FA u"ه" KA},                       // two marks back, letters passed over
        {0, 2, on, u""},
        {0, 20, off, u""},                             // longer than the text
        {-1, 2, off, u""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Tri::qat3_nihaya(t, c.n, c.m, c.o), q(c.tail)) << c.n << "," << c.m;
    // Begins on the first character: nothing before it.
    EXPECT_EQ(Tri::qat3_nihaya(q(u"بس"), 2, 2, on), q(u"بس"));
}

// search returns the grid row found, or 0 when none. search_tabi3 continues after the row it is
// given and returns 0 with the end message once no visible row is left.
TEST_F(Search, GridSearchAndFindNext)
{
    StringGridData grid;
    grid.setColCount(3);
    const char16_t *words[] = {u"الكلمة", u"اللهم", u"الل" SH FA u"ه" KA, u"لله", u"الله", u"قال",
                               u"الله"};
    for (int r = 0; r < 7; ++r)
        grid.setCell(2, r, q(words[r]));
    grid.setRowCount(6);  // the last stored row is hidden and must not be found
    QString message;
    QString next;   // the find-next text

    // Row 1 holds اللهم and is passed over. The first hit is row 2, the diacritised form, and next
    // takes the pattern for find-next.
    EXPECT_EQ(Tri::search(grid, 2, q(u"الله"), start, message, next), 2);
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(next, q(u"الله"));
    EXPECT_EQ(Tri::search_tabi3(grid, 2, next, 2, start, message), 4);
    EXPECT_EQ(Tri::search_tabi3(grid, 2, next, 4, start, message), 0);
    EXPECT_EQ(message, q(u"إنتهت عملية البحث"));

    // A wildcard stands for one letter of the cell.
    EXPECT_EQ(Tri::search(grid, 2, q(u"ال؟ه"), start, message, next), 2);

    EXPECT_EQ(Tri::search(grid, 2, q(u"سماء"), start, message, next), 0);
    EXPECT_EQ(message, q(u"لا يوجد ما تبحث عنه في هذا الجدول"));
    EXPECT_TRUE(next.isEmpty());

    // Cancelled: nothing found, nothing said, and find-next then does nothing.
    next = q(u"الله");
    EXPECT_EQ(Tri::search(grid, 2, QString(), start, message, next), 0);
    EXPECT_TRUE(message.isEmpty());
    EXPECT_TRUE(next.isEmpty());
    EXPECT_EQ(Tri::search_tabi3(grid, 2, next, 0, start, message), 0);
    EXPECT_TRUE(message.isEmpty());
}

// Row 0 is the heading. search_2 passes over row 1's 12 and finds row 2's leading 003 before row
// 3's plain 3, and the answer 1,2 finds the 12. An empty answer finds nothing and leaves the
// message empty.
TEST_F(Search, GridNumberSearch)
{
    StringGridData grid;
    grid.setColCount(2);
    grid.setRowCount(4);
    grid.setCell(1, 0, q(u"3"));  // the heading row is not searched
    grid.setCell(1, 1, q(u"12"));
    grid.setCell(1, 2, q(u"003-آل عمران"));
    grid.setCell(1, 3, q(u"3"));
    QString message;
    EXPECT_EQ(Tri::search_2(grid, 1, q(u"3"), message), 2);
    EXPECT_EQ(Tri::search_2(grid, 1, q(u"1,2"), message), 1);
    EXPECT_EQ(Tri::search_2(grid, 1, q(u"7"), message), 0);
    EXPECT_EQ(message, q(u"لا يوجد ما تبحث عنه في هذا الجدول"));
    EXPECT_EQ(Tri::search_2(grid, 1, QString(), message), 0);
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(Tri::searchNumberPrompt(q(u"الرقم"), q(u" عنه")), q(u"أكتب الرقم المراد البحث عنه"));
    EXPECT_EQ(Tri::searchPrompt(q(u"الكلمة")), q(u"أكتب الكلمة المراد البحث عنها"));
}

// Lists use 0-based indices and -1 for nothing found. Find-next after index 1 skips اللهم at 2 and
// returns الله at 3. A further find-next returns -1 with the end message.
TEST_F(Search, ListSearchAndFindNext)
{
    const QStringList items = {q(u"قال"), q(u"الل" SH FA u"ه" KA), q(u"اللهم"), q(u"الله")};
    QString message;
    QString next;   // the find-next text
    EXPECT_EQ(Tri::search2(items, q(u"الله"), start, message, next), 1);
    EXPECT_EQ(next, q(u"الله"));
    EXPECT_EQ(Tri::search2_tabi3(items, next, 1, start, message), 3);
    EXPECT_EQ(Tri::search2_tabi3(items, next, 3, start, message), -1);
    EXPECT_EQ(message, q(u"إنتهت عملية البحث"));
    EXPECT_EQ(Tri::search2(items, q(u"سماء"), start, message, next), -1);
    EXPECT_EQ(message, q(u"لا يوجد ما تبحث عنه في هذه القائمة"));
    EXPECT_TRUE(next.isEmpty());
    EXPECT_EQ(Tri::search2(items, QString(), start, message, next), -1);
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(Tri::search2_tabi3(items, QString(), -1, start, message), -1);
    EXPECT_TRUE(message.isEmpty());
}
