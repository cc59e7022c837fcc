// The search box, the corpus and table-only searches, the search options and the
// between-verses window, driven through the main window.
#include "BetweenVersesWindow.h"
#include "Corpus.h"
#include "Globals.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "Options.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"
#include "Tri.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "Keys.h"
#include "Modal.h"

#include "LiteralCount.h"
#include "MainWindowTest.h"

#include <functional>
#include <memory>


class TestSearch : public MainWindowTest
{
    Q_OBJECT

    // Types the phrase into the search box and presses Enter (with Ctrl for the table).
    void search(const QString &phrase, bool tableOnly = false)
    {
        form->Edit1->setText(phrase);
        QTest::keyClick(form->Edit1, Qt::Key_Return, tableOnly ? Qt::ControlModifier : Qt::NoModifier);
    }

    // Runs a command that must show the message box; returns its message.
    QString messageOf(const std::function<void()> &command)
    {
        QueuedAnswers::message();
        command();
        const QList<QueuedAnswers::Shown> shown = QueuedAnswers::takeShown();
        QueuedAnswers::clear();   // no message shown: the answer is still queued
        if (shown.size() != 1 || shown[0].box != QueuedAnswers::Box::Message)
            return QString();
        return shown[0].text;
    }

    // Whether any character of the display box shows the match colour.
    bool anyColoured() const
    {
        for (QTextBlock b = form->RichEdit1->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().foreground().color() == QColor(255, 0, 0))
                    return true;
        return false;
    }

    // The summary line of form S3 over the rows now in the table.
    QString expectedS3(qint64 hits) const
    {
        qint64 words = 0, letters = 0, verses = 0;
        for (int r = 1; r < grid()->RowCount(); ++r) {
            words += grid()->Cells(5, r).toLongLong();
            letters += grid()->Cells(6, r).toLongLong();
            verses += grid()->Cells(4, r).toLongLong();
        }
        const QString tail = QStringLiteral("    الكلمات ") + QString::number(words) + QStringLiteral("    الحروف ")
                             + QString::number(letters);
        if (Unit1::ayat)
            return QStringLiteral("النتائج ") + QString::number(hits) + QStringLiteral("    الآيات ")
                   + QString::number(grid()->RowCount() - 1) + tail;
        return QStringLiteral("النتائج ") + QString::number(hits) + QStringLiteral("     السور ")
               + QString::number(grid()->RowCount() - 1) + QStringLiteral("    الآيات ") + QString::number(verses) + tail;
    }

    const QString kIdle = QStringLiteral("إضغط (+) لبحث جديد");

    // The largest pixel size from 37 down to 12 at which the idle text, in the face given, fits
    // the box with 12 pixels to spare, else 12: every size tried.
    int largestFitting(const QLineEdit *box, QFont face) const
    {
        const int room = box->contentsRect().width() - 12;
        for (int px = 37; px > 12; --px) {
            face.setPixelSize(px);
            if (QFontMetrics(face).horizontalAdvance(kIdle) <= room)
                return px;
        }
        return 12;
    }

private slots:
    void corpusSearchListsTheVersesInMushafOrder()
    {
        start();
        const QString phrase = QStringLiteral("الرحيم");
        QStringList keys;
        qint64 hits = 0;
        for (int v = 1; v <= Corpus::kVerses; ++v) {
            const int n = literalCount(corpus().verse(v), phrase);
            if (n > 0) {
                keys << QString::number(v);
                hits += n;
            }
        }
        form->RadioGroup1->setItemIndexSilently(4);
        search(phrase);
        QCOMPARE(grid()->RowCount(), int(keys.size()) + 1);
        for (int r = 1; r < grid()->RowCount(); ++r) {
            QCOMPARE(grid()->Cells(0, r), keys[r - 1]);
            QCOMPARE(grid()->Cells(1, r), QString::number(r));
        }
        QCOMPARE(grid()->Cells(3, 3), QStringLiteral("37"));  // 2:37 follows 1:1 and 1:3
        QCOMPARE(form->RadioGroup1->ItemIndex(), 0);
        QCOMPARE(form->RadioGroup1->count(), 8);              // the repetition column is on
        QCOMPARE(grid()->ColCount(), 9);
        QCOMPARE(grid()->Row(), 1);
        QCOMPARE(form->RichEdit1->toPlainText(), grid()->Cells(4, 1));
        QCOMPARE(Unit1::ze, expectedS3(hits));
        QCOMPARE(form->Label2->text(), Unit1::ze);
        QCOMPARE(Unit1::s, phrase);
        QCOMPARE(Unit1::j, int(phrase.size()));
        QCOMPARE(Unit1::s_hifdh, phrase);
        QCOMPARE(Unit1::n, 0);
        QVERIFY(!Unit1::tantahi);
        QVERIFY(form->BitBtn3->isEnabled());

        // Surah mode: the surahs that hold it, same number of occurrences.
        form->BitBtn2Click();
        search(phrase);
        int surahs = 0;
        for (int k = 1; k <= 114; ++k)
            surahs += literalCount(corpus().souar[k], phrase) > 0;
        QCOMPARE(grid()->RowCount(), surahs + 1);
        QCOMPARE(grid()->Cells(1, 1), QStringLiteral("1"));
        QCOMPARE(Unit1::ze, expectedS3(hits));
    }

    void refusedPhrasesKeepTheSearchState()
    {
        start();
        search(QStringLiteral("الرحمن"));
        const int rows = grid()->RowCount();
        const QString line = Unit1::ze;
        struct Case { QString phrase; bool tableOnly; };
        const Case cases[] = {{QString(), false}, {QStringLiteral("إضغط (+) لبحث جديد"), false},
                              {QString(), true}, {QStringLiteral("إضغط (+) لبحث جديد"), true}};
        for (const Case &c : cases) {
            const QString shown = messageOf([&] { search(c.phrase, c.tableOnly); });
            QCOMPARE(shown, QStringLiteral("أكتب نصا للبحث عنه"));
            QCOMPARE(Unit1::s, QStringLiteral("الرحمن"));
            QCOMPARE(Unit1::j, 6);
            QCOMPARE(grid()->RowCount(), rows);
            QCOMPARE(Unit1::ze, line);
            QCOMPARE(form->Edit1->selectedText(), c.phrase);
        }
    }

    void noResultKeepsOneNumberedRow()
    {
        start();
        // A corpus search leaves the repetition column as it was...
        search(QStringLiteral("ظظظ"));
        QCOMPARE(grid()->RowCount(), 2);
        QCOMPARE(grid()->Cells(1, 1), QStringLiteral("1"));
        QVERIFY(grid()->Cells(4, 1).isEmpty());
        QCOMPARE(form->Label2->text(), QStringLiteral("لا يوجد نتائج"));
        QVERIFY(form->RichEdit1->toPlainText().isEmpty());
        QCOMPARE(form->RadioGroup1->count(), 7);
        // ...and a table-only search on the empty table is refused.
        QCOMPARE(messageOf([&] { search(QStringLiteral("الله"), true); }), QStringLiteral("لا يوجد آيات لتبحث فيها"));

        // A table-only search that finds nothing switches it on.
        form->BitBtn3Click();
        QCOMPARE(form->RadioGroup1->count(), 7);
        search(QStringLiteral("ظظظ"), true);
        QCOMPARE(grid()->RowCount(), 2);
        QCOMPARE(form->RadioGroup1->count(), 8);
        QCOMPARE(form->Label2->text(), QStringLiteral("لا يوجد نتائج"));
        form->BitBtn2Click();
        search(QStringLiteral("ظظظ"));
        QCOMPARE(grid()->Cells(0, 1), QStringLiteral("1"));
        QCOMPARE(messageOf([&] { search(QStringLiteral("الله"), true); }), QStringLiteral("لا يوجد سور لتبحث فيها"));
    }

    void tableOnlySearchKeepsTheRowOrderAndSortChoice()
    {
        start();
        search(QStringLiteral("الرحمن"));
        // Reverse the rows and mark a sort choice, as a sort would leave them.
        grid()->beginUpdate();
        Tri::retri_aya(grid()->store());
        grid()->endUpdate();
        form->RadioGroup1->setItemIndexSilently(3);
        QStringList order;
        qint64 hits = 0;
        for (int r = 1; r < grid()->RowCount(); ++r) {
            const int n = literalCount(grid()->Cells(4, r), QStringLiteral("الرحيم"));
            if (n > 0) {
                order << grid()->Cells(0, r);
                hits += n;
            }
        }
        QVERIFY(order.size() >= 2);
        search(QStringLiteral("الرحيم"), true);  // Ctrl+Enter
        QCOMPARE(grid()->RowCount(), int(order.size()) + 1);
        for (int r = 1; r < grid()->RowCount(); ++r) {
            QCOMPARE(grid()->Cells(0, r), order[r - 1]);
            QCOMPARE(grid()->Cells(1, r), QString::number(r));
        }
        QCOMPARE(form->RadioGroup1->ItemIndex(), 3);
        QCOMPARE(Unit1::ze, expectedS3(hits));
        QVERIFY(!Unit1::na3am);

        // With the table-only item checked, Enter and the button search the table too.
        form->N88->trigger();
        QVERIFY(form->N88->isChecked());
        const int before = grid()->RowCount();
        search(QStringLiteral("الرحيم"));
        QCOMPARE(grid()->RowCount(), before);
        form->Edit1->setText(QStringLiteral("الله"));
        form->BitBtn1->click();
        QVERIFY(grid()->RowCount() <= before);
        for (int r = 1; r < grid()->RowCount(); ++r)
            QVERIFY(order.contains(grid()->Cells(0, r)));
    }

    void optionInterlocks()
    {
        start();
        QVERIFY(!form->N156->isChecked() && !form->N104->isChecked() && !form->N130->isChecked());
        QVERIFY(form->N133->isChecked() && !form->h1->isChecked() && !form->N129->isChecked());
        QVERIFY(Unit1::talwee && !Unit1::motabik && !Unit1::baht_mostakil && !Unit1::tadakhul);
        QCOMPARE(form->PopupMenu3->actions(),
                 (QList<QAction *>{form->N88, form->N156, form->N104, form->N130, form->N133, form->h1, form->N129}));

        // Exact search switches the optional shadda off, and back on.
        form->N156->trigger();
        QVERIFY(Unit1::motabik && !form->N133->isChecked() && !Unit1::talwee);
        form->N156->trigger();
        QVERIFY(!Unit1::motabik && form->N133->isChecked() && Unit1::talwee);
        // Independent search brings independent colouring with it.
        form->N104->trigger();
        QVERIFY(form->N130->isChecked() && Unit1::talween_mostakil && Unit1::baht_mostakil);
        form->N130->trigger();
        QVERIFY(!Unit1::talween_mostakil && Unit1::baht_mostakil);
        form->h1->trigger();
        QVERIFY(Unit1::tadakhul);
        // Cross-verse search unchecks and disables the table-only item.
        form->N88->trigger();
        form->N129->trigger();
        QVERIFY(!form->N88->isChecked() && !form->N88->isEnabled());
        form->N129->trigger();
        QVERIFY(form->N88->isEnabled());

        // The menu on opening: no exact search without diacritics.
        form->N156->setChecked(true);
        form->PopupMenu3Popup();
        QVERIFY(!form->N156->isChecked() && !form->N156->isEnabled() && !form->N133->isEnabled());
        QVERIFY(form->N88->text().startsWith(QStringLiteral("تفعيل البحث في الآيات")));
        form->N5->trigger();  // Hafs
        form->PopupMenu3Popup();
        form->N156->trigger();
        form->PopupMenu3Popup();
        QVERIFY(form->N156->isEnabled() && form->N156->isChecked() && !form->N133->isEnabled());
        form->BitBtn2Click();
        form->PopupMenu3Popup();
        QCOMPARE(form->N88->text(),
                 QStringLiteral("تفعيل البحث في سُور الجدول فقط  Ctrl+Enter  و الإحصاء في السورة المحددة فقط "));
        QCOMPARE(form->N129->text(), QStringLiteral("تفعيل البحث بين السُور  ( يخص كل سُور القرآن الكريم )"));

        // A new window starts with the options as above, whatever the last one had.
        start();
        QVERIFY(Unit1::talwee && !Unit1::motabik && !Unit1::baht_mostakil && !Unit1::tadakhul);
        QVERIFY(!Unit1::talween_mostakil);
    }

    // The full lists of F3 and F4 show nothing of the last search coloured: neither the
    // search text, nor a phrase list, nor an end-anchored phrase.
    void fullFillsForgetTheColouringOfTheLastSearch_data()
    {
        QTest::addColumn<int>("state");  // 0 search text, 1 phrase list, 2 end-anchored
        QTest::newRow("search text") << 0;
        QTest::newRow("phrase list") << 1;
        QTest::newRow("end anchored") << 2;
    }

    void fullFillsForgetTheColouringOfTheLastSearch()
    {
        QFETCH(int, state);
        start();
        const QString word = QStringLiteral("الله");
        search(word);
        QCOMPARE(grid()->Cells(0, 1), QStringLiteral("1"));  // "بسم الله الرحمن الرحيم"
        if (state == 1) {
            Unit1::ar3ibara2 = QStringList{QString(), word};
            Unit1::n = 1;
        } else if (state == 2) {
            Unit1::tantahi = true;
            Unit1::zi = 4;
        }
        form->zubrani_5(1);
        QVERIFY(anyColoured());

        QTest::keyClick(grid(), Qt::Key_F3);
        QCOMPARE(grid()->RowCount(), Corpus::kVerses + 1);
        QCOMPARE(form->RichEdit1->toPlainText(), corpus().verse(1));
        QVERIFY(!anyColoured());
        // Nor any later verse that holds the word.
        int later = 2;
        while (!corpus().verse(later).contains(word))
            ++later;
        grid()->setRow(later);
        QCOMPARE(form->RichEdit1->toPlainText(), corpus().verse(later));
        QVERIFY(!anyColoured());

        // F4 leaves no colouring state behind either, whatever the search left.
        search(word);
        Unit1::n = state == 1 ? 1 : 0;
        Unit1::tantahi = state == 2;
        QTest::keyClick(grid(), Qt::Key_F4);
        QCOMPARE(grid()->RowCount(), 115);
        QCOMPARE(Unit1::j, 0);
        QCOMPARE(Unit1::n, 0);
        QVERIFY(!Unit1::tantahi);
    }

    void optionsOpenFromTheArrowBesideTheSearchButton()
    {
        start();
        QVERIFY(form->BitBtn1Arrow->isVisible());
        QVERIFY(form->BitBtn1->menu() == nullptr);  // the button itself still searches
        form->BitBtn1Arrow->click();
        QTRY_VERIFY(form->PopupMenu3->isVisible());
        form->PopupMenu3->close();
    }

    // Without a mouse: Tab from the search box reaches the options arrow, Shift+Tab goes back;
    // Space or Enter on it opens the options, which the arrows and Enter work (the item's
    // command then shows the row again, which puts the focus in the table, from which "+"
    // and Tab come back) and Escape closes, the focus back on the arrow.
    void optionsAreReachedAndWorkedByKeys()
    {
        start();
        QApplication::setActiveWindow(form.get());
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), key, mods);
        };
        const auto toTheArrow = [&] {
            typeText(QApplication::focusWidget(), QStringLiteral("+"));
            QCOMPARE(QApplication::focusWidget(), form->Edit1);
            press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form->BitBtn1Arrow);
        };
        grid()->setFocus();
        toTheArrow();
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form->Edit1);
        press(Qt::Key_Tab);
        QMenu *menu = form->PopupMenu3;
        for (const Qt::Key opener : {Qt::Key_Space, Qt::Key_Return}) {
            // Whole words, two items down past exact search (which needs diacritics), toggled
            // by Enter.
            const bool whole = form->N104->isChecked();
            press(opener);
            QTRY_VERIFY(menu->isVisible());
            QVERIFY(!form->N156->isEnabled());
            QTest::keyClick(menu, Qt::Key_Down);
            QCOMPARE(menu->activeAction(), form->N88);
            QTest::keyClick(menu, Qt::Key_Down);
            QCOMPARE(menu->activeAction(), form->N104);
            QTest::keyClick(menu, Qt::Key_Return);
            QTRY_VERIFY(!menu->isVisible());
            QCOMPARE(form->N104->isChecked(), !whole);
            toTheArrow();
            // Escape closes it with nothing changed.
            press(opener);
            QTRY_VERIFY(menu->isVisible());
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(!menu->isVisible());
            QCOMPARE(form->N104->isChecked(), !whole);
            QVERIFY(!form->N88->isChecked());
            QCOMPARE(QApplication::focusWidget(), form->BitBtn1Arrow);
        }
        QCOMPARE(grid()->RowCount(), Corpus::kVerses + 1);   // Enter on the arrow searched nothing
    }

    void crossVerseSearchFillsTheBetweenVersesWindow()
    {
        start();
        Tbayna_alayate *w = form->windows.bayna_alayate;
        QVERIFY(w);
        QCOMPARE(w->StringGrid1->Cells(0, 6236), QStringLiteral("6236"));
        form->N129->trigger();
        // No blank: the cross-verse pass never starts.
        search(QStringLiteral("العلمين"));
        QVERIFY(!w->isVisible());
        search(QStringLiteral("العلمين الرحمن"));
        QCOMPARE(Unit1::ti, 1);
        QTRY_VERIFY(w->isVisible());
        QCOMPARE(w->Panel1->text(), QStringLiteral("النتائج 1"));
        QCOMPARE(w->StringGrid1->RowCount(), 2);
        QCOMPARE(w->StringGrid1->Cells(1, 1), QStringLiteral("الآية 2 سُورة 001-الفاتحة"));
        QCOMPARE(w->StringGrid1->Cells(2, 1), QStringLiteral("الآية 3 سُورة 001-الفاتحة"));
        QCOMPARE(w->RichEdit1->toPlainText(), w->StringGrid1->Cells(3, 1));
        // Within the verses the phrase is not found.
        QCOMPARE(form->Label2->text(), QStringLiteral("لا يوجد نتائج"));
        w->close();

        // In surah mode only the joins between surahs count.
        form->BitBtn2Click();
        search(QStringLiteral("العلمين الرحمن"));
        QCOMPARE(Unit1::ti, 0);
        QVERIFY(!w->isVisible());
        search(QStringLiteral("الضالين الم"));
        QCOMPARE(Unit1::ti, 1);
        QCOMPARE(w->StringGrid1->Cells(1, 1), QStringLiteral("الآية 7 سُورة 001-الفاتحة"));
        QCOMPARE(w->StringGrid1->Cells(2, 1), QStringLiteral("الآية 1 سُورة 002-البقرة"));
        w->close();

        // Ctrl+Enter runs the table-only search without the cross-verse pass.
        Unit1::ti = 0;
        form->BitBtn3Click();
        search(QStringLiteral("العلمين الرحمن"), true);
        QCOMPARE(Unit1::ti, 0);
        QVERIFY(!w->isVisible());
    }

    void searchBoxFiltersAndEdits()
    {
        start();
        QCOMPARE(form->Edit1->text(), QStringLiteral("إضغط (+) لبحث جديد"));
        form->activateWindow();
        form->Edit1->setFocus();
        QCOMPARE(form->Edit1->selectedText(), form->Edit1->text());
        form->Edit1->clear();
        typeText(form->Edit1, QStringLiteral("ا1.ب/9ت"));
        QCOMPARE(form->Edit1->text(), QStringLiteral("ابت"));

        form->Edit1->setText(QStringLiteral("بِسْمِ اللَّهِ"));
        form->PopupMenu6Popup();
        QVERIFY(form->N155->isEnabled() && form->N202->isEnabled() && form->searchSelectAll->isEnabled());
        QVERIFY(!form->N214->isEnabled());  // first script
        QTest::mouseDClick(form->Edit1, Qt::LeftButton);
        QCOMPARE(form->Edit1->text(), QStringLiteral("بسم الله"));
        form->N202->trigger();
        QCOMPARE(form->Edit1->text(), QStringLiteral("بسمالله"));
        form->PopupMenu6Popup();
        QVERIFY(!form->N155->isEnabled() && !form->N202->isEnabled());
        form->N5->trigger();
        form->PopupMenu6Popup();
        QVERIFY(form->N214->isEnabled() && form->N215->isEnabled());
        form->Edit1->setCursorPosition(1);
        form->N214->trigger();
        QCOMPARE(form->Edit1->text(), QStringLiteral("ب\u0670سمالله"));
        form->Edit1->clear();
        form->PopupMenu6Popup();
        QVERIFY(!form->searchSelectAll->isEnabled());

        // Entering the box takes the display box's selection.
        QTextCursor cur(form->RichEdit1->document());
        cur.setPosition(0);
        cur.setPosition(3, QTextCursor::KeepAnchor);
        form->RichEdit1->setTextCursor(cur);
        form->RichEdit1->setFocus();
        form->Edit1->setFocus();
        QCOMPARE(form->Edit1->text(), corpus().verse(1).left(3));
        QCOMPARE(form->Edit1->selectedText(), form->Edit1->text());
    }

    // The search box's face follows its width: the largest pixel size from 37 down to 12 at
    // which the idle text fits with 12 pixels to spare, else 12. The expected size is found by
    // trying every size; the widths are those at which each size just fits and one pixel
    // narrower, then boxes narrower and wider than any. Space added between the letters makes
    // the small sizes wider for their size than 37, taken away narrower: the face is fitted
    // whatever the box's face is.
    void searchBoxFontIsTheLargestThatFits_data()
    {
        QTest::addColumn<int>("spacing");
        QTest::newRow("the box's own face") << 0;
        QTest::newRow("letters 1 pixel closer") << -1;
        QTest::newRow("letters 6 pixels apart") << 6;
        QTest::newRow("letters 20 pixels apart") << 20;
    }
    void searchBoxFontIsTheLargestThatFits()
    {
        QFETCH(int, spacing);
        start();
        QLineEdit *box = form->Edit1;
        QCOMPARE(box->text(), kIdle);
        QFont face = box->font();
        face.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        box->setFont(face);
        auto advance = [this, &face](int px) {
            face.setPixelSize(px);
            return QFontMetrics(face).horizontalAdvance(kIdle);
        };
        const int frame = box->width() - box->contentsRect().width();
        QList<int> widths;
        for (int px = 37; px >= 12; --px)
            widths << advance(px) + 12 + frame << advance(px) + 11 + frame;
        widths << 12 + frame << frame << 3000;

        const int height = box->height();
        for (int w : widths) {
            box->resize(w, height);
            QCOMPARE(box->width(), w);
            const int expected = largestFitting(box, face);
            if (box->font().pixelSize() != expected)
                QFAIL(qPrintable(QStringLiteral("box %1 wide: %2 pixels, %3 expected")
                                     .arg(w).arg(box->font().pixelSize()).arg(expected)));
        }
    }

    // The box is fitted to the width it has once its window is shown: at the tests' size, and
    // as the program's start shows it (maximised, given its normal size first). Either is too
    // narrow for the largest face.
    void searchBoxIsFittedAsItsWindowIsShown_data()
    {
        QTest::addColumn<bool>("asAtStart");
        QTest::newRow("at the tests' size") << false;
        QTest::newRow("as at start") << true;
    }
    void searchBoxIsFittedAsItsWindowIsShown()
    {
        QFETCH(bool, asAtStart);
        showAsAtStart = asAtStart;
        start();
        showAsAtStart = false;
        QLineEdit *box = form->Edit1;
        const int expected = largestFitting(box, box->font());
        QVERIFY(expected < 37);
        QCOMPARE(box->font().pixelSize(), expected);
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
