// The item-list window: items from the word-sort window and typed in, its add rules and keys,
// list edits, options, saved lists with their name rules, import, export and the hand-off to
// the comparison groups.
#include "../core/FileSizeLimit.h"
#include "ComparisonWindow.h"
#include "Globals.h"
#include "ItemListWindow.h"
#include "ResultFill.h"
#include "ResultWindow.h"
#include "TRadioGroup.h"
#include "TextFile.h"
#include "Tri.h"
#include "WordSortWindow.h"
#include "WordTally.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "Calculators.h"
#include "MainWindowTest.h"
#include "Modal.h"

namespace {

// Keeps only the text of each recorded box, in the order shown, so tests can compare messages
// without the box kinds.
QStringList texts(const QList<QueuedAnswers::Shown> &shown)
{
    QStringList out;
    for (const QueuedAnswers::Shown &s : shown)
        out << s.text;
    return out;
}

// The item texts of a list widget, from top to bottom.
QStringList names(const QListWidget *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->item(i)->text();
    return out;
}

// Returns a file's whole contents, or an empty array when it can't be opened, so a missing file
// never matches expected bytes.
QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Tests of the item-list window, reached through the main window's windows member. Each dialog the
// window raises is answered in advance through QueuedAnswers, so every answer must be queued
// before the action that asks for it.
class TestItemList : public MainWindowTest
{
    Q_OBJECT

    TForm4 *list() const { return form->windows.form4; }
    // Saved lists are written here, under the test's home, as name.qaima files.
    QString folder() const { return home->path() + QStringLiteral("/ririr_i2.5/qaima"); }

    // Shows the window without blocking the test.
    TForm4 *shown()
    {
        list()->show();
        return list();
    }

    // Types a text into the entry box and presses Enter.
    void type(const QString &text)
    {
        list()->Edit1->setFocus();
        list()->Edit1->setText(text);
        QTest::keyClick(list()->Edit1, Qt::Key_Return);
    }

private slots:
    void init()
    {
        startQueued();
    }
    // Hides the window and resets the queued answers and the cancel-unqueued switch, so leftovers
    // of a failed test can't answer the next test's boxes.
    void cleanup()
    {
        list()->hide();
        QueuedAnswers::setCancelUnqueued(false);
        QueuedAnswers::clear();
    }

    void wordSortItemsReachTheList()
    {
        ResultWindow *w = form->windows.form3;
        ResultFill f;
        f.caption = QStringLiteral("test");
        // The verse texts in column 4 of the main table's first two data rows are tallied into
        // word rows for the result window.
        const QString text = grid()->Cells(4, 1) + QLatin1Char(' ') + grid()->Cells(4, 2);
        f.rows = Results::fromTally(Words::tally(text), false);
        w->fill(f);
        w->show();
        QStringList rows;
        for (const Results::Row &r : w->rows())
            rows << r.item;

        // A double-click offers one item: added once, refused the second time.
        w->StringGrid1->setRow(2);
        // Grid row 2 is the second data row, which is why the item offered is rows[1].
        w->StringGrid1DblClick();
        QCOMPARE(list()->items(), QStringList{rows[1]});
        QCOMPARE(form->Edit1->text(), rows[1]);
        // The second double-click raises the duplicate message, so its answer must be queued
        // first.
        QueuedAnswers::message();
        w->StringGrid1DblClick();
        QCOMPARE(texts(QueuedAnswers::takeShown()), QStringList{QStringLiteral("سَبق وأن أضِيفت")});
        QCOMPARE(list()->items(), QStringList{rows[1]});

        // Add all: the others follow in table order, and the list shows itself (verse mode).
        QStringList seen;
        QString count;
        // Add all shows the list modally. The handler reads the items and the count label while
        // the list is open, then closes it so trigger returns.
        onModal([&](QWidget *m) {
            if (auto *l = qobject_cast<TForm4 *>(m)) {
                seen = l->items();
                count = l->Label1->text();
                l->close();
            }
        });
        w->N18->trigger();
        // The item already listed stays first, and the remaining rows follow in table order
        // without it.
        QStringList expected{rows[1]};
        for (const QString &r : rows)
            if (r != rows[1])
                expected << r;
        QCOMPARE(seen, expected);
        QCOMPARE(count, QString::number(rows.size()));
        // The options of a word search were set.
        QVERIFY(list()->RadioButton2->isChecked());
        w->close();

        // A list of phrases refuses words.
        list()->ma7w();
        // After ma7w, the list holds a single phrase, and adding words to it is refused as a
        // whole, leaving the list unchanged.
        list()->appendAll({QStringLiteral("قال الله")});
        QueuedAnswers::message();
        w->N18->trigger();
        QCOMPARE(texts(QueuedAnswers::takeShown()),
                 QStringList{QStringLiteral("لا تستطيع إضافة كلمات إلى عبارات ولا تستطيع العكس")});
        QCOMPARE(list()->items(), QStringList{QStringLiteral("قال الله")});
    }

    void typedItemsFollowTheAddRules()
    {
        shown();
        // The entry box starts with the placeholder text, and typing the placeholder itself adds
        // nothing.
        QCOMPARE(list()->Edit1->text(), TForm4::kPlaceholder);
        type(TForm4::kPlaceholder);
        QVERIFY(list()->isEmpty());
        type(QStringLiteral("قال الله"));
        type(QStringLiteral("رب العالمين"));
        QCOMPARE(list()->Label1->text(), QStringLiteral("2"));
        QVERIFY(list()->Edit1->text().isEmpty());
        // CheckBox1 is enabled only while the list has items; clearing the list disables it again.
        QVERIFY(list()->CheckBox1->isEnabled());

        struct Refusal {
            QString text, message;
        };
        // The three refusals are a single word added to a list of phrases, a phrase containing ؟,
        // and a duplicate. Each gives exactly one message and leaves both items in place.
        const Refusal refusals[] = {
            {QStringLiteral("قال"), QStringLiteral("لا تستطيع إضافة كلمات إلى عبارات ولا تستطيع العكس")},
            {QStringLiteral("ق؟ل الله"), QStringLiteral("آسف لا يمكن التعامل مع الرمز ؟ في هذه القائمة")},
            {QStringLiteral("رب العالمين"), QStringLiteral("سَبق وأن أضِيفت")},
        };
        for (const Refusal &r : refusals) {
            QueuedAnswers::message();
            type(r.text);
            QCOMPARE(texts(QueuedAnswers::takeShown()), QStringList{r.message});
            QCOMPARE(list()->items(), (QStringList{QStringLiteral("قال الله"), QStringLiteral("رب العالمين")}));
        }
        // The duplicate became the only selected item.
        QCOMPARE(list()->ListBox1->selectedItems().size(), 1);
        QCOMPARE(list()->ListBox1->selectedItems()[0]->text(), QStringLiteral("رب العالمين"));

        // "+" jumps to the entry box; "-" clears the list and never reaches the entry box.
        list()->Edit1->setText(QStringLiteral("abc"));
        // The text is deselected first, so that selected text afterwards proves "+" moved to the
        // entry box and selected its contents.
        list()->Edit1->deselect();
        QTest::keyClick(list()->ListBox1, Qt::Key_Plus);
        QCOMPARE(list()->Edit1->selectedText(), QStringLiteral("abc"));
        QTest::keyClicks(list()->Edit1, QStringLiteral("-"));
        QVERIFY(list()->isEmpty());
        QVERIFY(list()->Label1->text().isEmpty());
        QVERIFY(!list()->Edit1->text().contains(QLatin1Char('-')));
        QVERIFY(!list()->CheckBox1->isEnabled());
    }

    void listEditsAndThePopupRules()
    {
        shown();
        // The popup handler recomputes which actions are enabled, so it is called again after each
        // change before the states are checked.
        list()->PopupMenu1Popup();
        // On an empty list, these actions are disabled, while N19 and N23 stay available.
        for (QAction *a : {list()->N14, list()->N9, list()->N7, list()->N110, list()->N43})
            QVERIFY(!a->isEnabled());
        QVERIFY(list()->N19->isEnabled());
        QVERIFY(list()->N23->isEnabled());

        list()->appendAll({QStringLiteral("كَتَبَ"), QStringLiteral("قال"), QStringLiteral("َ"), QStringLiteral("رب")});
        list()->PopupMenu1Popup();
        QVERIFY(list()->N22->isEnabled());
        // N10 stays disabled with nothing selected, and its caption names words here and phrases
        // once the list holds a phrase.
        QVERIFY(!list()->N10->isEnabled());
        QCOMPARE(list()->N10->text(), QStringLiteral("استثناء العناصر المحددة"));

        // Exclude with nothing selected changes nothing; exclude the selected ones.
        list()->ListBox1->clearSelection();
        // Calling the slot directly, past the disabled action, still removes nothing when nothing
        // is selected.
        list()->N10Click();
        QCOMPARE(list()->items().size(), 4);
        list()->ListBox1->item(1)->setSelected(true);
        list()->ListBox1->item(3)->setSelected(true);
        // Items 1 and 3 are removed, leaving items 0 and 2.
        list()->N10Click();
        QCOMPARE(list()->items(), (QStringList{QStringLiteral("كَتَبَ"), QStringLiteral("َ")}));
        QCOMPARE(list()->Label1->text(), QStringLiteral("2"));

        // Removing diacritics leaves an empty item where one was only a diacritic.
        list()->N22Click();
        // The lone diacritic becomes an empty item that is kept, so the count stays at 2.
        QCOMPARE(list()->items(), (QStringList{QStringLiteral("كتب"), QString()}));
        QCOMPARE(list()->Label1->text(), QStringLiteral("2"));

        // Keep selected with nothing selected empties the list and shows "0".
        list()->ListBox1->clearSelection();
        // With nothing selected, keeping the selected items empties the list, and the label shows
        // "0", unlike the blank label left by "-".
        list()->N16Click();
        QVERIFY(list()->isEmpty());
        QCOMPARE(list()->Label1->text(), QStringLiteral("0"));

        list()->appendAll({QStringLiteral("قال الله")});
        list()->PopupMenu1Popup();
        QCOMPARE(list()->N10->text(), QStringLiteral("استثناء العبارات المحددة"));
    }

    // The complement items: shown while the main table lacks some of its verses (N28) or
    // surahs (N29) and holds a row, disabled with an empty list; each shows what the table
    // lacks in mushaf order, and does nothing where it is not offered.
    void complementItemsShowWhatTheTableLacks_data()
    {
        QTest::addColumn<bool>("verses");
        QTest::addColumn<QVector<int>>("ids");
        // Verse ids run from 1 to 6236 and surah ids from 1 to 114. This set holds every verse but
        // 6236.
        QVector<int> allButLast;
        for (int v = 1; v < 6236; ++v)
            allButLast << v;
        QVector<int> everySurah;
        // The surahs go in descending order, so the table order differs from mushaf order.
        for (int k = 114; k >= 1; --k)
            everySurah << k;
        QTest::newRow("three verses") << true << QVector<int>{255, 2, 77};
        QTest::newRow("every verse but the last") << true << allButLast;
        QTest::newRow("every verse") << true << (allButLast + QVector<int>{6236});
        QTest::newRow("no verse found") << true << QVector<int>{};
        QTest::newRow("two surahs") << false << QVector<int>{114, 2};
        QTest::newRow("every surah") << false << everySurah;
        QTest::newRow("no surah found") << false << QVector<int>{};
    }
    void complementItemsShowWhatTheTableLacks()
    {
        QFETCH(bool, verses);
        QFETCH(QVector<int>, ids);
        const int size = verses ? 6236 : 114;
        // The mode's button is pressed first, then the ids are shown in the table as a saved list.
        if (verses)
            form->BitBtn3Click();
        else
            form->BitBtn2Click();
        form->showSavedList(verses, ids);
        auto tableIds = [this] {
            QVector<int> out;
            for (const TableRowRef &r : form->tableRows())
                out << r.id;
            return out;
        };
        QCOMPARE(tableIds(), ids);
        QVector<int> lacking;
        // Ascending ids not in the table, that is mushaf order. Three verses {255, 2, 77} leave
        // 6233 lacking.
        for (int i = 1; i <= size; ++i)
            if (!ids.contains(i))
                lacking << i;
        // The item is offered only with at least one row and at least one id lacking, so "every
        // verse", "every surah" and the empty cases all hide it.
        const bool offered = !ids.isEmpty() && !lacking.isEmpty();
        QAction *own = verses ? list()->N28 : list()->N29;
        QAction *other = verses ? list()->N29 : list()->N28;

        shown();
        list()->PopupMenu1Popup();
        QCOMPARE(own->isVisible(), offered);
        QVERIFY(!other->isVisible());
        QVERIFY(!own->isEnabled());  // the list is empty
        list()->appendAll({QStringLiteral("قال")});
        list()->PopupMenu1Popup();
        QCOMPARE(own->isVisible(), offered);
        QVERIFY(!other->isVisible());
        QCOMPARE(own->isEnabled(), offered);  // a hidden item is not enabled either

        other->trigger();  // the other mode's item changes nothing
        QCOMPARE(tableIds(), ids);
        if (offered)
            form->RadioGroup1->setItemIndex(4);  // sorted by words: the complement comes in mushaf order
        own->trigger();
        QCOMPARE(tableIds(), offered ? lacking : ids);
        if (offered) {
            QCOMPARE(form->RadioGroup1->ItemIndex(), 0);
            // The summary starts with the mode word and the number of lacking ids, for example
            // 6233 after three verses.
            QVERIFY(form->Label2->text().startsWith(
                (verses ? QStringLiteral("الآيات ") : QStringLiteral("السور ")) + QString::number(lacking.size())));
        }
    }

    // The calculator item is offered with an empty list too, and follows the rule of every
    // calculator item.
    void theCalculatorItemStartsTheCalculator()
    {
        shown();
        list()->PopupMenu1Popup();
        QVERIFY(list()->N21->isVisible());
        QVERIFY(list()->N21->isEnabled());
        checkCalculatorItem(list()->N21);
    }

    void optionsFollowTheMainWindow()
    {
        // The first script has no diacritics: no exact search there.
        form->N88->setChecked(true);
        shown();
        QVERIFY(!list()->CheckBox2->isEnabled());
        QVERIFY(list()->CheckBox4->isChecked());
        QCOMPARE(list()->CheckBox4->text(), QStringLiteral("الآيات المعروضة"));
        list()->hide();
        form->N88->setChecked(false);
        form->N5->trigger();  // Hafs text with diacritics
        shown();
        QVERIFY(!list()->CheckBox4->isChecked());
        QVERIFY(list()->CheckBox2->isEnabled());
        list()->CheckBox2->setChecked(true);
        // CheckBox2 writes through to the global Unit1::motabik.
        QVERIFY(Unit1::motabik);
        // Exact search turns CheckBox3 off and disables it, and it leaves the main window's N133
        // unchecked.
        QVERIFY(!list()->CheckBox3->isChecked() && !list()->CheckBox3->isEnabled());
        QVERIFY(!form->N133->isChecked());
        list()->CheckBox4->setChecked(true);
        // Checking CheckBox4 checks N88 in the main window, the reverse of how the list first took
        // its state from N88.
        QVERIFY(form->N88->isChecked());
    }

    void savedListsKeepTheirNamesInTheirFolder()
    {
        shown();
        list()->appendAll({QStringLiteral("قال"), QStringLiteral("رب")});
        // N9Click asks for the name in a text box, so the name is queued before the click.
        QueuedAnswers::text(QStringLiteral("أولى"));
        list()->N9Click();
        QCOMPARE(texts(QueuedAnswers::takeShown()), QStringList{QStringLiteral("اختر إسم لهذه القائمة")});
        // The file is named after the list with .qaima added and is written as UTF-8 with a
        // byte-order mark, with CRLF after every item, the last one included.
        QCOMPARE(bytes(folder() + QStringLiteral("/أولى.qaima")),
                 QByteArray("\xEF\xBB\xBF") + QStringLiteral("قال\r\nرب\r\n").toUtf8());
        QCOMPARE(names(list()->ListBox2), QStringList{QStringLiteral("أولى")});
        // The names box stays hidden until N11 shows it.
        QVERIFY(!list()->ListBox2->isVisible());

        struct Refused {
            QString name, message;
        };
        // Names with a leading or trailing blank, a name that climbs out of the folder, an
        // existing name, and the same contents under a new name are each refused.
        const Refused refused[] = {
            {QStringLiteral(" أولى"), QStringLiteral("الاسم لا يبدأ بفراغ ولا ينتهي به")},
            {QStringLiteral("ثانية "), QStringLiteral("الاسم لا يبدأ بفراغ ولا ينتهي به")},
            {QStringLiteral("../ثانية"), Tri::kUnsafeNameMessage},
            {QStringLiteral("أولى"), QStringLiteral("هذا الاسم موجود سابقا")},
            {QStringLiteral("ثانية"), QStringLiteral("هذه القائمة سبق وأن حُفظت")},
        };
        for (const Refused &r : refused) {
            QueuedAnswers::text(r.name);
            QueuedAnswers::message();
            list()->N9Click();
            // The first shown box is the name prompt, so the refusal is the second.
            QCOMPARE(texts(QueuedAnswers::takeShown()).value(1), r.message);
        }
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("أولى.qaima")});
        // The name with "../" writes nothing into the home folder either.
        QCOMPARE(QDir(home->path()).entryList(QDir::Files), QStringList());
        // An empty answer cancels without a message.
        QueuedAnswers::text(QString());
        list()->N9Click();
        // An empty name answer shows only the prompt and saves nothing.
        QCOMPARE(QueuedAnswers::takeShown().size(), 1);

        // A second list, shown in the names box, loaded by a click, deleted by Delete.
        list()->N7Click();
        list()->appendAll({QStringLiteral("رب العالمين")});
        list()->N11->trigger();
        QVERIFY(list()->ListBox2->isVisible());
        QueuedAnswers::text(QStringLiteral("ثانية"));
        list()->N9Click();
        QueuedAnswers::takeShown();
        QCOMPARE(names(list()->ListBox2).size(), 2);
        const int first = int(names(list()->ListBox2).indexOf(QStringLiteral("أولى")));
        // A click on a saved name loads that list in place of the current one.
        QTest::mouseClick(list()->ListBox2->viewport(), Qt::LeftButton, {},
                          list()->ListBox2->visualItemRect(list()->ListBox2->item(first)).center());
        QCOMPARE(list()->items(), (QStringList{QStringLiteral("قال"), QStringLiteral("رب")}));
        QCOMPARE(list()->Label1->text(), QStringLiteral("2"));
        list()->ListBox2->setFocus();
        list()->ListBox2->setCurrentRow(first);
        // Delete removes both the file and its name. Deleting the last name hides the box and
        // clears its tooltip.
        QTest::keyClick(list()->ListBox2, Qt::Key_Delete);
        QCOMPARE(names(list()->ListBox2), QStringList{QStringLiteral("ثانية")});
        QVERIFY(!QFile::exists(folder() + QStringLiteral("/أولى.qaima")));
        QTest::keyClick(list()->ListBox2, Qt::Key_Delete);
        QVERIFY(!list()->ListBox2->isVisible());
        QVERIFY(list()->ListBox2->toolTip().isEmpty());
    }

    void failedWritesAreToldAndKeepTheOldFile()
    {
        shown();
        // The item is 300 letters, 600 bytes in UTF-8, well over the 64 bytes given to
        // FileSizeLimit. The inner block ends the limit before the checks.
        list()->appendAll({QString(300, QChar(0x0628))});
        {
            FileSizeLimit full(64);
            QVERIFY(full.ok());
            QueuedAnswers::text(QStringLiteral("طويلة"));
            QueuedAnswers::message();
            list()->N9Click();
        }
        QCOMPARE(texts(QueuedAnswers::takeShown()).value(1), QStringLiteral("تعذر حفظ القائمة\nطويلة"));
        // A failed save leaves no file in the folder, hidden ones included.
        QVERIFY(QDir(folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());

        // The export replaces an older file only when it could write the whole list.
        const QString target = home->path() + QStringLiteral("/export.txt");
        QVERIFY(TextFile::writeLines(target, {QStringLiteral("old")}, true));
        const QByteArray before = bytes(target);
        {
            FileSizeLimit full(64);
            // The save answer names "export" with filter index 2, and the write goes to
            // export.txt, the file created just before.
            QueuedAnswers::save(home->path() + QStringLiteral("/export"), 2);
            QueuedAnswers::question(true);
            QueuedAnswers::message();
            list()->N14Click();
        }
        const QList<QueuedAnswers::Shown> shownBoxes = QueuedAnswers::takeShown();
        // Three boxes appear: the save dialog, the replace question answered yes, and the failure
        // message.
        QCOMPARE(shownBoxes.size(), 3);
        QCOMPARE(shownBoxes[2].box, QueuedAnswers::Box::Message);
        QCOMPARE(bytes(target), before);

        // Written when there is room: UTF-8 with its mark, one item per line.
        list()->N7Click();
        list()->appendAll({QStringLiteral("قال"), QStringLiteral("رب")});
        QueuedAnswers::save(home->path() + QStringLiteral("/export"), 2);
        QueuedAnswers::question(true);
        list()->N14Click();
        QueuedAnswers::takeShown();
        QCOMPARE(bytes(target), QByteArray("\xEF\xBB\xBF") + QStringLiteral("قال\r\nرب\r\n").toUtf8());
    }

    void importKeepsEveryLine()
    {
        shown();
        const QString path = home->path() + QStringLiteral("/in.txt");
        // Duplicates, a phrase among words, and ؟ are all refused when typed, but import keeps
        // every line as it stands.
        QVERIFY(TextFile::writeLines(path, {QStringLiteral("قال"), QStringLiteral("قال الله"), QStringLiteral("قال"),
                                            QStringLiteral("؟")}, true));
        list()->importFile(path);
        QCOMPARE(list()->items(), (QStringList{QStringLiteral("قال"), QStringLiteral("قال الله"), QStringLiteral("قال"),
                                               QStringLiteral("؟")}));
        QCOMPARE(list()->Label1->text(), QStringLiteral("4"));
        QueuedAnswers::message();
        list()->importFile(home->path() + QStringLiteral("/missing.txt"));
        QCOMPARE(texts(QueuedAnswers::takeShown()), QStringList{QStringLiteral("هذا الملف لا وجود له")});
        // A missing file gives its message and leaves the four items in place.
        QCOMPARE(list()->items().size(), 4);
    }

    void phrasesGoToComparisonAsWords()
    {
        shown();
        list()->appendAll({QStringLiteral("قال الله"), QStringLiteral("رب العالمين")});
        // N111 sends the list to group 2 of the comparison window, where phrases take the word
        // headers and each row gets its number.
        list()->N111->trigger();
        Tmo9raana *c = form->windows.mo9raana;
        QCOMPARE(c->StringGrid[2]->Cells(1, 0), QStringLiteral("الكلمة"));
        QCOMPARE(c->StringGrid[2]->Cells(2, 0), QStringLiteral("رقم الكلمة"));
        QCOMPARE(c->StringGrid[2]->Cells(1, 2), QStringLiteral("رب العالمين"));
        QCOMPARE(c->StringGrid[2]->Cells(2, 2), QStringLiteral("2"));
        QCOMPARE(c->Label[2]->text(), QStringLiteral("المجموعة 2\n كلمتين إثنتين"));
        QCOMPARE(c->BitBtn[2]->text(), QStringLiteral("إرسال إلى ملف إكسل"));
    }
};

QTEST_MAIN(TestItemList)
#include "tst_itemlist.moc"
