// The budget page's rows and their recording.
#include "payroll/BudgetEntry.h"

#include "data/FixedText.h"
#include "data/Lookups.h"

namespace corvana
{

int firstBudgetAccount(const CompanyData& company)
{
    // The range's first number is trimmed, and each account's number is trimmed and compared as
    // text, not as a number. With a range starting "500", the account "6000" qualifies and "1000"
    // does not, and so does "60", since '6' sorts after '5'. find yields 0 when no account
    // qualifies.
    const QString from = trimBlanks(company.Setup.ClassRanges[ClassExpenses][1]);
    return company.Accounts.find([&](const Account& a) { return a.Number.trimmed() >= from; });
}

BudgetSheet buildBudgetSheet(const CompanyData& company)
{
    BudgetSheet sheet;
    const int first = firstBudgetAccount(company);
    // With no account, HasAccounts stays false and the sheet has no rows.
    if (first == 0)
        return sheet;
    sheet.HasAccounts = true;
    sheet.Rows.append({ QString::fromUtf16(BudgetTotalRevenueTitle), company.TotalRevenueBudget, {} });
    // A service company has no cost of sales row, so its first account row is row 1.
    if (company.Setup.BusinessTypeCode != Service)
        sheet.Rows.append({ QString::fromUtf16(BudgetCostOfSalesTitle), company.CostOfSalesBudget, {} });
    // Account indices run from 1 to AccountCount inclusive, so each account from the first
    // qualifying one to the chart's end gets a row.
    for (int i = first; i <= company.AccountCount(); ++i) {
        const Account& account = company.Accounts[i];
        sheet.Rows.append({ account.Title.str(), account.Budget, account.Number.trimmed() });
    }
    return sheet;
}

void recordBudgets(CompanyData& company, RunState& run, const BudgetSheet& sheet, const QList<Money>& amounts)
{
    const auto amount = [&](qsizetype row) { return row < amounts.size() ? amounts[row] : Money(); };
    // For a service company row 1 is an account row. Cost of sales is therefore zeroed, and the
    // loop puts row 1's amount into its account.
    const bool service = company.Setup.BusinessTypeCode == Service;
    company.TotalRevenueBudget = amount(0);
    company.CostOfSalesBudget = service ? Money() : amount(1);
    for (qsizetype row = 0; row < sheet.Rows.size(); ++row) {
        const QString& number = sheet.Rows[row].AccountNumber;
        if (number.isEmpty())
            continue;
        // Each row's account is found again by its number, so a row whose account has left the
        // chart records nothing.
        if (const int account = FindAccount(company, number))
            company.Accounts[account].Budget = amount(row);
    }
    run.DataChanged = -1;
}

bool budgetsDiffer(const BudgetSheet& sheet, const QList<Money>& amounts)
{
    for (qsizetype row = 0; row < sheet.Rows.size(); ++row) {
        // Amounts are compared as Money, and the first row that differs gives true.
        const Money shown = row < amounts.size() ? amounts[row] : Money();
        if (shown != sheet.Rows[row].Amount)
            return true;
    }
    return false;
}

} // namespace corvana
