// Payroll period totals from the payroll-transaction table.
#include "data/PayrollTotals.h"

#include "data/Money.h"

#include <cmath>

namespace corvana
{

namespace
{

// period picks the Month, Quarter or Year column through a member pointer, so one function adds a
// transaction's ten amounts to any period.
void addTransaction(RunState& run, Money PayrollPeriodTotals::*period, const PayrollTransaction& t)
{
    auto& totals = run.PayrollTotals;
    totals[PayGross].*period += t.GrossPay;
    totals[PayFederalTax].*period += t.FederalTax;
    totals[PayStateTax].*period += t.StateTax;
    totals[PaySocialSecurityTax].*period += t.SocialSecurityTax;
    totals[PayMedicareTax].*period += t.MedicareTax;
    totals[PayCityTax].*period += t.CityTax;
    totals[PayDeduction1].*period += t.Deduction1;
    totals[PayDeduction2].*period += t.Deduction2;
    totals[PayDeduction3].*period += t.Deduction3;
    totals[PayEmployeeSutaTax].*period += t.EmployeeSutaTax;
}

// Calendar quarter 1 to 4 of a month number; 0 for a month outside 1 to 12.
int quarterOf(double month)
{
    // A fractional month such as 2.5 is outside every quarter.
    if (month < 1 || month > 12 || month != std::floor(month))
        return 0;
    // For example, month 7 gives (7-1)/3+1 = 3.
    return (static_cast<int>(month) - 1) / 3 + 1;
}

} // namespace

PayrollTransactionIndex::PayrollTransactionIndex(const CompanyData& company)
{
    for (int t = 1; t <= company.PayrollTransactionCount(); ++t) {
        // Transactions are keyed by the employee number's rounded numeric value, so "12" and "012"
        // share a key, and positions are kept in table order.
        const double number = std::nearbyint(ValText(company.PayrollTransactions[t].EmployeeNumber.view()));
        if (!std::isnan(number))
            m_positions[number].push_back(t);
    }
}

const std::vector<int>& PayrollTransactionIndex::of(double employeeNumber) const
{
    // The function-static empty list lets an unknown number return a reference.
    static const std::vector<int> none;
    if (std::isnan(employeeNumber))
        return none;
    const auto found = m_positions.find(employeeNumber);
    return found == m_positions.end() ? none : found->second;
}

namespace
{

// The totals, with the transactions of an employee number given by
// forEachOf(number, visit), which calls visit(position) in table order.
template <typename ForEachOf>
CurrentPayInfo calcTotals(
    const CompanyData& company, RunState& run, int employee, bool lastDateOnly, const ForEachOf& forEachOf)
{
    CurrentPayInfo info;
    // Totals are reset on every call, so they never add up across calls.
    run.PayrollTotals = {};

    QString referenceDate;
    QString referenceMonth;
    if (!company.PayrollTransactions.isEmpty()) {
        // The last transaction by position, whatever its date.
        referenceDate = company.PayrollTransactions.last().Date.str();
        referenceMonth = referenceDate.left(2);
    }
    const int referenceQuarter = quarterOf(ValText(referenceMonth));

    int first = employee;
    int last = employee;
    if (employee == AllEmployees) {
        first = 1;
        last = company.EmployeeCount();
    } else if (employee < 1 || employee > company.EmployeeCount()) {
        last = 0;
        first = 1;
    }

    for (int e = first; e <= last; ++e) {
        forEachOf(ValText(company.Employees[e].Number.view()), [&](int position) {
            const PayrollTransaction& t = company.PayrollTransactions[position];
            addTransaction(run, &PayrollPeriodTotals::Year, t);
            const QStringView date = t.Date.view();
            const QStringView month = date.left(2);
            // lastDateOnly narrows the Month total to the exact reference date. The check number,
            // date and hours are overwritten by each match, so they come from the last one
            // visited.
            if (month == referenceMonth && (!lastDateOnly || date == referenceDate)) {
                info.CheckNumber = t.CheckNumber.str();
                info.PayDate = t.Date.str();
                info.Hours = { t.RegularHours, t.OvertimeHours, t.DoubleTimeHours };
                addTransaction(run, &PayrollPeriodTotals::Month, t);
            }
            // The quarter comes from each transaction's own month; an invalid month gives 0, which
            // never counts.
            const int quarter = quarterOf(ValText(month));
            if (quarter != 0 && quarter == referenceQuarter)
                addTransaction(run, &PayrollPeriodTotals::Quarter, t);
        });
    }

    for (auto period : { &PayrollPeriodTotals::Month, &PayrollPeriodTotals::Quarter, &PayrollPeriodTotals::Year }) {
        Money net = run.PayrollTotals[PayGross].*period;
        // Net is gross less every kind numbered from PayFederalTax to PayEmployeeSutaTax, for each
        // of the three periods.
        for (int kind = PayFederalTax; kind <= PayEmployeeSutaTax; ++kind)
            net -= run.PayrollTotals[kind].*period;
        run.PayrollTotals[PayNet].*period = net;
    }
    return info;
}

} // namespace

CurrentPayInfo CalcPayrollTotals(const CompanyData& company, RunState& run, int employee, bool lastDateOnly)
{
    // One employee: a pass over the table costs less than keying it.
    const auto forEachOf = [&company](double number, const auto& visit) {
        for (int t = 1; t <= company.PayrollTransactionCount(); ++t) {
            // The match uses the same rounded numeric key as the index, so both overloads visit
            // the same transactions in the same order.
            if (std::nearbyint(ValText(company.PayrollTransactions[t].EmployeeNumber.view())) == number)
                visit(t);
        }
    };
    return calcTotals(company, run, employee, lastDateOnly, forEachOf);
}

CurrentPayInfo CalcPayrollTotals(
    const CompanyData& company, RunState& run, int employee, bool lastDateOnly, const PayrollTransactionIndex& index)
{
    const auto forEachOf = [&index](double number, const auto& visit) {
        for (const int position : index.of(number))
            visit(position);
    };
    return calcTotals(company, run, employee, lastDateOnly, forEachOf);
}

} // namespace corvana
