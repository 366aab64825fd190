// The report window ("Reports"): every report of the program is shown here.
//
// A window asks for a report with Shell::requestReport (the report-request
// protocol). Each activation of this window runs Form_Activate, which builds
// the report once per request: it reads the options of the loaded windows
// that hold them (ReportOptionSource), runs the builder registered for
// ReportCode (reports/ReportBuilders.h) into its ReportContext and shows the
// table in its grid, or shows the builder's message and closes or keeps
// what it showed. Show Detail opens the general ledger of a statement's line
// and Return brings the statement back (reports/Drilldown.h).
//
// Print prints the shown table on the printer the user chooses (with a page
// header on every page); Copy puts it on the clipboard in the spreadsheet or
// the word-processor form chosen in the copy frame. Tests can put their own
// Print and Copy in place with setOutputHooks.
#pragma once

#include "platform/ChildWindow.h"
#include "reports/ReportBuilders.h"
#include "shell/WindowRegistry.h"

#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace corvana
{

class ReportGrid;
class Shell;

class frmPrint : public ChildWindow, public PrintRelayTarget
{
    Q_OBJECT
public:
    struct Controls {
        ReportGrid* vsFlex = nullptr;
        QPushButton* cmdPrint = nullptr;
        QPushButton* cmdCopy = nullptr;
        QPushButton* cmdDetail = nullptr; // "Sho&w Detail": on a drillable amount
        QPushButton* cmdReturn = nullptr; // "&Return to the ...": in the drill-down ledger
        QPushButton* cmdHelp = nullptr;
        QPushButton* cmdClose = nullptr;
        QPushButton* cmdSetup = nullptr; // "Print &Setup": never shown
        QLabel* tstLabel = nullptr; // hidden: the File > Print relay
        QGroupBox* cpyFrame = nullptr; // "Copy Report to Clipboard", hidden until Copy
        QRadioButton* optformat0 = nullptr; // " Spreadsheet Format"
        QRadioButton* optformat1 = nullptr; // " Word Processor Format"
        QPushButton* cmdCpyOk = nullptr;
        QPushButton* cmdCpyHelp = nullptr;
        QPushButton* cmdCpyCancel = nullptr;
    };

    // What Print and Copy do with the shown report.
    struct OutputHooks {
        std::function<void(frmPrint&)> print;
        std::function<void(frmPrint&)> copy;
    };
    // For the report windows of that shell.
    static void setOutputHooks(Shell& shell, OutputHooks hooks);

    static constexpr int HelpContext = 930;
    static constexpr int CopyHelpContext = 1000;

    // Builds with the shell's report builders (reportBuilders).
    explicit frmPrint(Shell& shell, QWidget* parent = nullptr);
    frmPrint(Shell& shell, const ReportBuilderRegistry& registry, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }
    // The table shown and the window's values of the builds.
    ReportContext& report() { return m_report; }

    // The activation handler: builds the requested report when ReportBuilt is 0.
    void Form_Activate();
    // File > Print: as the Print button.
    void printFromMenu() override;

public slots:
    void cmdPrint_Click();
    void cmdCopy_Click();
    void cmdDetail_Click();
    void cmdReturn_Click();
    void cmdHelp_Click();
    void cmdClose_Click();
    void cmdSetup_Click();
    void cmdCpyOk_Click();
    void cmdCpyCancel_Click();
    void cmdCpyHelp_Click();
    // The two clipboard forms of the shown report.
    void CopyReportAsTable();
    void CopyReportAsText();

signals:
    // A build or a drill-down step is on the screen.
    void reportShown();

protected:
    // Any closing of the window first forgets the drill-down and closes the
    // option dialogs that stay open for the builders.
    bool queryUnload() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void place();
    void readOptions();
    void tellOptionSources();
    void finishBuild(const ReportResult& result);
    // A refused request: its message, and the windows as they were before it
    // (shown: the report on the screen before it, if any).
    void refuse(const ReportResult& result, const std::optional<ReportTable>& shown);
    void showReport();
    void showDetailButtons();
    void fitToReport();
    void printReport();
    void putOnClipboard(const QString& text, const QString& message);

    Shell& m_shell;
    const ReportBuilderRegistry& m_registry;
    ReportContext m_report;
    Controls m_ui;
    bool m_activating = false;
    bool m_placed = false;
    // A report has been on the screen in this window.
    bool m_showsReport = false;
    // Closed after a refused request: the option dialogs that asked stay.
    bool m_keepOptionDialogs = false;
};

} // namespace corvana
