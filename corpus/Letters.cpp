/*
 * Counts how often each letter occurs in a text or a range of the table and builds the
 * letter-count lines shown in the list box. Letters are first folded by the scheme; Detailed keeps
 * them unchanged. Tally gathers the counts in first-occurrence order, letterLines and
 * absentLetters order them, and singleText and wholeTable assemble the box. click and sumReadout
 * keep a running Sum of counts clicked in that box, and the readout functions describe a text
 * selection.
 */
#include "Letters.h"

#include "TriCodes.h"
#include "TriLetters.h"
#include "TriUtils.h"

#include <algorithm>
#include <numeric>

namespace Letters {

namespace {

QString num(qint64 v) { return QString::number(v); }

} // namespace

QChar fold(QChar c, Scheme s)
{
    // Detailed counts every letter as written. The other schemes merge letter forms, with Abjad
    // folding differently from Hija.
    if (s == Scheme::Detailed)
        return c;
    return Tri::fold(c, s == Scheme::Abjad);
}

void hijai(QString &alphabet, Scheme s, bool firstScript)
{
    // In Detailed mode, the alphabet passed in (Context::setchar) is kept. Otherwise it is
    // replaced by the 28-letter alphabet for Abjad or the first script, and by the 29-letter one
    // for Hija.
    if (s == Scheme::Detailed)
        return;
    alphabet = (s == Scheme::Abjad || firstScript) ? kAlphabet28 : kAlphabet29;
}

// ---------------------------------------------------------------------------------- Tally

Tally::Tally(Scheme s) : m_scheme(s) { m_arabic.fill(0); }

// Code points in the Arabic block use a direct table, others a hash. Both store index + 1, so a
// stored 0 (unseen) becomes -1.
int Tally::indexOf(char16_t u) const
{
    if (u >= 0x0600 && u <= 0x06FF)
        return m_arabic[u - 0x0600] - 1;
    return m_other.value(u, 0) - 1;
}

void Tally::add(QStringView text)
{
    for (const QChar ch : text) {
        if (!Tri::isCountedLetter(ch))
            continue;
        // Folding happens before the lookup, so all forms that fold together share one entry and
        // one count.
        const char16_t u = fold(ch, m_scheme).unicode();
        int i = indexOf(u);
        if (i < 0) {
            // A letter seen for the first time gets the next index. m_letters therefore keeps
            // first-occurrence order, which is what Order::Occurrence shows.
            i = int(m_letters.size());
            m_letters.append(QChar(u));
            m_counts.append(0);
            if (u >= 0x0600 && u <= 0x06FF)
                m_arabic[u - 0x0600] = i + 1;
            else
                m_other.insert(u, i + 1);
        }
        ++m_counts[i];
    }
}

qint64 Tally::countOf(QChar c) const
{
    const int i = indexOf(c.unicode());
    return i < 0 ? 0 : m_counts[i];
}

// ---------------------------------------------------------------------------------- lines

QString letterLine(qint64 count, const QString &mask, QChar letter)
{
    // The count is zero-padded to the mask's length. For example, with mask "00000", count 42
    // gives " 00042 = " and then the letter.
    return QLatin1Char(' ') + QStringLiteral("%1").arg(count, int(mask.size()), 10, QLatin1Char('0'))
           + QStringLiteral(" = ") + letter;
}

QString absentLine(QChar letter) { return QStringLiteral("0 = ") + letter; }

bool letterLess(QChar a, QChar b)
{
    // The Arabic letters stand in their usual order in the code chart; the hamza seat forms
    // come before the alif.
    return a.unicode() < b.unicode();
}

QStringList letterLines(const Tally &tally, const QString &mask, Order order)
{
    QVector<int> idx(tally.size());
    std::iota(idx.begin(), idx.end(), 0);
    auto byLetter = [&](int x, int y) { return letterLess(tally.letter(x), tally.letter(y)); };
    // Equal counts fall back to the letter's code order. Descending reverses the whole result, so
    // those ties then run in reverse letter order.
    auto byCount = [&](int x, int y) {
        if (tally.count(x) != tally.count(y))
            return tally.count(x) < tally.count(y);
        return byLetter(x, y);
    };
    switch (order) {
    case Order::Ascending:
        std::sort(idx.begin(), idx.end(), byCount);
        break;
    case Order::Descending:
        std::sort(idx.begin(), idx.end(), byCount);
        std::reverse(idx.begin(), idx.end());
        break;
    case Order::Alphabetical:
        std::sort(idx.begin(), idx.end(), byLetter);
        break;
    // Leaves the tally's first-occurrence order unchanged.
    case Order::Occurrence:
        break;
    }
    QStringList lines;
    lines.reserve(idx.size());
    for (int i : idx)
        lines.append(letterLine(tally.count(i), mask, tally.letter(i)));
    return lines;
}

QString absentLetters(const Tally &tally, const QString &alphabet, Order order)
{
    QString absent;
    // Each alphabet letter with no count is taken once, even if it appears twice in the alphabet.
    // Only Ascending reorders the result by code; other orders keep the alphabet's order.
    for (const QChar c : alphabet)
        if (tally.countOf(c) == 0 && !absent.contains(c))
            absent.append(c);
    if (order == Order::Ascending)
        std::sort(absent.begin(), absent.end(), letterLess);
    return absent;
}

QString Context::alphabet() const
{
    QString a = setchar;
    hijai(a, scheme, firstScript);
    return a;
}

namespace {

// The letter lines, the closing rules, the absent count and the absent lines.
void appendLetters(QStringList &box, const Tally &tally, const QString &mask, const Context &ctx,
                   const QString &endRule)
{
    box += letterLines(tally, mask, ctx.order);
    const QString absent = absentLetters(tally, ctx.alphabet(), ctx.order);
    box.append(endRule);
    // The letters not mentioned are the absent lines listed below.
    box.append(QStringLiteral("حروف لم تذكر ") + num(absent.size()));
    box.append(endRule);
    for (const QChar c : absent)
        box.append(absentLine(c));
}

} // namespace

QStringList singleText(const QString &text, const QString &mask, const Context &ctx)
{
    // An empty text gives an empty box, without even the count lines.
    if (text.isEmpty())
        return {};
    Tally tally(ctx.scheme);
    tally.add(text);
    QStringList box;
    box.append(QStringLiteral("الحروف ") + num(tally.size()));
    box.append(kRule);
    appendLetters(box, tally, mask, ctx, kEndRule);
    return box;
}

QString schemeLabel(Scheme s, bool firstScript)
{
    if (firstScript || s == Scheme::Abjad)
        return QStringLiteral("الحروف الأبجدية ");
    if (s == Scheme::Hija)
        return QStringLiteral("الحروف الهجائية ");
    return QStringLiteral("الحروف مفصلة ");
}

QStringList wholeTable(const TableTotals &totals, const Tally &tally, const Context &ctx)
{
    QStringList box;
    if (totals.verseMode) {
        box.append(QStringLiteral("الآيات   ") + num(totals.rows));
    } else {
        box.append(QStringLiteral("السور   ") + num(totals.rows));
        box.append(QStringLiteral("الآيات  ") + num(totals.verses));
    }
    box.append(QStringLiteral("الكلمات  ") + num(totals.words));
    box.append(QStringLiteral("الحروف ") + num(totals.letters));
    box.append(schemeLabel(ctx.scheme, ctx.firstScript) + num(tally.size()));
    if (ctx.codeComputation)
        box.append(QStringLiteral("الشيفرة ") + num(totals.code));
    box.append(kTableRule);
    appendLetters(box, tally, QStringLiteral("00000"), ctx, kTableEndRule);
    return box;
}

QStringList kol_ayat_souar(const StringGridData &grid, int first, int last, bool verseMode,
                           const QStringList &souar, const Context &ctx)
{
    // An empty cell at column 4 of the first data row means the table holds no texts, and nothing
    // is counted.
    if (grid.cell(4, 1).isEmpty())
        return {};
    // Row 0 holds the headings, so the range is clamped to the data rows 1..rowCount - 1.
    first = std::max(first, 1);
    last = std::min(last, grid.rowCount() - 1);
    TableTotals totals;
    totals.verseMode = verseMode;
    Tally tally(ctx.scheme);
    for (int r = first; r <= last; ++r) {
        QString text;
        if (verseMode) {
            text = grid.cell(4, r);
        } else {
            // In surah mode, the text comes from the surah texts by the number in column 1, and
            // the verse count is read from column 4. In verse mode, column 4 holds the verse text
            // itself.
            text = souar.value(Tri::numberall(grid.cell(1, r)));
            totals.verses = Tri::addSaturated(totals.verses, Tri::numberall64(grid.cell(4, r)));
        }
        ++totals.rows;
        totals.words = Tri::addSaturated(totals.words, Tri::numberall64(grid.cell(5, r)));
        totals.letters += Tri::nb_harf(text);
        if (ctx.codeComputation)
            totals.code = Tri::addSaturated(totals.code, Tri::jomal(text));
        tally.add(text);
    }
    return wholeTable(totals, tally, ctx);
}

int columnsForText(Scheme s, bool firstScript)
{
    return (firstScript || s != Scheme::Detailed) ? 6 : 7;
}

// For example, with no first script: Detailed gives 8, Hija gives 7, Abjad with code gives 7 and
// Abjad without code gives 6.
int columnsForTable(Scheme s, bool firstScript, bool codeComputation)
{
    if (firstScript)
        return codeComputation ? 7 : 6;
    int n = 8;
    if (s != Scheme::Detailed)
        --n;
    if (s == Scheme::Abjad && !codeComputation)
        --n;
    return n;
}

void reverse(QStringList &items) { Tri::trilistbox(items); }

// ---------------------------------------------------------------------------------- clicks

QChar lineLetter(const QString &line)
{
    const QString letters = Tri::khalam(line);
    // Only a line whose letters reduce to exactly one character names a letter; any other line
    // yields a null QChar.
    return letters.size() == 1 ? letters.at(0) : QChar();
}

void click(const QStringList &items, int index, bool summing, Sum &sum)
{
    if (index < 0 || index >= items.size())
        return;
    const QString &line = items.at(index);
    const qint64 count = Tri::numberall(line);
    // A plain click replaces the sum with the clicked line's number and clears the gathered
    // letters.
    if (!summing) {
        sum.p9 = count;
        sum.t.clear();
        return;
    }
    const int open = Tri::alkhat(items);
    const int close = Tri::alkhat_2(items);
    // When summing, only lines strictly between the two rule lines are added, so the heading and
    // absent-count lines never enter the sum.
    if (open < 0 || close < 0 || index <= open || index >= close)
        return;
    sum.p9 += count;
    const QChar letter = lineLetter(line);
    if (!letter.isNull())
        sum.t += QLatin1Char(' ') + letter;
}

QString sumReadout(const Sum &sum)
{
    // A zero sum shows nothing, including when no line has been clicked yet.
    if (sum.p9 == 0)
        return {};
    return Tri::tahleel(sum.p9) + QStringLiteral("  =  ") + num(sum.p9) + QString(13, QLatin1Char(' ')) + sum.t;
}

// ---------------------------------------------------------------------------------- read-outs

bool readable(const QString &text, const QString &sel)
{
    const QString blank = QStringLiteral(" ");
    // A text or selection that is empty or just one blank cannot be read out.
    return !text.isEmpty() && text != blank && !sel.isEmpty() && sel != blank;
}

QString selectionReadout(const Selection &s, const QString &head)
{
    QString out = head;
    // A non-empty head replaces the word and letter counts that would otherwise be computed from
    // the selection.
    if (out.isEmpty())
        out = QStringLiteral("الكلمات ") + num(Tri::nb_kalimat(s.sel)) + QStringLiteral("    الحروف ")
              + num(Tri::_nb_horouf(s.sel, s.count));
    if (s.code) {
        if (s.numeric) {
            out += QStringLiteral("     الترتيب الرقمي ") + Tri::tartib_ra9mi(s.sel);
        } else {
            const qint64 code = Tri::jomal(s.sel);
            out += QStringLiteral("     الشيفرة ") + num(code) + QStringLiteral(" = ") + Tri::tahleel(code);
        }
    }
    // The ordinals count the text up to the selection's end, then add the counts of the rows
    // above. So the last word or letter of the selection gets the ordinal.
    const QString upTo = s.text.left(s.selEnd);
    if (s.wordOrdinal) {
        const qint64 ordinal = Tri::addSaturated(Tri::nb_kalimat(upTo), s.wordsAbove);
        out += QStringLiteral("    الكلمة رقم ") + num(ordinal) + QStringLiteral(" = ") + Tri::tahleel(ordinal);
    }
    // The letter ordinal is left out when distinct letters are counted.
    if (s.letterOrdinal && !s.count.distinct) {
        const qint64 ordinal = Tri::addSaturated(Tri::nb_harf(upTo), s.lettersAbove);
        out += QStringLiteral("    الحرف رقم ") + num(ordinal) + QStringLiteral(" = ") + Tri::tahleel(ordinal);
    }
    return out;
}

QString rankReadout(const QString &sel, qint64 rank)
{
    return QStringLiteral("     عبارة   ' ") + sel + QStringLiteral(" '   ترتيبها بين مثيلاتها في الجدول  ") + num(rank)
           + QStringLiteral(" = ") + Tri::tahleel(rank);
}

// One plus the matches before the selection in its own text and in every text above. For example,
// 2 earlier matches give rank 3.
qint64 rank(const QString &sel, QStringView before, const QStringList &textsAbove, const Tri::MatchOptions &o)
{
    qint64 count = Tri::countMatches(before, sel, o);
    for (const QString &t : textsAbove)
        count += Tri::countMatches(t, sel, o);
    return count + 1;
}

} // namespace Letters
