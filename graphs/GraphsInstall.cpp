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
    shell.registerWindow(check);

    WindowSpec selection;
    selection.name = windows::frmGraph;
    selection.factory = [&shell](QWidget*) { return new frmGraph(shell); };
    shell.registerWindow(selection);

    WindowSpec graph;
    graph.name = windows::frmGRIt;
    graph.factory = [&shell](QWidget*) { return new frmGRIt(shell); };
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
    shell.registerWindow(w2);
    WindowSpec statements;
    statements.name = windows::frmState;
    statements.kind = WindowKind::TopLevel;
    statements.factory = [&shell](QWidget* parent) { return new frmState(shell, parent); };
    shell.registerWindow(statements);
}

} // namespace corvana
