// The six journal reports: general, purchases (vouchers), cash payments,
// sales, cash receipts and all journals.
#include "reports/JournalReports.h"

#include "data/Dates.h"
#include "data/FixedText.h"
#include "data/Lookups.h"

#include <algorithm>

namespace corvana
{

using namespace Qt::StringLiterals;

namespace
{
// The single underline is 28 characters and the double 14; both are written into the Debit and
// Credit cells around the totals row.
const QString JournalSingleUnderline(28, u'-');
const QString JournalDoubleUnderline(14, u'=');

// Two-letter codes of journal codes 1 to 7.
QString journalAbbreviation(int journal)
{
    // Index 0 is empty and codes 1 and 2 both read GJ; a journal outside 1 to 7 gives an empty
    // code in the All Journals Jr column.
    static const std::array<QString, 8> codes
        = { QString(), u"GJ"_s, u"GJ"_s, u"AE"_s, u"PJ"_s, u"CP"_s, u"SJ"_s, u"CR"_s };
    return journal >= 1 && journal <= 7 ? codes[journal] : QString();
}

// The title of a line: the subsidiary label of a payable or receivable line,
// else the account's title.
QString lineTitle(const ReportContext& r, const JournalLine& line)
{
    // MakeSubsidiaryLabel may rewrite label and name in place; a "?" from it falls back to the
    // chart's title, or to "Not in chart of accounts" when FindAccount answers no positive index.
    QString label = line.AccountNumber.str();
    QString name = line.Name.str();
    MakeSubsidiaryLabel(r.company, r.run, label, name);
    if (label == u"?"_s) {
        const int account = FindAccount(r.company, line.AccountNumber.view());
        label = account > 0 ? r.company.Accounts[account].Title.str() : u"Not in chart of accounts"_s;
    }
    // 28 characters is the Title column's width.
    return trimBlanks(label.left(28));
}
} // namespace

// Turns a display date mm/dd/yy into yyyymmdd for text comparison with stored dates; years below
// 50 are read as 20xx, so "01/05/08" gives "20080105" and "12/31/97" gives "19971231".
QString journalRangeDate(const QString& date)
{
    const QString year = date.right(2);
    return (ValText(year) < 50 ? u"20"_s : u"19"_s) + year + date.mid(0, 2) + date.mid(3, 2);
}

JournalReportDates journalReportDefaultDates(const CompanyData& company, const RunState& run)
{
    // The range runs from the first of the month of the last journal line's date (the run date
    // when there are no lines) to that date: "01/09/08" gives "01/01/08" to "01/09/08".
    const QString last = company.JournalLines.isEmpty()
        ? company.RunDate
        : storedToDisplay(company.JournalLines.last().Date.str(), run.DateSeparator);
    return { last.left(3) + u"01"_s + last.right(3), last };
}

QStringList journalReportReferences(const CompanyData& company, int kind)
{
    // Kinds 1 to 5 keep only their own journal's lines; any other kind, including 6, keeps every
    // line.
    static constexpr std::array<int, 6> codes
        = { JournalGeneral, JournalPurchases, JournalCashPayments, JournalSales, JournalCashReceipts, 0 };
    QStringList references;
    for (const JournalLine& line : company.JournalLines) {
        if (kind >= 1 && kind <= 5 && line.Journal != codes[kind - 1])
            continue;
        const QString reference = line.Reference.trimmed();
        if (!reference.isEmpty())
            references << reference;
    }
    // Sorting and then removing duplicates leaves one sorted copy of each reference; the blank
    // prepended afterwards stays first, and it trims to empty, so choosing it sets no reference
    // filter.
    references.sort();
    references.removeDuplicates();
    references.prepend(u" "_s);
    return references;
}

ReportResult BuildJournalReport(ReportContext& r)
{
    const CompanyData& c = r.company;
    // Report codes 33 to 38 map to kinds 1 to 6 (general, purchases, cash payments, sales, cash
    // receipts, all); any other code shows nothing.
    const int kind = r.run.ReportCode - 32;
    if (kind < 1 || kind > 6)
        return ReportResult::shown();
    // With accounting system codes above 2 the purchases journal is called Vouchers and its code
    // is VP; otherwise its code is AP.
    const bool vouchers = c.Setup.AccountingSystemCode > 2;
    static const std::array<QString, 7> referenceHeads
        = { QString(), u"Refer.  "_s, u"Inv. No."_s, u"Ck. No. "_s, u"Inv. No."_s, u"Refer.  "_s, u"Refer.  "_s };
    r.run.PurchasesJournalCode = vouchers ? u"VP"_s : u"AP"_s;
    r.ReportTitles = { QString(), u"General Journal"_s, vouchers ? u"Vouchers Journal"_s : u"Purchases Journal"_s,
        u"Cash Payments Journal"_s, u"Sales Journal"_s, u"Cash Receipts Journal"_s, u"All Journals"_s, QString() };
    r.JournalKindCodes
        = { 0, JournalGeneral, JournalPurchases, JournalCashPayments, JournalSales, JournalCashReceipts, 0 };

    const JournalReportOptions& options = r.options.Journal;
    r.RangeFrom = journalRangeDate(options.StartDate);
    r.RangeTo = journalRangeDate(options.EndDate);
    const QString accountFilter = trimBlanks(options.AccountNumber);
    r.ScheduleText.clear();
    bool found = false;

    r.GridColumnCount = 7;
    const std::array<int, 7> widths = { 4, 7, 11, 8, 28, 12, 12 };
    // The widths fill ColumnWidths[1] to [7]; index 0 goes unused, as it does in ColumnHeads,
    // ColumnAligns and CellTexts.
    std::copy(widths.begin(), widths.end(), r.ColumnWidths.begin() + 1);
    r.InitReportGrid();
    r.redraw = false;
    r.ColumnHeads = { QString(), kind == 6 ? u"Jr"_s : QString(), u"Date"_s, referenceHeads[kind], u"Acct."_s,
        u"Title"_s, u"Debit"_s, u"Credit"_s };
    // Columns 1 to 5 (journal, date, reference, account, title) align left, and the two amounts
    // align right.
    for (int i = 1; i <= 7; ++i)
        r.ColumnAligns[i] = i <= 5 ? AlignLeft : AlignRight;
    r.ReportTitle = r.ReportTitles[kind];
    r.AddReportHeading(c.RunDate, r.ReportTitle, r.RowCounter);
    r.keepHeadingInView();
    Money debits;
    Money credits;
    // The reference list's items are padded to the stored width before the comparison.
    const QString referenceFilter = trimBlanks(options.Reference);
    const QString paddedReference = referenceFilter.leftJustified(8).toUpper();
    if (kind <= 5)
        r.ColumnWidths[1] = 0; // the journal column is not printed or copied

    // First pass: the entries chosen, in order of first appearance.
    const int lineCount = c.JournalLines.count();
    std::vector<int> entries;
    for (const JournalLine& line : c.JournalLines) {
        if (kind != 6 && line.Journal != r.JournalKindCodes[kind])
            continue;
        bool taken = options.IncludeAll;
        if (!taken) {
            const QString& date = line.Date.str();
            // Dates compare as text, which orders yyyymmdd strings by date; the account filter is
            // matched against the line's trimmed number, the reference filter as padded upper-case
            // text.
            taken = QString::compare(r.RangeFrom, date) <= 0 && QString::compare(date, r.RangeTo) <= 0
                && (accountFilter.isEmpty() || accountFilter == line.AccountNumber.trimmed())
                && (referenceFilter.isEmpty() || paddedReference == line.Reference.str().toUpper());
        }
        // An entry number is added only when it differs from the last one added, so an entry whose
        // taken lines follow one another is listed once.
        if (taken && line.EntryNumber != (entries.empty() ? 0 : entries.back()))
            entries.push_back(line.EntryNumber);
    }

    // Second pass: every line of each chosen entry, a blank row after each entry.
    for (const int entry : entries) {
        // Entries numbered zero or below are never printed.
        if (entry <= 0)
            continue;
        for (int j = 1; j <= lineCount; ++j) {
            const JournalLine& line = c.JournalLines[j];
            if (line.EntryNumber != entry)
                continue;
            found = true;
            // The absolute amount goes under Debit and 15 blanks under Credit; a negative amount
            // swaps them, so -250 prints 250 under Credit.
            QString debit = FormatMoney(line.Amount.abs(), r.ColumnWidths[6]);
            QString credit(15, u' ');
            if (line.Amount.isNegative())
                std::swap(debit, credit);
            // The totals add the amounts as shown, to the cent.
            debits += MoneyFromText(debit);
            credits += MoneyFromText(credit);
            const QString& date = line.Date.str();
            r.CellTexts[1] = kind == 6 ? journalAbbreviation(line.Journal) : QString();
            // Characters 4-5 and 6-7 of the stored yyyymmdd date give mm and dd, joined by the
            // run's separator; the year is not shown.
            r.CellTexts[2] = date.mid(4, 2) + r.run.DateSeparator + date.mid(6, 2);
            r.CellTexts[3] = line.Reference.str();
            r.CellTexts[4] = line.AccountNumber.str();
            r.CellTexts[5] = lineTitle(r, line);
            r.CellTexts[6] = debit;
            r.CellTexts[7] = credit;
            r.AddReportRow();
            // The line after the journal's last counts as another entry.
            if (j == lineCount || c.JournalLines[j + 1].EntryNumber != line.EntryNumber)
                ++r.RowCounter;
        }
    }

    if (r.cellText(r.RowCounter, 5).isEmpty())
        --r.RowCounter; // the blank row after the last entry is given back
    r.CellTexts[6] = r.CellTexts[7] = JournalSingleUnderline;
    r.AddReportRow();
    r.CellTexts[5] = u"Totals"_s;
    r.CellTexts[6] = FormatMoney(debits, 12);
    r.CellTexts[7] = FormatMoney(credits, 12);
    r.AddReportRow();
    r.CellTexts[6] = r.CellTexts[7] = JournalDoubleUnderline;
    r.AddReportRow();

    // The underlines and totals are added even when no line was found; the window is then closed
    // with this message instead of being shown.
    if (!found)
        return ReportResult::close(u"No journal entries found."_s);
    r.FinishReportDisplay();
    // Once a report is shown, the reference and account filters are cleared and ResetFilters is
    // set, so a later build runs without them unless they are chosen again.
    r.options.Journal.Reference.clear();
    r.options.Journal.AccountNumber.clear();
    r.options.Journal.ResetFilters = true;
    return ReportResult::shown();
}

} // namespace corvana
