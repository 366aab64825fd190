// The maintenance grids' own rules while cells are edited and left.
#include "maintenance/GridEditing.h"

#include "data/Dates.h"
#include "data/Lookups.h"
#include "data/Money.h"
#include "maintenance/MaintenanceKind.h"
#include "maintenance/MaintenanceRows.h"

#include <algorithm>
#include <array>

namespace corvana
{

QString maintenanceAddCaption(int tab)
{
    return QString::fromLatin1(maintenanceKind(tab).addCaption);
}

QString maintenanceChangeCaption(int tab)
{
    return QString::fromLatin1(maintenanceKind(tab).changeCaption);
}

bool editGoesToNewEntryRow(int tab, int row, int mode, int recordCount)
{
    return maintenanceKind(tab).spareRowEdit(row, mode, recordCount + 2);
}

QString duplicateKeyMessage(const CompanyData& company, int tab, int row, const QString& keyText)
{
    const QString text = trimBlanks(keyText);
    if (!isMaintenanceTab(tab) || row <= maintenanceRecordCount(company, tab) || text.isEmpty())
        return {};
    const MaintenanceKind& kind = maintenanceKind(tab);
    return kind.duplicateKey ? kind.duplicateKey(company, text) : QString();
}

QString proposedAcquisitionDate(const CompanyData& company, const QString& separator)
{
    QString bestKey;
    QString best;
    for (const FixedAsset& asset : company.FixedAssets) {
        // The parts by position, as the date cell writes them.
        const QString date = asset.DateAcquired.str();
        if (trimBlanks(date).isEmpty())
            continue;
        const QString mm = date.mid(0, 2);
        const QString dd = date.mid(3, 2);
        const QString yy = date.mid(6, 2);
        const QString key = (yy < QLatin1String("75") ? QStringLiteral("20") : QStringLiteral("19")) + yy + mm + dd;
        if (best.isEmpty() || key > bestKey) {
            bestKey = key;
            best = mm + separator + dd + separator + yy;
        }
    }
    return best;
}

bool stepAcquisitionDate(QString& date, int keyAscii, const QString& separator)
{
    if (keyAscii == '+' || keyAscii == '=')
        IncrementDate(date, separator);
    else if (keyAscii == '-')
        DecrementDate(date, separator);
    else
        return false;
    return true;
}

bool asksToRecordRow(const MaintenanceWindowState& state, int row, int newRow)
{
    return row >= 1 && row == state.ChangedRow && newRow != row && newRow != -1;
}

bool newEntryRowKeyed(const MaintenanceRow& row)
{
    return std::ranges::any_of(row.cells, [](const QString& cell) { return !trimBlanks(cell).isEmpty(); });
}

// The party kinds (their records are names) edit the name in place.
QString storedPartyName(const CompanyData& company, int tab, int row)
{
    if (!isMaintenanceTab(tab) || !maintenanceKind(tab).nameTaken)
        return {};
    return maintenanceKind(tab).inPlace->stored(company, 1, row);
}

bool partyNameChanged(const CompanyData& company, int tab, int row, const QString& cellText)
{
    if (!isMaintenanceTab(tab) || !maintenanceKind(tab).nameTaken)
        return false;
    return maintenanceKind(tab).inPlace->changed(company, 1, row, cellText);
}

QString partyNameQuestion(int tab)
{
    if (!isMaintenanceTab(tab) || !maintenanceKind(tab).nameTaken)
        return {};
    return maintenanceKind(tab).inPlace->question;
}

} // namespace corvana
