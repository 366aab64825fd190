// Plugs the report window, the report selection and its option dialogs into
// the main window, and registers the journal, ledger and schedule builders.
#include "core/Names.h"
#include "reports/frmJReport.h"
#include "reports/frmPrint.h"
#include "reports/frmRatio.h"
#include "reports/frmRepBut.h"
#include "reports/frmSched.h"
#include "reports/frmSelInv.h"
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

    WindowSpec selection;
    selection.name = windows::frmRepBut;
    selection.factory = [&shell](QWidget*) { return new frmRepBut(shell); };
    shell.registerWindow(selection);

    WindowSpec schedules;
    schedules.name = windows::frmSched;
    schedules.factory = [&shell](QWidget*) { return new frmSched(shell); };
    shell.registerWindow(schedules);

    WindowSpec documentDates;
    documentDates.name = windows::frmSelInv;
    documentDates.factory = [&shell](QWidget*) { return new frmSelInv(shell); };
    shell.registerWindow(documentDates);

    // Modal over the main window; hidden, not closed, after OK and Cancel.
    WindowSpec ratio;
    ratio.name = windows::frmRatio;
    ratio.kind = WindowKind::TopLevel;
    ratio.factory = [&shell](QWidget* parent) { return new frmRatio(shell, parent); };
    shell.registerWindow(ratio);
}

} // namespace corvana
