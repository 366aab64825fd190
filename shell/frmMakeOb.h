// The opening-balance author tool "Make Opening Balance File": turns the open
// company into the file students start a problem from.
#pragma once

#include "data/AppState.h"
#include "shell/OpeningBalance.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace corvana
{

class frmMakeOb : public QWidget
{
    Q_OBJECT
public:
    // closeWindow closes another window by its name (the customisation window).
    explicit frmMakeOb(
        AppState& state, std::function<void(const QString&)> closeWindow = {}, QWidget* parent = nullptr);

    // The fields as they stand.
    OpeningBalanceOptions options() const;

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

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void unload();
    void closeCustomisation();

    AppState& m_state;
    std::function<void(const QString&)> m_closeWindow;
};

} // namespace corvana
