// Hand-written files of every version open to the values the older layouts
// give, with their conversions.
#include "tests/datafile/DataFileTestSupport.h"

#include "tests/support/CaseTrace.h"
#include "tests/support/FakeServices.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvana;
using namespace corvana::testing;

namespace
{

// Reads a fixture under its own fixture path, so the reader sees the fixture's real extension. The
// default host is the quiet one; a test passes a RecordedHost when it needs to inspect the host's
// calls afterwards.
ReadBack readFixture(const QString& name, DataFileHost& host = quietDataFileHost())
{
    ReadBack back = readBytes(fixtureBytes(name), fixturePath(name), host);
    // EXPECT rather than ASSERT, so the test carries on after a failed open. The message gives the
    // fixture name, the damage text and damageOffset, which shows where in the file reading
    // stopped.
    EXPECT_EQ(back.result, DataFileOpenResult::Opened)
        << name.toStdString() << ": " << back.info.damage.toStdString() << " at " << back.info.damageOffset;
    return back;
}

} // namespace

// Checks that a version 1 file fills the fields its layout lacks with defaults: zero budgets, no
// employees or invoices, payroll, budgets and AP checks off. It also checks the conversions:
// opening-balance lines become general journal entries and party codes become names.
TEST(Version1, OpeningBalanceLinesBecomeEntriesAndCodesBecomeNames)
{
    fakes::FakeServices services;
    ReadBack back = readFixture(u"v1.qz"_qs);
    const CompanyData& c = back.state->company;
    EXPECT_EQ(back.info.version, u"1.0"_qs);
    EXPECT_EQ(c.UserName, u"Pat Plain"_qs); // no marker: the name is plain text
    EXPECT_EQ(c.CompanyName, u"Old Books Co"_qs);
    EXPECT_EQ(back.state->run.NeedsSaveAs, 0);
    // ASSERT on the count before indexing, since the collections are indexed from 1 and
    // Accounts[3] must exist.
    ASSERT_EQ(c.AccountCount(), 3);
    EXPECT_EQ(c.Accounts[3].Title.trimmed(), u"Pat Plain, Capital"_qs);
    EXPECT_EQ(c.Accounts[1].Budget, Money());
    EXPECT_EQ(c.Vendors[1].Name.trimmed(), u"Acme Supply (12)"_qs);
    EXPECT_EQ(c.Customers[1].Name.trimmed(), u"Bell Shop (7)"_qs);
    ASSERT_EQ(c.JournalLineCount(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(c.JournalLines[i].Journal, JournalGeneral);
        EXPECT_EQ(c.JournalLines[i].EntryNumber, 500 + i);
    }
    EXPECT_EQ(c.JournalLines[2].Name.trimmed(), u"Acme Supply (12)"_qs); // the payable's party code
    // Only the payable's line gets a party name; the first line's Name stays blank.
    EXPECT_EQ(c.JournalLines[1].Name.trimmed(), QString());
    EXPECT_EQ(c.TotalRevenueBudget, Money());
    EXPECT_EQ(c.EmployeeCount(), 0);
    EXPECT_EQ(c.SalesInvoiceCount(), 0);
    EXPECT_EQ(c.Setup.FeaturePayroll, 0);
    EXPECT_EQ(c.Setup.FeatureBudgets, 0);
    // A version 1 file yields the deduction names "Deduction One" through "Deduction Three" at
    // indices 1 and 3.
    EXPECT_EQ(c.Setup.DeductionNames[1], u"Deduction One"_qs);
    EXPECT_EQ(c.Setup.DeductionNames[3], u"Deduction Three"_qs);
    EXPECT_EQ(c.Setup.PrintAPChecks, 0);
}

// Version 2 adds budgets, including a negative one, revenue and cost-of-sales totals, and
// receivable codes that name customers. The journal tab is also read from an older numbering.
TEST(Version2, BudgetsTotalsReceivableCodesAndTheOldJournalTab)
{
    fakes::FakeServices services;
    ReadBack back = readFixture(u"v2.qz"_qs);
    const CompanyData& c = back.state->company;
    // The closing date reads back as the blank date pattern, with spaces on each side of the
    // slashes.
    EXPECT_EQ(c.ClosingDate, u"  /  /  "_qs);
    EXPECT_EQ(c.Accounts[1].Budget, Money::fromUnits(250));
    // A negative budget keeps its sign, giving -1000 units for account 4.
    EXPECT_EQ(c.Accounts[4].Budget, Money::fromUnits(-1000));
    EXPECT_EQ(c.TotalRevenueBudget, Money::fromUnits(5000));
    EXPECT_EQ(c.CostOfSalesBudget, Money::fromUnits(3000));
    EXPECT_EQ(c.JournalTab, 2); // 5 on the old window
    // The first journal line keeps entry 501 while the second reads back as entry 1, so the
    // numbering is not the same for every line.
    EXPECT_EQ(c.JournalLines[1].EntryNumber, 501);
    EXPECT_EQ(c.JournalLines[2].EntryNumber, 1);
    // On the receivables account the code names a customer.
    EXPECT_EQ(c.JournalLines[2].Name.trimmed(), u"Zeta Store (7)"_qs);
    // Customers sorted; a name with a parenthesis keeps it.
    EXPECT_EQ(c.Customers[1].Name.trimmed(), u"Alpha Mart (old)"_qs);
    EXPECT_EQ(c.Customers[2].Name.trimmed(), u"Zeta Store (7)"_qs);
    // The customer that the receivable code named carries a balance of 107 units.
    EXPECT_EQ(c.Customers[2].Balance, Money::fromUnits(107));
    EXPECT_EQ(c.Setup.FeatureBudgets, 1);
    EXPECT_EQ(c.Setup.FeatureInventory, 0);
}

// Reads into a company that already holds an employee address. This shows the reader blanks fields
// that version 3 lacks instead of leaving an earlier company's values.
TEST(Version3, EmployeesAssetsAndPartyNames)
{
    fakes::FakeServices services;
    auto state = makeAppState();
    state->company.Employees[1].Address = QStringLiteral("left from the company before");
    ReadBack back;
    // Calls readDataFile directly instead of readBytes, so the prefilled state is the one being
    // read into.
    back.result = readDataFile(fixtureBytes(u"v3.qz3"_qs), fixturePath(u"v3.qz3"_qs), state->company, state->run,
        quietDataFileHost(), &back.info);
    // ASSERT so that no later check reads a company the reader left half filled.
    ASSERT_EQ(back.result, DataFileOpenResult::Opened) << back.info.damage.toStdString();
    const CompanyData& c = state->company;
    EXPECT_EQ(c.Setup.OrganizationCode, Corporation);
    EXPECT_EQ(c.ProblemHelpRef, u"p3/Payroll"_qs);
    EXPECT_EQ(c.JournalTab, 0);
    // The department reads back as the text "1".
    EXPECT_EQ(c.Accounts[2].Department.str(), u"1"_qs);
    EXPECT_EQ(c.TotalRevenueBudget, Money());
    // Sorted by name; the code stays where it stood.
    ASSERT_EQ(c.VendorCount(), 3);
    EXPECT_EQ(c.Vendors[1].Name.trimmed(), u"Delta Parts"_qs);
    EXPECT_EQ(c.Vendors[2].Name.trimmed(), u"Echo Co (EC)"_qs);
    EXPECT_EQ(c.Vendors[3].Name.trimmed(), u"Gamma Goods (12)"_qs);
    // After sorting, slot 1 still holds the code "12" even though the name ending "(12)" moved to
    // slot 3. The Code field does not travel with the sorted names.
    EXPECT_EQ(c.Vendors[1].Code.trimmed(), u"12"_qs);
    ASSERT_EQ(c.EmployeeCount(), 1);
    EXPECT_EQ(c.Employees[1].Name.trimmed(), u"Lynn Worker"_qs);
    EXPECT_EQ(c.Employees[1].MaritalStatus, Married);
    EXPECT_EQ(c.Employees[1].PayPeriods, 26);
    EXPECT_EQ(c.Employees[1].Address.trimmed(), QString()); // no second line in version 3
    // Version 3 fills payroll account 10 but not 11; the version 4 test expects "2195" at index
    // 11.
    EXPECT_EQ(c.Setup.PayrollAccounts[10], u"2190"_qs);
    EXPECT_EQ(c.Setup.PayrollAccounts[11], QString());
    ASSERT_EQ(c.FixedAssetCount(), 1);
    // The asset's acquisition date reads back in month/day/year form.
    EXPECT_EQ(c.FixedAssets[1].DateAcquired.str(), u"01/15/96"_qs);
    EXPECT_EQ(c.FixedAssets[1].OriginalCost, Money::fromUnits(20000));
    EXPECT_EQ(c.FixedAssets[1].DeprExpenseAccount.trimmed(), u"6500"_qs);
    EXPECT_EQ(c.PayrollTransactionCount(), 0);
    EXPECT_EQ(c.Setup.FeaturePayroll, 1);
    EXPECT_EQ(c.Setup.FeatureFixedAssets, 1);
    EXPECT_EQ(c.Setup.FeatureInventory, 0);
}

// The same version 3 bytes are refused as Incompatible when the name carries either later
// extension. The file name alone turns a readable file into a refused one.
TEST(Version3, IsRefusedUnderAnExtensionOfLaterVersions)
{
    fakes::FakeServices services;
    // SCOPED_TRACE and the streamed name show which extension failed.
    for (const char* name : { "old.%QZ", "old.@qz" }) {
        SCOPED_TRACE(name);
        ReadBack back = readBytes(fixtureBytes(u"v3.qz3"_qs), QString::fromLatin1(name));
        EXPECT_EQ(back.result, DataFileOpenResult::Incompatible) << name;
    }
}

// Version 4 adds payroll transactions, bank reconciliation, inventory and its stock transactions.
// Sales invoices are rebuilt from those transactions.
TEST(Version4, PayrollBankInventoryAndRebuiltInvoices)
{
    fakes::FakeServices services;
    // RecordedHost keeps the names of the host calls made during the read; the check on
    // closeAccountMaintenance relies on them.
    RecordedHost recorded;
    ReadBack back = readFixture(u"v4.qz"_qs, recorded);
    const CompanyData& c = back.state->company;
    EXPECT_EQ(c.Setup.PrintAPChecks, 1);
    EXPECT_EQ(c.Setup.PrintPayrollChecks, 0);
    EXPECT_EQ(c.Employees[1].Address.trimmed(), u"12 Main St"_qs);
    EXPECT_EQ(c.Employees[1].Salary, Money::fromUnits(1500));
    EXPECT_EQ(c.Setup.PayrollAccounts[11], u"2195"_qs);
    ASSERT_EQ(c.PayrollTransactionCount(), 1);
    EXPECT_EQ(c.PayrollTransactions[1].MedicareTax, Money::fromCents(2175));
    EXPECT_EQ(c.PayrollTransactions[1].CityTax, Money()); // no third line in version 4
    // Both the first and the last reconciliation amount read back as "1,000.00", so indices 0
    // through 15 are filled.
    EXPECT_EQ(c.BankRec.BankRecAmounts[0], u"1,000.00"_qs);
    EXPECT_EQ(c.BankRec.BankRecAmounts[15], u"1,000.00"_qs);
    // Only the first three characters of the trimmed check text are compared.
    EXPECT_EQ(c.BankRec.OutstandingChecks[2].trimmed().left(3), u"102"_qs);
    EXPECT_EQ(c.BankRec.OutstandingChecks[3], QString());
    ASSERT_EQ(c.InventoryItemCount(), 1);
    EXPECT_EQ(c.InventoryItems[1].LastCost, Money::fromCents(825));
    ASSERT_EQ(c.SavedInventoryTransactionCount, 3);
    // The stock transaction keeps an eight-digit date, while the rebuilt invoice's Date shows
    // month/day/year.
    EXPECT_EQ(c.InventoryTransactions[1].Date.str(), u"19900905"_qs);
    EXPECT_EQ(c.InventoryTransactions[1].Reference, u"S7"_qs);
    EXPECT_EQ(c.BankRec.JournalCheckCount(), 2);
    EXPECT_TRUE(recorded.calls.contains(u"closeAccountMaintenance"_qs));

    // Invoice S7 exists only because it was rebuilt from stock transactions. It has three lines,
    // each one A100 at 12.50, and slot 4 stays empty.
    ASSERT_EQ(c.SalesInvoiceCount(), 1);
    const Document& inv = c.SalesInvoices[1];
    EXPECT_EQ(inv.Number, u"S7"_qs);
    EXPECT_EQ(inv.Date.str(), u"09/05/90"_qs);
    EXPECT_EQ(inv.Customer.trimmed(), u"Harbor Foods"_qs);
    // The percent is derived while the journal lines are read; the
    // SalesTaxPercentFollowsTheLineOrder test shows it depends on their order.
    EXPECT_EQ(inv.TaxPercent, Money::fromUnits(7));
    EXPECT_EQ(inv.Lines[1].AccountNumber.trimmed(), u"4100"_qs);
    EXPECT_EQ(inv.LineCount(), 3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(inv.Lines[k].Item.trimmed(), u"A100"_qs);
        EXPECT_EQ(inv.Lines[k].Quantity, 1);
        EXPECT_EQ(inv.Lines[k].Price, Money::fromCents(1250));
    }
    EXPECT_EQ(inv.Lines[4].Item, QString());
    EXPECT_EQ(c.JournalTab, 0);
    EXPECT_EQ(c.Setup.FeaturePayroll, 1);
    EXPECT_EQ(c.Setup.FeatureInventory, 1);
    EXPECT_EQ(c.Setup.FeatureFixedAssets, 0);
    EXPECT_EQ(c.PurchaseInvoiceCount(), 0);
    EXPECT_EQ(c.KeyFile, QString());
}

// Adds a second rebuilt invoice to the fixture's bytes, then checks that one save and reopen keeps
// the lines of both invoices.
TEST(Version4, RebuiltInvoicesKeepTheirLinesThroughASave)
{
    fakes::FakeServices services;
    QByteArray bytes = fixtureBytes(u"v4.qz"_qs);
    // A second invoice of two lines after the first one's three.
    const QByteArray last = "\"A100 \",\"S7\",\"20030905\",1,12.5,0,0,0\r\n2\r\n";
    ASSERT_EQ(bytes.count(last), 1);
    // Inserts two S8 records before that count: two A100 at 12.50 and one B200 at 4.
    bytes.replace(last,
        "\"A100 \",\"S7\",\"20030905\",1,12.5,0,0,0\r\n\"A100 \",\"S8\",\"20030906\",2,12.5,0,0,0\r\n"
        "\"B200 \",\"S8\",\"20030906\",1,4,0,0,0\r\n2\r\n");
    // The stock record count ahead of the first S7 record grows by the two inserted records, from
    // 3 to 5. Without this, the reader would take the extra records as the next section.
    const QByteArray count = "\r\n3\r\n\"A100 \",\"S7!first\"";
    ASSERT_EQ(bytes.count(count), 1);
    bytes.replace(count, "\r\n5\r\n\"A100 \",\"S7!first\"");
    ReadBack first = readBytes(bytes, u"v4.qz"_qs);
    ASSERT_EQ(first.result, DataFileOpenResult::Opened) << first.info.damage.toStdString();
    ASSERT_EQ(first.state->company.SalesInvoiceCount(), 2);

    // The first save writes every rebuilt line; opening it gives them back.
    ReadBack saved = readBytes(bytesOf(first.state->company, first.state->run));
    ASSERT_EQ(saved.result, DataFileOpenResult::Opened) << saved.info.damage.toStdString();
    const CompanyData& c = saved.state->company;
    ASSERT_EQ(c.SalesInvoiceCount(), 2);
    // The expected items keep their trailing space, as in the fixture, and are compared untrimmed.
    // Invoice 2's third slot is never reached because the loop stops at LineCount().
    const struct {
        const char16_t* item;
        int quantity;
        Money price;
    } expected[2][3] = {
        { { u"A100 ", 1, Money::fromCents(1250) }, { u"A100 ", 1, Money::fromCents(1250) },
            { u"A100 ", 1, Money::fromCents(1250) } },
        { { u"A100 ", 2, Money::fromCents(1250) }, { u"B200 ", 1, Money::fromUnits(4) }, { u"", 0, Money() } },
    };
    // Invoice 1 is S7 with 3 lines and invoice 2 is S8 with 2.
    for (int i = 1; i <= 2; ++i) {
        const Document& inv = c.SalesInvoices[i];
        EXPECT_EQ(inv.Number, i == 1 ? u"S7"_qs : u"S8"_qs);
        EXPECT_EQ(inv.LineCount(), i == 1 ? 3 : 2);
        for (int k = 1; k <= inv.LineCount(); ++k) {
            SCOPED_TRACE(QStringLiteral("invoice %1 line %2").arg(i).arg(k).toStdString());
            EXPECT_EQ(inv.Lines[k].Item, QString::fromUtf16(expected[i - 1][k - 1].item));
            EXPECT_EQ(inv.Lines[k].Quantity, expected[i - 1][k - 1].quantity);
            EXPECT_EQ(inv.Lines[k].Price, expected[i - 1][k - 1].price);
        }
    }
    EXPECT_EQ(c.SalesInvoices[1].Lines[1].AccountNumber.trimmed(), u"4100"_qs);
}

TEST(Version4, MayEndInsideTheJournalChecks)
{
    fakes::FakeServices services;
    QByteArray bytes = fixtureBytes(u"v4.qz"_qs);
    // Finds the last record starting "  102", the second journal check. Truncating there leaves a
    // file that ends after check 101.
    const qsizetype last = bytes.lastIndexOf("\"  102");
    ASSERT_GT(last, 0);
    bytes.truncate(last);
    ReadBack back = readBytes(bytes);
    ASSERT_EQ(back.result, DataFileOpenResult::Opened) << back.info.damage.toStdString();
    // Of the two checks the full fixture holds, one remains, and the invoice rebuilt earlier in
    // the file is unaffected.
    EXPECT_EQ(back.state->company.BankRec.JournalCheckCount(), 1);
    EXPECT_EQ(back.state->company.SalesInvoiceCount(), 1);

    // Without the section at all the file ends after the stock transactions.
    bytes.truncate(bytes.lastIndexOf("2\r\n\"  101"));
    back = readBytes(bytes);
    ASSERT_EQ(back.result, DataFileOpenResult::Opened);
    EXPECT_EQ(back.state->company.BankRec.JournalCheckCount(), 0);
}

// Moves the sales tax line ahead of the receivable line of the same invoice. Once moved, the tax
// is met with no receivable total before it, and TaxPercent stays zero.
TEST(Version4, SalesTaxPercentFollowsTheLineOrder)
{
    fakes::FakeServices services;
    QByteArray bytes = fixtureBytes(u"v4.qz"_qs);
    // The tax line before the receivable: no running total yet, so no percent.
    const QByteArray ar = "6,1,\"20030905\",\"S7\",\"Harbor Foods\",\"1200\",107\r\n";
    const QByteArray tax = "6,1,\"20030905\",\"S7\",\"\",\"2300\",-7\r\n";
    ASSERT_TRUE(bytes.contains(ar) && bytes.contains(tax));
    // The tax line is removed first and then reinserted just before the receivable line, so it
    // appears only once.
    bytes.replace(tax, QByteArray());
    bytes.replace(ar, tax + ar);
    ReadBack back = readBytes(bytes);
    ASSERT_EQ(back.result, DataFileOpenResult::Opened);
    EXPECT_EQ(back.state->company.SalesInvoices[1].TaxPercent, Money());
}

// Version 5 reads a short trailer, so fields that trailer lacks keep the values the company
// already had. The problem text is plain.
TEST(Version5, OlderInvoicesShortTrailerAndPlainProblemText)
{
    fakes::FakeServices services;
    auto state = makeAppState();
    // MinutesWorked and KeyFile are set before the read; the expectations further down show the
    // short trailer left both alone.
    state->company.MinutesWorked = 77;
    state->company.KeyFile = QStringLiteral("earlier.ky4");
    ReadBack back;
    back.result = readDataFile(
        fixtureBytes(u"v5.qz"_qs), u"v5.qz"_qs, state->company, state->run, quietDataFileHost(), &back.info);
    ASSERT_EQ(back.result, DataFileOpenResult::Opened) << back.info.damage.toStdString();
    const CompanyData& c = state->company;
    EXPECT_EQ(c.PayrollTransactions[1].CityTax, Money::fromCents(425));
    EXPECT_EQ(c.Setup.SpecialJournals[1].Columns[1].AccountNumber, u"5100"_qs);
    EXPECT_EQ(c.Setup.SpecialJournals[1].ColumnCount(), 1);
    EXPECT_EQ(c.Setup.DeductionNames[1], u"Union Dues"_qs);
    EXPECT_EQ(c.Setup.FeatureFixedAssets, 1);
    EXPECT_EQ(c.Setup.FeaturePayroll, 1);
    EXPECT_EQ(c.Setup.FeatureInventory, 0);
    EXPECT_EQ(c.JournalTab, 3);
    EXPECT_EQ(c.MaintenanceTab, 2);
    // Rates are doubles and are compared with EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(c.Setup.StateWithholding[1][SinglePercent], 0.743);
    EXPECT_DOUBLE_EQ(c.Setup.FederalWithholding[6][MarriedLimit], 311900);
    EXPECT_DOUBLE_EQ(c.Setup.PayrollRates[11], 0.01);

    ASSERT_EQ(c.SalesInvoiceCount(), 1);
    const Document& inv = c.SalesInvoices[1];
    EXPECT_EQ(inv.Date.str(), u"10/20/08"_qs); // the dashed year is this year's
    EXPECT_EQ(inv.TaxPercent, Money::fromCents(650));
    // The blank third line is counted out and the filled ones close up, so
    // that the fifth is not left beyond the count.
    EXPECT_EQ(inv.LineCount(), 4);
    EXPECT_EQ(inv.Lines[3].Item, u"B202"_qs);
    EXPECT_EQ(inv.Lines[4].Item, u"B203"_qs);
    EXPECT_EQ(inv.Lines[4].Price, Money::fromUnits(1));
    EXPECT_EQ(inv.Lines[5].Item, QString());
    // Every slot up to MaxDocumentLines, including the empty ones past LineCount(), carries
    // account 4100.
    for (int k = 1; k <= MaxDocumentLines; ++k)
        EXPECT_EQ(inv.Lines[k].AccountNumber.trimmed(), u"4100"_qs) << k;
    EXPECT_EQ(c.PurchaseOrderCount(), 0);

    EXPECT_EQ(c.Setup.PayrollAccounts[12], u"2220"_qs);
    EXPECT_EQ(c.Setup.PayrollRates[12], 0.0); // no employee SUTA account
    EXPECT_TRUE(c.TransactionSummary); // a non-zero number ticks it
    EXPECT_EQ(c.InstructionsTop, 100);
    EXPECT_EQ(c.InstructionsWidth, 400);
    // GeneralJournalOnly reads back as -1, not as a flag of 0 or 1.
    EXPECT_EQ(c.GeneralJournalOnly, -1);
    EXPECT_EQ(c.MinutesWorked, 77); // the short trailer holds none
    EXPECT_EQ(c.KeyFile, u"earlier.ky4"_qs);
    EXPECT_EQ(c.Setup.CostingMethodCode, AverageCost);
    EXPECT_EQ(c.Setup.FeatureDrills, 0);
    // The problem text's lines are joined with carriage return and line feed, and a final one ends
    // the text.
    EXPECT_EQ(c.ProblemText.text(),
        u"This problem asks you to record the sales of October\r\nthen post them\r\n"
        u"and prepare a trial balance\r\nchecking every total twice.\r\n"_qs);
}

// A file labelled 4.1 reads as version 5: the reported version is "5.0" and the company compares
// equal field by field.
TEST(Version41, ReadsExactlyAsVersion5)
{
    fakes::FakeServices services;
    QByteArray bytes = fixtureBytes(u"v5.qz"_qs);
    ASSERT_TRUE(bytes.startsWith("\"5.0\""));
    ReadBack five = readBytes(bytes);
    // The replaced label is the same five bytes long, so every later offset in the file is
    // unchanged.
    bytes.replace(0, 5, "\"4.1\"");
    ReadBack fourOne = readBytes(bytes);
    ASSERT_EQ(fourOne.result, DataFileOpenResult::Opened);
    EXPECT_EQ(fourOne.info.version, u"5.0"_qs);
    expectSameCompany(five.state->company, fourOne.state->company);
}

// Version 6 has the long trailer: instruction window geometry, minutes, instruction page, key file
// names and a name read without a prompt.
TEST(Version6, LongTrailerDecodedNameAndKeyNames)
{
    fakes::FakeServices services;
    ReadBack back = readFixture(u"v6.qz4"_qs);
    const CompanyData& c = back.state->company;
    EXPECT_EQ(c.UserName, u"Jo Sixth"_qs);
    // nameAsked stays false, so the user name came from the file without asking the host.
    EXPECT_FALSE(back.info.nameAsked);
    EXPECT_EQ(c.Setup.FeatureFixedAssets, 0);
    EXPECT_EQ(c.Setup.FeatureDrills, 1);
    EXPECT_EQ(c.Setup.EmployeeSutaAccount, u"2225"_qs);
    EXPECT_DOUBLE_EQ(c.Setup.PayrollRates[12], 0.02);
    EXPECT_TRUE(c.TransactionSummary);
    EXPECT_EQ(c.InstructionsTop, 1200);
    EXPECT_EQ(c.InstructionsHeight, 3000);
    EXPECT_EQ(c.InstructionsWidth, 5000);
    EXPECT_EQ(c.MinutesWorked, 120);
    EXPECT_EQ(c.InstructionPage, u"prob6.htm"_qs);
    EXPECT_EQ(c.InstructionPageHasHints, No);
    EXPECT_EQ(c.Setup.CostingMethodCode, AverageCost); // 0 read
    EXPECT_EQ(c.KeyFile, u"prob6.ky4"_qs);
    EXPECT_EQ(c.SavedFilePath, QString()); // two characters
    EXPECT_EQ(c.ClosingKeyFile, u"P6C.QZ4"_qs); // capitals do not match
    EXPECT_EQ(c.ProblemText.text(), QString());
    EXPECT_EQ(c.JournalTab, 1);
    EXPECT_EQ(c.DrillTab, 1);
}

// Version 7 adds purchase orders and purchase invoices with freight; lines in this file are ended
// by line feeds alone.
TEST(Version7, LineFeedsAloneFreightAndAShortProblemText)
{
    fakes::FakeServices services;
    ReadBack back = readFixture(u"v7.qz4"_qs);
    const CompanyData& c = back.state->company;
    EXPECT_EQ(c.UserName, u"Max Seventh"_qs);
    EXPECT_EQ(c.ProblemCode, 15);
    EXPECT_EQ(c.Setup.AccountingSystemCode, VoucherMonthYear);
    ASSERT_EQ(c.PurchaseOrderCount(), 1);
    EXPECT_EQ(c.PurchaseOrders[1].Lines[1].Item, u"C300"_qs);
    ASSERT_EQ(c.PurchaseInvoiceCount(), 3);
    EXPECT_EQ(c.PurchaseInvoices[1].PONumber, u"PO-1"_qs);
    EXPECT_EQ(c.PurchaseInvoices[2].LineCount(), 2);
    EXPECT_EQ(c.PurchaseInvoices[2].Lines[2].Price, Money::fromUnits(15));
    // Freight is read per invoice: 12.50, then 7.25, and none on the third.
    EXPECT_EQ(c.PurchaseInvoices[1].Freight, Money::fromCents(1250));
    EXPECT_EQ(c.PurchaseInvoices[2].Freight, Money::fromCents(725));
    EXPECT_EQ(c.PurchaseInvoices[3].Freight, Money());
    EXPECT_EQ(c.ProblemText.text(), QString()); // shorter than 64 characters
    EXPECT_EQ(c.Setup.CostingMethodCode, Lifo);
    EXPECT_FALSE(c.TransactionSummary);
    // None is stored; the purchase documents' stock lines are not generated by the reading.
    EXPECT_EQ(c.SavedInventoryTransactionCount, 0);
    EXPECT_EQ(c.InventoryTransactionCount(), 0);
}

// A user name the later format cannot hold is accepted on open, replaced once by the host's answer
// at the first save, and the replacement is what a reopen finds.
TEST(Version5, APlainNameTheFileCannotStoreIsAskedForOnceAtTheFirstSave)
{
    fakes::FakeServices services;
    QTemporaryDir dir;
    QByteArray bytes = fixtureBytes(u"v5.qz"_qs);
    ASSERT_TRUE(bytes.contains("\"Val Fifth\""));
    // u and n with accents, codes above 127
    bytes.replace("\"Val Fifth\"",
        "\"Val N\xFA\xF1"
        "ez\"");
    // The file is written into a temporary folder so that the saves have somewhere real to write
    // beside it.
    QString path = writeFile(dir, u"v5.qz"_qs, bytes);
    auto state = makeAppState();
    RecordedHost recorded;
    // nameAnswer is the text the recorded host gives when it is asked for a name.
    recorded.nameAnswer = QStringLiteral("Val Nunez");
    ASSERT_EQ(OpenDataFile(state->company, state->run, path, recorded), DataFileOpenResult::Opened);
    EXPECT_EQ(state->company.UserName, u"Val N\u00FA\u00F1ez"_qs);
    EXPECT_EQ(recorded.prompts, 0); // the file opens as it is

    // The first save asks once and writes the new name; later saves ask nothing.
    EXPECT_TRUE(SaveDataFile(state->company, state->run, path, recorded));
    // prompts counts the host's name requests: one after the first save, still one after the
    // second.
    EXPECT_EQ(recorded.prompts, 1);
    EXPECT_TRUE(SaveDataFile(state->company, state->run, path, recorded));
    EXPECT_EQ(recorded.prompts, 1);
    EXPECT_TRUE(services.messages.shown.isEmpty());
    // After the saves, path holds the .qz4 name in the same folder, so the reopen reads the saved
    // file.
    EXPECT_EQ(path, dir.filePath(u"v5.qz4"_qs));

    auto reopened = makeAppState();
    ASSERT_EQ(OpenDataFile(reopened->company, reopened->run, path, recorded), DataFileOpenResult::Opened);
    EXPECT_EQ(reopened->company.UserName, u"Val Nunez"_qs);
    // The invoice's four lines survive the saves in the later format.
    EXPECT_EQ(reopened->company.SalesInvoices[1].LineCount(), 4);
}
