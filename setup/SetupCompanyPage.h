// The company information page of the Customize Accounting System window:
// names, departments, organisation, business type, statement basis,
// accounting system, checks, costing, features and voluntary deductions.
// Its rules are plain code (setup/SetupPages.h).
#pragma once

#include "setup/SetupPages.h"
#include "setup/SetupWindowPage.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace corvana
{

class SetupCompanyPage : public SetupWindowPage
{
public:
    struct Controls {
        QWidget* fraCompany = nullptr;
        QLineEdit* txtCompanyName = nullptr;
        QLineEdit* txtProblemName = nullptr;
        QComboBox* cmboDepartments = nullptr;
        QRadioButton* optSoleProprietor = nullptr;
        QRadioButton* optPartnership = nullptr;
        QRadioButton* optPart2 = nullptr;
        QRadioButton* optCorporation = nullptr;
        QRadioButton* optServiceBusiness = nullptr;
        QRadioButton* optMerchandiseBusiness = nullptr;
        QRadioButton* optCGS = nullptr;
        QRadioButton* optMonthYear = nullptr;
        QRadioButton* optFiscalPeriod = nullptr;
        std::array<QRadioButton*, 2> optActSys {};
        std::array<QCheckBox*, 2> chkChecks {};
        QGroupBox* frmInvCost = nullptr;
        QRadioButton* invCostFifo = nullptr;
        QRadioButton* invCostLifo = nullptr;
        QRadioButton* invCostAverage = nullptr;
        std::array<QCheckBox*, 4> chkFeatures {};
        QCheckBox* chkDrills = nullptr;
        QGroupBox* frVoluntary = nullptr;
        std::array<QLineEdit*, 3> txtVolDed {};
        QPushButton* cmdOk = nullptr;
        QPushButton* cmdInfoCancel = nullptr;
        QPushButton* cmdHelp = nullptr;
    };

    explicit SetupCompanyPage(SetupHost& host, QWidget* parent = nullptr);
    const Controls& ui() const { return m_ui; }

    // Every activation of the window fills the page from the set-up; so
    // does the company question's No (showRecorded). The keys left on an
    // option the fill unticked go to the option it ticked in that group,
    // so that the arrows count from what the page shows.
    void activated() override;
    void showRecorded();
    void entering() override;
    void shown() override;
    // Another page hides the company frame as it is shown.
    void hideFrame();
    // The focus leaves watched (the window sees every control's focus) for
    // another control of the window.
    void focusLeaving(const QObject* watched);

    // False when the page could not be stored (a costing method the books
    // cannot take): it said why, and nothing of the page is stored.
    bool cmdOk_Click();
    void cmdInfoCancel_Click();
    // The Close button's question and what its answer records, without the closing.
    bool closing() override;

private:
    void fillCompany();
    CompanyPage readCompany() const;
    void showCompany(const CompanyPage& page);
    void businessTypeClicked(int type);
    void featureClicked(int box);
    void departmentsLeft();
    // entering: the window is being entered again, the keys coming back to
    // the control they were left on; otherwise only keys the window holds.
    void keysToShownOption(bool entering);

    Controls m_ui;
    CompanyPage m_company; // the window's values behind the page
    bool m_leavingDepartments = false;
};

} // namespace corvana
