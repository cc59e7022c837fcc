// The summary line of every command that sets it, run from a fresh start, against the line
// that command writes: its count words in their order, the exact blanks before each, and the
// totals of the table's columns as the command leaves them. Each expected line is spelled
// out below; only the figures come from the table.
#include "CodeTableWindow.h"
#include "Choosers.h"
#include "Corpus.h"
#include "DivisionChooser.h"
#include "ItemListWindow.h"
#include "QueuedAnswers.h"
#include "TRadioGroup.h"
#include "Tri.h"
#include "VerseChooser.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QtTest>

#include "MainWindowTest.h"

#include <functional>

namespace {

// The figures of the table as it stands: rows, and the sums of the words (5), letters or
// code (6), verse counts (4, surah table) and repetition (8) columns.
struct Sums {
    // Checks the summary line each command writes. cases() pairs a named way of driving the window
    // with a builder of the exact expected line. everyCommandWritesItsOwnLine runs one case per
    // data row after init's startQueued(), reads the table into Sums and requires both Unit1::ze
    // and Label2 to equal the built line. Helpers drive the table popup, the statistics menus, the
    // code table, the division and verse choosers and the item list, answering prompts through
    // QueuedAnswers. cleanup fails a row when a queued answer was never asked for.
    qint64 rows = 0, words = 0, letters = 0, verses = 0, rep = 0;
};

// Shorthand that keeps the expected lines readable as chains of text and figures.
QString n(qint64 v) { return QString::number(v); }

// Both carry the four blanks before the last count; kCode replaces kLetters once code mode is on,
// while its figure still comes from column 6.
const QString kLetters = QStringLiteral("    الحروف ");
const QString kCode = QStringLiteral("    الشيفرة ");

} // namespace

// Case lambdas take the test object by reference, so they can reach its private helpers and its
// form.
class TestSummaryLines : public MainWindowTest
{
    Q_OBJECT

public:
    // name tags the data row, run drives the window from a fresh start, and line builds the
    // expected text from the figures the table holds after run.
    struct Case {
        const char *name;
        std::function<void(TestSummaryLines &)> run;
        std::function<QString(const Sums &)> line;
    };

private:
    // A blank text cell in row 1 marks the no-result table and gives all zeros, which the test's
    // row check then rejects.
    Sums sums() const
    {
        Sums s;
        if (grid()->Cells(4, 1).isEmpty())
            return s;
        // RowCount includes the header row, so data rows are 1 to RowCount - 1.
        s.rows = grid()->RowCount() - 1;
        for (int r = 1; r <= s.rows; ++r) {
            s.words += grid()->Cells(5, r).toLongLong();
            s.letters += grid()->Cells(6, r).toLongLong();
            // Column 4 holds verse counts only in the surah table; in the verse table it holds the
            // text, so it is summed only while Unit1::ayat is clear.
            if (!Unit1::ayat)
                s.verses += grid()->Cells(4, r).toLongLong();
            s.rep += grid()->Cells(8, r).toLongLong();
        }
        return s;
    }

    // A table menu item, chosen as the user does: the menu opens first.
    void choose(const char *name)
    {
        // Opening the popup first lets its show handling update the items before the chosen one is
        // triggered.
        form->PopupMenu1Popup();
        item(name)->trigger();
    }
    void filter(const char *menu, const char *name, const QStringList &typed)
    {
        // Each typed value is queued as a number answer in order, so {"2", "5"} answers the
        // filter's two prompts.
        for (const QString &t : typed)
            QueuedAnswers::number(t);
        form->PopupMenu1Popup();
        filterItem(menu, name)->trigger();
    }
    void statistics(QMenu *menu, const char *name, const QString &typed)
    {
        // The box text is set first and the menu's show signal runs before the action is
        // triggered, as a user would type and then open the menu.
        form->Edit1->setText(typed);
        emit menu->aboutToShow();
        menu->findChild<QAction *>(QLatin1String(name))->trigger();
    }
    // Code computation on, under a table saved as the user saves one (code k for the k-th
    // letter), then code mode switched from the table menu.
    void codeComputation()
    {
        // Code k is the text of k for letters 1 to 36; the queued text answers BitBtn1Click's save
        // prompt, and N99 being checked afterwards shows code computation is on.
        TForm9 *w = form->windows.form9;
        for (int k = 1; k <= 36; ++k)
            w->setCode(k, n(k));
        QueuedAnswers::text(QStringLiteral("مرتبة"));
        w->BitBtn1Click();
        QVERIFY(w->N99->isChecked());
    }
    void codeMode()
    {
        // N280 toggles code mode, so calling this twice returns to letters, as the on-and-off case
        // expects.
        form->PopupMenu1Popup();
        form->N280->trigger();
    }
    void divisions(Choosers::Kind kind, const QString &typed, QRadioButton *TIkhtiyar_Souar::*mode)
    {
        // The chooser is prepared for the kind, given the division in Edit1, set to the mode
        // through the radio button member pointer and applied with BitBtn1Click; RadioButton2 is
        // used to display and RadioButton1 to isolate within a search.
        TIkhtiyar_Souar *c = form->windows.Ikhtiyar_Souar;
        c->prepare(kind);
        c->Edit1->setFocus();
        c->Edit1->setText(typed);
        (c->*mode)->setChecked(true);
        c->BitBtn1Click();
    }
    // The last verse of every surah, applied in the mode.
    void lastVerses(QRadioButton *TForm8::*mode)
    {
        // BitBtn4Click is pressed before the mode is chosen, and BitBtn2Click applies it.
        TForm8 *c = form->windows.Form8;
        c->BitBtn4Click();
        (c->*mode)->setChecked(true);
        c->BitBtn2Click();
    }
    void listSearch(const QStringList &items, QAction *TForm4::*command)
    {
        // The list is emptied with ma7w, filled with the items and Label1 given their count before
        // the command reached through the member pointer is triggered.
        TForm4 *l = form->windows.form4;
        l->ma7w();
        l->appendAll(items);
        l->Label1->setText(n(items.size()));
        (l->*command)->trigger();
    }

    // Built once on first call and shared by the data function and the test.
    static const QVector<Case> &cases();

private slots:
    void init() { startQueued(); }
    void cleanup()
    {
        // A leftover answer means a case queued more answers than its command asked for.
        QVERIFY2(!QueuedAnswers::pending(), "an answer was not asked for");
        QueuedAnswers::clear();
    }

    void everyCommandWritesItsOwnLine_data()
    {
        // Rows carry an index into cases() rather than the Case itself, since its std::function
        // members would need a registered metatype to be a test column.
        QTest::addColumn<int>("index");
        for (int i = 0; i < cases().size(); ++i)
            QTest::newRow(cases()[i].name) << i;
    }
    void everyCommandWritesItsOwnLine()
    {
        QFETCH(int, index);
        const Case &c = cases()[index];
        c.run(*this);
        const Sums s = sums();
        // Without this, a command leaving the no-result table would be compared against a line
        // built from zeros.
        QVERIFY2(s.rows > 0, "the command left no row");
        const QString expected = c.line(s);
        // The line is checked both in Unit1::ze and in the label shown, so a command that sets one
        // without the other fails.
        QCOMPARE(Unit1::ze, expected);
        QCOMPARE(form->Label2->text(), expected);
    }

    void noRowLeavesTheNoResultLine()
    {
        // No verse holds this text; the no-result line is checked here because the data test
        // requires at least one row.
        search(QStringLiteral("ظظظظ"));
        QCOMPARE(Unit1::ze, QStringLiteral("لا يوجد نتائج"));
        QCOMPARE(form->Label2->text(), Unit1::ze);
    }
};

const QVector<TestSummaryLines::Case> &TestSummaryLines::cases()
{
    using T = TestSummaryLines;
    // Captured by value in the lambdas: the static table outlives this call, so a reference to
    // this local would dangle.
    const QString rahman = QStringLiteral("الرحمن");
    static const QVector<Case> all = {
        // Full fills.
        {"start-up", [](T &) {},
         [](const Sums &s) { return "الآيات 6236     الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"F3 after a search", [rahman](T &t) { t.search(rahman); t.form->BitBtn3Click(); },
         [](const Sums &s) { return "الآيات 6236     الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"F3 from the surah table", [](T &t) { t.form->BitBtn2Click(); t.form->BitBtn3Click(); },
         [](const Sums &s) { return "الآيات 6236     الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"F4", [](T &t) { t.form->BitBtn2Click(); },
         [](const Sums &s) { return "السور 114    الآيات 6236    الكلمات " + n(s.words) + kLetters + n(s.letters); }},

        // Searches.
        {"search, verses", [rahman](T &t) { t.search(rahman); },
         [](const Sums &s) {
             // Search lines start with the occurrence total from column 8, then the row count.
             return "النتائج " + n(s.rep) + "    الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kLetters + n(s.letters);
         }},
        {"search, surahs", [rahman](T &t) { t.form->BitBtn2Click(); t.search(rahman); },
         [](const Sums &s) {
             // Five blanks precede the surah count here, one more than in most lines.
             return "النتائج " + n(s.rep) + "     السور " + n(s.rows) + "    الآيات " + n(s.verses) + "    الكلمات "
                    + n(s.words) + kLetters + n(s.letters);
         }},
        {"verses that begin with", [](T &t) { t.statistics(t.form->verseStatistics, "N1", QStringLiteral("قل")); },
         [](const Sums &s) {
             // N1 puts the repetition total second, right after the verse count.
             return "الآيات " + n(s.rows) + "    التكرار " + n(s.rep) + "    الكلمات " + n(s.words) + kLetters + n(s.letters);
         }},
        {"surahs holding one of the letters",
         [](T &t) { t.form->BitBtn2Click(); t.statistics(t.form->surahStatistics, "N284", QStringLiteral("ص")); },
         [](const Sums &s) {
             // Holding one of the letters also puts repetition second, before the verse total of
             // column 4.
             return "السور " + n(s.rows) + "    التكرار " + n(s.rep) + "    الآيات " + n(s.verses) + "    الكلمات "
                    + n(s.words) + kLetters + n(s.letters);
         }},
        {"surahs that begin with",
         [](T &t) { t.form->BitBtn2Click(); t.statistics(t.form->surahStatistics, "N24", QStringLiteral("الم")); },
         [](const Sums &s) {
             // Here three blanks separate the first four counts and the repetition total comes
             // last.
             return "السور " + n(s.rows) + "   الآيات " + n(s.verses) + "   الكلمات " + n(s.words) + kLetters
                    + n(s.letters) + "    التكرار " + n(s.rep);
         }},

        // Redisplay after the waw changed.
        {"waw, verse table", [](T &t) { t.form->BitBtn5Click(); },
         [](const Sums &s) { return "الآيات " + n(s.rows) + "      الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"waw, a search result", [rahman](T &t) { t.search(rahman); t.form->BitBtn5Click(); },
         [](const Sums &s) { return "الآيات " + n(s.rows) + "      الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"waw, surah table", [](T &t) { t.form->BitBtn2Click(); t.form->BitBtn5Click(); },
         [](const Sums &s) {
             // After BitBtn5 the surah table line uses four blanks, while the verse table lines
             // above use six before the words count.
             return "السور " + n(s.rows) + "    الآيات " + n(s.verses) + "    الكلمات " + n(s.words) + kLetters + n(s.letters);
         }},

        // Code mode and the distinct-letters option rebuild the line from the new totals.
        {"code mode on", [](T &t) { t.codeComputation(); t.codeMode(); },
         [](const Sums &s) { return "الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kCode + n(s.letters); }},
        {"code mode on and off", [](T &t) { t.codeComputation(); t.codeMode(); t.codeMode(); },
         [](const Sums &s) { return "الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"code mode on a search result", [rahman](T &t) { t.codeComputation(); t.search(rahman); t.codeMode(); },
         [](const Sums &s) {
             // Code mode keeps the search's results prefix and swaps only the letters label for
             // the code one.
             return "النتائج " + n(s.rep) + "    الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kCode + n(s.letters);
         }},
        {"code mode on the surah table", [](T &t) { t.codeComputation(); t.form->BitBtn2Click(); t.codeMode(); },
         [](const Sums &s) {
             // On the surah table code mode likewise changes only the last label.
             return "السور " + n(s.rows) + "    الآيات " + n(s.verses) + "    الكلمات " + n(s.words) + kCode + n(s.letters);
         }},
        {"code mode with the repetition column",
         [](T &t) {
             // Code computation is set up before the listing and code mode switched on after it,
             // so the repetition total of N1 stays at the end of the code line.
             t.codeComputation();
             t.statistics(t.form->verseStatistics, "N1", QStringLiteral("قل"));
             t.codeMode();
         },
         [](const Sums &s) {
             return "الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kCode + n(s.letters) + "    التكرار " + n(s.rep);
         }},
        {"distinct letters on a search result", [rahman](T &t) { t.search(rahman); t.form->N184->trigger(); },
         [](const Sums &s) {
             // N184 on a search result keeps the same shape, with the letters column holding its
             // new totals.
             return "النتائج " + n(s.rep) + "    الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kLetters + n(s.letters);
         }},

        // Temporary memory.
        {"memory, everything", [rahman](T &t) { t.search(rahman); t.choose("N86"); t.form->BitBtn3Click(); t.choose("N93"); },
         [](const Sums &s) { return "الآيات " + n(s.rows) + "      الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"memory, everything, surahs",
         [](T &t) {
             // The surah table is filtered before N86, so the saved table differs from the full
             // one BitBtn2Click reloads before N93.
             t.form->BitBtn2Click();
             t.filter("N58", "N56", {"1", "5"});
             t.choose("N86");
             t.form->BitBtn2Click();
             t.choose("N93");
         },
         [](const Sums &s) {
             // This line spells the surah word with a damma, unlike the plain spelling in other
             // surah lines; the expected text must keep that character.
             return "السُور " + n(s.rows) + "    الآيات " + n(s.verses) + "      الكلمات " + n(s.words) + kLetters + n(s.letters);
         }},
        {"memory added to the table",
         [](T &t) {
             // A three-verse table is saved with N86, then a one-verse table is shown before N199
             // is applied to it.
             t.form->showSavedList(true, {1, 2, 3});
             t.choose("N86");
             t.form->showSavedList(true, {10});
             t.choose("N199");
         },
         [](const Sums &s) { return "الآيات " + n(s.rows) + "      الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"memory, the last table",
         [](T &t) {
             // BitBtn3Click replaces the saved three-verse table with the full table before N94.
             t.form->showSavedList(true, {1, 2, 3});
             t.choose("N86");
             t.form->BitBtn3Click();
             t.choose("N94");
         },
         [](const Sums &s) { return "الآيات " + n(s.rows) + "      الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"memory, the last table of a search",
         [rahman](T &t) {
             t.search(rahman);
             t.choose("N86");
             t.form->BitBtn3Click();
             t.choose("N94");
         },
         [](const Sums &s) {
             // Going back to a search's table brings back the results prefix.
             return "النتائج " + n(s.rep) + "    الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kLetters + n(s.letters);
         }},

        // Saved lists.
        {"saved verse list", [](T &t) { t.form->showSavedList(true, {2, 77, 255}); },
         [](const Sums &s) {
             // Saved lists prefix each count with an extra word and put six blanks before the
             // words count.
             return "عدد الآيات " + n(s.rows) + "      مجموع الكلمات " + n(s.words) + kLetters + n(s.letters);
         }},
        {"saved surah list", [](T &t) { t.form->BitBtn2Click(); t.form->showSavedList(false, {112, 113, 114}); },
         [](const Sums &s) {
             // The saved surah list also uses the damma spelling and the extra words before each
             // count.
             return "عدد السُور " + n(s.rows) + "    مجموع الآيات " + n(s.verses) + "      مجموع الكلمات " + n(s.words)
                    + kLetters + n(s.letters);
         }},

        // Numeric filters.
        {"filter, verses", [](T &t) { t.filter("N58", "N52", {"2", "5"}); },
         [](const Sums &s) { return "الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"filter, a search result",
         [](T &t) { t.search(QStringLiteral("الله")); t.filter("N58", "N54", {"2", "1000"}); },
         [](const Sums &s) {
             // A filter over a search result drops the results prefix and moves the repetition
             // total to the end.
             return "الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kLetters + n(s.letters) + "    التكرار " + n(s.rep);
         }},
        {"filter, surahs", [](T &t) { t.form->BitBtn2Click(); t.filter("N58", "N84", {"1", "10"}); },
         [](const Sums &s) {
             // The surah filter line has no repetition total.
             return "السور " + n(s.rows) + "    الآيات " + n(s.verses) + "    الكلمات " + n(s.words) + kLetters + n(s.letters);
         }},

        // Selections and exclusions, neighbours.
        {"keep the selected verses", [](T &t) { t.selectRows(3, 5); t.choose("N117"); },
         [](const Sums &s) { return "    الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"keep the selected verses of a search",
         [rahman](T &t) { t.search(rahman); t.selectRows(1, 2); t.choose("N117"); },
         [](const Sums &s) {
             // Keeping rows of a search result keeps its results prefix; on the verse table the
             // line starts with four blanks instead.
             return "النتائج " + n(s.rep) + "    الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kLetters + n(s.letters);
         }},
        {"drop the selected verses",
         [](T &t) { t.form->showSavedList(true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}); t.selectRows(3, 5); t.choose("N97"); },
         [](const Sums &s) { return "    الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"drop the selected surahs", [](T &t) { t.form->BitBtn2Click(); t.selectRows(2, 3); t.choose("N98"); },
         [](const Sums &s) {
             // Rows 2 to 3 of the surah table are dropped; the line has no repetition total.
             return "السور " + n(s.rows) + "    الآيات " + n(s.verses) + "    الكلمات " + n(s.words) + kLetters + n(s.letters);
         }},
        {"following verses", [](T &t) { t.form->showSavedList(true, {1, 2, 3}); t.choose("N287"); },
         [](const Sums &s) { return "الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"surahs of a search's verses", [rahman](T &t) { t.search(rahman); t.choose("N277"); },
         [](const Sums &s) {
             // N277 lists the surahs of the search's verses and keeps the results prefix before
             // the surah count.
             return "النتائج " + n(s.rep) + "    السور " + n(s.rows) + "    الآيات " + n(s.verses) + "    الكلمات "
                    + n(s.words) + kLetters + n(s.letters);
         }},

        // Verse and surah statistics.
        {"unique verses", [](T &t) { t.statistics(t.form->verseStatistics, "N310", QString()); },
         [](const Sums &s) { return "الآيات " + n(s.rows) + "     الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"verses without repeats", [](T &t) { t.statistics(t.form->verseStatistics, "N48", QString()); },
         [](const Sums &s) { return "الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"repeating verses", [](T &t) { t.statistics(t.form->verseStatistics, "N49", QString()); },
         [](const Sums &s) { return "الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"first of each repeated verse", [](T &t) { t.statistics(t.form->verseStatistics, "N210", QString()); },
         [](const Sums &s) {
             // N210 alone among the verse statistics ends with the repetition total.
             return "الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kLetters + n(s.letters) + "    التكرار " + n(s.rep);
         }},
        {"verses identical to the one shown",
         [](T &t) {
             // N210 runs first so row 1 shows a repeated verse for N51 to match; N51's line begins
             // with four blanks.
             t.statistics(t.form->verseStatistics, "N210", QString());
             t.statistics(t.form->verseStatistics, "N51", QString());
         },
         [](const Sums &s) { return "    الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"verses that begin and end alike", [](T &t) { t.statistics(t.form->verseStatistics, "N173", QString()); },
         [](const Sums &s) { return "الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"unique surahs", [](T &t) { t.form->BitBtn2Click(); t.statistics(t.form->surahStatistics, "N245", QString()); },
         [](const Sums &s) {
             // Unique surahs keep the plain surah table shape.
             return "السور " + n(s.rows) + "    الآيات " + n(s.verses) + "    الكلمات " + n(s.words) + kLetters + n(s.letters);
         }},

        // Choosers.
        {"division chooser, display", [](T &t) { t.divisions(Choosers::Kind::Juz, "30", &TIkhtiyar_Souar::RadioButton2); },
         [](const Sums &s) { return "الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"division chooser, isolate in a search",
         [](T &t) {
             // Isolating a division within a search adds the repetition total at the end.
             t.search(QStringLiteral("الله"));
             t.divisions(Choosers::Kind::Juz, "30", &TIkhtiyar_Souar::RadioButton1);
         },
         [](const Sums &s) {
             return "الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kLetters + n(s.letters) + "    التكرار " + n(s.rep);
         }},
        {"division chooser, surahs",
         [](T &t) { t.form->BitBtn2Click(); t.divisions(Choosers::Kind::Surahs, "2", &TIkhtiyar_Souar::RadioButton2); },
         [](const Sums &s) {
             // Division "2" is chosen on the surah table; the line has no repetition total.
             return "السور " + n(s.rows) + "    الآيات " + n(s.verses) + "    الكلمات " + n(s.words) + kLetters + n(s.letters);
         }},
        {"verse chooser, display", [](T &t) { t.lastVerses(&TForm8::RadioButton2); },
         [](const Sums &s) {
             // The verse chooser's line uses the same extra words as the saved verse list.
             return "عدد الآيات " + n(s.rows) + "    مجموع الكلمات " + n(s.words) + kLetters + n(s.letters);
         }},
        {"verse chooser, isolate in a search",
         [](T &t) { t.search(QStringLiteral("الله")); t.lastVerses(&TForm8::RadioButton1); },
         [](const Sums &s) {
             // Isolating the last verses within a search adds a repetition total with its own
             // extra word.
             return "عدد الآيات " + n(s.rows) + "    مجموع الكلمات " + n(s.words) + kLetters + n(s.letters)
                    + "    مجموع التكرار " + n(s.rep);
         }},

        // List searches of the item list.
        {"list search, at least one item",
         [rahman](T &t) { t.listSearch({rahman, QStringLiteral("الله")}, &TForm4::N4); },
         [](const Sums &s) {
             // The at-least-one-item search (N4) ends with the repetition total; the begins-with
             // search (N1) has none.
             return "الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kLetters + n(s.letters) + "    التكرار " + n(s.rep);
         }},
        {"list search, begins with",
         [](T &t) { t.listSearch({QStringLiteral("قل"), QStringLiteral("يايها")}, &TForm4::N1); },
         [](const Sums &s) { return "الآيات " + n(s.rows) + "    الكلمات " + n(s.words) + kLetters + n(s.letters); }},
        {"list search, surahs",
         [rahman](T &t) { t.form->BitBtn2Click(); t.listSearch({rahman, QStringLiteral("الله")}, &TForm4::N27); },
         [](const Sums &s) {
             // The surah list search spells the surah word with a damma, as the saved surah list
             // does.
             return "السُور " + n(s.rows) + "    الآيات " + n(s.verses) + "    الكلمات " + n(s.words) + kLetters
                    + n(s.letters) + "    التكرار " + n(s.rep);
         }},
    };
    return all;
}

// QTEST_MAIN supplies main and runs every slot; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestSummaryLines)
#include "tst_summarylines.moc"
