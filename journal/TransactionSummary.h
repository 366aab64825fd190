// The Transaction Summary of a posted entry as plain rows: the Journal
// Summary (each line's account title, debit and credit, the dashes and the
// totals) and the Ledger Summary (per line a block with the account's number
// and title, its balance before, the entry's amounts and its balance after,
// then one block for the customer or vendor of the entry).
#pragma once

#include "data/CompanyData.h"
#include "journal/Posting.h"

#include <QList>
#include <QString>

namespace corvana
{

struct SummaryRow {
    QString title; // column 1
    QString debit; // column 2
    QString credit; // column 3
    bool heading = false; // a block's first row, shown light yellow
    bool dashes = false; // the row of dashes above the totals
    bool operator==(const SummaryRow&) const = default;
};

struct TransactionSummary {
    QList<SummaryRow> journal; // grid rows 1 to n + 2
    QList<SummaryRow> ledger; // grid rows 1 to (n + 1) x 5
};

// The summary of the entry's lines in their stored order, with the balances
// after the entry has been stored. A line whose account is not in the chart
// shows its number with an empty title.
TransactionSummary buildTransactionSummary(const CompanyData& company, const QList<CollectedLine>& lines);

} // namespace corvana
