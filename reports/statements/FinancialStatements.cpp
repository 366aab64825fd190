// The statement builder's entry points, its working data gathered from the
// balances and the journal, and the rules of its amount and percent cells.
// The build itself is reports/statements/StatementBuild.h.
#include "reports/statements/FinancialStatements.h"

#include "data/Dates.h"
#include "data/FixedText.h"
#include "reports/statements/StatementBuild.h"

#include <QHash>
#include <algorithm>

namespace corvana
{

using namespace Qt::StringLiterals;
using statementbuild::moneyOfDouble;
using statementbuild::padded6;
using statementbuild::rounded;

// Compares the first two characters of each date and slices the year at characters 6 and 7. The
// year swap only happens when those two-character prefixes differ and the closing date has at
// least 8 characters.
QString AlignClosingYear(const QString& closingDate, const QString& runDate)
{
    QString closing = closingDate;
    if (closing.left(2) != runDate.left(2) && closing.size() >= 8)
        closing = closing.left(6) + runDate.right(2) + closing.mid(8);
    // Moving the closing into the run date's year can put the previous period
    // after the current one (a December closing analysed in March would read
    // "12/31/24 and 03/31/24"): the previous period then ends a year earlier.
    const auto sortable = [](const QString& date, bool& ok) {
        QString month, day, year;
        SplitDate(date, month, day, year);
        bool okMonth = false, okDay = false, okYear = false;
        // Packs the date as year*10000 + month*100 + day, so the two dates compare as integers. If
        // any part fails toInt, ok is false and the later year shift is skipped.
        const int value = year.toInt(&okYear) * 10000 + month.toInt(&okMonth) * 100 + day.toInt(&okDay);
        ok = okMonth && okDay && okYear;
        return value;
    };
    bool closingOk = false, runOk = false;
    const int closingValue = sortable(closing, closingOk);
    const int runValue = sortable(runDate, runOk);
    if (closingOk && runOk && closing.size() >= 8 && closingValue > runValue) {
        // (year + 99) % 100 is the year minus one, with 00 wrapping to 99. A closing of "06/30/00"
        // against a run date of "03/31/00" ends up as "06/30/99".
        const int earlier = (closing.mid(6, 2).toInt() + 99) % 100;
        closing = closing.left(6) + QStringLiteral("%1").arg(earlier, 2, 10, QLatin1Char('0')) + closing.mid(8);
    }
    return closing;
}

// Divides in double and multiplies by lineSign and 100 before rounding to cents. For example, an
// amount of -250 on a base of 1000 with lineSign -1 gives 25.00. The zero-base check comes first,
// so there is never a division by zero.
Money statementPercent(Money amount, Money base, int lineSign)
{
    if (base.isZero())
        return Money();
    return rounded(moneyOfDouble(amount.toDouble() / base.toDouble() * lineSign * 100.0));
}

// A current of 150 against a previous of 100 gives 50.00. Because the code divides by previous
// itself, a current of -150 against a previous of -100 also gives 50.00.
Money changePercent(Money current, Money previous)
{
    if (previous.isZero())
        return current.isZero() ? Money() : Money::fromUnits(100);
    return rounded(moneyOfDouble((current - previous).toDouble() / previous.toDouble() * 100.0));
}

StatementData CollectBalances(CompanyData& company, bool withCashFlows)
{
    StatementData d;
    CompanySetup& setup = company.Setup;
    // The padding comes before every string comparison below. Chart numbers are compared with
    // these bounds as six-character strings, so an unpadded bound would sort differently.
    for (int i = 1; i <= RequiredAccountCount; ++i)
        LeftJustifyText(setup.RequiredAccounts[static_cast<size_t>(i)], 6);
    for (int n = 1; n <= ClassesUsed; ++n) {
        LeftJustifyText(setup.ClassRanges[static_cast<size_t>(n)][1], 6);
        LeftJustifyText(setup.ClassRanges[static_cast<size_t>(n)][2], 6);
    }
    for (int n = 1; n <= SubtotalsShown; ++n) {
        LeftJustifyText(setup.Subtotals[static_cast<size_t>(n)][1], 6);
        LeftJustifyText(setup.Subtotals[static_cast<size_t>(n)][2], 6);
    }
    const auto& ranges = setup.ClassRanges;
    const auto& required = setup.RequiredAccounts;

    // The first account of each trimmed number, as FindAccount finds it.
    QHash<QString, int> indexOf;
    indexOf.reserve(company.AccountCount());
    // Inserting from the last account down to the first lets a lower index overwrite a higher one
    // with the same trimmed number.
    for (int i = company.AccountCount(); i >= 1; --i)
        indexOf.insert(company.Accounts[i].Number.trimmed(), i);
    const auto findAccount = [&indexOf](const FixedText<6>& number) { return indexOf.value(number.trimmed(), 0); };

    // The month of the run date and its year: a line of the same month of
    // another year on file is no activity of this month.
    const QString runMonth = company.RunDate.left(2);
    const QString runYear = company.RunDate.mid(6, 2);
    const QString& capitalFrom = ranges[ClassCapital][1];
    const QString& cash = required[RaCash];

    const int lineCount = company.JournalLineCount();
    for (int l = 1; l <= lineCount; ++l) {
        const JournalLine& line = company.JournalLines[l];
        const QString& number = line.AccountNumber.str();
        // Month activity counts only lines on accounts numbered from the capital class start
        // onward. Characters 2 and 3 of the line's date must match the run year, and characters 4
        // and 5 must match the run month.
        if (number >= capitalFrom && line.Date.view().mid(4, 2) == runMonth && line.Date.view().mid(2, 2) == runYear) {
            if (const int a = findAccount(line.AccountNumber))
                d.MonthActivity[static_cast<size_t>(a)] += line.Amount;
        }
        // Cash flows come only from lines on the cash account, only when requested, and never from
        // opening-balance journal lines.
        if (!withCashFlows || number != cash || line.Journal == JournalOpeningBalance)
            continue;
        // The cash of an entry counts once, by the side of the net of its
        // cash lines: an entry with two cash lines is attributed once.
        int first = l;
        // Walks back over neighbouring lines with the same EntryNumber to find the entry's first
        // line. If an earlier line of the entry already posted to cash, that line handled the
        // whole entry.
        while (first > 1 && company.JournalLines[first - 1].EntryNumber == line.EntryNumber)
            --first;
        bool earlierCashLine = false;
        for (int m = first; m < l; ++m)
            earlierCashLine = earlierCashLine || company.JournalLines[m].AccountNumber.view() == cash;
        if (earlierCashLine)
            continue;
        Money net;
        int last = first;
        for (int m = first; m <= lineCount && company.JournalLines[m].EntryNumber == line.EntryNumber; ++m) {
            last = m;
            if (company.JournalLines[m].AccountNumber.view() == cash)
                net += company.JournalLines[m].Amount;
        }
        // An entry whose cash lines net to zero records no flow.
        if (net.isZero())
            continue;
        for (int m = first; m <= last; ++m) {
            const JournalLine& other = company.JournalLines[m];
            if (other.AccountNumber.view() == cash)
                continue;
            const int a = findAccount(other.AccountNumber);
            if (a == 0)
                continue;
            // When the net cash amount is positive, each other line's amount is subtracted into
            // CashInByAccount, so a line of -500 records 500 received. Otherwise each other line's
            // amount is added as stored into CashOutByAccount. Lines on numbers not in the chart
            // are skipped.
            if (net > Money())
                d.CashInByAccount[static_cast<size_t>(a)] -= other.Amount;
            else
                d.CashOutByAccount[static_cast<size_t>(a)] += other.Amount;
        }
    }

    const QString longAssetsFrom = padded6(setup.ExtendedRanges[1][1]);
    const QString longAssetsTo = padded6(setup.ExtendedRanges[1][2]);
    const QString longLiabilitiesFrom = padded6(setup.ExtendedRanges[2][1]);
    const QString longLiabilitiesTo = padded6(setup.ExtendedRanges[2][2]);
    const QString& revenueFrom = ranges[ClassRevenue][1];

    for (int i = 1; i <= company.AccountCount(); ++i) {
        const Account& account = company.Accounts[i];
        const QString& number = account.Number.str();
        if (number >= longAssetsFrom && number <= longAssetsTo)
            d.LongTermAssetsTotal += account.Balance;
        if (number >= longLiabilitiesFrom && number <= longLiabilitiesTo)
            d.LongTermLiabilitiesTotal += account.Balance;
        d.PreClosingTotal += account.PreClosingBalance;
        // Required accounts k+2 (for k from 1 to 3) set the inventory index of department k.
        // Required accounts k+9 set its income summary index and add that account to the net
        // result and income summary totals.
        for (int k = 1; k <= 3; ++k) {
            if (number == required[static_cast<size_t>(k + 2)])
                d.InventoryIndexes[static_cast<size_t>(k)] = i;
            if (number == required[static_cast<size_t>(k + 9)]) {
                d.IncomeSummaryIndexes[static_cast<size_t>(k)] = i;
                d.NetResultTotal += account.Balance;
                d.IncomeSummaryTotal += account.Balance;
                d.IncomeSummaryPreClosingTotal += account.PreClosingBalance;
                d.NetResultPreClosingTotal += account.PreClosingBalance;
            }
        }
        if (number == required[RaCapital])
            d.CapitalIndex = i;
        if (number == required[RaDrawing])
            d.DrawingIndex = i;
        if (number == required[RaStockDividends])
            d.StockDividendsIndex = i;
        if (number == required[RaAccountsReceivable])
            d.ReceivablesIndex = i;
        if (number == cash)
            d.CashIndex = i;

        // The amounts are indexed by column: 1 is month activity, 2 is the pre-closing balance and
        // 3 is the balance. Index 0 is never added.
        const Money month = d.MonthActivity[static_cast<size_t>(i)];
        const std::array<Money, 4> amounts { Money(), month, account.PreClosingBalance, account.Balance };
        for (int n = 1; n <= SubtotalsShown; ++n) {
            const auto nn = static_cast<size_t>(n);
            // Only the first ClassesUsed rows are classes. The first bound is set once, by the
            // lowest matching index, and the last is overwritten by every later match.
            if (n <= ClassesUsed && number >= ranges[nn][1] && number <= ranges[nn][2]) {
                if (d.ClassBounds[nn][1] == 0)
                    d.ClassBounds[nn][1] = i;
                d.ClassBounds[nn][2] = i;
                // A department outside 1 to 3 counts in the all-departments totals only.
                const int department = static_cast<int>(ValText(account.Department.view()));
                for (size_t c = 1; c <= 3; ++c) {
                    if (department >= 1 && department <= 3)
                        d.ClassTotals[nn][c][static_cast<size_t>(department)] += amounts[c];
                    d.ClassTotals[nn][c][StatementData::AllDepartments] += amounts[c];
                }
            }
            const auto& row = setup.Subtotals[nn];
            if (number >= row[1] && number <= row[2]) {
                if (d.SubtotalBounds[nn][1] == 0)
                    d.SubtotalBounds[nn][1] = i;
                d.SubtotalBounds[nn][2] = i;
                for (size_t c = 1; c <= 3; ++c)
                    d.SubtotalTotals[nn][c] += amounts[c];
            }
        }
        // Only the revenue start is checked, so every account numbered from revenue onward adds to
        // the net result, including any later class.
        if (number >= revenueFrom) {
            d.NetResultTotal += account.Balance;
            d.NetResultPreClosingTotal += account.PreClosingBalance;
        }
    }

    // DepartmentCount is clamped to 0 to 3. Any department in that span without both an income
    // summary and an inventory account clears DepartmentAccountsComplete.
    for (int k = 1; k <= std::clamp(setup.DepartmentCount, 0, 3); ++k) {
        if (d.IncomeSummaryIndexes[static_cast<size_t>(k)] == 0 || d.InventoryIndexes[static_cast<size_t>(k)] == 0)
            d.DepartmentAccountsComplete = false;
    }
    return d;
}

ReportResult BuildFinancialStatement(ReportContext& r)
{
    return BuildStatementWithLayouts(r, standardStatementLayouts());
}

ReportResult BuildStatementWithLayouts(ReportContext& r, const StatementLayouts& layouts)
{
    statementbuild::StatementBuild build(r, layouts);
    return build.run();
}

void addStatementBuilders(ReportBuilderRegistry& registry)
{
    // One builder serves both code ranges, and the layouts decide which statement is built.
    registry.add(ReportStatementFirst, ReportStatementLast, BuildFinancialStatement);
    registry.add(ReportAnalysisFirst, ReportAnalysisLast, BuildFinancialStatement);
}

} // namespace corvana
