#pragma once
// Plain reference figures the library and window tests compute for themselves.
#include <QVector>

// The whole numbers first .. last, in order.
inline QVector<int> range(int first, int last)
{
    QVector<int> out;
    for (int v = first; v <= last; ++v)
        out << v;
    return out;
}

// Trial division: the reference for the primes filters and presets.
inline bool isPrime(int n)
{
    if (n < 2)
        return false;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}
