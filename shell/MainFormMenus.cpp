// The main window's menu bar and tool bar: their layout, which the program's
// design fixes, the menu state shown on them, the Window menu's list of open
// windows and the access keys of the active child window. The items that open
// work windows run what the windows' registrations say (WindowCommands). The
// Edit menu's commands, the Help menu's and the File menu's font dialog are
// here too.
#include "core/Names.h"
#include "core/Services.h"
#include "data/MenuState.h"
#include "platform/GridFocus.h"
#include "platform/MenuBarKeys.h"
#include "platform/Twips.h"
#include "shell/EditCommands.h"
#include "shell/MainForm.h"
#include "shell/ToolBarIcons.h"
#include "shell/WindowRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDialog>
#include <QHash>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace corvana
{

namespace
{

namespace ctl = controls::MainForm;

constexpr int HelpContents = 5;

// The File menu's Font item: the platform's font dialog, started on the
// printing font (a test gives its own answer instead).
bool choosePrintFont(PrintFont& font, QWidget* parent)
{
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
}

bool isToolBarButton(const QString& name)
{
    return toolBarButtonNames().contains(name);
}

} // namespace

void MainForm::bindCommand(QAction* action, const QString& name, std::function<void()> command)
{
    // One connection an action: the command's steps are kept here, in order.
    static constexpr const char* Bound = "corvanaCommandBound";
    if (!action->property(Bound).toBool()) {
        action->setProperty(Bound, true);
        connect(action, &QAction::triggered, this, [this, name] { runCommand(name); });
    }
    m_commands[name].append(std::move(command));
}

std::function<void()> MainForm::commandOf(const QString& name, void (MainForm::*slot)())
{
    if (slot)
        return [this, slot] { (this->*slot)(); };
    return [this, name] { openFromItem(name); };
}

void MainForm::runCommand(const QString& name)
{
    // What is being typed in the active work window counts before a command
    // reads that window or closes it; a text its cell refuses ends a command
    // that reads it, and is typed work for the question of one that closes
    // it (said nowhere: the window asks, in front, or lets it go).
    QPointer<QWidget> closing;
    if (QMdiSubWindow* frame = m_mdi->currentSubWindow(); frame && frame->widget()) {
        QWidget* active = frame->widget();
        if (reachesWindow(name, active)) {
            const bool closes = closesWindows(name);
            if (!(closes ? endEditsForClosing(active) : endEditsIn(active)))
                return;
            if (closes)
                closing = active;
        }
    }
    const QList<std::function<void()>> commands = m_commands.value(name);
    for (const std::function<void()>& command : commands)
        command();
    // A closing command stopped short of the window (its own question, or
    // the window's, answered so that it stays): typing goes on where the
    // student left it. A minimised window's edit is open again in it, as
    // before the command, its frame keeping the keys until it is restored.
    if (closing && shownInItsWindow(closing))
        reopenEndedEditsIn(closing);
}

bool MainForm::reachesWindow(const QString& name, const QWidget* window) const
{
    // A command that opens a window reaches the windows it closes first; the
    // others stand beside the one it opens, their typing waiting in them.
    if (const WindowSpec* opened = m_registry->spec(m_registry->openedBy(name))) {
        const QStringList closed = windowsClosedBy(opened->commands) + opened->commands.closeWhenShown;
        return std::any_of(closed.cbegin(), closed.cend(),
            [&](const QString& closedName) { return m_registry->find(closedName) == window; });
    }
    // The purges of the documents and of the paychecks close the windows
    // that show them, and pass the others by.
    static const QHash<QString, QStringList> closedByPurge {
        { ctl::ItmPurgeInvoice, { windows::frmOTrans, windows::frmAcctMaint } },
        { ctl::itmPurgePay, { windows::frmOTrans } },
    };
    if (const auto purge = closedByPurge.constFind(name); purge != closedByPurge.cend()) {
        return std::any_of(purge->cbegin(), purge->cend(),
            [&](const QString& closedName) { return m_registry->find(closedName) == window; });
    }
    // Saving, printing set-up, the clipboard inside the cell's editor, the
    // programs started beside this one, Help and the Window menu act on
    // nothing a window holds. Every other command (the file commands, Find,
    // Print, the period-end commands) reads the windows or closes them.
    static const QStringList actOnNothingHeld { ctl::itmSave, ctl::itmSaveAs, ctl::ToolBarSave, ctl::ToolBarSaveAs,
        ctl::itmPrintSetup, ctl::itmFont, ctl::itmCut, ctl::itmCopyNorm, ctl::itmPaste, ctl::itmCalculator,
        ctl::ToolBarCalc, ctl::itmCheck, ctl::toolBarDorvel, ctl::itmBrowser, ctl::toolbarBrowser };
    if (actOnNothingHeld.contains(name))
        return false;
    const QAction* item = m_actions.value(name, nullptr);
    for (const QString& menuName : { QString(ctl::mnuHelp), QString(ctl::mnuWindow) }) {
        const QAction* menu = m_actions.value(menuName, nullptr);
        if (item && menu && menu->menu() && menu->menu()->actions().contains(item))
            return false;
    }
    return true;
}

bool MainForm::closesWindows(const QString& name) const
{
    // An open command reaches only the windows it closes first.
    if (m_registry->spec(m_registry->openedBy(name)))
        return true;
    static const QStringList closingCommands { ctl::itmNew, ctl::itmOpen, ctl::itmClose, ctl::itmExit, ctl::ToolBarOpen,
        ctl::ToolBarExit, ctl::itmClosingEntries, ctl::itmDepAdj, ctl::itmCurrentPay, ctl::itmPayrollTax,
        ctl::itmPurgeJournalEntries, ctl::ItmPurgeInvoice, ctl::itmPurgePay };
    return closingCommands.contains(name);
}

QAction* MainForm::addItem(QMenu* menu, const QString& name, void (MainForm::*slot)(), const QString& shortcut)
{
    auto* action = new QAction(m_menus.at(name).caption, this);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    bindCommand(action, name, commandOf(name, slot));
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
    fontDialog = choosePrintFont;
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

    // The Data menu holds the items of the work windows' registrations.
    addMenu(ctl::mnuData);

    // The work windows open from the items their registrations name; the
    // period-end commands are connected by their subsystem (installPeriodEnd).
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

    // The Reports menu too.
    addMenu(ctl::mnuReports);

    QMenu* internet = addMenu(ctl::mnuInternet);
    addItem(internet, ctl::itmBrowser, &MainForm::openBrowser);

    m_windowMenu = addMenu(ctl::mnuWindow);
    addItem(m_windowMenu, ctl::itmCloseAllWindows, &MainForm::closeAllWindowsFromMenu);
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
    // Escape out of a menu gives the keys back to the control the student was in.
    MenuBarKeys::install(bar);
}

void MainForm::placeMenuItem(MenuItemPlace item)
{
    QAction* menuAction = m_actions.value(item.menu, nullptr);
    QMenu* menu = menuAction ? menuAction->menu() : nullptr;
    if (!menu)
        return;
    // Its state starts as the design's: enabled and shown.
    ControlState& state = m_menus[item.name];
    state.caption = item.caption;
    QAction* action = m_actions.value(item.name, nullptr);
    if (!action) {
        action = new QAction(item.caption, this);
        action->setObjectName(item.name);
        bindCommand(action, item.name, commandOf(item.name, nullptr));
        m_actions.insert(item.name, action);
    }
    action->setText(item.caption);
    action->setShortcut(item.shortcut.isEmpty() ? QKeySequence() : QKeySequence(item.shortcut));
    action->setEnabled(state.enabled);
    action->setVisible(state.visible);
    m_placedItems.removeIf([&](const MenuItemPlace& placed) { return placed.name == item.name; });
    m_placedItems.append(item);

    // The menu's registered items come out and go back in their neighbours' order.
    QList<std::pair<QString, QString>> entries;
    for (const MenuItemPlace& placed : std::as_const(m_placedItems)) {
        if (placed.menu != item.menu)
            continue;
        if (QAction* separator = m_itemSeparators.take(placed.name)) {
            menu->removeAction(separator);
            delete separator;
        }
        menu->removeAction(m_actions.value(placed.name));
        entries.append({ placed.name, placed.after.isEmpty() ? item.menu : placed.after });
    }
    QStringList shellItems { item.menu };
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator())
            shellItems.append(a->objectName());
    }
    const QStringList order = orderAfterNeighbours(shellItems, entries);
    for (qsizetype i = 1; i < order.size(); ++i) {
        const auto placed = std::find_if(m_placedItems.cbegin(), m_placedItems.cend(),
            [&](const MenuItemPlace& p) { return p.name == order[i] && p.menu == item.menu; });
        if (placed == m_placedItems.cend())
            continue;
        // In before the action that stands after its predecessor.
        const QList<QAction*> now = menu->actions();
        qsizetype at = 0;
        if (i > 1) {
            const auto pred
                = std::find_if(now.cbegin(), now.cend(), [&](QAction* a) { return a->objectName() == order[i - 1]; });
            at = pred == now.cend() ? now.size() : (pred - now.cbegin()) + 1;
        }
        QAction* before = at < now.size() ? now[at] : nullptr;
        QAction* a = m_actions.value(placed->name);
        menu->insertAction(before, a);
        if (placed->separatorBefore)
            m_itemSeparators.insert(placed->name, menu->insertSeparator(a));
    }
}

QAction* MainForm::addButton(const QString& name, void (MainForm::*slot)())
{
    const ControlState& design = m_menus.at(name);
    auto* action = new QAction(toolBarIcon(name), design.caption, this);
    action->setObjectName(name);
    action->setToolTip(design.toolTip);
    bindCommand(action, name, commandOf(name, slot));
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
    addButton(ctl::ToolBarDrill, nullptr);
    addButton(ctl::ToolBarCustom, nullptr);
    addButton(ctl::ToolBarTools, nullptr);
    addButton(ctl::ToolBarAccounts, nullptr);
    addButton(ctl::ToolBarJournal, nullptr);
    addButton(ctl::toolBarTrans, nullptr);
    addButton(ctl::ToolBarCalc, &MainForm::runCalculator);
    addButton(ctl::ToolBarReport, nullptr);
    addButton(ctl::ToolBarGraph, nullptr);
    addButton(ctl::toolbarExplore, nullptr);
    addButton(ctl::toolbarBrowser, &MainForm::openBrowser);
    addButton(ctl::toolBarDorvel, &MainForm::runChecker);
}

QAction* MainForm::action(const QString& name) const
{
    return m_actions.value(name, nullptr);
}

void MainForm::setCommand(const QString& name, std::function<void()> command)
{
    if (QAction* a = action(name))
        bindCommand(a, name, std::move(command));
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
        connect(a, &QAction::triggered, this, [this, frame] { m_registry->bringForward(frame); });
    }
}

bool MainForm::eventFilter(QObject* watched, QEvent* event)
{
    // What waits for the first paint comes once it has been drawn.
    if ((!m_painted || m_instructionsAfterFirstPaint || m_splashAfterFirstPaint)
        && isPaintOfThisWindow(watched, event)) {
        m_painted = true;
        if (m_instructionsAfterFirstPaint || m_splashAfterFirstPaint)
            QTimer::singleShot(0, this, &MainForm::paintedFirst);
    }
    // Display Tool Tips off keeps the tool-bar buttons quiet.
    if (event->type() == QEvent::ToolTip && !m_menus.at(ctl::itmToolTips).checked
        && qobject_cast<QToolButton*>(watched))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool MainForm::isPaintOfThisWindow(QObject* watched, QEvent* event) const
{
    // The frame itself or whatever covers it (a frame whose work area fills
    // it is not painted under its children).
    return event->type() == QEvent::Paint && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this;
}

void MainForm::openFromItem(const QString& item)
{
    const QString name = m_registry->openedBy(item);
    if (!name.isEmpty())
        openByCommand(name);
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

FindAccess* MainForm::findTarget() const
{
    for (const QString& name : m_registry->loadedNames()) {
        if (auto* target = dynamic_cast<FindAccess*>(m_registry->find(name)))
            return target;
    }
    return nullptr;
}

FindAccess* MainForm::findTargetInFront()
{
    FindAccess* target = findTarget();
    auto* window = dynamic_cast<QWidget*>(target);
    if (!window)
        return nullptr;
    // Find and Find Next act on the journal wherever it stands: it comes to
    // the front first, its activation done, and what is being typed in it
    // ends as if the command had started there (a text its cell refuses
    // stops the command, the text kept in its cell).
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        m_registry->bringForward(frame);
    if (!endEditsIn(window))
        return nullptr;
    return target;
}

void MainForm::editFind()
{
    // The window shows its own find box; the place is the command's.
    if (FindAccess* target = findTargetInFront())
        target->showFindBox(QPoint(twipsToPixels(2000), twipsToPixels(600)));
}

void MainForm::editFindNext()
{
    const FindAccess* target = findTarget();
    if (!target || target->findBoxText().isEmpty())
        return;
    if (FindAccess* front = findTargetInFront())
        front->findNext();
}

// ---- Help

void MainForm::helpContents()
{
    ShowHelp(HelpContents);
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
