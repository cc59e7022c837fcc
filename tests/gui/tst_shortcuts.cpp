// Menu shortcuts pressed as a user does, on the control that has the focus: a shortcut works
// exactly when its item would be enabled in its menu opened now, whatever the menu offered
// when it was last opened. Expected figures are counted here from the texts. And the keys that
// move through an open menu too tall for the screen (800x600): the item they choose is shown.
#include "Corpus.h"
#include "MenuStates.h"
#include "ResultWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyle>
#include <QScopeGuard>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QtTest>

#include "MainWindowTest.h"
#include "OffscreenScreen.h"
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

// Every item with a shortcut in the menu bar and the menus under it.
QList<QAction *> menuBarItems(QWidget *menus, int depth = 0)
{
    QList<QAction *> out;
    if (depth > 16)
        return out;
    for (QAction *a : menus->actions()) {
        if (QMenu *sub = a->menu())
            out += menuBarItems(sub, depth + 1);
        else if (!a->shortcut().isEmpty() && !out.contains(a))
            out << a;
    }
    return out;
}

// Every menu under the menu bar set as opening it now would set it, a menu before its submenus.
void bringUpToDate(QWidget *menus, int depth = 0)
{
    if (depth > 16)
        return;
    if (auto *menu = qobject_cast<QMenu *>(menus))
        emit menu->aboutToShow();
    for (QAction *a : menus->actions())
        if (QMenu *sub = a->menu())
            bringUpToDate(sub, depth + 1);
}

// Whether the item is offered now: enabled and shown, in a menu shown in the menu bar.
bool offered(const QAction *a)
{
    if (!a->isEnabled() || !a->isVisible())
        return false;
    for (QObject *o : a->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(o); menu && !offered(menu->menuAction()))
            return false;
    return true;
}

// Counts the item's triggers with its commands cut off: the window's, its menu's and its
// group's handlers no longer run, so that no command opens a window.
class Triggers : public QObject
{
public:
    explicit Triggers(QAction *a) : m_item(a)
    {
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        QObject::disconnect(a, &QAction::toggled, nullptr, nullptr);
        connect(a, &QAction::triggered, this, [this] { ++count; });
    }
    QAction *item() const { return m_item; }
    int count = 0;

private:
    QAction *m_item;
};

// Opens the menu as the user does and closes it again without choosing anything.
void openAndClose(QMenu *menu)
{
    menu->popup(QPoint(40, 40));
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
    QTRY_VERIFY(!menu->isVisible());
}

// The items of an open menu its keys choose from: those shown that are not separators, enabled
// (unless the style lets a greyed item be chosen too).
QList<QAction *> choosable(const QMenu *menu)
{
    const bool greyedToo = menu->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, menu);
    QList<QAction *> out;
    for (QAction *a : menu->actions())
        if (!a->isSeparator() && (a->isEnabled() || greyedToo) && !menu->actionGeometry(a).isEmpty())
            out << a;
    return out;
}

// Where the items of an open menu are seen: the menu within its frame, less its scroll arrows.
// The arrow at the top shows once the menu has scrolled (its items stand higher than at
// opening, where the first stood at `firstAtOpening`), the one at the bottom while items reach
// below the menu.
QRect seenArea(const QMenu *menu, int firstAtOpening)
{
    const int frame = menu->style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, menu);
    const int arrow = menu->style()->pixelMetric(QStyle::PM_MenuScrollerHeight, nullptr, menu);
    QRect items;
    for (QAction *a : menu->actions())
        items |= menu->actionGeometry(a);
    const int top = frame + (items.top() < firstAtOpening ? arrow : 0);
    const int bottom = menu->height() - frame - (items.bottom() >= menu->height() - frame ? arrow : 0);
    return QRect(0, top, menu->width(), bottom - top);
}

bool wholeIn(const QRect &item, const QRect &area)
{
    return item.top() >= area.top() && item.bottom() <= area.bottom();
}

QString rows(const QRect &r)
{
    return QStringLiteral("%1..%2").arg(r.top()).arg(r.bottom());
}

} // namespace

class TestShortcuts : public MainWindowTest
{
    Q_OBJECT

    // The rows of theItemTheKeysChooseIsShown: the Down keys past the items seen at opening,
    // and a choice left to the keys.
    static constexpr int kPastSeen = -1000;
    static constexpr int kAnywhere = -1001;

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

    // Every shortcut of the main menus does from the search box and from the display box what
    // it does from the table: its item runs when it is enabled. The boxes take many of those
    // keys for themselves (a line edit moves to the end of its line on Ctrl+E).
    void menuShortcutsWorkFromTheBoxes()
    {
        start();
        search(QStringLiteral("الله"));
        QVERIFY(grid()->RowCount() > 2);
        form->RichEdit1->selectAll();
        QList<Triggers *> items;
        for (QAction *a : menuBarItems(form->menuBar()))
            items << new Triggers(a);
        const auto cleanup = qScopeGuard([&items] { qDeleteAll(items); });
        const auto held = [&items](QAction *a) {
            return std::any_of(items.begin(), items.end(), [a](const Triggers *t) { return t->item() == a; });
        };
        // The start-up settings, the manual and the weights: keys a text box also knows.
        QVERIFY(held(form->N154) && held(form->N27) && held(form->N164));
        struct Place {
            const char *name;
            QWidget *focus;
        };
        const Place places[] = {{"table", grid()}, {"search box", form->Edit1}, {"display box", form->RichEdit1}};
        // What each press should do is read just before it.
        QStringList wrong;
        for (Triggers *t : std::as_const(items)) {
            const QKeySequence key = t->item()->shortcut();
            for (const Place &p : places) {
                QApplication::setActiveWindow(form.get());
                p.focus->setFocus();
                QVERIFY(p.focus->hasFocus());
                bringUpToDate(form->menuBar());
                const int expected = offered(t->item()) ? 1 : 0;
                t->count = 0;
                QTest::keyClick(p.focus, key[0].key(), key[0].keyboardModifiers());
                if (t->count != expected)
                    wrong << QStringLiteral("%1 from the %2: %3 runs of %4")
                                 .arg(key.toString(), QLatin1String(p.name))
                                 .arg(t->count)
                                 .arg(expected);
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        // Those keys are offered, so they were seen running from the boxes.
        QVERIFY(offered(form->N154) && offered(form->N164));
        QVERIFY(QueuedAnswers::takeShown().isEmpty());
    }

    // A function key with Ctrl, Alt or Shift belongs to its menu item: while that item is greyed
    // out the key does nothing at all, and never what the bare key does (F2 joins the waw, F3
    // shows all verses, F4 all surahs, F5 asks for a verse). Tried from the table and the
    // search box with the surah table shown, after a search that found nothing, and with all
    // verses shown.
    void aGreyedItemsFunctionKeyDoesNothing()
    {
        start();
        const auto snapshot = [this] {
            QStringList s{QString::number(Unit1::waw), QString::number(int(corpus().orthography)),
                          QString::number(Unit1::ayat), form->Label2->text(), form->RichEdit1->toPlainText()};
            for (int r = 0; r < grid()->RowCount(); ++r)
                for (int c = 0; c <= 8; ++c)
                    s << grid()->Cells(c, r);
            return s;
        };
        struct State {
            const char *name;
            std::function<void()> enter;
        };
        const State states[] = {
            {"surahs shown", [this] { QTest::keyClick(grid(), Qt::Key_F4); }},
            {"nothing found", [this] { search(QStringLiteral("ققققق")); }},
            {"verses shown", [this] { QTest::keyClick(grid(), Qt::Key_F3); }},
        };
        QStringList wrong;
        bool ctrlF2InSurahs = false, altF3OnNothing = false;
        for (const State &st : states) {
            for (QWidget *focus : {static_cast<QWidget *>(grid()), static_cast<QWidget *>(form->Edit1)}) {
                form->BitBtn3Click();
                QApplication::setActiveWindow(form.get());
                grid()->setFocus();
                st.enter();
                for (QAction *a : menuBarItems(form->menuBar())) {
                    const QKeyCombination key = a->shortcut()[0];
                    if (key.key() < Qt::Key_F1 || key.key() > Qt::Key_F12 || key.keyboardModifiers() == Qt::NoModifier)
                        continue;
                    QApplication::setActiveWindow(form.get());
                    focus->setFocus();
                    bringUpToDate(form->menuBar());
                    if (offered(a))
                        continue;
                    ctrlF2InSurahs |= key == QKeyCombination(Qt::CTRL | Qt::Key_F2) && !Unit1::ayat;
                    altF3OnNothing |= key == QKeyCombination(Qt::ALT | Qt::Key_F3) && grid()->Cells(0, 1).isEmpty();
                    const QStringList before = snapshot();
                    QTest::keyClick(focus, key.key(), key.keyboardModifiers());
                    if (snapshot() != before || !QueuedAnswers::takeShown().isEmpty() || QApplication::activeModalWidget())
                        wrong << QStringLiteral("%1, %2 (%3)").arg(QLatin1String(st.name), a->shortcut().toString(),
                                                                  focus->objectName());
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        // The two keys of the report were among those tried.
        QVERIFY(ctrlF2InSurahs && altF3OnNothing);
    }

    // In a menu taller than the screen, which scrolls, the item the keys choose is whole in view,
    // wherever it lies: the last one chosen by Up at once (Qt leaves it below the menu, and Enter
    // would run a command the user never saw), the next one below those shown at opening, the
    // first and the last by Home and End and by going round from either end, and where Page Down
    // and Page Up go. The menu stays open by itself: the keys open no submenu on the way.
    void theItemTheKeysChooseIsShown_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QList<int>>("keys");    // kPastSeen: Down, once more than the items seen at opening
        QTest::addColumn<int>("chosen");         // among the items to choose, from the end when negative
        const struct {
            const char *what;
            QList<int> keys;
            int chosen;
        } cases[] = {
            {"Up at once", {Qt::Key_Up}, -1},
            {"Up twice", {Qt::Key_Up, Qt::Key_Up}, -2},
            {"Down past the items seen", {kPastSeen}, kPastSeen},
            {"Down then Up round to the last", {Qt::Key_Down, Qt::Key_Up}, -1},
            {"Up then Down round to the first", {Qt::Key_Up, Qt::Key_Down}, 0},
            {"End", {Qt::Key_End}, -1},
            {"End then Home", {Qt::Key_End, Qt::Key_Home}, 0},
            {"Down then Page Down", {Qt::Key_Down, Qt::Key_PageDown}, kAnywhere},
            {"End then Page Up", {Qt::Key_End, Qt::Key_PageUp}, kAnywhere},
        };
        for (const char *menu : {"table", "words"})
            for (const auto &c : cases)
                QTest::addRow("%s menu, %s", menu, c.what) << QString::fromLatin1(menu) << c.keys << c.chosen;
    }
    void theItemTheKeysChooseIsShown()
    {
        QFETCH(QString, menu);
        QFETCH(QList<int>, keys);
        QFETCH(int, chosen);
        if (!form)
            start();
        QApplication::setActiveWindow(form.get());
        QMenu *open = nullptr;
        if (menu == QLatin1String("table")) {
            // As the right click on the table opens it.
            open = form->PopupMenu1;
            form->PopupMenu1Popup();
            open->popup(grid()->viewport()->mapToGlobal(QPoint(20, 20)));
        } else {
            open = form->wordStatistics;
            form->menuBar()->setActiveAction(open->menuAction());
        }
        const auto close = qScopeGuard([open] {
            open->hide();
            QApplication::processEvents();
        });
        QTRY_VERIFY(open->isVisible());
        const QList<QAction *> items = choosable(open);
        QVERIFY(!items.isEmpty());
        QVERIFY(!open->activeAction());
        const int firstAtOpening = open->actionGeometry(items.first()).top();
        // The menu is taller than the screen: it scrolls, its last items below it.
        const QRect atOpening = seenArea(open, firstAtOpening);
        QVERIFY2(!wholeIn(open->actionGeometry(items.last()), atOpening),
                 qPrintable(rows(open->actionGeometry(items.last())) + QStringLiteral(" in ") + rows(atOpening)));
        qsizetype seen = 0;
        while (seen < items.size() && wholeIn(open->actionGeometry(items[seen]), atOpening))
            ++seen;
        for (const int key : std::as_const(keys)) {
            for (qsizetype i = 0; i < (key == kPastSeen ? seen + 1 : 1); ++i)
                QTest::keyClick(open, key == kPastSeen ? Qt::Key_Down : Qt::Key(key));
        }
        QAction *active = open->activeAction();
        QVERIFY(active);
        if (chosen != kAnywhere) {
            const qsizetype at = chosen == kPastSeen ? seen : chosen < 0 ? items.size() + chosen : chosen;
            QVERIFY2(active == items.value(at), qPrintable(active->text() + QStringLiteral(" chosen, not ")
                                                           + items.value(at)->text()));
        }
        QVERIFY(items.contains(active));
        const QRect item = open->actionGeometry(active);
        const QRect area = seenArea(open, firstAtOpening);
        QVERIFY2(wholeIn(item, area), qPrintable(active->text() + QStringLiteral(": ") + rows(item)
                                                 + QStringLiteral(" in a menu seen at ") + rows(area)));
        QCOMPARE(QApplication::activePopupWidget(), open);
    }

    // The boxes keep the edit keys their own menus offer, and those the main menus do not
    // hold; none of them runs a main menu item.
    void theBoxesKeepTheirEditKeys()
    {
        start();
        search(QStringLiteral("الله"));
        QList<Triggers *> items;
        for (QAction *a : menuBarItems(form->menuBar()))
            items << new Triggers(a);
        const auto cleanup = qScopeGuard([&items] { qDeleteAll(items); });
        QLineEdit *box = form->Edit1;
        QTextEdit *display = form->RichEdit1;
        const QString phrase = QStringLiteral("بسم الله");
        const auto typeIn = [box, &phrase] {
            box->setText(phrase);
            box->deselect();
        };
        struct Case {
            const char *what;
            QWidget *focus;
            std::function<void()> before;
            Qt::Key key;
            std::function<bool()> done;
        };
        const Case cases[] = {
            {"select all in the search box", box, typeIn, Qt::Key_A,
             [box, &phrase] { return box->selectedText() == phrase; }},
            {"its own select all", box, typeIn, Qt::Key_Q, [box, &phrase] { return box->selectedText() == phrase; }},
            {"copy from the search box", box,
             [box, typeIn] {
                 typeIn();
                 box->setSelection(0, 3);
                 QApplication::clipboard()->clear();
             },
             Qt::Key_C, [] { return QApplication::clipboard()->text() == QStringLiteral("بسم"); }},
            {"paste into the search box", box,
             [box] {
                 box->clear();
                 QApplication::clipboard()->setText(QStringLiteral("الرحمن"));
             },
             Qt::Key_V, [box] { return box->text() == QStringLiteral("الرحمن"); }},
            {"undo in the search box", box,
             [box] {
                 box->clear();
                 box->insert(QStringLiteral("الرحيم"));
             },
             Qt::Key_Z, [box] { return box->text().isEmpty(); }},
            {"copy from the display box", display,
             [display] {
                 QTextCursor c = display->textCursor();
                 c.setPosition(0);
                 c.setPosition(5, QTextCursor::KeepAnchor);
                 display->setTextCursor(c);
                 QApplication::clipboard()->clear();
             },
             Qt::Key_C,
             [display] {
                 const QString copied = QApplication::clipboard()->text();
                 return !copied.isEmpty() && copied == display->textCursor().selection().toPlainText();
             }},
            {"select all in the display box", display, [display] { display->moveCursor(QTextCursor::Start); },
             Qt::Key_Q,
             [display] {
                 const QString all = display->toPlainText();
                 return !all.isEmpty() && display->textCursor().selectedText().size() == all.size();
             }},
        };
        for (const Case &c : cases) {
            QApplication::setActiveWindow(form.get());
            c.focus->setFocus();
            c.before();
            QTest::keyClick(c.focus, c.key, Qt::ControlModifier);
            QVERIFY2(c.done(), c.what);
            for (const Triggers *t : std::as_const(items))
                QVERIFY2(t->count == 0, qPrintable(QLatin1String(c.what) + QStringLiteral(": ") + t->item()->objectName()));
        }
    }
};

int main(int argc, char **argv)
{
    return runOnScreen<TestShortcuts>(argc, argv, QSize(800, 600));
}
#include "tst_shortcuts.moc"
