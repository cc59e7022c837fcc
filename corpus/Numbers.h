#pragma once
// Prime factorisation and divisors of natural numbers up to 2^64 - 1, fast enough for a
// 19-digit prime (Miller-Rabin with the deterministic 64-bit bases, Pollard-Brent for the
// composite rest), and the texts the number analysis window shows of them.
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace Numbers {

// Asked now and then during a long computation; true stops it.
using Cancelled = std::function<bool()>;

// True when n is prime.
bool isPrime(quint64 n);

// The prime factors of n in ascending order, each as often as it divides n; empty for 0
// and 1. nullopt when stopped by cancelled.
std::optional<QVector<quint64>> primeFactors(quint64 n, const Cancelled &cancelled = {});

// Every divisor of n in ascending order; empty for 0. nullopt when stopped by cancelled.
std::optional<QVector<quint64>> divisors(quint64 n, const Cancelled &cancelled = {});

// The factor line: the factors joined by "." ("2.2.2.3.3.5"); empty for no factor.
QString factorLine(const QVector<quint64> &factors);

// The divisor list of n as typed: a heading with the count, a line feed, then every divisor
// ascending, those whose square is at most n each framed by blanks, the others each
// followed by one blank. 0 has every natural number but zero as divisor.
QString divisorList(const QString &typed, quint64 n, const QVector<quint64> &divisors);

} // namespace Numbers
