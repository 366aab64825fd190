// The sales-invoice page's rules as plain code: the proposal of the next
// invoice, the line total of a row, the item display names and lookups, the
// default revenue account, the reorder notice, the sales-tax account check and
// the checks of OK over a snapshot of the page, which either refuse with the
// page's message and the control to focus, or give the record to store.
#pragma once

// Numbers and line totals: documents/DocumentNumbers.h.

#include "data/CompanyData.h"
#include "data/Money.h"
#include "documents/LineItems.h"

#include <QString>
#include <QStringList>
#include <array>

namespace corvana
{

inline constexpr int InvoiceGridRows = MaxDocumentLines;
// The journal reference's width: an invoice number longer than this would
// not find its own entry again.
inline constexpr int InvoiceNumberWidth = 8;
inline constexpr char16_t ReorderNoticeText[] = u" Item at or below reorder point.";
inline constexpr char16_t SalesTaxAccountMissingPageText[]
    = u"If the invoice has sales tax, the Sales Tax Payable account must be present in the chart of accounts.";

// ---- Numbers

// The proposal of the next invoice (what a reset shows).
struct SalesInvoiceProposal {
    QString Number;
    QString Date; // the latest invoice date (as text), or the run date without invoices
    // Set only with invoices on file: the last invoice's terms and tax percent.
    bool HasInvoices = false;
    QString Terms;
    QString TaxPercent;
};
// The best previous number is taken from the journal: a sales-journal line's
// reference by the numeric value of its digits, a general-journal line's by
// its digits compared as text; its prefix and its value plus one, or "1".
SalesInvoiceProposal proposeNextInvoice(const CompanyData& company);

// ---- Rows

// One row of the line grid as the page shows it.
using InvoiceRowTexts = DocumentGridLine;

// ---- Items

// Per stock item (entry i - 1 for item i): its trimmed description, or, when
// another item has the same description, the description, a blank and its
// trimmed stock number.
QStringList BuildItemDisplayNames(const CompanyData& company);
// The item (1-based) whose trimmed display name equals the cell text exactly;
// -1 when none.
int FindItemByDisplayName(const QStringList& displayNames, const QString& cellText);
// The last item whose trimmed description equals the trimmed text; 0 when none.
int lastItemByDescription(const CompanyData& company, const QString& text);
// The item list of column 2: a blank entry, then every item's trimmed description.
QStringList invoiceItemList(const CompanyData& company);
// Whether the reorder notice shows for the row's item: on hand less the
// row's quantity is not above the reorder point.
bool itemAtReorderPoint(const CompanyData& company, int item, const QString& quantity);

// ---- Accounts

// The default revenue account of a row whose account cell is entered blank:
// for a positive quantity the first account titled exactly "SALES" or
// "SALES--STORE SALES", for a negative one the first whose title holds
// "SALES RET" (any case); empty otherwise.
QString defaultRevenueAccount(const CompanyData& company, int quantity);
// The first account whose upper-cased title holds "SALES TAX": its trimmed
// number, or empty when the chart has none.
QString salesTaxAccountOfChart(const CompanyData& company);

// ---- OK

// The page as OK finds it.
struct SalesInvoiceSnapshot {
    QString NumberText; // txtInvNo
    int CustomerIndex = -1; // the chosen entry of cmbCustomer, -1 none
    QString CustomerText; // its text (the customer's 30-character name)
    QString DateText; // the date cell
    QString DateSeparator = QStringLiteral("/");
    QString Terms;
    QString TaxPercent;
    int CurrentLine = 0; // CurrentInvoiceLine, 0 none
    std::array<InvoiceRowTexts, InvoiceGridRows> Rows {};
    // The item each row chose from its list or was listed with: a row whose
    // text is still that item's description is priced and recorded with it
    // (two items of one description told apart), else with the first item
    // of its description.
    LineItemIndexes LineItems {};
};

enum class InvoiceFocus { None, Number, Customer, Date, AccountCell, Grid };

struct SalesInvoiceCheck {
    // The sales-tax warning was due (the tax percent was emptied; OK went on).
    bool TaxWarning = false;
    // The tax account found for the window's SalesTaxAccount (empty: keep it).
    QString SalesTaxAccount;
    // A refusal: its message and where the focus goes (a cell: column 5 of Row).
    QString Message;
    InvoiceFocus Focus = InvoiceFocus::None;
    int Row = 0;
    // Passed: the record to store.
    Document Record;
    bool refused() const { return !Message.isEmpty(); }
};

// The checks of OK in their order over the snapshot, which takes what OK
// writes back to the page: the current row's price filled from its item
// (itemOfLine) and its total recomputed, the tax percent emptied after the
// sales-tax warning. Each line is recorded with its item's stock number
// (itemOfLine), or its text when it names no item.
SalesInvoiceCheck checkSalesInvoice(const CompanyData& company, SalesInvoiceSnapshot& page);

// The replace question of a number on file, and the delete question.
QString invoiceReplaceQuestion(const QString& number);
QString invoiceDeleteQuestion(const QString& number);
// The List refusal while an invoice is being entered.
inline constexpr char16_t InvoiceListBusyText[] = u"You must record or cancel the existing invoice first.";

// The page's rows of a stored invoice, as List shows it; lineItems, when
// given, receives each row's item (its stock number's, 0 none).
std::array<InvoiceRowTexts, InvoiceGridRows> invoiceRowsOf(
    const CompanyData& company, const Document& invoice, LineItemIndexes* lineItems = nullptr);

} // namespace corvana
