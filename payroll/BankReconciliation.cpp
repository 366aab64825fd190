// The bank reconciliation page's rules.
#include "payroll/BankReconciliation.h"

#include "data/BankRecLists.h"
#include "data/Lookups.h"

#include <algorithm>

namespace corvana
{

namespace
{

void setBankLists(BankRecPage& page, const BankRecLists& lists)
{
    // The highlight indexes are reset along with the lists, so no stale index can point past the
    // end of a shorter list.
    page.Payments = lists.Payments;
    page.Outstanding = lists.Outstanding;
    // A list filled afresh has no line highlighted.
    page.PaymentsIndex = -1;
    page.OutstandingIndex = -1;
}

// The checkbook balance from the ledger, when the chart holds the cash account.
void proposeCheckbookBalance(const CompanyData& company, BankRecPage& page)
{
    const QString cash = trimBlanks(company.Setup.RequiredAccounts[RaCash]);
    if (cash.isEmpty())
        return;
    // A result above zero is taken as found. Otherwise the checkbook amount is left as it was. The
    // balance is written with two decimals.
    const int account = FindAccount(company, cash);
    if (account > 0)
        page.Amounts[BrCheckbookBalance] = company.Accounts[account].Balance.toString(2);
}

// The stored lists Close's No puts back, as the journals now stand: the
// checks that left the page leave them, the new checks join the journal
// checks (the tables hold both changes already).
void followJournals(BankRecPage& page, const BankRecListsMerge& merge)
{
    // Works on a copy of Gone, so each removeOne uses up one match. A line gone once removes only
    // the first equal saved line, even if that line is saved more than once.
    QStringList gone = merge.Gone;
    auto& outstanding = page.SavedOutstandingChecks;
    int kept = 0;
    // Slots are 1-based and the scan stops at the first blank slot. Survivors are packed upward.
    // For example, saved [A, B, C] with B gone becomes [A, C], and slot 3 is cleared.
    for (int i = 1; i <= MaxCheckLines && !trimBlanks(outstanding[static_cast<std::size_t>(i)]).isEmpty(); ++i) {
        QString line = outstanding[static_cast<std::size_t>(i)];
        outstanding[static_cast<std::size_t>(i)].clear();
        if (!gone.removeOne(line))
            outstanding[static_cast<std::size_t>(++kept)] = line;
    }
    auto& journal = page.SavedJournalChecks;
    // The count falls by one for each removed line that lay within it. For example, journal [X, Y,
    // Z] with count 3 and Y gone becomes [X, Z] with count 2.
    int counted = journal.count();
    kept = 0;
    for (int i = 1; i <= MaxCheckLines && !trimBlanks(journal[i]).isEmpty(); ++i) {
        QString line = journal[i];
        journal[i].clear();
        if (gone.removeOne(line))
            counted -= i <= journal.count() ? 1 : 0;
        else
            journal[++kept] = line;
    }
    // Added lines go after the kept ones. Any that would pass MaxCheckLines are dropped.
    for (const QString& line : merge.Added) {
        if (kept < MaxCheckLines)
            journal[++kept] = line;
    }
    // The count set here comes only from the removals above; appending the added lines does not
    // change it.
    journal.setCount(counted);
}

} // namespace

Money bankAmount(const QString& text)
{
    return MoneyFromText(text);
}

void CalcReconciliation(BankRecPage& page, BankRecData& bank)
{
    // Both adjusted balances are formatted to AdjustedBalanceWidth. They are then copied into the
    // company's bank data, so the page and the stored data always show the same figures.
    const BankRecFigures figures = ReconcileBank(page);
    page.AdjustedCheckbookBalance = formatMoneyWhole(figures.AdjustedCheckbookBalance, AdjustedBalanceWidth);
    page.AdjustedBankBalance = formatMoneyWhole(figures.AdjustedBankBalance, AdjustedBalanceWidth);
    bank.AdjustedCheckbookBalance = page.AdjustedCheckbookBalance;
    bank.AdjustedBankBalance = page.AdjustedBankBalance;
}

// The order matters. The stored amounts are copied first, so the ledger's checkbook balance,
// proposed afterwards, replaces the stored one when the cash account is found. The saved copies
// are taken before any edit, so Close's No can put them back.
void showBankPage(CompanyData& company, RunState& run, BankRecPage& page)
{
    BankRecData& bank = company.BankRec;
    for (int i = 0; i < BankRecAmountsUsed; ++i)
        page.Amounts[static_cast<std::size_t>(i)] = bank.BankRecAmounts[static_cast<std::size_t>(i)];
    setBankLists(page, FillBankRecLists(company, run, BankRecRefresh));
    page.SavedOutstandingChecks = bank.OutstandingChecks;
    page.SavedJournalChecks = bank.JournalChecks;
    proposeCheckbookBalance(company, page);
    page.CheckbookBalanceTyped = false;
    page.BankDataChanged = 0;
    CalcReconciliation(page, bank);
}

void refreshBankLists(CompanyData& company, RunState& run, BankRecPage& page)
{
    // The highlighted texts are taken before the merge, because the merge can move or drop lines.
    // indexOf then finds each line's new place, or gives -1 when the line is gone.
    const auto highlighted
        = [](const QStringList& lines, int at) { return at >= 0 && at < lines.size() ? lines[at] : QString(); };
    const QString payment = highlighted(page.Payments, page.PaymentsIndex);
    const QString outstanding = highlighted(page.Outstanding, page.OutstandingIndex);
    const BankRecListsMerge merge
        = mergeBankRecLists({ page.Payments, page.Outstanding }, FillBankRecLists(company, run, BankRecRefresh));
    page.Payments = merge.Lists.Payments;
    page.Outstanding = merge.Lists.Outstanding;
    // A highlighted line still listed stays highlighted.
    page.PaymentsIndex = payment.isEmpty() ? -1 : static_cast<int>(page.Payments.indexOf(payment));
    page.OutstandingIndex = outstanding.isEmpty() ? -1 : static_cast<int>(page.Outstanding.indexOf(outstanding));
    followJournals(page, merge);
    // A checkbook balance the user typed is never replaced by the ledger's balance.
    if (!page.CheckbookBalanceTyped)
        proposeCheckbookBalance(company, page);
    CalcReconciliation(page, company.BankRec);
}

bool followJournalWrites(CompanyData& company, RunState& run, BankRecPage& page)
{
    // Refreshes only when JournalPosted is -1, and returns whether it did.
    if (run.JournalPosted != -1)
        return false;
    refreshBankLists(company, run, page);
    return true;
}

void setBankAmount(BankRecPage& page, BankRecData& bank, int index, const QString& text)
{
    // An index outside the used amounts is ignored. The same text again changes nothing and is not
    // marked as a change.
    if (index < 0 || index >= BankRecAmountsUsed)
        return;
    QString& amount = page.Amounts[static_cast<std::size_t>(index)];
    if (amount == text)
        return;
    amount = text;
    page.BankDataChanged = -1;
    // Once the checkbook balance is typed, later refreshes stop proposing the ledger's balance.
    if (index == BrCheckbookBalance)
        page.CheckbookBalanceTyped = true;
    CalcReconciliation(page, bank);
}

bool selectBankCheck(BankRecPage& page, BankRecData& bank)
{
    // The page is marked changed even when no payment is highlighted and nothing moves.
    page.BankDataChanged = -1;
    const int at = page.PaymentsIndex;
    if (at < 0 || at >= page.Payments.size())
        return false;
    page.Outstanding.append(page.Payments.takeAt(at));
    // The highlight stays on the same index or falls back to the new last line. For example, with
    // 3 payments and index 2, one line moves and the index becomes min(2, 1) = 1.
    page.PaymentsIndex = page.Payments.isEmpty() ? -1 : std::min<int>(at, static_cast<int>(page.Payments.size()) - 1);
    CalcReconciliation(page, bank);
    return true;
}

bool removeBankCheck(BankRecPage& page, BankRecData& bank)
{
    page.BankDataChanged = -1;
    const int at = page.OutstandingIndex;
    const bool moved = at >= 0 && at < page.Outstanding.size();
    if (moved) {
        const QString line = page.Outstanding.takeAt(at);
        // The check goes back into the payments at its sorted place, not at the end.
        page.Payments.insert(sortedCheckPlace(page.Payments, line), line);
    }
    // Either way the first journal check is highlighted, no outstanding one.
    page.PaymentsIndex = page.Payments.isEmpty() ? -1 : 0;
    page.OutstandingIndex = -1;
    CalcReconciliation(page, bank);
    return moved;
}

void clearBankPage(CompanyData& company, RunState& run, BankRecPage& page)
{
    BankRecData& bank = company.BankRec;
    for (QString& amount : page.Amounts) {
        // The page is marked changed only if some amount held text before it was cleared.
        if (!amount.isEmpty())
            page.BankDataChanged = -1;
        amount.clear();
    }
    // This clears the stored outstanding checks up to the first blank slot. The lists are then
    // filled afresh, so every check shows as a journal payment.
    for (int i = 1; i <= MaxCheckLines && !trimBlanks(bank.OutstandingChecks[static_cast<std::size_t>(i)]).isEmpty();
         ++i)
        bank.OutstandingChecks[static_cast<std::size_t>(i)].clear();
    setBankLists(page, FillBankRecLists(company, run, BankRecRefresh));
    proposeCheckbookBalance(company, page);
    page.CheckbookBalanceTyped = false;
    CalcReconciliation(page, bank);
}

void recordBankAmounts(CompanyData& company, RunState& run, const BankRecPage& page)
{
    BankRecData& bank = company.BankRec;
    // Copies only the used amounts into the company's bank data and marks the data changed.
    run.DataChanged = -1;
    for (int i = 0; i < BankRecAmountsUsed; ++i)
        bank.BankRecAmounts[static_cast<std::size_t>(i)] = page.Amounts[static_cast<std::size_t>(i)];
}

void recordBankPage(CompanyData& company, RunState& run, BankRecPage& page)
{
    // The lists are brought up to date with any posted journal writes before they are stored.
    followJournalWrites(company, run, page);
    BankRecData& bank = company.BankRec;
    recordBankAmounts(company, run, page);
    // The journal check count is read before the slots are cleared. It is set back afterwards, so
    // storing the page leaves the count as it was rather than the number of listed payments.
    const int journalCheckCount = bank.JournalCheckCount();
    for (QString& line : bank.OutstandingChecks)
        line.clear();
    for (QString& line : bank.JournalChecks.allRows())
        line.clear();
    int row = 0;
    for (const QString& line : page.Outstanding) {
        // Both lists fill from slot 1. Lines beyond MaxCheckLines are not stored.
        if (++row > MaxCheckLines)
            break;
        bank.OutstandingChecks[static_cast<std::size_t>(row)] = line;
    }
    row = 0;
    for (const QString& line : page.Payments) {
        if (++row > MaxCheckLines)
            break;
        bank.JournalChecks[row] = line;
    }
    bank.JournalChecks.setCount(journalCheckCount);
    page.BankDataChanged = 0;
}

void dropBankChanges(CompanyData& company, RunState& run, BankRecPage& page)
{
    followJournalWrites(company, run, page);
    BankRecData& bank = company.BankRec;
    // Puts back the saved lists, which followJournalWrites has already updated for posted journal
    // changes. The page is then marked unchanged.
    bank.OutstandingChecks = page.SavedOutstandingChecks;
    bank.JournalChecks = page.SavedJournalChecks;
    page.BankDataChanged = 0;
}

} // namespace corvana
