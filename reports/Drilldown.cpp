// Show Detail and Return of the report window.
#include "reports/Drilldown.h"

#include "reports/LedgerReports.h"

namespace corvana
{

bool detailAvailable(const ReportTable& table, int row, int column)
{
    if (table.cellText(row, column).endsWith(QStringLiteral("---")))
        return false;
    return table.rowTag(row) > DrillTagBase && table.columnTag(column) > DrillTagBase;
}

ReportResult showDetail(ReportContext& r, int firstVisibleRow)
{
    const int account = r.rowTag(r.cursorRow()) - DrillTagBase;
    if (account < 1 || account > r.company.Accounts.count())
        return ReportResult::shown();
    r.ReturnCaption = QStringLiteral("&Return to the ") + r.ReportTitle;
    r.DetailMode = -1;
    r.RangeFrom = r.company.Accounts[account].Number.str();
    r.RangeTo = r.RangeFrom;
    r.SavedCol = r.ReportCursorCol;
    r.SavedRow = r.ReportCursorRow;
    r.SavedTopRow = firstVisibleRow;
    r.RestorePosition = 0;
    return BuildLedgerReport(r, 2);
}

ReportResult returnFromDetail(ReportContext& r, const ReportBuilderRegistry& registry)
{
    r.DetailMode = 0;
    const ReportBuilder* builder = registry.find(r.run.ReportCode);
    if (!builder)
        return ReportResult::close();
    return (*builder)(r);
}

void forgetDrilldown(ReportContext& r)
{
    r.DetailMode = 0;
    r.RestorePosition = 0;
    r.SavedRow = 0;
}

} // namespace corvana
