// The maintenance grids' own rules while cells are edited and left.
#include "maintenance/GridEditing.h"

#include "data/Dates.h"
#include "data/Lookups.h"
#include "data/Money.h"
#include "maintenance/MaintenanceRows.h"

#include <algorithm>
#include <array>

namespace corvana
{

namespace
{

struct OkCaptions {
    const char* add;
    const char* change;
};

constexpr std::array<OkCaptions, MaintenanceTabCount> OkCaptionsByTab { {
    { "&Add Account", "Chan&ge" },
    { "Add Vendor", "Change Vendor" },
    { "Add Custome&r", "Change Custome&r" },
    { "Add A&sset", "Change A&sset" },
    { "Add Emplo&yee", "Change Emplo&yee" },
    { "Add Ite&m", "Change Ite&m" },
} };

const OkCaptions& okCaptionsOf(int tab)
{
    return OkCaptionsByTab[static_cast<std::size_t>(std::clamp(tab, 0, MaintenanceTabCount - 1))];
}

bool isStoredAccount(const CompanyData& company, int row)
{
    return row >= 1 && row <= company.AccountCount();
}

} // namespace

QString maintenanceAddCaption(int tab)
{
    return QString::fromLatin1(okCaptionsOf(tab).add);
}

QString maintenanceChangeCaption(int tab)
{
    return QString::fromLatin1(okCaptionsOf(tab).change);
}

bool editGoesToNewEntryRow(int tab, int row, int mode, int recordCount)
{
    const int spareRow = recordCount + 2;
    switch (tab) {
    case TabAccounts:
        return mode == 1 && row >= spareRow;
    case TabVendors:
    case TabCustomers:
        return row == spareRow;
    default:
        return row >= spareRow;
    }
}

QString duplicateKeyMessage(const CompanyData& company, int tab, int row, const QString& keyText)
{
    const QString text = trimBlanks(keyText);
    if (row <= maintenanceRecordCount(company, tab) || text.isEmpty())
        return {};
    switch (tab) {
    case TabFixedAssets:
        if (company.FixedAssets.find([&](const FixedAsset& asset) { return asset.Number.trimmed() == text; }) > 0)
            return QStringLiteral("Asset Number %1 is already on file.").arg(text);
        return {};
    case TabEmployees:
        if (FindEmployee(company, text) > 0)
            return QStringLiteral("Employee %1 is already on file.").arg(text);
        return {};
    case TabInventory: {
        const QString key = text.toUpper();
        if (company.InventoryItems.find(
                [&](const InventoryItem& item) { return item.StockNumber.trimmed().toUpper() == key; })
            > 0)
            return QStringLiteral("Inventory item %1 is already on file.").arg(text);
        return {};
    }
    default:
        return {};
    }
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

QString departmentLimitMessage(const CompanyData& company, const QString& cellText)
{
    const int departments = company.Setup.DepartmentCount;
    if (cellNumber(cellText) <= departments)
        return {};
    // The count is written as a number is printed: a blank where its sign would be.
    return QStringLiteral("The department number cannot be larger than  %1").arg(departments);
}

QString storedChartCell(const CompanyData& company, int column, int row)
{
    if (!isStoredAccount(company, row))
        return {};
    const Account& account = company.Accounts[row];
    switch (column) {
    case 1:
        return account.Number.trimmed();
    case 2:
        return account.Title.trimmed();
    case 3:
        return account.Department.trimmed();
    default:
        return {};
    }
}

bool chartCellChanged(const CompanyData& company, int column, int row, const QString& cellText)
{
    if ((column != 2 && column != 3) || !isStoredAccount(company, row))
        return false;
    return trimBlanks(cellText) != storedChartCell(company, column, row);
}

void saveChartCell(CompanyData& company, RunState& run, int column, int row, const QString& cellText)
{
    if (!isStoredAccount(company, row))
        return;
    Account& account = company.Accounts[row];
    if (column == 2)
        account.Title = cellText;
    else if (column == 3)
        account.Department = cellText.left(1);
    else
        return;
    run.DataChanged = Yes;
}

QString storedPartyName(const CompanyData& company, int tab, int row)
{
    if (row < 1 || row > maintenanceRecordCount(company, tab))
        return {};
    if (tab == TabVendors)
        return company.Vendors[row].Name.trimmed();
    if (tab == TabCustomers)
        return company.Customers[row].Name.trimmed();
    return {};
}

bool partyNameChanged(const CompanyData& company, int tab, int row, const QString& cellText)
{
    if ((tab != TabVendors && tab != TabCustomers) || row < 1 || row > maintenanceRecordCount(company, tab))
        return false;
    return trimBlanks(cellText) != storedPartyName(company, tab, row);
}

QString partyNameQuestion(int tab)
{
    return tab == TabVendors ? QStringLiteral("Vendor Name modified.  Save change?")
                             : QStringLiteral("Customer Name modified.  Save change?");
}

} // namespace corvana
