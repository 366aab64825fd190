// The Transaction Summary's rows.
#include "journal/TransactionSummary.h"

#include "data/Lookups.h"

namespace corvana
{

namespace
{

const QString Dashes = QStringLiteral("--------------");

QString summaryAmount(Money amount)
{
    return amount.isZero() ? QString() : cellAmountText(amount);
}

SummaryRow summaryRow(const QString& title, const QString& debit = {}, const QString& credit = {})
{
    SummaryRow r;
    r.title = title;
    r.debit = debit;
    r.credit = credit;
    return r;
}

// A balance in the Debit column when positive, in the Credit column as a
// positive figure when negative, nowhere when zero.
void putBalance(SummaryRow& row, Money balance)
{
    if (balance > Money())
        row.debit = cellAmountText(balance);
    else if (balance < Money())
        row.credit = cellAmountText(balance.abs());
}

// Rows z to z + 3 of a block: the heading, the balance before, the entry's
// amounts and the balance after.
void putBlock(QList<SummaryRow>& rows, int z, const QString& heading, const CollectedLine& line, Money after)
{
    rows[z - 1] = summaryRow(heading);
    rows[z - 1].heading = true;
    rows[z] = summaryRow(QStringLiteral("Previous Balance"));
    putBalance(rows[z], after - (line.debit - line.credit));
    rows[z + 1] = summaryRow(QStringLiteral("Journal Entry"), summaryAmount(line.debit), summaryAmount(line.credit));
    rows[z + 2] = summaryRow(QStringLiteral("New Balance"));
    putBalance(rows[z + 2], after);
}

} // namespace

TransactionSummary buildTransactionSummary(const CompanyData& company, const QList<CollectedLine>& lines)
{
    TransactionSummary s;
    const int n = static_cast<int>(lines.size());
    s.journal.resize(n + 2);
    s.ledger.resize((n + 1) * 5);
    Money debits;
    Money credits;
    QString party;
    for (int i = 0; i < n; ++i) {
        const CollectedLine& line = lines[i];
        const int found = FindAccount(company, line.account);
        const Account* account = found > 0 ? &company.Accounts[found] : nullptr;
        // The title without the blanks that pad it in the chart.
        const QString title = account ? account->Title.trimmed() : QString();
        s.journal[i] = summaryRow(title, summaryAmount(line.debit), summaryAmount(line.credit));
        debits += line.debit;
        credits += line.credit;

        const QString number = account ? account->Number.trimmed() : trimBlanks(line.account);
        putBlock(s.ledger, 5 * i + 1, number + u'-' + title, line, account ? account->Balance : Money());
        if (!trimBlanks(line.name).isEmpty())
            party = line.name;
    }
    s.journal[n] = summaryRow({}, Dashes, Dashes);
    s.journal[n].dashes = true;
    s.journal[n + 1] = summaryRow(QStringLiteral("Totals"), cellAmountText(debits), cellAmountText(credits));

    // The customer or vendor of the entry, in the rows after the accounts'
    // blocks; when more than one line names a party the last one shows.
    const QString receivable = trimBlanks(company.Setup.RequiredAccounts[RaAccountsReceivable]);
    const QString payable = trimBlanks(company.Setup.RequiredAccounts[RaAccountsPayable]);
    const int z = 5 * n + 1;
    for (const CollectedLine& line : lines) {
        const QString account = trimBlanks(line.account);
        if (!account.isEmpty() && account == receivable) {
            const int customer = FindCustomer(company, party);
            if (customer > 0)
                putBlock(s.ledger, z, party, line, company.Customers[customer].Balance);
        }
        if (!account.isEmpty() && account == payable) {
            const int vendor = FindVendor(company, party);
            if (vendor > 0)
                putBlock(s.ledger, z, party, line, company.Vendors[vendor].Balance);
        }
    }
    return s;
}

} // namespace corvana
