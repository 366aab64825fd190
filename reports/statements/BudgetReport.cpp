// The budget report.
#include "reports/statements/StatementBuild.h"

#include "data/FixedText.h"

namespace corvana::statementbuild
{

using namespace Qt::StringLiterals;

// Hands both amounts to writeAmountLine through the builder's fields. The row takes its label from
// rowLabel, so every caller sets rowLabel before calling.
void StatementBuild::writeBudgetLine(Money budget, Money actual)
{
    budgetAmount = budget;
    actualAmount = actual;
    writeAmountLine();
}

// Writes one budget line for each account whose right-trimmed number lies in the class range, with
// both bounds included, and returns the sum of their budgets. The actual column is each balance
// times lineSign, so the caller sets lineSign first.
Money StatementBuild::writeBudgetAccounts(int listClass)
{
    Money total;
    const auto& range = c.Setup.ClassRanges[static_cast<size_t>(listClass)];
    const QString from = trimBlanksRight(range[1]);
    const QString to = trimBlanksRight(range[2]);
    for (const Account& a : c.Accounts) {
        const QString number = trimBlanksRight(a.Number.view());
        // The numbers are compared as strings, not as values. With from "400" and to "499", "450"
        // is kept, but "5" is skipped because it sorts after "499".
        if (number < from || number > to)
            continue;
        rowLabel = a.Title.str();
        total += a.Budget;
        // The budget is written as stored and only the balance is flipped. With lineSign -1 a
        // revenue account's actual is negated, just as the revenue class total is.
        writeBudgetLine(a.Budget, a.Balance.times(lineSign));
    }
    return total;
}

void StatementBuild::budgetReport()
{
    dateLine = u"For Period Ended "_s + c.RunDate;
    setColumnHeadings();
    r.AddReportHeading(dateLine, u"Budget Report"_s, r.RowCounter);
    // The heading block stays in view: the grid holds one row past it first.
    if (headingRows > r.cursorRow()) {
        if (r.rowCount() <= headingRows)
            r.setRowCount(headingRows + 1);
        r.setFixedRows(headingRows);
    }

    r.AddSectionHeading(u"Operating Revenue"_s, 2);
    // The running budget and actual start from revenue and carry down through every later result
    // line. The revenue actual is the negated current total (column 3).
    lineSign = -1;
    rowLabel = u"Operating Revenue"_s;
    Money runningBudget = c.TotalRevenueBudget;
    Money runningActual = -ct(ClassRevenue, 3);
    writeBudgetLine(runningBudget, runningActual);

    const int business = c.Setup.BusinessTypeCode;
    // Only the two merchandising business types get a cost of sales block. The actual cost adds
    // the income summary balance of each department whose index is set to the cost class total.
    if (business == Merchandising || business == MerchandisingWithCostAccount) {
        Money costActual = ct(ClassCost, 3);
        for (int k = 1; k <= 3; ++k) {
            if (const int i = d.IncomeSummaryIndexes[static_cast<size_t>(k)])
                costActual += account(i).Balance;
        }
        rowLabel = captions[2];
        writeBudgetLine(c.CostOfSalesBudget, costActual);
        writeSingleRule();
        rowLabel = captions[6];
        // For example, a revenue budget of 1000 and a cost budget of 600 give a running budget of
        // 400.
        runningBudget = c.TotalRevenueBudget - c.CostOfSalesBudget;
        runningActual = runningActual - costActual;
        writeBudgetLine(runningBudget, runningActual);
        writeSingleRule();
    }

    lineSign = 1;
    r.AddSectionHeading(u"Operating Expenses"_s, 2);
    // The expense budget is the sum over the written lines, but the expense actual is the class
    // total from ct, not a sum of the written lines.
    const Money expenseBudget = writeBudgetAccounts(ClassExpenses);
    writeSingleRule();
    rowLabel = captions[7];
    writeBudgetLine(expenseBudget, ct(ClassExpenses, 3));
    writeSingleRule();

    // A nonzero total in any of other revenue, other expenses or income tax makes this line the
    // captions[8] subtotal. Without one, this line is the net income.
    const bool nonOperating
        = !ct(ClassOtherRevenue, 3).isZero() || !ct(ClassOtherExpenses, 3).isZero() || !ct(ClassIncomeTax, 3).isZero();
    rowLabel = nonOperating ? captions[8] : u"Net Income"_s;
    runningBudget -= expenseBudget;
    runningActual -= ct(ClassExpenses, 3);
    writeBudgetLine(runningBudget, runningActual);

    if (nonOperating) {
        if (!ct(ClassOtherRevenue, 3).isZero()) {
            r.AddSectionHeading(u"Other Revenue"_s, 2);
            lineSign = -1;
            // Other revenue's budget is added and its actual negated, as for operating revenue.
            // Other expenses and income tax are subtracted further down.
            runningBudget += writeBudgetAccounts(ClassOtherRevenue);
            runningActual += -ct(ClassOtherRevenue, 3);
        }
        if (!ct(ClassOtherExpenses, 3).isZero()) {
            r.AddSectionHeading(u"Other Expense"_s, 2);
            lineSign = 1;
            runningBudget -= writeBudgetAccounts(ClassOtherExpenses);
            runningActual -= ct(ClassOtherExpenses, 3);
        }
        QString finalCaption = u"Net Income"_s;
        // With income tax, a captions[9] line is written before the tax section, and the closing
        // line takes captions[10] instead of Net Income.
        if (!ct(ClassIncomeTax, 3).isZero()) {
            writeSingleRule();
            rowLabel = captions[9];
            writeBudgetLine(runningBudget, runningActual);
            finalCaption = captions[10];
            r.AddSectionHeading(u"Income Tax"_s, 2);
            lineSign = 1;
            runningBudget -= writeBudgetAccounts(ClassIncomeTax);
            runningActual -= ct(ClassIncomeTax, 3);
        }
        writeSingleRule();
        rowLabel = finalCaption;
        writeBudgetLine(runningBudget, runningActual);
    }
    writeDoubleRule();
    r.FinishReportDisplay();
}

} // namespace corvana::statementbuild
