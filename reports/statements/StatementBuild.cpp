// The statement builder's frame: the family and mode of a request, its
// layout, title, headings and date line, the analyses' refusal; and the line
// writers every statement uses.
#include "reports/statements/StatementBuild.h"

#include "data/FixedText.h"

#include <algorithm>

namespace corvana::statementbuild
{

using namespace Qt::StringLiterals;

namespace
{

// run returns this text instead of a report when an analysis is requested and no closing date is
// recorded.
const QString AnalysisRefusal = u"To perform analysis, data for two accounting periods must be present.  "
                                u"A period-end closing has never been performed."_s;

} // namespace

// Copies the label and cells 2 to max(columnCount, 5) into the report row, so at least columns 2
// to 5 are written even when the layout has only three columns.
void StatementBuild::writeRow()
{
    r.CellTexts[1] = rowLabel;
    for (int k = 2; k <= std::max(columnCount(), 5); ++k)
        r.CellTexts[static_cast<size_t>(k)] = cell(k);
    // Drill-down details are attached only to a line written for an account, that is, when
    // lineAccount is greater than 0.
    if (lineAccount > 0) {
        r.DrillAccount = lineAccount;
        r.DrillColumn = drillColumn;
    }
    r.AddReportRow();
    // After the row is added, cells 3 up to the last are emptied, but cell 2 and the last cell are
    // not. With five columns, cells 3 and 4 are cleared while cells 2 and 5 keep their text.
    for (int k = 3; k < std::max(columnCount(), 5); ++k)
        cell(k).clear();
}

void StatementBuild::formatAndWriteRow()
{
    for (int k = 2; k <= std::max(columnCount(), 5); ++k) {
        QString& text = cell(k);
        // Each cell is formatted to its column's width. With showZeroCents set, a Current column
        // whose text ends in a blank has its last three characters replaced by ".00".
        text = FormatMoney(text, width(k));
        if (showZeroCents && k <= columnCount() && column(k).value == StatementValue::Current && text.endsWith(u' '))
            text = text.left(text.size() - 3) + u".00"_s;
    }
    // A skipped row is formatted but not written. The flag is then reset, so it only ever
    // suppresses a single row.
    if (!skipRowWrite)
        writeRow();
    skipRowWrite = false;
}

void StatementBuild::writeAmountLine()
{
    skipRowWrite = false;
    innerAmount = Money();
    outerAmount = Money();
    // The inner and outer amounts are reset on each call, so one of the two is always zero when a
    // line of a two-column statement is written.
    if (layout.innerOuter()) {
        // An account's amount stands in the inner column, a total in the
        // outer; an income summary account is not listed.
        if (!innerColumn)
            outerAmount = currentAmount;
        else if (isIncomeSummary(lineAccount))
            skipRowWrite = true;
        else
            innerAmount = currentAmount;
        if (innerAmount.isZero() && hideZeroLine)
            skipRowWrite = true;
    }
    // Amounts and their percents are shown with lineSign applied. ChangePercent and the budget
    // values are written without it.
    const auto percent = [this](Money a, Money base) { return plain(statementPercent(a, base, lineSign)); };
    const auto shown = [this](Money a) { return plain(a.times(lineSign)); };
    for (int k = 2; k <= columnCount(); ++k) {
        QString& text = cell(k);
        switch (column(k).value) {
        case StatementValue::Caption:
        case StatementValue::Text:
            break;
        case StatementValue::Blank:
            text.clear();
            break;
        case StatementValue::Month:
            text = shown(monthAmount);
            break;
        case StatementValue::MonthPercent:
            text = percent(monthAmount, monthBase);
            break;
        case StatementValue::Current:
            text = shown(currentAmount);
            // drillColumn records the last Current or Inner column, and writeRow attaches it to an
            // account's row.
            drillColumn = k;
            break;
        case StatementValue::Inner:
            text = shown(innerAmount);
            drillColumn = k;
            break;
        case StatementValue::Outer:
            text = shown(outerAmount);
            break;
        case StatementValue::CurrentPercent:
            text = percent(currentAmount, currentBase);
            break;
        case StatementValue::Previous:
            text = shown(previousAmount);
            break;
        case StatementValue::PreviousPercent:
            text = percent(previousAmount, previousBase);
            break;
        case StatementValue::Change:
            text = shown(currentAmount - previousAmount);
            break;
        case StatementValue::ChangePercent:
            text = plain(changePercent(currentAmount, previousAmount));
            break;
        case StatementValue::Budget:
            text = plain(budgetAmount);
            break;
        case StatementValue::Actual:
            text = plain(actualAmount);
            break;
        case StatementValue::BudgetDifference:
            text = plain(actualAmount - budgetAmount);
            break;
        case StatementValue::BudgetDifferencePercent:
            // An empty budget leaves the cell blank. Otherwise the percent is (actual - budget) /
            // budget * 100, rounded to cents; for example, a budget of 200 and an actual of 250
            // give 25.00.
            text = budgetAmount.isZero()
                ? QString()
                : plain(
                    rounded(moneyOfDouble((actualAmount - budgetAmount).toDouble() / budgetAmount.toDouble() * 100.0)));
            break;
        }
    }
    formatAndWriteRow();
}

// A rule row: each amount column as the layout places the rule in it. The
// caption stays empty in a statement of an inner and an outer column.
void StatementBuild::writeRule(const QString& rule, RuleCell StatementColumn::*placed)
{
    rowLabel = layout.innerOuter() ? QString() : u" "_s;
    for (int k = 2; k <= columnCount(); ++k) {
        // The member pointer chooses which placement of each column applies, single or double. A
        // Keep cell retains whatever text it already held.
        switch (column(k).*placed) {
        case RuleCell::Rule:
            cell(k) = rule;
            break;
        case RuleCell::Empty:
            cell(k).clear();
            break;
        case RuleCell::Keep:
            break;
        }
    }
    writeRow();
}

void StatementBuild::writeSingleRule()
{
    writeRule(singleRule, &StatementColumn::singleRule);
}

void StatementBuild::writeDoubleRule()
{
    writeRule(doubleRule, &StatementColumn::doubleRule);
}

void StatementBuild::writeClassAccounts(int listClass)
{
    const auto lc = static_cast<size_t>(listClass);
    const int first = d.ClassBounds[lc][1];
    const int last = d.ClassBounds[lc][2];
    // A first bound of 0 means the class has no accounts, so nothing is written.
    if (first == 0)
        return;
    innerColumn = true;
    const bool grossProfitStatement = layout.body == StatementBody::GrossProfit;
    // An analysis lists an account that had a balance in the previous period only.
    const bool previousShown = layout.shows(StatementValue::Previous);
    const bool departmentStatement = grossProfitStatement && departmentSlot != 4;
    for (int a = first; a <= last; ++a) {
        const Account& acct = account(a);
        // A department slot of 4 includes every account. Any other slot includes only accounts
        // whose department text reads as that number.
        const bool included = !grossProfitStatement || departmentSlot == 4
            || static_cast<int>(ValText(acct.Department.view())) == departmentSlot;
        if (included) {
            rowLabel = acct.Title.str();
            monthAmount = d.MonthActivity[static_cast<size_t>(a)];
            currentAmount = acct.Balance;
            previousAmount = acct.PreClosingBalance;
            // Income summary accounts in the capital class are zeroed, so they are listed only if
            // the previous period is shown and nonzero.
            if (listClass == ClassCapital && isIncomeSummary(a)) {
                currentAmount = Money();
                previousAmount = Money();
            }
            if (!currentAmount.isZero() || (previousShown && !previousAmount.isZero())) {
                // lineAccount is set only for the duration of the write, so that writeRow attaches
                // drill-down details to this one row.
                lineAccount = a;
                writeAmountLine();
                lineAccount = 0;
            }
        }
        // A single department's statement writes no subtotal lines.
        if (departmentStatement)
            continue;
        for (int n = 1; n <= SubtotalsShown; ++n) {
            const auto nn = static_cast<size_t>(n);
            // A subtotal is written after the last account of its range, and only when its current
            // total is nonzero. The break limits each account to one subtotal.
            if (d.SubtotalBounds[nn][2] != a || d.SubtotalTotals[nn][3].isZero())
                continue;
            writeSingleRule();
            rowLabel = c.Setup.Subtotals[nn][3];
            setAmounts(d.SubtotalTotals[nn][1], d.SubtotalTotals[nn][3], d.SubtotalTotals[nn][2]);
            writeAmountLine();
            // A blank row follows the subtotal unless that subtotal closes the class.
            if (a != last)
                ++r.RowCounter;
            break;
        }
    }
    innerColumn = false;
}

void StatementBuild::writeGrossProfit()
{
    writeSingleRule();
    rowLabel = captions[6];
    lineSign = -1;
    // The revenue totals are added onto whatever amounts the caller has already set, and the
    // result is kept in grossProfit. lineSign stays at -1 after this call returns.
    monthAmount += ct(ClassRevenue, 1, departmentSlot);
    currentAmount += ct(ClassRevenue, 3, departmentSlot);
    previousAmount += ct(ClassRevenue, 2, departmentSlot);
    grossProfit = { monthAmount, currentAmount, previousAmount };
    writeAmountLine();
}

void StatementBuild::layOut(const std::vector<StatementColumn>& columns)
{
    r.GridColumnCount = static_cast<int>(columns.size());
    // The widths have to be set before InitReportGrid, and the alignments are applied after it.
    // Report columns are numbered from 1.
    for (std::size_t k = 0; k < columns.size(); ++k)
        r.ColumnWidths[k + 1] = columns[k].width;
    r.InitReportGrid();
    for (std::size_t k = 0; k < columns.size(); ++k)
        r.ColumnAligns[k + 1] = columns[k].align;
}

void StatementBuild::setColumnHeadings()
{
    headingRows = 4;
    for (int k = 1; k <= columnCount(); ++k) {
        const auto& [first, second] = column(k).headings;
        QString& head = r.ColumnHeads[static_cast<size_t>(k)];
        // When both heading lines hold text, they are joined with a line break. Otherwise the
        // first line is used if it is not empty, and failing that the second.
        if (!trimBlanks(first).isEmpty() && !trimBlanks(second).isEmpty())
            head = first + u'\n' + second;
        else if (!first.isEmpty())
            head = first;
        else
            head = second;
        // As soon as the layout has at least one column, headingRows becomes 6.
        headingRows = 6;
    }
}

void StatementBuild::freezeStatementHeading()
{
    int fixed = headingRows;
    // A report with fewer rows than the heading size falls back to 4 frozen rows. Then at least
    // one row is kept below the frozen ones.
    if (r.rowCount() < fixed)
        fixed = 4;
    if (r.rowCount() <= fixed)
        r.setRowCount(fixed + 1);
    r.setFixedRows(fixed);
}

ReportResult StatementBuild::run()
{
    // The blank frame is laid out first, so the grid exists before the real layout is known.
    layOut(statementFrameColumns());
    r.redraw = false;
    headingRows = 4;

    // Family and mode. The codes of each family are its own, so the code
    // decides; a code outside both ranges keeps the requested family.
    const int code = r.run.ReportCode;
    int family = r.run.ReportFamily;
    // A statement code forces family 4 and an analysis code forces family 5. Any other code keeps
    // family 5 if that was requested, and otherwise uses family 4.
    if (code >= ReportStatementFirst && code <= ReportStatementLast)
        family = 4;
    else if (code >= ReportAnalysisFirst && code <= ReportAnalysisLast)
        family = 5;
    else if (family != 5)
        family = 4;
    int mode = r.StatementMode;
    const int accountingSystem = c.Setup.AccountingSystemCode;
    // Only the gross profit and income statements have separate fiscal and monthly layouts; all
    // the others match either system.
    const bool fiscal = accountingSystem == StandardFiscal || accountingSystem == VoucherFiscal;
    const int organization = c.Setup.OrganizationCode;
    // A partnership has no equity statement: its fourth statement is the budget report.
    if (family == 4 && mode == 4 && (organization == PartnershipEqual || organization == PartnershipUnequal)) {
        mode = 5;
        r.StatementMode = 5;
    }
    // If no layout matches, a blank frame with no body is used, and the report is simply finished.
    if (const StatementLayout* found = layouts.find(family, mode, fiscal))
        layout = *found;
    else
        layout = StatementLayout { family, mode, StatementSystem::Any, QString(), StatementBody::None,
            StatementDateLine::PeriodEnded, statementFrameColumns() };

    title = layout.title;
    if (layout.body == StatementBody::Equity && organization == Corporation)
        title = u"Retained Earnings Statement"_s;
    r.ReportTitle = title;

    captions = { u"Operating Revenue"_s, u"Total Operating Revenue"_s, u"Cost of Merchandise Sold"_s,
        u"Beginning Inventory"_s, u"Merchandise Available for Sale"_s, u"Less Ending Inventory"_s, u"Gross Profit"_s,
        u"Total Operating Expenses"_s, u"Net Income from Operations"_s, u"Net Income before Income Tax"_s,
        u"Net Income after Income Tax"_s };
    // A business that is not a corporation has no income tax line, so caption 9 is given the "Net
    // Income from Operations" text.
    if (organization != Corporation)
        captions[9] = captions[8];

    d = CollectBalances(c, layout.body == StatementBody::CashFlows);

    switch (layout.dateLine) {
    case StatementDateLine::RunDate:
        dateLine = c.RunDate;
        break;
    case StatementDateLine::PeriodEnded:
        dateLine = u"For Period Ended "_s + c.RunDate;
        break;
    case StatementDateLine::PeriodsEnded:
        // The closing year is aligned to the run date and named first, so both periods' end dates
        // appear.
        dateLine = u"For Periods Ended "_s + AlignClosingYear(c.ClosingDate, c.RunDate) + u" and "_s + c.RunDate;
        break;
    }

    // The budget report is handled before the closing check, so it runs even when no closing has
    // been done.
    if (layout.body == StatementBody::Budget) {
        layOut(layout.columns);
        budgetReport();
        return ReportResult::shown();
    }

    // An analysis compares two periods: it needs a period-end closing.
    if (family == 5 && (c.ClosingDate.isEmpty() || c.ClosingDate.startsWith(u' ')))
        return ReportResult::close(AnalysisRefusal);

    r.ScheduleText.clear();
    // The gross profit statement produces one statement per department plus one more.
    statementCount = layout.body == StatementBody::GrossProfit ? c.Setup.DepartmentCount + 1 : 1;
    layOut(layout.columns);

    switch (layout.body) {
    case StatementBody::GrossProfit:
    case StatementBody::Income:
        incomeStatement();
        break;
    case StatementBody::BalanceSheet:
        balanceSheet();
        break;
    case StatementBody::Ratios:
        ratioAnalysis();
        break;
    case StatementBody::Equity:
        // The equity statement returns its own result.
        return equityStatement();
    case StatementBody::CashFlows:
        cashFlows();
        // The cash flows statement is finished here; the ratio analysis calls FinishReportDisplay
        // itself.
        r.FinishReportDisplay();
        break;
    case StatementBody::Budget:
    case StatementBody::None:
        r.FinishReportDisplay();
        break;
    }
    return ReportResult::shown();
}

} // namespace corvana::statementbuild
