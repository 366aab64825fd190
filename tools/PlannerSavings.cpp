// Savings: monthly saving towards a goal at a yield compounded monthly. The
// page computes the contribution, the ending balance or the number of months.
#include "reports/lists/PlanningSchedules.h"
#include "tools/PlannerCalc.h"
#include "tools/PlannerFinance.h"

namespace corvana
{

namespace
{

// The balance a month count reaches, rounded to cents as the month search compares it.
std::optional<Money> savingsReachedAfter(double rate, int months, Money contribution, Money beginning)
{
    auto value = toMoney(Fv(rate, months, contribution.toDouble(), beginning.toDouble(), 0));
    if (!value)
        return std::nullopt;
    return RoundMoney(-*value);
}

// Figures that cannot be made, or a calculation that stops, leave no report
// values of an earlier calculation.
SavingsResult savingsMadeNothing(bool failed)
{
    SavingsResult result;
    result.failed = failed;
    result.stopped = !failed;
    result.report = ReportParameters::emptied({ 1, 3, 4, 5, 7 });
    return result;
}

SavingsResult savingsFailed()
{
    return savingsMadeNothing(true);
}

SavingsResult savingsStopped()
{
    return savingsMadeNothing(false);
}

} // namespace

SavingsResult CalcSavingsPlan(const SavingsInputs& in)
{
    SavingsResult result;
    const double yield = in.yield.toDouble();
    const double rate = yield / 1200.0;
    Money contribution = in.contribution;
    Money ending = in.ending;
    int months = in.months;
    bool beyondMoney = false;

    switch (in.choice) {
    case SavingsChoice::Contribution: {
        if (ending < Money())
            return savingsStopped();
        Money balance = in.beginning;
        for (int month = 1; month <= months; ++month) {
            if (auto interest = Money::fromDouble(balance.toDouble() * yield / 1200.0))
                balance += *interest;
        }
        // No contribution is needed.
        if (balance == ending)
            return savingsStopped();
        if (auto paid = toMoney(Pmt(rate, months, -in.beginning.toDouble(), ending.toDouble(), 0), beyondMoney))
            contribution = -*paid;
        if (beyondMoney)
            return savingsFailed();
        contribution = RoundMoney(contribution);
        result.contribution = contribution;
        break;
    }
    case SavingsChoice::EndingBalance:
        if (auto grown = toMoney(Fv(rate, months, contribution.toDouble(), in.beginning.toDouble(), 0), beyondMoney))
            ending = -*grown;
        if (beyondMoney)
            return savingsFailed();
        result.ending = ending;
        break;
    case SavingsChoice::Months:
        months = 0;
        // No count beyond the months box's maximum can be shown; when none up
        // to it reaches the goal, the months are 0.
        if (yield > 0 && contribution > Money() && ending > Money()) {
            for (int n = 2; n <= SavingsMaxMonths; ++n) {
                const auto reached = savingsReachedAfter(rate, n, contribution, in.beginning);
                if (reached && *reached >= ending) {
                    months = n;
                    break;
                }
            }
        }
        result.months = months;
        break;
    }

    ReportParameters& report = result.report.emplace();
    report.values[1] = Money::fromUnits(months);
    report.values[3] = contribution;
    report.values[4] = in.yield;
    report.values[5] = in.beginning;
    report.values[7] = ending;
    // A plan whose schedule cannot be figured cannot be made either.
    if (!savingsSchedule(report.valuesOverZeros()))
        return savingsFailed();
    return result;
}

} // namespace corvana
