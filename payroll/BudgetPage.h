// The budget page of the Other Activities window: one grid of the budgeted
// accounts (payroll/BudgetEntry.h gives its rows) and its buttons.
#pragma once

#include "documents/OtherActivitiesHost.h"
#include "payroll/BudgetEntry.h"

class QLineEdit;
class QPushButton;

namespace corvana
{

class SpreadGrid;

class BudgetPage : public OtherActivitiesPage
{
    Q_OBJECT
public:
    struct Controls {
        SpreadGrid* grdBudget = nullptr;
        QLineEdit* txtFirst = nullptr;
        QPushButton* cmdBudOk = nullptr;
        QPushButton* cmdBudClose = nullptr;
        QPushButton* cmdBudHelp = nullptr;
    };

    BudgetPage(OtherActivitiesHost& window, Shell& shell);

    const Controls& ui() const { return m_ui; }
    const BudgetSheet& budgetSheet() const { return m_budget; }

    void load() override;
    void shown() override { buildBudgetGrid(); }
    // Leaving the page, or the window, with amounts that differ from the
    // recorded budgets asks "Record changes?": Yes records them as OK does,
    // No drops them; either way the leaving goes on.
    bool mayLeave() override;
    bool closing() override;

public slots:
    void cmdBudOk_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void buildBudgetGrid();
    // The amounts of the grid, row by row.
    QList<Money> shownAmounts() const;
    // OK's recording: the grid's amounts become the budgets.
    void recordShownBudgets();
    // The question, when the page shown holds amounts not recorded; false
    // when Yes cannot record them (a text a cell refuses, said there).
    bool askToRecord();
    void txtFirstGotFocus();

    OtherActivitiesHost& m_window;
    Shell& m_shell;
    Controls m_ui;
    BudgetSheet m_budget;
    bool m_budgetGridGone = false; // hidden until the window is loaded again
    bool m_txtFirstVisited = false;
};

} // namespace corvana
