// On a screen narrower than the main window's controls (800x600, or ZILMORA_TEST_SCREEN as "WxH"
// or "WxH@scale") the window's content scrolls: wherever the focus goes from the keyboard (Tab,
// Shift+Tab, the arrows of the sort choice, a key of the program), the content follows, so that
// the control that has the focus is shown, and so is the item the keys choose in a list or a
// table wider than the view. A window starts with its top in view.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "ContentScroll.h"
#include "DisplayBox.h"
#include "TRadioGroup.h"
#include "WindowPlacement.h"

#include "MainWindowTest.h"
#include "OffscreenScreen.h"

#include <algorithm>

namespace {

// The screen the tests run on unless ZILMORA_TEST_SCREEN names another.
const QSize kDefaultScreen(800, 600);

QString describe(const QRect &r)
{
    return QStringLiteral("x %1…%2, y %3…%4").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
}

QString nameOf(const QWidget *w)
{
    QString name = QLatin1String(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char(' ') + w->objectName();
    if (auto *b = qobject_cast<const QAbstractButton *>(w); b && !b->text().isEmpty())
        name += QStringLiteral(" «%1»").arg(b->text().trimmed());
    return name;
}

// A display box or another text that takes Tab as a character leaves it by Ctrl+Tab.
bool textTakesTab(const QWidget *w)
{
    auto *edit = qobject_cast<const QTextEdit *>(w);
    return edit && !edit->isReadOnly() && !edit->tabChangesFocus();
}

QScrollArea *scrollOf(const QWidget *window)
{
    return window->findChild<QScrollArea *>(QStringLiteral("ContentScroll"), Qt::FindDirectChildrenOnly);
}

// Where a rectangle of a widget stands in the view of the window's scroll area.
QRect inView(const QScrollArea *scroll, const QWidget *w, const QRect &piece)
{
    return QRect(w->mapTo(scroll->viewport(), piece.topLeft()), piece.size());
}

// Where the content stands in the view: its top at the view's top and its start (its right edge,
// right to left) at the view's start when it is at its start.
QString contentAt(const QScrollArea *scroll)
{
    const QRect content = inView(scroll, scroll->widget(), scroll->widget()->rect());
    return QStringLiteral("the content at %1 in a view of %2x%3")
        .arg(describe(content))
        .arg(scroll->viewport()->width())
        .arg(scroll->viewport()->height());
}
bool contentAtItsStart(const QScrollArea *scroll)
{
    const QRect content = inView(scroll, scroll->widget(), scroll->widget()->rect());
    return content.top() == 0
           && (scroll->isRightToLeft() ? content.right() == scroll->viewport()->width() - 1 : content.left() == 0);
}

// The current item of a list or a table where its view shows it, in the window's view.
QRect currentCell(const QScrollArea *scroll, const QAbstractItemView *view)
{
    const QRect cell = view->visualRect(view->currentIndex()) & view->viewport()->rect();
    return inView(scroll, view->viewport(), cell);
}

// Empty when the current item of the list or table stands whole in the window's view.
QString cellNotInView(const QScrollArea *scroll, const QAbstractItemView *view)
{
    const QRect cell = currentCell(scroll, view);
    if (cell.isValid() && scroll->viewport()->rect().contains(cell))
        return {};
    QString text = view->currentIndex().data().toString();
    return QStringLiteral("the current item «%1» at %2, the view 0…%3 wide, 0…%4 high, %5")
        .arg(text, describe(cell))
        .arg(scroll->viewport()->width() - 1)
        .arg(scroll->viewport()->height() - 1)
        .arg(contentAt(scroll));
}

// A window of the test's own, right to left, its content in a scroll area: a strip as wide as
// `wide` and as high as `above` over a text box as high as `high`, the focus in the text box.
struct TallWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget *strip = new QWidget;
    QPlainTextEdit *text = new QPlainTextEdit;

    TallWindow(int wide, int above, int high)
    {
        window->setLayoutDirection(Qt::RightToLeft);
        auto *layout = new QVBoxLayout(window.get());
        strip->setFixedSize(wide, above);
        text->setFixedHeight(high);
        layout->addWidget(strip);
        layout->addWidget(text);
        layout->addWidget(new QPushButton(QStringLiteral("موافق")));
        text->setFocus(Qt::OtherFocusReason);
    }
};

} // namespace

class TestFocusInView : public MainWindowTest
{
    Q_OBJECT

    QScrollArea *scroll() const { return scrollOf(form.get()); }

    // The control the user sees take the focus: the spin box or the combo box whose edit has it,
    // else the focused widget itself.
    QWidget *shownControl(QWidget *focus) const
    {
        QWidget *shown = focus;
        for (QWidget *p = focus->parentWidget(); p && p != scroll()->widget(); p = p->parentWidget())
            if (qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QComboBox *>(p))
                shown = p;
        return shown;
    }

    // Empty when the focused control is shown in the scroll area: whole, or where it is wider
    // (taller) than the view, a view's width (height) of it. Else where it is and where the view
    // is, in the window.
    QString notInView(QWidget *focus) const
    {
        QWidget *control = shownControl(focus);
        QWidget *viewport = scroll()->viewport();
        if (!viewport->isAncestorOf(control))
            return nameOf(control) + QStringLiteral(" is not in the scroll area");
        const QRect view = viewport->rect();
        const QRect at(control->mapTo(viewport, QPoint(0, 0)), control->size());
        const QRect seen = at & view;
        if (seen.width() == std::min(at.width(), view.width()) && seen.height() == std::min(at.height(), view.height()))
            return {};
        const QPoint toWindow = viewport->mapTo(form.get(), QPoint(0, 0));
        return QStringLiteral("%1 at %2, the view at %3 (scroll bars at %4, %5)")
            .arg(nameOf(control), describe(at.translated(toWindow)), describe(view.translated(toWindow)))
            .arg(scroll()->horizontalScrollBar()->value())
            .arg(scroll()->verticalScrollBar()->value());
    }

    // The key pressed on the control that has the focus, as the user presses it.
    static void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, key, mods);
    }

    static void tab(bool forward)
    {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        const Qt::KeyboardModifiers mods = (forward ? Qt::NoModifier : Qt::ShiftModifier)
                                           | (textTakesTab(focus) ? Qt::ControlModifier : Qt::NoModifier);
        QTest::keyClick(focus, forward ? Qt::Key_Tab : Qt::Key_Backtab, mods);
    }

    // The focus in the search box, the content at its start, as after the program's start.
    void focusTheSearchBox()
    {
        QApplication::setActiveWindow(form.get());
        form->Edit1->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), form->Edit1);
        QVERIFY2(notInView(form->Edit1).isEmpty(), qPrintable(notInView(form->Edit1)));
    }

    // The stops where the focused control was not shown, each with the key that led there.
    QStringList hidden;
    void noteIfHidden(const QString &step, QWidget *focus)
    {
        if (const QString where = notInView(focus); !where.isEmpty())
            hidden << step + QStringLiteral(": ") + where;
    }
    QString hiddenList() const { return QLatin1Char('\n') + hidden.join(QLatin1Char('\n')); }

    // Tab from the search box until `reached` holds for the focused control, each stop noted.
    template <class Reached>
    void tabUntil(Reached reached, const char *what)
    {
        focusTheSearchBox();
        for (int i = 1; i <= 30 && !reached(QApplication::focusWidget()); ++i) {
            tab(true);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            noteIfHidden(QStringLiteral("Tab %1").arg(i), focus);
        }
        QVERIFY2(reached(QApplication::focusWidget()), what);
    }

    bool inSortChoice(const QWidget *w) const { return form->RadioGroup1->isAncestorOf(w); }

private slots:
    // The main window as the program starts it: maximised on the small screen, its content
    // wider than the screen and put into a scroll area.
    void init()
    {
        hidden.clear();
        showAsAtStart = true;
        startQueued();
        showAsAtStart = false;
        QTRY_VERIFY(form->isMaximized());
        QTest::qWait(WindowPlacement::kSettleMs + 200);
        QVERIFY(ContentScroll::scrolls(form.get()));
        QVERIFY(scroll());
        QVERIFY2(scroll()->widget()->width() > scroll()->viewport()->width(),
                 qPrintable(QStringLiteral("content %1 wide, view %2").arg(scroll()->widget()->width()).arg(scroll()->viewport()->width())));
    }
    void cleanup()
    {
        QueuedAnswers::setCancelUnqueued(false);
        QueuedAnswers::clear();
    }

    // Once round the window from the search box, forward and back: every stop is shown when it
    // takes the focus, at either end of the content (the search options arrow by the search
    // box, the reverse button across the window from it) and the sort choice between them.
    void tabAndShiftTabShowEveryStop_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::newRow("Tab") << true;
        QTest::newRow("Shift+Tab") << false;
    }
    void tabAndShiftTabShowEveryStop()
    {
        QFETCH(bool, forward);
        focusTheSearchBox();
        QSet<QWidget *> reached;
        QStringList order;
        for (int i = 1; i <= 30; ++i) {
            tab(forward);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            QCOMPARE(focus->window(), form.get());
            order << nameOf(focus);
            noteIfHidden(QStringLiteral("%1 %2").arg(QLatin1String(QTest::currentDataTag())).arg(i), focus);
            reached.insert(inSortChoice(focus) ? form->RadioGroup1 : focus);
            if (focus == form->Edit1)
                break;
        }
        QVERIFY2(QApplication::focusWidget() == form->Edit1, qPrintable(order.join(QStringLiteral(" → "))));
        for (QWidget *stop : {static_cast<QWidget *>(form->BitBtn1Arrow), static_cast<QWidget *>(form->BitBtn6),
                              static_cast<QWidget *>(form->RadioGroup1), static_cast<QWidget *>(grid())})
            QVERIFY2(reached.contains(stop), qPrintable(nameOf(stop) + QStringLiteral(" not reached: ") + order.join(QStringLiteral(" → "))));
        QVERIFY2(hidden.isEmpty(), qPrintable(hiddenList()));
    }

    // In the sort choice the arrows go from item to item, each choosing its sort: each item is
    // shown as it takes the focus, the last ones at the far end of the content and back.
    void theArrowsShowEveryItemOfTheSortChoice()
    {
        tabUntil([this](const QWidget *w) { return inSortChoice(w); }, "Tab never reaches the sort choice");
        if (QTest::currentTestFailed())
            return;
        QSet<QWidget *> reached{QApplication::focusWidget()};
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Left}) {
            for (int i = 1; i <= form->RadioGroup1->count(); ++i) {
                QWidget *before = QApplication::focusWidget();
                press(key);
                QWidget *focus = QApplication::focusWidget();
                if (focus == before)
                    break;
                QVERIFY(inSortChoice(focus));
                QVERIFY2(static_cast<QRadioButton *>(focus)->isChecked(), qPrintable(nameOf(focus)));
                noteIfHidden(QStringLiteral("%1 %2").arg(key == Qt::Key_Left ? "Left" : "Right").arg(i), focus);
                reached.insert(focus);
            }
        }
        QCOMPARE(reached.size(), form->RadioGroup1->count());
        QVERIFY2(hidden.isEmpty(), qPrintable(hiddenList()));
    }

    // The keys of the program that put the focus on a control ("+" the search box, "-" the table,
    // "*" the display box) show it, from wherever the content was scrolled to.
    void theProgramsKeysShowTheirControl_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("control");
        QTest::newRow("+") << QStringLiteral("+") << QStringLiteral("Edit1");
        QTest::newRow("-") << QStringLiteral("-") << QStringLiteral("StringGrid1");
        QTest::newRow("*") << QStringLiteral("*") << QStringLiteral("RichEdit1");
    }
    void theProgramsKeysShowTheirControl()
    {
        QFETCH(QString, key);
        QFETCH(QString, control);
        QWidget *target = QHash<QString, QWidget *>{{QStringLiteral("Edit1"), form->Edit1},
                                                    {QStringLiteral("StringGrid1"), grid()},
                                                    {QStringLiteral("RichEdit1"), form->RichEdit1}}
                              .value(control);
        QVERIFY(target);
        // The focus on the reverse button, across the window from the search box.
        QApplication::setActiveWindow(form.get());
        form->BitBtn6->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), form->BitBtn6);
        // The content scrolled to an end where the control is not shown.
        QScrollBar *h = scroll()->horizontalScrollBar();
        QScrollBar *v = scroll()->verticalScrollBar();
        bool away = false;
        for (int hv : {h->minimum(), h->maximum()})
            for (int vv : {v->minimum(), v->maximum()})
                if (!away) {
                    h->setValue(hv);
                    v->setValue(vv);
                    away = !notInView(target).isEmpty();
                }
        QVERIFY2(away, qPrintable(nameOf(target) + QStringLiteral(" is shown at every end")));
        QTest::keyClick(QApplication::focusWidget(), key.at(0).toLatin1());
        QCOMPARE(QApplication::focusWidget(), target);
        QVERIFY2(notInView(target).isEmpty(), qPrintable(notInView(target)));
    }

    // The user's way: Tab from the search box to the reverse button, which is shown when it has
    // the focus (as every stop before it), and Space on it reverses the table.
    void spaceOnTheReverseButtonReachedByTab()
    {
        QVERIFY(grid()->RowCount() > 3);
        QList<int> reversed = keys();
        std::reverse(reversed.begin(), reversed.end());
        QVERIFY(reversed != keys());
        tabUntil([this](const QWidget *w) { return w == form->BitBtn6; }, "Tab never reaches the reverse button");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(form->BitBtn6->text(), QStringLiteral("عكس الترتيب"));
        QVERIFY2(hidden.isEmpty(), qPrintable(hiddenList()));
        press(Qt::Key_Space);
        QCOMPARE(keys(), reversed);
        // Where the command leaves the focus (on the table) is shown too.
        QWidget *after = QApplication::focusWidget();
        QVERIFY(after);
        QVERIFY2(notInView(after).isEmpty(), qPrintable(notInView(after)));
    }

    // In the letters box, wider than the view, the arrows, Home and End choose a line: the line
    // chosen is shown whole, the box as high as it is; and a key the box does not use (an arrow
    // past its last column) leaves the content where it is.
    void theKeysChoiceInTheLettersBoxIsShown_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QList<int> walk;
        for (int key : {Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
            for (int i = 0; i < (key == Qt::Key_Left ? 8 : 4); ++i)
                walk << key;
        QTest::newRow("Down x4, Left x8, Right x4") << walk;
        QTest::newRow("End, Left past the last column")
            << QList<int>{Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left};
        QTest::newRow("End, Home, Right past the first column")
            << QList<int>{Qt::Key_End, Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right};
    }
    void theKeysChoiceInTheLettersBoxIsShown()
    {
        QFETCH(QList<int>, keys);
        auto *box = form->ListBox1;
        tabUntil([box](const QWidget *w) { return w == box; }, "Tab never reaches the letters box");
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(hidden.isEmpty(), qPrintable(hiddenList()));
        QVERIFY(box->count() > 0);
        QVERIFY2(box->width() > scroll()->viewport()->width() && box->height() <= scroll()->viewport()->height(),
                 qPrintable(QStringLiteral("the letters box %1x%2").arg(box->width()).arg(box->height())));
        QScrollBar *h = scroll()->horizontalScrollBar();
        QScrollBar *v = scroll()->verticalScrollBar();
        QStringList steps;
        for (int key : keys) {
            const QModelIndex before = box->currentIndex();
            const QPoint scrolledBefore(h->value(), v->value());
            press(Qt::Key(key));
            steps << QKeySequence(key).toString();
            const QString step = steps.join(QLatin1Char(' ')) + QStringLiteral(": ");
            QCOMPARE(QApplication::focusWidget(), box);
            QVERIFY(box->currentIndex().isValid());
            QVERIFY(currentCell(scroll(), box).width() <= scroll()->viewport()->width());
            noteIfHidden(step, box);
            if (const QString where = cellNotInView(scroll(), box); !where.isEmpty())
                hidden << step + where;
            if (box->currentIndex() == before && QPoint(h->value(), v->value()) != scrolledBefore)
                hidden << step + QStringLiteral("the choice stayed, the content moved from %1, %2 to %3, %4")
                                     .arg(scrolledBefore.x()).arg(scrolledBefore.y()).arg(h->value()).arg(v->value());
        }
        QVERIFY2(hidden.isEmpty(), qPrintable(hiddenList()));
    }

    // An item the program makes current in a list or a table that has the focus is shown as one
    // the keys choose, from the content at its start where the item is not shown.
    void anItemMadeCurrentWhileItsViewHasTheFocusIsShown_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("the letters box's last line") << QStringLiteral("last line");
        QTest::newRow("the letters box's first line after its last") << QStringLiteral("first line");
        QTest::newRow("the table's last column") << QStringLiteral("last column");
    }
    void anItemMadeCurrentWhileItsViewHasTheFocusIsShown()
    {
        QFETCH(QString, where);
        QAbstractItemView *view = where == QLatin1String("last column") ? static_cast<QAbstractItemView *>(grid())
                                                                        : form->ListBox1;
        QApplication::setActiveWindow(form.get());
        view->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), view);
        QModelIndex target;
        if (where == QLatin1String("last column")) {
            int last = grid()->model()->columnCount() - 1;
            while (last > 0 && (grid()->isColumnHidden(last) || grid()->columnWidth(last) == 0))
                --last;
            target = grid()->model()->index(std::max(0, grid()->currentIndex().row()), last);
        } else {
            QVERIFY(form->ListBox1->count() > 1);
            target = form->ListBox1->model()->index(0, 0);
            if (where == QLatin1String("first line"))
                form->ListBox1->setCurrentRow(form->ListBox1->count() - 1);
            else
                target = form->ListBox1->model()->index(form->ListBox1->count() - 1, 0);
        }
        QVERIFY(target.isValid());
        QVERIFY(target != view->currentIndex());
        // The content where the item is not shown: at its start, else at its other end.
        QScrollBar *h = scroll()->horizontalScrollBar();
        h->setValue(h->minimum());
        const QRect cell = inView(scroll(), view->viewport(), view->visualRect(target));
        if (scroll()->viewport()->rect().contains(cell))
            h->setValue(h->maximum());
        QVERIFY2(!scroll()->viewport()->rect().contains(inView(scroll(), view->viewport(), view->visualRect(target))),
                 qPrintable(QStringLiteral("the item is shown at either end: ") + describe(cell)));
        view->setCurrentIndex(target);
        QCOMPARE(view->currentIndex(), target);
        QVERIFY2(cellNotInView(scroll(), view).isEmpty(), qPrintable(cellNotInView(scroll(), view)));
        QVERIFY2(notInView(view).isEmpty(), qPrintable(notInView(view)));
    }

    // The window starts with its top in view: the search box row, not the control the program
    // gives the focus at the start (the table, low in the window), whose top is in view with it.
    void theWindowStartsWithItsTopInView()
    {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY2(scroll()->widget()->isAncestorOf(focus), qPrintable(nameOf(focus)));
        QVERIFY2(contentAtItsStart(scroll()), qPrintable(nameOf(focus) + QStringLiteral(" has the focus, ") + contentAt(scroll())));
        QVERIFY2(notInView(form->Edit1).isEmpty(), qPrintable(notInView(form->Edit1)));
        const QRect at = inView(scroll(), focus, focus->rect());
        QVERIFY2(at.top() >= 0 && at.top() < scroll()->viewport()->height(), qPrintable(nameOf(focus) + QLatin1Char(' ') + describe(at)));
    }

    // A window opening with the focus in a control: the content stays at its start while the
    // control's top is in view there, however much of it runs past the view; else the control
    // is shown, from its top where it is taller than the view.
    void aWindowOpensWithItsTopInView_data()
    {
        QTest::addColumn<int>("above");  // the strip above the control
        QTest::addColumn<int>("high");   // the control's height
        QTest::addColumn<QString>("shown");
        // The window is 400x300, its view a scroll bar less.
        QTest::newRow("top in view, taller than the view") << 200 << 600 << QStringLiteral("start");
        QTest::newRow("top in view, nearly as high as the view") << 40 << 260 << QStringLiteral("start");
        QTest::newRow("top in view, bottom past it") << 220 << 100 << QStringLiteral("start");
        QTest::newRow("below the view, lower than it") << 500 << 100 << QStringLiteral("whole");
        QTest::newRow("below the view, taller than it") << 500 << 600 << QStringLiteral("top");
    }
    void aWindowOpensWithItsTopInView()
    {
        QFETCH(int, above);
        QFETCH(int, high);
        QFETCH(QString, shown);
        TallWindow w(600, above, high);
        QVERIFY(ContentScroll::putInScrollArea(w.window.get()));
        w.window->resize(400, 300);
        w.window->show();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        QCOMPARE(QApplication::focusWidget(), w.text);
        QScrollArea *area = scrollOf(w.window.get());
        QVERIFY(area);
        const QSize view = area->viewport()->size();
        const QRect at = inView(area, w.text, w.text->rect());
        const QString found = QStringLiteral("the text box at %1, %2").arg(describe(at), contentAt(area));
        QVERIFY2(at.width() > view.width(), qPrintable(found));
        if (shown == QLatin1String("start")) {
            QVERIFY2(contentAtItsStart(area), qPrintable(found));
            QVERIFY2(at.top() < view.height(), qPrintable(found));
            return;
        }
        QVERIFY2(at.left() <= 0 && at.right() >= 0 && at.right() < view.width(), qPrintable(found));  // its right edge shown
        if (shown == QLatin1String("whole"))
            QVERIFY2(at.top() >= 0 && at.bottom() < view.height(), qPrintable(found));
        else
            QVERIFY2(at.top() == 0, qPrintable(found));
    }

    // Content put into the scroll area while its window is open (it has come to need more room
    // than the window has) keeps the control that has the focus in view.
    void contentPutInTheScrollAreaWhileOpenKeepsTheFocusInView()
    {
        TallWindow w(300, 100, 100);
        w.window->layout()->setSizeConstraint(QLayout::SetNoConstraint);
        w.window->resize(400, 300);
        w.window->show();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        QCOMPARE(QApplication::focusWidget(), w.text);
        w.strip->setFixedSize(600, 500);
        QVERIFY(ContentScroll::putInScrollArea(w.window.get()));
        QScrollArea *area = scrollOf(w.window.get());
        QVERIFY(area);
        QCOMPARE(QApplication::focusWidget(), w.text);
        QCoreApplication::processEvents();
        const QRect at = inView(area, w.text, w.text->rect());
        const QSize view = area->viewport()->size();
        const QString found = QStringLiteral("the text box at %1, %2").arg(describe(at), contentAt(area));
        QVERIFY2(at.top() >= 0 && at.bottom() < view.height(), qPrintable(found));
        QVERIFY2(at.right() >= 0 && at.right() < view.width(), qPrintable(found));
    }
};

int main(int argc, char **argv)
{
    const TestScreen screen = testScreen(kDefaultScreen);
    return runOnScreen<TestFocusInView>(argc, argv, screen.pixels, screen.scale);
}

#include "tst_focusinview.moc"
