// Re-posting the sales invoices at full tables: 50 sales and 50 purchase
// invoices of 10 lines, 390 stock items and a journal of about 600 lines.
#include "data/AppState.h"
#include "data/JournalStore.h"
#include "documents/DocumentRecording.h"

#include <benchmark/benchmark.h>

using namespace corvana;

namespace
{

// Builds books whose invoice tables are full, with purchases and sales alternating through the
// year, and times the re-posting of cost of sales over them, once planned and applied and once as
// planning alone. fullBooks assembles the books once per benchmark. Each timed re-post first gets
// a copy of those books outside the timing, so every run starts from the same journal. dateOf
// spreads day numbers over 28-day months.
QString dateOf(int day)
{
    // Day 1 gives 01/01/08, day 29 gives 02/01/08 and day 298 gives 11/18/08; the year is always
    // 08.
    return QStringLiteral("%1/%2/08")
        .arg((day - 1) / 28 + 1, 2, 10, QChar(u'0'))
        .arg((day - 1) % 28 + 1, 2, 10, QChar(u'0'));
}

std::unique_ptr<AppState> fullBooks()
{
    auto app = makeAppState();
    CompanyData& c = app->company;
    RunState& run = app->run;
    for (int i = 1; i <= MaxAccounts; ++i) {
        Account& a = *c.Accounts.append();
        // Account i is numbered 100 + 5i (105, 110, 115 and so on), so index 22 holds 210, index
        // 23 holds 215 and index 82 holds 510.
        a.Number = QString::number(100 + i * 5);
        a.Title = QStringLiteral("Account %1").arg(i);
    }
    // The roles: 110 cash, 115 receivable, 120 inventory, 210 payable, 215 sales tax, 410-425 sales, 510 cost.
    c.Accounts[22].Title = QStringLiteral("Accounts Payable");
    c.Accounts[23].Title = QStringLiteral("Sales Tax Payable");
    c.Accounts[82].Title = QStringLiteral("Cost of Merchandise Sold");
    // The required accounts point at 105, 110, 115 and 210, all of which exist in the chart built
    // above.
    c.Setup.RequiredAccounts[RaCash] = QStringLiteral("105");
    c.Setup.RequiredAccounts[RaAccountsReceivable] = QStringLiteral("110");
    c.Setup.RequiredAccounts[RaMerchandiseInventory] = QStringLiteral("115");
    c.Setup.RequiredAccounts[RaAccountsPayable] = QStringLiteral("210");
    c.Setup.ClassRanges[ClassCost][1] = QStringLiteral("500");
    c.Setup.BusinessTypeCode = MerchandisingWithCostAccount;
    c.Setup.FeatureInventory = 1;
    c.Setup.CostingMethodCode = Fifo;
    for (int i = 1; i <= MaxCustomers; ++i)
        c.Customers.append()->Name = QStringLiteral("Customer %1").arg(i, 3, 10, QChar(u'0'));
    for (int i = 1; i <= MaxVendors; ++i)
        c.Vendors.append()->Name = QStringLiteral("Vendor %1").arg(i, 3, 10, QChar(u'0'));
    for (int i = 1; i <= MaxInventoryItems; ++i) {
        InventoryItem& item = *c.InventoryItems.append();
        item.StockNumber = QStringLiteral("S%1").arg(i, 3, 10, QChar(u'0'));
        item.OpeningUnitCost = Money::fromCents(300 + i);
    }

    // Keyed entries first, then purchases and sales alternating through the year.
    for (int i = 0; i < 100; ++i) {
        JournalEntryInput e;
        // Entries fall every third day, from 01/01/08 for the first to 11/18/08 for the hundredth,
        // and each debits 105 and credits 305 by 10 units.
        e.Date = dateOf(1 + i * 3);
        e.Reference = QStringLiteral("M%1").arg(i);
        e.Lines = { { QStringLiteral("105"), QString(), Money::fromUnits(10), Money() },
            { QStringLiteral("305"), QString(), Money(), Money::fromUnits(10) } };
        StoreJournalEntry(c, run, e, false, GetNextEntryNumber(c));
    }
    RecordingContext context;
    for (int d = 0; d < MaxDocuments; ++d) {
        Document p;
        p.Number = QStringLiteral("P%1").arg(d + 1);
        // Purchase d falls on day 1 + 6d and its sale on day 4 + 6d, three days later.
        p.Date = dateOf(1 + d * 6);
        p.Vendor = c.Vendors[d + 1].Name.str();
        QList<PurchaseEntryRow> rows;
        for (int l = 1; l <= MaxDocumentLines; ++l) {
            DocumentLine& line = *p.Lines.append();
            line.Item = c.InventoryItems[(d * 37 + l * 11) % MaxInventoryItems + 1].StockNumber.str();
            line.Quantity = static_cast<Integer>(5 + l);
            line.Price = Money::fromCents(250 + d * 3 + l);
            line.AccountNumber = QStringLiteral("115");
            rows.append({ line.Price.times(line.Quantity), line.AccountNumber.str() });
        }
        // Each invoice is applied before the next one is planned, so every plan is made against
        // books that already hold the earlier invoices.
        applyDocumentPlan(c, run, planPurchaseInvoice(c, p, rows, context));

        Document s;
        s.Number = QStringLiteral("S%1").arg(d + 1);
        s.Date = dateOf(4 + d * 6);
        s.Customer = c.Customers[d + 1].Name.str();
        s.TaxPercent = Money::fromUnits(6);
        for (int l = 1; l <= MaxDocumentLines; ++l) {
            DocumentLine& line = *s.Lines.append();
            line.Item = c.InventoryItems[(d * 37 + l * 13) % MaxInventoryItems + 1].StockNumber.str();
            line.Quantity = static_cast<Integer>(1 + l % 4);
            line.Price = Money::fromCents(900 + l);
            line.AccountNumber = l % 2 ? QStringLiteral("410") : QStringLiteral("415");
        }
        applyDocumentPlan(c, run, planSalesInvoice(c, s, context));
    }
    return app;
}

void BM_RepostCostOfSalesAtFullTables(benchmark::State& state)
{
    const auto start = fullBooks();
    // The benchmark is skipped when either invoice table is short of full, because the figure is
    // meant for full tables only.
    if (!start->company.SalesInvoices.isFull() || !start->company.PurchaseInvoices.isFull()) {
        state.SkipWithError("the tables did not fill");
        return;
    }
    auto app = makeAppState();
    const RecordingContext context;
    for (auto _ : state) {
        state.PauseTiming();
        *app = *start; // the entry numbers would otherwise climb run after run
        state.ResumeTiming();
        Money tax, subtotal, total;
        // Plans and applies the re-post in one call; a plan that is not ready stops the benchmark,
        // with its message as the error.
        const DocumentPlan plan = RepostCostOfSales(app->company, app->run, tax, subtotal, total, QString(), context);
        if (!plan.ready())
            state.SkipWithError(plan.Message.toStdString().c_str());
    }
    // Reports the journal size left by the last run.
    state.counters["journal lines"] = app->company.JournalLineCount();
}
BENCHMARK(BM_RepostCostOfSalesAtFullTables)->Unit(benchmark::kMillisecond);

// Planning alone: the copy of the books and the work on it, nothing applied.
void BM_PlanRepostAtFullTables(benchmark::State& state)
{
    const auto start = fullBooks();
    const RecordingContext context;
    for (auto _ : state) {
        const DocumentPlan plan = planRepostCostOfSales(start->company, QString(), context);
        benchmark::DoNotOptimize(plan.Steps.size());
    }
}
BENCHMARK(BM_PlanRepostAtFullTables)->Unit(benchmark::kMillisecond);

} // namespace
