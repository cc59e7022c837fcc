// Prime factorisation, primality and divisors, checked against hand-written factor lists
// (multiplied back in the test) and against naive trial division.
#include "Numbers.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

using Numbers::divisors;
using Numbers::primeFactors;

bool naivePrime(quint64 n)
{
    if (n < 2)
        return false;
    for (quint64 d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

QVector<quint64> naiveFactors(quint64 n)
{
    QVector<quint64> f;
    for (quint64 d = 2; d * d <= n; ++d)
        while (n % d == 0) {
            f.append(d);
            n /= d;
        }
    if (n > 1)
        f.append(n);
    return f;
}

QVector<quint64> naiveDivisors(quint64 n)
{
    QVector<quint64> low, high;
    for (quint64 k = 1; k * k <= n; ++k)
        if (n % k == 0) {
            low.append(k);
            if (n / k != k)
                high.prepend(n / k);
        }
    return low + high;
}

} // namespace

// Each row: prime factors written by hand; the number is their product.
TEST(Numbers, LargeNumbersFactoriseIntoTheirPrimes)
{
    const std::vector<std::vector<quint64>> table = {
        {2, 2, 2, 3, 3, 5},                                   // 360
        {97},
        {9223372036854775783ULL},                             // the largest prime below 2^63
        {7, 7, 73, 127, 337, 92737, 649657},                  // 2^63 - 1
        {3, 5, 17, 257, 641, 65537, 6700417},                 // 2^64 - 1
        {1000000007ULL, 1000000007ULL},                       // a prime squared
        {4294967279ULL, 4294967291ULL},                       // two primes just below 2^32
        {71, 839, 1471, 6857},
        {151, 751, 28351},                                    // strong pseudoprime to 2, 3, 5, 7
        std::vector<quint64>(62, 2),                          // 2^62
        {3037000493ULL, 3037000493ULL},                       // near the square root of 2^63
        {999999937ULL, 9999999967ULL},                        // a semiprime near 10^19
    };
    for (const std::vector<quint64> &primes : table) {
        quint64 n = 1;
        for (const quint64 p : primes)
            n *= p;
        const auto got = primeFactors(n);
        ASSERT_TRUE(got) << n;
        EXPECT_EQ(*got, QVector<quint64>(primes.begin(), primes.end())) << n;
        for (const quint64 p : primes) {
            EXPECT_TRUE(Numbers::isPrime(p)) << p;
            if (p < 10000000000000ULL)
                EXPECT_TRUE(naivePrime(p)) << p;  // the hand-written list itself
        }
        EXPECT_EQ(Numbers::isPrime(n), primes.size() == 1) << n;
    }
}

TEST(Numbers, SmallNumbersMatchTrialDivision)
{
    EXPECT_TRUE(primeFactors(0)->isEmpty());
    EXPECT_TRUE(primeFactors(1)->isEmpty());
    for (quint64 n = 2; n < 20000; ++n) {
        EXPECT_EQ(*primeFactors(n), naiveFactors(n)) << n;
        EXPECT_EQ(Numbers::isPrime(n), naivePrime(n)) << n;
    }
    // Around a million, where the division by small primes stops.
    for (quint64 n = 990000; n < 1030000; ++n)
        ASSERT_EQ(*primeFactors(n), naiveFactors(n)) << n;
}

TEST(Numbers, DivisorsMatchANaiveLoop)
{
    EXPECT_TRUE(divisors(0)->isEmpty());
    for (const quint64 n : {1ULL, 2ULL, 12ULL, 36ULL, 97ULL, 360ULL, 1024ULL, 999999ULL, 735134400ULL,
                            963761198400ULL, 999999999989ULL, 999999999999ULL})
        EXPECT_EQ(*divisors(n), naiveDivisors(n)) << n;
    // 2^6 3^4 5^2 7 11 13 17 19 23: 7 * 5 * 3 * 2^6 divisors.
    EXPECT_EQ(divisors(963761198400ULL)->size(), 6720);
}

TEST(Numbers, CancelStopsTheFactorisation)
{
    const quint64 semiprime = 4294967279ULL * 4294967291ULL;
    int asked = 0;
    EXPECT_FALSE(primeFactors(semiprime, [&] { return ++asked > 0; }));
    EXPECT_GE(asked, 1);
    EXPECT_FALSE(divisors(semiprime, [] { return true; }));
    // Numbers finished by the small primes never ask.
    EXPECT_TRUE(primeFactors(360, [] { return true; }));
}

TEST(Numbers, FactorLineAndDivisorList)
{
    EXPECT_EQ(Numbers::factorLine({2, 2, 2, 3, 3, 5}), QStringLiteral("2.2.2.3.3.5"));
    EXPECT_EQ(Numbers::factorLine({97}), QStringLiteral("97"));
    EXPECT_EQ(Numbers::factorLine({}), QString());

    const QString head = QStringLiteral("عدد قواسم العدد ");
    struct Case { QString typed; quint64 n; QString list; };
    const Case cases[] = {
        {"12", 12, head + "12 هو 6 وهي على الترتيب :\n 1  2  3  4 6 12 "},
        {"36", 36, head + "36 هو 9 وهي على الترتيب :\n 1  2  3  4  6  9 12 18 36 "},
        {"007", 7, head + "007 هو 2 وهي على الترتيب :\n 1  7 "},
        {"1", 1, head + "1 هو 1 وهي على الترتيب :\n 1  "},
        {"0", 0, QStringLiteral("كل الأعداد الطبيعية ما عدا الصفر")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Numbers::divisorList(c.typed, c.n, *divisors(c.n)), c.list) << c.typed.toStdString();
}
