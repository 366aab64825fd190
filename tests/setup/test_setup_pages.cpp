// The customisation pages' rules without a window: what each page shows,
// what its edits write at once, and what its OK checks and stores.
#include "data/AppState.h"
#include "data/Defaults.h"
#include "setup/SetupPages.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace Qt::StringLiterals;

namespace
{

// Appends an account with just a number and a title, enough for the searches these tests run.
void addAccount(CompanyData& c, const QString& number, const QString& title)
{
    Account& a = *c.Accounts.append();
    a.Number = number;
    a.Title = title;
}

// ---- Company information

TEST(CompanyPageFill, RaisesDepartmentsAndMakesChecksPositive)
{
    CompanyData c;
    RunState run;
    // Filling writes corrections back into the company: a department count of 0 becomes 1 and
    // check flags of -1 become 1, and those writes set the changed mark checked below.
    c.Setup.DepartmentCount = 0;
    c.Setup.PrintAPChecks = -1;
    c.Setup.PrintPayrollChecks = -1;
    c.Setup.FeaturePayroll = 1;
    // The padded name is shown trimmed on the page.
    c.CompanyName = u"  Acme Supply   "_s;
    CompanyPage page;
    fillCompanyPage(c, run, page);
    EXPECT_EQ(c.Setup.DepartmentCount, 1);
    EXPECT_EQ(page.departments, u"(None)"_s);
    EXPECT_EQ(c.Setup.PrintAPChecks, 1);
    EXPECT_EQ(c.Setup.PrintPayrollChecks, 1);
    EXPECT_EQ(page.checks, (std::array<int, 2> { 1, 1 }));
    EXPECT_EQ(page.companyName, u"Acme Supply"_s);
    EXPECT_TRUE(page.deductionsShown);
    EXPECT_TRUE(page.payrollChecksShown);
    // The stored values changed: the company is marked changed.
    EXPECT_EQ(run.DataChanged, -1);

    // Filled again: nothing changes, nothing is marked.
    run.DataChanged = 0;
    fillCompanyPage(c, run, page);
    EXPECT_EQ(run.DataChanged, 0);
}

TEST(CompanyPageFill, WithoutPayrollHidesDeductionsAndClearsPayrollChecks)
{
    CompanyData c;
    RunState run;
    c.Setup.FeaturePayroll = 0;
    c.Setup.PrintPayrollChecks = 1;
    CompanyPage page;
    fillCompanyPage(c, run, page);
    EXPECT_FALSE(page.deductionsShown);
    EXPECT_FALSE(page.payrollChecksShown);
    // The stored option is kept while hidden; the box shows the stored value.
    EXPECT_EQ(c.Setup.PrintPayrollChecks, 1);
}

TEST(CompanyPageFill, AccountingSystemCodesSelectBothOptions)
{
    struct Case {
        int code, statement, system, kind, basis;
    };
    // Each row is code, statement option, system option, system kind and statement basis. Codes 1
    // to 4 follow code = (kind - 1) * 2 + basis: kind 2 with basis 1 gives 3. Code 7 is outside
    // that set and leaves both options unselected, with kind 1 and basis 0.
    const Case cases[]
        = { { 1, 1, 1, 1, 1 }, { 2, 2, 1, 1, 2 }, { 3, 1, 2, 2, 1 }, { 4, 2, 2, 2, 2 }, { 7, 0, 0, 1, 0 } };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        CompanyData c;
        RunState run;
        c.Setup.AccountingSystemCode = k.code;
        CompanyPage page;
        fillCompanyPage(c, run, page);
        EXPECT_EQ(page.statementOption, k.statement) << k.code;
        EXPECT_EQ(page.systemOption, k.system) << k.code;
        EXPECT_EQ(page.SystemKind, k.kind) << k.code;
        EXPECT_EQ(page.StatementBasis, k.basis) << k.code;
        // Only codes with a basis round-trip; a basis of 0 yields code 0, as the last check shows
        // for kind 2.
        if (k.basis != 0) {
            EXPECT_EQ(accountingSystemCode(k.kind, k.basis), k.code);
        }
    }
    EXPECT_EQ(accountingSystemCode(2, 0), 0);
}

TEST(CompanyPageFill, CgsBusinessShowsCostingWithInventoryAndNoDepartments)
{
    CompanyData c;
    RunState run;
    // Type 3 with inventory on is the business with cost of goods sold: the fill shows the costing
    // frame and shows the departments box as (None) while the stored count of 2 is kept.
    c.Setup.BusinessTypeCode = 3;
    c.Setup.DepartmentCount = 2;
    c.Setup.FeatureInventory = 1;
    c.Setup.CostingMethodCode = 0;
    CompanyPage page;
    fillCompanyPage(c, run, page);
    EXPECT_TRUE(page.costingShown);
    EXPECT_EQ(page.costing, 3); // 0 reads as average cost
    EXPECT_EQ(page.departments, u"(None)"_s);
    EXPECT_EQ(c.Setup.DepartmentCount, 2); // written by the box's leave or OK only

    c.Setup.FeatureInventory = 0;
    // The page is reset so costingShown reflects this fill alone; with inventory off the frame is
    // hidden.
    page = {};
    fillCompanyPage(c, run, page);
    EXPECT_FALSE(page.costingShown);
}

TEST(CompanyPageEdits, BusinessTypeIsWrittenAtOnceAndMarksTheCompany)
{
    CompanyData c;
    RunState run;
    c.Setup.BusinessTypeCode = 3;
    c.Setup.CostingMethodCode = 1;
    CompanyPage page;
    page.features[FeatureInventoryBox] = 1;
    // Choosing the type already stored marks nothing, but it still works out the costing frame
    // from the page's inventory box and shows the stored method 1.
    chooseBusinessType(c, run, page, 3);
    EXPECT_EQ(run.DataChanged, 0); // the same type: nothing changed
    EXPECT_TRUE(page.costingShown);
    EXPECT_EQ(page.costing, 1);
    // Type 2 is written to Setup at once and hides the costing frame.
    chooseBusinessType(c, run, page, 2);
    EXPECT_EQ(c.Setup.BusinessTypeCode, 2);
    EXPECT_EQ(run.DataChanged, -1);
    EXPECT_FALSE(page.costingShown);
    EXPECT_EQ(page.costing, 1); // the choice stays, OK stores it
}

TEST(CompanyPageEdits, FeatureBoxes)
{
    CompanyPage page;
    page.businessType = 3;
    // Features go fixed assets, payroll, inventory, budgets, so payroll and inventory start on,
    // with type 3 and two departments typed.
    page.features = { 0, 1, 1, 0 };
    page.deductionsShown = page.payrollChecksShown = true;
    page.checks = { 1, 1 };
    page.departments = u"2"_s;

    // Payroll cleared: the deductions and the payroll checks go, the check is cleared.
    page.features[FeaturePayrollBox] = 0;
    // The payroll click also re-checks the departments box: type 3 with inventory on cannot keep
    // the 2 typed, so the CGS warning comes back and the box reads (None).
    EXPECT_EQ(featureClicked(page, FeaturePayrollBox), QString(CgsDepartmentsWarning));
    EXPECT_FALSE(page.deductionsShown);
    EXPECT_FALSE(page.payrollChecksShown);
    EXPECT_EQ(page.checks[1], 0);
    EXPECT_EQ(page.checks[0], 1);
    EXPECT_EQ(page.departments, u"(None)"_s);
    // Only a click of the inventory box shows the costing frame.
    EXPECT_FALSE(page.costingShown);
    // No warning this time; the departments box already reads (None).
    EXPECT_EQ(featureClicked(page, FeatureInventoryBox), QString());
    EXPECT_TRUE(page.costingShown);
    // Budgeting hides it again.
    page.features[FeatureBudgetsBox] = 1;
    // With inventory and budgets both on, the budgets click hides the costing frame.
    featureClicked(page, FeatureBudgetsBox);
    EXPECT_FALSE(page.costingShown);
}

TEST(CompanyPageEdits, LeavingTheDepartmentsBox)
{
    CompanyData c;
    RunState run;
    CompanyPage page;
    page.departments = u"3"_s;
    // A valid count gives no warnings, is written to Setup at once and marks the company.
    DepartmentsLeft left = leaveDepartments(c, run, page);
    EXPECT_TRUE(left.warnings.isEmpty());
    EXPECT_EQ(c.Setup.DepartmentCount, 3);
    EXPECT_EQ(run.DataChanged, -1);

    // A merchandising business with cost of goods sold keeps no departments:
    // the box shows "(None)", the count stays until OK.
    page.businessType = 3;
    page.features[FeatureInventoryBox] = 1;
    page.departments = u"2"_s;
    left = leaveDepartments(c, run, page);
    EXPECT_EQ(left.warnings, QStringList { QString(CgsDepartmentsWarning) });
    EXPECT_EQ(page.departments, u"(None)"_s);
    EXPECT_EQ(c.Setup.DepartmentCount, 2);

    page.departments = u"7"_s;
    // 7 draws the range warning, not the CGS one, though the page is still type 3 with inventory:
    // the count's range is tested first. The box asks for focus back and the stored count falls to
    // 1.
    left = leaveDepartments(c, run, page);
    EXPECT_EQ(left.warnings, QStringList { QString(DepartmentsWarning) });
    EXPECT_TRUE(left.refocus);
    EXPECT_EQ(c.Setup.DepartmentCount, 1);
}

TEST(CompanyPageOk, StoresEveryControl)
{
    CompanyData c;
    RunState run;
    c.Setup.BusinessTypeCode = 2;
    c.Setup.CostingMethodCode = 2;
    c.Setup.OrganizationCode = 4;
    CompanyPage page;
    // Names are stored as typed, blanks included, unlike the trimmed text the fill shows.
    page.companyName = u"Acme  "_s;
    page.problemName = u"Problem 5-1 "_s;
    // (None) stores a department count of 1.
    page.departments = u"(None)"_s;
    page.checks = { 1, 0 };
    // The four feature boxes store, in order, fixed assets, payroll, inventory and budgets; drills
    // has its own control.
    page.features = { 1, 1, 0, 1 };
    page.drills = 1;
    // The three deduction boxes go to DeductionNames entries 1 to 3.
    page.deductions = { u"Union "_s, u"Savings"_s, QString() };
    // System option 2 with basis 2 stores code (2 - 1) * 2 + 2 = 4.
    page.systemOption = 2;
    page.StatementBasis = 2;
    page.businessType = 1; // never stored by OK
    storeCompanyPage(c, run, page);
    EXPECT_EQ(run.DataChanged, -1);
    EXPECT_EQ(c.CompanyName, u"Acme  "_s);
    EXPECT_EQ(c.ProblemName, u"Problem 5-1 "_s);
    EXPECT_EQ(c.Setup.DepartmentCount, 1);
    EXPECT_EQ(c.Setup.PrintAPChecks, 1);
    EXPECT_EQ(c.Setup.PrintPayrollChecks, 0);
    EXPECT_EQ(c.Setup.FeatureFixedAssets, 1);
    EXPECT_EQ(c.Setup.FeaturePayroll, 1);
    EXPECT_EQ(c.Setup.FeatureInventory, 0);
    EXPECT_EQ(c.Setup.FeatureBudgets, 1);
    EXPECT_EQ(c.Setup.FeatureDrills, 1);
    EXPECT_EQ(c.Setup.CostingMethodCode, 2); // no costing option selected
    EXPECT_EQ(c.Setup.OrganizationCode, 4); // no organisation selected
    EXPECT_EQ(c.Setup.DeductionNames[1], u"Union "_s);
    EXPECT_EQ(c.Setup.DeductionNames[2], u"Savings"_s);
    EXPECT_EQ(c.Setup.AccountingSystemCode, 4);
    EXPECT_EQ(c.Setup.BusinessTypeCode, 2);

    // Set options now replace the stored costing, organisation and code: system 1 with basis 1
    // gives (1 - 1) * 2 + 1 = 1.
    page.departments = u"3"_s;
    page.costing = 1;
    page.organization = 3;
    page.systemOption = 1;
    page.StatementBasis = 1;
    storeCompanyPage(c, run, page);
    EXPECT_EQ(c.Setup.DepartmentCount, 3);
    EXPECT_EQ(c.Setup.CostingMethodCode, 1);
    EXPECT_EQ(c.Setup.OrganizationCode, 3);
    EXPECT_EQ(c.Setup.AccountingSystemCode, 1);

    // A statement basis that was never set leaves the code alone.
    page.StatementBasis = 0;
    page.systemOption = 2;
    storeCompanyPage(c, run, page);
    EXPECT_EQ(c.Setup.AccountingSystemCode, 1);
}

// A costing method the books cannot take (a sale journalised on a revenue
// account no longer in the chart) refuses the whole page: nothing of it is
// stored, and the refusal says why.
TEST(CompanyPageOk, AMethodTheBooksCannotTakeStoresNothing)
{
    // A merchandising company with inventory and average costing (code 3), whose sales invoice S1
    // sells on revenue account 4100 and is journalised to 1200 and 4100, while the chart holds
    // 1200, 1300 and 5050 only.
    CompanyData c;
    RunState run;
    c.CompanyName = u"Acme"_s;
    c.Setup.BusinessTypeCode = 3;
    c.Setup.FeatureInventory = 1;
    c.Setup.CostingMethodCode = 3;
    c.Setup.AccountingSystemCode = 1;
    // Required accounts 2 and 3 point at the receivable and inventory accounts added below.
    c.Setup.RequiredAccounts[2] = u"1200"_s;
    c.Setup.RequiredAccounts[3] = u"1300"_s;
    SetDefaultClassRanges(c);
    addAccount(c, u"1200"_s, u"Accounts Receivable"_s);
    addAccount(c, u"1300"_s, u"Merchandise Inventory"_s);
    addAccount(c, u"5050"_s, u"Cost of Merchandise Sold"_s);
    Document& sale = *c.SalesInvoices.append();
    sale.Number = u"S1"_s;
    sale.Date = u"02/10/25"_s;
    sale.Customer = u"Baker Co"_s;
    DocumentLine& line = *sale.Lines.append();
    line.Quantity = 1;
    line.Item = u"Widget"_s;
    line.Price = Money::fromUnits(10);
    line.AccountNumber = u"4100"_s;
    // Two lines of one entry in journal 6: a debit of 10 to receivable 1200 carrying the
    // customer's name and a credit of -10 to 4100.
    for (const auto& [account, units] : { std::pair { u"1200"_s, 10 }, std::pair { u"4100"_s, -10 } }) {
        JournalLine& entry = *c.JournalLines.append();
        entry.Journal = 6;
        entry.EntryNumber = 1;
        entry.Date = u"20250210"_s;
        entry.Reference = u"S1"_s;
        entry.AccountNumber = account;
        entry.Amount = Money::fromUnits(units);
        if (units > 0)
            entry.Name = sale.Customer;
    }
    // Setup is copied so the refused store can be checked field by field.
    const CompanySetup before = c.Setup;
    CompanyPage page;
    page.companyName = u"Other"_s;
    page.departments = u"(None)"_s;
    page.features = { 1, 1, 1, 1 };
    page.drills = 1;
    page.deductions = { u"Union"_s, QString(), QString() };
    page.systemOption = 2;
    page.StatementBasis = 2;
    page.costing = 1;
    const DocumentPlan plan = storeCompanyPage(c, run, page);
    EXPECT_FALSE(plan.ready());
    EXPECT_EQ(plan.Message, u"Account number 4100 is not in the chart of accounts."_s);
    EXPECT_EQ(c.CompanyName, u"Acme"_s);
    EXPECT_EQ(c.Setup.CostingMethodCode, 3);
    EXPECT_EQ(c.Setup.AccountingSystemCode, 1);
    EXPECT_EQ(c.Setup.FeatureDrills, before.FeatureDrills);
    EXPECT_EQ(c.Setup.FeaturePayroll, before.FeaturePayroll);
    EXPECT_EQ(c.Setup.DeductionNames, before.DeductionNames);
    // The refusal sets no changed mark and leaves the journal at its two lines.
    EXPECT_EQ(run.DataChanged, 0);
    EXPECT_EQ(c.JournalLines.count(), 2);

    // With the account back, the same page is stored whole.
    addAccount(c, u"4100"_s, u"Sales"_s);
    // With 4100 in the chart the same page passes; system 2 with basis 2 stores code 4.
    EXPECT_TRUE(storeCompanyPage(c, run, page).ready());
    EXPECT_EQ(c.CompanyName, u"Other"_s);
    EXPECT_EQ(c.Setup.CostingMethodCode, 1);
    EXPECT_EQ(c.Setup.AccountingSystemCode, 4);
    EXPECT_EQ(run.DataChanged, -1);
}

// ---- Account classification

ClassificationPage filledClassification(CompanyData& c)
{
    ClassificationPage page;
    fillClassificationPage(c, page);
    return page;
}

TEST(ClassificationFill, NewCompanyGetsTheDefaultRanges)
{
    CompanyData c;
    c.Setup.OrganizationCode = 3;
    c.Setup.BusinessTypeCode = 2;
    ClassificationPage page;
    // A company with no ranges is given the defaults in Setup as well as on the page, and the fill
    // returns false.
    EXPECT_FALSE(fillClassificationPage(c, page));
    // Boxes 0 to 17 are the nine classes' From and To in pairs, ClassRanges[k][1] and [k][2] at
    // boxes 2(k - 1) and 2(k - 1) + 1; boxes 18 to 21 are the two extended pairs. So box 17 is
    // class 9's To and box 21 the second extended To.
    EXPECT_EQ(page.boxes[0], u"1000"_s);
    EXPECT_EQ(page.boxes[17], u"9999"_s);
    EXPECT_EQ(page.boxes[18], u"1500"_s);
    EXPECT_EQ(page.boxes[21], u"2999"_s);
    EXPECT_EQ(c.Setup.ClassRanges[5][1], u"5000"_s);
    // Organisation 3 labels the equity class Equity; organisation 1 below gives Capital.
    EXPECT_EQ(page.equityLabel, u" Equity"_s);
    EXPECT_TRUE(page.available[16]);
    EXPECT_TRUE(page.available[8]);
}

TEST(ClassificationFill, UnavailablePairsAreEmptiedAndMarkThePage)
{
    CompanyData c;
    SetDefaultClassRanges(c);
    c.Setup.ClassRanges[3][1] = u"3000  "_s;
    c.Setup.OrganizationCode = 1;
    c.Setup.BusinessTypeCode = 1;
    // Organisation 1 with business type 1 leaves class 5 (boxes 8 and 9) and class 9 (boxes 16 and
    // 17) unavailable: the fill empties those boxes, greys the tax and cost labels and returns
    // true.
    ClassificationPage page;
    EXPECT_TRUE(fillClassificationPage(c, page));
    EXPECT_EQ(page.boxes[4], u"3000"_s); // trimmed
    EXPECT_EQ(page.equityLabel, u" Capital"_s);
    EXPECT_TRUE(page.taxLabelGrey);
    EXPECT_TRUE(page.costLabelGrey);
    for (int box : { 8, 9, 16, 17 }) {
        SCOPED_TRACE(box);
        EXPECT_FALSE(page.available[box]) << box;
        EXPECT_TRUE(page.boxes[box].isEmpty()) << box;
    }
    // The set-up keeps its ranges until OK.
    EXPECT_EQ(c.Setup.ClassRanges[9][1], u"9000"_s);

    // Nothing left to empty: no change.
    c.Setup.ClassRanges[9] = {};
    c.Setup.ClassRanges[5] = {};
    EXPECT_FALSE(fillClassificationPage(c, page));
}

TEST(ClassificationOk, ChecksInOrder)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, QString>> edits; // box, text
        int organization, businessType;
        QString message;
        int focus;
    };
    const QString range(ClassRangeMessage);
    const QString overlap(ClassOverlapMessage);
    // Range errors focus the failing pair's From box (0, 6, 18) even when the To is the bad one,
    // and overlaps focus the later pair's From (2, 20). Bounds compare as text, so 999 is above
    // 1000, and a To equal to the next From counts as an overlap. Business type 1 drops the
    // revenue-to-expenses comparison and organisation 1 the tax class, so those edits pass.
    const Case cases[] = {
        { "defaults pass", {}, 3, 2, QString(), -1 },
        { "liabilities overlap assets", { { 2, u"1999"_s } }, 3, 2, overlap, 2 },
        { "a To equal to the next From overlaps", { { 1, u"2000"_s } }, 3, 2, overlap, 2 },
        { "long-term assets inside assets pass", { { 18, u"1500"_s }, { 19, u"1999"_s } }, 3, 2, QString(), -1 },
        { "long-term pairs overlap", { { 19, u"2600"_s } }, 3, 2, overlap, 20 },
        { "blank long-term liabilities pass", { { 20, QString() }, { 21, QString() } }, 3, 2, QString(), -1 },
        { "reversed long-term liabilities pass", { { 20, u"2999"_s }, { 21, u"2500"_s } }, 3, 2, QString(), -1 },
        { "text order: 999 to 1000", { { 0, u"999"_s }, { 1, u"1000"_s } }, 3, 2, range, 0 },
        { "blank To", { { 7, u" "_s } }, 3, 2, range, 6 },
        { "blank long-term assets", { { 18, QString() } }, 3, 2, range, 18 },
        { "service: revenue is not compared with expenses", { { 7, u"6500"_s } }, 3, 1, QString(), -1 },
        { "proprietorship: no tax class", { { 15, u"9500"_s } }, 1, 2, QString(), -1 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CompanyData c;
        c.Setup.OrganizationCode = k.organization;
        c.Setup.BusinessTypeCode = k.businessType;
        ClassificationPage page = filledClassification(c);
        for (const auto& [box, text] : k.edits)
            page.boxes[static_cast<size_t>(box)] = text;
        const PageCheck check = checkClassificationPage(page);
        EXPECT_EQ(check.ok, k.message.isEmpty()) << k.name;
        EXPECT_EQ(check.message, k.message) << k.name;
        EXPECT_EQ(check.focusBox, k.focus) << k.name;
    }
}

TEST(ClassificationOk, StoresAsTypedWithEmptyUnavailablePairs)
{
    CompanyData c;
    RunState run;
    SetDefaultClassRanges(c);
    c.Setup.OrganizationCode = 2;
    c.Setup.BusinessTypeCode = 2;
    ClassificationPage page = filledClassification(c);
    // Values are stored as typed, trailing blank kept; organisation 2 leaves class 9 unavailable,
    // so its pair is stored empty while class 5 is kept for type 2.
    page.boxes[0] = u"1000 "_s;
    page.boxes[21] = u"2998"_s;
    ASSERT_TRUE(checkClassificationPage(page).ok);
    storeClassificationPage(c, run, page);
    EXPECT_EQ(run.DataChanged, -1);
    EXPECT_EQ(c.Setup.ClassRanges[1][1], u"1000 "_s);
    EXPECT_TRUE(c.Setup.ClassRanges[9][1].isEmpty());
    EXPECT_TRUE(c.Setup.ClassRanges[9][2].isEmpty());
    EXPECT_EQ(c.Setup.ClassRanges[5][2], u"5999"_s);
    EXPECT_EQ(c.Setup.ExtendedRanges[2][2], u"2998"_s);
}

// ---- Account subtotals

TEST(SubtotalsOk, ChecksRowsInOrder)
{
    struct Case {
        const char* name;
        std::vector<QString> boxes;
        QString message;
        int focus;
    };
    // Rows are three boxes each, From, To and Title. Unlike the classification page, a To equal to
    // the next From passes. An empty row ends the test, so the third row, out of order after the
    // gap, goes unchecked; a row with an empty From passes.
    const QString range(SubtotalRangeMessage);
    const QString overlap(SubtotalOverlapMessage);
    const Case cases[] = {
        { "empty page", {}, QString(), -1 },
        { "overlap", { u"4000"_s, u"4999"_s, u"A"_s, u"4500"_s, u"4600"_s, u"B"_s }, overlap, 3 },
        { "touching rows", { u"4000"_s, u"4999"_s, u"A"_s, u"4999"_s, u"5999"_s, u"B"_s }, QString(), -1 },
        { "empty To", { u"4000"_s, QString(), u"A"_s }, range, 0 },
        { "text order", { u"600"_s, u"1000"_s, u"A"_s }, range, 0 },
        { "a gap disables the test",
            { u"4000"_s, u"4999"_s, u"A"_s, QString(), QString(), QString(), u"1000"_s, u"1999"_s, u"C"_s }, QString(),
            -1 },
        { "empty From passes", { QString(), u"5000"_s, u"A"_s }, QString(), -1 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SubtotalsPage page;
        for (size_t i = 0; i < k.boxes.size(); ++i)
            page[i] = k.boxes[i];
        const PageCheck check = checkSubtotalsPage(page);
        EXPECT_EQ(check.ok, k.message.isEmpty()) << k.name;
        EXPECT_EQ(check.message, k.message) << k.name;
        EXPECT_EQ(check.focusBox, k.focus) << k.name;
    }
}

TEST(SubtotalsOk, PacksRowsWithAFrom)
{
    CompanyData c;
    RunState run;
    // Rows are 1-based with [1] From, [2] To and [3] Title; each row starts with stale values so
    // the store's clearing shows.
    for (int r = 1; r <= MaxSubtotals; ++r)
        c.Setup.Subtotals[static_cast<size_t>(r)] = { QString(), u"x"_s, u"x"_s, u"old"_s };
    SubtotalsPage page;
    page[0] = u"1000"_s;
    page[1] = u"1999 "_s;
    page[2] = u"Current Assets"_s;
    // Row 2 has a title but no From, so it is dropped and row 3 moves up to Subtotals[2]; each row
    // after the packed ones is emptied.
    page[5] = u"dropped title"_s;
    page[6] = u"4000"_s;
    page[7] = u"4999"_s;
    page[8] = u"Sales"_s;
    storeSubtotalsPage(c, run, page);
    EXPECT_EQ(run.DataChanged, -1);
    const auto& s = c.Setup.Subtotals;
    EXPECT_EQ(s[1][2], u"1999 "_s);
    EXPECT_EQ(s[2][1], u"4000"_s);
    EXPECT_EQ(s[2][3], u"Sales"_s);
    for (size_t r = 3; r <= MaxSubtotals; ++r)
        EXPECT_TRUE(s[r][1].isEmpty() && s[r][2].isEmpty() && s[r][3].isEmpty()) << r;

    // Filling again trims the stored To and shows the packed rows at boxes 0 and 3, with box 6 now
    // empty.
    const SubtotalsPage again = fillSubtotalsPage(c);
    EXPECT_EQ(again[1], u"1999"_s);
    EXPECT_EQ(again[3], u"4000"_s);
    EXPECT_TRUE(again[6].isEmpty());
}

// ---- Payroll tax tables

TEST(TaxPage, FindsTheEmployeesSutaAccountInAnyCase)
{
    CompanyData c;
    c.Setup.EmployeeSutaAccount = u"old"_s;
    addAccount(c, u"2100"_s, u"Accounts Payable"_s);
    // With no match the stored account is left as it was and false is returned.
    EXPECT_FALSE(findEmployeeSutaAccount(c));
    EXPECT_EQ(c.Setup.EmployeeSutaAccount, u"old"_s);
    addAccount(c, u"2150"_s, u"Employees Suta Payable"_s);
    addAccount(c, u"2160"_s, u"EMPLOYEES SUTA PAYABLE"_s);
    // Titles match in any case and the first in chart order wins: 2150, not 2160. The number is
    // compared trimmed because the chart stores numbers padded.
    EXPECT_TRUE(findEmployeeSutaAccount(c));
    EXPECT_EQ(trimBlanks(c.Setup.EmployeeSutaAccount), u"2150"_s);
}

TEST(TaxPage, CellsShowTheWholeValue)
{
    // The second argument is a minimum of decimals: 38.6 with 3 shows 38.600, yet 1.45 with 0 and
    // 0.0145 with 3 keep every digit. Zero shows as an empty cell, and a blank cell reads back as
    // 0.
    EXPECT_EQ(taxCellText(0, 3), QString());
    EXPECT_EQ(taxCellText(2650, 0), u"2650"_s);
    EXPECT_EQ(taxCellText(38.6, 3), u"38.600"_s);
    EXPECT_EQ(taxCellText(1.45, 0), u"1.45"_s);
    EXPECT_EQ(taxCellText(0.0145, 3), u"0.0145"_s);
    EXPECT_EQ(taxCellValue(u"0.0145"_s), 0.0145);
    EXPECT_EQ(taxCellValue(u" "_s), 0);
}

TEST(TaxPage, OkStoresTheGrids)
{
    CompanyData c;
    RunState run;
    c.Setup.PayrollRates[12] = 0.5;
    TaxPage page;
    page.federal[1][1] = u"2650"_s;
    page.federal[1][2] = u"10.000"_s;
    page.state[9][4] = u"7.5"_s;
    page.rates[1] = u"6.2"_s;
    page.rates[3] = u"1.45"_s;
    page.rates[12] = u"0.6"_s;
    c.Setup.FederalWithholding[2][1] = 99; // a blank cell stores 0
    storeTaxPage(c, run, page);
    EXPECT_EQ(run.DataChanged, -1);
    EXPECT_EQ(c.Setup.FederalWithholding[1][1], 2650);
    EXPECT_EQ(c.Setup.FederalWithholding[1][2], 10);
    EXPECT_EQ(c.Setup.FederalWithholding[2][1], 0);
    EXPECT_EQ(c.Setup.StateWithholding[9][4], 7.5);
    EXPECT_EQ(c.Setup.PayrollRates[1], 6.2);
    EXPECT_EQ(c.Setup.PayrollRates[3], 1.45);
    // No employees' SUTA account: rate 12 is cleared, not read.
    EXPECT_EQ(c.Setup.PayrollRates[12], 0);

    // With an employees' SUTA account set, rate 12 is read from its cell.
    c.Setup.EmployeeSutaAccount = u"2150"_s;
    storeTaxPage(c, run, page);
    EXPECT_EQ(c.Setup.PayrollRates[12], 0.6);
}

} // namespace
