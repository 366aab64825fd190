// The bank reconciliation report.
#include "reports/lists/BankRecReport.h"

#include "data/BankRecLists.h"
#include "data/FixedText.h"
#include "payroll/BankReconciliation.h"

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
    bankRecRow(r, {}, BankBalanceColumn, FormatMoney(total, BankSectionTotalWidth));
}

// A section of amount boxes: its label, each box that is not zero, the total.
void bankRecAmountSection(ReportContext& r, const QString& label, int first, int last)
{
    const BankRecPage& page = r.run.BankPage;
    bankRecRow(r, label);
    Money total;
    for (int i = first; i <= last; ++i) {
        const QString& text = page.Amounts[static_cast<std::size_t>(i)];
        const Money amount = bankAmount(text);
        if (amount.isZero())
            continue;
        bankRecRow(r, {}, BankItemColumn, text);
        total += amount;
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

    // The adjusted balances of exactly what the report lists, worked out
    // aside: the report changes nothing of the page or the company.
    BankRecPage adjusted = page;
    BankRecData scratch;
    CalcReconciliation(adjusted, scratch);

    const auto amount = [&](int i) { return bankAmount(page.Amounts[static_cast<std::size_t>(i)]); };
    bankRecRow(r, QStringLiteral("Checkbook Balance"), BankBalanceColumn, page.Amounts[BrCheckbookBalance]);
    ++r.RowCounter;
    if (!amount(BrBankCredit1).isZero() || !amount(BrBankCredit2).isZero())
        bankRecAmountSection(r, QStringLiteral("Plus Bank Credits:"), BrBankCredit1, BrBankCredit2);
    bankRecAmountSection(r, QStringLiteral("Less Bank Charges:"), BrBankCharge1, BrBankCharge4);
    bankRecRow(r, {}, BankBalanceColumn, r.DashUnderline);
    bankRecRow(r, QStringLiteral("Adjusted Checkbook Balance"), BankBalanceColumn, adjusted.AdjustedCheckbookBalance);
    bankRecRow(r, {}, BankBalanceColumn, r.EqualsUnderline);
    ++r.RowCounter;

    bankRecRow(r, QStringLiteral("Bank Statement Balance"), BankBalanceColumn, page.Amounts[BrBankBalance]);
    ++r.RowCounter;
    bankRecAmountSection(r, QStringLiteral("Plus Outstanding Deposits:"), BrOutstandingDeposit1, BrOutstandingDeposit8);
    bankRecRow(r, QStringLiteral("Less Outstanding Checks:"));
    Money checks;
    for (const QString& line : page.Outstanding) {
        if (trimBlanks(line).isEmpty())
            continue;
        // The reference in the first six characters; the amount from where the
        // payee ends, so that an amount wider than its field stays whole.
        r.CellTexts[BankReferenceColumn] = line.left(6);
        r.CellTexts[BankItemColumn] = line.mid(CheckLineAmountStart);
        r.AddReportRow();
        checks += checkLineAmount(line);
    }
    bankRecSectionTotal(r, checks);
    bankRecRow(r, {}, BankBalanceColumn, r.DashUnderline);
    bankRecRow(r, QStringLiteral("Adjusted Bank Balance"), BankBalanceColumn, adjusted.AdjustedBankBalance);
    bankRecRow(r, {}, BankBalanceColumn, r.EqualsUnderline);
    r.FinishReportDisplay();
    return ReportResult::shown();
}

} // namespace corvana
