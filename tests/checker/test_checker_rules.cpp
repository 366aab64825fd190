// The comparison rules, section by section, on small key and student data
// sets built in code: the rows each difference gives (labels as the reports
// show them, odd spacing and all) and the counts.
#include "CheckerTestData.h"
#include "checker/CheckEngine.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace corvana::dorvel;
using namespace corvana::testing;

namespace
{

struct Expected {
    QString heading;
    QString label;
    QString correct;
    QString student;
};

// The rows as "# heading" or "label | correct | student", each cell trimmed at
// its ends as the report shows it.
QStringList rowTexts(const StudentResult& r)
{
    QStringList out;
    for (const CheckRow& row : r.rows) {
        // A row with a non-empty heading opens a section and prints only that heading. Any other
        // row is read as three cells (label, key value, student value), so every non-heading row
        // must carry at least three cells.
        if (!row.heading.isEmpty())
            out << QStringLiteral("# ") + row.heading;
        else
            out << row.cells[0].trimmed() + QStringLiteral(" | ") + row.cells[1].trimmed() + QStringLiteral(" | ")
                    + row.cells[2].trimmed();
    }
    return out;
}

// A name as stored in a field of width characters.
QString padded(const char16_t* name, int width)
{
    // leftJustified pads with spaces on the right and does not cut a longer name. For example,
    // "Lee Park" at width 25 becomes its 8 letters and 17 spaces, which is how the padded label
    // appears inside a report row.
    return QString::fromUtf16(name).leftJustified(width, u' ');
}

StudentResult check(const CompanyData& key, const CompanyData& student)
{
    // Every test goes through this one call, so all of them share the same third argument.
    return CheckStudentFile(key, student, true);
}

// Items: 3 set-up + 4 accounts + 2 vendors + 1 customer + 2x6 items + 3 + 2 + 2 documents + 6 asset + 7
// employee + 14 payroll + 15 bank.
constexpr int SampleItems = 3 + 4 + 2 + 1 + 12 + 3 + 2 + 2 + 6 + 7 + 14 + 15;

} // namespace

TEST(CheckerRules, IdenticalFilesGiveNoRow)
{
    const CompanyData key = sampleKey();
    const StudentResult r = check(key, key);
    // On failure the rows are printed one per line, so the unexpected differences show up in the
    // test log.
    EXPECT_TRUE(r.rows.empty()) << qPrintable(rowTexts(r).join(u'\n'));
    EXPECT_EQ(r.itemsChecked, SampleItems);
    EXPECT_EQ(r.errorsFound, 0);
    EXPECT_EQ(r.missingItems, 0);
    EXPECT_EQ(r.extraItems, 0);
    // With no errors, 71 checked items give 100 percent.
    EXPECT_EQ(percentCorrect(r.itemsChecked, 0), money("100"));
    // Even with no data at all, the 3 set-up items and the 15 bank amounts are still counted as
    // checked.
    const StudentResult empty = check(CompanyData(), CompanyData());
    EXPECT_EQ(empty.itemsChecked, 3 + 15);
}

TEST(CheckerRules, CustomizationAndAmounts)
{
    CompanyData key = sampleKey();
    CompanyData student = key;
    key.Setup.DepartmentCount = 0; // 0 and 1 both read "None"
    student.Setup.OrganizationCode = 3;
    student.Accounts[1].Balance = money("5000.005"); // within the half cent
    // This value misses the key's 1250.50 by more than half a cent, so it gives a row, shown
    // rounded as 1250.51.
    student.Accounts[2].Balance = money("1250.5051");
    // The key's payable prints as Cr and this positive 800 prints as Dr, so only the side differs
    // and that is enough for a row.
    student.Accounts[3].Balance = money("800"); // the other side
    // A zero balance leaves the student cell blank.
    student.Accounts[4].Balance = money("0");
    const StudentResult r = check(key, student);
    EXPECT_EQ(rowTexts(r),
        QStringList({
            u"# Customization"_qs,
            u"Business Organization | Sole Prop. | Corp."_qs,
            u"# General Ledger Accounts"_qs,
            u"Accounts Receivable | 1250.50 Dr | 1250.51 Dr"_qs,
            u"Accounts Payable | 800.00 Cr | 800.00 Dr"_qs,
            u"Sales | 5450.50 Cr | "_qs,
        }));
    // The four rows are Business Organization, Accounts Receivable, Accounts Payable and Sales.
    // The department count and the half-cent Cash balance add nothing.
    EXPECT_EQ(r.errorsFound, 4);
    EXPECT_EQ(r.itemsChecked, SampleItems);
}

// An amount wider than its 10 characters keeps its leading digits; its side
// (Dr or Cr) says its sign. One that fits is laid out as before.
TEST(CheckerRules, WideAmountsAreShownWhole)
{
    CompanyData key = sampleKey();
    CompanyData student = key;
    key.Accounts[1].Balance = money("12345678901.23");
    student.Accounts[1].Balance = money("-1234567890.12");
    student.Accounts[2].Balance = money("1250.51");
    const StudentResult r = check(key, student);
    // The rows are the section heading, Cash and Accounts Receivable.
    ASSERT_EQ(r.rows.size(), 3u);
    EXPECT_EQ(r.rows[1].cells[0].trimmed(), u"Cash"_qs);
    // These cells are compared untrimmed, so the exact layout is checked: the 14-character amount
    // keeps every digit, and the negative student amount is shown without its minus sign, on the
    // Cr side.
    EXPECT_EQ(r.rows[1].cells[1], u"12345678901.23 Dr"_qs);
    EXPECT_EQ(r.rows[1].cells[2], u"1234567890.12 Cr"_qs);
    // An amount that fits is right-aligned in 10 characters before its side.
    EXPECT_EQ(r.rows[2].cells[2], u"   1250.51 Dr"_qs);
}

TEST(CheckerRules, AccountPairingAndBudgets)
{
    CompanyData key = sampleKey();
    CompanyData student = key;
    // Surrounding spaces in an account number do not stop it pairing with the key's account.
    student.Accounts[1].Number = QStringLiteral(" 1110 ");
    student.Accounts[2].Number = QStringLiteral("11300");
    Account twice = student.Accounts[4];
    twice.Balance = money("1");
    student.Accounts.append(twice); // a second 4110: neither compared nor extraneous
    // Turning budgets on adds a budget comparison to each matched account and adds the two budget
    // totals.
    student.Setup.FeatureBudgets = 1;
    key.Accounts[1].Budget = money("10");
    student.TotalRevenueBudget = money("9000");
    const StudentResult r = check(key, student);
    EXPECT_EQ(rowTexts(r),
        QStringList({
            u"# General Ledger Accounts"_qs,
            u"Cash Budget | 10.00 Dr | "_qs,
            u"Accounts Receivable | Missing Account | "_qs,
            u"11300  Accounts Receivable | Extraneous Account | "_qs,
            u"Total Revenue Budget |  | 9000.00 Dr"_qs,
        }));
    // 3 accounts matched, each with its budget, and the two budget totals.
    EXPECT_EQ(r.itemsChecked, SampleItems - 4 + 3 * 2 + 2);
    // The missing account is the receivable, and the extraneous one is the student's 11300.
    EXPECT_EQ(r.missingItems, 1);
    EXPECT_EQ(r.extraItems, 1);
}

TEST(CheckerRules, VendorsAndCustomers)
{
    CompanyData key = sampleKey();
    CompanyData student = key;
    student.Vendors[1].Balance = money("-350");
    // Both student vendors named Baxter Tools are compared against the one key vendor, so each
    // gives its own row.
    addVendor(student, QStringLiteral("Baxter Tools"), "-310"); // compared twice
    student.Vendors[2].Name = QStringLiteral("coastal paper"); // case differs: missing and extraneous
    student.Customers.clear();
    const StudentResult r = check(key, student);
    EXPECT_EQ(rowTexts(r),
        QStringList({
            u"# Vendor Accounts"_qs,
            u"Baxter Tools | 300.00 Cr | 350.00 Cr"_qs,
            u"Baxter Tools | 300.00 Cr | 310.00 Cr"_qs,
            u"Coastal Paper | Missing vendor | "_qs,
            u"coastal paper | Extraneous Vendor | "_qs,
            u"# Customer Accounts"_qs,
            u"Dana Reyes | Missing Customer | "_qs,
        }));
    // Only the two Baxter Tools value rows count as errors. Missing and extraneous vendors and the
    // missing customer do not.
    EXPECT_EQ(r.errorsFound, 2);
    // 71, less 2 for the unmatched vendor and 1 for the missing customer, plus 2 for Baxter Tools
    // compared a second time, gives 70.
    EXPECT_EQ(r.itemsChecked, SampleItems - 2 + 2 - 1);
}

TEST(CheckerRules, InventoryItems)
{
    CompanyData key = sampleKey();
    CompanyData student = key;
    // The key also holds 20 on hand, so the row shows 20 on both sides even though the stored
    // numbers differ in sign.
    student.InventoryItems[1].OnHand = -20; // shown without its sign
    student.InventoryItems[1].RetailPrice = Money();
    student.InventoryItems[2].StockNumber = QStringLiteral("B200"); // same description, other number
    // The saw's description is unchanged, but its changed stock number leaves it unmatched. It is
    // reported missing and is not counted as extraneous.
    const StudentResult r = check(key, student);
    EXPECT_EQ(rowTexts(r),
        QStringList({
            u"# Inventory Items"_qs,
            u"Hammer Retail Price | 12.50 | "_qs,
            u"Hammer Quantity on Hand | 20 | 20"_qs,
            u"Saw | Missing Inventory Item | "_qs,
        }));
    EXPECT_EQ(r.extraItems, 0);
    // The unmatched item drops its 6 checked items.
    EXPECT_EQ(r.itemsChecked, SampleItems - 6);
}

TEST(CheckerRules, Documents)
{
    CompanyData key = sampleKey();
    CompanyData student = key;
    key.SalesInvoices[1].TaxPercent = money("6");
    student.SalesInvoices[1].TaxPercent = money("6.5");
    // Spaces and lower case do not stop this number pairing with the key's S101, and the row is
    // labelled with the key's number.
    student.SalesInvoices[1].Number = QStringLiteral(" s101 ");
    // The same total split over two lines.
    student.SalesInvoices[1].Lines[1].Quantity = 4;
    DocumentLine more = student.SalesInvoices[1].Lines[1];
    more.Quantity = 6;
    // The two lines have quantities 4 and 6. They give no row, as the existing comment above
    // notes, because the total is unchanged.
    student.SalesInvoices[1].Lines.append(more);
    // The inserted key order P500 has no student match and is the one missing item.
    key.PurchaseOrders.insert(1, document(QStringLiteral("P500"), QStringLiteral("Baxter Tools"), 1, "1"));
    Document again = student.PurchaseOrders[1];
    again.Vendor = QStringLiteral("Other");
    // The second student P501 is compared again rather than reported as extraneous. Only its
    // differing vendor gives a row.
    student.PurchaseOrders.append(again);
    // This added student invoice gives no row and no extraneous count.
    student.PurchaseInvoices.append(document(QStringLiteral("V999"), QStringLiteral("X"), 1, "1"));
    student.PurchaseInvoices[1].Lines[1].Price = money("120");
    const StudentResult r = check(key, student);
    EXPECT_EQ(rowTexts(r),
        QStringList({
            u"# Sales Invoices"_qs,
            u"S101 Sales Tax % | 6 | 6.5"_qs,
            u"# Purchase Orders"_qs,
            u"P.O. Number P500 | Missing Purchase Order | "_qs,
            u"P501 Vendor | Baxter Tools | Other"_qs,
            u"# Purchase Invoices"_qs,
            u"V701 Purchase Invoice Amount | 500.00 | 480.00"_qs,
        }));
    EXPECT_EQ(r.missingItems, 1);
    // Neither the duplicate purchase order nor the added purchase invoice counts as extraneous.
    EXPECT_EQ(r.extraItems, 0);
    EXPECT_EQ(r.itemsChecked, SampleItems + 2);
}

TEST(CheckerRules, AssetsAndEmployees)
{
    CompanyData key = sampleKey();
    CompanyData student = key;
    student.FixedAssets[1].Method = Macrs;
    student.FixedAssets[1].UsefulLife = 7;
    // The extraneous row shows the number, then the name with its trailing spaces dropped by the
    // row trim.
    addAsset(student, QStringLiteral("2"), QStringLiteral("Forklift  "), StraightLine, 5);
    // A marital status of 0 is shown as Blank.
    student.Employees[1].MaritalStatus = 0;
    Employee twice = student.Employees[1];
    // The duplicated employee is compared twice, which gives two identical rows and adds 7 more
    // checked employee items.
    student.Employees.append(twice); // compared twice
    addEmployee(key, QStringLiteral("11"), QStringLiteral("Ray Ito"), "1000");
    const StudentResult r = check(key, student);
    EXPECT_EQ(rowTexts(r),
        QStringList({
            u"# Fixed Assets"_qs,
            padded(u"Delivery Van", 25) + QStringLiteral(" Depr. Meth. | SL | MACRS"),
            u"Delivery Van Useful Life | 5 | 7"_qs,
            u"2  -Forklift | Extraneous Asset | "_qs,
            u"# Payroll Data"_qs,
            padded(u"Lee Park", 25) + QStringLiteral(" Marital Status | Single | Blank"),
            padded(u"Lee Park", 25) + QStringLiteral(" Marital Status | Single | Blank"),
            u"11 -Ray Ito | Missing Employee | "_qs,
        }));
    // The missing Ray Ito and the extraneous Forklift add no checked items.
    EXPECT_EQ(r.itemsChecked, SampleItems + 7);
}

TEST(CheckerRules, PayrollTransactions)
{
    CompanyData key = sampleKey();
    CompanyData student = key;
    student.PayrollTransactions[1].CheckNumber = QStringLiteral("101"); // pairs numerically, no extraneous row
    student.PayrollTransactions[1].Deduction1 = money("12");
    // The key holds 40 regular hours.
    student.PayrollTransactions[1].RegularHours = money("38");
    // The deduction's label comes from the student's set-up name. An empty key amount shows as a
    // blank cell.
    student.Setup.DeductionNames[1] = QStringLiteral("Dues");
    addPayroll(key, QStringLiteral("99"), QStringLiteral("0200"), "1"); // no such key employee: not checked
    // This check for employee 10 pairs with no student check, so it is the one missing item.
    addPayroll(key, QStringLiteral("10"), QStringLiteral("0102"), "2400");
    // This check, which differs only in number, is the one extraneous item.
    addPayroll(student, QStringLiteral("10"), QStringLiteral("0103"), "2400");
    const StudentResult r = check(key, student);
    EXPECT_EQ(rowTexts(r),
        QStringList({
            u"# Payroll Transactions"_qs,
            u"Lee Park 03/31/08 Dues |  | 12.00"_qs,
            u"Lee Park 03/31/08 Regular Hours | 40.00 | 38.00"_qs,
            u"0102-Lee Park | Missing Payroll Check | "_qs,
            u"10  Check No. 0103 | Extraneous Payroll Transaction | "_qs,
        }));
    // Only the matched transaction's 14 items are counted. The missing, extraneous and unpaired
    // checks add none.
    EXPECT_EQ(r.itemsChecked, SampleItems);
    EXPECT_EQ(r.missingItems, 1);
    EXPECT_EQ(r.extraItems, 1);
}

TEST(CheckerRules, BankReconciliation)
{
    CompanyData key = sampleKey();
    CompanyData student = key;
    student.BankRec.BankRecAmounts[0] = QStringLiteral("1"); // the checkbook balance is not compared
    student.BankRec.BankRecAmounts[1] = QStringLiteral("200");
    student.BankRec.BankRecAmounts[2] = QStringLiteral("100");
    // These student amounts give no rows, so each finds a key amount in its group. The 15.004
    // pairs with no difference.
    student.BankRec.BankRecAmounts[3] = QStringLiteral("15.004");
    // Deposits: 50 and 75 in the key; 75 in the student's first place finds the
    // key's 75, the key's 50 then meets the 75 at its own place.
    key.BankRec.BankRecAmounts[7] = QStringLiteral("50");
    key.BankRec.BankRecAmounts[8] = QStringLiteral("75");
    student.BankRec.BankRecAmounts[7] = QStringLiteral("75");
    // Position 15 holds the bank balance, and the key has 4200 there.
    student.BankRec.BankRecAmounts[15] = QStringLiteral("4000");
    const StudentResult r = check(key, student);
    EXPECT_EQ(rowTexts(r),
        QStringList({
            u"# Bank Reconciliation"_qs,
            u"Bank Reconciliation Outstanding Dep. | 50.00 | 75.00"_qs,
            u"Bank Reconciliation Bank Balance | 4200.00 | 4000.00"_qs,
        }));
    // One student amount serves one key amount: a credit entered twice does not find the other.
    CompanyData twice = key;
    twice.BankRec.BankRecAmounts[2] = QStringLiteral("100");
    // The key does not hold 100 in position 2, so a second 100 from the student finds no key
    // amount of its own and gives one error.
    EXPECT_EQ(check(key, twice).errorsFound, 1);
    CompanyData keyTwice = key;
    keyTwice.BankRec.BankRecAmounts[2] = QStringLiteral("100");
    CompanyData studentOne = key;
    studentOne.BankRec.BankRecAmounts[1] = QStringLiteral("100");
    studentOne.BankRec.BankRecAmounts[2] = QStringLiteral("0");
    // Here the key has 100 twice while the student has it once beside a zero, so one key amount
    // goes unmatched.
    EXPECT_EQ(check(keyTwice, studentOne).errorsFound, 1);
}

TEST(CheckerRules, PercentCorrect)
{
    // With 40 items and 3 errors, (40 − 3) / 40 × 100 = 92.5.
    EXPECT_EQ(percentCorrect(40, 3), money("92.5"));
    // When every item is wrong the result is an empty Money, not a non-empty zero.
    EXPECT_EQ(percentCorrect(40, 40), Money());
    // With no items checked the result is also empty, unlike the 100 given for items checked
    // without error.
    EXPECT_EQ(percentCorrect(0, 0), Money());
    // 2 of 3 correct gives 66.666…, rounded to four places as 66.6667.
    EXPECT_EQ(percentCorrect(3, 1), money("66.6667"));
    // With 100000 items and 1 error, (100000 − 1) / 100000 × 100 = 99.999.
    EXPECT_EQ(percentCorrect(100000, 1), money("99.999"));
}
