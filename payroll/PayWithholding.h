// The money of one payroll row: the gross pay and net pay from the salary and
// hours, and the six withholdings from the gross pay, the employee's filing
// data, the year-to-date gross and the company's tax tables and rates.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

#include <array>

namespace corvana
{

// The amounts of a payroll row as its cells give them (blank is 0): the salary
// and the three kinds of hours, then the withholdings and deductions of grid
// columns 8 to 16 (employee SUTA tax, federal, state and city income tax,
// social security, Medicare, deductions 1 to 3).
struct PayRowAmounts {
    Money Salary;
    Money RegularHours;
    Money OvertimeHours;
    Money DoubleTimeHours;
    std::array<Money, 9> Withheld {};
};

enum PayWithheldIndex : int {
    WithheldEmployeeSuta = 0,
    WithheldFederal = 1,
    WithheldState = 2,
    WithheldCity = 3,
    WithheldSocialSecurity = 4,
    WithheldMedicare = 5,
    WithheldDeduction1 = 6,
};

struct GrossPay {
    bool HasEmployee = false;
    // The gross pay as computed (four decimals), and as shown and used by the
    // withholdings and OK: rounded to cents.
    Money Exact;
    Money Shown;
    // The gross pay label's text: two decimals right-justified in 8
    // characters, blank when zero; a wider gross keeps every digit.
    QString Text;
    // The gross pay less every amount of columns 8 to 16.
    Money NetPay;
};

// Gross and net pay; nothing (HasEmployee false, blank text) without an employee.
GrossPay CalcGrossPay(const Employee* employee, const PayRowAmounts& row);

struct Withholding {
    Money EmployeeSuta;
    Money Federal;
    Money State;
    Money City;
    Money SocialSecurity;
    Money Medicare;
};

// The annual tax of the bracket table on the annual amount, with the single
// (column 1 and 2) or married (3 and 4) limit and percent. Row k's percent
// applies from row k's limit up to row k + 1's; the walk ends at the first row
// after row 1 whose limit is not above the one before it, the last row in use
// taking its percent on the rest. Never below 0.
Money bracketTax(const std::array<std::array<double, 5>, TaxBracketRows + 1>& table, bool married, Money annual);

// The six withholdings of a row whose gross pay (as shown) is gross. ytdGross
// is the employee's year-to-date gross pay, which includes this row's pay when
// the row is stored.
Withholding CalcWithholding(const CompanySetup& setup, const Employee& employee, Money gross, Money ytdGross,
    bool storedRow, const PayRowAmounts& row);

// The employee's year-to-date gross pay: every stored transaction of the employee.
Money yearToDateGross(const CompanyData& company, RunState& run, int employee);

} // namespace corvana
