// Deleting maintenance records: the checks and removals of each record kind.
#include "maintenance/DeletingRules.h"

#include "maintenance/MaintenanceKind.h"

namespace corvana
{

DeleteCheck checkDeletion(const CompanyData& company, int tab, int row, const QString& keyCellText)
{
    if (!isMaintenanceTab(tab))
        return {};
    const MaintenanceKind& kind = maintenanceKind(tab);
    const bool stored = row >= 1 && row <= kind.count(company) && row <= kind.capacity;
    // The kinds whose rows are chosen by their key cell refuse a blank one.
    if (!kind.blankRowWarning.isEmpty() && (trimBlanks(keyCellText).isEmpty() || !stored))
        return { kind.blankRowWarning, QString() };
    if (!stored)
        return {};
    return kind.checkDeletion(company, row);
}

bool deleteRecord(CompanyData& company, RunState& run, int tab, int row)
{
    if (!isMaintenanceTab(tab))
        return false;
    const MaintenanceKind& kind = maintenanceKind(tab);
    if (row < 1 || row > kind.count(company) || row > kind.capacity)
        return false;
    kind.remove(company, row);
    run.DataChanged = Yes;
    return true;
}

} // namespace corvana
