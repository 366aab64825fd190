// Where the open commands of the main window put the focus in the windows
// they open, as plain rules over the company: the windows register focus
// rules (WindowSpec::focus) that place it by these.
#pragma once

#include "data/CompanyData.h"

#include <optional>

namespace corvana
{

// Maintain Accounts: the page the Account Maintenance window shows
// (MaintenanceTab, 0 accounts to 5 inventory items) and the row made active
// in its grid, in column 1 and in edit mode: on every page the new-entry row,
// the first empty row after the last record, so that what the student types
// there adds a record and never renames the first one. Nothing for any other
// value of MaintenanceTab.
struct MaintenanceCursor {
    int page = 0;
    int row = 1;
};
std::optional<MaintenanceCursor> maintenanceCursor(const CompanyData& company);

// Accounting Drills, by DrillTab: the account box, the equation grid (column
// 1 of row 1 made active), or the focus left where the window puts it.
enum class DrillFocus { AccountBox, EquationGrid, Unchanged };
DrillFocus drillFocus(const CompanyData& company);

} // namespace corvana
