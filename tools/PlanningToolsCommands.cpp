// The install function of the planning tools: the Planning Tools window,
// opened by the main window's Planning Tools command.
#include "core/Names.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"
#include "tools/frmTools.h"

namespace corvana
{

// Registers the Planning Tools window with the shell. The spec covers how the window is made and
// focused when it opens, and the menu item and toolbar control that open it.
void installPlanningTools(Shell& shell)
{
    WindowSpec tools;
    tools.name = windows::frmTools;
    // The lambda captures the shell by reference, so the shell must outlive every window this
    // factory makes.
    tools.factory = [&shell](QWidget*) { return new frmTools(shell); };
    tools.focus = [](QWidget* window) {
        // The cast makes the focus hook do nothing for any window that is not a frmTools.
        if (auto* planner = qobject_cast<frmTools*>(window))
            planner->focusOnOpen();
    };
    tools.commands.menuItem = { .name = controls::MainForm::itmTools,
        .caption = QStringLiteral("&Planning Tools"),
        .menu = controls::MainForm::mnuData,
        .after = controls::MainForm::itmSystemSetup,
        .separatorBefore = true };

    tools.commands.openedBy = { controls::MainForm::ToolBarTools };
    tools.commands.closeFirst = { windows::frmPrint, windows::frmRepBut };
    tools.commands.disablesPrint = true;
    tools.commands.userName = WindowCommands::UserName::AfterClosing;
    tools.commands.wait = WindowCommands::Wait::AfterClosing;
    tools.commands.closeAllAfter = windows::frmSelInv;
    tools.commands.customizeAfter = windows::frmSelInv;
    shell.registerWindow(tools);
}

} // namespace corvana
