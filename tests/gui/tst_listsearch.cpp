// The list-driven searches as the windows run them: the item list's verse, surah and word
// searches with their rows, summary and colouring, the cross-verse pass, the verse searches of
// the word-sort window, and the option rules around them (blank items, the shadda box, the
// table-only box while searching across verses).
#include "BetweenVersesWindow.h"
#include "Globals.h"
#include "ItemListWindow.h"
#include "Letters.h"
#include "ResultFill.h"
#include "ResultWindow.h"
#include "TRadioGroup.h"
#include "Tri.h"
#include "WordSortWindow.h"
#include "WordTally.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QtTest>

#include "MainWindowTest.h"
#include "ResultWindows.h"

namespace {

// Counts occurrences that do not overlap: each search resumes past the end of the previous match,
// so "aaaa" holds "aa" twice, not three times.
int literalCount(const QString &text, const QString &pattern)
{
    int n = 0;
    for (qsizetype at = text.indexOf(pattern); at >= 0; at = text.indexOf(pattern, at + pattern.size()))
        ++n;
    return n;
}

// Looks up a QAction child of w by objectName. findChild returns null when no child matches.
QAction *action(QWidget *w, const char *name) { return w->findChild<QAction *>(QLatin1String(name)); }

} // namespace

// init runs before every test slot and calls startQueued(), so each slot starts from that setup.
class TestListSearch : public MainWindowTest
{
    Q_OBJECT

    TForm4 *list() const { return form->windows.form4; }

    void type(const QString &text)
    {
        // The item is entered as the user enters it: focus, text, then Return. The list keeps the
        // items in entry order.
        list()->Edit1->setFocus();
        list()->Edit1->setText(text);
        QTest::keyClick(list()->Edit1, Qt::Key_Return);
    }

    void setItems(const QStringList &items)
    {
        // ma7w is called before appendAll, so setItems replaces what the list held rather than
        // adding to it.
        list()->ma7w();
        list()->appendAll(items);
    }

    // The verses of the working text that count(v) accepts (count >= 0), with their counts.
    template <typename Count>
    void expectTable(Count count)
    {
        QVector<int> ids;
        QVector<qint64> counts;
        qint64 total = 0;
        for (int v = 1; v <= Corpus::kVerses; ++v) {
            // count returns -1 to exclude a verse, and 0 or more to keep it with that repetition.
            const qint64 n = count(corpus().verse(v));
            if (n >= 0) {
                ids.append(v);
                counts.append(n);
                total += n;
            }
        }
        QVERIFY(!ids.isEmpty());
        // One header row plus one row per accepted verse, in verse order.
        QCOMPARE(grid()->RowCount(), int(ids.size()) + 1);
        for (int r = 1; r <= ids.size(); ++r) {
            QCOMPARE(grid()->Cells(0, r).toInt(), ids[r - 1]);
            // Column 8 exists only when RadioGroup1 has 8 items. With 7, as for the begins-with
            // searches, the repetition check is skipped.
            if (form->RadioGroup1->count() == 8)
                QCOMPARE(grid()->Cells(8, r).toLongLong(), counts[r - 1]);
        }
        QVERIFY(sequenceIntact());
        // After a search the radio group is back at index 0.
        QCOMPARE(form->RadioGroup1->ItemIndex(), 0);
        if (form->RadioGroup1->count() == 8)
            QVERIFY(form->Label2->text().endsWith(QStringLiteral("    التكرار ") + QString::number(total)));
        QVERIFY(form->Label2->text().startsWith(QStringLiteral("الآيات ") + QString::number(ids.size())
                                                + QStringLiteral("    الكلمات ")));
    }

private slots:
    void init() { startQueued(); }

    void verseSearchesOfTheItemList()
    {
        const QString a = QStringLiteral("الرحمن"), b = QStringLiteral("الله");
        type(b);
        type(a);
        QCOMPARE(list()->items(), (QStringList{b, a}));
        list()->N4->trigger();
        expectTable([&](const QString &v) -> qint64 {
            // At least one item must occur, and the repetition is the sum of both items'
            // occurrences.
            const int n = literalCount(v, a) + literalCount(v, b);
            return n > 0 ? n : -1;
        });
        // The display box colours every item, longest first.
        QCOMPARE(Unit1::n, 2);
        // From index 1 on, ar3ibara2 holds a (6 letters) before b (4 letters).
        QCOMPARE(Unit1::ar3ibara2.mid(1), (QStringList{a, b}));

        list()->N5->trigger();
        expectTable([&](const QString &v) -> qint64 {
            const int x = literalCount(v, a), y = literalCount(v, b);
            // Both items are required; a verse with only one of them is excluded.
            return x > 0 && y > 0 ? x + y : -1;
        });

        // Begins with: no repetition column; the number of items comes from the list.
        setItems({QStringLiteral("قل"), QStringLiteral("يايها")});
        list()->Label1->setText(QStringLiteral("7"));
        list()->N1->trigger();
        QCOMPARE(form->RadioGroup1->count(), 7);
        // Returning 0 keeps a verse without a repetition count, which fits the seven-column
        // layout.
        expectTable([](const QString &v) -> qint64 {
            return v.startsWith(QStringLiteral("قل")) || v.startsWith(QStringLiteral("يايها")) ? 0 : -1;
        });
        QVERIFY(!Unit1::tantahi);
        setItems({QStringLiteral("الرحيم")});
        list()->N2->trigger();
        QVERIFY(grid()->RowCount() > 2);
        // tantahi is false after the begins-with search and true after the one that follows it.
        QVERIFY(Unit1::tantahi);
    }

    void surahModeAndTableRows()
    {
        const QString a = QStringLiteral("الرحمن");
        setItems({a});
        form->BitBtn2Click();
        list()->N27->trigger();
        int surahs = 0;
        for (int k = 1; k <= Tri::kSurahs; ++k)
            surahs += literalCount(corpus().souar[k], a) > 0;
        QCOMPARE(grid()->RowCount(), surahs + 1);
        QVERIFY(form->Label2->text().startsWith(QStringLiteral("السُور ") + QString::number(surahs)));

        // Table-only: the rows of the table, compacted in their order.
        form->BitBtn3Click();
        form->Edit1->setText(QStringLiteral("الله"));
        form->BitBtn1Click();
        form->N88->setChecked(true);
        list()->N4->trigger();
        // The expected rows must contain both the list item and the main search's word, so the
        // list search ran only over the rows the table already held.
        expectTable([&](const QString &v) -> qint64 {
            const int n = literalCount(v, a);
            return n > 0 && v.contains(QStringLiteral("الله")) ? n : -1;
        });
    }

    void crossVersePassForPhrases()
    {
        Tbayna_alayate *w = form->windows.bayna_alayate;
        form->N129->trigger();
        setItems({QStringLiteral("العلمين")});
        list()->N4->trigger();
        QVERIFY(!w->isVisible());  // a list of single words never starts the pass
        setItems({QStringLiteral("العلمين الرحمن")});
        list()->N4->trigger();
        QCOMPARE(Unit1::ti, 1);
        // The window may appear only after events run, so QTRY_VERIFY waits for it.
        QTRY_VERIFY(w->isVisible());
        QCOMPARE(w->StringGrid1->Cells(1, 1), QStringLiteral("الآية 2 سُورة 001-الفاتحة"));
        // The pass's grid names verse 2 of surah 1, while the main label reports no results.
        QCOMPARE(form->Label2->text(), QStringLiteral("لا يوجد نتائج"));
        w->close();
    }

    void blankItemsAreSkippedEverywhere()
    {
        // The add command refuses a blank.
        type(QStringLiteral(" "));
        type(QStringLiteral("   "));
        QVERIFY(list()->isEmpty());
        // An imported list may hold empty and blank items: every search ends and finds what
        // the other items find.
        const QString path = home->path() + QStringLiteral("/items.txt");
        QVERIFY(TextFile::writeLines(path, {QString(), QStringLiteral(" "), QStringLiteral("الرحمن"),
                                            QStringLiteral("   ")}));
        list()->importFile(path);
        // All four items are imported, the empty and blank ones included.
        QCOMPARE(list()->ListBox1->count(), 4);
        const QStringList imported = list()->items();
        for (QAction *a : {list()->N4, list()->N5, list()->N33, list()->N1, list()->N2, list()->N3}) {
            a->trigger();
            const QVector<TableRowRef> found = form->tableRows();
            setItems({QStringLiteral("الرحمن")});
            a->trigger();
            // Each search must find as many rows with the blank items as with the one real item,
            // so blanks neither add matches nor stop the search.
            QCOMPARE(form->tableRows().size(), found.size());
            // The imported list is restored before the next action.
            setItems(imported);
        }
        list()->N4->trigger();
        expectTable([](const QString &v) -> qint64 {
            const int n = literalCount(v, QStringLiteral("الرحمن"));
            return n > 0 ? n : -1;
        });
        // A mark alone is an item like any other (this text has no marks), and so is what
        // removing the diacritics leaves of it.
        setItems({QStringLiteral("\u064E")});
        for (bool stripped : {false, true}) {
            // On the second pass the diacritics are removed first, and each search must still
            // report no results.
            if (stripped)
                list()->N22Click();
            for (QAction *a : {list()->N4, list()->N5, list()->N33, list()->N1, list()->N2, list()->N3}) {
                a->trigger();
                QCOMPARE(form->Label2->text(), QStringLiteral("لا يوجد نتائج"));
            }
        }
    }

    void shaddaBoxFollowsTheMainWindow()
    {
        form->N133->setChecked(false);
        // setChecked alone does not emit triggered, so N133Click is called directly. The list's
        // CheckBox3 must mirror the state when the list is shown.
        form->N133Click();
        list()->show();
        QVERIFY(!list()->CheckBox3->isChecked());
        list()->close();
        form->N133->setChecked(true);
        form->N133Click();
        list()->show();
        QVERIFY(list()->CheckBox3->isChecked());
        list()->close();
    }

    void tableOnlyStaysOffAcrossVerses()
    {
        form->N129->trigger();
        QVERIFY(form->N129->isChecked());
        list()->show();
        QVERIFY(!list()->CheckBox4->isEnabled());
        // With cross-verse search on, CheckBox4 is disabled, and even checking it from code leaves
        // both it and N88 unchecked.
        list()->CheckBox4->setChecked(true);
        QVERIFY(!form->N88->isChecked());
        QVERIFY(!list()->CheckBox4->isChecked());
        list()->close();
        form->N129->trigger();
        list()->show();
        QVERIFY(list()->CheckBox4->isEnabled());
        // Once cross-verse search is off, checking the box turns N88 on.
        list()->CheckBox4->setChecked(true);
        QVERIFY(form->N88->isChecked());
        list()->close();
    }

    void verseSearchesOfTheWordSortWindow()
    {
        ResultWindow *w = form->windows.form3;
        ResultFill fill;
        fill.caption = QStringLiteral("t");
        Words::Tally t;
        t.words = QStringList{QStringLiteral("الله"), QStringLiteral("رب")};
        t.counts = {1, 1};
        t.occurrences = 2;
        // A fill built from a two-word tally gives the word-sort window its rows to search.
        fill.rows = Results::fromTally(t, false);
        w->fill(fill);
        form->BitBtn2Click();  // surah mode: the verse table comes first
        QVERIFY(form->N133->isChecked());
        // N104's state is recorded so the test can show the search leaves it unchanged.
        const bool independent = form->N104->isChecked();
        action(w, "N33")->trigger();
        QVERIFY(Unit1::ayat);
        // Whole words by exact comparison.
        expectTable([](const QString &v) -> qint64 {
            const QStringList words = wordsOf(v);
            const int x = int(words.count(QStringLiteral("الله"))), y = int(words.count(QStringLiteral("رب")));
            return x > 0 && y > 0 ? x + y : -1;
        });
        QCOMPARE(form->N104->isChecked(), independent);
        // The shadda is optional again, as the main window's item says.
        QVERIFY(Unit1::talwee);
        // Row 2 holds the second word, so N39 searches that word alone.
        w->StringGrid1->setRow(2);
        action(w, "N39")->trigger();
        expectTable([](const QString &v) -> qint64 {
            const int n = int(wordsOf(v).count(QStringLiteral("رب")));
            return n > 0 ? n : -1;
        });
        w->nigatif2();
    }

    void wordSearchByList()
    {
        setItems({QStringLiteral("رحم")});
        QHash<QString, qint64> expected;
        // The expected repetition of each word in the whole working text that contains the
        // searched string, counted per occurrence.
        for (const QString &word : wordsOf(corpus().working().join(QLatin1Char('\n'))))
            if (word.contains(QStringLiteral("رحم")))
                ++expected[word];
        QVERIFY(withResultWindow(
            [&](ResultWindow *w) {
                QCOMPARE(w->windowTitle(),
                         QStringLiteral("إحصاء كل الكلمات التي يوجد بها أحد عناصر القائمة على الأقل في القرآن الكريم كله  "));
                QCOMPARE(w->rows().size(), expected.size());
                for (const Results::Row &r : w->rows())
                    QCOMPARE(r.repetition, expected.value(r.item));
                // The all-rows letters box counts the letters of these rows (the window builds
                // it on show): every ر of every word, times its repetition.
                qint64 ra = 0;
                for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                    ra += it.key().count(QChar(0x0631)) * it.value();
                qint64 shown = -1;
                for (int i = 0; i < w->ListBox2->count(); ++i)
                    if (Letters::lineLetter(w->ListBox2->item(i)->text()) == QChar(0x0631)) {
                        shown = Tri::numberall64(w->ListBox2->item(i)->text());
                        break;
                    }
                QCOMPARE(shown, ra);
            },
            [&] { list()->N38->trigger(); }));
        // Table-only search in surah mode: one surah, the first selected, names the title too.
        form->BitBtn2Click();
        form->N88->setChecked(true);
        grid()->setRow(3);
        QItemSelectionModel *sel = grid()->selectionModel();
        sel->select(QItemSelection(grid()->model()->index(1, 0), grid()->model()->index(2, 0)),
                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCOMPARE(grid()->Row(), 3);
        // The current row is 3 but the selection runs from row 2. The title must name the surah of
        // the selection top.
        QCOMPARE(grid()->selectionTop(), 2);
        const QString name = grid()->Cells(2, 2);
        expected.clear();
        // Expected words now come from surah 2 only.
        for (const QString &word : wordsOf(corpus().souar[2]))
            if (word.contains(QStringLiteral("رحم")))
                ++expected[word];
        QVERIFY(withResultWindow(
            [&](ResultWindow *w) {
                QCOMPARE(w->windowTitle(), QStringLiteral("إحصاء كل الكلمات التي يوجد بها أحد عناصر القائمة على الأقل في سورة  ")
                                               + name);
                QCOMPARE(w->rows().size(), expected.size());
                for (const Results::Row &r : w->rows())
                    QCOMPARE(r.repetition, expected.value(r.item));
            },
            [&] { list()->N38->trigger(); }));
        // Table-only mode is switched off again.
        form->N88->setChecked(false);
        // A list of phrases has no word search; the search captions name phrases.
        setItems({QStringLiteral("الله الرحمن")});
        form->BitBtn3Click();
        // PopupMenu1Popup sets which submenus are enabled for the current list.
        list()->PopupMenu1Popup();
        QVERIFY(!list()->N45->menuAction()->isEnabled());
        QVERIFY(list()->N46->menuAction()->isEnabled());
        QVERIFY(!list()->N8->menuAction()->isEnabled());
        QCOMPARE(list()->N4->text(), QStringLiteral("يوجد بها إحدى العبارات على الأقل"));
        QCOMPARE(list()->N32->text(), QStringLiteral("تبدأ و تنتهي بإحدى العبارات"));
        // For a list of phrases, ma3an_7orouf(3) opens no result window.
        QVERIFY(!withResultWindow([](ResultWindow *) {}, [&] { list()->ma3an_7orouf(3); }));
    }
};

// QTEST_MAIN creates the application object and runs the private slots in declaration order, each
// preceded by init.
QTEST_MAIN(TestListSearch)
#include "tst_listsearch.moc"
