// The stored business documents: finding one by its number and taking one
// out of its table together with its stock effects.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

#include <QString>

namespace corvana
{

// The position (from 1) of the first document of the kind whose trimmed
// number equals the trimmed number; 0 when there is none.
int findDocument(const CompanyData& company, DocumentKind kind, const QString& number);

// Takes the first document of the kind with that number out of its table:
// its stock effects are reversed (ApplyDocumentToInventory with -1), every
// later document moves up one place with all its fields and lines, the
// vacated last record is emptied and the count falls by one. A number not on
// file changes nothing. The journal is not touched: the callers remove the
// document's entries themselves.
void DeleteDocument(CompanyData& company, RunState& run, DocumentKind kind, const QString& number);
inline void DeleteSalesInvoice(CompanyData& company, RunState& run, const QString& number)
{
    DeleteDocument(company, run, DocSalesInvoice, number);
}
inline void DeletePurchaseInvoice(CompanyData& company, RunState& run, const QString& number)
{
    DeleteDocument(company, run, DocPurchaseInvoice, number);
}

} // namespace corvana
