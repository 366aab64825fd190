// Depreciation schedules and run-date figures for the four methods.
#include "JournalFixture.h"

#include "data/AppState.h"
#include "data/Depreciation.h"
#include "tests/support/CaseTrace.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace Qt::StringLiterals;

namespace
{

// One expected schedule row; the amounts are the right-justified text the schedule produces.
struct Row {
    int year;
    QString depreciation, accumulated, book;
};

// The references bind to state in declaration order, so state must stay declared first. Each test
// gets its own company and run state.
struct DepreciationTest : ::testing::Test {
    std::unique_ptr<AppState> state = makeAppState();
    CompanyData& c = state->company;
    RunState& run = state->run;

    // Replaces fixed asset 1 and sets the count to 1, so one test can set up several assets in
    // turn.
    void setAsset(int method, int life, const QString& acquired, int64_t cost, int64_t salvage)
    {
        FixedAsset& a = c.FixedAssets[1];
        a.Method = static_cast<Integer>(method);
        a.UsefulLife = static_cast<Integer>(life);
        a.DateAcquired = acquired;
        a.OriginalCost = Money::fromUnits(cost);
        a.SalvageValue = Money::fromUnits(salvage);
        c.FixedAssets.setCount(1);
    }

    // allYears -1 asks for every year and 0 for the first row only. The run-date figures are
    // thrown away in schedule mode.
    DepreciationSchedule schedule(int allYears = -1)
    {
        Money period;
        Money accumulated;
        Money book;
        DepreciationSchedule rows;
        CalcDepreciation(c, run, 1, allYears, period, accumulated, book, DepreciationScheduleMode, rows);
        return rows;
    }

    struct Figures {
        Money period, accumulated, book;
    };
    // accumulated and book start at -1, so the test can see that they were written. period starts
    // at callerPeriod, so the test can see whether it was left unchanged. The run-date modes must
    // produce no schedule rows.
    Figures figures(int mode, const QString& runDate, Money callerPeriod = Money())
    {
        c.RunDate = runDate;
        Figures f { callerPeriod, Money::fromUnits(-1), Money::fromUnits(-1) };
        DepreciationSchedule rows;
        CalcDepreciation(c, run, 1, -1, f.period, f.accumulated, f.book, mode, rows);
        EXPECT_TRUE(rows.isEmpty());
        return f;
    }

    // Schedule amounts are ten characters wide, so "1350.00" is padded to "   1350.00".
    static QString amt(const char* text) { return QString::fromLatin1(text).rightJustified(10, u' '); }

    void expectRows(const DepreciationSchedule& rows, const QList<Row>& expected)
    {
        // ASSERT stops the test before indexing past a short schedule.
        ASSERT_EQ(rows.size(), expected.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "row " << i + 1);
            EXPECT_EQ(rows[i].Year, QString::number(expected[i].year));
            EXPECT_EQ(rows[i].Depreciation, expected[i].depreciation);
            EXPECT_EQ(rows[i].Accumulated, expected[i].accumulated);
            EXPECT_EQ(rows[i].BookValue, expected[i].book);
        }
    }
};

// The straight-line example: cost 10000, salvage 1000, five years, April 2005.
TEST_F(DepreciationTest, StraightLineExampleRowByRow)
{
    // (10000 − 1000) / 5 = 1800 a year. April to December is 9 months, giving 1350 in 2005, and
    // the 3 months left fall in 2010 as 450.
    setAsset(StraightLine, 5, u"04/15/05"_s, 10000, 1000);
    expectRows(schedule(),
        {
            { 2005, amt("1350.00"), amt("1350.00"), amt("8650.00") },
            { 2006, amt("1800.00"), amt("3150.00"), amt("6850.00") },
            { 2007, amt("1800.00"), amt("4950.00"), amt("5050.00") },
            { 2008, amt("1800.00"), amt("6750.00"), amt("3250.00") },
            { 2009, amt("1800.00"), amt("8550.00"), amt("1450.00") },
            { 2010, amt("450.00"), amt("9000.00"), amt("1000.00") },
        });
    EXPECT_EQ(schedule(0).size(), 1); // only the first row unless every year is asked for
}

TEST_F(DepreciationTest, StraightLineExampleAsOfTheRunDate)
{
    setAsset(StraightLine, 5, u"04/15/05"_s, 10000, 1000);
    // In month mode, period is one month (1800/12 = 150). On 06/30/07, accumulated is 1350 + 1800
    // + 6×150 = 4050. By 05/31/10 the life has run out, so the period is 0. In year mode,
    // accumulated runs to the end of the run-date year, e.g. 1350 + 1800 + 1800 = 4950 for 2007.
    const struct {
        int mode;
        QString runDate;
        int64_t period, accumulated, book;
    } cases[] = {
        { DepreciationMonthMode, u"06/30/07"_s, 150, 4050, 5950 },
        { DepreciationMonthMode, u"06/30/05"_s, 150, 450, 9550 },
        { DepreciationMonthMode, u"05/31/10"_s, 0, 9000, 1000 },
        { DepreciationMonthMode, u"02/28/10"_s, 150, 8850, 1150 }, // last year, before the acquisition month
        { DepreciationMonthMode, u"03/31/05"_s, 0, 0, 10000 }, // before the acquisition month
        { DepreciationMonthMode, u"12/31/04"_s, 0, 0, 0 }, // before the acquisition year
        { DepreciationYearMode, u"06/30/07"_s, 1800, 4950, 5050 },
        { DepreciationYearMode, u"03/31/05"_s, 1350, 1350, 8650 }, // the whole first year still counts
        { DepreciationYearMode, u"12/31/04"_s, 0, 0, 0 },
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << tc.mode << " " << tc.runDate.toStdString());
        const Figures f = figures(tc.mode, tc.runDate);
        EXPECT_EQ(f.period, Money::fromUnits(tc.period));
        EXPECT_EQ(f.accumulated, Money::fromUnits(tc.accumulated));
        EXPECT_EQ(f.book, Money::fromUnits(tc.book));
    }
}

TEST_F(DepreciationTest, RunYearAfterTheLifeLeavesThePeriodAsTheCallerSetIt)
{
    setAsset(StraightLine, 5, u"04/15/05"_s, 10000, 1000);
    for (int mode : { DepreciationMonthMode, DepreciationYearMode }) {
        SCOPED_TRACE(mode);
        // A run date in 2015 lies past the 2010 end, so period keeps 1.23 while accumulated and
        // book show the finished asset.
        const Figures f = figures(mode, u"06/30/15"_s, Money::fromCents(123));
        EXPECT_EQ(f.period, Money::fromCents(123));
        EXPECT_EQ(f.accumulated, Money::fromUnits(9000));
        EXPECT_EQ(f.book, Money::fromUnits(1000));
    }
}

TEST_F(DepreciationTest, JanuaryAndDecemberAcquisitions)
{
    // January: full first year, the last pass comes to nothing: L rows.
    setAsset(StraightLine, 4, u"01/02/06"_s, 4800, 0);
    // 4800 / 4 = 1200 a year. A January start fills 2006, so no partial last year follows.
    expectRows(schedule(),
        {
            { 2006, amt("1200.00"), amt("1200.00"), amt("3600.00") },
            { 2007, amt("1200.00"), amt("2400.00"), amt("2400.00") },
            { 2008, amt("1200.00"), amt("3600.00"), amt("1200.00") },
            { 2009, amt("1200.00"), amt("4800.00"), u"      0.00"_s },
        });
    // December: 1/12 in the first year, 11/12 in the last pass.
    setAsset(StraightLine, 4, u"12/02/06"_s, 4800, 0);
    // A December start takes 1/12 of 1200 (100) in 2006, and the remaining 1100 falls in 2010.
    expectRows(schedule(),
        {
            { 2006, amt("100.00"), amt("100.00"), amt("4700.00") },
            { 2007, amt("1200.00"), amt("1300.00"), amt("3500.00") },
            { 2008, amt("1200.00"), amt("2500.00"), amt("2300.00") },
            { 2009, amt("1200.00"), amt("3700.00"), amt("1100.00") },
            { 2010, amt("1100.00"), amt("4800.00"), u"      0.00"_s },
        });
}

TEST_F(DepreciationTest, DoubleDecliningBalanceHasNoCatchUp)
{
    setAsset(DoubleDecliningBalance, 5, u"01/10/05"_s, 10000, 0);
    // The rate is 2/5 of the book value each year: 10000×0.4 = 4000, then 6000×0.4 = 2400. There
    // is no switch, so 777.60 is left after year five.
    expectRows(schedule(),
        {
            { 2005, amt("4000.00"), amt("4000.00"), amt("6000.00") },
            { 2006, amt("2400.00"), amt("6400.00"), amt("3600.00") },
            { 2007, amt("1440.00"), amt("7840.00"), amt("2160.00") },
            { 2008, amt("864.00"), amt("8704.00"), amt("1296.00") },
            { 2009, amt("518.40"), amt("9222.40"), amt("777.60") },
        });
    // With a salvage value the year that would pass it closes at it.
    setAsset(DoubleDecliningBalance, 5, u"01/10/05"_s, 10000, 1000);
    const DepreciationSchedule rows = schedule();
    ASSERT_EQ(rows.size(), 5);
    // Year five would take 1296×0.4 = 518.40 and drop below 1000, so it takes only 296.
    EXPECT_EQ(rows[4].Depreciation, amt("296.00"));
    EXPECT_EQ(rows[4].Accumulated, amt("9000.00"));
    EXPECT_EQ(rows[4].BookValue, amt("1000.00"));
    // Life 3: the rate is rounded to four decimals (0.6667).
    setAsset(DoubleDecliningBalance, 3, u"01/10/05"_s, 3000, 0);
    // 3000 × 0.6667 = 2000.10 rather than 2000.
    EXPECT_EQ(schedule().first().Depreciation, amt("2000.10"));
}

TEST_F(DepreciationTest, SumOfTheYearsDigitsSpansTwoLifeYears)
{
    setAsset(SumOfYearsDigits, 5, u"07/01/05"_s, 15000, 0);
    // Digits sum to 15 over five years. A July start takes half of 5/15×15000 (2500) in 2005. 2006
    // takes the other half plus half of 4/15×15000: 2500 + 2000 = 4500.
    expectRows(schedule(),
        {
            { 2005, amt("2500.00"), amt("2500.00"), amt("12500.00") },
            { 2006, amt("4500.00"), amt("7000.00"), amt("8000.00") },
            { 2007, amt("3500.00"), amt("10500.00"), amt("4500.00") },
            { 2008, amt("2500.00"), amt("13000.00"), amt("2000.00") },
            { 2009, amt("1500.00"), amt("14500.00"), amt("500.00") },
            { 2010, amt("500.00"), amt("15000.00"), u"      0.00"_s },
        });
    // Figures that do not divide evenly: each half is rounded to cents on its own.
    setAsset(SumOfYearsDigits, 3, u"04/01/05"_s, 1000, 0);
    // Sum 6 over three years with an April start: 2006 is 3/12 of 500 plus 9/12 of 333.33…, i.e.
    // 125 + 250. 2007 is 83.33 + 125 = 208.33.
    expectRows(schedule(),
        {
            { 2005, amt("375.00"), amt("375.00"), amt("625.00") },
            { 2006, amt("375.00"), amt("750.00"), amt("250.00") },
            { 2007, amt("208.33"), amt("958.33"), amt("41.67") },
            { 2008, amt("41.67"), amt("1000.00"), u"      0.00"_s },
        });
}

TEST_F(DepreciationTest, MacrsFollowsTheTableAndIgnoresSalvage)
{
    setAsset(Macrs, 5, u"11/20/05"_s, 10000, 2000);
    // The rate depends only on the year, with no month proration (a November start still takes 20%
    // of 10000), and the 2000 salvage is never subtracted.
    expectRows(schedule(),
        {
            { 2005, amt("2000.00"), amt("2000.00"), amt("8000.00") },
            { 2006, amt("3200.00"), amt("5200.00"), amt("4800.00") },
            { 2007, amt("1920.00"), amt("7120.00"), amt("2880.00") },
            { 2008, amt("1152.00"), amt("8272.00"), amt("1728.00") },
            { 2009, amt("1152.00"), amt("9424.00"), amt("576.00") },
            { 2010, amt("576.00"), amt("10000.00"), u"      0.00"_s },
        });
    setAsset(Macrs, 7, u"01/01/05"_s, 10000, 0);
    const DepreciationSchedule seven = schedule();
    ASSERT_EQ(seven.size(), 8);
    const char* sevenYear[] = { "1429.00", "2449.00", "1749.00", "1249.00", "893.00", "892.00", "893.00", "446.00" };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(seven[i].Depreciation, amt(sevenYear[i])) << i;
    EXPECT_EQ(seven.last().BookValue, u"      0.00"_s);

    setAsset(Macrs, 3, u"06/01/05"_s, 10000, 0);
    const DepreciationSchedule three = schedule();
    ASSERT_EQ(three.size(), 4);
    // Four rows reaching 8272 equal the first four five-year amounts above, leaving 1728.
    EXPECT_EQ(three.last().Accumulated, amt("8272.00"));
    EXPECT_EQ(three.last().BookValue, amt("1728.00"));

    // Beyond the table's eighth year nothing more is taken.
    setAsset(Macrs, 12, u"06/01/05"_s, 10000, 0);
    EXPECT_EQ(schedule().size(), 6);

    // Mode 2 gives the year's table amount.
    setAsset(Macrs, 5, u"11/20/05"_s, 10000, 0);
    // 2007 is the asset's third table year: 1920, with 2000 + 3200 + 1920 = 7120 accumulated.
    const Figures f = figures(DepreciationYearMode, u"03/31/07"_s);
    EXPECT_EQ(f.period, Money::fromUnits(1920));
    EXPECT_EQ(f.accumulated, Money::fromUnits(7120));
}

TEST_F(DepreciationTest, NoDepreciationForAZeroLifeOrAnUnknownMethod)
{
    // Life 0 and methods 7 and -1 take nothing: no rows, period keeps the caller's 0.07 and book
    // stays at the 10000 cost.
    const std::pair<int, int> cases[] = { { StraightLine, 0 }, { SumOfYearsDigits, 0 }, { 7, 5 }, { -1, 5 } };
    for (const auto& [method, life] : cases) {
        SCOPED_TRACE(::testing::Message() << "method " << method << " life " << life);
        setAsset(method, life, u"04/15/05"_s, 10000, 1000);
        EXPECT_TRUE(schedule().isEmpty());
        const Figures f = figures(DepreciationMonthMode, u"06/30/07"_s, Money::fromCents(7));
        EXPECT_EQ(f.period, Money::fromCents(7));
        EXPECT_EQ(f.accumulated, Money());
        EXPECT_EQ(f.book, Money::fromUnits(10000));
    }
}

TEST_F(DepreciationTest, MacrsRateTable)
{
    LoadMacrsRates(run);
    // Row is the table year. Column 0 matches the five-year amounts above at cost 10000 (2000 in
    // year 1, 576 in year 6, nothing in year 7), and column 1 row 8 matches the seven-year 446.
    EXPECT_EQ(run.MacrsRates[1][0], Money::fromRaw(2000));
    EXPECT_EQ(run.MacrsRates[6][0], Money::fromRaw(576));
    EXPECT_EQ(run.MacrsRates[7][0], Money());
    EXPECT_EQ(run.MacrsRates[8][1], Money::fromRaw(446));
}

} // namespace
