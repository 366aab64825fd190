// Small accessors of the company tables.
#include "data/CompanyData.h"

namespace corvana
{

DocumentTable& CompanyData::documents(DocumentKind kind)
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

const DocumentTable& CompanyData::documents(DocumentKind kind) const
{
    return const_cast<CompanyData*>(this)->documents(kind);
}

} // namespace corvana
