// The OK command of the six maintenance tabs.
#include "maintenance/RecordingRules.h"

#include "data/Lookups.h"
#include "data/Money.h"

#include <QDate>
#include <QStringList>

namespace corvana
{

namespace
{

// A refusal that sends the cursor to a cell in edit mode.
RecordOutcome refusal(const QString& message, int column, int row)
{
    RecordOutcome o;
    o.message = message;
    o.column = column;
    o.row = row;
    return o;
}

// A full table: the warning, the arrow pointer, and the cursor where it stood.
RecordOutcome tableFull(const QString& message, const MaintenanceRow& in)
{
    RecordOutcome o = refusal(message, in.activeColumn, in.activeRow);
    o.keepEditMode = true;
    o.resetPointer = true;
    return o;
}

// Stored: the grid is filled again and the cursor waits on the new-entry row.
RecordOutcome stored(bool added, int newEntryRow)
{
    RecordOutcome o;
    o.recorded = true;
    o.added = added;
    o.refill = true;
    o.column = 1;
    o.row = newEntryRow;
    return o;
}

bool isBlankCell(const QString& text)
{
    return trimBlanks(text).isEmpty();
}

// Where a key goes in a table kept in key order: the first record whose key
// is not below it (a change when it is equal), or after the last one.
// compareAt(i) compares record i's key with the keyed one (<0, 0, >0).
struct Placement {
    int position = 1;
    bool isNew = true;
};

template <typename Compare> Placement placeInOrder(int count, Compare compareAt)
{
    if (count <= 0)
        return { 1, true };
    if (compareAt(count) < 0)
        return { count + 1, true };
    for (int i = 1; i <= count; ++i) {
        const int c = compareAt(i);
        if (c > 0)
            return { i, true };
        if (c == 0)
            return { i, false };
    }
    return { count + 1, true };
}

int compareText(const QString& stored, const QString& keyed)
{
    const int c = QString::compare(stored, keyed, Qt::CaseSensitive);
    return (c > 0) - (c < 0);
}

int compareNumber(double stored, double keyed)
{
    return (stored > keyed) - (stored < keyed);
}

bool isAccountNumberText(const QString& number)
{
    for (const QChar ch : number) {
        if (!((ch >= u'0' && ch <= u'9') || ch == u'.' || ch == u' '))
            return false;
    }
    return true;
}

// After an account is added, the accounts titled "Accounts Payable" and
// "Accounts Receivable" fill the required entries when one of them is blank.
void takeRequiredAccountsFromTitles(CompanyData& company)
{
    auto& required = company.Setup.RequiredAccounts;
    if (!trimBlanks(required[RaAccountsReceivable]).isEmpty() && !trimBlanks(required[RaAccountsPayable]).isEmpty())
        return;
    for (const Account& account : company.Accounts) {
        const QString title = account.Title.trimmed();
        if (title == QLatin1String("Accounts Payable"))
            required[RaAccountsPayable] = account.Number.trimmed();
        if (title == QLatin1String("Accounts Receivable"))
            required[RaAccountsReceivable] = account.Number.trimmed();
    }
}

} // namespace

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

// ------------------------------------------------------------ accounts

RecordOutcome recordAccount(
    CompanyData& company, RunState& run, MaintenanceWindowState& state, const MaintenanceRow& in)
{
    const int row = in.row;
    const int departments = company.Setup.DepartmentCount;
    if (departments > 1) {
        const QString department = trimBlanks(in.cell(3));
        const double value = cellNumber(department);
        if (!department.isEmpty() && (value < 1 || value > departments))
            return refusal(QStringLiteral("Department number is incorrect."), in.activeColumn, in.activeRow);
    }

    if (row >= 1 && row <= company.AccountCount()) {
        Account& account = company.Accounts[row];
        account.Title = in.cell(2);
        if (departments > 1)
            account.Department = in.cell(3).left(1);
        run.DataChanged = Yes;
        RecordOutcome o = stored(false, company.AccountCount() + 1);
        if (row < company.AccountCount()) {
            o.column = 2;
            o.row = row + 1;
        }
        return o;
    }

    const QString title = in.cell(2);
    const QString number = trimBlanks(in.cell(1));
    const QString department = departments > 1 ? trimBlanks(in.cell(3)) : QString();
    const int newEntryRow = company.AccountCount() + 1;
    if (!isAccountNumberText(number))
        return refusal(QStringLiteral("Account number must be numeric."), 1, newEntryRow);
    if (FindAccount(company, number) > 0)
        return refusal(QStringLiteral("Account number already exists."), 1, newEntryRow);
    if (number.isEmpty()) {
        RecordOutcome o = refusal(QStringLiteral("Enter the Account Number and Account Title of the account you "
                                                 "wish to add at the end of the chart of accounts."),
            1, newEntryRow);
        o.bell = true;
        return o;
    }
    // The first account added after the window opens closes the
    // customisation window, so it lays out its pages afresh from the chart.
    bool closeSetup = false;
    if (state.SetupWindowClosed == 0) {
        closeSetup = true;
        state.SetupWindowClosed = 1;
    }
    RecordOutcome o;
    if (isBlankCell(title))
        o = refusal(QStringLiteral("The account title cannot be blank."), 1, newEntryRow);
    else if (company.Accounts.isFull())
        o = refusal(QStringLiteral("Chart of accounts is full."), 1, newEntryRow);
    else {
        const Placement place = placeInOrder(company.AccountCount(), [&](int i) {
            // Only a greater number stops the search: an equal one was refused above.
            return compareText(company.Accounts[i].Number.trimmed(), number) > 0 ? 1 : -1;
        });
        company.Accounts.insert(place.position, Account {});
        Account& account = company.Accounts[place.position];
        account.Number = number;
        account.Title = title;
        account.Department = department;
        run.DataChanged = Yes;
        takeRequiredAccountsFromTitles(company);
        o = stored(true, company.AccountCount() + 1);
        o.updateMenus = true;
    }
    o.closeSetupWindow = closeSetup;
    return o;
}

// ------------------------------------------------------------ vendors and customers

namespace
{

struct PartyTexts {
    QString blankName;
    QString onFile;
    QString full;
};

const PartyTexts& partyTexts(int tab)
{
    static const PartyTexts vendors { QStringLiteral("You must key the name of the vendor."),
        QStringLiteral("Vendor is already on file."), QStringLiteral("Maximum number of vendors exceeded.") };
    static const PartyTexts customers { QStringLiteral("You must key the name of the Customer you wish to add."),
        QStringLiteral("Customer is already on file."), QStringLiteral("Maximum number of Customers exceeded.") };
    return tab == TabVendors ? vendors : customers;
}

template <typename Table> bool nameTaken(const Table& parties, const QString& name, int except)
{
    const QString key = trimBlanks(name).toUpper();
    for (int i = 1; i <= parties.count(); ++i) {
        if (i != except && parties[i].Name.trimmed().toUpper() == key)
            return true;
    }
    return false;
}

// Renames the journal lines on the party's controlling account that carry
// the old name (in any case). A blank old name names no one: lines without a
// party keep their blank.
void renameJournalLines(
    CompanyData& company, const QString& controllingAccount, const QString& oldName, const QString& newName)
{
    const QString account = trimBlanks(controllingAccount);
    const QString key = trimBlanks(oldName).toUpper();
    if (account.isEmpty() || key.isEmpty())
        return;
    for (JournalLine& line : company.JournalLines) {
        if (line.AccountNumber.trimmed() == account && line.Name.trimmed().toUpper() == key)
            line.Name = newName;
    }
}

template <typename Table>
RecordOutcome recordPartyIn(CompanyData& company, RunState& run, Table& parties, int tab, const MaintenanceRow& in)
{
    const int count = parties.count();
    const PartyTexts& texts = partyTexts(tab);
    const int row = in.row;
    const QString name = trimBlanks(in.cell(1));
    auto sortParties = [&] {
        if (tab == TabVendors)
            SortVendors(company);
        else
            SortCustomers(company);
    };
    auto atNewEntryRow = [&](RecordOutcome o) {
        o.column = 1;
        o.row = parties.count() + 1;
        return o;
    };

    if (name.isEmpty())
        return atNewEntryRow(refusal(texts.blankName, 1, 0));
    if (row >= 1 && row <= count) {
        if (nameTaken(parties, name, row))
            return atNewEntryRow(refusal(texts.onFile, 1, 0));
        run.JournalReload = Yes;
        const int controlling = tab == TabVendors ? RaAccountsPayable : RaAccountsReceivable;
        renameJournalLines(company, company.Setup.RequiredAccounts[controlling], parties[row].Name.str(), name);
        parties[row].Name = name;
        sortParties();
        run.DataChanged = Yes;
        return stored(false, parties.count() + 1);
    }
    if (nameTaken(parties, name, 0))
        return atNewEntryRow(refusal(texts.onFile, 1, 0));
    if (parties.isFull()) {
        RecordOutcome o = atNewEntryRow(refusal(texts.full, 1, 0));
        o.resetPointer = true;
        return o;
    }
    // The new last party keeps the code of its place, as codes stay with places.
    parties.setCount(count + 1);
    parties.last().Balance = Money();
    parties.last().BeginningBalance = Money();
    parties.last().Name = name;
    sortParties();
    run.DataChanged = Yes;
    return stored(true, parties.count() + 1);
}

} // namespace

bool partyNameTaken(const CompanyData& company, int tab, const QString& name, int except)
{
    if (tab == TabVendors)
        return nameTaken(company.Vendors, name, except);
    if (tab == TabCustomers)
        return nameTaken(company.Customers, name, except);
    return false;
}

QString partyOnFileMessage(int tab)
{
    return partyTexts(tab).onFile;
}

RecordOutcome recordParty(CompanyData& company, RunState& run, int tab, const MaintenanceRow& in)
{
    if (tab == TabVendors)
        return recordPartyIn(company, run, company.Vendors, tab, in);
    return recordPartyIn(company, run, company.Customers, tab, in);
}

// ------------------------------------------------------------ plant assets

RecordOutcome recordFixedAsset(
    CompanyData& company, RunState& run, MaintenanceWindowState& state, const MaintenanceRow& in)
{
    const int row = in.row;
    const Money cost = MoneyFromText(in.cell(5));
    const Money salvage = MoneyFromText(in.cell(6));
    const double life = cellNumber(in.cell(4));
    auto accountRefusal = [&](const QString& message, int column) {
        RecordOutcome o = refusal(message, column, row);
        o.enableAccountPick = true;
        return o;
    };

    if (isBlankCell(in.cell(1)))
        return refusal(QStringLiteral("Each asset must be assigned an asset number."), 1, row);
    if (isBlankCell(in.cell(2)))
        return refusal(QStringLiteral("Each asset must be assigned a name."), 2, row);
    if (!isDisplayDate(in.cell(3), run.DateSeparator))
        return refusal(QStringLiteral("The date must be valid and must be in the format mm/dd/yy."), 3, row);
    if (life < 3 || life > 50)
        return refusal(QStringLiteral("Useful life must be 3-50."), 4, row);
    if (cost.isZero())
        return refusal(QStringLiteral("Please key the cost of this asset."), 5, row);
    if (isBlankCell(in.cell(7)))
        return accountRefusal(QStringLiteral("Please enter the accumulated depreciation account number."), 7);
    if (isBlankCell(in.cell(8)))
        return accountRefusal(QStringLiteral("Please enter the depreciation expense account number."), 8);
    if (salvage > Money() && salvage >= cost) {
        RecordOutcome o = refusal(QStringLiteral("Salvage value must be less than the cost."), 6, row);
        o.clearColumn = 6;
        return o;
    }
    if (FindAccount(company, in.cell(7)) == 0)
        return accountRefusal(QStringLiteral("Accumulated depreciation account not in chart of accounts."), 7);
    if (FindAccount(company, in.cell(8)) == 0)
        return accountRefusal(QStringLiteral("Depreciation expense account not in chart of accounts."), 8);
    if (in.listIndex < StraightLine || in.listIndex > Macrs)
        return refusal(QStringLiteral("A Depreciation Method must be specified."), 9, row);

    const QString number = trimBlanks(in.cell(1));
    const Placement place = placeInOrder(
        company.FixedAssetCount(), [&](int i) { return compareText(company.FixedAssets[i].Number.trimmed(), number); });
    // A number that equals a held one only in value (07 and 7) is still a new
    // asset, so a full register refuses it too.
    if (place.isNew && company.FixedAssets.isFull()) {
        RecordOutcome o = tableFull(QStringLiteral("Maximum number of plant assets exceeded."), in);
        o.column = 1;
        o.row = row;
        return o;
    }
    run.DataChanged = Yes;
    if (place.isNew)
        company.FixedAssets.insert(place.position, FixedAsset {});
    FixedAsset& asset = company.FixedAssets[place.position];
    asset.Number = number;
    asset.Name = trimBlanks(in.cell(2));
    asset.DateAcquired = in.cell(3);
    asset.UsefulLife = static_cast<Integer>(cellWholeNumber(in.cell(4)));
    asset.OriginalCost = cost;
    asset.SalvageValue = salvage;
    asset.AccumDeprAccount = trimBlanks(in.cell(7));
    asset.DeprExpenseAccount = trimBlanks(in.cell(8));
    asset.Method = static_cast<Integer>(in.listIndex);
    RecordOutcome o = stored(place.isNew, company.FixedAssetCount() + 1);
    o.updateMenus = place.isNew;
    state.ChangedRow = 0;
    return o;
}

// ------------------------------------------------------------ employees

RecordOutcome recordEmployee(
    CompanyData& company, RunState& run, MaintenanceWindowState& state, const MaintenanceRow& in)
{
    run.EmployeesChanged = Yes;
    const int row = in.row;
    const Money salary = MoneyFromText(in.cell(9));
    const Money hourly = MoneyFromText(in.cell(10));
    const Money piece = MoneyFromText(in.cell(11));
    const int periods = cellWholeNumber(in.cell(7));

    if (salary > Money::fromUnits(99999))
        return refusal(QStringLiteral("Salary is excessive."), 9, row);
    if (isBlankCell(in.cell(1)))
        return refusal(QStringLiteral("Each employee must be assigned a number."), 1, row);
    if (isBlankCell(in.cell(2)))
        return refusal(QStringLiteral("An employee name is required."), 2, row);
    if (trimBlanks(in.cell(5)).size() != 11)
        return refusal(QStringLiteral("Social security number must be entered in the format xxx-xx-xxxx."), 5, row);
    if (cellNumber(in.cell(7)) < 1)
        return refusal(QStringLiteral("Number of pay periods per year is required."), 7, row);
    if (FindAccount(company, in.cell(8)) == 0)
        return refusal(QStringLiteral("G.L. account not in chart of accounts."), 8, row);
    if (salary.isZero() && hourly.isZero() && piece.isZero())
        return refusal(QStringLiteral("A payment method must be chosen."), 9, row);
    // The hours of one pay period: 40 a week over 52 weeks, shared by the
    // periods; the product is compared in single precision.
    const float hourlyPay = static_cast<float>(hourly.toDouble() * (52.0 / periods * 40.0));
    if (hourlyPay > 99999.99f)
        return refusal(QStringLiteral("Hourly rate is excessive."), 10, row);
    if (company.Setup.PayrollOnly == 0 && salary.times(periods) > Money::fromCents(9999999))
        return refusal(QStringLiteral("Either the number of pay periods or the salary is excessive."), 9, row);

    const double number = cellNumber(in.cell(1));
    if (FindEmployee(company, in.cell(1)) == 0 && company.Employees.isFull())
        return tableFull(QStringLiteral("Maximum number of employees exceeded."), in);
    run.DataChanged = Yes;
    const Placement place = placeInOrder(company.EmployeeCount(),
        [&](int i) { return compareNumber(cellNumber(company.Employees[i].Number.str()), number); });
    if (place.isNew)
        company.Employees.insert(place.position, Employee {});
    Employee& e = company.Employees[place.position];
    e.Number = in.cell(1);
    e.Name = trimBlanks(in.cell(2));
    e.Address = trimBlanks(in.cell(3));
    e.CityStateZip = trimBlanks(in.cell(4));
    e.SocialSecurityNumber = in.cell(5);
    e.Allowances = static_cast<Integer>(cellWholeNumber(in.cell(6)));
    e.PayPeriods = static_cast<Integer>(periods);
    e.AccountNumber = trimBlanks(in.cell(8));
    e.Salary = salary;
    e.HourlyRate = hourly;
    e.PieceRate = piece;
    e.CommissionPercent = MoneyFromText(in.cell(12));
    e.MaritalStatus = static_cast<Integer>(in.listIndex >= 0 ? in.listIndex + 1 : 0);
    RecordOutcome o = stored(place.isNew, company.EmployeeCount() + 1);
    o.updateMenus = true;
    state.ChangedRow = -1;
    return o;
}

// ------------------------------------------------------------ inventory items

RecordOutcome recordInventoryItem(
    CompanyData& company, RunState& run, MaintenanceWindowState& state, const MaintenanceRow& in)
{
    const int row = in.row;
    if (isBlankCell(in.cell(1)))
        return refusal(QStringLiteral("Stock number is required."), 1, company.InventoryItemCount() + 1);
    if (isBlankCell(in.cell(2)))
        return refusal(QStringLiteral("Description is required."), 2, row);
    if (isBlankCell(in.cell(3)))
        return refusal(QStringLiteral("Unit of measure is required."), 3, row);
    if (!(cellNumber(in.cell(4)) > 0))
        return refusal(QStringLiteral("Reorder point is required."), 4, row);

    const QString stockNumber = trimBlanks(in.cell(1));
    if (FindInventoryItem(company, stockNumber) == 0 && company.InventoryItems.isFull())
        return tableFull(QStringLiteral("Maximum number of inventory items exceeded."), in);
    run.DataChanged = Yes;
    const Placement place = placeInOrder(company.InventoryItemCount(),
        [&](int i) { return compareText(company.InventoryItems[i].StockNumber.trimmed(), stockNumber); });
    if (place.isNew)
        company.InventoryItems.insert(place.position, InventoryItem {});
    InventoryItem& item = company.InventoryItems[place.position];
    item.StockNumber = stockNumber;
    item.Description = trimBlanks(in.cell(2));
    item.Unit = trimBlanks(in.cell(3));
    item.ReorderPoint = static_cast<Integer>(cellWholeNumber(in.cell(4)));
    item.RetailPrice = MoneyFromText(in.cell(5));
    if (place.isNew) {
        item.OnHand = 0;
        item.OnOrder = 0;
        item.QuantitySold = 0;
        item.SalesAmount = Money();
        item.OpeningQuantity = Money();
        item.OpeningUnitCost = Money();
        item.LastCost = Money();
    }
    state.ChangedRow = -1;
    return stored(place.isNew, company.InventoryItemCount() + 1);
}

RecordOutcome recordMaintenanceRow(
    CompanyData& company, RunState& run, MaintenanceWindowState& state, const MaintenanceRow& row)
{
    switch (state.CurrentTab) {
    case TabAccounts:
        return recordAccount(company, run, state, row);
    case TabVendors:
    case TabCustomers:
        return recordParty(company, run, state.CurrentTab, row);
    case TabFixedAssets:
        return recordFixedAsset(company, run, state, row);
    case TabEmployees:
        return recordEmployee(company, run, state, row);
    case TabInventory:
        return recordInventoryItem(company, run, state, row);
    default: {
        RecordOutcome nothing;
        nothing.column = row.activeColumn;
        nothing.row = row.activeRow;
        nothing.keepEditMode = true;
        return nothing;
    }
    }
}

} // namespace corvana
