// Where the keyboard focus is. An edit box that has the focus when its window opens holds its
// text selected, so that what the user types replaces it: each window is opened as a user does
// and typed into. In every window, each control that Tab reaches shows that it has the focus,
// and Tab leaves the tables that select whole rows.
#include "GoToVerseDialog.h"
#include "GroupTableWindow.h"
#include "ResultWindow.h"
#include "SingleSurahChooser.h"
#include "StartSettingsDialog.h"
#include "Tri.h"
#include "WeightPatternWindow.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

#include "Keys.h"
#include "MainWindowTest.h"
#include "Modal.h"

#include <functional>

class TestEditFocus : public MainWindowTest
{
    Q_OBJECT

    // The text of the edit box or spin box that has the focus.
    static QString focusedText()
    {
        QWidget *w = QApplication::focusWidget();
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            return edit->text();
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            return spin->text();
        return QStringLiteral("(no edit has the focus)");
    }

    // The program's windows: the main window, then the others it made, each shown in turn.
    QList<QWidget *> windows() const
    {
        QList<QWidget *> out{form.get()};
        for (QWidget *w : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = w->windowType();
            if (w != form.get() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool))
                out << w;
        }
        return out;
    }

    static QString nameOf(const QWidget *w)
    {
        return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    }

    static bool takesTabFocus(const QWidget *w, const QWidget *window)
    {
        return w && w->window() == window && !w->focusProxy() && w->isEnabled() && w->isVisibleTo(window)
            && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
    }

    // The control Tab (forward) or Shift+Tab reaches from w: the next one along the window's
    // focus chain that takes the focus by Tab.
    static QWidget *tabNeighbour(QWidget *w, bool forward)
    {
        QWidget *window = w->window();
        for (QWidget *n = forward ? w->nextInFocusChain() : w->previousInFocusChain(); n && n != w;
             n = forward ? n->nextInFocusChain() : n->previousInFocusChain())
            if (takesTabFocus(n, window))
                return n;
        return nullptr;
    }

    // The table that selects single cells, walking them with Tab, that w is or edits a cell of;
    // null when none.
    static QAbstractItemView *cellTable(QWidget *w)
    {
        for (; w; w = w->parentWidget())
            if (auto *view = qobject_cast<QAbstractItemView *>(w))
                return view->selectionBehavior() == QAbstractItemView::SelectItems && view->tabKeyNavigation() ? view
                                                                                                                : nullptr;
        return nullptr;
    }

    // Whether Tab stays in w by design: a text box the user types into takes it as a character,
    // a table that selects single cells walks them with it.
    static bool keepsTab(QWidget *w)
    {
        if (auto *edit = qobject_cast<QPlainTextEdit *>(w))
            return !edit->isReadOnly() && !edit->tabChangesFocus();
        if (auto *edit = qobject_cast<QTextEdit *>(w))
            return !edit->isReadOnly() && !edit->tabChangesFocus();
        return cellTable(w);
    }

    // The widget as it paints itself, without the controls inside it.
    static QImage ownPaint(QWidget *w)
    {
        QImage image(w->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        w->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    }

    // Pixels that clearly change between two paintings: a colour channel moves by 96 or more.
    static int clearChanges(const QImage &a, const QImage &b)
    {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                n += qMax(qAbs(p.red() - q.red()), qMax(qAbs(p.green() - q.green()), qAbs(p.blue() - q.blue()))) >= 96;
            }
        return n;
    }

    void showAndActivate(QWidget *w)
    {
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

private slots:
    void init()
    {
        startQueued();
        QApplication::setActiveWindow(form.get());
        grid()->setFocus();
    }
    void cleanup() { QueuedAnswers::setCancelUnqueued(false); }

    // The surah choosers open on their surah box holding "1": typing a surah number replaces it.
    void surahNumberTypedIntoAChooser()
    {
        struct Case {
            const char *what;
            QDialog *window;
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            std::function<int()> chosenRow;
        };
        TIkhtiayr_soar_2 *single = form->windows.ikhtiayr_soar_2;
        TForm2 *goTo = form->windows.Form2;
        const Case cases[] = {
            {"single-surah chooser (Ctrl+Y)", single, Qt::Key_Y, Qt::ControlModifier,
             [single] { return single->ListBox1->currentRow(); }},
            {"go-to-verse dialog (F5)", goTo, Qt::Key_F5, Qt::NoModifier, [goTo] { return goTo->a; }},
        };
        for (const Case &c : cases) {
            QString typed;
            int row = -1;
            bool shown = false;
            onModal([&](QWidget *w) {
                shown = w == c.window;
                QApplication::setActiveWindow(w);
                QApplication::processEvents();
                typeText(QApplication::focusWidget(), QStringLiteral("112"));
                typed = focusedText();
                row = c.chosenRow();
                w->close();
            });
            QTest::keyClick(grid(), c.key, c.mods);
            QVERIFY2(shown, c.what);
            QCOMPARE(typed, QStringLiteral("112"));
            QCOMPARE(row, 111);
            QCOMPARE(QueuedAnswers::takeShownTexts(), QStringList());
        }
    }

    // Windows shown again with the focus where the user left it, in an edit holding text.
    void editsOfWindowsShownAgain()
    {
        form->orthographyClick(Orthography::Hafs);   // the weight patterns need diacritics
        TForm20 *weights = form->windows.form20;
        TForm11 *settings = form->windows.form11;
        struct Case {
            const char *what;
            QWidget *window;
            QWidget *edit;
            QKeySequence opener;
            QString typedFirst;
            QString typedAgain;
            QString expected;
        };
        const Case cases[] = {
            {"weight pattern box (Shift+F10)", weights, weights->Edit1, QKeySequence(Qt::SHIFT | Qt::Key_F10),
             QStringLiteral("فعل"), QStringLiteral("فاعل"), QStringLiteral("فاعل")},
            {"display box size of the start-up settings (Ctrl+E)", settings, settings->SpinEdit1,
             QKeySequence(Qt::CTRL | Qt::Key_E), QString(), QStringLiteral("45"), QStringLiteral("45")},
        };
        for (const Case &c : cases) {
            for (const QString &typed : {c.typedFirst, c.typedAgain}) {
                QApplication::setActiveWindow(form.get());
                grid()->setFocus();
                QTest::keySequence(form.get(), c.opener);
                QVERIFY2(c.window->isVisible(), c.what);
                QApplication::setActiveWindow(c.window);
                if (typed == c.typedFirst) {
                    c.edit->setFocus();   // the user clicks into the box
                    if (auto *edit = qobject_cast<QLineEdit *>(c.edit))
                        edit->deselect();
                }
                QCOMPARE(QApplication::focusWidget(), c.edit);
                typeText(c.edit, typed);
                c.window->close();
            }
            QVERIFY2(!c.window->isVisible(), c.what);
            if (auto *edit = qobject_cast<QLineEdit *>(c.edit))
                QCOMPARE(edit->text(), c.expected);
            else
                QCOMPARE(qobject_cast<QSpinBox *>(c.edit)->value(), c.expected.toInt());
        }
    }

    // Tab from the first control of each window around to it again: every control it stops at
    // is marked while it has the focus, by a line of clear contrast at least as long as the
    // control's shorter side, painted by the control itself. A control that keeps Tab (a text
    // box typed into, the code table walking its cells) ends the walk of its window.
    void everyTabStopShowsTheFocus()
    {
        for (QWidget *window : windows()) {
            showAndActivate(window);
            QWidget *first = nullptr;
            for (QWidget *w = window->nextInFocusChain(); w && w != window && !first; w = w->nextInFocusChain())
                if (takesTabFocus(w, window))
                    first = w;
            if (!first) {
                window->hide();
                continue;
            }
            // The first control as Tab gives it the focus; the others reached by Tab itself.
            first->setFocus(Qt::TabFocusReason);
            window->setAttribute(Qt::WA_KeyboardFocusChange);
            QList<QWidget *> stops;
            for (QWidget *stop = first; stop != first || stops.isEmpty(); stop = window->focusWidget()) {
                QVERIFY2(stop, qPrintable(nameOf(window)));
                const QByteArray where = (nameOf(window) + QStringLiteral(": ") + nameOf(stop)).toUtf8();
                QVERIFY2(!stops.contains(stop), where.constData());  // Tab goes round the window
                stops << stop;
                if (!cellTable(stop)) {  // a cell's own edit box is the mark there
                    const QImage marked = ownPaint(stop);
                    stop->clearFocus();
                    const QImage unmarked = ownPaint(stop);
                    stop->setFocus(Qt::TabFocusReason);
                    QVERIFY2(clearChanges(marked, unmarked) >= qMin(stop->width(), stop->height()), where.constData());
                }
                if (keepsTab(stop))
                    break;
                QTest::keyClick(stop, Qt::Key_Tab);
            }
            if (window != form.get())
                window->hide();
        }
    }

    // Every table of the program that selects whole rows: Tab and Shift+Tab go to the next and
    // previous control, the arrows move the current row. A table that selects cells (the code
    // table) keeps walking its cells with Tab.
    void tablesOfWholeRowsLeaveByTab()
    {
        QStringList rowTables;
        for (QWidget *window : windows()) {
            // The group table shows its rows, and its buttons with them, as it opens.
            if (auto *group = qobject_cast<TFormunit *>(window))
                group->fill(Groups::Kind::Surahs, {{1, 7, 29, 139, 0}, {2, 286, 6144, 25613, 0}, {3, 200, 3503, 14605, 0}},
                            false);
            showAndActivate(window);
            for (QTableView *table : window->findChildren<QTableView *>()) {
                if (!takesTabFocus(table, window))
                    continue;
                const QByteArray what = (nameOf(window) + QStringLiteral(": ") + nameOf(table)).toUtf8();
                if (table->selectionBehavior() != QAbstractItemView::SelectRows) {
                    table->setFocus();
                    const QModelIndex start = table->model()->index(0, table->model()->columnCount() - 1);
                    table->setCurrentIndex(start);
                    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
                    QWidget *focus = window->focusWidget();
                    QVERIFY2(focus == table || table->isAncestorOf(focus), what.constData());
                    QVERIFY2(table->currentIndex() != start, what.constData());
                    continue;
                }
                rowTables << QString::fromLatin1(what);
                // Three rows to move between.
                if (auto *grid = qobject_cast<TStringGrid *>(table))
                    grid->setRowCount(qMax(grid->RowCount(), 4));
                else if (auto *m = qobject_cast<ResultModel *>(table->model()))
                    m->setRows(Results::Rows(3));
                QVERIFY2(table->model()->rowCount() >= 3, what.constData());
                int col = 0;
                while (table->isColumnHidden(col))
                    ++col;
                for (const bool forward : {true, false}) {
                    QWidget *expected = tabNeighbour(table, forward);
                    QVERIFY2(expected && expected != table, what.constData());
                    table->setFocus();
                    table->setCurrentIndex(table->model()->index(0, col));
                    QTest::keyClick(table, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                                    forward ? Qt::NoModifier : Qt::ShiftModifier);
                    QVERIFY2(window->focusWidget() == expected, what.constData());
                    QCOMPARE(table->currentIndex().row(), 0);
                }
                table->setFocus();
                table->setCurrentIndex(table->model()->index(0, col));
                QTest::keyClick(table, Qt::Key_Down);
                QTest::keyClick(table, Qt::Key_Down);
                QVERIFY2(table->currentIndex().row() == 2, what.constData());
                QTest::keyClick(table, Qt::Key_Up);
                QVERIFY2(table->currentIndex().row() == 1, what.constData());
                QVERIFY2(window->focusWidget() == table, what.constData());
            }
            if (window != form.get())
                window->hide();
        }
        // The verse table, the word-sort, phrase-sort and group tables, the five comparison
        // lists, the statistics, repetition and between-verses tables.
        QStringList expected{QStringLiteral("TForm1 Form1: TStringGrid StringGrid1"),
                             QStringLiteral("TForm3 Form3: ResultView StringGrid1"),
                             QStringLiteral("TForm31 Form31: ResultView StringGrid1"),
                             QStringLiteral("TFormunit Formunit: ResultView StringGrid1"),
                             QStringLiteral("TIhsaa Ihsaa: TStringGrid Stid1"),
                             QStringLiteral("Tbayna_alayate bayna_alayate: TStringGrid StringGrid1"),
                             QStringLiteral("Ttikrar_atikrar tikrar_atikrar: TStringGrid StringGrid1")};
        for (int p = 1; p <= 5; ++p)
            expected << QStringLiteral("Tmo9raana mo9raana: TStringGrid StringGrid%1").arg(p);
        rowTables.sort();
        expected.sort();
        QCOMPARE(rowTables, expected);
    }
};

QTEST_MAIN(TestEditFocus)
#include "tst_editfocus.moc"
