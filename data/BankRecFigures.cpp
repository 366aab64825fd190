// The bank reconciliation's figures.
#include "data/BankRecFigures.h"

#include "data/BankRecLists.h"

namespace corvana
{

BankRecFigures ReconcileBank(const BankRecPage& page)
{
    BankRecFigures f;
    // Each box's text is read as money once, here; every later sum uses these values.
    for (std::size_t i = 0; i < f.Amounts.size(); ++i)
        f.Amounts[i] = MoneyFromText(page.Amounts[i]);
    // Adds Amounts from index first to last inclusive, so each group is set by the BankRecAmount
    // order. For example, BrBankCharge1 to BrBankCharge4 adds four boxes.
    const auto sum = [&f](int first, int last) {
        Money total;
        for (int i = first; i <= last; ++i)
            total += f.Amounts[static_cast<std::size_t>(i)];
        return total;
    };
    f.BankCredits = sum(BrBankCredit1, BrBankCredit2);
    f.BankCharges = sum(BrBankCharge1, BrBankCharge4);
    f.OutstandingDeposits = sum(BrOutstandingDeposit1, BrOutstandingDeposit8);
    // Each outstanding line gives its amount from its fixed amount column.
    for (const QString& line : page.Outstanding)
        f.OutstandingChecks += checkLineAmount(line);
    // Example: a checkbook balance of 1000.00, credits of 50.00 and charges of 20.00 give 1030.00.
    f.AdjustedCheckbookBalance = f.Amounts[BrCheckbookBalance] + f.BankCredits - f.BankCharges;
    f.AdjustedBankBalance = f.Amounts[BrBankBalance] + f.OutstandingDeposits - f.OutstandingChecks;
    return f;
}

} // namespace corvana
