#include "ContentScroll.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

const char *const kScrollName = "ContentScroll";

// The scroll area the window's content was put into, if any.
QScrollArea *scrollOf(const QWidget *window)
{
    return window->findChild<QScrollArea *>(QLatin1String(kScrollName), Qt::FindDirectChildrenOnly);
}

// The scroll area whose content holds the control, if its window scrolls.
QScrollArea *scrollHolding(const QWidget *control)
{
    if (!control || control->isWindow())
        return nullptr;
    QScrollArea *scroll = scrollOf(control->window());
    if (!scroll || !scroll->widget() || !scroll->widget()->isAncestorOf(control))
        return nullptr;
    return scroll;
}

// The room kept round something shown along an axis: up to 20 pixels, less where the view has
// less to spare.
int marginFor(int extent, int size)
{
    return std::max(0, std::min(20, (size - extent) / 2));
}

// How far the content moves along one axis (towards the axis's end when positive) for the
// control at first..last in the view's coordinates to stand in the view's `size` with a margin
// round it: none where it stands whole in the view already; where it is larger than the view,
// so that its start stands at the view's (its last pixel where it runs `backwards`, as a
// right-to-left control runs from its right edge).
int moveToShow(int first, int last, int size, bool backwards)
{
    if (first >= 0 && last < size)
        return 0;
    const int margin = marginFor(last - first + 1, size);
    if (last - first + 1 + 2 * margin > size)
        return backwards ? size - 1 - last : -first;
    if (first < margin)
        return margin - first;
    return size - margin - 1 - last;
}

// The control shown for the one that has the focus: a control inside a box of its own (the
// edit of a spin box, the view of a list) is shown with the box.
QWidget *shownFor(QScrollArea *scroll, QWidget *focus)
{
    QWidget *shown = focus;
    while (shown->parentWidget() && shown->parentWidget() != scroll->widget()
           && shown->parentWidget()->focusProxy() == shown)
        shown = shown->parentWidget();
    return shown;
}

// Where a rectangle of a widget (`piece`, in the widget's coordinates) stands in the view of the
// scroll area.
QRect placeInView(const QScrollArea *scroll, const QWidget *widget, const QRect &piece)
{
    return QRect(widget->mapTo(scroll->viewport(), piece.topLeft()), piece.size());
}

// Moves the content `right` and `down` in the view (as far as it goes). Scrolled by places in the
// view rather than by QScrollArea::ensureWidgetVisible, which takes the scroll bar's value for
// the content's left edge: in a right-to-left area the value counts from the content's right
// edge, and the content would scroll away from the control.
void moveContent(QScrollArea *scroll, int right, int down)
{
    QScrollBar *h = scroll->horizontalScrollBar();
    QScrollBar *v = scroll->verticalScrollBar();
    h->setValue(h->value() + (scroll->isRightToLeft() ? right : -right));
    v->setValue(v->value() - down);
}

void bringIntoView(QWidget *focus, Qt::FocusReason reason, const QRect *item = nullptr);

// The scroll area of a window's content. Tab and Shift+Tab move the focus in it as in any
// widget: QScrollArea's own scrolling to the control that then has the focus is left out, for
// it scrolls by ensureWidgetVisible (away from the control in a right-to-left area) after the
// focus has moved and the content has followed it. So are its own arrow and page keys: the keys
// that reach it are those a control in it has not used (an arrow past a list's last column),
// and the content stays with the focus.
class Area : public QScrollArea
{
public:
    explicit Area(QWidget *parent) : QScrollArea(parent)
    {
        for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()})
            connect(bar, &QAbstractSlider::actionTriggered, this, [this] { startKept = false; });
    }

    // The content stands where the window's start put it: at its start, or as little past it as
    // shows the focused control's start. It stays so while the view changes size (as the desktop
    // maximises the window after it has shown it), until the focus moves or the user scrolls.
    bool startKept = true;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
    void keyPressEvent(QKeyEvent *e) override { e->ignore(); }
    // Called for the view's resizing as well as the area's.
    void resizeEvent(QResizeEvent *e) override
    {
        QScrollArea::resizeEvent(e);
        if (!startKept)
            return;
        horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
        if (QWidget *focus = window()->focusWidget())
            bringIntoView(focus, Qt::ActiveWindowFocusReason);
    }
};

// Scrolls the content that holds `focus` so that the control stands whole in view where it
// can, or its start where it is larger than the view.
//
// With `item`, the place in the control of the item the keyboard has chosen in it (the current
// cell of a list, a table or a grid): along an axis where the control is larger than the view,
// the item stands whole in view instead (or its start, where it is larger still), the control
// still filling the view.
//
// A window the focus comes back to as it is activated (at the program's start the control the
// program gave the focus to, later the one the user left it on) chose nothing: the content
// stays where it is, the window's top at its start, while the control's start (its top and
// its leading edge) is in view, and otherwise shows it as above.
void bringIntoView(QWidget *focus, Qt::FocusReason reason, const QRect *item)
{
    auto *scroll = static_cast<Area *>(scrollHolding(focus));
    if (!scroll)
        return;
    if (reason != Qt::ActiveWindowFocusReason)
        scroll->startKept = false;
    QWidget *shown = shownFor(scroll, focus);
    const QSize view = scroll->viewport()->size();
    const QRect at = placeInView(scroll, shown, shown->rect());
    const bool backwards = shown->isRightToLeft();
    if (reason == Qt::ActiveWindowFocusReason) {
        const int lead = backwards ? at.right() : at.left();
        if (at.top() >= 0 && at.top() < view.height() && lead >= 0 && lead < view.width())
            return;
    }
    int right = moveToShow(at.left(), at.right(), view.width(), backwards);
    int down = moveToShow(at.top(), at.bottom(), view.height(), false);
    if (item && !item->isEmpty()) {
        const QRect cell = placeInView(scroll, focus, *item);
        if (at.width() > view.width())
            right = std::clamp(moveToShow(cell.left(), cell.right(), view.width(), backwards),
                               view.width() - 1 - at.right(), -at.left());
        if (at.height() > view.height())
            down = std::clamp(moveToShow(cell.top(), cell.bottom(), view.height(), false),
                              view.height() - 1 - at.bottom(), -at.top());
    }
    moveContent(scroll, right, down);
}

// Follows the focus, and the current item of a list, a table or a grid that has it, for every
// scrolling window.
class Follower : public QObject
{
public:
    using QObject::QObject;

    // The focus has moved to `now`.
    void focusMoved(QWidget *now)
    {
        const Qt::FocusReason reason = now && reasonFor == now ? lastReason : Qt::OtherFocusReason;
        reasonFor = nullptr;
        if (auto *view = qobject_cast<QAbstractItemView *>(now); view && view->selectionModel())
            connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, &Follower::currentMoved,
                    Qt::UniqueConnection);
        bringIntoView(now, reason);
    }

    // The current item of a list, table or grid has changed: shown where its view has the focus
    // (the view has scrolled itself to the item by now).
    void currentMoved(const QModelIndex &current)
    {
        auto *view = qobject_cast<QAbstractItemView *>(QApplication::focusWidget());
        if (!view || view->selectionModel() != sender() || !current.isValid())
            return;
        const QRect item = view->visualRect(current) & view->viewport()->rect();
        const QRect inView(view->viewport()->mapTo(view, item.topLeft()), item.size());
        bringIntoView(view, Qt::OtherFocusReason, &inView);
    }

protected:
    // Notes why a control takes the focus, which the application's focusChanged does not say.
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn && watched->isWidgetType()) {
            reasonFor = static_cast<QWidget *>(watched);
            lastReason = static_cast<QFocusEvent *>(e)->reason();
        }
        return false;
    }

private:
    QPointer<QWidget> reasonFor;
    Qt::FocusReason lastReason = Qt::OtherFocusReason;
};

} // namespace

namespace ContentScroll {

bool putInScrollArea(QWidget *window)
{
    if (scrolls(window))
        return false;
    auto *main = qobject_cast<QMainWindow *>(window);
    QLayout *layout = window->layout();
    if (main ? !main->centralWidget() : !layout)
        return false;
    QPointer<QWidget> focus = window->focusWidget();
    auto *scroll = new Area(window);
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
        content->setObjectName(QStringLiteral("ContentScrollContent"));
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

bool scrolls(const QWidget *window)
{
    return scrollOf(window) != nullptr;
}

void followFocus()
{
    static QPointer<Follower> follower;
    if (follower || !qApp)
        return;
    follower = new Follower(qApp);
    qApp->installEventFilter(follower);
    QObject::connect(qApp, &QApplication::focusChanged, follower, [](QWidget *, QWidget *now) { follower->focusMoved(now); });
}

} // namespace ContentScroll
