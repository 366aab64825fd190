// The graphs folder's windows in the main window: the Graph Selection window,
// the graph window and the check form.
#include "core/Names.h"
#include "graphs/frmCheck.h"
#include "graphs/frmGRIt.h"
#include "graphs/frmGraph.h"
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
}

} // namespace corvana
