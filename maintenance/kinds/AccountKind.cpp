// The chart of accounts as a record kind: accounts kept in number order, the
// title and department stored straight from the grid, the sample chart's
// pick list beside it.
#include "core/Names.h"
#include "data/Lookups.h"
#include "data/Money.h"
#include "maintenance/GridEditing.h"
#include "maintenance/kinds/KindRules.h"

#include <algorithm>

namespace corvana
{

using namespace kinds;

namespace
{

// Grid rows and account records share numbers from 1. Rows 1 through AccountCount() hold stored
// accounts; row 0 and the new-entry row at AccountCount() + 1 do not.
bool isStoredAccount(const CompanyData& company, int row)
{
    return row >= 1 && row <= company.AccountCount();
}

// Only digits, points and spaces pass, so "1100" and "11 00" pass while "11A0" fails. An empty
// text also passes, which is why recordAccount tests for a blank number on its own.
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
    // Nothing is done when both entries already hold a number. Otherwise every account is scanned,
    // and a matching title rewrites its entry even if that entry was filled; a later account with
    // the same title wins.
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

// Cells 1 to 3 are the number, title and department, each trimmed of its stored padding.
MaintenanceRow accountRow(const CompanyData& company, int record)
{
    MaintenanceRow r = recordRow(record);
    const Account& a = company.Accounts[record];
    r.setCell(1, a.Number.trimmed());
    r.setCell(2, a.Title.trimmed());
    r.setCell(3, a.Department.trimmed());
    return r;
}

// The department is checked for every row. A stored row (1 to AccountCount()) then changes only
// its title and department; any other row is taken as a new account built from the new-entry row.
RecordOutcome recordAccount(
    CompanyData& company, RunState& run, MaintenanceWindowState& state, const MaintenanceRow& in)
{
    const int row = in.row;
    const int departments = company.Setup.DepartmentCount;
    if (departments > 1) {
        const QString department = trimBlanks(in.cell(3));
        const double value = cellNumber(department);
        // A blank department passes. With three departments, "0" or "4" is refused, and the cursor
        // stays in the cell being edited (activeColumn, activeRow).
        if (!department.isEmpty() && (value < 1 || value > departments))
            return refusal(QStringLiteral("Department number is incorrect."), in.activeColumn, in.activeRow);
    }

    if (row >= 1 && row <= company.AccountCount()) {
        Account& account = company.Accounts[row];
        account.Title = in.cell(2);
        // Only the first character of the department cell is kept.
        if (departments > 1)
            account.Department = in.cell(3).left(1);
        run.DataChanged = Yes;
        RecordOutcome o = stored(false, company.AccountCount() + 1);
        // The cursor goes on to the title of the next row, except after the last stored row. With
        // 10 accounts, changing row 4 lands on column 2 of row 5, while changing row 10 keeps the
        // row given to stored(), 11.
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
    // A non-numeric number is refused before the lookup. An empty one passes both tests and
    // reaches the blank check, the only refusal here that also rings the bell.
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
    // The flag is raised as soon as the number passes, before the title and capacity tests. So on
    // the first try even a refused title or a full chart carries closeSetupWindow.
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
        // The comparator never answers 0, so the search only finds the first account whose number
        // compares greater, and the new one goes before it. Adding "1500" beside "1100", "1200"
        // and "2100" inserts it ahead of "2100".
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
        // Run after the insert, so the new account's title can fill a blank required entry.
        takeRequiredAccountsFromTitles(company);
        o = stored(true, company.AccountCount() + 1);
        o.updateMenus = true;
    }
    o.closeSetupWindow = closeSetup;
    return o;
}

// A nonzero balance is refused before journal use is looked up. Only an account with neither
// reaches the question, which names its title.
DeleteCheck checkAccountDeletion(const CompanyData& company, int row)
{
    const Account& account = company.Accounts[row];
    if (!account.Balance.isZero())
        return refuseDeletion(QStringLiteral("Cannot delete an account with a balance."));
    if (journalNamesAccount(company, account.Number.str()))
        return refuseDeletion(QStringLiteral("Cannot delete an account with journal activity."));
    return confirmDeletion(trimBlanksRight(account.Title.view()));
}

QString departmentRefusal(const CompanyData& company, int column, const QString& text)
{
    return column == 3 ? departmentLimitMessage(company, text) : QString();
}

// Adapts saveChartCell to the save hook, which hands back a text. The empty text returned here
// means no refusal.
QString saveChartCellFromGrid(CompanyData& company, RunState& run, int column, int row, const QString& text)
{
    saveChartCell(company, run, column, row, text);
    return {};
}

// Tab out of the new-entry row's title (or its department where departments
// are in use) adds the account when it has a number and a title.
bool holdsNumberAndTitle(const MaintenanceRow& row)
{
    return !isBlankCell(row.cell(1)) && !isBlankCell(row.cell(2));
}

} // namespace

// Only an upper limit is tested. With 3 departments, "5" gives the message ending in 3, while "3"
// or "0" give an empty text.
QString departmentLimitMessage(const CompanyData& company, const QString& cellText)
{
    const int departments = company.Setup.DepartmentCount;
    if (cellNumber(cellText) <= departments)
        return {};
    // The count is written as a number is printed: a blank where its sign would be.
    return QStringLiteral("The department number cannot be larger than  %1").arg(departments);
}

// Texts come back trimmed. They are empty for a column past 3 or a row not stored, so a new-entry
// row never reads as holding stored values.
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
    // Only the title and department can differ, since the number is fixed once stored. Padding is
    // ignored, so "Cash " keyed over a stored "Cash" is no change.
    if ((column != 2 && column != 3) || !isStoredAccount(company, row))
        return false;
    return trimBlanks(cellText) != storedChartCell(company, column, row);
}

// The title is kept as keyed and the department is cut to one character. Any other column, or a
// row not stored, leaves the company and DataChanged untouched.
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

const MaintenanceKind& accountKind()
{
    namespace ui = controls::frmAcctMaint;
    // Built once, on the first call. The hooks tie together the department limit message, the
    // change test, the stored texts and the save.
    static const InPlaceEditing inPlace {
        .column = 0,
        .refusal = departmentRefusal,
        .rowColumn = 3,
        .changed = chartCellChanged,
        .stored = storedChartCell,
        .question = QStringLiteral("Account modified.  Save change?"),
        .save = saveChartCellFromGrid,
        .refill = false,
    };
    static const MaintenanceKind kind {
        .index = TabAccounts,
        .helpContext = 410,
        .caption = "Accoun&ts",
        .heading = "Chart of Accounts Maintenance",
        .gridName = ui::grdGLAccounts,
        .headingName = ui::lblcoa,
        .addCaption = "&Add Account",
        .changeCaption = "Chan&ge",
        .opensOnButton = true,
        .samplePickList = true,
        .fillsWhenHidden = true,
        .columns = {
            { .heading = "Account", .width = 9, .maxLength = 6, .stored = widthOf<decltype(Account::Number)> },
            { .heading = "Account Title", .width = 26, .maxLength = 25, .stored = widthOf<decltype(Account::Title)> },
            { .heading = "Dept.", .width = 6, .stored = widthOf<decltype(Account::Department)> },
        },
        .departmentColumn = 3,
        // The cells clear and band in a block whatever the chart holds.
        .clearedRows = [](int) { return 120; },
        // The length limits only once the chart holds accounts.
        .formattedRows = [](int count) { return count > 0 ? count + 1 : 0; },
        .bandedRows = [](int count) { return std::min(120, count + 2); },
        .keyFixed = true,
        .spareRowEdit = [](int row, int mode, int spareRow) { return mode == 1 && row >= spareRow; },
        .spareRowClosed = true,
        .tabRecordsNewEntry = holdsNumberAndTitle,
        .inPlace = &inPlace,
        .closeEndsEdit = true,
        .count = [](const CompanyData& company) { return company.AccountCount(); },
        .capacity = MaxAccounts,
        .rowOf = accountRow,
        .record = recordAccount,
        .blankRowWarning = QStringLiteral("You must select the account to be deleted."),
        .checkDeletion = checkAccountDeletion,
        .remove = [](CompanyData& company, int row) { company.Accounts.remove(row); },
    };
    // Every call returns the same instance, built on the first call.
    return kind;
}

} // namespace corvana
