// The planners recalculate on every key typed into a box: the slowest cases
// are the savings month search that finds no count up to 999 months, and the
// contribution that first grows the beginning balance month by month.
#include "tools/PlannerCalc.h"

#include <benchmark/benchmark.h>

using namespace corvana;

namespace
{

void BM_SavingsMonthSearchUnreachable(benchmark::State& state)
{
    const SavingsInputs in { Money::fromUnits(-100000), Money::fromUnits(6), 12, Money::fromUnits(1),
        Money::fromUnits(5000), SavingsChoice::Months };
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcSavingsPlan(in));
}
BENCHMARK(BM_SavingsMonthSearchUnreachable);

void BM_SavingsContribution999Months(benchmark::State& state)
{
    const SavingsInputs in { Money::fromUnits(1000), Money::fromUnits(6), 999, Money(), Money::fromUnits(900000),
        SavingsChoice::Contribution };
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcSavingsPlan(in));
}
BENCHMARK(BM_SavingsContribution999Months);

void BM_LoanPayments(benchmark::State& state)
{
    const LoanInputs in { Money::fromUnits(10000), Money::fromUnits(8), 1, Money::fromUnits(500),
        LoanChoice::Payments };
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcLoanPlan(in));
}
BENCHMARK(BM_LoanPayments);

} // namespace
