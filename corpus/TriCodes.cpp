/*
 * Gives each of 36 Arabic characters a slot and turns a text into the sum (jomal) or the dotted
 * list (tartib_ra9mi) of the codes that the shared array shif holds per slot, so both results
 * follow whatever shif holds at the call. It also factorises 64-bit numbers: prime_factors strips
 * factors below 1000 by trial division, collectFactors splits the rest with Miller-Rabin and
 * Brent's rho, and tahleel joins the factors with dots. The cancel callback is polled only inside
 * the rho loop. The last two functions total cells or letter counts of the rows above a selection.
 */
#include "TriCodes.h"

#include "StringGrid.h"
#include "TriLetters.h"

#include <algorithm>
#include <limits>

namespace Tri {

// Indexed by slot, the position of a character in the SlotTable literal; every code starts at 0.
std::array<qint64, 36> shif = {};

namespace {

// Slot of each character U+0621..U+064A (-1: no code), built from kCodeLetters' order.
constexpr char16_t kFirstCoded = 0x0621;
constexpr char16_t kLastCoded = 0x064A;

struct SlotTable
{
    // One entry per code point from U+0621 to U+064A, 42 in all. An entry is -1 for a character of
    // that range that is not in the literal.
    signed char slot[kLastCoded - kFirstCoded + 1];
    constexpr SlotTable() : slot()
    {
        // There are 36 characters plus the terminator. Each must lie in the range, or the
        // constexpr kSlots would index out of bounds and not compile.
        constexpr char16_t letters[] = u"ابتثجحخدذرزسشصضطظعغفقكلمنهويءأإآىئؤة";
        for (int i = 0; i < kLastCoded - kFirstCoded + 1; ++i)
            slot[i] = -1;
        for (int k = 0; k < 36; ++k)
            slot[letters[k] - kFirstCoded] = static_cast<signed char>(k);
    }
};
constexpr SlotTable kSlots;

inline int slotOf(char16_t u)
{
    // Everything outside U+0621..U+064A has no slot, including the marks from U+064B on.
    return (u >= kFirstCoded && u <= kLastCoded) ? kSlots.slot[u - kFirstCoded] : -1;
}

// --- 64-bit number theory -------------------------------------------------------------

using u64 = quint64;
__extension__ typedef unsigned __int128 u128;

// The 128-bit product of two 64-bit values cannot overflow, so the remainder is exact for any m.
inline u64 mulmod(u64 a, u64 b, u64 m) { return u64((u128)a * b % m); }

u64 powmod(u64 a, u64 e, u64 m)
{
    // The 1 % m makes the result 0 when m is 1.
    u64 r = 1 % m;
    a %= m;
    while (e) {
        if (e & 1)
            r = mulmod(r, a, m);
        a = mulmod(a, a, m);
        e >>= 1;
    }
    return r;
}

// Deterministic Miller-Rabin: these twelve bases decide every n below 3.3 * 10^24.
bool isPrimeU64(u64 n)
{
    if (n < 2)
        return false;
    static const u64 small[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    // After this loop n is coprime to every base, so no base is a multiple of n in the rounds
    // below.
    for (u64 p : small) {
        if (n % p == 0)
            return n == p;
    }
    // Writes n - 1 as d * 2^s with d odd: for n = 41, 40 = 5 * 2^3, so d = 5 and s = 3.
    u64 d = n - 1;
    int s = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++s;
    }
    for (u64 a : small) {
        u64 x = powmod(a, d, n);
        if (x == 1 || x == n - 1)
            continue;
        bool composite = true;
        for (int r = 1; r < s; ++r) {
            x = mulmod(x, x, n);
            if (x == n - 1) {
                composite = false;
                break;
            }
        }
        if (composite)
            return false;
    }
    return true;
}

u64 gcdU64(u64 a, u64 b)
{
    while (b) {
        const u64 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// Brent's variant of Pollard's rho: a non-trivial factor of the odd composite n, or 0 when
// cancelled.
u64 rhoFactor(u64 n, const CancelFn &cancelled)
{
    for (u64 c = 1;; ++c) {
        u64 y = 2, x = 2, q = 1, g = 1, ys = 2;
        const u64 m = 128;
        u64 r = 1;
        // f(v) = v*v + c mod n. Here n is at most 2^63 - 1, so the reduced square stays below that
        // and adding a small c cannot wrap.
        auto f = [&](u64 v) { return (mulmod(v, v, n) + c) % n; };
        do {
            x = y;
            for (u64 i = 0; i < r; ++i)
                y = f(y);
            u64 k = 0;
            // Up to 128 differences are multiplied into q so that one gcd covers the whole batch.
            while (k < r && g == 1) {
                if (cancelled && cancelled())
                    return 0;
                ys = y;
                const u64 lim = std::min(m, r - k);
                for (u64 i = 0; i < lim; ++i) {
                    y = f(y);
                    q = mulmod(q, x > y ? x - y : y - x, n);
                }
                g = gcdU64(q, n);
                k += m;
            }
            r <<= 1;
        } while (g == 1);
        // Steps again from ys, the y saved before the batch, until the first difference with a
        // common factor.
        if (g == n) {
            // The batch overshot: step back one value at a time.
            do {
                ys = f(ys);
                g = gcdU64(x > ys ? x - ys : ys - x, n);
            } while (g == 1);
        }
        if (g != n)
            return g;
        // This constant failed; try the next one.
    }
}

// Appends the prime factors of n (unsorted); false when cancelled.
bool collectFactors(u64 n, std::vector<qint64> &out, const CancelFn &cancelled)
{
    if (n == 1)
        return true;
    if (isPrimeU64(n)) {
        out.push_back(qint64(n));
        return true;
    }
    const u64 d = rhoFactor(n, cancelled);
    if (d == 0)
        return false;
    // d and n / d both exceed 1, so each call works on a smaller number; a cancel on the left side
    // skips the right side.
    return collectFactors(d, out, cancelled) && collectFactors(n / d, out, cancelled);
}

} // namespace

int codeSlot(QChar c)
{
    return slotOf(c.unicode());
}

qint64 jomal(const QString &text)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    qint64 sum = 0;
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const int k = slotOf(p[i]);
        if (k < 0)
            continue;
        // On overflow the sum saturates towards the sign of the code that overflowed it.
        if (__builtin_add_overflow(sum, shif[k], &sum))
            return shif[k] > 0 ? std::numeric_limits<qint64>::max()
                               : std::numeric_limits<qint64>::min();
    }
    return sum;
}

QString tartib_ra9mi(const QString &text)
{
    // The 36 codes are written once; the whole table's ordering runs to about a million
    // characters.
    std::array<QString, 36> digits;
    qsizetype widest = 1;
    for (int k = 0; k < 36; ++k) {
        digits[k] = QString::number(shif[k]);
        widest = std::max(widest, digits[k].size());
    }
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    qsizetype letters = 0;
    // A first pass counts the coded characters, so one reserve of a dot plus the widest code per
    // character covers the output.
    for (qsizetype i = 0; i < n; ++i)
        letters += slotOf(p[i]) >= 0;
    QString out;
    out.reserve(letters * (widest + 1));
    for (qsizetype i = 0; i < n; ++i) {
        const int k = slotOf(p[i]);
        if (k < 0)
            continue;
        // Example: two coded characters with codes 5 and 12 give "5.12"; uncoded characters add
        // nothing.
        if (!out.isEmpty())
            out += QLatin1Char('.');
        out += digits[k];
    }
    return out;
}

std::vector<qint64> prime_factors(qint64 n, const CancelFn &cancelled)
{
    std::vector<qint64> out;
    if (n < 2)
        return out;
    u64 m = u64(n);
    // Small factors by trial division; Pollard's rho takes what is left.
    for (u64 d = 2; d < 1000 && d * d <= m; d += (d == 2 ? 1 : 2)) {
        while (m % d == 0) {
            out.push_back(qint64(d));
            m /= d;
        }
    }
    if (m > 1) {
        // The trial factors are already ascending and smaller than every factor found later, so
        // sorting only the appended part sorts the whole list.
        const size_t before = out.size();
        if (!collectFactors(m, out, cancelled))
            return {};
        std::sort(out.begin() + before, out.end());
    }
    return out;
}

QString tahleel(qint64 n, const CancelFn &cancelled)
{
    // 1 gives "1"; 0 and negatives give "0".
    if (n < 2)
        return n == 1 ? QStringLiteral("1") : QStringLiteral("0");
    // Example: 12 gives "2.2.3". A cancelled factorisation gives an empty string.
    const std::vector<qint64> factors = prime_factors(n, cancelled);
    QString out;
    for (qint64 f : factors) {
        if (!out.isEmpty())
            out += QLatin1Char('.');
        out += QString::number(f);
    }
    return out;
}

bool prime(qint64 n)
{
    return n >= 2 && isPrimeU64(u64(n));
}

qint64 a3dad_sabika(const StringGridData &grid, int column, int selectionTop)
{
    // Rows 1 .. selectionTop - 1, cut at the last data row; a selectionTop of 1 or less gives 0.
    // Cells that are no whole number are skipped.
    const int last = std::min(selectionTop - 1, grid.rowCount() - 1);
    qint64 sum = 0;
    for (int r = 1; r <= last; ++r) {
        bool ok = false;
        const qint64 v = grid.cell(column, r).toLongLong(&ok);
        if (ok)
            sum = addSaturated(sum, v);
    }
    return sum;
}

qint64 _a3dad_sabika(const StringGridData &grid, int selectionTop, bool verseMode,
                     const std::function<QString(int)> &surahText)
{
    const int last = std::min(selectionTop - 1, grid.rowCount() - 1);
    qint64 sum = 0;
    for (int r = 1; r <= last; ++r) {
        if (verseMode) {
            // Verse rows count the text of column 4. Surah rows count the text surahText returns
            // for the number in column 1; with no surahText or a non-integer number the row adds
            // nothing.
            sum += nb_harf(grid.cell(4, r));
        } else if (surahText) {
            bool ok = false;
            const int k = grid.cell(1, r).toInt(&ok);
            if (ok)
                sum += nb_harf(surahText(k));
        }
    }
    return sum;
}

} // namespace Tri
