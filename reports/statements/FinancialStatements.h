// The financial statements and analyses: one builder for report codes 41 to
// 45 (the statement family) and 51 to 57 (the analysis family), its working
// data gathered from the balances and the journal, and the rules of its
// amount and percent cells.
//
// The builder fills the report window's table through the report helpers;
// it never touches a widget, so a test runs it on a plain company:
//
//     ReportHarness h(*state);
//     addStatementBuilders(h.registry);
//     h.request(42);
#pragma once

#include "reports/ReportBuilders.h"
#include "reports/statements/StatementLayouts.h"

#include <array>

namespace corvana
{

// Everything a statement build reads, gathered in one pass over the journal
// and one over the chart of accounts. Indexes are account indexes in the
// chart (1-based; 0 = none).
struct StatementData {
    static constexpr int AllDepartments = 4;

    std::array<Money, MaxAccounts + 1> MonthActivity {};
    // [class 1..9][column 1 month, 2 previous, 3 current][department 1..3, 4 all]
    std::array<std::array<std::array<Money, 5>, 4>, ClassesUsed + 1> ClassTotals {};
    // [class][1 first, 2 last]
    std::array<std::array<int, 3>, ClassesUsed + 1> ClassBounds {};
    // [row 1..10][column 1..3] and [row][1 first, 2 last]
    std::array<std::array<Money, 4>, SubtotalsShown + 1> SubtotalTotals {};
    std::array<std::array<int, 3>, SubtotalsShown + 1> SubtotalBounds {};
    std::array<Money, MaxAccounts + 1> CashInByAccount {};
    std::array<Money, MaxAccounts + 1> CashOutByAccount {};

    Money LongTermAssetsTotal;
    Money LongTermLiabilitiesTotal;
    Money PreClosingTotal;
    Money IncomeSummaryTotal;
    Money IncomeSummaryPreClosingTotal;
    Money NetResultTotal; // negative for a profit
    Money NetResultPreClosingTotal;

    std::array<int, 4> InventoryIndexes {}; // departments 1..3
    std::array<int, 4> IncomeSummaryIndexes {};
    int CashIndex = 0;
    int ReceivablesIndex = 0;
    int CapitalIndex = 0;
    int DrawingIndex = 0;
    int StockDividendsIndex = 0;
    bool DepartmentAccountsComplete = true;

    Money classTotal(int accountClass, int column, int department = AllDepartments) const
    {
        return ClassTotals[static_cast<size_t>(accountClass)][static_cast<size_t>(column)]
                          [static_cast<size_t>(department)];
    }
};

// Gathers the working data of a build. It widens the required accounts and
// the bounds of the class ranges and subtotal rows of the company to six
// blank-padded characters, where they stay. The cash received and paid by
// account is gathered only when withCashFlows is set.
StatementData CollectBalances(CompanyData& company, bool withCashFlows);

// The closing date of an analysis's date line: the closing date, with the
// run date's two-digit year when the two months differ, a year earlier when
// that would end after the run date. The company's closing date is not changed.
QString AlignClosingYear(const QString& closingDate, const QString& runDate);
// A share of a base in percent, shown on the side of lineSign, rounded to
// cents; 0 for a zero base.
Money statementPercent(Money amount, Money base, int lineSign);
// The change from previous to current in percent of previous, rounded to
// cents: 100 when previous is zero and current is not, 0 when both are.
Money changePercent(Money current, Money previous);

// The one builder of every financial statement and analysis, over the
// standard layouts or the given ones.
ReportResult BuildFinancialStatement(ReportContext& r);
ReportResult BuildStatementWithLayouts(ReportContext& r, const StatementLayouts& layouts);
// Registers it for codes 41 to 45 and 51 to 57.
void addStatementBuilders(ReportBuilderRegistry& registry);

} // namespace corvana
