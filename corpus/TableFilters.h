#pragma once
// The numeric row filters of the verse and surah table: keep the rows whose quantity lies
// between two typed numbers, exclude them, keep those divisible or not divisible by a typed
// number, keep those that are prime. The rows that pass keep their order.
#include "RowFilter.h"

#include <QString>
#include <QVector>

namespace TableFilters {

// What a filter reads from a row.
enum class Quantity { Sequence, Surah, Verse, Revelation, VerseCount, Words, Letters, Percent, Repetition };

enum class Test { Between, Outside, Divisible, NotDivisible, Prime };

// The column of the verse table (verses) or surah table holding the quantity; -1 when that
// table has none (verse number in the surah table; revelation order and verse count in the
// verse table).
int column(Quantity q, bool verses);

// The value of a quantity read from its cell: the surah number of the verse table is the
// first three characters of the surah label ("002-البقرة" gives 2); the percentage is a
// decimal number; the others are whole numbers. A cell that holds no number reads 0.
double value(Quantity q, bool verses, const QString &cell);

// Whether the filters of a test offer a quantity: the percentage only for the range tests;
// the verse number in the verse table only; revelation order and verse count in the surah
// table only; the repetition only while the repetition column is present.
bool offered(Quantity q, Test t, bool verses, bool repetitionColumn);

// The first question of the range filters for a quantity ("رقم السورة أكبر من أو يساوي").
QString rangePrompt(Quantity q);
inline const QString kUpperPrompt = QStringLiteral("وأصغر من أو يساوي");
inline const QString kDivisorPrompt = QStringLiteral("قابلية القسمة على ");

struct Criterion {
    Test test = Test::Between;
    double lo = 0, hi = 0;  // range tests, both included; the order typed does not matter
    qint64 divisor = 1;     // divisibility tests, at least 1
};

// Indexes (0-based, ascending) of the values that pass. Divisibility and primality read the
// values as whole numbers.
QVector<int> passing(const QVector<double> &values, const Criterion &c);

// A typed bound: a decimal number with "." or "," as its separator and an optional sign
// ("12", "2.5", "2,5", "-3"). Cancelled for the empty answer; Invalid for anything else
// ("1..2", ".", "2,5,1", "1e3", text).
RowFilter::Read readDecimal(const QString &answer, double &value);

// A typed divisor. Number when it is a whole number of at least 1 ("3", "3.0");
// Cancelled for the empty answer; Invalid (RowFilter::kInvalidNumber) when it does not read
// as a number; NotNatural (RowFilter::kZeroDivisor) for 0, a fraction ("0.5", "0,5") or a
// negative number.
enum class Divisor { Number, Cancelled, Invalid, NotNatural };
Divisor readDivisor(const QString &answer, qint64 &value);

} // namespace TableFilters
