#pragma once
// Plain reference figures the library and window tests compute for themselves.
#include "TriTables.h"

#include <QVector>

#include <functional>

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

// Every verse number for which inside holds, in order.
inline QVector<int> versesWhere(const std::function<bool(int)> &inside)
{
    QVector<int> out;
    for (int v = 1; v <= Tri::kVerses; ++v)
        if (inside(v))
            out << v;
    return out;
}
