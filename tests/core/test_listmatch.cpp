// The item list's matchers: what they count, what they leave of the scan text, and that they
// end on any item (empty, a single blank, marks only).
#include "ListMatch.h"

#include <gtest/gtest.h>

namespace {

// These are Arabic marks by code point: fatha, kasra, damma, sukun, shadda and dagger alif. As
// adjacent u"" literals they concatenate with letters into one UTF-16 string.
#define FA u"\u064E"
#define KA u"\u0650"
#define DM u"\u064F"
#define SU u"\u0652"
#define SH u"\u0651"
#define DA u"\u0670"

// MatchOptions is positional here. The cases show the first field as exact matching, the second as
// whole words and the third as optional shadda (NoShadda differs from Loose only there). The
// fourth field is false and the fifth true in all five sets.
const Tri::MatchOptions Loose{false, false, true, false, true};
const Tri::MatchOptions NoShadda{false, false, false, false, true};
const Tri::MatchOptions LooseWhole{false, true, true, false, true};
const Tri::MatchOptions Exact{true, false, false, false, true};
const Tri::MatchOptions ExactWhole{true, true, false, false, true};

QString q(const char16_t *s) { return QString::fromUtf16(s); }

struct BlankCase {
    const char16_t *pattern;
    const char16_t *text;
    Tri::MatchOptions o;
    int count;
    const char16_t *left;  // the scan text afterwards
    const char *what;
};

// baht_tashkil3 returns how many matches it counted and puts one blank in place of each counted
// match, marks inside it included, so a later item sees only what is left.
TEST(ListMatch, BlanksEachCountedMatch)
{
    // In "بببت", the attempt for "ببت" at the first ب fails on its third letter. The scan resumes
    // at the second ب rather than after the failed stretch, so the match is still found and "ب "
    // is left. Likewise, blanking "ا ب" in "اا بب" leaves "ا ب", which is not counted again.
    const BlankCase cases[] = {
        {u"بسم", u"ب" KA u"س" SU u"م" KA u" الله", Loose, 1, u" " KA u" الله",
         "marks inside the match go with it, the rest of the text stays"},
        {u"ل" FA, u"ل" SH FA u"ه", Loose, 1, u" ه", "optional shadda skipped"},
        {u"ل" FA, u"ل" SH FA u"ه", NoShadda, 0, u"ل" SH FA u"ه", "shadda not optional"},
        {u"ل" DA, u"ل" SH FA DA u"ه", Loose, 1, u" ه", "the dagger alif waits over other marks"},
        {u"ب", u"ب" FA u"ت ب", Loose, 2, u" " FA u"ت  ", "marks after a match stay"},
        {u"ب؟", u"بت ب؟", Loose, 1, u"بت  ", "the wildcard is an ordinary character"},
        {u"ببت", u"بببت", Loose, 1, u"ب ", "a failed attempt loses no occurrence"},
        {u"بسم", u"بسم" FA, Exact, 0, u"بسم" FA, "exact: a stretch followed by a fatha is not counted"},
        {u"بسم", u"بسم" DA, Exact, 1, u" " DA, "exact: one followed by a dagger alif is"},
        {u"من", u"من" FA SH u" ت", LooseWhole, 1, u" " FA SH u" ت", "whole word: two marks may follow, and stay"},
        {u"من", u"من" FA SH KA u" ت", LooseWhole, 0, u"من" FA SH KA u" ت", "whole word: three may not"},
        {u"من", u"منهم من", LooseWhole, 1, u"منهم  ", "whole word: inside a word it is not counted"},
        {u"ب", u"ب ب", LooseWhole, 2, u"   ", "whole word after a blank put in"},
        {u"من", u"من منهم", ExactWhole, 1, u"  منهم", "exact whole word"},
        {u"ن ", u"ن ن ", Loose, 2, u"  ", "phrases blanked one after the other"},
        {u"ا ب", u"اا بب", Loose, 1, u"ا ب", "the blank put in is never matched again"},
        {FA, u"ب" FA u"ت" FA, Loose, 2, u"ب ت ", "a mark alone"},
    };
    for (const BlankCase &c : cases) {
        QString scan = q(c.text);
        EXPECT_EQ(ListMatch::baht_tashkil3(q(c.pattern), scan, c.o), c.count) << c.what;
        EXPECT_EQ(scan, q(c.left)) << c.what;
    }
}

TEST(ListMatch, ALaterItemCannotUseWhatAnEarlierOneTook)
{
    // The longer item first: the shorter one inside it is not found again.
    QString scan = q(u"الرحمن الرحيم");
    // After "الرحمن" becomes a blank the text is "  الرحيم". "رحمن" no longer appears, and "رحيم"
    // then leaves "  ال ".
    EXPECT_EQ(ListMatch::baht_tashkil3(u"الرحمن", scan, Loose), 1);
    EXPECT_EQ(ListMatch::baht_tashkil3(u"رحمن", scan, Loose), 0);
    EXPECT_EQ(ListMatch::baht_tashkil3(u"رحيم", scan, Loose), 1);
    EXPECT_EQ(scan, q(u"  ال "));
}

struct CutCase {
    const char16_t *pattern;
    const char16_t *text;
    Tri::MatchOptions o;
    bool phraseList;
    bool found;
    const char16_t *left;
    const char *what;
};

// baht_tashkil4 reports whether a counted match exists. On success the scan text becomes what
// follows the first such match, or the match and what follows for a phrase list. On failure the
// text is left whole.
TEST(ListMatch, CutsAfterTheFirstCountedMatch)
{
    const CutCase cases[] = {
        {u"ب", u"تبت", Loose, false, true, u"ت", "what follows the match"},
        {u"ب", u"ب" FA u"ت", Loose, false, true, FA u"ت", "marks after the match stay"},
        {u"ا ب", u"ج ا ب ج", Loose, true, true, u"ا ب ج", "a phrase list keeps the match"},
        {u"ا ب", u"ج ا ب ج", Loose, false, true, u" ج", "a word list does not"},
        {u"من", u"منهم من هم", LooseWhole, false, true, u" هم", "the first whole word"},
        {u"بت", u"بتك", Exact, false, true, u"ك", "exact"},
        {u"سم", u"بسم", Loose, false, true, u"", "to the end"},
        {u"كت", u"بسم", Loose, false, false, u"بسم", "not found: the text stays whole"},
    };
    for (const CutCase &c : cases) {
        QString scan = q(c.text);
        EXPECT_EQ(ListMatch::baht_tashkil4(q(c.pattern), scan, c.o, c.phraseList), c.found) << c.what;
        EXPECT_EQ(scan, q(c.left)) << c.what;
    }
}

TEST(ListMatch, ItemsInOrderFindTheSecondOnlyAfterTheFirst)
{
    // The first call cuts "بسم" to nothing, so "سم" is not found. In "تب بت", ب at index 1 leaves
    // " بت", and ت then leaves "".
    QString scan = q(u"بسم");
    EXPECT_TRUE(ListMatch::baht_tashkil4(u"بسم", scan, Loose, false));
    EXPECT_FALSE(ListMatch::baht_tashkil4(u"سم", scan, Loose, false));
    scan = q(u"تب بت");
    EXPECT_TRUE(ListMatch::baht_tashkil4(u"ب", scan, Loose, false));
    EXPECT_TRUE(ListMatch::baht_tashkil4(u"ت", scan, Loose, false));
    EXPECT_EQ(scan, q(u""));
}

TEST(ListMatch, EveryItemEnds)
{
    // Items that a loaded or imported list may hold. None may hang either matcher; an empty
    // pattern matches nothing.
    const QString items[] = {QString(), q(u" "), q(u"   "), q(FA), q(SH FA), q(DA)};
    const Tri::MatchOptions options[] = {Loose, NoShadda, LooseWhole, Exact, ExactWhole};
    const QString text = q(u"ب" SH FA u" " DA u"  ت" KA u" ");
    for (const QString &item : items) {
        for (const Tri::MatchOptions &o : options) {
            QString scan = text;
            // Every item must return under every option set, with a count no larger than the text
            // length, and 0 for an empty item.
            const int n = ListMatch::baht_tashkil3(item, scan, o);
            EXPECT_LE(n, text.size());
            if (item.isEmpty())
                EXPECT_EQ(n, 0);
            for (bool phrases : {false, true}) {
                QString cut = text;
                const bool found = ListMatch::baht_tashkil4(item, cut, o, phrases);
                // A cut that finds nothing must leave the text untouched.
                EXPECT_TRUE(found || cut == text);
            }
        }
    }
    QString scan = q(u"ا ب ج");
    // A lone blank is counted at both blanks of "ا ب ج", and replacing each with a blank leaves
    // the text as it was.
    EXPECT_EQ(ListMatch::baht_tashkil3(u" ", scan, Loose), 2);
    EXPECT_EQ(scan, q(u"ا ب ج"));
    // searchable rejects empty and all-blank items but accepts a single mark.
    EXPECT_FALSE(ListMatch::searchable(u""));
    EXPECT_FALSE(ListMatch::searchable(u"   "));
    EXPECT_TRUE(ListMatch::searchable(FA));
}

} // namespace
