// The lines of a purchase invoice's journal entry.
#include "documents/PurchaseInvoiceEntry.h"

#include "data/FixedText.h"
#include "data/JournalStore.h"

#include <algorithm>

namespace corvana
{

PlannedEntry buildPurchaseInvoiceEntry(
    const CompanyData& company, const Document& invoice, const QList<PurchaseEntryRow>& rows, Money* documentTotal)
{
    // The total adds every row's item total, including rows that are left out of the lines below;
    // such a row adds nothing, because its total is zero.
    Money total;
    QList<std::pair<QString, Money>> sums;
    for (const PurchaseEntryRow& row : rows) {
        total += row.ItemTotal;
        const QString account = trimBlanks(row.Account);
        if (account.isEmpty() && row.ItemTotal.isZero())
            continue;
        // The linear search keeps accounts in the order they first appear. For example, rows
        // 510:+10, 530:+5 and 510:-10 give 510 a sum of 0, so only 530 becomes a line.
        auto sum = std::find_if(sums.begin(), sums.end(), [&account](const auto& s) { return s.first == account; });
        if (sum != sums.end())
            sum->second += row.ItemTotal;
        else
            sums.append({ account, row.ItemTotal });
    }

    PlannedEntry e;
    // The journal is chosen from the rows' total before any freight is added, so freight never
    // turns an invoice into a return.
    e.Journal = total.isNegative() ? JournalGeneral : JournalPurchases;
    e.Date = JournalDateOf(invoice.Date.str());
    e.Reference = trimBlanks(invoice.Number);
    for (const auto& [account, amount] : sums) {
        if (!amount.isZero())
            e.Lines.append(plannedLine(account, amount));
    }
    if (company.ProblemCode == FreightProblemCode && !invoice.Freight.isZero()) {
        e.Lines.append(plannedLine(QString::fromUtf16(FreightAccount), invoice.Freight));
        // Freight is added after the journal is chosen. It still raises the payable credit and the
        // figure given back through documentTotal.
        total += invoice.Freight;
    }
    const PlannedLine payable
        = plannedLine(company.Setup.RequiredAccounts[RaAccountsPayable], -total, invoice.Vendor, RaAccountsPayable);
    // Prepending in the general journal puts the accounts-payable line first for a return.
    if (e.Journal == JournalGeneral)
        e.Lines.prepend(payable);
    else
        e.Lines.append(payable);
    if (documentTotal)
        *documentTotal = total;
    return e;
}

} // namespace corvana
