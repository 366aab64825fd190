// Deleting records: refusals of records still in use, the question, and the
// records moving up.
#include "MaintenanceFixture.h"

#include "data/DataFile.h"
#include "maintenance/DeletingRules.h"

#include <functional>

namespace corvana::testing
{
namespace
{

// Records are indexed from 1. The accounts are 1110, 2110 and 6140; the vendors Acme Supply and
// Zenith Paper; the customers Bell Stores and Zenith Paper; the employees 1 and 7; the items A1,
// B2 and C3; and there is one fixed asset, number 1.
struct DeletingFixture : MaintenanceFixture {
    DeletingFixture()
    {
        addAccount(u"1110"_s, u"Cash"_s);
        addAccount(u"2110"_s, u"Accounts Payable"_s);
        // The trailing blanks are stored on purpose: QuestionsNameTheRecord expects "Delete Rent
        // Expense?" without them.
        addAccount(u"6140"_s, u"Rent Expense   "_s);
        addVendor(u"Acme Supply"_s);
        addVendor(u"Zenith Paper"_s);
        addCustomer(u"Bell Stores"_s);
        addCustomer(u"Zenith Paper"_s);
        for (const char* number : { "1", "7" }) {
            Employee* e = c.Employees.append();
            e->Number = QString::fromLatin1(number);
            e->Name = u"Worker "_s + QString::fromLatin1(number);
        }
        for (const char* stock : { "A1", "B2", "C3" }) {
            InventoryItem* item = c.InventoryItems.append();
            item->StockNumber = QString::fromLatin1(stock);
            item->Description = u"Item "_s + QString::fromLatin1(stock);
        }
        c.FixedAssets.append();
        c.FixedAssets[1].Number = u"1"_s;
        c.FixedAssets[1].Name = u"Copier"_s;
    }
    // The key is taken from cell 1 of the stored record's row, so each case passes the same text
    // the grid would hold for that row.
    DeleteCheck check(int tab, int row) { return checkDeletion(c, tab, row, rowOfRecord(c, tab, row).cell(1)); }
};

TEST_F(DeletingFixture, RecordsInUseAreRefused)
{
    // Each step puts one record in use. Account 1 (1110) gets a balance, and the 2110 line named
    // Zenith Paper holds account 2, vendor 2 and customer 2. Vendor 1 gets one cent, payroll names
    // employee 07, and a transaction from the file names item B2.
    c.Accounts[1].Balance = Money::fromUnits(10);
    addJournalLine(u"2110"_s, u"Zenith Paper"_s, -500); // a vendor's line...
    c.Vendors[1].Balance = Money::fromCents(1);
    c.PayrollTransactions.append();
    // The case name calls this "employee 7 paid as 07", so employee number 7 in row 2 is expected
    // to be held by a transaction that names "07".
    c.PayrollTransactions[1].EmployeeNumber = u"07"_s;
    c.InventoryTransactions.append();
    c.InventoryTransactions[1].StockNumber = u"B2"_s;
    c.InventoryTransactions[1].FromFile = true;
    const struct {
        const char* name;
        int tab, row;
        const char* refusal;
    } cases[] = {
        { "account with a balance", TabAccounts, 1, "Cannot delete an account with a balance." },
        { "account with lines", TabAccounts, 2, "Cannot delete an account with journal activity." },
        { "vendor with a balance", TabVendors, 1, "Cannot delete a vendor account with a balance." },
        { "vendor with lines", TabVendors, 2, "Cannot delete a vendor with journal activity." },
        // ...holds the customer of the same name too.
        { "customer named on a vendor's line", TabCustomers, 2, "Cannot delete a customer with journal activity." },
        { "employee 7 paid as 07", TabEmployees, 2, "Cannot delete an employee with yearly pay." },
        { "item with transactions", TabInventory, 2,
            "Cannot delete an inventory item that currently has transactions." },
    };
    // A refused check is also expected to carry an empty question.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const DeleteCheck d = check(k.tab, k.row);
        EXPECT_EQ(d.refusal, QString::fromLatin1(k.refusal));
        EXPECT_TRUE(d.question.isEmpty());
    }
}

// An item is in use while a transaction that came with the file, or a line
// of a stored document, names its stock number: what the documents'
// transactions would be, whether or not a report has built them.
TEST_F(DeletingFixture, AnItemNamedByATransactionOrADocumentIsRefused)
{
    const QString inUse = u"Cannot delete an inventory item that currently has transactions."_s;
    // Adds one document of the given kind, numbered 7, with a single line for 2 of the item.
    const auto name = [this](DocumentKind kind, const QString& item) {
        Document& d = *c.documents(kind).append();
        d.Number = u"7"_s;
        d.Date = u"06/01/08"_s;
        DocumentLine& line = *d.Lines.append();
        line.Item = item;
        line.Quantity = 2;
    };
    const std::pair<const char*, std::function<void()>> namings[] = {
        { "a sales invoice's line", [&] { name(DocSalesInvoice, u"B2"_s); } },
        { "a purchase order's line", [&] { name(DocPurchaseOrder, u"B2"_s); } },
        { "a purchase invoice's line, blank-padded", [&] { name(DocPurchaseInvoice, u" B2  "_s); } },
        { "a transaction that came with the file",
            [&] {
                c.InventoryTransactions.append()->StockNumber = u"B2"_s;
                c.InventoryTransactions[1].FromFile = true;
            } },
    };
    // Each naming runs alone. All three document lists and the transactions are emptied before it,
    // so a refusal can only come from that one naming.
    for (const auto& [what, naming] : namings) {
        SCOPED_TRACE(what);
        for (DocumentKind kind : { DocSalesInvoice, DocPurchaseOrder, DocPurchaseInvoice })
            c.documents(kind).setCount(0);
        c.InventoryTransactions.setCount(0);
        naming();
        // Saved and opened again: no report has built the transactions.
        ParseOptions options;
        options.fileName = u"stock.qz4"_s;
        // The company is written out and parsed again, so the transaction list holds only what the
        // file saved. The count check then confirms that none were built from the documents on
        // opening.
        const ParsedCompany parsed = parseCompanyFile(writeDataFileBytes(c, run, 0, u"student"_s), options);
        ASSERT_EQ(parsed.outcome, ParseOutcome::Opened);
        const CompanyData& opened = *parsed.company;
        EXPECT_EQ(opened.InventoryTransactions.count(), opened.SavedInventoryTransactionCount);
        EXPECT_EQ(checkDeletion(opened, TabInventory, 2, u"B2"_s).refusal, inUse);
        // The items beside it are named by nothing.
        EXPECT_EQ(checkDeletion(opened, TabInventory, 1, u"A1"_s).question, u"Delete A1?"_s);
        EXPECT_EQ(checkDeletion(opened, TabInventory, 3, u"C3"_s).question, u"Delete C3?"_s);
    }

    // A transaction built from a document since taken out names nothing.
    c.InventoryTransactions.setCount(0);
    for (DocumentKind kind : { DocSalesInvoice, DocPurchaseOrder, DocPurchaseInvoice })
        c.documents(kind).setCount(0);
    // This transaction has no FromFile and no document names B2, so deleting B2 draws the
    // question, not the refusal. Compare the transaction from the file in the loop above.
    c.InventoryTransactions.append()->StockNumber = u"B2"_s;
    EXPECT_EQ(check(TabInventory, 2).question, u"Delete B2?"_s);
}

TEST_F(DeletingFixture, BlankOrNewRowsOfTheFirstThreeTabs)
{
    // A blank key, the new-row text "New Vendor" and a null key are each refused with a prompt to
    // select a record. Each refusal names its tab's kind of record.
    EXPECT_EQ(checkDeletion(c, TabAccounts, 1, u"  "_s).refusal, u"You must select the account to be deleted."_s);
    EXPECT_EQ(checkDeletion(c, TabVendors, 3, u"New Vendor"_s).refusal, u"You must select the vendor to be deleted."_s);
    EXPECT_EQ(checkDeletion(c, TabCustomers, 3, QString()).refusal, u"You must select the customer to be deleted."_s);
    // On the fixed assets tab a blank key gives neither a refusal nor a question.
    const DeleteCheck none = checkDeletion(c, TabFixedAssets, 2, QString());
    EXPECT_TRUE(none.refusal.isEmpty() && none.question.isEmpty());
}

TEST_F(DeletingFixture, QuestionsNameTheRecord)
{
    EXPECT_EQ(check(TabAccounts, 3).question, u"Delete Rent Expense?"_s);
    EXPECT_EQ(check(TabVendors, 1).question, u"Delete Acme Supply?"_s);
    EXPECT_EQ(check(TabFixedAssets, 1).question, u"Delete Copier?"_s); // a plant asset is always deletable
    EXPECT_EQ(check(TabEmployees, 1).question, u"Delete Worker 1?"_s);
    EXPECT_EQ(check(TabInventory, 2).question, u"Delete B2?"_s); // the stock number, not the description
}

TEST_F(DeletingFixture, LaterRecordsMoveUp)
{
    // The budget on account 3 (6140) shows that the whole record moves up, not just its number.
    c.Accounts[3].Budget = Money::fromUnits(300);
    c.Setup.RequiredAccounts[RaAccountsPayable] = u"2110"_s;
    // Deleting account 2 (2110) moves 6140 from index 3 to index 2 and leaves two accounts.
    ASSERT_TRUE(deleteRecord(c, run, TabAccounts, 2));
    EXPECT_EQ(c.AccountCount(), 2);
    EXPECT_EQ(c.Accounts[2].Number.trimmed(), u"6140"_s);
    EXPECT_EQ(c.Accounts[2].Budget, Money::fromUnits(300));
    EXPECT_EQ(c.Setup.RequiredAccounts[RaAccountsPayable], u"2110"_s); // references are not followed
    EXPECT_EQ(run.DataChanged, -1);

    ASSERT_TRUE(deleteRecord(c, run, TabInventory, 2));
    EXPECT_EQ(c.InventoryItemCount(), 2);
    EXPECT_EQ(c.InventoryItems[2].StockNumber.trimmed(), u"C3"_s);

    // Codes are set before customer 1 is deleted. Afterwards index 1 holds Zenith Paper with a
    // balance of 4, but still has code C01.
    c.Customers[1].Code = u"C01"_s;
    c.Customers[2].Code = u"C02"_s;
    c.Customers[2].Balance = Money::fromUnits(4);
    ASSERT_TRUE(deleteRecord(c, run, TabCustomers, 1));
    EXPECT_EQ(c.Customers[1].Name.trimmed(), u"Zenith Paper"_s);
    EXPECT_EQ(c.Customers[1].Balance, Money::fromUnits(4));
    EXPECT_EQ(c.Customers[1].Code.trimmed(), u"C01"_s); // codes stay in their places

    // There are only two employees, so row 3 holds no record; the delete returns false and the
    // count stays 2.
    EXPECT_FALSE(deleteRecord(c, run, TabEmployees, 3));
    EXPECT_EQ(c.EmployeeCount(), 2);
}

} // namespace
} // namespace corvana::testing
