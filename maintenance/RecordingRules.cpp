// The OK command of the six maintenance tabs.
#include "maintenance/RecordingRules.h"

#include "maintenance/MaintenanceKind.h"

#include <QDate>
#include <QStringList>

namespace corvana
{

// The shape is checked first, then the calendar: "02/29/00" passes because 2000 is a leap year,
// while "02/29/30" reads as 1930 and fails; a separator longer than one character refuses every
// text.
bool isDisplayDate(const QString& text, const QString& separator)
{
    if (separator.size() != 1 || text.size() != 8 || text[2] != separator[0] || text[5] != separator[0])
        return false;
    for (int i : { 0, 1, 3, 4, 6, 7 }) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    }
    const int month = text.mid(0, 2).toInt();
    const int day = text.mid(3, 2).toInt();
    const int yy = text.mid(6, 2).toInt();
    return QDate::isValid(yy < 30 ? 2000 + yy : 1900 + yy, month, day);
}

bool partyNameTaken(const CompanyData& company, int tab, const QString& name, int except)
{
    // A tab outside 0 to 5, or a kind with no name check, never reports a name as taken.
    if (!isMaintenanceTab(tab) || !maintenanceKind(tab).nameTaken)
        return false;
    return maintenanceKind(tab).nameTaken(company, name, except);
}

QString partyOnFileMessage(int tab)
{
    return maintenanceKind(tab).onFileMessage;
}

RecordOutcome recordMaintenanceRow(
    CompanyData& company, RunState& run, MaintenanceWindowState& state, const MaintenanceRow& row)
{
    // With no valid page, nothing is recorded or said, and the cursor stays at the cell the row
    // says it held, still editing.
    if (!isMaintenanceTab(state.CurrentTab)) {
        RecordOutcome nothing;
        nothing.column = row.activeColumn;
        nothing.row = row.activeRow;
        nothing.keepEditMode = true;
        return nothing;
    }
    return maintenanceKind(state.CurrentTab).record(company, run, state, row);
}

} // namespace corvana
