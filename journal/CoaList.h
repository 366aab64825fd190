// The account pick dialog "Chart of Accounts List", through which any window
// lets the user pick an account instead of typing its number (PickAccount).
//
// Use:
//   const int picked = PickAccount(shell);            // PickedAccount
//   if (picked >= 0)
//       cell = pickedAccountNumber(shell.company(), picked);
//   // -1: cancelled (or OK without a line): leave the field as it was.
// The dialog is loaded once and afterwards only hidden and shown again; it
// lists the chart afresh each time it is shown.
#pragma once

#include "platform/ChildWindow.h"

class QListWidget;
class QPushButton;

namespace corvana
{

class Shell;

class CoaList : public DialogWindow
{
    Q_OBJECT
public:
    struct Controls {
        QListWidget* lstCoa = nullptr;
        QPushButton* cmdOkCoa = nullptr;
        QPushButton* cmdHelp = nullptr;
        QPushButton* cmdCancelCoa = nullptr;
    };

    explicit CoaList(Shell& shell, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }

public slots:
    void cmdOkCoa_Click();
    void cmdCancelCoa_Click();
    void cmdHelp_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Shell& m_shell;
    Controls m_ui;
};

// PickAccount: PickedAccount := -1, the dialog is shown modally, and the
// answer is PickedAccount: the 0-based line picked (line i is account i + 1
// of the chart), or -1 when nothing was picked. -1 as well when the dialog is
// not registered.
int PickAccount(Shell& shell);

} // namespace corvana
