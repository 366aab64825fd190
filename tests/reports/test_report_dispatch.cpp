// The report window's activation without the window: one build per request,
// the user-name step, the values prepared for every builder, the dispatch by
// code and what each kind of builder result does; and the drill-down logic.
#include "tests/reports/ReportsFixture.h"

#include "reports/Drilldown.h"
#include "tests/support/CaseTrace.h"

using namespace corvana;
using namespace corvana::testing;

namespace
{
// Each test gets a SmallBooks company with two accounts whose balances cancel, a ReportHarness
// over that company's state, and a counter that every builder added through addBuilder bumps once
// per run.
struct Dispatch : ::testing::Test {
    SmallBooks b;
    ReportHarness h { *b.state };
    int built = 0;

    Dispatch()
    {
        b.account(u"1100"_s, u"Cash"_s, 10000);
        b.account(u"3100"_s, u"Capital"_s, -10000);
    }
    // A builder that writes one titled row and answers with result.
    void addBuilder(int code, ReportResult result)
    {
        // The builder captures result by value, so each registered code keeps its own answer; it
        // sets the column count and width before InitReportGrid and writes a heading titled "Test
        // Report", which is the caption the BuilderResults test later expects.
        h.registry.add(code, [this, result](ReportContext& r) {
            ++built;
            r.GridColumnCount = 1;
            r.ColumnWidths[1] = 10;
            r.InitReportGrid();
            r.AddReportHeading(r.ReportDateText, u"Test Report"_s, r.RowCounter);
            r.CellTexts[1] = u"row"_s;
            r.AddReportRow();
            return result;
        });
    }
};
} // namespace

TEST_F(Dispatch, BuildsOncePerRequest)
{
    b.run.PrintTarget = 2;
    ASSERT_EQ(h.request(21)->end, ReportEnd::Shown);
    // After a shown build ReportBuilt reads -1 and PrintTarget has been set to 1, whatever it held
    // before the request.
    EXPECT_EQ(b.run.ReportBuilt, -1);
    EXPECT_EQ(b.run.PrintTarget, 1);
    const QString first = h.context.toText();

    // Both changes would alter a rebuilt report: the accounting system code changes the purchase
    // word and the one-cent balance changes the trial balance.
    b.c.Setup.AccountingSystemCode = VoucherFiscal;
    b.c.Accounts[1].Balance = Money::fromCents(1);
    // A bare activation after a build answers with no result and leaves the table text as it was.
    EXPECT_FALSE(h.activate().has_value());
    EXPECT_EQ(h.context.toText(), first);
    EXPECT_EQ(h.context.PurchaseInvoiceWord, u"Voucher"_s); // remade on every activation

    // Only a new request builds again, so the one-cent balance now shows in the text.
    EXPECT_TRUE(h.request(21).has_value());
    EXPECT_NE(h.context.toText(), first);
}

TEST_F(Dispatch, UserNameIsAskedFirstAndCancelClosesTheWindow)
{
    // A name of blanks counts as missing: the harness prompts once, its default answer cancels,
    // the result is Close, ReportCode becomes -1 and the table holds only two rows.
    b.c.UserName = u"   "_s;
    EXPECT_EQ(h.request(21)->end, ReportEnd::Close);
    EXPECT_EQ(h.userNamePrompts, 1);
    EXPECT_EQ(b.run.ReportCode, -1);
    EXPECT_EQ(h.context.rowCount(), 2);

    h.userNameAnswer = u"Pat"_s;
    // runReportRequest takes no code, so the run values carry the request: ReportCode 21 with
    // ReportBuilt 0. The prompt hook overwrites ReportCode with 0, yet the code from before the
    // prompt is the one built and left in place, and the name is shown once.
    ReportRequestHooks hooks;
    int shownNames = 0;
    hooks.userNamePrompt = [&] {
        b.c.UserName = u"Pat"_s;
        b.run.ReportCode = 0;
    };
    hooks.showUserName = [&] { ++shownNames; };
    b.c.UserName.clear();
    b.run.ReportBuilt = 0;
    b.run.ReportCode = 21;
    EXPECT_EQ(runReportRequest(h.context, h.registry, hooks)->end, ReportEnd::Shown);
    EXPECT_EQ(shownNames, 1);
    EXPECT_EQ(b.run.ReportCode, 21);
    EXPECT_EQ(h.context.caption, u"Trial Balance"_s);
}

TEST_F(Dispatch, BuilderResults)
{
    // One builder per result kind; each runs exactly once, which the count of three at the end
    // checks.
    addBuilder(901, ReportResult::shown(u"No exceptions found."_s));
    addBuilder(902, ReportResult::keepPrevious(u"No inventory transaction data."_s));
    addBuilder(903, ReportResult::noData());

    ASSERT_EQ(h.request(21)->end, ReportEnd::Shown);
    const QString trialBalance = h.context.toText();

    auto result = h.request(901);
    EXPECT_EQ(result->end, ReportEnd::Shown);
    // A shown result carries the builder's message, and the caption comes from the builder's
    // heading.
    EXPECT_EQ(result->message, u"No exceptions found."_s);
    EXPECT_EQ(h.context.caption, u"Test Report"_s);

    // The trial balance is built again first so that the report a kept-previous result falls back
    // to is the trial balance, not the Test Report.
    h.request(21);
    result = h.request(902);
    EXPECT_EQ(result->end, ReportEnd::KeepPrevious);
    EXPECT_EQ(result->message, u"No inventory transaction data."_s);
    EXPECT_EQ(h.context.toText(), trialBalance);

    // A no-data result closes the window with a default message although the builder gave none.
    result = h.request(903);
    EXPECT_EQ(result->end, ReportEnd::Close);
    EXPECT_EQ(result->message, u"No data available."_s);
    EXPECT_EQ(built, 3);
}

TEST_F(Dispatch, CodeWithoutBuilderClosesQuietly)
{
    // None of these codes has a builder in this fixture: each still yields a result, Close with an
    // empty message, rather than an empty optional.
    for (int code : { -1, 0, 41, 69, 999 }) {
        SCOPED_TRACE(code);
        const auto result = h.request(code);
        ASSERT_TRUE(result) << code;
        EXPECT_EQ(result->end, ReportEnd::Close) << code;
        EXPECT_TRUE(result->message.isEmpty()) << code;
    }
}

TEST_F(Dispatch, StatementModeFollowsTheCode)
{
    int seen = 0;
    // This overload registers one builder for every code from ReportStatementFirst to
    // ReportAnalysisLast, so each request below reaches it and records the StatementMode prepared
    // for it.
    h.registry.add(ReportStatementFirst, ReportAnalysisLast, [&](ReportContext& r) {
        seen = r.StatementMode;
        return ReportResult::shown();
    });
    // Codes 41 and 51 both give mode 1, 45 gives 5 and 57 gives 7.
    for (const auto& [code, mode] : { std::pair { 41, 1 }, { 45, 5 }, { 51, 1 }, { 57, 7 } }) {
        SCOPED_TRACE(code);
        h.request(code);
        EXPECT_EQ(seen, mode) << code;
    }
    // Reset so that the 7 seen after code 48 comes from that request and not from code 57's.
    seen = 0;
    h.request(48); // in the registered span but neither a statement nor an analysis
    EXPECT_EQ(seen, 7);
}

TEST_F(Dispatch, ValuesPreparedForTheBuilders)
{
    // RunDate passes unchanged into ReportDateText; with the default measure the equals underline
    // is 19 characters and the dash underline 30.
    b.c.RunDate = u"12/31/24"_s;
    b.c.Setup.OrganizationCode = PartnershipEqual;
    h.request(21);
    EXPECT_EQ(h.context.ReportDateText, u"12/31/24"_s);
    EXPECT_EQ(h.context.EqualsUnderline, QString(19, u'='));
    EXPECT_EQ(h.context.DashUnderline, QString(30, u'-'));
    EXPECT_EQ(h.context.ClassNames[3], u"Owners' Equity"_s);
    // The class name arrays are indexed by account class; a partnership has no name for class 9,
    // and NormalBalanceSigns gives +1 or -1 per class with 0 at index 0.
    EXPECT_EQ(h.context.ClassNames[9], QString());
    EXPECT_EQ(h.context.ClassSingularNames[1], u"Asset"_s);
    EXPECT_EQ(h.context.ClassSingularNames[2], u"Liability"_s);
    EXPECT_EQ(h.context.ClassSingularNames[3], u"Owners' Equity"_s);
    EXPECT_EQ(h.context.ClassSingularNames[6], u"Expense"_s);
    EXPECT_EQ(h.context.ClassSingularNames[8], u"Other Expense"_s);
    EXPECT_EQ(h.context.NormalBalanceSigns, (std::array<int, 10> { 0, 1, -1, -1, -1, 1, 1, -1, 1, 1 }));
    EXPECT_EQ(h.context.PurchaseInvoiceWord, u"Purchase Invoice"_s);

    // Class 3's name follows the organization code; class 9's is written for a corporation but not
    // cleared when a later build is for a sole proprietorship.
    b.c.Setup.OrganizationCode = Corporation;
    h.request(21);
    EXPECT_EQ(h.context.ClassNames[3], u"Stockholders' Equity"_s);
    EXPECT_EQ(h.context.ClassNames[9], u"Corporate Income Tax"_s);
    b.c.Setup.OrganizationCode = SoleProprietorship;
    h.request(21);
    EXPECT_EQ(h.context.ClassNames[3], u"Owner's Equity"_s);
    EXPECT_EQ(h.context.ClassNames[9], u"Corporate Income Tax"_s); // kept from the earlier build

    // Where nine dashes are already as wide as the equals signs, one is added.
    h.context.measureText = [](const QString& text) { return text.startsWith(u'=') ? 1 : 100; };
    // Equals signs measure 1 and any dash string 100 here, so the dash underline ends at 10
    // characters instead of 30.
    h.request(21);
    EXPECT_EQ(h.context.DashUnderline, QString(10, u'-'));
}

TEST_F(Dispatch, AppropriationAccountsOfACorporation)
{
    // Only accounts 3300, 3400 and 3500 end up in the slots; Retained Earnings and "Appropriated,
    // Other" are not taken.
    b.account(u"3200"_s, u"Retained Earnings"_s);
    b.account(u"3300"_s, u"APPROP. FOR PLANT"_s);
    b.account(u"3400"_s, u"Ret. Earn.--Ap. for Bonds"_s);
    b.account(u"3500"_s, u"Approp. for Contingencies"_s);
    b.account(u"3600"_s, u"Appropriated, Other"_s);
    b.c.Setup.AppropriationAccounts = { QString(), u"old1"_s, u"old2"_s, u"old3"_s };

    // For a partnership the old slot values survive the build.
    h.request(21); // not a corporation: untouched
    EXPECT_EQ(b.c.Setup.AppropriationAccounts[1], u"old1"_s);

    b.c.Setup.OrganizationCode = Corporation;
    // Cleared before the build so the check below shows that filling the slots is not recorded as
    // a data change.
    b.run.DataChanged = 0;
    h.request(21);
    // Slot 0 stays empty and each account number is padded with two blanks to six characters.
    EXPECT_EQ(
        b.c.Setup.AppropriationAccounts, (std::array<QString, 4> { QString(), u"3300  "_s, u"3400  "_s, u"3500  "_s }));
    EXPECT_EQ(b.run.DataChanged, 0);

    // A corporation whose only equity account is Capital Stock finds none to fill, and its earlier
    // slot value is kept.
    SmallBooks plain;
    plain.c.Setup.OrganizationCode = Corporation;
    plain.account(u"3100"_s, u"Capital Stock"_s);
    plain.c.Setup.AppropriationAccounts[1] = u"kept"_s;
    ReportHarness other(*plain.state);
    other.request(21);
    EXPECT_EQ(plain.c.Setup.AppropriationAccounts[1], u"kept"_s);
}

namespace
{
// A statement of three drillable lines, as the statement builder writes them.
struct DrillDown : Dispatch {
    // Counts the runs of code 42 so a return from the ledger can be shown to rebuild the
    // statement.
    int builds = 0;
    DrillDown()
    {
        b.account(u"4100"_s, u"Sales"_s);
        // One balanced general-journal entry, M1, moves 2500 between Cash and Sales.
        b.line(JournalGeneral, 1, u"20240305"_s, u"M1"_s, u"1100"_s, 2500);
        b.line(JournalGeneral, 1, u"20240305"_s, u"M1"_s, u"4100"_s, -2500);
        h.registry.add(42, [this](ReportContext& r) {
            ++builds;
            return drillableTestStatement(r);
        });
    }
};
} // namespace

TEST_F(DrillDown, ShowDetailOpensTheLedgerAndReturnComesBack)
{
    ASSERT_EQ(h.request(42)->end, ReportEnd::Shown);
    ReportContext& r = h.context;
    // Detail is offered only on a tagged row in a column with drillable amounts, and never on an
    // underline row, even after a tag of 103 is set on it.
    EXPECT_TRUE(detailAvailable(r, 8, 1));
    EXPECT_FALSE(detailAvailable(r, 8, 0)); // a column without drillable amounts
    EXPECT_FALSE(detailAvailable(r, 5, 1)); // a row without a tag
    EXPECT_FALSE(detailAvailable(r, 9, 1)); // an underline, though its row is tagged
    EXPECT_EQ(r.rowTag(9), 0);
    r.setRowTag(9, 103);
    EXPECT_FALSE(detailAvailable(r, 9, 1));

    // Both the table's cursor and the ReportCursorRow and ReportCursorCol fields are set before
    // showDetail.
    r.setCursor(8, 1);
    r.ReportCursorRow = 8;
    r.ReportCursorCol = 1;
    EXPECT_EQ(showDetail(r, 7).end, ReportEnd::Shown);
    // In the ledger DetailMode is -1, the return caption names the statement, and ReportCode still
    // reads 42.
    EXPECT_EQ(r.DetailMode, -1);
    EXPECT_EQ(r.ReturnCaption, u"&Return to the Income Statement"_s);
    EXPECT_EQ(r.ReportTitle, u"General Ledger"_s);
    EXPECT_EQ(b.run.ReportCode, 42);
    EXPECT_EQ(r.rowHeight(4), 600); // the statement's code keeps the taller head row
    // The -2500 line to Sales shows as 25.00 in both amount columns with Cr; the third row is
    // blank.
    EXPECT_EQ(dataRows(r).mid(0, 3),
        QStringList({ u"4100-Sales|4100-Sales||||||"_s, u"|General|03/05|M1||25.00|25.00|Cr"_s, u"|||||||"_s }));
    // The ledger's cursor starts on row 6, where nothing drills further.
    EXPECT_EQ(r.cursorRow(), 6);
    EXPECT_FALSE(detailAvailable(r, r.cursorRow(), r.cursorColumn()));

    // Return rebuilds the statement, so builds reaches 2, and restores the cell at row 8 column 1
    // with row 7 at the top.
    EXPECT_EQ(returnFromDetail(r, h.registry).end, ReportEnd::Shown);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(r.DetailMode, 0);
    EXPECT_EQ(r.cursorRow(), 8);
    EXPECT_EQ(r.cursorColumn(), 1);
    EXPECT_EQ(r.topRow(), 7);

    // The remembered cell stays until the window closes.
    h.request(42);
    EXPECT_EQ(r.cursorRow(), 8);
    forgetDrilldown(r);
    // After forgetDrilldown a new build starts on row 6 again.
    h.request(42);
    EXPECT_EQ(r.cursorRow(), 6);
}

TEST_F(DrillDown, DetailLedgerOfAnAccountWithoutActivity)
{
    // With Equipment added, the cell at row 9 opens Equipment's ledger, whose only line reads No
    // Activity with a .00 balance.
    b.account(u"1500"_s, u"Equipment"_s);
    h.request(42);
    ReportContext& r = h.context;
    r.setCursor(9, 1);
    r.ReportCursorRow = 9;
    showDetail(r, 6);
    EXPECT_EQ(dataRows(r).mid(0, 2),
        QStringList({ u"1500-Equipment|1500-Equipment||||||"_s, u"|*** No Activity ***|||||.00|"_s }));
}

// Return builds the statement on the screen as it was asked for, whatever
// the run's request values hold since (a request another window has begun,
// one refused in between), and leaves them as they are.
TEST_F(DrillDown, ReturnBuildsTheStatementShownWhateverWasAskedSince)
{
    // Adding code 42 again makes this builder the one that runs, and asked shows it ran for both
    // the first build and the return.
    QList<std::pair<int, int>> asked; // ReportCode and ReportFamily each build saw
    h.registry.add(42, [&](ReportContext& r) {
        asked.append({ r.run.ReportCode, r.run.ReportFamily });
        return drillableTestStatement(r);
    });
    h.registry.add(54, [](ReportContext&) { return ReportResult::close(u"Refused."_s); });
    // Family 4 is what the statement is built under; the later request changes it to 5 and
    // ReportCode to 0.
    b.run.ReportFamily = 4;
    ASSERT_EQ(h.request(42)->end, ReportEnd::Shown);
    ReportContext& r = h.context;
    r.setCursor(8, 1);
    r.ReportCursorRow = 8;
    r.ReportCursorCol = 1;
    ASSERT_EQ(showDetail(r, 6).end, ReportEnd::Shown);

    b.run.ReportFamily = 5;
    EXPECT_EQ(h.request(54)->end, ReportEnd::Close);
    // The refused request still set StatementMode, to 2, before closing.
    EXPECT_EQ(r.StatementMode, 2);
    b.run.ReportCode = 0;

    EXPECT_EQ(returnFromDetail(r, h.registry).end, ReportEnd::Shown);
    EXPECT_EQ(r.ReportTitle, u"Income Statement"_s);
    // Both builds saw code 42 and family 4, and after the return the run still holds the 0 and 5
    // set since.
    EXPECT_EQ(asked, (QList<std::pair<int, int>> { { 42, 4 }, { 42, 4 } }));
    EXPECT_EQ(b.run.ReportCode, 0);
    EXPECT_EQ(b.run.ReportFamily, 5);
}
