// The bank reconciliation report.
#include "reports/lists/BankRecReport.h"

#include "data/BankRecFigures.h"
#include "data/BankRecLists.h"
#include "data/FixedText.h"

namespace corvana
{

namespace
{

// Report columns: labels, check references, single amounts, balances.
constexpr int BankLabelColumn = 1;
constexpr int BankReferenceColumn = 2;
constexpr int BankItemColumn = 3;
constexpr int BankBalanceColumn = 4;
constexpr int BankSectionTotalWidth = 10;

void bankRecRow(ReportContext& r, const QString& label, int column = 0, const QString& text = {})
{
    r.CellTexts[BankLabelColumn] = label;
    if (column > 0)
        r.CellTexts[column] = text;
    r.AddReportRow();
}

// The rule under a section's items and the section's total.
void bankRecSectionTotal(ReportContext& r, Money total)
{
    bankRecRow(r, {}, BankItemColumn, r.DashUnderline);
    bankRecRow(r, {}, BankBalanceColumn, formatMoneyWhole(total, BankSectionTotalWidth));
}

// A section of amount boxes: its label, each box that is not zero as it was
// typed, the section's total.
void bankRecAmountSection(
    ReportContext& r, const BankRecFigures& figures, const QString& label, int first, int last, Money total)
{
    const BankRecPage& page = r.run.BankPage;
    bankRecRow(r, label);
    for (int i = first; i <= last; ++i) {
        if (!figures.Amounts[static_cast<std::size_t>(i)].isZero())
            bankRecRow(r, {}, BankItemColumn, page.Amounts[static_cast<std::size_t>(i)]);
    }
    bankRecSectionTotal(r, total);
}

} // namespace

ReportResult BuildBankReconciliationReport(ReportContext& r)
{
    const BankRecPage& page = r.run.BankPage;
    r.GridColumnCount = 4;
    r.ColumnWidths[BankLabelColumn] = 30;
    r.ColumnWidths[BankReferenceColumn] = 8;
    r.ColumnWidths[BankItemColumn] = 15;
    r.ColumnWidths[BankBalanceColumn] = 15;
    r.InitReportGrid();
    r.ColumnAligns[BankLabelColumn] = AlignLeft;
    r.ColumnAligns[BankReferenceColumn] = AlignLeft;
    r.ColumnAligns[BankItemColumn] = AlignRight;
    r.ColumnAligns[BankBalanceColumn] = AlignRight;
    r.ReportTitle = QStringLiteral("Bank Reconciliation");
    r.redraw = false;
    r.AddReportHeading(r.ReportDateText, r.ReportTitle, r.RowCounter);
    r.setFixedRows(4);

    // The figures of exactly what the report lists: the report changes
    // nothing of the page or the company.
    const BankRecFigures figures = ReconcileBank(page);
    const auto balance = [](Money amount) { return formatMoneyWhole(amount, AdjustedBalanceWidth); };

    bankRecRow(r, QStringLiteral("Checkbook Balance"), BankBalanceColumn, page.Amounts[BrCheckbookBalance]);
    ++r.RowCounter;
    if (!figures.Amounts[BrBankCredit1].isZero() || !figures.Amounts[BrBankCredit2].isZero())
        bankRecAmountSection(
            r, figures, QStringLiteral("Plus Bank Credits:"), BrBankCredit1, BrBankCredit2, figures.BankCredits);
    bankRecAmountSection(
        r, figures, QStringLiteral("Less Bank Charges:"), BrBankCharge1, BrBankCharge4, figures.BankCharges);
    bankRecRow(r, {}, BankBalanceColumn, r.DashUnderline);
    bankRecRow(
        r, QStringLiteral("Adjusted Checkbook Balance"), BankBalanceColumn, balance(figures.AdjustedCheckbookBalance));
    bankRecRow(r, {}, BankBalanceColumn, r.EqualsUnderline);
    ++r.RowCounter;

    bankRecRow(r, QStringLiteral("Bank Statement Balance"), BankBalanceColumn, page.Amounts[BrBankBalance]);
    ++r.RowCounter;
    bankRecAmountSection(r, figures, QStringLiteral("Plus Outstanding Deposits:"), BrOutstandingDeposit1,
        BrOutstandingDeposit8, figures.OutstandingDeposits);
    bankRecRow(r, QStringLiteral("Less Outstanding Checks:"));
    for (const QString& line : page.Outstanding) {
        if (trimBlanks(line).isEmpty())
            continue;
        // The reference in the first six characters; the amount from where the
        // payee ends, so that an amount wider than its field stays whole.
        r.CellTexts[BankReferenceColumn] = line.left(6);
        r.CellTexts[BankItemColumn] = line.mid(CheckLineAmountStart);
        r.AddReportRow();
    }
    bankRecSectionTotal(r, figures.OutstandingChecks);
    bankRecRow(r, {}, BankBalanceColumn, r.DashUnderline);
    bankRecRow(r, QStringLiteral("Adjusted Bank Balance"), BankBalanceColumn, balance(figures.AdjustedBankBalance));
    bankRecRow(r, {}, BankBalanceColumn, r.EqualsUnderline);
    r.FinishReportDisplay();
    return ReportResult::shown();
}

} // namespace corvana
