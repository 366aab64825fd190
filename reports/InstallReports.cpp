// Plugs the report window, the report selection and its option dialogs into
// the main window, and registers the journal, ledger and schedule builders.
#include "core/Names.h"
#include "reports/InstalledBuilders.h"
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

// The builders go into the shell's registry before any window is registered; each factory captures
// the shell by reference, so the shell must outlive every registered spec.
void installReports(Shell& shell)
{
    addLedgerAndJournalBuilders(reportBuilders(shell));

    WindowSpec report;
    report.name = windows::frmPrint;
    report.factory = [&shell](QWidget*) { return new frmPrint(shell); };
    // Only the report window names a print target, while the selection window sets disablesPrint.
    report.commands.printTarget = PrintReportWindow;
    report.commands.closeAllAfter = CloseAllPrintOff;
    // Each of the six specs names another window in both closeAllAfter and customizeAfter; the
    // report window is the only one whose two fields differ.
    report.commands.customizeAfter = windows::frmGraph;
    shell.registerWindow(report);

    WindowSpec journalSelection;
    journalSelection.name = windows::frmJReport;
    journalSelection.factory = [&shell](QWidget*) { return new frmJReport(shell); };
    journalSelection.commands.closeAllAfter = windows::frmRatio;
    journalSelection.commands.customizeAfter = windows::frmRatio;
    shell.registerWindow(journalSelection);

    WindowSpec selection;
    selection.name = windows::frmRepBut;
    selection.factory = [&shell](QWidget*) { return new frmRepBut(shell); };
    // The focus hook ignores any window that is not a frmRepBut, and otherwise moves the focus to
    // the ticked group.
    selection.focus = [](QWidget* window) {
        if (auto* dialog = qobject_cast<frmRepBut*>(window))
            dialog->focusTickedGroup();
    };
    // Report Selection is reached from the Reports menu, with Ctrl+R, and from the toolbar's
    // report button.
    selection.commands.menuItem = { .name = controls::MainForm::itmReports,
        .caption = QStringLiteral("Report &Selection"),
        .menu = controls::MainForm::mnuReports,
        .shortcut = QStringLiteral("Ctrl+R") };

    selection.commands.openedBy = { controls::MainForm::ToolBarReport };
    selection.commands.wait = WindowCommands::Wait::BeforeClosing;
    selection.commands.closeFirst = { windows::frmSysSetup, windows::frmPrint };
    selection.commands.disablesPrint = true;
    selection.commands.closeAllAfter = windows::frmAcctMaint;
    selection.commands.customizeAfter = windows::frmAcctMaint;
    shell.registerWindow(selection);

    WindowSpec schedules;
    schedules.name = windows::frmSched;
    schedules.factory = [&shell](QWidget*) { return new frmSched(shell); };
    schedules.commands.closeAllAfter = windows::frmState;
    schedules.commands.customizeAfter = windows::frmState;
    shell.registerWindow(schedules);

    WindowSpec documentDates;
    documentDates.name = windows::frmSelInv;
    documentDates.factory = [&shell](QWidget*) { return new frmSelInv(shell); };
    documentDates.commands.closeAllAfter = windows::frmJReport;
    documentDates.commands.customizeAfter = windows::frmJReport;
    shell.registerWindow(documentDates);

    // Modal over the main window; hidden, not closed, after OK and Cancel.
    WindowSpec ratio;
    ratio.name = windows::frmRatio;
    // Unlike the other specs, the ratio dialog is a top-level window, and its factory passes the
    // parent through to frmRatio.
    ratio.kind = WindowKind::TopLevel;
    ratio.factory = [&shell](QWidget* parent) { return new frmRatio(shell, parent); };
    ratio.commands.closeAllAfter = windows::frmSched;
    ratio.commands.customizeAfter = windows::frmSched;
    shell.registerWindow(ratio);
}

} // namespace corvana
