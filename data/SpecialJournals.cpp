// Default special journals.
#include "data/SpecialJournals.h"

#include "data/CaseCompare.h"

#include <algorithm>

namespace corvana
{

namespace
{

// First account whose number is not below the From number of the class (text
// comparison), or the first account when none is; 0 on an empty chart.
int startOfClass(const CompanyData& c, int accountClass)
{
    // The From number of the class is the second entry of its range, compared as trimmed text, so
    // "1000" ranks below "200".
    const QString from = trimBlanks(c.Setup.ClassRanges[accountClass][1]);
    const int first = c.Accounts.find(
        [&from](const Account& a) { return QString::compare(a.Number.trimmed(), from, Qt::CaseSensitive) >= 0; });
    // When no number reaches the From number, starting at account 1 makes the search cover the
    // whole chart.
    return first > 0 ? first : 1;
}

// From the start of the class to the end of the chart: the first account whose
// upper-case title begins with word; 0 when none.
int titleSearch(const CompanyData& c, const QString& word, int accountClass)
{
    // The search runs on past the class's end to the last account, so a matching title in a later
    // class is found too.
    for (int i = startOfClass(c, accountClass); i <= c.AccountCount(); ++i) {
        if (upperCasedStartsWith(c.Accounts[i].Title.view(), word))
            return i;
    }
    return 0;
}

// Searches the whole chart whatever the class; 0 when no title begins with word.
int titleSearchFromStart(const CompanyData& c, const QString& word)
{
    return c.Accounts.find([&word](const Account& a) { return upperCasedStartsWith(a.Title.view(), word); });
}

// The first account whose number begins with the first character of the class's From number.
int digitSearch(const CompanyData& c, int accountClass)
{
    const QString from = trimBlanks(c.Setup.ClassRanges[accountClass][1]);
    if (from.isEmpty())
        return 0;
    // Only the first character counts: a From number of "5000" matches the first account whose
    // trimmed number begins with '5'.
    const QChar digit = from.at(0);
    return c.Accounts.find([digit](const Account& a) { return a.Number.trimmed().startsWith(digit); });
}

// Only the account number is trimmed; headings are stored as given, and side is 1 for a debit
// column, -1 for a credit one, 0 for none.
void setColumn(SpecialColumn& column, const QString& h1, const QString& h2, const QString& account, int side)
{
    column.Heading1 = h1;
    column.Heading2 = h2;
    column.AccountNumber = trimBlanks(account);
    column.Side = side;
}

// The offset is the journal's total column (A.P. Credit, Cash Debit and so on) with the same side
// convention as the special columns.
void setTotal(SpecialJournal& j, const QString& account, const QString& h1, const QString& h2, int side)
{
    j.OffsetAccount = trimBlanks(account);
    j.OffsetHeading1 = h1;
    j.OffsetHeading2 = h2;
    j.OffsetSide = side;
}

// A line of the journal posted to an account outside the journal's own columns
// makes the journal show its general columns.
bool hasLineOutside(const CompanyData& c, int journalCode, const QStringList& accounts)
{
    // Lines whose trimmed account is not among the given numbers count, so an empty column account
    // in the list matches only lines with an empty account.
    return std::any_of(c.JournalLines.begin(), c.JournalLines.end(), [&](const JournalLine& line) {
        return line.Journal == journalCode && !accounts.contains(line.AccountNumber.trimmed());
    });
}

} // namespace

// p is the blank's position counted from 1: "Purchases Returns" has its blank at index 9, p = 10 >
// 8, giving "Purchase"; "Cost of" has p = 5, giving "Cost".
QString headingFromTitle(const FixedText<25>& title)
{
    const QString t = title.str();
    const qsizetype blank = t.indexOf(u' ');
    if (blank < 0)
        return t;
    const qsizetype p = blank + 1; // position counted from 1
    if (p > 8)
        return t.left(8);
    return t.left(p - 1);
}

void BuildDefaultSpecialJournals(CompanyData& c, RunState& run)
{
    CompanySetup& s = c.Setup;
    // Every column of journals 1 to 4 is blanked first, so a column the steps below do not fill
    // stays empty.
    for (int j = 1; j <= 4; ++j) {
        for (SpecialColumn& column : s.SpecialJournals[j].Columns.allRows())
            setColumn(column, QString(), QString(), QString(), 0);
    }
    // With no accounts, JournalUnavailable is left as it was.
    if (c.AccountCount() == 0)
        return;

    const QString cash = trimBlanks(s.RequiredAccounts[RaCash]);
    const QString receivable = trimBlanks(s.RequiredAccounts[RaAccountsReceivable]);
    const QString inventory = trimBlanks(s.RequiredAccounts[RaMerchandiseInventory]);
    const QString payable = trimBlanks(s.RequiredAccounts[RaAccountsPayable]);

    // Purchases (vouchers under the voucher systems).
    {
        SpecialJournal& j = s.SpecialJournals[PurchasesIndex];
        // General columns start on only with several departments or a cost account; hasLineOutside
        // can still turn them on below.
        j.IncludeGeneralColumns
            = (s.DepartmentCount > 1 || s.BusinessTypeCode == MerchandisingWithCostAccount) ? Yes : No;
        setTotal(j, payable, QStringLiteral("A.P."), QStringLiteral("Credit"), -1);
        j.Columns.setCount(1);
        SpecialColumn& col = j.Columns[1];
        // Under the cost-account type purchases debit merchandise inventory directly, and the
        // journal counts as available even when no payable account is set.
        if (s.BusinessTypeCode == MerchandisingWithCostAccount) {
            setColumn(col, QStringLiteral("Mrch."), QStringLiteral("Inv. Dr."), inventory, 1);
            run.JournalUnavailable[PurchasesIndex] = 0;
        } else {
            col.Heading1 = QStringLiteral("Purch.");
            col.Heading2 = QStringLiteral("Debit");
            // Accounting system codes above 2 are the voucher systems: they look for a VOUCHERS
            // title among the liabilities instead of PURCHASES in the cost class.
            const bool voucher = s.AccountingSystemCode > 2;
            const int searchClass = voucher ? ClassLiabilities : ClassCost;
            int found = titleSearch(c, voucher ? QStringLiteral("VOUCHERS") : QStringLiteral("PURCHASES"), searchClass);
            // Fallback: the first cost account by leading digit (else the first expense one) gives
            // the heading, then a title search in the journal's class for any title beginning with
            // that account's whole upper-cased title.
            if (found == 0) {
                int byDigit = digitSearch(c, ClassCost);
                if (byDigit == 0)
                    byDigit = digitSearch(c, ClassExpenses);
                if (byDigit != 0) {
                    col.Heading1 = headingFromTitle(c.Accounts[byDigit].Title);
                    found = titleSearch(c, c.Accounts[byDigit].Title.trimmed().toUpper(), searchClass);
                }
            }
            // Unavailable (-1) when there is no payable account or no matching account; the column
            // keeps its headings but loses its account and side.
            if (payable.isEmpty() || found == 0) {
                run.JournalUnavailable[PurchasesIndex] = -1;
                col.AccountNumber.clear();
                col.Side = 0;
            } else {
                run.JournalUnavailable[PurchasesIndex] = 0;
                col.AccountNumber = c.Accounts[found].Number.trimmed();
                col.Side = 1;
            }
        }
        // The column's account may be empty here when the journal is unavailable.
        if (hasLineOutside(c, JournalPurchases, { col.AccountNumber, payable }))
            j.IncludeGeneralColumns = Yes;
    }

    // Cash payments.
    {
        SpecialJournal& j = s.SpecialJournals[CashPaymentsIndex];
        j.IncludeGeneralColumns = Yes;
        setTotal(j, cash, QStringLiteral("Cash"), QStringLiteral("Credit"), -1);
        j.Columns.setCount(1);
        setColumn(j.Columns[1], QStringLiteral("A.P."), QStringLiteral("Debit"), payable, 1);
        // Cash payments need only the payable account; without it the journal is unavailable.
        run.JournalUnavailable[CashPaymentsIndex] = payable.isEmpty() ? -1 : 0;
    }

    // Sales.
    {
        SpecialJournal& j = s.SpecialJournals[SalesIndex];
        // Sales show general columns with several departments or any inventory items.
        j.IncludeGeneralColumns = (s.DepartmentCount > 1 || c.InventoryItemCount() > 0) ? Yes : No;
        setTotal(j, receivable, QStringLiteral("A.R."), QStringLiteral("Debit"), 1);
        j.Columns.setCount(1);
        SpecialColumn& col = j.Columns[1];
        col.Heading1 = QStringLiteral("Sales");
        col.Heading2 = QStringLiteral("Credit");
        int found = titleSearch(c, QStringLiteral("SALES"), ClassRevenue);
        if (found == 0) {
            const int byDigit = digitSearch(c, ClassRevenue);
            if (byDigit != 0) {
                col.Heading1 = headingFromTitle(c.Accounts[byDigit].Title);
                found = titleSearch(c, c.Accounts[byDigit].Title.trimmed().toUpper(), ClassRevenue);
            }
        }
        if (receivable.isEmpty() || found == 0) {
            run.JournalUnavailable[SalesIndex] = -1;
        } else {
            run.JournalUnavailable[SalesIndex] = 0;
            col.AccountNumber = c.Accounts[found].Number.trimmed();
            col.Side = -1;
        }
        // next is the first free column: 2, or 3 once a sales tax column takes column 2.
        int next = 2;
        const int salesTax = titleSearchFromStart(c, QStringLiteral("SALES TAX"));
        if (salesTax != 0) {
            setColumn(j.Columns[2], QStringLiteral("Sales Tax"), QStringLiteral("Credit"),
                c.Accounts[salesTax].Number.trimmed(), -1);
            j.Columns.setCount(2);
            next = 3;
        }
        // The two cost columns are counted in only when a COST account is found: with a tax column
        // the count goes from 2 to 4, without one from 1 to 3. Otherwise the headings are written
        // to column next but the count is not raised.
        if (s.BusinessTypeCode == MerchandisingWithCostAccount) {
            j.Columns[next].Heading1 = QStringLiteral("Cost Mrch");
            j.Columns[next].Heading2 = QStringLiteral("Sold Dr.");
            const int cost = titleSearch(c, QStringLiteral("COST"), ClassCost);
            if (cost != 0) {
                j.Columns[next].AccountNumber = c.Accounts[cost].Number.trimmed();
                j.Columns[next].Side = 1;
                j.Columns.setCount(j.Columns.count() + 2);
                setColumn(j.Columns[next + 1], QStringLiteral("Mrch."), QStringLiteral("Inv. Cr."), inventory, -1);
            }
        }
        // Column 2 here is the sales tax column, the cost column, or an empty one.
        if (hasLineOutside(c, JournalSales, { j.Columns[1].AccountNumber, j.Columns[2].AccountNumber, receivable }))
            j.IncludeGeneralColumns = Yes;
    }

    // Cash receipts.
    {
        SpecialJournal& j = s.SpecialJournals[CashReceiptsIndex];
        j.IncludeGeneralColumns = Yes;
        setTotal(j, cash, QStringLiteral("Cash"), QStringLiteral("Debit"), 1);
        j.Columns.setCount(1);
        setColumn(j.Columns[1], QStringLiteral("A.R."), QStringLiteral("Credit"), receivable, -1);
        // Cash receipts need only the receivable account.
        run.JournalUnavailable[CashReceiptsIndex] = receivable.isEmpty() ? -1 : 0;
    }

    // General.
    {
        SpecialJournal& j = s.SpecialJournals[GeneralIndex];
        j.IncludeGeneralColumns = Yes;
        // The general journal has no special columns; column 1 only carries "None" headings.
        j.Columns.clear();
        j.Columns[1].Heading1 = QStringLiteral("None");
        j.Columns[1].Heading2 = QStringLiteral("None");
    }
}

} // namespace corvana
