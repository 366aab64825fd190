// Filling an empty journal to its 616 lines one entry at a time, with dates
// that make most entries land in the middle of the list.
#include "data/AppState.h"
#include "data/JournalStore.h"

#include <benchmark/benchmark.h>

using namespace corvana;

namespace
{

// Times filling an empty journal entry by entry. setUpChart gives the company six accounts, one
// customer, one vendor and the cash, receivable and payable roles. The benchmark prepares its
// entries once, then on every run clears the journal and stores all of them.
void setUpChart(CompanyData& c)
{
    const char* numbers[] = { "1100", "1200", "2100", "3100", "4100", "6100" };
    for (const char* n : numbers)
        c.Accounts.append()->Number = QString::fromLatin1(n);
    c.Customers.append()->Name = QStringLiteral("Baker Co");
    c.Vendors.append()->Name = QStringLiteral("Acme Supply");
    c.Setup.RequiredAccounts[RaCash] = QStringLiteral("1100");
    c.Setup.RequiredAccounts[RaAccountsReceivable] = QStringLiteral("1200");
    c.Setup.RequiredAccounts[RaAccountsPayable] = QStringLiteral("2100");
}

void BM_Store616LinesOneEntryAtATime(benchmark::State& state)
{
    auto app = makeAppState();
    setUpChart(app->company);
    // 308 two-line entries on dates that wander back and forth through the year.
    QList<JournalEntryInput> entries;
    for (int i = 0; i < MaxJournalLines / 2; ++i) {
        // Month and day step by 7 and 13, so the dates jump about: entry 1 is 08/14/08 and entry 2
        // is 03/27/08.
        const int month = (i * 7) % 12 + 1;
        const int day = (i * 13) % 28 + 1;
        JournalEntryInput e;
        e.JournalCode = i % 2 ? JournalGeneral : JournalCashPayments;
        e.Date = QStringLiteral("%1/%2/08").arg(month, 2, 10, QChar(u'0')).arg(day, 2, 10, QChar(u'0'));
        e.Reference = QStringLiteral("CK%1").arg(i);
        const Money amount = Money::fromCents(100 + i);
        // Every third entry is a sale on account to Baker Co, debiting 1200 and crediting 4100;
        // the rest pay Acme Supply, debiting 2100 and crediting 1100, each by 100 + i cents.
        if (i % 3 == 0)
            e.Lines = { { QStringLiteral("1200"), QStringLiteral("Baker Co"), amount, Money() },
                { QStringLiteral("4100"), QString(), Money(), amount } };
        else
            e.Lines = { { QStringLiteral("2100"), QStringLiteral("Acme Supply"), amount, Money() },
                { QStringLiteral("1100"), QString(), Money(), amount } };
        entries.append(e);
    }
    for (auto _ : state) {
        CompanyData& c = app->company;
        // The journal is emptied at the start of each run, so every run stores into an empty
        // journal.
        c.JournalLines.clear();
        for (const JournalEntryInput& e : entries) {
            const StoreResult r = StoreJournalEntry(c, app->run, e, false, GetNextEntryNumber(c));
            benchmark::DoNotOptimize(r);
        }
        // A run that ends with any line count other than MaxJournalLines marks the benchmark as
        // failed.
        if (c.JournalLineCount() != MaxJournalLines)
            state.SkipWithError("the journal did not fill");
    }
    state.SetItemsProcessed(state.iterations() * MaxJournalLines);
}
BENCHMARK(BM_Store616LinesOneEntryAtATime)->Unit(benchmark::kMillisecond);

} // namespace
