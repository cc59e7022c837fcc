// The list-driven searches as the main window runs them for the item-list window and the
// result windows: the search options set for the search, the scope, the table refill, the
// cross-verse pass and the word search by list into the word-sort window.
#include "MainWindow.h"

#include "BetweenVersesWindow.h"
#include "Globals.h"
#include "ItemListWindow.h"
#include "ListSearch.h"
#include "Options.h"
#include "ResultFill.h"
#include "SearchCommand.h"
#include "TStringGrid.h"
#include "Tri.h"
#include "WordSortWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>

namespace {

// The main window's independent-search item set for a search and put back after it.
class IndependentFor
{
public:
    // The constructor saves the item's current check state, then sets both the item and
    // Unit1::baht_mostakil to on. The destructor sets both back to that saved check state, so the
    // setting lasts exactly as long as the object lives.
    IndependentFor(QAction *item, bool on) : m_item(item), m_was(item->isChecked())
    {
        m_item->setChecked(on);
        Unit1::baht_mostakil = on;
    }
    ~IndependentFor()
    {
        m_item->setChecked(m_was);
        Unit1::baht_mostakil = m_was;
    }

private:
    QAction *m_item;
    bool m_was;
};

// Only the Hafs and Modern orthographies count as diacritised. The result goes into the search
// options below.
bool diacritised(Orthography o) { return o == Orthography::Hafs || o == Orthography::Modern; }

} // namespace

void TForm1::listSearch(const ListSearch::Request &r)
{
    // When N88 is checked the search runs over the table rows, so an empty table ends it here.
    // Otherwise it runs over the corpus texts for the current mode.
    if (N88->isChecked() && tableEmpty())
        return;
    Unit1::motabik = r.exact;
    Unit1::talween_mostakil = r.independent;
    // This object is held until the function returns, so N104 and baht_mostakil keep r.independent
    // through the search and the cross-verse pass.
    const IndependentFor independent(N104, r.independent);

    QVector<ListSearch::Text> texts;
    if (N88->isChecked()) {
        for (int row = 1; row <= rows(); ++row) {
            // In verse mode each row gives its id from column 0 and its text from column 4.
            // Otherwise the number in column 1 picks the text from corpus().souar, and value()
            // yields an empty text for a number it lacks.
            if (Unit1::ayat) {
                texts.append({int(Tri::numberall(StringGrid1->Cells(0, row))), StringGrid1->Cells(4, row)});
            } else {
                const int k = int(Tri::numberall(StringGrid1->Cells(1, row)));
                texts.append({k, corpus().souar.value(k)});
            }
        }
    } else {
        texts = ListSearch::corpusTexts(corpus(), Unit1::ayat);
    }

    ListSearch::Options o;
    o.match = Options::search();
    o.overlap = r.overlap;
    o.phrases = r.phrases;
    o.listMatcher = r.listMatcher;
    o.diacritised = diacritised(corpus().orthography);
    // The floor of 1 keeps the range non-empty when there are no texts: with 0 texts the range is
    // 0..1.
    Gauge1->setRange(0, std::max(1, int(texts.size())));
    Gauge1->setValue(0);
    Gauge1->show();
    const ListSearch::Outcome out = ListSearch::run(texts, Unit1::ayat, r.kind, r.items, o, [this](int done, int) {
        Gauge1->setValue(done);
    });
    applyTableResult(out.fill);

    const bool found = !out.fill.ids.isEmpty();
    // The cross-verse pass runs only when N129 is checked and the outcome has items. Unit1::ti is
    // cleared first, and the result window opens only if the calls leave it above zero.
    if (N129->isChecked() && !out.crossVerseItems.isEmpty()) {
        Label2->setText(SearchCommand::kWait);
        Label2->repaint();
        Unit1::ti = 0;
        for (const QString &item : out.crossVerseItems)
            baht_tashkil_aya_wahda(item);
        if (Unit1::ti > 0)
            windows.bayna_alayate->showResult(Unit1::ti);
    }
    // found reflects only the table fill, not the cross-verse pass.
    bit(found);
    Gauge1->hide();
}

void TForm1::listWordSearch(const ListSearch::Request &r)
{
    // The result goes to form3, so the search is skipped without it, or with an empty table when
    // N88 is checked.
    if (!windows.form3 || (N88->isChecked() && tableEmpty()))
        return;
    Unit1::motabik = r.exact;
    Unit1::talween_mostakil = r.independent;
    const IndependentFor independent(N104, r.independent);

    // kol_am_joza also sizes and shows the gauge for the scope text, so the progress here counts
    // characters.
    const QString text = kol_am_joza();
    ListSearch::Options o;
    o.match = Options::search();
    o.overlap = r.overlap;
    const Words::Tally tally = ListSearch::words(text, r.kind, r.items, o, [this](qsizetype done, qsizetype) {
        Gauge1->setValue(int(done));
    });

    const WordSort::EndingInput e = scopeEndingInput();
    ResultFill fill;
    fill.caption = WordSort::scopeEnding(ListSearch::wordTitles(r.kind), e);
    fill.rows = Results::fromTally(tally, Options::N280);
    if (!fill.rows.isEmpty())
        fill.colour = ListSearch::longestFirst(ListSearch::searchable(r.items), true);
    // The gauge is hidden before the modal exec so it does not stay up while the window is open.
    Gauge1->hide();
    windows.form3->fill(fill);
    windows.form3->exec();
    Gauge1->hide();
}

void TForm1::resultVerseSearch(const QStringList &items, bool allItems, bool phrases)
{
    if (!Unit1::ayat)
        BitBtn3Click();
    Unit1::talwee = false;
    Unit1::tantahi = false;
    ListSearch::Request r;
    r.kind = allItems ? ListSearch::Kind::All : ListSearch::Kind::AtLeastOne;
    r.items = items;
    r.exact = true;
    r.independent = true;
    r.phrases = phrases;
    // Forcing exact and independent here overrides the menu settings for this search.
    r.listMatcher = false;  // the words of a result window are compared whole
    r.overlap = windows.form4 && windows.form4->CheckBox1->isChecked();
    listSearch(r);
    // The shadda was not optional for this search only.
    Unit1::talwee = N133->isChecked();
}
