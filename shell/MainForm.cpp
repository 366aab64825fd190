// The main window: its file and shut-down commands and the commands that open
// the work windows (the menu and tool bars and the Edit and Help commands are
// in MainFormMenus.cpp, the start-up in MainFormStartUp.cpp).
#include "shell/MainForm.h"

#include "core/Names.h"
#include "core/ProgramFiles.h"
#include "core/Services.h"
#include "data/Defaults.h"
#include "data/FileErrors.h"
#include "data/FixedText.h"
#include "platform/AccessKeys.h"
#include "platform/WaitCursor.h"
#include "platform/WindowActivation.h"
#include "platform/WindowFit.h"
#include "shell/DataFileCommands.h"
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

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <optional>

namespace corvana
{

namespace
{

namespace ctl = controls::MainForm;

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
    bool askBeforeClosing() override { return m_form.closeAskingFirst(m_form.m_registry->loadedNames()); }
    std::shared_ptr<void> closingRoad() override { return std::make_shared<ClosingRoad>(); }
    bool closeAskingWindows() override
    {
        const ClosingRoad road;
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
            // A file opened at start-up: the window is built once the main
            // window has been painted.
            if (m_form.m_startingUp) {
                m_form.m_instructionsAfterFirstPaint = true;
                return;
            }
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
    void closeProblemInstructions() override
    {
        m_form.m_instructionsAfterFirstPaint = false;
        closeWindow(windows::frmQcard);
    }
    void closeExplorer() override { m_form.closeForFileOpen(WindowCommands::FileOpen::Closes); }
    void closeAccountMaintenance() override
    {
        m_form.closeForFileOpen(WindowCommands::FileOpen::ClosesWhenInventoryRead);
    }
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
    // Closing a window brings back the one the student was in before it (a
    // report's Report Selection), not the one opened first.
    m_mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    new WorkAreaFit(m_mdi);
    m_menus.mainCaption = m_state.run.AppTitle;
    // Set before any window is made: every window of the program carries it.
    setWindowIcon(programIcon());
    fitToScreen();
    // The active child window's access keys come before the menu bar's
    // (platform/AccessKeys.h); the filter here keeps the tool tips quiet.
    installKeyRules();
    qApp->installEventFilter(this);

    buildMenus();
    buildToolBar();
    registerOwnWindows();
    m_fileCommands = std::make_unique<FileCommands>(m_state, m_menus, m_dialog, *m_host);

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

PrintFont& MainForm::printFont()
{
    if (!m_printFontChosen) {
        SetPrinterFont(m_printFont);
        m_printFontChosen = true;
    }
    return m_printFont;
}

DataFileHost& MainForm::hooks()
{
    return *m_host;
}

FileCommandHost& MainForm::fileHost()
{
    return *m_host;
}

void MainForm::closeEvent(QCloseEvent* event)
{
    if (m_shutDownAccepted) {
        event->accept();
        return;
    }
    const ClosingRoad road;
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

bool MainForm::askBeforeClosingAll()
{
    QStringList order
        = m_registry->namesInListOrder(&WindowCommands::closeAllAfter, { CloseAllFirst, CloseAllPrintOff });
    order.removeAll(CloseAllPrintOff);
    return closeAskingFirst(order);
}

bool MainForm::closeAllWindows()
{
    const ClosingRoad road;
    const QStringList order
        = m_registry->namesInListOrder(&WindowCommands::closeAllAfter, { CloseAllFirst, CloseAllPrintOff });
    const qsizetype printOff = order.indexOf(CloseAllPrintOff);
    const QStringList first = order.mid(0, printOff);
    const QStringList then = order.mid(printOff + 1);
    if (!closeAskingFirst(first + then))
        return false;
    m_registry->closeInOrder(first);
    setControlEnabled(ctl::itmPrint, false);
    m_registry->closeInOrder(then);
    return true;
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
    const int target = m_state.run.PrintTarget;
    if (target == PrintNothing)
        return;
    for (const WindowSpec* spec : m_registry->specs()) {
        if (spec->commands.printTarget == target) {
            m_registry->relayPrint(spec->name);
            return;
        }
    }
}

void MainForm::filePrintSetup()
{
    ShowPrintSetup(m_printFont);
    m_printFontChosen = true;
}

void MainForm::fileFont()
{
    if (!fontDialog)
        return;
    PrintFont chosen = printFont();
    if (fontDialog(chosen, this))
        m_printFont = chosen;
}

// ---- Work windows

void MainForm::registerWindow(WindowSpec spec)
{
    MenuItemPlace item = spec.commands.menuItem;
    m_registry->registerWindow(std::move(spec));
    if (!item.name.isEmpty())
        placeMenuItem(std::move(item));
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

void MainForm::closeInOrder(const QStringList& names, bool disablePrint)
{
    for (const QString& other : names) {
        if (disablePrint) {
            const WindowSpec* spec = m_registry->spec(other);
            if (spec && spec->commands.printTarget == PrintReportWindow)
                setControlEnabled(ctl::itmPrint, false);
        }
        m_registry->close(other);
    }
}

bool MainForm::closeAskingFirst(const QStringList& names)
{
    const ClosingRoad road;
    for (const QString& name : names) {
        const WindowSpec* spec = m_registry->spec(name);
        if (spec && spec->commandsAskFirst && !m_registry->unload(name))
            return false;
    }
    return true;
}

void MainForm::closeForFileOpen(WindowCommands::FileOpen step)
{
    m_registry->closeInOrder(m_registry->namesInPlaceOrder(
        [step](const WindowSpec& spec) { return spec.commands.fileOpen == step ? 1 : 0; }));
}

bool MainForm::askUserNameIfBlank()
{
    if (!trimBlanks(m_state.company.UserName).isEmpty())
        return true;
    m_state.run.ReportCode = -1;
    userNamePrompt();
    return m_state.run.ReportCode != -1;
}

QStringList MainForm::windowsClosedBy(const WindowCommands& steps) const
{
    QStringList closing;
    if (steps.closesCustomizeList)
        closing = m_registry->namesInListOrder(&WindowCommands::customizeAfter, { CustomizeFirst });
    return closing + steps.closeFirst;
}

void MainForm::openByCommand(const QString& name)
{
    const WindowSpec* spec = m_registry->spec(name);
    if (!spec)
        return;
    using Steps = WindowCommands;
    // A copy: a closing window may change the registrations.
    const Steps steps = spec->commands;
    if (steps.userName == Steps::UserName::BeforeClosing && trimBlanks(m_state.company.UserName).isEmpty()) {
        if (!askUserNameIfBlank())
            return;
        m_state.run.StudentNameLabel = m_state.company.UserName;
        m_menus.setEnabled(ctl::itmSaveAs, true);
        m_menus.setEnabled(ctl::ToolBarSaveAs, true);
        applyMenuState();
    }
    std::optional<WaitCursor> wait;
    if (steps.wait == Steps::Wait::BeforeClosing)
        wait.emplace();
    const QStringList closing = windowsClosedBy(steps);
    {
        ClosingRoad road;
        // A window the command closes only once its own window is shown is
        // asked first too: No, or a Yes it cannot record, ends the command
        // before anything is shown.
        if (!closeAskingFirst(closing + steps.closeWhenShown))
            return;
        closeInOrder(closing, steps.disablesPrint);
        if (steps.userName == Steps::UserName::AfterClosing && !askUserNameIfBlank())
            return;
        road.opensNext();
    }
    if (steps.wait == Steps::Wait::AfterClosing)
        wait.emplace();
    if (!steps.closeWhenShown.isEmpty()) {
        m_registry->show(name);
        m_registry->closeInOrder(steps.closeWhenShown);
    }
    openWindow(name);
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

void MainForm::problemInstructions()
{
    showProblemHelp(m_state.company, m_state.run);
    if (!m_state.company.ProblemText.isEmpty())
        m_host->showWindow(windows::frmQcard);
}

} // namespace corvana
