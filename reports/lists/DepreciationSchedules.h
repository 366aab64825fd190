// The depreciation schedules of the report window (62): for each plant asset
// in the range chosen in the schedules dialog, its particulars beside its
// year-by-year depreciation, accumulated depreciation and book value.
#pragma once

#include "reports/ReportBuilders.h"
#include "reports/ReportContext.h"

namespace corvana
{

inline constexpr int ReportDepreciationSchedules = 62;

// The asset number of an item of the dialog's asset lists: the text before
// its first "-" (the whole text when it has none), trailing blanks removed.
QString scheduleRangeNumber(const QString& item);

ReportResult BuildDepreciationSchedules(ReportContext& r);

} // namespace corvana
