// The main window's letters box, information bar and selection read-outs.
#include "Corpus.h"
#include "Globals.h"
#include "Letters.h"
#include "MainWindow.h"
#include "Options.h"
#include "Settings.h"
#include "TStringGrid.h"
#include "TextFile.h"
#include "Tri.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include "MainWindowTest.h"

#include <memory>

// Each test slot calls start() before touching the form, and every check reads the shown widgets
// (ListBox1, Label2, RichEdit1, StringGrid1) after a menu action, a click or a key.
class TestLetters : public MainWindowTest
{
    Q_OBJECT

    QStringList box() const
    {
        // Copies every row of ListBox1 in display order into a plain list, so checks can compare
        // texts and slice them with mid().
        QStringList items;
        for (int i = 0; i < form->ListBox1->count(); ++i)
            items.append(form->ListBox1->item(i)->text());
        return items;
    }

    // The letter lines between the two rules.
    QStringList letterLines() const
    {
        const QStringList items = box();
        // Tri::alkhat and Tri::alkhat_2 give the indexes of the opening and closing rule lines.
        // mid() keeps only what lies strictly between them, so rules at 4 and 33 give mid(5, 28),
        // the 28 letter lines.
        const int open = Tri::alkhat(items), close = Tri::alkhat_2(items);
        return items.mid(open + 1, close - open - 1);
    }

    qint64 columnSum(int col) const
    {
        // The sum is kept in qint64 and starts from zero. It adds column col of rows 1 and below,
        // since grid row 0 is the header.
        qint64 sum = 0;
        for (int r = 1; r < form->StringGrid1->RowCount(); ++r)
            sum += Tri::numberall(form->StringGrid1->Cells(col, r));
        return sum;
    }

    void clickLine(int index)
    {
        QListWidgetItem *item = form->ListBox1->item(index);
        // QVERIFY returns from this helper only, so a missing item stops the click but not the
        // calling test.
        QVERIFY(item);
        // Scrolling first puts the item inside the viewport, so the centre of visualItemRect is a
        // real on-screen point. The click then goes through the mouse path, not through setting
        // the current row from code.
        form->ListBox1->scrollToItem(item);
        QTest::mouseClick(form->ListBox1->viewport(), Qt::LeftButton, {},
                          form->ListBox1->visualItemRect(item).center());
    }

    // Selects characters [from, to) of the display box as the user would.
    void select(int from, int to)
    {
        // The flag is raised before the cursor changes. The anchor goes to from and KeepAnchor
        // extends to to, so select(0, 5) covers characters 0 to 4.
        form->displayShowsSelection = true;
        QTextCursor cur = form->RichEdit1->textCursor();
        cur.setPosition(from);
        cur.setPosition(to, QTextCursor::KeepAnchor);
        form->RichEdit1->setTextCursor(cur);
    }

    QColor colourAt(int pos) const
    {
        // A separate cursor on the document, so reading a colour leaves the user's cursor and
        // selection as they were.
        QTextCursor cur(form->RichEdit1->document());
        cur.setPosition(pos + 1);  // the format of the character before the cursor
        // Because the format read is that of the character before the cursor, colourAt(0) reads
        // position 1, which is the first character.
        return cur.charFormat().foreground().color();
    }

private slots:
    void wholeTableInBothModesAndEveryOrder()
    {
        start();
        form->N6->trigger();
        QVERIFY(Unit1::all);
        // The checks expect six box columns in this layout.
        QCOMPARE(form->lettersBoxColumns, 6);
        QStringList items = box();
        // Four summary lines, one rule, 28 letter lines and three trailing lines give 36 items.
        QCOMPARE(items.size(), 4 + 1 + 28 + 3);
        // The word and letter totals in the header must equal the sums of grid columns 5 and 6, so
        // the box and the table agree.
        QCOMPARE(items.mid(0, 5),
                 QStringList({QStringLiteral("الآيات   6236"), QStringLiteral("الكلمات  ") + QString::number(columnSum(5)),
                              QStringLiteral("الحروف ") + QString::number(columnSum(6)),
                              QStringLiteral("الحروف الأبجدية 28"), QStringLiteral("-------------------")}));
        // Item 34 is the second of the three trailing lines. With the whole table every letter
        // occurs, so its count is 0.
        QCOMPARE(items.at(34), QStringLiteral("حروف لم تذكر 0"));

        // Alphabetical: the 28 letters in their order.
        form->N269->trigger();
        QString letters;
        for (const QString &line : letterLines())
            letters += line.right(1);
        QCOMPARE(letters, Letters::kAlphabet28);

        // Ascending counts compare as numbers; descending is its exact reverse.
        form->N181->trigger();
        const QStringList ascending = letterLines();
        // Neighbouring counts are compared as numbers, so 100 must come after 99, where a text
        // comparison would put it before.
        for (int i = 1; i < ascending.size(); ++i)
            QVERIFY(Tri::numberall(ascending[i - 1]) <= Tri::numberall(ascending[i]));
        form->N87->trigger();
        QStringList descending = letterLines();
        // Reversing the descending lines must give exactly the ascending lines, ties included.
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(descending, ascending);

        // The reverse item turns the lines around and keeps the rest.
        form->N80->trigger();
        QCOMPARE(letterLines(), ascending);
        // The five header lines must match the first snapshot taken before any reordering.
        QCOMPARE(box().mid(0, 5), items.mid(0, 5));

        // Surah mode.
        form->BitBtn2Click();
        form->N217->trigger();
        // In surah mode the surah count leads the header and moves the verse, word and letter
        // totals down one place. Those totals must still match the grid columns.
        QCOMPARE(box().mid(0, 4), QStringList({QStringLiteral("السور   114"), QStringLiteral("الآيات  6236"),
                                               QStringLiteral("الكلمات  ") + QString::number(columnSum(5)),
                                               QStringLiteral("الحروف ") + QString::number(columnSum(6))}));
    }

    void schemesRefillTheBoxAndTheLettersColumn()
    {
        start();
        form->N5->trigger();  // Hafs: the verse of row 1 has ten distinct letters
        form->StringGrid1->setRow(1);
        // zubrani_5(1) fills the box from row 1's verse alone, so the header holds only that
        // verse's distinct letter count.
        form->zubrani_5(1);
        QCOMPARE(box().at(0), QStringLiteral("الحروف 10"));
        QCOMPARE(form->lettersBoxColumns, 7);

        // Each step pairs a menu action with the absent-letter count and the box column count
        // expected after it is triggered.
        struct Step
        {
            QAction *item;
            int absent;
            int columns;
        };
        const Step steps[] = {{form->hija, 19, 6}, {form->abjad, 18, 6}, {form->N274, 25, 7}};
        for (const Step &s : steps) {
            s.item->trigger();
            QVERIFY(s.item->isChecked());
            QVERIFY(box().contains(QStringLiteral("حروف لم تذكر ") + QString::number(s.absent)));
            QCOMPARE(form->lettersBoxColumns, s.columns);
        }

        // Code mode keeps code sums in the letters column, also while counting without
        // repetition is on.
        Tri::shif.fill(2);
        form->N280->setChecked(true);
        form->N184->setChecked(true);
        // ze is seeded with a search-style line so the check can see it rewritten. Afterwards it
        // must report 0 results and all 6236 verses.
        Unit1::ze = QStringLiteral("النتائج 3    الآيات 1");
        form->hija->trigger();
        // Column 4 holds the verse text. nb_harf counts its letters, and column 6 must show twice
        // that.
        const QString verse1 = form->StringGrid1->Cells(4, 1);
        QCOMPARE(form->StringGrid1->Cells(6, 1), QString::number(2 * Tri::nb_harf(verse1)));
        QVERIFY(Unit1::ze.startsWith(QStringLiteral("النتائج 0    الآيات 6236    الكلمات ")));
        // The line ends with h_s and the column 6 total, and Label2 shows the same line.
        QVERIFY(Unit1::ze.endsWith(Unit1::h_s + QString::number(columnSum(6))));
        QCOMPARE(form->Label2->text(), Unit1::ze);

        // Without code mode: distinct letters; after a command that was no search the summary
        // line takes its plain form.
        form->N280->setChecked(false);
        Unit1::ze = QStringLiteral("الآيات 6236");
        form->N274->trigger();
        // With code mode off, column 6 returns to the distinct letter count, which is 10 for row
        // 1.
        QCOMPARE(form->StringGrid1->Cells(6, 1), QStringLiteral("10"));
        QVERIFY(Unit1::ze.startsWith(QStringLiteral("الآيات 6236    الكلمات ")));

        // Choosing the checked item changes nothing.
        form->StringGrid1->setCells(6, 1, QStringLiteral("x"));
        form->N274->trigger();
        QCOMPARE(form->StringGrid1->Cells(6, 1), QStringLiteral("x"));
    }

    void negativeCodeSumsKeepTheirSignInTotals()
    {
        start();
        // With every code at -3, each code sum is negative. Row 1's 19 letters give -57, so the
        // total must be below zero and printed with its minus sign.
        Tri::shif.fill(-3);
        form->N280->setChecked(true);
        form->hija->trigger();   // refills the letters column with code sums
        qint64 total = 0;
        for (int r = 1; r < form->StringGrid1->RowCount(); ++r) {
            bool ok = false;
            // toLongLong with ok proves each cell parses as a signed number.
            total += form->StringGrid1->Cells(6, r).toLongLong(&ok);
            QVERIFY(ok);
        }
        QVERIFY(total < 0);
        QVERIFY2(Unit1::ze.endsWith(Unit1::h_s + QString::number(total)), qPrintable(Unit1::ze));

        // The read-out of table rows 1 and 2 selected together.
        grid()->setRow(1);
        // Adding model row 1 extends the selection so it spans grid rows 1 to 2, as the next two
        // checks confirm.
        grid()->selectionModel()->select(grid()->model()->index(1, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(grid()->selectionTop(), 1);
        QCOMPARE(grid()->selectionBottom(), 2);
        form->tahdid();
        // The read-out must hold the sum of the two selected rows' code sums, not only the current
        // row's.
        const qint64 two = form->StringGrid1->Cells(6, 1).toLongLong() + form->StringGrid1->Cells(6, 2).toLongLong();
        QVERIFY2(form->Label2->text().contains(Unit1::h_s + QString::number(two)), qPrintable(form->Label2->text()));
        // Code mode is switched off again.
        form->N280->setChecked(false);
    }

    void clickingLinesColoursAndSums()
    {
        start();
        form->StringGrid1->setRow(1);
        form->zubrani_5(1);  // "بسم الله الرحمن الرحيم": 19 letters, 10 distinct
        const QString shown = form->RichEdit1->toPlainText();
        // Item 2 is the first letter line: lam, counted 4 times and padded to three digits.
        QCOMPARE(box().at(2), QStringLiteral(" 004 = ل"));

        clickLine(0);
        // Clicking header item 0 gives the 10 distinct letters in the expected form, padded with
        // 13 spaces.
        QCOMPARE(form->Label2->text(), QStringLiteral("2.5  =  10") + QString(13, QLatin1Char(' ')));

        clickLine(2);
        QCOMPARE(form->Label2->text(), QStringLiteral("2.2  =  4") + QString(13, QLatin1Char(' ')));
        const QColor red(255, 0, 0);
        // Each character is checked both ways: every lam must be red and nothing else may be.
        for (int i = 0; i < shown.size(); ++i)
            QCOMPARE(colourAt(i) == red, shown.at(i) == QChar(u'ل'));

        // Summing: letter lines add, the others do not; the double-click clears.
        form->N89->trigger();
        QVERIFY(form->N89->isChecked());
        clickLine(2);
        clickLine(3);
        clickLine(0);
        // Items 2 and 3 add 4 and 3. Header item 0 adds nothing, so the total is 7 and the label
        // lists the letters in click order.
        QCOMPARE(Unit1::p9, 7);
        QCOMPARE(form->Label2->text(), QStringLiteral("7  =  7") + QString(13, QLatin1Char(' ')) + QStringLiteral(" ل م"));
        // Emitting aboutToShow runs the menu's update handler without opening the menu.
        emit form->PopupMenu2->aboutToShow();
        QVERIFY(form->N107->isEnabled());
        // A double-click on Label2 clears the sum: p9 goes back to 0, t empties and the label
        // returns to ze.
        QTest::mouseDClick(form->Label2, Qt::LeftButton);
        QCOMPARE(Unit1::p9, 0);
        QVERIFY(Unit1::t.isEmpty());
        QCOMPARE(form->Label2->text(), Unit1::ze);
    }

    void arrowKeysClickTheLineTheyReach()
    {
        start();
        form->StringGrid1->setRow(1);
        form->zubrani_5(1);  // "بسم الله الرحمن الرحيم"
        const QString shown = form->RichEdit1->toPlainText();
        QCOMPARE(box().mid(0, 4), (QStringList{QStringLiteral("الحروف 10"), QStringLiteral("----------------"),
                                              QStringLiteral(" 004 = ل"), QStringLiteral(" 003 = م")}));
        QListWidget *list = form->ListBox1;
        list->setFocus();
        list->setCurrentRow(0);        // from code: no click
        form->Label2->setText(QStringLiteral("before"));
        QTest::keyClick(list, Qt::Key_Up);   // nothing above the first line: no click
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(form->Label2->text(), QStringLiteral("before"));

        QTest::keyClick(list, Qt::Key_Down); // the rule: no letter, no count
        QCOMPARE(list->currentRow(), 1);
        // Reaching the rule replaces "before" with ze, because the rule has no letter to show.
        QCOMPARE(form->Label2->text(), Unit1::ze);
        QTest::keyClick(list, Qt::Key_Down); // lam, four times: 4 = 2.2
        QCOMPARE(list->currentRow(), 2);
        QCOMPARE(form->Label2->text(), QStringLiteral("2.2  =  4") + QString(13, QLatin1Char(' ')));
        const QColor red(255, 0, 0);
        for (int i = 0; i < shown.size(); ++i)
            QCOMPARE(colourAt(i) == red, shown.at(i) == QChar(u'ل'));
        // With summing on the keys add the lines they reach, as clicks do: 3 + 4.
        form->N89->trigger();
        QTest::keyClick(list, Qt::Key_Down);
        // Down from item 2 reaches item 3 and adds its 3. Up returns to item 2 and adds its 4, so
        // the total is 7 and the letters appear in visit order.
        QCOMPARE(Unit1::p9, 3);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(Unit1::p9, 7);
        QCOMPARE(form->Label2->text(), QStringLiteral("7  =  7") + QString(13, QLatin1Char(' ')) + QStringLiteral(" م ل"));
        // A second trigger turns summing off again.
        form->N89->trigger();
    }

    void selectionReadouts()
    {
        start();
        form->StringGrid1->setRow(2);
        form->zubrani_5(2);  // "الحمد لله رب العالمين", below the four words of verse 1
        QCOMPARE(form->RichEdit1->toPlainText().left(5), QStringLiteral("الحمد"));
        select(0, 5);
        // Verse 1's four words and 19 letters come first, so the first word of verse 2 is word 5,
        // and its fifth letter is letter 24.
        QCOMPARE(form->Label2->text(),
                 QStringLiteral("الكلمات 1    الحروف 5    الكلمة رقم 5 = 5    الحرف رقم 24 = 2.2.2.3"));

        // Ordinals in the shown text only.
        form->N299->trigger();
        // Counting restarts at the shown text: word 1, letter 5.
        QCOMPARE(form->Label2->text(),
                 QStringLiteral("الكلمات 1    الحروف 5    الكلمة رقم 1 = 1    الحرف رقم 5 = 5"));

        // The rank: the second lam of "لله" follows another lam.
        Unit1::n = 3;
        form->N258->trigger();
        // Positions 0 to 4 hold the first word and position 5 is a space, so position 7 is the
        // second lam of the second word.
        select(7, 8);
        QVERIFY(form->Label2->text().startsWith(
            QStringLiteral("     عبارة   ' ل '   ترتيبها بين مثيلاتها في الجدول  ")));
        // The rank is one past every lam of row 1 found with the search options, plus the two lams
        // before this one in verse 2.
        const int rank = 1 + Tri::countMatches(form->StringGrid1->Cells(4, 1), QStringLiteral("ل"),
                                               Options::search())
                         + 2;  // the lams of "الحمد" and the first of "لله"
        QVERIFY(form->Label2->text().contains(QStringLiteral("  ") + QString::number(rank) + QStringLiteral(" = ")));
        // The selection read-out must bring n from 3 back to 0.
        QCOMPARE(Unit1::n, 0);
    }

    void informationBarAndMenu()
    {
        start();
        const QString text = form->Label2->text();
        QVERIFY(!text.isEmpty());
        // A synthetic Enter event makes the label set its tooltip: the fixed prefix followed by
        // the current text.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(form->Label2, &enter);
        QCOMPARE(form->Label2->toolTip(),
                 QStringLiteral(" هذا شريط المعلومات : لنسخ النتيجة إضغط زر الفأرة الأيمن : ") + text);
        form->k1141->trigger();
        // The clipboard must hold exactly the label text.
        QCOMPARE(QGuiApplication::clipboard()->text(), text);

        // An empty table hides the commands that need rows.
        emit form->PopupMenu2->aboutToShow();
        QVERIFY(form->N80->isVisible());
        QVERIFY(form->N92->isVisible());
        // After nigatif(0) the table has no rows, so the next menu update must hide the row
        // commands.
        form->nigatif(0);
        emit form->PopupMenu2->aboutToShow();
        QVERIFY(!form->N80->isVisible());
        QVERIFY(!form->N217->isVisible());
        QVERIFY(!form->N92->isVisible());
        // Triggered directly even while hidden, the surah item must still leave the box empty.
        form->N217->trigger();
        QCOMPARE(form->ListBox1->count(), 0);
    }

    // The form is released while the application object still exists.
    void cleanupTestCase() { form.reset(); }
};

// QTEST_MAIN creates the application object and runs each private slot in declaration order.
QTEST_MAIN(TestLetters)
#include "tst_letters.moc"
