// The look of the main window: column widths, the letters box's room, the table's fixed
// columns and row sizing, the sort group, the input box, hint times and the menus.
#include "Corpus.h"
#include "Globals.h"
#include "MainWindow.h"
#include "Settings.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QStyle>
#include <QToolTip>
#include <QtTest>

#include "MainWindowTest.h"
#include "OffscreenScreen.h"

class TestLook : public MainWindowTest
{
    Q_OBJECT

    void search(const QString &phrase)
    {
        form->Edit1->setText(phrase);
        QTest::keyClick(form->Edit1, Qt::Key_Return);
    }

    // The text room of a cell or heading: the column width less the style's margins.
    int cellRoom(int col) const
    {
        const int margin = grid()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid()) + 1;
        return grid()->columnWidth(col) - 2 * margin - (grid()->showGrid() ? 1 : 0);
    }
    int headingRoom(int col) const
    {
        QHeaderView *h = grid()->horizontalHeader();
        return grid()->columnWidth(col) - 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    }

    // Pressing, dragging and releasing the mouse on a widget.
    static void drag(QWidget *w, QPoint from, QPoint to)
    {
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QTest::mouseRelease(w, Qt::LeftButton, {}, to);
    }

private slots:
    void headingsAndLabelsShowWhole_data()
    {
        QTest::addColumn<QString>("tableFont");
        QTest::addColumn<bool>("surahs");
        QTest::addColumn<QString>("searched");
        QTest::newRow("verses") << QString() << false << QString();
        QTest::newRow("surahs") << QString() << true << QString();
        QTest::newRow("verses with repetition") << QString() << false << QStringLiteral("الله");
        QTest::newRow("surahs with repetition") << QString() << true << QStringLiteral("الله");
        QTest::newRow("large table font") << QStringLiteral("22") << false << QStringLiteral("الله");
        QTest::newRow("large font, surahs") << QStringLiteral("22") << true << QString();
    }

    void headingsAndLabelsShowWhole()
    {
        QFETCH(QString, tableFont);
        QFETCH(bool, surahs);
        QFETCH(QString, searched);
        QStringList settings = Settings::defaults();
        if (!tableFont.isEmpty())
            settings[Settings::TableFontSize] = tableFont;
        start(settings);
        if (surahs)
            form->BitBtn2Click();
        if (!searched.isEmpty())
            search(searched);
        QCOMPARE(grid()->ColCount(), searched.isEmpty() ? 8 : 9);
        QVERIFY(grid()->RowCount() > 2);

        const QFontMetrics heads(grid()->horizontalHeader()->font());
        const QFontMetrics cells(grid()->font());
        const int textCol = surahs ? 2 : 4;
        int shown = 0;
        for (int c = 0; c < grid()->ColCount(); ++c) {
            if (grid()->isColumnHidden(c))
                continue;
            ++shown;
            const QString heading = grid()->Cells(c, 0);
            QVERIFY2(heads.horizontalAdvance(heading) <= headingRoom(c), qPrintable(heading));
            if (c == textCol)
                continue;
            // Every label and number of the column is shown whole.
            for (int r = 1; r < grid()->RowCount(); ++r) {
                const QString cell = grid()->Cells(c, r);
                if (cells.horizontalAdvance(cell) > cellRoom(c))
                    QFAIL(qPrintable(QStringLiteral("column %1 row %2: %3").arg(c).arg(r).arg(cell)));
            }
        }
        QCOMPARE(shown, grid()->ColCount() - (surahs ? 0 : 1));
        // The text column takes the rest of the width.
        int total = 0;
        for (int c = 0; c < grid()->ColCount(); ++c)
            total += grid()->isColumnHidden(c) ? 0 : grid()->columnWidth(c);
        QVERIFY(total >= grid()->viewport()->width());
        QVERIFY(grid()->columnWidth(textCol) > grid()->columnWidth(textCol == 4 ? 2 : 4));
    }

    void columnsKeepTheWidthTheUserDrags()
    {
        start();
        QHeaderView *h = grid()->horizontalHeader();
        const int y = h->height() / 2;
        // Right to left: a column's far edge is its left edge; dragging it left widens it.
        const int words = grid()->columnWidth(5);
        const int edge = h->sectionViewportPosition(5);
        drag(h->viewport(), QPoint(edge, y), QPoint(edge - 60, y));
        QCOMPARE(grid()->columnWidth(5), words + 60);
        // Narrower than its heading, if the user wants it so.
        const int verse = h->sectionViewportPosition(3);
        const int before = grid()->columnWidth(3);
        drag(h->viewport(), QPoint(verse, y), QPoint(verse + before - 40, y));
        QCOMPARE(grid()->columnWidth(3), 40);

        search(QStringLiteral("الله"));
        const int wide = grid()->viewport()->width();
        form->resize(form->width() - 100, form->height());
        QTRY_VERIFY(grid()->viewport()->width() < wide);
        QCOMPARE(grid()->columnWidth(5), words + 60);
        QCOMPARE(grid()->columnWidth(3), 40);
        // The surah layout sets the verse-number column again; the words column stays.
        form->BitBtn2Click();
        form->BitBtn3Click();
        QCOMPARE(grid()->columnWidth(5), words + 60);
        QVERIFY(grid()->columnWidth(3) >= QFontMetrics(h->font()).horizontalAdvance(QStringLiteral("رقم الآية")));
    }

    void lettersBoxShowsEveryLineWithoutScrolling_data()
    {
        QTest::addColumn<QString>("orthography");
        QTest::addColumn<bool>("wholeTable");
        QTest::addColumn<int>("width");
        for (const char *o : {"1", "2", "3"})
            for (bool whole : {false, true})
                for (int width : {1400, 1000})
                    QTest::addRow("orthography %s, %s, %d wide", o, whole ? "whole table" : "verse 2:282", width)
                        << QString::fromLatin1(o) << whole << width;
    }

    void lettersBoxShowsEveryLineWithoutScrolling()
    {
        QFETCH(QString, orthography);
        QFETCH(bool, wholeTable);
        QFETCH(int, width);
        QStringList settings = Settings::defaults();
        settings[Settings::Orthography] = orthography;
        start(settings);
        form->resize(width, 900);
        QTRY_COMPARE(form->width(), width);
        // The longest verse, 2:282 (global 289), holds nearly every letter.
        grid()->setRow(289);
        if (wholeTable)
            form->N6Click();
        QListWidget *box = form->ListBox1;
        QVERIFY(box->count() > 30);
        const int columns = form->lettersBoxColumns;
        // Every line lies whole inside the box, in no more columns than the box has.
        auto allShown = [box, columns] {
            QSet<int> lefts;
            for (int i = 0; i < box->count(); ++i) {
                // The grid cell of the line, where the box lays it out.
                const QRect r(box->visualItemRect(box->item(i)).topLeft(), box->gridSize());
                if (!box->viewport()->rect().contains(r))
                    return false;
                lefts.insert(r.left());
            }
            return lefts.size() <= columns;
        };
        QTRY_VERIFY(allShown());
        QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
    }

    void fixedColumnsAreShadedAndNeverHighlighted_data()
    {
        QTest::addColumn<bool>("surahs");
        QTest::addColumn<QList<int>>("fixedCols");
        QTest::addColumn<QList<int>>("dataCols");
        QTest::newRow("verses") << false << QList<int>{1} << QList<int>{2, 3, 4, 5, 6, 7};
        QTest::newRow("surahs") << true << QList<int>{0} << QList<int>{1, 2, 3, 4, 5, 6, 7};
    }

    void fixedColumnsAreShadedAndNeverHighlighted()
    {
        QFETCH(bool, surahs);
        QFETCH(QList<int>, fixedCols);
        QFETCH(QList<int>, dataCols);
        start();
        if (surahs)
            form->BitBtn2Click();
        grid()->setRow(1);
        const QImage image = grid()->viewport()->grab().toImage();
        const QPalette pal = grid()->palette();
        // A point of each cell clear of its text: two pixels in from the cell's left and top.
        auto colourAt = [&](int col, int viewRow) {
            const QPoint p(grid()->columnViewportPosition(col) + 2, grid()->rowViewportPosition(viewRow) + 2);
            return QColor(image.pixel(p * image.devicePixelRatio()));
        };
        for (int viewRow : {0, 1, 2}) {   // row 1 is the current, highlighted row
            for (int col : fixedCols)
                QCOMPARE(colourAt(col, viewRow), pal.color(QPalette::Button));
            for (int col : dataCols) {
                const QColor c = colourAt(col, viewRow);
                QVERIFY2(c != pal.color(QPalette::Button), qPrintable(QStringLiteral("column %1").arg(col)));
                // The current row is highlighted in its data cells.
                const bool plain = c == pal.color(QPalette::Base) || c == pal.color(QPalette::AlternateBase);
                QCOMPARE(plain, viewRow != 0);
            }
        }
    }

    void rowsAreSizedByDraggingTheirBorderInTheFixedColumns()
    {
        start();
        const int height = grid()->rowHeight(2);
        QCOMPARE(grid()->rowHeight(3), height);
        const int border = grid()->rowViewportPosition(2) + height - 1;
        const int fixedX = grid()->columnViewportPosition(1) + grid()->columnWidth(1) / 2;
        const int textX = grid()->columnViewportPosition(4) + grid()->columnWidth(4) / 2;
        // In the text column the border is not taken: the drag selects rows.
        drag(grid()->viewport(), QPoint(textX, border), QPoint(textX, border + 25));
        QCOMPARE(grid()->rowHeight(2), height);
        // In the sequence column the border follows the mouse; the other rows keep their height.
        drag(grid()->viewport(), QPoint(fixedX, border), QPoint(fixedX, border + 25));
        QCOMPARE(grid()->rowHeight(2), height + 25);
        QCOMPARE(grid()->rowHeight(3), height);
        const int top = grid()->rowViewportPosition(3);  // just below the border: the same border
        drag(grid()->viewport(), QPoint(fixedX, top + 1), QPoint(fixedX, top + 1 - 40));
        QCOMPARE(grid()->rowHeight(2), height + 25 - 40);
        QCOMPARE(grid()->rowHeight(3), height);
    }

    void sortGroupTitleStandsOnItsFrame()
    {
        start();
        TRadioGroup *group = form->RadioGroup1;
        const QImage image = group->grab().toImage();
        const QColor window = group->palette().color(QPalette::Window);
        const int titleHeight = group->fontMetrics().height();
        // The frame's top line, looked for down the middle of the group (clear of the title).
        int line = -1;
        for (int y = 0; y < image.height() && line < 0; ++y)
            if (QColor(image.pixel(image.width() / 2, y)) != window)
                line = y;
        QVERIFY(line >= 0);
        QVERIFY2(line < titleHeight, qPrintable(QStringLiteral("line at %1, title %2 high").arg(line).arg(titleHeight)));
        // The title lies on that line at the leading (right) end, and every radio button below it.
        const QRect title = QRect(0, 0, image.width(), titleHeight);
        bool ink = false;
        for (int x = image.width() - 8 - group->fontMetrics().horizontalAdvance(group->title()); x < image.width() - 8; ++x)
            for (int y = 0; y < titleHeight; ++y)
                ink = ink || qGray(image.pixel(x, y)) < 100;
        QVERIFY(ink);
        for (QRadioButton *b : group->findChildren<QRadioButton *>())
            QVERIFY(!b->geometry().intersects(title));
    }

    void hintsAppearAtOnceAndStayTwentySeconds()
    {
        start();
        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 0);
        form->RichEdit1->setPlainText(QStringLiteral("قل هو الله أحد"));
        for (QWidget *w : {static_cast<QWidget *>(form->Edit1), static_cast<QWidget *>(form->StringGrid1),
                           static_cast<QWidget *>(form->RichEdit1), static_cast<QWidget *>(form->ListBox1)}) {
            QVERIFY(!w->toolTip().isEmpty());
            const QPoint at = w->rect().center();
            QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
            QApplication::sendEvent(w, &help);
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), w->toolTip());
            QCOMPARE(w->toolTipDuration(), 20000);
            QToolTip::hideText();
        }
    }

    void displayItemsLiveInTheMenusOfTheirBoxes()
    {
        start();
        // The main menu holds no display menu and none of the display items.
        QList<QAction *> mainItems;
        for (QAction *top : form->menuBar()->actions()) {
            QVERIFY(top->text().trimmed() != QStringLiteral("العرض"));
            mainItems << top;
            if (top->menu())
                mainItems << top->menu()->actions();
        }
        for (QAction *a : {form->N171, form->N103, form->N172, form->N189, form->N271})
            QVERIFY2(!mainItems.contains(a), qPrintable(a->objectName()));
        for (QAction *a : {form->N103, form->N172, form->N189, form->N171})
            QVERIFY2(form->PopupMenu4->actions().contains(a), qPrintable(a->objectName()));
        QVERIFY(!form->N189->isVisible());
        QVERIFY(form->PopupMenu1->actions().contains(form->N271));

        // The surah display item is offered in the surah table only.
        QVERIFY(form->N271->isChecked());
        form->PopupMenu1Popup();
        QVERIFY(!form->N271->isVisible());
        form->BitBtn2Click();
        form->PopupMenu1Popup();
        QVERIFY(form->N271->isVisible());

        // Off: the display box is cleared and selecting a surah leaves it empty; on: the
        // selected surah is shown again.
        grid()->setRow(3);
        QCOMPARE(form->RichEdit1->toPlainText(), corpus().souar[3]);
        form->N271->trigger();
        QVERIFY(!form->N271->isChecked());
        QVERIFY(form->RichEdit1->toPlainText().isEmpty());
        grid()->setRow(4);
        QVERIFY(form->RichEdit1->toPlainText().isEmpty());
        form->N271->trigger();
        QVERIFY(form->N271->isChecked());
        QCOMPARE(form->RichEdit1->toPlainText(), corpus().souar[4]);

        form->BitBtn3Click();
        form->PopupMenu1Popup();
        QVERIFY(!form->N271->isVisible());
    }

    void cleanupTestCase() { form.reset(); }
};

// A screen that holds the main window at the widths laid out here.
int main(int argc, char **argv)
{
    return runOnScreen<TestLook>(argc, argv, QSize(1920, 1200));
}
#include "tst_look.moc"
