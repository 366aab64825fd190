// The time-value-of-money functions behind the planners: present value,
// future value, periodic payment and number of periods of an annuity.
//
// All five quantities meet in one equation (money paid out and money received
// carry opposite signs; timing 0 pays at the end of each period, 1 at the start):
//   v*(1+r)^n + p*(1+r*t)*((1+r)^n - 1)/r + f = 0,   or v + p*n + f = 0 when r is 0.
// Each function solves it for one quantity in double precision and answers
// nothing when the result cannot be computed, so no NaN or infinity gets out.
#pragma once

#include "data/Money.h"

#include <optional>

namespace corvana
{

// Present value v of n payments p with a future value f at rate r per period.
std::optional<double> Pv(double rate, double periods, double payment, double futureValue, int timing);
// Future value f of n payments p after a present value v.
std::optional<double> Fv(double rate, double periods, double payment, double presentValue, int timing);
// Payment p that takes a present value v to a future value f in n periods; nothing for n = 0.
std::optional<double> Pmt(double rate, double periods, double presentValue, double futureValue, int timing);
// Number of periods n; nothing when its logarithm's argument is not positive
// (a payment that never reaches the future value) or no payment is made at rate 0.
std::optional<double> Nper(double rate, double payment, double presentValue, double futureValue, int timing);

// A result converted to money (four decimals, halves to even): nothing when
// it cannot be computed or is too large for money, and the caller keeps what it had.
std::optional<Money> toMoney(std::optional<double> value);
// The same, telling the two apart: a result too large for money sets
// beyondMoney, and the calculation that wanted it cannot be made. (Within the
// planners' limits the functions' results are finite: their nothing is a
// result they do not have, such as a payment over no periods.)
std::optional<Money> toMoney(std::optional<double> value, bool& beyondMoney);

} // namespace corvana
