// Stock effects of business documents, and the inventory-transaction history
// rebuilt from the documents around the transactions that came with the file.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

namespace corvana
{

// Applies (sign +1) or takes back (sign -1) the lines of one recorded document
// on the stock items they name. document is the document's position in the
// table of its kind (1 to 50); a position outside the table does nothing. Sets
// DataChanged when a document was applied.
void ApplyDocumentToInventory(CompanyData& company, RunState& run, int document, int sign, DocumentKind kind);

// Drops every generated transaction, keeps the ones marked FromFile in their
// order, and inserts one transaction per document line in date order (up to
// the 400-entry limit). SavedInventoryTransactionCount is left as it is.
void RebuildInventoryTransactions(CompanyData& company);

// Whether the inventory transactions name the stock number (trimmed, as the
// transactions hold it): one that came with the file, or one a line of a
// stored sales invoice, purchase invoice or purchase order gives when the list
// is rebuilt, whatever the list in memory holds now (it holds the documents'
// transactions only after a rebuild, and they may be stale by then).
bool StockNumberHasTransactions(const CompanyData& company, QStringView stockNumber);

} // namespace corvana
