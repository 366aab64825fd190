// The focus rules of the open commands.
#include "shell/WorkWindowFocus.h"

namespace corvana
{

std::optional<MaintenanceCursor> maintenanceCursor(const CompanyData& company)
{
    // Each count plus one is the row just after the last record, so a company with 12 accounts
    // puts the cursor on row 13 of page 0, and one with none puts it on row 1.
    const int rows[] = { company.AccountCount() + 1, company.VendorCount() + 1, company.CustomerCount() + 1,
        company.FixedAssetCount() + 1, company.EmployeeCount() + 1, company.InventoryItemCount() + 1 };
    const int page = company.MaintenanceTab;
    // The array is indexed only after this check, so a tab outside 0 to 5 gives no cursor rather
    // than reading past the six rows.
    if (page < 0 || page > 5)
        return std::nullopt;
    return MaintenanceCursor { page, rows[page] };
}

DrillFocus drillFocus(const CompanyData& company)
{
    switch (company.DrillTab) {
    case 0:
        return DrillFocus::AccountBox;
    case 1:
        return DrillFocus::EquationGrid;
    default:
        return DrillFocus::Unchanged;
    }
}

} // namespace corvana
