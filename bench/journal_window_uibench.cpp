// The Journal Entries window on a full journal (616 lines): opening it in the
// main window (laying out the general journal and filling it), and refilling
// a journal as a page change or a post does. Aim: under 100 ms each. And the
// proof figure brought up to date after one edit of an amount on the full
// general journal. Aim: under 5 ms.
#include "core/Names.h"
#include "data/AppState.h"
#include "data/Defaults.h"
#include "data/SpecialJournals.h"
#include "journal/frmTrans.h"
#include "platform/SpreadGrid.h"
#include "shell/MainForm.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace corvana;

namespace
{

QApplication& application()
{
    static int argc = 1;
    static char name[] = "journal_window_uibench";
    static char* argv[] = { name, nullptr };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's own statics are already gone.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A merchandising company whose journal is full: two-line entries, all in
// the general journal or spread over the five journals.
std::unique_ptr<AppState> fullCompany(bool allGeneral)
{
    auto state = makeAppState();
    CompanyData& c = state->company;
    RunState& run = state->run;
    SetDefaultClassRanges(c);
    c.CompanyName = QStringLiteral("Bench Trading Company");
    c.UserName = QStringLiteral("Bench");
    const char* chart[][2]
        = { { "1100", "Cash" }, { "1200", "Accounts Receivable" }, { "1300", "Merchandise Inventory" },
              { "1400", "Supplies" }, { "2100", "Accounts Payable" }, { "3100", "Capital" }, { "4100", "Sales" },
              { "5100", "Purchases" }, { "6100", "Advertising Expense" }, { "6200", "Rent Expense" } };
    for (const auto& [number, title] : chart) {
        Account* a = c.Accounts.append();
        a->Number = QString::fromLatin1(number);
        a->Title = QString::fromLatin1(title);
    }
    CompanySetup& s = c.Setup;
    s.BusinessTypeCode = Merchandising;
    s.AccountingSystemCode = StandardMonthYear;
    s.RequiredAccounts[RaCash] = QStringLiteral("1100");
    s.RequiredAccounts[RaAccountsReceivable] = QStringLiteral("1200");
    s.RequiredAccounts[RaAccountsPayable] = QStringLiteral("2100");
    s.RequiredAccounts[RaMerchandiseInventory] = QStringLiteral("1300");
    for (int i = 1; i <= 20; ++i) {
        c.Vendors.append()->Name = QStringLiteral("Vendor %1").arg(i, 2, 10, QLatin1Char('0'));
        c.Customers.append()->Name = QStringLiteral("Customer %1").arg(i, 2, 10, QLatin1Char('0'));
    }
    BuildDefaultSpecialJournals(c, run);

    struct Kind {
        int code;
        const char* debit;
        const char* credit;
    };
    const Kind kinds[] = { { JournalGeneral, "6200", "1100" }, { JournalPurchases, "5100", "2100" },
        { JournalCashPayments, "2100", "1100" }, { JournalSales, "1200", "4100" },
        { JournalCashReceipts, "1100", "1200" }, { JournalGeneral, "1400", "2100" } };
    for (int i = 1; i <= MaxJournalLines; ++i) {
        const int entry = (i + 1) / 2;
        const Kind& k = kinds[allGeneral ? 0 : entry % 6];
        JournalLine* line = c.JournalLines.append();
        line->Journal = static_cast<Integer>(k.code);
        line->EntryNumber = static_cast<Integer>(entry);
        line->Date = QStringLiteral("200803%1").arg(1 + entry % 28, 2, 10, QLatin1Char('0'));
        line->Reference = QStringLiteral("R%1").arg(entry);
        const bool debit = i % 2 == 1;
        line->AccountNumber = QString::fromLatin1(debit ? k.debit : k.credit);
        line->Amount = Money::fromCents(debit ? 1000 + entry : -(1000 + entry));
        if (!debit && k.code == JournalPurchases)
            line->Name = c.Vendors[1 + entry % 20].Name.str();
        if (debit && k.code == JournalSales)
            line->Name = c.Customers[1 + entry % 20].Name.str();
    }
    c.JournalTab = 0;
    return state;
}

// Opening the window: made, laid out on the general journal, filled and
// painted (argument 1: all 616 lines in the general journal).
void BM_OpenJournalWindow(benchmark::State& state)
{
    application();
    auto app = fullCompany(state.range(0) != 0);
    MainForm form(*app);
    form.show();
    form.registry().close(windows::frmAbout);
    QApplication::processEvents();
    for (auto _ : state) {
        form.openByCommand(windows::frmTrans);
        // Shown and painted.
        QApplication::processEvents();
        QWidget* window = form.registry().find(windows::frmTrans);
        if (!window) {
            state.SkipWithError("the journal window did not open");
            break;
        }
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        form.registry().close(windows::frmTrans);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenJournalWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Refilling the open window as a page change or a post lays a journal out
// again: the general journal holding all 616 lines (argument 0, 1), or the
// general and the purchases journal of the mixed journal (0, 0 and 1, 0).
void BM_RefillJournal(benchmark::State& state)
{
    application();
    auto app = fullCompany(state.range(1) != 0);
    MainForm form(*app);
    form.openByCommand(windows::frmTrans);
    auto* window = qobject_cast<frmTrans*>(form.registry().find(windows::frmTrans));
    if (!window) {
        state.SkipWithError("the journal window did not open");
        return;
    }
    const int journal = static_cast<int>(state.range(0));
    for (auto _ : state) {
        int index = journal;
        window->BuildJournalGrid(index);
        benchmark::DoNotOptimize(index);
    }
    state.counters["rows"] = window->vars().PostedRowCount;
}
BENCHMARK(BM_RefillJournal)
    ->Args({ GeneralIndex, 1 })
    ->Args({ GeneralIndex, 0 })
    ->Args({ PurchasesIndex, 0 })
    ->Unit(benchmark::kMillisecond);

// One amount of the full general journal keyed anew and the proof brought
// up to date, as the grid's change of a cell does.
void BM_UpdateProofAfterEdit(benchmark::State& state)
{
    application();
    auto app = fullCompany(true);
    MainForm form(*app);
    form.openByCommand(windows::frmTrans);
    auto* window = qobject_cast<frmTrans*>(form.registry().find(windows::frmTrans));
    if (!window) {
        state.SkipWithError("the journal window did not open");
        return;
    }
    SpreadGrid* grid = window->ui().grdSpecial;
    const int row = window->vars().PostedRowCount / 2;
    int cents = 0;
    for (auto _ : state) {
        grid->setCellText(4, row, QString::number(++cents % 1000));
        window->UpdateProof();
    }
    state.counters["rows"] = grid->maxRows();
}
BENCHMARK(BM_UpdateProofAfterEdit)->Unit(benchmark::kMicrosecond);

} // namespace
