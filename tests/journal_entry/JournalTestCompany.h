// Companies for the journal-entry tests: a service company, a merchandising
// company and one under the voucher system, each with its chart, required
// accounts, parties and default special journals; and a grid being keyed.
#pragma once

#include "data/AppState.h"
#include "data/Defaults.h"
#include "data/JournalStore.h"
#include "data/SpecialJournals.h"
#include "journal/Posting.h"

#include <QList>
#include <utility>

namespace corvana::testing
{

using namespace Qt::StringLiterals;

enum class CompanyKind { Service, Merchandising, Voucher };

inline void addAccount(CompanyData& c, const QString& number, const QString& title)
{
    Account* a = c.Accounts.append();
    a->Number = number;
    a->Title = title;
}
inline void addVendor(CompanyData& c, const QString& name)
{
    c.Vendors.append()->Name = name;
}
inline void addCustomer(CompanyData& c, const QString& name)
{
    c.Customers.append()->Name = name;
}

// Fills an empty company of the kind, its special journals built by default.
inline void makeCompany(CompanyData& c, RunState& run, CompanyKind kind)
{
    SetDefaultClassRanges(c);
    c.CompanyName = u"Rivera & Sons"_s;
    c.ProblemName = u"Problem 4-1"_s;
    c.UserName = u"Student"_s;
    c.RunDate = u"06/01/08"_s;
    QList<std::pair<QString, QString>> chart;
    if (kind == CompanyKind::Service) {
        chart = { { u"1100"_s, u"Cash"_s }, { u"1200"_s, u"Accounts Receivable"_s }, { u"1400"_s, u"Supplies"_s },
            { u"2100"_s, u"Accounts Payable"_s }, { u"3100"_s, u"Capital"_s }, { u"3200"_s, u"Drawing"_s },
            { u"4100"_s, u"Fees Revenue"_s }, { u"6100"_s, u"Advertising Expense"_s },
            { u"6200"_s, u"Rent Expense"_s } };
    } else {
        chart = { { u"1100"_s, u"Cash"_s }, { u"1200"_s, u"Accounts Receivable"_s },
            { u"1300"_s, u"Merchandise Inventory"_s }, { u"1400"_s, u"Supplies"_s },
            { u"2100"_s, kind == CompanyKind::Voucher ? u"Vouchers Payable"_s : u"Accounts Payable"_s },
            { u"2150"_s, u"Sales Tax Payable"_s }, { u"3100"_s, u"Capital"_s }, { u"4100"_s, u"Sales"_s },
            { u"5100"_s, u"Purchases"_s }, { u"6100"_s, u"Advertising Expense"_s }, { u"6200"_s, u"Rent Expense"_s } };
    }
    for (const auto& [number, title] : chart)
        addAccount(c, number, title);
    CompanySetup& s = c.Setup;
    s.BusinessTypeCode = kind == CompanyKind::Service ? Service : Merchandising;
    s.AccountingSystemCode = kind == CompanyKind::Voucher ? VoucherMonthYear : StandardMonthYear;
    s.RequiredAccounts[RaCash] = u"1100"_s;
    s.RequiredAccounts[RaAccountsReceivable] = u"1200"_s;
    s.RequiredAccounts[RaAccountsPayable] = u"2100"_s;
    if (kind != CompanyKind::Service)
        s.RequiredAccounts[RaMerchandiseInventory] = u"1300"_s;
    addVendor(c, u"Ace Supply"_s);
    addVendor(c, u"Baker & Co."_s);
    addCustomer(c, u"Carla Diaz"_s);
    addCustomer(c, u"Dunn Hardware"_s);
    BuildDefaultSpecialJournals(c, run);
    if (kind == CompanyKind::Voucher) {
        // The voucher register as the journal wizard makes it: purchases debit, vouchers payable credit.
        SpecialColumn& purchases = s.SpecialJournals[PurchasesIndex].Columns[1];
        purchases.AccountNumber = u"5100"_s;
        purchases.Side = 1;
        run.JournalUnavailable[PurchasesIndex] = 0;
    }
}

// Entries stored straight into the journal, as the tests set up their books.
inline int storeEntry(
    CompanyData& c, RunState& run, int code, const QString& date, const QString& reference, QList<EntryLineInput> lines)
{
    const int number = GetNextEntryNumber(c);
    JournalEntryInput e { code, date, reference, std::move(lines) };
    if (StoreJournalEntry(c, run, e, false, number) != StoreResult::Stored)
        return 0;
    return number;
}
inline EntryLineInput debitLine(const QString& account, int64_t units, const QString& name = {})
{
    return { account, name, Money::fromUnits(units), Money() };
}
inline EntryLineInput creditLine(const QString& account, int64_t units, const QString& name = {})
{
    return { account, name, Money(), Money::fromUnits(units) };
}

// A journal grid being keyed as the user keys it: rows count from the
// first row of the next entry (1) and map onto the sheet's rows.
class KeyedEntry
{
public:
    KeyedEntry(CompanyData& company, RunState& run, int journal)
        : grid(buildJournalGrid(company, run, journal))
    {
        input.layout = grid.layout;
        input.sheet = grid.sheet;
        input.findGridRows = grid.postedRowCount;
        input.activeRow = grid.postedRowCount + 1;
        input.currentRow = grid.postedRowCount + 1;
        input.activeColumn = 1;
    }
    const JournalLayout& layout() const { return grid.layout; }
    int row(int n) const { return grid.postedRowCount + n; }
    KeyedEntry& cell(int column, int n, const QString& text)
    {
        input.sheet.setText(column, row(n), text);
        return *this;
    }
    KeyedEntry& date(int n, const QString& text) { return cell(1, n, text); }
    KeyedEntry& reference(int n, const QString& text) { return cell(2, n, text); }
    KeyedEntry& general(int n, const QString& account, const QString& debit, const QString& credit)
    {
        cell(3, n, account);
        cell(4, n, debit);
        return cell(5, n, credit);
    }
    KeyedEntry& special(int n, int k, const QString& amount) { return cell(layout().specialColumn(k), n, amount); }
    KeyedEntry& party(int n, const QString& name) { return cell(layout().partyColumn(), n, name); }
    // More rows for the entry, as Insert gives a posted entry.
    KeyedEntry& rows(int count)
    {
        input.sheet.resize(layout().columnCount, grid.postedRowCount + count);
        for (int r = grid.postedRowCount + 1; r <= input.sheet.rowCount(); ++r)
            input.sheet.setEntryNumber(r, grid.newEntryNumber);
        return *this;
    }

    // Posts; the out-of-balance question is answered from `answers` (No when
    // they run out) and recorded in `questions`.
    PostingOutcome post(const CompanyData& company, QList<bool> answers = {})
    {
        return postJournalEntry(company, input, [this, answers](const QString& q) mutable {
            questions.append(q);
            return answers.isEmpty() ? false : answers.takeFirst();
        });
    }

    JournalGrid grid;
    PostingInput input;
    QStringList questions;
};

} // namespace corvana::testing
