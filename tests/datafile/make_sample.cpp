// Writes the sample company that the program opens at its first start
// (assets/samples/sample.qz4): a small merchandising business with a chart of
// thirty accounts, a few vendors and customers and a month of balanced
// entries, kept in the books through the journal store.
//   datafile_make_sample <path of the file to write>
#include "data/AppState.h"
#include "data/DataFile.h"
#include "data/DataFileCodec.h"
#include "data/Defaults.h"
#include "data/JournalStore.h"
#include "data/Lookups.h"
#include "data/SpecialJournals.h"

#include <QFile>
#include <cstdio>

using namespace corvana;

namespace
{

// One account of the sample chart: its number, its title and its balance before any entry, in
// cents, with debits positive and credits negative.
struct Chart {
    const char* number;
    const char* title;
    int64_t cents; // balance on March 1, debit positive
};

// The beginning balances sum to zero. The debits 1250000+20000+318000+2460000+85000+120000+1800000
// make 6053000 cents, and the credits 450000+543000+64000+500000+4496000 make the same. Element
// i-1 becomes account i.
const Chart SampleChart[] = {
    { "1110", "Cash", 1250000 },
    { "1120", "Petty Cash", 20000 },
    { "1130", "Accounts Receivable", 318000 },
    { "1140", "Merchandise Inventory", 2460000 },
    { "1150", "Supplies", 85000 },
    { "1160", "Prepaid Insurance", 120000 },
    { "1510", "Store Equipment", 1800000 },
    { "1520", "Accum. Depr.--Store Equip", -450000 },
    { "2110", "Accounts Payable", -543000 },
    { "2120", "Sales Tax Payable", -64000 },
    { "2130", "Salaries Payable", 0 },
    { "2510", "Notes Payable", -500000 },
    { "3110", "Maria Lopez, Capital", -4496000 },
    { "3120", "Maria Lopez, Drawing", 0 },
    { "3130", "Income Summary", 0 },
    { "4110", "Sales", 0 },
    { "4120", "Sales Returns and Allow.", 0 },
    { "4130", "Sales Discounts", 0 },
    { "5110", "Purchases", 0 },
    { "5120", "Purch. Returns and Allow.", 0 },
    { "5130", "Purchases Discounts", 0 },
    { "5140", "Transportation In", 0 },
    { "6110", "Advertising Expense", 0 },
    { "6120", "Depr. Exp.--Store Equip.", 0 },
    { "6130", "Insurance Expense", 0 },
    { "6140", "Miscellaneous Expense", 0 },
    { "6150", "Rent Expense", 0 },
    { "6160", "Salary Expense", 0 },
    { "6170", "Supplies Expense", 0 },
    { "6180", "Utilities Expense", 0 },
};

// One line of an entry. In the entries below, name is filled only on lines of 1130 or 2110, with a
// customer or vendor name, and is empty on every other line.
struct Line {
    const char* account;
    const char* name;
    int64_t debit, credit; // cents
};

// journal takes one of the Journal codes, and date uses the same MM/DD/YY form as RunDate.
struct Entry {
    int journal;
    const char* date;
    const char* reference;
    QList<Line> lines;
};

// Every failure prints one message on stderr and ends the program with status 1, so nothing after
// the call runs.
void fail(const char* what)
{
    std::fprintf(stderr, "datafile_make_sample: %s\n", what);
    std::exit(1);
}

} // namespace

int main(int argc, char** argv)
{
    // Exactly one argument is accepted: the path of the file to write.
    if (argc != 2)
        fail("give the path of the file to write");
    auto state = makeAppState();
    CompanyData& c = state->company;
    RunState& run = state->run;
    ClearAllData(c, run);
    CompanySetup& s = c.Setup;
    SetDefaultClassRanges(c);
    c.RunDate = QStringLiteral("03/31/24");
    c.UserName = QStringLiteral("Sample Student");
    c.CompanyName = QStringLiteral("Harbor Light Outfitters");
    c.ProblemName = QStringLiteral("Sample merchandising company");
    s.OrganizationCode = SoleProprietorship;
    s.BusinessTypeCode = Merchandising;
    s.AccountingSystemCode = StandardMonthYear;
    // Each required account must name a number in SampleChart, and the entries below post to these
    // same numbers.
    s.RequiredAccounts[RaCash] = QStringLiteral("1110");
    s.RequiredAccounts[RaAccountsReceivable] = QStringLiteral("1130");
    s.RequiredAccounts[RaMerchandiseInventory] = QStringLiteral("1140");
    s.RequiredAccounts[RaAccountsPayable] = QStringLiteral("2110");
    s.RequiredAccounts[RaCapital] = QStringLiteral("3110");
    s.RequiredAccounts[RaDrawing] = QStringLiteral("3120");
    s.RequiredAccounts[RaIncomeSummary] = QStringLiteral("3130");
    // The ranges run from 1110 to 1160, the six current assets, and from 6110 to 6180, the eight
    // expense accounts. The first field of each subtotal is left empty.
    s.Subtotals[1]
        = { QString(), QStringLiteral("1110"), QStringLiteral("1160"), QStringLiteral("Total Current Assets") };
    s.Subtotals[2]
        = { QString(), QStringLiteral("6110"), QStringLiteral("6180"), QStringLiteral("Total Operating Expenses") };

    // The count comes from the table, and accounts are indexed from 1, which is why the table is
    // read at i - 1.
    c.Accounts.setCount(static_cast<int>(std::size(SampleChart)));
    for (int i = 1; i <= c.AccountCount(); ++i) {
        const Chart& a = SampleChart[i - 1];
        Account& t = c.Accounts[i];
        t.Number = QString::fromLatin1(a.number);
        t.Title = QString::fromLatin1(a.title);
        t.BeginningBalance = Money::fromCents(a.cents);
        // Balance starts at the beginning balance before any journal entry is stored.
        t.Balance = t.BeginningBalance;
    }
    const auto party = [](const char* code, const char* name, int64_t cents) {
        return std::tuple { QString::fromLatin1(code), QString::fromLatin1(name), Money::fromCents(cents) };
    };
    // Vendor balances are credits. Their sum, -321000-222000 = -543000, equals the Accounts
    // Payable balance. The customer sum, 106000+212000 = 318000, equals Accounts Receivable.
    const std::tuple<QString, QString, Money> vendors[] = { party("1", "Northwind Supply", -321000),
        party("2", "Pacific Goods", -222000), party("3", "Summit Office Co.", 0) };
    const std::tuple<QString, QString, Money> customers[]
        = { party("1", "Bayview Cafe", 106000), party("2", "Cole's Market", 212000), party("3", "Dunes Resort", 0) };
    for (const auto& [code, name, balance] : vendors) {
        Vendor& v = *c.Vendors.append();
        v.Code = code;
        v.Name = name;
        v.BeginningBalance = balance;
        v.Balance = balance;
    }
    for (const auto& [code, name, balance] : customers) {
        Customer& p = *c.Customers.append();
        p.Code = code;
        p.Name = name;
        p.BeginningBalance = balance;
        p.Balance = balance;
    }
    // Both lists are sorted once all parties are appended and before any entry that names them is
    // stored.
    SortVendors(c);
    SortCustomers(c);
    BuildDefaultSpecialJournals(c, run);

    // Fifteen entries, each balanced. For example, S201 debits 127200 to 1130 against 120000 of
    // sales plus 7200 of sales tax.
    const Entry entries[] = {
        { JournalCashPayments, "03/01/24", "C101", { { "6150", "", 150000, 0 }, { "1110", "", 0, 150000 } } },
        { JournalPurchases, "03/02/24", "P41",
            { { "5110", "", 240000, 0 }, { "2110", "Northwind Supply", 0, 240000 } } },
        { JournalSales, "03/03/24", "S201",
            { { "1130", "Bayview Cafe", 127200, 0 }, { "4110", "", 0, 120000 }, { "2120", "", 0, 7200 } } },
        { JournalCashReceipts, "03/05/24", "R61",
            { { "1110", "", 106000, 0 }, { "1130", "Bayview Cafe", 0, 106000 } } },
        { JournalCashPayments, "03/07/24", "C102",
            { { "2110", "Northwind Supply", 321000, 0 }, { "5130", "", 0, 6420 }, { "1110", "", 0, 314580 } } },
        { JournalGeneral, "03/09/24", "CM12",
            { { "4120", "", 10000, 0 }, { "2120", "", 600, 0 }, { "1130", "Cole's Market", 0, 10600 } } },
        { JournalSales, "03/12/24", "S202",
            { { "1130", "Cole's Market", 265000, 0 }, { "4110", "", 0, 250000 }, { "2120", "", 0, 15000 } } },
        { JournalPurchases, "03/14/24", "P42", { { "5110", "", 185000, 0 }, { "2110", "Pacific Goods", 0, 185000 } } },
        { JournalCashPayments, "03/15/24", "C103", { { "6160", "", 210000, 0 }, { "1110", "", 0, 210000 } } },
        { JournalCashReceipts, "03/18/24", "T18",
            { { "1110", "", 339200, 0 }, { "4110", "", 0, 320000 }, { "2120", "", 0, 19200 } } },
        { JournalCashPayments, "03/20/24", "C104", { { "6110", "", 24000, 0 }, { "1110", "", 0, 24000 } } },
        { JournalCashPayments, "03/22/24", "C105", { { "5140", "", 12500, 0 }, { "1110", "", 0, 12500 } } },
        { JournalGeneral, "03/25/24", "DM7", { { "2110", "Pacific Goods", 30000, 0 }, { "5120", "", 0, 30000 } } },
        { JournalCashPayments, "03/28/24", "C106", { { "6180", "", 31000, 0 }, { "1110", "", 0, 31000 } } },
        { JournalCashPayments, "03/29/24", "C107", { { "3120", "", 80000, 0 }, { "1110", "", 0, 80000 } } },
    };
    // Each table entry becomes a JournalEntryInput with its amounts converted from cents, while
    // the debits and credits are totalled in whole cents alongside.
    for (const Entry& e : entries) {
        JournalEntryInput in;
        in.JournalCode = e.journal;
        in.Date = QString::fromLatin1(e.date);
        in.Reference = QString::fromLatin1(e.reference);
        int64_t debits = 0, credits = 0;
        for (const Line& l : e.lines) {
            in.Lines.append({ QString::fromLatin1(l.account), QString::fromLatin1(l.name), Money::fromCents(l.debit),
                Money::fromCents(l.credit) });
            debits += l.debit;
            credits += l.credit;
        }
        // The balance check uses whole cents. C102, for example, debits 321000 and credits 6420 +
        // 314580 = 321000. An entry that does not balance stops the program before it is stored.
        if (debits != credits)
            fail("an entry does not balance");
        // Each entry takes the number GetNextEntryNumber gives at that moment. Any result other
        // than Stored ends the program, so a file is written only once all fifteen entries are
        // stored.
        if (StoreJournalEntry(c, run, in, false, GetNextEntryNumber(c)) != StoreResult::Stored)
            fail("an entry was refused");
    }

    // FeatureDrills and CostingMethodCode are assigned after the feature defaults are applied.
    ApplyFeatureDefaults(c, QStringLiteral("8.0"));
    s.FeatureDrills = 1;
    s.CostingMethodCode = Fifo;

    // The user name goes to the writer in its encoded form, the form the test helpers describe as
    // the way a save stores it.
    const auto storedName = encodeUserName(c.UserName);
    const QByteArray bytes = writeDataFileBytes(c, run, 0, *storedName);
    // The path is decoded from the local 8-bit encoding. A write that puts out fewer bytes than
    // the file holds fails just as a file that cannot be opened does.
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        fail("cannot write the file");
    return 0;
}
