// What the typed-text window computes (the selection read-out, the word tallies of its menu)
// and the word-sort window's extra tallies (summary merge, complementary words), against
// figures counted here by hand or with a simple independent count.
#include "ResultRows.h"
#include "Tri.h"
#include "TypedText.h"
#include "WordSortExtras.h"

#include "TallyPairs.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Prime factors by trial division, joined by ".".
QString factors(qint64 n)
{
    QStringList out;
    for (qint64 p = 2; p * p <= n; ++p)
        for (; n % p == 0; n /= p)
            out << QString::number(p);
    if (n > 1 || out.isEmpty())
        out << QString::number(n);
    return out.join(QLatin1Char('.'));
}

// Codes 1, 2, 3 ... in the order of the 36 code letters, set for one test.
class SlotCodes
{
public:
    SlotCodes()
    {
        saved = Tri::shif;
        for (int k = 0; k < 36; ++k)
            Tri::shif[k] = k + 1;
    }
    ~SlotCodes() { Tri::shif = saved; }
    // The code of a letter under these codes, found by its place in the alphabet written here.
    static qint64 code(QChar c)
    {
        static const QString alphabet = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهويءأإآىئؤة");
        return alphabet.indexOf(c) + 1;
    }

private:
    std::array<qint64, 36> saved{};
};

TEST(TypedTextReadout, WordsLettersAndCodeOfASelection)
{
    SlotCodes codes;
    const QString sel = QStringLiteral("بسم الله");
    // ب 2, س 12, م 24, ا 1, ل 23, ل 23, ه 26: sum 111 = 3.37
    qint64 sum = 0;
    QStringList ordering;
    for (const QChar c : sel)
        if (c != u' ') {
            sum += SlotCodes::code(c);
            ordering << QString::number(SlotCodes::code(c));
        }
    ASSERT_EQ(sum, 111);
    const QString base = QStringLiteral("عدد الكلمات 2    عدد الحروف 7");
    struct Case {
        const char *what;
        bool code, numeric;
        QString expected;
    };
    const Case cases[] = {
        {"counts only", false, false, base},
        {"code sum with its factors", true, false,
         base + QStringLiteral("     حساب الشيفرة 111 = ") + factors(111)},
        {"numeric ordering", true, true, base + QStringLiteral("     الترتيب الرقمي ") + ordering.join(QLatin1Char('.'))},
        {"numeric ordering needs code computation", false, true, base},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TypedText::readout(sel, c.code, c.numeric), c.expected) << c.what;
}

TEST(TypedTextReadout, LineEndsAndSelectionsWithoutLetters)
{
    // The text box gives its line ends as paragraph separators: two lines, three words.
    EXPECT_EQ(TypedText::readout(QStringLiteral("قال\u2029رب اغفر"), false, false),
              QStringLiteral("عدد الكلمات 3    عدد الحروف 9"));
    for (const QString &none : {QString(), QStringLiteral(" "), QStringLiteral("12, 3."), QStringLiteral("\u2029 ")})
        EXPECT_TRUE(TypedText::readout(none, true, false).isEmpty()) << qPrintable(none);
}

TEST(TypedTextTally, RulesOnAFixture)
{
    using TypedText::Rule;
    // كتب twice, كتاب, كاتب, مكتوب, كتبت; the rows count words, not occurrences inside a word.
    const QString text = QStringLiteral("كتب الكتاب كتاب كاتب مكتوب كتبت كتب، كتبتكتب");
    Tri::MatchOptions loose;
    loose.exact = true;
    Tri::MatchOptions whole = loose;
    whole.independent = true;
    struct Case {
        const char *what;
        TypedText::Query q;
        Pairs expected;
    };
    const Case cases[] = {
        {"begins", {Rule::Begins, QStringLiteral("كتب"), {}, loose},
         {{QStringLiteral("كتب"), 2}, {QStringLiteral("كتبت"), 1}, {QStringLiteral("كتبتكتب"), 1}}},
        {"begins, whole words only: exactly three letters", {Rule::Begins, QStringLiteral("كتب"), {}, whole},
         {{QStringLiteral("كتب"), 2}}},
        {"ends", {Rule::Ends, QStringLiteral("تب"), {}, loose},
         {{QStringLiteral("كتب"), 2}, {QStringLiteral("كاتب"), 1}, {QStringLiteral("كتبتكتب"), 1}}},
        {"begins and ends", {Rule::BeginsAndEnds, QStringLiteral("ك"), QStringLiteral("ب"), loose},
         {{QStringLiteral("كتب"), 2}, {QStringLiteral("كتاب"), 1}, {QStringLiteral("كاتب"), 1}, {QStringLiteral("كتبتكتب"), 1}}},
        {"contains: a word holding it twice counts once", {Rule::Contains, QStringLiteral("كتب"), {}, loose},
         {{QStringLiteral("كتب"), 2}, {QStringLiteral("كتبت"), 1}, {QStringLiteral("كتبتكتب"), 1}}},
    };
    for (const Case &c : cases) {
        const ResultFill f = TypedText::tally(text, c.q, false);
        Pairs got;
        for (const Results::Row &r : f.rows)
            got.emplace_back(r.item, r.repetition);
        EXPECT_EQ(got, c.expected) << c.what;
        EXPECT_EQ(f.source, ResultFill::Source::TypedText) << c.what;
    }
    const TypedText::Query both{Rule::BeginsAndEnds, QStringLiteral("ك"), QStringLiteral("ب"), loose};
    EXPECT_EQ(TypedText::title(both),
              QStringLiteral("إحصاء كل الكلمات التي تبدأ بـ *ك*   وتنتهي بـ *ب*  في النص المعروض"));
    EXPECT_EQ(TypedText::tally(text, both, false).colour, QStringList({QStringLiteral("ك"), QStringLiteral("ب")}));
    EXPECT_TRUE(TypedText::tally(text, {Rule::Contains, QStringLiteral("زز"), {}, loose}, false).rows.isEmpty());
}

TEST(TypedTextTally, WordByWordKeepsRepeats)
{
    const ResultFill f = TypedText::wholeText(QStringLiteral("قال قال\nرب"), true, false);
    ASSERT_EQ(f.rows.size(), 3);
    EXPECT_EQ(f.listing, Results::Listing::Detailed);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.rows.at(i).repetition, 1);
    EXPECT_EQ(f.rows.at(0).item, f.rows.at(1).item);
    EXPECT_EQ(f.caption, TypedText::kWholeTextCaption);
}

TEST(WordSortExtras, MergeReadsTheSourceOrder)
{
    // A word-by-word listing of ten words, ب three times, shown sorted by its letters: the
    // merge still follows the text order.
    const QStringList words = {QStringLiteral("أ"), QStringLiteral("ب"), QStringLiteral("جج"), QStringLiteral("ب"),
                               QStringLiteral("د"), QStringLiteral("هه"), QStringLiteral("ب"), QStringLiteral("و"),
                               QStringLiteral("ز"), QStringLiteral("ح")};
    Results::Rows rows = Results::fromList(words, false);
    Results::sortRows(rows, Results::Sort::Letters, false);
    ASSERT_NE(rows.first().item, words.first());
    const Words::Tally t = WordSortExtras::merge(rows);
    const Pairs expected = {{QStringLiteral("أ"), 1}, {QStringLiteral("ب"), 3}, {QStringLiteral("جج"), 1},
                            {QStringLiteral("د"), 1}, {QStringLiteral("هه"), 1}, {QStringLiteral("و"), 1},
                            {QStringLiteral("ز"), 1}, {QStringLiteral("ح"), 1}};
    EXPECT_EQ(pairs(t), expected);
    EXPECT_EQ(t.occurrences, 10);
}

TEST(WordSortExtras, ComplementHoldsTheOtherWords)
{
    const Results::Rows table = Results::fromList({QStringLiteral("قال"), QStringLiteral("رب")}, false);
    // Table words are compared exactly: قالَ with its vowel is another word.
    const QString scope = QStringLiteral("قال رب اغفر لي قال قالَ\nاغفر");
    const Words::Tally t = WordSortExtras::complement(scope, table);
    const Pairs expected = {{QStringLiteral("اغفر"), 2}, {QStringLiteral("لي"), 1}, {QStringLiteral("قالَ"), 1}};
    EXPECT_EQ(pairs(t), expected);
    EXPECT_EQ(t.occurrences, 4);
    EXPECT_TRUE(WordSortExtras::complement(QStringLiteral("رب قال"), table).isEmpty());
}

TEST(WordSortExtras, ComplementTitleNamesItsScope)
{
    const QString head = QStringLiteral("إحصاء كل الكلمات المكمِّلة");
    struct Case {
        WordSort::EndingInput in;
        QString expected;
    };
    const Case cases[] = {
        {{false, true, 7, {}}, head + QStringLiteral(" في القرآن الكريم كله ")},
        {{true, true, 6236, {}}, head + QStringLiteral(" في القرآن الكريم كله ")},
        {{true, true, 7, {}}, head + QStringLiteral("   في 7  آية المعروضة في جدول الآيات")},
        {{true, false, 3, QStringLiteral("البقرة")}, head + QStringLiteral("   في سورة البقرة")},
        {{false, false, 3, QStringLiteral("البقرة")}, head + QStringLiteral(" في القرآن الكريم كله ")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WordSortExtras::complementTitle(c.in), c.expected);
}

} // namespace
