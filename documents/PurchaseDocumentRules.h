// What the OK and Delete buttons of the purchase-order and purchase-invoice
// (voucher) pages decide, as plain code over a snapshot of the page: the
// refusal with its message and where the cursor goes, in the order the page
// checks, or the record to store. Purchase orders are stored here (they make
// no journal entry); a purchase invoice goes on to planPurchaseInvoice.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"
#include "documents/LineItems.h"
#include "documents/PurchaseInvoiceEntry.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace corvana
{

// The page as OK finds it.
struct PurchasePageSnapshot {
    QString Number; // as typed
    bool VendorChosen = false;
    QString Vendor; // the chosen entry as the list holds it (31 characters)
    QString Date;
    QString Terms;
    DocumentGridLines Lines {};
    // The item each line chose from its list or was loaded with: a line whose
    // text is still that item's description is recorded with it, else with
    // the first item of its description.
    LineItemIndexes LineItems {};
    // The grid row last put into edit mode (0 or less: none). OK fills its
    // missing price from the item's last cost and recomputes its total.
    int CurrentLine = 0;
    bool LoadedFromList = false;
    // Purchase invoices: the chosen order of the order list while it is shown
    // (else empty), and the freight box.
    QString PONumber;
    QString FreightText;
};

// Where the cursor goes after a refusal.
enum class PageFocus { Unchanged, NumberBox, Party, DateCell, Grid, GridCell };

struct PurchasePageCheck {
    bool Refused = false;
    QString Message;
    PageFocus Focus = PageFocus::Unchanged;
    int FocusColumn = 0;
    int FocusRow = 0;
    // The grid after OK's own changes (the current line's price and total):
    // the page shows these, refused or not.
    DocumentGridLines Lines {};
    // The record to store, its number normalised.
    Document Record;
    // A document of that number is on file (the page asks before replacing
    // it, unless it was loaded with List).
    bool OnFile = false;
    // Purchase orders: Total_PO. Purchase invoices: the rows of the entry.
    Money Total;
    QList<PurchaseEntryRow> EntryRows;
};

// The texts of the pages.
inline constexpr char16_t PurchaseOrderNumberRequiredText[] = u"A valid purchase order number is required.";
inline constexpr char16_t PurchaseInvoiceNumberRequiredText[] = u"A valid invoice number is required.";
inline constexpr char16_t VendorRequiredText[] = u"A vendor must be selected from the list.";
inline constexpr char16_t DocumentDateRequiredText[] = u"The date must be valid and must be in the format mm/dd/yy";
inline constexpr char16_t PurchaseOrderNoDataText[] = u"Insufficient data to process purchase order.";
inline constexpr char16_t PurchaseInvoiceNoDataText[] = u"Insufficient data to process invoice.";
inline constexpr char16_t PurchaseInvoiceItemRequiredText[] = u"Enter the item for this line.";
inline constexpr char16_t PurchaseOrdersFullText[] = u"Maximum purchase order transactions exceeded.";
QString unknownDocumentAccountText(const QString& cellText);
QString replacePurchaseOrderQuestion(const QString& number);
QString replacePurchaseInvoiceQuestion(const QString& number);
QString deletePurchaseOrderQuestion(const QString& number);
QString deletePurchaseInvoiceQuestion(const QString& number);
QString purchaseOrderNotFoundText(const QString& number);
QString purchaseInvoiceNotFoundText(const QString& number);

// The checks of the purchase-order OK, in order: the number, the vendor, the
// date, the account of every line it stores or totals, some line with both a
// quantity and an item total. The record holds the lines with a quantity.
PurchasePageCheck checkPurchaseOrder(const CompanyData& company, const PurchasePageSnapshot& page);
// The checks of the purchase-invoice OK, in order: the number, the vendor,
// the date, then line by line the account of a line with an item total and
// the item of a line with an item total, then some line with both a quantity
// and an item total. The record holds the lines with an item; the entry rows
// are all ten lines; Freight is read under problem 15.
PurchasePageCheck checkPurchaseInvoice(const CompanyData& company, const PurchasePageSnapshot& page);

// Stores a checked purchase order: an order of the same number on file is
// replaced (taken out with its quantities on order); a new one is refused
// while 50 are on file (false). The order is the new last one, its stock
// items' quantities on order grow, and DataChanged is set.
bool storePurchaseOrder(CompanyData& company, RunState& run, const Document& order);
// Takes the first order of that number (trimmed) out with its quantities on order.
void DeletePurchaseOrder(CompanyData& company, RunState& run, const QString& number);

// A stored document's lines as its page shows them again (List, or an order
// copied into an invoice): quantity, the item's description (the line's item
// text when it names no stock item), price, quantity times price, account.
// itemChoice receives the last stock item found, lineItems each line's item
// (0 none).
DocumentGridLines documentGridLines(const CompanyData& company, const Document& document, int* itemChoice = nullptr,
    LineItemIndexes* lineItems = nullptr);

// The entries of an item list cell: a blank, then every item's trimmed
// description in table order (entry k is item k).
QStringList inventoryItemEntries(const CompanyData& company);
// The last item whose trimmed description is the trimmed text; 0 when none.
int inventoryItemOfDescription(const CompanyData& company, const QString& text);
// The default account of a line entering edit mode (column 5, or columns 2 to
// 4 of a line whose quantity is above 0), or nothing to change. Business
// types 1 and 2: only for an empty account cell, the "PURCHASES" account
// (the last one for orders, the first one for invoices); for a negative
// quantity of an invoice, the first title holding "PURCHASES R" or "PURCH. R".
// Business type 3: the merchandise inventory account, whatever the cell holds.
std::optional<QString> defaultPurchaseAccount(
    const CompanyData& company, DocumentKind kind, int column, const QString& quantityText, const QString& account);

// The orders the order list offers for the vendor (trimmed numbers, in
// table order): those stored under its name (samePartyName), and those
// stored under a name no vendor on file bears (a renamed vendor's).
QStringList vendorPurchaseOrders(const CompanyData& company, const QString& vendor);
// The order list of a purchase invoice loaded with List under the vendor
// shown: the vendor's orders, and the invoice's own order number when they
// do not hold it, so that the invoice keeps it when recorded again.
QStringList listedInvoiceOrders(const CompanyData& company, const QString& vendor, const Document& invoice);

} // namespace corvana
