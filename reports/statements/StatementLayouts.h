// The layouts of the financial statements and analyses, as data: for each
// family and mode, its title, its date line, which body writes its lines, and
// its columns, each one row {width, align, headings, value}. A column added to
// a statement is one row of its table:
//
//     StatementLayouts layouts = standardStatementLayouts();
//     layouts.find(5, 3)->columns.push_back(
//         { 13, AlignRight, { u""_s, u"Change"_s }, StatementValue::Change });
//     BuildStatementWithLayouts(r, layouts);
//
// The column must show a value its statement fills (statementFills below);
// statementLayoutFaults names one that does not. The statement builder's
// files (reports/statements/StatementBuild.h) keep the rules that are not
// layout: what a line holds, which accounts and totals a statement lists,
// its refusals.
#pragma once

#include "data/ReportTable.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace corvana
{

// What an amount line shows in a column. A line carries its amounts for the
// month, the current period and the previous one (or its budget and actual
// amounts), the bases of its percents and the sign it is shown with.
enum class StatementValue {
    Caption, // the line's caption
    Blank, // nothing: the column's width of blanks
    Text, // what the statement's own line writer puts there (ratios, cash flows)
    Month,
    MonthPercent,
    Current,
    CurrentPercent,
    Previous,
    PreviousPercent,
    Change, // current less previous
    ChangePercent,
    // A statement of two columns: the line's current amount stands in the
    // inner column for an account's line, in the outer one for a total.
    Inner,
    Outer,
    Budget,
    Actual,
    BudgetDifference, // actual less budget
    BudgetDifferencePercent,
};

// What a rule row puts in a column: the rule, nothing, or what the line before
// it left there.
enum class RuleCell { Rule, Empty, Keep };

struct StatementColumn {
    int width = 0; // characters
    int align = AlignRight;
    std::array<QString, 2> headings {}; // the two heading lines
    StatementValue value = StatementValue::Blank;
    RuleCell singleRule = RuleCell::Rule;
    RuleCell doubleRule = RuleCell::Rule;
};

// Which body writes a statement's lines.
enum class StatementBody { None, GrossProfit, Income, BalanceSheet, Equity, Budget, Ratios, CashFlows };

enum class StatementDateLine {
    RunDate, // the run date
    PeriodEnded, // "For Period Ended <run date>"
    PeriodsEnded, // "For Periods Ended <closing date> and <run date>"
};

// How a statement's amounts stand in its columns.
enum class StatementForm {
    OnePeriod, // a statement of the period (and its month)
    TwoPeriods, // an analysis: the current period beside the previous one
    TwoColumns, // an account's amount in the inner column, a total in the outer
};

// Which accounting systems a layout is for.
enum class StatementSystem { Any, MonthYear, Fiscal };

struct StatementLayout {
    int family = 4; // 4 statements, 5 analyses
    int mode = 0;
    StatementSystem system = StatementSystem::Any;
    QString title;
    StatementBody body = StatementBody::None;
    StatementDateLine dateLine = StatementDateLine::PeriodEnded;
    std::vector<StatementColumn> columns; // the first is the captions' column

    // The 1-based column showing value, 0 when none does.
    int columnOf(StatementValue value) const;
    bool shows(StatementValue value) const { return columnOf(value) != 0; }
    // A statement of an inner and an outer column.
    bool innerOuter() const { return shows(StatementValue::Inner) || shows(StatementValue::Outer); }
    // Two columns when it shows an inner or an outer column; otherwise an
    // analysis (family 5, built only once a closing has been performed)
    // compares two periods and a statement shows one.
    StatementForm form() const;
};

struct StatementLayouts {
    std::vector<StatementLayout> layouts;

    // The first layout for the family and mode whose books match (fiscal or
    // month and year); nullptr when none is.
    const StatementLayout* find(int family, int mode, bool fiscal = false) const;
    StatementLayout* find(int family, int mode, bool fiscal = false);
};

// Every statement's grid is first laid out five wide with these columns, then
// with its own; the grid keeps the widths of the columns it does not use.
const std::vector<StatementColumn>& statementFrameColumns();

// The values a statement fills on its amount lines, by its body and form
// (empty for a body or form no statement has). Any column may also be blank,
// and the first holds the captions.
const std::vector<StatementValue>& statementFills(StatementBody body, StatementForm form);

// What a layout asks of its statement that the statement cannot give: a
// column whose value the statement does not fill (it would show an amount
// meant for another column, or none), a first column that is not the
// captions or a captions column elsewhere. One line per fault; empty when the
// layout is sound.
QStringList statementLayoutFaults(const StatementLayout& layout);

// The layouts of report codes 41 to 45 and 51 to 57; each is sound.
const StatementLayouts& standardStatementLayouts();

} // namespace corvana
