// The ratio analysis options ("Ratio Analysis"): shares of stock outstanding
// and the price per share. The report selection shows it modally before it
// asks for the ratio analysis; OK and Cancel only hide it, so the texts stay
// for every build of the report (a rebuild after a drill-down included),
// which reads them as report options (ReportOptionSource).
#pragma once

#include "platform/ChildWindow.h"
#include "reports/ReportOptionSource.h"

class QPushButton;

namespace corvana
{

class NumericEdit;
class Shell;

class frmRatio : public DialogWindow, public ReportOptionSource
{
    Q_OBJECT
public:
    struct Controls {
        NumericEdit* txtShares = nullptr;
        NumericEdit* txtPrice = nullptr;
        QPushButton* cmdOk = nullptr;
        QPushButton* cmdCancel = nullptr;
        QPushButton* cmdHelp = nullptr;
    };

    static constexpr int HelpContext = 950;

    explicit frmRatio(Shell& shell, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }

    void readReportOptions(ReportOptions& options) const override;

public slots:
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    void showEvent(QShowEvent* event) override;
    // The close box is Cancel: the dialog stays loaded, hidden.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Hidden, not closed: the texts stay for the builds; hiding ends the modal run.
    void finish(int result);

    Shell& m_shell;
    Controls m_ui;
};

} // namespace corvana
