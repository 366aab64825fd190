// A small company with a record of every kind the explorer shows: accounts
// with debit, credit and zero balances, parties, journal entries of every
// journal, fixed assets, employees with payroll, stock items and documents.
#pragma once

#include "data/AppState.h"
#include "data/Defaults.h"

#include <QString>

namespace corvana::testing
{

using namespace Qt::StringLiterals;

// Appends one account and fills it through the element that append() yields. Balances and budgets
// are whole cents, so 495000 becomes 4950.00. A positive balance is a debit and a negative one a
// credit: the chart test expects 495000 in the debit column and -5000 as 50.00 in the credit
// column. Department and budget default to empty and zero.
inline void addAccount(CompanyData& c, const QString& number, const QString& title, int64_t balanceCents,
    const QString& department = QString(), int64_t budgetCents = 0)
{
    Account& a = *c.Accounts.append();
    a.Number = number;
    a.Title = title;
    a.Balance = Money::fromCents(balanceCents);
    a.Department = department;
    a.Budget = Money::fromCents(budgetCents);
}

// Appends one journal line. Lines that share the journal and entry numbers form one entry, and
// their order in the list matters to the party-column tests. Positive cents post a debit and
// negative cents a credit. The name is set only on the line that carries a vendor or customer.
inline void addLine(CompanyData& c, int journal, int entry, const QString& date, const QString& reference,
    const QString& account, int64_t cents, const QString& name = QString())
{
    JournalLine& l = *c.JournalLines.append();
    l.Journal = static_cast<Integer>(journal);
    l.EntryNumber = static_cast<Integer>(entry);
    l.Date = date;
    l.Reference = reference;
    l.AccountNumber = account;
    l.Amount = Money::fromCents(cents);
    l.Name = name;
}

// Appends to the list that c.documents(kind) returns and gives back the new document, so the
// caller can set fields the parameters do not cover, such as the order number, tax percent or
// terms.
inline Document& addDocument(CompanyData& c, DocumentKind kind, const QString& number, const QString& date,
    const QString& party, const QList<DocumentLine>& lines)
{
    Document& d = *c.documents(kind).append();
    d.Number = number;
    d.Date = date;
    // Only a sales invoice stores the party as customer; purchase orders and purchase invoices
    // store it as vendor.
    if (kind == DocSalesInvoice)
        d.Customer = party;
    else
        d.Vendor = party;
    // Lines keep the order given, which is the order the item's document lists show them in.
    for (const DocumentLine& line : lines)
        d.Lines.append(line);
    return d;
}

// Brace-initialises DocumentLine in its member order: account, item (stock number or free text),
// quantity, unit price in cents.
inline DocumentLine docLine(const QString& account, const QString& item, int quantity, int64_t priceCents)
{
    return { account, item, static_cast<Integer>(quantity), Money::fromCents(priceCents) };
}

// Fills state with the fixture company under the given accounting system (1
// or 2 standard, 3 or 4 voucher).
inline void fillExplorerCompany(AppState& state, int accountingSystem)
{
    CompanyData& c = state.company;
    // Starts from an empty company, so calling this twice on one state does not double the
    // records.
    ClearAllData(c, state.run);
    c.Setup.AccountingSystemCode = accountingSystem;
    // Two departments, matching the department codes 1 and 2 set on the sales, purchases and rent
    // accounts below.
    c.Setup.DepartmentCount = 2;
    // The cash, receivable and payable numbers are the accounts that the party counts key on: the
    // vendor count is of lines posted to the payable account.
    c.Setup.RequiredAccounts[RaCash] = u"1100"_s;
    c.Setup.RequiredAccounts[RaAccountsReceivable] = u"1200"_s;
    c.Setup.RequiredAccounts[RaAccountsPayable] = u"2100"_s;
    c.CompanyName = u"Harbor Office Supply"_s;
    c.RunDate = u"03/31/08"_s;

    // Debit, credit and zero balances across twelve accounts. Two accounts carry budgets, one of
    // them negative, and the last three are zero.
    addAccount(c, u"1100"_s, u"Cash"_s, 495000);
    addAccount(c, u"1200"_s, u"Accounts Receivable"_s, 15000);
    addAccount(c, u"1300"_s, u"Merchandise Inventory"_s, 1234567, {}, 1500000);
    addAccount(c, u"1500"_s, u"Delivery Equipment"_s, 3000000);
    addAccount(c, u"1510"_s, u"Accum. Depr.--Delivery Eq."_s, -385700);
    addAccount(c, u"2100"_s, u"Accounts Payable"_s, -5000);
    addAccount(c, u"3100"_s, u"A. Owner, Capital"_s, -500000);
    addAccount(c, u"4100"_s, u"Sales"_s, -30000, u"1"_s, -2500000);
    addAccount(c, u"5100"_s, u"Purchases"_s, 15000, u"1"_s);
    addAccount(c, u"6100"_s, u"Rent Expense"_s, 0, u"2"_s, 120000);
    addAccount(c, u"6200"_s, u"Depreciation Expense"_s, 0);
    addAccount(c, u"6300"_s, u"Salary Expense"_s, 0);

    // Each vendor and customer is brace-initialised as number, name, an empty amount and a balance
    // in cents. Across the records the balance is negative, positive or zero.
    c.Vendors.append(Vendor { u"1"_s, u"Acme Supply"_s, Money(), Money::fromCents(-15000) });
    c.Vendors.append(Vendor { u"2"_s, u"Best Paper Co."_s, Money(), Money::fromCents(2500) });
    c.Vendors.append(Vendor { u"3"_s, u"Zenith Stationers"_s, Money(), Money() });
    c.Customers.append(Customer { u"1"_s, u"Carter Ltd."_s, Money(), Money::fromCents(10000) });
    // A name with an apostrophe and an ampersand, for the printed texts.
    c.Customers.append(Customer { u"2"_s, u"Dana's Shop & Co."_s, Money(), Money::fromCents(-2500) });

    // Opening balances, a purchase, a payment with the payable line before
    // the cash line, a sale, a receipt with the receivable line after the
    // cash line, a general entry with a zero line, and a drill entry.
    addLine(c, JournalOpeningBalance, 1, u"20080301"_s, u"Bal."_s, u"1100"_s, 500000);
    // Both opening-balance lines share entry 1, so the entry balances to zero.
    addLine(c, JournalOpeningBalance, 1, u"20080301"_s, u"Bal."_s, u"3100"_s, -500000);
    addLine(c, JournalPurchases, 2, u"20080302"_s, u"P101"_s, u"5100"_s, 15000);
    addLine(c, JournalPurchases, 2, u"20080302"_s, u"P101"_s, u"2100"_s, -15000, u"Acme Supply"_s);
    addLine(c, JournalCashPayments, 3, u"20080305"_s, u"C201"_s, u"2100"_s, 10000, u"Acme Supply"_s);
    addLine(c, JournalCashPayments, 3, u"20080305"_s, u"C201"_s, u"1100"_s, -10000);
    addLine(c, JournalSales, 4, u"20080306"_s, u"S301"_s, u"1200"_s, 30000, u"Carter Ltd."_s);
    addLine(c, JournalSales, 4, u"20080306"_s, u"S301"_s, u"4100"_s, -30000);
    addLine(c, JournalCashReceipts, 5, u"20080308"_s, u"R401"_s, u"1100"_s, 20000);
    addLine(c, JournalCashReceipts, 5, u"20080308"_s, u"R401"_s, u"1200"_s, -20000, u"Carter Ltd."_s);
    addLine(c, JournalGeneral, 6, u"20080310"_s, u"G1"_s, u"6100"_s, 0);
    addLine(c, JournalGeneral, 6, u"20080310"_s, u"G1"_s, u"1100"_s, 0);
    // The drill entry posts to the payable account with a vendor name, which makes three payable
    // lines in all, alongside the purchase and the payment.
    addLine(c, JournalAccountingEquation, 7, u"20080312"_s, u"Act.Equ."_s, u"1100"_s, -15000);
    addLine(c, JournalAccountingEquation, 7, u"20080312"_s, u"Act.Equ."_s, u"2100"_s, 15000, u"Best Paper Co."_s);

    // Two assets with different methods and lives. Only the first has a salvage value. Both name
    // the same accumulated-depreciation and expense accounts.
    FixedAsset& truck = *c.FixedAssets.append();
    truck = { u"1"_s, u"Delivery Truck"_s, u"01/15/06"_s, DoubleDecliningBalance, 7, Money::fromCents(3000000),
        Money::fromCents(300000), u"1510"_s, u"6200"_s };
    FixedAsset& desk = *c.FixedAssets.append();
    desk = { u"2"_s, u"Office Desk"_s, u"07/01/07"_s, Macrs, 10, Money::fromCents(120000), Money(), u"1510"_s,
        u"6200"_s };

    // Three employees: an hourly married one with 26 pay periods, a salaried single one with 12,
    // and an hourly one with 52 periods, no address and no payroll transactions.
    Employee& ann = *c.Employees.append();
    ann.Number = u"1"_s;
    ann.Name = u"Ann Baker"_s;
    ann.Address = u"12 Elm Street"_s;
    ann.CityStateZip = u"Springfield, IL 62701"_s;
    ann.SocialSecurityNumber = u"123-45-6789"_s;
    ann.MaritalStatus = Married;
    ann.PayPeriods = 26;
    ann.Allowances = 2;
    ann.AccountNumber = u"6300"_s;
    ann.HourlyRate = Money::fromCents(1550);
    Employee& carl = *c.Employees.append();
    carl.Number = u"2"_s;
    carl.Name = u"Carl Diaz"_s;
    carl.Address = u"4 Oak Lane"_s;
    carl.CityStateZip = u"Springfield, IL 62704"_s;
    carl.SocialSecurityNumber = u"987-65-4321"_s;
    carl.MaritalStatus = Single;
    carl.PayPeriods = 12;
    carl.AccountNumber = u"6300"_s;
    carl.Salary = Money::fromCents(250000);
    Employee& eve = *c.Employees.append();
    eve.Number = u"3"_s;
    eve.Name = u"Eve Fox"_s;
    eve.MaritalStatus = Single;
    eve.PayPeriods = 52;
    eve.AccountNumber = u"6300"_s;
    eve.HourlyRate = Money::fromCents(900);

    PayrollTransaction& p1 = *c.PayrollTransactions.append();
    p1.EmployeeNumber = u"1"_s;
    p1.CheckNumber = u"501"_s;
    p1.Date = u"03/14/08"_s;
    // fromUnits(80) gives 80.00 hours, while fromCents(250) gives 2.50 overtime hours.
    p1.RegularHours = Money::fromUnits(80);
    p1.OvertimeHours = Money::fromCents(250);
    p1.GrossPay = Money::fromCents(129813);
    p1.FederalTax = Money::fromCents(12300);
    p1.StateTax = Money::fromCents(3894);
    // The city tax of 1234.50 is wider than the other amounts, so the payroll list must give it a
    // wider column.
    p1.CityTax = Money::fromCents(123450);
    p1.SocialSecurityTax = Money::fromCents(8048);
    p1.MedicareTax = Money::fromCents(1882);
    p1.Deduction1 = Money::fromCents(2500);
    p1.EmployeeSutaTax = Money::fromCents(65);
    PayrollTransaction& p2 = *c.PayrollTransactions.append();
    p2.EmployeeNumber = u"2"_s;
    p2.CheckNumber = u"502"_s;
    p2.Date = u"03/14/08"_s;
    p2.Salary = Money::fromCents(250000);
    p2.GrossPay = Money::fromCents(250000);
    p2.FederalTax = Money::fromCents(31250);
    p2.SocialSecurityTax = Money::fromCents(15500);
    p2.MedicareTax = Money::fromCents(3625);
    p2.Deduction3 = Money::fromCents(1000);
    PayrollTransaction& p3 = *c.PayrollTransactions.append();
    // Copies every field of the first transaction, so the first employee has two checks with the
    // same hours and pay. Only the check number and date change, and overtime and city tax are
    // cleared.
    p3 = p1;
    p3.CheckNumber = u"503"_s;
    p3.Date = u"03/28/08"_s;
    p3.OvertimeHours = Money();
    p3.CityTax = Money();

    // Captures c by reference, so each call appends to this company's stock list.
    const auto addItem = [&c](const QString& number, const QString& description, const QString& unit, int reorder,
                             int64_t retail, int onHand, int onOrder, int sold, int64_t sales, int64_t lastCost) {
        InventoryItem& it = *c.InventoryItems.append();
        it.StockNumber = number;
        it.Description = description;
        it.Unit = unit;
        it.ReorderPoint = static_cast<Integer>(reorder);
        it.RetailPrice = Money::fromCents(retail);
        it.OnHand = static_cast<Integer>(onHand);
        it.OnOrder = static_cast<Integer>(onOrder);
        it.QuantitySold = static_cast<Integer>(sold);
        it.SalesAmount = Money::fromCents(sales);
        it.LastCost = Money::fromCents(lastCost);
    };
    // Stock items cover sales with a reorder point, a negative on-hand quantity with units on
    // order, and an item that is all zeros and appears on no document.
    addItem(u"10001"_s, u"Copy Paper"_s, u"BX"_s, 5, 2500, 12, 0, 40, 100000, 1875);
    addItem(u"10002"_s, u"Toner Cartridge"_s, u"EA"_s, 2, 6000, -1, 4, 3, 18000, 4500);
    addItem(u"10003"_s, u"Staples"_s, u"BX"_s, 0, 0, 0, 0, 0, 0, 0);

    // The first stock number has blanks around it; the document lists trim it when matching
    // against the item.
    addDocument(c, DocPurchaseOrder, u"PO1"_s, u"03/02/08"_s, u"Acme Supply"_s,
        { docLine(u"5100"_s, u" 10001 "_s, 10, 1875), docLine(u"5100"_s, u"10002"_s, 4, 4500) });
    // This order has a party padded with blanks, a zero price, a line for a non-stock text, and a
    // zero quantity. It gives the first item two lines on one order.
    addDocument(c, DocPurchaseOrder, u"PO2"_s, u"03/09/08"_s, u"  Best Paper Co.  "_s,
        { docLine(u"5100"_s, u"10001"_s, 5, 0), docLine(u"5100"_s, u"Freight in"_s, 1, 1200),
            docLine(u"5100"_s, u"10001"_s, 0, 1900) });
    Document& pi = addDocument(
        c, DocPurchaseInvoice, u"PI1"_s, u"03/04/08"_s, u"Acme Supply"_s, { docLine(u"5100"_s, u"10001"_s, 10, 1875) });
    // Links the invoice to the first purchase order by number.
    pi.PONumber = u"PO1"_s;
    Document& si = addDocument(c, DocSalesInvoice, u"101"_s, u"03/06/08"_s, u" Carter Ltd. "_s,
        { docLine(u"4100"_s, u"10001"_s, 12, 2500), docLine(u"4100"_s, u"10002"_s, -1, 6000) });
    // fromCents(600) makes a tax percent of 6.00; the second invoice leaves it at zero, which the
    // list shows as blanks.
    si.TaxPercent = Money::fromCents(600);
    si.Terms = u"2/10, n/30"_s;
    Document& si2 = addDocument(c, DocSalesInvoice, u"102"_s, u"03/20/08"_s, u"Dana's Shop & Co."_s,
        { docLine(u"4100"_s, u"10001"_s, 1, 2500) });
    si2.Terms = u"n/30"_s;
}

// Returns the state as an owning pointer, so a test keeps the company alive while it reads
// state->company.
inline std::unique_ptr<AppState> explorerCompany(int accountingSystem)
{
    auto state = makeAppState();
    fillExplorerCompany(*state, accountingSystem);
    return state;
}

} // namespace corvana::testing
