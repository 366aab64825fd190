// Valuing 390 stock items over 400 inventory transactions by average cost,
// LIFO and FIFO.
#include "data/AppState.h"
#include "reports/lists/InventoryReports.h"

#include <benchmark/benchmark.h>

using namespace corvana;

namespace
{

// Builds the stock: MaxInventoryItems items, each with i % 9 + 1 units on hand (1 to 9) and prices
// that rise by a cent per item. For example, item 1 is S0001 with 2 on hand, a retail price of
// 10.01 and an opening unit cost of 5.01.
std::unique_ptr<AppState> fullStock()
{
    auto app = makeAppState();
    CompanyData& c = app->company;
    c.CompanyName = QStringLiteral("Full Stock Co.");
    c.UserName = QStringLiteral("Pat Student");
    c.RunDate = QStringLiteral("06/30/24");
    for (int i = 1; i <= MaxInventoryItems; ++i) {
        InventoryItem& item = *c.InventoryItems.append();
        item.StockNumber = QStringLiteral("S%1").arg(i, 4, 10, QChar(u'0'));
        item.Description = QStringLiteral("Item %1").arg(i);
        item.OnHand = static_cast<Integer>(i % 9 + 1);
        item.RetailPrice = Money::fromCents(1000 + i);
        item.OpeningUnitCost = Money::fromCents(500 + i);
    }
    // 400 transactions over the first 40 items: receipts and sales in turn.
    for (int t = 0; t < MaxInventoryTransactions; ++t) {
        InventoryTransaction& tr = *c.InventoryTransactions.append();
        // t % 40 + 1 deals the transactions to items 1 to 40 in turn, so t = 40 comes back to item
        // 1. Every other item keeps only its opening stock.
        tr.StockNumber = c.InventoryItems[t % 40 + 1].StockNumber;
        // The day is t / 15 + 1, so t = 0 to 14 fall on 20240601 and t = 399 on 20240627. Dates
        // never go down as t grows.
        tr.Date = QStringLiteral("202406%1").arg(t / 15 + 1, 2, 10, QChar(u'0'));
        // Every third transaction (t = 2, 5, 8, ...) sells t % 7 + 1 units; the rest receive t %
        // 11 + 2 units at 4.00 plus a cent per t. For example, t = 0 receives 2 units at 4.00 and
        // t = 2 sells 3 units.
        if (t % 3 == 2) {
            tr.QuantitySold = static_cast<Integer>(t % 7 + 1);
        } else {
            tr.QuantityReceived = static_cast<Integer>(t % 11 + 2);
            tr.UnitCost = Money::fromCents(400 + t);
        }
        tr.FromFile = true;
    }
    // Counts every transaction just appended as already saved.
    c.SavedInventoryTransactionCount = c.InventoryTransactionCount();
    return app;
}

// The company is built once, outside the timed loop, so only buildInventoryValuation is measured;
// run.ReportCode, set here to the caller's code, is what differs between the three benchmarks.
void valuation(benchmark::State& state, int code)
{
    auto app = fullStock();
    ReportContext r(app->company, app->run);
    app->run.ReportCode = code;
    for (auto _ : state) {
        const ReportResult result = buildInventoryValuation(r);
        benchmark::DoNotOptimize(result);
    }
}

void BM_ValuationAverageCost(benchmark::State& state)
{
    valuation(state, 75);
}
void BM_ValuationLifo(benchmark::State& state)
{
    valuation(state, 76);
}
void BM_ValuationFifo(benchmark::State& state)
{
    valuation(state, 77);
}

} // namespace

BENCHMARK(BM_ValuationAverageCost)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValuationLifo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValuationFifo)->Unit(benchmark::kMillisecond);
