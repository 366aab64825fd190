// The graphs folder's windows in the main window: the check form.
#include "core/Names.h"
#include "graphs/frmCheck.h"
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
}

} // namespace corvana
