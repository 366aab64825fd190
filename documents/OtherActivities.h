// The Other Activities window's rules as plain code: which of its six pages
// are available, the page it opens on, the purchase-invoice captions under the
// voucher system, the merchandise inventory account it looks for, and
// whether a document page holds a document the student is keying.
#pragma once

#include "data/CompanyData.h"
#include "documents/PurchaseDocumentRules.h"

namespace corvana
{

enum OtherActivitiesPageIndex : int {
    BankPageIndex = 0,
    PayrollPageIndex = 1,
    PurchaseOrderPageIndex = 2,
    PurchaseInvoicePageIndex = 3,
    SalesInvoicePageIndex = 4,
    BudgetPageIndex = 5,
};
inline constexpr int OtherActivitiesPageCount = 6;

// Help topics of the pages, by page index.
int otherActivitiesHelpContext(int page);

// Whether the page's feature is on (the bank page always is; a payroll-only
// problem still shows it disabled, see bankPageDisabled).
bool otherActivitiesPageAvailable(const CompanyData& company, int page);
bool bankPageDisabled(const CompanyData& company);

// The page the window opens on: OtherActivitiesTab, unless it is the budget
// page or past it (then 0, and OtherActivitiesTab becomes 0) or unavailable (0).
int otherActivitiesOpeningPage(CompanyData& company);

// Page 3's caption and its number label under the company's accounting system.
QString purchaseInvoicePageCaption(const CompanyData& company);
QString purchaseInvoiceNumberCaption(const CompanyData& company);

inline constexpr char16_t InventoryAccountMissingText[]
    = u"Chart of accounts must include a Merchandise Inventory account which must be identified in the Required "
      u"Accounts section of Customization.";

// A merchandising company with a cost account and inventory on, whose
// required merchandise inventory account is blank, takes the first account
// whose title holds "INVENTORY" (any case). False when it needed one and the
// chart has none (the window warns). DataChanged is not set.
bool findInventoryAccount(CompanyData& company);

// What a document page shows of the document on it: the boxes and lists
// (blank where the page has none) and its ten lines.
struct DocumentPageTexts {
    QString Number;
    QString Date;
    QString Party; // the chosen customer or vendor, trimmed; empty: none
    QString Terms;
    QString TaxPercent; // the sales-invoice page
    QString Order; // the purchase-invoice page's purchase order, while its list shows
    QString Freight; // the purchase-invoice page
    DocumentGridLines Lines {};
};

inline constexpr char16_t DocumentNotRecordedText[] = u"The document being keyed has not been recorded.  Close anyway?";

// A document is being keyed when the page shows something else than it did
// after its last reset or List load. The item totals are the page's own
// figures, and an account on a line with no quantity, item or price is one
// the page proposed as the cursor passed: neither makes a document.
bool documentBeingKeyed(const DocumentPageTexts& since, const DocumentPageTexts& now);

} // namespace corvana
