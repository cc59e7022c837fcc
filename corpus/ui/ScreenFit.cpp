#include "ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <vector>

namespace {

const char *const kScrollName = "ScreenFitScroll";
// Shown a moment ago: the desktop's placing and framing are checked too.
const char *const kSettling = "screenFitSettling";
// The timer that fits a window once the desktop has stopped moving and framing it, and how
// long it waits for that.
const char *const kStillTimer = "screenFitStill";
constexpr int kStillMs = 150;
// The window's showings counted, so that an earlier one's end does not end a later one's.
const char *const kShowings = "screenFitShowings";

// The windows fitted: the program's windows, dialogs and boxes. Menus, hints, drop-down lists
// and the like are popups that Qt places itself.
bool isFitted(const QWidget *w)
{
    if (!w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

QMargins framedMargins(const QWidget *window)
{
    const QWindow *h = window->windowHandle();
    return h && window->isVisible() ? h->frameMargins() : QMargins();
}

// The desktop's frame around the window as the window reads it: its own once it has one, else
// that of another window shown now (the frame of a window is known only after the desktop has
// framed it).
QMargins readFrame(const QWidget *window)
{
    if (const QWindow *h = window->windowHandle(); h && !h->frameMargins().isNull())
        return h->frameMargins();
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w != window && isFitted(w)) {
            const QMargins m = framedMargins(w);
            if (!m.isNull())
                return m;
        }
    return {};
}

// The frame, reckoned so that it lies within the screen where the frame read does. At a scaling
// that is not whole (150 %), the window reads the frame's edges rounded to its own units, one of
// them less than the screen's pixels it takes, and its own place and size are rounded to the
// screen's pixels too: each edge is taken a unit wider.
QMargins frameOf(const QWidget *window)
{
    QMargins m = readFrame(window);
    const qreal ratio = window->devicePixelRatio();
    if (!m.isNull() && ratio != std::floor(ratio))
        m += QMargins(1, 1, 1, 1);
    return m;
}

// Puts the window's content (its layout with the controls in it, or a main window's central
// widget) into a scroll area that fills the window. False when it has none to put.
bool putInScrollArea(QWidget *window)
{
    if (ScreenFit::scrolls(window))
        return false;
    auto *main = qobject_cast<QMainWindow *>(window);
    QLayout *layout = window->layout();
    if (main ? !main->centralWidget() : !layout)
        return false;
    QPointer<QWidget> focus = window->focusWidget();
    auto *scroll = new QScrollArea(window);
    scroll->setObjectName(QLatin1String(kScrollName));
    scroll->setFrameShape(QFrame::NoFrame);
    // The controls in it take the focus, not the area itself, which scrolls to the one that has it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    if (main) {
        scroll->setWidget(main->takeCentralWidget());
        main->setCentralWidget(scroll);
    } else {
        auto *content = new QWidget;
        content->setObjectName(QStringLiteral("ScreenFitContent"));
        scroll->setWidget(content);
        content->setLayout(layout);  // takes the layout, and the controls in it, from the window
        // The window's least size was its content's: the scroll area's is its own.
        window->setMinimumSize(0, 0);
        auto *outer = new QVBoxLayout(window);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(scroll);
    }
    // Shows the moved controls with it at once in a window already open.
    scroll->show();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    return true;
}

// Fits the window within its screen's free area, as it is shown and as the desktop places it.
class Fitter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        const QEvent::Type type = e->type();
        if (type != QEvent::Show && type != QEvent::ShowToParent && type != QEvent::Move
            && type != QEvent::Resize && type != QEvent::Hide && type != QEvent::WindowStateChange)
            return false;
        if (!obj->isWidgetType() || !isFitted(static_cast<QWidget *>(obj)))
            return false;
        auto *window = static_cast<QWidget *>(obj);
        switch (type) {
        case QEvent::Show:
            // Before the window appears, then once more after its own showing has placed it.
            if (e->spontaneous())
                return false;
            settle(window);
            ScreenFit::fit(window, ScreenFit::availableArea(window));
            break;
        case QEvent::ShowToParent:
            ScreenFit::fit(window, ScreenFit::availableArea(window));
            break;
        case QEvent::Hide:
            window->setProperty(kSettling, false);
            break;
        case QEvent::WindowStateChange:
            // Brought back from maximised or full screen, the window is given back by the
            // desktop the size and place it had before, which may lie past the screen (a
            // window that was as large as the screen, with the desktop's frame now about it).
            // The desktop may say so before it gives them back: the window still has its
            // maximised size then, with the frame of a window that is not maximised about it.
            // So nothing is fitted until the desktop is done; then the window is fitted only
            // where it lies past the screen. Any other change to a normal window (brought back
            // from minimised) is fitted as at a showing.
            if (window->isVisible()
                && !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
                settle(window);
                const Qt::WindowStates was = static_cast<QWindowStateChangeEvent *>(e)->oldState();
                if (!(was & (Qt::WindowMaximized | Qt::WindowFullScreen)))
                    ScreenFit::fit(window, ScreenFit::availableArea(window));
            }
            break;
        default:
            // The desktop places and frames the window it has just shown (or given back) in a
            // few steps, the first of which may still say the window is at the screen's corner
            // or has its maximised size: once they have stopped coming, where it has put the
            // window and the frame it has given it are known.
            if (e->spontaneous() && window->isVisible() && window->property(kSettling).toBool())
                fitOnceStill(window);
            break;
        }
        return false;
    }

private:
    // The window is fitted once the desktop's moves and resizes of it have stopped coming for
    // a moment.
    static void fitOnceStill(QWidget *window)
    {
        auto *still = window->findChild<QTimer *>(QLatin1String(kStillTimer), Qt::FindDirectChildrenOnly);
        if (!still) {
            still = new QTimer(window);
            still->setObjectName(QLatin1String(kStillTimer));
            still->setSingleShot(true);
            still->setInterval(kStillMs);
            QObject::connect(still, &QTimer::timeout, window, [window] {
                if (window->isVisible())
                    ScreenFit::fit(window, ScreenFit::availableArea(window));
            });
        }
        still->start();
    }

    // For a while after the window is shown, where the desktop puts it and the frame it gives
    // it are checked each time the desktop is done with it, and once more at the end.
    static void settle(QWidget *window)
    {
        const int showing = window->property(kShowings).toInt() + 1;
        window->setProperty(kShowings, showing);
        window->setProperty(kSettling, true);
        QPointer<QWidget> w = window;
        QTimer::singleShot(ScreenFit::kSettleMs, window, [w, showing] {
            if (!w || w->property(kShowings).toInt() != showing)
                return;
            w->setProperty(kSettling, false);
            if (w->isVisible())
                ScreenFit::fit(w, ScreenFit::availableArea(w));
        });
    }
};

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

namespace ScreenFit {

void install()
{
    static QPointer<Fitter> fitter;
    if (!fitter && qApp) {
        fitter = new Fitter(qApp);
        qApp->installEventFilter(fitter);
    }
}

QRect within(const QRect &frame, const QRect &area)
{
    QRect r(frame.topLeft(), frame.size().boundedTo(area.size()));
    if (r.right() > area.right())
        r.moveRight(area.right());
    if (r.bottom() > area.bottom())
        r.moveBottom(area.bottom());
    if (r.left() < area.left())
        r.moveLeft(area.left());
    if (r.top() < area.top())
        r.moveTop(area.top());
    return r;
}

QRect availableArea(const QWidget *window)
{
    QScreen *screen = nullptr;
    // A window placed by the program or the desktop opens where it was put.
    if (window->isVisible() || window->testAttribute(Qt::WA_Moved))
        screen = QGuiApplication::screenAt(window->frameGeometry().center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void fit(QWidget *window, const QRect &area)
{
    const Qt::WindowStates state = window->windowState();
    if (area.isEmpty() || (state & Qt::WindowMinimized))
        return;
    const QMargins frame = frameOf(window);
    // Once the desktop has framed the window, the frame is placed about its content as it is
    // now (the widget's own record of where its frame is may still be from before the framing).
    const QWindow *handle = window->windowHandle();
    const bool framed = window->isVisible() && handle && !handle->frameMargins().isNull();
    const QSize room = area.size().shrunkBy(frame);
    if (QLayout *l = window->layout())
        l->activate();
    const QSize least = window->minimumSize();
    if ((least.width() > room.width() || least.height() > room.height()) && putInScrollArea(window))
        window->layout()->activate();
    // A maximised or full-screen window is the desktop's to place and size; it needed only to
    // be able to become as small as the screen.
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect now = framed
        ? QRect(window->geometry().topLeft() - QPoint(frame.left(), frame.top()), window->size().grownBy(frame))
        : QRect(window->pos(), window->size().grownBy(frame));
    const QRect to = within(now, area);
    const QSize content = to.size().shrunkBy(frame);
    // A window not yet placed by anyone is placed by the desktop; it is checked again then.
    const bool moves = to.topLeft() != now.topLeft() && (window->isVisible() || window->testAttribute(Qt::WA_Moved));
    if (moves && window->isVisible()) {
        // The content goes where the frame's new place leaves it. (A widget's own move of a
        // shown window the desktop has not framed yet takes the frame's place for that of the
        // content, which puts the title bar above the screen.)
        window->setGeometry(QRect(to.topLeft() + QPoint(frame.left(), frame.top()), content));
        return;
    }
    if (to.size() != now.size())
        window->resize(content);
    if (moves)
        window->move(to.topLeft());
}

bool scrolls(const QWidget *window)
{
    return window->findChild<QScrollArea *>(QLatin1String(kScrollName), Qt::FindDirectChildrenOnly);
}

QString tipWithin(const QString &text, const QFont &font, const QRect &area)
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

} // namespace ScreenFit
