// The install function of account maintenance: the Account Maintenance
// window, opened by the main window's Maintain Accounts command, with the
// cursor put into the grid of the remembered page.
#include "core/Names.h"
#include "maintenance/frmAcctMaint.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"
#include "shell/WorkWindowFocus.h"

namespace corvana
{

void installMaintenance(Shell& shell)
{
    WindowSpec maintenance;
    maintenance.name = windows::frmAcctMaint;
    maintenance.factory = [&shell](QWidget*) { return new frmAcctMaint(shell); };
    maintenance.focus = [&shell](QWidget* window) {
        auto* form = qobject_cast<frmAcctMaint*>(window);
        if (!form)
            return;
        if (const std::optional<MaintenanceCursor> cursor = maintenanceCursor(shell.company()))
            form->focusRecordCell(cursor->page, cursor->row);
    };
    // A row changed and not recorded is offered before the company is saved or dropped,
    // and before a command closes anything: a Yes the row refuses keeps the window and
    // ends the command.
    maintenance.asksOnClose = true;
    maintenance.commandsAskFirst = true;
    // Its pages are laid out for one size; maximised they would float in an empty panel.
    maintenance.fixedSize = true;
    maintenance.commands.menuItem = { .name = controls::MainForm::itmAccounts,
        .caption = QStringLiteral("&Maintain Accounts"),
        .menu = controls::MainForm::mnuData,
        .after = controls::MainForm::itmTools,
        .separatorBefore = true,
        .shortcut = QStringLiteral("Ctrl+A") };

    maintenance.commands.openedBy = { controls::MainForm::ToolBarAccounts };
    maintenance.commands.wait = WindowCommands::Wait::BeforeClosing;
    // File > Print is left to the report window's own closing.
    maintenance.commands.closeFirst = { windows::frmSysSetup, windows::frmPrint, windows::frmRepBut };
    maintenance.commands.closeAllAfter = windows::frmTrans;
    maintenance.commands.customizeAfter = windows::frmTrans;
    maintenance.commands.fileOpen = WindowCommands::FileOpen::ClosesWhenInventoryRead;
    shell.registerWindow(maintenance);
}

} // namespace corvana
