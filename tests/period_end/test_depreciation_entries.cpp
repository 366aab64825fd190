// Depreciation adjusting entries: per-account sums, debits before credits,
// the monthly and yearly periods, the already-generated question and the
// refusal of an asset whose accounts are missing.
#include "PeriodEndFixture.h"

#include "shell/periodend/DepreciationEntries.h"
#include "tests/support/CaseTrace.h"

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

// Monthly system with run date 06/30/07 and two expense/accumulated pairs. Cases reset FixedAssets
// with setCount(0) between runs.
struct PeriodEndDepreciation : CompanyFixture {
    void SetUp() override
    {
        c.RunDate = u"06/30/07"_s;
        c.Setup.AccountingSystemCode = StandardMonthYear;
        addAccount(u"1590"_s, u"Accum. Depr.--Equipment"_s);
        addAccount(u"1595"_s, u"Accum. Depr.--Truck"_s);
        addAccount(u"6100"_s, u"Depr. Expense--Equipment"_s);
        addAccount(u"6150"_s, u"Depr. Expense--Truck"_s);
    }
    // Straight line; the cost, salvage, life and acquisition date as given.
    void addAsset(const QString& expense, const QString& accumulated, const char* cost = "10000",
        const char* salvage = "1000", int life = 5, const QString& acquired = u"04/01/05"_s)
    {
        // Assets are appended and numbered by count as three digits ("001", "002") and named
        // "Asset N"; the refusal messages quote both.
        FixedAsset& asset = *c.FixedAssets.append();
        asset.Number = QString::number(c.FixedAssetCount()).rightJustified(3, u'0');
        asset.Name = u"Asset %1"_s.arg(c.FixedAssetCount());
        asset.DateAcquired = acquired;
        asset.Method = StraightLine;
        asset.UsefulLife = static_cast<Integer>(life);
        asset.OriginalCost = money(cost);
        asset.SalvageValue = money(salvage);
        asset.DeprExpenseAccount = expense;
        asset.AccumDeprAccount = accumulated;
    }
};

} // namespace

// Both assets use 6100 and 1590, so their monthly amounts, 9000 / 60 = 150 and 6000 / 60 = 100,
// are summed into one debit and one credit of 250. The summary posts as one entry dated 20070630,
// and alreadyGenerated then finds it on the run date.
TEST_F(PeriodEndDepreciation, SharedAccountsGiveOneLineEachWithTheSums)
{
    addAsset(u"6100"_s, u"1590"_s); // 1800 a year, 150 a month
    addAsset(u"6100"_s, u"1590"_s, "6000", "0", 5, u"01/01/05"_s); // 1200 a year, 100 a month
    const PeriodEndResult result = generateDepreciationEntries(c, run);
    ASSERT_TRUE(result.ShowSummary);
    EXPECT_TRUE(result.Message.isEmpty());
    EXPECT_EQ(result.Summary.Caption, u"Depreciation Adjusting Entries"_s);
    EXPECT_EQ(result.Summary.Date, u"06/30/07"_s);
    EXPECT_EQ(result.Summary.Reference, u"Dep.Adj."_s);
    // Credit titles stay as stored, not indented.
    EXPECT_ROWS(result.Summary.Rows, debitRow(u"6100"_s, title25(u"Depr. Expense--Equipment"_s), "250"),
        creditRow(u"1590"_s, title25(u"Accum. Depr.--Equipment"_s), "250"));

    const PostOutcome outcome = post(result.Summary);
    EXPECT_EQ(outcome.EntriesStored, 1);
    EXPECT_EQ(balance(u"6100"_s), money("250"));
    EXPECT_EQ(c.JournalLines[1].Date.str(), u"20070630"_s);
    EXPECT_TRUE(alreadyGenerated(c, run, u"Dep.Adj."_s, c.RunDate));
}

// The fiscal systems take a whole year: (10000 - 1000) / 5 = 1800 and 6000 / 5 = 1200. With
// separate accounts, all debits come before all credits.
TEST_F(PeriodEndDepreciation, YearlySystemsTakeTheYearsDepreciation)
{
    for (int system : { StandardFiscal, VoucherFiscal }) {
        SCOPED_TRACE(system);
        c.Setup.AccountingSystemCode = system;
        c.FixedAssets.setCount(0);
        addAsset(u"6100"_s, u"1590"_s);
        addAsset(u"6150"_s, u"1595"_s, "6000", "0", 5, u"01/01/05"_s);
        EXPECT_EQ(depreciationQuestion(c, run), u"Generate the yearly depreciation adjusting entries?"_s);
        const PeriodEndResult result = generateDepreciationEntries(c, run);
        EXPECT_ROWS(result.Summary.Rows, debitRow(u"6100"_s, title25(u"Depr. Expense--Equipment"_s), "1800"),
            debitRow(u"6150"_s, title25(u"Depr. Expense--Truck"_s), "1200"),
            creditRow(u"1590"_s, title25(u"Accum. Depr.--Equipment"_s), "1800"),
            creditRow(u"1595"_s, title25(u"Accum. Depr.--Truck"_s), "1200"));
    }
    // A month-year system asks about the monthly entries.
    c.Setup.AccountingSystemCode = VoucherMonthYear;
    EXPECT_EQ(depreciationQuestion(c, run), u"Generate the monthly depreciation adjusting entries?"_s);
}

// Each second asset debits 1595 and credits 6100, the first asset's expense, so 6100 nets the
// first asset's 150 against cost / 60. A cost of 6000 gives 100 and a 50 debit, 12000 gives 200
// and a 50 credit, and 9000 gives 150 and no 6100 row at all.
TEST_F(PeriodEndDepreciation, AnAccountOnBothSidesNets)
{
    struct Case {
        const char* name;
        const char* secondCost; // the asset that credits 6100
        QList<PostingRow> rows;
    };
    const QList<Case> cases {
        { "more expense than credit", "6000",
            { debitRow(u"1595"_s, title25(u"Accum. Depr.--Truck"_s), "100"),
                debitRow(u"6100"_s, title25(u"Depr. Expense--Equipment"_s), "50"),
                creditRow(u"1590"_s, title25(u"Accum. Depr.--Equipment"_s), "150") } },
        { "more credit than expense", "12000",
            { debitRow(u"1595"_s, title25(u"Accum. Depr.--Truck"_s), "200"),
                creditRow(u"1590"_s, title25(u"Accum. Depr.--Equipment"_s), "150"),
                creditRow(u"6100"_s, title25(u"Depr. Expense--Equipment"_s), "50") } },
        { "nothing left", "9000",
            { debitRow(u"1595"_s, title25(u"Accum. Depr.--Truck"_s), "150"),
                creditRow(u"1590"_s, title25(u"Accum. Depr.--Equipment"_s), "150") } },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.FixedAssets.setCount(0);
        addAsset(u"6100"_s, u"1590"_s); // 150 a month
        addAsset(u"1595"_s, u"6100"_s, k.secondCost, "0", 5, u"01/01/05"_s);
        EXPECT_EQ(generateDepreciationEntries(c, run).Summary.Rows, k.rows);
    }
}

// With nothing to depreciate, the summary still shows, empty and with its caption, alongside a
// warning that names the run date.
TEST_F(PeriodEndDepreciation, NothingToDepreciateWarnsOverTheOpenWindow)
{
    // Same account on both sides: no line for itself.
    addAsset(u"6100"_s, u"6100"_s);
    // Acquired after the run date.
    addAsset(u"6150"_s, u"1595"_s, "5000", "0", 5, u"01/01/08"_s);
    const PeriodEndResult result = generateDepreciationEntries(c, run);
    EXPECT_TRUE(result.ShowSummary);
    EXPECT_TRUE(result.Summary.Rows.isEmpty());
    EXPECT_EQ(result.Summary.Caption, u"Depreciation Adjusting Entries"_s);
    EXPECT_EQ(result.Message, u"No depreciation entries generated based on current run date 06/30/07"_s);
    EXPECT_EQ(result.Icon, MsgIcon::Warning);
}

// Only a Dep.Adj. line on the run date counts as already generated. The 06/29 line does not; the
// 06/30 one does, even in the cash payments journal.
TEST_F(PeriodEndDepreciation, AlreadyGeneratedOnTheRunDateOnly)
{
    addAsset(u"6100"_s, u"1590"_s);
    addJournalLine(u"20070629"_s, u"Dep.Adj."_s, u"6100"_s, "150", 1, JournalGeneral);
    EXPECT_EQ(depreciationQuestion(c, run), u"Generate the monthly depreciation adjusting entries?"_s);
    addJournalLine(u"20070630"_s, u"Dep.Adj."_s, u"6100"_s, "150", 2, JournalCashPayments);
    EXPECT_EQ(depreciationQuestion(c, run),
        u"Journal entries to record the monthly depreciation adjusting entries "
        "have already been generated.  Do again?"_s);
}

// One asset with an unknown expense account or a blank accumulated account refuses the whole run
// with no summary, though the first asset is fine. The message names that asset's number and name.
TEST_F(PeriodEndDepreciation, AssetWithoutItsAccountsIsRefused)
{
    struct Case {
        QString expense;
        QString accumulated;
        QString message;
    };
    const QList<Case> cases {
        { u"6999"_s, u"1590"_s,
            u"The depreciation expense account 6999 of plant asset 002 (Asset 2) is not in the chart of accounts.  "
            "No depreciation entries were generated."_s },
        { u"6100"_s, u""_s,
            u"Plant asset 002 (Asset 2) has no accumulated depreciation account.  No depreciation entries were "
            "generated."_s },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(corvana::testing::caseNumber(cases, k));
        c.FixedAssets.setCount(0);
        addAsset(u"6100"_s, u"1590"_s);
        addAsset(k.expense, k.accumulated);
        const PeriodEndResult result = generateDepreciationEntries(c, run);
        EXPECT_FALSE(result.ShowSummary);
        EXPECT_EQ(result.Message, k.message);
        EXPECT_EQ(result.Icon, MsgIcon::Warning);
    }
    // An asset with nothing to depreciate this period needs no accounts.
    c.FixedAssets.setCount(0);
    addAsset(u"6100"_s, u"1590"_s);
    // Acquired after the run date, so its unknown accounts 6999 and 1599 are never checked.
    addAsset(u"6999"_s, u"1599"_s, "5000", "0", 5, u"01/01/08"_s);
    EXPECT_TRUE(generateDepreciationEntries(c, run).ShowSummary);
}

// Two identical assets on the same accounts: 3333.3333 each sums to 6666.6666, shown as 6666.67 on
// both sides.
TEST_F(PeriodEndDepreciation, YearlyAmountsAreShownInCentsAndStillBalance)
{
    c.Setup.AccountingSystemCode = StandardFiscal;
    // 10000 over 3 years from January: 3333.3333 a year.
    addAsset(u"6100"_s, u"1590"_s, "10000", "0", 3, u"01/01/06"_s);
    addAsset(u"6100"_s, u"1590"_s, "10000", "0", 3, u"01/01/06"_s);
    EXPECT_ROWS(generateDepreciationEntries(c, run).Summary.Rows,
        debitRow(u"6100"_s, title25(u"Depr. Expense--Equipment"_s), "6666.67"),
        creditRow(u"1590"_s, title25(u"Accum. Depr.--Equipment"_s), "6666.67"));

    // Sharing only the expense account: rounding each total would leave the
    // entry a cent out, so each asset's amount is rounded instead.
    c.FixedAssets[2].AccumDeprAccount = u"1595"_s;
    const PeriodEndResult result = generateDepreciationEntries(c, run);
    // Per-asset rounding gives 3333.33 twice, so the shared expense shows their sum 6666.66 and
    // the entry balances to the cent.
    EXPECT_ROWS(result.Summary.Rows, debitRow(u"6100"_s, title25(u"Depr. Expense--Equipment"_s), "6666.66"),
        creditRow(u"1590"_s, title25(u"Accum. Depr.--Equipment"_s), "3333.33"),
        creditRow(u"1595"_s, title25(u"Accum. Depr.--Truck"_s), "3333.33"));
    EXPECT_EQ(post(result.Summary).EntriesStored, 1);
}

// Twelve assets with their own accounts give 24 rows in a single entry. 1,200,000,000 over 60
// months is 20,000,000 a month, carried exactly into the first debit.
TEST_F(PeriodEndDepreciation, ManyAccountsAreNotCutAtElevenRows)
{
    for (int k = 0; k < 12; ++k) {
        const QString expense = QString::number(7000 + k);
        const QString accumulated = QString::number(1700 + k);
        addAccount(accumulated, u"Accum %1"_s.arg(k));
        addAccount(expense, u"Expense %1"_s.arg(k));
        addAsset(expense, accumulated, "1200000000", "0", 5, u"01/01/05"_s); // 20,000,000.00 a month
    }
    const PeriodEndResult result = generateDepreciationEntries(c, run);
    ASSERT_EQ(result.Summary.Rows.size(), 24);
    EXPECT_EQ(result.Summary.Rows[0].Debit, money("20000000"));
    EXPECT_EQ(post(result.Summary).EntriesStored, 1);
    EXPECT_EQ(c.JournalLineCount(), 24);
}
