// The bank reconciliation page's rules over its state (BankRecPage, kept in
// the run's state) and the company's stored BankRecData: showing the page,
// the two adjusted balances, moving checks between the lists, Clear, OK,
// Report's recording of the amounts and Close's dropping of changes. The
// window shows the state and asks the questions; nothing here shows anything.
#pragma once

#include "data/BankRecFigures.h"
#include "data/BankRecPage.h"
#include "data/CompanyData.h"
#include "data/RunState.h"

namespace corvana
{

// The warnings of Select and Remove with no line highlighted, and the question of Close.
inline constexpr char16_t BankSelectNothingText[] = u"You must highlight the outstanding check.";
inline constexpr char16_t BankRemoveNothingText[] = u"You must highlight the check to be removed.";
inline constexpr char16_t BankRecordChangesText[] = u"Bank reconciliation data has been changed.  Record changes?";

// The numeric value of an amount box's text (blank or not a number: 0).
Money bankAmount(const QString& text);

// Shows both adjusted balances of the amounts and the outstanding list
// (ReconcileBank) in the page and in the company's copies of them.
void CalcReconciliation(BankRecPage& page, BankRecData& bank);

// The page as it is shown: the recorded amounts, copies of the stored lists
// for Close, the journals' new checks carried into the lists, the checkbook
// balance from the cash account when the chart holds it, nothing changed.
void showBankPage(CompanyData& company, RunState& run, BankRecPage& page);

// After a journal entry was posted, changed or deleted: the journals' new
// checks join the lists, the checks whose entries were deleted (or whose
// references changed) leave them, and every other check stays where the page
// has it, moved or not (mergeBankRecLists), a corrected entry's check with
// the new line the journal store wrote in its place (ChangedEntryChecks);
// what Close's No puts back follows the journals too.
// The checkbook balance takes the ledger's again unless the student typed
// into it since the page was shown or cleared; the other amounts stay as
// they are, and the balances are recomputed.
void refreshBankLists(CompanyData& company, RunState& run, BankRecPage& page);

// The refresh above when a journal entry was posted, changed or deleted
// since the lists were last filled (JournalPosted); true when it ran.
bool followJournalWrites(CompanyData& company, RunState& run, BankRecPage& page);

// A change of an amount box by the user (of the checkbook balance: marked as typed).
void setBankAmount(BankRecPage& page, BankRecData& bank, int index, const QString& text);

// Select: the highlighted journal check moves to the end of the outstanding
// list. Remove: the highlighted outstanding check goes back to its sorted
// place among the journal checks. Both count as a change; false when no line
// was highlighted (nothing moved: the window shows the warning).
bool selectBankCheck(BankRecPage& page, BankRecData& bank);
bool removeBankCheck(BankRecPage& page, BankRecData& bank);

// Clear: the amounts emptied, the stored outstanding checks blanked at once
// and returned to the journal checks, the checkbook balance proposed again.
void clearBankPage(CompanyData& company, RunState& run, BankRecPage& page);

// OK: the amounts and both lists recorded (JournalCheckCount unchanged). The
// company counts as changed, so that the recording is saved with it. A
// journal write the page has not followed yet (its window's activation held
// while a command closes the windows) is followed first, so that what is
// recorded agrees with the journals.
void recordBankPage(CompanyData& company, RunState& run, BankRecPage& page);

// Report: the sixteen amounts recorded at once (the company counts as
// changed); the lists stay as they are.
void recordBankAmounts(CompanyData& company, RunState& run, const BankRecPage& page);

// Close answered No: both stored lists put back as they stood when the page
// was shown, as the journals written since have left them (followed first,
// as OK follows them).
void dropBankChanges(CompanyData& company, RunState& run, BankRecPage& page);

} // namespace corvana
