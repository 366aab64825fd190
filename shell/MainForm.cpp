// The main window: menus, tool bar, start-up, shut-down and the commands that
// open the work windows.
#include "shell/MainForm.h"

#include "core/GridAccess.h"
#include "core/Names.h"
#include "core/ProgramFiles.h"
#include "core/Services.h"
#include "data/DataFile.h"
#include "data/Defaults.h"
#include "data/FileErrors.h"
#include "data/FixedText.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"
#include "shell/EditCommands.h"
#include "shell/OutsidePrograms.h"
#include "shell/Subsystems.h"
#include "shell/ToolBarIcons.h"
#include "shell/WindowRegistry.h"
#include "shell/frmAbout.h"
#include "shell/frmBrowinfo.h"
#include "shell/frmCopyr.h"
#include "shell/frmFilMsg.h"
#include "shell/frmQcard.h"
#include "shell/frmUser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>

#include <optional>

namespace corvana
{

namespace
{

namespace ctl = controls::MainForm;

// The version, a blank and the authors.
const QString ProductTitle = QStringLiteral("Corvana 4.0 The Corvana developers");

// Close All Windows, in its order; File > Print is switched off after the first group.
const QStringList CloseAllFirst { windows::frmBrowinfo, windows::frmTrans, windows::frmAcctMaint, windows::frmRepBut,
    windows::frmGraph };
const QStringList CloseAllThen { windows::frmPrint, windows::frmW2, windows::frmState, windows::frmSched,
    windows::frmRatio, windows::frmJReport, windows::frmSelInv, windows::frmTools, windows::frmGRIt, windows::frmCheck,
    windows::frmPost, windows::frmAbout, windows::frmDrills, windows::frmSysSetup, windows::frmOTrans,
    windows::frmTrSum };

// What Customize Accounting System closes before it opens.
const QStringList SystemSetupCloses { windows::frmTrans, windows::frmAcctMaint, windows::frmRepBut, windows::frmGraph,
    windows::frmPrint, windows::frmW2, windows::frmState, windows::frmSched, windows::frmRatio, windows::frmJReport,
    windows::frmSelInv, windows::frmTools, windows::frmGRIt, windows::frmCheck, windows::frmDrills, windows::frmOTrans,
    windows::frmPost };

constexpr int HelpContents = 5;

bool isToolBarButton(const QString& name)
{
    return toolBarButtonNames().contains(name);
}

} // namespace

// The main window as the file commands and the data file see it.
class MainForm::Host : public FileCommandHost, public DataFileHost
{
public:
    explicit Host(MainForm& form)
        : m_form(form)
    {
    }
    void closeAllWindows() override { m_form.closeAllWindows(); }
    bool closeAskingWindows() override
    {
        for (const QString& name : m_form.m_registry->loadedAskingNames()) {
            if (!m_form.m_registry->close(name))
                return false;
        }
        return true;
    }
    void userNamePrompt() override { m_form.userNamePrompt(); }
    void showWindow(const QString& name) override
    {
        if (name == windows::frmQcard) {
            if (QWidget* w = m_form.m_registry->show(name))
                w->showNormal();
            return;
        }
        m_form.m_registry->show(name);
    }
    void closeWindow(const QString& name) override { m_form.m_registry->close(name); }
    void menusChanged() override { m_form.applyMenuState(); }
    void setWaitCursor(bool on) override
    {
        if (on && !m_busy)
            m_busy.emplace();
        else if (!on)
            m_busy.reset();
    }
    void openDataFile(QString& path) override { OpenDataFile(m_form.m_state.company, m_form.m_state.run, path, *this); }
    void saveDataFile(QString& path) override { SaveDataFile(m_form.m_state.company, m_form.m_state.run, path, *this); }
    void endProgram() override { m_form.close(); }

    // DataFileHost
    void setBusy(bool busy) override { setWaitCursor(busy); }
    void closeFileHint() override { closeWindow(windows::frmFilMsg); }
    void closeProblemInstructions() override { closeWindow(windows::frmQcard); }
    void closeExplorer() override { closeWindow(windows::frmExplore); }
    void closeAccountMaintenance() override { closeWindow(windows::frmAcctMaint); }
    bool promptUserName(RunState& run, QString& name) override
    {
        m_form.m_state.company.UserName = name;
        run.ReportCode = -1;
        m_form.userNamePrompt();
        if (run.ReportCode == -1)
            return false;
        name = m_form.m_state.company.UserName;
        return true;
    }
    void enableSaveAs() override
    {
        m_form.m_menus.setEnabled(ctl::itmSaveAs, true);
        m_form.m_menus.setEnabled(ctl::ToolBarSaveAs, true);
        m_form.applyMenuState();
    }
    void applyPayrollOnly(bool payrollOnly) override
    {
        MenuState& menus = m_form.m_menus;
        menus[ctl::toolBarTrans].caption = payrollOnly ? QStringLiteral("Payroll") : QStringLiteral("Other");
        menus[ctl::itmOTrans].caption
            = payrollOnly ? QStringLiteral("Payroll Transactions") : QStringLiteral("Other &Activities");
        for (QLatin1String control : { ctl::toolbarExplore, ctl::toolbarBrowser, ctl::itmExplore })
            menus.setVisible(control, !payrollOnly);
        m_form.applyMenuState();
    }
    void updateMenus() override { m_form.updateMenus(); }
    void setMainCaption() override { m_form.setMainCaption(); }
    void showProblemInstructions() override { showWindow(windows::frmQcard); }
    void showBrowserHint() override { m_form.m_registry->show(windows::frmBrowinfo); }

private:
    MainForm& m_form;
    std::optional<WaitCursor> m_busy;
};

MainForm::MainForm(AppState& state, QWidget* parent)
    : QMainWindow(parent)
    , m_state(state)
    , m_mdi(new QMdiArea(this))
    , m_registry(new WindowRegistry(m_mdi, this, this))
    , m_menus(designMenuState())
    , m_host(std::make_unique<Host>(*this))
{
    setObjectName(windows::MainForm);
    setCentralWidget(m_mdi);
    m_mdi->setObjectName(ctl::mdiArea);
    // A window brought up opens in its own state: left to itself, the work
    // area would maximise it after a maximised one, and the window's own
    // placing would then squeeze it, still maximised, into a small box.
    m_mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    m_menus.mainCaption = m_state.run.AppTitle;
    // Set before any window is made: every window of the program carries it.
    setWindowIcon(programIcon());
    fitToScreen();
    // The access keys of the active child window's buttons come before the menu bar's.
    qApp->installEventFilter(this);

    buildMenus();
    buildToolBar();
    registerOwnWindows();
    m_fileCommands = std::make_unique<FileCommands>(m_state, m_menus, m_dialog, *m_host);

    fontDialog = [](PrintFont& font, QWidget* parent) {
        bool ok = false;
        QFont start(font.name);
        if (font.size > 0)
            start.setPointSizeF(font.size);
        start.setBold(font.bold);
        start.setItalic(font.italic);
        const QFont chosen = QFontDialog::getFont(&ok, start, parent, QStringLiteral("Font"));
        if (!ok)
            return false;
        font.name = chosen.family();
        font.size = chosen.pointSizeF();
        font.bold = chosen.bold();
        font.italic = chosen.italic();
        return true;
    };

    connect(m_registry, &WindowRegistry::windowClosed, this, [this](const QString& name) {
        if (name == windows::frmAbout)
            restoreWorkspaceBackground();
    });
    applyMenuState();

    installSubsystems(*this);
}

MainForm::~MainForm()
{
    // The windows go with the main window; the registry must not report them.
    m_registry->blockSignals(true);
    // Hidden while still whole: the focus leaves the work windows now, and
    // what their controls do as it leaves may still ask the shell.
    hide();
    if (m_userDialog)
        delete m_userDialog.data();
}

QAction* MainForm::addItem(QMenu* menu, const QString& name, void (MainForm::*slot)(), const QString& shortcut)
{
    auto* action = new QAction(m_menus.at(name).caption, this);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    if (slot)
        connect(action, &QAction::triggered, this, slot);
    menu->addAction(action);
    m_actions.insert(name, action);
    return action;
}

void MainForm::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto addMenu = [this, bar](const QString& name) {
        QMenu* menu = bar->addMenu(m_menus.at(name).caption);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        m_actions.insert(name, menu->menuAction());
        return menu;
    };

    QMenu* file = addMenu(ctl::mnuFile);
    addItem(file, ctl::itmNew, &MainForm::fileNew, QStringLiteral("Ctrl+N"));
    addItem(file, ctl::itmOpen, &MainForm::fileOpen, QStringLiteral("Ctrl+O"));
    addItem(file, ctl::itmClose, &MainForm::fileClose, QStringLiteral("Ctrl+W"));
    addItem(file, ctl::itmSave, &MainForm::fileSave, QStringLiteral("Ctrl+S"));
    addItem(file, ctl::itmSaveAs, &MainForm::fileSaveAs);
    file->addSeparator();
    addItem(file, ctl::itmPrint, &MainForm::filePrint, QStringLiteral("Ctrl+P"));
    addItem(file, ctl::itmPrintSetup, &MainForm::filePrintSetup);
    addItem(file, ctl::itmFont, &MainForm::fileFont);
    file->addSeparator();
    addItem(file, ctl::itmExit, &MainForm::fileExit);

    QMenu* edit = addMenu(ctl::mnuEdit);
    addItem(edit, ctl::itmCut, &MainForm::editCut, QStringLiteral("Ctrl+X"));
    addItem(edit, ctl::itmCopyNorm, &MainForm::editCopy, QStringLiteral("Ctrl+C"));
    addItem(edit, ctl::itmPaste, &MainForm::editPaste, QStringLiteral("Ctrl+V"));
    edit->addSeparator();
    addItem(edit, ctl::itmFind, &MainForm::editFind, QStringLiteral("Ctrl+F"));
    addItem(edit, ctl::itmFindNext, &MainForm::editFindNext, QStringLiteral("Ctrl+G"));
    connect(edit, &QMenu::aboutToShow, this, &MainForm::editMenuOpened);

    QMenu* data = addMenu(ctl::mnuData);
    addItem(data, ctl::itmDrills, &MainForm::openDrills);
    data->addSeparator();
    addItem(data, ctl::itmSystemSetup, &MainForm::openSystemSetup);
    data->addSeparator();
    addItem(data, ctl::itmTools, &MainForm::openTools);
    data->addSeparator();
    addItem(data, ctl::itmAccounts, &MainForm::openAccounts, QStringLiteral("Ctrl+A"));
    data->addSeparator();
    addItem(data, ctl::itmJournalEntries, &MainForm::openJournal, QStringLiteral("Ctrl+J"));
    addItem(data, ctl::itmOTrans, &MainForm::openOtherActivities);

    // The period-end commands are connected by their subsystem (installPeriodEnd).
    QMenu* options = addMenu(ctl::mnuOptions);
    addItem(options, ctl::itmDepAdj, nullptr);
    addItem(options, ctl::itmCurrentPay, nullptr);
    addItem(options, ctl::itmPayrollTax, nullptr);
    options->addSeparator();
    addItem(options, ctl::itmClosingEntries, nullptr);
    options->addSeparator();
    addItem(options, ctl::itmPurgeJournalEntries, nullptr);
    addItem(options, ctl::ItmPurgeInvoice, nullptr);
    addItem(options, ctl::itmPurgePay, nullptr);
    options->addSeparator();
    addItem(options, ctl::itmCalculator, &MainForm::runCalculator);
    addItem(options, ctl::itmCheck, &MainForm::runChecker);

    QMenu* reports = addMenu(ctl::mnuReports);
    addItem(reports, ctl::itmReports, &MainForm::openReports, QStringLiteral("Ctrl+R"));
    addItem(reports, ctl::itmGraph, &MainForm::openGraphs);
    addItem(reports, ctl::itmExplore, &MainForm::openExplorer);

    QMenu* internet = addMenu(ctl::mnuInternet);
    addItem(internet, ctl::itmBrowser, &MainForm::openBrowser);

    m_windowMenu = addMenu(ctl::mnuWindow);
    addItem(m_windowMenu, ctl::itmCloseAllWindows, &MainForm::closeAllWindows);
    connect(m_windowMenu, &QMenu::aboutToShow, this, &MainForm::rebuildWindowMenu);

    QMenu* helpMenu = addMenu(ctl::mnuHelp);
    addItem(helpMenu, ctl::itmHelpContents, &MainForm::helpContents, QStringLiteral("Ctrl+H"));
    helpMenu->addSeparator();
    addItem(helpMenu, ctl::itmProbInstructions, &MainForm::problemInstructions);
    helpMenu->addSeparator();
    addItem(helpMenu, ctl::itmAboutCorvana, &MainForm::ShowAboutOnce);
    QAction* tips = addItem(helpMenu, ctl::itmToolTips, nullptr);
    tips->setCheckable(true);
    tips->setChecked(true);
    connect(tips, &QAction::toggled, this, &MainForm::toggleToolTips);
    QAction* summary = addItem(helpMenu, ctl::itmSummary, nullptr);
    summary->setCheckable(true);
    connect(summary, &QAction::toggled, this, &MainForm::toggleSummary);
}

QAction* MainForm::addButton(const QString& name, void (MainForm::*slot)())
{
    const ControlState& design = m_menus.at(name);
    auto* action = new QAction(toolBarIcon(name), design.caption, this);
    action->setObjectName(name);
    action->setToolTip(design.toolTip);
    if (slot)
        connect(action, &QAction::triggered, this, slot);
    m_toolBar->addAction(action);
    m_actions.insert(name, action);
    setUpButton(action);
    return action;
}

void MainForm::setUpButton(QAction* action)
{
    QWidget* button = m_toolBar->widgetForAction(action);
    if (!button)
        return;
    const QString name = action->objectName();
    button->setObjectName(name + QStringLiteral("Button"));
    button->setFixedSize(twipsToPixels(m_menus.at(name).width) + 10, twipsToPixels(855));
    QFont caption(QStringLiteral("Serif"));
    caption.setStyleHint(QFont::Serif);
    caption.setPointSizeF(name == ctl::ToolBarSaveAs || name == ctl::toolbarBrowser ? 6.75 : 8.25);
    button->setFont(caption);
    button->installEventFilter(this);
}

void MainForm::buildToolBar()
{
    m_toolBar = addToolBar(ctl::Picture1);
    m_toolBar->setObjectName(ctl::Picture1);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->setIconSize(QSize(28, 28));
    m_toolBar->toggleViewAction()->setEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    addButton(ctl::ToolBarOpen, &MainForm::fileOpen);
    addButton(ctl::ToolBarSave, &MainForm::toolBarSave);
    addButton(ctl::ToolBarSaveAs, &MainForm::toolBarSaveAs);
    addButton(ctl::ToolBarExit, &MainForm::fileExit);
    addButton(ctl::ToolBarDrill, &MainForm::openDrills);
    addButton(ctl::ToolBarCustom, &MainForm::openSystemSetup);
    addButton(ctl::ToolBarTools, &MainForm::openTools);
    addButton(ctl::ToolBarAccounts, &MainForm::openAccounts);
    addButton(ctl::ToolBarJournal, &MainForm::openJournal);
    addButton(ctl::toolBarTrans, &MainForm::openOtherActivities);
    addButton(ctl::ToolBarCalc, &MainForm::runCalculator);
    addButton(ctl::ToolBarReport, &MainForm::openReports);
    addButton(ctl::ToolBarGraph, &MainForm::openGraphs);
    addButton(ctl::toolbarExplore, &MainForm::openExplorer);
    addButton(ctl::toolbarBrowser, &MainForm::openBrowser);
    addButton(ctl::toolBarDorvel, &MainForm::runChecker);
}

void MainForm::registerOwnWindows()
{
    m_registry->registerWindow(
        windows::frmAbout,
        [this](QWidget* parent) {
            auto* splash = new frmAbout(
                m_state.run.AppTitle, m_state.run.ProgramFolder + QStringLiteral("/Corvana_Splash.png"), parent);
            connect(splash, &frmAbout::released, this, &MainForm::restoreWorkspaceBackground);
            return splash;
        },
        WindowKind::TopLevel);
    m_registry->registerWindow(
        windows::frmCopyr, [this](QWidget* parent) { return new frmCopyr(m_state.run, parent); }, WindowKind::TopLevel);
    m_registry->registerWindow(
        windows::frmQcard, [this](QWidget* parent) { return new frmQcard(m_state.company, parent); },
        WindowKind::TopLevel);
    m_registry->registerWindow(windows::frmBrowinfo, [](QWidget*) { return new frmBrowinfo; });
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

DataFileHost& MainForm::hooks()
{
    return *m_host;
}

QAction* MainForm::action(const QString& name) const
{
    return m_actions.value(name, nullptr);
}

void MainForm::setCommand(const QString& name, std::function<void()> command)
{
    if (QAction* a = action(name))
        connect(a, &QAction::triggered, this, [command = std::move(command)] { command(); });
}

QStringList MainForm::actionNames() const
{
    QStringList names = m_actions.keys();
    names.sort();
    return names;
}

void MainForm::applyMenuState()
{
    ControlState& summary = m_menus[ctl::itmSummary];
    summary.checked = m_state.company.TransactionSummary;
    for (auto it = m_menus.controls.cbegin(); it != m_menus.controls.cend(); ++it) {
        QAction* a = m_actions.value(it.key(), nullptr);
        if (!a)
            continue;
        const ControlState& s = *it;
        if (!s.caption.isEmpty() && a->text() != s.caption)
            a->setText(s.caption);
        if (a->isEnabled() != s.enabled)
            a->setEnabled(s.enabled);
        if (a->isVisible() != s.visible)
            a->setVisible(s.visible);
        if (s.checkable) {
            a->setCheckable(true);
            if (a->isChecked() != s.checked) {
                const QSignalBlocker quiet(a);
                a->setChecked(s.checked);
            }
        }
        if (isToolBarButton(it.key()) && a->toolTip() != s.toolTip)
            a->setToolTip(s.toolTip);
    }
    // The buttons stand in the order of their places.
    const QStringList order = m_menus.toolBarOrder();
    QStringList current;
    for (QAction* a : m_toolBar->actions())
        current.append(a->objectName());
    if (current != order) {
        QList<QAction*> ordered;
        for (const QString& name : order)
            ordered.append(m_actions.value(name));
        for (QAction* a : ordered)
            m_toolBar->removeAction(a);
        for (QAction* a : ordered) {
            m_toolBar->addAction(a);
            setUpButton(a); // the tool bar made a new button for it
        }
    }
    if (windowTitle() != m_menus.mainCaption)
        setWindowTitle(m_menus.mainCaption);
}

void MainForm::updateMenus()
{
    UpdateMenus(m_state.company, m_state.run, m_menus);
    applyMenuState();
}

void MainForm::setMainCaption()
{
    SetMainCaption(m_state.run, m_menus);
    applyMenuState();
}

void MainForm::setControlEnabled(const QString& name, bool enabled)
{
    m_menus.setEnabled(name, enabled);
    if (QAction* a = action(name))
        a->setEnabled(enabled);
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
    // An installed program keeps its other files apart from the program files.
    QString folder = programFilesFolder(programDir);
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
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        folder.chop(1);
    run.ProgramFolder = folder;
    // 9
    m_dialog.InitDir = trimBlanks(run.ProgramFolder);
    // 10
    m_menus.setVisible(ctl::itmSummary, true);
    // 11: the help pages lie in the program folder's help folder (the help service looks there).
    // 12
    run.AppTitle = ProductTitle;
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
    SetPrinterFont(m_printFont);
    run.NeedsSaveAs = -1;
    ClearAllData(company, run);
    setMainCaption();
    run.DaysInMonth = { 0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    // The private temporary folder is made now, so a problem file named on
    // the command line gets its instruction page copied like one opened later.
    run.TempFolder = m_host->tempFolder();
    // 22
    bool openedFromCommandLine = false;
    if (!trimBlanks(commandLine).isEmpty()) {
        // A name relative to the folder the program was started in keeps
        // naming that file after the Open dialog's "Home" has changed the
        // current folder, for Save and the checker alike.
        QString path
            = QFileInfo(commandLine).isRelative() ? QDir::current().absoluteFilePath(commandLine) : commandLine;
        const DataFileOpenResult result = OpenDataFile(company, run, path, *m_host);
        run.StartupCommandLine = commandLine;
        // Save then writes back to the file the program was started with.
        openedFromCommandLine = result == DataFileOpenResult::Opened;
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
    if (m_activations < 2)
        ++m_activations;
    if (m_activations == 1)
        m_registry->show(windows::frmAbout);
    else
        m_registry->close(windows::frmAbout);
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

void MainForm::fitToScreen()
{
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where)
        return;
    const QRect available = where->availableGeometry();
    // Room for the frame the window manager puts around the window.
    const QSize decoration(16, 48);
    const QSize size = QSize(1000, 700).boundedTo(available.size() - decoration);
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

QAbstractButton* MainForm::childWindowMnemonic(QObject* receiver, const QKeyEvent* key) const
{
    if (key->modifiers() != Qt::AltModifier || key->key() == Qt::Key_Alt)
        return nullptr;
    QMdiSubWindow* frame = m_mdi->activeSubWindow();
    // The key goes to the focus widget, or to the window that hands it on.
    auto* focus = qobject_cast<QWidget*>(receiver);
    if (!focus)
        focus = QApplication::focusWidget();
    if (!frame || !frame->widget() || !focus || !frame->isAncestorOf(focus))
        return nullptr;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key->key())));
    const QList<QAbstractButton*> buttons = frame->widget()->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (button->isVisible() && button->isEnabled() && button->window() == this
            && QKeySequence::mnemonic(button->text()) == pressed)
            return button;
    }
    return nullptr;
}

bool MainForm::eventFilter(QObject* watched, QEvent* event)
{
    // An access key that a button of the active child window has (Alt+P for
    // Post) is that button's, not the menu bar's: the shortcut is overridden,
    // and the key press that follows presses the button.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        if (QAbstractButton* button = childWindowMnemonic(watched, static_cast<QKeyEvent*>(event))) {
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                button->setFocus(Qt::ShortcutFocusReason);
                button->click();
            }
            return true;
        }
    }
    // Display Tool Tips off keeps the tool-bar buttons quiet.
    if (event->type() == QEvent::ToolTip && !m_menus.at(ctl::itmToolTips).checked
        && qobject_cast<QToolButton*>(watched))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::closeEvent(QCloseEvent* event)
{
    if (m_shutDownAccepted) {
        event->accept();
        return;
    }
    if (!m_fileCommands->ShutDown()) {
        event->ignore();
        return;
    }
    m_shutDownAccepted = true;
    // What Close All Windows leaves (the explorer, the instructions, the
    // about text) goes with the program.
    for (const QString& name : m_registry->loadedNames())
        m_registry->close(name);
    event->accept();
    emit shutDown();
}

void MainForm::userNamePrompt()
{
    if (!m_userDialog)
        m_userDialog = new frmUser(m_state, this);
    m_userDialog->exec();
}

frmUser* MainForm::userDialog() const
{
    return m_userDialog.data();
}

void MainForm::closeAllWindows()
{
    m_registry->closeInOrder(CloseAllFirst);
    setControlEnabled(ctl::itmPrint, false);
    m_registry->closeInOrder(CloseAllThen);
}

void MainForm::ShowAboutOnce()
{
    RunState& run = m_state.run;
    if (trimBlanks(run.StartupCommandLine).isEmpty())
        m_registry->show(windows::frmCopyr);
    run.StartupCommandLine.clear();
}

QWidget* MainForm::activeControl() const
{
    // The current child window is the active one while the program is active;
    // it also answers while a menu or a test has the activation.
    QMdiSubWindow* frame = m_mdi->currentSubWindow();
    if (!frame || !frame->widget())
        return nullptr;
    QWidget* focus = frame->widget()->focusWidget();
    if (!focus) {
        QWidget* app = QApplication::focusWidget();
        if (app && frame->isAncestorOf(app))
            focus = app;
    }
    return focus;
}

void MainForm::rebuildWindowMenu()
{
    const QList<QAction*> items = m_windowMenu->actions();
    for (QAction* a : items) {
        if (a->objectName() != ctl::itmCloseAllWindows) {
            m_windowMenu->removeAction(a);
            a->deleteLater();
        }
    }
    const QList<QMdiSubWindow*> frames = m_mdi->subWindowList();
    bool first = true;
    for (QMdiSubWindow* frame : frames) {
        if (!frame->isVisible() || !frame->widget())
            continue;
        if (first) {
            m_windowMenu->addSeparator();
            first = false;
        }
        QAction* a = m_windowMenu->addAction(
            frame->windowTitle().isEmpty() ? frame->widget()->objectName() : frame->windowTitle());
        a->setCheckable(true);
        a->setChecked(frame == m_mdi->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, frame] {
            if (m_mdi->subWindowList().contains(frame))
                m_mdi->setActiveSubWindow(frame);
        });
    }
}

// ---- File

void MainForm::fileNew()
{
    m_fileCommands->New();
}
void MainForm::fileOpen()
{
    m_fileCommands->Open();
}
void MainForm::fileClose()
{
    m_fileCommands->Close();
}
void MainForm::fileSave()
{
    m_fileCommands->Save();
}
void MainForm::fileSaveAs()
{
    m_fileCommands->SaveAs();
}
void MainForm::fileExit()
{
    m_fileCommands->Exit();
}

void MainForm::toolBarSave()
{
    const QPointer<QWidget> focus = activeControl();
    fileSave();
    if (focus)
        focus->setFocus();
}

void MainForm::toolBarSaveAs()
{
    const QPointer<QWidget> focus = activeControl();
    fileSaveAs();
    if (focus)
        focus->setFocus();
}

void MainForm::filePrint()
{
    switch (m_state.run.PrintTarget) {
    case 1:
        m_registry->relayPrint(windows::frmPrint);
        break;
    case 2:
        m_registry->relayPrint(windows::frmGRIt);
        break;
    default:
        break;
    }
}

void MainForm::filePrintSetup()
{
    ShowPrintSetup(m_printFont);
}

void MainForm::fileFont()
{
    if (!fontDialog)
        return;
    PrintFont chosen = m_printFont;
    if (fontDialog(chosen, this))
        m_printFont = chosen;
}

// ---- Edit

void MainForm::editMenuOpened()
{
    const EditMenuEnabled state = editMenuStateFor(editTargetOf(activeControl()).kind);
    setControlEnabled(ctl::itmCut, state.cut);
    setControlEnabled(ctl::itmCopyNorm, state.copy);
    setControlEnabled(ctl::itmPaste, state.paste);
}

void MainForm::editCut()
{
    corvana::editCut(editTargetOf(activeControl()));
}
void MainForm::editCopy()
{
    corvana::editCopy(editTargetOf(activeControl()));
}
void MainForm::editPaste()
{
    corvana::editPaste(editTargetOf(activeControl()));
}

void MainForm::editFind()
{
    // The journal window shows its own find box; the place is the command's.
    if (auto* journal = dynamic_cast<FindAccess*>(m_registry->find(windows::frmTrans)))
        journal->showFindBox(QPoint(twipsToPixels(2000), twipsToPixels(600)));
}

void MainForm::editFindNext()
{
    auto* journal = dynamic_cast<FindAccess*>(m_registry->find(windows::frmTrans));
    if (!journal || journal->findBoxText().isEmpty())
        return;
    QWidget* gridWidget = journal->findGrid();
    auto* grid = dynamic_cast<GridAccess*>(gridWidget);
    if (!grid)
        return;
    const FindResult found = FindInJournalGrid(m_state.company, m_state.run, *grid, grid->activeRow() + 1);
    if (found.found)
        gridWidget->setFocus();
}

// ---- Work windows

void MainForm::registerWindow(WindowSpec spec)
{
    m_registry->registerWindow(std::move(spec));
}

QWidget* MainForm::openWindow(const QString& name)
{
    const WindowSpec* spec = m_registry->spec(name);
    if (!spec)
        return nullptr;
    // Copies: a closing window may change the registrations.
    const QStringList closeFirst = spec->closeFirst;
    const FocusRule focus = spec->focus;
    m_registry->closeInOrder(closeFirst);
    QWidget* window = m_registry->show(name);
    if (window && focus)
        focus(window);
    return window;
}

void MainForm::closeDisablingPrint(const QStringList& names)
{
    for (const QString& other : names) {
        if (other == windows::frmPrint)
            setControlEnabled(ctl::itmPrint, false);
        m_registry->close(other);
    }
}

QWidget* MainForm::openWorkWindow(const QString& name, const QStringList& closeFirst, bool disablePrintFirst)
{
    if (disablePrintFirst)
        closeDisablingPrint(closeFirst);
    else
        m_registry->closeInOrder(closeFirst);
    return openWindow(name);
}

bool MainForm::askUserNameIfBlank()
{
    if (!trimBlanks(m_state.company.UserName).isEmpty())
        return true;
    m_state.run.ReportCode = -1;
    userNamePrompt();
    return m_state.run.ReportCode != -1;
}

void MainForm::openDrills()
{
    if (!m_registry->isRegistered(windows::frmDrills))
        return;
    openWorkWindow(windows::frmDrills, { windows::frmSysSetup, windows::frmPrint }, true);
}

void MainForm::openSystemSetup()
{
    if (!m_registry->isRegistered(windows::frmSysSetup))
        return;
    closeDisablingPrint(SystemSetupCloses);
    const WaitCursor wait;
    openWindow(windows::frmSysSetup);
}

void MainForm::openTools()
{
    if (!m_registry->isRegistered(windows::frmTools))
        return;
    setControlEnabled(ctl::itmPrint, false);
    m_registry->close(windows::frmPrint);
    m_registry->close(windows::frmRepBut);
    if (!askUserNameIfBlank())
        return;
    const WaitCursor wait;
    openWindow(windows::frmTools);
}

void MainForm::openAccounts()
{
    if (!m_registry->isRegistered(windows::frmAcctMaint))
        return;
    const WaitCursor wait;
    openWorkWindow(windows::frmAcctMaint, { windows::frmSysSetup, windows::frmPrint, windows::frmRepBut }, false);
}

void MainForm::openJournal()
{
    if (!m_registry->isRegistered(windows::frmTrans))
        return;
    if (trimBlanks(m_state.company.UserName).isEmpty()) {
        if (!askUserNameIfBlank())
            return;
        m_state.run.StudentNameLabel = m_state.company.UserName;
        m_menus.setEnabled(ctl::itmSaveAs, true);
        m_menus.setEnabled(ctl::ToolBarSaveAs, true);
        applyMenuState();
    }
    const WaitCursor wait;
    setControlEnabled(ctl::itmPrint, false);
    m_registry->close(windows::frmPrint);
    // The customisation window closes after the journal is shown and before it comes to the front.
    m_registry->show(windows::frmTrans);
    m_registry->close(windows::frmSysSetup);
    openWindow(windows::frmTrans);
}

void MainForm::openOtherActivities()
{
    if (!m_registry->isRegistered(windows::frmOTrans))
        return;
    const WaitCursor wait;
    openWorkWindow(windows::frmOTrans, { windows::frmPrint, windows::frmSysSetup }, true);
}

void MainForm::openReports()
{
    if (!m_registry->isRegistered(windows::frmRepBut))
        return;
    const WaitCursor wait;
    openWorkWindow(windows::frmRepBut, { windows::frmSysSetup, windows::frmPrint }, true);
}

void MainForm::openGraphs()
{
    if (!m_registry->isRegistered(windows::frmGraph))
        return;
    const WaitCursor wait;
    openWorkWindow(windows::frmGraph, { windows::frmPrint, windows::frmGRIt }, true);
}

void MainForm::openExplorer()
{
    if (!m_registry->isRegistered(windows::frmExplore))
        return;
    openWindow(windows::frmExplore);
}

// ---- Outside programs

void MainForm::runChecker()
{
    RunState& run = m_state.run;
    QString path = run.DataFilePath;
    if (trimBlanks(path).isEmpty()) {
        showMessage(run.AppTitle, fileErrorMessage(ErrPathNotFound), MsgIcon::Warning, MsgButtons::Ok);
        return;
    }
    // A company that may only be saved under a new name (a problem file as
    // handed out) must not be written over the file it came from.
    if (run.NeedsSaveAs != 0) {
        showMessage(run.AppTitle, QStringLiteral("Use the Save As menu item to save your data file."), MsgIcon::Warning,
            MsgButtons::Ok);
        return;
    }
    // The checker reads what is on the screen: the company is saved to its own file first.
    SaveDataFile(m_state.company, run, path, *m_host);
    startChecker(m_state.company, run);
}

void MainForm::runCalculator()
{
    const QPointer<QWidget> focus = activeControl();
    if (startCalculator(m_state.run) && focus)
        focus->setFocus();
}

void MainForm::openBrowser()
{
    openBrowserPage(m_state.company, m_state.run, QDir::currentPath());
    m_registry->close(windows::frmBrowinfo);
}

// ---- Help

void MainForm::helpContents()
{
    ShowHelp(HelpContents);
}

void MainForm::problemInstructions()
{
    const ProblemHelp problem = problemHelp(m_state.company, m_state.run);
    if (!problem.page.isEmpty())
        help().showKeyword(problem.page, problem.keyword);
    if (!m_state.company.ProblemText.isEmpty())
        m_host->showWindow(windows::frmQcard);
}

void MainForm::toggleSummary(bool checked)
{
    m_state.company.TransactionSummary = checked;
    m_menus[ctl::itmSummary].checked = checked;
}

void MainForm::toggleToolTips(bool checked)
{
    m_menus[ctl::itmToolTips].checked = checked;
}

} // namespace corvana
