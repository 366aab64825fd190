// The checker's main window and its start.
#include "checker/frmMDI.h"

#include "checker/CheckerFiles.h"
#include "checker/CheckerIcon.h"
#include "checker/CheckerPassword.h"
#include "checker/CheckerShell.h"
#include "checker/frmPrint.h"
#include "checker/frmabout.h"
#include "core/Names.h"
#include "core/Services.h"
#include "platform/WindowFit.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

namespace corvana::dorvel
{

// The frame starts with a white area. A normal start greys it in Form_Activate.
frmMDI::frmMDI(CheckerRunState& run, QWidget* parent)
    : QMainWindow(parent)
    , m_run(run)
{
    setObjectName(windows::frmMDI);
    // Every window of the checker takes its picture from here.
    setWindowIcon(checkerIcon());
    m_area = new QMdiArea(this);
    m_area->setBackground(Qt::white);
    // With history order, closing a child activates the one active just before it.
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    new WorkAreaFit(m_area);
    setCentralWidget(m_area);
    setWindowTitle(QString::fromUtf16(AppTitle) + QStringLiteral(" (Solution Checking Software)"));
}

// Trailing separators are stripped but one character is kept, so "/" stays "/" and "C:/prog//"
// becomes "C:/prog". Relative paths then resolve against the program folder.
void frmMDI::Form_Load(const QString& programFolder)
{
    QString folder = programFolder;
    while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\')))
        folder.chop(1);
    m_run.ProgramFolder = folder;
    m_run.ProgramFolderWritable = folderWritable(folder);
    m_run.KeyFolder = folder;
    QDir::setCurrent(folder);
    setWindowTitle(QString::fromUtf16(AppTitle) + QStringLiteral(" (Solution Checking Software)"));
}

void frmMDI::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The zero timer runs Form_Activate only after the frame has finished showing; m_activated
    // keeps it to the first show.
    if (!m_activated)
        QTimer::singleShot(0, this, &frmMDI::Form_Activate);
}

void frmMDI::Form_Activate()
{
    if (m_activated)
        return;
    m_activated = true;
    const CheckerCommandLine line = parseCheckerCommandLine(m_run.commandLine);
    switch (line.start) {
    case CheckerCommandLine::Start::Normal: {
        m_area->setBackground(QColor(128, 128, 128));
        // Continue on the opening window runs m_normalStart, and does nothing while it is unset.
        auto* about = new frmabout([this] {
            if (m_normalStart)
                m_normalStart(*this);
        });
        // Borderless, at its own size, with its picture and text.
        QMdiSubWindow* sub = showChild(about);
        // setWindowFlags hides the sub-window, so it is resized and shown again afterwards.
        sub->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
        sub->adjustSize();
        sub->show();
        m_area->setActiveSubWindow(sub);
        centreActiveChild();
        break;
    }
    case CheckerCommandLine::Start::EmptyFrame:
        break;
    // A key that is not usable ends the checker after one message. An incompatible key gets an
    // information icon and any other failure a warning.
    case CheckerCommandLine::Start::Check: {
        m_run.request = CheckRequest();
        m_run.key = LoadAnswerKey(
            line.keyText, commandLineKeyFolder(line.keyText, m_run.ProgramFolder, m_run.UserFolder), clock().today());
        if (!m_run.key.usable()) {
            const bool incompatible = m_run.key.outcome == AnswerKey::Outcome::Incompatible;
            // A key that is not there: the message says where it was looked for.
            const bool missing
                = m_run.key.outcome == AnswerKey::Outcome::Failed && m_run.key.error == FileNotFoundError;
            showMessage(QString::fromUtf16(AppTitle),
                missing ? commandLineKeyNotFoundMessage(
                    commandLineKeyPaths(line.keyText, m_run.ProgramFolder, m_run.UserFolder))
                        : m_run.key.message(),
                incompatible ? MsgIcon::Information : MsgIcon::Warning);
            endChecker();
            return;
        }
        m_run.request.files = { CheckFile { line.studentText, true } };
        m_run.request.detailWanted = true;
        m_run.request.singleFileMode = true;
        showReportWindow(true);
        break;
    }
    }
}

// Both the window and its frame are deleted on close, so closing a child frees both.
QMdiSubWindow* frmMDI::showChild(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = m_area->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->adjustSize();
    window->show();
    m_area->setActiveSubWindow(sub);
    centreActiveChild();
    return sub;
}

frmPrint* frmMDI::showReportWindow(bool fromCommandLine)
{
    auto* report = new frmPrint(m_run);
    if (fromCommandLine) {
        report->ui().cmdClose->hide();
        report->ui().cmdHelp->hide();
    }
    // Form_Load runs before the window is added and shown.
    report->Form_Load();
    showChild(report);
    // Wide enough for the report's columns, as tall as most of the frame allows.
    report->fitToReport();
    return report;
}

// Found by object name among all descendants; null when there is none.
frmabout* frmMDI::aboutWindow() const
{
    return findChild<frmabout*>(windows::frmabout);
}

frmPrint* frmMDI::reportWindow() const
{
    return findChild<frmPrint*>(windows::frmPrint);
}

void frmMDI::centreActiveChild()
{
    QMdiSubWindow* sub = m_area->activeSubWindow();
    // A maximised window fills the area and keeps the place it is restored to.
    if (!sub || sub->isMaximized() || sub->isMinimized())
        return;
    const QSize client = m_area->viewport()->size();
    // The position is clamped at 0, so a child larger than the area sits at the top left. A
    // 400×300 child in an 800×600 area goes to (200,150), and a 900-wide child goes to x=0.
    sub->move(std::max(0, (client.width() - sub->width()) / 2), std::max(0, (client.height() - sub->height()) / 2));
}

void frmMDI::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    centreActiveChild();
}

void frmMDI::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // Closing the frame ends the checker.
    endChecker();
}

} // namespace corvana::dorvel
