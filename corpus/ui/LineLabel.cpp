#include "LineLabel.h"

#include "TooltipFit.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

LineLabel::LineLabel(QWidget *parent) : LineLabel(QString(), parent) {}

LineLabel::LineLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // The layout's room decides the width; the text never asks for more.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    setSizePolicy(policy);
    setTextFormat(Qt::PlainText);
}

QSize LineLabel::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

QRect LineLabel::textRoom() const
{
    const int m = margin();
    QRect r = contentsRect().adjusted(m, m, -m, -m);
    // An indent of -1 means half the width of an "x" where a frame is drawn, as QLabel has it.
    int in = indent();
    if (in < 0 && frameWidth() > 0)
        in = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (in > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
        if (a & Qt::AlignLeft)
            r.setLeft(r.left() + in);
        if (a & Qt::AlignRight)
            r.setRight(r.right() - in);
    }
    return r;
}

bool LineLabel::elides() const
{
    return !wordWrap() && textFormat() == Qt::PlainText && pixmap().isNull();
}

bool LineLabel::isCut() const
{
    // The label's own size hint, which it keeps until its text or font changes, is the width
    // the whole text needs, frame, margin and indent included.
    return elides() && QLabel::sizeHint().width() > width();
}

QString LineLabel::shownText() const
{
    if (!isCut())
        return text();
    const int room = textRoom().width();
    const QFontMetrics fm = fontMetrics();
    QStringList lines = text().split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // The cut line is measured again: shaped as a whole, it may come out a pixel wider
        // than the cut reckoned.
        QString cut = fm.elidedText(line, Qt::ElideMiddle, room);
        for (int w = room - 1; w > 0 && fm.horizontalAdvance(cut) > room; w -= 2)
            cut = fm.elidedText(line, Qt::ElideMiddle, w);
        line = cut;
    }
    return lines.join(QLatin1Char('\n'));
}

bool LineLabel::event(QEvent *e)
{
    // A cut line shows whole as the tooltip; a tooltip of the label's own that already holds
    // the line (a hint before it) is shown as it is. However long, the tooltip stands within
    // the screen beside the pointer: wrapped to the screen's width, its middle lines cut where
    // it would be taller than the room above or below the label.
    if (e->type() == QEvent::ToolTip && isCut()) {
        const QString tip = toolTip().contains(text()) ? toolTip() : text();
        const QPoint at = static_cast<QHelpEvent *>(e)->globalPos();
        const QScreen *where = QGuiApplication::screenAt(at);
        if (!where)
            where = screen();
        QRect area = where ? where->availableGeometry() : QRect();
        // Above the label or below it, wherever there is more room: the tooltip goes beside the
        // pointer, and one over the pointer would be taken away at once.
        if (!area.isEmpty()) {
            const QRect own(mapToGlobal(QPoint(0, 0)), size());
            const int gap = 32;   // the pointer's height and the tooltip's distance from it
            const int below = area.bottom() - own.bottom() - gap;
            const int above = own.top() - gap - area.top();
            const int room = std::max(below, above);
            if (room >= 4 * fontMetrics().height())
                area.setHeight(room);
        }
        // The pointer moving over the label asks again and again: the last fitting is kept.
        if (tip != m_tipOf || area != m_tipArea || QToolTip::font() != m_tipFont) {
            m_tipOf = tip;
            m_tipArea = area;
            m_tipFont = QToolTip::font();
            m_tip = area.isEmpty() ? tip : TooltipFit::within(tip, m_tipFont, area);
        }
        QToolTip::showText(at, m_tip, this);
        return true;
    }
    return QLabel::event(e);
}

void LineLabel::paintEvent(QPaintEvent *e)
{
    if (!isCut()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&p, textRoom(), int(a), palette(), isEnabled(), shownText(), foregroundRole());
}
