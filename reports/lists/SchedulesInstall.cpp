// The planning tools' schedules and the bank reconciliation in the report
// window's builder registry.
#include "reports/InstalledBuilders.h"
#include "reports/lists/BankRecReport.h"
#include "reports/lists/PlanningSchedules.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"

namespace corvana
{

void installScheduleReports(Shell& shell)
{
    addPlanningScheduleBuilders(reportBuilders(shell));
    reportBuilders(shell).add(ReportBankReconciliation, BuildBankReconciliationReport);
}

} // namespace corvana
