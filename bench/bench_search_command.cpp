// The main window's search command without the window: from the typed phrase to a filled
// table (rows written, row count set, the totals of the summary line taken), over the whole
// corpus in the first script and in the Hafs text; and the cross-verse pass that fills the
// between-verses table. The baseline is a literal scan of the same working text for the
// same phrase, verse by verse.
#include "Corpus.h"
#include "LoadedCorpus.h"
#include "SearchCommand.h"
#include "TableRows.h"
#include "StringGrid.h"
#include "Summary.h"
#include "Tri.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string_view>

namespace {

const Tri::CountOptions kLetters;   // plain letter counts in the letters column
const Tri::MatchOptions kSearch;    // the search options at their start states
const Tri::PercentOptions kPercent; // words x 100 / letters in the verse table
const QString kLettersWord = QStringLiteral("    الحروف ");

// Orthography 1 (first script) or 2 (Hafs with diacritics), waw separated.

struct Phrase
{
    const char *name;
    QString text;
    QString hafs = {};  // the spelling of the Hafs text, where it differs

    const QString &in(int orthography) const { return orthography == 2 && !hafs.isEmpty() ? hafs : text; }
};

// A common word, a rare word and a wildcard pattern; then more words that begin with the
// definite article (the commonest kind of query, its alif one letter in six) and a short word
// that begins with a rarer letter.
const Phrase kPhrases[] = {
    {"common الله", QStringLiteral("الله")},
    {"rare الصمد", QStringLiteral("الصمد")},
    {"wildcard ق؟ل", QStringLiteral("ق؟ل")},
    {"الرحمن", QStringLiteral("الرحمن")},
    {"الحمد لله", QStringLiteral("الحمد لله")},
    {"القرآن", QStringLiteral("القران"), QStringLiteral("القرءان")},
    {"قل", QStringLiteral("قل")},
};
constexpr int kPhraseCount = int(sizeof(kPhrases) / sizeof(kPhrases[0]));

std::u16string_view view(const QString &s)
{
    return {reinterpret_cast<const char16_t *>(s.utf16()), std::size_t(s.size())};
}

// Baseline: occurrences of the phrase as it is typed, compared code unit by code unit, in
// every verse of the working text.
void BM_LiteralScanBaseline(benchmark::State &state)
{
    const int orthography = int(state.range(0));
    const Phrase &p = kPhrases[state.range(1)];
    const Corpus &c = corpusIn(orthography);
    const std::u16string_view pattern = view(p.in(orthography));
    qint64 hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const QString &verse : c.working()) {
            const std::u16string_view text = view(verse);
            for (auto it = text.begin();; ++it) {
                it = std::search(it, text.end(), pattern.begin(), pattern.end());
                if (it == text.end())
                    break;
                ++hits;
            }
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetLabel(std::string(p.name) + (orthography == 1 ? " first script" : " hafs"));
    state.counters["hits"] = double(hits);
}

// The search command on the model: scan, row count, summary totals (words, letters and
// repetition columns, the words total also rewriting the percentages).
void BM_SearchCommand(benchmark::State &state)
{
    const int orthography = int(state.range(0));
    const Phrase &p = kPhrases[state.range(1)];
    const Corpus &c = corpusIn(orthography);
    StringGridData grid;
    grid.setColCount(9);
    SearchCommand::Result r;
    QString line;
    for (auto _ : state) {
        r = SearchCommand::scanCorpus(grid, c, p.in(orthography), true, kSearch, kLetters);
        grid.setRowCount(r.rows + 1);
        Summary::Totals t;
        t.rows = r.rows;
        t.hits = r.hits;
        t.words = Tri::jam3_3amoud(grid, 5, kPercent, c).toLongLong();
        t.letters = Tri::jam3_3amoud(grid, 6, kPercent, c).toLongLong();
        t.repetition = Tri::jam3_3amoud(grid, 8, kPercent, c).toLongLong();
        line = Summary::line(Summary::Form::S3, true, t, kLettersWord);
        benchmark::DoNotOptimize(line);
    }
    state.SetLabel(std::string(p.name) + (orthography == 1 ? " first script" : " hafs"));
    state.counters["rows"] = r.rows;
    state.counters["hits"] = double(r.hits);
}

// The letters of every verse, which the corpus makes once per working text: the first search
// after the text changes pays them.
void BM_VerseLetterSets(benchmark::State &state)
{
    const Corpus &c = corpusIn(int(state.range(0)));
    QVector<Tri::LetterSet> sets;
    for (auto _ : state) {
        sets.clear();
        for (const QString &verse : c.working())
            sets.append(Tri::LetterSet(verse));
        benchmark::DoNotOptimize(sets.data());
    }
    state.SetLabel(state.range(0) == 1 ? "first script" : "hafs");
}

// The table-only search over the rows of a full verse table.
void BM_TableOnlySearch(benchmark::State &state)
{
    const Phrase &p = kPhrases[state.range(0)];
    const Corpus &c = corpusIn(1);
    StringGridData full;
    for (int v = 1; v <= Corpus::kVerses; ++v)
        TableRows::writeVerseRow(full, v, v, c.verse(v), 0, kLetters);
    full.setRowCount(Corpus::kVerses + 1);
    SearchCommand::Result r;
    for (auto _ : state) {
        state.PauseTiming();
        StringGridData grid = full;
        state.ResumeTiming();
        r = SearchCommand::scanTable(grid, c, p.text, true, kSearch, kLetters);
        grid.setRowCount(r.rows + 1);
        benchmark::DoNotOptimize(grid);
    }
    state.SetLabel(p.name);
    state.counters["rows"] = r.rows;
}

// The cross-verse pass over the whole text, writing the between-verses rows.
void BM_CrossVerse(benchmark::State &state)
{
    const Corpus &c = corpusIn(1);
    const QString phrase = state.range(0) == 0 ? QStringLiteral("العلمين الرحمن") : QStringLiteral("م ا");
    StringGridData grid;
    int count = 0;
    for (auto _ : state) {
        count = SearchCommand::baht_tashkil_aya_wahda(grid, c, phrase, 0, true, kSearch);
        benchmark::DoNotOptimize(count);
    }
    state.SetLabel(state.range(0) == 0 ? "one crossing" : "many crossings");
    state.counters["listed"] = count;
}

BENCHMARK(BM_LiteralScanBaseline)
    ->ArgsProduct({{1, 2}, benchmark::CreateDenseRange(0, kPhraseCount - 1, 1)})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchCommand)
    ->ArgsProduct({{1, 2}, benchmark::CreateDenseRange(0, kPhraseCount - 1, 1)})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerseLetterSets)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableOnlySearch)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossVerse)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
