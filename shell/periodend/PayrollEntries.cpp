// The current payroll entry.
#include "shell/periodend/PayrollEntries.h"

#include "data/Lookups.h"
#include "data/PayrollTotals.h"

#include <array>

namespace corvana
{

QString payrollEntryQuestion(const CompanyData& company, const RunState& run)
{
    // The pay date is the date of the last payroll transaction, or the run date when there are
    // none.
    if (alreadyGenerated(company, run, PayrollReference, currentPayDate(company)))
        return QStringLiteral("Journal entry to record the current payroll has already been generated.  Do again?");
    return QStringLiteral("Generate the journal entry to record the current payroll?");
}

namespace
{

// The payroll accounts in the order of the pay kinds 1 to 10, with the two
// that are only checked (payroll tax expense, federal unemployment) at 9 and 11.
constexpr std::array<int, 13> PositionAccounts { 0, PaFederalTaxPayable, PaStateTaxPayable, PaSocialSecurityPayable,
    PaMedicarePayable, PaCityTaxPayable, PaDeduction1Payable, PaDeduction2Payable, PaDeduction3Payable,
    PaPayrollTaxExpense, PaStateUnemploymentPayable, PaFederalUnemploymentPayable, PaSalariesPayable };

// One line of the entry. The amount is signed: positive for a debit and negative for a credit.
struct Slot {
    QString Account;
    Money Amount;
};

// The entry's lines merged by account. A line that cannot be placed is an
// error the caller reports, never an amount put on another account's line.
class MergedLines
{
public:
    // Empty when placed; otherwise why not.
    QString add(const CompanyData& company, const QString& account, Money amount, int side, const QString& what)
    {
        // Lines are matched on trimmed account text, and a blank account never matches an existing
        // line.
        const QString key = trimBlanks(account);
        for (Slot& slot : m_slots) {
            if (trimBlanks(slot.Account) == key && !key.isEmpty()) {
                // A merged line keeps the spelling of the account as last passed in.
                slot.Account = account;
                // side is +1 for a debit and -1 for a credit, so a debit and a credit on the same
                // account net into one line.
                slot.Amount += amount.times(static_cast<int64_t>(side));
                return QString();
            }
        }
        // A zero amount that matches no line is dropped before any check. A blank or unknown
        // account carrying nothing is therefore no error.
        if (amount.isZero())
            return QString();
        if (key.isEmpty())
            return QStringLiteral("The %1 has no account number.").arg(what);
        if (FindAccount(company, key) == 0)
            return QStringLiteral("Account %1 for the %2 is not in the chart of accounts.").arg(key, what);
        // A new account past PayrollEntrySlots lines is refused rather than dropped.
        if (m_slots.size() >= PayrollEntrySlots)
            return QStringLiteral("The entry needs more than %1 accounts: account %2 for the %3 does not fit.")
                .arg(PayrollEntrySlots)
                .arg(key, what);
        // Lines keep the order in which their accounts first appear: the gross-pay debits first,
        // then the credits.
        m_slots.append({ account, amount.times(static_cast<int64_t>(side)) });
        return QString();
    }
    const QList<Slot>& entryLines() const { return m_slots; }

private:
    QList<Slot> m_slots;
};

} // namespace

PeriodEndResult generatePayrollEntry(const CompanyData& company, RunState& run)
{
    const CompanySetup& setup = company.Setup;
    // accounts[1..12] follow the pay-kind order through PositionAccounts, and index 0 is unused.
    std::array<QString, 13> accounts;
    for (int p = 1; p <= 12; ++p)
        accounts[p] = setup.PayrollAccounts[PositionAccounts[p]];

    // Every position must name a chart account, with two exceptions. City tax at position 5 may be
    // blank, and deduction 3 at position 8 is skipped when PayrollOnly is 1. Positions 9 and 11
    // are checked even though this entry credits neither.
    for (int p = 1; p <= 12; ++p) {
        if (p == 5 && trimBlanks(accounts[p]).isEmpty())
            continue;
        if (p == 8 && setup.PayrollOnly == 1)
            continue;
        if (FindAccount(company, accounts[p]) == 0)
            return refusal(QStringLiteral("Required Accounts window contains missing or invalid account numbers."));
    }

    const QString payDate = currentPayDate(company);
    const QString cannot = QStringLiteral("  No payroll entry was generated.");
    MergedLines lines;
    std::array<Money, PayKinds> totals {};
    // Every employee's transactions are keyed once, not sought again for each employee.
    const PayrollTransactionIndex transactions(company);
    for (int e = 1; e <= company.EmployeeCount(); ++e) {
        const Employee& employee = company.Employees[e];
        // run.PayrollTotals is read right after each call, so the figures used belong to employee
        // e.
        CalcPayrollTotals(company, run, e, true, transactions);
        const QString what
            = QStringLiteral("gross pay of employee %1 %2").arg(employee.Number.trimmed(), employee.Name.trimmed());
        // Gross pay is debited to the employee's own account, and employees sharing an account
        // merge into one line.
        const QString problem
            = lines.add(company, employee.AccountNumber.trimmed(), run.PayrollTotals[PayGross].Month, +1, what);
        if (!problem.isEmpty())
            return refusal(problem + cannot);
        // The loop relies on the kinds from federal tax to net pay being consecutive. These are
        // summed company-wide and credited once after the loop.
        for (int k = PayFederalTax; k <= PayNet; ++k)
            totals[k] += run.PayrollTotals[k].Month;
    }

    // The names are indexed by pay kind and appear only in error messages.
    static const std::array<const char*, PayKinds> kindNames { "", "federal income tax", "state income tax",
        "social security tax", "Medicare tax", "city tax", "deduction 1", "deduction 2", "deduction 3",
        "state unemployment tax", "net pay" };
    auto credit = [&](int kind, const QString& account) {
        return lines.add(company, account, totals[kind], -1, QString::fromLatin1(kindNames[kind]));
    };
    // Kinds federal tax through deduction 3 share their position number, so accounts[k] is the
    // matching payable. A blank city account fails here only when city tax is not zero.
    for (int k = PayFederalTax; k <= PayDeduction3; ++k) {
        const QString problem = credit(k, trimBlanks(accounts[k]));
        if (!problem.isEmpty())
            return refusal(problem + cannot);
    }
    // A set employee SUTA account overrides position 10 for the employees' state unemployment
    // withholding.
    const QString sutaAccount
        = trimBlanks(setup.EmployeeSutaAccount).isEmpty() ? trimBlanks(accounts[10]) : setup.EmployeeSutaAccount;
    for (const auto& [kind, account] :
        { std::pair { int(PayEmployeeSutaTax), sutaAccount }, std::pair { int(PayNet), trimBlanks(accounts[12]) } }) {
        const QString problem = credit(kind, account);
        if (!problem.isEmpty())
            return refusal(problem + cannot);
    }

    PeriodEndResult result;
    result.ShowSummary = true;
    PostingSummary& summary = result.Summary;
    for (const Slot& slot : lines.entryLines()) {
        const QString title = accountTitle(company, slot.Account);
        // run.PickedAccount ends holding the account of the last line listed.
        run.PickedAccount = FindAccount(company, slot.Account);
        // A positive line is a debit. Any other line becomes a credit, with its title indented
        // three spaces.
        if (slot.Amount > Money())
            summary.Rows.append({ slot.Account, title, slot.Amount, std::nullopt });
        else
            summary.Rows.append({ slot.Account, QStringLiteral("   ") + title, std::nullopt, -slot.Amount });
    }
    // Rows are empty only when every amount was zero. The result then carries a message with no
    // icon and no caption, date or reference.
    if (summary.Rows.isEmpty()) {
        result.Message = QStringLiteral("No payroll entries found!");
        result.Icon = MsgIcon::None;
        return result;
    }
    summary.Caption = PayrollCaption;
    summary.Date = payDate;
    summary.Reference = PayrollReference;
    return result;
}

} // namespace corvana
