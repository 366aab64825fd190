// The document registers and the inventory reports: purchase-order,
// purchase-invoice (voucher) and sales-invoice registers (701 to 703), the
// inventory list (71, and 48), exceptions (73), yearly sales (74), inventory
// transactions (72) and the valuations by average cost, LIFO and FIFO
// (75 to 77). Plain builders over the report window's table; the date range
// of the registers and the transactions report comes from the document
// selection dialog through ReportOptions::frmSelInv.
#pragma once

#include "reports/ReportBuilders.h"

#include <vector>

namespace corvana
{

// The date key of a range box ("mm/dd/yy"): four-digit year (00 to 49 are
// 2000 to 2049, 50 to 99 are 1950 to 1999), month, day.
QString SelectionDateKey(const QString& dateText);
// The date key of a document date: the same with SplitDate's years (below 80: 20yy).
QString documentDateKey(const QString& date);

// What is left of each transaction's receipt once every issue is taken off,
// the LIFO way and the FIFO way (indexed like the transactions, from 1).
struct ValuationLayers {
    std::vector<int32_t> lifo;
    std::vector<int32_t> fifo;
};
ValuationLayers PrepareValuationLayers(const CompanyData& company);

ReportResult buildDocumentRegister(ReportContext& r); // 701, 702, 703
ReportResult buildInventoryList(ReportContext& r); // 71, 48
ReportResult buildInventoryExceptions(ReportContext& r); // 73
ReportResult buildYearlySales(ReportContext& r); // 74
ReportResult buildInventoryTransactions(ReportContext& r); // 72
ReportResult buildInventoryValuation(ReportContext& r); // 75, 76, 77

// Registers them all by their codes.
void addListBuilders(ReportBuilderRegistry& registry);

} // namespace corvana
