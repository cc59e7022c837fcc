// The verse table's menu as a user meets it: what it offers in verse mode, surah mode and on
// the no-result row; the numeric row filters, the set commands, the temporary memory and
// the saved verse and surah lists with their window, each run from its menu item on the
// full table and on a search result. Expected figures are counted here from the verse texts
// and the surah sizes, not from the commands' own routines.
#include "../Reference.h"
#include "Corpus.h"
#include "QueuedAnswers.h"
#include "RowFilter.h"
#include "SavedLists.h"
#include "SavedListsWindow.h"
#include "SearchCommand.h"
#include "TRadioGroup.h"
#include "Tri.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "../core/FileSizeLimit.h"
#include "MainWindowTest.h"

#include <algorithm>
#include <set>

namespace {

using QueuedAnswers::Box;

// The items of the table menu this test follows (other families add their own).
const QStringList kItems = {
    "N58", "N59", "N66", "N15", "j1", "N79", "N254", "N117", "N97", "N121", "N98", "N139", "N287", "N266",
    "N86", "N199", "N93", "N94", "N131", "N157", "N158"};

// Words: the blank-separated runs between the first and the last letter of the text.
int words(const QString &text)
{
    qsizetype first = 0, last = text.size() - 1;
    while (first <= last && !text[first].isLetter())
        ++first;
    while (last >= first && !text[last].isLetter())
        --last;
    return int(text.mid(first, last - first + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
}

// Surah sizes as the printed copy gives them, and the surah and verse number of every verse.
const int kSizes[114] = {7,   286, 200, 176, 120, 165, 206, 75,  129, 109, 123, 111, 43,  52,  99,  128, 111,
                         110, 98,  135, 112, 78,  118, 64,  77,  227, 93,  88,  69,  60,  34,  30,  73,  54,
                         45,  83,  182, 88,  75,  85,  54,  53,  89,  59,  37,  35,  38,  29,  18,  45,  60,
                         49,  62,  55,  78,  96,  29,  22,  24,  13,  14,  11,  11,  18,  12,  12,  30,  52,
                         52,  44,  28,  28,  20,  56,  40,  31,  50,  40,  46,  42,  29,  19,  36,  25,  22,
                         17,  19,  26,  30,  20,  15,  21,  11,  8,   8,   19,  5,   8,   8,   11,  11,  8,
                         3,   9,   5,   4,   7,   3,   6,   3,   5,   4,   5,   6};
struct Place {
    int surah, verse;
};
QVector<Place> places()
{
    QVector<Place> out{{0, 0}};
    for (int k = 1; k <= 114; ++k)
        for (int a = 1; a <= kSizes[k - 1]; ++a)
            out.append({k, a});
    return out;
}

} // namespace

class TestTableMenu : public MainWindowTest
{
    Q_OBJECT

    // Opens the menu as a right click does and returns which of the followed items show.
    QStringList offered() const
    {
        form->PopupMenu1Popup();
        QStringList out;
        for (const QString &n : kItems) {
            auto *m = form->findChild<QMenu *>(n);
            QAction *a = m ? m->menuAction() : form->findChild<QAction *>(n);
            if (a && a->isVisible())
                out << n;
        }
        return out;
    }
    // Chooses an item as the user does: the menu opens first.
    void choose(QAction *a)
    {
        form->PopupMenu1Popup();
        a->trigger();
    }
    QVector<int> ids() const
    {
        QVector<int> out;
        for (const TableRowRef &r : form->tableRows())
            out << r.id;
        return out;
    }
    QStringList shown()
    {
        QStringList out;
        for (const QueuedAnswers::Shown &s : QueuedAnswers::takeShown())
            out << s.text;
        return out;
    }
    QString info() const { return form->Label2->text(); }
    // Saves the table under the name from the table menu, expecting a refusal: its message.
    QString refusedSave(const QString &name)
    {
        QueuedAnswers::text(name);
        QueuedAnswers::message();
        choose(item("N157"));
        const QStringList s = shown();
        return s.size() == 2 ? s[1] : QStringLiteral("<not refused>");
    }
    QString folder(bool verses) const { return home->path() + (verses ? "/ririr_i2.5/ayate" : "/ririr_i2.5/souar"); }

private slots:
    void init()
    {
        startQueued();
    }
    void cleanup()
    {
        QVERIFY2(!QueuedAnswers::pending(), "an answer was not asked for");
        QueuedAnswers::setCancelUnqueued(false);
        QueuedAnswers::clear();
    }

    // --- what the menu offers ---

    void offersWhatAppliesInEachState()
    {
        const QStringList filters = {"N58", "N59", "N66", "N15", "j1"};
        // The full verse table: no saving (everything is there), no complement of all.
        QCOMPARE(offered(), (filters + QStringList{"N117", "N97", "N139", "N287", "N266"}));
        // A filter item of a quantity the mode lacks, and the repetition, are hidden.
        QVERIFY(filterItem("N58", "N55")->isVisible());
        QVERIFY(!filterItem("N58", "N84")->isVisible());
        QVERIFY(!filterItem("N58", "N57")->isVisible());
        QVERIFY(!filterItem("N58", "N54")->isVisible());
        QVERIFY(filterItem("N58", "N292")->isVisible());

        // A search result: the repetition items, saving, and the memory once used.
        search(QStringLiteral("الرحمن"));
        QVERIFY(form->RadioGroup1->count() == 8);
        QCOMPARE(offered(), (filters + QStringList{"N79", "N117", "N97", "N139", "N287", "N266", "N86", "N157"}));
        QVERIFY(filterItem("j1", "N196")->isVisible());
        QCOMPARE(item("N86")->text(), QStringLiteral("حفظ آيات الجدول في الذاكرة المؤقتة"));
        choose(item("N86"));
        QCOMPARE(offered(), (filters + QStringList{"N79", "N117", "N97", "N139", "N287", "N266", "N86", "N199", "N93",
                                                  "N94", "N131", "N157"}));
        QCOMPARE(item("N86")->text(), QStringLiteral("إضافة آيات الجدول إلى الآيات المحفوظة في الذاكرة المؤقتة"));
        // All rows selected: nothing to keep.
        selectRows(1, form->rows());
        QVERIFY(!offered().contains("N117"));

        // One row, the last verse: no following verses, no filters; and the first verse.
        form->BitBtn3Click();
        QueuedAnswers::number("6236");
        QueuedAnswers::number("6236");
        choose(filterItem("N58", "N74"));
        QCOMPARE(ids(), QVector<int>{6236});
        QStringList one = offered();
        QVERIFY(!one.contains("N287") && one.contains("N139") && !one.contains("N58"));
        form->BitBtn3Click();
        QueuedAnswers::number("1");
        QueuedAnswers::number("1");
        choose(filterItem("N58", "N74"));
        QCOMPARE(ids(), QVector<int>{1});
        one = offered();
        QVERIFY(one.contains("N287") && !one.contains("N139"));

        // The full surah table (F4): its own memory, empty; surah items.
        form->BitBtn2Click();
        QCOMPARE(offered(), (filters + QStringList{"N121", "N98", "N266"}));
        QVERIFY(filterItem("N66", "N206")->isVisible());
        QVERIFY(filterItem("N15", "N125")->isVisible());
        QVERIFY(!filterItem("N15", "N124")->isVisible());
        QCOMPARE(item("N266")->text(), QStringLiteral("عرض آخر سُورة قُرأت في الجلسة السابقة"));

        // The no-result row: nothing that needs rows.
        search(QStringLiteral("ززززز"));
        QVERIFY(form->tableEmpty());
        QCOMPARE(offered(), (QStringList()));
    }

    // --- numeric row filters ---

    void filtersOnTheFullVerseTable_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("expected");  // rows left, counted below

        const QVector<Place> at = places();
        int words34 = 0, outside = 0, verse7 = 0, primeSurah = 0, primeVerse = 0, oddWords = 0;
        for (int v = 1; v <= 6236; ++v) {
            const int w = words(corpus().verse(v));
            words34 += w == 3 || w == 4;
            outside += at[v].surah < 2 || at[v].surah > 113;
            verse7 += at[v].verse % 7 == 0;
            primeSurah += isPrime(at[v].surah);
            primeVerse += isPrime(at[v].verse);
            oddWords += w % 2 != 0;
        }
        QTest::newRow("between words, bounds reversed, decimal comma")
            << "N58" << "N52" << QStringList{"4", "2,5"} << words34;
        QTest::newRow("outside surahs 2..113") << "N59" << "N60" << QStringList{"2", "113"} << outside;
        QTest::newRow("verse number divisible by 7") << "N66" << "N68" << QStringList{"7"} << verse7;
        QTest::newRow("sequence not divisible by 2") << "j1" << "N190" << QStringList{"2"} << 3118;
        QTest::newRow("words not divisible by 2") << "j1" << "N194" << QStringList{"2"} << oddWords;
        QTest::newRow("prime surah numbers") << "N15" << "N123" << QStringList{} << primeSurah;
        QTest::newRow("prime verse numbers") << "N15" << "N124" << QStringList{} << primeVerse;
        QTest::newRow("equal bounds") << "N58" << "N74" << QStringList{"100", "100"} << 1;
    }
    void filtersOnTheFullVerseTable()
    {
        QFETCH(QString, menu);
        QFETCH(QString, name);
        QFETCH(QStringList, typed);
        QFETCH(int, expected);
        form->RadioGroup1->setItemIndex(4);  // by words: the filter keeps this order
        const QVector<int> before = ids();
        for (const QString &t : typed)
            QueuedAnswers::number(t);
        choose(filterItem(menu.toLatin1(), name.toLatin1()));
        QCOMPARE(form->rows(), expected);
        // The rows kept come in the order they had.
        const QVector<int> after = ids();
        std::set<int> kept(after.begin(), after.end());
        QVector<int> inOrder;
        for (int id : before)
            if (kept.count(id))
                inOrder << id;
        QCOMPARE(after, inOrder);
        QCOMPARE(form->RadioGroup1->ItemIndex(), 4);
        QVERIFY(sequenceIntact());
        QVERIFY(info().startsWith(QStringLiteral("الآيات ") + QString::number(expected) + QStringLiteral("    الكلمات ")));
        QCOMPARE(shown().size(), typed.size());
    }

    void filtersOnTheSurahTableAndASearchResult()
    {
        // Surah table: revelation order 1..10 keeps ten surahs; verse counts that are prime.
        form->BitBtn2Click();
        QueuedAnswers::number("1");
        QueuedAnswers::number("10");
        choose(filterItem("N58", "N84"));
        QCOMPARE(form->rows(), 10);
        QVERIFY(info().startsWith(QStringLiteral("السور 10    الآيات ")));
        form->BitBtn2Click();
        choose(filterItem("N15", "N125"));
        int primeSizes = 0, versesOfThem = 0;
        for (int s : kSizes)
            if (isPrime(s)) {
                ++primeSizes;
                versesOfThem += s;
            }
        QCOMPARE(form->rows(), primeSizes);
        QVERIFY(info().startsWith(QStringLiteral("السور %1    الآيات %2    الكلمات ").arg(primeSizes).arg(versesOfThem)));
        QVERIFY(!form->BitBtn4->isEnabled());

        // A search result: keep the verses with the phrase at least twice; the repetition
        // column and its total stay.
        form->BitBtn3Click();
        search(QStringLiteral("الله"));
        QVector<int> twice;
        qint64 total = 0;
        for (const TableRowRef &r : form->tableRows())
            if (r.count >= 2) {
                twice << r.id;
                total += r.count;
            }
        QVERIFY(twice.size() >= 2 && twice.size() < form->rows());
        QueuedAnswers::number("2");
        QueuedAnswers::number("1000");
        choose(filterItem("N58", "N54"));
        QCOMPARE(ids(), twice);
        QCOMPARE(form->RadioGroup1->count(), 8);
        QVERIFY(info().endsWith(QStringLiteral("    التكرار ") + QString::number(total)));

        // Percentages compare by value: the full table's rows from 12 to 13 per cent.
        form->BitBtn3Click();
        int between = 0;
        for (int r = 1; r <= form->rows(); ++r) {
            const double p = grid()->Cells(7, r).toDouble();
            between += p >= 12 && p <= 13;
        }
        QVERIFY(between > 0);
        QueuedAnswers::number("12");
        QueuedAnswers::number("13");
        choose(filterItem("N58", "N292"));
        QCOMPARE(form->rows(), between);
    }

    void refusedNumbersAndEmptyResults_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");  // empty: none
        QTest::addColumn<int>("rows");         // afterwards; 0 for the no-result row
        QTest::newRow("two points") << "N58" << "N52" << QStringList{"1..2"} << RowFilter::kInvalidNumber << 6236;
        QTest::newRow("second bound") << "N59" << "N63" << QStringList{"1", ".,"} << RowFilter::kInvalidNumber << 6236;
        QTest::newRow("cancelled") << "N58" << "N52" << QStringList{"1", ""} << QString() << 6236;
        QTest::newRow("divisor zero") << "N66" << "N70" << QStringList{"000"} << RowFilter::kZeroDivisor << 6236;
        QTest::newRow("divisor a half") << "N66" << "N70" << QStringList{"0,5"} << RowFilter::kZeroDivisor << 6236;
        QTest::newRow("divisor 2.5") << "j1" << "N194" << QStringList{"2.5"} << RowFilter::kZeroDivisor << 6236;
        QTest::newRow("divisor 1, not divisible") << "j1" << "N194" << QStringList{"1"} << QString() << 0;
        QTest::newRow("exclude every value") << "N59" << "N75" << QStringList{"0", "7000"} << QString() << 0;
    }
    void refusedNumbersAndEmptyResults()
    {
        QFETCH(QString, menu);
        QFETCH(QString, name);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(int, rows);
        for (const QString &t : typed)
            QueuedAnswers::number(t);
        if (!message.isEmpty())
            QueuedAnswers::message();
        choose(filterItem(menu.toLatin1(), name.toLatin1()));
        const QStringList s = shown();
        QCOMPARE(s.size(), typed.size() + (message.isEmpty() ? 0 : 1));
        if (!message.isEmpty())
            QCOMPARE(s.last(), message);
        if (rows == 0) {
            QVERIFY(form->tableEmpty());
            QCOMPARE(info(), QStringLiteral("لا يوجد نتائج"));
        } else {
            QCOMPARE(form->rows(), rows);
        }
    }

    // --- set commands ---

    void complementOfSurahOneInBothModes()
    {
        QueuedAnswers::number("1");
        QueuedAnswers::number("1");
        choose(filterItem("N58", "N56"));
        QCOMPARE(form->rows(), 7);
        qint64 allWords = 0, firstWords = 0;
        for (int v = 1; v <= 6236; ++v)
            (v <= 7 ? firstWords : allWords) += words(corpus().verse(v));
        form->RadioGroup1->setItemIndex(4);
        choose(item("N79"));
        QCOMPARE(form->rows(), 6229);
        QCOMPARE(ids().first(), 8);
        QCOMPARE(ids().last(), 6236);
        QCOMPARE(form->RadioGroup1->ItemIndex(), 0);
        QVERIFY(info().startsWith(QStringLiteral("الآيات 6229    الكلمات ") + QString::number(allWords)));
        // Complement again: surah 1 back.
        choose(item("N79"));
        QCOMPARE(ids(), (QVector<int>{1, 2, 3, 4, 5, 6, 7}));

        // Surah table: surah "001" is surah 1; its complement is surahs 2..114.
        form->BitBtn2Click();
        QueuedAnswers::number("1");
        QueuedAnswers::number("1");
        choose(filterItem("N58", "N56"));
        QCOMPARE(ids(), QVector<int>{1});
        choose(item("N254"));
        QCOMPARE(form->rows(), 113);
        QCOMPARE(ids().first(), 2);
        QVERIFY(info().startsWith(QStringLiteral("السور 113    الآيات 6229    الكلمات ") + QString::number(allWords)));
        // The complement of every surah is the no-result row.
        form->BitBtn2Click();
        form->N79Click();
        QVERIFY(form->tableEmpty());
        QCOMPARE(info(), QStringLiteral("لا يوجد نتائج"));
    }

    void selectedRowsAndNeighbours()
    {
        QVector<int> ten;
        for (int v = 1; v <= 10; ++v)
            ten << v;
        struct Case {
            const char *item;
            int first, last;
            QVector<int> left;
            int current;
        } cases[] = {
            {"N97", 3, 5, {1, 2, 6, 7, 8, 9, 10}, 2},
            {"N97", 8, 10, {1, 2, 3, 4, 5, 6, 7}, 7},
            {"N97", 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}, 1},
            {"N117", 3, 5, {3, 4, 5}, 1},
            {"N97", 1, 10, {}, 1},
        };
        for (const Case &c : cases) {
            form->showSavedList(true, ten);
            selectRows(c.first, c.last);
            choose(item(c.item));
            QCOMPARE(ids(), c.left);
            if (c.left.isEmpty()) {
                QCOMPARE(info(), QStringLiteral("لا يوجد نتائج"));
                continue;
            }
            QCOMPARE(grid()->Row(), c.current);
            QVERIFY(info().startsWith(QStringLiteral("    الآيات ") + QString::number(c.left.size())));
            QVERIFY(sequenceIntact());
        }
        // The Delete key on the table drops the selected verses too.
        form->showSavedList(true, ten);
        selectRows(4, 4);
        QTest::keyClick(grid(), Qt::Key_Delete);
        QCOMPARE(ids(), (QVector<int>{1, 2, 3, 5, 6, 7, 8, 9, 10}));

        // On a search result the line begins with the repetition total of the rows kept.
        search(QStringLiteral("الرحمن الرحيم"));
        const QVector<TableRowRef> rows = form->tableRows();
        selectRows(1, 2);
        choose(item("N117"));
        QVERIFY(info().startsWith(QStringLiteral("النتائج %1    الآيات 2").arg(rows[0].count + rows[1].count)));
        QCOMPARE(form->RadioGroup1->count(), 8);

        // Surahs: drop 2..3 of the first five, then keep the second of what is left.
        form->BitBtn2Click();
        QueuedAnswers::number("1");
        QueuedAnswers::number("5");
        choose(filterItem("N58", "N56"));
        selectRows(2, 3);
        choose(item("N98"));
        QCOMPARE(ids(), (QVector<int>{1, 4, 5}));
        QCOMPARE(grid()->Row(), 1);
        selectRows(3, 3);
        QTest::keyClick(grid(), Qt::Key_Delete);
        QCOMPARE(ids(), (QVector<int>{1, 4}));
        QCOMPARE(grid()->Row(), 2);
        selectRows(2, 2);
        choose(item("N121"));
        QCOMPARE(ids(), QVector<int>{4});

        // Previous verses of 10, 1 and 5 sorted by words: 4 and 9, in mushaf order.
        form->BitBtn3Click();
        form->showSavedList(true, {10, 1, 5});
        form->RadioGroup1->setItemIndex(4);
        choose(item("N139"));
        QCOMPARE(ids(), (QVector<int>{4, 9}));
        QCOMPARE(form->RadioGroup1->ItemIndex(), 0);
        QVERIFY(info().startsWith(QStringLiteral("الآيات 2    الكلمات ")));
        // Following verse of the last of surah 1 is the first of surah 2.
        form->showSavedList(true, {7});
        choose(item("N287"));
        QCOMPARE(ids(), QVector<int>{8});
        QCOMPARE(grid()->Cells(2, 1).left(3), QStringLiteral("002"));
    }

    void lastVerseReadComparesNumbers()
    {
        form->setSettingsLine(Settings::LastVerse, "255");
        form->setSettingsLine(Settings::LastSurah, "002");
        choose(item("N266"));
        QCOMPARE(grid()->Row(), 255);
        form->showSavedList(true, {1, 2, 3});
        QueuedAnswers::message();
        choose(item("N266"));
        QCOMPARE(shown(), QStringList{QStringLiteral("لا يوجد هذه الآية في الآيات المعروضة")});
        form->BitBtn2Click();
        choose(item("N266"));
        QCOMPARE(grid()->Row(), 2);
    }

    // --- temporary memory ---

    void memoryCollectsAndRestoresAcrossModes()
    {
        // Table A: surah 114 (6 verses); table B: a search, sorted by words.
        QueuedAnswers::number("114");
        QueuedAnswers::number("114");
        choose(filterItem("N58", "N56"));
        choose(item("N86"));
        const QString phrase = QStringLiteral("الناس");
        search(phrase);
        form->RadioGroup1->setItemIndex(4);
        const QVector<int> b = ids();
        const QVector<TableRowRef> bRows = form->tableRows();
        choose(item("N86"));

        // Surahs have a memory of their own.
        form->BitBtn2Click();
        QVERIFY(!offered().contains("N93"));
        QueuedAnswers::number("3");
        QueuedAnswers::number("3");
        choose(filterItem("N58", "N56"));
        choose(item("N86"));
        form->BitBtn3Click();

        // Everything: the union in mushaf order, no repetition column, the idle search text.
        choose(item("N93"));
        std::set<int> all(b.begin(), b.end());
        for (int v = 6231; v <= 6236; ++v)
            all.insert(v);
        QCOMPARE(ids(), QVector<int>(all.begin(), all.end()));
        QCOMPARE(form->RadioGroup1->count(), 7);
        QCOMPARE(form->Edit1->text(), SearchCommand::kIdleText);
        QVERIFY(info().startsWith(QStringLiteral("الآيات %1      الكلمات ").arg(all.size())));

        // The last table: B in its order, and its search run again over it.
        choose(item("N94"));
        QCOMPARE(ids(), b);
        QCOMPARE(form->Edit1->text(), phrase);
        QCOMPARE(form->RadioGroup1->count(), 8);
        for (int i = 0; i < bRows.size(); ++i)
            QCOMPARE(form->tableRows()[i].count, bRows[i].count);

        // Adding the memory to surah 1 appends what it lacks after it, sort choice cleared.
        QueuedAnswers::number("1");
        QueuedAnswers::number("1");
        form->BitBtn3Click();
        choose(filterItem("N58", "N56"));
        choose(item("N199"));
        QCOMPARE(ids().mid(0, 7), (QVector<int>{1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(ids().mid(7), QVector<int>(all.begin(), all.end()));
        QCOMPARE(form->RadioGroup1->ItemIndex(), -1);

        // Emptying the verse memory leaves the surah memory.
        choose(item("N131"));
        QVERIFY(!offered().contains("N93"));
        form->BitBtn2Click();
        choose(item("N93"));
        QCOMPARE(ids(), QVector<int>{3});
    }

    // The last table saved comes back in its own order under its own sort choice, also when
    // that choice is the repetition item, which exists again only once the saved search has
    // brought the repetition column back.
    void lastTableKeepsItsSortChoice_data()
    {
        QTest::addColumn<int>("sortItem");
        QTest::addColumn<int>("column");
        QTest::newRow("words") << 4 << 5;
        QTest::newRow("repetition") << 7 << 8;
    }
    void lastTableKeepsItsSortChoice()
    {
        QFETCH(int, sortItem);
        QFETCH(int, column);
        const QString phrase = QStringLiteral("الله");
        search(phrase);
        form->RadioGroup1->setItemIndex(sortItem);
        const QVector<int> saved = ids();
        QStringList values;
        for (int r = 1; r <= saved.size(); ++r)
            values << grid()->Cells(column, r);
        // Sorted descending by the chosen column: the saved order is not mushaf order.
        QVERIFY(!std::is_sorted(saved.begin(), saved.end()));
        for (int r = 1; r < values.size(); ++r)
            QVERIFY(values[r - 1].toLongLong() >= values[r].toLongLong());
        choose(item("N86"));

        QTest::keyClick(grid(), Qt::Key_F3);  // every verse, in mushaf order
        QCOMPARE(ids().size(), 6236);
        QCOMPARE(form->RadioGroup1->ItemIndex(), 0);

        choose(item("N94"));
        QCOMPARE(ids(), saved);
        QCOMPARE(form->Edit1->text(), phrase);
        QCOMPARE(form->RadioGroup1->count(), 8);
        QCOMPARE(form->RadioGroup1->ItemIndex(), sortItem);
        for (int r = 1; r <= saved.size(); ++r)
            QCOMPARE(grid()->Cells(column, r), values[r - 1]);
    }

    void memoryAfterTheWawChanged()
    {
        // A verse that reads otherwise with the waw joined and separated.
        int v = 1;
        while (v <= 6236 && corpus().ValueListEditor1[v - 1] == corpus().ValueListEditor2[v - 1])
            ++v;
        QVERIFY(v <= 6236);
        form->showSavedList(true, {v, 1});
        const QString text = grid()->Cells(4, 1);
        choose(item("N86"));
        form->BitBtn5Click();
        form->BitBtn3Click();
        QVERIFY(grid()->Cells(4, v) != text);
        QueuedAnswers::message();
        choose(item("N94"));
        QCOMPARE(shown(), QStringList{QStringLiteral("النسختين من القرآن مختلفتين")});
        QCOMPARE(ids(), (QVector<int>{v, 1}));
        QCOMPARE(grid()->Cells(4, 1), text);
    }

    // --- saved lists and their window ---

    void savesOpensAndDeletesVerseAndSurahLists()
    {
        TForm13 *w = form->windows.form13;
        QVERIFY(!offered().contains("N158"));
        form->showSavedList(true, {255, 2, 77});
        QueuedAnswers::text(QStringLiteral("مختارة"));
        choose(item("N157"));
        QFile f(folder(true) + "/مختارة.ayate");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("0002\r\n0077\r\n0255\r\n"));
        QVERIFY(offered().contains("N158"));
        QCOMPARE(w->ListBox1->count(), 1);

        // Opened from the window: the file's order, mushaf sort choice, the list's summary line.
        form->BitBtn3Click();
        choose(item("N158"));
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("قائمة الآيات المحفوظة في الجهاز"));
        w->ListBox1->setCurrentRow(0);
        QTest::keyClick(w->ListBox1, Qt::Key_Return);
        QCOMPARE(ids(), (QVector<int>{2, 77, 255}));
        QCOMPARE(form->RadioGroup1->ItemIndex(), 0);
        const int wordsOf = words(corpus().verse(2)) + words(corpus().verse(77)) + words(corpus().verse(255));
        QVERIFY(info().startsWith(QStringLiteral("عدد الآيات 3      مجموع الكلمات ") + QString::number(wordsOf)));

        // A surah list under the same name is another list. After F4 the window, still
        // listing verse lists, refills for surahs on Enter instead of opening.
        form->BitBtn2Click();
        QVERIFY(!offered().contains("N158"));
        QTest::keyClick(w->ListBox1, Qt::Key_Return);
        QCOMPARE(w->ListBox1->count(), 0);
        QCOMPARE(form->rows(), 114);
        QCOMPARE(w->windowTitle(), QStringLiteral("قائمة السُور المحفوظة في الجهاز"));
        QueuedAnswers::number("112");
        QueuedAnswers::number("114");
        choose(filterItem("N58", "N56"));
        QueuedAnswers::text(QStringLiteral("مختارة"));
        choose(item("N157"));
        QFile g(folder(false) + "/مختارة.souar");
        QVERIFY(g.open(QIODevice::ReadOnly));
        QCOMPARE(g.readAll(), QByteArray("112\r\n113\r\n114\r\n"));
        form->BitBtn2Click();
        w->ListBox1->setCurrentRow(0);
        w->ListBox1DblClick();
        QCOMPARE(ids(), (QVector<int>{112, 113, 114}));
        QVERIFY(info().startsWith(QStringLiteral("عدد السُور 3    مجموع الآيات %1      مجموع الكلمات ")
                                      .arg(kSizes[111] + kSizes[112] + kSizes[113])));

        // Delete in the window: the surah list goes, the verse list of that name stays, the
        // table keeps its rows.
        QApplication::setActiveWindow(w);
        w->ListBox1->setFocus();
        QTest::keyClick(w->ListBox1, Qt::Key_Delete);
        QCOMPARE(w->ListBox1->count(), 0);
        QCOMPARE(form->rows(), 3);
        QVERIFY(w->ListBox1->toolTip().isEmpty());
        QVERIFY(!QFileInfo::exists(folder(false) + "/مختارة.souar"));
        QVERIFY(QFileInfo::exists(folder(true) + "/مختارة.ayate"));
        w->close();
    }

    void aListWithRepeatsShowsEachRowOnce_data()
    {
        QTest::addColumn<bool>("verses");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QVector<int>>("rows");
        QTest::newRow("one verse twice") << true << QByteArray("0001\r\n0001\r\n0002\r\n") << QVector<int>{1, 2};
        QTest::newRow("written three ways") << true << QByteArray("0255\r\n255\r\n00255\r\n0007\r\n") << QVector<int>{255, 7};
        QTest::newRow("an empty last line") << true << QByteArray("0003\r\n0004\r\n\r\n") << QVector<int>{3, 4};
        QTest::newRow("surahs") << false << QByteArray("002\r\n2\r\n001\r\n002\r\n\r\n") << QVector<int>{2, 1};
    }
    void aListWithRepeatsShowsEachRowOnce()
    {
        QFETCH(bool, verses);
        QFETCH(QByteArray, file);
        QFETCH(QVector<int>, rows);
        QVERIFY(QDir().mkpath(folder(verses)));
        QFile f(folder(verses) + (verses ? "/مكررة.ayate" : "/مكررة.souar"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        if (!verses)
            form->BitBtn2Click();
        choose(item("N158"));
        TForm13 *w = form->windows.form13;
        QCOMPARE(w->ListBox1->count(), 1);
        w->ListBox1->setCurrentRow(0);
        QTest::keyClick(w->ListBox1, Qt::Key_Return);
        QCOMPARE(ids(), rows);
        // The verses of a surah list; the rows of a verse list are verse ids, not surahs.
        int versesOf = 0;
        if (!verses)
            for (const int k : rows)
                versesOf += kSizes[k - 1];
        QVERIFY2(info().startsWith(verses ? QStringLiteral("عدد الآيات %1      ").arg(rows.size())
                                          : QStringLiteral("عدد السُور %1    مجموع الآيات %2 ").arg(rows.size()).arg(versesOf)),
                 qPrintable(info()));
        w->close();
    }

    void fileNamesThatCannotBeOpenedAreNotListed()
    {
        // Only the extension, dots, the extension in capitals: no name opens or deletes them.
        QVERIFY(QDir().mkpath(folder(true)));
        for (const char *name : {".ayate", "...ayate", "x.AYATE"}) {
            QFile f(folder(true) + "/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("0001\r\n");
        }
        form->windows.form13->fill(true);
        QVERIFY(!offered().contains("N158"));
        QCOMPARE(form->windows.form13->ListBox1->count(), 0);
    }

    void aLinkedFileTakesItsNameAndALinkedFolderKeepsTheLists()
    {
        // A link of the list's name, leading out of the folder to nothing yet: the name is
        // taken, and nothing is made out there.
        const QString outside = home->filePath("elsewhere");
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(QDir().mkpath(folder(true)));
        QVERIFY(QFile::link(outside + "/L.ayate", folder(true) + "/L.ayate"));
        form->showSavedList(true, {5, 6});
        QueuedAnswers::text(QStringLiteral("L"));
        QueuedAnswers::message();
        choose(item("N157"));
        QCOMPARE(shown(), (QStringList{QStringLiteral("اختر اسم لهذه الآيات"), SavedLists::kExists}));
        QVERIFY(QDir(outside).isEmpty());

        // The surah lists' folder a link out of the data folder: the lists are kept there.
        QVERIFY(QFile::link(outside, home->path() + "/ririr_i2.5/souar"));
        form->BitBtn2Click();
        form->showSavedList(false, {1, 2});
        QueuedAnswers::text(QStringLiteral("سور"));
        choose(item("N157"));
        QCOMPARE(shown(), QStringList{QStringLiteral("اختر اسم لهذه السُور")});
        QCOMPARE(QDir(outside).entryList(QDir::Files), QStringList{QStringLiteral("سور.souar")});
    }

    void refusedNamesDamagedFilesAndFailedWrites()
    {
        TForm13 *w = form->windows.form13;
        form->showSavedList(true, {5, 6});
        QueuedAnswers::text(QStringLiteral("قديمة"));
        choose(item("N157"));
        QVERIFY(QFileInfo::exists(folder(true) + "/قديمة.ayate"));
        QCOMPARE(shown(), QStringList{QStringLiteral("اختر اسم لهذه الآيات")});
        struct Case {
            QString typed;
            QString message;  // empty: cancelled, nothing shown
        } cases[] = {
            {"", ""},
            {" أ", SavedLists::kEdgeBlank},
            {"أ ", SavedLists::kEdgeBlank},
            {"../أ", Tri::kUnsafeNameMessage},
            {"أ\\ب", Tri::kUnsafeNameMessage},
            {"..", Tri::kUnsafeNameMessage},
            {"قديمة", SavedLists::kExists},
        };
        for (const Case &c : cases) {
            QueuedAnswers::text(c.typed);
            if (!c.message.isEmpty())
                QueuedAnswers::message();
            choose(item("N157"));
            const QStringList s = shown();
            QCOMPARE(s.value(0), QStringLiteral("اختر اسم لهذه الآيات"));
            QCOMPARE(s.value(1), c.message);
        }
        QCOMPARE(w->ListBox1->currentItem()->text(), QStringLiteral("قديمة"));
        QCOMPARE(QDir(folder(true)).entryList(QDir::Files), QStringList{"قديمة.ayate"});
        QCOMPARE(QDir(home->path()).entryList(QDir::Files), QStringList());

        // A failed write is told; nothing is left of it and the old list is as it was.
        {
            FileSizeLimit limit(3);
            QVERIFY(limit.ok());
            QVERIFY(refusedSave(QStringLiteral("جديدة")).startsWith(QStringLiteral("تعذر حفظ الملف")));
        }
        QCOMPARE(QDir(folder(true)).entryList(QDir::Files), QStringList{"قديمة.ayate"});
        QFile f(folder(true) + "/قديمة.ayate");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("0005\r\n0006\r\n"));

        // A damaged list is not opened: a message, the table unchanged.
        QFile bad(folder(true) + "/تالفة.ayate");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("0001\r\nabc\r\n");
        bad.close();
        w->fill(true);
        w->selectName(QStringLiteral("تالفة"));
        QCOMPARE(w->ListBox1->currentItem()->text(), QStringLiteral("تالفة"));
        QueuedAnswers::message();
        w->ListBox1DblClick();
        QCOMPARE(shown(), QStringList{SavedLists::kDamaged});
        QCOMPARE(ids(), (QVector<int>{5, 6}));
    }
};

QTEST_MAIN(TestTableMenu)
#include "tst_tablemenu.moc"
