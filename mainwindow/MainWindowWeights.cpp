// Weight statistics from the main window (the weight pattern window, the display box's
// selection turned into a pattern) and the opener of the single-surah chooser.
#include "MainWindow.h"
#include "MenuItems.h"

#include "Corpus.h"
#include "Globals.h"
#include "Options.h"
#include "PhraseSortWindow.h"
#include "ResultFill.h"
#include "SingleSurahChooser.h"
#include "TStringGrid.h"
#include "WeightPatternWindow.h"
#include "Weights.h"
#include "WordSort.h"
#include "WordSortWindow.h"

#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// The weight commands work on the texts with diacritics.
bool diacritised()
{
    // Only the Hafs and Modern orthographies count as diacritised; every other orthography turns
    // the weight commands off.
    const Orthography o = corpus().orthography;
    return o == Orthography::Hafs || o == Orthography::Modern;
}

} // namespace

void TForm1::buildWeightMenus()
{
    wordStatistics->addSeparator();
    N142 = addMenuItem(wordStatistics, "N142", QStringLiteral("البحث بالوزن الصرفي"));
    N142->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    N164 = addMenuItem(wordStatistics, "N164", QStringLiteral("إحصاء الكلمات التي تتميز بها سُورة عن باقي السُور ..."));
    N164->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    connect(N142, &QAction::triggered, this, &TForm1::N142Click);
    connect(N164, &QAction::triggered, this, &TForm1::N164Click);
    // The enabled state of N142 is refreshed each time the menu opens; N164 is never gated.
    connect(wordStatistics, &QMenu::aboutToShow, this, [this] { N142->setEnabled(diacritised()); });
}

void TForm1::connectWeightPatterns()
{
    connect(N145, &QAction::triggered, this, &TForm1::N145Click);
    // N146 to N149 pass the borders 0 to 3 to nas_wazn, each with the three-vowel set.
    connect(N146, &QAction::triggered, this, [this] { nas_wazn(0); });
    connect(N147, &QAction::triggered, this, [this] { nas_wazn(1); });
    connect(N148, &QAction::triggered, this, [this] { nas_wazn(2); });
    connect(N149, &QAction::triggered, this, [this] { nas_wazn(3); });
}

void TForm1::N142Click()
{
    // Re-checked because the enabled state was set when the menu last opened, and the orthography
    // may have changed since.
    if (!diacritised())
        return;
    windows.form20->showWindow();
}

namespace {

// The weight pattern of the display box's selection; empty when there is none to take.
QString selectionPattern(const DisplayBox *display)
{
    if (!diacritised())
        return QString();
    // Also empty when patternOf finds no pattern in the selection, which makes both callers do
    // nothing.
    return Weights::patternOf(display->selectedSource());
}

} // namespace

void TForm1::N145Click()
{
    const QString pattern = selectionPattern(RichEdit1);
    if (pattern.isEmpty())
        return;
    // The pattern is written into the pattern window's edit field before the window is shown, so
    // the window opens already filled with it.
    windows.form20->Edit1->setText(pattern);
    windows.form20->showWindow();
}

void TForm1::nas_wazn(int border)
{
    const QString pattern = selectionPattern(RichEdit1);
    if (pattern.isEmpty())
        return;
    weightStatistics(pattern, border, 0);
}

void TForm1::weightStatistics(const QString &typed, int border, int vowelSet)
{
    // The pattern is trimmed before the empty test, so a pattern of only blanks is rejected. A
    // border outside 0..kBorders-1 also returns at once, before the gauge or any window is
    // touched.
    const QString pattern = Weights::trimmed(typed);
    if (pattern.isEmpty() || border < 0 || border >= Weights::kBorders)
        return;
    const QString text = kol_am_joza();
    // A vowelSet of 1 selects seven vowels; any other value, including 0 from nas_wazn, selects
    // three.
    const Weights::VowelSet vowels = vowelSet == 1 ? Weights::VowelSet::Seven : Weights::VowelSet::Three;
    const Words::Tally tally = Weights::tally(text, pattern, Weights::Border(border), vowels,
                                              [this](qsizetype done, qsizetype) { Gauge1->setValue(int(done)); });
    // A space in the pattern makes it a phrase: the status says phrases instead of words, and the
    // phrase window form31 is used in place of form3.
    const bool phrase = pattern.contains(QLatin1Char(' '));
    const WordSort::EndingInput e = scopeEndingInput();
    const WordSort::Endings endings{QStringLiteral("  في القرآن الكريم كله"), QStringLiteral("  في "),
                                    QStringLiteral("  في سورة ")};
    ResultFill fill;
    fill.caption = QStringLiteral("إحصاء الوزن *") + pattern + QLatin1Char('*') + WordSort::scopeEnding(endings, e);
    fill.rows = Results::fromTally(tally, Options::N280);
    if (!fill.rows.isEmpty()) {
        const Results::Totals t = Results::totals(fill.rows);
        fill.weightPattern = pattern;
        fill.weightVowels = vowels;
        // The status is set only when there are rows; it gives the total repetition, the number of
        // distinct rows and the weighted total.
        fill.status = (phrase ? QStringLiteral("العبارات ") : QStringLiteral("الكلمات ")) + QString::number(t.repetition)
            + QStringLiteral("      النوع ") + QString::number(t.rows) + Unit1::_hs + QString::number(t.weighted);
    }
    Gauge1->hide();
    ResultWindow *w = phrase ? static_cast<ResultWindow *>(windows.form31) : windows.form3;
    w->fill(fill);
    if (phrase && !fill.rows.isEmpty())
        w->StringGrid1->setColumnWidth(ResultModel::Item, 48 * (int(pattern.count(QLatin1Char(' '))) + 1));
    w->exec();
}

void TForm1::N164Click()
{
    // Opens the single-surah chooser modally, without the diacritics check the other weight
    // commands make.
    windows.ikhtiayr_soar_2->exec();
}
