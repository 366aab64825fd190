// The accounting drills on the largest company they meet: a 120-account chart
// and a full 616-line journal of accounting-equation entries.
#include "data/AppState.h"
#include "tools/DrillClassification.h"
#include "tools/DrillEquation.h"

#include <benchmark/benchmark.h>

using namespace corvana;

namespace
{

// Builds one full-size company and times the drills over it. The company has a 120-account chart
// numbered from 1000 in steps of 70 and a journal of balanced two-line accounting-equation
// entries. The timed work is loading the equation grid, boxing one row, storing an entry back in
// the middle and building the answer key.
std::unique_ptr<AppState> fullCompany()
{
    auto app = makeAppState();
    CompanyData& c = app->company;
    for (int k = 1; k <= ClassesUsed; ++k) {
        // Class k covers k000 to k999, so class 1 runs from 1000 to 1999.
        c.Setup.ClassRanges[k][1] = QString::number(k) + QStringLiteral("000");
        c.Setup.ClassRanges[k][2] = QString::number(k) + QStringLiteral("999");
    }
    c.RunDate = QStringLiteral("01/15/25");
    for (int i = 1; i <= MaxAccounts; ++i) {
        Account& a = *c.Accounts.append();
        a.Number = QString::number(1000 + (i - 1) * 70);
        // Titles are cut to 10 characters except every fifth one, which keeps its full text:
        // account 3 becomes "Account 3 " and account 5 "Account 5 Drawing".
        a.Title = QStringLiteral("Account %1 Drawing").arg(i).left(i % 5 ? 10 : 25);
        a.Balance = Money::fromUnits(i % 2 ? i : -i);
    }
    // 308 two-line entries.
    for (int e = 1; e <= MaxJournalLines / 2; ++e) {
        for (int k = 0; k < 2; ++k) {
            JournalLine& l = *c.JournalLines.append();
            l.Journal = JournalAccountingEquation;
            l.EntryNumber = static_cast<Integer>(e);
            l.Date = QStringLiteral("20250115");
            l.Reference = QStringLiteral("Act.Equ.");
            // Each entry debits 100e cents and credits the same amount, so every entry balances;
            // entry 1 uses accounts 8 and 61.
            l.AccountNumber = c.Accounts[(e * 7 + k * 53) % MaxAccounts + 1].Number;
            l.Amount = Money::fromCents(k ? -100 * e : 100 * e);
        }
    }
    return app;
}

void BM_LoadEquationGridFullJournal(benchmark::State& state)
{
    auto app = fullCompany();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadEquationGrid(app->company));
}
BENCHMARK(BM_LoadEquationGridFullJournal);

void BM_BoxesOfARowOf120Columns(benchmark::State& state)
{
    auto app = fullCompany();
    const EquationGrid grid = LoadEquationGrid(app->company);
    EquationRow row(grid.Columns.size());
    // Column i holds 100(i + 1) cents, so each column gets a distinct figure.
    for (qsizetype i = 0; i < row.size(); ++i)
        row[i] = Money::fromCents(100 * (i + 1));
    for (auto _ : state)
        benchmark::DoNotOptimize(Do_Boxes(app->company, grid.Columns, row));
}
BENCHMARK(BM_BoxesOfARowOf120Columns);

void BM_ReplaceAnEntryInAFullJournal(benchmark::State& state)
{
    auto app = fullCompany();
    const EquationGrid grid = LoadEquationGrid(app->company);
    const int middle = grid.entryCount() / 2;
    for (auto _ : state) {
        // The grid's row at index middle - 1 is passed as the figures for position middle, so
        // every run stores the same loaded figures again.
        const EquationStoreResult r = StoreEquationRow(app->company, app->run, grid, middle, grid.Rows[middle - 1]);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ReplaceAnEntryInAFullJournal);

void BM_AnswerKeyOf120Accounts(benchmark::State& state)
{
    auto app = fullCompany();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildDrillAnswerKey(app->company));
}
BENCHMARK(BM_AnswerKeyOf120Accounts);

} // namespace
