#pragma once
// Letter codes and number routines.
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <limits>
#include <vector>

class StringGridData;

namespace Tri {

// The 36 letters that carry a code, in slot order.
inline const QString kCodeLetters = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهويءأإآىئؤة");

// The code table in force (one value per letter of kCodeLetters, slot k-1 for the k-th
// letter). Every slot is 0 until a code table is loaded.
extern std::array<qint64, 36> shif;
inline std::array<qint64, 36> &codes = shif;

// Slot (0-based) of a code letter, -1 for every other character.
int codeSlot(QChar c);

// Code sum of a text: the sum of the codes of its characters that are among the 36 letters.
// Computed in 64 bits; a sum beyond the 64-bit range stops at its limit.
qint64 jomal(const QString &text);

// a + b, stopping at the 64-bit limits instead of wrapping. Every running total of counts or
// code sums adds with it.
inline qint64 addSaturated(qint64 a, qint64 b)
{
    qint64 sum;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

// Numeric ordering: the code of every code letter of the text, in text order, joined by ".".
QString tartib_ra9mi(const QString &text);

// Lets a long computation be stopped by its caller: returns true to stop.
using CancelFn = std::function<bool()>;

// Prime factors of n >= 2 in ascending order, each repeated by its multiplicity; empty for
// n < 2 and when cancelled. Fast for every n up to 2^63 - 1.
std::vector<qint64> prime_factors(qint64 n, const CancelFn &cancelled = {});

// Prime factorisation text: "360" gives "2.2.2.3.3.5", a prime gives itself, 1 gives "1",
// 0 and negative numbers give "0". Empty when cancelled.
QString tahleel(qint64 n, const CancelFn &cancelled = {});

// Primality (deterministic for the whole signed 64-bit range); false below 2.
bool prime(qint64 n);

// Sum of the integers of a column over the data rows 1 .. selectionTop - 1 (the rows above
// the grid's current selection). A cell that is not an integer adds nothing; the sum stops at
// the 64-bit limits.
qint64 a3dad_sabika(const StringGridData &grid, int column, int selectionTop);

// Letters (nb_harf) of the main table's rows above its selection (rows 1 .. selectionTop - 1):
// in verse mode the verse texts of column 4, in surah mode the texts that surahText gives
// for the surah numbers of column 1.
qint64 _a3dad_sabika(const StringGridData &grid, int selectionTop, bool verseMode,
                     const std::function<QString(int)> &surahText);

} // namespace Tri
