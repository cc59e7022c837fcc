#include "ContentScroll.h"

#include <QApplication>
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

// How far the content moves along one axis (towards the axis's end when positive) for the
// control at first..last in the view's coordinates to stand in the view's `size` with `margin`
// round it: none where it stands whole in the view already; where it is larger than the view,
// so that its start stands at the view's (its last pixel where it runs `backwards`, as a
// right-to-left control runs from its right edge).
int moveToShow(int first, int last, int size, int margin, bool backwards)
{
    if (first >= 0 && last < size)
        return 0;
    if (last - first + 1 + 2 * margin > size)
        return backwards ? size - 1 - last : -first;
    if (first < margin)
        return margin - first;
    return size - margin - 1 - last;
}

// Scrolls the content that holds `focus` so that the control stands whole in view where it
// can, or its start where it is larger than the view.
void bringIntoView(QWidget *focus)
{
    if (!focus || focus->isWindow())
        return;
    QScrollArea *scroll = scrollOf(focus->window());
    if (!scroll || !scroll->widget() || !scroll->widget()->isAncestorOf(focus))
        return;
    // A control inside a box of its own (the edit of a spin box, the view of a list) is shown
    // with the box.
    QWidget *shown = focus;
    while (shown->parentWidget() && shown->parentWidget() != scroll->widget()
           && shown->parentWidget()->focusProxy() == shown)
        shown = shown->parentWidget();
    const QSize view = scroll->viewport()->size();
    const int xMargin = std::max(0, std::min(20, (view.width() - shown->width()) / 2));
    const int yMargin = std::max(0, std::min(20, (view.height() - shown->height()) / 2));
    // Scrolled by its place in the view rather than by QScrollArea::ensureWidgetVisible, which
    // takes the scroll bar's value for the content's left edge: in a right-to-left area the value
    // counts from the content's right edge, and the content would scroll away from the control.
    const QRect at(shown->mapTo(scroll->viewport(), QPoint(0, 0)), shown->size());
    const int right = moveToShow(at.left(), at.right(), view.width(), xMargin, shown->isRightToLeft());
    const int down = moveToShow(at.top(), at.bottom(), view.height(), yMargin, false);
    QScrollBar *h = scroll->horizontalScrollBar();
    QScrollBar *v = scroll->verticalScrollBar();
    h->setValue(h->value() + (scroll->isRightToLeft() ? right : -right));
    v->setValue(v->value() - down);
}

// The scroll area of a window's content. Tab and Shift+Tab move the focus in it as in any
// widget: QScrollArea's own scrolling to the control that then has the focus is left out, for
// it scrolls by ensureWidgetVisible (away from the control in a right-to-left area) after the
// focus has moved and the content has followed it.
class Area : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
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
    static bool following = false;
    if (following || !qApp)
        return;
    following = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) { bringIntoView(now); });
}

} // namespace ContentScroll
