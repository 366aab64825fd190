// The statements' layout tables.
#include "reports/statements/StatementLayouts.h"

#include <algorithm>

namespace corvana
{

using namespace Qt::StringLiterals;

namespace
{

using V = StatementValue;
using Columns = std::vector<StatementColumn>;

// A left-aligned caption column with no headings, 33 characters wide by default.
StatementColumn caption(int width = 33)
{
    return { width, AlignLeft, {}, V::Caption };
}

// The monthly and yearly amounts with their shares of revenue.
const Columns& monthAndYear()
{
    // Built once and returned by reference, so every layout that uses it shares one table.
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
    // Built afresh on each call. Both rules are drawn under the inner column, the second column is
    // emptied on rule rows, and the last two columns keep their text.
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

// Order matters in this table, because find returns the first entry that matches a family, a mode
// and a system.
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

// Gives the name used in layout fault messages.
QString valueName(StatementValue value)
{
    switch (value) {
    case V::Caption:
        return u"Caption"_s;
    case V::Blank:
        return u"Blank"_s;
    case V::Text:
        return u"Text"_s;
    case V::Month:
        return u"Month"_s;
    case V::MonthPercent:
        return u"MonthPercent"_s;
    case V::Current:
        return u"Current"_s;
    case V::CurrentPercent:
        return u"CurrentPercent"_s;
    case V::Previous:
        return u"Previous"_s;
    case V::PreviousPercent:
        return u"PreviousPercent"_s;
    case V::Change:
        return u"Change"_s;
    case V::ChangePercent:
        return u"ChangePercent"_s;
    case V::Inner:
        return u"Inner"_s;
    case V::Outer:
        return u"Outer"_s;
    case V::Budget:
        return u"Budget"_s;
    case V::Actual:
        return u"Actual"_s;
    case V::BudgetDifference:
        return u"BudgetDifference"_s;
    case V::BudgetDifferencePercent:
        return u"BudgetDifferencePercent"_s;
    }
    return QString();
}

} // namespace

StatementForm StatementLayout::form() const
{
    // A layout with an inner and an outer column counts as two columns in either family. Otherwise
    // family 5 means two periods and any other family one period.
    if (innerOuter())
        return StatementForm::TwoColumns;
    return family == 5 ? StatementForm::TwoPeriods : StatementForm::OnePeriod;
}

const std::vector<StatementValue>& statementFills(StatementBody body, StatementForm form)
{
    using B = StatementBody;
    using F = StatementForm;
    struct Fills {
        StatementBody body;
        StatementForm form;
        std::vector<StatementValue> values;
    };
    // The gross profit and income statements carry every line's month,
    // current and previous amounts with their shares of revenue; a statement
    // of two columns puts each line in the inner one (the outer stays empty)
    // beside its share of revenue.
    static const std::vector<StatementValue> incomeOnePeriod { V::Month, V::MonthPercent, V::Current,
        V::CurrentPercent };
    static const std::vector<StatementValue> incomeTwoPeriods { V::Month, V::MonthPercent, V::Current,
        V::CurrentPercent, V::Previous, V::PreviousPercent, V::Change, V::ChangePercent };
    static const std::vector<StatementValue> incomeTwoColumns { V::Inner, V::Outer, V::CurrentPercent };
    static const std::vector<Fills> table {
        { B::GrossProfit, F::OnePeriod, incomeOnePeriod },
        { B::GrossProfit, F::TwoColumns, incomeTwoColumns },
        { B::Income, F::OnePeriod, incomeOnePeriod },
        { B::Income, F::TwoPeriods, incomeTwoPeriods },
        { B::Income, F::TwoColumns, incomeTwoColumns },
        // The balance sheet lists accounts and totals of the period in two
        // columns; its analyses show both periods with their shares of the
        // total assets. It keeps no month.
        { B::BalanceSheet, F::TwoColumns, { V::Inner, V::Outer } },
        { B::BalanceSheet, F::TwoPeriods,
            { V::Current, V::CurrentPercent, V::Previous, V::PreviousPercent, V::Change, V::ChangePercent } },
        // The equity statement's lines carry one amount each.
        { B::Equity, F::OnePeriod, { V::Current } },
        { B::Budget, F::OnePeriod, { V::Budget, V::Actual, V::BudgetDifference, V::BudgetDifferencePercent } },
        // The ratios and the cash flows write their own text.
        { B::Ratios, F::TwoPeriods, { V::Text } },
        { B::CashFlows, F::TwoPeriods, { V::Text } },
    };
    static const std::vector<StatementValue> none;
    // The table is searched in order. A body and form pair that is not listed gets the empty list,
    // so every column of that layout that is not Blank is reported as a fault.
    for (const Fills& fills : table) {
        if (fills.body == body && fills.form == form)
            return fills.values;
    }
    return none;
}

QStringList statementLayoutFaults(const StatementLayout& layout)
{
    QStringList faults;
    const std::vector<StatementValue>& fills = statementFills(layout.body, layout.form());
    for (std::size_t k = 0; k < layout.columns.size(); ++k) {
        const StatementValue value = layout.columns[k].value;
        // The first column must be Caption. Every other column must be Blank or one of the values
        // that the statement fills.
        const bool sound = k == 0 ? value == V::Caption
                                  : value == V::Blank || std::find(fills.begin(), fills.end(), value) != fills.end();
        if (!sound)
            faults << u"%1 (%2, %3), column %4: %5"_s.arg(layout.title)
                          .arg(layout.family)
                          .arg(layout.mode)
                          .arg(k + 1)
                          .arg(k == 0 ? u"the captions' column shows "_s + valueName(value)
                                      : valueName(value) + u" is not filled by this statement"_s);
    }
    return faults;
}

int StatementLayout::columnOf(StatementValue value) const
{
    // The column number is 1-based, and 0 means the value has no column.
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (columns[k].value == value)
            return static_cast<int>(k) + 1;
    }
    return 0;
}

const StatementLayout* StatementLayouts::find(int family, int mode, bool fiscal) const
{
    for (const StatementLayout& layout : layouts) {
        // A layout for either system matches both kinds of books. Otherwise the entry's system has
        // to agree with the fiscal flag.
        const bool books = layout.system == StatementSystem::Any
            || layout.system == (fiscal ? StatementSystem::Fiscal : StatementSystem::MonthYear);
        if (layout.family == family && layout.mode == mode && books)
            return &layout;
    }
    return nullptr;
}

StatementLayout* StatementLayouts::find(int family, int mode, bool fiscal)
{
    // The non-const lookup delegates to the const one and casts the constness away.
    return const_cast<StatementLayout*>(std::as_const(*this).find(family, mode, fiscal));
}

const std::vector<StatementColumn>& statementFrameColumns()
{
    // Five columns, all Blank, under the captions. run lays these out before the requested layout
    // has been found.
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
    // The table is built once and every layout is checked with Q_ASSERT_X. Those checks are
    // compiled out when QT_NO_DEBUG is defined, which is why the loop variable is marked
    // [[maybe_unused]].
    static const StatementLayouts layouts = [] {
        StatementLayouts made = makeStandard();
        for ([[maybe_unused]] const StatementLayout& layout : made.layouts)
            Q_ASSERT_X(statementLayoutFaults(layout).isEmpty(), "standardStatementLayouts",
                qPrintable(statementLayoutFaults(layout).join(u'\n')));
        return made;
    }();
    return layouts;
}

} // namespace corvana
