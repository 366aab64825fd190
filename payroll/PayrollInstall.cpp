// The payroll folder's install: its three pages of the Other Activities window.
#include "documents/OtherActivities.h"
#include "payroll/BankReconciliationPage.h"
#include "payroll/BudgetPage.h"
#include "payroll/PayrollPage.h"
#include "shell/Subsystems.h"

namespace corvana
{

void installPayroll(Shell& shell)
{
    setOtherActivitiesPage(shell, BankPageIndex,
        [](OtherActivitiesHost& window, Shell& s) { return new BankReconciliationPage(window, s); });
    setOtherActivitiesPage(
        shell, PayrollPageIndex, [](OtherActivitiesHost& window, Shell& s) { return new PayrollPage(window, s); });
    setOtherActivitiesPage(
        shell, BudgetPageIndex, [](OtherActivitiesHost& window, Shell& s) { return new BudgetPage(window, s); });
}

} // namespace corvana
