// The depreciation schedules options ("Depreciation Schedules"): the range of
// plant assets. The report selection fills the two lists and shows it; its OK
// asks for the schedules, which read the chosen items (ReportOptionSource).
// It stays open behind the report window, whose Close closes it.
#pragma once

#include "platform/ChildWindow.h"
#include "reports/ReportOptionSource.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace corvana
{

class Shell;

class frmSched : public ChildWindow, public ReportOptionSource
{
    Q_OBJECT
public:
    struct Controls {
        QGroupBox* frmAssets = nullptr;
        QComboBox* cmbFrom = nullptr;
        QComboBox* cmbTo = nullptr;
        QPushButton* cmdOk = nullptr;
        QPushButton* cmdCancel = nullptr;
        QPushButton* cmdHelp = nullptr;
    };

    static constexpr int HelpContext = 910;

    explicit frmSched(Shell& shell, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }

    // Both lists hold the items; the first is chosen in From, the last in To.
    void fill(const QStringList& items);
    void Form_Activate();

    void readReportOptions(ReportOptions& options) const override;

public slots:
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    // Closing the window in any way is Cancel.
    bool queryUnload() override;
    void firstShown() override;

private:
    Shell& m_shell;
    Controls m_ui;
};

} // namespace corvana
