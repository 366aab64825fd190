// Loan: equal monthly payments at the end of each month. From the interest
// percent and two of amount, payment and number of payments, the third, with
// the sum of all payments and the total interest.
#include "tools/PlannerCalc.h"
#include "tools/PlannerFinance.h"

#include <cmath>
#include <limits>

namespace corvana
{

namespace
{

// Whole currency units, halves to even.
Money loanRoundToUnits(Money value)
{
    const int64_t raw = value.raw();
    int64_t units = raw / Money::Scale;
    const int64_t rest = raw % Money::Scale; // same sign as raw
    const int64_t twice = 2 * (rest < 0 ? -rest : rest);
    if (twice > Money::Scale || (twice == Money::Scale && units % 2 != 0))
        units += raw < 0 ? -1 : 1;
    return Money::fromUnits(units);
}

QString loanTotalText(Money value)
{
    return formatMoneyWhole(value, 12).trimmed();
}

} // namespace

LoanResult CalcLoanPlan(const LoanInputs& in)
{
    LoanResult result;
    const double percent = in.rate.toDouble();
    const double rate = percent / 1200.0;
    Money amount = in.amount;
    Money payment = in.payment;
    int payments = in.payments;

    switch (in.choice) {
    case LoanChoice::Amount:
        amount = Money();
        if (percent > 0 && payments > 0 && payment > Money()) {
            if (auto value = toMoney(Pv(rate, payments, -payment.toDouble(), 0, 0)))
                amount = *value;
        }
        amount = RoundMoney(amount);
        result.amount = amount;
        break;
    case LoanChoice::Payment:
        payment = Money();
        if (percent > 0 && payments > 0 && amount > Money()) {
            if (auto value = toMoney(Pmt(rate, payments, -amount.toDouble(), 0, 0)))
                payment = *value;
        }
        payment = RoundMoney(payment);
        result.payment = payment;
        break;
    case LoanChoice::Payments:
        payments = 0;
        if (percent > 0 && payment > Money() && amount > Money()) {
            // A count beyond a 16-bit whole number cannot be given, as one
            // that never repays the loan cannot.
            const auto periods = Nper(rate, -payment.toDouble(), amount.toDouble(), 0, 0);
            if (periods && *periods < std::numeric_limits<int16_t>::max() + 0.5
                && *periods > std::numeric_limits<int16_t>::min() - 0.5)
                payments = static_cast<int>(std::nearbyint(*periods)); // halves to even
        }
        result.payments = payments;
        break;
    }

    ReportParameters& report = result.report;
    report.values[1] = Money::fromUnits(payments);
    report.values[3] = payment;
    report.values[4] = in.rate;
    report.values[5] = amount;

    // From the boxes as they now stand: a written amount or payment shows two places.
    result.totalPaid = loanRoundToUnits(shownInTwoPlaces(payment).times(payments));
    result.totalInterest = result.totalPaid - shownInTwoPlaces(amount);
    result.totalPaidText = loanTotalText(result.totalPaid);
    result.totalInterestText = loanTotalText(result.totalInterest);
    return result;
}

} // namespace corvana
