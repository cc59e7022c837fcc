#include "Numbers.h"

#include <algorithm>
#include <numeric>

namespace Numbers {

namespace {

using u128 = unsigned __int128;

quint64 mulMod(quint64 a, quint64 b, quint64 m) { return quint64(u128(a) * b % m); }

quint64 powMod(quint64 base, quint64 exp, quint64 m)
{
    quint64 result = 1 % m;
    base %= m;
    while (exp) {
        if (exp & 1)
            result = mulMod(result, base, m);
        base = mulMod(base, base, m);
        exp >>= 1;
    }
    return result;
}

// The small primes tried by division before anything else.
const QVector<quint64> &smallPrimes()
{
    static const QVector<quint64> primes = [] {
        QVector<quint64> p;
        constexpr int limit = 1000;
        QVector<bool> composite(limit + 1, false);
        for (int i = 2; i <= limit; ++i) {
            if (composite[i])
                continue;
            p.append(quint64(i));
            for (int j = i * i; j <= limit; j += i)
                composite[j] = true;
        }
        return p;
    }();
    return primes;
}

// A nontrivial factor of the odd composite n, or 0 when stopped.
quint64 pollardBrent(quint64 n, const Cancelled &cancelled)
{
    constexpr quint64 batch = 128;
    for (quint64 c = 1;; ++c) {
        auto f = [n, c](quint64 x) { return (mulMod(x, x, n) + c) % n; };
        quint64 y = 2, x = 2, ys = 2, g = 1, q = 1;
        for (quint64 r = 1; g == 1; r <<= 1) {
            x = y;
            for (quint64 i = 0; i < r; ++i)
                y = f(y);
            for (quint64 k = 0; k < r && g == 1; k += batch) {
                if (cancelled && cancelled())
                    return 0;
                ys = y;
                for (quint64 i = 0; i < std::min(batch, r - k); ++i) {
                    y = f(y);
                    q = mulMod(q, x > y ? x - y : y - x, n);
                }
                g = std::gcd(q, n);
            }
        }
        if (g == n) {
            // The batch overshot: step again one at a time from its start.
            do {
                ys = f(ys);
                g = std::gcd(x > ys ? x - ys : ys - x, n);
            } while (g == 1);
        }
        if (g != n)
            return g;
    }
}

// Appends the prime factors of n (> 1, no factor below 1000) to out; false when stopped.
bool splitLarge(quint64 n, QVector<quint64> &out, const Cancelled &cancelled)
{
    if (n == 1)
        return true;
    if (isPrime(n)) {
        out.append(n);
        return true;
    }
    const quint64 d = pollardBrent(n, cancelled);
    if (d == 0)
        return false;
    return splitLarge(d, out, cancelled) && splitLarge(n / d, out, cancelled);
}

} // namespace

bool isPrime(quint64 n)
{
    if (n < 2)
        return false;
    for (const quint64 p : smallPrimes()) {
        if (n % p == 0)
            return n == p;
    }
    quint64 d = n - 1;
    int s = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++s;
    }
    // These bases decide every 64-bit number.
    for (const quint64 a : {2ULL, 325ULL, 9375ULL, 28178ULL, 450775ULL, 9780504ULL, 1795265022ULL}) {
        quint64 x = powMod(a, d, n);
        if (x == 0 || x == 1 || x == n - 1)
            continue;
        bool witness = true;
        for (int r = 1; r < s && witness; ++r) {
            x = mulMod(x, x, n);
            if (x == n - 1)
                witness = false;
        }
        if (witness)
            return false;
    }
    return true;
}

std::optional<QVector<quint64>> primeFactors(quint64 n, const Cancelled &cancelled)
{
    QVector<quint64> factors;
    if (n < 2)
        return factors;
    for (const quint64 p : smallPrimes()) {
        if (p * p > n)
            break;
        while (n % p == 0) {
            factors.append(p);
            n /= p;
        }
    }
    if (n > 1 && n < 1000ULL * 1000ULL) {
        factors.append(n);  // no factor up to its square root is left
        return factors;
    }
    if (!splitLarge(n, factors, cancelled))
        return std::nullopt;
    std::sort(factors.begin(), factors.end());
    return factors;
}

std::optional<QVector<quint64>> divisors(quint64 n, const Cancelled &cancelled)
{
    QVector<quint64> result;
    if (n == 0)
        return result;
    const std::optional<QVector<quint64>> factors = primeFactors(n, cancelled);
    if (!factors)
        return std::nullopt;
    result.append(1);
    for (int i = 0; i < factors->size();) {
        const quint64 p = factors->at(i);
        int exponent = 0;
        while (i < factors->size() && factors->at(i) == p) {
            ++exponent;
            ++i;
        }
        const int before = result.size();
        quint64 power = 1;
        for (int e = 1; e <= exponent; ++e) {
            power *= p;
            for (int k = 0; k < before; ++k)
                result.append(result[k] * power);
        }
    }
    std::sort(result.begin(), result.end());
    return result;
}

QString factorLine(const QVector<quint64> &factors)
{
    QString line;
    for (const quint64 f : factors) {
        if (!line.isEmpty())
            line += QLatin1Char('.');
        line += QString::number(f);
    }
    return line;
}

QString divisorList(const QString &typed, quint64 n, const QVector<quint64> &divisors)
{
    if (n == 0)
        return QStringLiteral("كل الأعداد الطبيعية ما عدا الصفر");
    QString low, high;
    for (const quint64 d : divisors) {
        if (u128(d) * d <= n)
            low += QLatin1Char(' ') + QString::number(d) + QLatin1Char(' ');
        else
            high += QString::number(d) + QLatin1Char(' ');
    }
    return QStringLiteral("عدد قواسم العدد ") + typed + QStringLiteral(" هو ") + QString::number(divisors.size())
        + QStringLiteral(" وهي على الترتيب :") + QLatin1Char('\n') + low + QLatin1Char(' ') + high;
}

} // namespace Numbers
