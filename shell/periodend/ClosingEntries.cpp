// Closing entries for sole proprietorships, corporations and partnerships,
// with one or several departments.
#include "shell/periodend/ClosingEntries.h"

#include "data/Dates.h"
#include "data/Lookups.h"

#include <QStringList>

namespace corvana
{

namespace
{

// A closing-entry line with its sign as its side: a positive amount is a debit, a negative one a
// credit.
struct ClosingLine {
    QString Account; // as stored in the chart (six characters); empty for the reserved line
    Money Amount; // debit positive
};

bool isGeneralIncomeSummaryTitle(const Account& account)
{
    // The title is compared trimmed and uppercased, so "Income Summary" also matches.
    static const QStringList titles { QStringLiteral("INCOME SUMMARY"), QStringLiteral("INCOME SUMMARY--GENERAL"),
        QStringLiteral("INC. SUM.--GENERAL"), QStringLiteral("INC. SUMMARY--GENERAL") };
    return titles.contains(account.Title.trimmed().toUpper());
}

bool numberIs(const Account& account, const QString& required)
{
    // The required number is trimmed with trimBlanks and the account number with trimmed(), then
    // compared as text.
    return account.Number.trimmed() == trimBlanks(required);
}

QString closingDate(const CompanyData& company, const RunState& run)
{
    QString month, day, year;
    SplitDate(company.RunDate, month, day, year);
    // The run date is rebuilt year first, so comparing it as text with the last journal line's
    // stored date keeps the later of the two.
    QString stored = year + month + day;
    if (!company.JournalLines.isEmpty()) {
        const QString last = company.JournalLines.last().Date.str();
        if (last > stored)
            stored = last;
    }
    return storedToDisplay(stored, run.DateSeparator);
}

} // namespace

// An empty result means closing may proceed. A journal line already carrying ClosingReference
// blocks a second close.
QString closingRefusal(const CompanyData& company)
{
    const int organisation = company.Setup.OrganizationCode;
    if ((organisation == SoleProprietorship || organisation == Corporation)
        && trimBlanks(company.Setup.RequiredAccounts[RaCapital]).isEmpty())
        return QStringLiteral("Capital account number missing from Required Accounts window.");
    for (const JournalLine& line : company.JournalLines) {
        if (line.Reference.view() == ClosingReference)
            return QStringLiteral(
                "Closing has already been performed.  If you have made corrections to the previous year's data "
                "and wish to close again, go to the General Journal and delete the previously generated closing "
                "entries.");
    }
    return QString();
}

// This builds the closing lines in order: credit-balance temporaries, debit-balance temporaries,
// departmental summaries, income summary into equity, then drawing and dividends. It converts the
// lines into a PostingSummary. Company fields change as it runs, including before some refusals.
PeriodEndResult generateClosingEntries(CompanyData& company, RunState& run)
{
    const CompanySetup& setup = company.Setup;
    const int organisation = setup.OrganizationCode;
    const bool soleOrCorporation = organisation == SoleProprietorship || organisation == Corporation;
    const auto& required = setup.RequiredAccounts;
    // DataChanged is set before any refusal below can return.
    run.DataChanged = Yes;

    auto titleOf = [&](int index) { return company.Accounts[index].Title.str().toUpper(); };
    auto titleHas
        = [](const Account& account, QLatin1String word) { return account.Title.str().toUpper().contains(word); };

    if (organisation == PartnershipEqual) {
        // Accounts are numbered from 1, so a find result above 0 means a drawing account exists.
        const bool anyDrawing
            = company.Accounts.find([&](const Account& a) { return titleHas(a, QLatin1String("DRAWING")); }) > 0;
        if (!anyDrawing)
            return refusal(QStringLiteral("No partner drawing accounts could be found.  Closing aborted."));
    }

    company.ClosingDate = company.RunDate;
    // PreClosingBalance keeps every balance as it stood before this close.
    for (Account& account : company.Accounts)
        account.PreClosingBalance = account.Balance;

    // Ranges that were never set (a new company) read as the defaults would give
    // them; a blank From would make every account temporary.
    const QString firstTemporary = trimBlanks(setup.ClassRanges[ClassAssets][1]).isEmpty()
        ? QStringLiteral("4000")
        : trimBlanks(setup.ClassRanges[ClassRevenue][1]);
    // Numbers are compared as text: "5100" counts as temporary against "4000", and "399" does not.
    // "10000" also does not, since '1' sorts before '4'.
    auto isTemporary = [&](const Account& account) { return account.Number.trimmed() >= firstTemporary; };

    // Survey of the chart.
    Money s;
    // Account indices start at 1, so 0 in these means not found. Later matches overwrite earlier
    // ones.
    int incomeSummary = 0;
    int generalIncomeSummary = 0;
    int capital = 0;
    int drawing = 0;
    int stockDividends = 0;
    int partners = 0;
    for (int a = 1; a <= company.AccountCount(); ++a) {
        const Account& account = company.Accounts[a];
        // Each matched income-summary account adds its balance to s. s ends up holding the
        // income-summary balances plus the temporary accounts' balances, debits positive.
        for (int r : { RaIncomeSummary3, RaIncomeSummary2, RaIncomeSummary }) {
            if (!trimBlanks(required[r]).isEmpty() && numberIs(account, required[r])) {
                s += account.Balance;
                incomeSummary = a;
            }
        }
        // A general income summary found by its title also becomes the account that receives the
        // closing lines.
        if (isGeneralIncomeSummaryTitle(account)) {
            s += account.Balance;
            incomeSummary = a;
            generalIncomeSummary = a;
        }
        if (!trimBlanks(required[RaCapital]).isEmpty() && numberIs(account, required[RaCapital]))
            capital = a;
        if (!trimBlanks(required[RaDrawing]).isEmpty() && numberIs(account, required[RaDrawing]))
            drawing = a;
        else if (!trimBlanks(required[RaStockDividends]).isEmpty() && numberIs(account, required[RaStockDividends]))
            stockDividends = a;
        // The number of DRAWING-titled accounts is the divisor for each partner's share.
        if (organisation == PartnershipEqual && titleHas(account, QLatin1String("DRAWING")))
            ++partners;
        if (isTemporary(account))
            s += account.Balance;
    }

    if (soleOrCorporation && (incomeSummary == 0 || drawing == 0 || capital == 0))
        return refusal(QStringLiteral("Insufficient data to complete closing.  The problem could be an incomplete "
                                      "chart of accounts or incomplete Required Accounts setup."));
    // A general income summary is required for every organisation, not only departmentalised ones.
    if (generalIncomeSummary == 0)
        return refusal(QStringLiteral(
            "To generate closing entries for a departmentalized business, in addition to the departmentalized "
            "income summary accounts, you must also have an account titled 'Income Summary' in your chart of "
            "accounts.  Closing aborted."));

    const QString summaryNumber = company.Accounts[incomeSummary].Number.str();
    auto numberOf = [&](int a) { return company.Accounts[a].Number.str(); };
    QList<ClosingLine> lines;

    // Temporary accounts with a credit balance.
    Money total;
    // A credit balance is debited to zero, and the summary takes the credit. For example, revenue
    // of -500 gives a 500 debit line, and the summary line is -500.
    for (const Account& account : company.Accounts) {
        if (isTemporary(account) && account.Balance.isNegative()) {
            total += account.Balance;
            lines.append({ account.Number.str(), -account.Balance });
        }
    }
    if (!total.isZero())
        lines.append({ summaryNumber, total });

    // Temporary accounts with a debit balance; the income-summary line goes first.
    total = Money();
    // This slot keeps the summary's debit line ahead of the expense credits. If the total is zero,
    // it stays a blank zero line.
    const qsizetype reserved = lines.size();
    lines.append({ QString(), Money() });
    for (const Account& account : company.Accounts) {
        if (isTemporary(account) && account.Balance > Money()) {
            total += account.Balance;
            lines.append({ account.Number.str(), -account.Balance });
        }
    }
    if (!total.isZero())
        lines[reserved] = { summaryNumber, total };

    // Departmental income summaries into the one that receives the closing lines.
    if (setup.DepartmentCount < 2) {
        // With one department, the summary's own balance comes back out of s, because the survey
        // added it.
        s -= company.Accounts[incomeSummary].Balance;
    } else {
        // Each departmental summary is closed into the general one. Debit lines are appended
        // before credit lines, and the general summary line carries the sum of the departmental
        // balances.
        QList<ClosingLine> departmental;
        Money departments;
        for (const Account& account : company.Accounts) {
            for (int r : { RaIncomeSummary3, RaIncomeSummary2, RaIncomeSummary }) {
                if (!trimBlanks(required[r]).isEmpty() && numberIs(account, required[r])) {
                    departmental.append({ account.Number.str(), -account.Balance });
                    departments += account.Balance;
                }
            }
        }
        if (!departmental.isEmpty()) {
            departmental.append({ summaryNumber, departments });
            for (const ClosingLine& line : departmental)
                if (line.Amount > Money())
                    lines.append(line);
            for (const ClosingLine& line : departmental)
                if (line.Amount.isNegative())
                    lines.append(line);
        }
    }

    // Income summary into equity.
    if (soleOrCorporation) {
        // For example, s = -1200 (a credit) gives the summary a 1200 debit and capital a 1200
        // credit.
        lines.append({ summaryNumber, -s });
        lines.append({ numberOf(capital), s });
    } else if (organisation == PartnershipEqual) {
        // The rounding remainder goes to one partner. With s = -100, 3 partners and a share of
        // -33.33, the second CAPITAL account meets remainder + share = 0.01 and takes -33.34, and
        // the lines total -100.00. Money::fromDouble falling back gives a zero share.
        const Money share = RoundMoney(Money::fromDouble(s.toDouble() / partners).value_or(Money()));
        lines.append({ summaryNumber, -s });
        Money remainder = -s;
        const Money nearlyZero = Money::fromCents(5);
        for (const Account& account : company.Accounts) {
            if (!titleHas(account, QLatin1String("CAPITAL")))
                continue;
            remainder += share;
            const Money amount = (remainder + share).abs() < nearlyZero ? -remainder : share;
            lines.append({ account.Number.str(), amount });
        }
    }

    // Drawing and dividends.
    if (soleOrCorporation) {
        const Money balance = company.Accounts[drawing].Balance;
        // Drawing is closed into capital only when it has a balance.
        if (!balance.isZero()) {
            lines.append({ numberOf(capital), balance });
            lines.append({ numberOf(drawing), -balance });
        }
    } else if (organisation == PartnershipEqual) {
        for (int a = 1; a <= company.AccountCount(); ++a) {
            if (!titleOf(a).contains(QLatin1String("CAPITAL")))
                continue;
            // A partner's drawing account is the first later account whose title shares the
            // capital title's first three characters. Its line pair is added even when the balance
            // is zero.
            const QString prefix = titleOf(a).left(3);
            for (int d = a + 1; d <= company.AccountCount(); ++d) {
                if (titleOf(d).startsWith(prefix)) {
                    const Money balance = company.Accounts[d].Balance;
                    lines.append({ numberOf(a), balance });
                    lines.append({ numberOf(d), -balance });
                    break;
                }
            }
        }
    }
    // stockDividends is found only for an account that did not match the drawing number.
    if (organisation == Corporation && stockDividends > 0) {
        const Money balance = company.Accounts[stockDividends].Balance;
        lines.append({ numberOf(capital), balance });
        lines.append({ numberOf(stockDividends), -balance });
    }

    // Inventory period figures are reset before the "Nothing to close" check, so they stay reset
    // even when that check refuses.
    for (InventoryItem& item : company.InventoryItems) {
        item.QuantitySold = 0;
        item.SalesAmount = Money();
        item.OpeningQuantity = Money();
    }

    bool anyAmount = false;
    // Zero lines, such as an unused reserved slot, stay in the list but do not count.
    for (const ClosingLine& line : lines)
        anyAmount = anyAmount || !line.Amount.isZero();
    if (!anyAmount)
        return refusal(QStringLiteral("Nothing to close!"), MsgIcon::None);

    PeriodEndResult result;
    result.ShowSummary = true;
    PostingSummary& summary = result.Summary;
    for (const ClosingLine& line : lines) {
        PostingRow row;
        row.Account = line.Account;
        const QString title = line.Account.isEmpty() ? QString() : accountTitle(company, line.Account);
        // Zero and negative amounts go to the credit column, with the title indented three spaces.
        // A blank line keeps an empty title.
        if (line.Amount > Money()) {
            row.Title = title;
            row.Debit = line.Amount;
        } else {
            row.Title = line.Account.isEmpty() ? QString() : QStringLiteral("   ") + title;
            row.Credit = -line.Amount;
        }
        summary.Rows.append(row);
    }
    const QString date = closingDate(company, run);
    // RunDate and ClosingDate take the display-form date, replacing the ClosingDate set at the
    // start.
    company.RunDate = date;
    company.ClosingDate = date;
    summary.Date = date;
    // This reference is what closingRefusal looks for to block a repeat close.
    summary.Reference = ClosingReference;
    summary.Caption = ClosingCaption;
    return result;
}

} // namespace corvana
