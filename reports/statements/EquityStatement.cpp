// The statement of owner's equity, a corporation's retained earnings
// statement.
#include "reports/statements/StatementBuild.h"

#include "data/FixedText.h"

#include <QHash>

namespace corvana::statementbuild
{

using namespace Qt::StringLiterals;

namespace
{

const QString CapitalMissing = u"Capital account missing or incorrectly specified in the Required Accounts "
                               u"section of the Customize dialog."_s;

} // namespace

ReportResult StatementBuild::equityStatement()
{
    r.AddReportHeading(dateLine, title, r.RowCounter);
    r.setFixedRows(4);

    const auto& appropriations = c.Setup.AppropriationAccounts;
    const auto isAppropriation = [&appropriations](const Account& a, int k) {
        const QString number = trimBlanksRight(a.Number.view());
        return !number.isEmpty() && number == trimBlanksRight(appropriations[static_cast<size_t>(k)]);
    };
    const int capitalFirst = d.ClassBounds[ClassCapital][1];
    const int capitalLast = d.ClassBounds[ClassCapital][2];
    bool hasAppropriations = false;
    for (int i = capitalFirst; i >= 1 && i <= capitalLast; ++i) {
        for (int k = 1; k <= 3; ++k)
            hasAppropriations = hasAppropriations || isAppropriation(account(i), k);
    }

    const auto line = [this](const QString& label, Money amount) {
        rowLabel = label;
        lineSign = 1;
        currentAmount = amount;
        writeAmountLine();
    };
    const auto ruleRow = [this](const QString& rule) {
        rowLabel.clear();
        cell(layout.columnOf(StatementValue::Current)) = rule;
        writeRow();
    };

    // The statement explains how equity moved during the period, so it reads
    // every balance as it stood before the closing entries: once they are
    // posted, the closed income and drawing sit in the capital account, and
    // the statement would lose its net income line and stop footing (and a
    // later investment would carry the closed result along with it). Taking
    // each account's closing lines ("Clo.Ent.") out of its balance gives the
    // same rows after closing as before, and a later investment shows alone.
    QHash<QString, Money> closingLines;
    for (const JournalLine& l : c.JournalLines) {
        if (trimBlanks(l.Reference.view()).toUpper() == u"CLO.ENT."_s)
            closingLines[l.AccountNumber.trimmed()] += l.Amount;
    }
    const auto balanceBeforeClosing
        = [&closingLines](const Account& a) { return a.Balance - closingLines.value(a.Number.trimmed()); };
    // The net result as CollectBalances totals it (the income summaries and
    // every account from revenue on), before the closing entries.
    Money netResult = d.NetResultTotal;
    for (int i = 1; i <= c.AccountCount(); ++i) {
        const Account& a = account(i);
        const Money closed = closingLines.value(a.Number.trimmed());
        for (int k = 1; k <= 3; ++k) {
            if (d.IncomeSummaryIndexes[static_cast<size_t>(k)] == i)
                netResult -= closed;
        }
        if (a.Number.view() >= c.Setup.ClassRanges[ClassRevenue][1])
            netResult -= closed;
    }

    Money appropriatedTotal, appropriatedChange;
    if (c.Setup.OrganizationCode == Corporation && hasAppropriations) {
        r.AddSectionHeading(u"Appropriated"_s, 2);
        for (int i = capitalFirst; i <= capitalLast; ++i) {
            const Account& a = account(i);
            for (int k = 1; k <= 3; ++k) {
                if (!isAppropriation(a, k))
                    continue;
                if (!a.BeginningBalance.isZero()) {
                    line(a.Title.str(), -a.BeginningBalance);
                    appropriatedTotal += a.BeginningBalance;
                }
                const Money balance = balanceBeforeClosing(a);
                if (balance != a.BeginningBalance) {
                    const Money change = balance - a.BeginningBalance;
                    line(trimBlanksRight(a.Title.view()) + (-change > Money() ? u" (Additional)"_s : u" (Reduction)"_s),
                        -change);
                    appropriatedTotal += change;
                    appropriatedChange += change;
                }
            }
        }
        ruleRow(singleRule);
        line(u"Retained Earnings Appropriated"_s, -appropriatedTotal);
        r.AddSectionHeading(u"Unappropriated"_s, 2);
    } else {
        ++r.RowCounter;
    }

    if (d.CapitalIndex == 0)
        return ReportResult::close(CapitalMissing);
    const Account& capital = account(d.CapitalIndex);
    const Money capitalBalance = balanceBeforeClosing(capital);
    const QString capitalTitle = trimBlanksRight(capital.Title.view());
    showZeroCents = true;
    line(capitalTitle + u" (Beg. of Period)"_s, -capital.BeginningBalance);
    showZeroCents = false;

    Money deductions;
    const auto deductionLine = [&](int index) {
        const Money balance = balanceBeforeClosing(account(index));
        if (balance.isZero())
            return;
        line(account(index).Title.str(), -balance);
        deductions += balance;
    };
    if (d.DrawingIndex != 0)
        deductionLine(d.DrawingIndex);
    if (d.StockDividendsIndex != 0 && d.StockDividendsIndex != d.DrawingIndex)
        deductionLine(d.StockDividendsIndex);
    for (int k = 1; k <= 3; ++k) {
        const QString number = trimBlanks(appropriations[static_cast<size_t>(k)]);
        if (number.isEmpty())
            continue;
        for (int i = 1; i <= c.AccountCount(); ++i) {
            const Account& a = account(i);
            if (a.Number.trimmed() != number)
                continue;
            const Money change = balanceBeforeClosing(a) - a.BeginningBalance;
            if (!change.isZero()) {
                line(u"Transfer "_s + trimBlanksRight(a.Title.view()), change);
                deductions += change;
            }
            break;
        }
    }

    // With the closing lines taken out, the capital account's closing total
    // is its beginning balance: what else moved it is additional investment.
    const Money closingTotal = capital.BeginningBalance;
    if (closingTotal != capitalBalance + appropriatedChange)
        line(u"Additional Investment"_s, -(capitalBalance + appropriatedChange - capital.BeginningBalance));

    line(u"Net Income"_s, -netResult);
    ruleRow(singleRule);
    if (!appropriatedChange.isZero()) {
        line(u"Retained Earnings Unappropriated"_s, -(capitalBalance + deductions + netResult - appropriatedChange));
        ruleRow(singleRule);
    }
    line(capitalTitle + u" (End of Period)"_s,
        -(capitalBalance + deductions + netResult - appropriatedChange + appropriatedTotal));
    ruleRow(doubleRule);
    r.FinishReportDisplay();
    return ReportResult::shown();
}

} // namespace corvana::statementbuild
