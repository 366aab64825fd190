// The Account Maintenance window: six pages on one tab strip (MaintenancePage),
// one for each record kind (MaintenanceKind: accounts, vendors, customers,
// plant assets, employees, inventory items), each with a grid of its records,
// a new-entry row below them, and the page's buttons. The rules of recording
// and deleting are the kinds'; this window keeps what the pages share (the
// page shown, the row changed, the cell last edited), asks its pages for
// their rows, runs the rules and shows what they decide.
#pragma once

#include "maintenance/MaintenanceRows.h"
#include "maintenance/RecordingRules.h"
#include "platform/ChildWindow.h"

#include <array>

namespace corvana
{

class MaintenancePage;
class Shell;
class TabStrip;

class frmAcctMaint : public ChildWindow
{
    Q_OBJECT
public:
    struct Controls {
        TabStrip* tabAccounts = nullptr;
    };

    explicit frmAcctMaint(Shell& shell, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }
    // The page of a tab, in the order of MaintenanceTab.
    MaintenancePage* page(int tab) const;
    const MaintenanceWindowState& windowState() const { return m_state; }

    // Rebuild one page's grid from its table (nothing in the company changes).
    void fillGrid(int tab);
    // The cursor into the key cell of a row, as the Maintain Accounts command
    // puts it: placed in the window just built, moved the student's way in
    // the window brought forward (a change in the row left asked about first).
    void focusRecordCell(int tab, int row);

public slots:
    void cmdOk_Click();
    void cmdDelete_Click(int tab);
    void cmdCancel_Click();

protected:
    // Closed by Close, Escape, the close box or the main window (New, Open,
    // Close, Exit): a change not yet recorded, and a record keyed on a
    // new-entry row, is offered at its grid's question first.
    bool queryUnload() override;

private:
    void buildPages();
    void tabChange(int tab);
    // The page's default and cancel buttons become the window's.
    void useButtonsOf(MaintenancePage* shown);
    void restoreDefaultButtons();

    // The grids' own events.
    void gridChange(int tab, int column, int row);
    void gridEditMode(int tab, int column, int row, int mode);
    void gridLeaveCell(int tab, int column, int row, int newColumn, int newRow, bool& cancel);
    void gridKeyPress(int tab, int& keyAscii);
    void markChanged(int tab, int row);
    void redirectSpareRow(int tab);
    bool refuseDuplicateKey(int tab, int row);
    void askToRecordRow(int tab, int row, int newRow);
    // Tab out of the new-entry row of the chart, vendors or customers: the
    // record added as Enter adds it (or refused with its words), or the row
    // kept while a cell it needs is empty.
    void tabOutOfNewEntryRow(int tab);
    // A cell stored in place left (MaintenancePage::leaveInPlaceCell); a cell
    // it refuses keeps the change mark as it is when Escape puts it back.
    void leaveInPlaceCell(MaintenancePage* p, int column, int row, int newRow, bool& cancel);
    // The OK command on one row of a page, as the page's OK button records it.
    RecordOutcome recordRow(int tab, int row);
    // The value the OK command refused in a cell (the cursor there): Escape
    // puts back what the cell held before the student's edits.
    void refuseRecordedCell(int tab, int column, int row);
    void showRefusedCell(int tab, int column, int row);
    // "Record changes?" for a row: No drops it, Yes records it; false when
    // the recording was refused (the cursor is then on the refused cell).
    bool offerToRecord(int tab, int row);
    // Before a question about a row: the window back from minimised, the
    // row's page turned to as the program turns pages, the cursor in the row.
    void showToAsk(int tab, int row);

    int recordCount(int tab) const;

    Shell& m_shell;
    Controls m_ui;
    std::array<MaintenancePage*, MaintenanceTabCount> m_pages {};
    MaintenanceWindowState m_state;
    bool m_building = true;
    // The page the student has just asked for by its tab (-1: none); the
    // program's own changes of page place the cursor as a fill does.
    int m_pageChosen = -1;
    // The Maintain Accounts command has placed the cursor once.
    bool m_cursorPlaced = false;
    // The change mark as it stood before the last change, and as it goes
    // back when Escape withdraws a value refused in a cell (a key on file,
    // a department above the company's, a value the OK command refused).
    struct ChangeMark {
        int row = -1;
        int tab = -1;
    };
    ChangeMark m_markBeforeChange;
    ChangeMark m_markBeforeRefusal;
};

} // namespace corvana
