// The payroll page's rows and OK's checks.
#include "payroll/PayrollRows.h"

#include "data/FixedText.h"
#include "data/Lookups.h"

namespace corvana
{

namespace
{

int payrollEmployeeByName(const CompanyData& company, const QString& text)
{
    const QString name = trimBlanks(text);
    if (name.isEmpty())
        return 0;
    return company.Employees.find([&](const Employee& e) { return e.Name.trimmed() == name; });
}

} // namespace

Money storedNetPay(const PayrollTransaction& t)
{
    // Example: gross 1000 with federal 100, social security 62 and Medicare 14.50 withheld, and
    // nothing else, gives 823.50.
    return t.GrossPay - t.FederalTax - t.StateTax - t.CityTax - t.SocialSecurityTax - t.MedicareTax - t.EmployeeSutaTax
        - t.Deduction1 - t.Deduction2 - t.Deduction3;
}

QString proposedCheckNumber(const CompanyData& company)
{
    if (company.PayrollTransactions.isEmpty())
        return QString();
    // The last check number plus one, cast to qint64 before adding. Past 9999 no number is
    // proposed: 120 proposes 121, and 9999 proposes an empty text.
    const qint64 next = static_cast<qint64>(ValText(company.PayrollTransactions.last().CheckNumber.view())) + 1;
    return next > 9999 ? QString() : QString::number(next);
}

PayrollGridRows payrollGridRows(const CompanyData& company)
{
    PayrollGridRows grid;
    for (const PayrollTransaction& t : company.PayrollTransactions) {
        std::array<QString, PayrollGridColumns + 1> texts {};
        const int employee = FindEmployee(company, t.EmployeeNumber.view());
        // An employee number no longer in the table shows an empty name.
        texts[2] = employee > 0 ? company.Employees[employee].Name.trimmed() : QString();
        texts[1] = t.Date.str();
        texts[3] = t.CheckNumber.trimmed();
        // The amounts fill columns 4 through 16 in this order, salary in 4 to deduction 3 in 16,
        // and only amounts above zero are shown.
        const std::array<Money, 13> amounts { t.Salary, t.RegularHours, t.OvertimeHours, t.DoubleTimeHours,
            t.EmployeeSutaTax, t.FederalTax, t.StateTax, t.CityTax, t.SocialSecurityTax, t.MedicareTax, t.Deduction1,
            t.Deduction2, t.Deduction3 };
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            if (amounts[i] > Money())
                texts[4 + i] = amounts[i].toPlainString();
        }
        texts[PayNetPayColumn] = storedNetPay(t).toPlainString();
        grid.Rows.append(texts);
    }
    std::array<QString, PayrollGridColumns + 1> entry {};
    const int count = company.PayrollTransactionCount();
    // The entry row takes the last transaction's date and the proposed check number; with no
    // transactions it takes the run date and no check number.
    if (count > 0) {
        entry[1] = company.PayrollTransactions.last().Date.str();
        entry[3] = proposedCheckNumber(company);
    } else {
        entry[1] = company.RunDate;
    }
    grid.Rows.append(entry);
    if (count > 1) {
        // Every second row from row 2 is coloured, up to count + 1. With 4 transactions that is
        // rows 2 and 4; with 5 it is 2, 4 and 6, and 6 is the entry row.
        for (int r = 2; r <= count + 1; r += 2)
            grid.YellowRows.append(r);
    }
    return grid;
}

QList<PayrollEmployeeName> payrollEmployeeNames(const CompanyData& company)
{
    QList<PayrollEmployeeName> names;
    for (const Employee& e : company.Employees)
        names.append({ e.Number.trimmed(), e.Name.trimmed() });
    return names;
}

QString followedEmployeeName(const QString& text, const QList<PayrollEmployeeName>& named, const CompanyData& company)
{
    // The grid's names are the table's trimmed names, the first of equal
    // names standing for them all, as the page reads them.
    const QString name = trimBlanks(text);
    if (name.isEmpty())
        return text;
    for (const PayrollEmployeeName& before : named) {
        if (before.Name != name)
            continue;
        const int now = FindEmployee(company, before.Number);
        // An old number no longer found leaves the text as typed.
        return now > 0 ? company.Employees[now].Name.trimmed() : text;
    }
    return text;
}

PayrollGridRows mergeKeyedPayrollRows(const PayrollGridRows& stored, const QList<KeyedPayrollRow>& keyed,
    const QList<PayrollEmployeeName>& named, const CompanyData& company)
{
    PayrollGridRows grid = stored;
    for (const KeyedPayrollRow& row : keyed) {
        // Rows outside the stored grid are skipped; each kept row in range replaces its stored
        // texts whole.
        if (row.Row < 1 || row.Row > grid.Rows.size())
            continue;
        auto& texts = grid.Rows[row.Row - 1];
        texts = row.Texts;
        texts[2] = followedEmployeeName(row.Texts[2], named, company);
    }
    return grid;
}

PayrollOkResult checkPayrollRow(const CompanyData& company, const PayrollRowSnapshot& row, bool taxesConfirmed)
{
    PayrollOkResult result;
    // The checks run in order and the first failure decides: employee, check number, taxes, net
    // pay, blank name, a full table for a new row, then excessive pay. The transaction is built
    // only after all of them pass.
    const int count = company.PayrollTransactionCount();
    const bool stored = row.Row >= 1 && row.Row <= count;
    const auto refuse = [&](const QString& message, int column, bool valueRefused = true) {
        result.Message = message;
        result.FocusColumn = column;
        result.ValueRefused = valueRefused;
        return result;
    };
    result.Employee = payrollEmployeeByName(company, row.EmployeeText);
    // A name that matches nobody is no employee: never stored under another one.
    const bool blankName = trimBlanks(row.EmployeeText).isEmpty();
    // An empty text is refused here. An all-blank text gets past this check and the net pay check,
    // and is refused later as "Employee name is required.".
    if (row.EmployeeText.isEmpty() || (!blankName && result.Employee == 0))
        return refuse(QStringLiteral("An employee must be selected."), 2);
    if (trimBlanks(row.CheckNumber).isEmpty())
        return refuse(QStringLiteral("A check number is required."), 3);
    const auto& w = row.Amounts.Withheld;
    const Money taxes
        = w[WithheldFederal] + w[WithheldState] + w[WithheldCity] + w[WithheldSocialSecurity] + w[WithheldMedicare];
    // The taxes question is asked only while the five taxes sum to zero and the taxes button is
    // enabled; taxesConfirmed skips it.
    if (taxes.isZero() && row.TaxesEnabled && !taxesConfirmed) {
        result.Outcome = PayrollOkOutcome::AskTaxes;
        result.Message = QStringLiteral("Taxes were not calculated.  Continue anyway?");
        return result;
    }
    Money net = row.Gross;
    for (const Money& amount : w)
        net -= amount;
    result.NetPay = net;
    const Employee& employee = company.Employees[result.Employee];
    if (net <= Money()) {
        // The cursor goes to column 16 when no employee matched. Otherwise it goes to column 5,
        // regular hours, when the hourly rate is positive, or else to column 4, salary.
        const int column = result.Employee == 0 ? 16 : employee.HourlyRate > Money() ? 5 : 4;
        return refuse(QStringLiteral("Net pay is zero or negative!"), column);
    }
    if (blankName)
        return refuse(QStringLiteral("Employee name is required."), 2);
    if (!stored && count >= MaxPayrollTransactions)
        return refuse(QStringLiteral("Maximum payroll transactions exceeded."), 1, false);
    // Gross pay is multiplied by the employee's pay periods and compared with
    // Money::fromUnits(899999); payroll-only setups skip this check.
    if (company.Setup.PayrollOnly == 0 && row.Gross.times(employee.PayPeriods) > Money::fromUnits(899999))
        return refuse(QStringLiteral("Pay is excessive."), 0, false);

    result.Outcome = PayrollOkOutcome::Store;
    // A stored row rewrites its own slot; a new row goes to count + 1.
    result.Slot = stored ? row.Row : count + 1;
    PayrollTransaction& t = result.Transaction;
    t.EmployeeNumber = employee.Number.str();
    t.CheckNumber = row.CheckNumber;
    t.GrossPay = row.Gross;
    t.EmployeeSutaTax = w[WithheldEmployeeSuta];
    t.FederalTax = w[WithheldFederal];
    t.StateTax = w[WithheldState];
    t.CityTax = w[WithheldCity];
    t.SocialSecurityTax = w[WithheldSocialSecurity];
    t.MedicareTax = w[WithheldMedicare];
    t.Deduction1 = w[WithheldDeduction1];
    t.Deduction2 = w[WithheldDeduction1 + 1];
    t.Deduction3 = w[WithheldDeduction1 + 2];
    t.Salary = row.Amounts.Salary;
    t.RegularHours = row.Amounts.RegularHours;
    t.OvertimeHours = row.Amounts.OvertimeHours;
    t.DoubleTimeHours = row.Amounts.DoubleTimeHours;
    t.Date = row.Date;
    return result;
}

bool storePayrollRow(CompanyData& company, const PayrollOkResult& checked)
{
    // Any result other than Store stores nothing. A slot within count is replaced; a slot past it
    // is appended, and append's result is returned.
    if (checked.Outcome != PayrollOkOutcome::Store)
        return false;
    if (checked.Slot <= company.PayrollTransactionCount()) {
        company.PayrollTransactions[checked.Slot] = checked.Transaction;
        return true;
    }
    return company.PayrollTransactions.append(checked.Transaction);
}

} // namespace corvana
