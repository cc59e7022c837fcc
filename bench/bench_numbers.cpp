// Factorising and listing divisors as the number analysis window does, beside plain
// trial division over the same kind of work in the same run.
#include "Numbers.h"

#include <benchmark/benchmark.h>

namespace {

// Two primes just below 2^31: their product is a semiprime near 2^62.
constexpr qint64 kSemiprime = 2147483647LL * 2147483629LL;
constexpr qint64 kPrime63 = 9223372036854775783LL;  // the largest prime below 2^63
constexpr qint64 kManyDivisors = 963761198400LL;    // 6720 divisors

// Baseline: trial division by every number up to a million (how far the plain loop of
// the window gets in the same time).
void BM_TrialDivisionToAMillion(benchmark::State &state)
{
    for (auto _ : state) {
        qint64 found = 0;
        for (qint64 d = 2; d <= 1000000; ++d)
            if (kSemiprime % d == 0)
                found = d;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_TrialDivisionToAMillion)->Unit(benchmark::kMillisecond);

void BM_FactoriseSemiprimeNear2To62(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Tri::prime_factors(kSemiprime));
}
BENCHMARK(BM_FactoriseSemiprimeNear2To62)->Unit(benchmark::kMillisecond);

void BM_Factorise19DigitPrime(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Tri::prime_factors(kPrime63));
}
BENCHMARK(BM_Factorise19DigitPrime)->Unit(benchmark::kMillisecond);

// Baseline: the window's plain divisor loop up to the square root.
void BM_DivisorLoopToSquareRoot(benchmark::State &state)
{
    for (auto _ : state) {
        qint64 count = 0;
        for (qint64 k = 1; k * k <= kManyDivisors; ++k)
            if (kManyDivisors % k == 0)
                count += 2;
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_DivisorLoopToSquareRoot)->Unit(benchmark::kMillisecond);

void BM_DivisorListOf963761198400(benchmark::State &state)
{
    for (auto _ : state) {
        const auto list = Numbers::divisors(kManyDivisors);
        benchmark::DoNotOptimize(Numbers::divisorList(QStringLiteral("963761198400"), kManyDivisors, *list));
    }
}
BENCHMARK(BM_DivisorListOf963761198400)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
