// The journal folder's windows in the main window: the Journal Entries window
// and the account pick dialog.
#include "core/Names.h"
#include "journal/CoaList.h"
#include "journal/frmTrans.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"

namespace corvana
{

void installJournal(Shell& shell)
{
    WindowSpec journal;
    journal.name = windows::frmTrans;
    journal.factory = [&shell](QWidget*) { return new frmTrans(shell); };
    journal.closeFirst = { windows::frmPrint, windows::frmSysSetup };
    shell.registerWindow(journal);

    WindowSpec pick;
    pick.name = windows::CoaList;
    pick.kind = WindowKind::TopLevel;
    pick.factory = [&shell](QWidget* parent) { return new CoaList(shell, parent); };
    shell.registerWindow(pick);
}

} // namespace corvana
