// Check lines derived from the journal for the bank reconciliation.
#include "data/BankRecLists.h"

#include "data/Lookups.h"
#include "data/Money.h"

#include <algorithm>
#include <optional>

namespace corvana
{

namespace
{

// Lines 1 up to, not including, the first entirely blank one, of either
// check list (the outstanding checks or the journal's checks).
template <typename CheckList> QStringList linesInUse(const CheckList& list)
{
    QStringList out;
    for (int i = 1; i <= MaxCheckLines; ++i) {
        if (trimBlanks(list[i]).isEmpty())
            break;
        out.append(list[i]);
    }
    return out;
}

// The reference a check line starts with, as the lists match it.
QString checkReference(const QString& line)
{
    return trimBlanks(line.left(6)).toUpper();
}

QString fitted(const QString& text, int width)
{
    return text.size() >= width ? text.left(width) : text + QString(width - text.size(), u' ');
}

// The reference an outstanding line starts with: its text before the first
// blank after the first character; none when it holds no such blank.
std::optional<QString> outstandingReference(const QString& line)
{
    const qsizetype blank = line.indexOf(u' ', 1);
    if (blank < 0)
        return std::nullopt;
    return trimBlanks(line.left(blank)).toUpper();
}

// Whether a journal line writes a check: a credit of cash in the general or
// cash-payments journal whose reference does not begin with "M" (a memo).
bool writesCheck(const JournalLine& line, const QString& cash)
{
    if (cash.isEmpty() || (line.Journal != JournalGeneral && line.Journal != JournalCashPayments))
        return false;
    if (line.AccountNumber.trimmed() != cash || !line.Amount.isNegative())
        return false;
    const QString reference = line.Reference.str();
    return !reference.startsWith(u'M') && !reference.startsWith(u'm');
}

// The check line of the entry one of whose lines credits cash.
QString checkLineOfEntry(const CompanyData& company, int entryNo, const QString& cash, const QString& reference)
{
    Money amount;
    QString payee;
    int largestAccount = 0;
    Money largest;
    for (const JournalLine& line : company.JournalLines) {
        if (line.EntryNumber != entryNo)
            continue;
        const bool isCash = line.AccountNumber.trimmed() == cash;
        if (isCash)
            amount = line.Amount.abs();
        if (!line.Name.isBlank())
            payee = line.Name.str();
        if (!isCash && line.Amount > largest) {
            largest = line.Amount;
            largestAccount = FindAccount(company, line.AccountNumber.view());
        }
    }
    if (payee.isEmpty() && largestAccount > 0)
        payee = company.Accounts[largestAccount].Title.str();
    return makeCheckLine(reference, payee, amount);
}

} // namespace

QString makeCheckLine(const QString& reference, const QString& payee, Money amount)
{
    const QString digits = amount.abs().toString(2);
    const int width = std::max(8, static_cast<int>(digits.size()));
    return fitted(reference.left(6).toUpper(), 6) + fitted(payee, 25) + FormatMoney(amount, width);
}

qsizetype sortedCheckPlace(const QStringList& lines, const QString& line)
{
    const auto at = std::upper_bound(lines.begin(), lines.end(), line,
        [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    return at - lines.begin();
}

Money checkLineAmount(const QString& line)
{
    return MoneyFromText(QStringView(line).mid(std::min<qsizetype>(CheckLineAmountStart, line.size())));
}

BankRecLists FillBankRecLists(CompanyData& company, RunState& run, int mode)
{
    run.JournalPosted = 0;
    BankRecData& bank = company.BankRec;
    BankRecLists lists;
    lists.Outstanding = linesInUse(bank.OutstandingChecks);

    const bool rebuild = mode == BankRecRebuild;
    if (rebuild) {
        for (QString& line : bank.JournalChecks.allRows())
            line.clear();
        bank.JournalChecks.clear();
    }

    QStringList outstandingRefs;
    for (const QString& line : lists.Outstanding) {
        if (const auto ref = outstandingReference(line))
            outstandingRefs.append(*ref);
    }

    int lastStored = 0;
    const QString cash = trimBlanks(company.Setup.RequiredAccounts[RaCash]);
    for (const JournalLine& line : company.JournalLines) {
        if (!writesCheck(line, cash))
            continue;
        const QString checkLine = checkLineOfEntry(company, line.EntryNumber, cash, line.Reference.str());
        const QString key = trimBlanks(checkLine.left(6));
        bool known = false;
        for (int k = 1; k <= MaxCheckLines && !known; ++k) {
            const QString& existing = bank.JournalChecks[k];
            if (trimBlanks(existing).isEmpty())
                break;
            known = checkReference(existing) == key;
        }
        if (known || outstandingRefs.contains(key))
            continue;
        for (int slot = 1; slot <= MaxCheckLines; ++slot) {
            if (bank.JournalChecks[slot].isEmpty()) {
                bank.JournalChecks[slot] = checkLine;
                lastStored = slot;
                break;
            }
        }
    }

    if (rebuild) {
        bank.JournalChecks.setCount(lastStored);
        return lists;
    }

    for (const QString& line : linesInUse(bank.JournalChecks)) {
        // A line whose first five characters are blank has been hidden by the user.
        if (!trimBlanks(line.left(5)).isEmpty())
            lists.Payments.append(line);
    }
    // The payments list box keeps its lines sorted, without regard to case.
    std::stable_sort(lists.Payments.begin(), lists.Payments.end(),
        [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    return lists;
}

QString entryCheckLine(const CompanyData& company, int entryNo)
{
    const QString cash = trimBlanks(company.Setup.RequiredAccounts[RaCash]);
    for (const JournalLine& line : company.JournalLines) {
        if (line.EntryNumber == entryNo && writesCheck(line, cash))
            return checkLineOfEntry(company, entryNo, cash, line.Reference.str());
    }
    return QString();
}

BankRecListsMerge mergeBankRecLists(const BankRecLists& shown, const BankRecLists& stored)
{
    BankRecListsMerge merge;
    // What the tables hold that the page has not met yet; each line of the
    // page takes its own copy off.
    QStringList unmet = stored.Outstanding + stored.Payments;
    const auto keep = [&](const QStringList& from, QStringList& into) {
        for (const QString& line : from) {
            if (unmet.removeOne(line))
                into.append(line);
            else
                merge.Gone.append(line);
        }
    };
    keep(shown.Outstanding, merge.Lists.Outstanding);
    keep(shown.Payments, merge.Lists.Payments);
    merge.Added = unmet;
    for (const QString& line : unmet)
        merge.Lists.Payments.insert(sortedCheckPlace(merge.Lists.Payments, line), line);
    return merge;
}

} // namespace corvana
