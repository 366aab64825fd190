// The lists of the company's records in the report window: the chart of
// accounts by class (11), the customer list (12), the vendor list (13), the
// employee list (19) and the fixed assets list (20).
#pragma once

#include "reports/ReportBuilders.h"
#include "reports/ReportContext.h"

namespace corvana
{

inline constexpr int ReportChartOfAccounts = 11;
inline constexpr int ReportCustomerList = 12;
inline constexpr int ReportVendorList = 13;
inline constexpr int ReportEmployeeList = 19;
inline constexpr int ReportFixedAssetsList = 20;

ReportResult BuildChartOfAccountsList(ReportContext& r);
ReportResult BuildCustomerList(ReportContext& r);
ReportResult BuildVendorList(ReportContext& r);
ReportResult BuildEmployeeList(ReportContext& r);
ReportResult BuildFixedAssetsList(ReportContext& r);

// Registers the five lists and the accounting equation report under their codes.
void addRecordListBuilders(ReportBuilderRegistry& registry);

} // namespace corvana
