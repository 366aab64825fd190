// The user-name dialog: asks for the student's name for New, for a problem
// file without a name, and before the journal and the planning tools.
// OK and Cancel hide it; it stays loaded for the run unless closed from its
// window frame.
#pragma once

#include "platform/ChildWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvana
{

struct AppState;

class frmUser : public DialogWindow
{
    Q_OBJECT
public:
    struct Controls {
        QLabel* lblUser = nullptr;
        QLineEdit* txtUser = nullptr;
        QPushButton* cmdOk = nullptr;
        QPushButton* cmdCancel = nullptr;
        QPushButton* cmdHelp = nullptr;
    };

    explicit frmUser(AppState& state, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }

    // The checks of OK: the message a name is refused with, or empty.
    static QString refusalOf(const QString& typed);

public slots:
    void ok();
    void cancel();
    void help();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static constexpr int UserNameHelpContext = 900;

    AppState& m_state;
    Controls m_ui;
    // Set at loading: the first OK of this dialog also starts the minutes afresh.
    bool m_loadResetPending = true;
};

} // namespace corvana
