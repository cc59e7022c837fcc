// Divisors and the divisor list, checked against a naive loop and hand-written lists.
#include "Numbers.h"

#include <gtest/gtest.h>


namespace {

using Numbers::divisors;

// Trial division up to the square root: each divisor k goes on the low list in rising order and
// its partner n/k at the front of the high list, so low + high ascends; for 36, low is 1 2 3 4 6
// and high is 9 12 18 36. Zero gives an empty list.
QVector<qint64> naiveDivisors(qint64 n)
{
    QVector<qint64> low, high;
    for (qint64 k = 1; k * k <= n; ++k)
        if (n % k == 0) {
            low.append(k);
            // Keeps the root of a square, 6 for 36, from being listed twice.
            if (n / k != k)
                high.prepend(n / k);
        }
    return low + high;
}

} // namespace

TEST(Numbers, DivisorsMatchANaiveLoop)
{
    EXPECT_TRUE(divisors(0)->isEmpty());
    for (const qint64 n : {1LL, 2LL, 12LL, 36LL, 97LL, 360LL, 1024LL, 999999LL, 735134400LL,
                            963761198400LL, 999999999989LL, 999999999999LL})
        EXPECT_EQ(*divisors(n), naiveDivisors(n)) << n;
    // 2^6 3^4 5^2 7 11 13 17 19 23: 7 * 5 * 3 * 2^6 divisors.
    EXPECT_EQ(divisors(963761198400LL)->size(), 6720);
}

TEST(Numbers, CancelStopsTheDivisors)
{
    const qint64 semiprime = 2147483647LL * 2147483629LL;
    // A cancel callback that answers true yields a result that tests false; one that answers false
    // lets all four divisors be found.
    EXPECT_FALSE(divisors(semiprime, [] { return true; }));
    EXPECT_EQ(*divisors(semiprime, [] { return false; }),
              (QVector<qint64>{1, 2147483629LL, 2147483647LL, semiprime}));
    // Numbers finished by the small primes never ask.
    EXPECT_EQ(*divisors(360, [] { return true; }), naiveDivisors(360));
}

TEST(Numbers, DivisorList)
{
    const QString head = QStringLiteral("عدد قواسم العدد ");
    struct Case { QString typed; qint64 n; QString list; };
    // The number is kept as typed, "007" included, and zero gets a sentence of its own instead of
    // a list.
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
