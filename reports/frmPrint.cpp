// The report window.
#include "reports/frmPrint.h"

#include "core/Names.h"
#include "data/MenuState.h"
#include "platform/NamedControl.h"
#include "platform/PanelDefault.h"
#include "platform/ReportGrid.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"
#include "platform/WindowActivation.h"
#include "platform/WindowFit.h"
#include "platform/WindowPrinting.h"
#include "reports/Drilldown.h"
#include "reports/InstalledBuilders.h"
#include "reports/PrintReport.h"
#include "reports/ReportCopy.h"
#include "reports/ReportOptionSource.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QVBoxLayout>

namespace corvana
{

using namespace Qt::StringLiterals;

namespace
{

// The window as it is first placed, in twips from the work area's corner.
constexpr int LoadLeft = 0;
constexpr int LoadTop = 100;
constexpr int LoadWidth = 9415;
constexpr int LoadHeight = 5150;
} // namespace

void frmPrint::setOutputHooks(Shell& shell, OutputHooks hooks)
{
    shell.installed<OutputHooks>() = std::move(hooks);
}

frmPrint::frmPrint(Shell& shell, QWidget* parent)
    : frmPrint(shell, reportBuilders(shell), parent)
{
}

frmPrint::frmPrint(Shell& shell, const ReportBuilderRegistry& registry, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
    , m_registry(registry)
    , m_report(shell.company(), shell.run())
{
    namespace ui = controls::frmPrint;
    setObjectName(windows::frmPrint);
    setWindowTitle(u"Reports"_s);
    setHelpContext(HelpContext);

    m_ui.vsFlex = named<ReportGrid>(this, ui::vsFlex);
    m_ui.cmdPrint = named<QPushButton>(this, ui::cmdPrint, u"&Print"_s);
    m_ui.cmdCopy = named<QPushButton>(this, ui::cmdCopy, u"Cop&y"_s);
    m_ui.cmdCopy->setToolTip(u"Copy this report to the clipboard "_s);
    m_ui.cmdDetail = named<QPushButton>(this, ui::cmdDetail, u"Sho&w Detail"_s);
    m_ui.cmdDetail->setToolTip(u"Show the detail transactions that make up this amount "_s);
    m_ui.cmdDetail->hide();
    m_ui.cmdReturn = named<QPushButton>(this, ui::cmdReturn, u"&Return"_s);
    m_ui.cmdReturn->hide();
    m_ui.cmdHelp = named<QPushButton>(this, ui::cmdHelp, u"&Help"_s);
    m_ui.cmdClose = named<QPushButton>(this, ui::cmdClose, u"&Close"_s);
    m_ui.cmdSetup = named<QPushButton>(this, ui::cmdSetup, u"Print &Setup"_s);
    m_ui.cmdSetup->hide();
    m_ui.tstLabel = named<QLabel>(this, ui::tstLabel);
    m_ui.tstLabel->hide();
    m_ui.cmdPrint->setDefault(true);
    setDefaultButton(m_ui.cmdPrint);
    setCancelButton(m_ui.cmdClose);

    m_ui.cpyFrame = named<QGroupBox>(this, ui::cpyFrame, u"Copy Report to Clipboard"_s);
    m_ui.optformat0 = named<QRadioButton>(m_ui.cpyFrame, ui::optformat0, u" Spreadsheet Format"_s);
    m_ui.optformat1 = named<QRadioButton>(m_ui.cpyFrame, ui::optformat1, u" Word Processor Format"_s);
    m_ui.optformat0->setChecked(true);
    m_ui.cmdCpyOk = named<QPushButton>(m_ui.cpyFrame, ui::cmdCpyOk, u"&OK"_s);
    m_ui.cmdCpyHelp = named<QPushButton>(m_ui.cpyFrame, ui::cmdCpyHelp, u"He&lp"_s);
    m_ui.cmdCpyCancel = named<QPushButton>(m_ui.cpyFrame, ui::cmdCpyCancel, u"Ca&ncel"_s);
    // One row below the grid, so that the report stays in view.
    auto* copyLayout = new QHBoxLayout(m_ui.cpyFrame);
    copyLayout->addWidget(m_ui.optformat0);
    copyLayout->addWidget(m_ui.optformat1);
    copyLayout->addStretch();
    copyLayout->addWidget(m_ui.cmdCpyOk);
    copyLayout->addWidget(m_ui.cmdCpyHelp);
    copyLayout->addWidget(m_ui.cmdCpyCancel);
    m_ui.cpyFrame->hide();

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : { m_ui.cmdPrint, m_ui.cmdCopy, m_ui.cmdDetail, m_ui.cmdReturn, m_ui.cmdSetup })
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(m_ui.cmdHelp);
    buttons->addWidget(m_ui.cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_ui.vsFlex, 1);
    layout->addWidget(m_ui.cpyFrame);
    layout->addLayout(buttons);

    connect(m_ui.cmdPrint, &QPushButton::clicked, this, &frmPrint::cmdPrint_Click);
    connect(m_ui.cmdCopy, &QPushButton::clicked, this, &frmPrint::cmdCopy_Click);
    connect(m_ui.cmdDetail, &QPushButton::clicked, this, &frmPrint::cmdDetail_Click);
    connect(m_ui.cmdReturn, &QPushButton::clicked, this, &frmPrint::cmdReturn_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, &frmPrint::cmdHelp_Click);
    connect(m_ui.cmdClose, &QPushButton::clicked, this, &frmPrint::cmdClose_Click);
    connect(m_ui.cmdSetup, &QPushButton::clicked, this, &frmPrint::cmdSetup_Click);
    connect(m_ui.cmdCpyOk, &QPushButton::clicked, this, &frmPrint::cmdCpyOk_Click);
    connect(m_ui.cmdCpyHelp, &QPushButton::clicked, this, &frmPrint::cmdCpyHelp_Click);
    connect(m_ui.cmdCpyCancel, &QPushButton::clicked, this, &frmPrint::cmdCpyCancel_Click);
    // While the report grid has the focus, Edit's Cut, Copy and Paste are off.
    m_ui.vsFlex->installEventFilter(this);
    // While the copy frame shows, Enter copies; once it hides, Enter prints again.
    new PanelDefault(
        this, m_ui.cpyFrame, m_ui.cmdCpyOk, m_ui.cmdPrint, [this](QPushButton* button) { setDefaultButton(button); });

    // The grid's cursor: recorded on every change (RowColChange); Show Detail
    // offered on a drillable amount (EnterCell).
    connect(m_ui.vsFlex, &ReportGrid::currentCellChanged, this, [this](int row, int column) {
        m_report.ReportCursorRow = row;
        m_report.ReportCursorCol = column;
        m_report.setCursor(row, column);
    });
    connect(m_ui.vsFlex, &ReportGrid::cellEntered, this,
        [this](int row, int column) { m_ui.cmdDetail->setVisible(detailAvailable(m_report, row, column)); });

    // The underlines are measured in the grid's font.
    m_report.measureText = [grid = m_ui.vsFlex](const QString& text) { return grid->textWidth(text); };
    new WindowActivation(this, [this] { Form_Activate(); });
}

void frmPrint::showEvent(QShowEvent* event)
{
    place();
    ChildWindow::showEvent(event);
}

void frmPrint::place()
{
    if (m_placed)
        return;
    m_placed = true;
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    // A place given to a maximised frame would leave it maximised in a small box.
    if (frame->isMaximized())
        frame->showNormal();
    // As many grid rows as the window of that size shows in the grid's own
    // font (a row of 240 twips); the width follows the report's columns.
    const double rowScale = static_cast<double>(m_ui.vsFlex->rowPixels(ReportTable::DefaultRowHeight))
        / twipsToPixels(ReportTable::DefaultRowHeight);
    frame->setGeometry(twipsToPixels(LoadLeft), twipsToPixels(LoadTop), twipsToPixels(LoadWidth),
        qRound(twipsToPixels(LoadHeight) * std::max(1.0, rowScale)));
}

void frmPrint::Form_Activate()
{
    // A dialog shown during the build (the user-name dialog, a builder's
    // message) activates nothing here.
    if (m_activating)
        return;
    const QScopedValueRollback guard(m_activating, true);
    // The first activation comes as the window is first shown: it takes its place before it builds.
    place();
    RunState& run = m_shell.run();
    if (run.ReportBuilt == 0)
        readOptions();
    ReportRequestHooks hooks;
    hooks.userNamePrompt = [this] { m_shell.askUserNameIfBlank(); };
    hooks.showUserName = [this, &run] {
        run.StudentNameLabel = m_shell.company().UserName;
        SetMainCaption(run, m_shell.menuState());
        m_shell.applyMenuState();
    };
    // What the window shows now, kept for a request that is refused.
    std::optional<ReportTable> shown;
    if (run.ReportBuilt == 0 && m_showsReport)
        shown = static_cast<const ReportTable&>(m_report);
    const std::optional<ReportResult> result = runReportRequest(m_report, m_registry, hooks);
    if (!result)
        return;
    if (result->end == ReportEnd::Close && !result->message.isEmpty())
        refuse(*result, shown);
    else
        finishBuild(*result);
}

void frmPrint::refuse(const ReportResult& result, const std::optional<ReportTable>& shown)
{
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    if (!shown) {
        // Nothing was on the screen before the request: no empty window stays
        // behind the message, and the window that asked stays as it was.
        frame->hide();
        m_shell.message(result.message, result.icon);
        m_keepOptionDialogs = true;
        finishBuild(ReportResult::close());
        return;
    }
    // The report shown before the request stays (and so do the request values
    // it was built for), as the request's window is brought back to the
    // front; the refused request stays the run's, for that window to ask again.
    static_cast<ReportTable&>(m_report) = *shown;
    m_ui.vsFlex->showTable(&m_report);
    m_shell.setPrintTarget(PrintReportWindow);
    auto* subWindow = qobject_cast<QMdiSubWindow*>(frame);
    if (QMdiArea* area = subWindow ? subWindow->mdiArea() : nullptr) {
        const QList<QMdiSubWindow*> order = area->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (qsizetype i = order.size() - 1; i >= 0; --i) {
            if (order[i] != frame && order[i]->isVisible()) {
                area->setActiveSubWindow(order[i]);
                break;
            }
        }
    }
    m_shell.message(result.message, result.icon);
}

void frmPrint::readOptions()
{
    for (const QString& name : m_shell.registry().loadedNames()) {
        if (auto* source = dynamic_cast<ReportOptionSource*>(m_shell.findWindow(name)))
            source->readReportOptions(m_report.options);
    }
}

void frmPrint::tellOptionSources()
{
    for (const QString& name : m_shell.registry().loadedNames()) {
        if (auto* source = dynamic_cast<ReportOptionSource*>(m_shell.findWindow(name)))
            source->reportBuilt(m_report.options);
    }
    m_report.options.Journal.ResetFilters = false;
}

void frmPrint::finishBuild(const ReportResult& result)
{
    if (result.end != ReportEnd::Close)
        m_shell.setPrintTarget(PrintReportWindow);
    if (!result.message.isEmpty())
        m_shell.message(result.message, result.icon);
    if (result.end == ReportEnd::Close) {
        m_shell.setControlEnabled(controls::MainForm::itmPrint, false);
        // Once the work area has finished bringing the window up.
        QMetaObject::invokeMethod(this, &frmPrint::unload, Qt::QueuedConnection);
        return;
    }
    showReport();
    tellOptionSources();
}

void frmPrint::showReport()
{
    m_showsReport = true;
    m_ui.vsFlex->showTable(&m_report);
    setWindowTitle(m_report.caption.isEmpty() ? u"Reports"_s : m_report.caption);
    showDetailButtons();
    fitToReport();
    m_ui.vsFlex->setFocus();
    emit reportShown();
}

void frmPrint::showDetailButtons()
{
    // In the drill-down ledger the window is left by Return (or its close box).
    const bool detail = m_report.DetailMode != 0;
    m_ui.cmdReturn->setText(m_report.ReturnCaption.isEmpty() ? u"&Return"_s : m_report.ReturnCaption);
    m_ui.cmdReturn->setVisible(detail);
    m_ui.cmdClose->setVisible(!detail);
    m_ui.cmdCopy->setVisible(!detail);
    m_ui.cmdHelp->setVisible(!detail);
    if (detail)
        m_ui.cmdDetail->hide();
}

void frmPrint::fitToReport()
{
    // Big enough for the whole report, as far as the work area allows: a
    // window of the designed size would show a few rows of a long statement.
    // A window the student enlarged keeps its size.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    QWidget* outer = frame ? static_cast<QWidget*>(frame) : this;
    if (outer->isMaximized())
        return;
    layout()->activate();
    ReportGrid* grid = m_ui.vsFlex;
    QTableView* body = grid->view();
    int rowsHeight = 0;
    for (int r = 0; r < body->model()->rowCount(); ++r) {
        if (!body->isRowHidden(r))
            rowsHeight += body->rowHeight(r);
    }
    const QSize shown(grid->width(), body->viewport()->height());
    const QSize content(std::max(grid->widthForColumns(m_report.GridColumnCount),
                            outer->minimumSizeHint().width() - outer->width() + grid->width()),
        rowsHeight);
    QSize room(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (frame && frame->mdiArea()) {
        const QSize area = frame->mdiArea()->viewport()->size();
        room = QSize(area.width() - frame->x(), area.height() - frame->y());
    }
    const QSize wanted = sizeToShow(outer->size(), shown, content, room);
    if (wanted != outer->size())
        outer->resize(wanted);
}

void frmPrint::cmdPrint_Click()
{
    m_ui.tstLabel->clear();
    m_ui.cpyFrame->hide();
    const OutputHooks& hooks = m_shell.installed<OutputHooks>();
    if (hooks.print)
        hooks.print(*this);
    else
        printReport();
}

void frmPrint::printReport()
{
    std::unique_ptr<QPrinter> printer = windowPrinting().choosePrinter(m_shell.mainWindow());
    if (printer) {
        m_ui.cmdClose->setEnabled(false);
        m_ui.cmdPrint->setEnabled(false);
        const WaitCursor wait;
        const CompanyData& company = m_shell.company();
        printReportTable(
            m_report, m_shell.printFont(), { clock().today(), company.UserName, company.ProblemName }, *printer);
    }
    m_ui.cmdClose->setEnabled(true);
    m_ui.cmdPrint->setEnabled(true);
    m_ui.vsFlex->setFocus();
}

void frmPrint::printFromMenu()
{
    m_ui.tstLabel->setText(u"1"_s);
    cmdPrint_Click();
}

void frmPrint::cmdCopy_Click()
{
    const OutputHooks& hooks = m_shell.installed<OutputHooks>();
    if (hooks.copy) {
        hooks.copy(*this);
        return;
    }
    m_ui.cpyFrame->show();
    m_ui.optformat0->setFocus();
}

void frmPrint::cmdCpyOk_Click()
{
    if (m_ui.optformat0->isChecked())
        CopyReportAsTable();
    else
        CopyReportAsText();
    // The focus goes back to the report before the frame that holds it is
    // hidden: hiding it first would hand the focus on to whatever control
    // comes next in the main window, another work window's if there is one.
    m_ui.vsFlex->setFocus();
    m_ui.cpyFrame->hide();
}

void frmPrint::cmdCpyCancel_Click()
{
    m_ui.vsFlex->setFocus();
    m_ui.cpyFrame->hide();
}

void frmPrint::cmdCpyHelp_Click()
{
    ShowHelp(CopyHelpContext);
}

void frmPrint::CopyReportAsTable()
{
    const ReportCopy copy = corvana::CopyReportAsTable(m_report, m_shell.company().UserName);
    putOnClipboard(copy.text, copy.message);
}

void frmPrint::CopyReportAsText()
{
    const ReportCopy copy = corvana::CopyReportAsText(m_report);
    putOnClipboard(copy.text, copy.message);
}

void frmPrint::putOnClipboard(const QString& text, const QString& message)
{
    {
        const WaitCursor wait;
        clipboard().setText(text);
    }
    m_shell.message(message, MsgIcon::Warning);
}

bool frmPrint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui.vsFlex && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool in = event->type() == QEvent::FocusIn;
        m_shell.setControlEnabled(controls::MainForm::itmPaste, !in);
        if (in) {
            m_shell.setControlEnabled(controls::MainForm::itmCopyNorm, false);
            m_shell.setControlEnabled(controls::MainForm::itmCut, false);
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

void frmPrint::cmdDetail_Click()
{
    const ReportResult result = showDetail(m_report, m_ui.vsFlex->firstVisibleRow());
    if (result.end == ReportEnd::Shown)
        showReport();
}

void frmPrint::cmdReturn_Click()
{
    const ReportResult result = returnFromDetail(m_report, m_registry);
    if (result.end == ReportEnd::Close) {
        finishBuild(result);
        return;
    }
    showReport();
}

void frmPrint::cmdHelp_Click()
{
    m_ui.cpyFrame->hide();
    showHelp();
    m_ui.vsFlex->setFocus();
}

void frmPrint::cmdClose_Click()
{
    unload();
}

void frmPrint::cmdSetup_Click()
{
    ShowPrintSetup(m_shell.printFont());
}

bool frmPrint::queryUnload()
{
    m_ui.cpyFrame->hide();
    forgetDrilldown(m_report);
    showDetailButtons();
    if (m_keepOptionDialogs)
        return true;
    for (const QLatin1String dialog : { windows::frmJReport, windows::frmSelInv, windows::frmSched })
        m_shell.closeWindow(dialog);
    return true;
}

void frmPrint::closeEvent(QCloseEvent* event)
{
    ChildWindow::closeEvent(event);
    if (event->isAccepted())
        m_shell.setControlEnabled(controls::MainForm::itmPrint, false);
}

} // namespace corvana
