// The record lists.
#include "reports/lists/RecordLists.h"

#include "reports/lists/EquationReport.h"

#include "data/ClassRanges.h"
#include "data/FixedText.h"
#include "data/Money.h"

namespace corvana
{

namespace
{

// The plain decimal text of a whole number: a leading blank unless negative.
QString wholeNumberText(int value)
{
    // For example 7 gives " 7" and -3 gives "-3", so signed and unsigned numbers take the same
    // width in a column.
    return value < 0 ? QString::number(value) : QStringLiteral(" ") + QString::number(value);
}

// Title lines, a grid of at least seven rows, six of them fixed.
void listHeading(ReportContext& r, const QString& title)
{
    r.ReportTitle = title;
    r.redraw = false;
    r.AddReportHeading(r.ReportDateText, r.ReportTitle, r.RowCounter);
    r.keepHeadingInView();
}

// Works for any record collection that has isEmpty and whose items carry a Name with str(); the
// customer and vendor lists both come through here with only their head and title differing.
template <typename Party>
ReportResult partyList(ReportContext& r, const Party& parties, const QString& head, const QString& title)
{
    // An empty collection returns noData before the grid, heading or title are touched.
    if (parties.isEmpty())
        return ReportResult::noData();
    r.GridColumnCount = 2;
    // Widths are set before InitReportGrid and alignments after it, the order every list builder
    // here keeps.
    r.ColumnWidths[1] = 5;
    r.ColumnWidths[2] = 80;
    r.InitReportGrid();
    r.ColumnAligns[1] = AlignLeft;
    r.ColumnAligns[2] = AlignLeft;
    r.ColumnHeads[2] = head;
    listHeading(r, title);
    for (const auto& p : parties) {
        // Only column 2 is filled on each row, so column 1 stays a blank five-wide margin ahead of
        // the name.
        r.CellTexts[2] = p.Name.str();
        r.AddReportRow();
    }
    r.FinishReportDisplay();
    return ReportResult::shown();
}

// Turns a depreciation method code into the short label of the Depr. Method column; any other code
// shows blank.
QString methodAbbreviation(int method)
{
    switch (method) {
    case StraightLine:
        return QStringLiteral("SL");
    case DoubleDecliningBalance:
        return QStringLiteral("DDB");
    case SumOfYearsDigits:
        return QStringLiteral("SYD");
    case Macrs:
        return QStringLiteral("MACRS");
    default:
        return QString();
    }
}

} // namespace

ReportResult BuildChartOfAccountsList(ReportContext& r)
{
    r.GridColumnCount = 2;
    r.ColumnWidths[1] = 7;
    r.ColumnWidths[2] = 79;
    r.InitReportGrid();
    r.ReportTitle = QStringLiteral("Chart of Accounts");
    r.redraw = false;
    r.AddReportHeading(r.ReportDateText, r.ReportTitle, r.RowCounter);
    const CompanySetup& setup = r.company.Setup;
    bool classified = false;
    // For each class-range row, every account is scanned and those inside that range are written
    // under the range's section heading; the heading is added only before the first match, so a
    // range with no accounts leaves no heading.
    for (int row = 1; row <= ClassRangeRows; ++row) {
        // A range counts as classified when its first entry is not blank, whether or not any
        // account falls inside it.
        if (!trimBlanks(setup.ClassRanges[row][1]).isEmpty())
            classified = true;
        bool first = true;
        for (const Account& a : r.company.Accounts) {
            if (!inClassRange(setup, a.Number.view(), row))
                continue;
            if (first) {
                // A range row beyond ClassesUsed gets a section heading with no name.
                r.AddSectionHeading(row <= ClassesUsed ? r.ClassNames[row] : QString(), 2);
                first = false;
            }
            r.WorkingTexts[1] = a.Number.str();
            r.WorkingTexts[2] = a.Title.str();
            r.WorkingTexts[3] = a.Department.str();
            r.AddTrimmedRow();
        }
    }
    r.setFixedRows(5);
    // When no range has a first entry, the rows already added stay, the report closes with the
    // message, and FinishReportDisplay is not called.
    if (!classified)
        return ReportResult::close(QStringLiteral("Accounts have not been classified."));
    r.FinishReportDisplay();
    return ReportResult::shown();
}

ReportResult BuildCustomerList(ReportContext& r)
{
    return partyList(r, r.company.Customers, QStringLiteral("Customer Name"), QStringLiteral("Customer List"));
}

ReportResult BuildVendorList(ReportContext& r)
{
    return partyList(r, r.company.Vendors, QStringLiteral("Vendor Name"), QStringLiteral("Vendor List"));
}

ReportResult BuildEmployeeList(ReportContext& r)
{
    if (r.company.Employees.isEmpty())
        return ReportResult::noData();
    r.GridColumnCount = 7;
    // Index 0 is unused so the arrays line up with the 1-based column slots; for example widths[2]
    // = 25 is the name and address column.
    const std::array<int, 8> widths { 0, 6, 25, 12, 10, 7, 13, 14 };
    const std::array<int, 8> aligns { 0, AlignLeft, AlignLeft, AlignLeft, AlignCenter, AlignLeft, AlignRight,
        AlignRight };
    for (int c = 1; c <= 7; ++c)
        r.ColumnWidths[c] = widths[c];
    r.InitReportGrid();
    for (int c = 1; c <= 7; ++c)
        r.ColumnAligns[c] = aligns[c];
    r.ColumnHeads[1] = QStringLiteral("Emp.\nNo.");
    r.ColumnHeads[2] = QStringLiteral("Employee\nName/Address");
    r.ColumnHeads[3] = QStringLiteral("Soc. Sec./\nMar. Stat.");
    r.ColumnHeads[4] = QStringLiteral("  # Pay\nPeriods");
    r.ColumnHeads[5] = QStringLiteral("G.L.\nAcct.");
    r.ColumnHeads[6] = QStringLiteral("Salary/\nRate  ");
    listHeading(r, QStringLiteral("Employee List"));
    // Each employee takes three grid rows (number and pay rates, address and marital status, city
    // and allowances) followed by one blank row.
    for (const Employee& e : r.company.Employees) {
        r.CellTexts[1] = e.Number.str();
        r.CellTexts[2] = e.Name.str();
        r.CellTexts[3] = e.SocialSecurityNumber.str();
        r.CellTexts[4] = wholeNumberText(e.PayPeriods);
        r.CellTexts[5] = e.AccountNumber.str();
        r.CellTexts[6] = FormatMoney(e.Salary, 10);
        r.CellTexts[7] = FormatMoney(e.PieceRate, 10);
        r.AddReportRow();
        // The second row sets only columns 2, 3, 6 and 7: address, marital status, hourly rate and
        // commission percent.
        r.CellTexts[2] = e.Address.str();
        // Status 1 shows Single, 2 shows Married, any other value blank.
        r.CellTexts[3] = e.MaritalStatus == 1 ? QStringLiteral("Single")
            : e.MaritalStatus == 2            ? QStringLiteral("Married")
                                              : QString();
        r.CellTexts[6] = FormatMoney(e.HourlyRate, 10);
        r.CellTexts[7] = FormatMoney(e.CommissionPercent, 10);
        r.AddReportRow();
        r.CellTexts[2] = e.CityStateZip.str();
        // For example two allowances give "W/H 2".
        r.CellTexts[3] = QStringLiteral("W/H") + wholeNumberText(e.Allowances);
        r.AddReportRow();
        // Advancing the row counter leaves an empty row between employees.
        ++r.RowCounter;
    }
    r.FinishReportDisplay();
    return ReportResult::shown();
}

ReportResult BuildFixedAssetsList(ReportContext& r)
{
    if (r.company.FixedAssets.isEmpty())
        return ReportResult::noData();
    r.GridColumnCount = 8;
    const std::array<int, 9> widths { 0, 6, 20, 10, 10, 10, 11, 11, 11 };
    const std::array<int, 9> aligns { 0, AlignCenter, AlignLeft, AlignCenter, AlignCenter, AlignCenter, AlignRight,
        AlignRight, AlignCenter };
    for (int c = 1; c <= 8; ++c)
        r.ColumnWidths[c] = widths[c];
    r.InitReportGrid();
    for (int c = 1; c <= 8; ++c)
        r.ColumnAligns[c] = aligns[c];
    r.ColumnHeads[2] = QStringLiteral("Asset");
    r.ColumnHeads[3] = QStringLiteral("Date  \nAcquired");
    r.ColumnHeads[4] = QStringLiteral("Depr.\nMethod");
    r.ColumnHeads[5] = QStringLiteral("Useful\nLife");
    r.ColumnHeads[6] = QStringLiteral("Original\nCost");
    r.ColumnHeads[7] = QStringLiteral("Salvage\nValue");
    r.ColumnHeads[8] = QStringLiteral(" Depr.\nAccts");
    Money total;
    listHeading(r, QStringLiteral("Fixed Assets List"));
    for (const FixedAsset& a : r.company.FixedAssets) {
        // The total sums every asset's original cost and is written once after the loop.
        total += a.OriginalCost;
        r.CellTexts[1] = a.Number.str();
        r.CellTexts[2] = a.Name.str();
        r.CellTexts[3] = a.DateAcquired.str();
        r.CellTexts[4] = methodAbbreviation(a.Method);
        r.CellTexts[5] = wholeNumberText(a.UsefulLife);
        r.CellTexts[6] = formatMoneyWhole(a.OriginalCost, 9);
        // A zero salvage value shows the fixed text "    0.00" in place of a formatted amount.
        r.CellTexts[7] = a.SalvageValue.isZero() ? QStringLiteral("    0.00") : formatMoneyWhole(a.SalvageValue, 8);
        r.CellTexts[8] = a.AccumDeprAccount.str();
        r.AddReportRow();
        // The second row of an asset sets only column 8, putting the expense account under the
        // accumulated depreciation account of the first row.
        r.CellTexts[8] = a.DeprExpenseAccount.str();
        r.AddReportRow();
    }
    // The total sits in column 6 between a dashed rule and a double rule, formatted at width 11
    // against width 9 for each asset's cost.
    r.CellTexts[6] = r.DashUnderline;
    r.AddReportRow();
    r.CellTexts[2] = QStringLiteral("Total Fixed Assets");
    r.CellTexts[6] = formatMoneyWhole(total, 11);
    r.AddReportRow();
    r.CellTexts[6] = r.EqualsUnderline;
    r.AddReportRow();
    r.FinishReportDisplay();
    return ReportResult::shown();
}

// The accounting equation report is registered here alongside the five lists.
void addRecordListBuilders(ReportBuilderRegistry& registry)
{
    registry.add(ReportChartOfAccounts, BuildChartOfAccountsList);
    registry.add(ReportCustomerList, BuildCustomerList);
    registry.add(ReportVendorList, BuildVendorList);
    registry.add(ReportEmployeeList, BuildEmployeeList);
    registry.add(ReportFixedAssetsList, BuildFixedAssetsList);
    registry.add(ReportAccountingEquation, BuildAccountingEquationReport);
}

} // namespace corvana
