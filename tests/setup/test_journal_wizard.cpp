// The journal wizard's rules: the steps and their checks, the total column's
// defaults, Finish's checks and what it stores, the general-columns scan of
// the journal, and what entering and showing the page do to the set-up.
#include "data/Defaults.h"
#include "setup/JournalWizard.h"
#include "tests/support/CaseTrace.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace Qt::StringLiterals;

namespace
{

// Fixture for the wizard tests: a company with a seven-account chart, its run state, the wizard,
// and the inputs a dialog would hold. Each call to next() reads in, advances or holds the wizard's
// own step, and returns a WizardOutcome. Chart positions are 1-based: 1 is 1100, 2 is 1200, 3 is
// 2100, 4 is 4100, 5 is 4200, 6 is 5100 and 7 is 6100.
struct Wizard {
    CompanyData c;
    RunState run;
    JournalWizard wizard;
    WizardInputs in;

    Wizard()
    {
        c.Setup.OrganizationCode = SoleProprietorship;
        c.Setup.BusinessTypeCode = Merchandising;
        SetDefaultClassRanges(c);
        add(u"1100"_s, u"Cash"_s);
        add(u"1200"_s, u"Accounts Receivable"_s);
        add(u"2100"_s, u"Accounts Payable"_s);
        add(u"4100"_s, u"Sales"_s);
        add(u"4200"_s, u"Sales"_s); // a second account with the same title
        add(u"5100"_s, u"Purchases"_s);
        add(u"6100"_s, u"Rent Expense"_s);
        // These numbers are what the offset defaults and the page's blank-filling read, so they
        // must name accounts in the chart above.
        c.Setup.RequiredAccounts[RaCash] = u"1100"_s;
        c.Setup.RequiredAccounts[RaAccountsReceivable] = u"1200"_s;
        c.Setup.RequiredAccounts[RaAccountsPayable] = u"2100"_s;
    }
    void add(const QString& number, const QString& title)
    {
        Account& a = *c.Accounts.append();
        a.Number = number;
        a.Title = title;
    }
    // The whole fixture goes in on every call, so any change to c or in between calls is seen by
    // the next step.
    WizardOutcome next() { return wizard.next(c, run, in); }
    // Steps 1 to 3 of a special journal with the total column's defaults.
    WizardOutcome toColumns(int journal, int offsetPosition, bool includeGeneral = true)
    {
        // Step 1 returns the step-2 outcome. Its offset defaults are copied back into the inputs,
        // as if the user had accepted them unchanged.
        in.selectedJournal = journal;
        const WizardOutcome two = next();
        in.heading1 = two.offset.heading1;
        in.heading2 = two.offset.heading2;
        in.offsetDebit = two.offset.debit;
        // A 1-based chart position, so 2 makes 1200 the total column's account.
        in.offsetPosition = offsetPosition;
        next();
        in.includeGeneral = includeGeneral;
        const WizardOutcome four = next();
        // The step-4 rows are copied into the inputs so that a later next() (Finish) checks the
        // grid as it was shown.
        in.rows = four.rows;
        return four;
    }
    // A row as the list makes it: the title of chart position p.
    WizardRow row(int position, const QString& h1, const QString& h2, bool debit, bool credit = false)
    {
        // The fields run title, heading1, heading2, debit, credit, account. The title and account
        // come from the chart entry at that 1-based position.
        return { c.Accounts[position].Title.str(), h1, h2, debit, credit, c.Accounts[position].Number.str() };
    }
    void line(int journalCode, const QString& account)
    {
        // Adds a journal line with only a journal code and an account. These are the two fields
        // the general-columns scan at Finish compares.
        JournalLine& l = *c.JournalLines.append();
        l.Journal = static_cast<Integer>(journalCode);
        l.AccountNumber = account;
    }
};

TEST(JournalWizard, TotalColumnDefaultsPerJournalAndSystem)
{
    struct Case {
        int journal;
        int system;
        const char16_t* h1;
        const char16_t* h2;
        bool debit;
    };
    // Purchases and cash payments total on the credit side and sales and cash receipts on the
    // debit side. Only the voucher systems turn purchases' "A.P." into "V.P.".
    const Case cases[] = {
        { PurchasesIndex, StandardMonthYear, u"A.P.", u"Credit", false },
        { PurchasesIndex, StandardFiscal, u"A.P.", u"Credit", false },
        { PurchasesIndex, VoucherMonthYear, u"V.P.", u"Credit", false },
        { PurchasesIndex, VoucherFiscal, u"V.P.", u"Credit", false },
        { CashPaymentsIndex, VoucherFiscal, u"Cash", u"Credit", false },
        { SalesIndex, StandardMonthYear, u"A.R.", u"Debit", true },
        { CashReceiptsIndex, StandardMonthYear, u"Cash", u"Debit", true },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(corvana::testing::caseNumber(cases, k));
        Wizard w;
        w.c.Setup.AccountingSystemCode = k.system;
        // The stored total column is not shown: each pass starts from the defaults.
        w.c.Setup.SpecialJournals[static_cast<size_t>(k.journal)].OffsetHeading1 = u"Old"_s;
        // Only step 1 runs. The outcome already describes step 2, with its defaults filled in.
        w.in.selectedJournal = k.journal;
        const WizardOutcome out = w.next();
        EXPECT_EQ(out.step, 2);
        EXPECT_TRUE(out.offsetDefaultsShown);
        EXPECT_EQ(out.offset.heading1, QString::fromUtf16(k.h1)) << k.journal << ' ' << k.system;
        EXPECT_EQ(out.offset.heading2, QString::fromUtf16(k.h2));
        EXPECT_EQ(out.offset.debit, k.debit);
        EXPECT_EQ(out.focus, WizardFocus::OffsetList);
    }
    // The caption follows the system, not the journal: StandardFiscal keeps "Purchases Journal"
    // and VoucherMonthYear gives "Vouchers Journal".
    EXPECT_EQ(purchasesJournalCaption(StandardFiscal), u"Purchases Journal"_s);
    EXPECT_EQ(purchasesJournalCaption(VoucherMonthYear), u"Vouchers Journal"_s);
}

TEST(JournalWizard, StepsNextAndBack)
{
    Wizard w;
    // No option selected keeps the purchases journal.
    w.in.selectedJournal = -1;
    EXPECT_EQ(w.next().step, 2);
    EXPECT_EQ(w.wizard.journal(), PurchasesIndex);

    // Step 2: blank headings, then no offsetting account, keep the step.
    w.in.heading1 = u"  "_s;
    // The heading check comes before the account check, so a valid position 3 still gets the
    // headings warning here.
    w.in.heading2 = QString();
    w.in.offsetPosition = 3;
    WizardOutcome out = w.next();
    EXPECT_EQ(out.step, 2);
    EXPECT_EQ(out.warning, u"Missing column headings."_s);
    EXPECT_EQ(out.focus, WizardFocus::Heading1);
    w.in.heading2 = u"Credit"_s; // only the second line is enough
    // Position 0 means no account chosen.
    w.in.offsetPosition = 0;
    out = w.next();
    EXPECT_EQ(out.step, 2);
    EXPECT_EQ(out.warning, u"You must select an offsetting account."_s);
    EXPECT_EQ(out.focus, WizardFocus::OffsetList);

    // Step 3 selects the stored choice of the general columns.
    w.c.Setup.SpecialJournals[PurchasesIndex].IncludeGeneralColumns = 0;
    w.in.offsetPosition = 3;
    out = w.next();
    EXPECT_EQ(out.step, 3);
    EXPECT_TRUE(out.warning.isEmpty());
    EXPECT_TRUE(out.generalShown);
    EXPECT_FALSE(out.generalChosen);
    EXPECT_EQ(out.focus, WizardFocus::GeneralOption);
    out = w.next();
    EXPECT_EQ(out.step, 4);
    EXPECT_TRUE(out.columnsShown);
    EXPECT_EQ(out.focus, WizardFocus::GridCell);
    // The grid opens with focus on column 1, row 1.
    EXPECT_EQ(std::pair(out.column, out.row), std::pair(1, 1));

    // Back: 4 to 3 to 2 to 1; nothing stored.
    EXPECT_EQ(w.wizard.back().step, 3);
    out = w.wizard.back();
    EXPECT_EQ(out.step, 2);
    EXPECT_EQ(out.focus, WizardFocus::OffsetList);
    out = w.wizard.back();
    EXPECT_EQ(out.step, 1);
    EXPECT_EQ(out.focus, WizardFocus::JournalOption);
    // Back neither writes the setup nor marks the data changed.
    EXPECT_EQ(w.c.Setup.SpecialJournals[PurchasesIndex].IncludeGeneralColumns, 0);
    EXPECT_EQ(w.run.DataChanged, 0);

    // The general journal: straight to the grid, Back to step 1.
    w.in.selectedJournal = GeneralIndex;
    // The general journal skips steps 2 and 3 and sets IncludeGeneralColumns to -1 on entering the
    // grid, before any Finish.
    w.c.Setup.SpecialJournals[GeneralIndex].IncludeGeneralColumns = 0;
    out = w.next();
    EXPECT_EQ(out.step, 4);
    EXPECT_EQ(w.c.Setup.SpecialJournals[GeneralIndex].IncludeGeneralColumns, -1);
    out = w.wizard.back();
    EXPECT_EQ(out.step, 1);
    EXPECT_EQ(out.focus, WizardFocus::JournalOption);
    // restart puts the wizard back to step 1 and the purchases journal, whatever was selected
    // before.
    w.wizard.restart();
    EXPECT_EQ(w.wizard.step(), 1);
    EXPECT_EQ(w.wizard.journal(), PurchasesIndex);
}

TEST(JournalWizard, FinishChecksKeepTheDefinition)
{
    struct Case {
        const char* name;
        // Rows are 1-based here to match the focus the outcome reports, and the loop below
        // subtracts one.
        std::vector<std::pair<int, WizardRow>> rows; // 1-based grid row
        const char16_t* warning;
        int column;
        int row;
    };
    Wizard f;
    const std::vector<Case> cases = {
        { "no headings", { { 1, f.row(4, u"Sales"_s, u"Cr."_s, false, true) }, { 3, f.row(7, u" "_s, u""_s, true) } },
            u"You must specify a column heading for each special column.", 2, 3 },
        { "no side", { { 2, f.row(4, u"Sales"_s, u""_s, false) } },
            u"You must specify whether the column is a debit or credit.", 4, 2 },
        { "the first failing row wins", { { 2, f.row(4, u""_s, u""_s, false) }, { 1, f.row(6, u"P"_s, u""_s, false) } },
            u"You must specify whether the column is a debit or credit.", 4, 1 },
        { "no column", {}, u"You must have at least one special column.", 1, 1 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Wizard w;
        // Sales journal with 1200 (position 2) as the total account; the default rows are then
        // overwritten per case.
        w.toColumns(SalesIndex, 2);
        for (const auto& [r, row] : k.rows)
            w.in.rows[static_cast<size_t>(r - 1)] = row;
        // A snapshot, so the test can show that a failed Finish leaves the stored column count as
        // it was.
        const CompanySetup before = w.c.Setup;
        const WizardOutcome out = w.next();
        EXPECT_EQ(out.warning, QString::fromUtf16(k.warning)) << k.name;
        EXPECT_EQ(out.step, 4) << k.name;
        EXPECT_FALSE(out.stored);
        EXPECT_EQ(out.focus, WizardFocus::GridCell);
        EXPECT_EQ(std::pair(out.column, out.row), std::pair(k.column, k.row)) << k.name;
        EXPECT_EQ(
            w.c.Setup.SpecialJournals[SalesIndex].ColumnCount(), before.SpecialJournals[SalesIndex].ColumnCount());
        EXPECT_EQ(w.run.DataChanged, 0);
    }
}

TEST(JournalWizard, FinishStoresColumnsInRowOrder)
{
    Wizard w;
    // Set beforehand so the test can show that a successful Finish clears it to 0.
    w.run.JournalUnavailable[SalesIndex] = -1;
    // Three stored columns before; Finish replaces them with the two filled rows, so the count
    // shrinks.
    w.c.Setup.SpecialJournals[SalesIndex].Columns.setCount(3); // an earlier, longer definition
    w.toColumns(SalesIndex, 2);
    // Rows 2 and 5 filled; the second "Sales" account chosen on row 5.
    w.in.rows[1] = w.row(4, u" Sales "_s, u"Credit"_s, false, true);
    // Row 5 shows the same title as row 4 but carries 4200. The stored account follows the row's
    // account, not the first title match.
    w.in.rows[4] = w.row(5, QString(), u"Cr. 2"_s, false, true);
    w.in.rows[4].title = u"Sales"_s; // the cell as the list shows it, trimmed alike
    // The column heading " Sales " is stored trimmed, but the total heading keeps its trailing
    // blank.
    w.in.heading1 = u"A.R. "_s;
    w.in.offsetDebit = true;
    // A successful Finish stores, returns to step 1 and marks the data changed.
    const WizardOutcome out = w.next();
    EXPECT_TRUE(out.stored);
    EXPECT_TRUE(out.warning.isEmpty());
    EXPECT_TRUE(out.notice.isEmpty());
    EXPECT_EQ(out.step, 1);
    EXPECT_EQ(out.focus, WizardFocus::JournalOption);

    const SpecialJournal& j = w.c.Setup.SpecialJournals[SalesIndex];
    ASSERT_EQ(j.ColumnCount(), 2);
    EXPECT_EQ(j.Columns[1].Heading1, u"Sales"_s);
    EXPECT_EQ(j.Columns[1].Heading2, u"Credit"_s);
    EXPECT_EQ(trimBlanks(j.Columns[1].AccountNumber), u"4100"_s);
    // A credit column is stored as -1; a debit one as +1, shown further down.
    EXPECT_EQ(j.Columns[1].Side, -1);
    EXPECT_EQ(j.Columns[2].Heading1, QString());
    EXPECT_EQ(trimBlanks(j.Columns[2].AccountNumber), u"4200"_s);
    EXPECT_EQ(j.IncludeGeneralColumns, -1);
    EXPECT_EQ(trimBlanks(j.OffsetAccount), u"1200"_s);
    EXPECT_EQ(j.OffsetHeading1, u"A.R. "_s); // as typed
    EXPECT_EQ(j.OffsetHeading2, u"Debit"_s);
    EXPECT_EQ(j.OffsetSide, 1);
    EXPECT_EQ(w.run.JournalUnavailable[SalesIndex], 0);
    EXPECT_EQ(w.run.DataChanged, -1);

    // The next pass shows them on rows 1 and 2, each with its own account.
    const WizardOutcome again = w.toColumns(SalesIndex, 2);
    EXPECT_EQ(again.rows[0].title.trimmed(), u"Sales"_s);
    EXPECT_EQ(again.rows[0].title.size(), 25);
    EXPECT_EQ(trimBlanks(again.rows[1].account), u"4200"_s);
    EXPECT_TRUE(again.rows[1].credit);
    EXPECT_FALSE(again.rows[1].debit);
    EXPECT_TRUE(again.rows[2].title.isEmpty());
    // A debit column stores +1; a title without a chosen account takes the
    // first account bearing it.
    w.in.rows[0] = { u"Purchases"_s, u"Purch."_s, QString(), true, false, QString() };
    // The cleared second row is dropped, leaving one column.
    w.in.rows[1] = {};
    w.next();
    ASSERT_EQ(j.ColumnCount(), 1);
    EXPECT_EQ(trimBlanks(j.Columns[1].AccountNumber), u"5100"_s);
    EXPECT_EQ(j.Columns[1].Side, 1);
}

TEST(JournalWizard, StoredColumnsOffTheChartLeaveTheirRowEmpty)
{
    Wizard w;
    SpecialJournal& j = w.c.Setup.SpecialJournals[CashPaymentsIndex];
    j.Columns.setCount(2);
    // 9999 matches no chart account, so its row comes back default-constructed. The trailing
    // blanks of "6100  " still find Rent Expense.
    j.Columns[1] = { u"Old"_s, u"Dr."_s, u"9999"_s, 1 };
    j.Columns[2] = { u"Rent"_s, u"Dr."_s, u"6100  "_s, 1 };
    const WizardRows rows = storedColumnRows(w.c, CashPaymentsIndex);
    EXPECT_EQ(rows[0], WizardRow {});
    EXPECT_EQ(rows[1].title.trimmed(), u"Rent Expense"_s);
    EXPECT_TRUE(rows[1].debit);
}

TEST(JournalWizard, DoNotIncludeScansTheJournal)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char16_t*>> lines;
        int include;
    };
    // At Finish with general columns declined, the journal's lines are scanned. Lines of other
    // journals are ignored, and so are lines on the total (1100) or a column (4100) account. Any
    // other account turns the general columns on and adds the notice. In the last case both 6100
    // and 5100 trigger it.
    const std::vector<Case> cases = {
        { "no entries", {}, 0 },
        { "entries on the total and the column", { { JournalCashReceipts, u"1100" }, { JournalCashReceipts, u"4100" } },
            0 },
        { "an account of another journal", { { JournalSales, u"6100" } }, 0 },
        { "an account without a column",
            { { JournalCashReceipts, u"1100" }, { JournalCashReceipts, u"6100" }, { JournalCashReceipts, u"5100" } },
            -1 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Wizard w;
        for (const auto& [code, account] : k.lines)
            w.line(code, QString::fromUtf16(account));
        // Position 1 makes 1100 the total account, with general columns declined.
        w.toColumns(CashReceiptsIndex, 1, false);
        w.in.rows[0] = w.row(4, u"Sales"_s, u"Credit"_s, false, true);
        const WizardOutcome out = w.next();
        EXPECT_TRUE(out.stored) << k.name;
        EXPECT_EQ(w.c.Setup.SpecialJournals[CashReceiptsIndex].IncludeGeneralColumns, k.include) << k.name;
        EXPECT_EQ(out.notice, k.include == -1 ? QString(GeneralColumnsAdded) : QString()) << k.name;
    }
}

TEST(JournalWizard, GeneralJournalMayHaveNoColumn)
{
    Wizard w;
    // One stored column before. Finishing with an empty grid is accepted for the general journal
    // and stores zero columns, unlike the special journals' "no column" check.
    w.c.Setup.SpecialJournals[GeneralIndex].Columns.setCount(1);
    w.in.selectedJournal = GeneralIndex;
    WizardOutcome out = w.next();
    w.in.rows = out.rows;
    out = w.next();
    EXPECT_TRUE(out.stored);
    EXPECT_EQ(w.c.Setup.SpecialJournals[GeneralIndex].ColumnCount(), 0);
    EXPECT_EQ(w.c.Setup.SpecialJournals[GeneralIndex].IncludeGeneralColumns, -1);
    EXPECT_EQ(w.run.DataChanged, -1);
}

TEST(JournalWizardPage, EnteringBuildsDefaultJournalsOnlyWhenBothFirstColumnsAreBlank)
{
    Wizard w;
    // Returns true when it built defaults. The sales journal then has 4100 as its first column and
    // 1200 as its total, both drawn from the chart and the required accounts.
    EXPECT_TRUE(prepareWizardJournals(w.c, w.run));
    const SpecialJournal& sales = w.c.Setup.SpecialJournals[SalesIndex];
    ASSERT_GE(sales.ColumnCount(), 1);
    EXPECT_EQ(trimBlanks(sales.Columns[1].AccountNumber), u"4100"_s);
    EXPECT_EQ(trimBlanks(sales.OffsetAccount), u"1200"_s);

    // A defined sales journal is left alone, even with the purchases journal empty.
    w.c.Setup.SpecialJournals[SalesIndex].Columns[1].AccountNumber = u"4200"_s;
    w.c.Setup.SpecialJournals[PurchasesIndex].Columns.setCount(0);
    EXPECT_FALSE(prepareWizardJournals(w.c, w.run));
    EXPECT_EQ(w.c.Setup.SpecialJournals[SalesIndex].Columns[1].AccountNumber, u"4200"_s);
}

TEST(JournalWizardPage, ShowingFillsOnlyBlankRequiredAccounts)
{
    Wizard w;
    w.c.Setup.FeaturePayroll = 1;
    w.add(u"2200"_s, u"Employee Fed. Income Tax"_s);
    // Empty and blank-only numbers are filled from the chart. 2999 is kept although no account
    // bears it, and the payroll account comes back padded. DataChanged is not touched.
    w.c.Setup.RequiredAccounts[RaCash] = QString();
    w.c.Setup.RequiredAccounts[RaAccountsReceivable] = u" "_s;
    w.c.Setup.RequiredAccounts[RaAccountsPayable] = u"2999"_s; // held, even off the chart
    const RoleCaptions captions = buildRoleCaptions(w.c.Setup);
    RoleAccounts roles {};
    w.run.DataChanged = 0;
    fillBlankRequiredAccounts(w.c, captions, roles);
    EXPECT_EQ(w.c.Setup.RequiredAccounts[RaCash], u"1100"_s);
    EXPECT_EQ(w.c.Setup.RequiredAccounts[RaAccountsReceivable], u"1200"_s);
    EXPECT_EQ(w.c.Setup.RequiredAccounts[RaAccountsPayable], u"2999"_s);
    EXPECT_EQ(w.c.Setup.PayrollAccounts[PaFederalTaxPayable], u"2200  "_s); // as held
    EXPECT_EQ(w.run.DataChanged, 0);
}

TEST(JournalWizardPage, OffsetDefaultsFromTheRequiredAccounts)
{
    Wizard w;
    // Entries become 1-based chart positions: 3 for 2100 and 1 for 1100. Entry 0 stays 0. The 9
    // that would take the receivable is kept because 1999 matches no account.
    OffsetPositions positions { 0, 9, 9, 9, 9 };
    w.c.Setup.RequiredAccounts[RaAccountsReceivable] = u"1999"_s; // not in the chart: kept
    findOffsetDefaults(w.c, positions);
    EXPECT_EQ(positions, (OffsetPositions { 0, 3, 1, 9, 1 }));
    const QStringList titles = wizardAccountTitles(w.c);
    // One title per chart account, each padded to 25 characters.
    ASSERT_EQ(titles.size(), 7);
    EXPECT_EQ(titles[0], u"Cash"_s.leftJustified(25));
}

} // namespace
