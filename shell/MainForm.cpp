// The main window: menus, tool bar, start-up, shut-down and the commands that
// open the work windows.
#include "shell/MainForm.h"

#include "core/GridAccess.h"
#include "core/Services.h"
#include "data/DataFile.h"
#include "data/Defaults.h"
#include "data/FileErrors.h"
#include "data/FixedText.h"
#include "platform/SpreadGrid.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"
#include "shell/EditCommands.h"
#include "shell/OutsidePrograms.h"
#include "shell/ToolBarIcons.h"
#include "shell/WindowRegistry.h"
#include "shell/frmAbout.h"
#include "shell/frmBrowinfo.h"
#include "shell/frmCopyr.h"
#include "shell/frmFilMsg.h"
#include "shell/frmQcard.h"
#include "shell/frmUser.h"

#if __has_include("shell/PeriodEndCommands.h")
#include "shell/PeriodEndCommands.h"
#define CORVANA_HAS_PERIOD_END_COMMANDS 1
#endif

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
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

// The version, a blank and the authors.
const QString ProductTitle = QStringLiteral("Corvana 4.0 The Corvana developers");

// Close All Windows, in its order; File > Print is switched off after the first group.
const QStringList CloseAllFirst { QStringLiteral("frmBrowinfo"), QStringLiteral("frmTrans"),
    QStringLiteral("frmAcctMaint"), QStringLiteral("frmRepBut"), QStringLiteral("frmGraph") };
const QStringList CloseAllThen { QStringLiteral("frmPrint"), QStringLiteral("frmW2"), QStringLiteral("frmState"),
    QStringLiteral("frmSched"), QStringLiteral("frmRatio"), QStringLiteral("frmJReport"), QStringLiteral("frmSelInv"),
    QStringLiteral("frmTools"), QStringLiteral("frmGRIt"), QStringLiteral("frmCheck"), QStringLiteral("frmPost"),
    QStringLiteral("frmAbout"), QStringLiteral("frmDrills"), QStringLiteral("frmSysSetup"), QStringLiteral("frmOTrans"),
    QStringLiteral("frmTrSum") };

// What Customize Accounting System closes before it opens.
const QStringList SystemSetupCloses { QStringLiteral("frmTrans"), QStringLiteral("frmAcctMaint"),
    QStringLiteral("frmRepBut"), QStringLiteral("frmGraph"), QStringLiteral("frmPrint"), QStringLiteral("frmW2"),
    QStringLiteral("frmState"), QStringLiteral("frmSched"), QStringLiteral("frmRatio"), QStringLiteral("frmJReport"),
    QStringLiteral("frmSelInv"), QStringLiteral("frmTools"), QStringLiteral("frmGRIt"), QStringLiteral("frmCheck"),
    QStringLiteral("frmDrills"), QStringLiteral("frmOTrans"), QStringLiteral("frmPost") };

constexpr int HelpContents = 5;

QWidget* findControl(QWidget* window, const QStringList& names)
{
    if (!window)
        return nullptr;
    for (const QString& name : names) {
        if (QWidget* w = window->findChild<QWidget*>(name))
            return w;
    }
    return nullptr;
}

// Puts the grid's active cell into edit mode.
void startEditing(QWidget* grid)
{
    if (auto* spread = qobject_cast<SpreadGrid*>(grid))
        spread->setEditMode(true);
    else if (auto* view = qobject_cast<QAbstractItemView*>(grid))
        view->edit(view->currentIndex());
}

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
    void userNamePrompt() override { m_form.userNamePrompt(); }
    void showWindow(const QString& name) override
    {
        if (name == QLatin1String("frmQcard")) {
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
    void closeFileHint() override { closeWindow(QStringLiteral("frmFilMsg")); }
    void closeProblemInstructions() override { closeWindow(QStringLiteral("frmQcard")); }
    void closeExplorer() override { closeWindow(QStringLiteral("frmExplore")); }
    void closeAccountMaintenance() override { closeWindow(QStringLiteral("frmAcctMaint")); }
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
        m_form.m_menus.setEnabled(QStringLiteral("itmSaveAs"), true);
        m_form.m_menus.setEnabled(QStringLiteral("ToolBarSaveAs"), true);
        m_form.applyMenuState();
    }
    void applyPayrollOnly(bool payrollOnly) override
    {
        MenuState& menus = m_form.m_menus;
        menus[QStringLiteral("toolBarTrans")].caption
            = payrollOnly ? QStringLiteral("Payroll") : QStringLiteral("Other");
        menus[QStringLiteral("itmOTrans")].caption
            = payrollOnly ? QStringLiteral("Payroll Transactions") : QStringLiteral("Other &Activities");
        for (const char* control : { "toolbarExplore", "toolbarBrowser", "itmExplore" })
            menus.setVisible(QString::fromLatin1(control), !payrollOnly);
        m_form.applyMenuState();
    }
    void updateMenus() override { m_form.updateMenus(); }
    void setMainCaption() override { m_form.setMainCaption(); }
    void showProblemInstructions() override { showWindow(QStringLiteral("frmQcard")); }
    void showBrowserHint() override { m_form.m_registry->show(QStringLiteral("frmBrowinfo")); }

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
    setObjectName(QStringLiteral("MainForm"));
    setCentralWidget(m_mdi);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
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
        if (name == QLatin1String("frmAbout"))
            restoreWorkspaceBackground();
    });
    applyMenuState();

#ifdef CORVANA_HAS_PERIOD_END_COMMANDS
    installPeriodEndCommands(*this);
#endif
}

MainForm::~MainForm()
{
    // The windows go with the main window; the registry must not report them.
    m_registry->blockSignals(true);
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

    QMenu* file = addMenu(QStringLiteral("mnuFile"));
    addItem(file, QStringLiteral("itmNew"), &MainForm::fileNew, QStringLiteral("Ctrl+N"));
    addItem(file, QStringLiteral("itmOpen"), &MainForm::fileOpen, QStringLiteral("Ctrl+O"));
    addItem(file, QStringLiteral("itmClose"), &MainForm::fileClose, QStringLiteral("Ctrl+W"));
    addItem(file, QStringLiteral("itmSave"), &MainForm::fileSave, QStringLiteral("Ctrl+S"));
    addItem(file, QStringLiteral("itmSaveAs"), &MainForm::fileSaveAs);
    file->addSeparator();
    addItem(file, QStringLiteral("itmPrint"), &MainForm::filePrint, QStringLiteral("Ctrl+P"));
    addItem(file, QStringLiteral("itmPrintSetup"), &MainForm::filePrintSetup);
    addItem(file, QStringLiteral("itmFont"), &MainForm::fileFont);
    file->addSeparator();
    addItem(file, QStringLiteral("itmExit"), &MainForm::fileExit);

    QMenu* edit = addMenu(QStringLiteral("mnuEdit"));
    addItem(edit, QStringLiteral("itmCut"), &MainForm::editCut, QStringLiteral("Ctrl+X"));
    addItem(edit, QStringLiteral("itmCopyNorm"), &MainForm::editCopy, QStringLiteral("Ctrl+C"));
    addItem(edit, QStringLiteral("itmPaste"), &MainForm::editPaste, QStringLiteral("Ctrl+V"));
    edit->addSeparator();
    addItem(edit, QStringLiteral("itmFind"), &MainForm::editFind, QStringLiteral("Ctrl+F"));
    addItem(edit, QStringLiteral("itmFindNext"), &MainForm::editFindNext, QStringLiteral("Ctrl+G"));
    connect(edit, &QMenu::aboutToShow, this, &MainForm::editMenuOpened);

    QMenu* data = addMenu(QStringLiteral("mnuData"));
    addItem(data, QStringLiteral("itmDrills"), &MainForm::openDrills);
    data->addSeparator();
    addItem(data, QStringLiteral("itmSystemSetup"), &MainForm::openSystemSetup);
    data->addSeparator();
    addItem(data, QStringLiteral("itmTools"), &MainForm::openTools);
    data->addSeparator();
    addItem(data, QStringLiteral("itmAccounts"), &MainForm::openAccounts, QStringLiteral("Ctrl+A"));
    data->addSeparator();
    addItem(data, QStringLiteral("itmJournalEntries"), &MainForm::openJournal, QStringLiteral("Ctrl+J"));
    addItem(data, QStringLiteral("itmOTrans"), &MainForm::openOtherActivities);

    // The period-end commands connect themselves (installPeriodEndCommands).
    QMenu* options = addMenu(QStringLiteral("mnuOptions"));
    addItem(options, QStringLiteral("itmDepAdj"), nullptr);
    addItem(options, QStringLiteral("itmCurrentPay"), nullptr);
    addItem(options, QStringLiteral("itmPayrollTax"), nullptr);
    options->addSeparator();
    addItem(options, QStringLiteral("itmClosingEntries"), nullptr);
    options->addSeparator();
    addItem(options, QStringLiteral("itmPurgeJournalEntries"), nullptr);
    addItem(options, QStringLiteral("ItmPurgeInvoice"), nullptr);
    addItem(options, QStringLiteral("itmPurgePay"), nullptr);
    options->addSeparator();
    addItem(options, QStringLiteral("itmCalculator"), &MainForm::runCalculator);
    addItem(options, QStringLiteral("itmCheck"), &MainForm::runChecker);

    QMenu* reports = addMenu(QStringLiteral("mnuReports"));
    addItem(reports, QStringLiteral("itmReports"), &MainForm::openReports, QStringLiteral("Ctrl+R"));
    addItem(reports, QStringLiteral("itmGraph"), &MainForm::openGraphs);
    addItem(reports, QStringLiteral("itmExplore"), &MainForm::openExplorer);

    QMenu* internet = addMenu(QStringLiteral("mnuInternet"));
    addItem(internet, QStringLiteral("itmBrowser"), &MainForm::openBrowser);

    m_windowMenu = addMenu(QStringLiteral("mnuWindow"));
    addItem(m_windowMenu, QStringLiteral("itmCloseAllWindows"), &MainForm::closeAllWindows);
    connect(m_windowMenu, &QMenu::aboutToShow, this, &MainForm::rebuildWindowMenu);

    QMenu* helpMenu = addMenu(QStringLiteral("mnuHelp"));
    addItem(helpMenu, QStringLiteral("itmHelpContents"), &MainForm::helpContents, QStringLiteral("Ctrl+H"));
    helpMenu->addSeparator();
    addItem(helpMenu, QStringLiteral("itmProbInstructions"), &MainForm::problemInstructions);
    helpMenu->addSeparator();
    addItem(helpMenu, QStringLiteral("itmAboutCorvana"), &MainForm::ShowAboutOnce);
    QAction* tips = addItem(helpMenu, QStringLiteral("itmToolTips"), nullptr);
    tips->setCheckable(true);
    tips->setChecked(true);
    connect(tips, &QAction::toggled, this, &MainForm::toggleToolTips);
    QAction* summary = addItem(helpMenu, QStringLiteral("itmSummary"), nullptr);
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
    caption.setPointSizeF(
        name == QLatin1String("ToolBarSaveAs") || name == QLatin1String("toolbarBrowser") ? 6.75 : 8.25);
    button->setFont(caption);
    button->installEventFilter(this);
}

void MainForm::buildToolBar()
{
    m_toolBar = addToolBar(QStringLiteral("Picture1"));
    m_toolBar->setObjectName(QStringLiteral("Picture1"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->setIconSize(QSize(28, 28));
    m_toolBar->toggleViewAction()->setEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    addButton(QStringLiteral("ToolBarOpen"), &MainForm::fileOpen);
    addButton(QStringLiteral("ToolBarSave"), &MainForm::toolBarSave);
    addButton(QStringLiteral("ToolBarSaveAs"), &MainForm::toolBarSaveAs);
    addButton(QStringLiteral("ToolBarExit"), &MainForm::fileExit);
    addButton(QStringLiteral("ToolBarDrill"), &MainForm::openDrills);
    addButton(QStringLiteral("ToolBarCustom"), &MainForm::openSystemSetup);
    addButton(QStringLiteral("ToolBarTools"), &MainForm::openTools);
    addButton(QStringLiteral("ToolBarAccounts"), &MainForm::openAccounts);
    addButton(QStringLiteral("ToolBarJournal"), &MainForm::openJournal);
    addButton(QStringLiteral("toolBarTrans"), &MainForm::openOtherActivities);
    addButton(QStringLiteral("ToolBarCalc"), &MainForm::runCalculator);
    addButton(QStringLiteral("ToolBarReport"), &MainForm::openReports);
    addButton(QStringLiteral("ToolBarGraph"), &MainForm::openGraphs);
    addButton(QStringLiteral("toolbarExplore"), &MainForm::openExplorer);
    addButton(QStringLiteral("toolbarBrowser"), &MainForm::openBrowser);
    addButton(QStringLiteral("toolBarDorvel"), &MainForm::runChecker);
}

void MainForm::registerOwnWindows()
{
    m_registry->registerWindow(
        QStringLiteral("frmAbout"),
        [this](QWidget* parent) {
            auto* splash = new frmAbout(
                m_state.run.AppTitle, m_state.run.ProgramFolder + QStringLiteral("/Corvana_Splash.png"), parent);
            connect(splash, &frmAbout::released, this, &MainForm::restoreWorkspaceBackground);
            return splash;
        },
        WindowKind::TopLevel);
    m_registry->registerWindow(
        QStringLiteral("frmCopyr"), [this](QWidget* parent) { return new frmCopyr(m_state.run, parent); },
        WindowKind::TopLevel);
    m_registry->registerWindow(
        QStringLiteral("frmQcard"), [this](QWidget* parent) { return new frmQcard(m_state.company, parent); },
        WindowKind::TopLevel);
    m_registry->registerWindow(QStringLiteral("frmBrowinfo"), [](QWidget*) { return new frmBrowinfo; });
    m_registry->registerWindow(QStringLiteral("frmFilMsg"), [](QWidget*) { return new frmFilMsg; });

    // Frames of the two hint windows, and the places of these and of the
    // problem instructions, set when they load.
    connect(m_registry, &WindowRegistry::windowLoaded, this, [this](const QString& name) {
        if (QMdiSubWindow* frame = m_registry->frameOf(name)) {
            if (name == QLatin1String("frmFilMsg")) {
                frame->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
                frame->adjustSize();
            } else if (name == QLatin1String("frmBrowinfo")) {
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
    if (name == QLatin1String("frmQcard")) {
        if (auto* card = qobject_cast<frmQcard*>(m_registry->find(name)))
            card->placeIn(workArea());
        return;
    }
    QMdiSubWindow* frame = m_registry->frameOf(name);
    if (!frame)
        return;
    const QSize area = m_mdi->viewport()->size();
    if (name == QLatin1String("frmFilMsg")) {
        // At the top right of the workspace, beside the Open dialog.
        frame->move(qMax(0, area.width() - frame->width()), 0);
    } else if (name == QLatin1String("frmBrowinfo")) {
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

QStringList MainForm::actionNames() const
{
    QStringList names = m_actions.keys();
    names.sort();
    return names;
}

void MainForm::applyMenuState()
{
    ControlState& summary = m_menus[QStringLiteral("itmSummary")];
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
    m_menus.setToolTip(QStringLiteral("toolbarExplore"), QStringLiteral("Explore Pelliton system"));
    m_menus.setVisible(QStringLiteral("itmPurgePay"), true);
    // 4: grey while the splash window is up.
    m_mdi->setBackground(QColor(128, 128, 128));
    // 5
    for (const char* control : { "itmPrint", "ToolBarAccounts", "itmAccounts", "itmSystemSetup", "ToolBarCustom" })
        m_menus.setEnabled(QString::fromLatin1(control), false);
    // 6 to 8
    QString folder = programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
#ifdef Q_OS_WIN
    const QString programFile = folder + QStringLiteral("/corvana.exe");
#else
    const QString programFile = folder + QStringLiteral("/corvana");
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
    m_menus.setVisible(QStringLiteral("itmSummary"), true);
    // 11: the help pages lie in the program folder's help folder (the help service looks there).
    // 12
    run.AppTitle = ProductTitle;
    // 13
    readAboutText();
    // 14, 15
    m_menus[QStringLiteral("itmAboutCorvana")].caption = QStringLiteral("&About ") + run.AppTitle;
    m_menus.setToolTip(QStringLiteral("ToolBarOpen"), QStringLiteral("Open an accounting file"));
    m_menus.setToolTip(QStringLiteral("ToolBarExit"), QStringLiteral("End accounting system"));
    applyMenuState();
    // 16: the splash window loads now, hidden.
    if (QWidget* splash = m_registry->load(QStringLiteral("frmAbout")))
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
    if (!trimBlanks(commandLine).isEmpty()) {
        // A name relative to the folder the program was started in keeps
        // naming that file after the Open dialog's "Home" has changed the
        // current folder, for Save and the checker alike.
        QString path
            = QFileInfo(commandLine).isRelative() ? QDir::current().absoluteFilePath(commandLine) : commandLine;
        const DataFileOpenResult result = OpenDataFile(company, run, path, *m_host);
        run.StartupCommandLine = commandLine;
        // Save then writes back to the file the program was started with.
        if (result == DataFileOpenResult::Opened)
            m_dialog.FileName = run.DataFilePath;
    }
    // 23
    for (const char* control : { "itmDepAdj", "itmPayrollTax", "itmCurrentPay" })
        m_menus.setEnabled(QString::fromLatin1(control), false);
    // 24, 25
    m_menus.mainCaption = run.AppTitle;
    updateMenus();
}

void MainForm::activated()
{
    if (m_activations < 2)
        ++m_activations;
    if (m_activations == 1)
        m_registry->show(QStringLiteral("frmAbout"));
    else
        m_registry->close(QStringLiteral("frmAbout"));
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
        for (const char* name : { "frmQcard", "frmBrowinfo" })
            placeWindow(QString::fromLatin1(name));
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
    if (event->type() == QEvent::ToolTip && !m_menus.at(QStringLiteral("itmToolTips")).checked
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
    setControlEnabled(QStringLiteral("itmPrint"), false);
    m_registry->closeInOrder(CloseAllThen);
}

void MainForm::ShowAboutOnce()
{
    RunState& run = m_state.run;
    if (trimBlanks(run.StartupCommandLine).isEmpty())
        m_registry->show(QStringLiteral("frmCopyr"));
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
        if (a->objectName() != QLatin1String("itmCloseAllWindows")) {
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
        m_registry->relayPrint(QStringLiteral("frmPrint"));
        break;
    case 2:
        m_registry->relayPrint(QStringLiteral("frmGRIt"));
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
    setControlEnabled(QStringLiteral("itmCut"), state.cut);
    setControlEnabled(QStringLiteral("itmCopyNorm"), state.copy);
    setControlEnabled(QStringLiteral("itmPaste"), state.paste);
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
    QWidget* journal = m_registry->find(QStringLiteral("frmTrans"));
    if (!journal)
        return;
    if (QWidget* frame = journal->findChild<QWidget*>(QStringLiteral("frFind"))) {
        frame->move(twipsToPixels(2000), twipsToPixels(600));
        frame->show();
        frame->raise();
    }
    if (auto* text = journal->findChild<QLineEdit*>(QStringLiteral("txtFind")))
        text->setFocus();
}

void MainForm::editFindNext()
{
    QWidget* journal = m_registry->find(QStringLiteral("frmTrans"));
    if (!journal)
        return;
    auto* text = journal->findChild<QLineEdit*>(QStringLiteral("txtFind"));
    if (!text || text->text().isEmpty())
        return;
    QWidget* gridWidget = journal->findChild<QWidget*>(QStringLiteral("grdSpecial"));
    auto* grid = dynamic_cast<GridAccess*>(gridWidget);
    if (!grid)
        return;
    const FindResult found = FindInJournalGrid(m_state.company, m_state.run, *grid, grid->activeRow() + 1);
    if (found.found)
        gridWidget->setFocus();
}

// ---- Work windows

QWidget* MainForm::openWorkWindow(const QString& name, const QStringList& closeFirst, bool disablePrintFirst)
{
    for (const QString& other : closeFirst) {
        if (other == QLatin1String("frmPrint") && disablePrintFirst)
            setControlEnabled(QStringLiteral("itmPrint"), false);
        m_registry->close(other);
    }
    return m_registry->show(name);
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
    const QString name = QStringLiteral("frmDrills");
    if (!m_registry->isRegistered(name))
        return;
    QWidget* window = openWorkWindow(name, { QStringLiteral("frmSysSetup"), QStringLiteral("frmPrint") }, true);
    if (!window)
        return;
    if (m_state.company.DrillTab == 0) {
        if (QWidget* combo = findControl(window, { QStringLiteral("cmbSelectAccount") }))
            combo->setFocus();
    } else if (m_state.company.DrillTab == 1) {
        QWidget* gridWidget = findControl(window, { QStringLiteral("grdEquation") });
        if (auto* grid = dynamic_cast<GridAccess*>(gridWidget)) {
            grid->setActiveCell(1, 1);
            gridWidget->setFocus();
        }
    }
}

void MainForm::openSystemSetup()
{
    const QString name = QStringLiteral("frmSysSetup");
    if (!m_registry->isRegistered(name))
        return;
    for (const QString& other : SystemSetupCloses) {
        if (other == QLatin1String("frmPrint"))
            setControlEnabled(QStringLiteral("itmPrint"), false);
        m_registry->close(other);
    }
    const WaitCursor wait;
    m_registry->show(name);
}

void MainForm::openTools()
{
    const QString name = QStringLiteral("frmTools");
    if (!m_registry->isRegistered(name))
        return;
    setControlEnabled(QStringLiteral("itmPrint"), false);
    m_registry->close(QStringLiteral("frmPrint"));
    m_registry->close(QStringLiteral("frmRepBut"));
    if (!askUserNameIfBlank())
        return;
    const WaitCursor wait;
    QWidget* window = m_registry->show(name);
    if (QWidget* first = findControl(
            window, { QStringLiteral("optColCalc_0"), QStringLiteral("optColCalc0"), QStringLiteral("optColCalc") }))
        first->setFocus();
}

void MainForm::openAccounts()
{
    const QString name = QStringLiteral("frmAcctMaint");
    if (!m_registry->isRegistered(name))
        return;
    const WaitCursor wait;
    QWidget* window = openWorkWindow(
        name, { QStringLiteral("frmSysSetup"), QStringLiteral("frmPrint"), QStringLiteral("frmRepBut") }, false);
    if (!window)
        return;
    const CompanyData& c = m_state.company;
    struct Page {
        const char* grid;
        int row;
    };
    const Page pages[] = { { "grdGLAccounts", c.AccountCount() + 1 }, { "grdAPAccounts", 1 },
        { "grdArAccounts", c.CustomerCount() + 1 }, { "grdFixed", c.FixedAssetCount() + 1 },
        { "grdPayroll", c.EmployeeCount() + 1 }, { "grdInvent", 1 } };
    const int tab = c.MaintenanceTab;
    if (tab < 0 || tab > 5)
        return;
    QWidget* gridWidget = findControl(window, { QString::fromLatin1(pages[tab].grid) });
    auto* grid = dynamic_cast<GridAccess*>(gridWidget);
    if (!grid)
        return;
    grid->setActiveCell(1, pages[tab].row);
    gridWidget->setFocus();
    startEditing(gridWidget);
}

void MainForm::openJournal()
{
    const QString name = QStringLiteral("frmTrans");
    if (!m_registry->isRegistered(name))
        return;
    if (trimBlanks(m_state.company.UserName).isEmpty()) {
        if (!askUserNameIfBlank())
            return;
        m_state.run.StudentNameLabel = m_state.company.UserName;
        m_menus.setEnabled(QStringLiteral("itmSaveAs"), true);
        m_menus.setEnabled(QStringLiteral("ToolBarSaveAs"), true);
        applyMenuState();
    }
    const WaitCursor wait;
    setControlEnabled(QStringLiteral("itmPrint"), false);
    m_registry->close(QStringLiteral("frmPrint"));
    m_registry->show(name);
    m_registry->close(QStringLiteral("frmSysSetup"));
    m_registry->show(name);
}

void MainForm::openOtherActivities()
{
    const QString name = QStringLiteral("frmOTrans");
    if (!m_registry->isRegistered(name))
        return;
    const WaitCursor wait;
    openWorkWindow(name, { QStringLiteral("frmPrint"), QStringLiteral("frmSysSetup") }, true);
}

void MainForm::openReports()
{
    const QString name = QStringLiteral("frmRepBut");
    if (!m_registry->isRegistered(name))
        return;
    const WaitCursor wait;
    openWorkWindow(name, { QStringLiteral("frmSysSetup"), QStringLiteral("frmPrint") }, true);
}

void MainForm::openGraphs()
{
    const QString name = QStringLiteral("frmGraph");
    if (!m_registry->isRegistered(name))
        return;
    const WaitCursor wait;
    openWorkWindow(name, { QStringLiteral("frmPrint"), QStringLiteral("frmGRIt") }, true);
}

void MainForm::openExplorer()
{
    const QString name = QStringLiteral("frmExplore");
    if (!m_registry->isRegistered(name))
        return;
    m_registry->show(name);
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
    m_registry->close(QStringLiteral("frmBrowinfo"));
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
        m_host->showWindow(QStringLiteral("frmQcard"));
}

void MainForm::toggleSummary(bool checked)
{
    m_state.company.TransactionSummary = checked;
    m_menus[QStringLiteral("itmSummary")].checked = checked;
}

void MainForm::toggleToolTips(bool checked)
{
    m_menus[QStringLiteral("itmToolTips")].checked = checked;
}

} // namespace corvana
