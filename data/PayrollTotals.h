// Month, quarter and year payroll totals per pay kind, for one employee or for
// all, with the current period taken from the last payroll transaction on file.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

#include <array>
#include <map>
#include <vector>

namespace corvana
{

// Pay kinds of RunState::PayrollTotals.
enum PayTotalKind : int {
    PayGross = 0,
    PayFederalTax = 1,
    PayStateTax = 2,
    PaySocialSecurityTax = 3,
    PayMedicareTax = 4,
    PayCityTax = 5,
    PayDeduction1 = 6,
    PayDeduction2 = 7,
    PayDeduction3 = 8,
    PayEmployeeSutaTax = 9,
    PayNet = 10
};

// Pass as the employee to total every employee.
inline constexpr int AllEmployees = -99;

// The current period's transaction (the last one in table order that counts
// in the current period): its check number, date and hours; empty and 0 when
// there is none.
struct CurrentPayInfo {
    QString CheckNumber;
    QString PayDate;
    std::array<Money, 3> Hours {}; // regular, overtime, double time
};

// The payroll transactions by the employee number they name (a transaction
// counts for every employee whose number has the same value), in table
// order. A report that totals every employee keys the table once with this
// instead of converting each transaction's number again for each employee.
class PayrollTransactionIndex
{
public:
    explicit PayrollTransactionIndex(const CompanyData& company);
    // The positions of the transactions that count for an employee number.
    const std::vector<int>& of(double employeeNumber) const;

private:
    std::map<double, std::vector<int>> m_positions;
};

// Fills run.PayrollTotals for the employee at `employee` (1 to EmployeeCount)
// or for every employee (AllEmployees). The current period is the month of the
// last transaction on file, or with lastDateOnly that transaction's date alone.
// Any other employee position totals nothing.
CurrentPayInfo CalcPayrollTotals(const CompanyData& company, RunState& run, int employee, bool lastDateOnly);
// The same through an index of the company's transactions.
CurrentPayInfo CalcPayrollTotals(
    const CompanyData& company, RunState& run, int employee, bool lastDateOnly, const PayrollTransactionIndex& index);

} // namespace corvana
