#pragma once
// Divisors of natural numbers, from their prime factors (Tri::prime_factors), and the divisor
// list the number analysis window shows.
#include "TriCodes.h"

#include <QString>
#include <QVector>

#include <optional>

namespace Numbers {

// Every divisor of n in ascending order; empty for n < 1. nullopt when stopped by cancelled.
std::optional<QVector<qint64>> divisors(qint64 n, const Tri::CancelFn &cancelled = {});

// The divisor list of n as typed: a heading with the count, a line feed, then every divisor
// ascending, those whose square is at most n each framed by blanks, the others each
// followed by one blank. 0 has every natural number but zero as divisor.
QString divisorList(const QString &typed, qint64 n, const QVector<qint64> &divisors);

} // namespace Numbers
