// The word-sort window filled from the main window (F11, F12 and their word-by-word twins,
// the display-box selection) and used as a user would: sorting, filters, selection edits,
// selection totals, the empty state and the reset at close. Expected figures are counted
// here from the table's own texts.
#include "Globals.h"
#include "Host.h"
#include "Letters.h"
#include "MessageBox.h"
#include "NumberInputBox.h"
#include "Platform.h"
#include "QueuedAnswers.h"
#include "ResultWindow.h"
#include "TRadioGroup.h"
#include "Tri.h"
#include "WordSortWindow.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

#include "MainWindowTest.h"
#include "ResultWindows.h"

#include <map>
#include <memory>

namespace {

QString cell(ResultWindow *w, int col, int row)
{
    return w->model->index(row - 1, col).data().toString();
}

QStringList items(ResultWindow *w)
{
    QStringList out;
    for (const Results::Row &r : w->rows())
        out << r.item;
    return out;
}

QStringList lines(const QListWidget *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->item(i)->text();
    return out;
}

// Answers the next boxes in order through the queue of the boxes: a non-empty answer is
// typed into the input box (the numeric one when it holds only digits, "," and "."), an
// empty one closes the message box (an input box that meets it is cancelled). Returns what
// each box showed.
QStringList withAnswers(const QStringList &answers, const std::function<void()> &command)
{
    static const QRegularExpression numeric(QStringLiteral("^[0-9.,]+$"));
    QueuedAnswers::clear();
    for (const QString &a : answers) {
        if (a.isEmpty())
            QueuedAnswers::message();
        else if (numeric.match(a).hasMatch())
            QueuedAnswers::number(a);
        else
            QueuedAnswers::text(a);
    }
    command();
    QStringList seen;
    for (const QueuedAnswers::Shown &shown : QueuedAnswers::takeShown())
        seen << shown.text;
    return seen;
}

// What the window showed while it was open.
struct Seen {
    QString title, status, sourceItem;
    int rows = 0;
    int sortItems = 0;
    bool sortEnabled = false;
    bool repetitionHidden = false;
    QString firstItem;
    QStringList byRepetition;     // items after the repetition sort
    QList<qint64> repetitions;    // their repetitions
    QString itemShown;            // the display box
    QStringList selectedBox;      // letters of the current item
};

Seen look(ResultWindow *w)
{
    Seen s;
    s.title = w->windowTitle();
    s.status = w->Label2->text();
    s.sourceItem = w->RadioGroup1->item(0);
    s.rows = int(w->rows().size());
    s.sortItems = w->RadioGroup1->count();
    s.sortEnabled = w->RadioGroup1->isEnabled();
    s.repetitionHidden = w->StringGrid1->isColumnHidden(ResultModel::Repetition);
    s.firstItem = w->rows().isEmpty() ? QString() : w->rows().first().item;
    s.itemShown = w->RichEdit1->toPlainText();
    s.selectedBox = lines(w->ListBox1);
    return s;
}

} // namespace

class TestWordSort : public MainWindowTest
{
    Q_OBJECT

    // Runs a command from the main window; the word-sort window opens modally and is looked
    // at, optionally used, and closed. `opened` tells whether it opened.
    Seen runAndLook(const std::function<void()> &command, const std::function<void(ResultWindow *)> &use = {},
                    bool *opened = nullptr)
    {
        Seen seen;
        // The offscreen platform has no window manager to give the activation back to the
        // main window when a modal window closes.
        QApplication::setActiveWindow(form.get());
        grid()->setFocus();
        const bool shown = withResultWindow([&](ResultWindow *rw) {
            seen = look(rw);
            if (use)
                use(rw);
        }, command);
        if (opened)
            *opened = shown;
        else if (!shown)
            qWarning("the word-sort window did not open");
        return seen;
    }

    // Presses a key on the main window, the same way.
    Seen pressAndLook(QKeySequence key, const std::function<void(ResultWindow *)> &use = {}, bool *opened = nullptr)
    {
        return runAndLook([&] { QTest::keySequence(form.get(), key); }, use, opened);
    }

    // The texts of rows first .. last of the verse table.
    QStringList texts(int first, int last) const
    {
        QStringList out;
        for (int r = first; r <= last; ++r)
            out << grid()->Cells(4, r);
        return out;
    }

    // Selects rows first .. last of the main table.
    void selectMainRows(int first, int last)
    {
        QAbstractItemModel *m = grid()->model();
        grid()->setRow(first);
        grid()->selectionModel()->select(QItemSelection(m->index(first - 1, 0), m->index(last - 1, m->columnCount() - 1)),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // Fills the window as a command does and shows it without blocking the test.
    ResultWindow *shown(const QString &text, const QStringList &colour = {}, bool endAnchored = false, int endLetters = 0)
    {
        ResultWindow *w = form->windows.form3;
        ResultFill f;
        f.caption = QStringLiteral("test");
        f.rows = Results::fromTally(Words::tally(text), false);
        f.colour = colour;
        f.endAnchored = endAnchored;
        f.endLetters = endLetters;
        w->fill(f);
        w->show();
        return w;
    }

private slots:
    void f11TalliesEveryVerseOfTheTable()
    {
        start();
        const int n = form->rows();
        QCOMPARE(n, 6236);
        // Counted here: every word of the table's texts.
        const QStringList all = wordsOf(texts(1, n).join(QLatin1Char('\n')));
        std::map<QString, qint64> counts;
        QString commonest;
        qint64 most = 0;
        for (const QString &w : all)
            if (++counts[w] > most) {
                most = counts[w];
                commonest = w;
            }
        qint64 letters = 0;
        for (const QString &t : texts(1, n))
            letters += lettersOf(t);

        Seen sorted;
        const Seen s = pressAndLook(QKeySequence(Qt::Key_F11), [&](ResultWindow *w) {
            w->RadioGroup1->setItemIndex(4);   // by repetition
            sorted.byRepetition = items(w).mid(0, 3);
            for (int r = 0; r < 3; ++r)
                sorted.repetitions << w->rows().at(r).repetition;
            bool descending = true;
            for (int r = 1; r < w->rows().size(); ++r)
                descending = descending && w->rows().at(r - 1).repetition >= w->rows().at(r).repetition;
            QVERIFY(descending);
            QCOMPARE(cell(w, ResultModel::Sequence, 1), QStringLiteral("1"));
            QCOMPARE(w->RichEdit1->toPlainText(), commonest);
            // Back to the order of the table.
            w->RadioGroup1->setItemIndex(0);
            QCOMPARE(w->rows().first().item, all.first());
            QVERIFY(w->sourceOrder());
        });
        QCOMPARE(s.title, QStringLiteral("فرز كلمات وحروف كل آيات القرآن الكريم"));
        QCOMPARE(s.rows, int(counts.size()));
        QCOMPARE(s.status, QStringLiteral("الكلمات %1    النوع %2    الحروف %3")
                               .arg(all.size()).arg(counts.size()).arg(letters));
        QCOMPARE(s.sourceItem, QStringLiteral("جدول الآيات"));
        QVERIFY(s.sortEnabled);
        QCOMPARE(s.sortItems, 5);
        QCOMPARE(s.firstItem, all.first());
        QCOMPARE(s.itemShown, all.first());
        QCOMPARE(sorted.byRepetition.first(), commonest);
        QCOMPARE(sorted.repetitions.first(), counts[commonest]);
        QVERIFY(form->Gauge1->isHidden());
    }

    // Ctrl+Alt+X, then F11: the window's cells show the words as the main table holds them,
    // dotted, in every face; only the display box in the dotless Kufi face is undotted.
    void dotlessOrthographyShowsTheWordsAsWrittenInEveryFace()
    {
        start();
        QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X));
        QCOMPARE(form->corpusRef().orthography, Orthography::Dotless);
        QVERIFY(texts(1, 1).first().startsWith(QStringLiteral("بسم ")));
        pressAndLook(QKeySequence(Qt::Key_F11), [](ResultWindow *w) {
            // beh without its dot: U+066E.
            facesChangeOnlyTheDisplayBox(w, QStringLiteral("بسم"), QStringLiteral("\u066Eسم"));
        });
    }

    // In each orthography (Shift+F1 .. Shift+F5, Ctrl+Alt+X), then F11: the display box shows
    // the first word whole and readable under each face item.
    void everyFaceShowsTheWordWholeInEveryOrthography()
    {
        Platform::installFontSubstitutions();  // the faces stand in as at start-up
        start();
        QStringList failed;
        for (const Orthography o : kEveryOrthography) {
            QVERIFY(useOrthography(form.get(), o));
            bool opened = false;
            pressAndLook(QKeySequence(Qt::Key_F11), [&](ResultWindow *w) {
                failed << facesNotShowingTheItemWhole(w, orthographyName(o));
            }, &opened);
            QVERIFY(opened);
        }
        QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("%1 cases:\n").arg(failed.size()) + failed.join(u'\n')));
    }

    void selectedRowsWordByWordThenTallyAfterTheReset()
    {
        start();
        selectMainRows(2, 4);
        const QStringList words = wordsOf(texts(2, 4).join(QLatin1Char(' ')));
        qint64 letters = 0;
        for (const QString &t : texts(2, 4))
            letters += lettersOf(t);
        const Seen detailed = pressAndLook(QKeySequence(Qt::SHIFT | Qt::Key_F12));
        QCOMPARE(detailed.title, QStringLiteral("فرز كلمات وحروف الآيات المحددة من القرآن الكريم   3 آيات"));
        QCOMPARE(detailed.rows, words.size());
        QCOMPARE(detailed.sortItems, 4);
        QVERIFY(detailed.repetitionHidden);
        QCOMPARE(detailed.status, QStringLiteral("الكلمات %1    الحروف %2").arg(words.size()).arg(letters));

        // One selected verse: its number and surah label in the title, an ordinary listing
        // again with the repetition column and item.
        selectMainRows(5, 5);
        const Seen one = pressAndLook(QKeySequence(Qt::Key_F12));
        QCOMPARE(one.title, QStringLiteral("فرز كلمات وحروف الآية رقم %1 من سورة %2")
                                .arg(grid()->Cells(3, 5), grid()->Cells(2, 5)));
        QCOMPARE(one.sortItems, 5);
        QVERIFY(!one.repetitionHidden);
        QCOMPARE(one.sourceItem, QStringLiteral("جدول الآيات"));
    }

    void onTheNoResultRowTheKeysDoNothingAndTheCommandsShowTheEmptyState()
    {
        start();
        form->nigatif(0);
        QVERIFY(form->tableEmpty());
        const QList<QPair<QKeySequence, void (TForm1::*)()>> items = {
            {QKeySequence(Qt::Key_F11), &TForm1::N134Click},
            {QKeySequence(Qt::SHIFT | Qt::Key_F11), &TForm1::N135Click},
            {QKeySequence(Qt::Key_F12), &TForm1::N136Click},
            {QKeySequence(Qt::SHIFT | Qt::Key_F12), &TForm1::N138Click}};
        for (const auto &[key, command] : items) {
            // The menu offers nothing there, and its shortcuts see the same.
            bool opened = true;
            pressAndLook(key, {}, &opened);
            QVERIFY(!opened);
            // The command, run all the same, shows the empty state.
            const Seen s = runAndLook([this, command = command] { (form.get()->*command)(); });
            QCOMPARE(s.status, QStringLiteral("لا يوجد نتائج"));
            QCOMPARE(s.rows, 0);
            QVERIFY(!s.sortEnabled);
            QVERIFY(s.itemShown.isEmpty());
            QVERIFY(form->windows.form3->ListBox2->count() == 0);
        }
        form->N7Click();
        QVERIFY(!form->wordSortAll->isEnabled());
        QVERIFY(!form->wordSortSelected->isEnabled());
    }

    void displaySelectionTakesInWholeWords()
    {
        start();
        const QString text = form->RichEdit1->toPlainText();
        const QStringList verseWords = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY(verseWords.size() >= 3);
        const QString second = verseWords.at(1);
        const int at = int(text.indexOf(QLatin1Char(' ') + second + QLatin1Char(' '))) + 1;
        QTextCursor c(form->RichEdit1->document());
        c.setPosition(at + 1);
        c.setPosition(at + 3, QTextCursor::KeepAnchor);
        form->RichEdit1->setTextCursor(c);
        Seen s;
        withResultWindow([&](ResultWindow *rw) { s = look(rw); }, [&] { form->N114->trigger(); });
        QCOMPARE(s.title, QStringLiteral("فرز كلمات وحروف النص المحدد من القرآن الكريم"));
        QCOMPARE(s.rows, 1);
        QCOMPARE(s.firstItem, second);
        QCOMPARE(s.sourceItem, QStringLiteral("المصحف"));
    }

    void sortsReverseAndSelectionTotals()
    {
        start();
        // قلم 3 times, كتاب twice, باب and ب once: letters 3, 4, 3, 1.
        ResultWindow *w = shown(QStringLiteral("قلم كتاب قلم باب قلم كتاب ب"));
        QCOMPARE(items(w), (QStringList{QStringLiteral("قلم"), QStringLiteral("كتاب"), QStringLiteral("باب"),
                                        QStringLiteral("ب")}));
        // 3 x 3 + 4 x 2 + 3 + 1 = 21 letters over 7 words.
        QCOMPARE(w->Label2->text(), QStringLiteral("الكلمات 7    النوع 4    الحروف 21"));
        QCOMPARE(w->RadioGroup1->item(0), QStringLiteral("المصحف"));
        // Letters, most first; ties by the later source first: كتاب, باب, قلم, ب.
        w->RadioGroup1->setItemIndex(3);
        QCOMPARE(items(w), (QStringList{QStringLiteral("كتاب"), QStringLiteral("باب"), QStringLiteral("قلم"),
                                        QStringLiteral("ب")}));
        QCOMPARE(cell(w, ResultModel::Sequence, 4), QStringLiteral("4"));
        QVERIFY(!w->sourceOrder());
        // Reverse: the order turns, the choice stays.
        w->N1Click();
        QCOMPARE(items(w).first(), QStringLiteral("ب"));
        QCOMPARE(w->RadioGroup1->ItemIndex(), 3);
        QCOMPARE(cell(w, ResultModel::Sequence, 1), QStringLiteral("1"));
        // Word end: ب, باب (both end in ب; the shorter first), كتاب, then قلم.
        w->RadioGroup1->setItemIndex(2);
        QCOMPARE(items(w), (QStringList{QStringLiteral("ب"), QStringLiteral("باب"), QStringLiteral("كتاب"),
                                        QStringLiteral("قلم")}));
        w->RadioGroup1->setItemIndex(0);
        QCOMPARE(items(w).first(), QStringLiteral("قلم"));

        // Selection totals of rows 1 and 2 (قلم, كتاب): letters 3 + 4, weighted 9 + 8, repetition 5.
        w->StringGrid1->selectRows(1, 2);
        emit w->StringGrid1->released();
        QCOMPARE(w->Label2->text(), QStringLiteral("الأسطر 2    الحروف 7   مجموع الحروف الكلي 17   مجموع التكرار 5"));
        // The seven letters of " قلم كتاب" once each, in order of appearance, five digits.
        QCOMPARE(lines(w->ListBox1), (QStringList{QStringLiteral("عدد الحروف 7 / 7"), QStringLiteral("-------------------"),
                                                  QStringLiteral(" 00001 = ق"), QStringLiteral(" 00001 = ل"),
                                                  QStringLiteral(" 00001 = م"), QStringLiteral(" 00001 = ك"),
                                                  QStringLiteral(" 00001 = ت"), QStringLiteral(" 00001 = ا"),
                                                  QStringLiteral(" 00001 = ب")}));
        // A single row gives no totals; selecting a row brings the saved status line back.
        w->StringGrid1->setRow(3);
        emit w->StringGrid1->released();
        QCOMPARE(w->Label2->text(), QStringLiteral("الكلمات 7    النوع 4    الحروف 21"));
        QCOMPARE(w->RichEdit1->toPlainText(), QStringLiteral("باب"));
        // The all-rows letters box counts every word as often as it occurs: ق 3, ل 3, م 3, ك 2,
        // ت 2, ا 2 + 1, ب 2 + 2 + 1.
        const QStringList all = lines(w->ListBox2);
        QVERIFY(all.contains(QStringLiteral(" 00005 = ب")));
        QVERIFY(all.contains(QStringLiteral(" 00003 = ا")));
        w->N36->trigger();   // without the repetitions: each word once, ب 1 + 2 + 1
        QVERIFY(lines(w->ListBox2).contains(QStringLiteral(" 00004 = ب")));
        w->close();
    }

    void filtersAndTheirInput()
    {
        start();
        ResultWindow *w = shown(QStringLiteral("قلم كتاب قلم باب قلم كتاب ب"));
        const QString before = w->Label2->text();
        using C = Results::Column;
        struct Case {
            const char *what;
            QStringList answers;
            std::function<void()> run;
            QStringList messages;   // what the message boxes said
        };
        const QString tenDigits = QStringLiteral("99999999999999999999");
        const Case refused[] = {
            {"not a whole number", {QStringLiteral("12,5"), {}}, [w] { w->rangeFilter(C::Repetition, false); },
             {QStringLiteral("هناك خطأ في كتابة الرقم")}},
            {"a dot", {QStringLiteral("1"), QStringLiteral("."), {}}, [w] { w->rangeFilter(C::Letters, true); },
             {QStringLiteral("هناك خطأ في كتابة الرقم")}},
            {"too large for 64 bits", {tenDigits, {}}, [w] { w->divisibilityFilter(C::Letters, false); },
             {QStringLiteral("هناك خطأ في كتابة الرقم")}},
            {"divisor zero", {QStringLiteral("0"), {}}, [w] { w->divisibilityFilter(C::Sequence, true); },
             {QStringLiteral("أدخل عددا طبيعيا أكبر من الصفر")}},
            {"cancelled at the second bound", {QStringLiteral("1"), QString()}, [w] { w->rangeFilter(C::Sequence, false); },
             {}},
        };
        for (const Case &c : refused) {
            const QStringList seen = withAnswers(c.answers, c.run);
            for (const QString &m : c.messages)
                QVERIFY2(seen.contains(m), c.what);
            QCOMPARE(seen.size(), c.answers.size());
            QCOMPARE(w->rows().size(), 4);
            QCOMPARE(w->Label2->text(), before);
        }

        // The prompts of the letters range.
        const QStringList prompts = withAnswers({QStringLiteral("3"), QStringLiteral("4")},
                                                [w] { w->rangeFilter(C::Letters, false); });
        QCOMPARE(prompts, (QStringList{QStringLiteral("عدد حروف الكلمة أكبر من أو يساوي"),
                                       QStringLiteral("وأصغر من أو يساوي")}));
        QCOMPARE(items(w), (QStringList{QStringLiteral("قلم"), QStringLiteral("كتاب"), QStringLiteral("باب")}));
        // 3 x 3 + 4 x 2 + 3 x 1 = 20 letters, 6 words.
        QCOMPARE(w->Label2->text(), QStringLiteral("الكلمات 6    النوع 3    الحروف 20"));
        QCOMPARE(w->savedStatus(), w->Label2->text());
        // Repetition divisible by 2: كتاب alone; the sort choice is then disabled.
        withAnswers({QStringLiteral("2")}, [w] { w->divisibilityFilter(C::Repetition, false); });
        QCOMPARE(items(w), QStringList{QStringLiteral("كتاب")});
        QVERIFY(!w->RadioGroup1->isEnabled());
        // Bounds the wrong way round keep nothing: the empty state.
        withAnswers({QStringLiteral("7"), QStringLiteral("2")}, [w] { w->rangeFilter(C::Sequence, false); });
        QVERIFY(w->rows().isEmpty());
        QCOMPARE(w->Label2->text(), QStringLiteral("لا يوجد نتائج"));
        QVERIFY(w->RichEdit1->toPlainText().isEmpty());
        QCOMPARE(w->ListBox2->count(), 0);
        w->close();
    }

    void selectionEditsAndTheRowAfterThem()
    {
        start();
        // Ten distinct words: ب, بب, ... (k letters for row k).
        QStringList ten;
        for (int k = 1; k <= 10; ++k)
            ten << QString(k, QChar(u'ب'));
        ResultWindow *w = shown(ten.join(QLatin1Char(' ')));
        QCOMPARE(w->rows().size(), 10);
        struct Step {
            int first, last;
            bool drop;
            int rowsAfter, current;
            QString shown;
        };
        // Drop rows 4..6: 7 rows, row 3 current. Drop the last two: row 5 current (the new
        // last row). Keep rows 2..3: row 1 current.
        const Step steps[] = {
            {4, 6, true, 7, 3, ten[2]},
            {6, 7, true, 5, 5, ten[7]},
            {2, 3, false, 2, 1, ten[1]},
        };
        for (const Step &s : steps) {
            w->StringGrid1->selectRows(s.first, s.last);
            w->selectionEdit(s.drop);
            QCOMPARE(w->rows().size(), s.rowsAfter);
            QCOMPARE(w->StringGrid1->Row(), s.current);
            QCOMPARE(w->RichEdit1->toPlainText(), s.shown);
        }
        // The Delete key drops the current row.
        w->StringGrid1->setRow(1);
        QTest::keyClick(w->StringGrid1, Qt::Key_Delete);
        QCOMPARE(items(w), QStringList{ten[2]});
        // The source order still restores what is left.
        QCOMPARE(w->rows().first().source, 3);
        w->close();
    }

    void primesAndMenusOfADetailedListing()
    {
        start();
        ResultWindow *w = form->windows.form3;
        ResultFill f;
        f.listing = Results::Listing::Detailed;
        f.rows = Results::fromList(Words::wordByWord(QStringLiteral("قلم قلم كتاب باب ب قلم")), false);
        w->fill(f);
        w->show();
        QCOMPARE(w->RadioGroup1->count(), 4);
        QCOMPARE(w->Label2->text(), QStringLiteral("الكلمات 6    الحروف 17"));
        w->PopupMenu1Popup();
        QVERIFY(!w->N18->isEnabled());
        QVERIFY(!w->N19->isVisible());
        QVERIFY(w->N3->menuAction()->isVisible());
        QVERIFY(!w->N3->findChild<QAction *>(QStringLiteral("N14"))->isVisible());
        // Primes on the sequence: rows 2, 3, 5 (قلم, كتاب, ب); no "النوع" part.
        w->primeFilter(Results::Column::Sequence);
        QCOMPARE(items(w), (QStringList{QStringLiteral("قلم"), QStringLiteral("كتاب"), QStringLiteral("ب")}));
        QCOMPARE(w->Label2->text(), QStringLiteral("الكلمات 3    الحروف 8"));
        w->close();
        // Closing resets: an ordinary fill has its repetition column and item again.
        ResultWindow *again = shown(QStringLiteral("قلم قلم"));
        QCOMPARE(again->RadioGroup1->count(), 5);
        QVERIFY(!again->StringGrid1->isColumnHidden(ResultModel::Repetition));
        again->PopupMenu1Popup();
        QVERIFY(!again->N1->isVisible());   // one row: nothing to reverse or filter
        QVERIFY(!again->N3->menuAction()->isVisible());
        QVERIFY(!again->RadioGroup1->isEnabled());
        again->close();
    }

    void searchItemsAreColoured()
    {
        start();
        const QColor match = form->displayStyle().match;
        auto coloured = [&](ResultWindow *w) {
            QString marks;
            const QString text = w->RichEdit1->toPlainText();
            for (int i = 0; i < text.size(); ++i) {
                QTextCursor c(w->RichEdit1->document());
                c.setPosition(i + 1);
                marks += c.charFormat().foreground().color() == match ? QLatin1Char('x') : QLatin1Char('.');
            }
            return marks;
        };
        // لال in لالال: two spans sharing the middle lam cover the whole word.
        ResultWindow *w = shown(QStringLiteral("لالال"), {QStringLiteral("لال")});
        QCOMPARE(coloured(w), QStringLiteral("xxxxx"));
        w->close();
        // لله in لِلَّهِ: the marks inside the match are coloured, the final kasra is not.
        w = shown(QStringLiteral("لِلَّهِ"), {QStringLiteral("لله")});
        QCOMPARE(coloured(w), QStringLiteral("xxxxxx."));
        w->close();
        // End-anchored: only the ending at the end of the word.
        w = shown(QStringLiteral("كتبكتب"), {QStringLiteral("كتب")}, true, 3);
        QCOMPARE(coloured(w), QStringLiteral("xxxxxx"));
        w->close();
        // Nothing to colour.
        w = shown(QStringLiteral("لالال"));
        QCOMPARE(coloured(w), QStringLiteral("....."));
        w->close();
    }

    void findGoToAndFindNext()
    {
        start();
        // كتب, قلم, كتاب, كتبه: the search for كتب holds whole items of three letters.
        ResultWindow *w = shown(QStringLiteral("كتب قلم كتاب كتبه كتب قلم"));
        QCOMPARE(w->rows().size(), 4);
        withAnswers({QStringLiteral("قلم")}, [w] { w->findItem(); });
        QCOMPARE(w->StringGrid1->Row(), 2);
        QCOMPARE(w->RichEdit1->toPlainText(), QStringLiteral("قلم"));
        // Find next from there: no other row holds it.
        const QStringList ended = withAnswers({QString()}, [w] { QTest::keyClick(w->StringGrid1, Qt::Key_F3); });
        QCOMPARE(ended.size(), 1);
        QCOMPARE(w->StringGrid1->Row(), 2);
        // Go to a row by its number; a row that does not exist is reported.
        withAnswers({QStringLiteral("4")}, [w] { w->goToRow(); });
        QCOMPARE(w->StringGrid1->Row(), 4);
        const QStringList refused = withAnswers({QStringLiteral("5"), QString()}, [w] { w->goToRow(); });
        QVERIFY(refused.contains(QStringLiteral("لا يوجد هذا السطر في الجدول")));
        QCOMPARE(w->StringGrid1->Row(), 4);
        // Enter sends the current item to the main window's search box.
        QTest::keyClick(w->StringGrid1, Qt::Key_Return);
        QCOMPARE(form->Edit1->text(), QStringLiteral("كتبه"));
        w->close();
    }

    void cleanupTestCase() { form.reset(); }
};

QTEST_MAIN(TestWordSort)
#include "tst_wordsort.moc"
