// What the other windows ask of the main window: a table result written by the host,
// the rows and selection it reports, and the display style it hands out.
#include "Corpus.h"
#include "Globals.h"
#include "Host.h"
#include "MainWindow.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include "MainWindowTest.h"

// Drives the main window through its Host interface: each test fills the result table with
// applyTableResult and then checks the grid, the sort-option radio group, the summary label, the
// display box and what the host reports back.
class TestHost : public MainWindowTest
{
    Q_OBJECT

    Host &host() const { return *form; }

    // Collects one grid column from row 1 down, skipping row 0, which holds the headers.
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 1; r < grid()->RowCount(); ++r)
            out << grid()->Cells(col, r);
        return out;
    }

    // Whether some character of the display box carries the colour.
    bool displayHasColour(const QColor &colour) const
    {
        // Walks every block and every fragment of the display box, stopping at the first character
        // drawn in the colour; an empty document gives false.
        for (QTextBlock b = form->RichEdit1->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().foreground().color() == colour)
                    return true;
        return false;
    }

private slots:
    // QtTest calls init before every test function, so each test sets up the window again with
    // start().
    void init() { start(); }
    // The window is released once, after the last test.
    void cleanupTestCase() { form.reset(); }

    void aVerseResultFillsTheTableAndFinishesTheCommand()
    {
        TableFill fill;
        fill.ids = {1, 255, 2};
        fill.counts = {3, 7, 0};
        fill.repetitionColumn = true;
        fill.summary = QStringLiteral("ثلاث آيات");
        fill.colour = {QStringLiteral("الرحيم")};
        host().applyTableResult(fill);

        // Three ids give four rows, because row 0 is the header row.
        QCOMPARE(grid()->RowCount(), 4);
        QCOMPARE(column(0), QStringList({"1", "255", "2"}));
        // Column 1 numbers the rows 1, 2, 3 in table order, while column 0 keeps the ids in the
        // order given (255 stays between 1 and 2).
        QCOMPARE(column(1), QStringList({"1", "2", "3"}));
        // With repetitionColumn set, the counts land in column 8, which gives nine columns and
        // eight sort options.
        QCOMPARE(column(8), QStringList({"3", "7", "0"}));
        QCOMPARE(grid()->ColCount(), 9);
        QCOMPARE(form->RadioGroup1->count(), 8);
        QCOMPARE(form->RadioGroup1->ItemIndex(), 0);
        QCOMPARE(form->Label2->text(), QStringLiteral("ثلاث آيات"));
        QCOMPARE(grid()->Row(), 1);
        // The first data row becomes current, so the display shows verse 1.
        QCOMPARE(form->RichEdit1->toPlainText(), corpus().verse(1));
        // The first verse ends with the word; the display colours it.
        QVERIFY(displayHasColour(host().displayStyle().match));
        QVERIFY(form->BitBtn3->isEnabled());

        const QVector<TableRowRef> rows = host().tableRows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].id, 1);
        QCOMPARE(rows[0].count, 3);
        QCOMPARE(rows[1].id, 255);
        QCOMPARE(rows[1].count, 7);
        QCOMPARE(rows[2].id, 2);

        // Rows 2 and 3 selected.
        grid()->setRow(2);
        grid()->selectionModel()->select(grid()->model()->index(2, 0),  // grid row 3
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The current row counts as selected too, so row 2 (current) and row 3 (selected) come
        // back as {2, 3}.
        QCOMPARE(host().selectedRows(), QVector<int>({2, 3}));

        // A refill without repetition switches the column off again.
        fill.repetitionColumn = false;
        fill.ids = {7};
        fill.counts.clear();
        fill.colour.clear();
        host().applyTableResult(fill);
        QCOMPARE(grid()->RowCount(), 2);
        // Without the repetition column there are eight columns and seven sort options again.
        QCOMPARE(grid()->ColCount(), 8);
        QCOMPARE(form->RadioGroup1->count(), 7);
        // The colour list was cleared, so no character carries the match colour any more.
        QVERIFY(!displayHasColour(host().displayStyle().match));
    }

    void noRowsLeavesTheNoResultRow()
    {
        TableFill fill;
        fill.summary = QStringLiteral("لا يظهر");
        host().applyTableResult(fill);
        // An empty fill still leaves one data row under the header, which tableEmpty flags. The
        // summary given is replaced by the no-result text, and neither rows nor a selection are
        // reported.
        QCOMPARE(grid()->RowCount(), 2);
        QVERIFY(form->tableEmpty());
        QCOMPARE(form->Label2->text(), QStringLiteral("لا يوجد نتائج"));
        QVERIFY(host().tableRows().isEmpty());
        QVERIFY(host().selectedRows().isEmpty());
    }

    void aSurahResultSwitchesTheTableAndBack()
    {
        TableFill fill;
        fill.verses = false;
        fill.ids = {114, 1};
        fill.summary = QStringLiteral("سورتان");
        host().applyTableResult(fill);
        // verses = false turns off both the global Unit1::ayat and the snapshot's verseMode.
        QVERIFY(!Unit1::ayat);
        QVERIFY(!host().snapshot().verseMode);
        QCOMPARE(column(1), QStringList({"114", "1"}));
        // In surah mode, column 1 holds the ids and column 4 holds each surah's verse count under
        // its own header.
        QCOMPARE(column(4), QStringList({"6", "7"}));  // verse counts of the two surahs
        QCOMPARE(grid()->Cells(4, 0), QStringLiteral("عدد الآيات"));
        QCOMPARE(form->RadioGroup1->item(1), QStringLiteral(" اسم السورة"));
        QCOMPARE(host().tableRows().value(0).id, 114);

        fill.verses = true;
        fill.ids = {6236};
        host().applyTableResult(fill);
        QVERIFY(Unit1::ayat);
        // Going back to verses restores the verse headers and the radio item text.
        QCOMPARE(grid()->Cells(4, 0), QStringLiteral("نص الآية الكريمة"));
        QCOMPARE(form->RadioGroup1->item(1), QStringLiteral(" رقم الآية"));
        QVERIFY(form->BitBtn2->isEnabled());
    }

    void goingToAVerseSelectsItsRow()
    {
        TableFill fill;
        fill.ids = {10, 300, 20};
        host().applyTableResult(fill);
        // goToVerse finds the row by verse id, not by row number: 300 sits in row 2.
        host().goToVerse(300);
        QCOMPARE(grid()->Row(), 2);
        host().goToVerse(11);  // not in the table: the row stays
        QCOMPARE(grid()->Row(), 2);
    }
};

QTEST_MAIN(TestHost)
#include "tst_host.moc"
