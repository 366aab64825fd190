// The install function of every subsystem folder of corvana, and the list
// that calls them. An install function registers its folder's windows with
// the shell (Shell::registerWindow) and connects its menu commands
// (Shell::setCommand); the main window runs the list once, when it is made.
#pragma once

namespace corvana
{

class Shell;

void installPeriodEnd(Shell& shell); // shell/periodend/
void installJournal(Shell& shell); // journal/
void installReports(Shell& shell); // reports/
void installStatements(Shell& shell); // reports/statements/
void installLists(Shell& shell); // reports/lists/
void installRecordLists(Shell& shell); // reports/lists/ (the record lists)
void installScheduleReports(Shell& shell); // reports/lists/ (planning schedules, bank reconciliation)
void installMaintenance(Shell& shell); // maintenance/
void installDocuments(Shell& shell); // documents/
void installSalesInvoicePage(Shell& shell); // documents/ (the sales-invoice page)
void installPayroll(Shell& shell); // payroll/
void installSetup(Shell& shell); // setup/
void installGraphs(Shell& shell); // graphs/
void installPlanningTools(Shell& shell); // tools/ (planning tools)
void installDrills(Shell& shell); // tools/ (drills)
void installExplorer(Shell& shell); // explorer/

// Runs the install functions of the subsystems built so far.
void installSubsystems(Shell& shell);

} // namespace corvana
