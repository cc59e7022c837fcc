// Weight statistics over the whole Hafs text (one verse per line) and the words one surah has
// and no other surah has, beside plain scans of the same text: the word tally (every word
// looked up in a hash once) and a pass that only counts the words.
#include "Corpus.h"
#include "ResultFill.h"
#include "ResultRows.h"
#include "SurahWords.h"
#include "Weights.h"
#include "WordSortWindow.h"
#include "WordTally.h"

#include "WholeText.h"
#include "WidgetsBenchMain.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

const QString kAny = QString(Weights::kWildcard);
const QString kFatha = QStringLiteral("\u064E");

// 0: three letters each with a fatha, whole words (mode 0); 1: three letters each with one of
// the three vowels; 2: a lone wildcard grown on both sides (mode 3), so that every word of the
// text is a hit (as many rows as the word tally).
struct Pattern {
    QString text;
    Weights::Border border;
};
Pattern pattern(int which)
{
    if (which == 0)
        return {kAny + kFatha + kAny + kFatha + kAny + kFatha, Weights::Border::Independent};
    if (which == 1)
        return {QStringLiteral("%1&%1&%1&").arg(kAny), Weights::Border::Independent};
    return {kAny, Weights::Border::FreeBoth};
}

// Baseline: one pass over the text counting the words.
void BM_PlainWordScan(benchmark::State &state)
{
    const QString text = hafsWorkingText(false);
    for (auto _ : state) {
        qint64 words = 0;
        Words::forEachWord(text, 1, [&](QStringView, qsizetype) { ++words; });
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(BM_PlainWordScan)->Unit(benchmark::kMillisecond);

// Baseline: the word tally of the whole text.
void BM_WordTally(benchmark::State &state)
{
    const QString text = hafsWorkingText(false);
    for (auto _ : state) {
        Words::Tally t = Words::tally(text);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_WordTally)->Unit(benchmark::kMillisecond);

// The weight scan alone: 0 exact fathas, 1 three vowel slots, 2 bare wildcards grown.
void BM_WeightTally(benchmark::State &state)
{
    const QString text = hafsWorkingText(false);
    const Pattern p = pattern(int(state.range(0)));
    Words::Tally t;
    for (auto _ : state) {
        t = Weights::tally(text, p.text, p.border, Weights::VowelSet::Three);
        benchmark::DoNotOptimize(t);
    }
    state.counters["distinct"] = double(t.size());
    state.counters["hits"] = double(t.occurrences);
}
BENCHMARK(BM_WeightTally)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// From the pattern to the word-sort window filled and shown (offscreen).
void BM_WeightToWindow(benchmark::State &state)
{
    const QString text = hafsWorkingText(false);
    const Pattern p = pattern(int(state.range(0)));
    TForm3 window(nullptr);
    for (auto _ : state) {
        ResultFill f;
        f.caption = p.text;
        f.rows = Results::fromTally(Weights::tally(text, p.text, p.border, Weights::VowelSet::Three), false);
        f.colour = {p.text};
        window.fill(f);
        window.show();
        QCoreApplication::processEvents();
        window.hide();
        state.counters["rows"] = double(f.rows.size());
    }
}
BENCHMARK(BM_WeightToWindow)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The words only surah k has (2 is the longest surah), the rows alone and into the window.
void BM_SurahOnlyWords(benchmark::State &state)
{
    hafsWorkingText(false);
    corpus().zubrani_show();
    const Corpus &c = corpus();
    const int k = int(state.range(0));
    Words::Tally t;
    for (auto _ : state) {
        t = SurahWords::onlyIn(c.souar, k);
        benchmark::DoNotOptimize(t);
    }
    state.counters["rows"] = double(t.size());
}
BENCHMARK(BM_SurahOnlyWords)->Arg(2)->Arg(112)->Unit(benchmark::kMillisecond);

void BM_SurahOnlyWordsToWindow(benchmark::State &state)
{
    hafsWorkingText(false);
    corpus().zubrani_show();
    const Corpus &c = corpus();
    TForm3 window(nullptr);
    for (auto _ : state) {
        ResultFill f;
        f.caption = QStringLiteral("bench");
        f.rows = Results::fromTally(SurahWords::onlyIn(c.souar, 2), false);
        window.fill(f);
        window.show();
        QCoreApplication::processEvents();
        window.hide();
    }
}
BENCHMARK(BM_SurahOnlyWordsToWindow)->Unit(benchmark::kMillisecond);

} // namespace

ZILMORA_WIDGETS_BENCHMARK_MAIN()
