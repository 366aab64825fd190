// Building the trial balance, the general ledger, a subsidiary ledger and
// the all-journals report over a full company (a 120-account chart, 125
// vendors and customers, a journal of 616 lines), and showing the general
// ledger in the report grid. Aim: a build under 10 ms.
#include "bench/FullCompany.h"
#include "data/AppState.h"
#include "platform/ReportGrid.h"
#include "reports/JournalReports.h"
#include "reports/LedgerReports.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace corvana;

namespace
{

// Accounts are numbered 1010 upward in steps of 10. Every third account begins at zero; the others
// begin at i × 100.00, positive for odd i and negative for even i. So i = 1 begins at 100.00, i =
// 2 at −200.00 and i = 3 at 0. Balance starts from the beginning balance and is updated by each
// line below.
std::unique_ptr<AppState> fullCompany()
{
    auto app = makeAppState();
    CompanyData& c = app->company;
    c.CompanyName = QStringLiteral("Full Books Inc.");
    c.UserName = QStringLiteral("Bench");
    c.RunDate = QStringLiteral("12/31/24");
    for (int i = 1; i <= MaxAccounts; ++i) {
        Account& a = *c.Accounts.append();
        a.Number = QString::number(1000 + i * 10);
        a.Title = QStringLiteral("Account %1").arg(i);
        a.BeginningBalance = Money::fromCents(i % 3 == 0 ? 0 : (i % 2 ? 1 : -1) * 10000 * i);
        a.Balance = a.BeginningBalance;
    }
    // Account 3 (1030) is set as the receivables account and account 40 (1400) as the payables
    // account.
    c.Setup.RequiredAccounts[RaAccountsReceivable] = c.Accounts[3].Number.str();
    c.Setup.RequiredAccounts[RaAccountsPayable] = c.Accounts[40].Number.str();
    for (int i = 1; i <= MaxVendors; ++i)
        c.Vendors.append()->Name = QStringLiteral("Vendor %1").arg(i, 3, 10, QChar(u'0'));
    for (int i = 1; i <= MaxCustomers; ++i)
        c.Customers.append()->Name = QStringLiteral("Customer %1").arg(i, 3, 10, QChar(u'0'));
    // 308 two-line entries in date order over the year, half of them on the
    // control accounts with a party's name.
    for (int e = 1; e <= MaxJournalLines / 2; ++e) {
        // Spreads the entries evenly over the year: the first entry falls in month 1 and the last
        // in month 12.
        const int month = (e - 1) * 12 / (MaxJournalLines / 2) + 1;
        const QString date
            = QStringLiteral("2024%1%2").arg(month, 2, 10, QChar(u'0')).arg(e % 28 + 1, 2, 10, QChar(u'0'));
        const Money amount = Money::fromCents(1000 + e);
        // Odd entries debit account 3 and credit account 40. Even entries debit account e %
        // MaxAccounts + 1 and credit account 7e % MaxAccounts + 1. For example, e = 2 debits
        // account 3, so it carries a customer name as well, and credits account 15.
        const int debit = e % 2 ? 3 : (e % MaxAccounts) + 1;
        const int credit = e % 2 ? 40 : ((e * 7) % MaxAccounts) + 1;
        for (int side = 0; side < 2; ++side) {
            JournalLine& l = *c.JournalLines.append();
            // Every fifth entry goes to the general journal and the rest to JournalGeneral + 2.
            l.Journal = static_cast<Integer>(JournalGeneral + (e % 5 ? 2 : 0));
            l.EntryNumber = static_cast<Integer>(e);
            l.Date = date;
            l.Reference = QStringLiteral("R%1").arg(e);
            const int account = side == 0 ? debit : credit;
            l.AccountNumber = c.Accounts[account].Number.str();
            l.Amount = side == 0 ? amount : -amount;
            if (account == 3)
                l.Name = c.Customers[e % MaxCustomers + 1].Name.str();
            if (account == 40)
                l.Name = c.Vendors[e % MaxVendors + 1].Name.str();
            // Adds each line to its account's running balance, so the balances agree with the
            // journal.
            c.Accounts[account].Balance += l.Amount;
        }
    }
    return app;
}

// Sets ReportCode to 20 + kind, which gives 21, 22 and 26 for the three ledgers below. Only kind 2
// gets a From item of "1000"; every kind runs up to "ZZZZ". The rows counter reads r after the
// last build.
void runLedger(benchmark::State& state, int kind)
{
    auto app = fullCompany();
    ReportContext r(app->company, app->run);
    app->run.ReportCode = 20 + kind;
    r.options.RangeFromItem = kind == 2 ? QStringLiteral("1000") : QString();
    r.options.RangeToItem = QStringLiteral("ZZZZ");
    for (auto _ : state) {
        const ReportResult result = BuildLedgerReport(r, kind);
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = r.rowCount();
}

void BM_TrialBalance(benchmark::State& state)
{
    runLedger(state, 1);
}
BENCHMARK(BM_TrialBalance)->Unit(benchmark::kMillisecond);

void BM_GeneralLedger(benchmark::State& state)
{
    runLedger(state, 2);
}
BENCHMARK(BM_GeneralLedger)->Unit(benchmark::kMillisecond);

void BM_AccountsReceivableLedger(benchmark::State& state)
{
    runLedger(state, 6);
}
BENCHMARK(BM_AccountsReceivableLedger)->Unit(benchmark::kMillisecond);

void BM_AllJournals(benchmark::State& state)
{
    auto app = fullCompany();
    ReportContext r(app->company, app->run);
    app->run.ReportCode = 38;
    for (auto _ : state) {
        const ReportResult result = BuildJournalReport(r);
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = r.rowCount();
}
BENCHMARK(BM_AllJournals)->Unit(benchmark::kMillisecond);

// The ledger is built once, outside the loop, so only turning it into text is timed.
void BM_GeneralLedgerText(benchmark::State& state)
{
    auto app = fullCompany();
    ReportContext r(app->company, app->run);
    app->run.ReportCode = 22;
    r.options.RangeToItem = QStringLiteral("ZZZZ");
    BuildLedgerReport(r, 2);
    for (auto _ : state) {
        const QString text = r.toText();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_GeneralLedgerText)->Unit(benchmark::kMillisecond);

// Only the benchmarks that show a grid call this; the report builds above run without a
// QApplication.
QApplication& application()
{
    static int argc = 1;
    static char name[] = "reports_uibench";
    static char* argv[] = { name, nullptr };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's own statics are already gone.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Builds the general ledger once and times only showTable on a grid of a fixed 700 × 500 size.
void BM_ShowGeneralLedgerInTheGrid(benchmark::State& state)
{
    application();
    auto app = fullCompany();
    ReportContext r(app->company, app->run);
    app->run.ReportCode = 22;
    r.options.RangeToItem = QStringLiteral("ZZZZ");
    BuildLedgerReport(r, 2);
    ReportGrid grid;
    grid.resize(700, 500);
    for (auto _ : state) {
        grid.showTable(&r);
        benchmark::DoNotOptimize(grid.currentRow());
    }
}
BENCHMARK(BM_ShowGeneralLedgerInTheGrid)->Unit(benchmark::kMillisecond);

// The general ledger of a company at every table's limit, built and shown in
// the grid as the report window does, and its showing alone. Aim: both
// together under 10 ms.
struct FullLedger {
    // Uses the shared bench::fullCompany, filled to every table's limit, rather than this file's
    // own fullCompany. app is declared before report, so it exists when report is made from it.
    std::unique_ptr<AppState> app = corvana::bench::fullCompany();
    ReportContext report { app->company, app->run };
    FullLedger()
    {
        app->run.ReportCode = 22;
        report.options.RangeToItem = QStringLiteral("ZZZZ");
    }
};

// Each pass rebuilds the ledger and then shows it, so build and show are timed together.
void BM_BuildAndShowFullGeneralLedger(benchmark::State& state)
{
    application();
    FullLedger ledger;
    ReportGrid grid;
    grid.resize(700, 500);
    for (auto _ : state) {
        BuildLedgerReport(ledger.report, 2);
        grid.showTable(&ledger.report);
        benchmark::DoNotOptimize(grid.currentRow());
    }
    state.counters["rows"] = ledger.report.rowCount();
}
BENCHMARK(BM_BuildAndShowFullGeneralLedger)->Unit(benchmark::kMillisecond);

// Builds the ledger once before the loop, so only showing it is timed; the rows counter gives the
// size shown.
void BM_ShowFullGeneralLedger(benchmark::State& state)
{
    application();
    FullLedger ledger;
    BuildLedgerReport(ledger.report, 2);
    ReportGrid grid;
    grid.resize(700, 500);
    for (auto _ : state) {
        grid.showTable(&ledger.report);
        benchmark::DoNotOptimize(grid.currentRow());
    }
    state.counters["rows"] = ledger.report.rowCount();
}
BENCHMARK(BM_ShowFullGeneralLedger)->Unit(benchmark::kMillisecond);

} // namespace
