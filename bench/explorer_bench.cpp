// The system explorer over a company with every table at its limit: the tree
// built when the window loads, and the largest lists a click builds (an
// account that holds most journal lines, an employee with every payroll
// transaction, the inventory list, a stock item on every document line).
#include "data/AppState.h"
#include "explorer/ExplorerModel.h"

#include <benchmark/benchmark.h>

using namespace corvana;

namespace
{

// Fills every table of one company to its limit and times the explorer. It times building the tree
// and the lists produced by clicking a node named by its text and its parent's text. The data is
// shaped so that some lists are as long as possible: half the journal lines sit on Cash, every
// payroll transaction belongs to employee 1, and every document line carries the same texts, 5100
// and 10001. numbered joins a prefix and a number, as in "Account 7".
QString numbered(const char* prefix, int i)
{
    return QString::fromLatin1(prefix) + QString::number(i);
}

std::unique_ptr<AppState> fullCompany()
{
    auto app = makeAppState();
    CompanyData& c = app->company;
    c.Setup.AccountingSystemCode = StandardMonthYear;
    c.Setup.RequiredAccounts[RaAccountsPayable] = QStringLiteral("2100");
    c.Setup.RequiredAccounts[RaAccountsReceivable] = QStringLiteral("1200");
    for (int i = 1; i <= MaxAccounts; ++i) {
        Account& a = *c.Accounts.append();
        // The first account is Cash at 1100, and account i after it is 1100 + 10i, so the required
        // payable 2100 is account 100 and the receivable 1200 is account 10.
        a.Number = i == 1 ? QStringLiteral("1100") : QString::number(1100 + i * 10);
        a.Title = i == 1 ? QStringLiteral("Cash") : numbered("Account ", i);
        // Odd accounts hold 1,234,567 cents and even accounts the same amount negated.
        a.Balance = Money::fromCents(1234567 * (i % 2 ? 1 : -1));
    }
    for (int i = 1; i <= MaxVendors; ++i)
        c.Vendors.append(Vendor { QString::number(i), numbered("Vendor ", i), Money(), Money::fromCents(-100 * i) });
    for (int i = 1; i <= MaxCustomers; ++i)
        c.Customers.append(
            Customer { QString::number(i), numbered("Customer ", i), Money(), Money::fromCents(100 * i) });
    // Entries of two lines, the first on cash and the second named.
    for (int i = 1; i <= MaxJournalLines; ++i) {
        JournalLine& l = *c.JournalLines.append();
        l.Journal = static_cast<Integer>(1 + i % 7);
        l.EntryNumber = static_cast<Integer>((i + 1) / 2);
        l.Date = QStringLiteral("20080315");
        l.Reference = numbered("R", i);
        // Odd lines debit Cash by 5000 cents and even lines credit 2100 by the same amount, and
        // only the even lines name a vendor.
        l.AccountNumber = i % 2 ? QStringLiteral("1100") : QStringLiteral("2100");
        l.Amount = Money::fromCents(i % 2 ? 5000 : -5000);
        if (i % 2 == 0)
            l.Name = numbered("Vendor ", 1 + i % MaxVendors);
    }
    for (int i = 1; i <= MaxFixedAssets; ++i) {
        FixedAsset& a = *c.FixedAssets.append();
        a.Number = QString::number(i);
        a.Name = numbered("Asset ", i);
        a.OriginalCost = Money::fromCents(1000000);
    }
    for (int i = 1; i <= MaxInventoryItems; ++i) {
        InventoryItem& it = *c.InventoryItems.append();
        // Item i gets stock number 10000 + i, so item 1 is 10001, the text every document line
        // below carries.
        it.StockNumber = QString::number(10000 + i);
        it.Description = numbered("Item ", i);
        it.OnHand = static_cast<Integer>(i);
        it.RetailPrice = Money::fromCents(2500);
    }
    for (DocumentKind kind : { DocPurchaseOrder, DocPurchaseInvoice, DocSalesInvoice }) {
        for (int d = 1; d <= MaxDocuments; ++d) {
            Document& doc = *c.documents(kind).append();
            doc.Number = QString::number(d);
            doc.Date = QStringLiteral("03/15/08");
            doc.Vendor = QStringLiteral("Vendor 1");
            doc.Customer = QStringLiteral("Customer 1");
            for (int k = 1; k <= MaxDocumentLines; ++k)
                doc.Lines.append(
                    DocumentLine { QStringLiteral("5100"), QStringLiteral("10001"), 2, Money::fromCents(1875) });
        }
    }
    for (int i = 1; i <= MaxEmployees; ++i) {
        Employee& e = *c.Employees.append();
        e.Number = QString::number(i);
        e.Name = numbered("Employee ", i);
    }
    for (int i = 1; i <= MaxPayrollTransactions; ++i) {
        PayrollTransaction& t = *c.PayrollTransactions.append();
        // Every payroll transaction goes to employee 1, the employee the second click lists.
        t.EmployeeNumber = QStringLiteral("1");
        t.Date = QStringLiteral("03/15/08");
        t.GrossPay = Money::fromCents(150000);
    }
    return app;
}

void BM_ExplorerTree(benchmark::State& state)
{
    const auto app = fullCompany();
    const ExplorerTables tables = makeExplorerTables(app->company.Setup.AccountingSystemCode);
    for (auto _ : state)
        benchmark::DoNotOptimize(buildExplorerTree(app->company, tables));
}
BENCHMARK(BM_ExplorerTree)->Unit(benchmark::kMicrosecond);

// A click on the node with that text (and parent text), the list as the window gets it.
void BM_ExplorerClick(benchmark::State& state, const QString& text, const QString& parent)
{
    const auto app = fullCompany();
    const ExplorerTables tables = makeExplorerTables(app->company.Setup.AccountingSystemCode);
    // Kept outside the loop so the row count of the last run can be reported.
    qsizetype rows = 0;
    for (auto _ : state) {
        const ExplorerList list = explorerNodeClick(app->company, tables, text, parent, QStringLiteral("/"));
        rows = list.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
// Cash holds every odd journal line, which gives 308 lines when the journal holds 616.
BENCHMARK_CAPTURE(BM_ExplorerClick, account_with_308_lines, QStringLiteral("Cash"), QStringLiteral("Chart of Accounts"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(
    BM_ExplorerClick, employee_with_600_transactions, QStringLiteral("Employee 1"), QStringLiteral("Employees"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(
    BM_ExplorerClick, inventory_items, QStringLiteral("Inventory Items"), QStringLiteral("Accounting System"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ExplorerClick, sales_invoices_of_an_item_on_every_line, QStringLiteral("Sales Invoices"),
    QStringLiteral("Item 1"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(
    BM_ExplorerClick, chart_of_accounts, QStringLiteral("Chart of Accounts"), QStringLiteral("Accounting System"))
    ->Unit(benchmark::kMicrosecond);

} // namespace
