// The financial functions: closed forms, the two failures, and values worked
// out independently with qalc (the expression beside each expected value).
#include "tests/support/CaseTrace.h"
#include "tools/PlannerFinance.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace corvana;

namespace
{

enum class Fn { Pv, Fv, Pmt, Nper };

struct Case {
    Fn fn;
    double a, b, c, d; // the arguments after the rate, in the function's order
    double rate;
    int timing;
    double expected;
    const char* qalc;
};

std::optional<double> call(Fn fn, double rate, double a, double b, double c, int timing)
{
    switch (fn) {
    case Fn::Pv:
        return Pv(rate, a, b, c, timing);
    case Fn::Fv:
        return Fv(rate, a, b, c, timing);
    case Fn::Pmt:
        return Pmt(rate, a, b, c, timing);
    case Fn::Nper:
        return Nper(rate, a, b, c, timing);
    }
    return std::nullopt;
}

} // namespace

TEST(PlannerFinance, AgreesWithIndependentlyComputedValues)
{
    const Case cases[] = {
        { Fn::Pmt, 36, 10000, 0, 0, 0.08 / 12, 0, -313.36365461430849851, "-10000*(0.08/12)/(1-(1+0.08/12)^(-36))" },
        { Fn::Pv, 4, 10000, 0, 0, 0.08, 1, -35770.969872478788803, "-10000*(1+0.08)*(1-1.08^(-4))/0.08" },
        { Fn::Fv, 12, 100, 1000, 0, 0.005, 0, -2295.2340491544909446, "-(1000*1.005^12 + 100*(1.005^12-1)/0.005)" },
        { Fn::Nper, -500, 10000, 0, 0, 0.08 / 12, 0, 21.536597731340586989,
            "ln(500/(500-10000*0.08/12))/ln(1+0.08/12)" },
        { Fn::Fv, 44, 1000, 0, 0, 0.08, 0, -356949.64572098577820, "-(1000*(1.08^44-1)/0.08)" },
        { Fn::Pv, 20, 30000, 0, 0, 0.08, 1, -318107.97600135701877, "-30000*1.08*(1-1.08^(-20))/0.08" },
        { Fn::Pmt, 20, -356949.6457, 0, 0, 0.08, 1, 33663.064678875950565, "356949.6457*0.08/(1.08*(1-1.08^(-20)))" },
        // Deposits of 100 at the start of each month after 1000 down, until 5000 can be taken out.
        { Fn::Nper, -100, -1000, 5000, 0, 0.01, 1, 30.928583184206973291, "ln(151/111)/ln(1.01)" },
        // A present value with both a payment at the start and a future value.
        { Fn::Pv, 30, 1200, 2500, 0, 0.07, 1, -16261.626672507998255,
            "-(2500*1.07^(-30) + 1200*1.07*(1-1.07^(-30))/0.07)" },
        // A loan of 20000 paid down by 750 a period: what is still owed after 15.
        { Fn::Fv, 15, 750, -20000, 0, 0.0425, 0, 22039.965980328557767,
            "-(-20000*1.0425^15 + 750*(1.0425^15-1)/0.0425)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qalc);
        const auto value = call(c.fn, c.rate, c.a, c.b, c.c, c.timing);
        ASSERT_TRUE(value.has_value()) << c.qalc;
        EXPECT_NEAR(*value, c.expected, std::abs(c.expected) * 1e-12) << c.qalc;
    }
}

TEST(PlannerFinance, ClosedForms)
{
    // Rate 0: plain sums, whatever the timing.
    for (int timing : { 0, 1 }) {
        SCOPED_TRACE(timing);
        EXPECT_DOUBLE_EQ(*Pv(0, 10, 100, 500, timing), -1500);
        EXPECT_DOUBLE_EQ(*Fv(0, 10, 100, 500, timing), -1500);
        EXPECT_DOUBLE_EQ(*Pmt(0, 10, 1000, 500, timing), -150);
        EXPECT_DOUBLE_EQ(*Nper(0, -150, 1000, 500, timing), 10);
    }
    // One period at the end: the present value grows once and the payment is added.
    const double r = 0.065, v = 2000, p = 150, f = -1000;
    EXPECT_DOUBLE_EQ(*Fv(r, 1, p, v, 0), -(v * (1 + r) + p));
    EXPECT_DOUBLE_EQ(*Pv(r, 1, p, f, 0), -(f + p) / (1 + r));
    EXPECT_DOUBLE_EQ(*Pmt(r, 1, v, f, 0), -(v * (1 + r) + f));
    EXPECT_NEAR(*Nper(r, -(v * (1 + r) + f), v, f, 0), 1.0, 1e-12);
    // Payments at the start of each period are worth those at the end times 1 + r.
    for (double n : { 1.0, 7.0, 30.0 }) {
        SCOPED_TRACE(n);
        EXPECT_DOUBLE_EQ(*Pmt(r, n, v, f, 1) * (1 + r), *Pmt(r, n, v, f, 0));
        EXPECT_DOUBLE_EQ(*Pv(r, n, p, 0, 1), *Pv(r, n, p, 0, 0) * (1 + r));
        EXPECT_DOUBLE_EQ(*Fv(r, n, p, 0, 1), *Fv(r, n, p, 0, 0) * (1 + r));
    }
}

TEST(PlannerFinance, WhatCannotBeComputedGivesNothing)
{
    // No periods: no payment, at any rate.
    EXPECT_FALSE(Pmt(0.08, 0, 1000, 0, 0));
    EXPECT_FALSE(Pmt(0, 0, 1000, 0, 1));
    // A payment below one period's interest never repays: the logarithm's argument is negative.
    EXPECT_FALSE(Nper(0.08 / 12, -66, 10000, 0, 0));
    // A payment of exactly one period's interest: the argument's denominator is 0.
    EXPECT_FALSE(Nper(0.01, -100, 10000, 0, 0));
    // No payment at rate 0.
    EXPECT_FALSE(Nper(0, 0, 1000, 0, 0));
    // A rate of -100 % would divide by nothing: no infinity gets out.
    EXPECT_FALSE(Pv(-1, 5, 100, 0, 0));
    EXPECT_FALSE(Pmt(-1, 5, 100, 0, 1));
    // Growth beyond a double.
    EXPECT_FALSE(Fv(25, 1000, 100, 100, 0));
}
