// The sort choice of the main table, its direction menu and the reverse button.
#include "Corpus.h"
#include "Globals.h"
#include "MainWindow.h"
#include "Options.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"
#include "Tri.h"

#include <QAction>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QRadioButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "MainWindowTest.h"

#include <algorithm>
#include <memory>

class TestSort : public MainWindowTest
{
    Q_OBJECT

    // Rows sorted by a numeric column, ties by the key, in one direction.
    bool orderedBy(int col, bool descending) const
    {
        const int keyCol = Unit1::ayat ? 0 : 1;
        for (int r = 2; r < grid()->RowCount(); ++r) {
            const auto prev = std::make_pair(grid()->Cells(col, r - 1).toLongLong(), grid()->Cells(keyCol, r - 1).toInt());
            const auto cur = std::make_pair(grid()->Cells(col, r).toLongLong(), grid()->Cells(keyCol, r).toInt());
            if (descending ? !(cur < prev) : !(prev < cur))
                return false;
        }
        return true;
    }

    // Puts the verses into the table as a table-only command writes them.
    void verseRows(const QList<int> &verses)
    {
        grid()->beginUpdate();
        for (int r = 1; r <= verses.size(); ++r)
            form->fillVerseRow(r, verses[r - 1]);
        grid()->setRowCount(int(verses.size()) + 1);
        grid()->endUpdate();
    }

    // Re-sorts by the item even when it is already checked.
    void sortBy(int item)
    {
        form->RadioGroup1->setItemIndexSilently(-1);
        form->RadioGroup1->setItemIndex(item);
    }

private slots:
    void allVersesByWordsInBothDirections()
    {
        start();
        QVERIFY(form->N179->isChecked());
        QVERIFY(!form->N180->isChecked());
        QList<int> gauge;
        connect(form->Gauge1, &QProgressBar::valueChanged, this, [&gauge](int v) { gauge << v; });
        form->Edit1->setFocus();
        const QString summary = Unit1::ze;
        form->Label2->setText(QStringLiteral("قراءة مؤقتة"));

        form->RadioGroup1->setItemIndex(4);
        QVERIFY(orderedBy(5, true));
        int longest = 0;
        for (int v = 1; v <= Corpus::kVerses; ++v)
            longest = qMax(longest, Tri::nb_kalimat(corpus().verse(v)));
        QCOMPARE(grid()->Cells(5, 1).toInt(), longest);
        QVERIFY(sequenceIntact());
        QCOMPARE(grid()->Row(), 1);
        QCOMPARE(Unit1::ze, summary);
        QCOMPARE(form->Label2->text(), summary);
        QCOMPARE(form->focusWidget(), static_cast<QWidget *>(grid()));
        QVERIFY(form->Gauge1->isHidden());
        QVERIFY(!gauge.isEmpty());
        QCOMPARE(gauge.last(), 2 * Corpus::kVerses);
        QCOMPARE(Unit1::akhir_aya, grid()->Cells(0, 1));

        // The direction applies from the next sort; the checked item is not sorted again.
        const QList<int> descending = keys();
        form->N180->trigger();
        QVERIFY(!form->N179->isChecked());
        form->RadioGroup1->setItemIndex(4);
        QCOMPARE(keys(), descending);
        form->RadioGroup1->setItemIndex(0);
        QCOMPARE(keys().first(), 1);
        QCOMPARE(keys().last(), Corpus::kVerses);
        form->RadioGroup1->setItemIndex(4);
        QVERIFY(orderedBy(5, false));
        QList<int> back = descending;
        std::reverse(back.begin(), back.end());
        QCOMPARE(keys(), back);
        QVERIFY(sequenceIntact());

        // Surah mode shows no gauge.
        form->BitBtn2Click();
        gauge.clear();
        form->N179->trigger();
        form->RadioGroup1->setItemIndex(3);
        QVERIFY(gauge.isEmpty());
        QVERIFY(orderedBy(4, true));
        QCOMPARE(keys().first(), 2);
        // The three-verse surahs come last, by descending number.
        QCOMPARE(keys().mid(keys().size() - 3), (QList<int>{110, 108, 103}));
        QVERIFY(sequenceIntact());
        QCOMPARE(Unit1::akhir_soura, QStringLiteral("2"));
    }

    void directionMenuSitsOnTheRadioGroup()
    {
        start();
        QCOMPARE(form->PopupMenu8->actions(), (QList<QAction *>{form->N179, form->N180}));
        QCOMPARE(form->RadioGroup1->title(), QStringLiteral(" الترتيب حسب "));
        emit form->RadioGroup1->customContextMenuRequested(QPoint(4, 4));
        QTRY_VERIFY(form->PopupMenu8->isVisible());
        form->PopupMenu8->close();
        // Radio items: choosing the checked one keeps it checked.
        form->N179->trigger();
        QVERIFY(form->N179->isChecked());
        form->N180->trigger();
        QVERIFY(form->N180->isChecked() && !form->N179->isChecked());
    }

    void smallTablesAndWideRepetitions()
    {
        start();
        // One data row: setting the choice from code sorts nothing.
        verseRows({300});
        grid()->setCells(4, 1, QStringLiteral("كما هو"));
        form->RadioGroup1->setItemIndex(5);
        QCOMPARE(form->RadioGroup1->ItemIndex(), 5);
        QCOMPARE(grid()->Cells(4, 1), QStringLiteral("كما هو"));

        // Repetitions wider than the verse table's three digits.
        verseRows({6233, 8, 294, 3470, 2});
        const QStringList reps = {"3", "1500", "200", "100000", "3"};
        for (int r = 1; r <= reps.size(); ++r)
            grid()->setCells(8, r, reps[r - 1]);
        form->addd();
        QCOMPARE(form->RadioGroup1->count(), 8);
        form->RadioGroup1->setItemIndex(7);   // descending
        QCOMPARE(keys(), (QList<int>{3470, 8, 294, 6233, 2}));
        QCOMPARE(grid()->Cells(8, 1), QStringLiteral("100000"));
        sortBy(2);                             // beginnings ignore the direction
        QCOMPARE(keys(), (QList<int>{2, 294, 8, 3470, 6233}));
        for (int r = 1; r < grid()->RowCount(); ++r) {
            const int v = grid()->Cells(0, r).toInt();
            QCOMPARE(grid()->Cells(4, r), corpus().verse(v));
            QCOMPARE(grid()->Cells(2, r), Tri::name_surah(v));
        }
        QVERIFY(sequenceIntact());
    }

    void reverseTwiceRestores()
    {
        start();
        form->RadioGroup1->setItemIndex(5);
        const QList<int> sorted = keys();
        const QString pct1 = grid()->Cells(7, 1), pctLast = grid()->Cells(7, Corpus::kVerses);
        form->BitBtn6->click();
        QList<int> reversed = sorted;
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(keys(), reversed);
        QCOMPARE(grid()->Cells(7, 1), pctLast);
        QCOMPARE(grid()->Cells(7, Corpus::kVerses), pct1);
        QCOMPARE(grid()->Cells(4, 1), corpus().verse(reversed.first()));
        QVERIFY(sequenceIntact());
        QCOMPARE(grid()->Row(), 1);
        QCOMPARE(form->RadioGroup1->ItemIndex(), 5);
        form->BitBtn6->click();
        QCOMPARE(keys(), sorted);

        form->BitBtn2Click();
        const QList<int> surahs = keys();
        form->BitBtn6Click();
        QCOMPARE(keys().first(), 114);
        QVERIFY(sequenceIntact());
        form->BitBtn6Click();
        QCOMPARE(keys(), surahs);
    }

    // Without a mouse: Tab from the sort choice reaches the reverse button, Shift+Tab goes back;
    // Space or Enter on it reverses the rows and, as every display of a row, leaves the focus
    // in the table, from which Tab comes back through the sort choice to the button.
    void reverseIsReachedAndPressedByKeys()
    {
        start();
        QApplication::setActiveWindow(form.get());
        form->RadioGroup1->setItemIndex(4);   // by words
        const QList<int> sorted = keys();
        QList<int> reversed = sorted;
        std::reverse(reversed.begin(), reversed.end());
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), key, mods);
        };
        form->RadioGroup1->button(4)->setFocus();
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->BitBtn6);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form->RadioGroup1->button(4));
        press(Qt::Key_Tab);
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            const QList<int> &order;
        } presses[] = {{Qt::Key_Space, Qt::NoModifier, reversed},
                       {Qt::Key_Return, Qt::NoModifier, sorted},
                       {Qt::Key_Enter, Qt::KeypadModifier, reversed}};
        for (const auto &p : presses) {
            QCOMPARE(QApplication::focusWidget(), form->BitBtn6);
            press(p.key, p.mods);
            QCOMPARE(keys(), p.order);
            QCOMPARE(form->RadioGroup1->ItemIndex(), 4);
            QCOMPARE(QApplication::focusWidget(), grid());
            press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form->RadioGroup1->button(4));
            press(Qt::Key_Tab);
        }
        // With the repetition item the reverse button still follows the sort choice's last item.
        form->addd();
        form->RadioGroup1->setItemIndexSilently(7);
        form->RadioGroup1->button(7)->setFocus();
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->BitBtn6);
    }

    // Rows sorted by their repetition, then a command that takes the repetition item away (the
    // waw, another orthography): the rows take the mushaf order, which the choice then shows,
    // and the verse or surah that was current stays current.
    void theChoiceTellsTheOrderWhenTheCheckedItemLeaves_data()
    {
        QTest::addColumn<bool>("surahs");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::newRow("verses, F2") << false << int(Qt::Key_F2) << int(Qt::NoModifier);
        QTest::newRow("verses, another orthography") << false << int(Qt::Key_F4) << int(Qt::ShiftModifier);
        QTest::newRow("surahs, F2") << true << int(Qt::Key_F2) << int(Qt::NoModifier);
        QTest::newRow("surahs, another orthography") << true << int(Qt::Key_F4) << int(Qt::ShiftModifier);
    }

    void theChoiceTellsTheOrderWhenTheCheckedItemLeaves()
    {
        QFETCH(bool, surahs);
        QFETCH(int, key);
        QFETCH(int, mods);
        start();
        QApplication::setActiveWindow(form.get());
        if (surahs)
            form->BitBtn2Click();
        search(QStringLiteral("الله"));
        QCOMPARE(form->RadioGroup1->count(), 8);
        form->RadioGroup1->setItemIndex(7);   // by repetition
        const QList<int> byRepetition = keys();
        QVERIFY(byRepetition.size() > 10);
        QVERIFY(!std::is_sorted(byRepetition.begin(), byRepetition.end()));
        grid()->setRow(3);
        const int current = byRepetition.at(2);
        grid()->setFocus();
        QTest::keyClick(grid(), Qt::Key(key), Qt::KeyboardModifiers(mods));
        QCOMPARE(form->RadioGroup1->count(), 7);
        QCOMPARE(form->RadioGroup1->ItemIndex(), 0);
        QVERIFY(form->RadioGroup1->button(0)->isChecked());
        QList<int> mushaf = byRepetition;
        std::sort(mushaf.begin(), mushaf.end());
        QCOMPARE(keys(), mushaf);
        QVERIFY(sequenceIntact());
        QCOMPARE(keys().at(grid()->Row() - 1), current);
    }

    // A sort choice whose items change while a key is on its way to one of its items, as when
    // a window's key preview runs a command that takes an item out: the key still reaches a
    // live control, a focused item that left hands the focus to the checked item (else the
    // first), and the items that stay keep their place from the keyboard.
    void itemsChangeWhileAKeyIsOnItsWayToThem()
    {
        struct Case {
            const char *what;
            QStringList before;
            int checked;      // checked item before the change
            int focused;      // item that has the focus and is sent the key
            std::function<void(TRadioGroup &)> change;
            QStringList after;
            int checkedAfter;
            int focusedAfter;
        };
        const QStringList seven = {"a", "b", "c", "d", "e", "f", "g"};
        const QStringList eight = seven + QStringList{"h"};
        const Case cases[] = {
            {"the last item goes, another focused", eight, 0, 0, [](TRadioGroup &g) { g.deleteItem(7); }, seven, 0, 0},
            {"the focused and checked item goes", eight, 7, 7, [](TRadioGroup &g) { g.deleteItem(7); }, seven, -1, 0},
            {"the focused item goes, another checked", eight, 2, 7, [](TRadioGroup &g) { g.deleteItem(7); }, seven, 2, 2},
            {"all new, fewer", eight, 1, 5, [](TRadioGroup &g) { g.setItems({"x", "y"}); }, {"x", "y"}, 1, 1},
            {"one more", seven, 3, 3, [](TRadioGroup &g) { g.addItem("h"); }, eight, 3, 3},
        };
        for (const Case &c : cases) {
            QWidget window;
            auto *group = new TRadioGroup(QStringLiteral("group"), &window);
            auto *after = new QPushButton(QStringLiteral("after"), &window);
            auto *layout = new QVBoxLayout(&window);
            layout->addWidget(group);
            layout->addWidget(after);
            group->setItems(c.before);
            group->setItemIndexSilently(c.checked);
            window.show();
            QApplication::setActiveWindow(&window);
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QList<QRadioButton *> buttons = group->findChildren<QRadioButton *>();
            buttons[c.focused]->setFocus();
            QCOMPARE(QApplication::focusWidget(), buttons[c.focused]);

            // The preview: F4 changes the items and lets the key go on to the focused item.
            struct Preview : QObject {
                TRadioGroup *group;
                std::function<void(TRadioGroup &)> change;
                bool eventFilter(QObject *, QEvent *e) override
                {
                    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F4 && change) {
                        change(*group);
                        change = nullptr;
                    }
                    return false;
                }
            } preview;
            preview.group = group;
            preview.change = c.change;
            qApp->installEventFilter(&preview);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
            qApp->removeEventFilter(&preview);
            QTest::qWait(0);

            QVERIFY2(group->count() == c.after.size(), c.what);
            buttons = group->findChildren<QRadioButton *>();
            QStringList shown;
            for (QRadioButton *b : buttons)
                shown << b->text();
            QVERIFY2(shown == c.after, c.what);
            QVERIFY2(group->ItemIndex() == c.checkedAfter, c.what);
            QVERIFY2(QApplication::focusWidget() == buttons[c.focusedAfter], c.what);
            // Tab goes on from the group to the next control, Shift+Tab back into it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(QApplication::focusWidget() == after, c.what);
            QTest::keyClick(after, Qt::Key_Backtab);
            QVERIFY2(group->isAncestorOf(QApplication::focusWidget()), c.what);
        }
    }

    void cleanupTestCase() { form.reset(); }
};

QTEST_MAIN(TestSort)
#include "tst_sort.moc"
