// Drill-down from a statement line to the account's general ledger and back.
//
// A statement builder marks a line as drillable by setting DrillAccount (the
// account's 1-based index in the chart) and DrillColumn (the report column
// of its amount) before AddReportRow, and sets RestorePosition to -1 before
// its FinishReportDisplay. Show Detail then replaces the statement by the
// general ledger of that account; Return builds the statement again and puts
// the cursor and scroll position back where they were.
#pragma once

#include "reports/ReportBuilders.h"

namespace corvana
{

// Show Detail is offered on a cell of a drillable line (row tag above 100)
// in a column of drillable amounts (column tag above 100), never on an
// underline (a text ending in "---").
bool detailAvailable(const ReportTable& table, int row, int column);

// Show Detail, on the table's current cell: remembers the cursor
// (ReportCursorRow and ReportCursorCol) and firstVisibleRow, sets DetailMode
// -1 and the Return caption ("&Return to the " and the statement's title),
// and builds the general ledger of the line's account as a ledger of the
// statement's report code (shownCode), whatever the run's ReportCode holds.
ReportResult showDetail(ReportContext& r, int firstVisibleRow);

// Return: DetailMode 0, and the statement built again by the builder of its
// report code and family (shownCode, shownFamily; StatementMode unchanged);
// its FinishReportDisplay puts the cursor back on the remembered cell. The
// run's ReportCode and ReportFamily stay as they were.
ReportResult returnFromDetail(ReportContext& r, const ReportBuilderRegistry& registry);

// Close of the report window: the drill-down state is forgotten.
void forgetDrilldown(ReportContext& r);

} // namespace corvana
