/*
 * Implements the numeric row filters. column() and offered() tell which table column holds a
 * quantity and which tests may use it. value() reads a row's cell into a double, and passing()
 * applies a Criterion to those values, returning the indexes that pass. readDecimal and
 * readDivisor turn typed answers into the bounds and divisor of that Criterion.
 */
#include "TableFilters.h"

#include "TriCodes.h"
#include "TriUtils.h"

#include <cmath>

namespace TableFilters {

// Words, letters, percentage and repetition sit at columns 5 to 8 in both tables. The leading
// columns differ, and -1 marks exactly the cases offered() rejects for that table.
int column(Quantity q, bool verses)
{
    switch (q) {
    case Quantity::Sequence: return verses ? 1 : 0;
    case Quantity::Surah: return verses ? 2 : 1;
    case Quantity::Verse: return verses ? 3 : -1;
    case Quantity::Revelation: return verses ? -1 : 3;
    case Quantity::VerseCount: return verses ? -1 : 4;
    case Quantity::Words: return 5;
    case Quantity::Letters: return 6;
    case Quantity::Percent: return 7;
    case Quantity::Repetition: return 8;
    }
    return -1;
}

double value(Quantity q, bool verses, const QString &cell)
{
    // The percentage may carry a fraction, so it goes through readDecimal; a cell that does not
    // read gives 0.
    if (q == Quantity::Percent) {
        double v = 0;
        return readDecimal(cell.trimmed(), v) == RowFilter::Read::Number ? v : 0;
    }
    // Only the three leading characters of a verse-table surah label are read.
    const QString text = q == Quantity::Surah && verses ? cell.left(3) : cell;
    return double(Tri::wholeNumber(text).value_or(0));
}

bool offered(Quantity q, Test t, bool verses, bool repetitionColumn)
{
    switch (q) {
    case Quantity::Percent: return t == Test::Between || t == Test::Outside;
    case Quantity::Verse: return verses;
    case Quantity::Revelation:
    case Quantity::VerseCount: return !verses;
    case Quantity::Repetition: return repetitionColumn;
    default: return true;
    }
}

QString rangePrompt(Quantity q)
{
    switch (q) {
    case Quantity::Sequence: return QStringLiteral("رقم التسلسل أكبر من أو يساوي");
    case Quantity::Surah: return QStringLiteral("رقم السورة أكبر من أو يساوي");
    case Quantity::Verse: return QStringLiteral("رقم الآية أكبر من أو يساوي");
    case Quantity::Revelation: return QStringLiteral("ترتيب النزول أكبر من أو يساوي");
    case Quantity::VerseCount: return QStringLiteral("عدد الآيات أكبر من أو يساوي");
    case Quantity::Words: return QStringLiteral("عدد الكلمات أكبر من أو يساوي");
    case Quantity::Letters: return QStringLiteral("عدد الحروف أكبر من أو يساوي");
    case Quantity::Percent: return QStringLiteral("النسبة المئوية أكبر من أو يساوي");
    case Quantity::Repetition: return QStringLiteral("عدد التكرار أكبر من أو يساوي");
    }
    return {};
}

QVector<int> passing(const QVector<double> &values, const Criterion &c)
{
    // Bounds typed in either order are put in place.
    const double lo = std::min(c.lo, c.hi), hi = std::max(c.lo, c.hi);
    RowFilter::Filter whole;
    whole.divisor = c.divisor;
    // Any test other than the two divisibility ones maps to Prime; for the range tests this filter
    // is built but not used.
    whole.kind = c.test == Test::Divisible ? RowFilter::Kind::Divisible
                 : c.test == Test::NotDivisible ? RowFilter::Kind::NotDivisible
                                                : RowFilter::Kind::Prime;
    QVector<int> out;
    for (int i = 0; i < values.size(); ++i) {
        const double v = values[i];
        bool pass = false;
        switch (c.test) {
        case Test::Between: pass = lo <= v && v <= hi; break;
        case Test::Outside: pass = v < lo || v > hi; break;
        // A divisor below 1 lets nothing pass. qint64(v) drops any fraction, so 7.9 is tested as
        // 7.
        default: pass = c.divisor >= 1 && RowFilter::passes(whole, qint64(v)); break;
        }
        if (pass)
            out.append(i);
    }
    return out;
}

RowFilter::Read readDecimal(const QString &answer, double &value)
{
    // Only a truly empty answer cancels. Blanks alone trim to nothing and end as Invalid, because
    // no digit is found.
    if (answer.isEmpty())
        return RowFilter::Read::Cancelled;
    const QString t = answer.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        negative = t[i++] == QLatin1Char('-');
    QString plain;  // the digits with "." as the one separator
    int digits = 0;
    bool separator = false;
    for (; i < t.size(); ++i) {
        const QChar ch = t[i];
        if (ch.unicode() >= u'0' && ch.unicode() <= u'9') {
            plain += ch;
            ++digits;
        } else if ((ch == QLatin1Char('.') || ch == QLatin1Char(',')) && !separator) {
            separator = true;
            plain += QLatin1Char('.');
        } else {
            return RowFilter::Read::Invalid;
        }
    }
    if (digits == 0)
        return RowFilter::Read::Invalid;
    bool ok = false;
    const double v = plain.toDouble(&ok);
    // A number too large for a finite double is refused.
    if (!ok || !std::isfinite(v))
        return RowFilter::Read::Invalid;
    value = negative ? -v : v;
    return RowFilter::Read::Number;
}

Divisor readDivisor(const QString &answer, qint64 &value)
{
    double d = 0;
    switch (readDecimal(answer, d)) {
    case RowFilter::Read::Cancelled: return Divisor::Cancelled;
    case RowFilter::Read::Invalid: return Divisor::Invalid;
    case RowFilter::Read::Number: break;
    }
    // Beyond 2^62 a double no longer tells whole numbers apart; no cell comes near it.
    if (d > 4.6e18)
        return Divisor::Invalid;
    // Zero, negatives and fractions are not natural numbers: "0.5" and "-3" give NotNatural, while
    // "3.0" passes as 3.
    if (d < 1 || d != std::floor(d))
        return Divisor::NotNatural;
    value = qint64(d);
    return Divisor::Number;
}

} // namespace TableFilters
