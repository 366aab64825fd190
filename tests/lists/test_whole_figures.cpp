// The largest figures the program accepts or computes, reported whole: the
// planning schedules, the bank reconciliation and the fixed assets list. A
// figure wider than its field keeps its leading digits and its sign on the
// grid, in the fixed-width copy and in the print, its column widening to
// hold it; a schedule's row figured from the row before reads it whole.
#include "data/AppState.h"
#include "data/BankRecLists.h"
#include "reports/PrintComposer.h"
#include "reports/ReportCopy.h"
#include "reports/lists/BankRecReport.h"
#include "reports/lists/PlanningSchedules.h"
#include "reports/lists/RecordLists.h"
#include "tests/lists/ListsTestCompany.h"
#include "tests/support/ReportTesting.h"
#include "tools/PlannerCalc.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace corvana
{
namespace
{

using testing::ReportHarness;
using namespace liststest;
using namespace Qt::StringLiterals;

Money m(const char* text)
{
    return *Money::parse(QString::fromLatin1(text));
}

class WholeFigures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        addPlanningScheduleBuilders(h.registry);
        addRecordListBuilders(h.registry);
        h.registry.add(ReportBankReconciliation, BuildBankReconciliationReport);
    }
    void values(const ReportParameters& stored)
    {
        for (auto& v : state->run.ReportValues)
            v = Money();
        stored.storeInto(state->run);
    }
    void values(std::initializer_list<std::pair<int, const char*>> entries)
    {
        ReportParameters stored;
        for (const auto& [slot, text] : entries)
            stored.values[static_cast<std::size_t>(slot)] = m(text);
        values(stored);
    }
    // The figures of a report column from row `from` on, in row order.
    std::vector<Money> column(int reportColumn, int from = 0, int to = -1) const
    {
        std::vector<Money> figures;
        const int last = to < 0 ? h.context.rowCount() : to;
        for (int row = from; row < last; ++row) {
            const QString text = h.context.cellText(row, reportColumn - 1);
            if (const auto figure = Money::parse(text.trimmed()); figure && !text.trimmed().isEmpty())
                figures.push_back(*figure);
        }
        return figures;
    }
    int rowIndex(const QString& text, int from = 0) const
    {
        for (int row = from; row < h.context.rowCount(); ++row)
            if (h.context.cellText(row, 0) == text)
                return row;
        return -1;
    }

    std::unique_ptr<AppState> state = listCompany();
    ReportHarness h { *state };
    CompanyData& c = state->company;
};

bool rising(const std::vector<Money>& figures)
{
    return std::adjacent_find(figures.begin(), figures.end(), std::greater_equal<Money>()) == figures.end();
}

TEST_F(WholeFigures, WideFiguresAreReportedWhole)
{
    struct Case {
        const char* what;
        int code;
        std::function<void()> plan;
        int column; // report column of the figures
        std::vector<QString> figures; // each shown whole in that column
        std::function<void()> more = [] {};
    };
    const std::vector<Case> cases {
        // 99 million at 25 % in one payment: the last row's amount is the balance
        // left plus its interest, in a field of 10.
        { "loan, one payment", ReportLoanAmortization,
            [this] {
                values({ { 1, "1" }, { 3, "101062500" }, { 4, "25" }, { 5, "99000000" } });
            },
            2, { u"101062500.00"_s } },
        // 1000 and 100 a month at 99 % for 272 months: 5,119,164,518,751.94.
        { "savings, 272 months at 99 %", ReportSavingsPlan,
            [this] {
                values(*CalcSavingsPlan({ m("1000"), m("99"), 272, m("100"), Money(), SavingsChoice::EndingBalance })
                            .report);
            },
            4, { u"968758488903.43"_s, u"1048681064337.96"_s, u"2140398173299.98"_s, u"5119164518751.94"_s },
            [this] {
                EXPECT_TRUE(rising(column(4, rowIndex(u"1"_s))));
                EXPECT_EQ(h.context.cellText(rowIndex(u"252"_s), 3), u"1048681064337.96"_s);
            } },
        // 2900 a year at 25 % for 99 years, paid out over 4 years of college.
        { "college, 99 years at 25 %", ReportCollegeSavingsPlan,
            [this] {
                CollegeKept kept;
                values(*CalcCollegePlan({ Money(), m("25"), 99, 4, m("2900"), Money(), CollegeChoice::Costs }, kept)
                            .report);
            },
            2, { u"15432380537385.81"_s },
            [this] {
                const int second = rowIndex(u"(College Savings)"_s);
                ASSERT_GT(second, 0);
                EXPECT_TRUE(rising(column(4, rowIndex(u"1"_s), second)));
                // The last year pays the whole balance the year before left.
                const int third = rowIndex(u"3"_s, second);
                ASSERT_GT(third, 0);
                EXPECT_EQ(h.context.cellText(third + 1, 1), h.context.cellText(third, 3));
                // A column widened by one figure holds a wider one later, a blank before it.
                EXPECT_TRUE(CopyReportAsText(h.context).text.contains(u" 7531003386231.09 37655016931155.46"_s));
            } },
        // 99 million at 99 % for 365 months, and a negative principal.
        { "note, 365 months at 99 %", ReportNoteAnalysis,
            [this] {
                values({ { 1, "-9000000" }, { 2, "99" }, { 3, "365" }, { 4, "2981137500" }, { 5, "2" } });
                state->run.ReportText[3] = u"3080137500.00"_s;
            },
            2, { u"-9000000.00"_s, u"2981137500.00"_s, u"3080137500.00"_s } },
        // The journal takes amounts to 999,999,999: a checkbook balance and a
        // credit of that size, and a bank balance as far below 0.
        { "bank reconciliation", ReportBankReconciliation,
            [this] {
                BankRecPage& page = state->run.BankPage;
                page.Amounts[BrCheckbookBalance] = u"999999999"_s;
                page.Amounts[BrBankCredit1] = u"999999999"_s;
                page.Amounts[BrBankCredit2] = u"999999999"_s;
                page.Amounts[BrBankBalance] = u"-999999999"_s;
                page.Outstanding = { makeCheckLine(u"101"_s, u"Ace Supply"_s, m("999999999")) };
            },
            4, { u"2999999997.00"_s, u"-1999999998.00"_s } },
        // The asset grid takes a cost and a salvage value to 9,999,999.
        { "fixed assets list", ReportFixedAssetsList,
            [this] {
                for (int i = 3; i <= 11; ++i)
                    *c.FixedAssets.append() = c.FixedAssets[1];
                for (FixedAsset& a : c.FixedAssets) {
                    a.OriginalCost = m("9999999");
                    a.SalvageValue = m("9999999");
                }
            },
            6, { u"9999999.00"_s, u"109999989.00"_s }, [this] { EXPECT_EQ(column(7).front(), m("9999999")); } },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.plan();
        const auto built = h.request(k.code);
        ASSERT_TRUE(built);
        ASSERT_EQ(built->end, ReportEnd::Shown);
        const ReportTable& t = h.context;
        const QString copy = CopyReportAsText(t).text;
        const PrintDocument printed = composePrintDocument(
            t, PrintFont { u"DejaVu Serif"_s }, [](const QString& s) { return 160.0 * s.size(); });
        for (const QString& figure : k.figures) {
            SCOPED_TRACE(qPrintable(figure));
            const std::vector<Money> shown = column(k.column);
            EXPECT_NE(std::find(shown.begin(), shown.end(), *Money::parse(figure)), shown.end());
            // The column takes the figure's characters, so that the copy pads it
            // whole, and the print the room its font draws them in and a character's.
            EXPECT_GE(t.ColumnWidths[k.column], figure.size());
            EXPECT_TRUE(copy.contains(u' ' + figure)) << qPrintable(copy);
            EXPECT_GE(printed.columns[static_cast<std::size_t>(k.column - 1)].twips, 160 * figure.size() + 120);
            bool inPrint = false;
            for (const PrintBlock& block : printed.blocks)
                for (const QStringList& row : block.rows)
                    inPrint = inPrint || row.value(k.column - 1) == figure;
            EXPECT_TRUE(inPrint);
        }
        k.more();
    }
}

} // namespace
} // namespace corvana
