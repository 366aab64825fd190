// The year-end purges: what each empties, keeps and rolls forward; the stock
// valuation by the latest receipts; and the opening-balance conversion.
#include "PeriodEndFixture.h"

#include "shell/periodend/OpeningBalance.h"
#include "shell/periodend/Purges.h"

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

// Sets up a company with two accounts, one vendor, one customer, a two-line check entry, an
// outstanding check, payroll records, employees, a fixed asset and one document of each kind. Each
// purge test can then see what is emptied, kept or carried forward.
struct PeriodEndPurge : CompanyFixture {
    void SetUp() override
    {
        c.Setup.RequiredAccounts[RaCash] = u"1100"_s;
        // The current balances of 900 and -300 differ from the beginning balance of 1000 set
        // below. This makes the journal purge's carry-forward visible: the beginning balance
        // becomes 900.
        addAccount(u"1100"_s, u"Cash"_s, "900");
        addAccount(u"2100"_s, u"Accounts Payable"_s, "-300");
        c.Accounts[1].BeginningBalance = money("1000");
        // Pre-closing balance and budget are given nonzero values so the tests can show the purges
        // leave them untouched.
        c.Accounts[1].PreClosingBalance = money("5");
        c.Accounts[1].Budget = money("7");
        c.Vendors.setCount(1);
        c.Vendors[1].Name = u"Acme"_s;
        c.Vendors[1].Balance = money("-300");
        c.Customers.setCount(1);
        c.Customers[1].Name = u"Best"_s;
        c.Customers[1].Balance = money("40");
        addJournalLine(u"20081201"_s, u"101"_s, u"2100"_s, "100", 1, JournalCashPayments);
        c.JournalLines[1].Name = u"Acme"_s;
        addJournalLine(u"20081201"_s, u"101"_s, u"1100"_s, "-100", 1, JournalCashPayments);
        c.BankRec.OutstandingChecks[1] = u"99 old check"_s;
        c.PayrollTransactions.setCount(3);
        c.Employees.setCount(2);
        c.FixedAssets.setCount(1);
        addDocuments();
    }
    // Fills slot 1 of each document kind with the same content, numbered "N" plus the kind's
    // integer value; the purchase invoice is "N2". The count is set only after the slot is
    // written, which shows that slots can be read and written beyond the count.
    void addDocuments()
    {
        for (DocumentKind kind : { DocSalesInvoice, DocPurchaseOrder, DocPurchaseInvoice }) {
            Document& d = c.documents(kind)[1];
            d.Number = u"N%1"_s.arg(int(kind));
            d.PONumber = u"PO1"_s;
            d.Date = u"12/01/08"_s;
            d.Customer = u"Best"_s;
            d.Vendor = u"Acme"_s;
            d.Terms = u"n/30"_s;
            d.TaxPercent = money("5");
            d.Freight = money("12");
            d.Lines.setCount(1);
            d.Lines[1].Item = u"A1"_s;
            d.Lines[1].Quantity = 4;
            d.Lines[1].Price = money("2");
            d.Lines[1].AccountNumber = u"4100"_s;
            c.documents(kind).setCount(1);
        }
    }
    // Checks the count falls to 0 and the text fields are blanked. Slot 1 is then read past the
    // count to show the numeric fields survive.
    void expectDocumentsCleared(DocumentKind kind)
    {
        const Document& d = c.documents(kind)[1];
        EXPECT_EQ(c.documents(kind).count(), 0);
        EXPECT_TRUE(d.Number.isEmpty());
        EXPECT_TRUE(d.Date.isBlank());
        EXPECT_TRUE(d.Terms.isEmpty());
        EXPECT_TRUE(d.Lines[1].Item.isEmpty());
        // Quantities, prices, accounts and freight stay in the slots.
        EXPECT_EQ(d.Lines[1].Quantity, 4);
        EXPECT_EQ(d.Lines[1].Price, money("2"));
        EXPECT_EQ(d.Lines[1].AccountNumber.trimmed(), u"4100"_s);
        EXPECT_EQ(d.Freight, money("12"));
        EXPECT_EQ(d.LineCount(), 1);
    }
    // LastCost is the unit cost an item keeps when it has no receipts or nothing on hand.
    // QuantitySold and SalesAmount are set so the tests can show the purge keeps them.
    void addItem(const QString& stock, int onHand, const char* lastCost)
    {
        InventoryItem& item = *c.InventoryItems.append();
        item.StockNumber = stock;
        item.OnHand = static_cast<Integer>(onHand);
        item.LastCost = money(lastCost);
        item.QuantitySold = 3;
        item.SalesAmount = money("30");
    }
    // Each receipt is marked as from file, and the saved count is raised to match. The valuation
    // test then checks that both counts fall to 0.
    void addReceipt(const QString& stock, const QString& date, int quantity, const char* cost)
    {
        InventoryTransaction& t = *c.InventoryTransactions.append();
        t.StockNumber = stock;
        t.Date = date;
        t.QuantityReceived = static_cast<Integer>(quantity);
        t.UnitCost = money(cost);
        t.FromFile = true;
        c.SavedInventoryTransactionCount = c.InventoryTransactionCount();
    }
};

} // namespace

TEST_F(PeriodEndPurge, JournalPurgeCarriesBalancesForward)
{
    // DataChanged is cleared first, so a -1 afterwards proves the purge set it.
    run.DataChanged = 0;
    purgeJournalEntries(c, run);
    EXPECT_EQ(c.JournalLineCount(), 0);
    EXPECT_EQ(c.Accounts[1].BeginningBalance, money("900"));
    EXPECT_EQ(c.Accounts[1].Balance, money("900"));
    EXPECT_EQ(c.Accounts[2].BeginningBalance, money("-300"));
    EXPECT_EQ(c.Accounts[1].PreClosingBalance, money("5"));
    EXPECT_EQ(c.Accounts[1].Budget, money("7"));
    EXPECT_EQ(c.Vendors[1].BeginningBalance, money("-300"));
    EXPECT_EQ(c.Customers[1].BeginningBalance, money("40"));
    EXPECT_EQ(run.DataChanged, -1);
    expectDocumentsCleared(DocSalesInvoice);
    expectDocumentsCleared(DocPurchaseOrder);
    expectDocumentsCleared(DocPurchaseInvoice);
    // Tax percent is zeroed, unlike freight, which expectDocumentsCleared shows is kept.
    EXPECT_EQ(c.documents(DocSalesInvoice)[1].TaxPercent, Money());
    // Payroll, assets and outstanding checks are untouched; no check was asked for.
    EXPECT_EQ(c.PayrollTransactionCount(), 3);
    EXPECT_EQ(c.FixedAssetCount(), 1);
    EXPECT_EQ(c.BankRec.OutstandingChecks[1], u"99 old check"_s);
    // No check lines exist because retainJournalChecks was not called.
    EXPECT_EQ(c.BankRec.JournalCheckCount(), 0);
}

TEST_F(PeriodEndPurge, RetainedChecksOutliveTheJournal)
{
    retainJournalChecks(c, run);
    purgeJournalEntries(c, run);
    EXPECT_EQ(c.BankRec.JournalCheckCount(), 1);
    EXPECT_TRUE(c.BankRec.JournalChecks[1].startsWith(u"101   Acme"_s));
}

TEST_F(PeriodEndPurge, FreightProblemKeepsItsPurchaseInvoices)
{
    // This problem code keeps the purchase invoices whole while the other two kinds are still
    // cleared.
    c.ProblemCode = FreightProblemCode;
    purgeJournalEntries(c, run);
    expectDocumentsCleared(DocSalesInvoice);
    expectDocumentsCleared(DocPurchaseOrder);
    EXPECT_EQ(c.PurchaseInvoiceCount(), 1);
    EXPECT_EQ(c.PurchaseInvoices[1].Number, u"N2"_s);
}

TEST_F(PeriodEndPurge, StockIsValuedByItsLatestReceipts)
{
    // The documents are removed so the receipts added below are the only source of cost.
    c.SalesInvoices.clear();
    c.PurchaseOrders.clear();
    c.PurchaseInvoices.clear();
    struct Case {
        const char* name;
        int onHand;
        QList<std::pair<int, const char*>> receipts; // oldest first
        const char* quantity;
        const char* unitCost;
    };
    // For "latest receipts first", 10 are on hand and receipts are taken newest first. 5 at 3.00 =
    // 15, then 5 of the 8 at 2.00 = 10, so 25 / 10 = 2.5. For "rounded", 1 at 4 plus 2 at 3 = 10 /
    // 3 = 3.33. The opening quantity is capped by the units received: 4 of 10 in "short". With
    // nothing on hand, or no receipts, the cost stays at LastCost 9.99.
    const QList<Case> cases {
        { "no receipts", 5, {}, "5", "9.99" },
        { "latest receipts first", 10, { { 8, "2.00" }, { 5, "3.00" } }, "10", "2.5" },
        { "receipts short of the stock", 10, { { 4, "2.00" } }, "4", "2" },
        { "nothing on hand", 0, { { 4, "2.00" } }, "0", "9.99" },
        { "rounded to cents", 3, { { 2, "3.00" }, { 1, "4.00" } }, "3", "3.33" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Stock numbers S1, S2 and so on come from the running item count.
        addItem(u"S%1"_s.arg(c.InventoryItemCount() + 1), k.onHand, "9.99");
        const QString stock = c.InventoryItems[c.InventoryItemCount()].StockNumber.trimmed();
        for (const auto& [quantity, cost] : k.receipts)
            addReceipt(stock, u"20081101"_s, quantity, cost);
        // Another item's receipts never count.
        addReceipt(u"OTHER"_s, u"20081102"_s, 50, "100");
    }
    // Documents are added back only after the receipts, so the purge's clearing of them can still
    // be checked.
    addDocuments();
    run.DataChanged = 0;
    purgeInvoicesAndPurchaseOrders(c, run);
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const InventoryItem& item = c.InventoryItems[i + 1];
        EXPECT_EQ(item.OpeningQuantity, money(cases[i].quantity));
        EXPECT_EQ(item.OpeningUnitCost, money(cases[i].unitCost));
        EXPECT_EQ(item.OnHand, cases[i].onHand);
        EXPECT_EQ(item.QuantitySold, 3);
        EXPECT_EQ(item.SalesAmount, money("30"));
    }
    // Every transaction is removed, and slot 1 itself is blanked.
    EXPECT_EQ(c.InventoryTransactionCount(), 0);
    EXPECT_EQ(c.SavedInventoryTransactionCount, 0);
    EXPECT_TRUE(c.InventoryTransactions[1].StockNumber.isBlank());
    EXPECT_EQ(c.InventoryTransactions[1].QuantityReceived, 0);
    expectDocumentsCleared(DocSalesInvoice);
    expectDocumentsCleared(DocPurchaseOrder);
    expectDocumentsCleared(DocPurchaseInvoice);
    // This purge leaves the journal alone; both lines of check 101 remain.
    EXPECT_EQ(c.JournalLineCount(), 2);
    EXPECT_EQ(run.DataChanged, -1);
}

TEST_F(PeriodEndPurge, ReceiptsOnDocumentsCountBeforeTheyAreCleared)
{
    // The document lines also name A1, dated 12/01/08, which is later than this receipt of 11/01.
    addItem(u"A1"_s, 6, "1.00");
    addReceipt(u"A1"_s, u"20081101"_s, 10, "1.00");
    // The purchase invoice of 4 at 2.00 (12/01/08) is the latest receipt.
    c.SalesInvoices.clear();
    // With the sales invoice and purchase order gone, only the purchase invoice's 4 at 2.00
    // remains as a document. With 6 on hand, it is taken first, then 2 of the 10 received at 1.00.
    c.PurchaseOrders.clear();
    purgeInvoicesAndPurchaseOrders(c, run);
    EXPECT_EQ(c.InventoryItems[1].OpeningQuantity, money("6"));
    EXPECT_EQ(c.InventoryItems[1].OpeningUnitCost, money("1.67")); // (8 + 2) / 6
}

TEST_F(PeriodEndPurge, PayrollPurgeKeepsEmployeesAndSetUp)
{
    // Payroll accounts and rates are set so the test can show the payroll purge keeps the setup.
    c.Setup.PayrollAccounts[1] = u"2110"_s;
    c.Setup.PayrollRates[1] = 0.062;
    purgePayrollTransactions(c, run);
    EXPECT_EQ(c.PayrollTransactionCount(), 0);
    EXPECT_EQ(c.EmployeeCount(), 2);
    EXPECT_EQ(c.Setup.PayrollAccounts[1], u"2110"_s);
    EXPECT_EQ(c.Setup.PayrollRates[1], 0.062);
    EXPECT_EQ(c.JournalLineCount(), 2);
    EXPECT_EQ(run.DataChanged, -1);
}

TEST_F(PeriodEndPurge, OpeningBalanceWindowOpensOnTheCompany)
{
    struct Case {
        QString reference;
        QString file;
        QString topic;
    };
    // The reference splits at "/". "Pro/x", with a three-character file part, splits; "Pr/x" and
    // an all-blank reference give both parts empty.
    for (const Case& k :
        { Case { u"Prob12/Topic 3"_s, u"Prob12"_s, u"Topic 3"_s }, Case { u"Pro/x"_s, u"Pro"_s, u"x"_s },
            Case { u"Pr/x"_s, u""_s, u""_s }, Case { u"   "_s, u""_s, u""_s } }) {
        c.ProblemHelpRef = k.reference;
        const OpeningBalanceOptions options = openingBalanceOptions(c);
        EXPECT_EQ(options.HelpFileName, k.file);
        EXPECT_EQ(options.HelpTopic, k.topic);
    }
    c.InstructionPage = u"page.htm"_s;
    c.KeyFile = u"key.ky4"_s;
    c.ClosingKeyFile = u"keyc.ky4"_s;
    // A stored -1 is read as hints on.
    c.InstructionPageHasHints = -1;
    const OpeningBalanceOptions options = openingBalanceOptions(c);
    EXPECT_EQ(options.Url, u"page.htm"_s);
    EXPECT_EQ(options.KeyFile, u"key.ky4"_s);
    EXPECT_EQ(options.ClosingKeyFile, u"keyc.ky4"_s);
    EXPECT_TRUE(options.Hints);
    // These three options start false, whatever the company holds.
    EXPECT_FALSE(options.Purge || options.DateDash || options.PayrollOnly);
    // The single blank that stands for no key shows as an empty box.
    c.KeyFile = u" "_s;
    EXPECT_TRUE(openingBalanceOptions(c).KeyFile.isEmpty());
}

TEST_F(PeriodEndPurge, OpeningBalanceStoresKeyNamesWithoutBlanks)
{
    OpeningBalanceOptions options;
    options.KeyFile = u" p5-1 "_s;
    options.ClosingKeyFile = u"  p5-1c"_s;
    // Both key names are stored trimmed of leading and trailing blanks.
    convertToOpeningBalance(c, options);
    EXPECT_EQ(c.KeyFile, u"p5-1"_s);
    EXPECT_EQ(c.ClosingKeyFile, u"p5-1c"_s);
}

TEST_F(PeriodEndPurge, OpeningBalanceConversion)
{
    c.RunDate = u"06/30/24"_s;
    // A blank closing date is used to show that dashing leaves it as it is.
    c.ClosingDate = u"  /  /  "_s;
    c.UserName = u"Pat"_s;
    c.SavedFilePath = u"/tmp/pat.qz4"_s;
    c.MinutesWorked = 77;
    c.PayrollTransactions[1].Date = u"06/15/24"_s;
    c.PayrollTransactions.setCount(1);
    c.InventoryTransactions.setCount(1);
    c.InventoryTransactions[1].Date = u"20240601"_s;
    c.FixedAssets[1].DateAcquired = u"01/01/20"_s;

    OpeningBalanceOptions options;
    options.DateDash = true;
    options.Purge = true;
    options.PayrollOnly = true;
    options.Hints = true;
    options.HelpFileName = u" Prob12.Hlp "_s;
    options.HelpTopic = u" Start "_s;
    options.Url = u"prob12"_s;
    options.KeyFile = u"k.ky4"_s;
    options.ClosingKeyFile = u"kc.ky4"_s;
    convertToOpeningBalance(c, options);

    // DateDash replaces the two-digit year with "--" in display dates. In 8-digit dates,
    // "20240601" becomes "19--0601". Fixed-asset dates keep their year.
    EXPECT_EQ(c.RunDate, u"06/30/--"_s);
    EXPECT_EQ(c.ClosingDate, u"  /  /  "_s);
    EXPECT_EQ(c.InventoryTransactions[1].Date.str(), u"19--0601"_s);
    EXPECT_EQ(c.PayrollTransactions[1].Date.str(), u"06/15/--"_s);
    EXPECT_EQ(c.SalesInvoices[1].Date.str(), u"12/01/--"_s);
    EXPECT_EQ(c.PurchaseOrders[1].Date.str(), u"12/01/--"_s);
    EXPECT_EQ(c.PurchaseInvoices[1].Date.str(), u"12/01/--"_s);
    EXPECT_EQ(c.FixedAssets[1].DateAcquired.str(), u"01/01/20"_s);
    // The user name becomes "?", the saved path is emptied and the minutes worked restart at 0.
    EXPECT_EQ(c.UserName, u"?"_s);
    // The help file " Prob12.Hlp " is trimmed and loses ".Hlp", giving "Prob12/Start". The URL
    // "prob12" gains ".htm".
    EXPECT_EQ(c.ProblemHelpRef, u"Prob12/Start"_s);
    EXPECT_EQ(c.InstructionPage, u"prob12.htm"_s);
    EXPECT_EQ(c.InstructionPageHasHints, -1);
    EXPECT_EQ(c.Setup.PayrollOnly, 1);
    EXPECT_EQ(c.KeyFile, u"k.ky4"_s);
    EXPECT_EQ(c.ClosingKeyFile, u"kc.ky4"_s);
    EXPECT_TRUE(c.SavedFilePath.isEmpty());
    EXPECT_EQ(c.MinutesWorked, 0);
    EXPECT_EQ(c.JournalLineCount(), 0);
    // With Purge set, the journal is emptied and balances are carried forward as in the journal
    // purge.
    EXPECT_EQ(c.Accounts[1].BeginningBalance, money("900"));
    EXPECT_EQ(c.Vendors[1].BeginningBalance, money("-300"));
    // Unlike the journal purge, documents and check lists stay.
    EXPECT_EQ(c.SalesInvoiceCount(), 1);
    // No checks were retained, so the check list stays empty.
    EXPECT_EQ(c.BankRec.JournalCheckCount(), 0);
}

TEST_F(PeriodEndPurge, OpeningBalanceKeepsWhatIsNotAsked)
{
    c.RunDate = u"06/30/24"_s;
    c.ClosingDate = u"12/31/23"_s;
    OpeningBalanceOptions options;
    // Without DateDash or Purge, the run date and journal stay unchanged. ".doc" is kept, unlike
    // ".Hlp". "Page.HTM" gains nothing.
    options.HelpFileName = u"Prob12.doc"_s;
    options.HelpTopic = u"T"_s;
    options.Url = u"Page.HTM"_s;
    convertToOpeningBalance(c, options);
    EXPECT_EQ(c.RunDate, u"06/30/24"_s);
    EXPECT_EQ(c.JournalLines[1].Date.str(), u"20081201"_s);
    EXPECT_EQ(c.JournalLineCount(), 2);
    EXPECT_EQ(c.ProblemHelpRef, u"Prob12.doc/T"_s);
    EXPECT_EQ(c.InstructionPage, u"Page.HTM"_s);
    EXPECT_EQ(c.InstructionPageHasHints, 0);
    EXPECT_EQ(c.Setup.PayrollOnly, 0);

    // A second conversion of the same company with only DateDash set dashes the closing date and
    // the journal date 20081201. A blank help file empties the reference even with topic "T", and
    // the blank URL is stored as given.
    options.DateDash = true;
    options.HelpFileName = u"  "_s;
    options.Url = u"  "_s;
    convertToOpeningBalance(c, options);
    EXPECT_EQ(c.ClosingDate, u"12/31/--"_s);
    EXPECT_EQ(c.JournalLines[1].Date.str(), u"19--1201"_s);
    EXPECT_TRUE(c.ProblemHelpRef.isEmpty());
    EXPECT_EQ(c.InstructionPage, u"  "_s);
}
