#include "TriLetters.h"

#include "TriCodes.h"

#include <climits>
#include <cstring>
#include <limits>

namespace Tri {

namespace {

constexpr char16_t kBlank = u' ';
constexpr char16_t kCr = u'\r';

inline bool isDigit09(char16_t u) { return u >= u'0' && u <= u'9'; }

// Lets the loops below work on raw code units without touching the string's refcount.
inline const char16_t *units(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.constData());
}

// Copy of the text without the characters for which drop() is true; the text itself
// (shared, no copy) when nothing is dropped.
template <typename Pred>
QString without(const QString &text, Pred drop)
{
    const char16_t *p = units(text);
    const qsizetype n = text.size();
    qsizetype first = 0;
    while (first < n && !drop(p[first]))
        ++first;
    if (first == n)
        return text;
    QString out;
    out.reserve(n - 1);
    out.append(QStringView(p, first));
    for (qsizetype i = first + 1; i < n; ++i) {
        if (!drop(p[i]))
            out.append(QChar(p[i]));
    }
    return out;
}

} // namespace

bool isLetter(QChar c)
{
    return c.isLetter();
}

bool isCountedLetter(QChar c)
{
    return c.unicode() != kSmallYeh && c.isLetter();
}

bool isDiacritic(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x064B && u <= 0x0652) || u == 0x0670;
}

bool isWordChar(QChar c)
{
    return isDiacritic(c) || c.isLetter();
}

// ---------------------------------------------------------------------------------------
// Counting

// Word count: the text is trimmed to its first and last letter; then every blank that is
// followed by a non-blank starts a further word, and every carriage return adds one more.
// A text that holds no letter at all counts 0 words.
int nb_kalimat(const QString &text)
{
    const char16_t *p = units(text);
    qsizetype first = 0;
    qsizetype last = text.size() - 1;
    while (first <= last && !QChar::isLetter(p[first]))
        ++first;
    if (first > last)
        return 0;
    while (!QChar::isLetter(p[last]))
        --last;
    int count = 1;
    // p[last] is a letter, so a blank before it always has a follower inside the range.
    for (qsizetype i = first; i < last; ++i) {
        if (p[i] == kBlank) {
            if (p[i + 1] != kBlank)
                ++count;
        } else if (p[i] == kCr) {
            ++count;
        }
    }
    return count;
}

int nb_harf(const QString &text)
{
    const char16_t *p = units(text);
    int count = 0;
    for (qsizetype i = 0, n = text.size(); i < n; ++i)
        count += (p[i] != kSmallYeh && QChar::isLetter(p[i]));
    return count;
}

int nb_harf_istifham(const QString &pattern)
{
    const char16_t *p = units(pattern);
    int count = 0;
    for (qsizetype i = 0, n = pattern.size(); i < n; ++i)
        count += (p[i] == kWildcard || (p[i] != kSmallYeh && QChar::isLetter(p[i])));
    return count;
}

int nb_ramz_harf(const QString &pattern)
{
    const char16_t *p = units(pattern);
    int count = 0;
    for (qsizetype i = 0, n = pattern.size(); i < n; ++i)
        count += (p[i] == u'&' || (p[i] != kSmallYeh && QChar::isLetter(p[i])));
    return count;
}

// Distinct letters. Only counted letters can add to the result, so only they are
// remembered: the Arabic block in a small bit set, anything else in a bit set over the
// whole code-unit range that is cleared the first time it is needed.
int nb_harf_abjadi(const QString &text, const CountOptions &o)
{
    // Folding is on only under the 29/28-letter schemes and only in the Hafs orthographies.
    const bool folding = o.foldsDistinct();
    const bool abjad = o.scheme == LetterScheme::Abjad;
    const char16_t *p = units(text);
    quint64 arabic[4] = {0, 0, 0, 0};   // U+0600..U+06FF
    quint64 other[1024];                 // U+0000..U+FFFF, cleared on first use
    bool otherUsed = false;
    int count = 0;
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        char16_t u = p[i];
        if (u == kSmallYeh || !QChar::isLetter(u))
            continue;
        if (folding)
            u = fold(QChar(u), abjad).unicode();
        quint64 *word;
        unsigned bit;
        if (u >= 0x0600 && u <= 0x06FF) {
            word = &arabic[(u - 0x0600) >> 6];
            bit = (u - 0x0600) & 63u;
        } else {
            if (!otherUsed) {
                std::memset(other, 0, sizeof other);
                otherUsed = true;
            }
            word = &other[u >> 6];
            bit = u & 63u;
        }
        const quint64 mask = quint64(1) << bit;
        if (!(*word & mask)) {
            *word |= mask;
            ++count;
        }
    }
    return count;
}

qint64 nb_horouf(const QString &text, const CountOptions &o)
{
    if (o.code)
        return jomal(text);
    if (o.distinct)
        return nb_harf_abjadi(text, o);
    return nb_harf(text);
}

qint64 _nb_harf(const QString &text, const CountOptions &o)
{
    if (o.code)
        return jomal(text);
    return nb_harf(text);
}

int _nb_horouf(const QString &text, const CountOptions &o)
{
    if (o.distinct)
        return nb_harf_abjadi(text, o);
    return nb_harf(text);
}

int nb_char(const QString &text, QChar c)
{
    const char16_t *p = units(text);
    const char16_t u = c.unicode();
    int count = 0;
    for (qsizetype i = 0, n = text.size(); i < n; ++i)
        count += (p[i] == u);
    return count;
}

// ---------------------------------------------------------------------------------------
// Tests

bool includ_tashkil(const QString &text)
{
    for (QChar c : text) {
        if (isDiacritic(c))
            return true;
    }
    return false;
}

bool includ_char(const QString &text, QChar c)
{
    return text.contains(c);
}

bool istifham_o_n(const QString &text)
{
    return text.contains(QChar(kWildcard));
}

bool number_only(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (!isDigit09(c.unicode()))
            return false;
    }
    return true;
}

bool _7arakat_only(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (!isDiacritic(c))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Transformations

QChar fold(QChar c, bool abjad)
{
    switch (c.unicode()) {
    case 0x0622: // alif madda
    case 0x0623: // alif hamza above
    case 0x0625: // alif hamza below
        return QChar(0x0627);
    case 0x0626: // yeh hamza
    case 0x0649: // alif maqsura
        return QChar(0x064A);
    case 0x0624: // waw hamza
        return QChar(0x0648);
    case 0x0629: // teh marbuta
        return QChar(0x0647);
    case 0x0621: // lone hamza joins the alif only among the 28 letters
        return abjad ? QChar(0x0627) : c;
    default:
        return c;
    }
}

// A position outside 1..length gives the null character.
QChar hijaia(const QString &text, int position, bool abjad)
{
    if (position < 1 || position > text.size())
        return QChar();
    return fold(text.at(position - 1), abjad);
}

QString naz3_tashkil(const QString &text)
{
    return without(text, [](char16_t u) { return isDiacritic(QChar(u)); });
}

QString khalam(const QString &text)
{
    return without(text, [](char16_t u) { return !QChar::isLetter(u); });
}

QString ma3adalar9am(const QString &text)
{
    return without(text, [](char16_t u) { return isDigit09(u); });
}

// An empty or all-blank text gives the empty text.
QString naz3_almasafa(const QString &text)
{
    const char16_t *p = units(text);
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && p[first] == kBlank)
        ++first;
    while (end > first && p[end - 1] == kBlank)
        --end;
    if (first == 0 && end == text.size())
        return text;
    return text.mid(first, end - first);
}

QString naz3_almasafa_2(const QString &text)
{
    return without(text, [](char16_t u) { return u == kBlank; });
}

QString invers(const QString &text)
{
    const qsizetype n = text.size();
    QString out(n, Qt::Uninitialized);
    const char16_t *src = units(text);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < n; ++i)
        dst[i] = src[n - 1 - i];
    return out;
}

QString yamin_masafa(const QString &text)
{
    const char16_t *p = units(text);
    for (qsizetype i = 0, n = text.size(); i + 1 < n; ++i) {
        if (p[i] == kBlank)
            return text.mid(i);
    }
    return text;
}

QChar harf_anihaya(const QString &text)
{
    const char16_t *p = units(text);
    const qsizetype n = text.size();
    const qsizetype stop = n > 9 ? n - 9 : 0;
    for (qsizetype i = n - 1; i >= stop; --i) {
        if (p[i] != kSmallYeh && QChar::isLetter(p[i]))
            return QChar(p[i]);
    }
    return QChar(kBlank);
}

// The first word if it ends (at a non-word character or at the end of the text) within
// the first 30 positions; "No" otherwise, and for a text without a word there.
QString kalimat_albidaya(const QString &text)
{
    const qsizetype n = text.size();
    qsizetype start = -1;
    for (qsizetype pos = 1; pos <= 30; ++pos) {
        const bool word = pos <= n && isWordChar(text.at(pos - 1));
        if (word) {
            if (start < 0)
                start = pos - 1;
        } else if (start >= 0) {
            return text.mid(start, pos - 1 - start);
        } else if (pos > n) {
            break;
        }
    }
    return QStringLiteral("No");
}

// Mirror of kalimat_albidaya over positions length .. length-30.
QString kalimat_anihaya(const QString &text)
{
    const qsizetype n = text.size();
    qsizetype end = -1;   // one past the last collected character (0-based)
    for (qsizetype pos = n; pos >= n - 30; --pos) {
        const bool word = pos >= 1 && isWordChar(text.at(pos - 1));
        if (word) {
            if (end < 0)
                end = pos;
        } else if (end >= 0) {
            return text.mid(pos, end - pos);
        } else if (pos < 1) {
            break;
        }
    }
    return QStringLiteral("No");
}

// The digits 0-9 of the text read as one number; 0 without digits. A number that does
// not fit saturates at INT_MAX.
int numberall(const QString &text)
{
    const char16_t *p = units(text);
    qint64 value = 0;
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        if (!isDigit09(p[i]))
            continue;
        value = value * 10 + (p[i] - u'0');
        if (value > INT_MAX)
            return INT_MAX;
    }
    return int(value);
}

qint64 numberall64(const QString &text)
{
    const char16_t *p = units(text);
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && p[i] == u' ')
        ++i;
    const bool negative = i < n && p[i] == u'-';
    // The magnitude is gathered as a negative number, whose range reaches one further.
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (; i < n; ++i) {
        if (!isDigit09(p[i]))
            continue;
        const int digit = p[i] - u'0';
        if (value < (kMin + digit) / 10)
            return negative ? kMin : std::numeric_limits<qint64>::max();
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    return value == kMin ? std::numeric_limits<qint64>::max() : -value;
}

// The number of the first three characters of a surah label; 0 when they are not all
// decimal digits (or the label is empty).
int nb_soura(const QString &label)
{
    const qsizetype n = label.size() < 3 ? label.size() : 3;
    if (n == 0)
        return 0;
    int value = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = label.at(i).unicode();
        if (!isDigit09(u))
            return 0;
        value = value * 10 + (u - u'0');
    }
    return value;
}

} // namespace Tri
