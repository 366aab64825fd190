// The opening-balance author tool "Make Opening Balance File": turns the open
// company into the file students start a problem from.
#pragma once

#include "platform/ChildWindow.h"
#include "shell/periodend/OpeningBalance.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace corvana
{

class Shell;

class frmMakeOb : public ChildWindow
{
    Q_OBJECT
public:
    struct Controls {
        QCheckBox* chkPurge = nullptr;
        QCheckBox* Payonly = nullptr;
        QCheckBox* chkDateDash = nullptr;
        QCheckBox* chkHints = nullptr;
        QLineEdit* txtHelpFileName = nullptr;
        QLineEdit* txtHelpTopic = nullptr;
        QLineEdit* txtURL = nullptr;
        QLineEdit* txtKeyFile = nullptr;
        QLineEdit* txtKeyFileAC = nullptr;
        QPushButton* cmdOK = nullptr;
        QPushButton* cmdCancel = nullptr;
        QPushButton* cmdHelp = nullptr;
    };

    explicit frmMakeOb(Shell& shell, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }
    // The fields as they stand.
    OpeningBalanceOptions options() const;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    static constexpr int HelpContext = 1240;

    // The tool belongs to the customisation window, which closes with it,
    // asking its page's question; false when it stays open.
    bool closeCustomisation();
    // Each time the window's own frame becomes the active one.
    void Form_Activate();

    Shell& m_shell;
    Controls m_ui;
};

} // namespace corvana
