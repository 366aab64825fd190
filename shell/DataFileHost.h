// What opening and saving a data file do to the windows around them: the
// hourglass, the windows a reading closes, the user-name prompt, the menus and
// the caption. The main window implements it; every step does nothing here,
// except the user-name prompt, which asks through input() with the rules of
// the user-name dialog. So the reading and the writing run without windows,
// and a test records the steps by overriding them.
#pragma once

#include <QString>

namespace corvana
{

struct RunState;

class DataFileHost
{
public:
    virtual ~DataFileHost() = default;

    // Hourglass on (true) or the normal pointer (false).
    virtual void setBusy(bool) { }
    // Closes the hint window beside the Open dialog (frmFilMsg).
    virtual void closeFileHint() { }
    // Closes the Problem Instructions window (frmQcard).
    virtual void closeProblemInstructions() { }
    // Closes the system explorer (frmExplore).
    virtual void closeExplorer() { }
    // Closes the account maintenance window (frmAcctMaint).
    virtual void closeAccountMaintenance() { }
    // The user-name prompt (UserNamePrompt). name comes in as the box shows
    // it first; true with the name as typed, false when cancelled. The prompt
    // refuses blank names and names isEncodableUserName rejects.
    virtual bool promptUserName(RunState& run, QString& name);
    // Enables Save As (itmSaveAs, ToolBarSaveAs).
    virtual void enableSaveAs() { }
    // Captions and visibility that follow PayrollOnly: "Payroll" / "Payroll
    // Transactions" with Explore and Browser hidden, or "Other" / "Other
    // &Activities" with them shown.
    virtual void applyPayrollOnly(bool) { }
    // UpdateMenus over the company and run.
    virtual void updateMenus() { }
    // SetMainCaption from RunState::StudentNameLabel and FileNameLabel.
    virtual void setMainCaption() { }
    // Shows the Problem Instructions window.
    virtual void showProblemInstructions() { }
    // Shows the browser hint window (frmBrowinfo).
    virtual void showBrowserHint() { }
};

// A host that touches no window; its user-name prompt asks through input().
DataFileHost& quietDataFileHost();

} // namespace corvana
