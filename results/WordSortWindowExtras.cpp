// The word-sort window's extra commands: the summary merge of a word-by-word listing (N51)
// and the complementary words (N23). Its letters-box commands are the result window's
// (ResultLetters.cpp).
#include "WordSortWindow.h"

#include "Corpus.h"
#include "DisplayBox.h"
#include "Host.h"
#include "LettersBox.h"
#include "MenuItems.h"
#include "ResultParts.h"
#include "TRadioGroup.h"
#include "Tri.h"
#include "WordSortExtras.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QTextEdit>

#include <functional>

void TForm3::buildExtras()
{
    PopupMenu1->addSeparator();
    N51 = addMenuItem(PopupMenu1, "N51", QStringLiteral("فرز ملخص لكلمات الجدول"));
    N23 = addMenuItem(PopupMenu1, "N23", QStringLiteral("عرض كل الكلمات المكمِّلة"));
    connect(N51, &QAction::triggered, this, &TForm3::N51Click);
    connect(N23, &QAction::triggered, this, &TForm3::N23Click);

    connect(PopupMenu1, &QMenu::aboutToShow, this, &TForm3::extrasPopup);
    addLetterCommands(false);
}

void TForm3::extrasPopup()
{
    const bool filled = !rows().isEmpty() && !rows().first().item.isEmpty();
    N51->setVisible(listing() == Results::Listing::Detailed && rows().size() > 1);
    N23->setEnabled(filled && source() != ResultFill::Source::TypedText);
}

// ------------------------------------------------------------------ summary merge

void TForm3::N51Click()
{
    // Offered only for a word-by-word listing of two rows or more.
    if (listing() != Results::Listing::Detailed || rows().size() < 2)
        return;
    const int n = int(rows().size());
    Gauge1->setRange(0, n);
    // The merge reads the rows in their source order, whatever order the table shows.
    const Words::Tally merged = WordSortExtras::merge(rows());
    Gauge1->setValue(n);
    RadioGroup1->setItemIndexSilently(0);
    replaceRows(Results::fromTally(merged, ResultParts::codeMode(host())));
    Gauge1->setValue(0);
}

// ------------------------------------------------------------------ complementary words

void TForm3::N23Click()
{
    // Offered for a table of words that do not come from a typed text.
    if (!host() || rows().isEmpty() || rows().first().item.isEmpty() || source() == ResultFill::Source::TypedText)
        return;
    const AppSnapshot snap = host()->snapshot();
    const Corpus &corpus = host()->corpusRef();
    const QVector<TableRowRef> table = host()->tableRows();

    WordSort::ScopeInput in;
    in.tableOnly = snap.tableOnlySearch;
    in.verseMode = snap.verseMode;
    WordSort::EndingInput ending;
    ending.tableOnly = in.tableOnly;
    ending.verseMode = in.verseMode;
    ending.tableRows = int(table.size());
    if (in.tableOnly && in.verseMode) {
        in.tableTexts.reserve(table.size());
        for (const TableRowRef &r : table)
            in.tableTexts.append(corpus.working().value(r.id - 1));
    }
    if (in.tableOnly && !in.verseMode) {
        // The surah of the first selected row: its text is the scope, its name the title's.
        const QVector<int> selected = host()->selectedRows();
        const int row = selected.isEmpty() ? 0 : selected.first();
        if (row >= 1 && row <= table.size())
            in.firstSelectedSurah = table.at(row - 1).id;
        ending.surahName = Tri::surahName(in.firstSelectedSurah);
    }
    const QString scope = WordSort::scopeText(corpus, in);

    const int maximum = std::max(1, int(scope.size()));
    Gauge1->setRange(0, maximum);
    Gauge1->setValue(0);
    const Words::Tally found = WordSortExtras::complement(scope, rows(), [this, maximum](qsizetype done, qsizetype) {
        Gauge1->setValue(int(std::min<qsizetype>(done, maximum)));
    });

    setWindowTitle(WordSortExtras::complementTitle(ending));
    ListBox1->clear();
    RichEdit1->clear();
    RadioGroup1->setItemIndexSilently(0);
    replaceRows(Results::fromTally(found, ResultParts::codeMode(host())));
    Gauge1->setValue(0);
}

