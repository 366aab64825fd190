// The install list: one line per subsystem folder, each below its folder's
// slot, so that folders built side by side each add their own line.
#include "shell/Subsystems.h"

namespace corvana
{

void installSubsystems(Shell& shell)
{
    // shell/periodend/
    installPeriodEnd(shell);
    // journal/
    installJournal(shell);

    // reports/
    installReports(shell);

    // reports/statements/
    installStatements(shell);

    // reports/lists/
    installLists(shell);
    installRecordLists(shell);
    installScheduleReports(shell);

    // maintenance/
    installMaintenance(shell);

    // documents/
    installDocuments(shell);
    installSalesInvoicePage(shell);

    // payroll/
    installPayroll(shell);

    // setup/
    installSetup(shell);

    // graphs/
    installGraphs(shell);

    // tools/ (planning tools)
    installPlanningTools(shell);

    // tools/ (drills)
    installDrills(shell);

    // explorer/
    installExplorer(shell);
}

} // namespace corvana
