// Helpers of the data-file tests.
#include "tests/datafile/DataFileTestSupport.h"

#include "tests/support/TestPaths.h"

#include "data/DataFileCodec.h"
#include "data/Defaults.h"
#include "tests/support/CaseTrace.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace corvana::testing
{

// Each host call is logged to calls, so a test can check the order of busy, prompt and
// payroll-only notifications.
void RecordedHost::setBusy(bool on)
{
    calls.append(on ? QStringLiteral("busy") : QStringLiteral("idle"));
}

// The prompt is counted and logged before the answer is checked; when nameAnswer holds no value
// the prompt counts as cancelled and name is left untouched.
bool RecordedHost::promptUserName(RunState&, QString& name)
{
    ++prompts;
    calls.append(QStringLiteral("promptUserName"));
    if (!nameAnswer)
        return false;
    name = *nameAnswer;
    return true;
}

// Logs which payroll-only mode was applied, so tests can tell a call with false apart from no
// call.
void RecordedHost::applyPayrollOnly(bool payrollOnly)
{
    calls.append(payrollOnly ? QStringLiteral("payrollOnly") : QStringLiteral("notPayrollOnly"));
}

// CORVANA_DATAFILE_FIXTURES must expand to a string literal, since it is joined to "/" by literal
// concatenation at compile time.
QString fixturePath(const QString& name)
{
    return QStringLiteral(CORVANA_DATAFILE_FIXTURES "/") + name;
}

// A missing fixture gives an empty array, because readFile returns one on any open failure.
QByteArray fixtureBytes(const QString& name)
{
    return readFile(fixturePath(name));
}

// A file that cannot be opened records a non-fatal test failure rather than stopping the test, and
// the path is returned either way; QFile closes the file when f leaves scope.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        ADD_FAILURE() << "cannot write " << path.toStdString();
    f.write(bytes);
    return path;
}

// An unreadable file and an empty file both give an empty array, so callers cannot tell them apart
// from the result.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Builds a company with every section the data file carries holding non-default values, including
// names outside Latin-1, so that writing and reading back can be checked field by field with
// expectSameCompany. ClearAllData runs first so that nothing from makeAppState's defaults leaks
// in, then the class ranges are set before anything else.
std::unique_ptr<AppState> filledCompany()
{
    auto state = makeAppState();
    CompanyData& c = state->company;
    RunState& run = state->run;
    ClearAllData(c, run);
    CompanySetup& s = c.Setup;
    SetDefaultClassRanges(c);

    c.RunDate = QStringLiteral("03/15/08");
    c.ClosingDate = QStringLiteral("12/31/07");
    c.UserName = QStringLiteral("Ann Student");
    c.CompanyName = QStringLiteral("Harbor Supply Co.");
    c.ProblemName = QStringLiteral("Problem 12-3");
    s.PrintAPChecks = 1;
    s.PrintPayrollChecks = 1;
    s.OrganizationCode = Corporation;
    s.BusinessTypeCode = MerchandisingWithCostAccount;
    s.DepartmentCount = 2;
    s.AccountingSystemCode = StandardFiscal;
    c.ProblemCode = 15;
    c.ProblemHelpRef = QStringLiteral("prob12/Getting started");
    c.JournalTab = 3;
    s.Subtotals[1] = { QString(), QStringLiteral("1100"), QStringLiteral("1399"), QStringLiteral("Current Assets") };
    s.Subtotals[10] = { QString(), QStringLiteral("6000"), QStringLiteral("6999"), QStringLiteral("Operating") };
    // Twelve entries, copied to slots 1 through RequiredAccountCount from index i - 1, so
    // RequiredAccountCount must not exceed 12; the empty strings leave those slots blank.
    const char* required[] = { "1100", "1200", "1300", "1310", "", "2100", "3100", "3200", "", "3300", "3310", "" };
    for (int i = 1; i <= RequiredAccountCount; ++i)
        s.RequiredAccounts[i] = QString::fromLatin1(required[i - 1]);
    s.AppropriationAccounts[1] = QStringLiteral("3150");

    struct A {
        const char* number;
        const char* title;
        const char* dept;
        int64_t begin, balance, pre, budget;
    };
    // Amounts are in cents, with credit balances negative, for example -33000 for Accounts
    // Payable.
    const A accounts[] = {
        { "1100", "Cash", " ", 100000, 512550, 0, 0 },
        { "1200", "Accounts Receivable", " ", 0, 107000, 0, 0 },
        { "1300", "Merchandise Inventory", "1", 50000, 50000, 0, 0 },
        { "2100", "Accounts Payable", " ", -25000, -33000, 0, 0 },
        { "2300", "Sales Tax Payable", " ", 0, -7000, 0, 0 },
        { "3100", "Retained Earnings", " ", -125000, -125000, -120000, 0 },
        { "4100", "Sales", "2", 0, -100000, 0, -900000 },
        { "5100", "Cost of Merchandise Sold", "2", 0, 60000, 0, 540000 },
    };
    // The count must match the eight rows of accounts, since the loop reads accounts[i - 1] up to
    // AccountCount().
    c.Accounts.setCount(8);
    for (int i = 1; i <= c.AccountCount(); ++i) {
        const A& a = accounts[i - 1];
        Account& t = c.Accounts[i];
        t.Number = QString::fromLatin1(a.number);
        t.Title = QString::fromLatin1(a.title);
        t.Department = QString::fromLatin1(a.dept);
        t.BeginningBalance = Money::fromCents(a.begin);
        t.Balance = Money::fromCents(a.balance);
        t.PreClosingBalance = Money::fromCents(a.pre);
        t.Budget = Money::fromCents(a.budget);
    }
    c.Vendors.setCount(2);
    c.Vendors[1]
        = { QStringLiteral("V1"), QStringLiteral("Brook Mills"), Money::fromCents(-25000), Money::fromCents(-33000) };
    c.Vendors[2] = { QStringLiteral("V2"), QStringLiteral("Cedar & Sons, \u00C9tablis"), Money(), Money() };
    c.Customers.setCount(3);
    c.Customers[1] = { QStringLiteral("C1"), QStringLiteral("Anchor Cafe"), Money(), Money::fromCents(107000) };
    c.Customers[2] = { QStringLiteral("C2"), QStringLiteral("bayside inn"), Money(), Money() };
    c.Customers[3]
        = { QStringLiteral("C3"), QStringLiteral("Zenith \u20AC Ltd"), Money::fromCents(500), Money::fromCents(500) };

    struct L {
        int journal, entry;
        const char* date;
        const char* ref;
        const char* name;
        const char* account;
        int64_t cents;
    };
    // Each entry balances: entry 1 is 107000 - 100000 - 7000 = 0 and entry 2 is 25000 - 25000 = 0.
    // The name appears only on the first line of an entry.
    const L lines[] = {
        { JournalSales, 1, "20080305", "S101", "Anchor Cafe", "1200", 107000 },
        { JournalSales, 1, "20080305", "S101", "", "4100", -100000 },
        { JournalSales, 1, "20080305", "S101", "", "2300", -7000 },
        { JournalCashPayments, 2, "20080310", "C55", "Brook Mills", "2100", 25000 },
        { JournalCashPayments, 2, "20080310", "C55", "", "1100", -25000 },
    };
    c.JournalLines.setCount(5);
    for (int i = 1; i <= c.JournalLineCount(); ++i) {
        const L& l = lines[i - 1];
        JournalLine& t = c.JournalLines[i];
        t.Journal = static_cast<Integer>(l.journal);
        t.EntryNumber = static_cast<Integer>(l.entry);
        t.Date = QString::fromLatin1(l.date);
        t.Reference = QString::fromLatin1(l.ref);
        t.Name = QString::fromLatin1(l.name);
        t.AccountNumber = QString::fromLatin1(l.account);
        t.Amount = Money::fromCents(l.cents);
    }
    c.TotalRevenueBudget = Money::fromCents(900000);
    c.CostOfSalesBudget = Money::fromCents(540000);

    c.Employees.setCount(2);
    for (int i = 1; i <= 2; ++i) {
        Employee& e = c.Employees[i];
        e.Number = QString::number(i);
        e.Name = i == 1 ? QStringLiteral("Jordan Lee") : QStringLiteral("Casey Moreno");
        e.SocialSecurityNumber = QStringLiteral("123-45-678") + QString::number(i);
        e.MaritalStatus = static_cast<Integer>(i);
        e.PayPeriods = 26;
        // Employee 1 gets 2 allowances and employee 2 gets 3; only employee 1 has a salary and
        // only employee 2 an hourly rate, so both zero and non-zero amounts are written.
        e.Allowances = static_cast<Integer>(i + 1);
        e.AccountNumber = QStringLiteral("6100");
        e.Address = QStringLiteral("%1 Harbor Road").arg(i * 10);
        e.CityStateZip = QStringLiteral("Bayport, ME 04000");
        e.Salary = i == 1 ? Money::fromCents(150000) : Money();
        e.HourlyRate = i == 2 ? Money::fromCents(1575) : Money();
        // These two rates are set through raw values rather than cents, so the file must keep the
        // raw value exactly.
        e.PieceRate = Money::fromRaw(2500);
        e.CommissionPercent = Money::fromRaw(12500);
    }
    // Slot i gets 2100 + 10i, for example 2110 for slot 1; slot 12 is overwritten later with 2225.
    for (int i = 1; i <= PayrollAccountCount; ++i)
        s.PayrollAccounts[i] = QString::number(2100 + i * 10);
    c.FixedAssets.setCount(2);
    c.FixedAssets[1] = { QStringLiteral("1"), QStringLiteral("Delivery Van"), QStringLiteral("01/15/06"), StraightLine,
        5, Money::fromCents(2500000), Money::fromCents(300000), QStringLiteral("1510"), QStringLiteral("6500") };
    c.FixedAssets[2] = { QStringLiteral("2"), QStringLiteral("Shelving"), QStringLiteral("07/01/07"), Macrs, 7,
        Money::fromCents(480000), Money(), QStringLiteral("1520"), QStringLiteral("6510") };
    c.PayrollTransactions.setCount(2);
    for (int i = 1; i <= 2; ++i) {
        PayrollTransaction& t = c.PayrollTransactions[i];
        t.EmployeeNumber = QString::number(i);
        t.CheckNumber = QString::number(1000 + i);
        t.Date = QStringLiteral("03/14/08");
        t.GrossPay = Money::fromCents(150000 + i);
        t.FederalTax = Money::fromCents(15000);
        t.StateTax = Money::fromCents(4000);
        t.SocialSecurityTax = Money::fromCents(9300);
        t.MedicareTax = Money::fromCents(2175);
        t.Deduction1 = Money::fromCents(1000);
        t.Deduction2 = Money::fromCents(500);
        // One raw unit, the smallest amount above zero, to check that the value survives the write
        // and read exactly.
        t.Deduction3 = Money::fromRaw(1);
        t.Salary = Money::fromCents(150000);
        t.RegularHours = Money::fromUnits(80);
        t.OvertimeHours = Money::fromRaw(25000);
        t.DoubleTimeHours = Money::fromUnits(1);
        t.EmployeeSutaTax = Money::fromCents(150);
        t.CityTax = Money::fromCents(375);
    }

    // Bank reconciliation amounts are kept as formatted text with thousands separators, not as
    // Money.
    c.BankRec.BankRecAmounts[BrCheckbookBalance] = QStringLiteral("5,125.50");
    c.BankRec.BankRecAmounts[BrBankCharge1] = QStringLiteral("12.00");
    c.BankRec.BankRecAmounts[BrBankBalance] = QStringLiteral("5,300.00");
    // Outstanding checks are fixed-layout text lines; expectSameCompany compares them only up to
    // the first blank one.
    c.BankRec.OutstandingChecks[1] = QStringLiteral("  C55   03/10/08     250.00");
    c.BankRec.OutstandingChecks[2] = QStringLiteral("  C56   03/12/08      12.50");
    c.BankRec.JournalChecks.setCount(2);
    c.BankRec.JournalChecks[1] = QStringLiteral("  C55   03/10/08     250.00");
    c.BankRec.JournalChecks[2] = QStringLiteral("  C56   03/12/08      12.50");

    c.InventoryItems.setCount(2);
    for (int i = 1; i <= 2; ++i) {
        InventoryItem& it = c.InventoryItems[i];
        it.StockNumber = QStringLiteral("A10") + QString::number(i);
        it.Description = i == 1 ? QStringLiteral("Blue Widget") : QStringLiteral("Red Gadget");
        it.Unit = QStringLiteral("EA");
        it.ReorderPoint = 5;
        it.RetailPrice = Money::fromCents(1250 * i);
        it.OnHand = static_cast<Integer>(20 - i);
        it.OnOrder = static_cast<Integer>(i);
        it.QuantitySold = static_cast<Integer>(3 * i);
        it.SalesAmount = Money::fromCents(3750 * i);
        it.OpeningUnitCost = Money::fromCents(800);
        it.LastCost = Money::fromCents(825);
        it.OpeningQuantity = Money::fromUnits(10);
    }
    c.InventoryTransactions.setCount(2);
    // Both transactions are marked FromFile and counted as saved, because expectSameCompany
    // compares only the transactions flagged FromFile.
    c.SavedInventoryTransactionCount = 2;
    for (int i = 1; i <= 2; ++i) {
        InventoryTransaction& t = c.InventoryTransactions[i];
        t.StockNumber = QStringLiteral("A10") + QString::number(i);
        t.Reference = QStringLiteral("S9") + QString::number(i);
        // The concatenation gives dates 19900201 and 19900202.
        t.Date = QStringLiteral("1990020") + QString::number(i);
        t.QuantitySold = static_cast<Integer>(i);
        t.UnitPrice = Money::fromCents(1250);
        t.QuantityOrdered = 0;
        t.QuantityReceived = static_cast<Integer>(i - 1);
        t.UnitCost = Money::fromCents(800);
        t.FromFile = true;
    }

    // Even journals show the general columns (-1) and odd ones hide them (0); journal 0 has no
    // offset and no columns, while journal j has j credit columns with accounts 4000 + 100k, so
    // journal 3 gets 4100, 4200 and 4300.
    for (int j = 0; j < SpecialJournalCount; ++j) {
        SpecialJournal& sj = s.SpecialJournals[j];
        sj.IncludeGeneralColumns = j % 2 ? 0 : -1;
        sj.OffsetAccount = j ? QStringLiteral("1100") : QString();
        sj.OffsetHeading1 = j ? QStringLiteral("Cash") : QString();
        sj.OffsetHeading2 = j ? QStringLiteral("Debit") : QString();
        sj.OffsetSide = j ? 1 : 0;
        sj.Columns.setCount(j);
        for (int k = 1; k <= j; ++k)
            sj.Columns[k]
                = { QStringLiteral("Col%1").arg(k), QStringLiteral("Credit"), QString::number(4000 + k * 100), -1 };
    }
    // Slot 0 is left empty; expectSameCompany compares only slots 1 to 3.
    s.DeductionNames
        = { QString(), QStringLiteral("Union Dues"), QStringLiteral("Health Plan"), QStringLiteral("Savings") };
    s.FeatureFixedAssets = 1;
    s.FeaturePayroll = 1;
    s.FeatureInventory = 1;
    s.FeatureBudgets = 0;
    s.FeatureDrills = 1;
    c.OtherActivitiesTab = 2;
    c.MaintenanceTab = 4;
    c.DrillTab = 1;
    s.PayrollRates[11] = 0.0125;
    s.PayrollRates[12] = 0.004;
    s.EmployeeSutaAccount = QStringLiteral("2230");

    c.SalesInvoices.setCount(2);
    for (int i = 1; i <= 2; ++i) {
        Document& d = c.SalesInvoices[i];
        d.Number = QStringLiteral("S10") + QString::number(i);
        // The arg gives 03/05/08 for invoice 1 and 03/06/08 for invoice 2.
        d.Date = QStringLiteral("03/0%1/08").arg(i + 4);
        d.TaxPercent = Money::fromRaw(72500);
        d.Customer = QStringLiteral("Anchor Cafe");
        d.Terms = QStringLiteral("2/10, n/30");
        // Invoice i gets i lines, and line k has a quantity of 2k.
        d.Lines.setCount(static_cast<Integer>(i));
        for (int k = 1; k <= i; ++k)
            d.Lines[k] = { QStringLiteral("4100"), QStringLiteral("A10%1").arg(k), static_cast<Integer>(k * 2),
                Money::fromCents(1250) };
    }
    c.PurchaseOrders.setCount(1);
    c.PurchaseOrders[1].Number = QStringLiteral("PO-7");
    c.PurchaseOrders[1].Date = QStringLiteral("03/01/08");
    c.PurchaseOrders[1].Vendor = QStringLiteral("Brook Mills");
    c.PurchaseOrders[1].Terms = QStringLiteral("n/30");
    c.PurchaseOrders[1].Lines.setCount(1);
    c.PurchaseOrders[1].Lines[1] = { QStringLiteral("5100"), QStringLiteral("A101"), 10, Money::fromCents(800) };
    c.PurchaseInvoices.setCount(2);
    for (int i = 1; i <= 2; ++i) {
        Document& d = c.PurchaseInvoices[i];
        d.Number = QStringLiteral("V-%1").arg(i);
        d.PONumber = i == 1 ? QStringLiteral("PO-7") : QString();
        d.Date = QStringLiteral("03/0%1/08").arg(i + 1);
        d.Vendor = QStringLiteral("Brook Mills");
        d.Terms = QStringLiteral("n/30");
        d.Freight = Money::fromCents(1500 * i);
        d.Lines.setCount(1);
        // A quantity of -1 with free text in place of a stock number tests a line that is not an
        // inventory item.
        d.Lines[1] = { QStringLiteral("5100"), QStringLiteral("Free text line %1").arg(i), -1, Money::fromCents(825) };
    }

    // Overwrites the 2220 from the earlier loop, so this slot differs from the 2100 + 10i pattern.
    s.PayrollAccounts[12] = QStringLiteral("2225");
    c.TransactionSummary = true;
    c.InstructionsTop = 1200;
    c.InstructionsHeight = 3000;
    c.InstructionsLeft = 400;
    c.InstructionsWidth = 6015;
    c.GeneralJournalOnly = -1;
    c.MinutesWorked = 30;
    c.InstructionPage = QStringLiteral("prob12.htm");
    c.InstructionPageHasHints = Yes;
    s.PayrollOnly = 0;
    s.CostingMethodCode = Fifo;
    c.KeyFile = QStringLiteral("prob12.ky4");
    // A saved path inside the data itself, compared as plain text; no file is read from it.
    c.SavedFilePath = QStringLiteral("/home/ann/work/prob12.qz4");
    c.ClosingKeyFile = QStringLiteral("prob12c.ky4");
    c.ProblemText = QStringLiteral("Record the March transactions of Harbor Supply Co.\r\n"
                                   "Then prepare a trial balance, an income statement and a balance sheet.\r\n");
    return state;
}

// The result, the read state and the info land together in one ReadBack, so a test can inspect all
// three after a failed read.
ReadBack readBytes(const QByteArray& bytes, const QString& path, DataFileHost& host)
{
    ReadBack back;
    back.result = readDataFile(bytes, path, back.state->company, back.state->run, host, &back.info);
    return back;
}

// The user name is trimmed and encoded first; if encoding fails, a non-fatal failure is recorded
// and an empty name is written, so bytes are still produced. The minutes written are the company's
// own MinutesWorked.
QByteArray bytesOf(const CompanyData& company, const RunState& run)
{
    const auto stored = encodeUserName(trimBlanks(company.UserName));
    EXPECT_TRUE(stored.has_value());
    return writeDataFileBytes(company, run, company.MinutesWorked, stored.value_or(QString()));
}

// These macros assume the compared companies are named a and b in scope; the TEXT forms compare
// str() of fixed-text fields, and #field puts the field's name in the failure message.
#define SAME(field) EXPECT_EQ(a.field, b.field) << #field
#define SAME_TEXT(field) EXPECT_EQ(a.field.str(), b.field.str()) << #field
#define SAME_AT(field, i) EXPECT_EQ(a.field, b.field) << #field << " [" << (i) << "]"
#define SAME_TEXT_AT(field, i) EXPECT_EQ(a.field.str(), b.field.str()) << #field << " [" << (i) << "]"

// Every ASSERT_EQ below returns from this function on a count mismatch, so the sections after it
// go unchecked for that call.
void expectSameCompany(const CompanyData& a, const CompanyData& b)
{
    SAME(RunDate);
    SAME(ClosingDate);
    SAME(UserName);
    SAME(CompanyName);
    SAME(ProblemName);
    // The setup references are used further down for the special journals and the withholding
    // tables.
    const CompanySetup& sa = a.Setup;
    const CompanySetup& sb = b.Setup;
    SAME(Setup.PrintAPChecks);
    SAME(Setup.PrintPayrollChecks);
    SAME(Setup.OrganizationCode);
    SAME(Setup.BusinessTypeCode);
    SAME(Setup.DepartmentCount);
    SAME(Setup.AccountingSystemCode);
    SAME(ProblemCode);
    SAME(ProblemHelpRef);
    SAME(JournalTab);
    // Only classes 1 to ClassesUsed and subtotals 1 to SubtotalsShown are compared; later slots
    // may differ without failing.
    for (int i = 1; i <= ClassesUsed; ++i)
        SAME_AT(Setup.ClassRanges[i], i);
    SAME(Setup.ExtendedRanges);
    for (int i = 1; i <= SubtotalsShown; ++i)
        SAME_AT(Setup.Subtotals[i], i);
    SAME(Setup.RequiredAccounts);
    SAME(Setup.AppropriationAccounts);

    ASSERT_EQ(a.AccountCount(), b.AccountCount());
    for (int i = 1; i <= a.AccountCount(); ++i) {
        SAME_TEXT_AT(Accounts[i].Number, i);
        SAME_TEXT_AT(Accounts[i].Title, i);
        SAME_TEXT_AT(Accounts[i].Department, i);
        SAME_AT(Accounts[i].BeginningBalance, i);
        SAME_AT(Accounts[i].Balance, i);
        SAME_AT(Accounts[i].PreClosingBalance, i);
        SAME_AT(Accounts[i].Budget, i);
    }
    ASSERT_EQ(a.VendorCount(), b.VendorCount());
    for (int i = 1; i <= a.VendorCount(); ++i) {
        SAME_TEXT_AT(Vendors[i].Code, i);
        SAME_TEXT_AT(Vendors[i].Name, i);
        SAME_AT(Vendors[i].BeginningBalance, i);
        SAME_AT(Vendors[i].Balance, i);
    }
    ASSERT_EQ(a.CustomerCount(), b.CustomerCount());
    for (int i = 1; i <= a.CustomerCount(); ++i) {
        SAME_TEXT_AT(Customers[i].Code, i);
        SAME_TEXT_AT(Customers[i].Name, i);
        SAME_AT(Customers[i].BeginningBalance, i);
        SAME_AT(Customers[i].Balance, i);
    }
    ASSERT_EQ(a.JournalLineCount(), b.JournalLineCount());
    for (int i = 1; i <= a.JournalLineCount(); ++i) {
        SAME_AT(JournalLines[i].Journal, i);
        SAME_AT(JournalLines[i].EntryNumber, i);
        SAME_TEXT_AT(JournalLines[i].Date, i);
        SAME_TEXT_AT(JournalLines[i].Reference, i);
        SAME_TEXT_AT(JournalLines[i].Name, i);
        SAME_TEXT_AT(JournalLines[i].AccountNumber, i);
        SAME_AT(JournalLines[i].Amount, i);
    }
    SAME(TotalRevenueBudget);
    SAME(CostOfSalesBudget);

    ASSERT_EQ(a.EmployeeCount(), b.EmployeeCount());
    for (int i = 1; i <= a.EmployeeCount(); ++i) {
        SAME_TEXT_AT(Employees[i].Number, i);
        SAME_TEXT_AT(Employees[i].Name, i);
        SAME_TEXT_AT(Employees[i].SocialSecurityNumber, i);
        SAME_AT(Employees[i].MaritalStatus, i);
        SAME_AT(Employees[i].PayPeriods, i);
        SAME_AT(Employees[i].Allowances, i);
        SAME_TEXT_AT(Employees[i].AccountNumber, i);
        SAME_TEXT_AT(Employees[i].Address, i);
        SAME_TEXT_AT(Employees[i].CityStateZip, i);
        SAME_AT(Employees[i].Salary, i);
        SAME_AT(Employees[i].HourlyRate, i);
        SAME_AT(Employees[i].PieceRate, i);
        SAME_AT(Employees[i].CommissionPercent, i);
    }
    SAME(Setup.PayrollAccounts);
    ASSERT_EQ(a.FixedAssetCount(), b.FixedAssetCount());
    for (int i = 1; i <= a.FixedAssetCount(); ++i) {
        SAME_TEXT_AT(FixedAssets[i].Number, i);
        SAME_TEXT_AT(FixedAssets[i].Name, i);
        SAME_TEXT_AT(FixedAssets[i].DateAcquired, i);
        SAME_AT(FixedAssets[i].Method, i);
        SAME_AT(FixedAssets[i].UsefulLife, i);
        SAME_AT(FixedAssets[i].OriginalCost, i);
        SAME_AT(FixedAssets[i].SalvageValue, i);
        SAME_TEXT_AT(FixedAssets[i].AccumDeprAccount, i);
        SAME_TEXT_AT(FixedAssets[i].DeprExpenseAccount, i);
    }
    ASSERT_EQ(a.PayrollTransactionCount(), b.PayrollTransactionCount());
    for (int i = 1; i <= a.PayrollTransactionCount(); ++i) {
        const PayrollTransaction& x = a.PayrollTransactions[i];
        const PayrollTransaction& y = b.PayrollTransactions[i];
        EXPECT_EQ(x.EmployeeNumber.str(), y.EmployeeNumber.str()) << i;
        EXPECT_EQ(x.CheckNumber.str(), y.CheckNumber.str()) << i;
        EXPECT_EQ(x.Date.str(), y.Date.str()) << i;
        const Money mx[] = { x.GrossPay, x.FederalTax, x.StateTax, x.SocialSecurityTax, x.MedicareTax, x.Deduction1,
            x.Deduction2, x.Deduction3, x.Salary, x.RegularHours, x.OvertimeHours, x.DoubleTimeHours, x.EmployeeSutaTax,
            x.CityTax };
        const Money my[] = { y.GrossPay, y.FederalTax, y.StateTax, y.SocialSecurityTax, y.MedicareTax, y.Deduction1,
            y.Deduction2, y.Deduction3, y.Salary, y.RegularHours, y.OvertimeHours, y.DoubleTimeHours, y.EmployeeSutaTax,
            y.CityTax };
        for (int k = 0; k < 14; ++k)
            EXPECT_EQ(mx[k], my[k]) << "payroll " << i << " amount " << k;
    }
    // Bank reconciliation amounts are indexed from 0, unlike the tables above.
    for (int i = 0; i < BankRecAmountsUsed; ++i)
        SAME_AT(BankRec.BankRecAmounts[i], i);
    // The compare stops after the first line of a that is blank, so lines past a gap are not
    // checked.
    for (int i = 1; i <= MaxCheckLines; ++i) {
        SAME_AT(BankRec.OutstandingChecks[i], i);
        if (a.BankRec.OutstandingChecks[i].trimmed().isEmpty())
            break;
    }
    ASSERT_EQ(a.InventoryItemCount(), b.InventoryItemCount());
    for (int i = 1; i <= a.InventoryItemCount(); ++i) {
        SAME_TEXT_AT(InventoryItems[i].StockNumber, i);
        SAME_TEXT_AT(InventoryItems[i].Description, i);
        SAME_TEXT_AT(InventoryItems[i].Unit, i);
        SAME_AT(InventoryItems[i].ReorderPoint, i);
        SAME_AT(InventoryItems[i].RetailPrice, i);
        SAME_AT(InventoryItems[i].OnHand, i);
        SAME_AT(InventoryItems[i].OnOrder, i);
        SAME_AT(InventoryItems[i].QuantitySold, i);
        SAME_AT(InventoryItems[i].SalesAmount, i);
        SAME_AT(InventoryItems[i].OpeningUnitCost, i);
        SAME_AT(InventoryItems[i].LastCost, i);
        SAME_AT(InventoryItems[i].OpeningQuantity, i);
    }
    // The stored transactions, in their order; generated ones are not stored.
    QList<const InventoryTransaction*> ta, tb;
    // Transactions not flagged FromFile are skipped on both sides before the lists are compared by
    // position.
    for (int i = 1; i <= a.InventoryTransactionCount(); ++i) {
        if (a.InventoryTransactions[i].FromFile)
            ta.append(&a.InventoryTransactions[i]);
    }
    for (int i = 1; i <= b.InventoryTransactionCount(); ++i) {
        if (b.InventoryTransactions[i].FromFile)
            tb.append(&b.InventoryTransactions[i]);
    }
    ASSERT_EQ(ta.size(), tb.size());
    for (qsizetype i = 0; i < ta.size(); ++i) {
        EXPECT_EQ(ta[i]->StockNumber.str(), tb[i]->StockNumber.str()) << i;
        EXPECT_EQ(ta[i]->Reference, tb[i]->Reference) << i;
        EXPECT_EQ(ta[i]->Date.str(), tb[i]->Date.str()) << i;
        EXPECT_EQ(ta[i]->QuantitySold, tb[i]->QuantitySold) << i;
        EXPECT_EQ(ta[i]->UnitPrice, tb[i]->UnitPrice) << i;
        EXPECT_EQ(ta[i]->QuantityOrdered, tb[i]->QuantityOrdered) << i;
        EXPECT_EQ(ta[i]->QuantityReceived, tb[i]->QuantityReceived) << i;
        EXPECT_EQ(ta[i]->UnitCost, tb[i]->UnitCost) << i;
    }
    SAME(SavedInventoryTransactionCount);
    ASSERT_EQ(a.BankRec.JournalCheckCount(), b.BankRec.JournalCheckCount());
    for (int i = 1; i <= a.BankRec.JournalCheckCount(); ++i)
        SAME_AT(BankRec.JournalChecks[i], i);

    // Columns are compared only up to ColumnCount, so headings stored beyond the count are not
    // checked.
    for (int j = 0; j < SpecialJournalCount; ++j) {
        const SpecialJournal& x = sa.SpecialJournals[j];
        const SpecialJournal& y = sb.SpecialJournals[j];
        EXPECT_EQ(x.IncludeGeneralColumns, y.IncludeGeneralColumns) << "journal " << j;
        EXPECT_EQ(x.OffsetAccount, y.OffsetAccount) << "journal " << j;
        EXPECT_EQ(x.OffsetHeading1, y.OffsetHeading1) << "journal " << j;
        EXPECT_EQ(x.OffsetHeading2, y.OffsetHeading2) << "journal " << j;
        EXPECT_EQ(x.OffsetSide, y.OffsetSide) << "journal " << j;
        ASSERT_EQ(x.ColumnCount(), y.ColumnCount()) << "journal " << j;
        for (int k = 1; k <= x.ColumnCount(); ++k) {
            EXPECT_EQ(x.Columns[k].Heading1, y.Columns[k].Heading1) << j << "/" << k;
            EXPECT_EQ(x.Columns[k].Heading2, y.Columns[k].Heading2) << j << "/" << k;
            EXPECT_EQ(x.Columns[k].AccountNumber, y.Columns[k].AccountNumber) << j << "/" << k;
            EXPECT_EQ(x.Columns[k].Side, y.Columns[k].Side) << j << "/" << k;
        }
    }
    for (int i = 1; i <= 3; ++i)
        SAME_AT(Setup.DeductionNames[i], i);
    SAME(Setup.FeatureFixedAssets);
    SAME(Setup.FeaturePayroll);
    SAME(Setup.FeatureInventory);
    SAME(Setup.FeatureBudgets);
    SAME(Setup.FeatureDrills);
    SAME(OtherActivitiesTab);
    SAME(MaintenanceTab);
    SAME(DrillTab);
    // Each withholding row has four values, indexed 1 to 4.
    for (int k = 1; k <= TaxBracketRows; ++k) {
        for (int t = 1; t <= 4; ++t) {
            EXPECT_EQ(sa.FederalWithholding[k][t], sb.FederalWithholding[k][t]) << k << "," << t;
            EXPECT_EQ(sa.StateWithholding[k][t], sb.StateWithholding[k][t]) << k << "," << t;
        }
    }
    SAME(Setup.PayrollRates);

    for (DocumentKind kind : { DocSalesInvoice, DocPurchaseOrder, DocPurchaseInvoice }) {
        // The document kind is added to every failure message inside this loop.
        SCOPED_TRACE(kind);
        ASSERT_EQ(a.documents(kind).count(), b.documents(kind).count()) << "kind " << kind;
        for (int i = 1; i <= a.documents(kind).count(); ++i) {
            const Document& x = a.documents(kind)[i];
            const Document& y = b.documents(kind)[i];
            EXPECT_EQ(x.Number, y.Number);
            EXPECT_EQ(x.PONumber, y.PONumber);
            EXPECT_EQ(x.Date.str(), y.Date.str());
            EXPECT_EQ(x.TaxPercent, y.TaxPercent);
            EXPECT_EQ(x.Customer, y.Customer);
            EXPECT_EQ(x.Vendor, y.Vendor);
            EXPECT_EQ(x.Terms, y.Terms);
            // Freight is compared only for purchase invoices of problem 15, which is the problem
            // code filledCompany sets.
            if (a.ProblemCode == 15 && kind == DocPurchaseInvoice) {
                EXPECT_EQ(x.Freight, y.Freight);
            }
            ASSERT_EQ(x.LineCount(), y.LineCount());
            for (int k = 1; k <= x.LineCount(); ++k) {
                EXPECT_EQ(x.Lines[k].AccountNumber.str(), y.Lines[k].AccountNumber.str());
                EXPECT_EQ(x.Lines[k].Item, y.Lines[k].Item);
                EXPECT_EQ(x.Lines[k].Quantity, y.Lines[k].Quantity);
                EXPECT_EQ(x.Lines[k].Price, y.Lines[k].Price);
            }
        }
    }
    SAME(Setup.PayrollAccounts[12]);
    SAME(Setup.EmployeeSutaAccount);
    SAME(TransactionSummary);
    SAME(InstructionsTop);
    SAME(InstructionsHeight);
    SAME(InstructionsLeft);
    SAME(InstructionsWidth);
    SAME(GeneralJournalOnly);
    SAME(MinutesWorked);
    SAME(InstructionPage);
    SAME(InstructionPageHasHints);
    SAME(Setup.PayrollOnly);
    SAME(Setup.CostingMethodCode);
    SAME(KeyFile);
    SAME(SavedFilePath);
    SAME(ClosingKeyFile);
    // ProblemText is compared through text(), so the CR LF line breaks set in filledCompany must
    // be kept as they are.
    EXPECT_EQ(a.ProblemText.text(), b.ProblemText.text()) << "ProblemText";
}

} // namespace corvana::testing
