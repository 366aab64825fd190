// The bank reconciliation as the Other Activities window holds it while it is
// loaded: the sixteen amounts as their boxes give them, the two check lists,
// the two results and the copies Close needs to drop unrecorded changes. It
// lives in the run's state so that the "Bank Reconciliation" report reads it,
// never the window's controls. Its figures as money are ReconcileBank's
// (data/BankRecFigures.h); the page's steps are in payroll/BankReconciliation.h.
#pragma once

#include "data/CompanyData.h"

#include <QString>
#include <QStringList>
#include <array>

namespace corvana
{

struct BankRecPage {
    // True while the Other Activities window is loaded.
    bool Loaded = false;
    // The amount boxes by BankRecAmount (0 checkbook balance ... 15 bank
    // balance), as text: "" for a blank box.
    std::array<QString, BankRecAmountsUsed> Amounts {};
    // "Checks from the Journals:", kept sorted; "Outstanding Checks:", in the
    // order the checks were moved there.
    QStringList Payments;
    QStringList Outstanding;
    // The highlighted line of each list (0-based), -1 for none.
    int PaymentsIndex = -1;
    int OutstandingIndex = -1;
    // The results as shown: 10 characters, blanks for zero, or as many as a
    // figure wider than that needs.
    QString AdjustedCheckbookBalance;
    QString AdjustedBankBalance;
    // -1 while the page holds changes that were not recorded.
    int BankDataChanged = 0;
    // The student typed into the checkbook balance since the page was shown
    // or cleared: a journal change then leaves the figure as typed instead of
    // taking the ledger's balance again.
    bool CheckbookBalanceTyped = false;
    // The stored check lists as they stood when the page was shown: Close
    // answered No puts both back whole.
    std::array<QString, MaxCheckLines + 1> SavedOutstandingChecks {};
    FixedTable<QString, MaxCheckLines> SavedJournalChecks;
};

} // namespace corvana
