// The document date range ("Select Inventory Transactions", "Purchase Order
// Selection" or "Invoice Selection"): the start and end dates of the
// inventory transactions report and of the three document registers. Every
// activation proposes the month of the latest document; OK checks both dates
// and shows the report window, whose builders read the dates
// (ReportOptionSource). It stays open behind the report window, whose Close
// closes it.
#pragma once

#include "platform/ChildWindow.h"
#include "reports/ReportOptionSource.h"

class QPushButton;
class QToolButton;

namespace corvana
{

class Shell;
class SpreadGrid;

class frmSelInv : public ChildWindow, public ReportOptionSource
{
    Q_OBJECT
public:
    struct Controls {
        SpreadGrid* mskStartDate = nullptr; // one date cell, (1, 1)
        SpreadGrid* mskEndDate = nullptr;
        QToolButton* cmdCalendar = nullptr;
        QPushButton* cmdOk = nullptr;
        QPushButton* cmdCancel = nullptr;
        QPushButton* cmdHelp = nullptr;
    };

    explicit frmSelInv(Shell& shell, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }
    int calendarTarget() const { return m_calendarTarget; }

    void Form_Activate();

    void readReportOptions(ReportOptions& options) const override;

public slots:
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void cmdCalendar_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void firstShown() override;

private:
    Shell& m_shell;
    Controls m_ui;
    int m_calendarTarget = 0; // 0 none, 1 the start date, 2 the end date: the one that last had the focus
};

} // namespace corvana
