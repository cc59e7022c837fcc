// The number analysis window: factor lines and divisor lists as digits are typed, its keys,
// limits and messages, its tabs, its openers, and a computation overtaken by a newer key.
#include "GroupTableWindow.h"
#include "MainWindowTest.h"
#include "NumberAnalysisWindow.h"
#include "OffscreenScreen.h"
#include "QueuedAnswers.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>

namespace {

QString naiveFactorLine(quint64 n)
{
    QStringList f;
    for (quint64 d = 2; d * d <= n; ++d)
        while (n % d == 0) {
            f << QString::number(d);
            n /= d;
        }
    if (n > 1)
        f << QString::number(n);
    return f.join(QLatin1Char('.'));
}

QList<quint64> naiveDivisors(quint64 n)
{
    QList<quint64> low, high;
    for (quint64 k = 1; k * k <= n; ++k)
        if (n % k == 0) {
            low << k;
            if (n / k != k)
                high.prepend(n / k);
        }
    return low + high;
}

// A mouse event at a point of the screen, sent to the control that has the pointer (or, while
// a button is held, that had it when the button went down).
void mouse(QWidget *on, QEvent::Type type, QPoint global, Qt::MouseButtons held, Qt::MouseButton button = Qt::NoButton)
{
    QMouseEvent e(type, QPointF(on->mapFromGlobal(global)), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(on, &e);
}

const QString kDigitLimit = QStringLiteral("هذا أقصى عدد من الأرقام يمكن معالجته في هذا البرنامج");

} // namespace

class TestNumbers : public MainWindowTest
{
    Q_OBJECT

    TForm6 *w() const { return form->windows.form6; }

    void type(const QString &keys) { QTest::keyClicks(w(), keys); }

private slots:
    void init()
    {
        startQueued();
    }
    void cleanup()
    {
        QueuedAnswers::setCancelUnqueued(false);
        QVERIFY(QueuedAnswers::takeShown().isEmpty());
        form.reset();
    }

    void factorLineAsDigitsAreTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::newRow("360") << "360" << "2.2.2.3.3.5";
        QTest::newRow("prime") << "97" << "97";
        QTest::newRow("zero") << "0" << "";
        QTest::newRow("one") << "1" << "";
        QTest::newRow("leading zeros") << "0012" << "2.2.3";
        QTest::newRow("2^63-1") << "9223372036854775807" << "7.7.73.127.337.92737.649657";
        QTest::newRow("19-digit prime") << "9223372036854775783" << "9223372036854775783";
        QTest::newRow("prime squared") << "4611686014132420609" << "2147483647.2147483647";
        QTest::newRow("14 digits") << "12345678901234" << naiveFactorLine(12345678901234ULL);
    }
    void factorLineAsDigitsAreTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, line);
        form->N242->trigger();
        QVERIFY(w()->isVisible());
        QCOMPARE(w()->windowTitle(), QStringLiteral("تحليل عدد"));
        QCOMPARE(w()->Label1->text(), QStringLiteral("تحليل عدد طبيعي إلى جداء عوامل أولية"));
        QVERIFY(w()->Memo1->isHidden());
        QCOMPARE(w()->PageControl1->currentIndex(), 1);
        type(typed);
        QCOMPARE(w()->Edit1->text(), typed);
        QCOMPARE(w()->Label2->text(), line);
        QCOMPARE(w()->Label4->text(), QStringLiteral("%1 عدد الأرقام ").arg(typed.size(), 2, 10, QLatin1Char('0')));
        QVERIFY(w()->Label5->text().endsWith(QStringLiteral(" الوقت المستغرق ")));
    }

    void divisorListAsDigitsAreTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count");
        QTest::newRow("12") << "12" << 6;
        QTest::newRow("square") << "36" << 9;
        QTest::newRow("prime") << "97" << 2;
        QTest::newRow("one") << "1" << 1;
        // 2^6 3^4 5^2 7 11 13 17 19 23: 7 * 5 * 3 * 2^6 divisors.
        QTest::newRow("many divisors") << "963761198400" << 6720;
        QTest::newRow("12-digit prime") << "999999999989" << 2;
    }
    void divisorListAsDigitsAreTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, count);
        form->N243->trigger();
        QCOMPARE(w()->windowTitle(), QStringLiteral("قواسم عدد"));
        QCOMPARE(w()->Label1->text(), QStringLiteral("البحث عن كل قواسم عدد طبيعي"));
        QVERIFY(!w()->Memo1->isHidden());
        QCOMPARE(w()->PageControl1->currentIndex(), 0);
        type(typed);
        const QStringList lines = w()->Memo1->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("عدد قواسم العدد %1 هو %2 وهي على الترتيب :").arg(typed).arg(count));
        const quint64 n = typed.toULongLong();
        QList<quint64> listed;
        for (const QString &d : lines[1].split(QLatin1Char(' '), Qt::SkipEmptyParts))
            listed << d.toULongLong();
        QCOMPARE(listed, naiveDivisors(n));
        QVERIFY(w()->Label2->text().isEmpty());
    }

    void divisorListLayout()
    {
        // Small divisors framed by blanks, large ones followed by one, as the window writes them.
        form->N243->trigger();
        type(QStringLiteral("12"));
        QCOMPARE(w()->Memo1->toPlainText(),
                 QStringLiteral("عدد قواسم العدد 12 هو 6 وهي على الترتيب :\n 1  2  3  4 6 12 "));
        QTest::keyClick(w(), Qt::Key_Backspace);
        QTest::keyClick(w(), Qt::Key_Backspace);
        type(QStringLiteral("0"));
        QCOMPARE(w()->Memo1->toPlainText(), QStringLiteral("كل الأعداد الطبيعية ما عدا الصفر"));
    }

    void keysOfTheWindow()
    {
        form->N243->trigger();
        // Only digits are taken.
        type(QStringLiteral("a1-2x"));
        QCOMPARE(w()->Edit1->text(), QStringLiteral("12"));
        // Backspace computes the shorter number again, and down to nothing empties everything.
        QTest::keyClick(w(), Qt::Key_Backspace);
        QCOMPARE(w()->Edit1->text(), QStringLiteral("1"));
        QVERIFY(w()->Memo1->toPlainText().startsWith(QStringLiteral("عدد قواسم العدد 1 هو 1")));
        QTest::keyClick(w(), Qt::Key_Backspace);
        for (const QLabel *shown : {w()->Label2, w()->Label4, w()->Label5})
            QVERIFY(shown->text().isEmpty());
        QVERIFY(w()->Edit1->text().isEmpty());
        QVERIFY(w()->Memo1->toPlainText().isEmpty());
        // '+' cancels: the window is emptied and stays open.
        type(QStringLiteral("36+"));
        QVERIFY(w()->Edit1->text().isEmpty());
        QVERIFY(w()->Memo1->toPlainText().isEmpty());
        QVERIFY(w()->Label4->text().isEmpty());
        QVERIFY(w()->isVisible());
        // Esc cancels and closes.
        type(QStringLiteral("36"));
        QTest::keyClick(w(), Qt::Key_Escape);
        QVERIFY(!w()->isVisible());
        QVERIFY(w()->Edit1->text().isEmpty());
    }

    // Without a mouse: Tab reaches the tabs, the two buttons and, in divisors mode, the divisor
    // list; the arrows switch the tabs, Space and Enter press the buttons, the list scrolls and
    // copies, and the digits, Backspace, '+' and Esc still reach the window from each of them.
    void tabsAndButtonsAreWorkedByKeys()
    {
        form->N242->trigger();
        QVERIFY(w()->isVisible());
        QApplication::setActiveWindow(w());
        w()->setAttribute(Qt::WA_KeyboardFocusChange);
        const auto key = [this](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == w() ? focus : static_cast<QWidget *>(w()), k, mods);
        };
        const auto tabTo = [this, &key](QWidget *target) {
            for (int i = 0; i < 10 && QApplication::focusWidget() != target; ++i)
                key(Qt::Key_Tab);
            return QApplication::focusWidget() == target;
        };
        for (QWidget *stop : {static_cast<QWidget *>(w()->PageControl1), static_cast<QWidget *>(w()->SpeedButton1),
                              static_cast<QWidget *>(w()->SpeedButton2)}) {
            QVERIFY(tabTo(stop));
            QTest::keyClicks(stop, QStringLiteral("3601"));
            key(Qt::Key_Backspace);
            QCOMPARE(w()->Label2->text(), naiveFactorLine(360));
            key(Qt::Key_Plus);
            QVERIFY(w()->Edit1->text().isEmpty());
        }
        // The tabs: the arrow towards the divisors tab, then back.
        QVERIFY(tabTo(w()->PageControl1));
        key(Qt::Key_Right);
        QCOMPARE(w()->mode, 2);
        QVERIFY(w()->Memo1->isVisible());
        QTest::keyClicks(w()->PageControl1, QStringLiteral("12"));
        QVERIFY(w()->Memo1->toPlainText().contains(QStringLiteral(" هو 6 ")));
        // The divisor list, reached by Tab, passes the digits on and copies its text.
        QVERIFY(tabTo(w()->Memo1));
        QTest::keyClicks(w()->Memo1, QStringLiteral("0"));
        QCOMPARE(w()->Edit1->text(), QStringLiteral("120"));
        QVERIFY(w()->Memo1->toPlainText().contains(QStringLiteral(" هو 16 ")));
        QApplication::clipboard()->clear();
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), w()->Memo1->toPlainText());
        QCOMPARE(w()->Edit1->text(), QStringLiteral("120"));
        QVERIFY(tabTo(w()->PageControl1));
        key(Qt::Key_Left);
        QCOMPARE(w()->mode, 1);
        QVERIFY(w()->Edit1->text().isEmpty());
        // Cancel by Space and by Enter.
        for (const Qt::Key press : {Qt::Key_Space, Qt::Key_Return}) {
            QTest::keyClicks(w(), QStringLiteral("97"));
            QCOMPARE(w()->Label2->text(), QStringLiteral("97"));
            QVERIFY(tabTo(w()->SpeedButton1));
            key(press);
            QVERIFY(w()->Edit1->text().isEmpty());
            QVERIFY(w()->Label2->text().isEmpty());
        }
        // The slide button, by Space and back by Enter.
        QVERIFY(tabTo(w()->SpeedButton2));
        key(Qt::Key_Space);
        QCOMPARE(w()->SpeedButton2->text(), QStringLiteral("<---"));
        key(Qt::Key_Return);
        QCOMPARE(w()->SpeedButton2->text(), QStringLiteral("--->"));
        // Esc closes the window from a button too.
        key(Qt::Key_Escape);
        QVERIFY(!w()->isVisible());
    }

    // The slide button takes the window off the screen but for a strip that holds the button
    // itself, so a click brings it back, centred.
    void theSlideLeavesItsButtonOnTheScreen()
    {
        form->N242->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(w()));
        QTest::qWait(WindowPlacement::kSettleMs + 200);   // the window placed and framed, as a user finds it
        const QRect area = w()->screen()->availableGeometry();
        QVERIFY(area.contains(w()->frameGeometry()));
        const int y = w()->y();
        w()->SpeedButton2->click();
        QTRY_COMPARE(w()->SpeedButton2->text(), QStringLiteral("<---"));
        const QRect button(w()->SpeedButton2->mapToGlobal(QPoint(0, 0)), w()->SpeedButton2->size());
        QVERIFY2(area.contains(button), qPrintable(QStringLiteral("button at %1,%2").arg(button.x()).arg(button.y())));
        const QRect seen = w()->frameGeometry().intersected(area);
        QVERIFY2(seen.width() <= button.width() + 40,
                 qPrintable(QStringLiteral("%1 px of the window left on the screen").arg(seen.width())));
        QCOMPARE(w()->y(), y);
        QTest::mouseClick(w()->SpeedButton2, Qt::LeftButton);
        QCOMPARE(w()->SpeedButton2->text(), QStringLiteral("--->"));
        QTRY_VERIFY(area.contains(w()->frameGeometry()));
        QVERIFY(qAbs(w()->frameGeometry().center().x() - area.center().x()) <= 1);
    }

    // A slide is the window's place from then on, as a drag is: minimised and brought back by
    // the desktop, the window is where the slide left it, aside or back on the screen, its button
    // reading as it did.
    void aSlidWindowBroughtBackFromMinimisedIsWhereItWasSlid()
    {
        form->N242->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(w()));
        QTest::qWait(WindowPlacement::kSettleMs + 200);
        for (const QString caption : {QStringLiteral("<---"), QStringLiteral("--->")}) {
            w()->SpeedButton2->click();
            QCOMPARE(w()->SpeedButton2->text(), caption);
            QTest::qWait(50);
            const QRect slid = w()->geometry();
            w()->setWindowState(w()->windowState() | Qt::WindowMinimized);
            QApplication::processEvents();
            w()->setWindowState(w()->windowState() & ~Qt::WindowMinimized);
            QTest::qWait(WindowPlacement::kSettleMs + 200);
            QVERIFY2(w()->geometry() == slid,
                     qPrintable(caption + QStringLiteral(": at %1,%2, slid to %3,%4")
                                              .arg(w()->x()).arg(w()->y()).arg(slid.x()).arg(slid.y())));
            QCOMPARE(w()->SpeedButton2->text(), caption);
        }
    }

    // The title line, the other labels and the number box drag the window: once the pointer has
    // moved the drag distance with the left button held, the window follows it, and stops where
    // the button is released, however soon that comes (a flick). A click, a tap, a shake of a
    // pixel, the pointer passing over and the right button move nothing. The window is dragged
    // no farther than the screen's free area.
    void theWindowMovesOnlyWhileDragged()
    {
        form->N242->trigger();
        TForm6 *window = w();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(WindowPlacement::kSettleMs + 200);   // the window placed and framed, as a user finds it
        const QRect area = window->screen()->availableGeometry();
        const int far = QApplication::startDragDistance() + 4;
        for (QWidget *on : {static_cast<QWidget *>(window->Label1), static_cast<QWidget *>(window->Label2),
                            static_cast<QWidget *>(window->Edit1)}) {
            const QByteArray what = on->objectName().toLatin1();
            const auto at = [on] { return on->mapToGlobal(QPoint(20, 10)); };
            window->move(area.center() - window->rect().center());
            QPoint start = window->frameGeometry().topLeft();
            // A tap.
            QPoint p = at();
            mouse(on, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
            mouse(on, QEvent::MouseButtonRelease, p, Qt::NoButton, Qt::LeftButton);
            // A hand that shakes a pixel.
            mouse(on, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
            mouse(on, QEvent::MouseMove, p + QPoint(1, 0), Qt::LeftButton);
            mouse(on, QEvent::MouseButtonRelease, p + QPoint(1, 0), Qt::NoButton, Qt::LeftButton);
            // The pointer passing over with no button held, after a tap.
            mouse(on, QEvent::MouseMove, p + QPoint(far, far), Qt::NoButton);
            // The right button.
            mouse(on, QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton);
            mouse(on, QEvent::MouseMove, p + QPoint(far, 0), Qt::RightButton);
            mouse(on, QEvent::MouseButtonRelease, p + QPoint(far, 0), Qt::NoButton, Qt::RightButton);
            QVERIFY2(window->frameGeometry().topLeft() == start, what.constData());

            // A drag, step by step: the window keeps the pointer where it took it.
            mouse(on, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
            for (const QPoint by : {QPoint(far, 0), QPoint(40, -30), QPoint(-60, 25)}) {
                mouse(on, QEvent::MouseMove, p + by, Qt::LeftButton);
                QVERIFY2(window->frameGeometry().topLeft() == start + by, qPrintable(QStringLiteral("%1: %2,%3 not %4,%5").arg(QLatin1String(what)).arg(window->frameGeometry().x()).arg(window->frameGeometry().y()).arg((start + by).x()).arg((start + by).y())));
                QVERIFY2(at() == p + by, what.constData());
            }
            mouse(on, QEvent::MouseButtonRelease, p + QPoint(-60, 25), Qt::NoButton, Qt::LeftButton);
            start = window->frameGeometry().topLeft();

            // A flick: 126 px, then 252 px, then the release, with nothing between. The window
            // stops there; the pointer going on with no button held leaves it where it is, and
            // so does the next click.
            p = at();
            mouse(on, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
            mouse(on, QEvent::MouseMove, p + QPoint(126, 0), Qt::LeftButton);
            mouse(on, QEvent::MouseMove, p + QPoint(252, 0), Qt::LeftButton);
            mouse(on, QEvent::MouseButtonRelease, p + QPoint(252, 0), Qt::NoButton, Qt::LeftButton);
            QVERIFY2(window->frameGeometry().topLeft() == start + QPoint(252, 0), what.constData());
            for (const QPoint by : {QPoint(300, 40), QPoint(-320, -200), QPoint(100, 100)})
                mouse(on, QEvent::MouseMove, p + by, Qt::NoButton);
            mouse(on, QEvent::MouseButtonPress, p + QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
            mouse(on, QEvent::MouseButtonRelease, p + QPoint(100, 100), Qt::NoButton, Qt::LeftButton);
            QVERIFY2(window->frameGeometry().topLeft() == start + QPoint(252, 0), what.constData());

            // A release that never came (it went to another window): the next move with no
            // button held ends the drag.
            p = at();
            start = window->frameGeometry().topLeft();
            mouse(on, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
            mouse(on, QEvent::MouseMove, p + QPoint(far, far), Qt::LeftButton);
            mouse(on, QEvent::MouseMove, p + QPoint(2 * far, 2 * far), Qt::NoButton);
            mouse(on, QEvent::MouseMove, p + QPoint(3 * far, 3 * far), Qt::NoButton);
            QVERIFY2(window->frameGeometry().topLeft() == start + QPoint(far, far), what.constData());

            // Dragged far above and past the screen's corner, the window stops at its edges.
            p = at();
            mouse(on, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
            mouse(on, QEvent::MouseMove, p - QPoint(area.width(), area.height()), Qt::LeftButton);
            mouse(on, QEvent::MouseButtonRelease, p - QPoint(area.width(), area.height()), Qt::NoButton, Qt::LeftButton);
            QVERIFY2(window->frameGeometry().topLeft() == area.topLeft(), what.constData());
        }
    }

    // A maximised window is not dragged by its labels: the desktop does not move one by its
    // title bar either. And a drag ends with its window: pressed on the title line, closed by
    // Escape with the button held and opened again, the window does not follow the pointer that
    // goes on with the button still held.
    void aDragEndsWithItsWindowAndLeavesAMaximisedOneWhereItIs()
    {
        form->N242->trigger();
        TForm6 *window = w();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(WindowPlacement::kSettleMs + 200);
        const int far = QApplication::startDragDistance() + 4;
        const QRect normal = window->geometry();
        window->setWindowState(Qt::WindowMaximized);   // as the desktop maximises it
        QTRY_VERIFY(window->isMaximized() && window->geometry() != normal);
        QTest::qWait(50);
        const QRect maximised = window->geometry();
        for (QWidget *on : {static_cast<QWidget *>(window->Label1), static_cast<QWidget *>(window->Edit1)}) {
            const QPoint p = on->mapToGlobal(QPoint(20, 10));
            mouse(on, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
            for (const QPoint by : {QPoint(far, 0), QPoint(0, 150), QPoint(-200, 150)})
                mouse(on, QEvent::MouseMove, p + by, Qt::LeftButton);
            mouse(on, QEvent::MouseButtonRelease, p + QPoint(-200, 150), Qt::NoButton, Qt::LeftButton);
            QApplication::processEvents();
            QVERIFY2(window->isMaximized() && window->geometry() == maximised,
                     qPrintable(on->objectName() + QStringLiteral(": %1,%2").arg(window->x()).arg(window->y())));
        }
        // Nor is it slid aside: its button is greyed out, and pressed it does nothing.
        QVERIFY(!window->SpeedButton2->isEnabled());
        window->SpeedButton2Click();
        QApplication::processEvents();
        QVERIFY(window->isMaximized() && window->geometry() == maximised);
        QCOMPARE(window->SpeedButton2->text(), QStringLiteral("--->"));
        window->setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(!window->isMaximized());
        QTest::qWait(WindowPlacement::kSettleMs + 200);
        QVERIFY(window->SpeedButton2->isEnabled());

        QPoint p = window->Label1->mapToGlobal(QPoint(20, 10));
        mouse(window->Label1, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        form->N242->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(WindowPlacement::kSettleMs + 200);
        const QPoint start = window->frameGeometry().topLeft();
        for (const QPoint by : {QPoint(far, 0), QPoint(3 * far, far), QPoint(120, 60)})
            mouse(window->Label1, QEvent::MouseMove, p + by, Qt::LeftButton);
        mouse(window->Label1, QEvent::MouseButtonRelease, p + QPoint(120, 60), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(window->frameGeometry().topLeft(), start);
        // The next press drags it as before; closed and opened again, it stands where it was
        // dragged.
        p = window->Label1->mapToGlobal(QPoint(20, 10));
        mouse(window->Label1, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        mouse(window->Label1, QEvent::MouseMove, p + QPoint(far, far), Qt::LeftButton);
        mouse(window->Label1, QEvent::MouseMove, p + QPoint(-70, 40), Qt::LeftButton);
        mouse(window->Label1, QEvent::MouseButtonRelease, p + QPoint(-70, 40), Qt::NoButton, Qt::LeftButton);
        const QRect dragged = window->frameGeometry();
        QCOMPARE(dragged.topLeft(), start + QPoint(-70, 40));
        QTest::keyClick(window, Qt::Key_Escape);
        form->N243->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(WindowPlacement::kSettleMs + 200);
        QCOMPARE(window->frameGeometry(), dragged);
    }

    // Slid aside, closed and opened again, the window opens on the screen with its button as at
    // any opening: the first press slides it.
    void aWindowOpenedAgainIsNotSlidAside()
    {
        form->N242->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(w()));
        const QRect area = w()->screen()->availableGeometry();
        w()->SpeedButton2->click();
        QCOMPARE(w()->SpeedButton2->text(), QStringLiteral("<---"));
        QVERIFY(!area.contains(w()->frameGeometry()));
        w()->close();
        form->N243->trigger();   // opened again, by the other opener
        QVERIFY(QTest::qWaitForWindowExposed(w()));
        QTRY_VERIFY(area.contains(w()->frameGeometry()));
        QCOMPARE(w()->SpeedButton2->text(), QStringLiteral("--->"));
        w()->SpeedButton2->click();
        QCOMPARE(w()->SpeedButton2->text(), QStringLiteral("<---"));
        QVERIFY(!area.contains(w()->frameGeometry()));
        // Dragged back onto the screen by a label, it is no longer slid aside either.
        const QPoint p = w()->Label1->mapToGlobal(QPoint(5, 5));
        const int far = QApplication::startDragDistance() + 4;
        mouse(w()->Label1, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        mouse(w()->Label1, QEvent::MouseMove, p - QPoint(area.width(), -far), Qt::LeftButton);
        mouse(w()->Label1, QEvent::MouseButtonRelease, p - QPoint(area.width(), -far), Qt::NoButton, Qt::LeftButton);
        QVERIFY(area.contains(w()->frameGeometry()));
        QCOMPARE(w()->SpeedButton2->text(), QStringLiteral("--->"));
    }

    void tabsSwitchTheModeAndEmptyTheWindow()
    {
        form->N242->trigger();
        type(QStringLiteral("360"));
        w()->PageControl1->setCurrentIndex(0);
        QCOMPARE(w()->mode, 2);
        QCOMPARE(w()->windowTitle(), QStringLiteral("قواسم عدد"));
        QVERIFY(w()->Edit1->text().isEmpty());
        QVERIFY(w()->Label2->text().isEmpty());
        type(QStringLiteral("360"));
        QVERIFY(w()->Memo1->toPlainText().contains(QStringLiteral(" هو 24 ")));
        w()->PageControl1->setCurrentIndex(1);
        QCOMPARE(w()->mode, 1);
        QVERIFY(w()->Memo1->isHidden());
        QVERIFY(w()->Edit1->text().isEmpty());
        // Opening again empties it as well.
        type(QStringLiteral("97"));
        form->N242->trigger();
        QVERIFY(w()->Edit1->text().isEmpty());
        QVERIFY(w()->Label2->text().isEmpty());
    }

    void limitsAndTooLargeNumbers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QStringList>("shown");
        const QString tooLarge = QStringLiteral("أكبر عدد ممكن معالجته هو 9223372036854775807");
        // The largest 19-digit numbers do not fit 64 bits; a 20th digit is refused.
        QTest::newRow("2^63") << 1 << "9223372036854775808" << "1" << QStringList{tooLarge, kDigitLimit};
        QTest::newRow("19 nines") << 1 << "9999999999999999999" << "" << QStringList{tooLarge};
        QTest::newRow("20th digit") << 1 << "1000000000000000000" << "5" << QStringList{kDigitLimit};
        QTest::newRow("13th digit") << 2 << "100000000000" << "7" << QStringList{kDigitLimit};
    }
    void limitsAndTooLargeNumbers()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QString, extra);
        QFETCH(QStringList, shown);
        (mode == 1 ? form->N242 : form->N243)->trigger();
        for (int i = 0; i < shown.size(); ++i)
            QueuedAnswers::message();
        type(typed + extra);
        QList<QueuedAnswers::Shown> expected;
        for (const QString &m : shown)
            expected.append({QueuedAnswers::Box::Message, m});
        QCOMPARE(QueuedAnswers::takeShown(), expected);
        QCOMPARE(w()->Edit1->text(), typed);
        if (shown.first() != kDigitLimit) {
            QVERIFY(w()->Label2->text().isEmpty());
            QVERIFY(w()->Memo1->toPlainText().isEmpty());
        }
    }

    void resultWindowsReachTheWindow()
    {
        // The group table's item opens it in factorisation mode.
        form->N243->trigger();
        w()->close();
        QAction *item = form->windows.formunit->findChild<QAction *>(QStringLiteral("N17"));
        QVERIFY(item);
        item->trigger();
        QVERIFY(w()->isVisible());
        QCOMPARE(w()->mode, 1);
        // Through the host with a number: it is factorised at once.
        static_cast<Host *>(form.get())->openNumberAnalysis(QStringLiteral("360"));
        QCOMPARE(w()->Edit1->text(), QStringLiteral("360"));
        QCOMPARE(w()->Label2->text(), QStringLiteral("2.2.2.3.3.5"));
    }

    void aNewerKeyOvertakesARunningComputation_data()
    {
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("line");
        // A key already waiting when the last digit of 1009 * 1013 is typed: it is taken after
        // that computation, and its result is the one that stays.
        QTest::newRow("newer digit") << "1" << "10221171" << naiveFactorLine(10221171);
        QTest::newRow("cancel") << "+" << "" << "";
    }
    void aNewerKeyOvertakesARunningComputation()
    {
        QFETCH(QString, pending);
        QFETCH(QString, number);
        QFETCH(QString, line);
        form->N242->trigger();
        const QString old = QString::number(1009 * 1013);
        type(old.chopped(1));
        QCoreApplication::postEvent(w(), new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, pending));
        type(old.right(1));
        QCOMPARE(w()->Label2->text(), naiveFactorLine(1009 * 1013));
        QCoreApplication::processEvents();
        QCOMPARE(w()->Edit1->text(), number);
        QCOMPARE(w()->Label2->text(), line);
    }
};

// A screen wider than the window, so that it can be dragged along it.
int main(int argc, char **argv)
{
    return runOnScreen<TestNumbers>(argc, argv, QSize(1366, 768));
}
#include "tst_numbers.moc"
