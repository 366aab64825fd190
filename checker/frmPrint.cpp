// The checker's report window.
#include "checker/frmPrint.h"

#include "checker/CheckerClipboard.h"
#include "checker/CheckerPrint.h"
#include "checker/CheckerReport.h"
#include "checker/CheckerShell.h"
#include "core/Names.h"
#include "core/Services.h"
#include "platform/PanelDefault.h"
#include "platform/ReportGrid.h"
#include "platform/Twips.h"
#include "platform/WindowPrinting.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace corvana::dorvel
{

namespace names = controls::dorvelPrint;

namespace
{
// Every button is made with auto-default off, so having the focus does not make a button the one
// Enter presses; the window's setDefaultButton calls alone choose it (Print, or OK while the copy
// frame shows).
QPushButton* makeButton(QWidget* parent, const QString& text, QLatin1String name)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}
} // namespace

frmPrint::frmPrint(CheckerRunState& run, QWidget* parent)
    : ChildWindow(parent)
    , m_runState(run)
{
    setObjectName(windows::frmPrint);
    setWindowTitle(QStringLiteral("Reports"));
    setAutoFillBackground(true);
    // The background is painted a fixed grey (192, 192, 192) instead of the style's colour;
    // autoFillBackground is what makes the palette's Window colour fill the window.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);

    m_ui.vsFlex = new ReportGrid(this);
    m_ui.vsFlex->setObjectName(names::vsFlex);
    m_ui.cmdPrint = makeButton(this, QStringLiteral("&Print"), names::cmdPrint);
    m_ui.cmdClose = makeButton(this, QStringLiteral("< &Back"), names::cmdClose);
    m_ui.cmdexit = makeButton(this, QStringLiteral("E&xit"), names::cmdexit);
    m_ui.cmdHelp = makeButton(this, QStringLiteral("&Help"), names::cmdHelp);
    m_ui.cmdCopy = makeButton(this, QStringLiteral("Cop&y"), names::cmdCopy);
    m_ui.cmdCopy->setToolTip(QStringLiteral("Copy this report to the clipboard "));
    m_ui.cmdSummary = makeButton(this, QStringLiteral("&Summary Report"), names::cmdSummary);
    m_ui.cmdSetup = makeButton(this, QStringLiteral("Print &Setup"), names::cmdSetup);
    // Print Setup and the test label are made and named but kept hidden and out of every layout.
    m_ui.cmdSetup->hide();
    m_ui.tstLabel = new QLabel(this);
    m_ui.tstLabel->setObjectName(names::tstLabel);
    m_ui.tstLabel->hide();

    m_ui.cpyFrame = new QGroupBox(QStringLiteral("Copy Report to Clipboard"), this);
    m_ui.cpyFrame->setObjectName(names::cpyFrame);
    m_ui.optformat0 = new QRadioButton(QStringLiteral(" Spreadsheet Format"), m_ui.cpyFrame);
    m_ui.optformat0->setObjectName(names::optformat0);
    // Spreadsheet format is the starting choice; the frame is only hidden, never rebuilt, so a
    // later Copy shows the last choice made.
    m_ui.optformat0->setChecked(true);
    m_ui.optformat1 = new QRadioButton(QStringLiteral(" Word Processor Format"), m_ui.cpyFrame);
    m_ui.optformat1->setObjectName(names::optformat1);
    m_ui.cmdCpyOk = makeButton(m_ui.cpyFrame, QStringLiteral("&OK"), names::cmdCpyOk);
    m_ui.cmdCpyCancel = makeButton(m_ui.cpyFrame, QStringLiteral("Ca&ncel"), names::cmdCpyCancel);
    auto* frameLayout = new QHBoxLayout(m_ui.cpyFrame);
    auto* options = new QVBoxLayout;
    options->addWidget(m_ui.optformat0);
    options->addWidget(m_ui.optformat1);
    frameLayout->addLayout(options);
    frameLayout->addWidget(m_ui.cmdCpyOk);
    frameLayout->addWidget(m_ui.cmdCpyCancel);
    // The copy frame starts hidden: Copy shows it, and OK, Cancel, Print and Help hide it again.
    m_ui.cpyFrame->hide();

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : { m_ui.cmdPrint, m_ui.cmdCopy, m_ui.cmdSummary, m_ui.cmdHelp, m_ui.cmdClose, m_ui.cmdexit })
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    // Stretch 1 gives the grid all spare height, with the copy frame between it and the button
    // row.
    layout->addWidget(m_ui.vsFlex, 1);
    layout->addWidget(m_ui.cpyFrame);
    layout->addLayout(buttons);

    setDefaultButton(m_ui.cmdPrint);
    // While the copy frame shows, Enter copies; once it hides, Enter prints again.
    new PanelDefault(
        this, m_ui.cpyFrame, m_ui.cmdCpyOk, m_ui.cmdPrint, [this](QPushButton* button) { setDefaultButton(button); });
    // Exit is the cancel button, so Escape ends the program just as Exit does.
    setCancelButton(m_ui.cmdexit);
    setHelpContext(HelpContext);
    // Whoever gives the window the focus gives it to the grid, where the keys move the cursor.
    setFocusProxy(m_ui.vsFlex);
    const QFontMetrics fm(font());
    // A starting size of 100 average characters by 30 lines, for example 700 × 480 pixels at 7 and
    // 16; fitToReport later sizes the frame to the report.
    resize(fm.averageCharWidth() * 100, fm.lineSpacing() * 30);

    connect(m_ui.cmdPrint, &QPushButton::clicked, this, &frmPrint::cmdPrint_Click);
    connect(m_ui.cmdClose, &QPushButton::clicked, this, &frmPrint::cmdClose_Click);
    connect(m_ui.cmdexit, &QPushButton::clicked, this, &frmPrint::cmdexit_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, &frmPrint::cmdHelp_Click);
    connect(m_ui.cmdCopy, &QPushButton::clicked, this, &frmPrint::cmdCopy_Click);
    connect(m_ui.cmdCpyOk, &QPushButton::clicked, this, &frmPrint::cmdCpyOk_Click);
    connect(m_ui.cmdCpyCancel, &QPushButton::clicked, this, &frmPrint::cmdCpyCancel_Click);
    connect(m_ui.cmdSummary, &QPushButton::clicked, this, &frmPrint::BuildSummaryReport);
}

QSize frmPrint::preferredSize() const
{
    // The grid's own column widths: they are widened to their widest cell.
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    // Worked example: grid columns 820 plus margins 9 and 9 give 838; with a size hint 600 wide
    // the result is 838 wide, always 30 lines high.
    const int grid = m_ui.vsFlex->widthForColumns(ReportGridColumns);
    const int width = grid + margins.left() + margins.right();
    const QFontMetrics fm(font());
    return { std::max(width, sizeHint().width()), fm.lineSpacing() * 30 };
}

void frmPrint::fitToReport(bool keepHeight)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // A maximised window keeps the whole area, and its size to restore to.
    if (!sub || !sub->mdiArea() || sub->isMaximized() || sub->isMinimized())
        return;
    // As wide as the report's columns, as far as the frame reaches.
    const QSize client = sub->mdiArea()->viewport()->size();
    // The difference between the sub-window and this widget is its title bar and borders; adding
    // it lets the contents get preferredSize().
    const QSize frame = sub->size() - size();
    const QSize wanted = preferredSize() + frame;
    const int width = std::min(client.width(), wanted.width());
    // Example: client 1000 × 800, wanted 900 × 520 gives width 900 and height min(800, max(520,
    // 640)) = 640, so a short report still takes four fifths of the height.
    const int height
        = keepHeight ? sub->height() : std::min(client.height(), std::max(wanted.height(), client.height() * 4 / 5));
    sub->resize(width, height);
    // Centred in the client area, with the top-left clamped at zero so that a kept height taller
    // than the area still shows the title bar.
    sub->move(std::max(0, (client.width() - sub->width()) / 2), std::max(0, (client.height() - sub->height()) / 2));
}

void frmPrint::Form_Load()
{
    Form_Activate();
}

void frmPrint::showEvent(QShowEvent* event)
{
    ChildWindow::showEvent(event);
    // The activation runs on every show, but CheckerReportBuilt makes only the first show run the
    // check.
    Form_Activate();
    // A grid shown for the first time scrolls to its cursor (row 6, column 1
    // of the summary), past the names when their column is wide.
    showLeftEdge();
}

void frmPrint::showLeftEdge()
{
    m_ui.vsFlex->view()->horizontalScrollBar()->setValue(0);
}

void frmPrint::Form_Activate()
{
    if (m_runState.CheckerReportBuilt)
        return;
    // Set before the check starts, so any later show or load returns at once instead of checking
    // again.
    m_runState.CheckerReportBuilt = true;
    CheckRequest& request = m_runState.request;
    // A summary-only check builds its summary with the report: the button would only build it again.
    m_ui.cmdSummary->setVisible(!request.singleFileMode && request.detailWanted);
    setWindowTitle(request.detailWanted ? QStringLiteral("Detail Report") : QStringLiteral("Summary Report"));
    // One date is taken and given both to the request and to m_today, so the check, the summary
    // and the printout all carry the same day.
    m_today = clock().today();
    request.today = m_today;
    m_run = RunCheck(m_runState.key, request);
    if (!m_run.results.empty())
        m_userName = m_run.results.back().name;
    m_table = buildCheckReport(m_run, request.detailWanted, m_runState.key.path, m_today);
    showTable();
    // Messages from the check come one box each, after the table is already on screen.
    for (const QString& message : m_run.messages)
        showMessage(QString::fromUtf16(AppTitle), message);
    m_ui.vsFlex->setFocus();
}

void frmPrint::showTable()
{
    // An empty caption leaves the title chosen by Form_Activate.
    if (!m_table.caption.isEmpty())
        setWindowTitle(m_table.caption);
    // The grid is handed the address of m_table; BuildSummaryReport changes m_table in place and
    // then shows it again through here.
    m_ui.vsFlex->showTable(&m_table);
    showLeftEdge();
}

void frmPrint::BuildSummaryReport()
{
    // The summary is built into m_table from the results, which are then cleared and the button
    // hidden, so it cannot be built a second time.
    dorvel::BuildSummaryReport(m_table, m_run.results, m_runState.key.path, m_today);
    m_run.results.clear();
    m_ui.cmdSummary->hide();
    showTable();
    // keepHeight: the width follows the summary's columns while the height the user sees stays.
    fitToReport(true);
    m_ui.vsFlex->setFocus();
}

void frmPrint::cmdPrint_Click()
{
    m_ui.cpyFrame->hide();
    m_ui.tstLabel->clear();
    // Back and Print stay disabled during the print dialog and the printing, so neither can be
    // pressed again until it ends.
    m_ui.cmdClose->setEnabled(false);
    m_ui.cmdPrint->setEnabled(false);
    // Without key data the printout's problem name is empty.
    const QString problem = m_runState.key.data ? m_runState.key.data->ProblemName : QString();
    if (m_testPrinter) {
        printCheckerReport(m_table, *m_testPrinter, problem, m_today);
    } else if (std::unique_ptr<QPrinter> printer = windowPrinting().choosePrinter(this)) {
        printCheckerReport(m_table, *printer, problem, m_today);
    }
    m_ui.cmdClose->setEnabled(true);
    m_ui.cmdPrint->setEnabled(true);
    m_ui.vsFlex->setFocus();
}

void frmPrint::cmdClose_Click()
{
    // m_ending is set first so that, if endChecker closes this window, closeEvent does not end the
    // program a second time.
    m_ending = true;
    endChecker();
}

void frmPrint::cmdexit_Click()
{
    // Exit does exactly what Back does.
    m_ending = true;
    endChecker();
}

void frmPrint::closeEvent(QCloseEvent* event)
{
    // The close box ends the program as Back does.
    if (!m_ending) {
        m_ending = true;
        endChecker();
    }
    ChildWindow::closeEvent(event);
}

void frmPrint::cmdHelp_Click()
{
    m_ui.cpyFrame->hide();
    ShowHelpTopic(HelpContext);
    m_ui.vsFlex->setFocus();
}

void frmPrint::cmdCopy_Click()
{
    m_ui.cpyFrame->show();
    m_ui.optformat0->setFocus();
}

void frmPrint::cmdCpyOk_Click()
{
    if (m_ui.optformat0->isChecked()) {
        // Only the spreadsheet copy carries the user name; the word-processor copy has the table
        // alone.
        clipboard().setText(reportAsSpreadsheetText(m_table, m_userName));
        showMessage(QString::fromUtf16(AppTitle), QString::fromUtf16(SpreadsheetCopiedMessage), MsgIcon::Warning);
    } else {
        clipboard().setText(reportAsWordProcessorText(m_table));
        showMessage(QString::fromUtf16(AppTitle), QString::fromUtf16(TextCopiedMessage), MsgIcon::Warning);
    }
    m_ui.cpyFrame->hide();
    m_ui.vsFlex->setFocus();
}

void frmPrint::cmdCpyCancel_Click()
{
    // Cancel copies nothing, and the chosen format stays for the next Copy.
    m_ui.cpyFrame->hide();
}

} // namespace corvana::dorvel
