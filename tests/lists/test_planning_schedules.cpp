// The planning tools' schedules and the bank reconciliation against expected
// texts, and their rules: the yield arithmetic's order and rounding, the
// final periods, zero yields and counts, the company name put back after
// every schedule, the bank sections present or absent.
#include "data/AppState.h"
#include "data/BankRecLists.h"
#include "payroll/BankReconciliation.h"
#include "reports/lists/BankRecReport.h"
#include "reports/lists/PlanningSchedules.h"
#include "tests/lists/ListsTestCompany.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/FakeServices.h"
#include "tests/support/GoldenText.h"
#include "tests/support/ReportTesting.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvana
{
namespace
{

using testing::goldenMismatch;
using testing::ReportHarness;
using namespace liststest;
using namespace Qt::StringLiterals;

Money m(const char* text)
{
    return *Money::parse(QString::fromLatin1(text));
}

TEST(ScheduleYield, ProductInFixedPointQuotientInFloatingPointCentsHalvesAwayFromZero)
{
    const struct {
        const char* balance;
        const char* rate;
        int divisor;
        const char* yield;
    } cases[] = {
        { "5000", "6", 100, "300" },
        { "1505", "6", 1200, "7.53" }, // 7.525: half up
        { "1234.5", "1", 100, "12.35" }, // 12.345 is below the half as a double; four decimals first
        { "-1234.5", "1", 100, "-12.35" }, // halves away from zero
        { "8322.28", "6", 100, "499.34" },
        { "6699.78", "12", 1200, "67" },
        { "0.4999", "1", 100, "0.01" }, // 0.004999 is 0.0050 in four decimals, then a half cent
        { "0.0001", "0.5", 100, "0" }, // the product keeps four decimals: 0.00005 goes to 0
        { "0", "8", 100, "0" },
        { "1000", "0", 1200, "0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        EXPECT_EQ(scheduleYield(m(c.balance), m(c.rate), c.divisor), m(c.yield))
            << c.balance << " x " << c.rate << " / " << c.divisor;
    }
}

class PlanningSchedules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        addPlanningScheduleBuilders(h.registry);
        h.registry.add(ReportBankReconciliation, BuildBankReconciliationReport);
    }
    void values(std::initializer_list<std::pair<int, const char*>> entries)
    {
        for (auto& v : state->run.ReportValues)
            v = Money();
        for (const auto& [slot, text] : entries)
            state->run.ReportValues[static_cast<std::size_t>(slot)] = m(text);
    }
    void build(int code)
    {
        const auto result = h.request(code);
        ASSERT_TRUE(result);
        ASSERT_EQ(result->end, ReportEnd::Shown) << code;
    }
    void expectGolden(const char* file)
    {
        const QString diff
            = goldenMismatch(QStringLiteral(CORVANA_LISTS_GOLDEN "/") + QString::fromLatin1(file), h.context.toText());
        EXPECT_TRUE(diff.isEmpty()) << qPrintable(diff);
    }
    // The trimmed cells of the row whose first cell is text (the first such row after from).
    QStringList rowOf(const QString& text, int from = 0) const
    {
        for (int row = from; row < h.context.rowCount(); ++row) {
            if (h.context.cellText(row, 0) != text)
                continue;
            QStringList cells;
            for (int c = 0; c < h.context.GridColumnCount; ++c)
                cells.append(h.context.cellText(row, c));
            return cells;
        }
        return {};
    }
    int rowIndex(const QString& text, int from = 0) const
    {
        for (int row = from; row < h.context.rowCount(); ++row)
            if (h.context.cellText(row, 0) == text)
                return row;
        return -1;
    }

    // The textbook plans.
    void collegePlan() // 3 years of saving 1,955.16 at 6% on 5,000, then 2 years of college at 4,000
    {
        values(
            { { 1, "3" }, { 2, "2" }, { 3, "1955.1599" }, { 4, "6" }, { 5, "5000" }, { 6, "1955.16" }, { 8, "4000" } });
    }
    void savingsPlan() // 6 months of 500 at 6% on 1,000, to reach 4,100
    {
        values({ { 1, "6" }, { 3, "500" }, { 4, "6" }, { 5, "1000" }, { 7, "4100" } });
    }
    void loanPlan() // 10,000 at 12% in 3 monthly payments of 3,400.22
    {
        values({ { 1, "3" }, { 3, "3400.2211" }, { 4, "12" }, { 5, "10000" } });
    }
    void retirementPlan() // 10,000 at 8%, 2,000 a year from 62 to 65, then 5,000 a year until 68
    {
        values({ { 1, "8" }, { 2, "10000" }, { 3, "62" }, { 4, "65" }, { 5, "68" }, { 6, "2000" }, { 7, "5000" } });
    }
    void notePlan() // 5,000 at 12% for 90 days
    {
        values({ { 1, "5000" }, { 2, "12" }, { 3, "90" }, { 4, "150" }, { 5, "0" } });
        state->run.ReportText[1] = u"04/15/25"_s;
        state->run.ReportText[2] = u"07/14/25"_s;
        state->run.ReportText[3] = u"    5150.00"_s;
    }

    std::unique_ptr<AppState> state = listCompany();
    ReportHarness h { *state };
    CompanyData& c = state->company;
};

TEST_F(PlanningSchedules, EachScheduleMatchesItsExpectedText)
{
    collegePlan();
    build(ReportCollegeSavingsPlan);
    expectGolden("601_college_savings_plan.txt");
    savingsPlan();
    build(ReportSavingsPlan);
    expectGolden("602_savings_plan.txt");
    loanPlan();
    build(ReportLoanAmortization);
    expectGolden("603_loan_amortization.txt");
    retirementPlan();
    build(ReportRetirementSavingsPlan);
    expectGolden("604_retirement_savings_plan.txt");
    notePlan();
    build(ReportNoteAnalysis);
    expectGolden("605_note_analysis.txt");
}

TEST_F(PlanningSchedules, TextbookFiguresRowByRow)
{
    loanPlan();
    build(ReportLoanAmortization);
    EXPECT_EQ(rowOf(u"(Loan Amount)"_s), (QStringList { u"(Loan Amount)"_s, {}, {}, {}, u"10000.00"_s }));
    EXPECT_EQ(rowOf(u"1"_s), (QStringList { u"1"_s, u"3400.22"_s, u"3300.22"_s, u"100.00"_s, u"6699.78"_s }));
    EXPECT_EQ(rowOf(u"2"_s), (QStringList { u"2"_s, u"3400.22"_s, u"3333.22"_s, u"67.00"_s, u"3366.56"_s }));
    // The last payment clears the loan: the balance left plus its interest.
    EXPECT_EQ(rowOf(u"3"_s), (QStringList { u"3"_s, u"3400.23"_s, u"3366.56"_s, u"33.67"_s, u".00"_s }));

    retirementPlan();
    build(ReportRetirementSavingsPlan);
    EXPECT_EQ(rowOf(u"64"_s), (QStringList { u"64"_s, u"2000.00"_s, u"1265.92"_s, u"19089.92"_s }));
    EXPECT_EQ(rowOf(u"(Retirement Savings)"_s).value(3), u"19089.92"_s);
    EXPECT_EQ(rowOf(u"65"_s), (QStringList { u"65"_s, u"5000.00"_s, u"1127.19"_s, u"15217.11"_s }));
    EXPECT_EQ(rowOf(u"66"_s), (QStringList { u"66"_s, u"5000.00"_s, u"817.37"_s, u"11034.48"_s }));
    EXPECT_EQ(rowOf(u"67"_s), (QStringList { u"67"_s, u"11034.48"_s, u".00"_s, u".00"_s }));

    savingsPlan();
    build(ReportSavingsPlan);
    EXPECT_EQ(rowOf(u"2"_s), (QStringList { u"2"_s, u"500.00"_s, u"7.53"_s, u"2012.53"_s }));
    EXPECT_EQ(rowOf(u"5"_s), (QStringList { u"5"_s, u"500.00"_s, u"15.18"_s, u"3550.38"_s }));
    EXPECT_EQ(rowOf(u"6"_s), (QStringList { u"6"_s, u"500.00"_s, u"49.62"_s, u"4100.00"_s }));

    collegePlan();
    build(ReportCollegeSavingsPlan);
    // Shown contribution in the cells, the one rounded to cents in the balance.
    const int second = rowIndex(u"(College Savings)"_s);
    ASSERT_GT(second, 0);
    EXPECT_EQ(rowOf(u"1"_s), (QStringList { u"1"_s, u"1955.16"_s, u"300.00"_s, u"7255.16"_s }));
    const QStringList firstCollegeYear = rowOf(u"1"_s, second);
    const QStringList lastCollegeYear = rowOf(u"2"_s, second);
    ASSERT_EQ(firstCollegeYear.size(), 4);
    EXPECT_EQ(lastCollegeYear.value(1), firstCollegeYear.value(3)); // the previous balance is the last payment
    EXPECT_EQ(lastCollegeYear.value(3), u".00"_s);
}

TEST_F(PlanningSchedules, ZeroYieldsAreBlankAndFinalCellsLiteral)
{
    values({ { 1, "2" }, { 2, "2" }, { 3, "1000" }, { 4, "0" }, { 5, "0" }, { 6, "1000" }, { 8, "1000" } });
    build(ReportCollegeSavingsPlan);
    EXPECT_EQ(rowIndex(u"(Beginning Balance)"_s), -1); // no opening row for a zero balance
    EXPECT_EQ(rowOf(u"1"_s), (QStringList { u"1"_s, u"1000.00"_s, {}, u"1000.00"_s }));
    const int second = rowIndex(u"(College Savings)"_s);
    ASSERT_GT(second, 0);
    EXPECT_EQ(rowOf(u"1"_s, second), (QStringList { u"1"_s, u"1000.00"_s, {}, u"1000.00"_s }));
    EXPECT_EQ(rowOf(u"2"_s, second), (QStringList { u"2"_s, u"1000.00"_s, {}, u".00"_s }));
}

TEST_F(PlanningSchedules, AFinalPeriodThatIsTheFirstTakesTheOpeningAmount)
{
    // One payment: the loan plus its interest, and the loan as the principal.
    values({ { 1, "1" }, { 3, "1" }, { 4, "12" }, { 5, "2500" } });
    build(ReportLoanAmortization);
    EXPECT_EQ(rowOf(u"1"_s), (QStringList { u"1"_s, u"2525.00"_s, u"2500.00"_s, u"25.00"_s, u".00"_s }));

    // One college year: the savings as the payment.
    values({ { 1, "1" }, { 2, "1" }, { 3, "1000" }, { 4, "0" }, { 5, "500" }, { 6, "1000" }, { 8, "2000" } });
    build(ReportCollegeSavingsPlan);
    const int second = rowIndex(u"(College Savings)"_s);
    ASSERT_GT(second, 0);
    EXPECT_EQ(rowOf(u"1"_s, second), (QStringList { u"1"_s, u"1500.00"_s, {}, u".00"_s }));

    // One retirement year: the retirement savings as the income.
    values({ { 1, "5" }, { 2, "3000" }, { 3, "64" }, { 4, "65" }, { 5, "66" }, { 6, "1000" }, { 7, "9000" } });
    build(ReportRetirementSavingsPlan);
    EXPECT_EQ(rowOf(u"64"_s), (QStringList { u"64"_s, u"1000.00"_s, u"150.00"_s, u"4150.00"_s }));
    EXPECT_EQ(rowOf(u"65"_s), (QStringList { u"65"_s, u"4150.00"_s, u".00"_s, u".00"_s }));

    // One month: the beginning balance counts as the previous total.
    values({ { 1, "1" }, { 3, "100" }, { 4, "12" }, { 5, "1000" }, { 7, "1200" } });
    build(ReportSavingsPlan);
    EXPECT_EQ(rowOf(u"1"_s), (QStringList { u"1"_s, u"100.00"_s, u"100.00"_s, u"1200.00"_s }));
}

TEST_F(PlanningSchedules, SavingsAlreadyReachedBeforeTheLastMonth)
{
    // 3 x 1,000 on 1,000 passes 3,500 in the second month.
    values({ { 1, "3" }, { 3, "1000" }, { 4, "0" }, { 5, "1000" }, { 7, "3500" } });
    build(ReportSavingsPlan);
    EXPECT_EQ(rowOf(u"2"_s).value(3), u"3000.00"_s);
    EXPECT_EQ(rowOf(u"3"_s), (QStringList { u"3"_s, u"500.00"_s, {}, u"3500.00"_s }));
}

TEST_F(PlanningSchedules, APaymentBelowTheInterestMakesTheLoanGrow)
{
    values({ { 1, "3" }, { 3, "50" }, { 4, "12" }, { 5, "10000" } });
    build(ReportLoanAmortization);
    EXPECT_EQ(rowOf(u"1"_s), (QStringList { u"1"_s, u"50.00"_s, u"-50.00"_s, u"100.00"_s, u"10050.00"_s }));
    EXPECT_EQ(rowOf(u"2"_s).value(4), u"10100.50"_s);
    EXPECT_EQ(rowOf(u"3"_s), (QStringList { u"3"_s, u"10201.51"_s, u"10100.50"_s, u"101.01"_s, u".00"_s }));
}

// The opening row's field is narrower (11) than the period rows' (15); a
// beginning balance wider than it is shown whole all the same.
TEST_F(PlanningSchedules, WideOpeningAmountIsShownWhole)
{
    values({ { 1, "1" }, { 2, "0" }, { 4, "0" }, { 5, "-123456789" } });
    build(ReportCollegeSavingsPlan);
    EXPECT_EQ(rowOf(u"(Beginning Balance)"_s).value(3), u"-123456789.00"_s);
    EXPECT_EQ(rowOf(u"1"_s).value(3), u"-123456789.00"_s);
}

TEST_F(PlanningSchedules, NoPeriodsStillWriteTheSecondHeadingAndItsOpeningRow)
{
    values({ { 1, "0" }, { 2, "0" }, { 4, "6" }, { 5, "800" } });
    build(ReportCollegeSavingsPlan);
    EXPECT_EQ(rowOf(u"(Beginning Balance)"_s).value(3), u"800.00"_s);
    EXPECT_GT(rowIndex(u"Schedule of College Payments"_s), rowIndex(u"(Beginning Balance)"_s));
    EXPECT_EQ(rowOf(u"(College Savings)"_s).value(3), u"800.00"_s);
    EXPECT_EQ(rowIndex(u"1"_s), -1);

    // Retirement age not above the current age, withdrawal age not above retirement.
    values({ { 1, "8" }, { 2, "1000" }, { 3, "65" }, { 4, "65" }, { 5, "60" }, { 6, "2000" }, { 7, "500" } });
    build(ReportRetirementSavingsPlan);
    EXPECT_GT(rowIndex(u"Schedule of Retirement Income"_s), 0);
    EXPECT_EQ(rowOf(u"(Retirement Savings)"_s).value(3), u"1000.00"_s);
    EXPECT_EQ(rowIndex(u"65"_s), -1);
}

// A plan whose rows would pass the range of money (a balance, or the product
// behind a yield) builds nothing, rather than repeating a saturated yield on
// every later row; the same plan a step shorter builds.
TEST_F(PlanningSchedules, FiguresBeyondMoneyBuildNothing)
{
    const struct {
        int code;
        std::vector<std::pair<int, const char*>> values;
        int periods; // the slot of the count that decides the length
        const char* fits; // a count that keeps every figure within money
        const char* lastRow; // the first cell of the last row it builds
    } cases[] = {
        // 99 million a year at 25 % for 99 years: 1.5e18.
        { ReportCollegeSavingsPlan,
            { { 1, "99" }, { 2, "4" }, { 3, "99000000" }, { 4, "25" }, { 6, "99000000" }, { 8, "1" } }, 1, "40", "40" },
        // 999 months at 99 % with the ending balance figured for 99.
        { ReportSavingsPlan, { { 1, "999" }, { 3, "100" }, { 4, "99" }, { 5, "1000" }, { 7, "5663417.48" } }, 1, "99",
            "99" },
        // 99 million grown at 25 % from 0 to 99 without contributions.
        { ReportRetirementSavingsPlan, { { 1, "25" }, { 2, "99000000" }, { 3, "0" }, { 4, "99" }, { 5, "0" } }, 4, "50",
            "49" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        for (auto& v : state->run.ReportValues)
            v = Money();
        for (const auto& [slot, text] : c.values)
            state->run.ReportValues[static_cast<std::size_t>(slot)] = m(text);
        const auto refused = h.request(c.code);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->end, ReportEnd::Close);
        EXPECT_EQ(refused->message, u"Insufficient data."_s);
        EXPECT_EQ(refused->icon, MsgIcon::None);

        state->run.ReportValues[static_cast<std::size_t>(c.periods)] = m(c.fits);
        build(c.code);
        EXPECT_GT(rowIndex(QString::fromLatin1(c.lastRow)), 0);
    }
}

TEST_F(PlanningSchedules, NoteTimeInDaysOrMonths)
{
    notePlan();
    build(ReportNoteAnalysis);
    EXPECT_EQ(rowOf(u"Time of the Note"_s).value(1), u"90 Days"_s);
    EXPECT_EQ(rowOf(u"Interest Rate of the Note"_s).value(1), u"12.00"_s);
    state->run.ReportValues[3] = m("6");
    state->run.ReportValues[5] = m("2");
    build(ReportNoteAnalysis);
    EXPECT_EQ(rowOf(u"Time of the Note"_s).value(1), u"6 Months"_s);
    state->run.ReportValues[5] = m("1");
    build(ReportNoteAnalysis);
    EXPECT_EQ(rowOf(u"Time of the Note"_s).value(1), u"6 Days"_s);
}

TEST_F(PlanningSchedules, CompanyNameIsBackAfterEverySchedule)
{
    const struct {
        int code;
        std::function<void()> plan;
        const char* section; // what stands above the column heads, "" for none
    } schedules[] = {
        { ReportCollegeSavingsPlan, [this] { collegePlan(); }, "Schedule of College Savings" },
        { ReportSavingsPlan, [this] { savingsPlan(); }, "Savings Planner Schedule" },
        { ReportLoanAmortization, [this] { loanPlan(); }, "" },
        { ReportRetirementSavingsPlan, [this] { retirementPlan(); }, "Schedule of Contributions" },
        { ReportNoteAnalysis, [this] { notePlan(); }, "" },
    };
    for (const auto& s : schedules) {
        SCOPED_TRACE(s.code);
        s.plan();
        build(s.code);
        EXPECT_EQ(c.CompanyName, u"Lakeside Repairs"_s) << s.code;
        EXPECT_EQ(h.context.CompanyAsSection, 0) << s.code;
        const bool ownHeading = *s.section != 0;
        if (ownHeading) {
            EXPECT_GT(rowIndex(QString::fromLatin1(s.section)), 0) << s.code;
        }
        // A schedule with its own heading does not show the company's name.
        EXPECT_EQ(rowIndex(u"Lakeside Repairs"_s) >= 0, !ownHeading) << s.code;
    }

    // Without a company name the loan schedule is headed by the user's name; the blank name comes back.
    c.CompanyName = u" "_s;
    loanPlan();
    build(ReportLoanAmortization);
    EXPECT_EQ(h.context.cellText(0, 0), u"Pat Student"_s);
    EXPECT_EQ(c.CompanyName, u" "_s);

    // Also with no periods at all.
    c.CompanyName = u"Lakeside Repairs"_s;
    values({});
    for (int code = ReportCollegeSavingsPlan; code <= ReportNoteAnalysis; ++code) {
        build(code);
        EXPECT_EQ(c.CompanyName, u"Lakeside Repairs"_s) << code;
    }
}

TEST_F(PlanningSchedules, ABlankRunDateGivesTodaysDate)
{
    fakes::FakeServices services; // today is 03/15/2008
    c.RunDate.clear();
    loanPlan();
    build(ReportLoanAmortization);
    EXPECT_GE(rowIndex(u"03-15-2008"_s), 0);
    // The note analysis keeps the blank date: no title lines.
    notePlan();
    build(ReportNoteAnalysis);
    EXPECT_GE(rowIndex(u"Date of the Note"_s), 0);
    EXPECT_EQ(rowIndex(u"Note Analysis"_s), -1);
    EXPECT_EQ(rowIndex(u"Lakeside Repairs"_s), -1);
}

// ---- The bank reconciliation

class BankRecReport : public PlanningSchedules
{
protected:
    void SetUp() override
    {
        PlanningSchedules::SetUp();
        BankRecPage& page = state->run.BankPage;
        page.Loaded = true;
        page.Amounts[BrCheckbookBalance] = u"4520.75"_s;
        page.Amounts[BrBankCredit1] = u"150"_s;
        page.Amounts[BrBankCharge1] = u"12.5"_s;
        page.Amounts[BrBankCharge1 + 1] = u"30"_s;
        page.Amounts[BrOutstandingDeposit1] = u"800"_s;
        page.Amounts[BrBankBalance] = u"4037.75"_s;
        page.Outstanding = { makeCheckLine(u"101"_s, u"Ace Supply"_s, m("125")), u"   "_s,
            makeCheckLine(u"ck104"_s, u"City Power"_s, m("84.5")) };
        page.AdjustedCheckbookBalance = u"   4628.25"_s;
        page.AdjustedBankBalance = u"   4628.25"_s;
    }
    BankRecPage& page = state->run.BankPage;
};

TEST_F(BankRecReport, MatchesItsExpectedText)
{
    build(ReportBankReconciliation);
    expectGolden("66_bank_reconciliation.txt");
    EXPECT_EQ(rowOf(u"Adjusted Checkbook Balance"_s).value(3), u"   4628.25"_s);
    EXPECT_EQ(rowOf(u"Adjusted Bank Balance"_s).value(3), u"   4628.25"_s);
}

TEST_F(BankRecReport, SectionsPresentOrAbsent)
{
    // Both credits zero: no credits section; no charges, deposits or checks: label, rule, blank total.
    for (int i = BrBankCredit1; i <= BrOutstandingDeposit8; ++i)
        page.Amounts[static_cast<std::size_t>(i)] = i == BrBankCredit2 ? u"0"_s : QString();
    page.Outstanding.clear();
    build(ReportBankReconciliation);
    EXPECT_EQ(rowIndex(u"Plus Bank Credits:"_s), -1);
    for (const QString& label :
        { u"Less Bank Charges:"_s, u"Plus Outstanding Deposits:"_s, u"Less Outstanding Checks:"_s }) {
        const int row = rowIndex(label);
        ASSERT_GT(row, 0) << qPrintable(label);
        EXPECT_EQ(h.context.cellText(row + 1, 2), h.context.DashUnderline) << qPrintable(label);
        EXPECT_EQ(h.context.cellText(row + 2, 3), QString(10, u' ')) << qPrintable(label);
    }

    // A second credit alone brings the section back; a negative charge lowers its total.
    page.Amounts[BrBankCredit2] = u"40"_s;
    page.Amounts[BrBankCharge1] = u"25"_s;
    page.Amounts[BrBankCharge1 + 1] = u"-5"_s;
    build(ReportBankReconciliation);
    const int credits = rowIndex(u"Plus Bank Credits:"_s);
    ASSERT_GT(credits, 0);
    EXPECT_EQ(h.context.cellText(credits + 1, 2), u"40"_s);
    const int charges = rowIndex(u"Less Bank Charges:"_s);
    EXPECT_EQ(h.context.cellText(charges + 2, 2), u"-5"_s);
    EXPECT_EQ(h.context.cellText(charges + 4, 3), u"     20.00"_s);
}

TEST_F(BankRecReport, AdjustedBalancesFollowWhatIsListedAndNothingChanges)
{
    // The page's results are stale; the report works them out from its own lines.
    page.AdjustedCheckbookBalance = u"    999.99"_s;
    page.AdjustedBankBalance = u"    111.11"_s;
    page.Outstanding.append(makeCheckLine(u"110"_s, u"Big Equipment Co."_s, m("123456.78")));
    const BankRecData before = c.BankRec;
    build(ReportBankReconciliation);
    EXPECT_EQ(rowOf(u"Adjusted Checkbook Balance"_s).value(3), u"   4628.25"_s);
    EXPECT_EQ(rowOf(u"Adjusted Bank Balance"_s).value(3), u"-118828.53"_s);
    // The wide check keeps every digit and counts in full.
    const int checks = rowIndex(u"Less Outstanding Checks:"_s);
    EXPECT_EQ(h.context.cellText(checks + 3, 1), u"110   "_s);
    EXPECT_EQ(h.context.cellText(checks + 3, 2), u"123456.78"_s);
    EXPECT_EQ(h.context.cellText(checks + 5, 3), u" 123666.28"_s);
    EXPECT_EQ(page.AdjustedCheckbookBalance, u"    999.99"_s);
    EXPECT_EQ(c.BankRec.AdjustedBankBalance, before.AdjustedBankBalance);
}

// A merchandising month's checks carried from the journals into the
// outstanding list by the bank page, then reported: the report's adjusted
// balances are the page's own.
TEST(BankRecReportOfTheBooks, ChecksFromTheJournalsReconcile)
{
    auto state = testing::companyFromFile(QStringLiteral(CORVANA_REPORT_FIXTURES "/harbor.qz4"));
    CompanyData& c = state->company;
    RunState& run = state->run;
    BankRecPage& page = run.BankPage;
    showBankPage(c, run, page);
    ASSERT_GE(page.Payments.size(), 3);
    for (int i = 0; i < 3; ++i) {
        page.PaymentsIndex = 0;
        ASSERT_TRUE(selectBankCheck(page, c.BankRec));
    }
    Money checks;
    for (const QString& line : page.Outstanding)
        checks += checkLineAmount(line);
    const Money checkbook = bankAmount(page.Amounts[BrCheckbookBalance]);
    ASSERT_FALSE(checkbook.isZero());
    setBankAmount(page, c.BankRec, BrBankCharge1, u"18.75"_s);
    setBankAmount(page, c.BankRec, BrOutstandingDeposit1, u"1250"_s);
    setBankAmount(page, c.BankRec, BrBankBalance, (checkbook - m("18.75") - m("1250") + checks).toString(2));
    ASSERT_EQ(page.AdjustedCheckbookBalance, page.AdjustedBankBalance);

    ReportHarness h(*state);
    h.registry.add(ReportBankReconciliation, BuildBankReconciliationReport);
    ASSERT_EQ(h.request(ReportBankReconciliation)->end, ReportEnd::Shown);
    const QString diff
        = goldenMismatch(QStringLiteral(CORVANA_LISTS_GOLDEN "/66_bank_reconciliation_harbor.txt"), h.context.toText());
    EXPECT_TRUE(diff.isEmpty()) << qPrintable(diff);
    int shown = 0;
    for (int row = 0; row < h.context.rowCount(); ++row)
        shown += h.context.cellText(row, 3) == page.AdjustedBankBalance;
    EXPECT_EQ(shown, 2);
}

} // namespace
} // namespace corvana
