// Every window of the program opens within the free area of a small screen, and what does not
// fit it can still be reached by scrolling. The screen is 1366x768, or the one named by
// ZILMORA_TEST_SCREEN ("800x600"; "1920x1080@1.5": 1920x1080 pixels at 150 %, 1280x720 for
// the windows).
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTextCursor>
#include <QToolTip>
#include <QVBoxLayout>

#include "BetweenVersesWindow.h"
#include "CodeTableWindow.h"
#include "ComparisonWindow.h"
#include "DisplayBox.h"
#include "GoToVerseDialog.h"
#include "GroupTableWindow.h"
#include "ItemListWindow.h"
#include "LineLabel.h"
#include "MessageBox.h"
#include "Modeless.h"
#include "NotebookWindow.h"
#include "NumberAnalysisWindow.h"
#include "PhraseSortWindow.h"
#include "NumberInputBox.h"
#include "QuestionBox.h"
#include "ContentScroll.h"
#include "TRadioGroup.h"
#include "TooltipFit.h"
#include "WindowPlacement.h"
#include "TableStatisticsWindow.h"
#include "TextInputBox.h"
#include "TypedTextWindow.h"
#include "VerseChooser.h"
#include "WeightPatternWindow.h"
#include "WordSortWindow.h"

#include "MainWindowTest.h"
#include "OffscreenScreen.h"

namespace {

// The screen the tests run on unless ZILMORA_TEST_SCREEN names another.
const QSize kDefaultScreen(1366, 768);

// The windows of the program as opposed to its menus, hints and drop-down lists.
bool isProgramWindow(const QWidget *w)
{
    const Qt::WindowType type = w->windowType();
    return w->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool);
}

// The controls of the window that lie partly outside it: those not inside a scroll area
// (whose content scrolls into view), each with where it is.
QStringList cutOff(const QWidget *window)
{
    QStringList out;
    for (const QWidget *c : window->findChildren<QWidget *>()) {
        if (c->isWindow() || !c->isVisibleTo(window))
            continue;
        bool scrolled = false;
        for (const QWidget *p = c->parentWidget(); p && p != window && !scrolled; p = p->parentWidget())
            scrolled = qobject_cast<const QAbstractScrollArea *>(p) != nullptr;
        if (scrolled)
            continue;
        const QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
        if (!window->rect().contains(r))
            out << QStringLiteral("%1 %2 at %3,%4 %5x%6")
                       .arg(QLatin1String(c->metaObject()->className()), c->objectName())
                       .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    return out;
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestScreenFit : public MainWindowTest
{
    Q_OBJECT

    QRect area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The screen's size in its own pixels.
    static QSize screenPixels() { return testScreen(kDefaultScreen).pixels; }

    // The window is shown; its frame lies within the screen's free area and none of its
    // controls is cut off by its edges.
    void checkOpensWithin(QWidget *w)
    {
        const QString name = QLatin1String(w->metaObject()->className());
        QVERIFY2(w->isVisible(), qPrintable(name));
        QVERIFY2(QTest::qWaitForWindowExposed(w), qPrintable(name));
        QVERIFY2(area().contains(w->frameGeometry()),
                 qPrintable(name + QStringLiteral(": frame ") + describe(w->frameGeometry()) + QStringLiteral(" on ")
                            + describe(area())));
        const QStringList cut = cutOff(w);
        QVERIFY2(cut.isEmpty(), qPrintable(name + QStringLiteral(": ") + cut.join(QStringLiteral("; "))));
        checkWithinInPixels(w);
    }

    // At a scaling that is not whole, the window's place and size are rounded to whole pixels of
    // the screen and its frame is as many pixels as the desktop draws (two on each side here),
    // which the window reads rounded to its own units: the frame as the screen shows it lies
    // within the screen's free area all the same.
    void checkWithinInPixels(QWidget *w)
    {
        const qreal scale = screenPixels().width() / qreal(QGuiApplication::primaryScreen()->geometry().width());
        if (scale == std::floor(scale))
            return;
        const QRect g = w->geometry();
        const int framePixels = 2;
        const QRect pixels(QPoint(qRound(g.x() * scale), qRound(g.y() * scale)) - QPoint(framePixels, framePixels),
                           QSize(qRound(g.width() * scale), qRound(g.height() * scale)) + 2 * QSize(framePixels, framePixels));
        const QRect a = area();
        const QRect areaPixels(qRound(a.x() * scale), qRound(a.y() * scale), qRound(a.width() * scale), qRound(a.height() * scale));
        QVERIFY2(areaPixels.contains(pixels),
                 qPrintable(QLatin1String(w->metaObject()->className()) + QStringLiteral(": frame ") + describe(pixels)
                            + QStringLiteral(" px on ") + describe(areaPixels)));
    }

    // The window shown, and left until the desktop is done placing it.
    static void showAndSettle(QWidget *w)
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::qWait(WindowPlacement::kSettleMs + 200);
    }

    // The window minimised and brought back by the desktop, and left until the desktop is done.
    static void minimiseAndBringBack(QWidget *w)
    {
        w->setWindowState(w->windowState() | Qt::WindowMinimized);
        QApplication::processEvents();
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        QTest::qWait(WindowPlacement::kSettleMs + 200);
    }

    // The main window shown as the program's start shows it, maximised.
    void startAsTheProgramStarts()
    {
        showAsAtStart = true;
        startQueued();
        showAsAtStart = false;
        QTRY_VERIFY(form->isMaximized());
    }

private slots:
    void init() { startQueued(); }
    void cleanup()
    {
        QueuedAnswers::setCancelUnqueued(false);
        QueuedAnswers::clear();
    }

    void theScreenIsTheOneAskedFor()
    {
        const TestScreen asked = testScreen(kDefaultScreen);
        QCOMPARE(area().size(), asked.pixels / asked.scale);
    }

    void everyWindowOpensWithinTheScreen()
    {
        // The boxes, made as the program's start makes them.
        const QList<QWidget *> boxes = {Form10(), idkhal(), idkhal2(), questionBox()};
        QList<QWidget *> windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (isProgramWindow(w))
                windows << w;
        for (QWidget *w : boxes)
            QVERIFY(windows.contains(w));
        QVERIFY(windows.contains(form.get()));
        QVERIFY(windows.contains(form->windows.ihsaa));
        // The main window as a test window shows it: larger than the screen, then fitted.
        checkOpensWithin(form.get());
        for (QWidget *w : std::as_const(windows)) {
            if (w == form.get())
                continue;
            w->show();
            checkOpensWithin(w);
            // Not as large as the whole area, which a desktop takes for a maximised window.
            QVERIFY2(w->isMaximized() || w->frameGeometry().size() != area().size(),
                     qPrintable(QLatin1String(w->metaObject()->className()) + QStringLiteral(": ") + describe(w->frameGeometry())));
            w->hide();
        }
    }

    // The main window as the program starts it, maximised, on any screen (on a small one its
    // controls need more room than the screen has): the window is whole on the free area, no
    // control of it cut off, what does not fit scrolls. The menu bar stays whole too.
    void theMainWindowIsWholeOnTheScreenAtStart()
    {
        startAsTheProgramStarts();
        QTest::qWait(WindowPlacement::kSettleMs + 200);
        checkOpensWithin(form.get());
        QVERIFY2(form->width() <= area().width(), qPrintable(describe(form->geometry())));
        // The rows start at the window's right, in its right-to-left layout: the search box's
        // end is on the screen.
        const QRect search(form->Edit1->mapToGlobal(QPoint(0, 0)), form->Edit1->size());
        QVERIFY2(area().contains(QPoint(search.right(), search.center().y())), qPrintable(describe(search)));
    }

    void aBoxWithALongMessageScrolls()
    {
        QString message;
        for (int i = 1; i <= 60; ++i)
            message += QStringLiteral("السطر رقم %1\n").arg(i);
        TForm10 *box = Form10();
        box->setMessage(message);
        box->show();
        checkOpensWithin(box);
        QVERIFY(ContentScroll::scrolls(box));
        // The button under the message scrolls into view.
        auto *scroll = box->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(scroll);
        scroll->ensureWidgetVisible(box->BitBtn1);
        const QRect button(box->BitBtn1->mapTo(scroll->viewport(), QPoint(0, 0)), box->BitBtn1->size());
        QVERIFY(scroll->viewport()->rect().contains(button));
        box->hide();
    }

    // Whether the widget lies wholly within what its window shows of it: inside the window and
    // inside the view of every scroll area it sits in (a widened scroll content shows only in
    // part).
    static bool wholeInView(const QWidget *w)
    {
        const QWidget *window = w->window();
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().contains(r))
            return false;
        for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (auto *area = qobject_cast<const QAbstractScrollArea *>(p)) {
                const QWidget *view = area->viewport();
                if (!QRect(view->mapTo(window, QPoint(0, 0)), view->size()).contains(r))
                    return false;
            }
        return true;
    }

    // The label shows its line whole when the mouse rests on it.
    static QString tooltipOf(QLabel *label, QPoint *pointer = nullptr)
    {
        QToolTip::hideText();
        const QPoint at(label->width() / 2, label->height() / 2);
        if (pointer)
            *pointer = label->mapToGlobal(at);
        QHelpEvent help(QEvent::ToolTip, at, label->mapToGlobal(at));
        QApplication::sendEvent(label, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    // The hint window on the screen now, if one is shown.
    static QWidget *shownTip()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                return w;
        return nullptr;
    }

    static QString withoutBlanks(QString text)
    {
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        return text;
    }

    // The label's tooltip as the mouse shows it stands within the screen and leaves the pointer
    // uncovered, its lines no wider than the screen. It holds `line`: whole, or, where the tooltip would be taller than the
    // screen, its start and its end about a line "…" (compared without the blanks, which the
    // wrapping may take at the ends of lines). Returns a fault, or nothing.
    QString tipFault(QLabel *label, const QString &line, bool expectCut)
    {
        QPoint pointer;
        const QString tip = tooltipOf(label, &pointer);
        QWidget *shown = shownTip();
        if (tip.isEmpty() || !shown)
            return QStringLiteral("no tooltip");
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        if (!screen.contains(shown->frameGeometry()))
            return QStringLiteral("tooltip at ") + describe(shown->frameGeometry());
        // A tooltip over the pointer would be taken away as soon as it shows.
        if (shown->frameGeometry().contains(pointer))
            return QStringLiteral("tooltip at %1 over the pointer at %2,%3")
                .arg(describe(shown->frameGeometry()))
                .arg(pointer.x())
                .arg(pointer.y());
        const QFontMetrics fm(shown->font());
        for (const QString &l : tip.split(QLatin1Char('\n')))
            if (fm.horizontalAdvance(l) > screen.width())
                return QStringLiteral("a line of %1 px").arg(fm.horizontalAdvance(l));
        const QString whole = withoutBlanks(line);
        const QStringList parts = tip.split(QStringLiteral("\n…\n"));
        if (parts.size() == 1) {
            if (expectCut)
                return QStringLiteral("not cut");
            return withoutBlanks(tip).contains(whole) ? QString() : QStringLiteral("the line not whole");
        }
        if (parts.size() != 2 || !expectCut)
            return QStringLiteral("cut %1 times").arg(parts.size() - 1);
        const QString head = withoutBlanks(parts[0]), tail = withoutBlanks(parts[1]);
        if (head.size() < 20 || tail.size() < 20 || !whole.startsWith(head.right(qMin(head.size(), whole.size())))
            || !whole.endsWith(tail))
            return QStringLiteral("not the start and end of the line");
        return QString();
    }

    // As a user found it: surahs (F4), surah 2 in the display box, the rank of the selected
    // phrase on, and half a line, then the whole box, selected by the mouse. The read-out
    // holds the phrase whole; the window keeps its width and stays on the screen.
    void aLongSelectionReadOutKeepsTheMainWindowOnTheScreen()
    {
        form->BitBtn2Click();
        grid()->setRow(2);
        QVERIFY(form->RichEdit1->toPlainText().size() > 10000);
        form->N258->trigger();
        QVERIFY(form->N258->isChecked());
        QTest::qWait(WindowPlacement::kSettleMs + 200);   // the window as the desktop has placed it
        const QRect before = form->frameGeometry();
        const int asked = form->minimumSizeHint().width();
        QVERIFY(area().contains(before));
        for (const int length : {150, int(form->RichEdit1->toPlainText().size())}) {
            QTest::mousePress(form->RichEdit1->viewport(), Qt::LeftButton, {}, QPoint(40, 20));
            QTextCursor c(form->RichEdit1->document());
            c.setPosition(0);
            c.setPosition(length, QTextCursor::KeepAnchor);
            form->RichEdit1->setTextCursor(c);
            QTest::mouseRelease(form->RichEdit1->viewport(), Qt::LeftButton, {}, QPoint(40, 20));
            QApplication::processEvents();
            const QString phrase = form->RichEdit1->selectedSource().left(40);
            QVERIFY2(form->Label2->text().contains(phrase), qPrintable(form->Label2->text().left(200)));
            QVERIFY2(form->frameGeometry() == before,
                     qPrintable(describe(form->frameGeometry()) + QStringLiteral(" was ") + describe(before)));
            QVERIFY2(form->minimumSizeHint().width() <= asked,
                     qPrintable(QStringLiteral("the window asks for %1, was %2").arg(form->minimumSizeHint().width()).arg(asked)));
            QVERIFY(wholeInView(form->Label2));
            auto *line = qobject_cast<LineLabel *>(form->Label2);
            QVERIFY(line);
            if (line->isCut()) {
                const QString fault = tipFault(form->Label2, form->Label2->text(), length > 1000);
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
            } else {
                QVERIFY(length < 1000);   // the whole surah is cut
            }
        }
    }

    // Every label that shows a line of the user's data, given a line far longer than its
    // window: a window the user has resized keeps that size, on the screen; the line shows cut,
    // with its start and end, and whole as the label's tooltip, wrapped to the screen.
    void aLongLineNeverWidensItsWindow()
    {
        const Windows &w = form->windows;
        struct Case {
            const char *what;
            QWidget *window;
            QLabel *label;
        };
        const Case cases[] = {
            {"information bar", form.get(), form->Label2},
            {"word-sort result line", w.form3, w.form3->Label2},
            {"phrase-sort result line", w.form31, w.form31->Label2},
            {"group table status line", w.formunit, w.formunit->Label2},
            {"between-verses result line", w.bayna_alayate, w.bayna_alayate->Panel1},
            {"comparison group caption", w.mo9raana, w.mo9raana->Label[1]},
            {"typed-text read-out", w.form15, w.form15->Label1},
            {"notebook page name", w.form5, w.form5->Panel1},
            {"number analysis factors", w.form6, w.form6->Label2},
        };
        const QString start = QStringLiteral("أول السطر ");
        const QString end = QStringLiteral(" = 2.3.5.7");
        const QString line = start + QStringLiteral("بسم الله الرحمن الرحيم ").repeated(80) + end;
        for (const Case &c : cases) {
            c.window->show();
            QVERIFY2(QTest::qWaitForWindowExposed(c.window), c.what);
            QTest::qWait(WindowPlacement::kSettleMs + 200);   // the window as the desktop has placed it
            // As the user leaves it: narrower than the screen, where the window lets itself be.
            c.window->resize(std::max(c.window->minimumWidth(), area().width() * 2 / 3), c.window->height());
            QApplication::processEvents();
            const QRect before = c.window->frameGeometry();
            const int asked = c.window->minimumSizeHint().width();
            c.label->setText(line);
            QApplication::processEvents();
            // The window asks for no more room than before, so nothing can widen it.
            QVERIFY2(c.window->minimumSizeHint().width() <= asked,
                     qPrintable(QStringLiteral("%1 asks for %2, was %3")
                                    .arg(QLatin1String(c.what)).arg(c.window->minimumSizeHint().width()).arg(asked)));
            QVERIFY2(c.window->frameGeometry() == before,
                     qPrintable(QStringLiteral("%1: %2, was %3").arg(QLatin1String(c.what), describe(c.window->frameGeometry()), describe(before))));
            QVERIFY2(area().contains(c.window->frameGeometry()), c.what);
            QVERIFY2(wholeInView(c.label), c.what);
            auto *cut = qobject_cast<LineLabel *>(c.label);
            QVERIFY2(cut && cut->isCut(), c.what);
            const QString shown = cut->shownText();
            QVERIFY2(shown.startsWith(start) && shown.endsWith(end) && shown.contains(QChar(0x2026)), c.what);
            QVERIFY2(c.label->fontMetrics().horizontalAdvance(shown) <= c.label->contentsRect().width(), c.what);
            const QString fault = tipFault(c.label, line, false);
            QVERIFY2(fault.isEmpty(), qPrintable(QLatin1String(c.what) + QStringLiteral(": ") + fault));
            // A line that fits shows whole again.
            c.label->setText(end);
            QVERIFY2(!cut->isCut() && cut->shownText() == end, c.what);
            if (c.window != form.get())
                c.window->hide();
        }
    }

    // A line too long for a tooltip of the screen's height, with blanks (the whole of surah 2)
    // and without (a code line of 75,000 digits): the tooltip stands within the screen, wrapped
    // to its width, cut in its middle; the copy item of the bar still copies the whole line.
    void aTooLongLinesTooltipStandsWithinTheScreen()
    {
        const QString surah = corpus().souar.value(2);
        QVERIFY(surah.size() > 20000);
        QString digits;
        for (int i = 0; digits.size() < 75000; ++i)
            digits += QString::number(1000003LL * i % 99991);
        for (const QString &line : {surah, digits}) {
            form->Label2->setText(line);
            QApplication::processEvents();
            const QString fault = tipFault(form->Label2, line, true);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QCOMPARE(form->Label2->text(), line);
        }
        QToolTip::hideText();
    }

    // A line of digits after Arabic words (a numeric ordering in the information bar, after the
    // bar's own hint; the typed-text read-out): after an Arabic letter, even lines before,
    // digits are drawn with the Arabic font's figures, wider than the others, and so they are
    // on every line of the tooltip, after "…" too. The tooltip as it is shown lies within the
    // screen, and its lines of digits are as long after "…" as before it.
    void aTooltipOfDigitsStandsWithinTheScreen()
    {
        QString digits;
        for (int i = 0; digits.size() < 30000; ++i)
            digits += QString::number(1000003LL * i % 99991);
        const QString line = QStringLiteral("الكلمات 6141    الحروف 25000    الترتيب ") + digits;
        TForm15 *typed = form->windows.form15;
        struct Case {
            const char *what;
            QWidget *window;
            QLabel *label;
        };
        for (const Case &c : {Case{"information bar", form.get(), form->Label2},
                              Case{"typed-text read-out", typed, typed->Label1}}) {
            c.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(c.window));
            c.label->setText(line);
            if (c.label == form->Label2)
                form->Label2MouseEnter();   // the bar's hint before the line
            QApplication::processEvents();
            const QString whole = c.label->toolTip().contains(line) ? c.label->toolTip() : line;
            const QString fault = tipFault(c.label, whole, true);
            QVERIFY2(fault.isEmpty(), qPrintable(QLatin1String(c.what) + QStringLiteral(": ") + fault));
            QWidget *shown = shownTip();
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            QVERIFY2(shown->width() <= screen.width(), c.what);
            // The lines of digits alone, but the text's last, before "…" and after it.
            const QStringList lines = QToolTip::text().split(QLatin1Char('\n'));
            const qsizetype cut = lines.indexOf(QStringLiteral("…"));
            QVERIFY2(cut > 1 && cut < lines.size() - 2, c.what);
            const auto digitLines = [](const QStringList &part) {
                QList<qsizetype> sizes;
                for (const QString &l : part)
                    if (!l.isEmpty() && std::all_of(l.cbegin(), l.cend(), [](QChar ch) { return ch.isDigit(); }))
                        sizes << l.size();
                return sizes;
            };
            const QList<qsizetype> before = digitLines(lines.mid(0, cut));
            const QList<qsizetype> after = digitLines(lines.mid(cut + 1, lines.size() - cut - 2));
            QVERIFY2(!before.isEmpty() && !after.isEmpty(), c.what);
            const auto [shortest, longest] = std::minmax_element(before.cbegin(), before.cend());
            const auto [shortestAfter, longestAfter] = std::minmax_element(after.cbegin(), after.cend());
            QVERIFY2(*longestAfter <= *longest + 1 && *shortestAfter + 1 >= *shortest,
                     qPrintable(QStringLiteral("%1: lines of %2 to %3 digits before «…», %4 to %5 after")
                                    .arg(QLatin1String(c.what)).arg(*shortest).arg(*longest)
                                    .arg(*shortestAfter).arg(*longestAfter)));
            QToolTip::hideText();
            if (c.window != form.get())
                c.window->hide();
        }
    }

    // The line fitting, directly: a line that fits comes back as it is; a long one is wrapped
    // to the width with nothing lost; one too tall keeps its first and last lines about "…".
    void aTipIsWrappedAndCutToTheArea()
    {
        const QFont font = QToolTip::font();
        const QFontMetrics fm(font);
        const QRect area(0, 0, 600, 300);
        const QString word = QStringLiteral("الرحمن ");
        const QString fits = word.repeated(3).trimmed();
        QCOMPARE(TooltipFit::within(fits, font, area), fits);
        QCOMPARE(TooltipFit::within(fits + QStringLiteral("\n") + fits, font, area), fits + QStringLiteral("\n") + fits);
        const int perLine = 600 / fm.horizontalAdvance(word);
        const int rows = 300 / fm.lineSpacing();
        QVERIFY(perLine > 2 && rows > 4);
        // About half the height: wrapped whole.
        const QString half = word.repeated(perLine * rows / 2).trimmed();
        const QString wrapped = TooltipFit::within(half, font, area);
        QVERIFY(wrapped.count(QLatin1Char('\n')) > 2);
        QCOMPARE(QString(wrapped).replace(QLatin1Char('\n'), QLatin1Char(' ')), half);
        // Numbered words, many times the height: the first and the last words stay.
        QStringList many;
        for (int i = 0; i < perLine * rows * 4; ++i)
            many << QString::number(i);
        const QString cut = TooltipFit::within(many.join(QLatin1Char(' ')), font, area);
        const QStringList lines = cut.split(QLatin1Char('\n'));
        QVERIFY(lines.size() * fm.lineSpacing() <= area.height());
        QVERIFY(lines.contains(QStringLiteral("…")));
        QVERIFY(lines.first().startsWith(QStringLiteral("0 1 2 ")));
        QVERIFY(lines.last().endsWith(many.last()));
        // The words shown are those of the text, in order, none twice, each line whole words.
        int previous = -1;
        for (const QString &l : lines) {
            if (l == QStringLiteral("…"))
                continue;
            for (const QString &w : l.split(QLatin1Char(' '))) {
                bool number = false;
                const int n = w.toInt(&number);
                QVERIFY2(number && n > previous, qPrintable(w));
                previous = n;
            }
        }
        for (const QString &l : lines)
            QVERIFY(fm.horizontalAdvance(l) <= area.width());
        // A word some lines wide is broken anywhere.
        const int digitsPerLine = 600 / fm.horizontalAdvance(QLatin1Char('0'));
        const QString longWord = QStringLiteral("1234567890").repeated(digitsPerLine * rows / 30);
        // An area narrower and lower than a line still gives an answer.
        QVERIFY(!TooltipFit::within(longWord.repeated(10), font, QRect(0, 0, 30, 30)).isEmpty());
        const QString broken = TooltipFit::within(longWord, font, area);
        QCOMPARE(QString(broken).remove(QLatin1Char('\n')), longWord);
        for (const QString &l : broken.split(QLatin1Char('\n')))
            QVERIFY(fm.horizontalAdvance(l) <= area.width());
    }

    // A window opened maximised over the whole free area, as the main window is, then brought
    // back by the desktop (a double click on its title bar): it comes back within the free
    // area, its frame too.
    void aWindowBroughtBackFromMaximisedFitsTheScreen()
    {
        form->hide();
        form->setGeometry(area());
        form->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(form->isMaximized());
        QVERIFY(form->frameGeometry() != form->geometry());   // the frame the desktop draws
        QTest::qWait(WindowPlacement::kSettleMs + 200);   // long after it was shown
        form->setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(!form->isMaximized());
        QTRY_VERIFY2(area().contains(form->frameGeometry()),
                     qPrintable(describe(form->frameGeometry()) + QStringLiteral(" on ") + describe(area())));
        // And again, now that it has a size of its own within the area.
        const QRect restored = form->frameGeometry();
        form->showMaximized();
        QTRY_VERIFY(form->isMaximized());
        QTest::qWait(WindowPlacement::kSettleMs + 200);
        form->showNormal();
        QTRY_VERIFY(!form->isMaximized());
        QTRY_COMPARE(form->frameGeometry(), restored);
    }

    // A desktop may bring a window back from maximised in steps and say so first: the window,
    // no longer maximised, still has its maximised size then (the whole free area, where the
    // desktop draws a maximised window without side borders), with the frame of a window that
    // is not maximised about it. The program asks for no size or place of its own meanwhile;
    // the window comes back at the size and place it had, and keeps them when it is closed and
    // opened again.
    void aWindowBroughtBackFromMaximisedKeepsItsOwnSize()
    {
        const Windows &ws = form->windows;
        for (QWidget *w : {static_cast<QWidget *>(ws.form4), static_cast<QWidget *>(ws.form3),
                           static_cast<QWidget *>(ws.mo9raana)}) {
            const QByteArray what = w->metaObject()->className();
            showAndSettle(w);
            const QRect own = w->geometry();
            QVERIFY2(own.size() != area().size(), what.constData());
            // The desktop maximises the window: its content over the whole free area.
            w->setGeometry(area());
            QTRY_COMPARE(w->size(), area().size());
            QTest::qWait(50);
            const QRect maximised = w->geometry();
            w->overrideWindowState(Qt::WindowMaximized);
            // Then it says "no longer maximised", the size still the maximised one...
            w->overrideWindowState(Qt::WindowNoState);
            QApplication::processEvents();
            QVERIFY2(w->geometry() == maximised,
                     qPrintable(QLatin1String(what) + QStringLiteral(": asked for ") + describe(w->geometry())));
            // ... and gives back the window's own size and place.
            w->setGeometry(own);
            QTest::qWait(WindowPlacement::kSettleMs + 200);
            QVERIFY2(w->geometry() == own,
                     qPrintable(QLatin1String(what) + QStringLiteral(": ") + describe(w->geometry())
                                + QStringLiteral(", was ") + describe(own)));
            w->hide();
            showAndSettle(w);
            QVERIFY2(w->size() == own.size(), qPrintable(QLatin1String(what) + QStringLiteral(": ") + describe(w->geometry()) + QStringLiteral(", was ") + describe(own)));
            w->hide();
        }
    }

    // Every menu of the menu bar opens within the screen, as a click on it opens it, with the
    // main window maximised and brought back: on a small screen a long menu is laid out in
    // columns as wide as the screen, which Qt would place past the screen's edge.
    void theMenusOfTheMenuBarOpenWithinTheScreen()
    {
        startAsTheProgramStarts();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        for (const bool maximised : {true, false}) {
            if (!maximised) {
                form->setWindowState(Qt::WindowNoState);
                QTRY_VERIFY(!form->isMaximized());
            }
            for (QAction *item : form->menuBar()->actions()) {
                if (!item->menu() || !item->isVisible())
                    continue;
                form->menuBar()->setActiveAction(item);
                QMenu *menu = item->menu();
                QTRY_VERIFY(menu->isVisible());
                // (The test platform keeps a window's frame, two pixels here, on the screen, even
                // a menu's, which the desktop does not frame: a menu as wide as the screen stands
                // that far within.)
                const QMargins frame = menu->windowHandle()->frameMargins();
                QVERIFY2(screen.marginsAdded(frame + frame).contains(menu->geometry()),
                         qPrintable(item->text().trimmed() + QStringLiteral(": ") + describe(menu->geometry())));
                // In one column, whole: a menu too tall for the screen scrolls.
                for (QAction *a : menu->actions())
                    if (a->isVisible() && !a->isSeparator())
                        QVERIFY2(menu->actionGeometry(a).left() == menu->actionGeometry(menu->actions().first()).left()
                                     && menu->actionGeometry(a).width() <= menu->width(),
                                 qPrintable(item->text().trimmed() + QStringLiteral(": ") + a->text()));
                menu->hide();
                QApplication::processEvents();
            }
        }
    }

    // The main window opens maximised with a size and place of its own within the free area:
    // brought back from maximised, it stands there at once, whole on the screen with its frame,
    // smaller than the area. On a screen narrower than its controls (800x600) it stands there
    // too (as where no desktop maximises it), its content scrolling. The comparison window,
    // which also opens maximised, the same.
    void aWindowThatOpensMaximisedComesBackWithinTheScreenAtOnce()
    {
        startAsTheProgramStarts();
        QWidget *comparison = form->windows.mo9raana;
        for (QWidget *w : {static_cast<QWidget *>(form.get()), comparison}) {
            const QByteArray what = w->metaObject()->className();
            if (w == comparison) {
                showModeless(comparison, true);
                QVERIFY(QTest::qWaitForWindowExposed(comparison));
            }
            QTRY_VERIFY(w->isMaximized());
            // Its own size and place, where it stands where no desktop maximises it, is within
            // the area with the frame about it.
            const QMargins frameMargins = w->windowHandle()->frameMargins();
            QVERIFY2(area().contains(w->normalGeometry().marginsAdded(frameMargins)),
                     qPrintable(QLatin1String(what) + QStringLiteral(": its own place ") + describe(w->normalGeometry())));
            // The desktop brings it back; nothing of the program's runs meanwhile but the
            // window's own handling of the change.
            w->setWindowState(Qt::WindowNoState);
            QApplication::processEvents();
            QVERIFY2(!w->isMaximized(), what.constData());
            const QRect frame = w->frameGeometry();
            QVERIFY2(area().contains(frame),
                     qPrintable(QLatin1String(what) + QStringLiteral(": ") + describe(frame) + QStringLiteral(" on ") + describe(area())));
            QVERIFY2(frame.width() < area().width() && frame.height() < area().height(),
                     qPrintable(QLatin1String(what) + QStringLiteral(": ") + describe(frame)));
            QVERIFY2(cutOff(w).isEmpty(), qPrintable(QLatin1String(what) + QStringLiteral(": ") + cutOff(w).join(QStringLiteral("; "))));
            // It stays there.
            QTest::qWait(WindowPlacement::kSettleMs + 200);
            QCOMPARE(w->frameGeometry(), frame);
        }
        comparison->hide();
    }

    // The windows a user moves and then minimises come back where they were: a restore from
    // minimised is no opening, so nothing of the window is placed or set anew, its table and
    // typed text kept too. One of them was left past the bottom of the screen by the user; it
    // stays there as well.
    void aWindowBroughtBackFromMinimisedIsWhereItWas()
    {
        const Windows &ws = form->windows;
        for (QWidget *w : {static_cast<QWidget *>(ws.form4), static_cast<QWidget *>(ws.form3),
                           static_cast<QWidget *>(ws.form31), static_cast<QWidget *>(ws.formunit),
                           static_cast<QWidget *>(ws.form15), static_cast<QWidget *>(ws.ihsaa)}) {
            const QByteArray what = w->metaObject()->className();
            showAndSettle(w);
            if (w == ws.form4)
                ws.form4->Edit1->setText(QStringLiteral("كلمة"));
            if (w == ws.ihsaa)
                ws.ihsaa->BitBtn7->click();
            const int statRows = ws.ihsaa->Stid1->model()->rowCount();
            // The user drags it by its title bar: the desktop moves it.
            const QPoint by = w == ws.form4 ? QPoint(-120, 50) : QPoint(60, 30);
            w->windowHandle()->setPosition(w->geometry().topLeft() + by);
            QTRY_COMPARE(w->windowHandle()->position(), w->geometry().topLeft());
            QTest::qWait(50);
            const QRect moved = w->geometry();
            // Minimised and brought back by the desktop.
            minimiseAndBringBack(w);
            QVERIFY2(w->geometry() == moved,
                     qPrintable(QLatin1String(what) + QStringLiteral(": ") + describe(w->geometry()) + QStringLiteral(", was ")
                                + describe(moved)));
            if (w == ws.form4)
                QCOMPARE(ws.form4->Edit1->text(), QStringLiteral("كلمة"));
            if (w == ws.ihsaa)
                QCOMPARE(ws.ihsaa->Stid1->model()->rowCount(), statRows);
            w->hide();
        }
    }

    // Content that comes to need more room than its window has once the window is shown goes
    // into the window's scroll area: the window keeps the size the user and the desktop gave it,
    // and stays within the screen. The main window brought back from maximised and narrowed by
    // the user as far as it goes, then a search adds «التكرار» to its sort choice; a window
    // whose caption grows longer than it is wide.
    void aWindowKeepsItsSizeWhenItsContentGrows()
    {
        startAsTheProgramStarts();
        form->setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(!form->isMaximized());
        QTest::qWait(WindowPlacement::kSettleMs + 200);
        if (!ContentScroll::scrolls(form.get())) {
            form->windowHandle()->resize(form->minimumWidth(), form->height());
            QTRY_COMPARE(form->width(), form->minimumWidth());
            QTest::qWait(50);
        }
        const QRect before = form->frameGeometry();
        QCOMPARE(form->RadioGroup1->count(), 7);
        search(QStringLiteral("سم"));
        QCOMPARE(form->RadioGroup1->count(), 8);
        QTest::qWait(50);
        QVERIFY2(form->frameGeometry() == before,
                 qPrintable(describe(form->frameGeometry()) + QStringLiteral(", was ") + describe(before)));
        QVERIFY(ContentScroll::scrolls(form.get()));
        QVERIFY2(cutOff(form.get()).isEmpty(), qPrintable(cutOff(form.get()).join(QStringLiteral("; "))));

        QDialog box;
        box.setLayoutDirection(Qt::RightToLeft);
        auto *caption = new QLabel(QStringLiteral("قصير"), &box);
        (new QVBoxLayout(&box))->addWidget(caption);
        box.resize(300, 120);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::qWait(WindowPlacement::kSettleMs + 200);
        const QRect small = box.frameGeometry();
        caption->setText(QStringList(40, QStringLiteral("عبارة طويلة")).join(QLatin1Char(' ')));
        QVERIFY(caption->minimumSizeHint().width() > box.width());
        QTest::qWait(50);
        QVERIFY2(box.frameGeometry() == small, qPrintable(describe(box.frameGeometry()) + QStringLiteral(", was ") + describe(small)));
        QVERIFY(ContentScroll::scrolls(&box));
    }

    // A window the program moves itself stands there from then on, as where the user drags it:
    // minimised and brought back by the desktop, it is where the program put it, partly past
    // the screen's edge too.
    void aMoveTheProgramMakesIsTheWindowsPlace()
    {
        const Windows &ws = form->windows;
        for (QWidget *w : {static_cast<QWidget *>(ws.form15), static_cast<QWidget *>(ws.form4),
                           static_cast<QWidget *>(ws.ihsaa)}) {
            const QByteArray what = w->metaObject()->className();
            showAndSettle(w);
            // Two thirds of it past the screen's right edge.
            w->move(area().right() + 1 - w->frameGeometry().width() / 3, w->frameGeometry().top());
            QTest::qWait(50);
            const QRect moved = w->geometry();
            minimiseAndBringBack(w);
            QVERIFY2(w->geometry() == moved,
                     qPrintable(QLatin1String(what) + QStringLiteral(": ") + describe(w->geometry()) + QStringLiteral(", moved to ")
                                + describe(moved)));
            w->hide();
        }
    }

    // A window the user leaves partly past an edge of the screen, maximised and brought back by
    // the desktop, comes back where the user left it. As it maximises the window a desktop may
    // first move it onto the screen and only then say that it is maximised (xfwm4 does): that
    // move is the desktop's, not the user's. The main window past the right edge, the typed-text
    // window past the left one.
    void aWindowLeftPastAnEdgeComesBackThereFromMaximised()
    {
        startAsTheProgramStarts();
        QWidget *typed = form->windows.form15;
        for (QWidget *w : {static_cast<QWidget *>(form.get()), typed}) {
            const QByteArray what = w->metaObject()->className();
            if (w == typed) {
                typed->show();
                QVERIFY(QTest::qWaitForWindowExposed(typed));
            } else {
                form->setWindowState(Qt::WindowNoState);
                QTRY_VERIFY(!form->isMaximized());
            }
            QTest::qWait(WindowPlacement::kSettleMs + 200);
            const QRect frame = w->frameGeometry();
            const QPoint past = w == typed ? QPoint(area().left() - 100, frame.top())
                                           : QPoint(area().right() + 1 + 8 - frame.width(), frame.top());
            // The user drags it there by its title bar, and leaves it there a while.
            w->windowHandle()->setFramePosition(past);
            QTRY_COMPARE(w->frameGeometry().topLeft(), past);
            QTest::qWait(WindowPlacement::kSettleMs);
            // Maximised: the desktop moves it onto the screen, then maximises it.
            const QPoint onto = WindowPlacement::within(QRect(past, frame.size()), area()).topLeft();
            w->windowHandle()->setFramePosition(onto);
            QTRY_COMPARE(w->frameGeometry().topLeft(), onto);
            w->setWindowState(Qt::WindowMaximized);
            QTRY_VERIFY(w->isMaximized());
            QTest::qWait(WindowPlacement::kSettleMs + 200);
            // Brought back: the desktop gives it back where the user left it.
            w->setWindowState(Qt::WindowNoState);
            w->windowHandle()->setFramePosition(past);
            QTest::qWait(WindowPlacement::kSettleMs + 200);
            QVERIFY2(w->frameGeometry().topLeft() == past,
                     qPrintable(QLatin1String(what) + QStringLiteral(": ") + describe(w->frameGeometry()) + QStringLiteral(", left at %1,%2").arg(past.x()).arg(past.y())));
        }
        typed->hide();
    }

    // Closed and opened again, a window stands where it stood, its frame where its frame was:
    // ten times over where it opened, and where the user moved it.
    void aWindowOpenedAgainStandsWhereItWasClosed()
    {
        const Windows &ws = form->windows;
        for (QWidget *w : {static_cast<QWidget *>(ws.form15), static_cast<QWidget *>(ws.form9),
                           static_cast<QWidget *>(ws.Form8), static_cast<QWidget *>(ws.ihsaa),
                           static_cast<QWidget *>(ws.form4), static_cast<QWidget *>(ws.Form2)}) {
            const QByteArray what = w->metaObject()->className();
            showAndSettle(w);
            QRect frame = w->frameGeometry();
            QVERIFY2(area().contains(frame), qPrintable(QLatin1String(what) + QStringLiteral(": ") + describe(frame)));
            for (int opening = 0; opening < 10; ++opening) {
                w->hide();
                w->show();
                QVERIFY(QTest::qWaitForWindowExposed(w));
                QApplication::processEvents();
                QVERIFY2(w->frameGeometry() == frame,
                         qPrintable(QStringLiteral("%1, opening %2: %3, was %4")
                                        .arg(QLatin1String(what)).arg(opening + 2).arg(describe(w->frameGeometry()), describe(frame))));
            }
            // Moved by the user, as a user would, after a moment, then closed.
            QTest::qWait(WindowPlacement::kSettleMs + 200);
            // Elsewhere on the screen, some pixels from its edges (a window as large as the screen
            // has nowhere else to stand).
            const QSize spare = area().size() - frame.size() - QSize(8, 8);
            const QPoint to(spare.width() > 0 ? area().left() + 4 + spare.width() / 3 : frame.left(),
                            spare.height() > 0 ? area().top() + 4 + spare.height() / 3 : frame.top());
            if (to == frame.topLeft()) {
                w->hide();
                continue;
            }
            w->windowHandle()->setFramePosition(to);
            QTRY_VERIFY(w->frameGeometry() != frame);
            QTest::qWait(50);
            frame = w->frameGeometry();
            w->hide();
            showAndSettle(w);
            // At a scaling that is not whole the window's place is rounded to the screen's
            // pixels: a frame against the screen's edge may come back a unit within it.
            const QPoint off = w->frameGeometry().topLeft() - frame.topLeft();
            const int slack = screenPixels().width() % area().width() == 0 ? 0 : 1;
            QVERIFY2(w->frameGeometry().size() == frame.size() && qAbs(off.x()) <= slack && qAbs(off.y()) <= slack,
                     qPrintable(QLatin1String(what) + QStringLiteral(" moved: ") + describe(w->frameGeometry())
                                + QStringLiteral(", was ") + describe(frame)));
            w->hide();
        }
    }

    // A desktop may report a window it shows a little aside of where it was put (icewm reports a
    // modal dialog lower than it stands, by its title bar): the window stands where it was put,
    // and opened again where it stood when it was closed, where it first stood and where the user
    // moved it.
    void aWindowTheDesktopReportsAsideStandsWhereItWasPut()
    {
        const QPoint aside(1, 2);
        const Windows &ws = form->windows;
        for (QWidget *w : {static_cast<QWidget *>(ws.form4), static_cast<QWidget *>(ws.form9)}) {
            const QByteArray what = w->metaObject()->className();
            QRect closed;
            for (int opening = 0; opening < 4; ++opening) {
                w->show();
                QVERIFY(QTest::qWaitForWindowExposed(w));
                const QPoint put = w->geometry().topLeft();
                w->windowHandle()->setPosition(put + aside);
                QTest::qWait(WindowPlacement::kSettleMs + 200);
                // At a scaling that is not whole the window's place is rounded to the screen's
                // pixels.
                const int slack = screenPixels().width() % area().width() == 0 ? 0 : 1;
                // (The code table opens first where the desktop places it.)
                const QPoint from = opening == 0 && w == ws.form9 ? QPoint() : w->geometry().topLeft() - put;
                QVERIFY2(qAbs(from.x()) <= slack && qAbs(from.y()) <= slack,
                         qPrintable(QStringLiteral("%1, opening %2: %3, put at %4")
                                        .arg(QLatin1String(what)).arg(opening + 1)
                                        .arg(describe(w->geometry()), describe(QRect(put, w->size())))));
                if (opening > 0) {
                    const QPoint off = w->frameGeometry().topLeft() - closed.topLeft();
                    QVERIFY2(qAbs(off.x()) <= slack && qAbs(off.y()) <= slack,
                             qPrintable(QStringLiteral("%1, opening %2: %3, closed at %4")
                                            .arg(QLatin1String(what)).arg(opening + 1)
                                            .arg(describe(w->frameGeometry()), describe(closed))));
                }
                if (opening == 1) {
                    // The user moves it elsewhere within the screen.
                    const QSize spare = area().size() - w->frameGeometry().size();
                    const QPoint to(area().left() + spare.width() / 3, spare.height() > 0 ? area().top() + spare.height() / 3 : w->frameGeometry().top());
                    w->windowHandle()->setFramePosition(to);
                    QTRY_VERIFY((w->frameGeometry().topLeft() - to).manhattanLength() <= 2);
                    QTest::qWait(50);
                }
                closed = w->frameGeometry();
                w->hide();
            }
        }
    }

    // As it shows a window, the desktop may first report it at a corner of the screen (its frame
    // past the screen there) and only then where it places it. The program asks nothing of the
    // window until the desktop is done: it stays where the desktop places it, at every opening.
    // Left past the screen, it is brought onto it.
    void aWindowStaysWhereTheDesktopPlacesIt()
    {
        QWidget *w = form->windows.form4;
        for (int opening = 0; opening < 3; ++opening) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QWindow *handle = w->windowHandle();
            // Placed well aside of where the program put it: a report within the frame's own size
            // of that place is taken for the place itself.
            const QPoint placed = area().center() - w->rect().center() + QPoint(30 + opening * 10, 0);
            const QPoint corner = area().bottomRight() - QPoint(w->width(), w->height()) + QPoint(5, 5);
            // Where the window's content goes for a place asked of the desktop (its frame's place or
            // its content's): seen on the way to the place the desktop chooses.
            const QPoint probe = placed + QPoint(7, 7);
            handle->setPosition(probe);
            QApplication::processEvents();
            const QPoint content = w->geometry().topLeft() - probe;
            handle->setPosition(corner);
            QApplication::processEvents();
            QVERIFY2(w->geometry().topLeft() == corner + content, qPrintable(describe(w->geometry())));
            handle->setPosition(placed);
            QTest::qWait(WindowPlacement::kSettleMs + 200);
            QVERIFY2(w->geometry().topLeft() == placed + content, qPrintable(describe(w->geometry())));
            w->hide();
        }
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->windowHandle()->setPosition(area().bottomRight() - QPoint(w->width(), w->height()) + QPoint(5, 5));
        QTest::qWait(WindowPlacement::kSettleMs + 200);
        QVERIFY2(area().contains(w->frameGeometry()), qPrintable(describe(w->frameGeometry())));
        w->hide();
    }

    void theTableStatisticsLastRowScrollsIntoView()
    {
        QAction *item = form->N272;
        form->PopupMenu1Popup();
        item->trigger();
        TIhsaa *w = form->windows.ihsaa;
        QVERIFY(QTest::qWaitForWindowExposed(w));
        checkOpensWithin(w);
        for (int i = 0; i < 40; ++i)
            w->BitBtn7->click();
        TStringGrid *table = w->Stid1;
        const int last = table->model()->rowCount() - 1;
        QVERIFY(last > 30);
        const QModelIndex lastCell = table->model()->index(last, 1);
        QApplication::processEvents();  // the table lays out its new rows
        table->scrollTo(lastCell);
        // The row is in the table's view, and the view on the screen's free area.
        const QRect row = table->visualRect(lastCell);
        QVERIFY(row.isValid());
        QVERIFY2(table->viewport()->rect().contains(row), qPrintable(describe(row)));
        const QRect onScreen(table->viewport()->mapToGlobal(row.topLeft()), row.size());
        QVERIFY2(area().contains(onScreen), qPrintable(describe(onScreen) + QStringLiteral(" on ") + describe(area())));
        // And the window can be seen whole: the check list and its buttons too.
        for (QWidget *c : {static_cast<QWidget *>(w->CheckListBox1), static_cast<QWidget *>(w->BitBtn1),
                           static_cast<QWidget *>(w->BitBtn6)}) {
            const QRect r(c->mapToGlobal(QPoint(0, 0)), c->size());
            QVERIFY2(area().contains(r), qPrintable(c->objectName() + QLatin1Char(' ') + describe(r)));
        }
    }

    void windowsAreBroughtOntoTheFreeArea_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1366, 768);
        const QRect topPanel(0, 32, 1366, 736);
        const QRect leftPanel(48, 0, 1318, 768);
        QTest::newRow("fits, stays") << QRect(100, 50, 800, 600) << screen << QRect(100, 50, 800, 600);
        QTest::newRow("too tall") << QRect(100, 0, 1000, 800) << screen << QRect(100, 0, 1000, 768);
        QTest::newRow("too wide and tall") << QRect(-10, -10, 1400, 900) << screen << QRect(0, 0, 1366, 768);
        QTest::newRow("off the bottom") << QRect(300, 500, 400, 400) << screen << QRect(300, 368, 400, 400);
        QTest::newRow("off the right") << QRect(1200, 100, 400, 300) << screen << QRect(966, 100, 400, 300);
        QTest::newRow("under a top panel") << QRect(200, 0, 500, 300) << topPanel << QRect(200, 32, 500, 300);
        QTest::newRow("taller than under a top panel") << QRect(200, 0, 500, 760) << topPanel
                                                       << QRect(200, 32, 500, 736);
        QTest::newRow("behind a left panel") << QRect(10, 100, 300, 200) << leftPanel << QRect(48, 100, 300, 200);
        QTest::newRow("second screen, off its left") << QRect(1300, 100, 300, 200) << QRect(1366, 0, 1280, 720)
                                                     << QRect(1366, 100, 300, 200);
    }
    void windowsAreBroughtOntoTheFreeArea()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QRect, expected);
        QCOMPARE(WindowPlacement::within(frame, area), expected);
    }

    void aPanelLeavesLessRoom()
    {
        // A panel along the top of the screen: the free area is lower and shorter.
        const QRect free = area().adjusted(0, 40, 0, 0);
        TIhsaa *stats = form->windows.ihsaa;
        stats->show();
        QVERIFY(QTest::qWaitForWindowExposed(stats));
        stats->move(area().topLeft());
        WindowPlacement::fit(stats, free);
        QVERIFY2(free.contains(stats->frameGeometry()), qPrintable(describe(stats->frameGeometry())));
        QVERIFY(!ContentScroll::scrolls(stats));  // its tables shrink and scroll themselves
        stats->hide();

        // A window whose controls cannot shrink gets its content in a scroll area, and its
        // farthest control scrolls into view.
        TForm20 *weights = form->windows.form20;
        weights->show();
        QVERIFY(QTest::qWaitForWindowExposed(weights));
        const QRect small(free.topLeft(), QSize(weights->width() / 2, weights->height() / 2));
        WindowPlacement::fit(weights, small);
        QVERIFY(ContentScroll::scrolls(weights));
        QVERIFY2(small.contains(weights->frameGeometry()), qPrintable(describe(weights->frameGeometry())));
        auto *scroll = weights->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(scroll);
        QWidget *farthest = nullptr;
        int reach = -1;
        for (QWidget *c : scroll->widget()->findChildren<QPushButton *>())
            if (c->isVisibleTo(weights) && c->mapTo(scroll->widget(), QPoint(c->width(), c->height())).y() > reach) {
                farthest = c;
                reach = c->mapTo(scroll->widget(), QPoint(c->width(), c->height())).y();
            }
        QVERIFY(farthest);
        scroll->ensureWidgetVisible(farthest, 0, 0);
        const QRect r(farthest->mapTo(scroll->viewport(), QPoint(0, 0)), farthest->size());
        QVERIFY2(scroll->viewport()->rect().contains(r), qPrintable(describe(r)));
        weights->hide();
    }
};

int main(int argc, char **argv)
{
    const TestScreen screen = testScreen(kDefaultScreen);
    return runOnScreen<TestScreenFit>(argc, argv, screen.pixels, screen.scale);
}

#include "tst_screenfit.moc"
