// The Posting Summary's rows and its Post rule, shared by the period-end generators.
#include "shell/periodend/PeriodEnd.h"

#include "data/Dates.h"
#include "data/JournalStore.h"
#include "data/Lookups.h"

namespace corvana
{

PeriodEndResult refusal(const QString& message, MsgIcon icon)
{
    // No summary is shown, so the generator's run ends with this message.
    PeriodEndResult result;
    result.Message = message;
    result.Icon = icon;
    return result;
}

bool alreadyGenerated(
    const CompanyData& company, const RunState& run, const QString& reference, const QString& displayDate)
{
    for (const JournalLine& line : company.JournalLines) {
        // The stored line date is converted to display form with the run's separator before it is
        // compared with the display date. The line's reference is trimmed before it is compared.
        if (line.Reference.trimmed() == reference && storedToDisplay(line.Date.str(), run.DateSeparator) == displayDate)
            return true;
    }
    return false;
}

QString currentPayDate(const CompanyData& company)
{
    // The last transaction in list order is used, not the latest by date.
    if (!company.PayrollTransactions.isEmpty())
        return company.PayrollTransactions.last().Date.str();
    return company.RunDate;
}

QString accountTitle(const CompanyData& company, const QString& number)
{
    const int index = FindAccount(company, number);
    // An account not in the chart gives an empty title.
    return index > 0 ? company.Accounts[index].Title.str() : QString();
}

PostOutcome postSummary(CompanyData& company, RunState& run, const PostingSummary& summary)
{
    // Group first, store afterwards: a refusal must leave the journal untouched.
    QList<QList<EntryLineInput>> entries;
    // A running balance splits the rows into entries, closing one each time the balance returns to
    // zero. For example, D100, C60, C40 form one entry of three lines. Rows with a blank account
    // are skipped along with their amounts.
    QList<EntryLineInput> current;
    Money balance;
    for (const PostingRow& row : summary.Rows) {
        if (trimBlanks(row.Account).isEmpty())
            continue;
        EntryLineInput input;
        input.AccountNumber = row.Account;
        input.Debit = row.Debit.value_or(Money());
        input.Credit = row.Credit.value_or(Money());
        balance += input.Debit - input.Credit;
        current.append(input);
        if (balance.isZero()) {
            entries.append(current);
            current.clear();
        }
    }

    PostOutcome outcome;
    qsizetype needed = 0;
    for (const auto& entry : entries)
        needed += entry.size();
    // Room is checked for all lines at once, so either every entry fits or nothing is stored.
    if (!EntryFitsJournal(company, needed)) {
        outcome.Message = QStringLiteral("The journal file is full.  These entries need %1 lines and %2 are free.  "
                                         "Nothing was posted.")
                              .arg(needed)
                              .arg(MaxJournalLines - company.JournalLineCount());
        outcome.Icon = MsgIcon::Warning;
        return outcome;
    }
    for (const auto& entry : entries) {
        for (const EntryLineInput& line : entry) {
            // Every account is checked before the first store, keeping the journal untouched on
            // refusal.
            if (FindAccount(company, trimBlanks(line.AccountNumber)) == 0) {
                outcome.Message = QStringLiteral("Account %1 is not in the chart of accounts.  Nothing was posted.")
                                      .arg(trimBlanks(line.AccountNumber));
                outcome.Icon = MsgIcon::Warning;
                return outcome;
            }
        }
    }

    for (const auto& entry : entries) {
        JournalEntryInput input;
        input.JournalCode = JournalGeneral;
        input.Date = summary.Date;
        input.Reference = summary.Reference;
        input.Lines = entry;
        // Each entry takes its own next number.
        const int entryNo = GetNextEntryNumber(company);
        if (StoreJournalEntry(company, run, input, false, entryNo) != StoreResult::Stored) {
            // Checked above; should the store still refuse, say so rather than lose the rest quietly.
            outcome.Message = QStringLiteral("The journal could not take every entry.  %1 of %2 entries were posted.")
                                  .arg(outcome.EntriesStored)
                                  .arg(entries.size());
            outcome.Icon = MsgIcon::Warning;
            break;
        }
        ++outcome.EntriesStored;
    }
    // Stored is set even when the loop stopped partway, and EntriesStored then tells how many were
    // posted.
    outcome.Stored = true;
    // Rows after the last zero balance never form an entry and are not posted. Their count is
    // reported instead.
    outcome.LinesLeftOver = static_cast<int>(current.size());
    if (outcome.Message.isEmpty() && outcome.LinesLeftOver > 0) {
        outcome.Message = UnbalancedRemainderMessage;
        outcome.Icon = MsgIcon::Warning;
    }
    // The journal tab and reload state are reset whether or not every entry was stored.
    company.JournalTab = 0;
    run.JournalReload = -1;
    return outcome;
}

} // namespace corvana
