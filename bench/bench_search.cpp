// The search matcher over the Hafs text (waw separated): a phrase counted in each of the
// 6236 verses, as the main window's search does, and over the whole text in one piece,
// as the cross-verse search does; beside a plain literal scan of the same text.
#include "TextFile.h"
#include "TriSearch.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <string_view>

void zilmoraInitResources();

namespace {

struct Hafs
{
    QStringList verses;
    QString whole;  // every verse, joined by a blank

    Hafs()
    {
        zilmoraInitResources();
        QFile f(QStringLiteral(":/Resource_3"));
        if (f.open(QIODevice::ReadOnly))
            verses = TextFile::splitLines(TextFile::decode(f.readAll()));
        whole = verses.join(QLatin1Char(' '));
    }
};

const Hafs &hafs()
{
    static const Hafs h;
    if (h.verses.size() != 6236)
        qFatal("the Hafs text did not load (%d lines)", int(h.verses.size()));
    return h;
}

const QString kPlain = QStringLiteral("الله");
const QString kDiacritised = QStringLiteral("الل\u0651\u064Eه");  // shadda first, as stored
const QString kWildcard = QStringLiteral("ال؟ه");
const QString kExact = QStringLiteral("الل\u0651\u064Eه\u0650");  // with its final kasra

const QString &patternOf(int which)
{
    switch (which) {
    case 0: return kPlain;
    case 1: return kDiacritised;
    default: return kWildcard;
    }
}

const char *nameOf(int which)
{
    switch (which) {
    case 0: return "plain";
    case 1: return "diacritised";
    default: return "wildcard";
    }
}

int literalCount(std::u16string_view text, std::u16string_view pattern)
{
    int n = 0;
    auto it = text.begin();
    while (true) {
        it = std::search(it, text.end(), pattern.begin(), pattern.end());
        if (it == text.end())
            return n;
        ++n;
        ++it;
    }
}

std::u16string_view view(const QString &s)
{
    return {reinterpret_cast<const char16_t *>(s.utf16()), std::size_t(s.size())};
}

// Counts over every verse (the main window's search) or over the whole text in one piece
// (the cross-verse search) and reports the number of hits.
template <typename Count>
void run(benchmark::State &state, bool perVerse, Count count)
{
    const Hafs &h = hafs();
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        if (perVerse) {
            for (const QString &v : h.verses)
                hits += count(v);
        } else {
            hits = count(h.whole);
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}

void loose(benchmark::State &state, bool perVerse)
{
    const QString &p = patternOf(int(state.range(0)));
    Tri::MatchOptions o;  // loose, optional shadda on, no whole-word tests, no overlap
    o.letters = Tri::LetterFrequency(hafs().whole);  // as the program passes the working text's counts
    state.SetLabel(nameOf(int(state.range(0))));
    run(state, perVerse, [&](const QString &text) { return Tri::baht_tashkil(p, text, o); });
}

void literal(benchmark::State &state, bool perVerse)
{
    const QString &p = patternOf(int(state.range(0)));
    state.SetLabel(nameOf(int(state.range(0))));
    run(state, perVerse, [&](const QString &text) { return literalCount(view(text), view(p)); });
}

void BM_LooseVerses(benchmark::State &state) { loose(state, true); }
void BM_LiteralVerses(benchmark::State &state) { literal(state, true); }
void BM_LooseWhole(benchmark::State &state) { loose(state, false); }
void BM_LiteralWhole(benchmark::State &state) { literal(state, false); }

void BM_ExactVerses(benchmark::State &state)
{
    Tri::MatchOptions o;
    o.exact = true;
    run(state, true, [&](const QString &text) { return Tri::baht_tashkil(kExact, text, o); });
}

BENCHMARK(BM_LooseVerses)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiteralVerses)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExactVerses)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LooseWhole)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiteralWhole)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
