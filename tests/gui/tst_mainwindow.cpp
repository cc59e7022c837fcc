// The main window at start-up, after orthography and waw switches, and at close.
#include "Corpus.h"
#include "Globals.h"
#include "MainWindow.h"
#include "Options.h"
#include "Settings.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"
#include "TextFile.h"
#include "Tri.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "HeadingMeasure.h"
#include "Keys.h"
#include "MainWindowTest.h"
#include "Modal.h"

#include <memory>

namespace {

// A widget that runs a check while it is being destroyed.
class DestructionProbe : public QWidget
{
public:
    std::function<void()> atDestruction;
    ~DestructionProbe() override
    {
        if (atDestruction)
            atDestruction();
    }
};

// Notes the keys pressed on the widget it watches, as they reach it.
class KeysReaching : public QObject
{
public:
    QList<int> keys;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent *>(e)->key();
        return QObject::eventFilter(obj, e);
    }
};

} // namespace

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
    void startUpWarnsOfNothingAndNamesEachItemOnce()
    {
        // A connect on an item not made yet, or a menu built twice, shows up as a warning or
        // as two items of one name.
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type != QtDebugMsg && type != QtInfoMsg && !text.contains(QLatin1String("propagateSizeHints")))
                warnings.append(text);
        });
        start();
        qInstallMessageHandler(previous);
        QCOMPARE(warnings, QStringList());

        QHash<QString, int> uses;
        // The main window's own items: those of the secondary windows it owns have names of
        // their own.
        const auto ownedByMain = [this](const QObject *o) {
            for (; o && o != form.get(); o = o->parent())
                if (o->isWidgetType() && static_cast<const QWidget *>(o)->isWindow() && !qobject_cast<const QMenu *>(o))
                    return false;
            return true;
        };
        for (const QAction *a : form->findChildren<QAction *>())
            if (!a->objectName().isEmpty() && !a->isSeparator() && ownedByMain(a))
                ++uses[a->objectName()];
        QStringList twice;
        for (auto it = uses.cbegin(); it != uses.cend(); ++it)
            if (it.value() > 1)
                twice.append(it.key());
        twice.sort();
        QCOMPARE(twice, QStringList());
    }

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

    void storedMaFormInstallsTheFirstScriptAfterNoOrthography()
    {
        QStringList s = Settings::defaults();
        s[Settings::Orthography] = "7";
        s[Settings::MaVariant] = "1";
        start(s);
        QVERIFY(form->N267->isChecked());
        QVERIFY(corpus().setchar.isEmpty());
        auto absentLine = [this] {
            for (int i = 0; i < form->ListBox1->count(); ++i)
                if (form->ListBox1->item(i)->text().startsWith(QStringLiteral("حروف لم تذكر ")))
                    return form->ListBox1->item(i)->text();
            return QString();
        };
        QCOMPARE(absentLine(), QStringLiteral("حروف لم تذكر 0"));
        // The stored form runs the first script's command again: its caption and its 28
        // letters, of which verse 1 (ا ب ح ر س ل م ن ه ي) leaves 18 absent.
        form->N270->trigger();
        QVERIFY(form->N270->isChecked());
        QCOMPARE(form->windowTitle(), QStringLiteral("Zilmora - حسب الرسم الأول - الإصدار 3.5"));
        QCOMPARE(corpus().setchar.size(), 28);
        QCOMPARE(form->RichEdit1->toPlainText(), QStringLiteral("بسم الله الرحمن الرحيم"));
        QCOMPARE(absentLine(), QStringLiteral("حروف لم تذكر 18"));
    }

    void displayHeightIsStoredAsGivenAndShownWithinTheScreen_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("fits");   // the screen has room for that height
        QTest::newRow("default") << "151" << true;
        QTest::newRow("taller") << "400" << true;
        QTest::newRow("hundred thousand") << "100000" << false;
        QTest::newRow("five million") << "5000000" << false;
    }

    void displayHeightIsStoredAsGivenAndShownWithinTheScreen()
    {
        QFETCH(QString, line);
        QFETCH(bool, fits);
        start(settingsWith(Settings::DisplayHeight, line));
        const int room = form->screen()->availableGeometry().height();
        QVERIFY(room >= 400 && room < 100000);
        QCOMPARE(form->RichEdit1->height(), fits ? line.toInt() : room);
        QCOMPARE(form->bidaya2[Settings::DisplayHeight], line);
        // The box paints a search result, and the line is saved as it was.
        form->Edit1->setText(QStringLiteral("الله"));
        form->BitBtn1Click();
        QVERIFY(!form->RichEdit1->toPlainText().isEmpty());
        QVERIFY(!form->grab().isNull());
        form->close();
        QStringList saved;
        QVERIFY(TextFile::readLines(Settings::filePath(), saved));
        QCOMPARE(saved[Settings::DisplayHeight], line);
    }

    // Every heading of the verse table stands whole at start, as the table is filled, in the
    // verse and the surah tables.
    void theTablesHeadingsStandWhole()
    {
        start();
        QHeaderView *header = grid()->horizontalHeader();
        for (const bool surahs : {false, true}) {
            if (surahs)
                form->BitBtn2Click();
            QApplication::processEvents();
            for (int c = 0; c < grid()->ColCount(); ++c) {
                if (grid()->isColumnHidden(c))
                    continue;
                const int heading = headingMeasuredAfresh(header, c);
                QVERIFY2(grid()->columnWidth(c) >= heading,
                         qPrintable(QStringLiteral("%1: %2 wide, its heading %3")
                                        .arg(grid()->Cells(c, 0)).arg(grid()->columnWidth(c)).arg(heading)));
            }
        }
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

    void enterOnTheMenuBarRunsTheChosenItem_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    // Alt gives the keyboard to the menu bar, whose arrows choose among its items. The table's
    // letter count stands on the menu bar itself, not in a menu: chosen there, Enter runs it as
    // Space does, and starts no search of the search box's idle text.
    void enterOnTheMenuBarRunsTheChosenItem()
    {
        QFETCH(int, key);
        startQueued();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY(form->N6->isVisible());
        QSignalSpy ran(form->N6, &QAction::triggered);
        form->Edit1->setFocus();
        QTest::keyClick(form->Edit1, Qt::Key_Alt);
        QMenuBar *bar = form->menuBar();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(bar));
        for (int step = 0; step < bar->actions().size() && bar->activeAction() != form->N6; ++step)
            QTest::keyClick(bar, Qt::Key_Left);
        QCOMPARE(bar->activeAction(), form->N6);
        QTest::keyClick(bar, Qt::Key(key));
        QCOMPARE(ran.count(), 1);
        QCOMPARE(QueuedAnswers::takeShown(), QList<QueuedAnswers::Shown>());
    }

    void functionKeysRunTheirCommandOnceAndEndThere_data()
    {
        QTest::addColumn<QString>("control");
        for (const char *c : {"table", "display box", "search box", "letters box", "sort choice"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }

    // Each function key runs its command once, whichever control has the focus, and goes no
    // further: the control never sees it. A search first puts the repetition item in the sort
    // choice, which F4 and F3 take out again.
    void functionKeysRunTheirCommandOnceAndEndThere()
    {
        QFETCH(QString, control);
        start();
        search(QStringLiteral("الله"));
        QCOMPARE(form->RadioGroup1->count(), 8);
        const QHash<QString, QWidget *> controls = {
            {"table", grid()}, {"display box", form->RichEdit1}, {"search box", form->Edit1},
            {"letters box", form->ListBox1}, {"sort choice", form->RadioGroup1->findChildren<QRadioButton *>().value(0)}};
        QPointer<QWidget> target = controls[control];
        QVERIFY(target);
        target->setFocus();
        KeysReaching reaching;
        target->installEventFilter(&reaching);
        const auto press = [&](Qt::Key key) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            QTest::keyClick(focus, key);
        };

        press(Qt::Key_F4);                                  // all surahs
        QCOMPARE(grid()->RowCount(), 115);
        QCOMPARE(form->RadioGroup1->count(), 7);
        QVERIFY(!form->BitBtn2->isEnabled());
        press(Qt::Key_F4);                                  // its button is disabled: nothing
        QCOMPARE(grid()->RowCount(), 115);
        press(Qt::Key_F3);                                  // all verses
        QCOMPARE(grid()->RowCount(), Corpus::kVerses + 1);
        const int separated = grid()->Cells(5, 5).toInt();  // verse 1:5 holds a separated waw
        press(Qt::Key_F2);                                  // waw merged, once
        QVERIFY(Unit1::waw);
        QCOMPARE(grid()->Cells(5, 5).toInt(), separated - 1);
        // F5 opens the go-to-verse dialog, once: each dialog that opens while this test runs
        // is closed and counted.
        auto dialogs = std::make_shared<int>(0);
        auto armed = std::make_shared<bool>(true);
        const auto disarm = qScopeGuard([armed] { *armed = false; });
        const std::function<void(QWidget *)> closeAndCount = [dialogs, armed](QWidget *w) {
            if (!*armed)
                return;
            ++*dialogs;
            w->close();
        };
        onModal([closeAndCount](QWidget *w) {
            closeAndCount(w);
            onModal(closeAndCount, 20);   // a second dialog would be closed and counted too
        });
        press(Qt::Key_F5);
        QCOMPARE(*dialogs, 1);
        QVERIFY(target);
        QCOMPARE(reaching.keys, QList<int>());
    }

    void aCommandKeyOnTheSortChoiceAfterASearch_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("rows");
        QTest::newRow("F4") << int(Qt::Key_F4) << 115;
        QTest::newRow("F3") << int(Qt::Key_F3) << Corpus::kVerses + 1;
        QTest::newRow("F2") << int(Qt::Key_F2) << -1;   // the rows found again, waw merged
    }

    // As a keyboard user: "+", a word, Enter, Tab to the sort choice, then a function key whose
    // command takes the repetition item out of the sort choice while its first item has the
    // focus. The program goes on, and the sort choice still works from the keyboard.
    void aCommandKeyOnTheSortChoiceAfterASearch()
    {
        QFETCH(int, key);
        QFETCH(int, rows);
        start();
        QApplication::setActiveWindow(form.get());
        grid()->setFocus();
        const auto press = [](int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            QTest::keyClick(focus, Qt::Key(k), mods);
        };
        typeText(grid(), QStringLiteral("+"));
        QCOMPARE(QApplication::focusWidget(), form->Edit1);
        typeText(form->Edit1, QStringLiteral("الله"));
        press(Qt::Key_Return);
        QCOMPARE(form->RadioGroup1->count(), 8);
        const int found = grid()->RowCount();
        QVERIFY(found > 1000 && found < Corpus::kVerses + 1);
        const auto toSortChoice = [&](Qt::KeyboardModifiers mods) {
            for (int i = 0; i < 20 && !form->RadioGroup1->isAncestorOf(QApplication::focusWidget()); ++i)
                press(Qt::Key_Tab, mods);
            QVERIFY(form->RadioGroup1->isAncestorOf(QApplication::focusWidget()));
        };
        toSortChoice(Qt::NoModifier);
        QCOMPARE(static_cast<QRadioButton *>(QApplication::focusWidget())->text(), form->RadioGroup1->item(0));

        press(key);
        QTest::qWait(0);   // what the sort choice left to free is freed
        QCOMPARE(form->RadioGroup1->count(), 7);
        QCOMPARE(form->RadioGroup1->findChildren<QRadioButton *>().size(), 7);
        if (rows > 0)
            QCOMPARE(grid()->RowCount(), rows);
        else
            QVERIFY(grid()->RowCount() > 1000 && grid()->RowCount() < Corpus::kVerses + 1);
        // Back to the sort choice by Shift+Tab; an arrow there sorts the table by the next item.
        toSortChoice(Qt::ShiftModifier);
        const int before = form->RadioGroup1->ItemIndex();
        press(form->RadioGroup1->isRightToLeft() ? Qt::Key_Left : Qt::Key_Right);
        QVERIFY(form->RadioGroup1->ItemIndex() != before);
        QVERIFY(form->RadioGroup1->isAncestorOf(QApplication::focusWidget()));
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

    // What the radio items of the window act on: caption, information bar, display box,
    // letters box, percentages and sort choice.
    QStringList windowState() const
    {
        QStringList state{form->windowTitle(), form->Label2->text(), form->RichEdit1->toPlainText(),
                          form->RichEdit1->font().family(), QString::number(form->RadioGroup1->ItemIndex())};
        for (int i = 0; i < form->ListBox1->count(); ++i)
            state << form->ListBox1->item(i)->text();
        for (int r = 1; r <= 5; ++r)
            state << grid()->Cells(7, r);
        return state;
    }

    void radioItemsRunOnlyWhenChosenUnchecked_data()
    {
        QTest::addColumn<QString>("group");
        for (const char *g : {"orthography", "ma", "display font", "percentage", "letter order", "letter scheme",
                              "ordinals"})
            QTest::newRow(g) << QString::fromLatin1(g);
    }

    void radioItemsRunOnlyWhenChosenUnchecked()
    {
        QFETCH(QString, group);
        start(settingsWith(Settings::Orthography, "2"));   // Hafs: the letter schemes fold hamza seats
        // The item checked at start, and another item whose command changes what is shown.
        const QHash<QString, QPair<QAction *, QAction *>> items = {
            {"orthography", {form->N5, form->N4}},    {"ma", {form->N270, form->N267}},
            {"display font", {form->N103, form->N172}}, {"percentage", {form->N291, form->N290}},
            {"letter order", {form->N87, form->N181}},  {"letter scheme", {form->N274, form->hija}},
            {"ordinals", {form->N298, form->N299}}};
        QAction *first = items[group].first;
        QAction *other = items[group].second;
        QVERIFY(first->isChecked() && !other->isChecked());
        // Verse 1:5 (it holds hamza seats) with its first word selected, sorted by percentage.
        grid()->setRow(5);
        const QString verse = form->RichEdit1->toPlainText();
        QCOMPARE(verse, corpus().verse(5));
        QCOMPARE(verse.at(0), QChar(u'\u0625'));  // alef with hamza below
        form->displayShowsSelection = true;
        QTextCursor cur = form->RichEdit1->textCursor();
        cur.setPosition(0);
        cur.setPosition(int(verse.indexOf(QLatin1Char(' '))), QTextCursor::KeepAnchor);
        form->RichEdit1->setTextCursor(cur);
        QVERIFY(form->Label2->text().startsWith(QStringLiteral("الكلمات 1")));
        form->RadioGroup1->setItemIndexSilently(6);

        const QStringList atStart = windowState();
        first->trigger();                       // the checked item: nothing changes
        QVERIFY(first->isChecked());
        QCOMPARE(windowState(), atStart);

        other->trigger();                       // an unchecked item runs its command
        QVERIFY(other->isChecked() && !first->isChecked());
        const QStringList chosen = windowState();
        QVERIFY(chosen != atStart);

        first->setChecked(true);                // from code: nothing runs
        QVERIFY(first->isChecked() && !other->isChecked());
        QCOMPARE(windowState(), chosen);
        first->trigger();                       // now the checked item: still nothing
        QVERIFY(first->isChecked());
        QCOMPARE(windowState(), chosen);
    }

    void doubleClickGoesToATypedRow()
    {
        start();
        using QueuedAnswers::Box;
        const QString prompt = QStringLiteral("أدخل رقم السطر الذي تريد تحديده");
        QueuedAnswers::number(QStringLiteral("300"));
        form->StringGrid1DblClick();
        QCOMPARE(grid()->Row(), 300);
        // A row that does not exist is reported and nothing moves.
        QueuedAnswers::number(QStringLiteral("7000"));
        QueuedAnswers::message();
        form->StringGrid1DblClick();
        QCOMPARE(grid()->Row(), 300);
        const QList<QueuedAnswers::Shown> expected = {
            {Box::Number, prompt},
            {Box::Number, prompt},
            {Box::Message, QStringLiteral("لا يوجد هذا السطر في الجدول")},
        };
        QCOMPARE(QueuedAnswers::takeShown(), expected);
        QVERIFY(!QueuedAnswers::pending());
    }

    // While the window is destroyed its parts still get events for a moment (here from a
    // widget destroyed before them); none of them may reach the window any more.
    void partsCallNothingOnceTheWindowIsGone()
    {
        start();
        // The parts, taken while the window is whole.
        QLabel *bar = form->Label2;
        QTextEdit *display = form->RichEdit1;
        QLineEdit *searchBox = form->Edit1;
        QListWidget *letters = form->ListBox1;
        bar->setToolTip(QStringLiteral("probe"));
        display->setToolTip(QStringLiteral("probe"));
        const QString voweled = QStringLiteral("بِسْمِ");
        searchBox->setText(voweled);
        letters->setGridSize(QSize(1, 1));
        QStringList reached;
        auto *probe = new DestructionProbe;
        probe->setParent(form->centralWidget());
        probe->lower();  // destroyed before the other parts
        probe->atDestruction = [=, &reached] {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(bar, &enter);
            if (bar->toolTip() != QLatin1String("probe"))
                reached << QStringLiteral("information bar");
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QCoreApplication::sendEvent(display, &key);
            if (display->toolTip() != QLatin1String("probe"))
                reached << QStringLiteral("display box");
            QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
            QCoreApplication::sendEvent(searchBox, &dbl);
            if (searchBox->text() != voweled)
                reached << QStringLiteral("search box");
            QResizeEvent resize(QSize(300, 100), letters->size());
            QCoreApplication::sendEvent(letters, &resize);
            if (letters->gridSize() != QSize(1, 1))
                reached << QStringLiteral("letters box");
        };
        form.reset();
        QCOMPARE(reached, QStringList());
    }

    void cleanupTestCase() { form.reset(); }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
