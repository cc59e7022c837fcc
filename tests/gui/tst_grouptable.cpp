// The group-table window filled by the grouping commands of the verse table's menu (the
// whole table and a search result) and used as a user would: sorting with its ties and its
// direction, totals of the table and of a selection, filters with their typed numbers,
// selection edits, all and missing surahs, the menu's rules, and the exports. Expected
// figures are counted here from the verse table's own cells.
#include "ExcelOpen.h"
#include "GroupRows.h"
#include "GroupTableWindow.h"
#include "Host.h"
#include "QueuedAnswers.h"
#include "SaveDialog.h"
#include "TRadioGroup.h"
#include "Tri.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "Calculators.h"
#include "MainWindowTest.h"
#include "Modal.h"

#include <map>
#include <memory>

namespace {

QString cell(TFormunit *w, int col, int row)
{
    return w->model->index(row - 1, col).data().toString();
}

std::vector<int> numbers(TFormunit *w)
{
    std::vector<int> out;
    for (const Groups::Row &r : w->rows())
        out.push_back(r.number);
    return out;
}

// What one group holds, counted from the verse table.
struct Expected {
    qint64 verses = 0, words = 0, letters = 0, repetition = 0;
};

// The boxes answered from the queue since the last call, as texts.
} // namespace

class TestGroupTable : public MainWindowTest
{
    Q_OBJECT

    // Chooses a grouping item of the table menu; the window opens modally and is used, then
    // closed. Returns whether it opened.
    bool group(QAction *item, const std::function<void(TFormunit *)> &use)
    {
        bool opened = false;
        auto live = std::make_shared<bool>(true);
        auto poll = std::make_shared<std::function<void(int)>>();
        *poll = [&, live, poll](int tries) {
            QTimer::singleShot(5, [&, live, poll, tries] {
                if (!*live)
                    return;
                if (auto *w = qobject_cast<TFormunit *>(QApplication::activeModalWidget()); w && w->isVisible()) {
                    *live = false;
                    opened = true;
                    use(w);
                    w->close();
                } else if (tries > 0) {
                    (*poll)(tries - 1);
                }
            });
        };
        (*poll)(400);
        item->trigger();
        *live = false;
        return opened;
    }

    // The groups of the verse table counted here: the group of each row from its surah
    // label (surahs) or from the juz a verse falls in by the juz ends written below.
    std::map<int, Expected> expected(Groups::Kind kind) const
    {
        // Last verse of each juz, from the juz starts of the printed copy.
        static const int juzEnds[] = {148,  259,  385,  516,  640,  750,  899,  1041, 1200, 1327,
                                      1478, 1648, 1802, 2029, 2214, 2483, 2673, 2875, 3214, 3385,
                                      3563, 3732, 4089, 4264, 4510, 4705, 5104, 5241, 5672, 6236};
        std::map<int, Expected> out;
        for (int r = 1; r < grid()->RowCount(); ++r) {
            int g = 0;
            if (kind == Groups::Kind::Surahs) {
                g = grid()->Cells(2, r).left(3).toInt();
            } else {
                const int v = grid()->Cells(0, r).toInt();
                while (juzEnds[g] < v)
                    ++g;
                ++g;
            }
            Expected &e = out[g];
            ++e.verses;
            e.words += grid()->Cells(5, r).toLongLong();
            e.letters += grid()->Cells(6, r).toLongLong();
            e.repetition += grid()->Cells(8, r).toLongLong();
        }
        return out;
    }

    void search(const QString &phrase)
    {
        form->Edit1->setText(phrase);
        QTest::keyClick(form->Edit1, Qt::Key_Return);
    }

    void selectRows(TFormunit *w, int first, int last)
    {
        w->StringGrid1->selectRows(first, last);
        w->tahdide();
    }

private slots:
    void init()
    {
        QueuedAnswers::clear();
        QueuedAnswers::setCancelUnqueued(true);
    }
    void cleanup()
    {
        QueuedAnswers::setCancelUnqueued(false);
        QueuedAnswers::clear();
    }

    void theWholeTableByEachKind()
    {
        start();
        qint64 words = 0, letters = 0;
        for (int r = 1; r < grid()->RowCount(); ++r) {
            words += grid()->Cells(5, r).toLongLong();
            letters += grid()->Cells(6, r).toLongLong();
        }
        const std::map<int, Expected> surahs = expected(Groups::Kind::Surahs);
        const std::map<int, Expected> juz = expected(Groups::Kind::Juz);
        struct Case {
            QAction *item;
            int groups;
            QString caption, word, firstName, lastName;
            const std::map<int, Expected> *counted;
        };
        const Case cases[] = {
            {form->N115, 114, QStringLiteral("تجميع جدول الآيات على شكل سُور"), QStringLiteral("السُور "),
             QStringLiteral("الفاتحة"), QStringLiteral("الناس"), &surahs},
            {form->N167, 30, QStringLiteral("تجميع جدول الآيات على شكل أجزاء"), QStringLiteral("الأجزاء "),
             QStringLiteral("الجزء - 01"), QStringLiteral("الجزء - 30"), &juz},
            {form->N168, 60, QStringLiteral("تجميع جدول الآيات على شكل أحزاب"), QStringLiteral("الأحزاب "),
             QStringLiteral("الحزب - 01"), QStringLiteral("الحزب - 60"), nullptr},
            {form->N169, 604, QStringLiteral("تجميع جدول الآيات على شكل صفحات"), QStringLiteral("الصفحات "),
             QStringLiteral("الصفحة - 001"), QStringLiteral("الصفحة - 604"), nullptr},
        };
        for (const Case &c : cases) {
            // The menu offers the grouping on the whole verse table.
            form->PopupMenu1->aboutToShow();
            QVERIFY(form->N197->menuAction()->isVisible());
            const bool opened = group(c.item, [&](TFormunit *w) {
                QCOMPARE(w->windowTitle(), c.caption);
                QCOMPARE(int(w->rows().size()), c.groups);
                QCOMPARE(cell(w, Groups::Name, 1), c.firstName);
                QCOMPARE(cell(w, Groups::Name, c.groups), c.lastName);
                QCOMPARE(w->StringGrid1->isColumnHidden(Groups::Number), c.groups != 114);
                QVERIFY(w->StringGrid1->isColumnHidden(Groups::Repetition));
                QCOMPARE(w->RadioGroup1->count(), 5);
                QCOMPARE(w->Label2->text(), c.word + QString::number(c.groups) + QStringLiteral("    الآيات 6236")
                                                + QStringLiteral("    الكلمات ") + QString::number(words)
                                                + QStringLiteral("    الحروف ") + QString::number(letters));
                if (c.counted) {
                    for (int r = 1; r <= c.groups; ++r) {
                        const Expected &e = c.counted->at(r);
                        QCOMPARE(cell(w, Groups::Verses, r).toLongLong(), e.verses);
                        QCOMPARE(cell(w, Groups::Words, r).toLongLong(), e.words);
                        QCOMPARE(cell(w, Groups::Letters, r).toLongLong(), e.letters);
                    }
                }
                QVERIFY(w->BitBtn1->isEnabled());
            });
            QVERIFY(opened);
        }
    }

    void aSearchResultGroupedKeepsItsWideRepetitions()
    {
        start();
        search(QStringLiteral("؟"));
        QCOMPARE(form->RadioGroup1->count(), 8);
        const std::map<int, Expected> surahs = expected(Groups::Kind::Surahs);
        const std::map<int, Expected> juz = expected(Groups::Kind::Juz);
        QVERIFY(surahs.at(2).repetition > 9999);
        QVERIFY(juz.at(1).repetition > 9999);
        qint64 letters = 0, repetition = 0;
        for (const auto &[k, e] : surahs) {
            letters += e.letters;
            repetition += e.repetition;
        }
        QVERIFY(group(form->N115, [&](TFormunit *w) {
            QCOMPARE(w->RadioGroup1->count(), 6);
            QCOMPARE(w->RadioGroup1->item(5), QStringLiteral("التكرار"));
            QVERIFY(!w->StringGrid1->isColumnHidden(Groups::Repetition));
            QCOMPARE(cell(w, Groups::Repetition, 2), QString::number(surahs.at(2).repetition));
            QVERIFY(w->Label2->text().endsWith(QStringLiteral("    الحروف ") + QString::number(letters)
                                               + QStringLiteral("    التكرار ") + QString::number(repetition)));
            // By repetition, most first: a value wider than four digits stays in its place.
            w->RadioGroup1->setItemIndex(5);
            QCOMPARE(cell(w, Groups::Number, 1), QStringLiteral("2"));
            for (int r = 1; r < w->rows().size(); ++r)
                QVERIFY(w->rows().at(r - 1).repetition >= w->rows().at(r).repetition);
        }));
        QVERIFY(group(form->N167, [&](TFormunit *w) {
            QCOMPARE(int(w->rows().size()), 30);
            for (int r = 1; r <= 30; ++r)
                QCOMPARE(cell(w, Groups::Repetition, r).toLongLong(), juz.at(r).repetition);
            // Repetitions between 10000 and 99999: the juz above four digits, counted here.
            int wide = 0;
            for (const auto &[k, e] : juz)
                wide += e.repetition >= 10000;
            QueuedAnswers::number(QStringLiteral("10000"));
            QueuedAnswers::number(QStringLiteral("99999"));
            w->rangeFilter(Groups::Repetition, false);
            QCOMPARE(int(w->rows().size()), wide);
        }));
    }

    void aSortedTableGroupsInItsOwnOrderAndTheWindowSortsOnShow()
    {
        start();
        // The verse table reversed: surah 114 first.
        form->BitBtn6Click();
        QVERIFY(grid()->Cells(2, 1).startsWith(QStringLiteral("114")));
        QVERIFY(group(form->N169, [&](TFormunit *w) {
            QCOMPARE(cell(w, Groups::Rank, 1), QStringLiteral("1"));
            QCOMPARE(cell(w, Groups::Name, 7), QStringLiteral("الصفحة - 007"));
            QCOMPARE(w->RadioGroup1->ItemIndex(), 0);
        }));
    }

    void sortsBothWaysWithTheirTies()
    {
        start();
        QVERIFY(group(form->N115, [&](TFormunit *w) {
            // Descending (the main window's default direction): equal verse counts with the
            // higher surah number first. Surahs with 7 verses counted here: 1 and 107.
            w->RadioGroup1->setItemIndex(2);
            QCOMPARE(cell(w, Groups::Verses, 1), QStringLiteral("286"));
            for (int r = 1; r < w->rows().size(); ++r) {
                const Groups::Row &a = w->rows().at(r - 1), &b = w->rows().at(r);
                QVERIFY(a.verses > b.verses || (a.verses == b.verses && a.number > b.number));
            }
            QCOMPARE(cell(w, Groups::Rank, 2), QStringLiteral("2"));
            // The name sort ascends whatever the direction: alif with madda first, then
            // Ibrahim (alif, ba) before the names beginning alif, lam.
            w->RadioGroup1->setItemIndex(1);
            QCOMPARE(cell(w, Groups::Name, 1), QStringLiteral("آل عمران"));
            QCOMPARE(cell(w, Groups::Name, 2), QStringLiteral("إبراهيم"));
            w->RadioGroup1->setItemIndex(0);
            QCOMPARE(numbers(w).front(), 1);
            QCOMPARE(numbers(w).back(), 114);
            // Reverse keeps the ranks in place.
            w->N1->trigger();
            QCOMPARE(cell(w, Groups::Number, 1), QStringLiteral("114"));
            QCOMPARE(cell(w, Groups::Rank, 1), QStringLiteral("1"));
        }));
        form->N180->trigger();   // ascending
        QVERIFY(group(form->N115, [&](TFormunit *w) {
            w->RadioGroup1->setItemIndex(3);
            for (int r = 1; r < w->rows().size(); ++r) {
                const Groups::Row &a = w->rows().at(r - 1), &b = w->rows().at(r);
                QVERIFY(a.words < b.words || (a.words == b.words && a.number < b.number));
            }
        }));
    }

    void filtersSelectionsAndTheirTotals()
    {
        start();
        const std::map<int, Expected> surahs = expected(Groups::Kind::Surahs);
        std::vector<int> sevenVerses;
        for (const auto &[k, e] : surahs)
            if (e.verses == 7)
                sevenVerses.push_back(k);
        QVERIFY(group(form->N115, [&](TFormunit *w) {
            const QString whole = w->Label2->text();
            // A selection of rows 2..4 totals only them.
            selectRows(w, 2, 4);
            const qint64 verses = surahs.at(2).verses + surahs.at(3).verses + surahs.at(4).verses;
            QVERIFY(w->Label2->text().startsWith(QStringLiteral("السُور 3    الآيات ") + QString::number(verses)));
            selectRows(w, 5, 5);
            QCOMPARE(w->Label2->text(), whole);

            // Typed numbers that are no whole numbers, or beyond 32 bits, leave the table, told
            // by every command that reads a number: each bound, the divisor, the column. Each
            // reader: the answers given before the typed one, and the command.
            struct Reader {
                const char *what;
                QStringList before;
                std::function<void()> run;
            };
            const std::vector<Reader> readers = {
                {"lower bound", {}, [&] { w->rangeFilter(Groups::Verses, false); }},
                {"upper bound", {QStringLiteral("1")}, [&] { w->rangeFilter(Groups::Verses, true); }},
                {"divisor", {}, [&] { w->divisibilityFilter(Groups::Verses, false); }},
                {"divisor, not divisible", {}, [&] { w->divisibilityFilter(Groups::Verses, true); }},
                {"column", {}, [&] { w->N41->trigger(); }},
            };
            for (const Reader &reader : readers) {
                for (const QString &typed : {QStringLiteral("12,5"), QStringLiteral("."),
                                             QStringLiteral("99999999999999999999"), QStringLiteral("2147483648"),
                                             QStringLiteral("4294967296")}) {
                    for (const QString &answer : reader.before)
                        QueuedAnswers::number(answer);
                    QueuedAnswers::number(typed);
                    QueuedAnswers::message();
                    reader.run();
                    const QStringList shown = QueuedAnswers::takeShownTexts();
                    QVERIFY2(!shown.isEmpty() && shown.last() == QStringLiteral("الرقم الذي كتبته غير صحيح"),
                             qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(reader.what), typed)));
                    QCOMPARE(int(w->rows().size()), 114);
                    QVERIFY(!QueuedAnswers::pending());
                }
            }
            QueuedAnswers::number(QStringLiteral("0"));
            QueuedAnswers::message();
            w->divisibilityFilter(Groups::Words, false);
            QCOMPARE(QueuedAnswers::takeShownTexts(), (QStringList{QStringLiteral("قابلية القسمة على "),
                                                QStringLiteral("أدخل عددا طبيعيا أكبر من الصفر")}));
            QCOMPARE(int(w->rows().size()), 114);

            // Verses between 7 and 7.
            QueuedAnswers::number(QStringLiteral("7"));
            QueuedAnswers::number(QStringLiteral("7"));
            w->rangeFilter(Groups::Verses, false);
            QCOMPARE(QueuedAnswers::takeShownTexts(), (QStringList{QStringLiteral("عدد الآيات أكبر من أو يساوي"),
                                                QStringLiteral("وأصغر من أو يساوي")}));
            QCOMPARE(numbers(w), sevenVerses);
            QCOMPARE(w->Label2->text().left(8), QStringLiteral("السُور ") + QString::number(sevenVerses.size()));
            // Surahs missing from the table: all the others, without repetition.
            w->N30->trigger();
            QCOMPARE(int(w->rows().size()), 114 - int(sevenVerses.size()));
            QCOMPARE(cell(w, Groups::Verses, 1), QString::number(surahs.at(2).verses));
            // All surahs again.
            w->N29->trigger();
            QCOMPARE(int(w->rows().size()), 114);
            QCOMPARE(cell(w, Groups::Words, 1), QString::number(surahs.at(1).words));
            QCOMPARE(w->Label2->text(), whole);

            // Keep rows 3..5, drop the middle one with Delete.
            selectRows(w, 3, 5);
            w->N32->trigger();
            QCOMPARE(numbers(w), (std::vector<int>{3, 4, 5}));
            selectRows(w, 2, 2);
            QTest::keyClick(w->StringGrid1, Qt::Key_Delete);
            QCOMPARE(numbers(w), (std::vector<int>{3, 5}));
            QCOMPARE(w->StringGrid1->Row(), 1);
            // A bound above the other keeps nothing: the empty state.
            QueuedAnswers::number(QStringLiteral("9"));
            QueuedAnswers::number(QStringLiteral("2"));
            w->rangeFilter(Groups::Rank, false);
            QVERIFY(w->rows().isEmpty());
            QVERIFY(w->Label2->text().isEmpty());
            QVERIFY(!w->BitBtn1->isEnabled());
            QVERIFY(!w->BitBtn2->isEnabled());
            QVERIFY(!w->RadioGroup1->isEnabled());
            QueuedAnswers::takeShownTexts();
        }));
    }

    void menuRulesFollowTheRowsAndTheKind()
    {
        start();
        QVERIFY(group(form->N168, [&](TFormunit *w) {
            w->PopupMenu1Popup();
            QVERIFY(!w->N29->isVisible());
            QVERIFY(!w->N30->isVisible());
            QVERIFY(w->N33->isVisible());
            QCOMPARE(w->N21->text(), QStringLiteral("استثناء الأحزاب المحددة"));
            QCOMPARE(w->N33->text(), QStringLiteral("البحث عن حزب في الجدول"));
            QCOMPARE(w->findChild<QAction *>(QStringLiteral("N25"))->text(), QStringLiteral("رقم الحزب"));
            QVERIFY(!w->findChild<QAction *>(QStringLiteral("N14"))->isVisible());
            // Searching hizb 12 by its number.
            QueuedAnswers::number(QStringLiteral("12"));
            w->N33Click();
            QCOMPARE(QueuedAnswers::takeShownTexts(), QStringList{QStringLiteral("أكتب رقم الحزب المراد البحث عنه")});
            QCOMPARE(w->StringGrid1->Row(), 12);
            // One row left: nothing that needs two rows is offered, and the sort is off.
            selectRows(w, 12, 12);
            w->N32->trigger();
            w->PopupMenu1Popup();
            QVERIFY(!w->N1->isVisible());
            QVERIFY(!w->N3->menuAction()->isVisible());
            QVERIFY(!w->N32->isVisible());
            QVERIFY(!w->RadioGroup1->isEnabled());
            QCOMPARE(cell(w, Groups::Name, 1), QStringLiteral("الحزب - 12"));
        }));
        // The surah table offers no grouping, and a command run anyway opens nothing.
        form->BitBtn2Click();
        form->PopupMenu1->aboutToShow();
        QVERIFY(!form->N197->menuAction()->isVisible());
        QVERIFY(!group(form->N115, [](TFormunit *) {}));
    }

    void theCalculatorItemFollowsTheRuleOfEveryCalculatorItem()
    {
        start();
        QVERIFY(group(form->N115, [&](TFormunit *w) { checkCalculatorItem(w->N2); }));
    }

    void exportsWriteWhatTheTableShows()
    {
        start();
        const QString report = home->filePath(QStringLiteral("groups"));
        QVERIFY(group(form->N167, [&](TFormunit *w) {
            // Column 6 does not exist without repetitions in juz mode.
            QueuedAnswers::number(QStringLiteral("6"));
            QueuedAnswers::message();
            w->N41Click();
            QCOMPARE(QueuedAnswers::takeShownTexts().last(), QStringLiteral("الرقم الذي كتبته غير صحيح"));
            // Column 2 is the name column.
            QueuedAnswers::number(QStringLiteral("2"));
            QueuedAnswers::save(report, 2);
            w->N41Click();
            QFile col(report + QStringLiteral(".txt"));
            QVERIFY(col.open(QIODevice::ReadOnly));
            const QByteArray bytes = col.readAll();
            QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
            const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
            QCOMPARE(lines.value(0), QStringLiteral("الأجزاء"));
            QCOMPARE(lines.value(30), QStringLiteral("الجزء - 30"));

            QueuedAnswers::save(report, 1);
            w->BitBtn1->click();
            QFile doc(report + QStringLiteral(".doc"));
            QVERIFY(doc.open(QIODevice::ReadOnly));
            const QStringList rep = QString::fromUtf8(doc.readAll().mid(3)).split(QStringLiteral("\r\n"));
            QCOMPARE(rep.value(0), w->Label2->text());
            QCOMPARE(rep.value(1), QStringLiteral("فرز حسب ترتيب المصحف"));
            QCOMPARE(rep.value(5).left(8 + 10), QStringLiteral("1       الجزء - 01"));
            QCOMPARE(rep.value(2), QString(66, QLatin1Char('-')) + QLatin1Char(' '));

            // The workbook holds the status line and the columns shown.
            QString opened;
            ExcelOpen::setUrlOpener([&](const QUrl &url) {
                opened = url.toLocalFile();
                return true;
            });
            const QString status = w->Label2->text();
            w->BitBtn2->click();
            ExcelOpen::setUrlOpener({});
            QCOMPARE(w->Label2->text(), status);
            QVERIFY(opened.endsWith(QLatin1String(".xlsx")));
            QProcess unzip;
            unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), opened, QStringLiteral("xl/sharedStrings.xml")});
            QVERIFY(unzip.waitForFinished());
            const QString strings = QString::fromUtf8(unzip.readAllStandardOutput());
            QVERIFY(strings.contains(status));
            QVERIFY(strings.contains(QStringLiteral("الجزء - 17")));
            QVERIFY(!strings.contains(QStringLiteral("رقم السُورة")));
        }));
    }
};

QTEST_MAIN(TestGroupTable)
#include "tst_grouptable.moc"
