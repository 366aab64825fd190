// The trial balance, the schedules of accounts payable and receivable, the
// general ledger and the two subsidiary ledgers.
#include "reports/LedgerReports.h"

#include "data/FixedText.h"

#include <algorithm>

namespace corvana
{

using namespace Qt::StringLiterals;

namespace
{
// Underline texts for figure columns, written into a row of their own: single dashes above a
// total, double rules below it.
const QString LedgerSingleUnderline(32, u'-');
const QString LedgerDoubleUnderline(18, u'=');
const QChar HeadBreak(u'\n');

// The values match the kind that addLedgerAndJournalBuilders passes (report code minus 20) and the
// indexes of ReportTitles set in BuildLedgerReport.
enum LedgerKind {
    TrialBalance = 1,
    GeneralLedger = 2,
    PayableSchedule = 3,
    PayableLedger = 4,
    ReceivableSchedule = 5,
    ReceivableLedger = 6
};

// Both lists fill from column 1 upward; an empty list, or columns past a list's end, leave the
// values already there, which lets buildLedger set alignments and heads in separate calls.
void setHeads(ReportContext& r, std::initializer_list<QString> heads, std::initializer_list<int> aligns)
{
    int i = 0;
    for (const QString& head : heads)
        r.ColumnHeads[++i] = head;
    i = 0;
    for (const int align : aligns)
        r.ColumnAligns[++i] = align;
}

// Writes only the named columns and then adds the row; this function clears no other column.
void setCells(ReportContext& r, std::initializer_list<std::pair<int, QString>> cells)
{
    for (const auto& [column, text] : cells)
        r.CellTexts[column] = text;
    r.AddReportRow();
}

// The side mark of a balance: -50 gives "Cr", 50 gives "Dr", and zero gives an empty text.
QString sideOf(Money amount)
{
    return amount.isNegative() ? u"Cr"_s : amount.isZero() ? QString() : u"Dr"_s;
}

// Accounts with a zero balance are left out; a negative balance is a credit shown without its sign
// in column 4. Balances 100 and -40 total 100 debits and 40 credits.
ReportResult buildTrialBalance(ReportContext& r)
{
    const CompanyData& c = r.company;
    r.InitReportGrid({ 14, 25, 15, 15 });
    setHeads(r,
        { u"Acct."_s + HeadBreak + u"Number"_s, u"Account"_s + HeadBreak + u"Title"_s, HeadBreak + u"Debit"_s,
            HeadBreak + u"Credit"_s },
        { AlignLeft, AlignLeft, AlignRight, AlignRight });
    r.redraw = false;
    Money debits;
    Money credits;
    r.AddReportHeading(c.RunDate, r.ReportTitle, r.RowCounter);
    r.keepHeadingInView();
    for (const Account& account : c.Accounts) {
        if (account.Balance.isZero())
            continue;
        r.CellTexts[1] = account.Number.str();
        r.CellTexts[2] = account.Title.str();
        if (account.Balance.isNegative()) {
            // Column 3 is emptied so that a debit written for an earlier row is not repeated on a
            // credit row.
            r.CellTexts[3].clear();
            r.CellTexts[4] = FormatMoney(account.Balance.abs(), 12);
            credits += account.Balance.abs();
        } else {
            r.CellTexts[3] = FormatMoney(account.Balance, 12);
            debits += account.Balance;
        }
        r.AddReportRow();
    }
    setCells(r, { { 3, LedgerSingleUnderline }, { 4, LedgerSingleUnderline } });
    setCells(r, { { 2, u"Totals"_s }, { 3, FormatMoney(debits, 12) }, { 4, FormatMoney(credits, 12) } });
    setCells(r, { { 3, LedgerDoubleUnderline }, { 4, LedgerDoubleUnderline } });
    r.FinishReportDisplay();
    return ReportResult::shown();
}

// A party of a schedule or ledger: its stored name and balances.
struct Party {
    QString name;
    Money beginning;
    Money balance;
};

// Copies each vendor's or customer's name and balances in stored order; vendors true takes the
// vendors.
std::vector<Party> partiesOf(const CompanyData& c, bool vendors)
{
    std::vector<Party> parties;
    if (vendors) {
        for (const Vendor& v : c.Vendors)
            parties.push_back({ v.Name.str(), v.BeginningBalance, v.Balance });
    } else {
        for (const Customer& v : c.Customers)
            parties.push_back({ v.Name.str(), v.BeginningBalance, v.Balance });
    }
    return parties;
}

ReportResult buildSchedule(ReportContext& r, bool vendors)
{
    r.redraw = false;
    r.InitReportGrid({ 30, 15 });
    setHeads(r, { u"Name"_s, u"Balance"_s }, { AlignLeft, AlignRight });
    r.AddReportHeading(r.company.RunDate, r.ReportTitle, r.RowCounter);
    r.keepHeadingInView();
    Money total;
    for (const Party& party : partiesOf(r.company, vendors)) {
        // Vendors' balances are credits: the schedule shows them as positive amounts.
        const Money amount = vendors ? -party.balance : party.balance;
        const QString text = FormatMoney(amount, r.ColumnWidths[2]);
        // Parties with a zero balance are left out and add nothing to the total.
        if (amount.isZero())
            continue;
        setCells(r, { { 1, party.name }, { 2, text } });
        total += amount;
    }
    setCells(r, { { 2, LedgerSingleUnderline } });
    setCells(r, { { 1, u"Total"_s }, { 2, FormatMoney(total, 15) } });
    setCells(r, { { 2, LedgerDoubleUnderline } });
    r.FinishReportDisplay();
    return ReportResult::shown();
}

// The range's text as the comparisons see it.
QString rangeKey(const QString& text)
{
    return trimBlanks(text).toUpper();
}

// The account range item "1100 Cash" gives 1100; a text without a blank stays whole.
QString beforeFirstBlank(const QString& text)
{
    const qsizetype blank = text.indexOf(u' ');
    return blank < 0 ? text : text.left(blank);
}

// Text of the ledgers' Journal column; a journal number not listed gives an empty text.
QString journalName(const ReportContext& r, int journal)
{
    switch (journal) {
    case JournalOpeningBalance:
        return u"Op. Bal."_s;
    case JournalGeneral:
        return u"General"_s;
    case JournalAccountingEquation:
        return u"Acct. Eq."_s;
    case JournalPurchases:
        // An AccountingSystemCode above 2 names the purchases journal "Vouchers".
        return r.company.Setup.AccountingSystemCode > 2 ? u"Vouchers"_s : u"Purchases"_s;
    case JournalCashPayments:
        return u"Cash Payments"_s;
    case JournalSales:
        return u"Sales"_s;
    case JournalCashReceipts:
        return u"Cash Receipts"_s;
    default:
        return QString();
    }
}

// One record of a ledger: the section it heads and the lines it collects.
struct LedgerRecord {
    QString fullName; // compared with the range
    QString key; // compared with the lines' keys
    QString heading;
    // The amount shown as Balance Forward and the start of the record's running balance.
    Money beginning;
};

// For the general ledger, fullName is the account number, key is that number without trailing
// blanks, and heading is key, "-" and title. For a party, fullName and heading are the name and
// key is partyLedgerKey of it.
std::vector<LedgerRecord> ledgerRecords(const ReportContext& r, int kind)
{
    const CompanyData& c = r.company;
    std::vector<LedgerRecord> records;
    if (kind == GeneralLedger) {
        for (const Account& a : c.Accounts) {
            const QString key = trimBlanksRight(a.Number.view());
            records.push_back({ a.Number.str(), key, key + u'-' + a.Title.str(), a.BeginningBalance });
        }
        return records;
    }
    for (const Party& party : partiesOf(c, kind == PayableLedger))
        records.push_back({ party.name, partyLedgerKey(party.name), party.name, party.beginning });
    return records;
}

ReportResult buildLedger(ReportContext& r, int kind)
{
    const CompanyData& c = r.company;
    // Outside the drill-down the range comes from the options; in the drill-down, RangeFrom and
    // RangeTo are used as they were left.
    if (r.DetailMode != -1) {
        r.RangeFrom = r.options.RangeFromItem;
        r.RangeTo = r.options.RangeToItem;
    }
    r.InitReportGrid({ 12, 19, 6, 9, 12, 12, 12, 4 });
    // Alignments are set before any heads, so a ledger with no records returns at the empty check
    // with a grid that has no heads.
    setHeads(r, {}, { AlignLeft, AlignLeft, AlignLeft, AlignLeft, AlignRight, AlignRight, AlignRight, AlignLeft });
    r.redraw = false;

    bool empty = false;
    QString controlAccount;
    if (kind == GeneralLedger) {
        r.ReportTitle = u"General Ledger"_s;
        empty = c.Accounts.isEmpty();
        // Range items such as "1100 Cash" are cut to the number so that they compare with account
        // numbers.
        r.RangeFrom = beforeFirstBlank(r.RangeFrom);
        r.RangeTo = beforeFirstBlank(r.RangeTo);
    } else if (kind == PayableLedger) {
        r.ReportTitle = u"Accounts Payable Ledger"_s;
        empty = c.Vendors.isEmpty();
        // Only lines on the control account carry a party's name; the party ledgers collect just
        // those lines.
        controlAccount = trimBlanks(c.Setup.RequiredAccounts[RaAccountsPayable]);
    } else {
        r.ReportTitle = u"Accounts Receivable Ledger"_s;
        empty = c.Customers.isEmpty();
        controlAccount = trimBlanks(c.Setup.RequiredAccounts[RaAccountsReceivable]);
    }
    if (empty) {
        // The report selection refuses these requests before; the grid stays empty.
        r.redraw = true;
        return ReportResult::shown();
    }

    setHeads(r, { u"  Account"_s, u"Journal"_s, u"Date"_s, u"Refer."_s, u"Debit"_s, u"Credit"_s, u"Balance"_s }, {});
    // RowCounter restarts at 0 and then counts one per record listed.
    r.RowCounter = 0;
    r.AddReportHeading(c.RunDate, r.ReportTitle, r.RowCounter);
    r.keepHeadingInView();

    const QString from = rangeKey(r.RangeFrom);
    const QString to = rangeKey(r.RangeTo);
    // The key of each journal line once: its account, or for a party ledger
    // the name on a line of the control account (other lines match no party).
    const int lineCount = c.JournalLines.count();
    // Sized one past the line count so that the indexes follow JournalLines, from 1 to the count;
    // index 0 stays unused. A line whose key is empty matches no record.
    std::vector<std::optional<QString>> lineKeys(static_cast<size_t>(lineCount) + 1);
    for (int j = 1; j <= lineCount; ++j) {
        const JournalLine& line = c.JournalLines[j];
        if (kind == GeneralLedger)
            lineKeys[j] = trimBlanks(line.AccountNumber.view());
        else if (line.AccountNumber.trimmed() == controlAccount)
            lineKeys[j] = trimBlanks(partyLedgerKey(line.Name.str()));
    }

    for (const LedgerRecord& record : ledgerRecords(r, kind)) {
        const QString name = rangeKey(record.fullName);
        // Keeps only records from "from" to "to", inclusive, by plain string order: with "1000" to
        // "1999", "1100" is kept and "2000" skipped, and "2" sorts after "10".
        if (QString::compare(from, name) > 0 || QString::compare(name, to) > 0)
            continue;
        // The section heading is drawn at size 8; rows go back to size 10.
        r.SectionFontSize = 8;
        r.AddSectionHeading(record.heading, 1);
        r.SectionFontSize = 10;

        // A nonzero beginning counts as a line, so "No Activity" appears only when there is
        // neither a beginning balance nor a matching line.
        Money running = record.beginning;
        int lines = 0;
        if (!record.beginning.isZero()) {
            setCells(r,
                { { 2, u"Balance Forward"_s }, { 7, FormatMoney(record.beginning.abs(), 12) },
                    { 8, sideOf(record.beginning) } });
            lines = 1;
        }
        const QString key = trimBlanks(record.key);
        for (int j = 1; j <= lineCount; ++j) {
            const auto& lineKey = lineKeys[j];
            if (!lineKey || *lineKey != key)
                continue;
            const JournalLine& line = c.JournalLines[j];
            // A positive amount shows in the debit column, with 11 blanks as the credit. A
            // negative amount is swapped: -25 leaves the debit blank and shows "25.00" as the
            // credit.
            QString debit = FormatMoney(line.Amount.abs(), 11);
            QString credit(11, u' ');
            if (line.Amount.isNegative())
                std::swap(debit, credit);
            running += line.Amount;
            const QString& date = line.Date.str();
            // The date cell is characters 5–6 and 7–8 of the stored date joined by the run's
            // separator, which is month and day when dates are stored as eight digits, year first.
            setCells(r,
                { { 2, journalName(r, line.Journal) }, { 3, date.mid(4, 2) + r.run.DateSeparator + date.mid(6, 2) },
                    { 4, line.Reference.str() }, { 5, debit }, { 6, credit },
                    { 7, running.isZero() ? u".00"_s : FormatMoney(running.abs(), 12) }, { 8, sideOf(running) } });
            ++lines;
        }
        if (lines == 0)
            setCells(r, { { 2, u"*** No Activity ***"_s }, { 7, u".00"_s } });
        ++r.RowCounter;
    }
    r.FinishReportDisplay();
    // The section size is set back to 10 even when no record was listed.
    r.SectionFontSize = 10;
    return ReportResult::shown();
}
} // namespace

QString partyLedgerKey(const QString& name)
{
    const qsizetype paren = name.indexOf(u'(');
    return trimBlanksRight(paren < 0 ? name : name.left(paren));
}

// ReportTitles is indexed by kind: index 0 and 7 are empty. The bounds check keeps the previous
// title for a kind outside the list.
ReportResult BuildLedgerReport(ReportContext& r, int kind)
{
    r.ReportTitles = { QString(), u"Trial Balance"_s, u"General Ledger"_s, u"Schedule of Accounts Payable"_s,
        u"Accounts Payable Ledger"_s, u"Schedule of Accounts Receivable"_s, u"Accounts Receivable Ledger"_s,
        QString() };
    r.ScheduleText.clear();
    if (kind >= 0 && kind < static_cast<int>(r.ReportTitles.size()))
        r.ReportTitle = r.ReportTitles[kind];
    switch (kind) {
    case TrialBalance:
        return buildTrialBalance(r);
    case PayableSchedule:
    case ReceivableSchedule:
        return buildSchedule(r, kind == PayableSchedule);
    case GeneralLedger:
    case PayableLedger:
    case ReceivableLedger:
        return buildLedger(r, kind);
    // Kind 7 and any unknown kind add nothing and still count as shown.
    default:
        return ReportResult::shown();
    }
}

} // namespace corvana
