// A company filled to every table's limit, for the benchmarks.
#pragma once

#include "data/AppState.h"
#include "data/Defaults.h"

#include <memory>

namespace corvana::bench
{

// Returns a new state that the caller owns. It is cleared, given the default class ranges, and
// then each table is filled to its limit. Tables are set to a count with setCount and then written
// by index from 1 up to that count.
inline std::unique_ptr<AppState> fullCompany()
{
    auto state = makeAppState();
    CompanyData& c = state->company;
    ClearAllData(c, state->run);
    SetDefaultClassRanges(c);
    c.UserName = QStringLiteral("Benchmark Student");
    c.CompanyName = QStringLiteral("Full Tables Co.");
    c.ProblemCode = 15;
    c.Accounts.setCount(MaxAccounts);
    // Account numbers go up in steps of ten, so i = 3 gives "1030" with a balance of 370,368
    // cents. Journal lines and other tables below refer back to these numbers.
    for (int i = 1; i <= MaxAccounts; ++i) {
        Account& a = c.Accounts[i];
        a.Number = QString::number(1000 + i * 10);
        a.Title = QStringLiteral("Account number %1").arg(i);
        a.Balance = Money::fromCents(123456 * i);
        a.Budget = Money::fromCents(1000 * i);
    }
    c.Vendors.setCount(MaxVendors);
    // Names are padded to three digits, so i = 7 gives "Vendor 007". Vendor balances are negative
    // (-500 × i cents), while customer balances below are positive (700 × i cents).
    for (int i = 1; i <= MaxVendors; ++i)
        c.Vendors[i] = { QString::number(i), QStringLiteral("Vendor %1").arg(i, 3, 10, QChar(u'0')), Money(),
            Money::fromCents(-500 * i) };
    c.Customers.setCount(MaxCustomers);
    for (int i = 1; i <= MaxCustomers; ++i)
        c.Customers[i] = { QString::number(i), QStringLiteral("Customer %1").arg(i, 3, 10, QChar(u'0')), Money(),
            Money::fromCents(700 * i) };
    c.JournalLines.setCount(MaxJournalLines);
    for (int i = 1; i <= MaxJournalLines; ++i) {
        JournalLine& l = c.JournalLines[i];
        l.Journal = JournalGeneral;
        l.EntryNumber = static_cast<Integer>((i + 1) / 2);
        // The day cycles through 01 to 28: i = 27 gives "20080328" and i = 28 gives "20080301".
        // The account index 1 + i % MaxAccounts always stays within 1..MaxAccounts.
        l.Date = QStringLiteral("200803%1").arg(1 + i % 28, 2, 10, QChar(u'0'));
        l.Reference = QStringLiteral("R%1").arg(i);
        l.AccountNumber = c.Accounts[1 + i % MaxAccounts].Number;
        l.Amount = Money::fromCents(i % 2 ? 10000 : -10000);
    }
    c.Employees.setCount(MaxEmployees);
    for (int i = 1; i <= MaxEmployees; ++i) {
        Employee& e = c.Employees[i];
        e.Number = QString::number(i);
        e.Name = QStringLiteral("Employee %1").arg(i);
        e.Address = QStringLiteral("%1 Main Street").arg(i);
        e.Salary = Money::fromCents(150000);
    }
    c.FixedAssets.setCount(MaxFixedAssets);
    for (int i = 1; i <= MaxFixedAssets; ++i) {
        c.FixedAssets[i].Number = QString::number(i);
        c.FixedAssets[i].Name = QStringLiteral("Asset %1").arg(i);
        c.FixedAssets[i].DateAcquired = QStringLiteral("01/15/06");
        c.FixedAssets[i].OriginalCost = Money::fromCents(1000000);
    }
    c.PayrollTransactions.setCount(MaxPayrollTransactions);
    for (int i = 1; i <= MaxPayrollTransactions; ++i) {
        PayrollTransaction& t = c.PayrollTransactions[i];
        // 1 + i % MaxEmployees stays within 1..MaxEmployees, so each check names an employee
        // number set above.
        t.EmployeeNumber = QString::number(1 + i % MaxEmployees);
        t.CheckNumber = QString::number(1000 + i);
        t.Date = QStringLiteral("03/14/08");
        t.GrossPay = Money::fromCents(150000);
        t.FederalTax = Money::fromCents(15000);
    }
    for (int i = 1; i < MaxCheckLines; ++i)
        c.BankRec.OutstandingChecks[i] = QStringLiteral("  %1  03/10/08     250.00").arg(i);
    c.BankRec.JournalChecks.setCount(MaxCheckLines);
    for (int i = 1; i <= MaxCheckLines; ++i)
        c.BankRec.JournalChecks[i] = QStringLiteral("  %1  03/10/08     250.00").arg(i);
    c.InventoryItems.setCount(MaxInventoryItems);
    for (int i = 1; i <= MaxInventoryItems; ++i) {
        c.InventoryItems[i].StockNumber = QString::number(10000 + i);
        c.InventoryItems[i].Description = QStringLiteral("Item %1").arg(i);
        c.InventoryItems[i].RetailPrice = Money::fromCents(1250);
    }
    c.InventoryTransactions.setCount(MaxInventoryTransactions);
    // The saved count equals the table's count, and every row is marked FromFile.
    c.SavedInventoryTransactionCount = MaxInventoryTransactions;
    for (int i = 1; i <= MaxInventoryTransactions; ++i) {
        InventoryTransaction& t = c.InventoryTransactions[i];
        // Item stock numbers run from 10001 to 10000 + MaxInventoryItems. 10001 + i %
        // MaxInventoryItems covers exactly that range, so each transaction names an existing item.
        t.StockNumber = QString::number(10001 + i % MaxInventoryItems);
        t.Reference = QStringLiteral("S%1").arg(i);
        t.Date = QStringLiteral("19900301");
        t.QuantitySold = 1;
        t.FromFile = true;
    }
    // Every special journal gets MaxSpecialColumns columns, numbered from "5001" upward.
    for (int j = 0; j < SpecialJournalCount; ++j) {
        c.Setup.SpecialJournals[j].Columns.setCount(MaxSpecialColumns);
        for (int k = 1; k <= MaxSpecialColumns; ++k)
            c.Setup.SpecialJournals[j].Columns[k]
                = { QStringLiteral("Head"), QStringLiteral("Debit"), QString::number(5000 + k), 1 };
    }
    // Sales invoices, purchase orders and purchase invoices each get MaxDocuments documents, and
    // each document gets MaxDocumentLines lines.
    for (DocumentKind kind : { DocSalesInvoice, DocPurchaseOrder, DocPurchaseInvoice }) {
        c.documents(kind).setCount(MaxDocuments);
        for (int i = 1; i <= MaxDocuments; ++i) {
            Document& d = c.documents(kind)[i];
            d.Number = QStringLiteral("D%1").arg(i);
            d.Date = QStringLiteral("03/05/08");
            d.Customer = QStringLiteral("Customer 001");
            d.Vendor = QStringLiteral("Vendor 001");
            d.Lines.setCount(MaxDocumentLines);
            for (int k = 1; k <= MaxDocumentLines; ++k)
                d.Lines[k] = { QStringLiteral("4100"), QString::number(10000 + k), 1, Money::fromCents(1250) };
            d.Freight = Money::fromCents(1500);
        }
    }
    // The problem text is 2,000 'x' characters.
    c.ProblemText = QString(2000, u'x');
    return state;
}

} // namespace corvana::bench
