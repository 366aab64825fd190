// Show Detail and Return of the report window.
#include "reports/Drilldown.h"

#include "reports/LedgerReports.h"

#include <QScopedValueRollback>

namespace corvana
{

namespace
{

// Builds for the report on the screen with the request values it was built
// for; the run's values, which another window may have set for a request of
// its own since, are put back afterwards.
template <class Build> ReportResult asShown(ReportContext& r, Build build)
{
    const QScopedValueRollback code(r.run.ReportCode, r.shownCode);
    const QScopedValueRollback family(r.run.ReportFamily, r.shownFamily);
    return build();
}

} // namespace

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
    return asShown(r, [&r] { return BuildLedgerReport(r, 2); });
}

ReportResult returnFromDetail(ReportContext& r, const ReportBuilderRegistry& registry)
{
    r.DetailMode = 0;
    const ReportBuilder* builder = registry.find(r.shownCode);
    if (!builder)
        return ReportResult::close();
    return asShown(r, [&r, builder] { return (*builder)(r); });
}

void forgetDrilldown(ReportContext& r)
{
    r.DetailMode = 0;
    r.RestorePosition = 0;
    r.SavedRow = 0;
}

} // namespace corvana
