// The journal wizard page of the Customize Accounting System window: four
// steps that set up a special journal and its columns. Its rules are plain
// code (setup/JournalWizard.h).
#pragma once

#include "setup/JournalWizard.h"
#include "setup/SetupWindowPage.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace corvana
{

class SpreadGrid;

class SetupWizardPage : public SetupWindowPage
{
public:
    struct Controls {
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
    };

    explicit SetupWizardPage(SetupHost& host, QWidget* parent = nullptr);
    const Controls& ui() const { return m_ui; }
    const JournalWizard& journalWizard() const { return m_wizard; }

    // The special journals are prepared as the switch enters the page.
    void entering() override;
    // Each time the page is shown the wizard starts again at its first step.
    void shown() override;

    void cmdNext_Click();
    void cmdBack_Click();
    void cmdCancel_Click();

private:
    void showWizard();
    void placeWizardFrames();
    void layoutWizardGrid();
    void showWizardStep(int step);
    void focusJournalOption();
    WizardInputs readWizard() const;
    void applyWizard(const WizardOutcome& out);
    void wizardEditMode(int column, int row, int mode);
    void wizardChanged(int column, int row);

    Controls m_ui;
    JournalWizard m_wizard;
    QWidget* m_wizardArea = nullptr; // the steps' frames
    OffsetPositions m_offsetDefaults {};
    std::array<QString, WizardRowCount + 1> m_wizardAccounts {}; // the account of grid rows 1 to 20
};

} // namespace corvana
