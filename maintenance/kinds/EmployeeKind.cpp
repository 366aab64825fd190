// Employees as a record kind: employees in number order (7 and 007 are one
// employee), with their pay, withholding and G.L. account.
#include "core/Names.h"
#include "data/Lookups.h"
#include "data/Money.h"
#include "maintenance/kinds/KindRules.h"

namespace corvana
{

using namespace kinds;

namespace
{

// Said by the cell as the student leaves a number not keyed whole, and by the
// record buttons for one they cannot record.
const QString SocialSecurityRefused
    = QStringLiteral("Social security number must be entered in the format xxx-xx-xxxx.");

// Numbers compare by value, so pay keyed for "007" counts for employee "7". A position above 0
// from find means one was found.
bool hasPayrollTransactions(const CompanyData& company, const QString& employeeNumber)
{
    const double key = ValText(employeeNumber);
    return company.PayrollTransactions.find([&](const PayrollTransaction& pay) {
        return ValText(pay.EmployeeNumber.view()) == key;
    }) > 0;
}

// Marital status is stored from 1 while the list counts from 0. So 1 shows Single, 2 shows
// Married, and 0 leaves no choice at -1.
MaintenanceRow employeeRow(const CompanyData& company, int record)
{
    MaintenanceRow r = recordRow(record);
    const Employee& e = company.Employees[record];
    r.setCell(1, e.Number.trimmed());
    r.setCell(2, e.Name.trimmed());
    r.setCell(3, e.Address.trimmed());
    r.setCell(4, e.CityStateZip.trimmed());
    r.setCell(5, e.SocialSecurityNumber.str());
    r.setCell(6, QString::number(e.Allowances));
    r.setCell(7, QString::number(e.PayPeriods));
    r.setCell(8, e.AccountNumber.trimmed());
    r.setCell(9, positiveAmountText(e.Salary));
    r.setCell(10, positiveAmountText(e.HourlyRate));
    r.setCell(11, positiveAmountText(e.PieceRate));
    r.setCell(12, positiveAmountText(e.CommissionPercent));
    r.listIndex = e.MaritalStatus - 1;
    return r;
}

// EmployeesChanged is raised on entry, so a refused row sets it too. The checks then run in order,
// salary first, and the first failure returns with the cursor on its column of this row.
RecordOutcome recordEmployee(
    CompanyData& company, RunState& run, MaintenanceWindowState& state, const MaintenanceRow& in)
{
    run.EmployeesChanged = Yes;
    const int row = in.row;
    const Money salary = MoneyFromText(in.cell(9));
    const Money hourly = MoneyFromText(in.cell(10));
    const Money piece = MoneyFromText(in.cell(11));
    const int periods = cellWholeNumber(in.cell(7));

    // A salary above 99,999 whole units is refused before anything else, even before a blank
    // number.
    if (salary > Money::fromUnits(99999))
        return refusal(QStringLiteral("Salary is excessive."), 9, row);
    if (isBlankCell(in.cell(1)))
        return refusal(QStringLiteral("Each employee must be assigned a number."), 1, row);
    if (isBlankCell(in.cell(2)))
        return refusal(QStringLiteral("An employee name is required."), 2, row);
    // Only the trimmed length is tested: it must be 11 characters, as in 123-45-6789.
    if (trimBlanks(in.cell(5)).size() != 11)
        return refusal(SocialSecurityRefused, 5, row);
    // A count below 1 is refused here, ahead of the hourly check that divides by the pay periods.
    if (cellNumber(in.cell(7)) < 1)
        return refusal(QStringLiteral("Number of pay periods per year is required."), 7, row);
    if (FindAccount(company, in.cell(8)) == 0)
        return refusal(QStringLiteral("G.L. account not in chart of accounts."), 8, row);
    if (salary.isZero() && hourly.isZero() && piece.isZero())
        return refusal(QStringLiteral("A payment method must be chosen."), 9, row);
    // The hours of one pay period: 40 a week over 52 weeks, shared by the
    // periods; the product is compared in single precision.
    const float hourlyPay = static_cast<float>(hourly.toDouble() * (52.0 / periods * 40.0));
    // With 26 periods the hours are 52 / 26 × 40 = 80, so a rate of 20.00 gives 1,600.00 and
    // passes; the limit is 99,999.99.
    if (hourlyPay > 99999.99f)
        return refusal(QStringLiteral("Hourly rate is excessive."), 10, row);
    // Skipped for a payroll-only company. Otherwise the year's salary may reach 99,999.99, so
    // 5,000.00 over 24 periods (120,000.00) is refused.
    if (company.Setup.PayrollOnly == 0 && salary.times(periods) > Money::fromCents(9999999))
        return refusal(QStringLiteral("Either the number of pay periods or the salary is excessive."), 9, row);

    const double number = cellNumber(in.cell(1));
    // FindEmployee answering 0 means the number is new. Only a new number is refused by a full
    // register; an existing one is still rewritten.
    if (FindEmployee(company, in.cell(1)) == 0 && company.Employees.isFull())
        return tableFull(QStringLiteral("Maximum number of employees exceeded."), in);
    run.DataChanged = Yes;
    // Numbers compare by value, so "7" keyed over an employee filed as "007" gives place.isNew
    // false. That record is rewritten, and its number becomes the text keyed.
    const Placement place = placeInOrder(company.EmployeeCount(),
        [&](int i) { return compareNumber(cellNumber(company.Employees[i].Number.str()), number); });
    if (place.isNew)
        company.Employees.insert(place.position, Employee {});
    Employee& e = company.Employees[place.position];
    // The number and the social security number are stored as keyed, while the name, address, city
    // line and account are trimmed.
    e.Number = in.cell(1);
    e.Name = trimBlanks(in.cell(2));
    e.Address = trimBlanks(in.cell(3));
    e.CityStateZip = trimBlanks(in.cell(4));
    e.SocialSecurityNumber = in.cell(5);
    e.Allowances = static_cast<Integer>(cellWholeNumber(in.cell(6)));
    e.PayPeriods = static_cast<Integer>(periods);
    e.AccountNumber = trimBlanks(in.cell(8));
    e.Salary = salary;
    e.HourlyRate = hourly;
    e.PieceRate = piece;
    e.CommissionPercent = MoneyFromText(in.cell(12));
    // Converted back to counting from 1: list index 1 stores 2, and no choice (-1) stores 0.
    e.MaritalStatus = static_cast<Integer>(in.listIndex >= 0 ? in.listIndex + 1 : 0);
    RecordOutcome o = stored(place.isNew, company.EmployeeCount() + 1);
    o.updateMenus = true;
    // The change mark is cleared to -1 once the row is stored.
    state.ChangedRow = -1;
    return o;
}

// Any payroll transaction for the employee bars deletion; otherwise the question names the
// employee.
DeleteCheck checkEmployeeDeletion(const CompanyData& company, int row)
{
    const Employee& employee = company.Employees[row];
    if (hasPayrollTransactions(company, employee.Number.str()))
        return refuseDeletion(QStringLiteral("Cannot delete an employee with yearly pay."));
    return confirmDeletion(trimBlanksRight(employee.Name.view()));
}

// Employee numbers compare by value.
QString employeeOnFile(const CompanyData& company, const QString& text)
{
    // Keying "7" is refused when "007" is on file, and the message shows the text as keyed.
    if (FindEmployee(company, text) > 0)
        return QStringLiteral("Employee %1 is already on file.").arg(text);
    return {};
}

} // namespace

const MaintenanceKind& employeeKind()
{
    namespace ui = controls::frmAcctMaint;
    // Amounts of two places up to 9,999,999.
    constexpr qint64 amountCents = 999999900;
    // Shown only when the payroll feature is 1. Columns 11 and 12 (piece rate and commission) are
    // hidden, and commission is capped at 9900 cents, 99.00. The new-entry row starts on Single,
    // list index 0.
    static const MaintenanceKind kind {
        .index = TabEmployees,
        .helpContext = 450,
        .caption = "&Employees",
        .heading = "Employee Maintenance",
        .gridName = ui::grdPayroll,
        .headingName = QString(ui::lblHead) + QStringLiteral("_1"),
        .headingInWhite = true,
        .addCaption = "Add Emplo&yee",
        .changeCaption = "Change Emplo&yee",
        .shownFor = [](const CompanySetup& setup) { return setup.FeaturePayroll == 1; },
        .columns = {
            { .heading = "No.", .width = 4, .stored = widthOf<decltype(Employee::Number)> },
            { .heading = "Employee Name", .width = 19, .maxLength = 25, .stored = widthOf<decltype(Employee::Name)> },
            { .heading = "Address", .width = 19, .maxLength = 25, .stored = widthOf<decltype(Employee::Address)> },
            { .heading = "City, State, Zip", .width = 19, .maxLength = 27,
                .stored = widthOf<decltype(Employee::CityStateZip)> },
            { .heading = "Social\nSec. No.", .width = 12, .cells = MaintenanceCells::Masked,
                .mask = QStringLiteral("999-99-9999"), .refusal = SocialSecurityRefused },
            { .heading = "With.\nAllow.", .width = 5, .cells = MaintenanceCells::Whole, .maximum = 99, .centred = true },
            { .heading = "Number\nPay Per.", .width = 7, .cells = MaintenanceCells::Whole, .maximum = 99,
                .centred = true },
            { .heading = "G.L.\nNo.", .width = 6, .maxLength = 6, .stored = widthOf<decltype(Employee::AccountNumber)> },
            { .heading = "Salary\nAmount", .width = 7, .cells = MaintenanceCells::Amount, .maximum = amountCents },
            { .heading = "Hourly\nRate", .width = 6, .cells = MaintenanceCells::Amount, .maximum = amountCents },
            { .heading = "Piece\nRate", .width = 6, .cells = MaintenanceCells::Amount, .maximum = amountCents },
            { .heading = "Comm.\n%", .width = 6, .cells = MaintenanceCells::Amount, .maximum = 9900 },
            { .heading = "Marital\nStatus", .width = 8, .cells = MaintenanceCells::List,
                .items = { QStringLiteral("Single"), QStringLiteral("Married") } },
        },
        .hiddenColumns = { 11, 12 },
        .listColumn = 13,
        .newEntryListIndex = 0,
        .twoLineHeadings = true,
        .followsWindowWidth = true,
        .clearedRows = [](int count) { return count + 2; },
        // The cell kinds up to the new-entry row.
        .formattedRows = [](int count) { return count + 1; },
        .bandedRows = [](int count) { return count >= 2 ? count + 1 : 0; },
        .keyFixed = true,
        // The social security cell entered keeps its colour, given back when it is left.
        .keptColorColumn = 5,
        .accountColumns = { 8 },
        .accountButtonName = ui::cmdPrCoa,
        .accountButtonOnEdit = true,
        .spareRowEdit = [](int row, int, int spareRow) { return row >= spareRow; },
        .marksChangedRows = true,
        .fillDropsChange = true,
        .deleteOffOnEntry = true,
        .deleteStartsOff = true,
        .count = [](const CompanyData& company) { return company.EmployeeCount(); },
        .capacity = MaxEmployees,
        .rowOf = employeeRow,
        .record = recordEmployee,
        .checkDeletion = checkEmployeeDeletion,
        .remove = [](CompanyData& company, int row) { company.Employees.remove(row); },
        .duplicateKey = employeeOnFile,
    };
    // Every call returns the same instance, built on the first call.
    return kind;
}

} // namespace corvana
