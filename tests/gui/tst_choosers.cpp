// The division chooser, the verse chooser and the go-to-verse dialog, opened from the main
// window as a user does: chosen, applied in every mode, and checked against the table rows
// and the summary line, with figures computed here from the reference tables and the texts.
#include "../Reference.h"
#include "Choosers.h"
#include "Corpus.h"
#include "DivisionChooser.h"
#include "Globals.h"
#include "GoToVerseDialog.h"
#include "MainWindow.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"
#include "Tri.h"
#include "VerseChooser.h"
#include "Windows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QtTest>

#include "Keys.h"
#include "Modal.h"

#include "MainWindowTest.h"

#include <functional>
#include <memory>

namespace {

// Acts on a modal window once it is the one the user works in (also when it opens over
// another modal window).
void onModalWindow(QWidget *target, const std::function<void()> &act, int tries = 2000)
{
    QTimer::singleShot(5, [target, act, tries] {
        if (QApplication::activeModalWidget() == target && target->isVisible())
            act();
        else if (tries > 0)
            onModalWindow(target, act, tries - 1);
    });
}

// The totals the summary lines show, summed here over the verses' own texts.
struct Sums {
    qint64 words = 0;
    qint64 letters = 0;
};
Sums sumsOf(const QVector<int> &verses)
{
    Sums s;
    for (int v : verses) {
        const QString text = corpus().verse(v);
        s.words += Tri::nb_kalimat(text);
        s.letters += Tri::nb_harf(text);
    }
    return s;
}

QString verseSummary(const QVector<int> &verses)
{
    const Sums s = sumsOf(verses);
    return QStringLiteral("الآيات %1    الكلمات %2    الحروف %3").arg(verses.size()).arg(s.words).arg(s.letters);
}

} // namespace

class TestChoosers : public MainWindowTest
{
    Q_OBJECT

    TIkhtiyar_Souar *chooser() const { return form->windows.Ikhtiyar_Souar; }
    TForm8 *verses() const { return form->windows.Form8; }
    TForm2 *goTo() const { return form->windows.Form2; }

    // The ids of the table rows: column 0 in the verse table, column 1 in the surah table.
    QVector<int> tableIds() const
    {
        QVector<int> out;
        if (grid()->Cells(4, 1).isEmpty())
            return out;
        const int col = Unit1::ayat ? 0 : 1;
        for (int r = 1; r < grid()->RowCount(); ++r)
            out << grid()->Cells(col, r).toInt();
        return out;
    }

    // Opens a modal window with `open` and acts on it while it is shown; a window the action
    // leaves open is closed, so that a failing step never leaves the test waiting.
    static void whileShown(QDialog *window, const std::function<void()> &open, const std::function<void()> &act)
    {
        bool ran = false;
        onModalWindow(window, [&] {
            ran = true;
            act();
            if (window->isVisible())
                window->reject();
        });
        open();
        QVERIFY(ran);
        QVERIFY(!window->isVisible());
    }

    // Opens the division chooser from its table menu item and acts on it while it is shown.
    void withChooser(QAction *opener, const std::function<void(TIkhtiyar_Souar *)> &act)
    {
        form->PopupMenu1Popup();
        QVERIFY(opener->isEnabled());
        whileShown(chooser(), [opener] { opener->trigger(); }, [this, &act] { act(chooser()); });
    }

    // Chooses items of the open division chooser as a user would: a click on the first, a
    // Ctrl-click on each further one.
    static void pick(TIkhtiyar_Souar *c, const QVector<int> &items)
    {
        for (int i = 0; i < items.size(); ++i) {
            QListWidgetItem *item = c->ListBox1->item(items[i] - 1);
            c->ListBox1->scrollToItem(item);
            const QRect r = c->ListBox1->visualItemRect(item);
            QTest::mouseClick(c->ListBox1->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                              r.center());
        }
    }

    static void applyIn(TIkhtiyar_Souar *c, QRadioButton *mode)
    {
        QVERIFY(mode->isEnabled());
        mode->setChecked(true);
        QTest::mouseClick(c->BitBtn1, Qt::LeftButton);
    }

    // Runs a step that must show the message box once; returns the message.
    static QString messageOf(const std::function<void()> &step)
    {
        QueuedAnswers::message();
        step();
        const QList<QueuedAnswers::Shown> shown = QueuedAnswers::takeShown();
        if (shown.size() != 1 || shown.first().box != QueuedAnswers::Box::Message)
            return QStringLiteral("(%1 boxes shown)").arg(shown.size());
        return shown.first().text;
    }

private slots:
    // A box the test does not expect answers as cancelled and shows in the record.
    void initTestCase() { QueuedAnswers::setCancelUnqueued(true); }
    void init()
    {
        QueuedAnswers::clear();
        start();
    }
    void cleanup() { QCOMPARE(QueuedAnswers::takeShown(), QList<QueuedAnswers::Shown>()); }

    void openedDivisionsCarryTheirTexts()
    {
        struct Case { QAction *item; Choosers::Kind kind; int count; const char *caption; };
        const Case cases[] = {
            {form->N91, Choosers::Kind::Surahs, 114, "اختيار السُور"},
            {form->N186, Choosers::Kind::Juz, 30, "اختيار الأجزاء"},
            {form->N185, Choosers::Kind::Hizb, 60, "اختيار الأحزاب"},
            {form->N187, Choosers::Kind::Pages, 604, "اختيار الصفحات"},
        };
        for (const Case &cs : cases) {
            withChooser(cs.item, [&](TIkhtiyar_Souar *c) {
                QCOMPARE(c->kind(), cs.kind);
                QCOMPARE(c->ListBox1->count(), cs.count);
                QCOMPARE(c->windowTitle(), QString::fromUtf8(cs.caption));
                QVERIFY(c->ListBox1->selectedItems().isEmpty());
                // Origin choices for the surahs only, the page numbering for the pages only.
                QCOMPARE(c->RadioButton5->isVisible(), cs.kind == Choosers::Kind::Surahs);
                QCOMPARE(c->CheckBox2->isVisible(), cs.kind == Choosers::Kind::Pages);
                c->BitBtn2->click();
            });
        }
        // OK with nothing selected closes the chooser and leaves the table as it was.
        withChooser(form->N186, [](TIkhtiyar_Souar *c) { QTest::mouseClick(c->BitBtn1, Qt::LeftButton); });
        QCOMPARE(tableIds(), range(1, Tri::kVerses));
    }

    void displayIsolateAddAndExcludeOnTheVerseTable()
    {
        // Display juz 30 by typing its number.
        const QVector<int> juz30 = versesWhere([](int v) { return Tri::juzOfVerse(v) == 30; });
        withChooser(form->N186, [](TIkhtiyar_Souar *c) {
            c->Edit1->setFocus();
            c->Edit1->setText(QStringLiteral("30"));
            QCOMPARE(c->chosen(), QVector<int>{30});
            QCOMPARE(c->Label1->text(), QStringLiteral("عدد الأجزاء المحددة  1"));
            applyIn(c, c->RadioButton2);
        });
        QCOMPARE(tableIds(), juz30);
        QCOMPARE(Unit1::ze, verseSummary(juz30));
        QCOMPARE(form->RadioGroup1->ItemIndex(), 0);
        QCOMPARE(form->RadioGroup1->count(), 7);
        QCOMPARE(grid()->Cells(1, 1), QStringLiteral("1"));
        QCOMPARE(grid()->Cells(2, 1), Tri::name_surah(juz30.first()));

        // Exclude surah 78 (the first of juz 30) keeps the rest in order.
        const QVector<int> rest = versesWhere([](int v) { return Tri::juzOfVerse(v) == 30 && Tri::surahOfVerse(v) != 78; });
        withChooser(form->N91, [](TIkhtiyar_Souar *c) {
            pick(c, {78});
            applyIn(c, c->RadioButton4);
        });
        QCOMPARE(tableIds(), rest);
        QCOMPARE(Unit1::ze, verseSummary(rest));

        // Add surahs 1 and 114: only the missing verses of surah 1 come after the rows; the
        // sort choice is cleared.
        withChooser(form->N91, [](TIkhtiyar_Souar *c) {
            pick(c, {1, 114});
            applyIn(c, c->RadioButton3);
        });
        const QVector<int> added = rest + range(1, 7);
        QCOMPARE(tableIds(), added);
        QCOMPARE(form->RadioGroup1->ItemIndex(), -1);
        QCOMPARE(Unit1::ze, verseSummary(added));

        // Isolate hizb 1: the seven verses of surah 1, where the table has them.
        withChooser(form->N185, [](TIkhtiyar_Souar *c) {
            pick(c, {1});
            applyIn(c, c->RadioButton1);
        });
        QCOMPARE(tableIds(), range(1, 7));
        QCOMPARE(form->RadioGroup1->ItemIndex(), -1);   // isolate leaves the sort choice
    }

    void excludeSurahOneFromTheFullTable()
    {
        withChooser(form->N91, [](TIkhtiyar_Souar *c) {
            c->Edit1->setText(QStringLiteral("الفا"));
            QCOMPARE(c->chosen(), QVector<int>{1});
            QCOMPARE(c->ListBox1->toolTip(), Choosers::surahHint(1));
            applyIn(c, c->RadioButton4);
        });
        QCOMPARE(grid()->RowCount() - 1, 6229);
        QCOMPARE(tableIds(), range(8, Tri::kVerses));
        QCOMPARE(Unit1::ze, verseSummary(range(8, Tri::kVerses)));
    }

    void isolateKeepsTheRepetitionColumnOfASearch()
    {
        form->Edit1->setText(QStringLiteral("الله"));
        form->BitBtn1Click();
        QCOMPARE(form->RadioGroup1->count(), 8);
        // The rows of the search that lie in juz 30, with their counts, read before the apply.
        QVector<int> kept;
        qint64 repetition = 0;
        for (int r = 1; r < grid()->RowCount(); ++r) {
            const int v = grid()->Cells(0, r).toInt();
            if (Tri::juzOfVerse(v) == 30) {
                kept << v;
                repetition += grid()->Cells(8, r).toLongLong();
            }
        }
        QVERIFY(!kept.isEmpty());
        withChooser(form->N186, [](TIkhtiyar_Souar *c) {
            pick(c, {30});
            applyIn(c, c->RadioButton1);
        });
        QCOMPARE(tableIds(), kept);
        QCOMPARE(form->RadioGroup1->count(), 8);
        QCOMPARE(Unit1::ze, verseSummary(kept) + QStringLiteral("    التكرار %1").arg(repetition));
    }

    void nothingKeptShowsTheMessageAndTheChooserStaysOpen()
    {
        // The table holds pages 1 and 2 (verses 1..12); juz 30 is not in it.
        withChooser(form->N187, [](TIkhtiyar_Souar *c) {
            pick(c, {1, 2});
            applyIn(c, c->RadioButton2);
        });
        QCOMPARE(tableIds(), range(1, 12));
        withChooser(form->N186, [](TIkhtiyar_Souar *c) {
            pick(c, {30});
            c->RadioButton1->setChecked(true);
            QCOMPARE(messageOf([c] { QTest::mouseClick(c->BitBtn1, Qt::LeftButton); }),
                     QStringLiteral("ما اخترته غير موجود  في جدول الآيات"));
            QVERIFY(c->isVisible());
            // Excluding every juz keeps nothing either.
            c->N5Click();
            c->RadioButton4->setChecked(true);
            const QString shown = messageOf([c] { c->BitBtn1Click(); });
            QCOMPARE(shown, QStringLiteral("ما اخترته غير موجود  في جدول الآيات"));
            QVERIFY(c->isVisible());
        });
        QCOMPARE(tableIds(), range(1, 12));

        // On the surah table.
        form->BitBtn2Click();
        withChooser(form->N91, [](TIkhtiyar_Souar *c) {
            pick(c, {2});
            applyIn(c, c->RadioButton2);
        });
        withChooser(form->N91, [](TIkhtiyar_Souar *c) {
            pick(c, {3});
            c->RadioButton1->setChecked(true);
            const QString shown = messageOf([c] { c->BitBtn1Click(); });
            QCOMPARE(shown, QStringLiteral("السور التي قمت بتحديدها لا وجود لها في الجدول"));
            QVERIFY(c->isVisible());
        });
        QCOMPARE(tableIds(), QVector<int>{2});
    }

    void noResultTableOffersOnlyDisplay()
    {
        form->Edit1->setText(QStringLiteral("ززززز"));
        form->BitBtn1Click();
        QVERIFY(grid()->Cells(4, 1).isEmpty());
        withChooser(form->N91, [](TIkhtiyar_Souar *c) {
            QVERIFY(!c->RadioButton1->isEnabled());
            QVERIFY(!c->RadioButton3->isEnabled());
            QVERIFY(!c->RadioButton4->isEnabled());
            QVERIFY(c->RadioButton2->isChecked());
            pick(c, {1, 114});
            QTest::mouseClick(c->BitBtn1, Qt::LeftButton);
        });
        QCOMPARE(tableIds(), range(1, 7) + range(6231, 6236));
        QCOMPARE(form->RadioGroup1->ItemIndex(), 0);
        QCOMPARE(form->RadioGroup1->count(), 7);
    }

    void surahTable()
    {
        form->BitBtn2Click();
        // Medinan surahs by the origin choice.
        QVector<int> medinan;
        qint64 verseCount = 0;
        for (int k = 1; k <= Tri::kSurahs; ++k)
            if (Tri::kSurahKinds[std::size_t(k - 1)] == 2) {
                medinan << k;
                verseCount += Tri::kSurahVerseCounts[std::size_t(k - 1)];
            }
        withChooser(form->N91, [](TIkhtiyar_Souar *c) {
            c->RadioButton6->setChecked(true);
            applyIn(c, c->RadioButton2);
        });
        QCOMPARE(tableIds(), medinan);
        qint64 words = 0, letters = 0;
        for (int k : medinan) {
            words += Tri::nb_kalimat(corpus().souar.value(k));
            letters += Tri::nb_harf(corpus().souar.value(k));
        }
        QCOMPARE(Unit1::ze, QStringLiteral("السور %1    الآيات %2    الكلمات %3    الحروف %4")
                                .arg(medinan.size()).arg(verseCount).arg(words).arg(letters));
        QVERIFY(form->BitBtn2->isEnabled());
        QVERIFY(!form->BitBtn4->isEnabled());
        // The juz, hizb and page choosers are for the verse table only.
        form->PopupMenu1Popup();
        QVERIFY(form->N91->isEnabled());
        QVERIFY(!form->N186->isEnabled());
        QVERIFY(!form->N185->isEnabled());
        QVERIFY(!form->N187->isEnabled());
        QVERIFY(!form->N96->isVisible());

        // Surahs 5, 1, 9 listed, then 1 and 3 added: the chosen come first.
        withChooser(form->N91, [](TIkhtiyar_Souar *c) { pick(c, {9}); applyIn(c, c->RadioButton2); });
        withChooser(form->N91, [](TIkhtiyar_Souar *c) { pick(c, {1}); applyIn(c, c->RadioButton3); });
        withChooser(form->N91, [](TIkhtiyar_Souar *c) { pick(c, {5}); applyIn(c, c->RadioButton3); });
        QCOMPARE(tableIds(), (QVector<int>{5, 1, 9}));
        withChooser(form->N91, [](TIkhtiyar_Souar *c) { pick(c, {1, 3}); applyIn(c, c->RadioButton3); });
        QCOMPARE(tableIds(), (QVector<int>{1, 3, 5, 9}));
        QCOMPARE(form->RadioGroup1->ItemIndex(), -1);
    }

    void presetsAndTypedEntry()
    {
        // Inverting the Meccan choice gives the Medinan surahs and checks "مدني".
        withChooser(form->N91, [](TIkhtiyar_Souar *c) {
            c->RadioButton5->setChecked(true);
            QCOMPARE(c->chosen(), Choosers::surahsOfOrigin(1));
            c->N1Click();
            QCOMPARE(c->chosen(), Choosers::surahsOfOrigin(2));
            QVERIFY(c->RadioButton6->isChecked());
            QCOMPARE(c->Label1->text(), QStringLiteral("عدد السُور المحددة  28"));
            c->N8Click();
            QCOMPARE(c->chosen().size(), 29);
            QVERIFY(!c->RadioButton6->isChecked());
            c->N7Click();
            QCOMPARE(c->chosen(), (QVector<int>{38, 71, 82}));
            c->N5Click();
            QCOMPARE(c->chosen().size(), 114);
            QVERIFY(c->RadioButton7->isChecked());
            c->N1Click();
            QVERIFY(c->chosen().isEmpty());
            QVERIFY(!c->RadioButton7->isChecked());
            // The fixed surah sets are offered for surahs only.
            c->PopupMenu1Popup();
            QVERIFY(c->N7->isVisible() && c->N8->isVisible());
            c->BitBtn2->click();
        });
        withChooser(form->N187, [](TIkhtiyar_Souar *c) {
            c->PopupMenu1Popup();
            QVERIFY(!c->N7->isVisible() && !c->N8->isVisible());
            // Multiples of 7 among the pages, answered in the numeric input box.
            QueuedAnswers::number(QStringLiteral("7"));
            c->N3Click();
            QCOMPARE(QueuedAnswers::takeShown(), (QList<QueuedAnswers::Shown>{
                                                     {QueuedAnswers::Box::Number, QStringLiteral("قابلية القسمة على ")}}));
            QCOMPARE(c->chosen().size(), 86);
            QCOMPARE(c->chosen().last(), 602);
            // An answer that is no natural number is refused and changes nothing.
            QueuedAnswers::number(QStringLiteral("2.5"));
            QueuedAnswers::message();
            c->N3Click();
            const QList<QueuedAnswers::Shown> asked = QueuedAnswers::takeShown();
            QCOMPARE(asked.size(), 2);
            const QString shown = asked.last().text;
            QCOMPARE(shown, QStringLiteral("أدخل عددا طبيعيا أكبر من الصفر"));
            QCOMPARE(c->chosen().size(), 86);
            c->N4Click();
            QCOMPARE(c->chosen().size(), 110);   // the primes below 604
            c->N2Click();
            QCOMPARE(c->chosen().size(), 302);
            c->BitBtn2->click();
        });
        withChooser(form->N186, [](TIkhtiyar_Souar *c) {
            c->Edit1->setFocus();
            c->Edit1->setText(QStringLiteral("7"));
            QCOMPARE(c->chosen(), QVector<int>{7});
            // An out-of-range number shows the message and keeps the selection; so does 0.
            for (const char *typed : {"31", "0", "9999999999"}) {
                const QString shown = messageOf([c, typed] { c->Edit1->setText(QString::fromLatin1(typed)); });
                QCOMPARE(shown, QStringLiteral("العدد الذي أدخلته غير صحيح"));
                QCOMPARE(c->chosen(), QVector<int>{7});
                // The entry has the focus again with its text selected.
                QCOMPARE(c->focusWidget(), c->Edit1);
                QCOMPARE(c->Edit1->selectedText(), QString::fromLatin1(typed));
            }
            // Without Ctrl and Shift every click toggles one item; the title shows the prefix alone.
            c->CheckBox1->setChecked(false);
            QCOMPARE(c->ListBox1->selectionMode(), QAbstractItemView::MultiSelection);
            QCOMPARE(c->Label1->text(), QStringLiteral("عدد الأجزاء المحددة "));
            pick(c, {9});
            QCOMPARE(c->chosen(), (QVector<int>{7, 9}));
            c->CheckBox1->setChecked(true);
            QCOMPARE(c->ListBox1->selectionMode(), QAbstractItemView::ExtendedSelection);
            pick(c, {7});
            // Letters never reach the entry of the juz.
            c->Edit1->clear();
            QTest::keyClicks(c->Edit1, QStringLiteral("1a2"));
            QCOMPARE(c->Edit1->text(), QStringLiteral("12"));
            QCOMPARE(c->chosen(), QVector<int>{12});
            // Tab is no character: it moves on to the list, which Shift+Tab leaves back to the entry.
            c->Edit1->setFocus(Qt::TabFocusReason);
            QTest::keyClick(c->Edit1, Qt::Key_Tab);
            QCOMPARE(c->focusWidget(), c->ListBox1);
            QTest::keyClick(c->ListBox1, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(c->focusWidget(), c->Edit1);
            QCOMPARE(c->Edit1->text(), QStringLiteral("12"));
            c->BitBtn2->click();
        });
        withChooser(form->N91, [](TIkhtiyar_Souar *c) {
            c->Edit1->setText(QStringLiteral("الب"));
            QCOMPARE(c->chosen(), QVector<int>{2});
            QCOMPARE(c->ListBox1->toolTip(), QStringLiteral("سُورة البقرة مـدنية ترتيب نزولها 87"));
            const QString shown = messageOf([c] { c->Edit1->setText(QStringLiteral("xyz")); });
            QCOMPARE(shown, QStringLiteral("لا يوجد سُورة بهذا الاسم"));
            QCOMPARE(c->chosen(), QVector<int>{2});
            c->BitBtn2->click();
        });
    }

    // The number entry of the juz, hizb and page kinds takes no letter, typed or pasted, and
    // keeps every editing key: Ctrl+A, Ctrl+C, Ctrl+V, Shift+Insert, Ctrl+Z. The surah entry
    // takes a pasted name. A name left in the entry from the surah kind can still be deleted.
    void theNumberEntryKeepsItsEditingKeys()
    {
        QClipboard *clipboard = QApplication::clipboard();
        for (QAction *opener : {form->N186, form->N185, form->N187}) {
            const QByteArray what = opener->objectName().toLatin1();
            withChooser(opener, [&](TIkhtiyar_Souar *c) {
                QApplication::setActiveWindow(c);
                c->Edit1->setFocus();
                c->Edit1->setText(QStringLiteral("1"));
                QTest::keyClick(c->Edit1, Qt::Key_A, Qt::ControlModifier);
                QVERIFY2(c->Edit1->selectedText() == QStringLiteral("1"), what.constData());
                clipboard->clear();
                QTest::keyClick(c->Edit1, Qt::Key_C, Qt::ControlModifier);
                QVERIFY2(clipboard->text() == QStringLiteral("1"), what.constData());
                clipboard->setText(QStringLiteral("2"));
                QTest::keyClick(c->Edit1, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(c->Edit1, Qt::Key_V, Qt::ControlModifier);
                QVERIFY2(c->Edit1->text() == QStringLiteral("2"), what.constData());
                QVERIFY2(c->chosen() == QVector<int>{2}, what.constData());
                // A paste holding anything but digits is refused whole, by either key.
                for (const QString &held : {QStringLiteral("3x"), QStringLiteral("ب"), QStringLiteral(" 3")}) {
                    clipboard->setText(held);
                    QTest::keyClick(c->Edit1, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClick(c->Edit1, Qt::Key_V, Qt::ControlModifier);
                    QTest::keyClick(c->Edit1, Qt::Key_End);
                    QTest::keyClick(c->Edit1, Qt::Key_Insert, Qt::ShiftModifier);
                    QVERIFY2(c->Edit1->text() == QStringLiteral("2"), what.constData());
                }
                QTest::keyClicks(c->Edit1, QStringLiteral("x"));
                QVERIFY2(c->Edit1->text() == QStringLiteral("2"), what.constData());
                clipboard->setText(QStringLiteral("3"));
                QTest::keyClick(c->Edit1, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(c->Edit1, Qt::Key_Insert, Qt::ShiftModifier);
                QVERIFY2(c->chosen() == QVector<int>{3}, what.constData());
                QTest::keyClick(c->Edit1, Qt::Key_Z, Qt::ControlModifier);
                QVERIFY2(c->Edit1->text() == QStringLiteral("2"), what.constData());
                QVERIFY2(c->chosen() == QVector<int>{2}, what.constData());
                c->BitBtn2->click();
            });
        }
        // The surah kind takes a pasted name.
        withChooser(form->N91, [clipboard](TIkhtiyar_Souar *c) {
            QApplication::setActiveWindow(c);
            c->Edit1->setFocus();
            clipboard->setText(QStringLiteral("البقرة"));
            QTest::keyClick(c->Edit1, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(c->Edit1, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(c->chosen(), QVector<int>{2});
            c->BitBtn2->click();
        });
    }

    // Each opening of the division chooser, of whatever kind, starts as the first: its entry
    // holds "1" and nothing is chosen, whatever was typed, pasted or chosen at the last.
    void everyOpeningOfTheChooserStartsAsTheFirst()
    {
        const QString name = QStringLiteral("البقرة");
        for (QAction *next : {form->N186, form->N185, form->N187, form->N91}) {
            withChooser(form->N91, [&](TIkhtiyar_Souar *c) {
                QApplication::setActiveWindow(c);
                c->Edit1->setFocus();
                c->Edit1->selectAll();
                typeText(c->Edit1, name);
                QCOMPARE(c->chosen(), QVector<int>{2});
                c->BitBtn2->click();
            });
            withChooser(next, [&](TIkhtiyar_Souar *c) {
                const QByteArray what = next->objectName().toLatin1();
                QVERIFY2(c->Edit1->text() == QStringLiteral("1"), qPrintable(c->Edit1->text()));
                QVERIFY2(c->chosen().isEmpty(), what.constData());
                // The entry is one its kind takes: a digit typed after its "1" chooses item 12.
                QApplication::setActiveWindow(c);
                c->Edit1->setFocus();
                c->Edit1->end(false);
                QTest::keyClicks(c->Edit1, QStringLiteral("2"));
                QVERIFY2(c->Edit1->text() == QStringLiteral("12"), what.constData());
                QVERIFY2(c->chosen() == QVector<int>{12}, what.constData());
                QVERIFY2(QueuedAnswers::takeShownTexts().isEmpty(), what.constData());
                c->BitBtn2->click();
            });
        }
    }

    void pageNumberingSwitch()
    {
        // Page 585 is surah 80 whole (42 verses) in the older numbering, 40 verses in the modern.
        const int first = Tri::kSurahFirstVerses[79];
        for (bool modern : {false, true}) {
            withChooser(form->N187, [modern](TIkhtiyar_Souar *c) {
                c->CheckBox2->setChecked(modern);
                pick(c, {585});
                applyIn(c, c->RadioButton2);
            });
            QCOMPARE(tableIds(), range(first, first + (modern ? 40 : 42) - 1));
            // Every page shown elsewhere follows the switch.
            QCOMPARE(Tri2::pageOfVerse(first + 41), modern ? 586 : 585);
            QCOMPARE(form->snapshot().modernPages, modern);
        }
    }

    void pageNumberingFromTheSettings()
    {
        QStringList lines = Settings::defaults();
        lines[Settings::PageNumbering] = QStringLiteral("0");
        start(lines);
        QVERIFY(!chooser()->CheckBox2->isChecked());
        QVERIFY(!Tri2::modernPages);
        QCOMPARE(Tri2::f_saf7a, Tri2::pageEnds(false));
        lines[Settings::PageNumbering] = QStringLiteral("-1");
        start(lines);
        QVERIFY(chooser()->CheckBox2->isChecked());
        QVERIFY(Tri2::modernPages);
        QCOMPARE(Tri2::f_saf7a, Tri2::pageEnds(true));
    }

    void verseChooser()
    {
        // 2:255 and 2:256, then 1:1, displayed in the order chosen.
        const int ayatAlKursi = Tri::kSurahFirstVerses[1] + 254;
        form->PopupMenu1Popup();
        QVERIFY(form->N96->isVisible());
        whileShown(verses(), [&] { form->N96->trigger(); }, [&] {
            TForm8 *f = verses();
            f->ListBox1->setCurrentRow(1);
            f->ListBox1Click();
            QCOMPARE(f->ListBox2->count(), 286);
            f->ListBox2->item(254)->setSelected(true);
            f->ListBox2->item(255)->setSelected(true);
            f->BitBtn1Click();
            f->ListBox1->setCurrentRow(0);
            f->ListBox1Click();
            f->ListBox2->item(0)->setSelected(true);
            f->BitBtn1Click();
            f->BitBtn1Click();   // chosen again: kept once
            QCOMPARE(f->ListBox3->count(), 3);
            QCOMPARE(f->ListBox3->item(0)->text(), QStringLiteral("002-البقرة 255"));
            QCOMPARE(f->BitBtn1->text(), QStringLiteral("اختيار\n>>>\n3"));
            f->RadioButton2->setChecked(true);
            f->BitBtn2Click();
        });
        const QVector<int> chosen{ayatAlKursi, ayatAlKursi + 1, 1};
        QCOMPARE(tableIds(), chosen);
        QCOMPARE(form->RadioGroup1->ItemIndex(), -1);
        const Sums s = sumsOf(chosen);
        QCOMPARE(Unit1::ze, QStringLiteral("عدد الآيات 3    مجموع الكلمات %1    الحروف %2").arg(s.words).arg(s.letters));

        // The last verse of every surah but the first and the last, excluded from all verses.
        form->BitBtn3Click();
        whileShown(verses(), [&] { form->N96->trigger(); }, [&] {
            TForm8 *f = verses();
            QCOMPARE(f->ListBox3->count(), 0);   // closing emptied the chosen list
            f->BitBtn4Click();
            QCOMPARE(f->ListBox3->count(), 114);
            f->ListBox3->item(0)->setSelected(true);
            f->ListBox3->item(113)->setSelected(true);
            f->N1Click();
            QCOMPARE(f->ListBox3->count(), 112);
            QCOMPARE(f->BitBtn1->text(), QStringLiteral("اختيار\n>>>\n112"));
            f->RadioButton4->setChecked(true);
            f->BitBtn2Click();
        });
        QVector<int> expected;
        for (int v = 1; v <= Tri::kVerses; ++v) {
            const int k = Tri::surahOfVerse(v);
            if (v != Tri::kSurahEnds[std::size_t(k)] || k == 1 || k == 114)
                expected << v;
        }
        QCOMPARE(tableIds(), expected);

        // Exclude of verses none of which is listed: the message, and the chooser stays open.
        whileShown(verses(), [&] { form->N96->trigger(); }, [&] {
            TForm8 *f = verses();
            f->ListBox1->setCurrentRow(1);
            f->ListBox1Click();
            f->ListBox2->item(285)->setSelected(true);   // 2:286, the last of surah 2
            f->BitBtn1Click();
            f->RadioButton4->setChecked(true);
            QCOMPARE(messageOf([f] { f->BitBtn2Click(); }), QStringLiteral("الآيات التي اخترتها لا وجود لها في جدول الآيات"));
            QVERIFY(f->isVisible());
            f->N2Click();
            QCOMPARE(messageOf([f] { f->BitBtn2Click(); }), QStringLiteral("لم يتم اختيار أي آية"));
        });
        QCOMPARE(tableIds(), expected);
    }

    // F5 pressed in a control, then "+", a surah number and Enter typed in the dialog as a
    // user does: the table moves to the surah's first verse and the dialog is gone, once.
    void goToVerseClosesAfterTheJump()
    {
        const int target = Tri::kSurahFirstVerses[111];   // 112:1
        const QList<QPair<const char *, QWidget *>> controls = {{"search box", form->Edit1}, {"table", grid()}};
        for (const auto &[what, control] : controls) {
            form->BitBtn3Click();
            grid()->setRow(1);
            QApplication::setActiveWindow(form.get());
            control->setFocus();
            // Every dialog that opens is counted; the first is used, any other closed.
            auto opened = std::make_shared<int>(0);
            auto live = std::make_shared<bool>(true);
            auto watch = std::make_shared<std::function<void(int)>>();
            const auto stop = qScopeGuard([live, watch] {
                *live = false;
                *watch = nullptr;   // the watcher held itself
            });
            *watch = [this, opened, live, watch](int tries) {
                onModalWindow(goTo(), [this, opened, live, watch] {
                    if (!*live)
                        return;
                    if (++*opened > 1) {
                        goTo()->reject();
                        return;
                    }
                    (*watch)(40);   // a dialog shown again after this one closes
                    // A failing step leaves no dialog waiting.
                    const auto close = qScopeGuard([this] {
                        if (goTo()->isVisible())
                            goTo()->reject();
                    });
                    QApplication::setActiveWindow(goTo());
                    QWidget *typing = goTo()->focusWidget() ? goTo()->focusWidget() : goTo();
                    QTest::keyClick(typing, '+');
                    QCOMPARE(QApplication::focusWidget(), goTo()->Edit1);
                    QTest::keyClicks(goTo()->Edit1, QStringLiteral("112"));
                    QTest::keyClick(goTo()->Edit1, Qt::Key_Return);
                }, tries);
            };
            (*watch)(2000);
            QTest::keyClick(control, Qt::Key_F5);
            QCOMPARE(*opened, 1);
            QVERIFY2(!goTo()->isVisible(), what);
            QCOMPARE(grid()->Cells(0, grid()->Row()).toInt(), target);
        }
    }

    // The keys the README gives to go to a verse — F5, the surah's number, Tab three times, the
    // verse's number, Enter — reach that verse at every opening of the dialog, however the one
    // before was left: by Enter on a verse, by Escape in the verse list or in the surah list.
    void goToVerseByTheSameKeysEveryTime()
    {
        struct Step {
            int surah, verse;
            QList<int> leftBy;   // keys pressed after the verse instead of Enter, which close the dialog
        };
        const Step steps[] = {
            {2, 255, {}},
            {3, 7, {}},
            {36, 12, {Qt::Key_Escape}},                                   // the focus left in the verse list
            {18, 10, {}},
            {2, 3, {Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Down, Qt::Key_Escape}},   // in the surah list
            {114, 6, {}},
            {1, 1, {}},
        };
        const auto press = [](int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QWidget *at = QApplication::focusWidget();
            QVERIFY(at);
            QTest::keyClick(at, Qt::Key(key), mods);
        };
        for (const Step &step : steps) {
            const QByteArray what = QStringLiteral("%1:%2").arg(step.surah).arg(step.verse).toLatin1();
            form->BitBtn3Click();
            grid()->setRow(1);
            QApplication::setActiveWindow(form.get());
            grid()->setFocus();
            bool ran = false;
            onModalWindow(goTo(), [&] {
                ran = true;
                const auto close = qScopeGuard([this] {
                    if (goTo()->isVisible())
                        goTo()->reject();
                });
                QApplication::setActiveWindow(goTo());
                QCOMPARE(QApplication::focusWidget(), goTo()->Edit1);
                QCOMPARE(goTo()->Edit1->selectedText(), goTo()->Edit1->text());
                for (const QChar c : QString::number(step.surah))
                    press(Qt::Key_0 + c.digitValue());
                for (int i = 0; i < 3; ++i)
                    press(Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), goTo()->ListBox2);
                QTest::keyClicks(goTo()->ListBox2, QString::number(step.verse));
                if (step.leftBy.isEmpty()) {
                    press(Qt::Key_Return);
                    return;
                }
                for (int key : step.leftBy)
                    press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            });
            // At a user's pace: a verse number typed into the list at the last opening is not
            // taken as the start of this one's.
            QTest::qWait(QApplication::keyboardInputInterval() + 50);
            QTest::keyClick(grid(), Qt::Key_F5);
            QVERIFY2(ran, what.constData());
            QVERIFY2(!goTo()->isVisible(), what.constData());
            const int expected = step.leftBy.isEmpty() ? Tri::kSurahFirstVerses[step.surah - 1] + step.verse - 1 : 1;
            QVERIFY2(grid()->Cells(0, grid()->Row()).toInt() == expected,
                     qPrintable(QString::fromLatin1(what) + QStringLiteral(": went to %1, not %2")
                                                           .arg(grid()->Cells(0, grid()->Row()))
                                                           .arg(expected)));
            QCOMPARE(QueuedAnswers::takeShownTexts(), QStringList());
        }
    }

    void goToVerseWithF5()
    {
        // Typing "2" and choosing verse 255 moves the table to global verse 262.
        const int target = Tri::kSurahFirstVerses[1] + 254;
        grid()->setFocus();
        whileShown(goTo(), [&] { QTest::keyClick(form.get(), Qt::Key_F5); }, [&] {
            TForm2 *d = goTo();
            d->Edit1->setText(QStringLiteral("2"));
            QCOMPARE(d->ListBox2->count(), 286);
            d->ListBox2->setCurrentRow(254);
            d->ListBox2Click();
            QTest::keyClick(d->ListBox2, Qt::Key_Return);
        });
        QCOMPARE(grid()->Cells(0, grid()->Row()).toInt(), target);

        // In a table without that verse the dialog says so and stays; a surah chosen next
        // is sought from its first verse.
        withChooser(form->N186, [](TIkhtiyar_Souar *c) { pick(c, {30}); applyIn(c, c->RadioButton2); });
        whileShown(goTo(), [&] { form->BitBtn4Click(); }, [&] {
            TForm2 *d = goTo();
            d->Edit1->setText(QStringLiteral("2"));
            d->ListBox2->setCurrentRow(254);
            d->ListBox2Click();
            QCOMPARE(messageOf([d] { d->Button1Click(); }), QStringLiteral("لا يوجد هذه الآية في نتائج البحث"));
            QVERIFY(d->isVisible());
            d->Edit1->setText(QStringLiteral("114"));
            QCOMPARE(d->b, 0);   // the verse chosen in surah 2 does not carry over
            d->Button1Click();
        });
        QCOMPARE(grid()->Cells(0, grid()->Row()).toInt(), Tri::kSurahFirstVerses[113]);

        // A number above 114 and a name that begins no surah name are refused.
        whileShown(goTo(), [&] { form->BitBtn4Click(); }, [&] {
            TForm2 *d = goTo();
            QCOMPARE(messageOf([d] { d->Edit1->setText(QStringLiteral("115")); }),
                     QStringLiteral("العدد الذي أدخلته غير صحيح"));
            QCOMPARE(messageOf([d] { d->Edit1->setText(QStringLiteral("ببب")); }),
                     QStringLiteral("لا يوجد سُورة بهذا الاسم"));
        });

        // The surah table has no verses to go to: F5 does nothing.
        form->BitBtn2Click();
        QVERIFY(!form->BitBtn4->isEnabled());
        form->BitBtn4Click();
        QVERIFY(!goTo()->isVisible());
    }
};

QTEST_MAIN(TestChoosers)
#include "tst_choosers.moc"
