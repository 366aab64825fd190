// The statements' layout tables: a column added to a statement is one row of
// its table, and the build lays it out, heads it and fills it on every line;
// a column its statement does not fill is refused.
#include "tests/statements/StatementsFixture.h"

using namespace corvana;
using namespace corvana::testing;

namespace
{

struct Built {
    std::unique_ptr<StatementBooks> books;
    std::unique_ptr<ReportHarness> h;
};

Built buildWith(const StatementLayouts& layouts, int code)
{
    Built b { serviceCompany(), nullptr };
    b.h = std::make_unique<ReportHarness>(*b.books->state);
    b.h->registry.add(ReportAnalysisFirst, ReportAnalysisLast,
        [&layouts](ReportContext& r) { return BuildStatementWithLayouts(r, layouts); });
    b.books->state->run.ReportFamily = 5;
    const auto result = b.h->request(code);
    EXPECT_TRUE(result.has_value() && result->end == ReportEnd::Shown);
    return b;
}

TEST(StatementLayouts, AColumnIsOneRowOfItsTable)
{
    StatementLayouts layouts = standardStatementLayouts();
    StatementLayout* vertical = layouts.find(5, 3);
    ASSERT_NE(vertical, nullptr);
    vertical->columns.push_back({ 13, AlignRight, { u"Amount of"_s, u"Change"_s }, StatementValue::Change });

    const Built standard = buildWith(standardStatementLayouts(), 53);
    const Built widened = buildWith(layouts, 53);
    const ReportContext& before = standard.h->context;
    const ReportContext& after = widened.h->context;

    ASSERT_EQ(before.GridColumnCount, 5);
    ASSERT_EQ(after.GridColumnCount, 6);
    EXPECT_EQ(after.ColumnWidths[6], 13);
    EXPECT_EQ(after.ColumnAligns[6], AlignRight);
    EXPECT_EQ(after.ColumnHeads[6], u"Amount of\nChange"_s);
    ASSERT_EQ(after.rowCount(), before.rowCount());

    int amountLines = 0, ruleLines = 0;
    for (int row = 0; row < after.rowCount(); ++row) {
        SCOPED_TRACE(row);
        // The statement's own columns are as they were.
        if (after.rowTag(row) != RowTagTitle) {
            for (int col = 0; col < 5; ++col)
                EXPECT_EQ(after.cellText(row, col), before.cellText(row, col)) << col;
        }
        const QString current = after.cellText(row, 1);
        const QString previous = after.cellText(row, 3);
        const QString added = after.cellText(row, 5);
        if (current.startsWith(u'-') && current.trimmed().count(u'-') == current.trimmed().size()) {
            // A rule runs under the new column too.
            EXPECT_EQ(added, current);
            ++ruleLines;
        } else if (current.size() == 12 && previous.size() == 13) {
            // The change of each line, in the new column's width.
            EXPECT_EQ(added, FormatMoney(MoneyFromText(current) - MoneyFromText(previous), 13));
            amountLines += MoneyFromText(current) != MoneyFromText(previous) ? 1 : 0;
        }
    }
    EXPECT_GE(amountLines, 5);
    EXPECT_GE(ruleLines, 2);
}

TEST(StatementLayouts, EveryStandardLayoutIsSound)
{
    const StatementLayouts& layouts = standardStatementLayouts();
    ASSERT_FALSE(layouts.layouts.empty());
    for (const StatementLayout& layout : layouts.layouts) {
        SCOPED_TRACE(layout.title.toStdString());
        EXPECT_EQ(statementLayoutFaults(layout), QStringList());
        EXPECT_FALSE(statementFills(layout.body, layout.form()).empty());
    }
}

struct AddedColumn {
    int family;
    int mode;
    bool fiscal;
    StatementValue value;
    bool filled;
};

TEST(StatementLayouts, AColumnItsStatementDoesNotFillIsRefused)
{
    using V = StatementValue;
    const AddedColumn cases[] = {
        // The balance sheet of two columns keeps one period: its totals are
        // not a previous period's amounts.
        { 4, 3, false, V::Previous, false },
        { 4, 3, false, V::Current, false },
        { 4, 3, false, V::Change, false },
        { 4, 3, false, V::Outer, true },
        { 4, 3, false, V::Inner, true },
        // Its analyses compare the periods but keep no month.
        { 5, 4, false, V::Change, true },
        { 5, 5, false, V::Previous, true },
        { 5, 4, false, V::Month, false },
        // The income statement: the month beside the period, a previous
        // period only in its analyses.
        { 4, 2, false, V::Month, true },
        { 4, 2, false, V::Previous, false },
        { 4, 2, true, V::Previous, false },
        { 4, 2, true, V::CurrentPercent, true },
        { 5, 2, false, V::MonthPercent, true },
        { 4, 1, false, V::ChangePercent, false },
        { 4, 4, false, V::Month, false },
        { 4, 5, false, V::Current, false },
        { 5, 6, false, V::Current, false },
        { 5, 7, false, V::Budget, false },
        { 5, 3, false, V::Caption, false },
        { 5, 3, false, V::Blank, true },
    };
    for (const AddedColumn& c : cases) {
        StatementLayout layout = *standardStatementLayouts().find(c.family, c.mode, c.fiscal);
        SCOPED_TRACE(layout.title.toStdString() + " column " + std::to_string(static_cast<int>(c.value)));
        layout.columns.push_back({ 12, AlignRight, { QString(), u"Added"_s }, c.value });
        const QStringList faults = statementLayoutFaults(layout);
        if (c.filled) {
            EXPECT_EQ(faults, QStringList());
        } else {
            ASSERT_EQ(faults.size(), 1);
            EXPECT_TRUE(faults[0].contains(u"column %1"_s.arg(layout.columns.size()))) << faults[0].toStdString();
        }
    }

    // A "Previous Period" column on the balance sheet, as one row of its table.
    StatementLayout balanceSheet = *standardStatementLayouts().find(4, 3);
    balanceSheet.columns.push_back({ 12, AlignRight, { u"Previous"_s, u"Period"_s }, V::Previous });
    EXPECT_EQ(statementLayoutFaults(balanceSheet),
        QStringList { u"Balance Sheet (4, 3), column 4: Previous is not filled by this statement"_s });
}

TEST(StatementLayouts, TheFirstColumnHoldsTheCaptions)
{
    StatementLayout layout = *standardStatementLayouts().find(5, 2);
    layout.columns[0].value = StatementValue::Current;
    EXPECT_EQ(statementLayoutFaults(layout).size(), 1);
    layout.columns[0].value = StatementValue::Caption;
    layout.columns[1].value = StatementValue::Caption;
    EXPECT_EQ(statementLayoutFaults(layout).size(), 1);
}

} // namespace
