// The W-2 statements: one employee's wage and tax statement for the year at a
// time, stepped through with << and >>, printed as the window's image. The
// report selection dialog shows it modally; Close hides it, and every showing
// starts again at the first employee.
#pragma once

#include "graphs/PrintedDocumentText.h"
#include "platform/ChildWindow.h"

#include <array>

class QLabel;
class QPushButton;

namespace corvana
{

class AccessKeyLabel;
class Shell;

class frmW2 : public DialogWindow
{
    Q_OBJECT
public:
    struct Controls {
        std::array<AccessKeyLabel*, W2Boxes> lblAmt {};
        QLabel* lblHeader = nullptr;
        QPushButton* cmdPrint = nullptr;
        QPushButton* cmdCancel = nullptr; // "&Close": default and cancel button
        QPushButton* cmdHelp = nullptr;
        QPushButton* cmdBack = nullptr;
        QPushButton* cmdForward = nullptr;
    };

    explicit frmW2(Shell& shell, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }
    int CurrentEmployee() const { return m_step.current; }

    void ShowW2(int employee);

public slots:
    void cmdBack_Click();
    void cmdForward_Click();
    void cmdPrint_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void activate();
    void applyStep(const StepState& step);

    Shell& m_shell;
    Controls m_ui;
    StepState m_step;
    int m_headerBand = 0; // the print header's room above the form, made only while printing
};

} // namespace corvana
