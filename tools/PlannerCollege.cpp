// College savings: the contribution that pays given college costs, or the
// costs that given contributions pay. Savings earn the yield until college;
// the fund then pays the costs at the start of each year of college.
#include "reports/lists/PlanningSchedules.h"
#include "tools/PlannerCalc.h"
#include "tools/PlannerFinance.h"

namespace corvana
{

namespace
{

// Figures that cannot be made, or a calculation that stops, leave nothing of
// an earlier calculation: no fund, no computed costs, no report values.
CollegeResult collegeMadeNothing(const CollegeInputs& in, CollegeKept& kept, bool failed)
{
    kept.fund = Money();
    if (in.choice == CollegeChoice::Costs)
        kept.costs = Money();
    CollegeResult result;
    result.failed = failed;
    result.stopped = !failed;
    result.report = ReportParameters::emptied({ 1, 2, 3, 4, 5, 6, 7, 8 });
    return result;
}

CollegeResult collegeFailed(const CollegeInputs& in, CollegeKept& kept)
{
    return collegeMadeNothing(in, kept, true);
}

CollegeResult collegeStopped(const CollegeInputs& in, CollegeKept& kept)
{
    return collegeMadeNothing(in, kept, false);
}

} // namespace

PlannerMessage collegeYearsMessage()
{
    return { QStringLiteral("Must have at least one year of College_Version."), MsgIcon::Question,
        MsgButtons::CancelTryContinue };
}

CollegeResult CalcCollegePlan(const CollegeInputs& in, CollegeKept& kept)
{
    CollegeResult result;
    Money contribution = in.contribution;
    const double rate = in.yield.toDouble() / 100.0;
    Money contributionBox = in.contribution;
    Money costsBox = in.costs;
    bool beyondMoney = false;

    if (in.choice == CollegeChoice::Contribution) {
        kept.costs = in.costs;
        if (kept.costs.isZero())
            return collegeStopped(in, kept);
        if (auto fund = toMoney(Pv(rate, in.yearsOfCollege, kept.costs.toDouble(), 0, 1), beyondMoney))
            kept.fund = *fund;
        if (beyondMoney)
            return collegeFailed(in, kept);
        if (kept.fund.isZero())
            return collegeStopped(in, kept);
        if (auto paid
            = toMoney(Pmt(rate, in.yearsUntil, in.beginning.toDouble(), kept.fund.toDouble(), 0), beyondMoney))
            contribution = *paid;
        if (beyondMoney)
            return collegeFailed(in, kept);
        result.contribution = contribution;
        contributionBox = shownInTwoPlaces(contribution);
    } else {
        if (in.contribution.isZero() && in.beginning.isZero())
            return collegeStopped(in, kept);
        const auto fund
            = toMoney(Fv(rate, in.yearsUntil, in.contribution.toDouble(), in.beginning.toDouble(), 0), beyondMoney);
        if (beyondMoney)
            return collegeFailed(in, kept);
        if (fund)
            kept.fund = *fund;
        kept.fund = kept.fund.abs();
        if (auto costs = toMoney(Pmt(rate, in.yearsOfCollege, -kept.fund.toDouble(), 0, 1), beyondMoney))
            kept.costs = *costs;
        if (beyondMoney)
            return collegeFailed(in, kept);
        result.costs = kept.costs;
        costsBox = shownInTwoPlaces(kept.costs);
    }

    ReportParameters& report = result.report.emplace();
    report.values[1] = Money::fromUnits(in.yearsUntil);
    report.values[2] = Money::fromUnits(in.yearsOfCollege);
    report.values[3] = contribution;
    report.values[4] = in.yield;
    report.values[5] = in.beginning;
    report.values[6] = contributionBox;
    report.values[7] = kept.fund;
    report.values[8] = costsBox;
    // A plan whose schedule cannot be figured cannot be made either.
    if (!collegeSavingsSchedule(report.valuesOverZeros()))
        return collegeFailed(in, kept);
    return result;
}

} // namespace corvana
