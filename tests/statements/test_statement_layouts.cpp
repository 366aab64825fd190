// The statements' layout tables: a column added to a statement is one row of
// its table, and the build lays it out, heads it and fills it on every line.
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

} // namespace
