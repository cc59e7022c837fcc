// Windows meant to stay usable over a modal window take clicks through the window system; the
// keyboard goes back to the window a modal window was opened from, whatever the desktop does.
#include "Desktop.h"
#include "Modeless.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A small window with one button that counts its clicks.
struct Probe {
    std::unique_ptr<QWidget> window;
    QPushButton *button = nullptr;
    int clicks = 0;

    explicit Probe(QWidget *parent = nullptr)
        : window(std::make_unique<QWidget>(parent, Qt::Window))
    {
        button = new QPushButton(QStringLiteral("اضغط"), window.get());
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window->resize(240, 120);
    }

    // A left click in the middle of the button, handed to the window system as a real one.
    void click()
    {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(window.get(), button->rect().center()));
    }
};

std::unique_ptr<QDialog> openModal(QWidget *parent = nullptr)
{
    auto dialog = std::make_unique<QDialog>(parent);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(300, 200);
    dialog->show();
    return dialog;
}

// Runs act once the window has been shown, from the window's own loop when it is modal.
void whenShown(QWidget *window, const std::function<void()> &act)
{
    struct Once : QObject {
        std::function<void()> act;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Show) {
                QMetaObject::invokeMethod(this, [this] { act(); deleteLater(); }, Qt::QueuedConnection);
                parent()->removeEventFilter(this);
            }
            return false;
        }
    };
    auto *once = new Once;
    once->act = act;
    once->setParent(window);
    window->installEventFilter(once);
}

// The window a modal window is opened from.
enum class Opener { ModelessWindow, ModalWindow, MainWindow };

} // namespace

Q_DECLARE_METATYPE(Opener)

class TestModeless : public QObject
{
    Q_OBJECT

private slots:
    void clickReachesTheWindowOnlyThroughTheHelper_data()
    {
        QTest::addColumn<bool>("throughHelper");
        QTest::addColumn<bool>("withParent");
        QTest::addColumn<int>("clicks");
        // A plain window gets no input while a modal window is open.
        QTest::newRow("plain window") << false << false << 0;
        QTest::newRow("plain window of the main window") << false << true << 0;
        QTest::newRow("through the helper") << true << false << 1;
        QTest::newRow("through the helper, window of the main window") << true << true << 1;
    }

    void clickReachesTheWindowOnlyThroughTheHelper()
    {
        QFETCH(bool, throughHelper);
        QFETCH(bool, withParent);
        QFETCH(int, clicks);
        QWidget main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const auto modal = openModal(&main);
        QVERIFY(QTest::qWaitForWindowExposed(modal.get()));
        QCOMPARE(QApplication::activeModalWidget(), modal.get());

        Probe probe(withParent ? &main : nullptr);
        if (throughHelper)
            showModeless(probe.window.get());
        else
            probe.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(probe.window.get()));
        probe.click();
        QCOMPARE(probe.clicks, clicks);
        QCOMPARE(probe.window->windowHandle()->transientParent() == modal->windowHandle(), throughHelper);
        // The modal window itself stays modal and usable.
        QCOMPARE(QApplication::activeModalWidget(), modal.get());
    }

    void shownAgainWithoutAModalWindowItBelongsToItsParentAgain()
    {
        QWidget main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        Probe probe(&main);
        {
            const auto modal = openModal(&main);
            QVERIFY(QTest::qWaitForWindowExposed(modal.get()));
            showModeless(probe.window.get());
            QVERIFY(QTest::qWaitForWindowExposed(probe.window.get()));
            probe.click();
            QCOMPARE(probe.clicks, 1);
            probe.window->hide();
        }
        QVERIFY(!QApplication::activeModalWidget());
        showModeless(probe.window.get(), true);
        QVERIFY(QTest::qWaitForWindowExposed(probe.window.get()));
        QVERIFY(probe.window->isMaximized());
        QCOMPARE(probe.window->windowHandle()->transientParent(), main.windowHandle());
        probe.click();
        QCOMPARE(probe.clicks, 2);
    }

    void aWindowUnderItsOwnModalWindowIsNotTiedToIt()
    {
        // A result window shown modally over the window that filled it.
        Probe probe;
        probe.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(probe.window.get()));
        const auto modal = openModal(probe.window.get());
        QVERIFY(QTest::qWaitForWindowExposed(modal.get()));
        QCOMPARE(modal->windowHandle()->transientParent(), probe.window->windowHandle());

        showModeless(probe.window.get());
        QVERIFY(probe.window->windowHandle()->transientParent() != modal->windowHandle());
        probe.click();
        QCOMPARE(probe.clicks, 0);   // the modal window on top of it keeps it waiting
    }

    void theKeyboardGoesBackToTheWindowAModalOneWasOpenedFrom_data()
    {
        QTest::addColumn<Opener>("opener");
        // The weight pattern window, the typed text, the comparison window...
        QTest::newRow("modeless window") << Opener::ModelessWindow;
        // ...the single-surah chooser, itself modal...
        QTest::newRow("modal window") << Opener::ModalWindow;
        // ...and the main window, while a modeless window is open.
        QTest::newRow("main window") << Opener::MainWindow;
    }

    void theKeyboardGoesBackToTheWindowAModalOneWasOpenedFrom()
    {
        QFETCH(Opener, opener);
        QWidget main;
        main.resize(600, 400);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QDialog modeless(&main);
        showModeless(&modeless);
        QTRY_COMPARE(QApplication::activeWindow(), &modeless);
        QDialog chooser(&main);
        QDialog result(&main);   // a result window belongs to the main window, whoever opens it
        QWidget *from = opener == Opener::ModelessWindow ? static_cast<QWidget *>(&modeless)
            : opener == Opener::ModalWindow              ? static_cast<QWidget *>(&chooser)
                                                         : &main;
        // The desktop gives the keyboard to the main window, or to the modeless window when the
        // main window is the one to have it.
        Desktop desktop(from == &main ? static_cast<QWidget *>(&modeless) : &main);

        QWidget *afterwards = nullptr;
        bool handedOver = false;
        const auto openResult = [&] {
            // From the window with the keyboard, as the desktop gives it to a window it maps.
            from->activateWindow();
            if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == from; }))
                return;
            whenShown(&result, [&] { result.reject(); });
            result.exec();
            handedOver = QTest::qWaitFor([&] { return desktop.handedOver(); });
            static_cast<void>(QTest::qWaitFor([&] { return QApplication::activeWindow() == from; }));
            afterwards = QApplication::activeWindow();
        };
        if (opener == Opener::ModalWindow) {
            whenShown(&chooser, [&] {
                openResult();
                chooser.reject();
            });
            chooser.exec();
        } else {
            openResult();
        }
        QVERIFY(handedOver);
        QCOMPARE(afterwards, from);
    }

    void aWindowTheDesktopMinimisedIsShownAgain()
    {
        QWidget main;
        main.resize(600, 400);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QDialog window(&main);
        showModeless(&window);
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        window.showMinimized();
        main.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &main);
        QVERIFY(window.isVisible());   // as far as the program knows

        showModeless(&window);
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QVERIFY(!window.isMinimized());
    }
};

QTEST_MAIN(TestModeless)
#include "tst_modeless.moc"
