// The accounting equation report.
#include "reports/lists/EquationReport.h"

#include "core/Services.h"
#include "data/ClassRanges.h"
#include "data/FixedText.h"
#include "data/Money.h"

#include <QHash>

namespace corvana
{

namespace
{

QString equationJournalName(int journal, int accountingSystem)
{
    switch (journal) {
    case JournalOpeningBalance:
        return QStringLiteral("Op. Bal.");
    case JournalGeneral:
        return QStringLiteral("General");
    case JournalAccountingEquation:
        return QStringLiteral("Transaction");
    case JournalPurchases:
        // The purchases journal is called "Vouchers" when AccountingSystemCode is above 2, and
        // "Purchases" otherwise.
        return accountingSystem > 2 ? QStringLiteral("Vouchers") : QStringLiteral("Purchases");
    case JournalCashPayments:
        return QStringLiteral("Cash Payments");
    case JournalSales:
        return QStringLiteral("Sales");
    case JournalCashReceipts:
        return QStringLiteral("Cash Receipts");
    default:
        return QString();
    }
}

// An amount of the listing: ".00" for zero.
QString equationAmount(Money value)
{
    // A zero amount is written as ".00" with no padding; any other amount is formatted 15 wide.
    return value.isZero() ? QStringLiteral(".00") : FormatMoney(value, 15);
}

} // namespace

ReportResult BuildAccountingEquationReport(ReportContext& r)
{
    r.InitReportGrid({ 25, 18, 18, 15 });
    r.ColumnAligns[1] = AlignLeft;
    r.ColumnAligns[2] = AlignLeft;
    r.ColumnAligns[3] = AlignLeft;
    r.ColumnAligns[4] = AlignRight;
    r.ColumnHeads[1] = QStringLiteral("Account");
    r.ColumnHeads[2] = QStringLiteral("Classification");
    r.ColumnHeads[3] = QStringLiteral("Description");
    r.ColumnHeads[4] = QStringLiteral("Amount");
    const CompanyData& c = r.company;
    if (trimBlanks(c.RunDate).isEmpty())
        r.ReportDateText = clock().today().toString(QStringLiteral("MM-dd-yyyy"));
    r.ReportTitle = QStringLiteral("Accounting Equation Report");
    r.redraw = false;
    r.AddReportHeading(r.ReportDateText, r.ReportTitle, r.RowCounter);
    r.keepHeadingInView();

    // The first number of class 4's range is the lower bound of the temporary accounts; every
    // comparison with it is a string comparison.
    const QString revenueFrom = trimBlanks(c.Setup.ClassRanges[4][1]);
    Money temporary;
    // Absolute values keep opposite balances from cancelling: balances of +100 and -100 add up to
    // 200, not 0.
    for (const Account& a : c.Accounts)
        if (a.Number.trimmed() >= revenueFrom)
            temporary += a.Balance.abs();

    // The journal's lines by account number, in journal order.
    QHash<QString, QList<int>> linesOf;
    // The lines are grouped in one pass, in ascending index order, so each account finds its own
    // lines by lookup instead of scanning the whole journal.
    for (int i = 1; i <= c.JournalLineCount(); ++i)
        linesOf[trimBlanksRight(c.JournalLines[i].AccountNumber.view())].append(i);

    Money assets;
    Money others;
    for (const Account& a : c.Accounts) {
        const QString number = a.Number.trimmed();
        // When every account at or above revenueFrom has a zero balance, the loop stops at the
        // first of them, so every account after it in the list is left out too.
        if (temporary.isZero() && number >= revenueFrom)
            break;
        // An account outside every range is listed unclassified, with its
        // own signs, and counts in neither total.
        const int cls = classOf(c.Setup, number, ClassOverlap::First);
        QString label;
        int sign = 1;
        if (cls > 0) {
            label = r.ClassSingularNames[cls];
            sign = r.NormalBalanceSigns[cls];
            // Class 1 balances add to assets, and every other class is subtracted into others. A
            // balance of -500 in class 2 therefore raises others by 500.
            if (cls == 1)
                assets += a.Balance;
            else
                others -= a.Balance;
        }
        // A title containing "DRAWING" is shown with sign 1 whatever its class. This changes only
        // the listed amounts; the totals above use the unsigned balance.
        if (a.Title.str().toUpper().contains(QStringLiteral("DRAWING")))
            sign = 1;
        r.CellTexts[1] = a.Title.str();
        r.CellTexts[2] = label;
        r.CellTexts[3] = QStringLiteral("Balance Forward");
        r.CellTexts[4] = equationAmount(a.BeginningBalance.times(sign));
        r.AddReportRow();
        for (int i : linesOf.value(trimBlanksRight(a.Number.view()))) {
            const JournalLine& line = c.JournalLines[i];
            r.CellTexts[3] = equationJournalName(line.Journal, c.Setup.AccountingSystemCode);
            r.CellTexts[4] = equationAmount(line.Amount.times(sign));
            r.AddReportRow();
        }
        r.CellTexts[3] = QStringLiteral("New Balance");
        r.CellTexts[4] = equationAmount(a.Balance.times(sign));
        r.AddReportRow();
        ++r.RowCounter;
    }
    r.CellTexts[3] = QStringLiteral("Assets =");
    r.CellTexts[4] = FormatMoney(assets, 15);
    r.AddReportRow();
    r.CellTexts[3] = QStringLiteral("Liabilities + Equity =");
    r.CellTexts[4] = FormatMoney(others, 15);
    r.AddReportRow();
    // The equation is in balance only when the two totals are exactly equal.
    r.CellTexts[1]
        = assets == others ? QStringLiteral("Equation in Balance") : QStringLiteral("Equation out of Balance");
    r.AddReportRow();
    // Redrawing, turned off before the rows were added, is turned back on before the display is
    // finished.
    r.redraw = true;
    r.FinishReportDisplay();
    r.SectionFontSize = 10;
    return ReportResult::shown();
}

} // namespace corvana
