// The gross profit statements, the income statement and the income
// statement's analyses.
#include "reports/statements/StatementBuild.h"

#include <algorithm>

namespace corvana::statementbuild
{

using namespace Qt::StringLiterals;

// Each pass of the loop writes one whole statement with its own heading and frozen heading rows.
void StatementBuild::incomeStatement()
{
    const bool grossProfitStatements = layout.body == StatementBody::GrossProfit;
    const int business = c.Setup.BusinessTypeCode;
    for (int k = 1; k <= statementCount; ++k) {
        departmentSlot = 4;
        QString heading = title;
        if (grossProfitStatements) {
            // Statement k uses department k while k is within DepartmentCount, and slot 4, the
            // all-departments totals, after that. With DepartmentCount 2 and statementCount 3, the
            // slots are 1, 2 and 4, while the headings still use k.
            departmentSlot = k <= c.Setup.DepartmentCount ? std::clamp(k, 1, 3) : 4;
            heading = departmentSlot == 4 ? u"Consolidated Gross Profit Statement"_s
                                          : u"Gross Profit Statement Department "_s + QString::number(k);
        }
        const int slot = departmentSlot;
        setColumnHeadings();
        r.AddReportHeading(dateLine, heading, r.RowCounter);
        freezeStatementHeading();

        lineSign = -1;
        // The percent bases are the statement's revenue totals, negated: column 1 is the month, 3
        // the current period and 2 the previous one.
        monthBase = -ct(ClassRevenue, 1, slot);
        currentBase = -ct(ClassRevenue, 3, slot);
        previousBase = -ct(ClassRevenue, 2, slot);
        r.AddSectionHeading(captions[0], 1);
        ++r.RowCounter;
        writeClassAccounts(ClassRevenue);
        writeSingleRule();
        // Every line of this statement stands in the account column.
        innerColumn = true;
        setClassAmounts(ClassRevenue, slot);
        writeLine(captions[1], -1);
        // Captures the revenue amounts just set. resultAmounts later starts from these when it
        // adds the expense classes.
        grossProfit = { monthAmount, currentAmount, previousAmount };

        if (business == Merchandising) {
            r.AddSectionHeading(captions[2], 2);
            lineSign = 1;
            Money inventoryCurrent, inventoryPrevious, summaryMonth, summaryCurrent, summaryPrevious;
            // Sums the inventory and income summary accounts of the statement's own department, or
            // of all three departments for slot 4. A department with index 0 is skipped.
            for (int dep = 1; dep <= 3; ++dep) {
                if (slot != 4 && dep != slot)
                    continue;
                if (const int i = d.InventoryIndexes[static_cast<size_t>(dep)]) {
                    inventoryCurrent += account(i).Balance;
                    inventoryPrevious += account(i).PreClosingBalance;
                }
                if (const int i = d.IncomeSummaryIndexes[static_cast<size_t>(dep)]) {
                    summaryMonth += d.MonthActivity[static_cast<size_t>(i)];
                    summaryCurrent += account(i).Balance;
                    summaryPrevious += account(i).PreClosingBalance;
                }
            }
            const Money beginMonth = inventoryCurrent + summaryMonth;
            const Money beginCurrent = inventoryCurrent + summaryCurrent;
            const Money beginPrevious = inventoryPrevious + summaryPrevious;
            innerColumn = true;
            setAmounts(beginMonth, beginCurrent, beginPrevious);
            writeLine(captions[3], 1);
            writeClassAccounts(ClassCost);
            writeSingleRule();
            innerColumn = true;
            setAmounts(beginMonth + ct(ClassCost, 1, slot), beginCurrent + ct(ClassCost, 3, slot),
                beginPrevious + ct(ClassCost, 2, slot));
            writeLine(captions[4], 1);
            // The month column subtracts the current inventory, just as the current column does.
            setAmounts(-inventoryCurrent, -inventoryCurrent, -inventoryPrevious);
            writeLine(captions[5], 1);
            writeSingleRule();
            innerColumn = true;
            // The inventory terms cancel, so this line is the income summary plus cost. With
            // inventory 4000, summary 1000 and cost 3000: 5000 + 3000 - 4000 = 4000, which is 1000
            // + 3000.
            setAmounts(summaryMonth + ct(ClassCost, 1, slot), summaryCurrent + ct(ClassCost, 3, slot),
                summaryPrevious + ct(ClassCost, 2, slot));
            writeLine(captions[2], 1);
            innerColumn = true;
            writeGrossProfit();
        } else if (business == MerchandisingWithCostAccount && !ct(ClassCost, 3).isZero()) {
            // A gross profit statement takes its own department's cost accounts.
            const int costSlot = grossProfitStatements ? slot : 4;
            // This block appears only when the company-wide current cost total is nonzero, even on
            // a department's statement.
            r.AddSectionHeading(u"Cost"_s, 2);
            lineSign = 1;
            writeClassAccounts(ClassCost);
            writeSingleRule();
            innerColumn = true;
            setClassAmounts(ClassCost, costSlot);
            writeLine(u"Total Cost"_s, 1);
            innerColumn = true;
            setClassAmounts(ClassCost, costSlot);
            writeGrossProfit();
        }

        if (grossProfitStatements) {
            // Each statement ends at its gross profit (or its revenue).
            writeDoubleRule();
            // A gross profit statement moves RowCounter down two rows and skips the expense and
            // result sections.
            r.RowCounter += 2;
            continue;
        }

        const bool nonOperating = !ct(ClassOtherRevenue, 3).isZero() || !ct(ClassOtherExpenses, 3).isZero()
            || !ct(ClassIncomeTax, 3).isZero();
        r.AddSectionHeading(u"Operating Expenses"_s, 2);
        lineSign = 1;
        writeClassAccounts(ClassExpenses);
        writeSingleRule();
        innerColumn = true;
        setClassAmounts(ClassExpenses, 4);
        writeLine(captions[7], 1);
        writeSingleRule();
        innerColumn = true;
        // Adds every class from ClassExpenses through lastClass to the captured revenue amounts.
        // It uses the all-departments totals, whichever slot the statement uses.
        const auto resultAmounts = [this](int lastClass) {
            Money month = grossProfit[0], current = grossProfit[1], previous = grossProfit[2];
            for (int cl = ClassExpenses; cl <= lastClass; ++cl) {
                month += ct(cl, 1);
                current += ct(cl, 3);
                previous += ct(cl, 2);
            }
            setAmounts(month, current, previous);
        };
        resultAmounts(ClassExpenses);
        writeLine(nonOperating ? captions[8] : u"Net Income"_s, -1);

        if (nonOperating) {
            if (!ct(ClassOtherRevenue, 3).isZero()) {
                r.AddSectionHeading(u"Other Revenue"_s, 2);
                lineSign = -1;
                writeClassAccounts(ClassOtherRevenue);
            }
            if (!ct(ClassOtherExpenses, 3).isZero()) {
                r.AddSectionHeading(u"Other Expense"_s, 2);
                lineSign = 1;
                writeClassAccounts(ClassOtherExpenses);
            }
            QString closing = u"Net Income"_s;
            if (!ct(ClassIncomeTax, 3).isZero()) {
                writeSingleRule();
                innerColumn = true;
                resultAmounts(ClassOtherExpenses);
                writeLine(captions[9], -1);
                r.AddSectionHeading(u"Income Tax"_s, 2);
                lineSign = 1;
                writeClassAccounts(ClassIncomeTax);
                closing = captions[10];
            }
            writeSingleRule();
            innerColumn = true;
            resultAmounts(ClassIncomeTax);
            writeLine(closing, -1);
        }
        writeDoubleRule();
        r.RestorePosition = -1;
    }
    innerColumn = false;
    // Clears the fixed rows once the loop ends, after several gross profit statements, each with
    // its own heading, have been written.
    if (grossProfitStatements)
        r.setFixedRows(0);
    r.FinishReportDisplay();
}

} // namespace corvana::statementbuild
