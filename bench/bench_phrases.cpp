// The phrase command over the whole Hafs text with diacritics for "؟ ؟" (every pair of
// neighbour words, tens of thousands of distinct phrases) and a word search (words that begin
// with "ال"), each beside the plain word tally of the same text in the same run; the
// phrase-sort window filled with the phrase rows; and the display box of the result windows
// given a short phrase and a long one.
#include "Corpus.h"
#include "DisplayBox.h"
#include "Globals.h"
#include "Options.h"
#include "PhraseSortWindow.h"
#include "Phrases.h"
#include "ResultRows.h"
#include "WordSearch.h"
#include "WordTally.h"

#include "WholeText.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

const QString &wholeText()
{
    static const QString text = hafsWorkingText(false);
    return text;
}

const Tri::MatchOptions kLoose{false, false, true, false, true};

// Baseline: the word tally of the same text.
void BM_WordTally(benchmark::State &state)
{
    const QString &text = wholeText();
    for (auto _ : state)
        benchmark::DoNotOptimize(Words::tally(text));
}
BENCHMARK(BM_WordTally)->Unit(benchmark::kMillisecond);

void BM_PhraseWildcards(benchmark::State &state)
{
    const QString &text = wholeText();
    const QString s = QStringLiteral("؟ ؟");
    qint64 distinct = 0;
    for (auto _ : state) {
        const Words::Tally t = Phrases::tally(text, s, kLoose, Phrases::Widen::Both);
        distinct = t.size();
        benchmark::DoNotOptimize(t);
    }
    state.counters["phrases"] = double(distinct);
}
BENCHMARK(BM_PhraseWildcards)->Unit(benchmark::kMillisecond);

void BM_WordsBeginningWithAl(benchmark::State &state)
{
    const QString &text = wholeText();
    const QString p = QStringLiteral("ال");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            WordSearch::scan(text, [&](QStringView w) { return WordSearch::beginsWith(w, p, kLoose); }));
}
BENCHMARK(BM_WordsBeginningWithAl)->Unit(benchmark::kMillisecond);

// The phrase walk, the rows and the phrase-sort window filled with them.
void BM_PhraseWindowFilled(benchmark::State &state)
{
    const QString &text = wholeText();
    TForm31 window(nullptr);
    for (auto _ : state) {
        ResultFill fill;
        fill.rows = Results::fromTally(Phrases::tally(text, QStringLiteral("؟ ؟"), kLoose, Phrases::Widen::Both), false);
        fill.colour = {QStringLiteral("؟ ؟")};
        window.fill(fill);
    }
}
BENCHMARK(BM_PhraseWindowFilled)->Unit(benchmark::kMillisecond);

// A display box of the result windows' size, fitting its text to its height, shown (offscreen)
// with a phrase: the first 2 words of 2:282, which fit the box, or its first 47, which do not
// even at half size and show by whole lines with the scroll bar.
void BM_FittedBoxShowsAPhrase(benchmark::State &state)
{
    const QString verse = wholeText().section(QLatin1Char('\n'), 288, 288);
    const QString phrase = verse.section(QLatin1Char(' '), 0, int(state.range(0)) - 1);
    DisplayBox box;
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setFixedSize(796, 82);
    QFont f = box.font();
    f.setPixelSize(45);
    box.setFont(f);
    box.fitTextToHeight();
    box.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        box.setPlainText(phrase);
        box.clear();
    }
}
BENCHMARK(BM_FittedBoxShowsAPhrase)->Arg(2)->Arg(47)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
