// Grid rows of the maintenance tables.
#include "maintenance/MaintenanceRows.h"

#include "data/Money.h"
#include "maintenance/MaintenanceKind.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace corvana
{

// Each of these three lookups answers 0 for a tab outside 0 to 5 rather than asking
// maintenanceKind about it.
int maintenanceColumnCount(int tab)
{
    return isMaintenanceTab(tab) ? static_cast<int>(maintenanceKind(tab).columns.size()) : 0;
}

int maintenanceRecordCount(const CompanyData& company, int tab)
{
    return isMaintenanceTab(tab) ? maintenanceKind(tab).count(company) : 0;
}

int maintenanceCapacity(int tab)
{
    return isMaintenanceTab(tab) ? maintenanceKind(tab).capacity : 0;
}

double cellNumber(QStringView text)
{
    return ValText(text);
}

int cellWholeNumber(QStringView text)
{
    const double value = std::nearbyint(ValText(text)); // the default rounding: halves to even
    constexpr double lowest = std::numeric_limits<Integer>::min();
    constexpr double highest = std::numeric_limits<Integer>::max();
    // A NaN fails every comparison, so the negated test sends it to the lowest value too; values
    // past either end of the Integer range are pinned to that end before the cast to int.
    if (!(value >= lowest))
        return static_cast<int>(lowest);
    if (value > highest)
        return static_cast<int>(highest);
    return static_cast<int>(value);
}

MaintenanceRow rowOfRecord(const CompanyData& company, int tab, int record)
{
    MaintenanceRow r;
    r.row = record;
    r.activeRow = record;
    // Rows below 1 or past the record count or the capacity come back blank except for their row
    // numbers; with three records, row 4, the new-entry row, is one of them.
    if (record < 1 || record > maintenanceRecordCount(company, tab) || record > maintenanceCapacity(tab))
        return r;
    return maintenanceKind(tab).rowOf(company, record);
}

} // namespace corvana
