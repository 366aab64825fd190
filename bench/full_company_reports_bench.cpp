// The payroll report, the quarterly payroll report and the inventory
// transactions report over a company filled to every table's limit (50
// employees, 600 payroll transactions, three full document tables whose lines
// name stock items). Aim: each under 5 ms.
#include "bench/FullCompany.h"
#include "reports/lists/InventoryReports.h"
#include "reports/lists/PayrollReports.h"

#include <benchmark/benchmark.h>

using namespace corvana;
using corvana::bench::fullCompany;

namespace
{

void runReport(benchmark::State& st, int code, ReportResult (*build)(ReportContext&))
{
    auto state = fullCompany();
    ReportContext r(state->company, state->run);
    state->run.ReportCode = code;
    r.options.frmSelInv.mskStartDate = QStringLiteral("01/01/00");
    r.options.frmSelInv.mskEndDate = QStringLiteral("12/31/49");
    for (auto _ : st) {
        const ReportResult result = build(r);
        if (result.end != ReportEnd::Shown) {
            st.SkipWithError("the report was not shown");
            return;
        }
        benchmark::DoNotOptimize(r.rowCount());
    }
    st.counters["rows"] = r.rowCount();
}

void BM_PayrollReport(benchmark::State& st)
{
    runReport(st, ReportPayroll, BuildPayrollReport);
}
BENCHMARK(BM_PayrollReport)->Unit(benchmark::kMillisecond);

void BM_QuarterlyPayrollReport(benchmark::State& st)
{
    runReport(st, ReportQuarterly, BuildQuarterlyReport);
}
BENCHMARK(BM_QuarterlyPayrollReport)->Unit(benchmark::kMillisecond);

void BM_InventoryTransactionsReport(benchmark::State& st)
{
    runReport(st, 72, buildInventoryTransactions);
}
BENCHMARK(BM_InventoryTransactionsReport)->Unit(benchmark::kMillisecond);

} // namespace
