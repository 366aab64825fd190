// The journal report selection dialog ("Journal Report Selection"): every
// entry of the chosen journal, or those of a date range, a reference and an
// account. It stays open beside the report window, which reads its options
// while it builds (ReportOptionSource); the report window's Close closes it.
//
// The report selection dialog opens it with prepare() and Shell::openWindow.
#pragma once

#include "platform/ChildWindow.h"
#include "reports/ReportOptionSource.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace corvana
{

class Shell;
class SpreadGrid;

class frmJReport : public ChildWindow, public ReportOptionSource
{
    Q_OBJECT
public:
    struct Controls {
        QGroupBox* frSelect = nullptr;
        QRadioButton* optIncludeAll = nullptr;
        QRadioButton* optFilter = nullptr;
        QGroupBox* frCustomize = nullptr;
        SpreadGrid* mskStartDate = nullptr; // one date cell, (1, 1)
        SpreadGrid* mskEndDate = nullptr;
        QToolButton* cmdCalendar = nullptr;
        QComboBox* cmbReference = nullptr;
        QLineEdit* txtAccountNumber = nullptr;
        QPushButton* cmdList = nullptr;
        QPushButton* cmdOk = nullptr;
        QPushButton* cmdCancel = nullptr; // "&Close"
        QPushButton* cmdHelp = nullptr;
    };

    static constexpr int HelpContext = 890;

    explicit frmJReport(Shell& shell, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }

    // What the report selection dialog does before it shows this one, for
    // journal report kind 1 to 6 (general, purchases or vouchers, cash
    // payments, sales, cash receipts, all journals): the reference list
    // becomes " " and the journal's references, the frame takes the report's
    // name, and ReportCode the report's code (33 to 38).
    void prepare(int kind, const QString& reportName);

    // The activation handler: the customising frame follows the options, the
    // dates go back to the month of the last journal line.
    void Form_Activate();

    void readReportOptions(ReportOptions& options) const override;
    void reportBuilt(const ReportOptions& options) override;

    QString startDate() const;
    QString endDate() const;

public slots:
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void cmdList_Click();
    void cmdCalendar_Click();

protected:
    bool queryUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void firstShown() override;

private:
    SpreadGrid* makeDateBox(QLatin1String name);
    void showCustomizing();

    Shell& m_shell;
    Controls m_ui;
    int m_calendarTarget = 0; // 0 none, 1 the start date, 2 the end date: the one that last had the focus
};

} // namespace corvana
