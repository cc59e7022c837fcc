#pragma once
// Row filters on a number read from each row: between two bounds, outside them, divisible
// by a number, not divisible by it, prime. Plain functions of their arguments, for every
// table that thins its rows by a typed number.
#include <QString>
#include <QVector>

#include <utility>

namespace RowFilter {

inline const QString kInvalidNumber = QStringLiteral("هناك خطأ في كتابة الرقم");
inline const QString kZeroDivisor = QStringLiteral("أدخل عددا طبيعيا أكبر من الصفر");

enum class Kind {
    Between,       // lo <= v <= hi (nothing passes when lo > hi)
    Outside,       // v < lo or v > hi (everything passes when lo > hi)
    Divisible,     // v divisible by the divisor
    NotDivisible,  // v not divisible by it
    Prime          // v prime (2 is prime, numbers below 2 are not)
};

struct Filter {
    Kind kind = Kind::Between;
    qint64 lo = 0;
    qint64 hi = 0;
    qint64 divisor = 1;  // never 0: the command refuses it before filtering
};

bool passes(const Filter &f, qint64 v);

// Indexes (0-based, in order) of the values that pass.
QVector<int> passing(const QVector<qint64> &values, const Filter &f);

// The rows whose value passes the filter, in their order; value(rows, i) reads row i.
template <class Rows, class Value>
Rows kept(const Rows &rows, const Filter &f, Value value)
{
    Rows out;
    for (int i = 0; i < int(rows.size()); ++i)
        if (passes(f, value(rows, i)))
            out.append(rows.at(i));
    return out;
}

// Keeps (keep = true) or drops rows first .. last (0-based, inclusive; either order).
template <class Rows>
Rows selectionEdit(const Rows &rows, int first, int last, bool keep)
{
    if (first > last)
        std::swap(first, last);
    Rows out;
    for (int i = 0; i < int(rows.size()); ++i)
        if ((i >= first && i <= last) == keep)
            out.append(rows.at(i));
    return out;
}

// The row (1-based) to select after dropping a block that began at row first (1-based) and
// left kept rows: the row before the block, the new last row when the block reached the end,
// row 1 when the block began at row 1. 0 when nothing is left.
int rowAfterDrop(int first, int kept);

// A typed answer read as a whole number.
enum class Read {
    Number,     // value holds it
    Cancelled,  // the empty answer
    Invalid     // not a whole number ("12,5", ".", ","), or outside the command's range
};
// The range of the numbers a command takes: 64-bit, or 32-bit signed integers (the group
// table's bounds, divisors and column numbers).
enum class Width { Bits64, Bits32 };
Read readNumber(const QString &answer, qint64 &value, Width width = Width::Bits64);

} // namespace RowFilter
