/*
 * Builds every divisor of a number from its prime factors and formats the list the number analysis
 * window shows.
 */
#include "Numbers.h"

#include <algorithm>

namespace Numbers {

std::optional<QVector<qint64>> divisors(qint64 n, const Tri::CancelFn &cancelled)
{
    QVector<qint64> result;
    if (n < 1)
        return result;
    const std::vector<qint64> factors = Tri::prime_factors(n, cancelled);
    // Only n = 1 has no prime factors, so an empty result for n > 1 means the factoring was
    // cancelled.
    if (n > 1 && factors.empty())
        return std::nullopt;  // cancelled
    result.append(1);
    for (size_t i = 0; i < factors.size();) {
        const qint64 p = factors[i];
        int exponent = 0;
        for (; i < factors.size() && factors[i] == p; ++i)
            ++exponent;
        // Each run of equal factors multiplies the divisors found so far by each power of its
        // prime. For 12 (2, 2, 3): 1, 2, 4, then 3, 6, 12; sorted 1, 2, 3, 4, 6, 12.
        const int before = result.size();
        qint64 power = 1;
        for (int e = 1; e <= exponent; ++e) {
            power *= p;
            for (int k = 0; k < before; ++k)
                result.append(result[k] * power);
        }
    }
    std::sort(result.begin(), result.end());
    return result;
}

QString divisorList(const QString &typed, qint64 n, const QVector<qint64> &divisors)
{
    if (n == 0)
        return QStringLiteral("كل الأعداد الطبيعية ما عدا الصفر");
    QString low, high;
    for (const qint64 d : divisors) {
        // For 12: 1, 2, 3 go to low and 4, 6, 12 to high.
        if (d <= n / d)   // d * d <= n without overflow
            low += QLatin1Char(' ') + QString::number(d) + QLatin1Char(' ');
        else
            high += QString::number(d) + QLatin1Char(' ');
    }
    return QStringLiteral("عدد قواسم العدد ") + typed + QStringLiteral(" هو ") + QString::number(divisors.size())
        + QStringLiteral(" وهي على الترتيب :") + QLatin1Char('\n') + low + QLatin1Char(' ') + high;
}

} // namespace Numbers
