// The checker's report window: its load runs the check once (the detail
// report, or the summary alone), and it offers the summary of a group,
// printing, copying to the clipboard and help. Every way out of it ends the
// program. It is dorvel's own window (corvana::dorvel::frmPrint), apart from
// the main program's report window.
#pragma once

#include "checker/CheckEngine.h"
#include "data/ReportTable.h"
#include "platform/ChildWindow.h"

#include <QDate>

class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace corvana
{
class ReportGrid;
}

namespace corvana::dorvel
{

struct CheckerRunState;

class frmPrint : public ChildWindow
{
    Q_OBJECT
public:
    struct Controls {
        ReportGrid* vsFlex = nullptr;
        QPushButton* cmdPrint = nullptr;
        QPushButton* cmdClose = nullptr; // "< &Back"
        QPushButton* cmdexit = nullptr;
        QPushButton* cmdHelp = nullptr;
        QPushButton* cmdCopy = nullptr;
        QPushButton* cmdSummary = nullptr;
        QPushButton* cmdSetup = nullptr; // never shown
        QLabel* tstLabel = nullptr; // hidden
        QGroupBox* cpyFrame = nullptr;
        QRadioButton* optformat0 = nullptr; // " Spreadsheet Format"
        QRadioButton* optformat1 = nullptr; // " Word Processor Format"
        QPushButton* cmdCpyOk = nullptr;
        QPushButton* cmdCpyCancel = nullptr;
    };

    static constexpr int HelpContext = 930;

    explicit frmPrint(CheckerRunState& run, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }
    const ReportTable& report() const { return m_table; }
    const CheckRun& results() const { return m_run; }

    // A size that shows every column of the report without scrolling sideways.
    QSize preferredSize() const;
    // Sizes the window's frame to preferredSize(), within the main window's
    // client area, and centres it there; keepHeight leaves its height alone.
    void fitToReport(bool keepHeight = false);

    // The load: lays the window out and runs the activation, which checks once.
    void Form_Load();
    void Form_Activate();

    // Where Print draws: a printer the test gives, or (nullptr) the one the print dialog chooses.
    void setPrinterForTests(QPrinter* printer) { m_testPrinter = printer; }

public slots:
    void cmdPrint_Click();
    void cmdClose_Click();
    void cmdexit_Click();
    void cmdHelp_Click();
    void cmdCopy_Click();
    void cmdCpyOk_Click();
    void cmdCpyCancel_Click();
    void BuildSummaryReport();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showTable();
    // Every report opens with its first column in view.
    void showLeftEdge();

    CheckerRunState& m_runState;
    Controls m_ui;
    ReportTable m_table;
    CheckRun m_run;
    QDate m_today;
    QString m_userName; // the last student's name, heading the spreadsheet copy
    QPrinter* m_testPrinter = nullptr;
    bool m_ending = false;
};

} // namespace corvana::dorvel
