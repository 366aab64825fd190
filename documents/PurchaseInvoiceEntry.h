// The journal entry of a purchase invoice or voucher: one line per account of
// the page's rows, the freight (problem 15) and accounts payable, in the
// purchases journal, or the general journal for a return.
#pragma once

#include "data/ProblemCodes.h"
#include "documents/DocumentPlan.h"

#include <QList>

namespace corvana
{

// The freight account of problem 15.
inline constexpr char16_t FreightAccount[] = u"520";

// One grid row of the purchase-invoice page as the entry reads it: its item
// total (quantity times price, as the row shows it) and its account text. A
// row without item text still counts here, though it is not stored as a line.
struct PurchaseEntryRow {
    Money ItemTotal;
    QString Account;
};

// The entry of an invoice recorded with these rows (the invoice gives the
// number for the reference, the date, the vendor and, under problem 15, the
// freight). Rows on one account make one line, in order of first appearance;
// sums of 0 make none, and so does a row with neither account nor total.
// Journal 4 (purchases), or 2 (general) when the rows total below 0: then the
// accounts-payable line comes first. documentTotal receives DocumentTotal:
// the rows' item totals plus the freight. The entry number is left at 0: it
// is given when the entry is planned.
PlannedEntry buildPurchaseInvoiceEntry(
    const CompanyData& company, const Document& invoice, const QList<PurchaseEntryRow>& rows, Money* documentTotal);

} // namespace corvana
