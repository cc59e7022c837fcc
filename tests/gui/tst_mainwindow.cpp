// The main window at start-up, after orthography and waw switches, and at close.
#include "Corpus.h"
#include "Globals.h"
#include "Options.h"
#include "Settings.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"
#include "TextFile.h"
#include "Tri.h"
#include "Unit1.h"
#include "Unit10.h"
#include "idkhal_1.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "MainWindowTest.h"

#include <memory>

class TestMainWindow : public MainWindowTest
{
    Q_OBJECT

    QString totalsLine(const QString &head)
    {
        qint64 words = 0, letters = 0;
        for (int r = 1; r < form->StringGrid1->RowCount(); ++r) {
            words += form->StringGrid1->Cells(5, r).toLongLong();
            letters += form->StringGrid1->Cells(6, r).toLongLong();
        }
        return head + QString::number(words) + QStringLiteral("    الحروف ") + QString::number(letters);
    }

    static QStringList settingsWith(int line, const QString &value)
    {
        QStringList s = Settings::defaults();
        s[line] = value;
        return s;
    }

private slots:
    void firstRunShowsAllVersesInTheFirstScript()
    {
        start();
        QVERIFY(QFileInfo(Tri::dataFolder()).isDir());
        QStringList saved;
        QVERIFY(TextFile::readLines(Settings::filePath(), saved));
        QCOMPARE(saved, Settings::defaults());
        QCOMPARE(form->windowTitle(), QStringLiteral("Zilmora - الإصدار 3.5"));
        QVERIFY(form->N4->isChecked());
        QCOMPARE(form->StringGrid1->RowCount(), 6237);
        QCOMPARE(form->StringGrid1->ColCount(), 8);
        QCOMPARE(form->StringGrid1->Cells(2, 8), QStringLiteral("002-البقرة"));
        QCOMPARE(form->StringGrid1->Cells(4, 8), QStringLiteral("الم"));
        QCOMPARE(form->StringGrid1->Cells(1, 6236), QStringLiteral("6236"));
        QCOMPARE(form->StringGrid1->Cells(8, 0), QStringLiteral("التكرار"));
        QVERIFY(!Unit1::waw);
        QCOMPARE(form->BitBtn5->text(), QStringLiteral("لـدمج واو العطف\nF2"));
        QCOMPARE(Unit1::ze, totalsLine(QStringLiteral("الآيات 6236     الكلمات ")));
        QCOMPARE(form->Label2->text(), Unit1::ze);
        QCOMPARE(form->RichEdit1->toPlainText(), form->StringGrid1->Cells(4, 1));
        QVERIFY(form->ListBox1->isVisibleTo(form.get()));
        QVERIFY(!form->N286->isChecked());
        QVERIFY(form->N270->isChecked());
        QVERIFY(!form->BitBtn3->isEnabled());
    }

    void settingsChooseOrthographyWawAndBasmala()
    {
        QStringList s = Settings::defaults();
        s[Settings::Orthography] = "2";
        s[Settings::WawMode] = "abc";     // anything but "0" merges the waw
        s[Settings::Basmala] = "-1";
        s[Settings::LettersBox] = "0";
        start(s);
        QVERIFY(Unit1::waw);
        QVERIFY(form->N5->isChecked());
        QCOMPARE(form->windowTitle(), QStringLiteral("Zilmora - حسب رواية حفص - الإصدار 3.5"));
        QVERIFY(form->StringGrid1->Cells(4, 8).startsWith(QStringLiteral("بِسْمِ")));
        QVERIFY(!form->ListBox1->isVisibleTo(form.get()));
        QCOMPARE(form->BitBtn5->text(), QStringLiteral("لـفصل واو العطف\nF2"));
    }

    void unknownOrthographyInstallsNone()
    {
        start(settingsWith(Settings::Orthography, "7"));
        QVERIFY(form->N4->isChecked());
        QCOMPARE(form->windowTitle(), QStringLiteral("Zilmora - الإصدار 3.5"));
        QVERIFY(corpus().setchar.isEmpty());
    }

    void switchingOrthographyKeepsTheRowsShown()
    {
        start();
        form->BitBtn2Click();                    // all surahs
        QCOMPARE(form->StringGrid1->RowCount(), 115);
        const QString versesOfBaqara = form->StringGrid1->Cells(4, 2);
        form->N5->trigger();
        QCOMPARE(form->windowTitle(), QStringLiteral("Zilmora - حسب رواية حفص - الإصدار 3.5"));
        QCOMPARE(form->StringGrid1->RowCount(), 115);
        QCOMPARE(form->StringGrid1->Cells(4, 2), versesOfBaqara);
        QCOMPARE(form->StringGrid1->Cells(5, 1), QString::number(Tri::nb_kalimat(corpus().souar[1])));
        QVERIFY(form->Label2->text().startsWith(QStringLiteral("السور 114    الآيات 6236    الكلمات ")));
        // Choosing the checked item again changes nothing.
        const QString before = form->Label2->text();
        form->N5->trigger();
        QCOMPARE(form->Label2->text(), before);
        QVERIFY(form->N5->isChecked());
        form->BitBtn3Click();                    // back to verses
        QCOMPARE(form->StringGrid1->RowCount(), 6237);
        QCOMPARE(form->StringGrid1->Cells(1, 6236), QStringLiteral("6236"));
        QCOMPARE(form->StringGrid1->Cells(4, 1), corpus().verse(1));
    }

    void wawToggleChangesWordCounts()
    {
        start();
        const int row = 5;   // verse 1:5 holds a separated waw
        const int separated = form->StringGrid1->Cells(5, row).toInt();
        QTest::keyClick(form->StringGrid1, Qt::Key_F2);
        QVERIFY(Unit1::waw);
        QCOMPARE(form->BitBtn5->text(), QStringLiteral("لـفصل واو العطف\nF2"));
        QCOMPARE(form->StringGrid1->Cells(5, row).toInt(), separated - 1);
        QCOMPARE(form->StringGrid1->RowCount(), 6237);
        QVERIFY(form->Label2->text().startsWith(QStringLiteral("الآيات 6236      الكلمات ")));
    }

    void dotlessOrthographyShowsNoDots()
    {
        start();
        form->_N4->trigger();
        QVERIFY(form->N189->isChecked());
        QCOMPARE(form->RichEdit1->font().family(), QStringLiteral("DQ7 Quran Koufi A"));
        const QString shown = form->RichEdit1->toPlainText();
        QVERIFY(!shown.isEmpty());
        for (QChar c : QStringLiteral("بتثجخذزشضظغفقني"))
            QVERIFY2(!shown.contains(c), qPrintable(shown));
        // Back to the first script with dots: the simplified face comes back.
        form->N4->trigger();
        QVERIFY(form->N172->isChecked());
        QCOMPARE(form->RichEdit1->toPlainText(), corpus().verse(1));
    }

    void keysMoveTheFocusAndAreNeverTyped()
    {
        start();
        form->activateWindow();
        QTest::keyClick(form->StringGrid1, Qt::Key_Plus);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form->Edit1));
        QTest::keyClicks(form->Edit1, "ab+");
        QCOMPARE(form->Edit1->text(), QStringLiteral("ab"));
        QTest::keyClick(form->Edit1, Qt::Key_Minus);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form->StringGrid1));
        QTest::keyClick(form->StringGrid1, Qt::Key_Asterisk);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form->RichEdit1));
        // F3 does nothing while its button is disabled.
        QVERIFY(!form->BitBtn3->isEnabled());
        QTest::keyClick(form->RichEdit1, Qt::Key_F3);
        QCOMPARE(form->StringGrid1->RowCount(), 6237);
    }

    void closeStoresTheLastRowsAndTheMarker()
    {
        QStringList settings = Settings::defaults();
        settings[Settings::Orthography] = "6";
        settings.append("a fifteenth line");
        start(settings);
        QVERIFY(Settings::ensureDataFolder());
        Settings::setMarker(true);
        form->StringGrid1->setRow(20);
        form->close();
        QStringList saved;
        QVERIFY(TextFile::readLines(Settings::filePath(), saved));
        QCOMPARE(saved[Settings::LastVerse], QStringLiteral("20"));
        QCOMPARE(saved[Settings::LastSurah], QStringLiteral("1"));
        settings[Settings::LastVerse] = "20";
        QCOMPARE(saved, settings);
        QVERIFY(!Settings::markerExists());
    }

    void maAndBasmalaItemsRewriteTheRowsShown()
    {
        start();
        const int words253 = form->StringGrid1->Cells(5, 253).toInt();
        const int letters253 = form->StringGrid1->Cells(6, 253).toInt();
        form->N267->trigger();
        QVERIFY(form->N267->isChecked());
        QCOMPARE(form->StringGrid1->Cells(5, 253).toInt(), words253 - 1);
        QCOMPARE(form->StringGrid1->Cells(6, 253).toInt(), letters253);
        QVERIFY(form->StringGrid1->Cells(4, 253).contains(QStringLiteral("و مالنا")));
        const int words571 = form->StringGrid1->Cells(5, 571).toInt();
        form->N268->trigger();
        QCOMPARE(form->StringGrid1->Cells(5, 253).toInt(), words253);
        QCOMPARE(form->StringGrid1->Cells(5, 571).toInt(), words571 + 1);
        form->N270->trigger();
        QCOMPARE(form->StringGrid1->Cells(5, 571).toInt(), words571);

        // The basmala adds its four words and nineteen letters to the first verse of surah 2,
        // but not to surahs 1 and 9.
        const int words8 = form->StringGrid1->Cells(5, 8).toInt();
        const int letters8 = form->StringGrid1->Cells(6, 8).toInt();
        const QString tawba = form->StringGrid1->Cells(4, Tri::surah(9));
        form->N286->trigger();
        QVERIFY(form->N286->isChecked());
        QCOMPARE(form->StringGrid1->Cells(5, 8).toInt(), words8 + 4);
        QCOMPARE(form->StringGrid1->Cells(6, 8).toInt(), letters8 + 19);
        QCOMPARE(form->StringGrid1->Cells(4, Tri::surah(9)), tawba);
        QCOMPARE(form->StringGrid1->Cells(5, 1).toInt(), 4);
        // It survives a switch of orthography and of waw mode.
        form->N5->trigger();
        QVERIFY(form->StringGrid1->Cells(4, 8).startsWith(QStringLiteral("بِسْمِ")));
        form->BitBtn5Click();
        QVERIFY(form->StringGrid1->Cells(4, 8).startsWith(QStringLiteral("بِسْمِ")));
        form->N286->trigger();
        QCOMPARE(form->StringGrid1->Cells(4, 8), QStringLiteral("الم"));
    }

    void maItemsAreDisabledUnderTheModernOrthography()
    {
        start();
        form->N137->trigger();
        form->N44Click();
        QVERIFY(!form->N267->isEnabled());
        QVERIFY(!form->N270->isEnabled());
        form->N5->trigger();
        form->N44Click();
        QVERIFY(form->N268->isEnabled());
    }

    void rowsSurviveShrinkingAndGrowing()
    {
        start();
        const QString verse100 = grid()->Cells(4, 100);
        grid()->setRowCount(2);
        QCOMPARE(grid()->model()->rowCount(), 1);
        grid()->setRowCount(6237);
        QCOMPARE(grid()->model()->rowCount(), 6236);
        QCOMPARE(grid()->Cells(4, 100), verse100);
        QCOMPARE(grid()->model()->data(grid()->model()->index(99, 4)).toString(), verse100);
        // A bulk write that keeps the shape keeps the current row too.
        grid()->setRow(40);
        form->summaryLine(Summary::Form::S1);
        QCOMPARE(grid()->Row(), 40);
    }

    void percentageKindsRewriteTheColumn()
    {
        start();
        // Kind 3 (words x 100 / letters) at start: verse 1 has 4 words and 19 letters.
        QCOMPARE(grid()->Cells(7, 1), QStringLiteral("021.05263"));
        form->N290->trigger();   // repetition x 100 / words: every repetition is 0
        QCOMPARE(grid()->Cells(7, 1), QStringLiteral("000.00000"));
        form->N291->trigger();
        QCOMPARE(grid()->Cells(7, 1), QStringLiteral("021.05263"));
        form->PopupMenu1Popup();
        QVERIFY(form->N288->menuAction()->isVisible());
    }

    // Runs act once the message box is the modal window in front (polling, as the box comes
    // up only after the box before it has closed).
    static void whenMessageShown(const std::function<void()> &act, int tries = 2000)
    {
        QTimer::singleShot(5, [act, tries] {
            if (qobject_cast<TForm10 *>(QApplication::activeModalWidget()))
                act();
            else if (tries > 0)
                whenMessageShown(act, tries - 1);
        });
    }

    void doubleClickGoesToATypedRow()
    {
        start();
        // Answers the input box; `then` runs in the event loop of whatever box comes next.
        auto answer = [](const QString &text, const std::function<void()> &then = {}) {
            QTimer::singleShot(0, [text, then] {
                auto *box = qobject_cast<Tidkhal *>(QApplication::activeModalWidget());
                QVERIFY(box);
                box->Edit1->setText(text);
                if (then)
                    whenMessageShown(then);
                box->BitBtn1Click();
            });
        };
        answer(QStringLiteral("300"));
        form->StringGrid1DblClick();
        QCOMPARE(grid()->Row(), 300);
        // A row that does not exist is reported and nothing moves.
        answer(QStringLiteral("7000"), [] {
            auto *box = qobject_cast<TForm10 *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->Label1->text(), QStringLiteral("لا يوجد هذا السطر في الجدول"));
            box->BitBtn1Click();
        });
        form->StringGrid1DblClick();
        QCOMPARE(grid()->Row(), 300);
    }

    void cleanupTestCase() { form.reset(); }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
