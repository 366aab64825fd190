// The financial statement builder: the frame (family, mode, title, layout,
// headings, date line, the analysis precondition), the line writers that
// every statement uses, and the statement bodies.
#include "reports/statements/FinancialStatements.h"

#include "data/Dates.h"
#include "data/FixedText.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace corvana
{

using namespace Qt::StringLiterals;

namespace
{

const QString AnalysisRefusal = u"To perform analysis, data for two accounting periods must be present.  "
                                u"A period-end closing has never been performed."_s;
const QString CapitalMissing = u"Capital account missing or incorrectly specified in the Required Accounts "
                               u"section of the Customize dialog."_s;

QString padded6(const QString& text)
{
    QString t = text;
    LeftJustifyText(t, 6);
    return t;
}

// A floating-point quotient as money: four decimals, halves to even.
Money moneyOfDouble(double value)
{
    return Money::fromDouble(value).value_or(Money());
}

Money rounded(Money m)
{
    RoundToCents(m);
    return m;
}

QString plain(Money m)
{
    return m.toPlainString();
}

} // namespace

QString AlignClosingYear(const QString& closingDate, const QString& runDate)
{
    QString closing = closingDate;
    if (closing.left(2) != runDate.left(2) && closing.size() >= 8)
        closing = closing.left(6) + runDate.right(2) + closing.mid(8);
    // Moving the closing into the run date's year can put the previous period
    // after the current one (a December closing analysed in March would read
    // "12/31/24 and 03/31/24"): the previous period then ends a year earlier.
    const auto sortable = [](const QString& date, bool& ok) {
        QString month, day, year;
        SplitDate(date, month, day, year);
        bool okMonth = false, okDay = false, okYear = false;
        const int value = year.toInt(&okYear) * 10000 + month.toInt(&okMonth) * 100 + day.toInt(&okDay);
        ok = okMonth && okDay && okYear;
        return value;
    };
    bool closingOk = false, runOk = false;
    const int closingValue = sortable(closing, closingOk);
    const int runValue = sortable(runDate, runOk);
    if (closingOk && runOk && closing.size() >= 8 && closingValue > runValue) {
        const int earlier = (closing.mid(6, 2).toInt() + 99) % 100;
        closing = closing.left(6) + QStringLiteral("%1").arg(earlier, 2, 10, QLatin1Char('0')) + closing.mid(8);
    }
    return closing;
}

Money statementPercent(Money amount, Money base, int lineSign)
{
    if (base.isZero())
        return Money();
    return rounded(moneyOfDouble(amount.toDouble() / base.toDouble() * lineSign * 100.0));
}

Money changePercent(Money current, Money previous)
{
    if (previous.isZero())
        return current.isZero() ? Money() : Money::fromUnits(100);
    return rounded(moneyOfDouble((current - previous).toDouble() / previous.toDouble() * 100.0));
}

StatementData CollectBalances(CompanyData& company, bool withCashFlows)
{
    StatementData d;
    CompanySetup& setup = company.Setup;
    for (int i = 1; i <= RequiredAccountCount; ++i)
        LeftJustifyText(setup.RequiredAccounts[static_cast<size_t>(i)], 6);
    for (int n = 1; n <= ClassesUsed; ++n) {
        LeftJustifyText(setup.ClassRanges[static_cast<size_t>(n)][1], 6);
        LeftJustifyText(setup.ClassRanges[static_cast<size_t>(n)][2], 6);
    }
    for (int n = 1; n <= SubtotalsShown; ++n) {
        LeftJustifyText(setup.Subtotals[static_cast<size_t>(n)][1], 6);
        LeftJustifyText(setup.Subtotals[static_cast<size_t>(n)][2], 6);
    }
    const auto& ranges = setup.ClassRanges;
    const auto& required = setup.RequiredAccounts;

    // The first account of each trimmed number, as FindAccount finds it.
    QHash<QString, int> indexOf;
    indexOf.reserve(company.AccountCount());
    for (int i = company.AccountCount(); i >= 1; --i)
        indexOf.insert(company.Accounts[i].Number.trimmed(), i);
    const auto findAccount = [&indexOf](const FixedText<6>& number) { return indexOf.value(number.trimmed(), 0); };

    // The month of the run date and its year: a line of the same month of
    // another year on file is no activity of this month.
    const QString runMonth = company.RunDate.left(2);
    const QString runYear = company.RunDate.mid(6, 2);
    const QString& capitalFrom = ranges[ClassCapital][1];
    const QString& cash = required[RaCash];

    const int lineCount = company.JournalLineCount();
    for (int l = 1; l <= lineCount; ++l) {
        const JournalLine& line = company.JournalLines[l];
        const QString& number = line.AccountNumber.str();
        if (number >= capitalFrom && line.Date.view().mid(4, 2) == runMonth && line.Date.view().mid(2, 2) == runYear) {
            if (const int a = findAccount(line.AccountNumber))
                d.MonthActivity[static_cast<size_t>(a)] += line.Amount;
        }
        if (!withCashFlows || number != cash || line.Journal == JournalOpeningBalance)
            continue;
        // The cash of an entry counts once, by the side of the net of its
        // cash lines: an entry with two cash lines is attributed once.
        int first = l;
        while (first > 1 && company.JournalLines[first - 1].EntryNumber == line.EntryNumber)
            --first;
        bool earlierCashLine = false;
        for (int m = first; m < l; ++m)
            earlierCashLine = earlierCashLine || company.JournalLines[m].AccountNumber.view() == cash;
        if (earlierCashLine)
            continue;
        Money net;
        int last = first;
        for (int m = first; m <= lineCount && company.JournalLines[m].EntryNumber == line.EntryNumber; ++m) {
            last = m;
            if (company.JournalLines[m].AccountNumber.view() == cash)
                net += company.JournalLines[m].Amount;
        }
        if (net.isZero())
            continue;
        for (int m = first; m <= last; ++m) {
            const JournalLine& other = company.JournalLines[m];
            if (other.AccountNumber.view() == cash)
                continue;
            const int a = findAccount(other.AccountNumber);
            if (a == 0)
                continue;
            if (net > Money())
                d.CashInByAccount[static_cast<size_t>(a)] -= other.Amount;
            else
                d.CashOutByAccount[static_cast<size_t>(a)] += other.Amount;
        }
    }

    const QString longAssetsFrom = padded6(setup.ExtendedRanges[1][1]);
    const QString longAssetsTo = padded6(setup.ExtendedRanges[1][2]);
    const QString longLiabilitiesFrom = padded6(setup.ExtendedRanges[2][1]);
    const QString longLiabilitiesTo = padded6(setup.ExtendedRanges[2][2]);
    const QString& revenueFrom = ranges[ClassRevenue][1];

    for (int i = 1; i <= company.AccountCount(); ++i) {
        const Account& account = company.Accounts[i];
        const QString& number = account.Number.str();
        if (number >= longAssetsFrom && number <= longAssetsTo)
            d.LongTermAssetsTotal += account.Balance;
        if (number >= longLiabilitiesFrom && number <= longLiabilitiesTo)
            d.LongTermLiabilitiesTotal += account.Balance;
        d.PreClosingTotal += account.PreClosingBalance;
        for (int k = 1; k <= 3; ++k) {
            if (number == required[static_cast<size_t>(k + 2)])
                d.InventoryIndexes[static_cast<size_t>(k)] = i;
            if (number == required[static_cast<size_t>(k + 9)]) {
                d.IncomeSummaryIndexes[static_cast<size_t>(k)] = i;
                d.NetResultTotal += account.Balance;
                d.IncomeSummaryTotal += account.Balance;
                d.IncomeSummaryPreClosingTotal += account.PreClosingBalance;
                d.NetResultPreClosingTotal += account.PreClosingBalance;
            }
        }
        if (number == required[RaCapital])
            d.CapitalIndex = i;
        if (number == required[RaDrawing])
            d.DrawingIndex = i;
        if (number == required[RaStockDividends])
            d.StockDividendsIndex = i;
        if (number == required[RaAccountsReceivable])
            d.ReceivablesIndex = i;
        if (number == cash)
            d.CashIndex = i;

        const Money month = d.MonthActivity[static_cast<size_t>(i)];
        const std::array<Money, 4> amounts { Money(), month, account.PreClosingBalance, account.Balance };
        for (int n = 1; n <= SubtotalsShown; ++n) {
            const auto nn = static_cast<size_t>(n);
            if (n <= ClassesUsed && number >= ranges[nn][1] && number <= ranges[nn][2]) {
                if (d.ClassBounds[nn][1] == 0)
                    d.ClassBounds[nn][1] = i;
                d.ClassBounds[nn][2] = i;
                // A department outside 1 to 3 counts in the all-departments totals only.
                const int department = static_cast<int>(ValText(account.Department.view()));
                for (size_t c = 1; c <= 3; ++c) {
                    if (department >= 1 && department <= 3)
                        d.ClassTotals[nn][c][static_cast<size_t>(department)] += amounts[c];
                    d.ClassTotals[nn][c][StatementData::AllDepartments] += amounts[c];
                }
            }
            const auto& row = setup.Subtotals[nn];
            if (number >= row[1] && number <= row[2]) {
                if (d.SubtotalBounds[nn][1] == 0)
                    d.SubtotalBounds[nn][1] = i;
                d.SubtotalBounds[nn][2] = i;
                for (size_t c = 1; c <= 3; ++c)
                    d.SubtotalTotals[nn][c] += amounts[c];
            }
        }
        if (number >= revenueFrom) {
            d.NetResultTotal += account.Balance;
            d.NetResultPreClosingTotal += account.PreClosingBalance;
        }
    }

    for (int k = 1; k <= std::clamp(setup.DepartmentCount, 0, 3); ++k) {
        if (d.IncomeSummaryIndexes[static_cast<size_t>(k)] == 0 || d.InventoryIndexes[static_cast<size_t>(k)] == 0)
            d.DepartmentAccountsComplete = false;
    }
    return d;
}

namespace
{

// One build: the frame's flags, the row state and the line writers, over
// the report window's table.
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
    Money monthAmount, currentAmount, previousAmount;
    Money monthBase, currentBase, previousBase;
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

    // Bodies.
    void incomeStatement();
    void balanceSheet();
    ReportResult equityStatement();
    void budgetReport();
    void writeBudgetLine(Money budget, Money actual);
    Money writeBudgetAccounts(int listClass);
    void ratioAnalysis();
    void cashFlows();
};

void StatementBuild::writeRow()
{
    r.CellTexts[1] = rowLabel;
    for (int k = 2; k <= std::max(columnCount(), 5); ++k)
        r.CellTexts[static_cast<size_t>(k)] = cell(k);
    if (lineAccount > 0) {
        r.DrillAccount = lineAccount;
        r.DrillColumn = drillColumn;
    }
    r.AddReportRow();
    for (int k = 3; k < std::max(columnCount(), 5); ++k)
        cell(k).clear();
}

void StatementBuild::formatAndWriteRow()
{
    for (int k = 2; k <= std::max(columnCount(), 5); ++k) {
        QString& text = cell(k);
        text = FormatMoney(text, width(k));
        if (showZeroCents && k <= columnCount() && column(k).value == StatementValue::Current && text.endsWith(u' '))
            text = text.left(text.size() - 3) + u".00"_s;
    }
    if (!skipRowWrite)
        writeRow();
    skipRowWrite = false;
}

void StatementBuild::writeAmountLine()
{
    skipRowWrite = false;
    if (layout.innerOuter()) {
        // An account's amount stands in the inner column, a total in the outer.
        if (innerColumn) {
            previousAmount = Money();
            if (isIncomeSummary(lineAccount)) {
                skipRowWrite = true;
                currentAmount = Money();
            }
        } else {
            currentAmount = Money();
        }
        if (currentAmount.isZero() && hideZeroLine)
            skipRowWrite = true;
    }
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
        case StatementValue::Inner:
            text = shown(currentAmount);
            drillColumn = k;
            break;
        case StatementValue::CurrentPercent:
            text = percent(currentAmount, currentBase);
            break;
        case StatementValue::Previous:
        case StatementValue::Outer:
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
    if (first == 0)
        return;
    innerColumn = true;
    const bool grossProfitStatement = layout.body == StatementBody::GrossProfit;
    // An analysis lists an account that had a balance in the previous period only.
    const bool previousShown = layout.shows(StatementValue::Previous);
    const bool departmentStatement = grossProfitStatement && departmentSlot != 4;
    for (int a = first; a <= last; ++a) {
        const Account& acct = account(a);
        const bool included = !grossProfitStatement || departmentSlot == 4
            || static_cast<int>(ValText(acct.Department.view())) == departmentSlot;
        if (included) {
            rowLabel = acct.Title.str();
            monthAmount = d.MonthActivity[static_cast<size_t>(a)];
            currentAmount = acct.Balance;
            previousAmount = acct.PreClosingBalance;
            if (listClass == ClassCapital && isIncomeSummary(a)) {
                currentAmount = Money();
                previousAmount = Money();
            }
            if (!currentAmount.isZero() || (previousShown && !previousAmount.isZero())) {
                lineAccount = a;
                writeAmountLine();
                lineAccount = 0;
            }
        }
        if (departmentStatement)
            continue;
        for (int n = 1; n <= SubtotalsShown; ++n) {
            const auto nn = static_cast<size_t>(n);
            if (d.SubtotalBounds[nn][2] != a || d.SubtotalTotals[nn][3].isZero())
                continue;
            writeSingleRule();
            rowLabel = c.Setup.Subtotals[nn][3];
            setAmounts(d.SubtotalTotals[nn][1], d.SubtotalTotals[nn][3], d.SubtotalTotals[nn][2]);
            writeAmountLine();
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
    monthAmount += ct(ClassRevenue, 1, departmentSlot);
    currentAmount += ct(ClassRevenue, 3, departmentSlot);
    previousAmount += ct(ClassRevenue, 2, departmentSlot);
    grossProfit = { monthAmount, currentAmount, previousAmount };
    writeAmountLine();
}

void StatementBuild::layOut(const std::vector<StatementColumn>& columns)
{
    r.GridColumnCount = static_cast<int>(columns.size());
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
        if (!trimBlanks(first).isEmpty() && !trimBlanks(second).isEmpty())
            head = first + u'\n' + second;
        else if (!first.isEmpty())
            head = first;
        else
            head = second;
        headingRows = 6;
    }
}

void StatementBuild::freezeStatementHeading()
{
    int fixed = headingRows;
    if (r.rowCount() < fixed)
        fixed = 4;
    if (r.rowCount() <= fixed)
        r.setRowCount(fixed + 1);
    r.setFixedRows(fixed);
}

ReportResult StatementBuild::run()
{
    layOut(statementFrameColumns());
    r.redraw = false;
    headingRows = 4;

    // Family and mode. The codes of each family are its own, so the code
    // decides; a code outside both ranges keeps the requested family.
    const int code = r.run.ReportCode;
    int family = r.run.ReportFamily;
    if (code >= ReportStatementFirst && code <= ReportStatementLast)
        family = 4;
    else if (code >= ReportAnalysisFirst && code <= ReportAnalysisLast)
        family = 5;
    else if (family != 5)
        family = 4;
    int mode = r.StatementMode;
    const int accountingSystem = c.Setup.AccountingSystemCode;
    const bool fiscal = accountingSystem == StandardFiscal || accountingSystem == VoucherFiscal;
    const int organization = c.Setup.OrganizationCode;
    // A partnership has no equity statement: its fourth statement is the budget report.
    if (family == 4 && mode == 4 && (organization == PartnershipEqual || organization == PartnershipUnequal)) {
        mode = 5;
        r.StatementMode = 5;
    }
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
        dateLine = u"For Periods Ended "_s + AlignClosingYear(c.ClosingDate, c.RunDate) + u" and "_s + c.RunDate;
        break;
    }

    if (layout.body == StatementBody::Budget) {
        layOut(layout.columns);
        budgetReport();
        return ReportResult::shown();
    }

    // An analysis compares two periods: it needs a period-end closing.
    if (family == 5 && (c.ClosingDate.isEmpty() || c.ClosingDate.startsWith(u' ')))
        return ReportResult::close(AnalysisRefusal);

    r.ScheduleText.clear();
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
        return equityStatement();
    case StatementBody::CashFlows:
        cashFlows();
        r.FinishReportDisplay();
        break;
    case StatementBody::Budget:
    case StatementBody::None:
        r.FinishReportDisplay();
        break;
    }
    return ReportResult::shown();
}

void StatementBuild::incomeStatement()
{
    const bool grossProfitStatements = layout.body == StatementBody::GrossProfit;
    const int business = c.Setup.BusinessTypeCode;
    for (int k = 1; k <= statementCount; ++k) {
        departmentSlot = 4;
        QString heading = title;
        if (grossProfitStatements) {
            departmentSlot = k <= c.Setup.DepartmentCount ? std::clamp(k, 1, 3) : 4;
            heading = departmentSlot == 4 ? u"Consolidated Gross Profit Statement"_s
                                          : u"Gross Profit Statement Department "_s + QString::number(k);
        }
        const int slot = departmentSlot;
        setColumnHeadings();
        r.AddReportHeading(dateLine, heading, r.RowCounter);
        freezeStatementHeading();

        lineSign = -1;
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
        grossProfit = { monthAmount, currentAmount, previousAmount };

        if (business == Merchandising) {
            r.AddSectionHeading(captions[2], 2);
            lineSign = 1;
            Money inventoryCurrent, inventoryPrevious, summaryMonth, summaryCurrent, summaryPrevious;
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
            setAmounts(-inventoryCurrent, -inventoryCurrent, -inventoryPrevious);
            writeLine(captions[5], 1);
            writeSingleRule();
            innerColumn = true;
            setAmounts(summaryMonth + ct(ClassCost, 1, slot), summaryCurrent + ct(ClassCost, 3, slot),
                summaryPrevious + ct(ClassCost, 2, slot));
            writeLine(captions[2], 1);
            innerColumn = true;
            writeGrossProfit();
        } else if (business == MerchandisingWithCostAccount && !ct(ClassCost, 3).isZero()) {
            // A gross profit statement takes its own department's cost accounts.
            const int costSlot = grossProfitStatements ? slot : 4;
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
    if (grossProfitStatements)
        r.setFixedRows(0);
    r.FinishReportDisplay();
}

void StatementBuild::balanceSheet()
{
    // A statement puts a total in its outer column; an analysis shows its
    // current and previous amounts.
    const bool analysis = !layout.innerOuter();
    setColumnHeadings();
    r.AddReportHeading(dateLine, title, r.RowCounter);
    r.setFixedRows(4);

    lineSign = 1;
    r.AddSectionHeading(u"Assets"_s, 1);
    ++r.RowCounter;
    currentBase = ct(ClassAssets, 3);
    previousBase = ct(ClassAssets, 2);
    // A total goes to the outer column of the statement; the analyses show
    // its current and previous amounts.
    const auto writeTotal = [this, analysis](const QString& label, Money current, Money previous, int sign) {
        innerColumn = false;
        setAmounts(Money(), analysis ? current : Money(), analysis ? previous : current);
        writeLine(label, sign);
    };
    writeClassAccounts(ClassAssets);
    writeSingleRule();
    writeTotal(u"Total Assets"_s, ct(ClassAssets, 3), ct(ClassAssets, 2), 1);
    writeDoubleRule();

    r.AddSectionHeading(u"Liabilities"_s, 2);
    lineSign = -1;
    writeClassAccounts(ClassLiabilities);
    writeSingleRule();
    writeTotal(u"Total Liabilities"_s, ct(ClassLiabilities, 3), ct(ClassLiabilities, 2), -1);

    const int organization = c.Setup.OrganizationCode;
    const QString equity = organization == PartnershipEqual ? u"Owners' Equity"_s
        : organization == Corporation                       ? u"Stockholders' Equity"_s
                                                            : u"Owner's Equity"_s;
    r.AddSectionHeading(equity, 2);
    lineSign = -1;
    writeClassAccounts(ClassCapital);

    innerColumn = true;
    hideZeroLine = !analysis;
    setAmounts(Money(), d.NetResultTotal, d.NetResultPreClosingTotal);
    writeLine(u"Net Income"_s, -1);
    hideZeroLine = false;

    writeSingleRule();
    const Money equityCurrent = ct(ClassCapital, 3) + d.NetResultTotal - d.IncomeSummaryTotal;
    const Money equityPrevious = ct(ClassCapital, 2) + d.NetResultPreClosingTotal - d.IncomeSummaryPreClosingTotal;
    writeTotal(u"Total "_s + equity, equityCurrent, equityPrevious, -1);
    if (analysis) {
        writeSingleRule();
    } else {
        rowLabel.clear();
        cell(layout.columnOf(StatementValue::Inner)).clear();
        cell(layout.columnOf(StatementValue::Outer)) = singleRule;
        writeRow();
    }
    writeTotal(u"Total Liabilities & Equity"_s, ct(ClassLiabilities, 3) + equityCurrent,
        ct(ClassLiabilities, 2) + equityPrevious, -1);
    writeDoubleRule();
    r.RestorePosition = -1;
    r.FinishReportDisplay();
}

ReportResult StatementBuild::equityStatement()
{
    r.AddReportHeading(dateLine, title, r.RowCounter);
    r.setFixedRows(4);

    const auto& appropriations = c.Setup.AppropriationAccounts;
    const auto isAppropriation = [&appropriations](const Account& a, int k) {
        const QString number = trimBlanksRight(a.Number.view());
        return !number.isEmpty() && number == trimBlanksRight(appropriations[static_cast<size_t>(k)]);
    };
    const int capitalFirst = d.ClassBounds[ClassCapital][1];
    const int capitalLast = d.ClassBounds[ClassCapital][2];
    bool hasAppropriations = false;
    for (int i = capitalFirst; i >= 1 && i <= capitalLast; ++i) {
        for (int k = 1; k <= 3; ++k)
            hasAppropriations = hasAppropriations || isAppropriation(account(i), k);
    }

    const auto line = [this](const QString& label, Money amount) {
        rowLabel = label;
        lineSign = 1;
        currentAmount = amount;
        writeAmountLine();
    };
    const auto ruleRow = [this](const QString& rule) {
        rowLabel.clear();
        cell(layout.columnOf(StatementValue::Current)) = rule;
        writeRow();
    };

    // The statement explains how equity moved during the period, so it reads
    // every balance as it stood before the closing entries: once they are
    // posted, the closed income and drawing sit in the capital account, and
    // the statement would lose its net income line and stop footing (and a
    // later investment would carry the closed result along with it). Taking
    // each account's closing lines ("Clo.Ent.") out of its balance gives the
    // same rows after closing as before, and a later investment shows alone.
    QHash<QString, Money> closingLines;
    for (const JournalLine& l : c.JournalLines) {
        if (trimBlanks(l.Reference.view()).toUpper() == u"CLO.ENT."_s)
            closingLines[l.AccountNumber.trimmed()] += l.Amount;
    }
    const auto balanceBeforeClosing
        = [&closingLines](const Account& a) { return a.Balance - closingLines.value(a.Number.trimmed()); };
    // The net result as CollectBalances totals it (the income summaries and
    // every account from revenue on), before the closing entries.
    Money netResult = d.NetResultTotal;
    for (int i = 1; i <= c.AccountCount(); ++i) {
        const Account& a = account(i);
        const Money closed = closingLines.value(a.Number.trimmed());
        for (int k = 1; k <= 3; ++k) {
            if (d.IncomeSummaryIndexes[static_cast<size_t>(k)] == i)
                netResult -= closed;
        }
        if (a.Number.view() >= c.Setup.ClassRanges[ClassRevenue][1])
            netResult -= closed;
    }

    Money appropriatedTotal, appropriatedChange;
    if (c.Setup.OrganizationCode == Corporation && hasAppropriations) {
        r.AddSectionHeading(u"Appropriated"_s, 2);
        for (int i = capitalFirst; i <= capitalLast; ++i) {
            const Account& a = account(i);
            for (int k = 1; k <= 3; ++k) {
                if (!isAppropriation(a, k))
                    continue;
                if (!a.BeginningBalance.isZero()) {
                    line(a.Title.str(), -a.BeginningBalance);
                    appropriatedTotal += a.BeginningBalance;
                }
                const Money balance = balanceBeforeClosing(a);
                if (balance != a.BeginningBalance) {
                    const Money change = balance - a.BeginningBalance;
                    line(trimBlanksRight(a.Title.view()) + (-change > Money() ? u" (Additional)"_s : u" (Reduction)"_s),
                        -change);
                    appropriatedTotal += change;
                    appropriatedChange += change;
                }
            }
        }
        ruleRow(singleRule);
        line(u"Retained Earnings Appropriated"_s, -appropriatedTotal);
        r.AddSectionHeading(u"Unappropriated"_s, 2);
    } else {
        ++r.RowCounter;
    }

    if (d.CapitalIndex == 0)
        return ReportResult::close(CapitalMissing);
    const Account& capital = account(d.CapitalIndex);
    const Money capitalBalance = balanceBeforeClosing(capital);
    const QString capitalTitle = trimBlanksRight(capital.Title.view());
    showZeroCents = true;
    line(capitalTitle + u" (Beg. of Period)"_s, -capital.BeginningBalance);
    showZeroCents = false;

    Money deductions;
    const auto deductionLine = [&](int index) {
        const Money balance = balanceBeforeClosing(account(index));
        if (balance.isZero())
            return;
        line(account(index).Title.str(), -balance);
        deductions += balance;
    };
    if (d.DrawingIndex != 0)
        deductionLine(d.DrawingIndex);
    if (d.StockDividendsIndex != 0 && d.StockDividendsIndex != d.DrawingIndex)
        deductionLine(d.StockDividendsIndex);
    for (int k = 1; k <= 3; ++k) {
        const QString number = trimBlanks(appropriations[static_cast<size_t>(k)]);
        if (number.isEmpty())
            continue;
        for (int i = 1; i <= c.AccountCount(); ++i) {
            const Account& a = account(i);
            if (a.Number.trimmed() != number)
                continue;
            const Money change = balanceBeforeClosing(a) - a.BeginningBalance;
            if (!change.isZero()) {
                line(u"Transfer "_s + trimBlanksRight(a.Title.view()), change);
                deductions += change;
            }
            break;
        }
    }

    // With the closing lines taken out, the capital account's closing total
    // is its beginning balance: what else moved it is additional investment.
    const Money closingTotal = capital.BeginningBalance;
    if (closingTotal != capitalBalance + appropriatedChange)
        line(u"Additional Investment"_s, -(capitalBalance + appropriatedChange - capital.BeginningBalance));

    line(u"Net Income"_s, -netResult);
    ruleRow(singleRule);
    if (!appropriatedChange.isZero()) {
        line(u"Retained Earnings Unappropriated"_s, -(capitalBalance + deductions + netResult - appropriatedChange));
        ruleRow(singleRule);
    }
    line(capitalTitle + u" (End of Period)"_s,
        -(capitalBalance + deductions + netResult - appropriatedChange + appropriatedTotal));
    ruleRow(doubleRule);
    r.FinishReportDisplay();
    return ReportResult::shown();
}

void StatementBuild::writeBudgetLine(Money budget, Money actual)
{
    budgetAmount = budget;
    actualAmount = actual;
    writeAmountLine();
}

Money StatementBuild::writeBudgetAccounts(int listClass)
{
    Money total;
    const auto& range = c.Setup.ClassRanges[static_cast<size_t>(listClass)];
    const QString from = trimBlanksRight(range[1]);
    const QString to = trimBlanksRight(range[2]);
    for (const Account& a : c.Accounts) {
        const QString number = trimBlanksRight(a.Number.view());
        if (number < from || number > to)
            continue;
        rowLabel = a.Title.str();
        total += a.Budget;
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
    lineSign = -1;
    rowLabel = u"Operating Revenue"_s;
    Money runningBudget = c.TotalRevenueBudget;
    Money runningActual = -ct(ClassRevenue, 3);
    writeBudgetLine(runningBudget, runningActual);

    const int business = c.Setup.BusinessTypeCode;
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
        runningBudget = c.TotalRevenueBudget - c.CostOfSalesBudget;
        runningActual = runningActual - costActual;
        writeBudgetLine(runningBudget, runningActual);
        writeSingleRule();
    }

    lineSign = 1;
    r.AddSectionHeading(u"Operating Expenses"_s, 2);
    const Money expenseBudget = writeBudgetAccounts(ClassExpenses);
    writeSingleRule();
    rowLabel = captions[7];
    writeBudgetLine(expenseBudget, ct(ClassExpenses, 3));
    writeSingleRule();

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

// Ratio values and their four display forms.
Money divideRatio(Money numerator, Money divisor)
{
    if (divisor.isZero())
        return Money();
    return moneyOfDouble(numerator.toDouble() / divisor.toDouble());
}

Money averageOf(Money a, Money b)
{
    return moneyOfDouble((a.toDouble() + b.toDouble()) / 2.0);
}

QString percentForm(Money quotient)
{
    return FormatMoney(rounded(quotient.times(100)), 10) + u'%';
}

QString timesForm(Money quotient)
{
    return FormatMoney(quotient, 10) + u" times"_s;
}

QString daysForm(Money roundedQuotient)
{
    const Money days = divideRatio(Money::fromUnits(365), roundedQuotient);
    return QString::number(days.raw() / Money::Scale).rightJustified(10, u' ') + u" days"_s;
}

QString moneyForm(Money amount)
{
    QString text = FormatMoney(amount, 10);
    const qsizetype blank = text.lastIndexOf(u' ');
    if (blank >= 0)
        text[blank] = u'$';
    return text;
}

void StatementBuild::ratioAnalysis()
{
    // Capital without the income summary accounts.
    Money capitalCurrent = ct(ClassCapital, 3);
    Money capitalPrevious = ct(ClassCapital, 2);
    for (int k = 1; k <= 3; ++k) {
        if (const int i = d.IncomeSummaryIndexes[static_cast<size_t>(k)]) {
            capitalCurrent -= account(i).Balance;
            capitalPrevious -= account(i).PreClosingBalance;
        }
    }

    r.AddReportHeading(dateLine, title, r.RowCounter);
    r.setFixedRows(4);

    const Money shares = MoneyFromText(r.options.frmRatio.txtShares);
    const Money price = MoneyFromText(r.options.frmRatio.txtPrice);
    const Money net = d.NetResultTotal;
    const Money netPrevious = d.NetResultPreClosingTotal;
    const Money assets = ct(ClassAssets, 3);
    const Money assetsPrevious = ct(ClassAssets, 2);
    const Money liabilities = ct(ClassLiabilities, 3);
    const Money revenue = ct(ClassRevenue, 3);

    const auto trimmedIn = [](const QString& number, const QString& from, const QString& to) {
        return number >= trimBlanks(from) && number <= trimBlanks(to);
    };
    const auto inClass = [&](const Account& a, int accountClass) {
        const auto& range = c.Setup.ClassRanges[static_cast<size_t>(accountClass)];
        return trimmedIn(a.Number.trimmed(), range[1], range[2]);
    };
    const auto upperTitle = [](const Account& a) { return a.Title.str().toUpper(); };
    // The first capital account whose title holds both words, both periods together.
    const auto capitalByWords = [&](const QString& w1, const QString& w2) {
        for (const Account& a : c.Accounts) {
            if (inClass(a, ClassCapital) && upperTitle(a).contains(w1) && upperTitle(a).contains(w2))
                return a.Balance + a.PreClosingBalance;
        }
        return Money();
    };
    // The current balances of the accounts in the first subtotal row whose title holds a word.
    const auto subtotalRow = [&](const QStringList& words) {
        for (int n = 1; n <= 9; ++n) {
            const QString rowTitle = c.Setup.Subtotals[static_cast<size_t>(n)][3].toUpper();
            for (const QString& w : words) {
                if (rowTitle.contains(w))
                    return n;
            }
        }
        return 0;
    };
    const auto subtotalBalance = [&](int n) {
        Money sum;
        if (n == 0)
            return sum;
        const auto& row = c.Setup.Subtotals[static_cast<size_t>(n)];
        for (const Account& a : c.Accounts) {
            if (trimmedIn(a.Number.trimmed(), row[1], row[2]))
                sum += a.Balance;
        }
        return sum;
    };

    const auto ratioLine = [this](const QString& name, const QString& value) {
        rowLabel.clear();
        cell(2) = name;
        cell(3) = value;
        writeRow();
    };

    r.AddSectionHeading(u"Earnings Performance Analysis"_s, 2);
    const Money averageAssets = averageOf(assetsPrevious, assets);
    ratioLine(u"Rate Earned on Average Total Assets"_s, percentForm(divideRatio(-net, averageAssets)));
    ratioLine(u"Rate Earned on Average Stockholders' Equity"_s,
        percentForm(divideRatio(net, averageOf(capitalPrevious + netPrevious, capitalCurrent + net))));
    const Money preferredDividends = capitalByWords(u"PRE"_s, u"DIV"_s);
    const Money preferredStock = capitalByWords(u"PR"_s, u"ST"_s);
    const Money commonEquity = moneyOfDouble(
        (capitalPrevious + netPrevious + capitalCurrent + net + preferredDividends - preferredStock).toDouble() / 2.0);
    ratioLine(u"Rate Earned on Average Common Stockholders' Equity"_s,
        percentForm(divideRatio(net + preferredDividends, commonEquity)));
    ratioLine(u"Rate Earned on Net Sales"_s, percentForm(divideRatio(net, revenue)));
    const Money earningsPerShare = rounded(divideRatio(-net, shares));
    ratioLine(u"Earnings Per Share"_s, moneyForm(earningsPerShare));
    ratioLine(u"Price-Earnings Ratio"_s, timesForm(rounded(divideRatio(price, earningsPerShare))));
    const Money longTermInvestments = subtotalBalance(subtotalRow({ u"LONG-TERM INV"_s, u"LONG TERM INV"_s }));
    ratioLine(u"Ratio of Net Sales to Assets"_s,
        FormatMoney(rounded(divideRatio(-ct(ClassRevenue, 2), averageAssets - longTermInvestments)), 10) + u'%');
    Money dividends;
    const QString dividendsNumber = trimBlanks(c.Setup.RequiredAccounts[RaDrawing]);
    for (const Account& a : c.Accounts) {
        if (a.Number.trimmed() == dividendsNumber)
            dividends = a.Balance;
    }
    const Money dividendsPerShare = shares > Money() ? divideRatio(dividends, shares) : Money();
    ratioLine(u"Dividend Yield"_s, percentForm(divideRatio(dividendsPerShare, price)));

    r.AddSectionHeading(u"Efficiency Analysis"_s, 2);
    Money receivablesAverage;
    if (d.ReceivablesIndex != 0)
        receivablesAverage
            = averageOf(account(d.ReceivablesIndex).Balance, account(d.ReceivablesIndex).PreClosingBalance);
    const Money receivablesTurnover = rounded(divideRatio(-revenue, receivablesAverage));
    ratioLine(u"Accounts Receivable Turnover Ratio"_s, timesForm(receivablesTurnover));
    ratioLine(u"Average Days for Payment"_s, daysForm(receivablesTurnover));
    Money costOfSales = ct(ClassCost, 3);
    Money inventorySum;
    for (int k = 1; k <= 3; ++k) {
        if (const int i = d.IncomeSummaryIndexes[static_cast<size_t>(k)])
            costOfSales += account(i).Balance;
        if (const int i = d.InventoryIndexes[static_cast<size_t>(k)])
            inventorySum += account(i).Balance + account(i).PreClosingBalance;
    }
    const Money inventoryTurnover = rounded(divideRatio(costOfSales, moneyOfDouble(inventorySum.toDouble() / 2.0)));
    ratioLine(u"Merchandise Inventory Turnover Ratio"_s, timesForm(inventoryTurnover));
    ratioLine(u"Average Number of Days Sales in Merch. Inv."_s, daysForm(inventoryTurnover));

    r.AddSectionHeading(u"Short-Term Financial Strength"_s, 2);
    const Money currentAssets = assets - d.LongTermAssetsTotal;
    const Money currentLiabilities = liabilities - d.LongTermLiabilitiesTotal;
    ratioLine(u"Working Capital"_s, moneyForm(currentAssets + currentLiabilities));
    ratioLine(u"Current Ratio"_s, timesForm(rounded(divideRatio(currentAssets, -currentLiabilities))));
    Money quickAssets;
    if (d.ReceivablesIndex != 0 && d.CashIndex != 0)
        quickAssets = account(d.ReceivablesIndex).Balance + account(d.CashIndex).Balance;
    ratioLine(u"Acid-Test Ratio"_s, timesForm(rounded(divideRatio(quickAssets, -currentLiabilities))));
    Money interestExpense, incomeTax;
    for (const Account& a : c.Accounts) {
        if (upperTitle(a).contains(u"INTEREST EXPENSE"_s))
            interestExpense = a.Balance;
        if (inClass(a, ClassIncomeTax) && upperTitle(a).contains(u"INCOME TAX"_s))
            incomeTax = a.Balance;
    }
    ratioLine(u"Number of Times Interest Charges Earned"_s,
        timesForm(rounded(divideRatio((net - incomeTax).abs(), interestExpense))));

    r.AddSectionHeading(u"Long-Term Financial Strength Analysis"_s, 2);
    ratioLine(u"Debt Ratio"_s, percentForm(divideRatio(-liabilities, assets)));
    ratioLine(u"Equity Ratio"_s, percentForm(divideRatio(-(capitalCurrent + net), assets)));
    ratioLine(u"Equity Per Share"_s, moneyForm(rounded(divideRatio(-(capitalCurrent + net), shares))));
    Money fixedAssets, longTermLiabilities;
    if (const int row = subtotalRow({ u"FIXED ASSETS"_s, u"PLANT ASSETS"_s })) {
        fixedAssets = subtotalBalance(row);
        const QString from = trimBlanks(c.Setup.ExtendedRanges[2][1]);
        const QString& to = c.Setup.ExtendedRanges[2][2];
        for (const Account& a : c.Accounts) {
            const QString number = a.Number.trimmed();
            if (number >= from && number <= to)
                longTermLiabilities += a.Balance;
        }
    }
    ratioLine(u"Fixed Assets to Long-Term Liabilities"_s, percentForm(divideRatio(fixedAssets, -longTermLiabilities)));
    r.FinishReportDisplay();
}

void StatementBuild::cashFlows()
{
    r.AddReportHeading(dateLine, r.ReportTitle, r.RowCounter);
    --r.RowCounter;
    r.setFixedRows(4);

    const auto row = [this](const QString& label, const QString& second, const QString& third) {
        r.CellTexts[1] = label;
        r.CellTexts[2] = second;
        r.CellTexts[3] = third;
        r.AddReportRow();
    };
    const auto amountRow = [&row](const QString& label, Money second, Money third) {
        row(label, FormatMoney(second, 11), FormatMoney(third, 11));
    };

    const CompanySetup& setup = c.Setup;
    const auto& ranges = setup.ClassRanges;
    const QString longAssetsFrom = padded6(setup.ExtendedRanges[1][1]);
    const QString longAssetsTo = padded6(setup.ExtendedRanges[1][2]);
    const QString longLiabilitiesFrom = padded6(setup.ExtendedRanges[2][1]);
    const QString longLiabilitiesTo = padded6(setup.ExtendedRanges[2][2]);
    const QString& upper
        = setup.OrganizationCode == Corporation ? ranges[ClassIncomeTax][2] : ranges[ClassOtherExpenses][2];
    // Every bound is part of its range.
    const auto inActivity = [&](const QString& n, int activity) {
        switch (activity) {
        case 0:
            return (n >= ranges[ClassAssets][1] && n < longAssetsFrom)
                || (n >= ranges[ClassLiabilities][1] && n < longLiabilitiesFrom)
                || (n >= ranges[ClassRevenue][1] && n <= upper);
        case 1:
            return n >= longAssetsFrom && n <= longAssetsTo;
        default:
            return (n >= longLiabilitiesFrom && n <= longLiabilitiesTo)
                || (n >= ranges[ClassCapital][1] && n <= ranges[ClassCapital][2]);
        }
    };

    const std::array<QString, 3> activities { u"Operating Activities"_s, u"Investing Activities"_s,
        u"Financing Activities"_s };
    Money allReceived, allPaid;
    for (int act = 0; act < 3; ++act) {
        r.AddSectionHeading(u"Cash Flows from "_s + activities[static_cast<size_t>(act)], 2);
        Money received, paid;
        for (int pass = 0; pass < 2; ++pass) {
            const auto& flows = pass == 0 ? d.CashInByAccount : d.CashOutByAccount;
            Money& total = pass == 0 ? received : paid;
            for (int i = 1; i <= c.AccountCount(); ++i) {
                const Money amount = flows[static_cast<size_t>(i)];
                if (amount.isZero() || !inActivity(account(i).Number.str(), act))
                    continue;
                amountRow(account(i).Title.str(), amount, Money());
                total += amount;
            }
            if (!total.isZero()) {
                row(QString(), singleRule, QString());
                amountRow(pass == 0 ? u"Total Cash Received"_s : u"Total Cash Paid"_s, Money(), total);
            }
            if (pass == 0 && act == 0)
                ++r.RowCounter;
        }
        row(QString(), QString(), singleRule);
        amountRow(u"Net Cash Flow from "_s + activities[static_cast<size_t>(act)], Money(), received - paid);
        allReceived += received;
        allPaid += paid;
    }
    row(QString(), QString(), singleRule);
    amountRow(u"Net"_s + (allPaid > allReceived ? u" Decrease "_s : u" Increase "_s) + u"in Cash"_s, Money(),
        allReceived - allPaid);
    // The cash account is the last one of the cash number.
    int cashIndex = 0;
    for (int i = 1; i <= c.AccountCount(); ++i) {
        if (account(i).Number.view() == setup.RequiredAccounts[RaCash])
            cashIndex = i;
    }
    amountRow(u"Cash at Beginning of Year"_s, Money(), cashIndex ? account(cashIndex).BeginningBalance : Money());
    row(QString(), QString(), singleRule);
    amountRow(u"Cash at End of Year"_s, Money(), cashIndex ? account(cashIndex).Balance : Money());
    row(QString(), QString(), doubleRule);
}

} // namespace

ReportResult BuildFinancialStatement(ReportContext& r)
{
    return BuildStatementWithLayouts(r, standardStatementLayouts());
}

ReportResult BuildStatementWithLayouts(ReportContext& r, const StatementLayouts& layouts)
{
    StatementBuild build(r, layouts);
    return build.run();
}

void addStatementBuilders(ReportBuilderRegistry& registry)
{
    registry.add(ReportStatementFirst, ReportStatementLast, BuildFinancialStatement);
    registry.add(ReportAnalysisFirst, ReportAnalysisLast, BuildFinancialStatement);
}

} // namespace corvana
