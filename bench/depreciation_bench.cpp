// Depreciation of a full table of 50 assets, as the schedule report and the
// adjusting-entry generator compute it.
#include "data/AppState.h"
#include "data/Depreciation.h"

#include <benchmark/benchmark.h>

using namespace corvana;

namespace
{

// Fills every fixed-asset slot with varied methods, lives, dates and costs, then times the
// depreciation of each asset in turn, once under the schedule mode and once under the month mode,
// one benchmark argument each.
void fillAssets(CompanyData& c)
{
    for (int i = 1; i <= MaxFixedAssets; ++i) {
        FixedAsset& a = c.FixedAssets[i];
        // Method cycles through 0 to 3 and useful life through 3 to 20 years; asset 13, for
        // example, gets method 1, a 16-year life and the date 02/15/03.
        a.Method = static_cast<Integer>(i % 4);
        a.UsefulLife = static_cast<Integer>(3 + i % 18);
        a.DateAcquired = QStringLiteral("%1/15/%2").arg(i % 12 + 1, 2, 10, QChar(u'0')).arg(i % 10, 2, 10, QChar(u'0'));
        a.OriginalCost = Money::fromCents(1000000 + 12345 * i);
        a.SalvageValue = Money::fromCents(50000 + 101 * i);
    }
    c.FixedAssets.setCount(MaxFixedAssets);
    c.RunDate = QStringLiteral("06/30/08");
}

void BM_DepreciationOf50Assets(benchmark::State& state)
{
    auto app = makeAppState();
    fillAssets(app->company);
    const int mode = static_cast<int>(state.range(0));
    DepreciationSchedule schedule;
    for (auto _ : state) {
        for (int i = 1; i <= MaxFixedAssets; ++i) {
            Money period;
            Money accumulated;
            Money book;
            CalcDepreciation(app->company, app->run, i, -1, period, accumulated, book, mode, schedule);
            benchmark::DoNotOptimize(book);
        }
    }
    // One item is counted per asset, so the reported rate is assets depreciated per second.
    state.SetItemsProcessed(state.iterations() * MaxFixedAssets);
}
BENCHMARK(BM_DepreciationOf50Assets)
    ->Arg(DepreciationScheduleMode)
    ->Arg(DepreciationMonthMode)
    ->Unit(benchmark::kMicrosecond);

} // namespace
