// The report selection rules: which groups show and can be chosen, what each
// group lists, which code or dialog each row asks for, the refusals, and the
// run date and document dates proposed.
#include "tests/reports/ReportsFixture.h"

#include "reports/ReportSelection.h"
#include "tests/support/CaseTrace.h"

using namespace corvana;
using namespace corvana::testing;

namespace
{
// Each test gets a fresh SmallBooks. c refers to its company, so the b helpers and direct edits
// through c change the same data.
struct Selection : ::testing::Test {
    SmallBooks b;
    // c is declared after b because members are built in declaration order, so b.c already exists
    // when the reference binds to it.
    CompanyData& c = b.c;

    // group and row go in by reference: evaluateReportGroups may move the chosen group back to 0
    // and reset the row, as the table in GroupsShownAndEnabled shows.
    ReportGroupStates groups(int& group, int& row) { return evaluateReportGroups(c, group, row); }
    // The list of a group and the choice of every row: "text=code" or
    // "text>step code" for dialogs, "text!message" for refusals.
    QStringList choices(int group)
    {
        QStringList out;
        const QStringList rows = fillReportList(c, group);
        for (int i = 0; i < rows.size(); ++i) {
            // The row's own text goes along with its index, so a caption can come from the text
            // shown, as "All Journals" does in JournalChoices.
            const ReportChoice choice = chooseReport(c, group, i, rows[i]);
            // A refusal is checked first and wins over any code. A dialog step is written as the
            // enum's number and then the code, so "Ratio Analysis>5 56" means step 5 with report
            // 56.
            if (choice.step == ReportStep::Refuse)
                out << rows[i] + u'!' + choice.message;
            else if (choice.step == ReportStep::ShowReport)
                out << rows[i] + u'=' + QString::number(choice.code);
            else
                out << rows[i] + u'>' + QString::number(static_cast<int>(choice.step)) + u' '
                        + QString::number(choice.code);
        }
        return out;
    }
};
} // namespace

TEST_F(Selection, GroupsShownAndEnabled)
{
    // shown and enabled hold one character per group, indexed from 0 to ReportGroupCount - 1.
    // groupBefore is the group chosen on entry and groupAfter the one left afterwards.
    struct Case {
        const char* what;
        std::function<void(CompanyData&)> setup;
        int groupBefore;
        const char* shown; // one character per group, 1 shown
        const char* enabled;
        int groupAfter;
    };
    // A disabled group does not always fall back. In the empty company, group 3 stays chosen with
    // enabled "0" at index 3. Groups 1, 5, 6 and 7 fall back to 0 when their flag is 0, and group
    // 8 stays because it is enabled.
    const Case cases[] = {
        { "an empty company", [](CompanyData&) {}, 3, "111110001", "001010001", 3 },
        { "accounts and journal lines",
            [](CompanyData& c) {
                // One account with a balance of 5 and one journal line are enough to enable groups
                // 0, 1 and 3 beyond the empty company's set.
                c.Accounts.append()->Balance = Money::fromUnits(5);
                c.JournalLines.append();
            },
            1, "111110001", "111110001", 1 },
        { "journals chosen without lines fall back to group 0", [](CompanyData&) {}, 1, "111110001", "001010001", 0 },
        { "payroll on without employees", [](CompanyData& c) { c.Setup.FeaturePayroll = 1; }, 6, "111110101",
            "001010001", 0 },
        { "payroll on with an employee",
            [](CompanyData& c) {
                c.Setup.FeaturePayroll = 1;
                c.Employees.append();
            },
            6, "111110101", "101010101", 6 },
        { "fixed assets off", [](CompanyData&) {}, 5, "111110001", "001010001", 0 },
        { "fixed assets on with an asset",
            [](CompanyData& c) {
                c.Setup.FeatureFixedAssets = 1;
                c.FixedAssets.append();
            },
            5, "111111001", "101011001", 5 },
        { "inventory on without items", [](CompanyData& c) { c.Setup.FeatureInventory = 1; }, 7, "111110011",
            "001010001", 0 },
        { "inventory on with an item",
            [](CompanyData& c) {
                c.Setup.FeatureInventory = 1;
                c.InventoryItems.append();
            },
            7, "111110011", "001010011", 7 },
        { "payroll only hides the documents", [](CompanyData& c) { c.Setup.PayrollOnly = 1; }, 8, "111110000",
            "001010001", 8 },
    };
    // Each case builds its own SmallBooks, so one case's setup never carries into the next. The
    // fixture's b is left unused here.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SmallBooks fresh;
        k.setup(fresh.c);
        int group = k.groupBefore;
        // The row starts at 2, not 0, so the check below can tell a kept row (still 2) from one
        // reset because the group changed (0).
        int row = 2;
        const ReportGroupStates g = evaluateReportGroups(fresh.c, group, row);
        QString shown;
        QString enabled;
        for (int i = 0; i < ReportGroupCount; ++i) {
            shown += g.shown[i] ? u'1' : u'0';
            enabled += g.enabled[i] ? u'1' : u'0';
        }
        EXPECT_EQ(shown, QLatin1String(k.shown)) << k.what;
        EXPECT_EQ(enabled, QLatin1String(k.enabled)) << k.what;
        EXPECT_EQ(group, k.groupAfter) << k.what;
        EXPECT_EQ(row, group == k.groupBefore ? 2 : 0) << k.what;
    }
}

TEST_F(Selection, StatementGroupStaysChosenWhenBalancesGoToZero)
{
    // No amount is given here, unlike the 10000 used elsewhere. The statements group is then
    // disabled, yet it stays chosen with its row kept.
    b.account(u"1100"_s, u"Cash"_s);
    int group = GroupStatements;
    int row = 1;
    const ReportGroupStates g = groups(group, row);
    EXPECT_FALSE(g.enabled[GroupStatements]);
    EXPECT_TRUE(g.enabled[GroupAccountLists]);
    EXPECT_EQ(group, GroupStatements);
    EXPECT_EQ(row, 1);
}

TEST_F(Selection, CodesOfEveryGroup)
{
    b.account(u"1100"_s, u"Cash"_s, 10000);
    // With Corporation, row 2 is Retained Earnings Statement at 44. Budget Report then becomes a
    // fourth row with code 45, once budgets are on and an account has a budget.
    c.Setup.OrganizationCode = Corporation;
    EXPECT_EQ(choices(GroupAccountLists),
        (QStringList { u"Chart of Accounts=11"_s, u"Vendor List=13"_s, u"Customer List=12"_s }));
    EXPECT_EQ(choices(GroupStatements),
        (QStringList { u"Income Statement=42"_s, u"Balance Sheet=43"_s, u"Retained Earnings Statement=44"_s }));
    c.Setup.FeatureBudgets = 1;
    c.Accounts[1].Budget = Money::fromUnits(1);
    EXPECT_EQ(choices(GroupStatements).last(), u"Budget Report=45"_s);
    EXPECT_EQ(choices(GroupAnalysis),
        (QStringList { u"Income Statement (Horizontal)=52"_s, u"Income Statement (Vertical)=53"_s,
            u"Balance Sheet (Horizontal)=54"_s, u"Balance Sheet (Vertical)=55"_s, u"Ratio Analysis>5 56"_s,
            u"Statement of Cash Flows=57"_s }));
    // family tells the two statement kinds apart: 5 for the analysis group and 4 for the
    // statements group, whatever the row text is.
    EXPECT_EQ(chooseReport(c, GroupAnalysis, 0, QString()).family, 5);
    EXPECT_EQ(chooseReport(c, GroupStatements, 0, QString()).family, 4);
    EXPECT_EQ(choices(GroupInventory),
        (QStringList { u"Inventory List=71"_s, u"Inventory Transactions>8 72"_s, u"Inventory Exceptions=73"_s,
            u"Yearly Sales=74"_s, u"Valuation (Average Cost)=75"_s, u"Valuation (LIFO)=76"_s,
            u"Valuation (FIFO)=77"_s }));
    // With this business type, the inventory list drops from the seven rows above to four.
    c.Setup.BusinessTypeCode = MerchandisingWithCostAccount;
    EXPECT_EQ(fillReportList(c, GroupInventory).size(), 4);
    EXPECT_EQ(choices(GroupDocuments),
        (QStringList { u"Purchase Orders>8 701"_s, u"Purchase Invoices>8 702"_s, u"Sales Invoices>8 703"_s }));
    EXPECT_EQ(chooseReport(c, GroupDocuments, 0, QString()).caption, u"Purchase Order Selection"_s);
    EXPECT_EQ(chooseReport(c, GroupDocuments, 2, QString()).caption, u"Invoice Selection"_s);
    // A voucher accounting system renames row 1 of both the documents list and the journals list.
    c.Setup.AccountingSystemCode = VoucherFiscal;
    EXPECT_EQ(fillReportList(c, GroupDocuments)[1], u"Vouchers"_s);
    EXPECT_EQ(fillReportList(c, GroupJournals)[1], u"Vouchers Journal"_s);
}

// Codes follow the report, not its position. With 3 departments, Gross Profit Statements comes
// first at 41. With 1 department, that row goes but the rest keep 42 and 43, and a partnership's
// Budget Report is 44 where a corporation's is 45.
TEST_F(Selection, StatementRowsByDepartmentsAndOrganization)
{
    b.account(u"1100"_s, u"Cash"_s, 10000);
    c.Setup.DepartmentCount = 3;
    c.Setup.OrganizationCode = PartnershipEqual;
    c.Setup.FeatureBudgets = 1;
    c.Accounts[1].Budget = Money::fromUnits(1);
    EXPECT_EQ(choices(GroupStatements),
        (QStringList {
            u"Gross Profit Statements=41"_s, u"Income Statement=42"_s, u"Balance Sheet=43"_s, u"Budget Report=44"_s }));
    c.Setup.DepartmentCount = 1;
    EXPECT_EQ(choices(GroupStatements),
        (QStringList { u"Income Statement=42"_s, u"Balance Sheet=43"_s, u"Budget Report=44"_s }));
    c.Setup.OrganizationCode = SoleProprietorship;
    EXPECT_EQ(choices(GroupStatements)[2], u"Statement of Owner's Equity=44"_s);
}

TEST_F(Selection, PayrollOnlyCompany)
{
    c.Setup.PayrollOnly = 1;
    EXPECT_EQ(fillReportList(c, GroupAccountLists), QStringList { u"Chart of Accounts"_s });
    EXPECT_EQ(fillReportList(c, GroupLedgers), (QStringList { u"Trial Balance"_s, u"General Ledger"_s }));
    EXPECT_EQ(fillReportList(c, GroupJournals), QStringList { u"General Journal"_s });
    // Filling a list also writes c.GeneralJournalOnly as a side effect, so merely listing the
    // journals changes company state.
    EXPECT_EQ(c.GeneralJournalOnly, -1);
}

TEST_F(Selection, RefusalsAndTheirMessages)
{
    struct Case {
        int group;
        int row;
        const char* text;
        const char* message;
        MsgIcon icon;
    };
    // On the empty company every one of these rows is refused. Only the journal refusal uses the
    // Information icon; all the others use Warning.
    const Case cases[] = {
        { GroupJournals, 0, "General Journal", "No journal entries on file.", MsgIcon::Information },
        { GroupLedgers, 1, "General Ledger", "No account data available.", MsgIcon::Warning },
        { GroupLedgers, 2, "Schedule of Accounts Payable", "No vendor data available.", MsgIcon::Warning },
        { GroupLedgers, 3, "Accounts Payable Ledger", "No vendor data available.", MsgIcon::Warning },
        { GroupLedgers, 4, "Schedule of Accounts Receivable", "No customer data available.", MsgIcon::Warning },
        { GroupLedgers, 5, "Accounts Receivable Ledger", "No customer data available.", MsgIcon::Warning },
        { GroupLedgers, 6, "Statements of Account", "No customer data available.", MsgIcon::Warning },
        { GroupStatements, 2, "Budget Report", "Insufficient data.  Performance report requires budget data.",
            MsgIcon::Warning },
        { GroupFixedAssets, 1, "Depreciation Schedules", "No fixed assets on file.", MsgIcon::Warning },
        { GroupPayroll, 1, "Payroll Report", "No data to report.", MsgIcon::Warning },
        { GroupPayroll, 2, "Quarterly Report", "No data to report.", MsgIcon::Warning },
        { GroupPayroll, 3, "W-2 Statements", "No data to report.", MsgIcon::Warning },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const ReportChoice choice = chooseReport(c, k.group, k.row, QString::fromLatin1(k.text));
        EXPECT_EQ(choice.step, ReportStep::Refuse) << k.text;
        EXPECT_EQ(choice.message, QLatin1String(k.message)) << k.text;
        EXPECT_EQ(choice.icon, k.icon) << k.text;
    }
    // Customers, none with a balance: still no statements of account.
    b.customer(u"Zero Balance Co."_s);
    // A customer with a zero balance is not enough for Statements of Account, yet the receivable
    // schedule (row 4) already yields code 25.
    EXPECT_EQ(chooseReport(c, GroupLedgers, 6, QString()).message, u"No customer data available."_s);
    EXPECT_EQ(chooseReport(c, GroupLedgers, 4, QString()).code, 25);
    // An account without a budget: still no budget report.
    b.account(u"1100"_s, u"Cash"_s);
    // Blanks around the row text do not change the outcome. The budget report is still refused
    // because the account has no budget.
    EXPECT_EQ(chooseReport(c, GroupStatements, 2, u" Budget Report "_s).step, ReportStep::Refuse);
    // One nonzero customer balance is enough to turn row 6 from a refusal into the
    // statements-of-account step.
    c.Customers[1].Balance = Money::fromUnits(3);
    EXPECT_EQ(chooseReport(c, GroupLedgers, 6, QString()).step, ReportStep::StatementsOfAccount);
    // The employee list needs no payroll transactions; a vendor list no vendors.
    EXPECT_EQ(chooseReport(c, GroupPayroll, 0, QString()).code, 19);
    EXPECT_EQ(chooseReport(c, GroupAccountLists, 1, QString()).code, 13);
}

TEST_F(Selection, RangeFramesAndScheduleItems)
{
    b.account(u"1100"_s, u"Cash"_s);
    b.account(u"200"_s, u"Notes Payable"_s);
    b.vendor(u"Acme"_s);
    b.customer(u"Bayview"_s);
    // Ledger rows 1, 3 and 5 open a range frame over accounts, vendors or customers, with help
    // topics 850, 860 and 870. Items are padded with trailing blanks and compared exactly: "1100
    // Cash" plus 21 blanks makes 30 characters.
    ReportChoice choice = chooseReport(c, GroupLedgers, 1, QString());
    EXPECT_EQ(choice.step, ReportStep::RangeFrame);
    EXPECT_EQ(choice.caption, u"Account Range"_s);
    EXPECT_EQ(choice.helpTopic, 850);
    EXPECT_EQ(
        choice.items, (QStringList { u"1100 Cash"_s + QString(21, u' '), u"200 Notes Payable"_s + QString(12, u' ') }));
    choice = chooseReport(c, GroupLedgers, 3, QString());
    EXPECT_EQ(choice.caption, u"Vendor Range"_s);
    EXPECT_EQ(choice.helpTopic, 860);
    EXPECT_EQ(choice.items, QStringList { u"Acme"_s + QString(27, u' ') });
    choice = chooseReport(c, GroupLedgers, 5, QString());
    EXPECT_EQ(choice.caption, u"Customer Range"_s);
    EXPECT_EQ(choice.helpTopic, 870);
    EXPECT_EQ(choice.items, QStringList { u"Bayview"_s + QString(23, u' ') });
    // These are the codes built when the frame's OK is taken: 22, 24 and 26 for ledger rows 1, 3
    // and 5.
    EXPECT_EQ(rangeFrameReportCode(1), 22);
    EXPECT_EQ(rangeFrameReportCode(3), 24);
    EXPECT_EQ(rangeFrameReportCode(5), 26);

    FixedAsset& a = *c.FixedAssets.append();
    a.Number = u"7"_s;
    a.Name = u"Delivery Van"_s;
    choice = chooseReport(c, GroupFixedAssets, 1, QString());
    EXPECT_EQ(choice.step, ReportStep::ScheduleDialog);
    EXPECT_EQ(choice.code, 62);
    // A schedule item is the asset number, two blanks, a hyphen and the name, padded with 13
    // blanks.
    EXPECT_EQ(choice.items, QStringList { u"7  -Delivery Van"_s + QString(13, u' ') });
}

TEST_F(Selection, JournalChoices)
{
    c.JournalLines.append();
    // The journal line keeps the row from being refused. "All Journals" leads to the selection
    // step with code 38 and journal kind 6, its caption taken from the text passed in.
    const ReportChoice choice = chooseReport(c, GroupJournals, 5, u"All Journals"_s);
    EXPECT_EQ(choice.step, ReportStep::JournalSelection);
    EXPECT_EQ(choice.code, 38);
    EXPECT_EQ(choice.journalKind, 6);
    EXPECT_EQ(choice.caption, u"All Journals"_s);
}

TEST_F(Selection, RunDateProposal)
{
    struct Case {
        const char* runDate;
        const char* journalDate; // yyyymmdd, or empty for none
        const char* documentDate; // mm/dd/yy, or empty
        const char* expected;
    };
    // A later journal or document date is proposed in place of the run date, in mm/dd/yy form.
    // Two-digit years are compared with a cut-off: 85 counts as earlier than 2008, 79 as later
    // than 08 (case 4), and 80 as earlier (case 5).
    const Case cases[] = {
        { "06/30/08", "20080715", "", "07/15/08" },
        { "06/30/08", "20080615", "05/01/08", "06/30/08" },
        { "06/30/85", "20080101", "", "01/01/08" },
        { "06/30/08", "", "12/01/79", "12/01/79" },
        { "06/30/08", "", "12/01/80", "06/30/08" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(corvana::testing::caseNumber(cases, k));
        SmallBooks fresh;
        fresh.c.RunDate = QString::fromLatin1(k.runDate);
        // An empty string means there is no such record, so only the first character is tested.
        if (*k.journalDate)
            fresh.c.JournalLines.append()->Date = QString::fromLatin1(k.journalDate);
        if (*k.documentDate)
            fresh.c.SalesInvoices.append()->Date = QString::fromLatin1(k.documentDate);
        EXPECT_EQ(proposeRunDate(fresh.c, u"/"_s), QLatin1String(k.expected)) << k.runDate << " " << k.journalDate;
    }
    c.RunDate = u"06/30/08"_s;
    // Payroll transactions count as well. 07/02/08 is after the run date, and the separator
    // argument makes it "07-02-08".
    c.PayrollTransactions.append()->Date = u"07/02/08"_s;
    EXPECT_EQ(proposeRunDate(c, u"-"_s), u"07-02-08"_s);
}

TEST_F(Selection, DocumentRangeDefaults)
{
    c.RunDate = u"06/30/08"_s;
    // With no documents, the range runs from the first of the run date's month to the run date
    // itself.
    EXPECT_EQ(documentRangeDefaultDates(c, u"/"_s).start, u"06/01/08"_s);
    EXPECT_EQ(documentRangeDefaultDates(c, u"/"_s).end, u"06/30/08"_s);
    c.SalesInvoices.append()->Date = u"03/15/09"_s;
    c.PurchaseInvoices.append()->Date = u"04/02/09"_s;
    c.PurchaseOrders.append()->Date = u"01/20/09"_s;
    // The latest document across all three lists sets both ends. 04/02/09 beats 03/15/09 and
    // 01/20/09, giving 04/01/09 to 04/02/09.
    EXPECT_EQ(documentRangeDefaultDates(c, u"/"_s).start, u"04/01/09"_s);
    EXPECT_EQ(documentRangeDefaultDates(c, u"/"_s).end, u"04/02/09"_s);
    // The help topic depends on the report code: 72 (inventory transactions) gives 955 and 703
    // gives 958.
    EXPECT_EQ(documentRangeHelpTopic(72), 955);
    EXPECT_EQ(documentRangeHelpTopic(703), 958);
}
