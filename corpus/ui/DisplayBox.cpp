#include "DisplayBox.h"

#include "Corpus.h"
#include "Letters.h"
#include "Tri.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QMimeData>
#include <QPaintEvent>
#include <QPalette>
#include <QRawFont>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Document positions of the indexes of a shown text: the document turns a CR LF pair
// into one paragraph break, every other character keeps its own position.
class DocPositions
{
public:
    explicit DocPositions(QStringView text)
    {
        if (!text.contains(u"\r\n"))
            return;
        m_pos.resize(text.size() + 1);
        int p = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            m_pos[i] = p;
            if (!(text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n'))
                ++p;
        }
        m_pos[text.size()] = p;
    }
    int at(int index) const { return m_pos.isEmpty() ? index : m_pos.value(index, m_pos.last()); }

private:
    QVector<int> m_pos;
};

// Gives the characters [first, end) (0-based indexes of the shown text) the format.
void colourRange(QTextCursor &cur, const DocPositions &map, int first, int end, const QTextCharFormat &fmt)
{
    const int docEnd = cur.document()->characterCount() - 1;
    const int a = qBound(0, map.at(first), docEnd);
    const int b = qBound(0, map.at(end), docEnd);
    if (b <= a)
        return;
    cur.setPosition(a);
    cur.setPosition(b, QTextCursor::KeepAnchor);
    cur.mergeCharFormat(fmt);
}

// The ink of each line of a document as laid out, top to bottom: the bounds of the outlines
// of its glyphs, in the document's coordinates. Lines that draw nothing are left out.
QVector<QRectF> lineInksOf(QTextDocument *doc)
{
    doc->documentLayout()->documentSize();  // lays the document out
    QVector<QRectF> lines;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *layout = b.layout();
        if (!layout)
            continue;
        const QPointF at = layout->position();
        for (int line = 0; line < layout->lineCount(); ++line) {
            QRectF ink;
            for (const QGlyphRun &run : layout->lineAt(line).glyphRuns()) {
                const QRawFont font = run.rawFont();
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
                    const QRectF glyph = font.boundingRect(glyphs[i]);
                    if (!glyph.isEmpty())
                        ink |= glyph.translated(at + positions[i]);
                }
            }
            if (!ink.isEmpty())
                lines.append(ink);
        }
    }
    return lines;
}

// The ink of a whole document as laid out; empty when nothing is drawn.
QRectF inkOf(QTextDocument *doc)
{
    QRectF ink;
    for (const QRectF &line : lineInksOf(doc))
        ink |= line;
    return ink;
}

// Rows kept clear of ink at the top and at the bottom of a box that fits its height: room for
// the rounding of outlines into pixels.
constexpr int kClearRows = 3;

} // namespace

DisplayBox::DisplayBox(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setLayoutDirection(Qt::RightToLeft);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QTextOption opt = document()->defaultTextOption();
    opt.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    opt.setTextDirection(Qt::RightToLeft);
    opt.setWrapMode(QTextOption::WordWrap);
    document()->setDefaultTextOption(opt);
}

void DisplayBox::fitTextToHeight()
{
    if (m_fit)
        return;
    m_fit = true;
    connect(document(), &QTextDocument::contentsChanged, this, &DisplayBox::fit);
    QScrollBar *bar = verticalScrollBar();
    connect(bar, &QAbstractSlider::actionTriggered, this, &DisplayBox::scrollBarAction);
    connect(bar, &QAbstractSlider::valueChanged, this, &DisplayBox::scrolled);
    // The bar goes from the first view of whole lines to the last, whatever the document's height.
    connect(bar, &QAbstractSlider::rangeChanged, this, [this, bar] {
        if (!m_stops.isEmpty())
            bar->setRange(m_stops.first().scroll, m_stops.last().scroll);
    });
    fit();
}

void DisplayBox::changeEvent(QEvent *e)
{
    QTextEdit::changeEvent(e);  // a new font becomes the document's
    if (e->type() == QEvent::FontChange)
        fit();
}

void DisplayBox::resizeEvent(QResizeEvent *e)
{
    QTextEdit::resizeEvent(e);  // the document takes the new width
    fit();
}

void DisplayBox::paintEvent(QPaintEvent *e)
{
    if (m_stops.isEmpty()) {
        QTextEdit::paintEvent(e);
        return;
    }
    // Only the band of the view shown is drawn: the lines partly in view stay hidden.
    const Stop &shown = m_stops.at(m_stop);
    const qreal at = verticalScrollBar()->value();
    const qreal height = viewport()->height();
    const int top = int(std::ceil(std::clamp(shown.top - at, 0.0, height)));
    const int bottom = int(std::floor(std::clamp(shown.bottom - at, 0.0, height)));
    const QRegion band = e->region() & QRect(0, top, viewport()->width(), bottom - top);
    if (band.isEmpty())
        return;
    QPaintEvent inBand(band);
    QTextEdit::paintEvent(&inBand);
}

void DisplayBox::scrollContentsBy(int dx, int dy)
{
    QTextEdit::scrollContentsBy(dx, dy);
    // The band drawn is the new view's: what was drawn is not moved but drawn again.
    if (!m_stops.isEmpty())
        viewport()->update();
}

void DisplayBox::fit()
{
    if (!m_fit || m_fitting)
        return;
    const QScopedValueRollback<bool> busy(m_fitting, true);
    if (!m_stops.isEmpty()) {
        m_stops.clear();
        verticalScrollBar()->setRange(0, 0);
    }
    m_stop = 0;
    setScrollBarShown(false);  // a text is fitted to the box's whole width
    QTextDocument *doc = document();
    QTextFrame *root = doc->rootFrame();
    QTextFrameFormat frame = root->frameFormat();
    frame.setTopMargin(0);
    frame.setBottomMargin(0);
    root->setFrameFormat(frame);

    // The largest size that fits, found by halving the sizes between the least and the font's.
    const int height = viewport()->height();
    const qreal room = height - 2 * kClearRows;
    QFont shown = font();
    auto inkAt = [&](int pixels) {
        shown.setPixelSize(pixels);
        doc->setDefaultFont(shown);
        return inkOf(doc);
    };
    auto fits = [room](const QRectF &ink) { return ink.height() <= room; };
    const int nominal = QFontInfo(font()).pixelSize();
    const int least = std::max(1, nominal / 2);
    QRectF ink = inkAt(nominal);
    if (!fits(ink) && nominal > least) {
        int small = least, large = nominal;  // large never fits; small is taken when none does
        while (large - small > 1) {
            const int mid = (small + large) / 2;
            if (fits(inkAt(mid)))
                small = mid;
            else
                large = mid;
        }
        ink = inkAt(small);
    }

    if (ink.isEmpty()) {
        frame.setTopMargin(doc->documentMargin());
        frame.setBottomMargin(doc->documentMargin());
    } else if (fits(ink)) {
        // A text that fits stands centred on its ink in a document no taller than the box,
        // which leaves nothing to scroll.
        const qreal laidOut = doc->size().height();
        const qreal top = std::round((height - ink.height()) / 2 - ink.top());
        frame.setTopMargin(top);
        frame.setBottomMargin(std::floor(height - top - laidOut));
    } else {
        showByLines();
        return;
    }
    root->setFrameFormat(frame);
}

void DisplayBox::setScrollBarShown(bool shown)
{
    const Qt::ScrollBarPolicy policy = shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (verticalScrollBarPolicy() == policy)
        return;
    setVerticalScrollBarPolicy(policy);  // a box in view lays its viewport out anew
    if (!isVisible()) {
        QEvent layout(QEvent::LayoutRequest);  // a hidden one when asked
        QCoreApplication::sendEvent(this, &layout);
    }
    // The document takes the viewport's new width here: the viewport's resize may reach the
    // box only later (as it is shown) or, while it is being shown, not at all.
    const qreal width = viewport()->width();
    if (document()->pageSize().width() != width)
        document()->setPageSize(QSizeF(width, -1));
}

void DisplayBox::showByLines()
{
    // The bar takes its room beside the lines, which wrap again at the width left.
    setScrollBarShown(true);
    QTextDocument *doc = document();
    const QVector<QRectF> lines = lineInksOf(doc);
    if (lines.isEmpty())
        return;
    const int height = viewport()->height();
    const qreal room = height - 2 * kClearRows;

    // From each line on, as many lines as fit the room; the last view is the first that
    // reaches the last line.
    QVector<Stop> stops;
    for (int first = 0; first < lines.size(); ++first) {
        QRectF block = lines[first];
        int last = first;
        for (; last + 1 < lines.size() && (block | lines[last + 1]).height() <= room; ++last)
            block |= lines[last + 1];
        Stop stop;
        stop.scroll = int(std::round((block.top() + block.bottom() - height) / 2));
        if (!stops.isEmpty())
            stop.scroll = std::max(stop.scroll, stops.last().scroll + 1);
        stop.lastLine = last;
        stop.top = first > 0 ? std::min(block.top(), (lines[first - 1].bottom() + lines[first].top()) / 2)
                             : -std::numeric_limits<qreal>::max();
        stop.bottom = last + 1 < lines.size()
                          ? std::max(block.bottom(), (lines[last].bottom() + lines[last + 1].top()) / 2)
                          : std::numeric_limits<qreal>::max();
        stops.append(stop);
        if (last + 1 == lines.size())
            break;
    }

    // Room above the first line when its view starts above the document (laid out with no
    // margin above or below).
    const int above = std::max(0, -stops.first().scroll);
    if (above > 0) {
        for (Stop &stop : stops) {
            stop.scroll += above;
            stop.top += above;
            stop.bottom += above;
        }
        QTextFrame *root = doc->rootFrame();
        QTextFrameFormat frame = root->frameFormat();
        frame.setTopMargin(above);
        root->setFrameFormat(frame);
        doc->documentLayout()->documentSize();  // laid out again with the room above
    }

    m_stops = stops;
    m_stop = 0;
    QScrollBar *bar = verticalScrollBar();
    bar->setSingleStep(1);  // a turn of the wheel goes on by a view
    bar->setRange(m_stops.first().scroll, m_stops.last().scroll);
    bar->setValue(m_stops.first().scroll);
    viewport()->update();
}

int DisplayBox::stopFor(int scroll) const
{
    const int from = m_stops.at(m_stop).scroll;
    const int step = scroll > from ? 1 : -1;
    int nearest = m_stop;
    for (int i = m_stop + step; scroll != from && i >= 0 && i < m_stops.size(); i += step) {
        const int at = m_stops.at(i).scroll;
        if (nearest == m_stop || std::abs(at - scroll) < std::abs(m_stops.at(nearest).scroll - scroll))
            nearest = i;
        if ((at - scroll) * step >= 0)
            break;  // at or past the position
    }
    return nearest;
}

void DisplayBox::scrollBarAction(int action)
{
    if (m_stops.isEmpty())
        return;
    const int last = int(m_stops.size()) - 1;
    int to = m_stop;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        to = std::min(m_stop + 1, last);
        break;
    case QAbstractSlider::SliderSingleStepSub:
        to = std::max(m_stop - 1, 0);
        break;
    case QAbstractSlider::SliderPageStepAdd:  // the view that starts after the last line shown
        to = std::min(m_stops.at(m_stop).lastLine + 1, last);
        break;
    case QAbstractSlider::SliderPageStepSub:  // the first view that reaches the line before
        to = 0;
        while (to < m_stop - 1 && m_stops.at(to).lastLine < m_stop - 1)
            ++to;
        break;
    case QAbstractSlider::SliderToMinimum:
        to = 0;
        break;
    case QAbstractSlider::SliderToMaximum:
        to = last;
        break;
    case QAbstractSlider::SliderMove:
        to = stopFor(verticalScrollBar()->sliderPosition());
        break;
    default:
        return;
    }
    verticalScrollBar()->setSliderPosition(m_stops.at(to).scroll);
}

void DisplayBox::scrolled(int scroll)
{
    if (m_stops.isEmpty() || m_fitting)
        return;
    m_stop = stopFor(scroll);
    if (scroll != m_stops.at(m_stop).scroll)
        verticalScrollBar()->setValue(m_stops.at(m_stop).scroll);
}

void DisplayBox::showText(const QString &source, bool dotless)
{
    setPlainText(displayText(source, dotless));
    m_source.clear();
    m_shown.clear();
    if (!dotless)
        return;
    // The document keeps one character for each of the text's, a CR LF pair as one break.
    QString behind = source;
    behind.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString shown = toPlainText();
    if (behind == shown || behind.size() != shown.size())
        return;
    m_source = std::move(behind);
    m_shown = std::move(shown);
}

QString DisplayBox::sourceText() const
{
    QString shown = toPlainText();
    return !m_shown.isEmpty() && shown == m_shown ? m_source : shown;
}

QString DisplayBox::selectedSource() const
{
    const QTextCursor cur = textCursor();
    if (m_shown.isEmpty() || toPlainText() != m_shown)
        return cur.selectedText();
    QString sel = m_source.mid(cur.selectionStart(), cur.selectionEnd() - cur.selectionStart());
    sel.replace(QLatin1Char('\n'), QChar::ParagraphSeparator);
    return sel;
}

QMimeData *DisplayBox::createMimeDataFromSelection() const
{
    if (m_shown.isEmpty() || toPlainText() != m_shown)
        return QTextEdit::createMimeDataFromSelection();
    const QTextCursor cur = textCursor();
    auto *data = new QMimeData;
    data->setText(m_source.mid(cur.selectionStart(), cur.selectionEnd() - cur.selectionStart()));
    return data;
}

void DisplayBox::applyStyle(QTextEdit *edit, const DisplayStyle &d)
{
    QFont font = edit->font();
    font.setFamily(d.font.family());
    font.setPointSizeF(d.font.pointSizeF());
    edit->setFont(font);
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Text, d.text);
    edit->setPalette(pal);
}

QString DisplayBox::displayText(const QString &text, bool dotless)
{
    return dotless ? ::dotless(text) : text;
}

void DisplayBox::style(QTextEdit *edit, const QColor &text)
{
    if (!edit)
        return;
    const QColor colour = text.isValid() ? text : edit->palette().color(QPalette::Text);
    QTextCursor all(edit->document());
    all.select(QTextCursor::Document);
    QTextCharFormat fmt;
    fmt.setForeground(colour);
    fmt.setFontWeight(QFont::Normal);
    fmt.setFontItalic(false);
    fmt.setFontUnderline(false);
    all.mergeCharFormat(fmt);
    edit->moveCursor(QTextCursor::Start);
}

void DisplayBox::applyFont(QTextEdit *edit, const QFont &font)
{
    edit->setFont(font);
    QTextCursor all(edit->document());
    all.select(QTextCursor::Document);
    QTextCharFormat fmt;
    fmt.setFontFamilies({font.family()});
    if (font.pointSizeF() > 0)
        fmt.setFontPointSize(font.pointSizeF());
    all.mergeCharFormat(fmt);
}

void DisplayBox::talween(int L, const QString &text, int start, QTextEdit *edit, const QString &pattern,
                         const Tri::MatchOptions &o, const QColor &colour)
{
    if (!edit || pattern.isEmpty() || text.isEmpty())
        return;
    const QStringView walked = QStringView(text).left(qBound(0, L, int(text.size())));
    const DocPositions map(text);
    QTextCharFormat fmt;
    fmt.setForeground(colour);
    QTextCursor cur(edit->document());
    cur.beginEditBlock();
    Tri::forEachMatch(walked, pattern, o, [&](const Tri::Match &m) {
        colourRange(cur, map, m.start - 1, m.start - 1 + m.length, fmt);
    }, start + 1);
    cur.endEditBlock();
}

void DisplayBox::talween_wazn(const QString &text, QTextEdit *edit, const QString &pattern, Weights::VowelSet vowels,
                              const QColor &colour)
{
    if (!edit || pattern.isEmpty() || text.isEmpty())
        return;
    const DocPositions map(text);
    QTextCharFormat fmt;
    fmt.setForeground(colour);
    QTextCursor cur(edit->document());
    cur.beginEditBlock();
    for (const qsizetype at : Weights::matchStarts(text, pattern, vowels))
        colourRange(cur, map, int(at), int(at + pattern.size()), fmt);
    cur.endEditBlock();
}

void DisplayBox::talween_nihaya(const QString &text, int letters, QTextEdit *edit, const QString &pattern,
                                const Tri::MatchOptions &o, const QColor &colour)
{
    if (pattern.isEmpty())
        return;
    const QString tail = Tri::qat3_nihaya(text, letters, int(pattern.size()), o);
    const int L = int(text.size());
    const int cut = L - int(tail.size());
    // The matches lying before the tail, then those that start inside it: a match aligned
    // with the end is coloured even where an earlier overlapping match would hide it.
    talween(cut, text.left(cut), 0, edit, pattern, o, colour);
    talween(L, text, cut, edit, pattern, o, colour);
}

std::optional<DisplayBox::Occurrence> DisplayBox::talween_mo3ayan(int k, int L, QTextEdit *edit,
                                                                  const QString &pattern, const QString &text,
                                                                  const Tri::MatchOptions &o, const QColor &colour,
                                                                  const std::function<void()> &beforeSelect)
{
    if (!edit || pattern.isEmpty() || k < 1)
        return std::nullopt;
    const QStringView walked = QStringView(text).left(qBound(0, L, int(text.size())));
    const std::optional<Tri::Match> m = Tri::nthMatch(walked, pattern, o, k);
    if (!m)
        return std::nullopt;
    const int end = m->start - 1 + m->length;
    int first = m->start - 1;
    // A pattern of marks only: the letter that carries the first mark is coloured too.
    if (Tri::_7arakat_only(pattern) && first > 0)
        --first;
    const DocPositions map(text);
    QTextCharFormat fmt;
    fmt.setForeground(colour);
    QTextCursor cur(edit->document());
    colourRange(cur, map, first, end, fmt);
    // The occurrence is selected, which brings it into view.
    QTextCursor sel(edit->document());
    const int docEnd = edit->document()->characterCount() - 1;
    sel.setPosition(qBound(0, map.at(first), docEnd));
    sel.setPosition(qBound(0, map.at(end), docEnd), QTextCursor::KeepAnchor);
    if (beforeSelect)
        beforeSelect();
    edit->setTextCursor(sel);
    const QString upTo = text.left(end);
    return Occurrence{Tri::nb_harf(upTo), Tri::nb_kalimat(upTo)};
}

void DisplayBox::colourLetter(QTextEdit *edit, const QString &source, QChar letter, Tri::LetterScheme scheme,
                              const QColor &colour)
{
    QTextCharFormat fmt;
    fmt.setForeground(colour);
    QTextCursor cur(edit->document());
    const int length = std::min<int>(int(source.size()), edit->document()->characterCount() - 1);
    cur.beginEditBlock();
    for (int i = 0; i < length;) {
        if (Letters::fold(source.at(i), scheme) != letter) {
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < length && Letters::fold(source.at(end), scheme) == letter)
            ++end;
        cur.setPosition(i);
        cur.setPosition(end, QTextCursor::KeepAnchor);
        cur.mergeCharFormat(fmt);
        i = end;
    }
    cur.endEditBlock();
    edit->moveCursor(QTextCursor::Start);
}
