// Companies for the statement tests, built in code: a service sole
// proprietorship, a merchandising corporation with two departments and an
// appropriation, and a partnership with a cost-of-merchandise-sold account
// and budgets. Each has a closing on file (previous balances) unless a test
// clears it.
#pragma once

#include "data/AppState.h"
#include "reports/ReportBuilders.h"
#include "reports/statements/FinancialStatements.h"
#include "tests/support/GoldenText.h"
#include "tests/support/ReportTesting.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

namespace corvana::testing
{

using namespace Qt::StringLiterals;

// Holds an AppState and a reference c to its company. c is declared after state so that it binds
// to a company that already exists; the helpers below add accounts and posted entries to it.
struct StatementBooks {
    std::unique_ptr<AppState> state = makeAppState();
    CompanyData& c = state->company;
    // entryOf raises this before each entry, so the first entry is number 1.
    int entry = 0;

    StatementBooks()
    {
        c.UserName = u"Pat Student"_s;
        // Indexed by class number: row 0 is empty and never read, because the loop starts at 1.
        // Fields [1] and [2] take the first and last account number of the class.
        const char16_t* ranges[10][2] = { {}, { u"1000", u"1999" }, { u"2000", u"2999" }, { u"3000", u"3999" },
            { u"4000", u"4999" }, { u"5000", u"5999" }, { u"6000", u"6999" }, { u"7000", u"7999" },
            { u"8000", u"8999" }, { u"9000", u"9999" } };
        for (int k = 1; k <= 9; ++k) {
            c.Setup.ClassRanges[static_cast<size_t>(k)][1] = QString::fromUtf16(ranges[k][0]);
            c.Setup.ClassRanges[static_cast<size_t>(k)][2] = QString::fromUtf16(ranges[k][1]);
        }
        // Accounts 1500–1999 and 2500–2999 fall in the extended ranges of classes 1 and 2; in the
        // fixtures these hold the equipment and notes and bonds payable.
        c.Setup.ExtendedRanges[1][1] = u"1500"_s;
        c.Setup.ExtendedRanges[1][2] = u"1999"_s;
        c.Setup.ExtendedRanges[2][1] = u"2500"_s;
        c.Setup.ExtendedRanges[2][2] = u"2999"_s;
        c.ClosingDate = u"12/31/23"_s;
    }
    // An account with its balance at the last purge and before the last closing.
    void account(const QString& number, const QString& title, int64_t beginningCents = 0, int64_t preClosingCents = 0,
        const QString& department = QString())
    {
        // append() hands back a pointer to the new record, which is then filled in place.
        Account& a = *c.Accounts.append();
        a.Number = number;
        a.Title = title;
        a.Department = department;
        a.BeginningBalance = Money::fromCents(beginningCents);
        // Balance starts at the beginning balance and entryOf then adds each posted line.
        // Kestrel's cash, for example, starts at 500000 and receives lines netting 453975, ending
        // at 953975 cents (9,539.75).
        a.Balance = a.BeginningBalance;
        a.PreClosingBalance = Money::fromCents(preClosingCents);
    }
    // A linear search that returns the first account with the number. An unknown number returns
    // Accounts[1], the first record, instead.
    Account& find(const QString& number)
    {
        for (Account& a : c.Accounts) {
            if (a.Number == number)
                return a;
        }
        return c.Accounts[1];
    }
    // One posted entry: (account, cents) pairs on one date, debits positive.
    void entryOf(int journal, const QString& yyyymmdd, std::initializer_list<std::pair<const char16_t*, int64_t>> lines,
        const QString& reference = u"E"_s)
    {
        // Raised once per call, so every line of one entry shares the same EntryNumber.
        ++entry;
        for (const auto& [number, cents] : lines) {
            JournalLine& l = *c.JournalLines.append();
            l.Journal = static_cast<Integer>(journal);
            l.EntryNumber = static_cast<Integer>(entry);
            // The date is stored exactly as passed, yyyymmdd text.
            l.Date = yyyymmdd;
            l.Reference = reference;
            l.AccountNumber = QString::fromUtf16(number);
            l.Amount = Money::fromCents(cents);
            // Each line also moves its account's balance, so an account that appears twice in one
            // entry gets both amounts. Nothing here checks that the lines sum to zero.
            find(QString::fromUtf16(number)).Balance += l.Amount;
        }
    }
};

// Kestrel Design: a service sole proprietorship keeping month-and-year
// statements, in March 2024.
inline std::unique_ptr<StatementBooks> serviceCompany()
{
    // Run date 03/31/24, so March 2024 is the current month and the entries dated earlier are not.
    auto b = std::make_unique<StatementBooks>();
    CompanyData& c = b->c;
    c.CompanyName = u"Kestrel Design"_s;
    c.RunDate = u"03/31/24"_s;
    c.Setup.OrganizationCode = SoleProprietorship;
    c.Setup.BusinessTypeCode = Service;
    c.Setup.RequiredAccounts[RaCash] = u"1100"_s;
    c.Setup.RequiredAccounts[RaAccountsReceivable] = u"1200"_s;
    c.Setup.RequiredAccounts[RaAccountsPayable] = u"2100"_s;
    c.Setup.RequiredAccounts[RaCapital] = u"3100"_s;
    c.Setup.RequiredAccounts[RaDrawing] = u"3200"_s;
    c.Setup.RequiredAccounts[RaIncomeSummary] = u"3300"_s;
    // One subtotal: Office Equipment 1500 less its accumulated depreciation 1510, shown under the
    // caption.
    c.Setup.Subtotals[1] = { QString(), u"1500"_s, u"1510"_s, u"Net Office Equipment"_s };
    b->account(u"1100"_s, u"Cash"_s, 500000, 400000);
    b->account(u"1200"_s, u"Accounts Receivable"_s, 120000, 100000);
    b->account(u"1500"_s, u"Office Equipment"_s, 400000, 400000);
    b->account(u"1510"_s, u"Accum. Depr.-Office Equip."_s, -40000, -30000);
    b->account(u"2100"_s, u"Accounts Payable"_s, -80000, -70000);
    b->account(u"2500"_s, u"Notes Payable"_s, -200000, -200000);
    b->account(u"3100"_s, u"K. Reyes, Capital"_s, -700000, -500000);
    b->account(u"3200"_s, u"K. Reyes, Drawing"_s, 0, 30000);
    b->account(u"3300"_s, u"Income Summary"_s);
    b->account(u"4100"_s, u"Design Fees"_s, 0, -300000);
    b->account(u"6100"_s, u"Rent Expense"_s, 0, 140000);
    b->account(u"6200"_s, u"Utilities Expense"_s, 0, 30000);
    b->account(u"6300"_s, u"Interest Expense"_s);
    // March of the year before: not this month's activity.
    b->entryOf(JournalGeneral, u"20230305"_s, { { u"6200", 1000 }, { u"1100", -1000 } });
    // Opening-balance entry in January: 1,000.00 of cash against capital.
    b->entryOf(JournalOpeningBalance, u"20240101"_s, { { u"1100", 100000 }, { u"3100", -100000 } });
    // Dated February, so it falls before the current month.
    b->entryOf(JournalGeneral, u"20240215"_s, { { u"1100", 150000 }, { u"4100", -150000 } });
    b->entryOf(JournalCashPayments, u"20240301"_s, { { u"6100", 80000 }, { u"1100", -80000 } });
    b->entryOf(JournalCashReceipts, u"20240310"_s, { { u"1100", 300000 }, { u"4100", -200000 }, { u"1200", -100000 } });
    b->entryOf(JournalCashPayments, u"20240312"_s, { { u"1500", 120000 }, { u"1100", -120000 } });
    b->entryOf(JournalGeneral, u"20240315"_s, { { u"1100", 200000 }, { u"3100", -200000 } });
    b->entryOf(JournalCashPayments, u"20240320"_s, { { u"3200", 50000 }, { u"1100", -50000 } });
    // An amount with odd cents, 15025 (150.25), tests the cents in the totals.
    b->entryOf(JournalCashPayments, u"20240325"_s, { { u"6200", 15025 }, { u"1100", -15025 } });
    // One payment of 500.00, split between interest expense (20.00) and a reduction of notes
    // payable (480.00).
    b->entryOf(JournalCashPayments, u"20240328"_s, { { u"6300", 2000 }, { u"2500", 48000 }, { u"1100", -50000 } });
    // Cash appears twice in one entry, +250.00 and −50.00, netting 200.00 against 200.00 of fees.
    b->entryOf(JournalGeneral, u"20240329"_s, { { u"1100", 25000 }, { u"1100", -5000 }, { u"4100", -20000 } });
    b->entryOf(JournalGeneral, u"20240330"_s, { { u"1200", 70000 }, { u"4100", -70000 } });
    return b;
}

// Delta Supply Corp.: a merchandising corporation with two departments, a
// retained-earnings appropriation, other revenue, other expense and income
// tax, in June 2024.
inline std::unique_ptr<StatementBooks> merchandisingCorporation()
{
    auto b = std::make_unique<StatementBooks>();
    CompanyData& c = b->c;
    c.CompanyName = u"Delta Supply Corp."_s;
    c.RunDate = u"06/30/24"_s;
    c.Setup.OrganizationCode = Corporation;
    c.Setup.BusinessTypeCode = Merchandising;
    // Two departments: the inventory, income-summary, sales and purchases accounts below are
    // tagged "1" or "2", and the second inventory and income summary have their own required
    // accounts.
    c.Setup.DepartmentCount = 2;
    auto& ra = c.Setup.RequiredAccounts;
    ra[RaCash] = u"1100"_s;
    ra[RaAccountsReceivable] = u"1200"_s;
    ra[RaMerchandiseInventory] = u"1300"_s;
    ra[RaMerchandiseInventory2] = u"1310"_s;
    ra[RaAccountsPayable] = u"2100"_s;
    ra[RaCapital] = u"3200"_s;
    ra[RaDrawing] = u"3400"_s;
    ra[RaIncomeSummary] = u"3500"_s;
    ra[RaIncomeSummary2] = u"3510"_s;
    c.Setup.Subtotals[1] = { QString(), u"1600"_s, u"1610"_s, u"Plant Assets, Net"_s };
    b->account(u"1100"_s, u"Cash"_s, 2000000, 1500000);
    b->account(u"1200"_s, u"Accounts Receivable"_s, 300000, 250000);
    b->account(u"1300"_s, u"Merch. Inventory-Dept. 1"_s, 800000, 750000, u"1"_s);
    b->account(u"1310"_s, u"Merch. Inventory-Dept. 2"_s, 500000, 450000, u"2"_s);
    b->account(u"1600"_s, u"Store Equipment"_s, 1000000, 1000000);
    // Zero at the last purge but −1,000.00 before the last closing, so the two previous balances
    // differ.
    b->account(u"1610"_s, u"Accum. Depr.-Store Equip."_s, 0, -100000);
    b->account(u"2100"_s, u"Accounts Payable"_s, -400000, -350000);
    b->account(u"2600"_s, u"Bonds Payable"_s, -600000, -600000);
    b->account(u"3100"_s, u"Capital Stock"_s, -2000000, -2000000);
    b->account(u"3200"_s, u"Retained Earnings"_s, -1200000, -1000000);
    b->account(u"3300"_s, u"Ret. Earn.-Approp. Plant"_s, -400000, -400000);
    b->account(u"3400"_s, u"Cash Dividends"_s, 0, 50000);
    b->account(u"3500"_s, u"Income Summary-Dept. 1"_s, 0, 0, u"1"_s);
    b->account(u"3510"_s, u"Income Summary-Dept. 2"_s, 0, 0, u"2"_s);
    b->account(u"4100"_s, u"Sales-Dept. 1"_s, 0, -1600000, u"1"_s);
    b->account(u"4110"_s, u"Sales-Dept. 2"_s, 0, -900000, u"2"_s);
    b->account(u"4200"_s, u"Sales Returns and Allow."_s, 0, 30000);
    b->account(u"5100"_s, u"Purchases-Dept. 1"_s, 0, 900000, u"1"_s);
    b->account(u"5110"_s, u"Purchases-Dept. 2"_s, 0, 500000, u"2"_s);
    b->account(u"6100"_s, u"Salary Expense"_s, 0, 500000);
    b->account(u"6200"_s, u"Advertising Expense"_s, 0, 70000);
    b->account(u"7100"_s, u"Interest Income"_s, 0, -10000);
    b->account(u"8100"_s, u"Interest Expense"_s, 0, 30000);
    b->account(u"9100"_s, u"Federal Income Tax"_s, 0, 60000);
    // A single sale credited to both departments: 6,000.00 to department 1 and 3,000.00 to
    // department 2.
    b->entryOf(JournalSales, u"20240605"_s, { { u"1100", 900000 }, { u"4100", -600000 }, { u"4110", -300000 } });
    b->entryOf(JournalGeneral, u"20240606"_s, { { u"4200", 20000 }, { u"1100", -20000 } });
    b->entryOf(JournalPurchases, u"20240610"_s, { { u"5100", 350000 }, { u"5110", 150000 }, { u"2100", -500000 } });
    b->entryOf(JournalCashPayments, u"20240615"_s, { { u"6100", 180000 }, { u"1100", -180000 } });
    b->entryOf(JournalCashPayments, u"20240616"_s, { { u"6200", 40000 }, { u"1100", -40000 } });
    b->entryOf(JournalCashReceipts, u"20240618"_s, { { u"1100", 5000 }, { u"7100", -5000 } });
    b->entryOf(JournalCashPayments, u"20240620"_s, { { u"8100", 12000 }, { u"1100", -12000 } });
    b->entryOf(JournalCashPayments, u"20240622"_s, { { u"9100", 60000 }, { u"1100", -60000 } });
    b->entryOf(JournalCashPayments, u"20240624"_s, { { u"3400", 100000 }, { u"1100", -100000 } });
    b->entryOf(JournalCashPayments, u"20240625"_s, { { u"1600", 250000 }, { u"1100", -250000 } });
    // Moves 1,000.00 from retained earnings 3200 to the appropriation account 3300.
    b->entryOf(JournalGeneral, u"20240626"_s, { { u"3200", 100000 }, { u"3300", -100000 } });
    // The two departments' income summaries move in opposite directions against their inventories:
    // department 1 is debited 1,000.00, while department 2 is credited 600.00.
    b->entryOf(JournalGeneral, u"20240630"_s, { { u"3500", 100000 }, { u"1300", -100000 } });
    b->entryOf(JournalGeneral, u"20240630"_s, { { u"1310", 60000 }, { u"3510", -60000 } });
    return b;
}

// Lin & Ortiz: a partnership that records its cost of merchandise sold in
// one account and keeps budgets, on fiscal-period statements.
inline std::unique_ptr<StatementBooks> partnershipWithBudgets()
{
    // Run date 09/30/24. No account is given a pre-closing balance, so all of them keep the
    // default of zero.
    auto b = std::make_unique<StatementBooks>();
    CompanyData& c = b->c;
    c.CompanyName = u"Lin & Ortiz"_s;
    c.RunDate = u"09/30/24"_s;
    c.Setup.OrganizationCode = PartnershipEqual;
    c.Setup.BusinessTypeCode = MerchandisingWithCostAccount;
    c.Setup.AccountingSystemCode = StandardFiscal;
    // Budgets are on: revenue and cost of sales are budgeted on the company, and expenses on their
    // accounts.
    c.Setup.FeatureBudgets = 1;
    auto& ra = c.Setup.RequiredAccounts;
    ra[RaCash] = u"1100"_s;
    ra[RaAccountsReceivable] = u"1200"_s;
    ra[RaMerchandiseInventory] = u"1300"_s;
    ra[RaAccountsPayable] = u"2100"_s;
    ra[RaCapital] = u"3100"_s;
    ra[RaDrawing] = u"3200"_s;
    c.TotalRevenueBudget = Money::fromCents(1200000);
    c.CostOfSalesBudget = Money::fromCents(700000);
    b->account(u"1100"_s, u"Cash"_s, 600000);
    b->account(u"1200"_s, u"Accounts Receivable"_s, 150000);
    b->account(u"1300"_s, u"Merchandise Inventory"_s, 400000);
    b->account(u"2100"_s, u"Accounts Payable"_s, -150000);
    b->account(u"3100"_s, u"A. Lin, Capital"_s, -500000);
    b->account(u"3110"_s, u"B. Ortiz, Capital"_s, -500000);
    b->account(u"3200"_s, u"A. Lin, Drawing"_s);
    b->account(u"4100"_s, u"Sales"_s);
    b->account(u"5100"_s, u"Cost of Merchandise Sold"_s);
    b->account(u"6100"_s, u"Wages Expense"_s);
    b->account(u"6200"_s, u"Supplies Expense"_s);
    // find returns a reference, so the budget is set on the stored account record itself.
    b->find(u"6100"_s).Budget = Money::fromCents(200000);
    b->find(u"6200"_s).Budget = Money::fromCents(50000);
    b->entryOf(JournalSales, u"20240910"_s, { { u"1100", 1000000 }, { u"4100", -1000000 } });
    // The cost of the 10,000.00 sale, 6,500.00, is recorded in its own account against inventory.
    b->entryOf(JournalGeneral, u"20240910"_s, { { u"5100", 650000 }, { u"1300", -650000 } });
    b->entryOf(JournalPurchases, u"20240912"_s, { { u"1300", 500000 }, { u"2100", -500000 } });
    // Wages of 2,200.00 against a budget of 2,000.00, so actual exceeds budget by 200.00.
    b->entryOf(JournalCashPayments, u"20240915"_s, { { u"6100", 220000 }, { u"1100", -220000 } });
    b->entryOf(JournalCashPayments, u"20240916"_s, { { u"6200", 45000 }, { u"1100", -45000 } });
    b->entryOf(JournalCashPayments, u"20240920"_s, { { u"3200", 80000 }, { u"1100", -80000 } });
    return b;
}

} // namespace corvana::testing
