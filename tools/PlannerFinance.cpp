// The time-value-of-money functions of the planners.
#include "tools/PlannerFinance.h"

#include <cmath>

namespace corvana
{

namespace
{

std::optional<double> plannerFinite(double value)
{
    // Turns NaN and infinity, such as an overflowed pow, into nothing.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// 1 + r*t, the factor that moves payments due at the start of each period one period on.
double plannerTimingFactor(double rate, int timing)
{
    // Any nonzero timing counts as payment at the start of each period.
    return timing != 0 ? 1.0 + rate : 1.0;
}

} // namespace

std::optional<double> Pv(double rate, double periods, double payment, double futureValue, int timing)
{
    // The general form divides by the rate, so rate 0 uses v + p*n + f = 0 instead: Pv(0, 12,
    // -100, 0, 0) gives 1200.
    if (rate == 0.0)
        return plannerFinite(-(futureValue + payment * periods));
    const double growth = std::pow(1.0 + rate, periods);
    return plannerFinite(-(futureValue + payment * plannerTimingFactor(rate, timing) * (growth - 1.0) / rate) / growth);
}

std::optional<double> Fv(double rate, double periods, double payment, double presentValue, int timing)
{
    if (rate == 0.0)
        return plannerFinite(-(presentValue + payment * periods));
    const double growth = std::pow(1.0 + rate, periods);
    return plannerFinite(
        -(presentValue * growth + payment * plannerTimingFactor(rate, timing) * (growth - 1.0) / rate));
}

std::optional<double> Pmt(double rate, double periods, double presentValue, double futureValue, int timing)
{
    // No payment spreads over zero periods; this check also keeps the rate-0 division below
    // defined.
    if (periods == 0.0)
        return std::nullopt;
    if (rate == 0.0)
        return plannerFinite(-(presentValue + futureValue) / periods);
    const double growth = std::pow(1.0 + rate, periods);
    const double annuity = plannerTimingFactor(rate, timing) * (growth - 1.0) / rate;
    // The annuity can still be zero, for a rate so small that growth rounds to 1 or for a rate of
    // -1 with payment at the start.
    if (annuity == 0.0)
        return std::nullopt;
    return plannerFinite(-(presentValue * growth + futureValue) / annuity);
}

std::optional<double> Nper(double rate, double payment, double presentValue, double futureValue, int timing)
{
    if (rate == 0.0) {
        // At rate 0 the count is n = -(v + f) / p, which has no value without a payment.
        if (payment == 0.0)
            return std::nullopt;
        return plannerFinite(-(presentValue + futureValue) / payment);
    }
    // From the equation: (1+r)^n = (p*(1+r*t) - f*r) / (p*(1+r*t) + v*r).
    const double due = payment * plannerTimingFactor(rate, timing);
    const double numerator = due - futureValue * rate;
    const double denominator = due + presentValue * rate;
    if (denominator == 0.0)
        return std::nullopt;
    const double argument = numerator / denominator;
    // Written as !(x > 0) so that NaN is refused along with zero and negatives. Example: rate
    // 0.01, payment -100 and present value 1000 give an argument of 100/90, which is about 10.59
    // periods.
    if (!(argument > 0.0))
        return std::nullopt;
    const double logGrowth = std::log1p(rate);
    if (logGrowth == 0.0)
        return std::nullopt;
    return plannerFinite(std::log(argument) / logGrowth);
}

std::optional<Money> toMoney(std::optional<double> value)
{
    return value ? Money::fromDouble(*value) : std::nullopt;
}

std::optional<Money> toMoney(std::optional<double> value, bool& beyondMoney)
{
    const std::optional<Money> money = toMoney(value);
    // beyondMoney is only ever set, never cleared, so several conversions can share one flag and
    // be checked once. It stays false when the function itself gave nothing.
    if (value && !money)
        beyondMoney = true;
    return money;
}

} // namespace corvana
