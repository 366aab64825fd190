// The report selection dialog ("Report Selection"): the user picks a report
// group, a report of its list and presses OK; the dialog asks for the report
// at once or first opens its option dialog (journal selection, depreciation
// schedules, document dates, ratio inputs) or its own range frame (general
// ledger and the two party ledgers). It also shows and changes the run date.
// The rules are plain code (reports/ReportSelection.h); the ranges chosen in
// the frame are report options (ReportOptionSource).
#pragma once

#include "platform/ChildWindow.h"
#include "reports/ReportOptionSource.h"
#include "reports/ReportSelection.h"

#include <array>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace corvana
{

class Shell;
class SpreadGrid;

class frmRepBut : public ChildWindow, public ReportOptionSource
{
    Q_OBJECT
public:
    struct Controls {
        QLabel* Label1 = nullptr;
        std::array<QRadioButton*, ReportGroupCount> cmdReports {};
        QLabel* lblReports = nullptr;
        QListWidget* LstReport = nullptr;
        QLabel* lblRunDate = nullptr;
        SpreadGrid* grdDate = nullptr; // the run date, one date cell (1, 1)
        QToolButton* cmdCalendar = nullptr;
        QPushButton* cmdOk = nullptr;
        QPushButton* cmdCancel = nullptr; // "&Close"
        QPushButton* cmdHelp = nullptr;
        QGroupBox* frameFilter = nullptr; // the range frame
        QComboBox* cmbFrom = nullptr;
        QComboBox* cmbTo = nullptr;
        QPushButton* cmdaparOK = nullptr;
        QPushButton* cmdarapCancel = nullptr;
        QPushButton* cmdaparHelp = nullptr;
    };

    static constexpr int HelpContext = 760;

    explicit frmRepBut(Shell& shell, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }
    int reportRow() const { return m_reportRow; }

    // The activation handler: groups from the company as it stands, the list
    // of the current group, the run date.
    void Form_Activate();
    void FillReportList();
    // Opened or brought up by its command: the focus goes to the ticked group.
    void focusTickedGroup();

    void readReportOptions(ReportOptions& options) const override;

public slots:
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void cmdCalendar_Click();
    void cmdaparOK_Click();
    void cmdarapCancel_Click();
    void cmdaparHelp_Click();

protected:
    void firstShown() override;

private:
    void groupClicked(int group);
    void runDateChanged();
    void openRangeFrame(const ReportChoice& choice);
    void closeRangeFrame();
    void showReportWindow(const ReportChoice& choice);

    Shell& m_shell;
    Controls m_ui;
    QButtonGroup* m_groups = nullptr;
    int m_reportRow = 0;
    int m_rangeHelp = 0;
    QString m_invoiceWord;
};

} // namespace corvana
