// The ratio analysis.
#include "reports/statements/StatementBuild.h"

#include "data/FixedText.h"

namespace corvana::statementbuild
{

using namespace Qt::StringLiterals;

namespace
{

// Ratio values and their four display forms.
Money divideRatio(Money numerator, Money divisor)
{
    // A zero divisor gives a zero result instead of dividing, so every ratio with an empty base
    // shows as zero.
    if (divisor.isZero())
        return Money();
    // The quotient is worked in double and turned back into Money; if the conversion fails,
    // moneyOfDouble gives zero.
    return moneyOfDouble(numerator.toDouble() / divisor.toDouble());
}

Money averageOf(Money a, Money b)
{
    return moneyOfDouble((a.toDouble() + b.toDouble()) / 2.0);
}

QString percentForm(Money quotient)
{
    // The quotient is scaled to a percent and then rounded to cents. For example, 0.12345 becomes
    // 12.345, which rounds to 12.34 or 12.35, and is shown as that figure right-justified in 10
    // characters followed by '%'.
    return FormatMoney(rounded(quotient.times(100)), 10) + u'%';
}

QString timesForm(Money quotient)
{
    return FormatMoney(quotient, 10) + u" times"_s;
}

QString daysForm(Money roundedQuotient)
{
    // The days figure is 365 divided by a turnover that has already been rounded. For example, a
    // turnover of 7.30 gives 50 days, and a turnover of zero gives 0 days through divideRatio.
    const Money days = divideRatio(Money::fromUnits(365), roundedQuotient);
    // Dividing the raw fixed-point value by Money::Scale keeps whole days and drops the fraction.
    // For example, 365 / 8 = 45.625 shows as "45 days".
    return QString::number(days.raw() / Money::Scale).rightJustified(10, u' ') + u" days"_s;
}

QString moneyForm(Money amount)
{
    QString text = FormatMoney(amount, 10);
    // The last blank in the formatted text, if there is one, becomes the '$'. A text with no blank
    // is returned unchanged.
    const qsizetype blank = text.lastIndexOf(u' ');
    if (blank >= 0)
        text[blank] = u'$';
    return text;
}

} // namespace

// Writes the report heading and then four sections of ratio lines. Each line is a name in column 2
// and a preformatted value in column 3, written through ratioLine, and FinishReportDisplay closes
// the report.
void StatementBuild::ratioAnalysis()
{
    // Capital without the income summary accounts.
    Money capitalCurrent = ct(ClassCapital, 3);
    // Column 3 of a class total is the current period and column 2 the previous one. The income
    // summary accounts are taken out using their current Balance and their PreClosingBalance
    // respectively.
    Money capitalPrevious = ct(ClassCapital, 2);
    for (int k = 1; k <= 3; ++k) {
        // Slots 1 to 3 are read, and an index of 0 means the slot holds no account.
        if (const int i = d.IncomeSummaryIndexes[static_cast<size_t>(k)]) {
            capitalCurrent -= account(i).Balance;
            capitalPrevious -= account(i).PreClosingBalance;
        }
    }

    r.AddReportHeading(dateLine, title, r.RowCounter);
    r.setFixedRows(4);

    // A share count or price box that is empty or unreadable counts as zero, so the per-share
    // lines and the price-based lines come out as zero.
    const Money shares = ratioBoxValue(r.options.frmRatio.txtShares).value_or(Money());
    const Money price = ratioBoxValue(r.options.frmRatio.txtPrice).value_or(Money());
    const Money net = d.NetResultTotal;
    const Money netPrevious = d.NetResultPreClosingTotal;
    const Money assets = ct(ClassAssets, 3);
    const Money assetsPrevious = ct(ClassAssets, 2);
    const Money liabilities = ct(ClassLiabilities, 3);
    const Money revenue = ct(ClassRevenue, 3);

    // Account numbers are compared as strings, so the order is lexicographic. The range ends are
    // trimmed of blanks here, and the caller trims the account number.
    const auto trimmedIn = [](const QString& number, const QString& from, const QString& to) {
        return number >= trimBlanks(from) && number <= trimBlanks(to);
    };
    const auto inClass = [&](const Account& a, int accountClass) {
        // Entry [1] of a class range is its first account number and entry [2] its last.
        const auto& range = c.Setup.ClassRanges[static_cast<size_t>(accountClass)];
        return trimmedIn(a.Number.trimmed(), range[1], range[2]);
    };
    const auto upperTitle = [](const Account& a) { return a.Title.str().toUpper(); };
    // The first capital account whose title holds both words, both periods together.
    const auto capitalByWords = [&](const QString& w1, const QString& w2) {
        // When no capital account's title holds both words, the result is zero.
        for (const Account& a : c.Accounts) {
            if (inClass(a, ClassCapital) && upperTitle(a).contains(w1) && upperTitle(a).contains(w2))
                return a.Balance + a.PreClosingBalance;
        }
        return Money();
    };
    // The current balances of the accounts in the first subtotal row whose title holds a word.
    const auto subtotalRow = [&](const QStringList& words) {
        // Subtotal rows 1 to 9 are tried in order against every word, and the first row whose
        // upper-cased title (entry [3]) holds any of the words wins. The result 0 means no row
        // matched.
        for (int n = 1; n <= 9; ++n) {
            const QString rowTitle = c.Setup.Subtotals[static_cast<size_t>(n)][3].toUpper();
            for (const QString& w : words) {
                if (rowTitle.contains(w))
                    return n;
            }
        }
        return 0;
    };
    const auto subtotalBalance = [&](int n) {
        Money sum;
        // Row 0 stands for "no subtotal row", so its balance is zero.
        if (n == 0)
            return sum;
        const auto& row = c.Setup.Subtotals[static_cast<size_t>(n)];
        for (const Account& a : c.Accounts) {
            if (trimmedIn(a.Number.trimmed(), row[1], row[2]))
                sum += a.Balance;
        }
        return sum;
    };

    const auto ratioLine = [this](const QString& name, const QString& value) {
        // The label is cleared and only cells 2 and 3 are set. writeRow then empties the following
        // amount cells, so no text carries over from an earlier ratio line.
        rowLabel.clear();
        cell(2) = name;
        cell(3) = value;
        writeRow();
    };

    r.AddSectionHeading(u"Earnings Performance Analysis"_s, 2);
    const Money averageAssets = averageOf(assetsPrevious, assets);
    // This is -net over the average of the two periods' total assets. For example, net -5,000 with
    // assets of 40,000 and 60,000 gives 5,000 / 50,000 = 0.1, shown as 10.00%.
    ratioLine(u"Rate Earned on Average Total Assets"_s, percentForm(divideRatio(-net, averageAssets)));
    ratioLine(u"Rate Earned on Average Stockholders' Equity"_s,
        percentForm(divideRatio(net, averageOf(capitalPrevious + netPrevious, capitalCurrent + net))));
    const Money preferredDividends = capitalByWords(u"PRE"_s, u"DIV"_s);
    const Money preferredStock = capitalByWords(u"PR"_s, u"ST"_s);
    // Half of the sum of both periods' equity, plus preferred dividends, minus preferred stock,
    // computed as a single division.
    const Money commonEquity = moneyOfDouble(
        (capitalPrevious + netPrevious + capitalCurrent + net + preferredDividends - preferredStock).toDouble() / 2.0);
    ratioLine(u"Rate Earned on Average Common Stockholders' Equity"_s,
        percentForm(divideRatio(net + preferredDividends, commonEquity)));
    ratioLine(u"Rate Earned on Net Sales"_s, percentForm(divideRatio(net, revenue)));
    // Earnings per share is rounded to cents before the price-earnings line uses it. For example,
    // a price of 30 over earnings per share of 2.50 gives 12.00 times.
    const Money earningsPerShare = rounded(divideRatio(-net, shares));
    ratioLine(u"Earnings Per Share"_s, moneyForm(earningsPerShare));
    ratioLine(u"Price-Earnings Ratio"_s, timesForm(rounded(divideRatio(price, earningsPerShare))));
    // Both spellings of the long-term investments subtotal title are tried, and the matching row's
    // total is taken off the average assets below.
    const Money longTermInvestments = subtotalBalance(subtotalRow({ u"LONG-TERM INV"_s, u"LONG TERM INV"_s }));
    ratioLine(u"Ratio of Net Sales to Assets"_s,
        FormatMoney(rounded(divideRatio(-ct(ClassRevenue, 2), averageAssets - longTermInvestments)), 10) + u'%');
    Money dividends;
    const QString dividendsNumber = trimBlanks(c.Setup.RequiredAccounts[RaDrawing]);
    // If several accounts carry the drawing account's number, the last one's balance is kept.
    for (const Account& a : c.Accounts) {
        if (a.Number.trimmed() == dividendsNumber)
            dividends = a.Balance;
    }
    // A share count that is zero or negative gives zero dividends per share.
    const Money dividendsPerShare = shares > Money() ? divideRatio(dividends, shares) : Money();
    ratioLine(u"Dividend Yield"_s, percentForm(divideRatio(dividendsPerShare, price)));

    r.AddSectionHeading(u"Efficiency Analysis"_s, 2);
    Money receivablesAverage;
    // Without a receivables account the average stays zero, so both the turnover and the days
    // lines show zero.
    if (d.ReceivablesIndex != 0)
        receivablesAverage
            = averageOf(account(d.ReceivablesIndex).Balance, account(d.ReceivablesIndex).PreClosingBalance);
    // The turnover is rounded once, so the times line and the days line use the same figure.
    const Money receivablesTurnover = rounded(divideRatio(-revenue, receivablesAverage));
    ratioLine(u"Accounts Receivable Turnover Ratio"_s, timesForm(receivablesTurnover));
    ratioLine(u"Average Days for Payment"_s, daysForm(receivablesTurnover));
    Money costOfSales = ct(ClassCost, 3);
    Money inventorySum;
    for (int k = 1; k <= 3; ++k) {
        if (const int i = d.IncomeSummaryIndexes[static_cast<size_t>(k)])
            costOfSales += account(i).Balance;
        if (const int i = d.InventoryIndexes[static_cast<size_t>(k)])
            inventorySum += account(i).Balance + account(i).PreClosingBalance;
    }
    const Money inventoryTurnover = rounded(divideRatio(costOfSales, moneyOfDouble(inventorySum.toDouble() / 2.0)));
    ratioLine(u"Merchandise Inventory Turnover Ratio"_s, timesForm(inventoryTurnover));
    ratioLine(u"Average Number of Days Sales in Merch. Inv."_s, daysForm(inventoryTurnover));

    r.AddSectionHeading(u"Short-Term Financial Strength"_s, 2);
    const Money currentAssets = assets - d.LongTermAssetsTotal;
    const Money currentLiabilities = liabilities - d.LongTermLiabilitiesTotal;
    // Current liabilities are added with the sign they carry. The ratios below divide by their
    // negation.
    ratioLine(u"Working Capital"_s, moneyForm(currentAssets + currentLiabilities));
    ratioLine(u"Current Ratio"_s, timesForm(rounded(divideRatio(currentAssets, -currentLiabilities))));
    Money quickAssets;
    // Quick assets need both a receivables account and a cash account; if either is missing they
    // stay zero.
    if (d.ReceivablesIndex != 0 && d.CashIndex != 0)
        quickAssets = account(d.ReceivablesIndex).Balance + account(d.CashIndex).Balance;
    ratioLine(u"Acid-Test Ratio"_s, timesForm(rounded(divideRatio(quickAssets, -currentLiabilities))));
    Money interestExpense, incomeTax;
    // If several titles match, the last matching account's balance is the one kept.
    for (const Account& a : c.Accounts) {
        if (upperTitle(a).contains(u"INTEREST EXPENSE"_s))
            interestExpense = a.Balance;
        if (inClass(a, ClassIncomeTax) && upperTitle(a).contains(u"INCOME TAX"_s))
            incomeTax = a.Balance;
    }
    ratioLine(u"Number of Times Interest Charges Earned"_s,
        timesForm(rounded(divideRatio((net - incomeTax).abs(), interestExpense))));

    r.AddSectionHeading(u"Long-Term Financial Strength Analysis"_s, 2);
    ratioLine(u"Debt Ratio"_s, percentForm(divideRatio(-liabilities, assets)));
    ratioLine(u"Equity Ratio"_s, percentForm(divideRatio(-(capitalCurrent + net), assets)));
    ratioLine(u"Equity Per Share"_s, moneyForm(rounded(divideRatio(-(capitalCurrent + net), shares))));
    Money fixedAssets, longTermLiabilities;
    // Long-term liabilities are summed only when a fixed or plant assets subtotal row exists.
    // Otherwise both amounts stay zero and the ratio shows 0.00%.
    if (const int row = subtotalRow({ u"FIXED ASSETS"_s, u"PLANT ASSETS"_s })) {
        fixedAssets = subtotalBalance(row);
        // Only the start of the second extended range is trimmed; the end is compared as it
        // stands.
        const QString from = trimBlanks(c.Setup.ExtendedRanges[2][1]);
        const QString& to = c.Setup.ExtendedRanges[2][2];
        for (const Account& a : c.Accounts) {
            const QString number = a.Number.trimmed();
            if (number >= from && number <= to)
                longTermLiabilities += a.Balance;
        }
    }
    ratioLine(u"Fixed Assets to Long-Term Liabilities"_s, percentForm(divideRatio(fixedAssets, -longTermLiabilities)));
    r.FinishReportDisplay();
}

} // namespace corvana::statementbuild
