#include "TooltipFit.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>

#include <vector>

namespace {

// A line of a tooltip as laid out, with its height: a line in another script may stand taller
// than the font's own lines.
struct TipLine {
    QString text;
    qreal height;
};

// A character that is written in a script of its own (a letter), as opposed to those common to
// all scripts (digits, blanks, punctuation) and the marks, which are drawn in the script of the
// letters about them.
bool hasScript(char32_t c)
{
    const QChar::Script script = QChar::script(c);
    return script != QChar::Script_Common && script != QChar::Script_Inherited && script != QChar::Script_Unknown
        && !(QChar::category(c) == QChar::Mark_NonSpacing || QChar::category(c) == QChar::Mark_SpacingCombining
             || QChar::category(c) == QChar::Mark_Enclosing);
}

// The last letter of the first `count` lines, or nothing (0) when they have none.
char32_t lastLetter(const std::vector<TipLine> &lines, size_t count)
{
    for (size_t l = count; l > 0; --l) {
        const QString &text = lines[l - 1].text;
        for (qsizetype i = text.size(); i > 0; --i) {
            const QChar c = text.at(i - 1);
            char32_t code = c.unicode();
            if (c.isLowSurrogate() && i > 1 && text.at(i - 2).isHighSurrogate()) {
                code = QChar::surrogateToUcs4(text.at(i - 2), c);
                --i;
            } else if (c.isSurrogate()) {
                continue;
            }
            if (hasScript(code))
                return code;
        }
    }
    return 0;
}

// The lines of `text` wrapped to `width` (at a blank where they can, else anywhere), from its
// start until they stand taller than `enough` (all of them when it is 0); their height in
// `total`, and in `wrapped` whether a line of the text was wrapped.
// They are laid out as the tooltip lays out its text: as one text whose line breaks are forced
// breaks, after `before`, the letter the tooltip shows last ahead of the text (0: none). A digit
// (or a blank, or a sign) is drawn in the script of the letters before it: after an Arabic
// letter, even lines before, with the digits of the Arabic font, which are wider than the others.
std::vector<TipLine> tipLines(char32_t before, const QString &text, const QFont &font, qreal width,
                              qreal enough, qreal *total, bool *wrapped)
{
    std::vector<TipLine> lines;
    *total = 0;
    if (wrapped)
        *wrapped = false;
    const QChar breakChar(QChar::LineSeparator);
    const QString context = before ? QString::fromUcs4(&before, 1) + breakChar : QString();
    const qsizetype from = context.size();
    QString all = context + text;
    all.replace(QLatin1Char('\n'), breakChar);
    QTextLayout layout(all, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    bool paragraphStart = true;   // the line starts a line of the text (it follows a break)
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const qsizetype start = line.textStart();
        qsizetype length = line.textLength();
        const bool breaks = length > 0 && all.at(start + length - 1) == breakChar;
        if (breaks)
            --length;
        const bool whole = paragraphStart && (breaks || start + length == all.size());
        if (start >= from) {
            // A line that holds a line of the text whole keeps its blanks; a wrapped one gives
            // up those where it was broken.
            const QString part = all.mid(start, length);
            lines.push_back({whole ? part : part.trimmed(), line.height()});
            *total += line.height();
            if (wrapped && !whole)
                *wrapped = true;
            if (enough > 0 && *total > enough)
                break;
        }
        paragraphStart = breaks;
    }
    layout.endLayout();
    // A text that ends with a line break shows an empty line after it.
    if (paragraphStart && !(enough > 0 && *total > enough) && text.endsWith(QLatin1Char('\n'))) {
        lines.push_back({QString(), QFontMetricsF(font).lineSpacing()});
        *total += lines.back().height;
    }
    return lines;
}

// The width of the widest line of `text` as a tooltip shows it.
int shownWidth(const QString &text, const QFont &font)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, text).width();
}

// `text` wrapped to `width` and, were it taller than `height`, cut in its middle: as many of its
// first and last lines as stand, with a line "…" between them (`cut` tells). A text that fits
// comes back as it is.
QString tipWrappedAndCut(const QString &text, const QFont &font, qreal width, qreal height, bool *cut)
{
    *cut = false;
    const QFontMetricsF fm(font);
    const auto joined = [](const std::vector<TipLine> &lines, size_t from, size_t to) {
        QStringList out;
        for (size_t i = from; i < to; ++i)
            out << lines[i].text;
        return out;
    };
    const QString ellipsis = QStringLiteral("…");
    // As many characters as the area holds at the font's average width: a text longer than
    // twice that is laid out from each end only (more of each end while that is not enough),
    // for a line of tens of thousands of characters takes long to lay out whole.
    const qsizetype room = std::max<qsizetype>(64, qsizetype(width / std::max(1.0, fm.averageCharWidth()))
                                                        * qsizetype(height / fm.lineSpacing()));
    std::vector<TipLine> head, tail;
    qreal headHeight = 0, tailHeight = 0;
    bool wrapped = false;
    const qreal half = (height - fm.lineSpacing()) / 2;
    // The end is laid out after the letter the tooltip shows last before it (in the lines of
    // the start shown), as the tooltip draws it.
    QString tailText;
    char32_t before = 0;
    for (qsizetype chunk = room;; chunk *= 2) {
        if (2 * chunk >= text.size()) {
            // Laid out whole: it stands whole, or as many lines as stand, from both ends.
            head = tipLines(0, text, font, width, 0, &headHeight, &wrapped);
            if (headHeight <= height)
                return wrapped ? joined(head, 0, head.size()).join(QLatin1Char('\n')) : text;
            tail = head;
            break;
        }
        head = tipLines(0, text.left(text.at(chunk - 1).isHighSurrogate() ? chunk - 1 : chunk), font, width,
                        half, &headHeight, nullptr);
        // The end from a blank or a line break, so that its first line starts with a word.
        qsizetype from = text.size() - chunk;
        for (qsizetype i = from; i < from + chunk / 4; ++i)
            if (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\n')) {
                from = i + 1;
                break;
            }
        while (from < text.size() && (text.at(from).isLowSurrogate() || text.at(from).isMark()))
            ++from;
        tailText = text.mid(from);
        before = lastLetter(head, head.size());
        tail = tipLines(before, tailText, font, width, 0, &tailHeight, nullptr);
        if (headHeight >= half && tailHeight >= half)
            break;
    }
    // As many lines as stand, taken from both ends in turn. Where the start shown ends with a
    // letter of another script than the end was laid out after, the end is laid out again
    // after that letter.
    size_t fromHead = 0, fromTail = 0;
    for (int pass = 0; pass < 3; ++pass) {
        qreal used = fm.lineSpacing();
        fromHead = fromTail = 0;
        for (bool front = true; fromHead < head.size() && fromTail < tail.size(); front = !front) {
            const TipLine &next = front ? head[fromHead] : tail[tail.size() - 1 - fromTail];
            if (used + next.height > height)
                break;
            used += next.height;
            (front ? fromHead : fromTail) += 1;
        }
        if (tailText.isEmpty())
            break;   // laid out whole: the end is the text's own
        const char32_t shownBefore = lastLetter(head, fromHead);
        if (QChar::script(shownBefore) == QChar::script(before))
            break;
        before = shownBefore;
        tail = tipLines(before, tailText, font, width, 0, &tailHeight, nullptr);
    }
    *cut = true;
    QStringList shown = joined(head, 0, fromHead);
    shown << ellipsis;
    shown += joined(tail, tail.size() - fromTail, tail.size());
    return shown.join(QLatin1Char('\n'));
}

} // namespace

namespace TooltipFit {

QString within(const QString &text, const QFont &font, const QRect &area)
{
    // The tooltip's own frame and margin, and some room to spare around them.
    const int frame = 1 + QApplication::style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth);
    const qreal room = area.width() - 2 * frame - 16;
    const qreal height = area.height() - 2 * frame - 16;
    if (room <= 0 || height <= 0)
        return text;
    // The lines are laid out as the tooltip lays them out: a text laid out whole is the
    // tooltip's own. Should one cut in its middle still come out wider than the area as it is
    // shown (a line drawn in another font than it was wrapped in), it is wrapped again that much
    // narrower.
    const int most = area.width() - 2 * frame;
    qreal width = room;
    for (int attempt = 0;; ++attempt) {
        bool cut = false;
        const QString tip = tipWrappedAndCut(text, font, width, height, &cut);
        if (!cut)
            return tip;
        const int shown = shownWidth(tip, font);
        if (shown <= most || attempt == 3 || width <= 1)
            return tip;
        width = std::max<qreal>(1, width - (shown - room) - 1);
    }
}

} // namespace TooltipFit
