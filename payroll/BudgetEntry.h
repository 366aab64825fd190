// The budget page's rows and their recording: a total revenue budget, a cost
// of merchandise sold budget for merchandising companies, then one row per
// account from the first account of the expense range to the end of the chart.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

#include <QList>

namespace corvana
{

inline constexpr char16_t BudgetNoAccountsText[] = u"Chart of accounts must have revenue and expense accounts.";
inline constexpr char16_t BudgetTotalRevenueTitle[] = u"Total Revenue";
inline constexpr char16_t BudgetCostOfSalesTitle[] = u"Cost of Merchandise Sold";
// What a budget cell takes: two decimals from 0 to 999999999.
inline constexpr int64_t MaxBudgetUnits = 999999999;

struct BudgetRow {
    QString Title; // an account's title keeps its trailing blanks
    Money Amount;
    QString AccountNumber; // the account the row records into; empty for the totals
};

struct BudgetSheet {
    // False when the chart has no account at or above the expense range's
    // first number: the page then shows no grid.
    bool HasAccounts = false;
    QList<BudgetRow> Rows;
};

// The first account, in chart order, whose trimmed number is, as text, at or
// above the trimmed first number of the expense class; 0 for none.
int firstBudgetAccount(const CompanyData& company);

// The rows as the page shows them, from the company as it stands.
BudgetSheet buildBudgetSheet(const CompanyData& company);

// OK: the totals from the first rows, each account row's amount into the
// budget of the account it was made from (an account no longer in the chart
// takes nothing); DataChanged set. amounts are the rows' amounts in order
// (rows past the list count as 0).
void recordBudgets(CompanyData& company, RunState& run, const BudgetSheet& sheet, const QList<Money>& amounts);

// Whether the amounts on the page differ, as money, from the rows as they
// were built (what is recorded): 36 and 36.00 are the same amount, an empty
// cell is 0, and rows past the list count as 0.
bool budgetsDiffer(const BudgetSheet& sheet, const QList<Money>& amounts);

} // namespace corvana
