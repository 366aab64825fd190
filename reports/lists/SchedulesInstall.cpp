// The planning tools' schedules and the bank reconciliation in the report
// window's builder registry.
#include "reports/lists/BankRecReport.h"
#include "reports/lists/PlanningSchedules.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"

namespace corvana
{

void installScheduleReports(Shell&)
{
    addPlanningScheduleBuilders(reportBuilders());
    reportBuilders().add(ReportBankReconciliation, BuildBankReconciliationReport);
}

} // namespace corvana
