// The journal folder's windows in the main window: the Journal Entries window,
// the Transaction Summary and the account and document pick dialogs.
#include "core/Names.h"
#include "journal/CoaList.h"
#include "journal/frmPOlist.h"
#include "journal/frmTrSum.h"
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
    // A changed posted entry is offered for posting before New, Open, Close
    // and Exit ask to save the file.
    journal.asksOnClose = true;
    // An entry keyed and not posted is not dropped by a command without the
    // journal's question; No keeps it and ends the command.
    journal.commandsAskFirst = true;
    journal.commands.menuItem = { .name = controls::MainForm::itmJournalEntries,
        .caption = QStringLiteral("&Journal Entries"),
        .menu = controls::MainForm::mnuData,
        .after = controls::MainForm::itmAccounts,
        .separatorBefore = true,
        .shortcut = QStringLiteral("Ctrl+J") };

    journal.commands.openedBy = { controls::MainForm::ToolBarJournal };
    journal.commands.userName = WindowCommands::UserName::BeforeClosing;
    journal.commands.wait = WindowCommands::Wait::BeforeClosing;
    journal.commands.closeFirst = { windows::frmPrint };
    journal.commands.disablesPrint = true;
    // The customisation window closes after the journal is shown and before it comes to the front.
    journal.commands.closeWhenShown = { windows::frmSysSetup };
    journal.commands.closeAllAfter = windows::frmBrowinfo;
    journal.commands.customizeAfter = CustomizeFirst;
    shell.registerWindow(journal);

    WindowSpec pick;
    pick.name = windows::CoaList;
    pick.kind = WindowKind::TopLevel;
    pick.factory = [&shell](QWidget* parent) { return new CoaList(shell, parent); };
    shell.registerWindow(pick);

    WindowSpec summary;
    summary.name = windows::frmTrSum;
    summary.kind = WindowKind::TopLevel;
    summary.factory = [](QWidget* parent) { return new frmTrSum(parent); };
    summary.commands.closeAllAfter = windows::frmOTrans;
    shell.registerWindow(summary);

    WindowSpec documents;
    documents.name = windows::frmPOlist;
    documents.kind = WindowKind::TopLevel;
    documents.factory = [&shell](QWidget* parent) { return new frmPOlist(shell, parent); };
    shell.registerWindow(documents);
}

} // namespace corvana
