// The statements' layout tables.
#include "reports/statements/StatementLayouts.h"

namespace corvana
{

using namespace Qt::StringLiterals;

namespace
{

using V = StatementValue;
using Columns = std::vector<StatementColumn>;

StatementColumn caption(int width = 33)
{
    return { width, AlignLeft, {}, V::Caption };
}

// The monthly and yearly amounts with their shares of revenue.
const Columns& monthAndYear()
{
    static const Columns columns {
        caption(),
        { 12, AlignRight, { u"Monthly"_s, u"Amount"_s }, V::Month },
        { 12, AlignRight, { u"Monthly"_s, u"Percent"_s }, V::MonthPercent },
        { 13, AlignRight, { u"Yearly"_s, u"Amount"_s }, V::Current },
        { 12, AlignRight, { u"Yearly"_s, u"Percent"_s }, V::CurrentPercent },
    };
    return columns;
}

// A fiscal statement: the amounts in the account column, a second column
// beside it, both rules under the account column.
Columns fiscal(StatementValue second)
{
    return {
        caption(),
        { 12, AlignRight, {}, V::Inner, RuleCell::Rule, RuleCell::Rule },
        { 12, AlignRight, {}, second, RuleCell::Empty, RuleCell::Empty },
        { 13, AlignRight, {}, V::Blank, RuleCell::Keep, RuleCell::Keep },
        { 12, AlignRight, {}, V::Blank, RuleCell::Keep, RuleCell::Keep },
    };
}

// The two periods side by side with the change.
const Columns& horizontal()
{
    static const Columns columns {
        caption(),
        { 12, AlignRight, { u"Current"_s, u"Period"_s }, V::Current },
        { 12, AlignRight, { u"Previous"_s, u"Period"_s }, V::Previous },
        { 13, AlignRight, { QString(), u"Change"_s }, V::Change },
        { 12, AlignRight, { QString(), u"Percent"_s }, V::ChangePercent },
    };
    return columns;
}

// The two periods, each with its shares of its base.
const Columns& vertical()
{
    static const Columns columns {
        caption(),
        { 12, AlignRight, { u"Current"_s, u"Amount"_s }, V::Current },
        { 12, AlignRight, { u"Current"_s, u"Percent"_s }, V::CurrentPercent },
        { 13, AlignRight, { u"Previous"_s, u"Amount"_s }, V::Previous },
        { 12, AlignRight, { u"Previous"_s, u"Percent"_s }, V::PreviousPercent },
    };
    return columns;
}

StatementLayouts makeStandard()
{
    using B = StatementBody;
    using D = StatementDateLine;
    using S = StatementSystem;
    StatementLayouts t;
    t.layouts = {
        { 4, 1, S::MonthYear, u"Gross Profit Statements"_s, B::GrossProfit, D::PeriodEnded, monthAndYear() },
        { 4, 1, S::Fiscal, u"Gross Profit Statements"_s, B::GrossProfit, D::PeriodEnded, fiscal(V::Outer) },
        { 4, 2, S::MonthYear, u"Income Statement"_s, B::Income, D::PeriodEnded, monthAndYear() },
        { 4, 2, S::Fiscal, u"Income Statement"_s, B::Income, D::PeriodEnded, fiscal(V::CurrentPercent) },
        { 4, 3, S::Any, u"Balance Sheet"_s, B::BalanceSheet, D::RunDate,
            {
                caption(),
                { 12, AlignRight, {}, V::Inner, RuleCell::Rule, RuleCell::Empty },
                { 12, AlignRight, {}, V::Outer, RuleCell::Empty, RuleCell::Rule },
            } },
        // A corporation's is its retained earnings statement.
        { 4, 4, S::Any, u"Statement of Owner's Equity"_s, B::Equity, D::PeriodEnded,
            {
                caption(43),
                { 12, AlignRight, {}, V::Blank },
                { 12, AlignRight, {}, V::Current },
                { 13, AlignRight, {}, V::Blank },
                { 12, AlignRight, {}, V::Blank },
            } },
        { 4, 5, S::Any, u"Budget Report"_s, B::Budget, D::PeriodEnded,
            {
                caption(),
                { 12, AlignRight, { QString(), u"Budget"_s }, V::Budget },
                { 12, AlignRight, { QString(), u"Actual"_s }, V::Actual },
                { 13, AlignRight, { u"Diff. From"_s, u"Budget"_s }, V::BudgetDifference },
                { 12, AlignRight, { QString(), u"%"_s }, V::BudgetDifferencePercent },
            } },
        { 5, 2, S::Any, u"Income Stmt. Horizontal Analysis"_s, B::Income, D::PeriodsEnded, horizontal() },
        { 5, 3, S::Any, u"Income Stmt. Vertical Analysis"_s, B::Income, D::PeriodsEnded, vertical() },
        { 5, 4, S::Any, u"Balance Sheet Horizontal Analysis"_s, B::BalanceSheet, D::PeriodsEnded, horizontal() },
        { 5, 5, S::Any, u"Balance Sheet Vertical Analysis"_s, B::BalanceSheet, D::PeriodsEnded, vertical() },
        { 5, 6, S::Any, u"Ratio Analysis"_s, B::Ratios, D::PeriodsEnded,
            {
                caption(4),
                { 60, AlignLeft, {}, V::Text },
                { 15, AlignRight, {}, V::Text },
            } },
        { 5, 7, S::Any, u"Statement of Cash Flows"_s, B::CashFlows, D::PeriodEnded,
            {
                caption(35),
                { 15, AlignRight, {}, V::Text },
                { 15, AlignRight, {}, V::Text },
            } },
    };
    return t;
}

} // namespace

int StatementLayout::columnOf(StatementValue value) const
{
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (columns[k].value == value)
            return static_cast<int>(k) + 1;
    }
    return 0;
}

const StatementLayout* StatementLayouts::find(int family, int mode, bool fiscal) const
{
    for (const StatementLayout& layout : layouts) {
        const bool books = layout.system == StatementSystem::Any
            || layout.system == (fiscal ? StatementSystem::Fiscal : StatementSystem::MonthYear);
        if (layout.family == family && layout.mode == mode && books)
            return &layout;
    }
    return nullptr;
}

StatementLayout* StatementLayouts::find(int family, int mode, bool fiscal)
{
    return const_cast<StatementLayout*>(std::as_const(*this).find(family, mode, fiscal));
}

const std::vector<StatementColumn>& statementFrameColumns()
{
    static const Columns columns {
        caption(),
        { 12, AlignRight, {}, V::Blank },
        { 12, AlignRight, {}, V::Blank },
        { 13, AlignRight, {}, V::Blank },
        { 12, AlignRight, {}, V::Blank },
    };
    return columns;
}

const StatementLayouts& standardStatementLayouts()
{
    static const StatementLayouts layouts = makeStandard();
    return layouts;
}

} // namespace corvana
