// Small accessors of the company tables.
#include "data/CompanyData.h"

namespace corvana
{

std::array<Document, MaxDocuments + 1>& CompanyData::documents(DocumentKind kind)
{
    switch (kind) {
    case DocPurchaseOrder:
        return PurchaseOrders;
    case DocPurchaseInvoice:
        return PurchaseInvoices;
    default:
        return SalesInvoices;
    }
}

const std::array<Document, MaxDocuments + 1>& CompanyData::documents(DocumentKind kind) const
{
    return const_cast<CompanyData*>(this)->documents(kind);
}

int& CompanyData::documentCount(DocumentKind kind)
{
    switch (kind) {
    case DocPurchaseOrder:
        return PurchaseOrderCount;
    case DocPurchaseInvoice:
        return PurchaseInvoiceCount;
    default:
        return SalesInvoiceCount;
    }
}

int CompanyData::documentCount(DocumentKind kind) const
{
    return const_cast<CompanyData*>(this)->documentCount(kind);
}

} // namespace corvana
