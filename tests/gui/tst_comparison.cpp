// The comparison window: groups from the word-sort window, the item list and the main table,
// the comparison, its captions and empty panes, refusals, and the transfers back to the
// table, to a group and to the item list. Expected figures are counted here from the texts.
#include "Comparison.h"
#include "ComparisonWindow.h"
#include "ExcelOpen.h"
#include "Globals.h"
#include "ItemListWindow.h"
#include "ResultFill.h"
#include "ResultWindow.h"
#include "TRadioGroup.h"
#include "TableFill.h"
#include "Tri.h"
#include "WordSortWindow.h"
#include "WordTally.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "MainWindowTest.h"
#include "Modal.h"

namespace {

// The distinct words of a text in order of first occurrence, found by a regular expression.
QStringList distinctWords(const QString &text)
{
    // Matches runs of letters together with the listed combining code points, so blanks, digits
    // and punctuation all end a word and marks stay inside the word they sit in.
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\x{064B}-\\x{0652}\\x{0670}]+"));
    QStringList out;
    QSet<QString> seen;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        // The set only answers whether a word was seen; the list keeps first-occurrence order, so
        // "b a b c" gives b, a, c.
        if (!seen.contains(w)) {
            seen.insert(w);
            out << w;
        }
    }
    return out;
}

// The split of two groups of distinct words, counted here with sets: the group-1 words the
// other text has (common) or lacks (only1), and the group-2 words text 1 lacks (only2).
struct SetSplit {
    QStringList common, only1, only2;
};
// Each group-1 word is looked up among all words of text 2, not only among group 2, and the
// reverse for group 2. For example, g1 {a, b} against text-2 words {b, c} gives common {b} and
// only1 {a}. Output order follows g1 and g2, which the result panes are then compared against.
SetSplit setSplit(const QStringList &g1, const QStringList &g2, const QStringList &words1, const QStringList &words2)
{
    const QSet<QString> in1(words1.begin(), words1.end()), in2(words2.begin(), words2.end());
    SetSplit s;
    for (const QString &x : g1)
        (in2.contains(x) ? s.common : s.only1) << x;
    for (const QString &x : g2)
        if (!in1.contains(x))
            s.only2 << x;
    return s;
}

// Row 0 is the header row and is skipped, so a grid holding only its header gives an empty list.
QStringList column(const TStringGrid *g, int col)
{
    QStringList out;
    for (int r = 1; r < g->RowCount(); ++r)
        out << g->Cells(col, r);
    return out;
}

// Expected contents of a numbering column: numbers(3) gives "1", "2", "3", and any n below 1 gives
// an empty list.
QStringList numbers(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QString::number(i);
    return out;
}

// Drains the recorded messages and joins them with '|', so a second or missing message makes the
// comparison with a single expected text fail.
QString shownTexts()
{
    QStringList out;
    for (const QueuedAnswers::Shown &s : QueuedAnswers::takeShown())
        out << s.text;
    return out.join(QLatin1Char('|'));
}

} // namespace

class TestComparison : public MainWindowTest
{
    Q_OBJECT

    Tmo9raana *win() const { return form->windows.mo9raana; }

    // The word-sort window filled with the words of a text, shown without blocking.
    ResultWindow *wordSort(const QString &text)
    {
        // The same window object is refilled on each call, so a caller has to read its rows and
        // send them before the next fill replaces them.
        ResultWindow *w = form->windows.form3;
        ResultFill f;
        f.caption = QStringLiteral("test");
        f.rows = Results::fromTally(Words::tally(text), false);
        w->fill(f);
        w->show();
        return w;
    }

    // The main table holds exactly these verses (or surahs).
    void table(bool verses, const QVector<int> &ids)
    {
        TableFill f;
        f.verses = verses;
        f.ids = ids;
        form->applyTableResult(f);
    }

    // Blank-separated words and letters of a text, counted here.
    static qint64 wordCount(const QString &t) { return t.split(QLatin1Char(' '), Qt::SkipEmptyParts).size(); }
    // Counts letters other than the one excluded code point, the same way the main window's status
    // label is expected to count them.
    static qint64 letterCount(const QString &t)
    {
        qint64 n = 0;
        for (const QChar c : t)
            n += c.isLetter() && c.unicode() != 0x06E6;
        return n;
    }

private slots:
    // Each test starts with a fresh answer queue.
    void init()
    {
        startQueued();
    }
    // Global settings are reset after each test so a cancel flag, leftover answers or a capturing
    // URL opener cannot leak into the next test.
    void cleanup()
    {
        QueuedAnswers::setCancelUnqueued(false);
        QueuedAnswers::clear();
        ExcelOpen::setUrlOpener({});
    }

    void wordSortItemsAreComparedAsGroups()
    {
        const QString a = grid()->Cells(4, 1) + QLatin1Char(' ') + grid()->Cells(4, 2);
        const QString b = grid()->Cells(4, 2) + QLatin1Char(' ') + grid()->Cells(4, 4);
        ResultWindow *w = wordSort(a);
        QStringList g1;
        for (const Results::Row &r : w->rows())
            g1 << r.item;
        // N66 sends the shown rows to group 1, as the group-1 branch in wordsOfTwoShortSurahs also
        // uses it.
        w->N66->trigger();
        w->close();
        w = wordSort(b);
        QStringList g2;
        for (const Results::Row &r : w->rows())
            g2 << r.item;
        // N210 sends to group 2. After N67 the comparison window is required to be visible.
        w->N210->trigger();
        w->N67->trigger();
        w->close();
        QVERIFY(win()->isVisible());

        // A group grid lists its items in column 1 and numbers them from 1 in column 2.
        QCOMPARE(column(win()->StringGrid[1], 1), g1);
        QCOMPARE(column(win()->StringGrid[1], 2), numbers(int(g1.size())));
        QCOMPARE(win()->StringGrid[1]->Cells(1, 0), QStringLiteral("الكلمة"));
        QCOMPARE(win()->StringGrid[2]->Cells(2, 0), QStringLiteral("رقم الكلمة"));
        QCOMPARE(win()->BitBtn[1]->text(), QStringLiteral("إرسال إلى ملف إكسل"));
        QVERIFY(win()->BitBtn6->isEnabled());

        // Counted here: each group holds distinct words, so the split is a set split.
        const QStringList wa = distinctWords(a), wb = distinctWords(b);
        // Compared as sets because the word-sort window may order the words differently from their
        // first occurrence.
        QCOMPARE(QSet<QString>(g1.begin(), g1.end()), QSet<QString>(wa.begin(), wa.end()));
        const auto [common, only1, only2] = setSplit(g1, g2, wa, wb);
        // Without this guard an empty expected pane would match an empty result and the comparison
        // below would prove nothing.
        QVERIFY(!common.isEmpty() && !only1.isEmpty() && !only2.isEmpty());

        // Pane 3 is expected to hold the group-1 words the other text lacks, pane 4 the group-2
        // words text 1 lacks, and pane 5 the common words. The gauge is back at 0 once the run
        // ends.
        win()->BitBtn6->click();
        QCOMPARE(column(win()->StringGrid[3], 1), only1);
        QCOMPARE(column(win()->StringGrid[4], 1), only2);
        QCOMPARE(column(win()->StringGrid[5], 1), common);
        QCOMPARE(column(win()->StringGrid[5], 2), numbers(int(common.size())));
        QCOMPARE(win()->Gauge1->value(), 0);
        // The groups are untouched.
        QCOMPARE(column(win()->StringGrid[1], 1), g1);
        QCOMPARE(column(win()->StringGrid[2], 1), g2);
    }

    // The word tables of two short surahs, each made by the main window's word tally and sent
    // from the word-sort window, compared as the user does.
    void wordsOfTwoShortSurahs()
    {
        // Builds the table of one whole surah by scanning every verse id and keeping those whose
        // surah matches. It then triggers the word tally, whose word-sort window opens modally:
        // the onModal handler sends the rows to the chosen group and closes the window so the
        // trigger returns.
        auto send = [this](int surah, bool toGroup1) {
            QVector<int> ids;
            for (int v = 1; v <= 6236; ++v)
                if (Tri::surahOfVerse(v) == surah)
                    ids << v;
            table(true, ids);
            QStringList texts;
            for (int r = 1; r < grid()->RowCount(); ++r)
                texts << grid()->Cells(4, r);
            ResultWindow *w = form->windows.form3;
            onModal([w, toGroup1](QWidget *) {
                (toGroup1 ? w->N66 : w->N210)->trigger();
                w->close();
            });
            form->N134->trigger();
            return distinctWords(texts.join(QLatin1Char(' ')));
        };
        // The order matters, because each call replaces the main table before tallying.
        const QStringList a = send(112, true), b = send(113, false);
        const QStringList g1 = column(win()->StringGrid[1], 1), g2 = column(win()->StringGrid[2], 1);
        // Equal sizes together with equal sets mean each group holds every distinct word of its
        // surah exactly once.
        QCOMPARE(g1.size(), a.size());
        QCOMPARE(g2.size(), b.size());
        QCOMPARE(QSet<QString>(g1.begin(), g1.end()), QSet<QString>(a.begin(), a.end()));
        QCOMPARE(QSet<QString>(g2.begin(), g2.end()), QSet<QString>(b.begin(), b.end()));

        const auto [common, only1, only2] = setSplit(g1, g2, a, b);
        // Both surahs open with the same command and name the Lord's refuge in different words.
        QVERIFY(!common.isEmpty() && !only1.isEmpty() && !only2.isEmpty());

        // The transfers do not open the window, so it is shown before its compare button is used.
        form->showComparison();
        win()->BitBtn6->click();
        QCOMPARE(column(win()->StringGrid[3], 1), only1);
        QCOMPARE(column(win()->StringGrid[4], 1), only2);
        QCOMPARE(column(win()->StringGrid[5], 1), common);
        // The expected count text comes from countPhrase itself, so the test follows whatever
        // plural form it picks for this count.
        QCOMPARE(win()->Label[5]->text(),
                 QStringLiteral("الكلمات المشتركة\n") + Comparison::countPhrase(Comparison::Kind::Words, int(common.size())));
        // Only the first line of the caption is checked, since the second line is the count.
        QCOMPARE(win()->Label[3]->text().section(QLatin1Char('\n'), 0, 0), QStringLiteral("كلمات خاصة بالمجموعة 1"));
        for (int p = 3; p <= 5; ++p)
            QCOMPARE(win()->BitBtn[p]->text(), QStringLiteral("إرسال إلى ملف إكسل"));
    }

    // Repeated words are matched occurrence by occurrence. Group 1 A, B, A, C against A, C, D, A,
    // A: both A's and the C find partners, giving common A, A, C. B is left in group 1. D and the
    // third A are left in group 2, in group-2 order.
    void repeatedWordsAreMatchedOneToOne()
    {
        form->sendToComparison(1, {"A", "B", "A", "C"});
        form->sendToComparison(2, {"A", "C", "D", "A", "A"});
        form->showComparison();
        QCOMPARE(win()->Label[1]->text(), QStringLiteral("المجموعة 1\n4 كلمات"));
        win()->BitBtn6Click();
        QCOMPARE(column(win()->StringGrid[5], 1), (QStringList{"A", "A", "C"}));
        QCOMPARE(column(win()->StringGrid[3], 1), QStringList{"B"});
        QCOMPARE(column(win()->StringGrid[4], 1), (QStringList{"D", "A"}));
        QCOMPARE(win()->Label[3]->text(), QStringLiteral("كلمات خاصة بالمجموعة 1\n كلمة واحدة"));
        QCOMPARE(win()->Label[4]->text(), QStringLiteral("كلمات خاصة بالمجموعة 2\n كلمتين إثنتين"));
        QCOMPARE(win()->Label[5]->text(), QStringLiteral("الكلمات المشتركة\n3 كلمات"));
        for (int p = 3; p <= 5; ++p) {
            QCOMPARE(win()->BitBtn[p]->text(), QStringLiteral("إرسال إلى ملف إكسل"));
            QVERIFY(win()->BitBtn[p]->isEnabled());
        }

        // A sender clears the results but keeps the other group.
        form->sendToComparison(2, {"B"});
        QCOMPARE(column(win()->StringGrid[1], 1), (QStringList{"A", "B", "A", "C"}));
        for (int p = 3; p <= 5; ++p) {
            // A cleared result pane keeps its header and one blank row, hence a row count of 2
            // with an empty first cell.
            QCOMPARE(win()->StringGrid[p]->RowCount(), 2);
            QVERIFY(win()->StringGrid[p]->Cells(1, 1).isEmpty());
        }
    }

    void identicalVerseGroupsAndTheTransferBack()
    {
        // The same three verses go to both groups, so everything is common.
        table(true, {1, 2, 8});
        form->sendTableToComparison(1);
        form->sendTableToComparison(2);
        QCOMPARE(win()->Label[2]->text(), QStringLiteral("المجموعة 2\n3 آيات"));
        QCOMPARE(win()->BitBtn[1]->text(), QStringLiteral("عرض الآيات"));
        form->showComparison();
        win()->BitBtn6Click();
        // Column 0 holds the verse id, column 1 the numbered surah name and column 2 the verse
        // number inside its surah, so id 8 shows as surah 002, verse 1.
        QCOMPARE(column(win()->StringGrid[5], 0), (QStringList{"1", "2", "8"}));
        QCOMPARE(column(win()->StringGrid[5], 1),
                 (QStringList{"001-الفاتحة", "001-الفاتحة", "002-البقرة"}));
        QCOMPARE(column(win()->StringGrid[5], 2), (QStringList{"1", "2", "1"}));
        QCOMPARE(win()->Label[5]->text(), QStringLiteral("الآيات المشتركة\n3 آيات"));
        // Identical groups leave both special panes empty, and their send buttons are then
        // disabled.
        for (int p = 3; p <= 4; ++p) {
            QCOMPARE(win()->StringGrid[p]->RowCount(), 2);
            QVERIFY(win()->StringGrid[p]->Cells(1, 1).isEmpty());
            QVERIFY(!win()->BitBtn[p]->isEnabled());
        }

        // One verse back to the table: the special list of group 2 after a new group 2.
        table(true, {1, 2});
        form->sendTableToComparison(2);
        win()->BitBtn6Click();
        // Group 1 still holds 1, 2 and 8 against the new group 2 of 1 and 2, so only verse 8 is
        // special to group 1.
        QCOMPARE(column(win()->StringGrid[3], 0), QStringList{"8"});
        const QString text = corpus().verse(8);
        // The pane's send button replaces the main table with the pane's verses and hides the
        // comparison window.
        win()->BitBtn[3]->click();
        QVERIFY(!win()->isVisible());
        QCOMPARE(form->rows(), 1);
        QCOMPARE(grid()->Cells(0, 1), QStringLiteral("8"));
        QCOMPARE(grid()->Cells(4, 1), text);
        // After the transfer the main window waits for a new search: the radio group and its
        // button are disabled and no choice is selected.
        QVERIFY(!form->RadioGroup1->isEnabled());
        QVERIFY(!form->BitBtn6->isEnabled());
        QCOMPARE(form->RadioGroup1->ItemIndex(), -1);
        QCOMPARE(form->Edit1->text(), QStringLiteral("إضغط (+) لبحث جديد"));
        // The status line is rebuilt from counts made here on the single verse, including its
        // exact spacing.
        QCOMPARE(form->Label2->text(), QStringLiteral("الآيات 1    الكلمات ") + QString::number(wordCount(text))
                                           + QStringLiteral("    الحروف ") + QString::number(letterCount(text)));
    }

    void refusalsLeaveEveryListAsItWas()
    {
        table(true, {1, 2});
        form->sendToComparison(1, {"x"});
        form->sendTableToComparison(2);
        form->showComparison();
        // An answer for the coming message box is queued before each action expected to refuse,
        // and shownTexts then checks which text was shown.
        QueuedAnswers::message();
        win()->BitBtn6Click();
        QCOMPARE(shownTexts(), QStringLiteral("لا يمكن ذلك"));
        QCOMPARE(column(win()->StringGrid[1], 1), QStringList{"x"});
        QVERIFY(win()->StringGrid[5]->Cells(1, 1).isEmpty());

        // Verses to a table that shows surahs.
        form->sendTableToComparison(1);
        win()->BitBtn6Click();
        table(false, {1, 2, 3});
        QueuedAnswers::message();
        win()->BitBtn[5]->click();
        QCOMPARE(shownTexts(), QStringLiteral("لا يمكن ذلك حوِّل العرض من سور إلى آيات أو العكس"));
        QCOMPARE(form->rows(), 3);
        QVERIFY(win()->isVisible());
    }

    void emptyPanesTakeTheKindOfTheTable()
    {
        // With both groups empty, captions, headers and button texts follow the kind shown in the
        // main table, and comparing is disabled.
        table(false, {2, 3});
        form->showComparison();
        QCOMPARE(win()->Label[1]->text(), QStringLiteral("سُور المجموعة 1"));
        QCOMPARE(win()->Label[5]->text(), QStringLiteral("السُور المشتركة"));
        QCOMPARE(win()->StringGrid[4]->Cells(2, 0), QStringLiteral("رقم السورة"));
        QCOMPARE(win()->BitBtn[3]->text(), QStringLiteral("عرض السُور"));
        QVERIFY(!win()->BitBtn6->isEnabled());
        // Hidden and shown again so the captions are set anew after group 2 receives words.
        win()->hide();
        form->sendToComparison(2, {"x"});
        form->showComparison();
        QCOMPARE(win()->Label[1]->text(), QStringLiteral("كلمات المجموعة 1"));
        QCOMPARE(win()->Label[2]->text(), QStringLiteral("المجموعة 2\n كلمة واحدة"));
        QCOMPARE(win()->StringGrid[3]->Cells(1, 0), QStringLiteral("الكلمة"));

        // Surah groups compared: names and numbers in the result rows.
        form->sendTableToComparison(1);
        table(false, {3, 114});
        form->sendTableToComparison(2);
        win()->BitBtn6Click();
        QCOMPARE(column(win()->StringGrid[3], 1), QStringList{"البقرة"});
        QCOMPARE(column(win()->StringGrid[4], 2), QStringList{"114"});
        QCOMPARE(win()->Label[4]->text(), QStringLiteral("سُور خاصة بالمجموعة 2\n سُورة واحدة"));
    }

    void resultListsIntoGroupsAndTheItemList()
    {
        form->sendToComparison(1, {"a", "b", "c"});
        form->sendToComparison(2, {"b", "d"});
        form->showComparison();
        win()->BitBtn6Click();
        // N1 is checked to be disabled for argument 0, and both N1 and N3 enabled for 3.
        win()->PopupMenu1Popup(0);
        QVERIFY(!win()->N1->isEnabled());
        win()->PopupMenu1Popup(3);
        QVERIFY(win()->N1->isEnabled() && win()->N3->isEnabled());
        // Sends result pane 3 (a, c) into group 2, replacing the earlier b, d. The group's header
        // and caption are recounted for word items.
        win()->irsal_ila(3, 2);
        QCOMPARE(column(win()->StringGrid[2], 1), (QStringList{"a", "c"}));
        QCOMPARE(win()->StringGrid[2]->Cells(2, 0), QStringLiteral("رقم الكلمة"));
        QCOMPARE(win()->Label[2]->text(), QStringLiteral("المجموعة 2\n كلمتين إثنتين"));
        QCOMPARE(column(win()->StringGrid[3], 1), (QStringList{"a", "c"}));  // results kept

        // The common words to the item list, which is cleared first and shown.
        TForm4 *list = form->windows.form4;
        // The list is pre-filled so that seeing only "b" later shows it was cleared first. The
        // handler reads the list while it is shown modally and closes it so the call returns.
        list->appendAll({"old"});
        QStringList seen;
        onModal([&](QWidget *w) {
            if (auto *l = qobject_cast<TForm4 *>(w)) {
                seen = l->items();
                l->close();
            }
        });
        win()->toItemList(5);
        QCOMPARE(seen, QStringList{"b"});
        QCOMPARE(list->Label1->text(), QStringLiteral("1"));
    }

    void wordListsGoToASpreadsheet()
    {
        // The opener is replaced so no outside program starts; it records each URL and reports
        // success.
        QList<QUrl> opened;
        ExcelOpen::setUrlOpener([&](const QUrl &u) {
            opened << u;
            return true;
        });
        form->sendToComparison(1, {"قال", "الله"});
        form->showComparison();
        win()->BitBtn[1]->click();
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened[0].toLocalFile().endsWith(QLatin1String(".xlsx")));
        QCOMPARE(win()->Gauge1->value(), 0);
        // The exported workbook's whole folder is deleted so nothing remains after the run.
        QDir(QFileInfo(opened[0].toLocalFile()).path()).removeRecursively();
    }
};

// The class is declared in this source file, so its moc output has to be included here after
// QTEST_MAIN.
QTEST_MAIN(TestComparison)
#include "tst_comparison.moc"
