// The payroll page of the Other Activities window: one grid row per payroll
// transaction, an entry row for the next one and a spare row, its buttons, and
// the floating Voluntary Deductions frame over the window.
#pragma once

#include "documents/OtherActivitiesHost.h"

#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace corvana
{

class SpreadGrid;

class PayrollPage : public OtherActivitiesPage
{
public:
    struct Controls {
        SpreadGrid* grdPayTrans = nullptr;
        QPushButton* cmdPayOk = nullptr;
        QPushButton* cmdPayDelete = nullptr;
        QPushButton* cmdPayHelp = nullptr;
        QPushButton* cmdPayClose = nullptr;
        QPushButton* cmdTaxes = nullptr;
        QPushButton* cmdDoDeduct = nullptr;
        QToolButton* cmdPayCal = nullptr;
        QLabel* lblGross = nullptr;
        // The Voluntary Deductions frame floats over the window, not the page.
        QGroupBox* frameded = nullptr;
        std::array<QCheckBox*, 3> chkVol {};
        QPushButton* cmdVolOk = nullptr;
    };

    PayrollPage(OtherActivitiesHost& window, Shell& shell);
    ~PayrollPage() override;

    const Controls& ui() const { return m_ui; }

    // The payroll check form's return: column 3 and then column 1 of the row
    // after the last payroll transaction made the active cell.
    void placeCursor();

    void load() override;
    void activated() override;
    void entering() override;
    void shown() override;
    bool closing() override;
    bool mayLeave() override;
    void kept() override;
    void left() override;
    QAbstractButton* defaultButton() const override;
    QAbstractButton* cancelButton() const override;
    void pageChanged() override;
    void checkPrinted() override { placeCursor(); }

private:
    void build();
    void buildDeductionsFrame();
    void layOutGrid();

    class Work;
    OtherActivitiesHost& m_window;
    Shell& m_shell;
    Controls m_ui;
    std::unique_ptr<Work> m_work;
};

} // namespace corvana
