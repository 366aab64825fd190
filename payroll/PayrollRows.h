// The payroll page's rows as plain data: what the grid shows for the stored
// transactions and the entry row, and OK's checks of a row with the
// transaction it stores.
#pragma once

#include "data/CompanyData.h"
#include "payroll/PayWithholding.h"

#include <QList>
#include <QStringList>
#include <array>
#include <optional>

namespace corvana
{

inline constexpr int PayrollGridColumns = 17;
inline constexpr int PayNetPayColumn = 17;

// The grid's texts: rows 1 to count the stored transactions, then the entry
// row with its proposed date and check number (the spare row below is blank).
struct PayrollGridRows {
    // Texts of columns 1 to 17, by row from 1 (index 0 is row 1).
    QList<std::array<QString, PayrollGridColumns + 1>> Rows;
    // Rows shown light yellow: the even rows up to the entry row.
    QList<int> YellowRows;
};

PayrollGridRows payrollGridRows(const CompanyData& company);

// The entry row's check number: the last stored one plus 1 ("1" after a
// check number that is no number); blank with no transactions, or when the
// next number would not fit the stored four digits.
QString proposedCheckNumber(const CompanyData& company);

// The net pay of a stored transaction: its gross pay less every amount withheld.
Money storedNetPay(const PayrollTransaction& t);

// Each employee's number and trimmed name, in table order: what the names
// in the grid stood for when it was filled.
struct PayrollEmployeeName {
    QString Number;
    QString Name;
};
QList<PayrollEmployeeName> payrollEmployeeNames(const CompanyData& company);

// A name shown as it stood for an employee of `named`, shown again for the
// employee of that number as the table holds it now: the new name after a
// rename; as it stands when that employee is gone, or when it named nobody.
QString followedEmployeeName(const QString& text, const QList<PayrollEmployeeName>& named, const CompanyData& company);

// A row the student is keying (a new row, or a stored one typed over): its
// texts as the grid holds them, by column from 1.
struct KeyedPayrollRow {
    int Row = 0;
    std::array<QString, PayrollGridColumns + 1> Texts;
};

// The grid filled again after the employees changed: the stored rows and
// the entry row as the tables give them now, and each row being keyed as it
// stands, its employee's name followed to the record it named
// (followedEmployeeName). A keyed row the grid no longer has is dropped.
PayrollGridRows mergeKeyedPayrollRows(const PayrollGridRows& stored, const QList<KeyedPayrollRow>& keyed,
    const QList<PayrollEmployeeName>& named, const CompanyData& company);

// A payroll row as OK reads it.
struct PayrollRowSnapshot {
    int Row = 0; // grid row
    QString Date;
    QString EmployeeText;
    QString CheckNumber;
    PayRowAmounts Amounts;
    Money Gross; // as shown
    bool TaxesEnabled = false;
};

enum class PayrollOkOutcome { Store, Refused, AskTaxes };

struct PayrollOkResult {
    PayrollOkOutcome Outcome = PayrollOkOutcome::Refused;
    QString Message;
    int FocusColumn = 0; // 0: the cursor is not moved
    // The refusal is of the value the row holds in FocusColumn, not of the
    // row's place (a full table): Escape there puts back the value before.
    bool ValueRefused = false;
    int Employee = 0; // the employee of the row
    int Slot = 0; // where the transaction goes (a new one: count + 1)
    PayrollTransaction Transaction;
    Money NetPay;
};

// OK's checks in order. taxesConfirmed: the user answered Yes to "Taxes were
// not calculated.  Continue anyway?" (without it such a row answers AskTaxes).
PayrollOkResult checkPayrollRow(const CompanyData& company, const PayrollRowSnapshot& row, bool taxesConfirmed);

// Stores a checked row: replaced in place, or appended. False when the table is full.
bool storePayrollRow(CompanyData& company, const PayrollOkResult& checked);

} // namespace corvana
