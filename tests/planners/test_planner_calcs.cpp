// The five planners' calculations: the worked examples, exact to the
// ten-thousandth, what each writes, empties and stores for its report, the
// refusals and the messages.
#include "tests/support/CaseTrace.h"
#include "tests/support/TextPrinting.h"
#include "tools/PlannerCalc.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace corvana;

namespace
{

Money m(const char* text)
{
    return *Money::parse(QString::fromLatin1(text));
}

// The stored report values 1 to 8, "-" for an element left as it was.
std::vector<QString> storedValues(const ReportParameters& report, int last = 8)
{
    std::vector<QString> out;
    for (int i = 1; i <= last; ++i)
        out.push_back(report.values[i] ? report.values[i]->toPlainString() : QStringLiteral("-"));
    return out;
}

std::vector<QString> list(std::initializer_list<const char*> items)
{
    std::vector<QString> out;
    for (const char* item : items)
        out.push_back(QString::fromLatin1(item));
    return out;
}

CollegeInputs college(const char* yield, int until, int years, const char* beginning, const char* contribution,
    const char* costs, CollegeChoice choice)
{
    return { m(beginning), m(yield), until, years, m(contribution), m(costs), choice };
}

} // namespace

// ---- College ----------------------------------------------------------------

TEST(CollegePlanner, ContributionModeExamples)
{
    struct Case {
        CollegeInputs in;
        const char* fund;
        const char* contribution;
    } cases[] = {
        { college("8", 18, 4, "0", "0", "10000", CollegeChoice::Contribution), "-35770.9699", "955.1599" },
        { college("8", 18, 4, "5000", "0", "10000", CollegeChoice::Contribution), "-35770.9699", "421.6494" },
        // Beginning savings larger than the grown need: a negative contribution, shown as such.
        // qalc '(20000*1.08^18-35770.9699)*0.08/(1.08^18-1)' = 1178.88204921789
        { college("8", 18, 4, "20000", "0", "10000", CollegeChoice::Contribution), "-35770.9699", "-1178.882" },
        // A yield of 0: plain sums.
        { college("0", 18, 4, "4000", "0", "10000", CollegeChoice::Contribution), "-40000", "2000" },
        // Exact halves of a ten-thousandth go to the even digit: 1/32 and 3/32.
        { college("0", 32, 4, "0", "0", "0.25", CollegeChoice::Contribution), "-1", "0.0312" },
        { college("0", 32, 4, "0", "0", "0.75", CollegeChoice::Contribution), "-3", "0.0938" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(corvana::testing::caseNumber(cases, c));
        CollegeKept kept;
        const CollegeResult r = CalcCollegePlan(c.in, kept);
        ASSERT_TRUE(r.contribution);
        EXPECT_EQ(r.contribution->toPlainString(), QString::fromLatin1(c.contribution));
        EXPECT_EQ(kept.fund.toPlainString(), QString::fromLatin1(c.fund));
        EXPECT_FALSE(r.costs);
    }
}

TEST(CollegePlanner, ContributionModeStoresItsReport)
{
    CollegeKept kept;
    const CollegeResult r = CalcCollegePlan(college("8", 18, 4, "0", "0", "10000", CollegeChoice::Contribution), kept);
    ASSERT_TRUE(r.report);
    // (3) the contribution as computed, (6) as its box shows it.
    EXPECT_EQ(storedValues(*r.report), list({ "18", "4", "955.1599", "8", "0", "955.16", "-35770.9699", "10000" }));
    for (int i = 9; i <= ReportSlots; ++i)
        EXPECT_FALSE(r.report->values[i]);
    for (int i = 1; i <= ReportSlots; ++i)
        EXPECT_FALSE(r.report->texts[i]);
}

TEST(CollegePlanner, CostsModeExample)
{
    CollegeKept kept;
    const CollegeResult r = CalcCollegePlan(college("8", 18, 4, "0", "1000", "0", CollegeChoice::Costs), kept);
    ASSERT_TRUE(r.costs);
    EXPECT_EQ(r.costs->toPlainString(), QStringLiteral("10469.4516"));
    EXPECT_EQ(kept.fund.toPlainString(), QStringLiteral("37450.2437"));
    EXPECT_FALSE(r.contribution);
    ASSERT_TRUE(r.report);
    EXPECT_EQ(storedValues(*r.report), list({ "18", "4", "1000", "8", "0", "1000", "37450.2437", "10469.45" }));
}

TEST(CollegePlanner, APaymentThatCannotBeComputedKeepsItsValue)
{
    // No years until college: the payment cannot be computed and the contribution read stays.
    CollegeKept kept;
    CollegeResult r = CalcCollegePlan(college("8", 0, 4, "0", "123.45", "10000", CollegeChoice::Contribution), kept);
    ASSERT_TRUE(r.contribution);
    EXPECT_EQ(*r.contribution, m("123.45"));
    ASSERT_TRUE(r.report);
    EXPECT_EQ(*r.report->values[7], m("-35770.9699"));

    // Costs mode without years of college: the costs keep their previous value.
    kept = { Money(), m("10000") };
    r = CalcCollegePlan(college("8", 18, 0, "0", "1000", "10000", CollegeChoice::Costs), kept);
    ASSERT_TRUE(r.costs);
    EXPECT_EQ(*r.costs, m("10000"));
    EXPECT_EQ(kept.fund.toPlainString(), QStringLiteral("37450.2437"));
}

// ---- Savings ----------------------------------------------------------------

TEST(SavingsPlanner, Examples)
{
    struct Case {
        SavingsInputs in;
        const char* contribution; // "" when not written
        const char* ending;
        int months; // -1 when not written
        std::vector<QString> report; // 1 to 8
    } cases[] = {
        { { m("1000"), m("6"), 12, m("100"), m("0"), SavingsChoice::EndingBalance }, "", "2295.234", -1,
            list({ "12", "-", "100", "6", "1000", "-", "2295.234", "-" }) },
        { { m("1000"), m("6"), 12, m("0"), m("5000"), SavingsChoice::Contribution }, "319.27", "", -1,
            list({ "12", "-", "319.27", "6", "1000", "-", "5000", "-" }) },
        { { m("1000"), m("6"), 1, m("100"), m("5000"), SavingsChoice::Months }, "", "", 35,
            list({ "35", "-", "100", "6", "1000", "-", "5000", "-" }) },
        // A yield of 0: (ending - beginning) / months.
        { { m("1000"), m("0"), 10, m("0"), m("2000"), SavingsChoice::Contribution }, "100", "", -1,
            list({ "10", "-", "100", "0", "1000", "-", "2000", "-" }) },
        // The contribution rounds to cents with halves away from zero: 100.005 gives 100.01.
        { { m("0"), m("0"), 2, m("0"), m("200.01"), SavingsChoice::Contribution }, "100.01", "", -1,
            list({ "2", "-", "100.01", "0", "0", "-", "200.01", "-" }) },
        // One month would already reach the goal: the search starts at 2.
        { { m("5000"), m("6"), 7, m("100"), m("1000"), SavingsChoice::Months }, "", "", 2,
            list({ "2", "-", "100", "6", "5000", "-", "1000", "-" }) },
        // Without a yield no count is searched.
        { { m("1000"), m("0"), 7, m("100"), m("5000"), SavingsChoice::Months }, "", "", 0,
            list({ "0", "-", "100", "0", "1000", "-", "5000", "-" }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(corvana::testing::caseNumber(cases, c));
        const SavingsResult r = CalcSavingsPlan(c.in);
        EXPECT_EQ(r.contribution ? r.contribution->toPlainString() : QString(), QString::fromLatin1(c.contribution));
        EXPECT_EQ(r.ending ? r.ending->toPlainString() : QString(), QString::fromLatin1(c.ending));
        EXPECT_EQ(r.months.value_or(-1), c.months);
        EXPECT_FALSE(r.stopped);
        ASSERT_TRUE(r.report);
        EXPECT_EQ(storedValues(*r.report), c.report);
    }
}

TEST(SavingsPlanner, MonthSearchEndsWhenTheGoalCannotBeReached)
{
    // A debt that grows faster than the contribution pays it: no count up to 999 reaches the goal.
    const SavingsResult r = CalcSavingsPlan({ m("-100000"), m("6"), 12, m("1"), m("5000"), SavingsChoice::Months });
    EXPECT_EQ(r.months, 0);
    ASSERT_TRUE(r.report);
    EXPECT_EQ(*r.report->values[1], Money());
    // 1.00 a month at 0.01 %: qalc '((1+0.0001/12)^999-1)/(0.0001/12)' = 1003.1657 after the
    // months box's maximum of 999, and 1002.1574 after 998.
    EXPECT_EQ(CalcSavingsPlan({ m("0"), m("0.01"), 12, m("1"), m("1003"), SavingsChoice::Months }).months, 999);
    EXPECT_EQ(CalcSavingsPlan({ m("0"), m("0.01"), 12, m("1"), m("1004"), SavingsChoice::Months }).months, 0);
}

// ---- Loan -------------------------------------------------------------------

TEST(LoanPlanner, Examples)
{
    struct Case {
        LoanInputs in;
        const char* written; // the computed value
        const char* totalPaid;
        const char* totalInterest;
        std::vector<QString> report; // 1 to 5
    } cases[] = {
        { { m("10000"), m("8"), 36, m("0"), LoanChoice::Payment }, "313.36", "11281.00", "1281.00",
            list({ "36", "-", "313.36", "8", "10000" }) },
        { { m("0"), m("8"), 36, m("313.36"), LoanChoice::Amount }, "9999.88", "11281.00", "1281.12",
            list({ "36", "-", "313.36", "8", "9999.88" }) },
        { { m("10000"), m("8"), 1, m("500"), LoanChoice::Payments }, "22", "11000.00", "1000.00",
            list({ "22", "-", "500", "8", "10000" }) },
        // A payment below the first month's interest (66.67) never repays the loan.
        { { m("10000"), m("8"), 1, m("66"), LoanChoice::Payments }, "0", "", "-10000.00",
            list({ "0", "-", "66", "8", "10000" }) },
        // An interest percent of 0 computes 0 in every choice.
        { { m("10000"), m("0"), 36, m("0"), LoanChoice::Payment }, "0", "", "-10000.00",
            list({ "36", "-", "0", "0", "10000" }) },
        { { m("0"), m("0"), 36, m("313.36"), LoanChoice::Amount }, "0", "11281.00", "11281.00",
            list({ "36", "-", "313.36", "0", "0" }) },
        { { m("10000"), m("0"), 36, m("313.36"), LoanChoice::Payments }, "0", "", "-10000.00",
            list({ "0", "-", "313.36", "0", "10000" }) },
        // The sum of all payments keeps whole units, halves to even.
        // qalc '100.25*(1-1.01^(-2))/0.01' = 197.5321, qalc '100.75*(1-1.01^(-2))/0.01' = 198.5173
        { { m("0"), m("12"), 2, m("100.25"), LoanChoice::Amount }, "197.53", "200.00", "2.47",
            list({ "2", "-", "100.25", "12", "197.53" }) },
        { { m("0"), m("12"), 2, m("100.75"), LoanChoice::Amount }, "198.52", "202.00", "3.48",
            list({ "2", "-", "100.75", "12", "198.52" }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(corvana::testing::caseNumber(cases, c));
        const LoanResult r = CalcLoanPlan(c.in);
        QString written;
        if (r.amount)
            written = r.amount->toPlainString();
        else if (r.payment)
            written = r.payment->toPlainString();
        else if (r.payments)
            written = QString::number(*r.payments);
        EXPECT_EQ(written, QString::fromLatin1(c.written));
        EXPECT_EQ(int(r.amount.has_value()) + int(r.payment.has_value()) + int(r.payments.has_value()), 1);
        EXPECT_EQ(r.totalPaidText, QString::fromLatin1(c.totalPaid));
        EXPECT_EQ(r.totalInterestText, QString::fromLatin1(c.totalInterest));
        EXPECT_EQ(storedValues(r.report, 5), c.report);
    }
}

// ---- Retirement ---------------------------------------------------------------

TEST(RetirementPlanner, Examples)
{
    struct Case {
        RetirementInputs in;
        const char* written;
        const char* fund;
        std::vector<QString> report;
    } cases[] = {
        { { m("0"), m("8"), 21, 65, 85, m("0"), m("30000"), RetirementChoice::Contribution }, "891.1845", "-318107.976",
            list({ "8", "0", "21", "65", "85", "891.1845", "30000", "-318107.976" }) },
        { { m("10000"), m("8"), 21, 65, 85, m("0"), m("30000"), RetirementChoice::Contribution }, "63.1693",
            "-318107.976", list({ "8", "10000", "21", "65", "85", "63.1693", "30000", "-318107.976" }) },
        // With an income, beginning savings beyond the need give a negative contribution.
        { { m("200000"), m("8"), 21, 65, 85, m("0"), m("30000"), RetirementChoice::Contribution }, "-15669.1187",
            "-318107.976", list({ "8", "200000", "21", "65", "85", "-15669.1187", "30000", "-318107.976" }) },
        // Without an income the contribution is 0, never negative.
        { { m("10000"), m("8"), 21, 65, 85, m("500"), m("0"), RetirementChoice::Contribution }, "0", "0",
            list({ "8", "10000", "21", "65", "85", "0", "0", "0" }) },
        { { m("0"), m("8"), 21, 65, 85, m("1000"), m("0"), RetirementChoice::Income }, "33663.0647", "-356949.6457",
            list({ "8", "0", "21", "65", "85", "1000", "33663.0647", "-356949.6457" }) },
        // A yield of 0 computes nothing.
        { { m("0"), m("0"), 21, 65, 85, m("1000"), m("0"), RetirementChoice::Income }, "0", "0",
            list({ "0", "0", "21", "65", "85", "1000", "0", "0" }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(corvana::testing::caseNumber(cases, c));
        const RetirementResult r = CalcRetirementPlan(c.in);
        const auto& written = c.in.choice == RetirementChoice::Contribution ? r.contribution : r.income;
        ASSERT_TRUE(written);
        EXPECT_EQ(written->toPlainString(), QString::fromLatin1(c.written));
        EXPECT_EQ(r.fund.toPlainString(), QString::fromLatin1(c.fund));
        EXPECT_TRUE(r.messages.empty());
        ASSERT_TRUE(r.report);
        EXPECT_EQ(storedValues(*r.report), c.report);
    }
}

// ---- Figures beyond money --------------------------------------------------

namespace
{

// What a calculation that cannot be made, or that stops, gives: nothing
// written, its report values emptied (the elements it stores, all 0), the
// page's fund gone. A failure says why; a stop says nothing.
enum class MadeNothing { Failed, Stopped };
struct MadeNothingCase {
    const char* what;
    std::function<std::optional<MadeNothing>(std::vector<QString>&, std::vector<PlannerMessage>&)> run;
    std::vector<QString> report;
    MadeNothing kind = MadeNothing::Failed;
};

// A retirement plan never stops: only its failures are made nothing of.
template <typename Result> std::optional<MadeNothing> madeNothing(const Result& r)
{
    if constexpr (requires { r.stopped; }) {
        EXPECT_FALSE(r.failed && r.stopped);
        if (r.stopped)
            return MadeNothing::Stopped;
    }
    if (r.failed)
        return MadeNothing::Failed;
    return std::nullopt;
}

} // namespace

TEST(PlannerCalculations, CalculationsThatFailOrStopMakeNothing)
{
    const auto zeros = list({ "0", "0", "0", "0", "0", "0", "0", "0" });
    const auto savingsZeros = list({ "0", "-", "0", "0", "0", "-", "0", "-" });
    const auto college = [](CollegeInputs in) {
        return [in](std::vector<QString>& report, std::vector<PlannerMessage>&) {
            CollegeKept kept { m("-123"), m("456") };
            const CollegeResult r = CalcCollegePlan(in, kept);
            EXPECT_FALSE(r.contribution);
            EXPECT_FALSE(r.costs);
            EXPECT_TRUE(kept.fund.isZero());
            // The costs the failed calculation would have computed are gone; typed costs stay.
            EXPECT_EQ(kept.costs, in.choice == CollegeChoice::Costs ? Money() : in.costs);
            if (r.report)
                report = storedValues(*r.report);
            return madeNothing(r);
        };
    };
    const auto savings = [](SavingsInputs in) {
        return [in](std::vector<QString>& report, std::vector<PlannerMessage>&) {
            const SavingsResult r = CalcSavingsPlan(in);
            EXPECT_FALSE(r.contribution || r.ending || r.months);
            if (r.report)
                report = storedValues(*r.report);
            return madeNothing(r);
        };
    };
    const auto retirement = [](RetirementInputs in) {
        return [in](std::vector<QString>& report, std::vector<PlannerMessage>& messages) {
            const RetirementResult r = CalcRetirementPlan(in);
            EXPECT_FALSE(r.contribution || r.income);
            EXPECT_TRUE(r.fund.isZero());
            messages = r.messages;
            if (r.report)
                report = storedValues(*r.report);
            return madeNothing(r);
        };
    };
    const MadeNothingCase cases[] = {
        // qalc '9900000*(1.08^44-1)/0.08' = 3.5e9: the fund beyond its limit (990000 gives 354 million).
        { "retirement income, fund beyond its limit",
            retirement({ m("0"), m("8"), 21, 65, 85, m("9900000"), m("0"), RetirementChoice::Income }), zeros },
        { "retirement income, the textbook's fund beyond its limit",
            retirement({ m("0"), m("25"), 25, 65, 85, m("100000"), m("0"), RetirementChoice::Income }), zeros },
        // No income years keep the contribution out of the schedule: 99 million
        // grown at 25 % for 99 years (3.8e17) does not fit in money.
        { "retirement contribution, schedule beyond money",
            retirement({ m("99000000"), m("25"), 0, 99, 99, m("0"), m("1"), RetirementChoice::Contribution }), zeros },
        // qalc '1000*(1+0.99/12)^999' = 2.6e37.
        { "savings ending balance beyond money",
            savings({ m("1000"), m("99"), 999, m("100"), m("0"), SavingsChoice::EndingBalance }), savingsZeros },
        // After 300 months the balance (4.7e13) fits, but the yields of its last
        // months (the balance times 99) do not.
        { "savings ending balance, schedule beyond money",
            savings({ m("1000"), m("99"), 300, m("100"), m("0"), SavingsChoice::EndingBalance }), savingsZeros },
        // qalc '99000000*(1.25^99-1)/0.25' = 1.5e18.
        { "college costs, fund beyond money",
            college({ m("0"), m("25"), 99, 4, m("99000000"), m("0"), CollegeChoice::Costs }), zeros },
        // qalc '99000000*(1.25^60-1)/0.25' = 2.6e14 fits; the yield of its last year (times 25) does not.
        { "college costs, schedule beyond money",
            college({ m("0"), m("25"), 60, 4, m("99000000"), m("0"), CollegeChoice::Costs }), zeros },

        // Stops: the figures of an earlier calculation stay neither in the box computed nor in the report.
        { "college contribution without costs",
            college({ m("0"), m("8"), 18, 4, m("955.16"), m("0"), CollegeChoice::Contribution }), zeros,
            MadeNothing::Stopped },
        { "college contribution without years of college",
            college({ m("0"), m("8"), 18, 0, m("955.16"), m("10000"), CollegeChoice::Contribution }), zeros,
            MadeNothing::Stopped },
        // The steps: the contribution emptied and 0 typed.
        { "college costs with nothing saved",
            college({ m("0"), m("8"), 18, 4, m("0"), m("10469.45"), CollegeChoice::Costs }), zeros,
            MadeNothing::Stopped },
        { "savings contribution towards a goal below 0",
            savings({ m("1000"), m("6"), 12, m("319.27"), m("-1"), SavingsChoice::Contribution }), savingsZeros,
            MadeNothing::Stopped },
        // 1000 at no yield for 12 months reaches 1000: no contribution is needed.
        { "savings contribution not needed",
            savings({ m("1000"), m("0"), 12, m("-75"), m("1000"), SavingsChoice::Contribution }), savingsZeros,
            MadeNothing::Stopped },
        // The beginning balance grown month by month (to currency) meets the goal exactly.
        { "savings contribution not needed, grown by its yield",
            savings({ m("1000"), m("6"), 2, m("50"), m("1010.025"), SavingsChoice::Contribution }), savingsZeros,
            MadeNothing::Stopped },
        { "savings contribution with no beginning and no goal",
            savings({ m("0"), m("6"), 12, m("50"), m("0"), SavingsChoice::Contribution }), savingsZeros,
            MadeNothing::Stopped },
    };
    for (const MadeNothingCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<QString> report;
        std::vector<PlannerMessage> messages;
        EXPECT_EQ(c.run(report, messages), c.kind);
        EXPECT_EQ(report, c.report);
    }
}

TEST(PlannerCalculations, TheFailureMessage)
{
    EXPECT_EQ(plannerCalculationFailedMessage(),
        (PlannerMessage {
            QStringLiteral("Unable to make calculation.  Check input values."), MsgIcon::Warning, MsgButtons::Ok }));
    // The warnings raised on the way still stand: no income years, and a plan beyond money.
    const RetirementResult r
        = CalcRetirementPlan({ m("99000000"), m("25"), 0, 99, 99, m("0"), m("1"), RetirementChoice::Contribution });
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.messages, std::vector<PlannerMessage> { retirementAgeMessage() });
}

// Just inside: the same plans a step smaller are made, figures and all.
TEST(PlannerCalculations, FiguresJustInsideMoneyAreMade)
{
    const RetirementResult retirement
        = CalcRetirementPlan({ m("0"), m("8"), 21, 65, 85, m("990000"), m("0"), RetirementChoice::Income });
    EXPECT_FALSE(retirement.failed);
    ASSERT_TRUE(retirement.income);
    EXPECT_EQ(shownInTwoPlaces(*retirement.income), m("33326434.03"));
    const SavingsResult savings
        = CalcSavingsPlan({ m("1000"), m("99"), 99, m("100"), m("0"), SavingsChoice::EndingBalance });
    EXPECT_FALSE(savings.failed);
    ASSERT_TRUE(savings.ending);
    EXPECT_EQ(shownInTwoPlaces(*savings.ending), m("5663417.48"));
    CollegeKept kept;
    const CollegeResult college
        = CalcCollegePlan({ m("0"), m("25"), 40, 4, m("99000000"), m("0"), CollegeChoice::Costs }, kept);
    EXPECT_FALSE(college.failed);
    EXPECT_TRUE(college.costs);
}

// The results the planners define as nothing or 0 are no failure: they keep
// their values and store their report as before.
TEST(PlannerCalculations, DefinedZeroResultsAreNoFailure)
{
    CollegeKept kept;
    // No years until college: the contribution read stays; no years of college: the costs kept.
    for (const CollegeInputs& in : { college("8", 0, 4, "0", "123.45", "10000", CollegeChoice::Contribution),
             college("8", 18, 0, "0", "1000", "0", CollegeChoice::Costs) }) {
        const CollegeResult r = CalcCollegePlan(in, kept);
        EXPECT_FALSE(r.failed || r.stopped);
        EXPECT_TRUE(r.contribution || r.costs);
        ASSERT_TRUE(r.report);
    }
    // Months 0 when the yield, contribution or ending balance is 0 or less, or the goal is never reached.
    for (const SavingsInputs& in : { SavingsInputs { m("1000"), m("0"), 7, m("100"), m("5000"), SavingsChoice::Months },
             SavingsInputs { m("1000"), m("6"), 7, m("0"), m("5000"), SavingsChoice::Months },
             SavingsInputs { m("1000"), m("6"), 7, m("100"), m("-1"), SavingsChoice::Months },
             SavingsInputs { m("-100000"), m("99"), 12, m("1"), m("5000"), SavingsChoice::Months } }) {
        const SavingsResult r = CalcSavingsPlan(in);
        EXPECT_FALSE(r.failed || r.stopped);
        EXPECT_EQ(r.months, 0);
        ASSERT_TRUE(r.report);
    }
    // A yield of 0, or no saving years: 0.
    for (const RetirementInputs& in :
        { RetirementInputs { m("0"), m("0"), 21, 65, 85, m("1000"), m("0"), RetirementChoice::Income },
            RetirementInputs { m("0"), m("8"), 65, 65, 85, m("1000"), m("0"), RetirementChoice::Income },
            RetirementInputs { m("0"), m("0"), 21, 65, 85, m("0"), m("30000"), RetirementChoice::Contribution },
            RetirementInputs { m("0"), m("8"), 65, 65, 85, m("0"), m("30000"), RetirementChoice::Contribution } }) {
        const RetirementResult r = CalcRetirementPlan(in);
        EXPECT_FALSE(r.failed);
        const auto& written = in.choice == RetirementChoice::Income ? r.income : r.contribution;
        EXPECT_EQ(written, Money());
        ASSERT_TRUE(r.report);
    }
    // A loan never repaid: a count of 0.
    EXPECT_EQ(CalcLoanPlan({ m("10000"), m("8"), 1, m("66"), LoanChoice::Payments }).payments, 0);
}

TEST(RetirementPlanner, WithdrawUntilAgeWarnings)
{
    const PlannerMessage warning { QStringLiteral("The Withdraw Until age must be greater than Retirement age."),
        MsgIcon::Warning, MsgButtons::Ok };
    EXPECT_EQ(retirementAgeMessage(), warning);

    // While typed in choice 0: ages above 10 that are not above the retirement age warn, and the
    // calculation goes on without income years: no fund, and 0 kept for the report.
    RetirementResult r
        = CalcRetirementPlan({ m("0"), m("8"), 21, 65, 60, m("0"), m("30000"), RetirementChoice::Contribution });
    EXPECT_EQ(r.messages, std::vector<PlannerMessage> { warning });
    EXPECT_EQ(r.contribution, Money());
    EXPECT_EQ(*r.report->values[6], Money());
    EXPECT_EQ(*r.report->values[8], Money());
    // Beginning savings still earn a contribution in the box, but not in the report.
    r = CalcRetirementPlan({ m("10000"), m("8"), 21, 65, 65, m("0"), m("30000"), RetirementChoice::Contribution });
    EXPECT_EQ(r.messages.size(), 1u);
    // qalc '-(10000*1.08^44)*0.08/(1.08^44-1)' = -828.015155974736
    EXPECT_EQ(r.contribution->toPlainString(), QStringLiteral("-828.0152"));
    EXPECT_EQ(*r.report->values[6], Money());
    // Ages of 10 and less are left alone while typed, and choice 1 never warns while typing.
    EXPECT_TRUE(CalcRetirementPlan({ m("0"), m("8"), 21, 65, 10, m("0"), m("30000"), RetirementChoice::Contribution })
                    .messages.empty());
    r = CalcRetirementPlan({ m("0"), m("8"), 21, 65, 60, m("1000"), m("0"), RetirementChoice::Income });
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.income, Money());

    // Leaving the box: ages of 10 and less that are not above the retirement age.
    struct {
        int retirement, until;
        bool warns;
    } leaving[]
        = { { 65, 5, true }, { 65, 10, true }, { 65, 11, false }, { 65, 60, false }, { 8, 9, false }, { 8, 8, true } };
    for (const auto& c : leaving) {
        SCOPED_TRACE(corvana::testing::caseNumber(leaving, c));
        EXPECT_EQ(retirementAgeCheck(c.retirement, c.until).has_value(), c.warns) << c.until;
    }
}

// ---- Notes and interest -------------------------------------------------------

TEST(NotesPlanner, Examples)
{
    struct Case {
        TimeBasis basis;
        const char* date;
        const char* principal;
        const char* rate;
        int time;
        const char* maturityDate;
        const char* interest;
        const char* interestText;
        const char* maturityValue;
        const char* maturityValueText;
    } cases[] = {
        { TimeBasis::Days360, "01/15/08", "5000", "9", 90, "04/14/08", "112.5", "112.50", "5112.5", "5112.50" },
        { TimeBasis::Days365, "01/15/08", "5000", "9", 90, "04/14/08", "110.9589", "110.96", "5110.9589", "5110.96" },
        { TimeBasis::Months, "01/15/08", "5000", "9", 3, "04/15/08", "112.5", "112.50", "5112.5", "5112.50" },
        // Adding months keeps the day or takes the month's last day.
        { TimeBasis::Months, "03/31/08", "5000", "9", 1, "04/30/08", "37.5", "37.50", "5037.5", "5037.50" },
        // Interest rounds to four decimals with halves away from zero: 1/32 gives 0.0313.
        { TimeBasis::Months, "03/31/08", "12.5", "1", 3, "06/30/08", "0.0313", "0.03", "12.5313", "12.53" },
        // A rate of 0: no interest, shown blank; the maturity value is the principal.
        { TimeBasis::Days360, "03/31/08", "800", "0", 30, "04/30/08", "0", "", "800", "800.00" },
        // A two-digit year below 50 is 20yy: 2000 has a February 29.
        { TimeBasis::Days365, "02/28/00", "1000", "10", 1, "02/29/00", "0.274", "0.27", "1000.274", "1000.27" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(corvana::testing::caseNumber(cases, c));
        NoteInputs in;
        in.basis = c.basis;
        in.noteDate = QString::fromLatin1(c.date);
        in.principal = m(c.principal);
        in.rate = m(c.rate);
        in.time = c.time;
        const NoteResult r = CalcNoteInterest(in);
        EXPECT_EQ(r.maturityDate, QString::fromLatin1(c.maturityDate)) << c.date;
        EXPECT_EQ(*Money::fromDouble(r.interest), m(c.interest));
        EXPECT_EQ(r.interestText, QString::fromLatin1(c.interestText));
        EXPECT_EQ(r.maturityValue, m(c.maturityValue));
        EXPECT_EQ(r.maturityValueText, QString::fromLatin1(c.maturityValueText));
    }
}

// Without a date or a time no maturity date can be given: none is shown,
// while the interest and the maturity value are still computed.
TEST(NotesPlanner, NoDateOrNoTimeGivesNoMaturityDate)
{
    NoteInputs in;
    in.basis = TimeBasis::Days360;
    in.principal = m("5000");
    in.rate = m("9");
    in.time = 90;
    for (const char* date : { "", "13/01/08", "02/30/08", "1/2", "ab/cd/ef", "01/15/2008x" }) {
        SCOPED_TRACE(date);
        in.noteDate = QString::fromLatin1(date);
        const NoteResult r = CalcNoteInterest(in);
        EXPECT_EQ(r.maturityDate, QString()) << date;
        EXPECT_EQ(r.interestText, QStringLiteral("112.50"));
        EXPECT_EQ(r.maturityValueText, QStringLiteral("5112.50"));
    }
    in.noteDate = QStringLiteral("01/15/08");
    in.time = 0;
    const NoteResult r = CalcNoteInterest(in);
    EXPECT_EQ(r.maturityDate, QString());
    EXPECT_EQ(r.interestText, QString());
    EXPECT_EQ(r.maturityValue, m("5000"));
    EXPECT_EQ(r.maturityValueText, QStringLiteral("5000.00"));
}

TEST(NotesPlanner, SeparatorCenturyAndUnreadableBasis)
{
    NoteInputs in;
    in.separator = QStringLiteral("-");
    in.noteDate = QStringLiteral("12-31-49");
    in.principal = m("1200");
    in.rate = m("10");
    in.time = 2;
    // Options that cannot be read: months over 12.
    NoteResult r = CalcNoteInterest(in);
    EXPECT_EQ(r.maturityDate, QStringLiteral("02-28-50"));
    EXPECT_EQ(r.interestText, QStringLiteral("20.00"));
    EXPECT_EQ(readNoteDate(QStringLiteral("12-31-49"), QStringLiteral("-")), QDate(2049, 12, 31));
    EXPECT_EQ(readNoteDate(QStringLiteral("01-01-50"), QStringLiteral("-")), QDate(1950, 1, 1));
    EXPECT_EQ(readNoteDate(QStringLiteral("01/01/50"), QStringLiteral("-")), std::nullopt);
    EXPECT_EQ(readNoteDate(QStringLiteral("1/5/2010"), QStringLiteral("/")), QDate(2010, 1, 5));
}

TEST(NotesPlanner, ReportParametersComeFromWhatThePageShows)
{
    const NoteShown shown { m("5000"), m("9"), 90, QStringLiteral("110.96"), QStringLiteral("01/15/08"),
        QStringLiteral("04/14/08"), QStringLiteral("5110.96"), TimeBasis::Days365 };
    const ReportParameters p = noteReportParameters(shown);
    EXPECT_EQ(storedValues(p, 6), list({ "5000", "9", "90", "110.96", "1", "-" }));
    EXPECT_EQ(p.texts[1], QStringLiteral("01/15/08"));
    EXPECT_EQ(p.texts[2], QStringLiteral("04/14/08"));
    EXPECT_EQ(p.texts[3], QStringLiteral("5110.96"));
    EXPECT_FALSE(p.texts[4]);
    // A blank interest label stores 0.
    NoteShown blank = shown;
    blank.interestText.clear();
    EXPECT_EQ(noteReportParameters(blank).values[4], Money());
}

// ---- The boxes' limits ------------------------------------------------------

// A value outside a box's limits names the box by its caption as the student
// reads it and gives the nearer limit; the limits themselves pass.
TEST(PlannerLimits, AValueOutsideIsRefusedWithTheNearerLimit)
{
    const auto payments = plannerLimitRefusal(QStringLiteral("Number of Payments:"), Money(), m("1"), m("999"));
    ASSERT_TRUE(payments);
    EXPECT_EQ(payments->message,
        (PlannerMessage {
            QStringLiteral("Number of Payments must be from 1 to 999."), MsgIcon::Warning, MsgButtons::Ok }));
    EXPECT_EQ(payments->limit, m("1"));

    const auto costs
        = plannerLimitRefusal(QStringLiteral("Annual Colle&ge Costs:"), m("99000000.01"), m("-9000000"), m("99000000"));
    ASSERT_TRUE(costs);
    EXPECT_EQ(costs->message.text, QStringLiteral("Annual College Costs must be from -9000000 to 99000000."));
    EXPECT_EQ(costs->limit, m("99000000"));
    EXPECT_EQ(plannerLimitRefusal(QStringLiteral("&Number of Months"), m("-1"), m("0"), m("365"))->message.text,
        QStringLiteral("Number of Months must be from 0 to 365."));

    for (const char* within : { "1", "999", "500" })
        EXPECT_FALSE(plannerLimitRefusal(QStringLiteral("Number of Months:"), m(within), m("1"), m("999"))) << within;
}

// ---- Report requests -------------------------------------------------------

TEST(PlannerReports, PagesRefuseWithoutTheirFigure)
{
    const PlannerMessage lower { QStringLiteral("Insufficient data."), MsgIcon::None, MsgButtons::Ok };
    const PlannerMessage notes { QStringLiteral("Insufficient Data."), MsgIcon::None, MsgButtons::Ok };
    for (PlannerPage page :
        { PlannerPage::College, PlannerPage::Savings, PlannerPage::Loan, PlannerPage::Retirement }) {
        EXPECT_EQ(plannerReportRefusal(page, Money()), lower);
        EXPECT_EQ(plannerReportRefusal(page, m("-0.01")), lower);
        EXPECT_FALSE(plannerReportRefusal(page, m("0.01")));
    }
    // The note needs a maturity value other than 0, negative or not.
    EXPECT_EQ(plannerReportRefusal(PlannerPage::Notes, Money()), notes);
    EXPECT_FALSE(plannerReportRefusal(PlannerPage::Notes, m("-5")));

    const int codes[] = { 601, 602, 603, 604, 605 };
    const int contexts[] = { 310, 320, 330, 340, 350 };
    for (int page = 0; page < PlannerPageCount; ++page) {
        EXPECT_EQ(plannerPageInfo(page).reportCode, codes[page]);
        EXPECT_EQ(plannerPageInfo(page).helpContext, contexts[page]);
    }
}

TEST(PlannerReports, StoringLeavesOtherElementsAsTheyWere)
{
    RunState run;
    for (int i = 1; i <= ReportSlots; ++i) {
        run.ReportValues[i] = Money::fromUnits(100 + i);
        run.ReportText[i] = QString::number(i);
    }
    CollegeKept kept;
    const CollegeResult r = CalcCollegePlan(college("8", 18, 4, "0", "0", "10000", CollegeChoice::Contribution), kept);
    r.report->storeInto(run);
    EXPECT_EQ(run.ReportValues[3], m("955.1599"));
    EXPECT_EQ(run.ReportValues[8], m("10000"));
    EXPECT_EQ(run.ReportValues[9], Money::fromUnits(109));
    EXPECT_EQ(run.ReportValues[16], Money::fromUnits(116));
    EXPECT_EQ(run.ReportText[1], QStringLiteral("1"));
}
