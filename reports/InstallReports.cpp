// Plugs the report window and the journal report selection into the main
// window, and registers the journal, ledger and schedule builders.
#include "core/Names.h"
#include "reports/frmJReport.h"
#include "reports/frmPrint.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"

namespace corvana
{

void installReports(Shell& shell)
{
    addLedgerAndJournalBuilders(reportBuilders());

    WindowSpec report;
    report.name = windows::frmPrint;
    report.factory = [&shell](QWidget*) { return new frmPrint(shell); };
    shell.registerWindow(report);

    WindowSpec journalSelection;
    journalSelection.name = windows::frmJReport;
    journalSelection.factory = [&shell](QWidget*) { return new frmJReport(shell); };
    shell.registerWindow(journalSelection);
}

} // namespace corvana
