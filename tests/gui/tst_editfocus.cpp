// Where the keyboard focus is. An edit box that has the focus when its window opens holds its
// text selected, so that what the user types replaces it: each window is opened as a user does
// and typed into. In every window, each control that Tab reaches shows that it has the focus,
// Tab and Shift+Tab reach every control from every control, and Tab leaves the tables that
// select whole rows.
#include "CodeTableWindow.h"
#include "DivisionChooser.h"
#include "NotebookWindow.h"
#include "NumberAnalysisWindow.h"
#include "GoToVerseDialog.h"
#include "GroupTableWindow.h"
#include "ResultWindow.h"
#include "SingleSurahChooser.h"
#include "StartSettingsDialog.h"
#include "Tri.h"
#include "TypedTextWindow.h"
#include "WeightPatternWindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QColor>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

#include "Keys.h"
#include "MainWindowTest.h"
#include "Modal.h"

#include <algorithm>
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

    // Whether w is a text the user types into that takes Tab as a character: Ctrl+Tab and
    // Ctrl+Shift+Tab leave it.
    static bool textTakesTab(QWidget *w)
    {
        if (auto *edit = qobject_cast<QPlainTextEdit *>(w))
            return !edit->isReadOnly() && !edit->tabChangesFocus();
        if (auto *edit = qobject_cast<QTextEdit *>(w))
            return !edit->isReadOnly() && !edit->tabChangesFocus();
        return false;
    }

    // What a control counts as on the way round its window: a radio button of a group is one
    // stop with the others of its group (the arrows move between them); any other control is
    // a stop of its own.
    static const QObject *stopKey(QWidget *w)
    {
        if (auto *radio = qobject_cast<QRadioButton *>(w)) {
            if (radio->group() && radio->group()->exclusive())
                return radio->group();
            if (radio->autoExclusive())
                return radio->parentWidget();
        }
        return w;
    }

    // The control of the window that the focus widget is, or is part of (a cell's editor, a
    // spin box's edit); null when it is none of them.
    static QWidget *controlOf(QWidget *focus, const QList<QWidget *> &controls)
    {
        for (QWidget *w = focus; w; w = w->parentWidget())
            if (controls.contains(w))
                return w;
        return nullptr;
    }

    // The stops of a window that the keyboard, going one way from start, has not reached
    // before it has been once round: the Tab key (Shift+Tab going back), with Ctrl from a
    // text that takes Tab, pressed on whatever has the focus.
    static QStringList unreachedFrom(QWidget *window, QWidget *start, bool forward, const QList<QWidget *> &controls)
    {
        QHash<const QObject *, QString> unreached;
        for (QWidget *w : controls)
            unreached.insert(stopKey(w), nameOf(w));
        start->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        // Room to walk the 36 cells of the code table and every stop twice.
        const int presses = 2 * int(controls.size()) + 40;
        for (int i = 0; i < presses && !unreached.isEmpty(); ++i) {
            QWidget *focus = window->focusWidget();
            if (!focus)
                return {QStringLiteral("(the focus left the window)")};
            const Qt::KeyboardModifiers mods = (forward ? Qt::NoModifier : Qt::ShiftModifier)
                                               | (textTakesTab(focus) ? Qt::ControlModifier : Qt::NoModifier);
            QTest::keyClick(focus, forward ? Qt::Key_Tab : Qt::Key_Backtab, mods);
            if (QWidget *reached = controlOf(window->focusWidget(), controls))
                unreached.remove(stopKey(reached));
        }
        QStringList names = unreached.values();
        names.sort();
        return names;
    }

    // Controls kept from the Tab order on purpose, each reached from the keyboard otherwise: the
    // main window's buttons beside the search box, each run by the key written on it (Enter
    // for the search button), and the number analysis window's number, a read-out that the
    // window's keys write.
    static bool keptFromTabOnPurpose(const QWidget *w)
    {
        const QString window = QString::fromLatin1(w->window()->metaObject()->className());
        if (window == QLatin1String("TForm6"))
            return w->objectName() == QLatin1String("Edit1");
        if (window == QLatin1String("TForm1") && qobject_cast<const QAbstractButton *>(w))
            return QStringList{QStringLiteral("BitBtn1"), QStringLiteral("BitBtn2"), QStringLiteral("BitBtn3"),
                               QStringLiteral("BitBtn4"), QStringLiteral("BitBtn5")}
                .contains(w->objectName());
        return false;
    }

    // The controls of a window that the user works, enabled and shown: buttons, check boxes,
    // radio buttons, edits, spin boxes, lists and tables, tab bars and sliders. A cell's editor
    // is part of its table, a spin box's edit of its spin box; a menu bar's own buttons are
    // the menu bar's.
    static QList<QWidget *> controlsOf(QWidget *window)
    {
        QList<QWidget *> out;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (w->window() != window || !w->isEnabled() || !w->isVisibleTo(window) || keptFromTabOnPurpose(w))
                continue;
            bool inside = false;
            for (QWidget *p = w->parentWidget(); p && p != window && !inside; p = p->parentWidget())
                inside = qobject_cast<QAbstractItemView *>(p) || qobject_cast<QMenuBar *>(p)
                    || qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QComboBox *>(p);
            const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)
                || (qobject_cast<QAbstractItemView *>(w) && !qobject_cast<QHeaderView *>(w))
                || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w)
                || qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTabBar *>(w)
                || (qobject_cast<QAbstractSlider *>(w) && !qobject_cast<QScrollBar *>(w));
            if (control && !inside)
                out << w;
        }
        return out;
    }

    // Every enabled control of the window, wherever the walk starts, is reached going either
    // way. Returns what was not, start and direction with it.
    static QStringList tabWalkFaults(QWidget *window)
    {
        const QList<QWidget *> controls = controlsOf(window);
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        QStringList faults;
        for (QWidget *start : controls) {
            if ((start->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
                continue;   // the walks start where the focus can be
            for (const bool forward : {true, false}) {
                const QStringList missed = unreachedFrom(window, start, forward, controls);
                if (!missed.isEmpty())
                    faults << QStringLiteral("%1: from %2, %3 misses %4")
                                  .arg(nameOf(window), nameOf(start),
                                       forward ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab"),
                                       missed.join(QStringLiteral(", ")));
            }
        }
        return faults;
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

    // Tab from the first control of each window around to it again (Ctrl+Tab from a text that
    // takes Tab): every control it stops at is marked while it has the focus, by a line of clear
    // contrast at least as long as the control's shorter side, painted by the control itself.
    // In the code table Tab stops at each code cell in turn, and the cell being typed into
    // stands out from an empty cell beside it by such a line.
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
            QStringList stops;
            for (QWidget *stop = first; stop != first || stops.isEmpty(); stop = window->focusWidget()) {
                QVERIFY2(stop, qPrintable(nameOf(window)));
                QAbstractItemView *cells = cellTable(stop);
                // A cell's editor stands for its cell: each cell has an editor of its own.
                const QString name = cells ? nameOf(cells) + QStringLiteral(" row %1").arg(cells->currentIndex().row() + 1)
                                           : nameOf(stop) + QStringLiteral(" at %1").arg(quintptr(stop), 0, 16);
                const QByteArray where = (nameOf(window) + QStringLiteral(": ") + name).toUtf8();
                QVERIFY2(!stops.contains(name), where.constData());  // Tab goes round the window
                stops << name;
                if (cells) {
                    const QModelIndex at = cells->currentIndex();
                    const QModelIndex beside = cells->model()->index(at.row() > 0 ? at.row() - 1 : at.row() + 1, at.column());
                    QVERIFY2(at.data().toString().isEmpty() && beside.data().toString().isEmpty(), where.constData());
                    const QImage marked = cells->viewport()->grab(cells->visualRect(at)).toImage();
                    const QImage plain = cells->viewport()->grab(cells->visualRect(beside)).toImage();
                    QVERIFY2(marked.size() == plain.size(), where.constData());
                    QVERIFY2(clearChanges(marked, plain) >= qMin(marked.width(), marked.height()), where.constData());
                } else {
                    const QImage marked = ownPaint(stop);
                    stop->clearFocus();
                    const QImage unmarked = ownPaint(stop);
                    stop->setFocus(Qt::TabFocusReason);
                    QVERIFY2(clearChanges(marked, unmarked) >= qMin(stop->width(), stop->height()), where.constData());
                }
                QTest::keyClick(stop, Qt::Key_Tab, textTakesTab(stop) ? Qt::ControlModifier : Qt::NoModifier);
            }
            if (window != form.get())
                window->hide();
        }
    }

    // In every window, from every control that takes the focus, Tab reaches every enabled
    // control of the window, and so does Shift+Tab; from a text that takes Tab as a
    // character, Ctrl+Tab and Ctrl+Shift+Tab do. The division chooser is walked in each of
    // its kinds, the notebook also with its list of pages shown, the typed-text window with
    // its text selected (all its buttons enabled), the weight pattern window also with a
    // pattern typed, the number analysis window in both its modes.
    void tabReachesEveryControlFromEveryControl()
    {
        TIkhtiyar_Souar *chooser = form->windows.Ikhtiyar_Souar;
        TForm15 *typed = form->windows.form15;
        TForm5 *notebook = form->windows.form5;
        TForm20 *weights = form->windows.form20;
        TForm6 *numbers = form->windows.form6;
        QStringList faults;
        for (QWidget *window : windows()) {
            QList<std::function<void()>> states{[] {}};
            if (window == chooser) {
                states.clear();
                for (const Choosers::Kind kind :
                     {Choosers::Kind::Surahs, Choosers::Kind::Juz, Choosers::Kind::Hizb, Choosers::Kind::Pages})
                    states << [chooser, kind] { chooser->prepare(kind); };
            } else if (window == weights) {
                // Its buttons below the pattern are enabled once a pattern is typed.
                states << [weights] { weights->Edit1->setText(QStringLiteral("فعل")); };
            } else if (window == numbers) {
                // The divisor list is shown in divisors mode.
                states << [numbers] { numbers->open(2); };
            } else if (window == notebook) {
                // Without and with its list of saved pages.
                states << [notebook] {
                    notebook->N7->setChecked(true);
                    notebook->N7Click();
                };
            }
            for (const auto &state : std::as_const(states)) {
                state();
                showAndActivate(window);
                if (window == typed)
                    typed->RichEdit1->selectAll();
                faults << tabWalkFaults(window);
                if (window != form.get())
                    window->hide();
            }
        }
        for (const QString &fault : std::as_const(faults))
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), "Tab or Shift+Tab misses controls: see the warnings above");
    }

    // Whatever a mouse can press in any window, enabled or greyed out, shown or hidden for
    // now, Tab reaches too, or else it has a key of its own (the main window's buttons beside
    // the search box). The radio buttons of a group are one stop, the arrows moving between
    // them.
    void everyControlAMousePressesTakesTheFocusByTab()
    {
        QStringList untabbed;
        for (QWidget *window : windows()) {
            for (QWidget *w : window->findChildren<QWidget *>()) {
                if (w->window() != window || keptFromTabOnPurpose(w))
                    continue;
                bool inside = false;
                for (QWidget *p = w->parentWidget(); p && p != window && !inside; p = p->parentWidget())
                    inside = qobject_cast<QAbstractItemView *>(p) || qobject_cast<QMenuBar *>(p)
                        || qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QComboBox *>(p)
                        || qobject_cast<QTabBar *>(p) || qobject_cast<QScrollBar *>(p);
                const bool pressable = qobject_cast<QAbstractButton *>(w) || qobject_cast<QTabBar *>(w)
                    || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)
                    || (qobject_cast<QAbstractSlider *>(w) && !qobject_cast<QScrollBar *>(w))
                    || (qobject_cast<QLineEdit *>(w) && !static_cast<QLineEdit *>(w)->isReadOnly())
                    || (qobject_cast<QAbstractItemView *>(w) && !qobject_cast<QHeaderView *>(w));
                if (!pressable || inside || (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
                    continue;
                // A radio button of a group whose checked (else first) button takes Tab.
                if (auto *radio = qobject_cast<QRadioButton *>(w); radio && radio->focusPolicy() != Qt::NoFocus) {
                    const QList<QRadioButton *> mates = radio->parentWidget()->findChildren<QRadioButton *>(
                        QString(), Qt::FindDirectChildrenOnly);
                    if (std::any_of(mates.begin(), mates.end(), [](const QRadioButton *m) {
                            return (m->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
                        }))
                        continue;
                }
                untabbed << nameOf(window) + QStringLiteral(": ") + nameOf(w);
            }
        }
        QVERIFY2(untabbed.isEmpty(), qPrintable(untabbed.join(QStringLiteral(", "))));
    }

    // The notebook and the typed-text window open on their text, which takes Tab as a
    // character, as any editor does; Ctrl+Tab and Ctrl+Shift+Tab leave it for the next and
    // previous control. The typed-text window's buttons, before its text, work from the
    // keyboard: Space on "select all" selects the text.
    void textsTakeTabAndAreLeftByCtrlTab()
    {
        TForm5 *notebook = form->windows.form5;
        TForm15 *typed = form->windows.form15;
        const std::pair<QWidget *, QPlainTextEdit *> texts[] = {{notebook, notebook->RichEdit1},
                                                                 {typed, typed->RichEdit1}};
        for (const auto &[window, text] : texts) {
            showAndActivate(window);
            const QByteArray what = nameOf(window).toUtf8();
            QVERIFY2(window->focusWidget() == text, what.constData());  // it opens ready to type into
            text->setPlainText(QStringLiteral("بسم"));
            text->setFocus(Qt::MouseFocusReason);
            text->moveCursor(QTextCursor::End);
            QTest::keyClick(text, Qt::Key_Tab);
            QVERIFY2(text->toPlainText() == QStringLiteral("بسم\t"), what.constData());
            QVERIFY2(window->focusWidget() == text, what.constData());
            for (const bool forward : {true, false}) {
                text->setFocus(Qt::MouseFocusReason);
                QWidget *expected = tabNeighbour(text, forward);
                QVERIFY2(expected && expected != text, what.constData());
                QTest::keyClick(text, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                                forward ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
                QVERIFY2(window->focusWidget() == expected, what.constData());
                QVERIFY2(text->toPlainText() == QStringLiteral("بسم\t"), what.constData());
            }
        }
        // The typed text ends its window's focus chain; its buttons come before it.
        typed->RichEdit1->setFocus(Qt::MouseFocusReason);
        QWidget *focus = typed->RichEdit1;
        while (focus != typed->BitBtn4) {
            QTest::keyClick(focus, Qt::Key_Backtab,
                            focus == typed->RichEdit1 ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ShiftModifier);
            QVERIFY(typed->focusWidget() != focus);
            focus = typed->focusWidget();
            QVERIFY(typed->isAncestorOf(focus));
        }
        QTest::keyClick(typed->BitBtn4, Qt::Key_Space);
        QCOMPARE(typed->RichEdit1->textCursor().selectedText(), QStringLiteral("بسم\t"));
        notebook->hide();
        typed->hide();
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
