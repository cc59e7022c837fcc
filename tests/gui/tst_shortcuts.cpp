// Menu shortcuts pressed as a user does, on the control that has the focus: a shortcut works
// exactly when its item would be enabled in its menu opened now, whatever the menu offered
// when it was last opened. Expected figures are counted here from the texts.
#include "Corpus.h"
#include "MenuStates.h"
#include "ResultWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

#include "MainWindowTest.h"
#include "ResultWindows.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {

const QString kMarks = QStringLiteral("\\x{064B}-\\x{0652}\\x{0670}\\x{06E6}");

using Counts = std::map<QString, qint64>;

Counts byItem(const Results::Rows &rows)
{
    Counts out;
    for (const Results::Row &r : rows)
        out[r.item] = r.repetition;
    return out;
}

// Opens the menu as the user does and closes it again without choosing anything.
void openAndClose(QMenu *menu)
{
    menu->popup(QPoint(40, 40));
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
    QTRY_VERIFY(!menu->isVisible());
}

} // namespace

class TestShortcuts : public MainWindowTest
{
    Q_OBJECT

    // Presses the key on the focused control; returns the rows of the result window it
    // opened, or nothing when none opened.
    std::optional<Counts> press(QWidget *focus, Qt::Key key, Qt::KeyboardModifiers mods)
    {
        QApplication::setActiveWindow(form.get());
        focus->setFocus();
        std::optional<Counts> seen;
        withResultWindow([&](ResultWindow *w) { seen = byItem(w->rows()); }, [&] { QTest::keyClick(focus, key, mods); });
        return seen;
    }

    // Words of the whole working text that the pattern matches.
    Counts wordsWhere(const QRegularExpression &re) const
    {
        Counts c;
        for (const QString &w : wordsOf(corpus().working().join(QLatin1Char('\n'))))
            if (re.match(w).hasMatch())
                ++c[w];
        return c;
    }

    // The first word of every verse.
    static Counts firstWords()
    {
        Counts c;
        for (const QString &verse : corpus().working())
            ++c[wordsOf(verse).value(0)];
        return c;
    }

private slots:
    void init()
    {
        QueuedAnswers::clear();
        QueuedAnswers::setCancelUnqueued(true);
    }
    void cleanup() { QueuedAnswers::setCancelUnqueued(false); }

    // Every menu of every window that holds an item with a shortcut is brought up to date
    // before its shortcuts are matched.
    void everyMenuWithShortcutsIsFollowed()
    {
        start();
        QStringList menus;      // those holding an item with a shortcut
        QStringList unfollowed;
        for (QWidget *w : QApplication::allWidgets()) {
            auto *menu = qobject_cast<QMenu *>(w);
            if (!menu)
                continue;
            const QList<QAction *> items = menu->actions();
            if (std::none_of(items.begin(), items.end(), [](QAction *a) { return !a->menu() && !a->shortcut().isEmpty(); }))
                continue;
            const QWidget *owner = menu->parentWidget() ? menu->parentWidget()->window() : nullptr;
            const QString name = QString::fromLatin1(owner ? owner->metaObject()->className() : "(none)")
                + QLatin1Char('/') + menu->objectName();
            menus << name;
            if (!MenuStates::followed(menu))
                unfollowed << name;
        }
        // The main window's menus and the notebook's at least.
        QVERIFY(menus.contains(QStringLiteral("TForm1/N7")));
        QVERIFY(menus.contains(QStringLiteral("TForm1/PopupMenu4")));
        QVERIFY(menus.contains(QStringLiteral("TForm5/PopupMenu1")));
        QVERIFY2(unfollowed.isEmpty(), qPrintable(unfollowed.join(QStringLiteral(", "))));
    }

    // The word statistics menu left in another state by its last opening.
    void wordShortcutsSeeTheStateOfNow()
    {
        start();
        const QRegularExpression beginsAl(QStringLiteral("^ا[%1]*ل").arg(kMarks));
        const Counts al = wordsWhere(beginsAl);
        QVERIFY(al.size() > 100);
        const Counts first = firstWords();
        QVERIFY(first.size() > 100);
        struct Case {
            const char *what;
            std::function<void()> before;   // the state the menu opens in
            std::function<void()> now;      // what the user does after closing it
            QWidget *focus;
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            std::optional<Counts> expected; // the rows shown; nothing when the key does nothing
        };
        const Case cases[] = {
            {"words beginning with, after a phrase", [this] { form->Edit1->setText(QStringLiteral("قال رب")); },
             [this] { form->Edit1->setText(QStringLiteral("ال")); }, form->Edit1, Qt::Key_F6, Qt::ControlModifier, al},
            {"words beginning with, now a phrase", [this] { form->Edit1->setText(QStringLiteral("ال")); },
             [this] { form->Edit1->setText(QStringLiteral("قال رب")); }, form->Edit1, Qt::Key_F6, Qt::ControlModifier,
             std::nullopt},
            {"first words, after an empty table", [this] { search(QStringLiteral("ققققق")); },
             [this] { QTest::keyClick(grid(), Qt::Key_F3); }, grid(), Qt::Key_L,
             Qt::ControlModifier | Qt::AltModifier, first},
            {"first words, now an empty table", [this] { form->BitBtn3Click(); },
             [this] { search(QStringLiteral("ققققق")); }, grid(), Qt::Key_L, Qt::ControlModifier | Qt::AltModifier,
             std::nullopt},
        };
        for (const Case &c : cases) {
            form->BitBtn3Click();
            c.before();
            openAndClose(form->wordStatistics);
            c.now();
            QVERIFY2(press(c.focus, c.key, c.mods) == c.expected, c.what);
            QVERIFY2(QueuedAnswers::takeShown().isEmpty(), c.what);
        }
    }

    // With the Arabic keyboard layout a Ctrl+Alt letter arrives as the Arabic letter of its
    // key (م on the key of L), which the desktop still matches to the Latin shortcut: the menus
    // holding such shortcuts are brought up to date for it too.
    void arabicLayoutLettersBringTheMenusUpToDate()
    {
        start();
        search(QStringLiteral("ققققق"));
        openAndClose(form->wordStatistics);
        QVERIFY(!form->N229->isEnabled());
        QTest::keyClick(grid(), Qt::Key_F3);
        QVERIFY(!form->N229->isEnabled());   // nothing has opened the menu since
        QApplication::setActiveWindow(form.get());
        grid()->setFocus();
        const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
        QKeyEvent press(QEvent::KeyPress, 0x0645, ctrlAlt, QStringLiteral("م"));
        QKeyEvent release(QEvent::KeyRelease, 0x0645, ctrlAlt, QStringLiteral("م"));
        QApplication::sendEvent(grid(), &press);
        QApplication::sendEvent(grid(), &release);
        QVERIFY(form->N229->isEnabled());
    }

    // The orthography menu and the popup menus of the search box and the display box, whose
    // shortcuts work where their menus belong.
    void otherMenusSeeTheStateOfNow()
    {
        start();
        QTextEdit *display = form->RichEdit1;
        const auto selected = [display] { return display->textCursor().selectedText(); };
        struct Case {
            const char *what;
            QMenu *menu;
            std::function<void()> before;
            std::function<void()> now;
            QWidget *focus;
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            std::function<bool()> expected;
        };
        const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
        const Case cases[] = {
            // The interrogative "ma" items are offered only outside the modern orthography.
            {"ma joined, after the modern orthography", form->N44,
             [this] { form->orthographyClick(Orthography::Modern); },
             [this] { QTest::keyClick(grid(), Qt::Key_F2, Qt::ShiftModifier); }, grid(), Qt::Key_H, ctrlAlt,
             [this] { return form->N267->isChecked() && corpus().orthography == Orthography::Hafs; }},
            {"ma joined, now the modern orthography", form->N44, [] {},
             [this] { QTest::keyClick(grid(), Qt::Key_F3, Qt::ShiftModifier); }, grid(), Qt::Key_H, ctrlAlt,
             [this] { return form->N270->isChecked() && corpus().orthography == Orthography::Modern; }},
            // Select all in the search box, offered while it holds text.
            {"select all of the search box, after it was empty", form->PopupMenu6,
             [this] { form->Edit1->clear(); },
             [this] {
                 form->Edit1->setText(QStringLiteral("ال"));
                 form->Edit1->setFocus();
                 form->Edit1->deselect();  // entering the box selected its text
             },
             form->Edit1,
             Qt::Key_Q, Qt::ControlModifier, [this] { return form->Edit1->selectedText() == QStringLiteral("ال"); }},
            // Select all in the display box, offered while it shows text.
            {"select all of the display box, after it was empty", form->PopupMenu4,
             [this] { search(QStringLiteral("ققققق")); }, [this] { QTest::keyClick(grid(), Qt::Key_F3); }, display,
             Qt::Key_Q, Qt::ControlModifier,
             [display, selected] {
                 const QString all = display->toPlainText();
                 return !all.isEmpty() && selected().size() == all.size();
             }},
        };
        for (const Case &c : cases) {
            form->orthographyClick(Orthography::Hafs);
            form->N270->trigger();
            form->BitBtn3Click();
            QApplication::setActiveWindow(form.get());
            c.before();
            openAndClose(c.menu);
            c.now();
            c.focus->setFocus();
            QTest::keyClick(c.focus, c.key, c.mods);
            QVERIFY2(c.expected(), c.what);
        }
    }
};

QTEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
