// On a screen narrower than the main window's controls (800x600) the window's content scrolls:
// wherever the focus goes from the keyboard (Tab, Shift+Tab, the arrows of the sort choice, a
// key of the program), the content follows, so that the control that has the focus is shown.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>

#include "ContentScroll.h"
#include "DisplayBox.h"
#include "TRadioGroup.h"
#include "WindowPlacement.h"

#include "MainWindowTest.h"
#include "OffscreenScreen.h"

#include <algorithm>

namespace {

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

} // namespace

class TestFocusInView : public MainWindowTest
{
    Q_OBJECT

    QScrollArea *scroll() const
    {
        return form->findChild<QScrollArea *>(QStringLiteral("ContentScroll"), Qt::FindDirectChildrenOnly);
    }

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
};

int main(int argc, char **argv)
{
    return runOnScreen<TestFocusInView>(argc, argv, QSize(800, 600));
}

#include "tst_focusinview.moc"
