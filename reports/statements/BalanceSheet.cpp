// The balance sheet and its analyses.
#include "reports/statements/StatementBuild.h"

namespace corvana::statementbuild
{

using namespace Qt::StringLiterals;

void StatementBuild::balanceSheet()
{
    // A statement puts a total in its outer column; an analysis shows its
    // current and previous amounts.
    const bool analysis = !layout.innerOuter();
    setColumnHeadings();
    r.AddReportHeading(dateLine, title, r.RowCounter);
    r.setFixedRows(4);

    // Assets are written with sign 1, liabilities and capital with sign -1, and each section's
    // total takes the same sign as its lines.
    lineSign = 1;
    r.AddSectionHeading(u"Assets"_s, 1);
    ++r.RowCounter;
    // Current amounts come from ct(…, 3) and previous ones from ct(…, 2), the same pair each total
    // below uses.
    currentBase = ct(ClassAssets, 3);
    previousBase = ct(ClassAssets, 2);
    // A total goes to the outer column of the statement; the analyses show
    // its current and previous amounts.
    const auto writeTotal = [this](const QString& label, Money current, Money previous, int sign) {
        // Clearing innerColumn sends the amounts to the outer column; the empty first amount
        // leaves the inner one blank.
        innerColumn = false;
        setAmounts(Money(), current, previous);
        writeLine(label, sign);
    };
    writeClassAccounts(ClassAssets);
    writeSingleRule();
    writeTotal(u"Total Assets"_s, ct(ClassAssets, 3), ct(ClassAssets, 2), 1);
    writeDoubleRule();

    r.AddSectionHeading(u"Liabilities"_s, 2);
    lineSign = -1;
    writeClassAccounts(ClassLiabilities);
    writeSingleRule();
    writeTotal(u"Total Liabilities"_s, ct(ClassLiabilities, 3), ct(ClassLiabilities, 2), -1);

    const int organization = c.Setup.OrganizationCode;
    const QString equity = organization == PartnershipEqual ? u"Owners' Equity"_s
        : organization == Corporation                       ? u"Stockholders' Equity"_s
                                                            : u"Owner's Equity"_s;
    r.AddSectionHeading(equity, 2);
    lineSign = -1;
    writeClassAccounts(ClassCapital);

    innerColumn = true;
    // On the statement a zero net income line is hidden; the analyses always show it, and the flag
    // is reset so later lines are unaffected.
    hideZeroLine = !analysis;
    setAmounts(Money(), d.NetResultTotal, d.NetResultPreClosingTotal);
    writeLine(u"Net Income"_s, -1);
    hideZeroLine = false;

    writeSingleRule();
    // For example capital 10,000, net result 2,500 and income summary 0 give 12,500; the previous
    // column uses the pre-closing totals.
    const Money equityCurrent = ct(ClassCapital, 3) + d.NetResultTotal - d.IncomeSummaryTotal;
    const Money equityPrevious = ct(ClassCapital, 2) + d.NetResultPreClosingTotal - d.IncomeSummaryPreClosingTotal;
    writeTotal(u"Total "_s + equity, equityCurrent, equityPrevious, -1);
    if (analysis) {
        writeSingleRule();
    } else {
        // The statement puts a single rule under the outer column only, with the label and inner
        // column blank, before the final total.
        rowLabel.clear();
        cell(layout.columnOf(StatementValue::Inner)).clear();
        cell(layout.columnOf(StatementValue::Outer)) = singleRule;
        writeRow();
    }
    writeTotal(u"Total Liabilities & Equity"_s, ct(ClassLiabilities, 3) + equityCurrent,
        ct(ClassLiabilities, 2) + equityPrevious, -1);
    writeDoubleRule();
    r.RestorePosition = -1;
    r.FinishReportDisplay();
}

} // namespace corvana::statementbuild
