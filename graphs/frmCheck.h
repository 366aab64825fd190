// The check form: one check as it would be printed on a check blank, filled by
// journal posting (a cash payment to a vendor, while the company prints its
// checks) or by payroll. Print prints the window's image; Print and Close
// close the form and hand the user back to the window that filled it
// (CheckReturnTarget), found by CheckOrigin.
#pragma once

#include "graphs/CheckFormText.h"
#include "graphs/CheckReturn.h"
#include "platform/ChildWindow.h"

class QFrame;
class QLabel;
class QPushButton;

namespace corvana
{

class AccessKeyLabel;
class Shell;

class frmCheck : public DialogWindow
{
    Q_OBJECT
public:
    struct Controls {
        QLabel* lblHeader = nullptr; // the print header, empty on the screen
        QFrame* Frame1 = nullptr; // the check face
        AccessKeyLabel* lblCompany = nullptr;
        AccessKeyLabel* lblCheckNo = nullptr;
        AccessKeyLabel* lblDate = nullptr;
        QLabel* Label3 = nullptr;
        QLabel* Label2 = nullptr;
        AccessKeyLabel* lblVendor = nullptr;
        AccessKeyLabel* lblAmount = nullptr;
        QLabel* lblbank = nullptr;
        QFrame* Line1 = nullptr;
        QLabel* Label1 = nullptr;
        QPushButton* cmdPrint = nullptr;
        QPushButton* cmdCancel = nullptr; // "C&lose": default and cancel button
        QPushButton* cmdHelp = nullptr;
        QLabel* lblSwitch = nullptr; // hidden
    };

    explicit frmCheck(Shell& shell, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }

    // The filler's side of the form: every text on the check and the caption.
    // The filler also sets CheckOrigin, then shows the form (modally for a
    // journal check, without waiting for a payroll check).
    void fill(const CheckFormTexts& texts);

public slots:
    void cmdPrint_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    // Each time the form becomes the active window.
    void Form_Activate();
    // Leaves the form and hands the user back to the window that filled it.
    void leave(CheckFormExit exit);
    void setPrintLook(bool printing);

    Shell& m_shell;
    Controls m_ui;
};

} // namespace corvana
