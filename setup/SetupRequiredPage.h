// The required accounts page of the Customize Accounting System window: the
// grid of the roles the set-up needs and their accounts. Its rules are plain
// code (setup/RequiredAccountsPage.h).
#pragma once

#include "setup/RequiredAccountsPage.h"
#include "setup/SetupWindowPage.h"

#include <QList>

namespace corvana
{

class SpreadGrid;

class SetupRequiredPage : public SetupWindowPage
{
public:
    struct Controls {
        SpreadGrid* grdReqAcct = nullptr;
        QPushButton* cmdReqAuto = nullptr;
        QPushButton* cmdReqCoa = nullptr;
        QPushButton* cmdReqHelp = nullptr;
        QPushButton* cmdReqClose = nullptr;
        QPushButton* cmdReqOk = nullptr;
    };

    explicit SetupRequiredPage(SetupHost& host, QWidget* parent = nullptr);
    const Controls& ui() const { return m_ui; }

    // The rows are filled from the set-up and the detection as the switch enters the page.
    void entering() override;
    void shown() override;

    // True when every row was recorded.
    bool cmdReqOk_Click();
    void cmdReqClose_Click();
    // The Close button's question and what it records (a page with every
    // row filled is recorded whatever the answer), without the closing.
    bool closing() override;
    void cmdReqAuto_Click();
    void cmdReqCoa_Click();

private:
    void fillRequired();
    void showRequiredRows();
    void requiredChanged(int column, int row);
    // The number in the row is one the page refused: typed, not in the
    // chart, and not the number the row held before (a stored number off
    // the chart passes).
    bool holdsRefusedNumber(int row) const;
    // The refusal of the number in the row, said again: the cursor back in
    // its cell, editing.
    void refuseAgain(int row);
    void sayNotInChart();

    Controls m_ui;
    // The listed roles, grid rows 1 to n, with the number each row took (from
    // the set-up, the detection, the pick or the chart when typed).
    QList<RequiredRow> m_requiredRows;
    // The page's change mark before a number the chart refused: Escape over it puts both back.
    int m_markBeforeRefusal = 0;
    int m_refusedRow = 0; // the row holding a number the chart refused, 0 for none
};

} // namespace corvana
