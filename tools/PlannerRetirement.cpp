// Retirement: savings grow with a contribution at the end of each year until
// retirement; the fund then pays an income at the start of each year until the
// withdraw-until age. The page computes the contribution or the income.
#include "reports/lists/PlanningSchedules.h"
#include "tools/PlannerCalc.h"
#include "tools/PlannerFinance.h"

namespace corvana
{

namespace
{

PlannerMessage retirementWarning(const char* text)
{
    return { QString::fromLatin1(text), MsgIcon::Warning, MsgButtons::Ok };
}

// Figures that cannot be made leave no report values of an earlier
// calculation; the warnings already raised still stand.
RetirementResult retirementFailed(RetirementResult result)
{
    result.failed = true;
    result.contribution.reset();
    result.income.reset();
    result.fund = Money();
    result.report = ReportParameters::emptied({ 1, 2, 3, 4, 5, 6, 7, 8 });
    return result;
}

} // namespace

PlannerMessage retirementAgeMessage()
{
    return retirementWarning("The Withdraw Until age must be greater than Retirement age.");
}

std::optional<PlannerMessage> retirementAgeCheck(int retirementAge, int untilAge)
{
    if (untilAge <= retirementAge && untilAge <= 10)
        return retirementAgeMessage();
    return std::nullopt;
}

RetirementResult CalcRetirementPlan(const RetirementInputs& in)
{
    RetirementResult result;
    const double yield = in.yield.toDouble();
    const double rate = yield / 100.0;
    // Ages are 16-bit whole numbers; their differences stay small.
    const int savingYears = in.retirementAge - in.currentAge;
    const int incomeYears = in.untilAge - in.retirementAge;
    Money contribution = in.contribution;
    Money income = in.income;
    Money fund;
    bool beyondMoney = false;

    if (in.choice == RetirementChoice::Contribution) {
        // Ages of 10 and less are left alone while they are typed; leaving the box checks them.
        if (incomeYears <= 0 && in.untilAge > 10)
            result.messages.push_back(retirementAgeMessage());
        if (yield > 0 && incomeYears > 0 && income > Money()) {
            if (auto value = toMoney(Pv(rate, incomeYears, income.toDouble(), 0, 1), beyondMoney))
                fund = *value;
        }
        if (beyondMoney)
            return retirementFailed(std::move(result));
        contribution = Money();
        if (!(fund.isZero() && in.beginning.isZero()) && yield > 0 && savingYears > 0) {
            if (auto value = toMoney(Pmt(rate, savingYears, in.beginning.toDouble(), fund.toDouble(), 0), beyondMoney))
                contribution = *value;
        }
        if (beyondMoney)
            return retirementFailed(std::move(result));
        // Without an income nothing needs saving; with one, a negative
        // contribution says the beginning savings alone exceed the need.
        if (contribution < Money() && income.isZero())
            contribution = Money();
        if (contribution.abs() < Money::fromCents(1))
            contribution = Money();
        result.contribution = contribution;
        if (incomeYears <= 0)
            contribution = Money();
    } else {
        if (yield > 0) {
            if (auto value
                = toMoney(Fv(rate, savingYears, contribution.toDouble(), in.beginning.toDouble(), 0), beyondMoney))
                fund = *value;
        }
        if (beyondMoney || fund.abs() > Money::fromUnits(RetirementFundLimit))
            return retirementFailed(std::move(result));
        income = Money();
        if (yield > 0 && incomeYears > 0 && !fund.isZero()) {
            if (auto value = toMoney(Pmt(rate, incomeYears, fund.toDouble(), 0, 1), beyondMoney))
                income = *value;
        }
        if (beyondMoney)
            return retirementFailed(std::move(result));
        result.income = income;
    }
    result.fund = fund;

    ReportParameters& report = result.report.emplace();
    report.values[1] = in.yield;
    report.values[2] = in.beginning;
    report.values[3] = Money::fromUnits(in.currentAge);
    report.values[4] = Money::fromUnits(in.retirementAge);
    report.values[5] = Money::fromUnits(in.untilAge);
    report.values[6] = contribution;
    report.values[7] = income;
    report.values[8] = fund;
    // A plan whose schedule cannot be figured cannot be made either.
    if (!retirementSavingsSchedule(report.valuesOverZeros()))
        return retirementFailed(std::move(result));
    return result;
}

} // namespace corvana
