// The Customize Accounting System window: one tab strip with the pages of
// the company's set-up (company information, account classification,
// required accounts, account subtotals, journal wizard, payroll tax tables).
// The pages' rules are plain code (setup/SetupPages.h); the shell's page
// switch and its discard questions are in setup/SetupSwitch.h.
#pragma once

#include "platform/ChildWindow.h"
#include "setup/JournalWizard.h"
#include "setup/RequiredAccountsPage.h"
#include "setup/RoleDetection.h"
#include "setup/SetupPages.h"
#include "setup/SetupSwitch.h"
#include "shell/WindowRegistry.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;

namespace corvana
{

class Shell;
class SpreadGrid;
class TabStrip;

class frmSysSetup : public ChildWindow
{
    Q_OBJECT
public:
    struct Controls {
        TabStrip* tabSetup = nullptr;
        // Company information.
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
        // Account classification.
        std::array<QLineEdit*, ClassBoxCount> txtFrom {};
        std::array<QLabel*, 11> lblTitle {};
        QPushButton* cmdclsOK = nullptr;
        QPushButton* cmdClsClose = nullptr;
        QPushButton* cmdClsHelp = nullptr;
        QPushButton* cmdList = nullptr;
        // Required accounts.
        SpreadGrid* grdReqAcct = nullptr;
        QPushButton* cmdReqAuto = nullptr;
        QPushButton* cmdReqCoa = nullptr;
        QPushButton* cmdReqHelp = nullptr;
        QPushButton* cmdReqClose = nullptr;
        QPushButton* cmdReqOk = nullptr;
        // Account subtotals.
        std::array<QLineEdit*, SubtotalBoxCount> txtFrom_To {};
        QPushButton* cmdSubOk = nullptr;
        QPushButton* cmdSubClose = nullptr;
        QPushButton* cmdSubHelp = nullptr;
        QPushButton* cmdSubCoa = nullptr;
        // Journal wizard.
        QGroupBox* frSelJour = nullptr;
        std::array<QRadioButton*, SpecialJournalCount> optSpecial {};
        QGroupBox* frOffSet = nullptr;
        QComboBox* cmbChart = nullptr;
        std::array<QRadioButton*, 2> optDebCred {};
        std::array<QLineEdit*, 2> txtHead {};
        QGroupBox* frGenDebCred = nullptr;
        std::array<QRadioButton*, 2> optGenDebCred {};
        QGroupBox* frmSpecCols = nullptr;
        SpreadGrid* grdSpecWiz = nullptr;
        QPushButton* cmdBack = nullptr;
        QPushButton* cmdNext = nullptr;
        QPushButton* cmdCancel = nullptr;
        QPushButton* cmdWizHelp = nullptr; // cmdHelp_1
        // Payroll tax tables.
        SpreadGrid* grdFedTax = nullptr;
        SpreadGrid* grdStateTax = nullptr;
        SpreadGrid* grdTaxRates = nullptr;
        QPushButton* cmdDefault = nullptr;
        QPushButton* cmdTaxHelp = nullptr;
        QPushButton* cmdTaxClose = nullptr;
        QPushButton* cmdTaxOk = nullptr;
    };

    explicit frmSysSetup(Shell& shell, QWidget* parent = nullptr);
    ~frmSysSetup() override;

    const Controls& ui() const { return m_ui; }
    const SetupState& setupState() const { return m_state; }
    int lastRangeBox() const { return m_lastRangeBox; }
    const RoleCaptions& roleCaptions() const { return m_roleCaptions; }
    const JournalWizard& journalWizard() const { return m_wizard; }

public slots:
    void cmdOk_Click();
    void cmdInfoCancel_Click();
    void cmdclsOK_Click();
    void cmdClsClose_Click();
    void cmdList_Click();
    void cmdReqOk_Click();
    void cmdReqClose_Click();
    void cmdReqAuto_Click();
    void cmdReqCoa_Click();
    void cmdSubOk_Click();
    void cmdSubClose_Click();
    void cmdSubCoa_Click();
    void cmdDefault_Click();
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdCancel_Click();
    void cmdTaxOk_Click();
    void cmdTaxClose_Click();

protected:
    bool queryUnload() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Ctrl+/, the opening-balance author tool's key: true as its "/" is released.
    bool openingBalanceKey(QEvent::Type type, const QKeyEvent* key);
    // The window is the main window's active child and the main window is active.
    bool isActiveChild() const;
    bool m_slashWithControl = false;
    QWidget* buildCompanyPage(QWidget* page);
    QWidget* buildClassificationPage(QWidget* page);
    QWidget* buildRequiredPage(QWidget* page);
    QWidget* buildSubtotalsPage(QWidget* page);
    QWidget* buildWizardPage(QWidget* page);
    QWidget* buildTaxPage(QWidget* page);
    void setupTaxGrid(SpreadGrid* grid);

    // The shell.
    SetupHooks hooks();
    void tabActivate(int tabToActivate);
    void tabShown(int page);
    void switchPage(int page);
    void preparePage(int page);
    void selectPage(int page, bool raiseSwitch = false);
    void activated();
    void deactivated();
    void closeWithQuestion(int page);
    void enableTaxTablesTab();
    void subWindowActivated(QMdiSubWindow* window);

    // The company page.
    void fillCompany();
    CompanyPage readCompany() const;
    void showCompany(const CompanyPage& page);
    void businessTypeClicked(int type);
    void featureClicked(int box);
    void departmentsLeft();
    // The classification and subtotals pages.
    void fillClassification();
    ClassificationPage readClassification() const;
    void fillRequired();
    void showRequiredRows();
    void requiredChanged(int column, int row);
    void fillSubtotals();
    SubtotalsPage readSubtotals() const;
    // The journal wizard.
    void showWizard();
    void placeWizardFrames();
    void layoutWizardGrid();
    void showWizardStep(int step);
    void focusJournalOption();
    WizardInputs readWizard() const;
    void applyWizard(const WizardOutcome& out);
    void wizardEditMode(int column, int row, int mode);
    void wizardChanged(int column, int row);
    // The tax page.
    void fillTaxPage();
    void showTaxValue(SpreadGrid* grid, int column, int row, double value, int places, bool zeroShown = false);
    TaxPage readTaxPage() const;

    Shell& m_shell;
    Controls m_ui;
    SetupState m_state;
    CompanyPage m_company; // the window's values behind the company page
    ClassificationPage m_classify;
    int m_lastRangeBox = 0;
    // The account roles: captions as at loading, detection results (empty at loading).
    RoleCaptions m_roleCaptions;
    RoleAccounts m_roleAccounts;
    QList<RequiredRow> m_requiredRows; // the listed roles, grid rows 1 to n
    JournalWizard m_wizard;
    QWidget* m_wizardArea = nullptr; // the steps' frames
    OffsetPositions m_offsetDefaults {};
    std::array<QString, WizardRowCount + 1> m_wizardAccounts {}; // the account of grid rows 1 to 20
    bool m_selecting = false; // the program is selecting a page
    bool m_active = false; // the window is the active child window
    bool m_connected = false;
    bool m_leavingDepartments = false;
};

// The window as the shell registers it.
WindowSpec sysSetupWindowSpec(Shell& shell);

} // namespace corvana
