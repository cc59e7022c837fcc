/*
 * Decides whether a number passes a filter, lists the indexes of the values that pass, picks the
 * row to select after a block of rows is dropped, and reads a typed answer as a whole number
 * within a command's range.
 */
#include "RowFilter.h"

#include "TriCodes.h"
#include "TriUtils.h"

#include <limits>

namespace RowFilter {

namespace {

bool divisible(qint64 v, qint64 d)
{
    if (d == 0)
        return false;
    if (d == -1)  // v % -1 overflows for the smallest v
        return true;
    return v % d == 0;
}

} // namespace

bool passes(const Filter &f, qint64 v)
{
    switch (f.kind) {
    case Kind::Between: return f.lo <= v && v <= f.hi;
    case Kind::Outside: return v < f.lo || v > f.hi;
    // A zero divisor passes nothing under either divisibility filter, so Divisible and
    // NotDivisible are not complements there.
    case Kind::Divisible: return f.divisor != 0 && divisible(v, f.divisor);
    case Kind::NotDivisible: return f.divisor != 0 && !divisible(v, f.divisor);
    case Kind::Prime: return Tri::prime(v);
    }
    return false;
}

QVector<int> passing(const QVector<qint64> &values, const Filter &f)
{
    QVector<int> out;
    for (int i = 0; i < values.size(); ++i)
        if (passes(f, values[i]))
            out.append(i);
    return out;
}

// For example, dropping a block that began at row 5 and left 10 rows selects row 4; one that began
// at row 8 and left 6 rows reached the end, so the new last row 6 is selected.
int rowAfterDrop(int first, int kept)
{
    if (kept < 1)
        return 0;
    if (first <= 1)
        return 1;
    return first <= kept ? first - 1 : kept;
}

// On Cancelled or Invalid, value keeps whatever it held before.
Read readNumber(const QString &answer, qint64 &value, Width width)
{
    if (answer.isEmpty())
        return Read::Cancelled;
    const std::optional<qint64> v = Tri::wholeNumber(answer);
    if (!v)
        return Read::Invalid;
    if (width == Width::Bits32
        && (*v < std::numeric_limits<qint32>::min() || *v > std::numeric_limits<qint32>::max()))
        return Read::Invalid;
    value = *v;
    return Read::Number;
}

} // namespace RowFilter
