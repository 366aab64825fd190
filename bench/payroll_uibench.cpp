// The payroll page on a full payroll (600 transactions): filling its grid as
// the Other Activities window does when it loads and after employees were
// changed. Aim: under 20 ms.
#include "core/Names.h"
#include "data/AppState.h"
#include "documents/frmOTrans.h"
#include "payroll/PayrollPage.h"
#include "platform/SpreadGrid.h"
#include "shell/MainForm.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace corvana;

namespace
{

// Makes the single QApplication the widgets need, on the offscreen platform unless QT_QPA_PLATFORM
// is already set. Later calls return the same object through the function-local static.
QApplication& payrollBenchApplication()
{
    static int argc = 1;
    static char name[] = "payroll_uibench";
    static char* argv[] = { name, nullptr };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's own statics are already gone.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Employees get 15.00 an hour and 26 pay periods. The transactions go to employees in turn through
// (t - 1) % MaxEmployees + 1, so t = 1 goes to employee 1 and t = MaxEmployees + 1 goes back to
// employee 1. Every transaction carries the same 1200.00 gross and the same withholdings, with
// check number 1000 + t.
std::unique_ptr<AppState> fullPayroll()
{
    auto state = makeAppState();
    CompanyData& c = state->company;
    c.UserName = QStringLiteral("Bench");
    c.RunDate = QStringLiteral("12/31/08");
    c.Setup.FeaturePayroll = 1;
    // The empty first name leaves Union, Savings and 401K at positions 1 to 3.
    c.Setup.DeductionNames = { QString(), QStringLiteral("Union"), QStringLiteral("Savings"), QStringLiteral("401K") };
    for (int i = 1; i <= MaxEmployees; ++i) {
        Employee* e = c.Employees.append();
        e->Number = QString::number(i);
        e->Name = QStringLiteral("Employee %1").arg(i, 2, 10, QLatin1Char('0'));
        e->HourlyRate = Money::fromCents(1500);
        e->PayPeriods = 26;
    }
    for (int t = 1; t <= MaxPayrollTransactions; ++t) {
        PayrollTransaction* p = c.PayrollTransactions.append();
        p->EmployeeNumber = QString::number((t - 1) % MaxEmployees + 1);
        p->CheckNumber = QString::number(1000 + t);
        p->Date = QStringLiteral("06/15/08");
        p->RegularHours = Money::fromUnits(80);
        p->GrossPay = Money::fromCents(120000);
        p->FederalTax = Money::fromCents(15000);
        p->SocialSecurityTax = Money::fromCents(7440);
        p->MedicareTax = Money::fromCents(1740);
        p->Deduction1 = Money::fromCents(1000);
    }
    c.OtherActivitiesTab = 1;
    return state;
}

// The window is opened once. Each pass flags the employees as changed and calls activated(), the
// path the window takes after employees were edited, so only the grid refill is timed.
void BM_PayrollGridRefill(benchmark::State& bench)
{
    payrollBenchApplication();
    auto state = fullPayroll();
    MainForm form(*state);
    form.show();
    // qobject_cast yields null if the window did not open or is not an frmOTrans; the benchmark is
    // then skipped.
    auto* window = qobject_cast<frmOTrans*>(form.openWindow(windows::frmOTrans));
    if (!window) {
        bench.SkipWithError("the Other Activities window did not open");
        return;
    }
    for (auto _ : bench) {
        // Set inside the loop so that every call of activated() finds the flag set, not only the
        // first.
        state->run.EmployeesChanged = -1;
        window->activated();
        // Reading the filled grid's row count keeps the refill from being optimized away.
        benchmark::DoNotOptimize(window->page<PayrollPage>(PayrollPageIndex)->ui().grdPayTrans->maxRows());
    }
}
BENCHMARK(BM_PayrollGridRefill)->Unit(benchmark::kMillisecond);

} // namespace
