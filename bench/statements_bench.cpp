// Building the income statement, the balance sheet, the ratio analysis and
// the statement of cash flows over a full journal (616 lines) and a full
// chart (120 accounts in nine classes, with subtotal rows).
#include "data/AppState.h"
#include "reports/statements/FinancialStatements.h"

#include <benchmark/benchmark.h>

using namespace corvana;

namespace
{

// Builds one company with a filled setup, chart and journal so that every benchmark measures a
// statement over the same books; it is called before the timed loop starts.
std::unique_ptr<AppState> fullBooks()
{
    auto app = makeAppState();
    CompanyData& c = app->company;
    c.CompanyName = QStringLiteral("Full Books Inc.");
    c.UserName = QStringLiteral("Pat Student");
    c.RunDate = QStringLiteral("06/30/24");
    c.ClosingDate = QStringLiteral("12/31/23");
    c.Setup.OrganizationCode = Corporation;
    c.Setup.BusinessTypeCode = Merchandising;
    for (int k = 1; k <= ClassesUsed; ++k) {
        // Class k spans k*1000 to k*1000+999, so every account number made below, from k*1000+100
        // up to k*1000+880, falls inside its own class's range.
        c.Setup.ClassRanges[static_cast<size_t>(k)][1] = QString::number(k * 1000);
        c.Setup.ClassRanges[static_cast<size_t>(k)][2] = QString::number(k * 1000 + 999);
    }
    c.Setup.ExtendedRanges[1] = { QString(), QStringLiteral("1500"), QStringLiteral("1999") };
    c.Setup.ExtendedRanges[2] = { QString(), QStringLiteral("2500"), QStringLiteral("2999") };
    // Subtotal n covers n*100+1000 to n*100+1050; for example, subtotal 1 spans 1100 to 1150.
    for (int n = 1; n <= SubtotalsShown; ++n)
        c.Setup.Subtotals[static_cast<size_t>(n)]
            = { QString(), QString::number(n * 100 + 1000), QString::number(n * 100 + 1050), QStringLiteral("Group") };
    // 120 accounts: 14 in each class but the last, which gets the rest.
    for (int i = 0; i < MaxAccounts; ++i) {
        const int accountClass = std::min(i / 14 + 1, ClassesUsed);
        Account& a = *c.Accounts.append();
        // Worked example: i = 15 gives class 15/14+1 = 2 and number 2000 + 1*60 + 100 = 2160.
        a.Number = QString::number(accountClass * 1000 + (i % 14) * 60 + 100);
        a.Title = QStringLiteral("Account %1").arg(i + 1);
        a.Department = QString::number(i % 3 + 1);
        // For i = 15 the amount is (15 % 7 + 1) * 1000 = 2000 cents, and it is negated because
        // class 2 is even, giving -2000.
        a.PreClosingBalance = Money::fromCents((i % 7 + 1) * 1000 * (accountClass % 2 ? 1 : -1));
    }
    // Table rows are 1-based here, so Accounts[1] is the first account made; it serves as cash and
    // takes one side of every entry below.
    c.Setup.RequiredAccounts[RaCash] = c.Accounts[1].Number.str();
    c.Setup.RequiredAccounts[RaAccountsReceivable] = c.Accounts[2].Number.str();
    c.Setup.RequiredAccounts[RaMerchandiseInventory] = c.Accounts[3].Number.str();
    c.Setup.RequiredAccounts[RaCapital] = c.Accounts[30].Number.str();
    c.Setup.RequiredAccounts[RaDrawing] = c.Accounts[31].Number.str();
    // 308 two-line entries, each between cash and another account.
    for (int e = 0; e < MaxJournalLines / 2; ++e) {
        // other runs from 2 to MaxAccounts and never reaches 1, so no entry posts cash against
        // itself.
        const int other = e % (MaxAccounts - 1) + 2;
        const Money amount = Money::fromCents(1000 + e);
        for (int side = 0; side < 2; ++side) {
            JournalLine& l = *c.JournalLines.append();
            l.Journal = JournalGeneral;
            l.EntryNumber = static_cast<Integer>(e + 1);
            // Days cycle from 01 to 28, zero-padded to two digits; for example, e = 30 gives
            // 20240603.
            l.Date = QStringLiteral("202406%1").arg(e % 28 + 1, 2, 10, QChar(u'0'));
            l.Reference = QStringLiteral("R%1").arg(e);
            const int index = side == 0 ? 1 : other;
            l.AccountNumber = c.Accounts[index].Number.str();
            l.Amount = side == 0 ? amount : -amount;
            // The cash debit and the other account's credit are equal and opposite, so each entry
            // nets to zero and Balance follows the journal with no separate posting step.
            c.Accounts[index].Balance += l.Amount;
        }
    }
    return app;
}

// Maps a report code to a family and a mode. Codes above 50 are family 5 with mode code-50 (56
// gives 6, 57 gives 7); the others are family 4 with mode code-40 (42 gives 2, 43 gives 3).
void buildStatement(benchmark::State& state, int code)
{
    auto app = fullBooks();
    ReportContext r(app->company, app->run);
    r.options.frmRatio.txtShares = QStringLiteral("1000");
    r.options.frmRatio.txtPrice = QStringLiteral("25");
    app->run.ReportCode = code;
    app->run.ReportFamily = code > 50 ? 5 : 4;
    for (auto _ : state) {
        // Set on each pass so that every build starts in the same mode, even if a build changes
        // it.
        r.StatementMode = code > 50 ? code - 50 : code - 40;
        const ReportResult result = BuildFinancialStatement(r);
        benchmark::DoNotOptimize(result);
        // A result with fewer than ten rows marks the run as failed instead of timing an empty
        // build.
        if (r.rowCount() < 10)
            state.SkipWithError("the statement is empty");
    }
}

void BM_IncomeStatement(benchmark::State& state)
{
    buildStatement(state, 42);
}
void BM_BalanceSheet(benchmark::State& state)
{
    buildStatement(state, 43);
}
void BM_RatioAnalysis(benchmark::State& state)
{
    buildStatement(state, 56);
}
void BM_CashFlows(benchmark::State& state)
{
    buildStatement(state, 57);
}

} // namespace

// Timings are reported in milliseconds.
BENCHMARK(BM_IncomeStatement)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalanceSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatioAnalysis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashFlows)->Unit(benchmark::kMillisecond);
