// One build of a financial statement or analysis: the frame's flags, the row
// state and the line writers, over the report window's table. Only the
// statement builder's own files use it; each statement's lines are in a file
// of its own:
//
//   StatementBuild.cpp       the frame (family, mode, layout, headings, date
//                            line, the analyses' refusal) and the line writers
//   IncomeStatement.cpp      the gross profit and income statements and their
//                            analyses
//   BalanceSheet.cpp         the balance sheet and its analyses
//   EquityStatement.cpp      the owner's equity or retained earnings statement
//   BudgetReport.cpp         the budget report
//   RatioAnalysis.cpp        the ratio analysis
//   CashFlowStatement.cpp    the statement of cash flows
//
// Which values each statement fills is stated with the layouts
// (statementFills, reports/statements/StatementLayouts.h).
#pragma once

#include "reports/statements/FinancialStatements.h"

#include <array>

namespace corvana::statementbuild
{

// A floating-point quotient as money: four decimals, halves to even.
inline Money moneyOfDouble(double value)
{
    return Money::fromDouble(value).value_or(Money());
}

inline Money rounded(Money m)
{
    RoundToCents(m);
    return m;
}

inline QString plain(Money m)
{
    return m.toPlainString();
}

inline QString padded6(const QString& text)
{
    QString t = text;
    LeftJustifyText(t, 6);
    return t;
}

class StatementBuild
{
public:
    StatementBuild(ReportContext& r, const StatementLayouts& layouts)
        : r(r)
        , c(r.company)
        , layouts(layouts)
    {
    }
    ReportResult run();

private:
    ReportContext& r;
    CompanyData& c;
    const StatementLayouts& layouts;
    StatementData d;

    StatementLayout layout;
    int statementCount = 1;
    QString title;
    QString dateLine;
    int headingRows = 4;
    std::array<QString, 11> captions {};

    const QString singleRule = QString(44, u'-');
    const QString doubleRule = QString(20, u'=');

    // Row state. The cells of the row being written, by column (1 the
    // caption); an amount cell not written again keeps its text for the next
    // row, but the inner ones are emptied after each row.
    QString rowLabel;
    std::array<QString, MaxReportColumns + 1> cells {};
    // The line's amounts for the month, the current period and the previous
    // one, and the bases of their percents.
    Money monthAmount, currentAmount, previousAmount;
    Money monthBase, currentBase, previousBase;
    // A statement of two columns: the line's current amount, in the inner
    // column for an account's line (innerColumn), in the outer one for a
    // total; the other stays zero. writeAmountLine places them.
    Money innerAmount, outerAmount;
    Money budgetAmount, actualAmount;
    int lineSign = 1;
    bool innerColumn = false;
    bool hideZeroLine = false;
    bool skipRowWrite = false;
    bool showZeroCents = false;
    int departmentSlot = 4;
    std::array<Money, 3> grossProfit {}; // month, current, previous
    int lineAccount = 0; // the account of the line WriteClassAccounts writes; 0 otherwise
    int drillColumn = 0;

    int width(int column) const { return r.ColumnWidths[static_cast<size_t>(column)]; }
    int columnCount() const { return static_cast<int>(layout.columns.size()); }
    const StatementColumn& column(int k) const { return layout.columns[static_cast<size_t>(k - 1)]; }
    QString& cell(int k) { return cells[static_cast<size_t>(k)]; }
    const Account& account(int i) const { return c.Accounts[i]; }
    bool isIncomeSummary(int i) const
    {
        return i != 0
            && (i == d.IncomeSummaryIndexes[1] || i == d.IncomeSummaryIndexes[2] || i == d.IncomeSummaryIndexes[3]);
    }
    Money ct(int accountClass, int column, int slot = 4) const { return d.classTotal(accountClass, column, slot); }
    void setAmounts(Money month, Money current, Money previous)
    {
        monthAmount = month;
        currentAmount = current;
        previousAmount = previous;
    }
    void setClassAmounts(int accountClass, int slot)
    {
        setAmounts(ct(accountClass, 1, slot), ct(accountClass, 3, slot), ct(accountClass, 2, slot));
    }

    // Line writers.
    void writeRow();
    void formatAndWriteRow();
    void writeAmountLine();
    void writeSingleRule();
    void writeDoubleRule();
    void writeRule(const QString& rule, RuleCell StatementColumn::*placed);
    void writeClassAccounts(int listClass);
    void writeGrossProfit();
    void layOut(const std::vector<StatementColumn>& columns);
    void setColumnHeadings();
    void freezeStatementHeading();
    // A line of its own (a total or a computed line) with the amounts set.
    void writeLine(const QString& label, int sign)
    {
        rowLabel = label;
        lineSign = sign;
        writeAmountLine();
    }

    // The statements.
    void incomeStatement();
    void balanceSheet();
    ReportResult equityStatement();
    void budgetReport();
    void writeBudgetLine(Money budget, Money actual);
    Money writeBudgetAccounts(int listClass);
    void ratioAnalysis();
    void cashFlows();
};

} // namespace corvana::statementbuild
