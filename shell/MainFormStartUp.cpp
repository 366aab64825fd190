// The main window's start-up, its first activation (the splash window), its
// size and place on the screen, and the small windows of its own (about text,
// problem instructions, the two hint windows) and their places.
#include "core/Names.h"
#include "core/ProgramFiles.h"
#include "core/Services.h"
#include "data/Defaults.h"
#include "data/FixedText.h"
#include "platform/SpreadGrid.h"
#include "platform/Twips.h"
#include "shell/DataFileCommands.h"
#include "shell/MainForm.h"
#include "shell/ToolBarIcons.h"
#include "shell/WindowRegistry.h"
#include "shell/frmAbout.h"
#include "shell/frmBrowinfo.h"
#include "shell/frmCopyr.h"
#include "shell/frmFilMsg.h"
#include "shell/frmQcard.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

namespace corvana
{

namespace
{

namespace ctl = controls::MainForm;

// The version, a blank and the authors.
const QString ProductTitle = QStringLiteral("Corvana 4.0 The Corvana developers");

} // namespace

QString programFolderOf(const QString& programDir)
{
    // An installed program keeps its other files apart from the program files.
    QString folder = programFilesFolder(programDir);
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        folder.chop(1);
    return folder;
}

QString splashPicturePath(const QString& programFolder)
{
    return programFolder + QStringLiteral("/Corvana_Splash.png");
}

void MainForm::registerOwnWindows()
{
    WindowSpec splash;
    splash.name = windows::frmAbout;
    splash.kind = WindowKind::TopLevel;
    splash.factory = [this](QWidget* parent) {
        auto* window = new frmAbout(m_state.run.AppTitle, splashPicturePath(m_state.run.ProgramFolder), parent);
        connect(window, &frmAbout::released, this, &MainForm::restoreWorkspaceBackground);
        return window;
    };
    splash.commands.closeAllAfter = windows::frmPost;
    m_registry->registerWindow(splash);
    m_registry->registerWindow(
        windows::frmCopyr, [this](QWidget* parent) { return new frmCopyr(m_state.run, parent); }, WindowKind::TopLevel);
    m_registry->registerWindow(
        windows::frmQcard, [this](QWidget* parent) { return new frmQcard(m_state.company, parent); },
        WindowKind::TopLevel);
    WindowSpec browserHint;
    browserHint.name = windows::frmBrowinfo;
    browserHint.factory = [](QWidget*) { return new frmBrowinfo; };
    browserHint.commands.closeAllAfter = CloseAllFirst;
    m_registry->registerWindow(browserHint);
    m_registry->registerWindow(windows::frmFilMsg, [](QWidget*) { return new frmFilMsg; });

    // Frames of the two hint windows, and the places of these and of the
    // problem instructions, set when they load.
    connect(m_registry, &WindowRegistry::windowLoaded, this, [this](const QString& name) {
        if (QMdiSubWindow* frame = m_registry->frameOf(name)) {
            if (name == windows::frmFilMsg) {
                frame->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
                frame->adjustSize();
            } else if (name == windows::frmBrowinfo) {
                frame->setWindowFlags(
                    Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
                frame->setWindowTitle(frame->widget()->windowTitle());
                frame->adjustSize();
                frame->setFixedSize(frame->size());
            }
        }
        placeWindow(name);
    });
}

void MainForm::placeWindow(const QString& name)
{
    if (name == windows::frmQcard) {
        if (auto* card = qobject_cast<frmQcard*>(m_registry->find(name)))
            card->placeIn(workArea());
        return;
    }
    QMdiSubWindow* frame = m_registry->frameOf(name);
    if (!frame)
        return;
    const QSize area = m_mdi->viewport()->size();
    if (name == windows::frmFilMsg) {
        // At the top right of the workspace, beside the Open dialog.
        frame->move(qMax(0, area.width() - frame->width()), 0);
    } else if (name == windows::frmBrowinfo) {
        // Toward the lower right, kept inside the workspace.
        frame->move(qMax(0, area.width() - frame->width() - twipsToPixels(100)),
            qMax(0, area.height() - frame->height() - twipsToPixels(1980)));
    }
}

void MainForm::readAboutText()
{
    m_state.run.AboutLines = readAboutLines(m_state.run.ProgramFolder + QStringLiteral("/about.txt"));
}

void MainForm::startUp(const QString& commandLine, const QString& programFolder)
{
    RunState& run = m_state.run;
    CompanyData& company = m_state.company;
    // 1
    const QString separator = localeService().dateSeparator();
    run.DateSeparator = trimBlanks(separator).isEmpty() ? QStringLiteral("/") : separator;
    // 2, 3
    m_menus.setToolTip(ctl::toolbarExplore, QStringLiteral("Explore Pelliton system"));
    m_menus.setVisible(ctl::itmPurgePay, true);
    // 4: grey while the splash window is up.
    m_mdi->setBackground(QColor(128, 128, 128));
    // 5
    for (QLatin1String control :
        { ctl::itmPrint, ctl::ToolBarAccounts, ctl::itmAccounts, ctl::itmSystemSetup, ctl::ToolBarCustom })
        m_menus.setEnabled(control, false);
    // 6 to 8
    const QString programDir = programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    const QString folder = programFolderOf(programDir);
    run.ProgramFileFolder = programDir;
#ifdef Q_OS_WIN
    const QString programFile = programDir + QStringLiteral("/corvana.exe");
#else
    const QString programFile = programDir + QStringLiteral("/corvana");
#endif
    const QFileInfo programInfo(programFile);
    run.ProgramFileDate.clear();
    // The date alone, in the system's short date form.
    if (programInfo.exists())
        run.ProgramFileDate = QLocale::system().toString(programInfo.lastModified().date(), QLocale::ShortFormat);
    run.ProgramFolder = folder;
    // 9
    m_dialog.InitDir = trimBlanks(run.ProgramFolder);
    // 10
    m_menus.setVisible(ctl::itmSummary, true);
    // 11: the help pages lie in the program folder's help folder (the help service looks there).
    // 12
    run.AppTitle = ProductTitle;
    SpreadGrid::setMessageCaption(run.AppTitle);
    // 13
    readAboutText();
    // 14, 15
    m_menus[ctl::itmAboutCorvana].caption = QStringLiteral("&About ") + run.AppTitle;
    m_menus.setToolTip(ctl::ToolBarOpen, QStringLiteral("Open an accounting file"));
    m_menus.setToolTip(ctl::ToolBarExit, QStringLiteral("End accounting system"));
    applyMenuState();
    // 16: the splash window loads now, hidden.
    if (QWidget* splash = m_registry->load(windows::frmAbout))
        splash->setWindowTitle(run.AppTitle);
    // 17 to 21
    SetDefaultTaxTables(company);
    // The print font is chosen when first used (printFont()).
    run.NeedsSaveAs = -1;
    ClearAllData(company, run);
    setMainCaption();
    run.DaysInMonth = { 0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    // The private temporary folder is made now, so a problem file named on
    // the command line gets its instruction page copied like one opened later.
    run.TempFolder = fileHost().tempFolder();
    // 22
    bool openedFromCommandLine = false;
    if (!trimBlanks(commandLine).isEmpty()) {
        // The Problem Instructions window is not on the first screen: it is
        // built after the main window's first paint (paintedFirst).
        m_startingUp = true;
        // A name relative to the folder the program was started in keeps
        // naming that file after the Open dialog's "Home" has changed the
        // current folder, for Save and the checker alike.
        QString path
            = QFileInfo(commandLine).isRelative() ? QDir::current().absoluteFilePath(commandLine) : commandLine;
        const DataFileOpenResult result = OpenDataFile(company, run, path, hooks());
        run.StartupCommandLine = commandLine;
        // Save then writes back to the file the program was started with.
        openedFromCommandLine = result == DataFileOpenResult::Opened;
        m_startingUp = false;
        if (openedFromCommandLine)
            m_dialog.FileName = run.DataFilePath;
    }
    // 23
    for (QLatin1String control : { ctl::itmDepAdj, ctl::itmPayrollTax, ctl::itmCurrentPay })
        m_menus.setEnabled(control, false);
    // 24, 25: a file named on the command line names its student and file in
    // the caption at once, as File > Open does; the title alone would leave
    // the student unsure which file is open until the first save.
    if (openedFromCommandLine)
        SetMainCaption(run, m_menus);
    else
        m_menus.mainCaption = run.AppTitle;
    updateMenus();
}

void MainForm::activated()
{
    // An activation that arrives once the program has been told to end (its
    // window already closed) brings up no splash window.
    if (m_shutDownAccepted)
        return;
    if (m_activations < 2)
        ++m_activations;
    if (m_activations == 1) {
        if (!isVisible()) {
            m_registry->show(windows::frmAbout);
        } else {
            // On the screen after the main window: loaded now (so that
            // closing it before then keeps it away), shown once the main
            // window has been painted.
            m_registry->load(windows::frmAbout);
            m_splashAfterFirstPaint = true;
            if (m_painted)
                QTimer::singleShot(0, this, &MainForm::paintedFirst);
        }
    } else {
        m_splashAfterFirstPaint = false;
        m_registry->close(windows::frmAbout);
    }
}

void MainForm::restoreWorkspaceBackground()
{
    m_mdi->setBackground(m_mdi->palette().brush(QPalette::Dark));
}

void MainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activated();
}

QSize MainForm::normalSize(const QSize& available)
{
    // Wide enough that the widest work window (the payroll page's grid, with
    // every deduction column) shows whole on a 1280-pixel screen.
    return QSize(1280, 800).boundedTo(available - WindowDecoration);
}

void MainForm::fitToScreen()
{
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where)
        return;
    const QRect available = where->availableGeometry();
    const QSize decoration = WindowDecoration;
    const QSize size = normalSize(available.size());
    resize(size);
    move(available.topLeft()
        + QPoint((available.width() - size.width() - decoration.width()) / 2,
            (available.height() - size.height() - decoration.height()) / 2));
}

QRect MainForm::workArea() const
{
    return QRect(m_mdi->mapToGlobal(QPoint(0, 0)), m_mdi->size());
}

void MainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The windows of a file opened at start-up were placed before the main
    // window was on the screen; they go to their places in its work area now.
    if (!event->spontaneous()) {
        for (QLatin1String name : { windows::frmQcard, windows::frmBrowinfo })
            placeWindow(name);
    }
}

void MainForm::paintedFirst()
{
    if (m_splashAfterFirstPaint) {
        m_splashAfterFirstPaint = false;
        // Not when it was closed meanwhile (a later activation, the program ending).
        if (!m_shutDownAccepted && m_registry->isLoaded(windows::frmAbout))
            m_registry->show(windows::frmAbout);
    }
    if (!m_instructionsAfterFirstPaint)
        return;
    m_instructionsAfterFirstPaint = false;
    // The start-up is over: the window is shown as the Help menu shows it.
    if (!m_state.company.ProblemText.isEmpty()) {
        if (QWidget* w = m_registry->show(windows::frmQcard))
            w->showNormal();
    }
}

void MainForm::ShowAboutOnce()
{
    RunState& run = m_state.run;
    if (trimBlanks(run.StartupCommandLine).isEmpty())
        m_registry->show(windows::frmCopyr);
    run.StartupCommandLine.clear();
}

} // namespace corvana
