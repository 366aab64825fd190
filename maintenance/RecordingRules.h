// Recording a row of the Account Maintenance window into the open company:
// the OK command of each tab as plain code. Each rule checks the row in its
// order, and either refuses (one warning, the cell to go back to) or stores
// the record in its table's order and says what the window has to do next.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"
#include "maintenance/MaintenanceRows.h"

#include <QString>

namespace corvana
{

// The Account Maintenance window's own values that recording reads and
// writes. One of each for the whole window.
struct MaintenanceWindowState {
    int CurrentTab = 0;
    // Row with an unrecorded change; -1 (or 0) for none.
    int ChangedRow = -1;
    // The page whose grid holds ChangedRow.
    int ChangedTab = -1;
    // Cell of the last edit of the asset and inventory grids; the inventory
    // command records EditRow.
    int EditRow = 0;
    int EditCol = 0;
    // 1 once the first account added has closed the customisation window.
    int SetupWindowClosed = 0;
};

// What a recording did and what the window does after it.
struct RecordOutcome {
    bool recorded = false; // a record was stored (added or changed)
    bool added = false;
    QString message; // the refusal's warning; empty when nothing was refused
    bool bell = false; // the bell sounds before the warning
    // The active cell afterwards (edit mode on unless keepEditMode).
    int column = 1;
    int row = 1;
    bool keepEditMode = false; // a full table leaves the cell as it was
    bool resetPointer = false; // a full table puts the arrow pointer back
    int clearColumn = 0; // a cell of the recorded row emptied first (0 for none)
    bool enableAccountPick = false; // the account refusals offer the chart
    bool closeSetupWindow = false;
    bool updateMenus = false;
    bool refill = false; // the tab's grid is filled again from its table
};

// The OK command of the tab named by state.CurrentTab, on `row` (the active
// row, or EditRow on the inventory tab, as the window reads it): the record
// kind's own rule (MaintenanceKind::record).
RecordOutcome recordMaintenanceRow(
    CompanyData& company, RunState& run, MaintenanceWindowState& state, const MaintenanceRow& row);

// Whether another vendor (tab 1) or customer (tab 2) than the one at `except`
// already has the name (trimmed, upper-cased).
bool partyNameTaken(const CompanyData& company, int tab, const QString& name, int except = 0);
// The warning for such a name: "Vendor is already on file." or the customers' one.
QString partyOnFileMessage(int tab);

// A display date "mm/dd/yy" with the separator that names a day of the
// calendar (two-digit years below 30 are 20yy, others 19yy).
bool isDisplayDate(const QString& text, const QString& separator);

} // namespace corvana
