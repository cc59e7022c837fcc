// Word tally and word-sort commands: the words of the table rows, of the selected rows or of
// the display box's selection, tallied (or listed word by word) into the word-sort window.
#include "MainWindow.h"
#include "MenuItems.h"

#include "Corpus.h"
#include "Globals.h"
#include "Options.h"
#include "ResultFill.h"
#include "TStringGrid.h"
#include "Tri.h"
#include "WordSort.h"
#include "WordSortWindow.h"
#include "WordTally.h"

#include <QMenuBar>
#include <QProgressBar>
#include <QTextCursor>
#include <QTextEdit>

void TForm1::buildWordMenus()
{
    // The menu's object name is N7 and its action is kept as N7. The weight and typed-text
    // builders add to wordStatistics, so this must run before them.
    wordStatistics = menuBar()->addMenu(QStringLiteral("إحصاء الكلمات والحروف      "));
    wordStatistics->setObjectName(QStringLiteral("N7"));
    N7 = wordStatistics->menuAction();
    wordSortAll = wordStatistics->addMenu(QStringLiteral("فرز كلمات وحروف كل ( الآيات/السُور ) المعروضة في الجدول"));
    wordSortAll->setObjectName(QStringLiteral("wordSortAll"));
    N134 = addMenuItem(wordSortAll, "N134", QStringLiteral("ملخصة"));
    N135 = addMenuItem(wordSortAll, "N135", QStringLiteral("كلمة كلمة"));
    wordSortSelected = wordStatistics->addMenu(QStringLiteral("فرز كلمات وحروف كل ( الآيات/السُور ) المحددة"));
    wordSortSelected->setObjectName(QStringLiteral("wordSortSelected"));
    N136 = addMenuItem(wordSortSelected, "N136", QStringLiteral("ملخصة"));
    N138 = addMenuItem(wordSortSelected, "N138", QStringLiteral("كلمة كلمة"));
    N134->setShortcut(QKeySequence(Qt::Key_F11));
    N135->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F11));
    N136->setShortcut(QKeySequence(Qt::Key_F12));
    N138->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F12));
    connect(N134, &QAction::triggered, this, &TForm1::N134Click);
    connect(N135, &QAction::triggered, this, &TForm1::N135Click);
    connect(N136, &QAction::triggered, this, &TForm1::N136Click);
    connect(N138, &QAction::triggered, this, &TForm1::N138Click);
    // Menu states are refreshed on each opening, including those of the phrase items that
    // buildPhraseMenus adds to this menu next.
    connect(wordStatistics, &QMenu::aboutToShow, this, &TForm1::N7Click);
    buildPhraseMenus();
}

WordSort::EndingInput TForm1::scopeEndingInput() const
{
    WordSort::EndingInput e;
    e.tableOnly = N88->isChecked();
    e.verseMode = Unit1::ayat;
    e.tableRows = rows();
    if (e.tableOnly && !e.verseMode)
        e.surahName = StringGrid1->Cells(2, StringGrid1->selectionTop());
    return e;
}

void TForm1::N7Click()
{
    const bool rowsShown = !tableEmpty();
    wordSortAll->setEnabled(rowsShown);
    wordSortSelected->setEnabled(rowsShown);
    phraseMenuState();
}

// The first flag limits the work to the selected rows; the second lists word by word instead of a
// summary.
void TForm1::N134Click() { wordSortOfTable(false, false); }
void TForm1::N135Click() { wordSortOfTable(false, true); }
void TForm1::N136Click() { wordSortOfTable(true, false); }
void TForm1::N138Click() { wordSortOfTable(true, true); }

void TForm1::wordSortOfTable(bool selectedRows, bool wordByWord)
{
    // Repaints first so the closed menu is drawn before the work, which may take a while.
    repaint();
    // The command checks for itself what its item offers: the no-result row has no words.
    if (tableEmpty()) {
        // On an empty table, farz still runs with empty text and the words caption, so the window
        // opens with no rows.
        farz(TForm3::words().caption, QString(), wordByWord, true);
        return;
    }
    const int first = selectedRows ? StringGrid1->selectionTop() : 1;
    const int last = selectedRows ? StringGrid1->selectionBottom() : rows();
    QStringList texts;
    // The row range is clamped to 1..rows(). For example, a selection from 0 to 3 reads rows 1 to
    // 3. The scope cells below still read the unclamped first row.
    for (int r = std::max(first, 1); r <= last && r <= rows(); ++r)
        texts.append(Unit1::ayat ? StringGrid1->Cells(4, r) : corpus().souar.value(Tri::numberall(StringGrid1->Cells(1, r))));
    WordSort::TableScope scope;
    scope.verseMode = Unit1::ayat;
    scope.selected = selectedRows;
    scope.rows = int(texts.size());
    scope.verseNumber = StringGrid1->Cells(3, first);
    scope.surahLabel = StringGrid1->Cells(2, first);
    // The surah label and the surah name are both read from column 2.
    scope.surahName = StringGrid1->Cells(2, first);
    farz(WordSort::tableCaption(scope), WordSort::joinRows(texts), wordByWord, true);
}

void TForm1::N114Click()
{
    const QTextCursor cur = RichEdit1->textCursor();
    const QString sel = cur.selectedText();
    // A selection of nothing or of a single space is ignored.
    if (sel.isEmpty() || sel == QLatin1String(" "))
        return;
    // The words are read from the text behind the display box, not from its dotless forms.
    const QString text = displaySource();
    // wholeWords takes the words of the source text between the selection's start and end.
    // tableRows is false here, so the result is marked as coming from the corpus.
    farz(WordSort::kSelectionCaption, WordSort::wholeWords(text, cur.selectionStart(), cur.selectionEnd()), false,
         false);
}

void TForm1::farz(const QString &caption, const QString &text, bool wordByWord, bool tableRows)
{
    // The range is at least 0..1, because a 0..0 range would turn the bar into a busy indicator
    // when the text is empty.
    Gauge1->setRange(0, std::max(1, int(text.size())));
    Gauge1->setValue(0);
    Gauge1->show();
    // The gauge advances by the number of characters processed, matching the range set from the
    // text length.
    const Words::Progress progress = [this](qsizetype done, qsizetype) { Gauge1->setValue(int(done)); };
    ResultFill fill;
    fill.caption = caption;
    fill.source = tableRows ? ResultFill::Source::TableRows : ResultFill::Source::Corpus;
    if (wordByWord) {
        // A word-by-word listing uses the detailed layout and a plain word list; otherwise the
        // words are tallied. In both cases Options::N280, the code mode, decides the rows' values.
        fill.listing = Results::Listing::Detailed;
        fill.rows = Results::fromList(Words::wordByWord(text, 1, progress), Options::N280);
    } else {
        fill.rows = Results::fromTally(Words::tally(text, 1, progress), Options::N280);
    }
    Gauge1->hide();
    TForm3 *w = windows.form3;
    w->fill(fill);
    w->exec();
}
