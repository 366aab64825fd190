// The payroll report, the quarterly payroll report and the inventory
// transactions report over a company filled to every table's limit (50
// employees, 600 payroll transactions, three full document tables whose lines
// name stock items). Aim: each under 5 ms. And the period-end payroll entry
// and employer taxes, which total the same transactions employee by employee.
#include "bench/FullCompany.h"
#include "reports/lists/InventoryReports.h"
#include "reports/lists/PayrollReports.h"
#include "shell/periodend/PayrollEntries.h"
#include "shell/periodend/PayrollTaxes.h"

#include <benchmark/benchmark.h>
#include <string>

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

// The figure only counts when the generator came to its summary: a refusal
// at the required accounts would total nothing.
void runPeriodEnd(benchmark::State& st, PeriodEndResult (*generate)(const CompanyData&, RunState&))
{
    auto state = fullCompany();
    // Required accounts that exist, and three salary accounts for the employees.
    CompanyData& c = state->company;
    for (int p = 1; p <= PayrollAccountCount; ++p)
        c.Setup.PayrollAccounts[p] = c.Accounts[p].Number.str();
    for (int e = 1; e <= c.EmployeeCount(); ++e)
        c.Employees[e].AccountNumber = c.Accounts[PayrollAccountCount + 1 + e % 3].Number;
    for (auto _ : st) {
        const PeriodEndResult result = generate(state->company, state->run);
        if (!result.ShowSummary) {
            const std::string why = "no summary: " + result.Message.toStdString();
            st.SkipWithError(why.c_str());
            return;
        }
        benchmark::DoNotOptimize(result.Summary);
    }
}

void BM_PeriodEndPayrollEntry(benchmark::State& st)
{
    runPeriodEnd(st, generatePayrollEntry);
}
BENCHMARK(BM_PeriodEndPayrollEntry)->Unit(benchmark::kMillisecond);

void BM_PeriodEndPayrollTaxes(benchmark::State& st)
{
    runPeriodEnd(st, generatePayrollTaxes);
}
BENCHMARK(BM_PeriodEndPayrollTaxes)->Unit(benchmark::kMillisecond);

} // namespace
