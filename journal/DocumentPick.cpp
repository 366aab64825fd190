// The document pick dialog's lists.
#include "journal/DocumentPick.h"

#include "data/FixedText.h"

namespace corvana
{

namespace
{

bool isDocumentKind(int kind)
{
    // Only these three kinds have a document table here; every other code gets an empty caption,
    // topic 0, no items and -1.
    return kind == DocSalesInvoice || kind == DocPurchaseOrder || kind == DocPurchaseInvoice;
}

// Numbers of 7 or 8 characters keep a blank before the party, so that every
// number the field holds can be picked.
constexpr int NumberWidth = 7;

} // namespace

QString documentPickCaption(const CompanyData& company, int kind)
{
    switch (kind) {
    case DocSalesInvoice:
        return QStringLiteral("Sales Invoice List");
    case DocPurchaseOrder:
        return QStringLiteral("Select Purchase Order");
    case DocPurchaseInvoice:
        return invoiceWord(company) + QStringLiteral(" List");
    default:
        return {};
    }
}

int documentPickHelpContext(int kind)
{
    switch (kind) {
    case DocSalesInvoice:
        return 998;
    case DocPurchaseOrder:
        return 1250;
    case DocPurchaseInvoice:
        return 1260;
    default:
        return 0;
    }
}

QStringList documentPickItems(const CompanyData& company, int kind)
{
    QStringList items;
    if (!isDocumentKind(kind))
        return items;
    const auto documentKind = static_cast<DocumentKind>(kind);
    for (const Document& d : company.documents(documentKind)) {
        QString number = trimBlanks(d.Number);
        // Example: "42" becomes "42" and five blanks, then the party; "12345678" becomes
        // "12345678" and one blank. In both cases a blank ends the number, which
        // pickedDocumentIndex cuts at.
        number = number.size() < NumberWidth ? number.leftJustified(NumberWidth, u' ') : number + u' ';
        items.append(number + (documentKind == DocSalesInvoice ? d.Customer : d.Vendor));
    }
    return items;
}

int pickedDocumentIndex(const CompanyData& company, int kind, const QString& item)
{
    if (!isDocumentKind(kind))
        return -1;
    // The item is trimmed and then cut at its first blank: "42     Acme" gives "42". A blank item
    // gives -1 without searching.
    QString s = trimBlanks(item);
    const qsizetype blank = s.indexOf(u' ');
    if (blank >= 0)
        s = s.left(blank);
    if (s.isEmpty())
        return -1;
    const DocumentTable& table = company.documents(static_cast<DocumentKind>(kind));
    // The table counts from 1, so a match at i is position i - 1. With duplicate numbers the first
    // one in the table wins.
    for (int i = 1; i <= table.count(); ++i) {
        if (trimBlanks(table[i].Number) == s)
            return i - 1;
    }
    return -1;
}

} // namespace corvana
