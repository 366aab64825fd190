// The checks and records of the purchase-order and purchase-invoice pages.
#include "documents/PurchaseDocumentRules.h"

#include "data/FixedText.h"
#include "data/InventoryEffects.h"
#include "data/Lookups.h"
#include "documents/DocumentNumbers.h"
#include "documents/DocumentRecords.h"

namespace corvana
{

namespace
{

// The check is taken by value, so a refusal still carries the grid lines OK completed, and the
// page shows them.
PurchasePageCheck refusedPage(
    PurchasePageCheck check, const QString& message, PageFocus focus, int column = 0, int row = 0)
{
    check.Refused = true;
    check.Message = message;
    check.Focus = focus;
    check.FocusColumn = column;
    check.FocusRow = row;
    return check;
}

DocumentLine storedLine(const CompanyData& company, const DocumentGridLine& row, int chosen)
{
    DocumentLine line;
    line.Quantity = documentQuantity(row.Quantity);
    // A line that resolves to a stock item is stored under that item's stock number. Otherwise the
    // trimmed typed text is stored.
    const int item = itemOfLine(company, row.Item, chosen);
    line.Item = item ? company.InventoryItems[item].StockNumber.str() : trimBlanks(row.Item);
    line.Price = MoneyFromText(row.Price);
    line.AccountNumber = trimBlanks(row.Account);
    return line;
}

// The checks both pages make in the same order; the rest is the kind's.
PurchasePageCheck checkPurchasePage(const CompanyData& company, const PurchasePageSnapshot& page, DocumentKind kind)
{
    const bool order = kind == DocPurchaseOrder;
    PurchasePageCheck check;
    check.Lines = page.Lines;
    // The current line's missing price comes from its item, and its total
    // follows, so that the price counts.
    if (page.CurrentLine >= 1 && page.CurrentLine <= MaxDocumentLines) {
        const auto at = static_cast<std::size_t>(page.CurrentLine - 1);
        completeLinePrice(company, kind, check.Lines[at], page.LineItems[at]);
    }

    // A number that evaluates to 0 or less is refused.
    if (documentNumberValue(page.Number) <= 0)
        return refusedPage(check,
            QString::fromUtf16(order ? PurchaseOrderNumberRequiredText : PurchaseInvoiceNumberRequiredText),
            PageFocus::NumberBox);
    if (!page.VendorChosen)
        return refusedPage(check, QString::fromUtf16(VendorRequiredText), PageFocus::Party);
    if (!isDocumentDate(page.Date))
        return refusedPage(check, QString::fromUtf16(DocumentDateRequiredText), PageFocus::DateCell);

    bool hasData = false;
    for (int r = 1; r <= MaxDocumentLines; ++r) {
        const DocumentGridLine& row = check.Lines[static_cast<std::size_t>(r - 1)];
        // A line counts as data only if the same line has both a nonzero quantity and a nonzero
        // total. For example, a quantity of 3 with a total of 0 does not count.
        const bool quantity = ValText(row.Quantity) != 0;
        const bool total = !MoneyFromText(row.Total).isZero();
        hasData = hasData || (quantity && total);
        // Orders store the lines that have a nonzero quantity. Invoices store the lines that have
        // item text.
        const bool stored = order ? documentQuantity(row.Quantity) != 0 : !trimBlanks(row.Item).isEmpty();
        const bool amount = stored && !MoneyFromText(row.Price).times(documentQuantity(row.Quantity)).isZero();
        // A line that has a total, or a stored line whose price times quantity is nonzero, needs
        // an account that FindAccount finds. The cursor then goes to column 5 of that row.
        if ((total || amount) && FindAccount(company, row.Account) == 0)
            return refusedPage(check, unknownDocumentAccountText(row.Account), PageFocus::GridCell, 5, r);
        // On an invoice, a line with a total also needs an item, and the cursor goes to column 2.
        if (!order && total && trimBlanks(row.Item).isEmpty())
            return refusedPage(check, QString::fromUtf16(PurchaseInvoiceItemRequiredText), PageFocus::GridCell, 2, r);
    }
    if (!hasData)
        return refusedPage(
            check, QString::fromUtf16(order ? PurchaseOrderNoDataText : PurchaseInvoiceNoDataText), PageFocus::Grid);

    // The record is built only once every check has passed.
    Document& d = check.Record;
    d.Number = normalizedDocumentNumber(page.Number);
    d.Date = page.Date;
    d.Vendor = page.Vendor;
    d.Terms = page.Terms;
    for (std::size_t r = 0; r < check.Lines.size(); ++r) {
        const DocumentGridLine& row = check.Lines[r];
        // The total adds up every line. An invoice gets one entry row per grid line, including
        // blank lines.
        check.Total += MoneyFromText(row.Total);
        if (!order)
            check.EntryRows.append({ MoneyFromText(row.Total), trimBlanks(row.Account) });
        const bool stored = order ? documentQuantity(row.Quantity) != 0 : !trimBlanks(row.Item).isEmpty();
        if (stored)
            d.Lines.append(storedLine(company, row, page.LineItems[r]));
    }
    if (!order) {
        d.PONumber = page.PONumber;
        // Freight is read only under the freight problem code, and otherwise keeps its default.
        if (company.ProblemCode == FreightProblemCode)
            d.Freight = MoneyFromText(page.FreightText);
    }
    // The record's number is the normalised one, so the lookup compares like with like.
    check.OnFile = findDocument(company, kind, d.Number) != 0;
    return check;
}

} // namespace

QString unknownDocumentAccountText(const QString& cellText)
{
    return QStringLiteral("Account number ") + cellText + QStringLiteral(" is not in the chart of accounts.");
}

QString replacePurchaseOrderQuestion(const QString& number)
{
    return QStringLiteral("Purchase Order No. ") + number + QStringLiteral(" already exists!  Replace it?");
}

QString replacePurchaseInvoiceQuestion(const QString& number)
{
    return QStringLiteral("Invoice No. ") + number + QStringLiteral(" already exists!  Replace it?");
}

QString deletePurchaseOrderQuestion(const QString& number)
{
    return QStringLiteral("Delete Purchase Order No. ") + number + u'?';
}

QString deletePurchaseInvoiceQuestion(const QString& number)
{
    return QStringLiteral("Delete Invoice No. ") + number + u'?';
}

QString purchaseOrderNotFoundText(const QString& number)
{
    return QStringLiteral("Purchase Order No.") + number + QStringLiteral(" was not found.");
}

QString purchaseInvoiceNotFoundText(const QString& number)
{
    return QStringLiteral("Invoice No.") + number + QStringLiteral(" was not found.");
}

PurchasePageCheck checkPurchaseOrder(const CompanyData& company, const PurchasePageSnapshot& page)
{
    return checkPurchasePage(company, page, DocPurchaseOrder);
}

PurchasePageCheck checkPurchaseInvoice(const CompanyData& company, const PurchasePageSnapshot& page)
{
    return checkPurchasePage(company, page, DocPurchaseInvoice);
}

bool storePurchaseOrder(CompanyData& company, RunState& run, const Document& order)
{
    // An order of the same number is deleted first, so a replacement never needs a free slot. A
    // new number is refused once MaxDocuments orders are on file.
    if (findDocument(company, DocPurchaseOrder, order.Number) != 0)
        DeletePurchaseOrder(company, run, order.Number);
    else if (company.PurchaseOrderCount() >= MaxDocuments)
        return false;
    // If the append fails, false is returned before the data is marked as changed.
    if (!company.PurchaseOrders.append(order))
        return false;
    run.DataChanged = -1;
    // The order was appended last, so its index is the order count.
    ApplyDocumentToInventory(company, run, company.PurchaseOrderCount(), 1, DocPurchaseOrder);
    return true;
}

void DeletePurchaseOrder(CompanyData& company, RunState& run, const QString& number)
{
    DeleteDocument(company, run, DocPurchaseOrder, number);
}

DocumentGridLines documentGridLines(
    const CompanyData& company, const Document& document, int* itemChoice, LineItemIndexes* lineItems)
{
    DocumentGridLines rows {};
    // Every line's item index starts at 0, so lines past the document's last line read as having
    // no item.
    if (lineItems)
        lineItems->fill(0);
    int r = 0;
    for (const DocumentLine& line : document.Lines) {
        // Lines beyond MaxDocumentLines are not shown.
        if (r >= MaxDocumentLines)
            break;
        DocumentGridLine& row = rows[static_cast<std::size_t>(r++)];
        row.Quantity = QString::number(line.Quantity);
        const int item = FindInventoryItem(company, line.Item);
        // itemChoice is overwritten for every line, so it ends up with the last line's lookup,
        // which can be 0.
        if (itemChoice)
            *itemChoice = item;
        if (lineItems)
            (*lineItems)[static_cast<std::size_t>(r - 1)] = item;
        row.Item = item ? company.InventoryItems[item].Description.str() : line.Item;
        row.Price = line.Price.toPlainString();
        // The total is recomputed as price times quantity rather than stored. For example, 4 at
        // 2.50 shows 10.00.
        row.Total = line.Price.times(line.Quantity).toPlainString();
        row.Account = line.AccountNumber.trimmed();
    }
    return rows;
}

QStringList inventoryItemEntries(const CompanyData& company)
{
    // The leading blank entry shifts the descriptions, so entry k is item k.
    QStringList entries { QStringLiteral(" ") };
    for (const InventoryItem& item : company.InventoryItems)
        entries.append(item.Description.trimmed());
    return entries;
}

int inventoryItemOfDescription(const CompanyData& company, const QString& text)
{
    const QString key = trimBlanks(text);
    // The search runs from the last item down, so the last matching description wins.
    for (int k = company.InventoryItemCount(); k >= 1; --k) {
        if (company.InventoryItems[k].Description.trimmed() == key)
            return k;
    }
    return 0;
}

std::optional<QString> defaultPurchaseAccount(
    const CompanyData& company, DocumentKind kind, int column, const QString& quantityText, const QString& account)
{
    const int quantity = documentQuantity(quantityText);
    // Only the account column, or columns 2 to 4 of a line whose quantity is above 0, get a
    // default. For example, column 2 with quantity 0 gets nothing.
    if (column != 5 && !(column >= 2 && column <= 4 && quantity > 0))
        return std::nullopt;
    if (company.Setup.BusinessTypeCode == MerchandisingWithCostAccount)
        return trimBlanks(company.Setup.RequiredAccounts[RaMerchandiseInventory]);
    if (!trimBlanks(account).isEmpty())
        return std::nullopt;
    const bool order = kind == DocPurchaseOrder;
    // An invoice line with quantity 0 gets no default.
    if (!order && quantity == 0)
        return std::nullopt;
    int found = 0;
    for (int k = 1; k <= company.AccountCount(); ++k) {
        const QString title = company.Accounts[k].Title.trimmed().toUpper();
        // For example, an invoice line with quantity -2 picks "Purchases Returns" and not
        // "Purchases". Orders keep scanning and take the last match, while invoices stop at the
        // first.
        const bool match = (order || quantity > 0)
            ? title == QLatin1String("PURCHASES")
            : title.contains(QLatin1String("PURCHASES R")) || title.contains(QLatin1String("PURCH. R"));
        if (!match)
            continue;
        found = k;
        if (!order)
            break;
    }
    if (found == 0)
        return std::nullopt;
    return company.Accounts[found].Number.trimmed();
}

QStringList vendorPurchaseOrders(const CompanyData& company, const QString& vendor)
{
    const QString key = partyNameKey(vendor);
    QStringList numbers;
    for (const Document& d : company.PurchaseOrders) {
        // A renamed vendor's orders keep the name they were stored under,
        // which no vendor on file bears.
        if (matchesPartyName(d.Vendor, key) || FindVendor(company, d.Vendor) < 0)
            numbers.append(trimBlanks(d.Number));
    }
    return numbers;
}

QStringList listedInvoiceOrders(const CompanyData& company, const QString& vendor, const Document& invoice)
{
    QStringList numbers = vendorPurchaseOrders(company, vendor);
    const QString own = trimBlanks(invoice.PONumber);
    // The invoice's own order number is added only when it is not empty and not already listed.
    if (!own.isEmpty() && !numbers.contains(own))
        numbers.append(own);
    return numbers;
}

} // namespace corvana
