/*
 * Checks the letter-code arithmetic of Tri against hand-worked values: the 36-slot code table
 * Tri::shif, letter sums and numeric orderings, signed 64-bit parsing and saturating addition,
 * factorisation and primality, and sums over grid rows above a selection. Tri::shif is global
 * state shared by every test, so the fixture zeroes it before and after each one and setCode fills
 * single slots by letter. Prime and factor results are also checked in bulk, against a
 * trial-division reference and by multiplying the factors back together. Factorisation takes an
 * optional callback that is polled during the work; when it answers true, the work stops.
 */
#include "StringGrid.h"
#include "TriCodes.h"
#include "TriLetters.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

class Codes : public ::testing::Test
{
protected:
    void SetUp() override { Tri::shif.fill(0); }
    void TearDown() override { Tri::shif.fill(0); }
    // Goes through codeSlot, the lookup the routines themselves use, so a test can name a letter
    // rather than a slot index.
    static void setCode(char16_t letter, qint64 value) { Tri::shif[Tri::codeSlot(QChar(letter))] = value; }
};

QString q(const char16_t *s) { return QString::fromUtf16(s); }

// Plain trial division, the reference the fast routines are checked against.
bool slowPrime(qint64 n)
{
    if (n < 2)
        return false;
    // Stops at the square root because any composite n has a divisor d with d*d <= n. It is only
    // called with n up to 30000, so d*d cannot overflow.
    for (qint64 d = 2; d * d <= n; ++d) {
        if (n % d == 0)
            return false;
    }
    return true;
}

} // namespace

TEST_F(Codes, SlotsFollowTheLetterOrder)
{
    ASSERT_EQ(Tri::kCodeLetters.size(), 36);
    // Slot k belongs to the k-th letter of kCodeLetters, which keeps the table order and the
    // lookup in step.
    for (int k = 0; k < 36; ++k)
        EXPECT_EQ(Tri::codeSlot(Tri::kCodeLetters.at(k)), k) << k;
    // ى and ي are two letters with two slots.
    EXPECT_EQ(Tri::codeSlot(QChar(0x064A)), 27);
    EXPECT_EQ(Tri::codeSlot(QChar(0x0649)), 32);
    // No code: tatweel, the rare letters U+063B..U+063F, marks, blanks, digits, others.
    for (char16_t u : {u'\u0640', u'\u063B', u'\u063F', u'\u0620', u'\u064B', u'\u0670', u'\u06E6',
                       u'\u0671', u' ', u'1', u'a'})
        EXPECT_EQ(Tri::codeSlot(QChar(u)), -1) << int(u);
    // The default table is all zeros.
    for (qint64 v : Tri::shif)
        EXPECT_EQ(v, 0);
}

TEST_F(Codes, SumsAndNumericOrdering)
{
    EXPECT_EQ(Tri::jomal(q(u"بِسْمِ اللَّهِ")), 0);
    EXPECT_EQ(Tri::tartib_ra9mi(q(u"بسم")), QStringLiteral("0.0.0"));

    setCode(0x0627, 1);    // ا
    setCode(0x0628, 2);    // ب
    setCode(0x064A, 10);   // ي
    setCode(0x0649, 100);  // ى
    setCode(0x0629, -7);   // ة
    struct Case { const char16_t *text; qint64 sum; const char16_t *order; };
    // With ا=1 and ب=2, باب sums to 2+1+2 = 5, and its order lists each coded letter's value in
    // text order, 2.1.2. A text with no coded letters gives a sum of 0 and an empty order.
    const Case cases[] = {
        {u"باب", 5, u"2.1.2"},
        {u"بَابٌ ـ 12", 5, u"2.1.2"},   // marks, blanks, tatweel and digits add nothing
        {u"ي", 10, u"10"},
        {u"ى", 100, u"100"},
        {u"ة", -7, u"-7"},
        {u"", 0, u""},
        {u"ـ ٰ", 0, u""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Tri::jomal(q(c.text)), c.sum) << q(c.text).toStdString();
        EXPECT_EQ(Tri::tartib_ra9mi(q(c.text)), q(c.order)) << q(c.text).toStdString();
    }
}

TEST_F(Codes, SumsWidenAndSaturate)
{
    setCode(0x0627, 2147483647);
    // Three times 2147483647 is 6442450941, which is only right if the sum is carried in 64 bits.
    EXPECT_EQ(Tri::jomal(q(u"ااا")), 3 * qint64(2147483647));   // no 32-bit wrap
    setCode(0x0627, kMax);
    // kMax + kMax clamps at kMax instead of wrapping to a negative value, and kMin + kMin likewise
    // clamps at kMin.
    EXPECT_EQ(Tri::jomal(q(u"اا")), kMax);
    setCode(0x0627, kMin);
    EXPECT_EQ(Tri::jomal(q(u"اا")), kMin);
}

TEST_F(Codes, ColumnNumbersAreSigned64Bit)
{
    struct Case { const char *text; qint64 expected; };
    const Case cases[] = {
        {"-500", -500},
        {"3000000000", 3000000000LL},
        {"9223372036854775807", kMax},
        {"9223372036854775808", kMax},                // saturates
        {"123456789012345678901234567890", kMax},
        {"-9223372036854775808", kMin},
        {"-99999999999999999999", kMin},
        {"  -7", -7},                                 // blanks before the sign
        {"12-4", 124},                                // a sign inside is skipped like any other character
        {"003-x", 3},
        {"-", 0},
        {"", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Tri::numberall64(QString::fromLatin1(c.text)), c.expected) << c.text;

    EXPECT_EQ(Tri::addSaturated(kMax, 1), kMax);
    EXPECT_EQ(Tri::addSaturated(kMin, -1), kMin);
    // The exact sum kMax + kMin is -1 and fits in 64 bits, so no clamping applies.
    EXPECT_EQ(Tri::addSaturated(kMax, kMin), -1);
    EXPECT_EQ(Tri::addSaturated(-5, 3), -2);
}

TEST_F(Codes, Factorisation)
{
    struct Case { qint64 n; const char *text; };
    const Case cases[] = {
        {kMin, "0"},
        {-360, "0"},
        {-1, "0"},
        {0, "0"},
        {1, "1"},
        {2, "2"},
        {4, "2.2"},
        {97, "97"},
        {360, "2.2.2.3.3.5"},
        {1000000007, "1000000007"},
        {2147483647, "2147483647"},
        {qint64(2147483647) * 2147483629, "2147483629.2147483647"},
        {qint64(3037000493) * 3037000493, "3037000493.3037000493"},
        {kMax, "7.7.73.127.337.92737.649657"},
        {kMax - 24, "9223372036854775783"},                   // the largest 63-bit prime
    };
    for (const auto &c : cases)
        EXPECT_EQ(Tri::tahleel(c.n), QString::fromLatin1(c.text)) << c.n;
    QStringList twos;
    for (int i = 0; i < 62; ++i)
        twos << QStringLiteral("2");
    // 2^62 gives the longest factor list a positive 63-bit value can have: 62 twos joined by dots.
    EXPECT_EQ(Tri::tahleel(qint64(1) << 62), twos.join(QLatin1Char('.')));
}

TEST_F(Codes, Primality)
{
    struct Case { qint64 n; bool prime; };
    const Case cases[] = {
        {kMin, false}, {-7, false}, {0, false}, {1, false}, {2, true}, {3, true}, {9, false},
        {97, true}, {561, false},                          // Carmichael number
        {3215031751, false},                               // strong pseudoprime to 2, 3, 5, 7
        {2147483647, true},
        {qint64(3037000493) * 3037000493, false},
        {kMax, false}, {kMax - 24, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Tri::prime(c.n), c.prime) << c.n;
}

// Every factor list multiplies back to its number, is ascending and holds only primes;
// primality agrees with plain trial division.
TEST_F(Codes, AgreesWithTrialDivision)
{
    std::vector<qint64> numbers;
    for (qint64 n = -5; n <= 30000; ++n)
        numbers.push_back(n);
    for (qint64 n = kMax - 300; n < kMax; ++n)
        numbers.push_back(n);
    numbers.push_back(kMax);
    for (qint64 n : numbers) {
        const std::vector<qint64> factors = Tri::prime_factors(n);
        if (n < 2) {
            EXPECT_TRUE(factors.empty()) << n;
            continue;
        }
        // The product is held in 128 bits so that a factor list whose true product exceeds 64 bits
        // cannot wrap around and equal n by chance. __extension__ keeps pedantic builds quiet
        // about the non-standard type.
        __extension__ __int128 product = 1;
        for (size_t i = 0; i < factors.size(); ++i) {
            product *= factors[i];
            ASSERT_TRUE(Tri::prime(factors[i])) << n << " factor " << factors[i];
            if (i) {
                ASSERT_LE(factors[i - 1], factors[i]) << n;
            }
        }
        ASSERT_TRUE(product == n) << n;
        // Trial division is only affordable for the small range. The values near kMax rely on the
        // factor checks alone.
        if (n <= 30000) {
            ASSERT_EQ(Tri::prime(n), slowPrime(n)) << n;
        }
    }
}

TEST_F(Codes, FactorisationCanBeCancelled)
{
    const qint64 n = qint64(2147483647) * 2147483629;
    int calls = 0;
    // A callback that answers true cancels the work: tahleel returns an empty string. The count
    // shows that the callback is polled at least once.
    EXPECT_EQ(Tri::tahleel(n, [&] { ++calls; return true; }), QString());
    EXPECT_GE(calls, 1);
    EXPECT_TRUE(Tri::prime_factors(n, [] { return true; }).empty());
    // Answering false lets the product of two large primes factor to completion.
    EXPECT_EQ(Tri::tahleel(n, [] { return false; }), QStringLiteral("2147483629.2147483647"));
}

TEST_F(Codes, SumsOverRowsAboveSelection)
{
    StringGridData grid;
    grid.setColCount(9);
    const char *words[] = {"الكلمات", "3", "4", "x", "5", "100"};
    const char16_t *texts[] = {u"", u"بسم", u"الله", u"", u"الرحمن", u"الرحيم"};
    // Row 0 holds the headings. Column 5 holds word counts, column 4 holds texts, and column 1
    // holds the row's own index.
    for (int r = 0; r < 6; ++r) {
        grid.setCell(5, r, QString::fromUtf8(words[r]));
        grid.setCell(4, r, q(texts[r]));
        grid.setCell(1, r, QString::number(r));
    }
    grid.setRowCount(5);   // row 5 is stored but not shown
    struct Case { int top; qint64 words, letters; };
    // Sums cover rows 1 to top-1. For example, top 3 gives 3+4 = 7 words and 3+4 = 7 letters, and
    // top 5 adds the 5 and the six letters of الرحمن, for 12 and 13.
    const Case cases[] = {
        {1, 0, 0},
        {0, 0, 0},
        {2, 3, 3},
        {3, 7, 7},
        {5, 12, 13},   // "x" and an empty text add nothing
        {9, 12, 13},   // never beyond the shown rows
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Tri::a3dad_sabika(grid, 5, c.top), c.words) << c.top;
        EXPECT_EQ(Tri::_a3dad_sabika(grid, c.top, true, {}), c.letters) << c.top;
    }
    // Sums stop at the 64-bit limits instead of wrapping.
    StringGridData big;
    big.setColCount(9);
    big.setRowCount(3);
    big.setCell(5, 1, QString::number(kMax));
    big.setCell(5, 2, QString::number(kMax));
    // Rows 1 and 2 each hold kMax, and their sum stays at kMax.
    EXPECT_EQ(Tri::a3dad_sabika(big, 5, 3), kMax);
    big.setCell(5, 1, QString::number(kMin));
    big.setCell(5, 2, QString::number(kMin));
    EXPECT_EQ(Tri::a3dad_sabika(big, 5, 3), kMin);

    // Surah mode reads the surah texts of the numbers in column 1.
    auto surahText = [](int k) { return QString(k * 10, QChar(0x0628)); };
    // surahText(k) is k*10 copies of ب, so rows 1 to 3, numbered 1, 2 and 3, give 10+20+30 = 60.
    EXPECT_EQ(Tri::_a3dad_sabika(grid, 4, false, surahText), 60);
    EXPECT_EQ(Tri::_a3dad_sabika(grid, 1, false, surahText), 0);
}
