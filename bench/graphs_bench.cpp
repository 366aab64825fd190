// The ten graphs built over a company at every table's limit, with sales,
// customer sales, pay, assets and profitable items for each; aim: each under 5 ms.
#include "bench/FullCompany.h"
#include "graphs/GraphData.h"

#include <benchmark/benchmark.h>

using namespace corvana;

namespace
{

std::unique_ptr<AppState> graphCompany()
{
    auto state = bench::fullCompany();
    CompanyData& c = state->company;
    c.RunDate = QStringLiteral("03/31/08");
    // Accounts in every class.
    for (int i = 1; i <= MaxAccounts; ++i)
        c.Accounts[i].Number = QString::number(1000 + (i - 1) * 70);
    c.Setup.RequiredAccounts[2] = c.Accounts[2].Number.str();
    // Credit sales every day of the month to every customer.
    for (int i = 1; i <= c.JournalLineCount(); ++i) {
        JournalLine& l = c.JournalLines[i];
        if (i % 2 == 0)
            continue;
        l.Journal = JournalSales;
        l.AccountNumber = c.Accounts[2].Number;
        l.Name = c.Customers[1 + i % MaxCustomers].Name;
    }
    for (int i = 1; i <= MaxEmployees; ++i)
        c.Employees[i].AccountNumber = c.Accounts[1 + i % MaxAccounts].Number;
    for (int i = 1; i <= MaxFixedAssets; ++i)
        c.FixedAssets[i].UsefulLife = 50;
    for (int i = 1; i <= MaxInventoryItems; ++i) {
        InventoryItem& item = c.InventoryItems[i];
        item.QuantitySold = Integer(i % 40);
        item.SalesAmount = Money::fromCents(1250 * (i % 40) + i);
        item.OpeningUnitCost = Money::fromCents(900);
    }
    return state;
}

void BM_BuildGraph(benchmark::State& st)
{
    auto state = graphCompany();
    GraphChoice choice;
    const int which = int(st.range(0));
    if (which < 5) {
        choice.reportCode = OptionGraph;
        choice.dataKind = which;
        choice.typeChoice = which == SalesKind ? LineGraph : Bar3D;
    } else {
        choice.reportCode = which;
        choice.assetIndex = MaxFixedAssets - 1;
    }
    for (auto _ : st) {
        GraphResult r = BuildGraph(state->company, state->run, choice);
        benchmark::DoNotOptimize(r);
        if (r.outcome != GraphOutcome::Drawn)
            st.SkipWithError("no graph");
    }
}
BENCHMARK(BM_BuildGraph)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

} // namespace
