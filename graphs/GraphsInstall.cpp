// The graphs folder's windows in the main window: the Graph Selection window,
// the graph window, the check form and the printed business documents.
#include "core/Names.h"
#include "graphs/frmCheck.h"
#include "graphs/frmGRIt.h"
#include "graphs/frmGraph.h"
#include "graphs/frmInvPrt.h"
#include "graphs/frmState.h"
#include "graphs/frmW2.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"

namespace corvana
{

void installGraphs(Shell& shell)
{
    WindowSpec check;
    check.name = windows::frmCheck;
    check.kind = WindowKind::TopLevel;
    check.factory = [&shell](QWidget* parent) { return new frmCheck(shell, parent); };
    check.commands.closeAllAfter = windows::frmGRIt;
    check.commands.customizeAfter = windows::frmGRIt;
    shell.registerWindow(check);

    WindowSpec selection;
    selection.name = windows::frmGraph;
    selection.factory = [&shell](QWidget*) { return new frmGraph(shell); };
    selection.commands.menuItem = { .name = controls::MainForm::itmGraph,
        .caption = QStringLiteral("&Graph Selection"),
        .menu = controls::MainForm::mnuReports,
        .after = controls::MainForm::itmReports };

    selection.commands.openedBy = { controls::MainForm::ToolBarGraph };
    selection.commands.wait = WindowCommands::Wait::BeforeClosing;
    selection.commands.closeFirst = { windows::frmPrint, windows::frmGRIt };
    selection.commands.disablesPrint = true;
    selection.commands.closeAllAfter = windows::frmRepBut;
    selection.commands.customizeAfter = windows::frmRepBut;
    shell.registerWindow(selection);

    WindowSpec graph;
    graph.name = windows::frmGRIt;
    graph.factory = [&shell](QWidget*) { return new frmGRIt(shell); };
    graph.commands.printTarget = PrintGraphWindow;
    graph.commands.closeAllAfter = windows::frmTools;
    graph.commands.customizeAfter = windows::frmTools;
    shell.registerWindow(graph);

    // The document form: a child window beside the others, filled and shown
    // by the recording of a document.
    WindowSpec document;
    document.name = windows::frmInvPrt;
    document.factory = [&shell](QWidget*) { return new frmInvPrt(shell); };
    shell.registerWindow(document);

    // The W-2 statements and the statements of account: shown modally by the
    // report selection; their Close hides them.
    WindowSpec w2;
    w2.name = windows::frmW2;
    w2.kind = WindowKind::TopLevel;
    w2.factory = [&shell](QWidget* parent) { return new frmW2(shell, parent); };
    w2.commands.closeAllAfter = windows::frmPrint;
    w2.commands.customizeAfter = windows::frmPrint;
    shell.registerWindow(w2);
    WindowSpec statements;
    statements.name = windows::frmState;
    statements.kind = WindowKind::TopLevel;
    statements.factory = [&shell](QWidget* parent) { return new frmState(shell, parent); };
    statements.commands.closeAllAfter = windows::frmW2;
    statements.commands.customizeAfter = windows::frmW2;
    shell.registerWindow(statements);
}

} // namespace corvana
