// The table statistics and the repetition of repetition as a user meets them: the table
// menu's items, the check list of the full tables, the little table built from it, the
// column statistics of the main table and of the group table with their sorts, reversal and
// repeats, the workbooks read back, and the numeric ordering window. Expected figures are
// counted here from the table's cells and the verse texts.
#include "BetweenVersesWindow.h"
#include "ExcelOpen.h"
#include "GroupTableWindow.h"
#include "NumericOrderingWindow.h"
#include "QueuedAnswers.h"
#include "RepetitionOfRepetitionWindow.h"
#include "TRadioGroup.h"
#include "TableStatisticsWindow.h"
#include "TableStats.h"
#include "Tri.h"
#include "WordSortWindow.h"
#include "WordTally.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "MainWindowTest.h"
#include "Modal.h"

namespace {

QStringList shownTexts()
{
    QStringList out;
    for (const QueuedAnswers::Shown &s : QueuedAnswers::takeShown())
        out << s.text;
    return out;
}

// The cells of the workbook the next export writes (shared strings and numbers alike), read
// back from the file.
QString exportedCells(const std::function<void()> &exportIt)
{
    QString opened;
    ExcelOpen::setUrlOpener([&](const QUrl &url) {
        opened = url.toLocalFile();
        return true;
    });
    exportIt();
    ExcelOpen::setUrlOpener({});
    if (!opened.endsWith(QLatin1String(".xlsx")))
        return {};
    QString all;
    for (const char *part : {"xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"}) {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), opened, QLatin1String(part)});
        unzip.waitForFinished();
        all += QString::fromUtf8(unzip.readAllStandardOutput());
    }
    return all;
}

// The numeric ordering of a text, letter by letter from the code letters' own list.
QString ordering(const QString &text)
{
    QStringList codes;
    for (QChar c : text) {
        const int k = Tri::kCodeLetters.indexOf(c);
        if (k >= 0)
            codes << QString::number(Tri::shif[k]);
    }
    return codes.join(QLatin1Char('.'));
}

} // namespace

class TestTableStats : public MainWindowTest
{
    Q_OBJECT

    TIhsaa *ihsaa() const { return form->windows.ihsaa; }
    Ttikrar_atikrar *tikrar() const { return form->windows.tikrar_atikrar; }
    TForm14 *form14() const { return form->windows.form14; }

    QStringList offered() const
    {
        form->PopupMenu1Popup();
        QStringList out;
        for (QAction *a : {form->N272, form->N276, form->N161})
            if (a->isVisible())
                out << a->objectName();
        return out;
    }
    void choose(QAction *a)
    {
        form->PopupMenu1Popup();
        a->trigger();
    }
    QStringList checkList() const
    {
        QStringList out;
        for (int i = 0; i < ihsaa()->CheckListBox1->count(); ++i)
            out << ihsaa()->CheckListBox1->item(i)->text();
        return out;
    }
    void check(int index) { ihsaa()->CheckListBox1->item(index)->setCheckState(Qt::Checked); }
    // Rows 1 .. RowCount - 1 of a grid, the given columns joined by "|".
    static QStringList rowsOf(TStringGrid *g, QVector<int> cols)
    {
        QStringList out;
        for (int r = 1; r < g->RowCount(); ++r) {
            QStringList row;
            for (int c : cols)
                row << g->Cells(c, r);
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }
    // value -> count over the data rows of a main-table column, counted here.
    QHash<QString, int> tally(int col) const
    {
        QHash<QString, int> out;
        for (int r = 1; r < grid()->RowCount(); ++r)
            ++out[grid()->Cells(col, r)];
        return out;
    }

private slots:
    void init() { startQueued(); }
    void cleanup()
    {
        QVERIFY2(!QueuedAnswers::pending(), "an answer was not asked for");
        QueuedAnswers::setCancelUnqueued(false);
        QueuedAnswers::clear();
        Tri::shif.fill(0);
    }

    void menuOffersWhatApplies()
    {
        QCOMPARE(offered(), (QStringList{"N272", "N276"}));
        // Numeric ordering on: the ordering window in the verse table only.
        form->N160->setEnabled(true);
        form->N160->setChecked(true);
        QCOMPARE(offered(), (QStringList{"N272", "N276", "N161"}));
        form->BitBtn2Click();
        QCOMPARE(offered(), (QStringList{"N272", "N276"}));
        // A single row: no column statistics; the no-result state: nothing.
        form->BitBtn3Click();
        form->Edit1->setText(QStringLiteral("الم"));
        form->BitBtn1Click();
        QVERIFY(form->rows() > 1);
        form->Edit1->setText(QStringLiteral("قثقثقثق"));
        form->BitBtn1Click();
        QueuedAnswers::takeShown();
        QVERIFY(form->tableEmpty());
        QCOMPARE(offered(), QStringList{});
        // A shortcut with stale menu state still checks: nothing opens.
        form->N272Click();
        form->N276Click();
        form->N161Click();
        QVERIFY(!ihsaa()->isVisible() && !tikrar()->isVisible() && !form14()->isVisible());
    }

    void tableStatisticsOfTheFullTables()
    {
        // Verse table: surah numbers counted from the verse numbers that restart at 1.
        qint64 surahSum = 0, verseSum = 0;
        int surah = 0;
        for (int r = 1; r <= form->rows(); ++r) {
            const int verse = grid()->Cells(3, r).toInt();
            if (verse == 1)
                ++surah;
            surahSum += surah;
            verseSum += verse;
        }
        QCOMPARE(surah, 114);
        choose(form->N272);
        QVERIFY(ihsaa()->isVisible());
        QStringList items = checkList();
        QCOMPARE(items.size(), 6);
        QCOMPARE(items[0], QStringLiteral("عدد الآيات 6236"));
        QCOMPARE(items[1], QStringLiteral("أرقام التسلسل ") + QString::number(6236LL * 6237 / 2));
        QCOMPARE(items[2], QStringLiteral("أرقام السُور ") + QString::number(surahSum));
        QCOMPARE(items[3], QStringLiteral("أرقام الآيات ") + QString::number(verseSum));
        QVERIFY(items[4].startsWith(QStringLiteral("الكلمات ")));
        QVERIFY(items[5].startsWith(QStringLiteral("الحروف ")));

        // Two checked items, added twice: one row each; their sum once, labelled with both.
        check(0);
        check(3);
        ihsaa()->BitBtn4->click();
        ihsaa()->BitBtn4->click();
        ihsaa()->BitBtn5->click();
        ihsaa()->BitBtn5->click();
        TStringGrid *t = ihsaa()->Stid1;
        const qint64 both = 6236 + verseSum;
        QCOMPARE(rowsOf(t, {1, 2, 3}),
                 (QStringList{QStringLiteral("عدد الآيات |6236|2.2.1559"),
                              QStringLiteral("أرقام الآيات |%1|%2").arg(verseSum).arg(Tri::tahleel(verseSum)),
                              QStringLiteral("عدد الآيات  + أرقام الآيات |%1|%2").arg(both).arg(Tri::tahleel(both))}));
        ihsaa()->BitBtn7->click();
        QCOMPARE(t->RowCount(), 5);

        // The workbook holds the three columns, the hidden one left out.
        const QString cells = exportedCells([this] { ihsaa()->BitBtn1->click(); });
        QVERIFY(cells.contains(QStringLiteral("الإحصائيات")));
        QVERIFY(cells.contains(QStringLiteral("عدد الآيات  + أرقام الآيات ")));
        QVERIFY(cells.contains(QStringLiteral("<v>%1</v>").arg(both)));
        QVERIFY(cells.contains(QStringLiteral("2.2.1559")));

        ihsaa()->BitBtn6->click();
        QCOMPARE(t->RowCount(), 2);
        QCOMPARE(t->Cells(1, 1), QString());
        ihsaa()->BitBtn2->click();
        ihsaa()->BitBtn4->click();
        QCOMPARE(t->RowCount(), 7);
        ihsaa()->BitBtn3->click();
        ihsaa()->BitBtn5->click();   // nothing checked: a sum of 0 shows nothing
        QCOMPARE(t->RowCount(), 7);

        // Surah table: the revelation orders are 1 .. 114 in some order.
        ihsaa()->close();
        form->BitBtn2Click();
        choose(form->N272);
        QVERIFY(ihsaa()->isVisible());
        QCOMPARE(t->RowCount(), 2);        // showing cleared the table
        QCOMPARE(t->Cells(1, 1), QString());
        items = checkList();
        QCOMPARE(items.size(), 7);
        QCOMPARE(items[0], QStringLiteral("عدد السُور 114"));
        QCOMPARE(items[2], QStringLiteral("أرقام السُور 6555"));
        QCOMPARE(items[3], QStringLiteral("أرقام النزول 6555"));
        QCOMPARE(items[4], QStringLiteral("أرقام الآيات 6236"));
    }

    void columnStatisticsOfTheMainTable()
    {
        // Refusals first, each in the message box.
        for (const char *answer : {"4", "7", "2"}) {
            QueuedAnswers::number(QString::fromLatin1(answer));
            QueuedAnswers::message();
            choose(form->N276);
            QCOMPARE(shownTexts(), (QStringList{TableStats::kColumnPrompt, Tri::kColumnNotValid}));
        }
        QueuedAnswers::number("8");
        QueuedAnswers::message();
        choose(form->N276);
        QCOMPARE(shownTexts(), (QStringList{TableStats::kColumnPrompt, Tri::kNoSuchColumn}));
        QVERIFY(!tikrar()->isVisible());

        // The words of the verses: each distinct count with its verses, counted here.
        const QHash<QString, int> words = tally(5);
        QueuedAnswers::number("5");
        choose(form->N276);
        QCOMPARE(shownTexts(), QStringList{TableStats::kColumnPrompt});
        QVERIFY(tikrar()->isVisible());
        TStringGrid *g = tikrar()->StringGrid1;
        QCOMPARE(g->RowCount(), int(words.size()) + 1);
        QCOMPARE(g->Cells(1, 0), grid()->Cells(5, 0));
        QCOMPARE(tikrar()->windowTitle(),
                 QStringLiteral("تكرار ") + grid()->Cells(5, 0) + QStringLiteral("   عدد الأسطر ") + QString::number(words.size()));
        int total = 0;
        for (int r = 1; r < g->RowCount(); ++r) {
            QCOMPARE(g->Cells(2, r).toInt(), words.value(g->Cells(1, r)));
            QCOMPARE(g->Cells(0, r), QString::number(r));
            total += g->Cells(2, r).toInt();
        }
        QCOMPARE(total, 6236);

        // Sorted by the counts: the most frequent first, ties by the larger value.
        tikrar()->RadioButton2->click();
        QVERIFY(tikrar()->RadioButton2->isChecked() && !tikrar()->RadioButton1->isChecked());
        for (int r = 2; r < g->RowCount(); ++r) {
            const int c0 = g->Cells(2, r - 1).toInt(), c1 = g->Cells(2, r).toInt();
            QVERIFY(c0 > c1 || (c0 == c1 && g->Cells(1, r - 1).toInt() > g->Cells(1, r).toInt()));
            QCOMPARE(g->Cells(4, r), Tri::tahleel(c1));
        }
        // Sorted by the values, then reversed: the smallest value first, ranks in place.
        tikrar()->RadioButton1->click();
        QVERIFY(!tikrar()->RadioButton2->isChecked());
        int largest = 0;
        for (auto it = words.begin(); it != words.end(); ++it)
            largest = qMax(largest, it.key().toInt());
        QCOMPARE(g->Cells(1, 1), QString::number(largest));
        tikrar()->BitBtn2->click();
        QCOMPARE(g->Cells(1, g->RowCount() - 1), QString::number(largest));
        QCOMPARE(g->Cells(0, 1), QStringLiteral("1"));
        QCOMPARE(g->Cells(3, g->RowCount() - 1), Tri::tahleel(largest));

        // The workbook of the five columns.
        const QString cells = exportedCells([this] { tikrar()->BitBtn1->click(); });
        QVERIFY(cells.contains(QStringLiteral("المرتبة")));
        QVERIFY(cells.contains(QStringLiteral("تحليل العمود 3")));
        QVERIFY(cells.contains(QStringLiteral("<v>%1</v>").arg(largest)));

        // Repeating on the counts until one value occurs once, then once more.
        int repeats = 0;
        while (!(g->RowCount() == 2 && g->Cells(1, 1) == "1" && g->Cells(2, 1) == "1")) {
            const int before = g->RowCount();
            tikrar()->BitBtn3->click();
            QVERIFY(g->RowCount() <= before);
            QVERIFY(++repeats < 50);
        }
        QVERIFY(repeats > 1);
        QVERIFY(!tikrar()->RadioButton1->isChecked() && !tikrar()->RadioButton2->isChecked());
        QueuedAnswers::message();
        tikrar()->BitBtn3->click();
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("هذه آخر عملية")});
        QCOMPARE(g->RowCount(), 2);

        // The surah table: column 4 counts the revelation orders, each once.
        form->BitBtn2Click();
        QueuedAnswers::number("4");
        choose(form->N276);
        QCOMPARE(g->RowCount(), 115);
        QCOMPARE(g->Cells(1, 0), grid()->Cells(3, 0));
        for (int r = 1; r <= 114; ++r)
            QCOMPARE(g->Cells(2, r), QStringLiteral("1"));
    }

    void columnStatisticsOfTheGroupTable()
    {
        TFormunit *w = form->windows.formunit;
        onModal([this, w](QWidget *) {
            w->PopupMenu1Popup();
            QVERIFY(w->N50->isVisible());
            // Verses per juz: column 3 of the group table.
            QueuedAnswers::number("3");
            w->N50->trigger();
            QVERIFY(tikrar()->isVisible());
            QVERIFY(tikrar()->isWindow());
            QHash<QString, int> counts;
            for (const Groups::Row &r : w->rows())
                ++counts[QString::number(r.verses)];
            TStringGrid *g = tikrar()->StringGrid1;
            QCOMPARE(g->RowCount(), int(counts.size()) + 1);
            for (int r = 1; r < g->RowCount(); ++r)
                QCOMPARE(g->Cells(2, r).toInt(), counts.value(g->Cells(1, r)));
            tikrar()->close();
            w->close();
        });
        form->groupTable(Groups::Kind::Juz);
        QVERIFY(QueuedAnswers::takeShown().size() == 1);
    }

    void columnStatisticsOfTheWordSortWindow()
    {
        // من three times, في twice, على and هو once; letters 2, 2, 3, 2.
        ResultWindow *w = form->windows.form3;
        ResultFill f;
        f.caption = QStringLiteral("test");
        f.rows = Results::fromTally(Words::tally(QStringLiteral("من في من على من في هو")), false);
        w->fill(f);
        w->show();
        emit w->PopupMenu1->aboutToShow();
        QAction *N68 = w->findChild<QAction *>(QStringLiteral("N68"));
        QVERIFY(N68 && N68->isEnabled());
        QueuedAnswers::number("2");
        QueuedAnswers::message();
        N68->trigger();
        QCOMPARE(shownTexts(), (QStringList{TableStats::kColumnPrompt, Tri::kColumnNotValid}));
        QVERIFY(!tikrar()->isVisible());

        QueuedAnswers::number("4");
        N68->trigger();
        QCOMPARE(shownTexts(), QStringList{TableStats::kColumnPrompt});
        QVERIFY(tikrar()->isVisible());
        TStringGrid *g = tikrar()->StringGrid1;
        tikrar()->RadioButton1->click();
        QCOMPARE(rowsOf(g, {0, 1, 2, 3, 4}), (QStringList{"1|3|1|3|1", "2|2|1|2|1", "3|1|2|1|2"}));
        QCOMPARE(g->Cells(1, 0), QStringLiteral("التكرار"));

        QueuedAnswers::number("3");
        N68->trigger();
        shownTexts();
        QCOMPARE(rowsOf(g, {1, 2}), (QStringList{"2|3", "3|1"}));
        w->close();
    }

    void betweenVersesExport()
    {
        Tbayna_alayate *w = form->windows.bayna_alayate;
        form->N129->trigger();
        form->Edit1->setText(QStringLiteral("العلمين الرحمن"));
        form->BitBtn1Click();
        shownTexts();
        QTRY_VERIFY(w->isVisible());
        QCOMPARE(w->StringGrid1->RowCount(), 2);
        const QString cells = exportedCells([w] { w->BitBtn2->click(); });
        for (const QString &text : {QStringLiteral("التسلسل"), QStringLiteral("النص الشريف بين الآيات"),
                                    QStringLiteral("الآية 2 سُورة 001-الفاتحة"), QStringLiteral("الآية 3 سُورة 001-الفاتحة"),
                                    w->StringGrid1->Cells(3, 1)})
            QVERIFY2(cells.contains(text), qPrintable(text));
        // Only the rows shown: the numbers written for later results stay out.
        QVERIFY(cells.contains(QStringLiteral("<row r=\"2\"")));
        QVERIFY(!cells.contains(QStringLiteral("<row r=\"3\"")));
        w->close();
    }

    void numericOrderingWindow()
    {
        // Codes 1 .. 36 by slot, a few of them wide.
        for (int k = 0; k < 36; ++k)
            Tri::shif[k] = k + 1;
        Tri::shif[Tri::codeSlot(QChar(u'ل'))] = 4321;
        form->N160->setEnabled(true);
        form->N160->setChecked(true);
        choose(form->N161);
        TForm14 *w = form14();
        QVERIFY(w->isVisible());
        QCOMPARE(w->RichEdit1->toPlainText(), QStringLiteral("0"));

        // The selected verse.
        grid()->setRow(3);
        w->BitBtn5->click();
        const QString verse3 = ordering(grid()->Cells(4, 3));
        QCOMPARE(w->RichEdit1->toPlainText(), verse3);

        // Dots off and back on.
        QVERIFY(!w->BitBtn2->isEnabled());
        w->BitBtn3->click();
        QCOMPARE(w->BitBtn3->text(), QStringLiteral("إستعادة النقط"));
        QCOMPARE(w->RichEdit1->toPlainText(), QString(verse3).remove(QLatin1Char('.')));
        w->BitBtn3->click();
        QCOMPARE(w->BitBtn3->text(), QStringLiteral("حذف النقط"));
        QCOMPARE(w->RichEdit1->toPlainText(), verse3);

        // All rows: one dotted sequence, nothing between the verses.
        w->BitBtn3->click();
        w->BitBtn4->click();
        QCOMPARE(w->BitBtn3->text(), QStringLiteral("حذف النقط"));
        QStringList all;
        for (int r = 1; r <= form->rows(); ++r)
            all << ordering(grid()->Cells(4, r));
        const QString whole = all.join(QLatin1Char('.'));
        QCOMPARE(w->RichEdit1->toPlainText(), whole);
        QVERIFY(whole.size() > 500000);

        // Select all and copy.
        w->BitBtn1->click();
        QVERIFY(w->BitBtn2->isEnabled());
        w->BitBtn2->click();
        QCOMPARE(QApplication::clipboard()->text(), whole);

        // A first code of four digits: no dot in the first four characters, nothing removed.
        form->Edit1->setText(QStringLiteral("لله"));
        form->BitBtn1Click();
        QueuedAnswers::takeShown();
        int row = 0;
        for (int r = 1; r <= form->rows() && !row; ++r)
            if (ordering(grid()->Cells(4, r)).startsWith(QStringLiteral("4321.")))
                row = r;
        QVERIFY(row > 0);
        grid()->setRow(row);
        w->BitBtn5->click();
        const QString wide = w->RichEdit1->toPlainText();
        w->BitBtn3->click();
        QCOMPARE(w->RichEdit1->toPlainText(), wide);
        QCOMPARE(w->BitBtn3->text(), QStringLiteral("حذف النقط"));

        // Clearing empties the text and disables itself.
        QVERIFY(w->BitBtn6->isEnabled());
        w->BitBtn6->click();
        QCOMPARE(w->RichEdit1->toPlainText(), QString());
        QVERIFY(!w->BitBtn6->isEnabled());

        // Without a code table every code is 0.
        Tri::shif.fill(0);
        w->BitBtn5->click();
        QCOMPARE(w->RichEdit1->toPlainText(), ordering(grid()->Cells(4, row)));
        QVERIFY(w->RichEdit1->toPlainText().startsWith(QStringLiteral("0.0.")));
    }
};

QTEST_MAIN(TestTableStats)
#include "tst_tablestats.moc"
