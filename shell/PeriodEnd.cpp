// The Posting Summary's rows and its Post rule, shared by the period-end generators.
#include "shell/PeriodEnd.h"

#include "data/Dates.h"
#include "data/JournalStore.h"
#include "data/Lookups.h"

namespace corvana
{

// Only message and icon are set; every other field keeps its default.
PeriodEndResult refusal(const QString& message, MsgIcon icon)
{
    PeriodEndResult result;
    result.Message = message;
    result.Icon = icon;
    return result;
}

bool alreadyGenerated(
    const CompanyData& company, const RunState& run, const QString& reference, const QString& displayDate)
{
    for (const JournalLine& line : company.JournalLines) {
        // Matches the trimmed reference exactly and compares dates in display form using
        // run.DateSeparator, so callers pass the date as the user sees it.
        if (line.Reference.trimmed() == reference && storedToDisplay(line.Date.str(), run.DateSeparator) == displayDate)
            return true;
    }
    return false;
}

QString currentPayDate(const CompanyData& company)
{
    // Uses the newest payroll transaction's date, or the company's RunDate when there is none.
    if (!company.PayrollTransactions.isEmpty())
        return company.PayrollTransactions.last().Date.str();
    return company.RunDate;
}

QString accountTitle(const CompanyData& company, const QString& number)
{
    // FindAccount answers 0 for an absent number, which gives an empty title.
    const int index = FindAccount(company, number);
    return index > 0 ? company.Accounts[index].Title.str() : QString();
}

QString postingAmountText(const std::optional<Money>& amount)
{
    // Every digit the amount has: the entries must balance to the last
    // ten-thousandth, as the balances they close or the pay they record do.
    return amount ? amount->toPlainString() : QString();
}

// One text line per row, in row order, with blank cells where a debit or credit is absent.
QList<PostingLineText> postingLineTexts(const QList<PostingRow>& rows)
{
    QList<PostingLineText> lines;
    lines.reserve(rows.size());
    for (const PostingRow& row : rows)
        lines.append({ row.Account, postingAmountText(row.Debit), postingAmountText(row.Credit) });
    return lines;
}

PostOutcome postSummaryLines(CompanyData& company, RunState& run, const QList<PostingLineText>& lines,
    const QString& date, const QString& reference)
{
    // Group first, store afterwards: a refusal must leave the journal untouched.
    QList<QList<EntryLineInput>> entries;
    QList<EntryLineInput> current;
    Money balance;
    // Lines are grouped into entries by a running balance, and an entry closes each time debits
    // minus credits returns to zero. Dr 100, Cr 60, Cr 40 runs 100, 40, 0 and makes one three-line
    // entry. Lines after the last zero stay in current and are never posted.
    for (const PostingLineText& line : lines) {
        // Lines with a blank account are skipped, and their amounts are not counted.
        if (trimBlanks(line.Account).isEmpty())
            continue;
        EntryLineInput input;
        input.AccountNumber = line.Account;
        input.Debit = MoneyFromText(line.Debit);
        input.Credit = MoneyFromText(line.Credit);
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
    // Capacity is checked for all entries together. With 10 free lines and entries needing 12,
    // nothing is stored and the message reports 12 and 10.
    if (company.JournalLineCount() + needed > MaxJournalLines) {
        outcome.Message = QStringLiteral("The journal file is full.  These entries need %1 lines and %2 are free.  "
                                         "Nothing was posted.")
                              .arg(needed)
                              .arg(MaxJournalLines - company.JournalLineCount());
        outcome.Icon = MsgIcon::Warning;
        return outcome;
    }
    for (const auto& entry : entries) {
        for (const EntryLineInput& line : entry) {
            // Every account is checked before the first store, so an unknown account also leaves
            // the journal unchanged. FindAccount answers 0 when the account is not found.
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
        input.Date = date;
        input.Reference = reference;
        input.Lines = entry;
        // Each balanced group becomes its own general-journal entry with the next entry number,
        // and all of them share the date and reference.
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
    // Stored is set on every path that reaches storing, including a partial store, and zero
    // entries when every line was blank.
    outcome.Stored = true;
    outcome.LinesLeftOver = static_cast<int>(current.size());
    // The unbalanced-remainder message appears only when no store-failure message has been set.
    if (outcome.Message.isEmpty() && outcome.LinesLeftOver > 0) {
        outcome.Message = UnbalancedRemainderMessage;
        outcome.Icon = MsgIcon::Warning;
    }
    // Set only after a storing attempt; the refusals above return before these are touched.
    company.JournalTab = 0;
    run.JournalReload = -1;
    return outcome;
}

} // namespace corvana
