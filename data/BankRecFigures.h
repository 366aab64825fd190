// The bank reconciliation's figures, worked out as money from the amounts and
// the outstanding checks of the bank page (BankRecPage). The page shows them
// and the "Bank Reconciliation" report lists them; both ask here, so that the
// two never disagree. The amounts stay texts in the page and the data file,
// as the user typed them; only this reads them as money.
#pragma once

#include "data/BankRecPage.h"
#include "data/Money.h"

#include <array>

namespace corvana
{

// Width of the two adjusted balances as they are shown.
inline constexpr int AdjustedBalanceWidth = 10;

struct BankRecFigures {
    // The sixteen amount boxes by BankRecAmount (blank or not a number: 0).
    std::array<Money, BankRecAmountsUsed> Amounts {};
    Money BankCredits; // the two bank credits
    Money BankCharges; // the four bank charges
    Money OutstandingDeposits; // the eight outstanding deposits
    Money OutstandingChecks; // every check of the outstanding list
    // The checkbook balance with the credits added and the charges taken off.
    Money AdjustedCheckbookBalance;
    // The bank statement balance with the outstanding deposits added and the
    // outstanding checks taken off.
    Money AdjustedBankBalance;
};

BankRecFigures ReconcileBank(const BankRecPage& page);

} // namespace corvana
