// The accounting equation report over a full 616-line journal and a
// 120-account chart, built as the report window builds it; aim: under 10 ms.
#include "bench/FullCompany.h"
#include "reports/ReportBuilders.h"
#include "reports/ReportContext.h"
#include "reports/lists/EquationReport.h"
#include "reports/lists/RecordLists.h"

#include <benchmark/benchmark.h>

using namespace corvana;

namespace
{

void BM_AccountingEquationReport(benchmark::State& st)
{
    auto state = bench::fullCompany();
    ReportBuilderRegistry registry;
    addRecordListBuilders(registry);
    ReportContext r(state->company, state->run);
    for (auto _ : st) {
        state->run.ReportBuilt = 0;
        state->run.ReportCode = ReportAccountingEquation;
        auto result = runReportRequest(r, registry, {});
        benchmark::DoNotOptimize(result);
        if (!result || result->end != ReportEnd::Shown || r.rowCount() < 616)
            st.SkipWithError("no report");
    }
}
BENCHMARK(BM_AccountingEquationReport)->Unit(benchmark::kMillisecond);

} // namespace
