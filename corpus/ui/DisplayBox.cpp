#include "DisplayBox.h"

#include "Corpus.h"
#include "Letters.h"
#include "Tri.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QGlyphRun>
#include <QMimeData>
#include <QPalette>
#include <QRawFont>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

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

// The ink of a document as laid out: the bounds of the outlines of all its glyphs, in the
// document's coordinates. Empty when nothing is drawn.
QRectF inkOf(QTextDocument *doc)
{
    doc->documentLayout()->documentSize();  // lays the document out
    QRectF ink;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *layout = b.layout();
        if (!layout)
            continue;
        const QPointF at = layout->position();
        for (int line = 0; line < layout->lineCount(); ++line) {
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
        }
    }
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

void DisplayBox::fit()
{
    if (!m_fit || m_fitting)
        return;
    const QScopedValueRollback<bool> busy(m_fitting, true);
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
    } else {
        // A text that fits stands centred on its ink in a document no taller than the box,
        // which leaves nothing to scroll; one too tall even at the least size shows its top.
        const qreal laidOut = doc->size().height();
        const qreal top = fits(ink) ? std::round((height - ink.height()) / 2 - ink.top()) : kClearRows - ink.top();
        frame.setTopMargin(top);
        frame.setBottomMargin(fits(ink) ? std::floor(height - top - laidOut) : doc->documentMargin());
    }
    root->setFrameFormat(frame);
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
