// The File Selection Wizard's own window: the answer key on its first page,
// one student's file or a group on its second; Next on the second page reads
// the key and goes on to the folder window.
#pragma once

#include "checker/StudentFileSearch.h"
#include "platform/ChildWindow.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QStackedLayout;

namespace corvana::dorvel
{

class WizardFlow;

class fileForm : public ChildWindow
{
    Q_OBJECT
public:
    struct Controls {
        QGroupBox* frame1 = nullptr; // "Select the Answer Key"
        QComboBox* cmbKeyfiles = nullptr;
        QGroupBox* Frame2 = nullptr; // "Select Files to Check"
        QRadioButton* optSpecific = nullptr;
        QRadioButton* optGroup = nullptr;
        QPushButton* cmdBack = nullptr;
        QPushButton* cmdNext = nullptr;
        QPushButton* cmdCancel = nullptr; // "&Exit"
        QPushButton* cmdHelp = nullptr;
    };

    explicit fileForm(WizardFlow& flow, QWidget* parent = nullptr);
    const Controls& ui() const { return m_ui; }
    const KeyFileList& keyFiles() const { return m_keys; }

    // Fills the key list; false when the program folder holds no answer key
    // at all (the program has been ended).
    bool Form_Load();
    // Carries out the run's WizardStep.
    void Do_Wiz();

public slots:
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Step 2: reads the chosen key; false keeps the wizard on its mode page.
    bool readChosenKey();

    WizardFlow& m_flow;
    Controls m_ui;
    QStackedLayout* m_pages = nullptr;
    KeyFileList m_keys;
};

} // namespace corvana::dorvel
