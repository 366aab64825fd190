// The depreciation schedules.
#include "reports/lists/DepreciationSchedules.h"

#include "data/Depreciation.h"
#include "data/FixedText.h"
#include "data/Money.h"

#include <algorithm>
#include <array>

namespace corvana
{

namespace
{

// An asset's particulars take six lines, one label per line, indexed 1 to 6.
constexpr int AssetLabelLines = 6;

using AssetLabels = std::array<QString, AssetLabelLines + 1>; // 1 to 6

QString depreciationMethodName(int method)
{
    switch (method) {
    case StraightLine:
        return QStringLiteral("Straight-Line");
    case DoubleDecliningBalance:
        return QStringLiteral("Double Declining-Balance");
    case SumOfYearsDigits:
        return QStringLiteral("Sum-of-the-Years-Digits");
    case Macrs:
        return QStringLiteral(" MACRS");
    default:
        return QString(); // no name for any other method
    }
}

// The asset's particulars, one line each, beside its schedule.
AssetLabels assetLabels(const FixedAsset& a)
{
    // A life of 5 gives " 5" and a life of -1 gives "-1", so a one-digit life takes two characters
    // either way.
    const QString life = a.UsefulLife < 0 ? QString::number(a.UsefulLife) : u' ' + QString::number(a.UsefulLife);
    AssetLabels labels;
    labels[1] = u'(' + a.Number.trimmed() + QStringLiteral(") ") + a.Name.trimmed();
    labels[2] = QStringLiteral("Acquired on ") + a.DateAcquired.str();
    labels[3] = depreciationMethodName(a.Method);
    labels[4] = QStringLiteral("Useful Life = ") + life;
    // The cost is formatted 11 wide, and its leading blanks are then removed; a zero salvage value
    // is written as the fixed text "0.00" instead.
    labels[5] = QStringLiteral("Original Cost = ") + trimBlanksLeft(FormatMoney(a.OriginalCost, 11));
    labels[6] = QStringLiteral("Salvage Value = ")
        + (a.SalvageValue.isZero() ? QStringLiteral("0.00") : trimBlanksLeft(FormatMoney(a.SalvageValue, 11)));
    return labels;
}

} // namespace

QString scheduleRangeNumber(const QString& item)
{
    // For "A12  -Desk", the dash is at index 5, so the item becomes "A12  " and then "A12". An
    // item with no dash is trimmed whole.
    const qsizetype dash = item.indexOf(u'-');
    return trimBlanksRight(dash < 0 ? item : item.left(dash));
}

ReportResult BuildDepreciationSchedules(ReportContext& r)
{
    // If a list had no item, its text is empty, and so is the bound taken from it.
    const QString from = scheduleRangeNumber(r.options.frmSched.cmbFrom);
    const QString to = scheduleRangeNumber(r.options.frmSched.cmbTo);

    r.InitReportGrid({ 25, 8, 12, 12, 12 });
    r.ColumnAligns[1] = AlignLeft;
    for (int c = 2; c <= 5; ++c)
        r.ColumnAligns[c] = AlignRight;
    r.ColumnHeads[2] = QStringLiteral("Year");
    r.ColumnHeads[3] = QStringLiteral("Annual\nDeprec.");
    r.ColumnHeads[4] = QStringLiteral("Accum.\nDeprec.");
    r.ColumnHeads[5] = QStringLiteral(" Book\nValue");
    r.ReportTitle = QStringLiteral("Depreciation Schedules");
    r.redraw = false;
    r.AddReportHeading(r.ReportDateText, r.ReportTitle, r.RowCounter);
    r.keepHeadingInView();

    for (int i = 1; i <= r.company.FixedAssetCount(); ++i) {
        const FixedAsset& asset = r.company.FixedAssets[i];
        const QString number = trimBlanksRight(asset.Number.view());
        // The bounds are compared as strings, not numbers. With a range of "1" to "9", asset "10"
        // is listed, because "10" sorts before "9". With both bounds empty, only an asset whose
        // number is empty passes.
        if (number < from || number > to)
            continue;
        const AssetLabels labels = assetLabels(asset);
        Money period;
        Money accumulated;
        Money bookValue;
        DepreciationSchedule schedule;
        // The schedule is filled here in schedule mode. period, accumulated and bookValue are not
        // read after this call.
        CalcDepreciation(r.company, r.run, i, -1, period, accumulated, bookValue, DepreciationScheduleMode, schedule);
        // One row per year of the life and one more, and at least one per label line.
        const int scheduleRows = asset.UsefulLife + 1;
        // A life of 10 gives 11 rows. A life of 3 gives 4 schedule rows but 6 rows in all, so rows
        // 5 and 6 carry only labels.
        const int rows = std::max(scheduleRows, AssetLabelLines);
        for (int row = 1; row <= rows; ++row) {
            if (row <= AssetLabelLines)
                r.CellTexts[1] = labels[size_t(row)];
            // The check against the schedule's size keeps a schedule shorter than the life plus
            // one from being read past its end.
            if (row <= scheduleRows && row <= schedule.size()) {
                const DepreciationRow& year = schedule[row - 1];
                r.CellTexts[2] = year.Year;
                r.CellTexts[3] = year.Depreciation;
                r.CellTexts[4] = year.Accumulated;
                r.CellTexts[5] = year.BookValue;
            }
            r.AddReportRow();
        }
        ++r.RowCounter;
    }
    r.FinishReportDisplay();
    return ReportResult::shown();
}

} // namespace corvana
