// The sales-invoice page's rules.
#include "documents/SalesInvoice.h"

#include "documents/DocumentNumbers.h"

#include "data/FixedText.h"
#include "data/Lookups.h"

#include <QDate>
#include <QHash>
#include <cmath>
#include <limits>

namespace corvana
{

namespace
{

// A display date of exactly "mm/dd/yy" with the page's separator that exists.
bool invoiceDateIsValid(const QString& text, const QString& separator)
{
    // Only the separator's first character is used, and an empty separator means '/'. For example,
    // "12/31/99" passes the shape test: eight characters, with '/' at positions 2 and 5.
    const QChar sep = separator.isEmpty() ? QChar(u'/') : separator.at(0);
    return text.size() == 8 && text.at(2) == sep && text.at(5) == sep && isDocumentDate(text);
}

} // namespace

SalesInvoiceProposal proposeNextInvoice(const CompanyData& company)
{
    SalesInvoiceProposal proposal;
    QString best;
    QString bestDigits;
    bool found = false;
    for (const JournalLine& line : company.JournalLines) {
        if (line.Journal != JournalSales && line.Journal != JournalGeneral)
            continue;
        const QString reference = line.Reference.trimmed();
        const QString digits = documentDigits(reference);
        // Sales-journal references are compared by numeric value. General-journal references are
        // compared as digit text, so "9" beats "10" there.
        const bool better = line.Journal == JournalSales ? documentNumberValue(digits) > documentNumberValue(bestDigits)
                                                         : QString::compare(digits, bestDigits, Qt::CaseSensitive) > 0;
        if (better) {
            best = reference;
            bestDigits = digits;
            found = true;
        }
    }
    if (found) {
        // The proposal keeps the prefix of the winning reference and adds one to its digit value,
        // so digits 41 become 42.
        proposal.Number = documentPrefix(best) + QString::number(documentNumberValue(bestDigits) + 1);
    } else {
        proposal.Number = QStringLiteral("1");
    }

    const DocumentTable& invoices = company.SalesInvoices;
    // With no invoices on file, terms and tax percent stay empty and the run date is proposed.
    if (invoices.count() == 0) {
        proposal.Date = company.RunDate;
        return proposal;
    }
    proposal.HasInvoices = true;
    QString latest;
    for (const Document& d : invoices) {
        // Dates are compared as text, and the greatest string wins.
        if (d.Date.view() > latest)
            latest = d.Date.str();
    }
    proposal.Date = latest;
    // The table is indexed from 1, so index count() is the last stored invoice. Terms and tax come
    // from the last invoice by position, not by date.
    const Document& last = invoices[invoices.count()];
    proposal.Terms = last.Terms;
    proposal.TaxPercent = last.TaxPercent.toPlainString();
    return proposal;
}

QStringList BuildItemDisplayNames(const CompanyData& company)
{
    QStringList names;
    QHash<QString, int> uses;
    for (const InventoryItem& item : company.InventoryItems) {
        names.append(item.Description.trimmed());
        ++uses[names.last()];
    }
    int i = 0;
    for (const InventoryItem& item : company.InventoryItems) {
        QString& name = names[i++];
        // Only repeated descriptions get the stock number appended. For example, two "Bolt" items
        // with stock numbers 100 and 200 show as "Bolt 100" and "Bolt 200".
        if (uses.value(name) > 1)
            name = name + u' ' + item.StockNumber.trimmed();
    }
    return names;
}

int FindItemByDisplayName(const QStringList& displayNames, const QString& cellText)
{
    const qsizetype at = displayNames.indexOf(cellText);
    // The result is a 1-based item index for the first match, or -1 when the text is not in the
    // list.
    return at < 0 ? -1 : static_cast<int>(at) + 1;
}

int lastItemByDescription(const CompanyData& company, const QString& text)
{
    const QString wanted = trimBlanks(text);
    return company.InventoryItems.findLast([&](const InventoryItem& i) { return i.Description.trimmed() == wanted; });
}

QStringList invoiceItemList(const CompanyData& company)
{
    // The leading empty entry shifts each description one place down, so list position k holds
    // item k.
    QStringList items { QString() };
    for (const InventoryItem& item : company.InventoryItems)
        items.append(item.Description.trimmed());
    return items;
}

bool itemAtReorderPoint(const CompanyData& company, int item, const QString& quantity)
{
    if (item < 1 || item > company.InventoryItemCount())
        return false;
    const InventoryItem& i = company.InventoryItems[item];
    // The check is true when stock left after the sale is at or below the reorder point. For
    // example, on hand 10, quantity 4 and reorder 6 leave 6, which is not above 6, so the result
    // is true.
    return !(static_cast<double>(i.OnHand) - ValText(quantity) > static_cast<double>(i.ReorderPoint));
}

QString defaultRevenueAccount(const CompanyData& company, int quantity)
{
    if (quantity == 0)
        return QString();
    for (const Account& a : company.Accounts) {
        const QString title = a.Title.trimmed().toUpper();
        // A positive quantity needs an exact trimmed title. A negative quantity takes the first
        // title containing "SALES RET". Accounts are searched in chart order.
        const bool fits = quantity > 0 ? title == u"SALES" || title == u"SALES--STORE SALES"
                                       : a.Title.str().toUpper().contains(u"SALES RET");
        if (fits)
            return a.Number.trimmed();
    }
    return QString();
}

QString salesTaxAccountOfChart(const CompanyData& company)
{
    for (const Account& a : company.Accounts) {
        if (a.Title.str().toUpper().contains(u"SALES TAX"))
            return a.Number.trimmed();
    }
    return QString();
}

SalesInvoiceCheck checkSalesInvoice(const CompanyData& company, SalesInvoiceSnapshot& page)
{
    SalesInvoiceCheck check;
    // Each refusal sets the message, focus and row, then returns a copy of the check as it stands.
    const auto refuse = [&check](const QString& message, InvoiceFocus focus, int row = 0) {
        check.Message = message;
        check.Focus = focus;
        check.Row = row;
        return check;
    };

    // The current row: its missing price from its item, and its total.
    if (page.CurrentLine >= 1 && page.CurrentLine <= InvoiceGridRows) {
        const auto at = static_cast<std::size_t>(page.CurrentLine - 1);
        completeLinePrice(company, DocSalesInvoice, page.Rows[at], page.LineItems[at]);
    }

    // A nonzero tax percent with no sales-tax account in the chart clears the percent in the
    // caller's snapshot. The record then carries no tax, and TaxWarning tells the caller why.
    if (!MoneyFromText(page.TaxPercent).isZero()) {
        check.SalesTaxAccount = salesTaxAccountOfChart(company);
        if (check.SalesTaxAccount.isEmpty()) {
            check.TaxWarning = true;
            page.TaxPercent.clear();
        }
    }

    const QString number = normalizedDocumentNumber(page.NumberText);
    // Tests run in a fixed order: number, customer, date, accounts, then data. Only the first
    // failure is reported.
    if (documentNumberValue(number) <= 0 || number.size() > InvoiceNumberWidth)
        return refuse(QStringLiteral("A valid invoice number is required."), InvoiceFocus::Number);
    if (page.CustomerIndex < 0)
        return refuse(QStringLiteral("A customer must be selected from the list."), InvoiceFocus::Customer);
    if (!invoiceDateIsValid(page.DateText, page.DateSeparator))
        return refuse(QStringLiteral("The date must be valid and must be in the format mm/dd/yy"), InvoiceFocus::Date);

    // Every row that reaches the journal with an amount needs an account in the chart.
    bool anyComplete = false;
    for (int r = 1; r <= InvoiceGridRows; ++r) {
        const InvoiceRowTexts& row = page.Rows[static_cast<std::size_t>(r - 1)];
        const int quantity = documentQuantity(row.Quantity);
        if (quantity == 0)
            continue;
        const bool complete = !trimBlanks(row.Item).isEmpty() && !MoneyFromText(row.Total).isZero();
        anyComplete = anyComplete || complete;
        // A row without an item still needs a chart account when its price times quantity is
        // nonzero.
        const bool carriesAmount = complete || !MoneyFromText(row.Price).times(quantity).isZero();
        if (carriesAmount && FindAccount(company, row.Account) == 0)
            return refuse(
                row.Account + QStringLiteral(" is not in the chart of accounts."), InvoiceFocus::AccountCell, r);
    }
    // At least one row must have both an item and a nonzero total.
    if (!anyComplete)
        return refuse(QStringLiteral("Insufficient data to process invoice."), InvoiceFocus::Grid);

    Document& d = check.Record;
    d.Number = number;
    d.Date = page.DateText.left(8);
    d.TaxPercent = MoneyFromText(page.TaxPercent);
    d.Customer = page.CustomerText;
    d.Terms = page.Terms;
    // Every row with a nonzero quantity is stored in grid order, including incomplete ones.
    for (std::size_t r = 0; r < page.Rows.size(); ++r) {
        const InvoiceRowTexts& row = page.Rows[r];
        const int quantity = documentQuantity(row.Quantity);
        if (quantity == 0)
            continue;
        DocumentLine& line = *d.Lines.append();
        line.Quantity = static_cast<Integer>(quantity);
        const int item = trimBlanks(row.Item).isEmpty() ? 0 : itemOfLine(company, row.Item, page.LineItems[r]);
        // A matched item is stored by stock number; text that matches no item is kept as typed.
        line.Item = item > 0 ? company.InventoryItems[item].StockNumber.str() : row.Item;
        line.Price = MoneyFromText(row.Price);
        line.AccountNumber = row.Account;
    }
    return check;
}

QString invoiceReplaceQuestion(const QString& number)
{
    return QStringLiteral("Invoice No. ") + number + QStringLiteral(" already exists!  Replace it?");
}

QString invoiceDeleteQuestion(const QString& number)
{
    return QStringLiteral("Delete Invoice No. ") + number + QStringLiteral("?");
}

std::array<InvoiceRowTexts, InvoiceGridRows> invoiceRowsOf(
    const CompanyData& company, const Document& invoice, LineItemIndexes* lineItems)
{
    std::array<InvoiceRowTexts, InvoiceGridRows> rows {};
    // Entries are reset to 0 so that rows past the invoice's lines name no item.
    if (lineItems)
        lineItems->fill(0);
    int r = 0;
    for (const DocumentLine& line : invoice.Lines) {
        if (r >= InvoiceGridRows)
            break;
        InvoiceRowTexts& row = rows[static_cast<std::size_t>(r)];
        row.Quantity = QString::number(line.Quantity);
        const int item = FindInventoryItem(company, line.Item);
        if (lineItems)
            (*lineItems)[static_cast<std::size_t>(r)] = item;
        ++r;
        // This mirrors the recording step: a known stock number shows as its description, and
        // anything else shows as stored.
        row.Item = item > 0 ? company.InventoryItems[item].Description.str() : line.Item;
        row.Price = line.Price.toString(2);
        // The total is recomputed from the quantity and price texts rather than read from the
        // record.
        row.Total = documentLineTotal(row.Quantity, row.Price);
        row.Account = line.AccountNumber.trimmed();
    }
    return rows;
}

} // namespace corvana
