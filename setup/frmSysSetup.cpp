// The Customize Accounting System window: the tab host over the set-up
// pages, the page switch, the activation, the keys and the closing.
#include "setup/frmSysSetup.h"

#include "core/Names.h"
#include "data/PrintFontHelp.h"
#include "platform/AccessKeys.h"
#include "platform/FocusLoan.h"
#include "platform/NamedControl.h"
#include "platform/TabStrip.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"
#include "platform/WindowActivation.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QVBoxLayout>

namespace corvana
{

namespace
{

namespace setupui = controls::frmSysSetup;

constexpr int SetupLeftTwips = 70;
constexpr int SetupTopTwips = 50;

} // namespace

frmSysSetup::frmSysSetup(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
{
    setObjectName(windows::frmSysSetup);
    setWindowTitle(QStringLiteral("Customize Accounting System"));
    setAttribute(Qt::WA_DeleteOnClose);
    const WaitCursor wait;

    m_ui.tabSetup = named<TabStrip>(this, setupui::tabSetup);
    // The window's own switch decides when a page is entered: it asks the
    // pages' questions first, and its OKs select pages from code.
    m_pages = std::make_unique<PageHost>(m_ui.tabSetup, PageSteps::ByWindow);
    m_company = new SetupCompanyPage(*this, this);
    m_classify = new SetupClassifyPage(*this, this);
    m_required = new SetupRequiredPage(*this, this);
    m_subtotals = new SetupSubtotalsPage(*this, this);
    m_wizardPage = new SetupWizardPage(*this, this);
    m_tax = new SetupTaxPage(*this, this);
    m_pages->addPage(QStringLiteral("Compan&y Info."), m_company);
    m_pages->addPage(QStringLiteral("Cla&ssify Accts."), m_classify);
    m_pages->addPage(QStringLiteral("Re&quired Accts."), m_required);
    m_pages->addPage(QStringLiteral("Acct. S&ubtotals"), m_subtotals);
    m_pages->addPage(QStringLiteral("Journal Wi&zard"), m_wizardPage);
    m_pages->addPage(QStringLiteral("Ta&x Tables"), m_tax);
    // The wizard's steps share letters with the tabs ("Col&umn Heading" and
    // "Acct. S&ubtotals"): on its page a step's letter goes to the step.
    giveLettersFirst(m_wizardPage);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_ui.tabSetup);

    // A switch the student asks for asks its questions before the page
    // turns: a Yes the page shown cannot record keeps it, with what was
    // typed and its mark, so that the next switch asks again.
    m_ui.tabSetup->setSwitchGuard([this](int page) { return mayTurnTo(page); });
    connect(m_ui.tabSetup, &TabStrip::tabActivate, this, &frmSysSetup::tabActivate);
    connect(m_ui.tabSetup, &TabStrip::tabShown, this, &frmSysSetup::tabShown);

    // Loading: the first page, the Tax Tables tab, the departments entries.
    switchPage(PageCompany);
    enableTaxTablesTab();
    usePageHelp(PageCompany);
    m_roleCaptions = buildRoleCaptions(m_shell.company().Setup);

    // Every key passes the window before the focused control.
    qApp->installEventFilter(this);
}

frmSysSetup::~frmSysSetup()
{
    qApp->removeEventFilter(this);
}

// ---- The shell

SetupHooks frmSysSetup::hooks()
{
    SetupHooks h;
    h.companyOk = [this] { return m_company->cmdOk_Click(); };
    h.companyDropped = [this] { m_company->showRecorded(); };
    h.classifyOk = [this] { return m_classify->cmdclsOK_Click(); };
    h.subtotalsOk = [this] { return m_subtotals->cmdSubOk_Click(); };
    h.requiredAccountsOk = [this] { return m_required->cmdReqOk_Click(); };
    h.taxTablesRecord = [this] { return m_tax->recordTaxPage(); };
    h.preparePage = [this](int page) { preparePage(page); };
    return h;
}

void frmSysSetup::switchPage(int page)
{
    switchSetupPage(page, m_state, m_shell.company(), m_shell.run().AppTitle, hooks());
}

bool frmSysSetup::confirmPage(int page)
{
    return corvana::confirmPage(page, m_state, m_shell.company(), m_shell.run().AppTitle, hooks());
}

bool frmSysSetup::mayTurnTo(int page)
{
    m_askedFor = -1;
    const int shown = m_ui.tabSetup->activeTab();
    if (!mayLeaveSetupPage(shown, page, m_state, m_shell.company(), m_shell.run().AppTitle, hooks()))
        return false;
    // A Yes whose page's OK turned to its next page has ended the switch there.
    if (m_ui.tabSetup->activeTab() == shown)
        m_askedFor = page;
    return true;
}

void frmSysSetup::tabActivate(int tabToActivate)
{
    // A page the program selects has had its switch run by the caller; one
    // the student chose has had its questions asked by the strip's guard.
    if (m_selecting)
        return;
    if (m_askedFor == tabToActivate) {
        m_askedFor = -1;
        enterSetupPage(tabToActivate, m_state, hooks());
        return;
    }
    switchPage(tabToActivate);
}

void frmSysSetup::selectPage(int page, bool raiseSwitch)
{
    const bool selecting = m_selecting;
    m_selecting = !raiseSwitch;
    m_ui.tabSetup->setActiveTab(page);
    m_selecting = selecting;
}

void frmSysSetup::preparePage(int page)
{
    if (WindowPage* entered = m_pages->page(page))
        entered->entering();
}

void frmSysSetup::usePageHelp(int page)
{
    m_ui.tabSetup->setHelpContextId(setupPageHelp(page));
    setHelpContext(setupPageHelp(page));
}

void frmSysSetup::tabShown(int page)
{
    m_pageShown = true;
    usePageHelp(page);
    // Two pages hide what another page shows.
    if (page == PageRequired)
        m_company->hideFrame();
    else if (page == PageWizard)
        m_tax->hideWithholdingGrids();
    if (WindowPage* shown = m_pages->page(page))
        shown->shown();
}

void frmSysSetup::enableTaxTablesTab()
{
    m_ui.tabSetup->setTabState(PageTax,
        m_shell.company().Setup.FeaturePayroll == 1 ? TabStrip::TabState::Normal : TabStrip::TabState::Disabled);
}

void frmSysSetup::activated()
{
    m_state.snapshot = SetupSnapshot::take(m_shell.company());
    // Activation fills only the company page; the others keep what they show.
    m_pages->activated();
    m_state.CompanyChanged = 0;
}

void frmSysSetup::deactivated()
{
    // Asked once: a page's Yes that refuses puts the focus back in its box,
    // and the window, active again, is left again without the student having
    // done anything in it.
    if (m_state.CurrentPage <= PageSubtotals && !m_askedSinceInput) {
        m_askedSinceInput = true;
        // A Yes the page could not record keeps what it holds: the window
        // does not close on it until the student has worked in it again.
        m_refusedSinceInput = !confirmPage(m_state.CurrentPage);
        if (m_refusedSinceInput)
            keepUnrecorded(m_state.CurrentPage, m_state);
    }
}

void frmSysSetup::subWindowActivated(QMdiSubWindow* window)
{
    // A message box or a dialog takes the activation from the whole
    // workspace (no window): that is no change of the active child window.
    if (!window)
        return;
    const bool mine = window == parentWidget();
    // A window brought forward only to show what its question is about
    // leaves this one as it stands; this one, so brought, is active without
    // its activation's steps (they would fill the company page again).
    if (QuietActivation::active()) {
        m_active = m_active || mine;
        return;
    }
    if (mine && !m_active) {
        m_active = true;
        activated();
    } else if (!mine && m_active) {
        m_active = false;
        deactivated();
    }
}

void frmSysSetup::firstShown()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->move(twipsToPixels(SetupLeftTwips), twipsToPixels(SetupTopTwips));
        frame->adjustSize();
        if (QMdiArea* area = frame->mdiArea()) {
            connect(area, &QMdiArea::subWindowActivated, this, &frmSysSetup::subWindowActivated);
            if (area->activeSubWindow() == frame)
                subWindowActivated(frame);
        }
    } else {
        adjustSize();
    }
    // The page the window opens on is entered like any page shown (the focus
    // in its first box, its Close as the cancel button), once the window,
    // shown and activated, can take the focus.
    QTimer::singleShot(0, this, [this] {
        if (!m_pageShown)
            tabShown(m_ui.tabSetup->activeTab());
    });
}

bool frmSysSetup::event(QEvent* event)
{
    // A window of its own (not in a workspace) follows its own activation.
    if (!qobject_cast<QMdiSubWindow*>(parentWidget())) {
        if (event->type() == QEvent::WindowActivate && !m_active) {
            m_active = true;
            activated();
        } else if (event->type() == QEvent::WindowDeactivate && m_active && QApplication::activeWindow()
            && !QApplication::activeModalWidget()) {
            m_active = false;
            deactivated();
        }
    }
    return ChildWindow::event(event);
}

bool frmSysSetup::queryUnload()
{
    // However it is closed (a page's Close, Escape, its close box, a command
    // of the program), the window does what the Close button of the page
    // shown does: the page's question, Yes records and No drops. A Yes the
    // page refuses to record (it says why) keeps the window on that page, and
    // a command then goes no further: the window registers as asking first.
    // A question the window's deactivation has asked (the student went to
    // another window) is not asked again unless the student has worked in
    // the window since; a Yes it could not record keeps the window then.
    const bool byCommand = m_shell.registry().isClosingByCommand(windows::frmSysSetup);
    if (m_askedSinceInput) {
        if (m_refusedSinceInput && !byCommand)
            return false;
        clearPageMarks();
    }
    WindowPage* shown = m_pages->current();
    if (shown && !shown->closing() && !byCommand)
        return false;
    clearPageMarks();
    // Nothing is asked once the window is on its way out.
    m_active = false;
    return true;
}

void frmSysSetup::closeWindow()
{
    unload();
}

void frmSysSetup::clearPageMarks()
{
    m_state.CompanyChanged = 0;
    m_state.ClassifyChanged = 0;
    m_state.SubtotalsChanged = 0;
}

bool frmSysSetup::closeQuestion(int page)
{
    // A minimised window comes back to ask, as the student left it.
    if (pageAsks(page, m_state))
        m_shell.registry().bringBackToAsk(this);
    if (!confirmPage(page)) {
        keepUnrecorded(page, m_state);
        return false;
    }
    clearPageMarks();
    return true;
}

void frmSysSetup::bringBackToSay()
{
    m_shell.registry().bringBackToAsk(this);
}

bool frmSysSetup::openingBalanceKey(QEvent::Type type, const QKeyEvent* key)
{
    if (key->key() != Qt::Key_Slash || key->isAutoRepeat())
        return false;
    // Ctrl alone held as "/" goes down; the tool opens as "/" comes up, even
    // when Ctrl was let go a moment before (the release then carries no Ctrl).
    if (type == QEvent::KeyPress) {
        m_slashWithControl = key->modifiers() == Qt::ControlModifier;
        return false;
    }
    const bool open = m_slashWithControl || key->modifiers() == Qt::ControlModifier;
    m_slashWithControl = false;
    return open;
}

bool frmSysSetup::isActiveChild() const
{
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    return frame && frame->mdiArea() && frame->mdiArea()->activeSubWindow() == frame && window()->isActiveWindow();
}

bool frmSysSetup::eventFilter(QObject* watched, QEvent* event)
{
    // The window sees the events of its own controls only.
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::FocusIn && type != QEvent::FocusOut
        && type != QEvent::MouseButtonPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    const bool mine = widget == this || isAncestorOf(widget);
    // The student works in the window (its frame's buttons included): its
    // page's question may be asked again.
    const bool frame = widget == parentWidget() && qobject_cast<QMdiSubWindow*>(widget);
    if ((mine && type == QEvent::KeyPress) || ((mine || frame) && type == QEvent::MouseButtonPress)) {
        m_askedSinceInput = false;
        m_refusedSinceInput = false;
    }
    if (type == QEvent::MouseButtonPress)
        return false;
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Opened from the tool bar, the window is the active one while the
        // focus may still stand on the tool bar: the author tool's key counts then too.
        bool inChildWindow = false;
        for (QWidget* w = widget; w && !inChildWindow; w = w->parentWidget())
            inChildWindow = qobject_cast<QMdiSubWindow*>(w) != nullptr;
        const bool barOfMine = !mine && !inChildWindow && widget->window() == window() && isActiveChild();
        if (!mine && !barOfMine)
            return false;
        if (openingBalanceKey(type, key)) {
            m_shell.registry().show(windows::frmMakeOb);
            return true;
        }
        return mine && type == QEvent::KeyPress && key->key() == Qt::Key_Insert;
    }
    if (!mine)
        return false;
    if (type == QEvent::FocusIn) {
        // The Chart of Accounts buttons write into the range box last entered.
        if (const int box = m_classify->rangeBox(watched); box >= 0)
            m_lastRangeBox = box;
        if (const int box = m_subtotals->rangeBox(watched); box >= 0)
            m_lastRangeBox = box;
        // The keys only coming back (from a message box, a menu, the window
        // minimised) find the box as it was left, its caret where it was.
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && !focusComingBack(box))
            box->selectAll();
        return false;
    }
    if (type == QEvent::FocusOut && !focusLentAway(static_cast<QWidget*>(watched)))
        m_company->focusLeaving(watched);
    return false;
}

WindowSpec sysSetupWindowSpec(Shell& shell)
{
    WindowSpec spec;
    spec.name = windows::frmSysSetup;
    spec.factory = [&shell](QWidget*) { return new frmSysSetup(shell); };
    // Customize closes every work window that has a place in its list.
    spec.commands.menuItem = { .name = controls::MainForm::itmSystemSetup,
        .caption = QStringLiteral("Customize Accounting S&ystem"),
        .menu = controls::MainForm::mnuData,
        .after = controls::MainForm::itmDrills,
        .separatorBefore = true };

    // A page's changes not yet recorded are asked about before New, Open,
    // Close and Exit ask to save the file, so that a Yes is saved; and before
    // any command closes anything, so that a Yes the page cannot record
    // keeps the window and ends the command.
    spec.asksOnClose = true;
    spec.commandsAskFirst = true;
    spec.commands.openedBy = { controls::MainForm::ToolBarCustom };
    spec.commands.closesCustomizeList = true;
    spec.commands.disablesPrint = true;
    spec.commands.wait = WindowCommands::Wait::AfterClosing;
    spec.commands.closeAllAfter = windows::frmDrills;
    return spec;
}

void installSetup(Shell& shell)
{
    shell.registerWindow(sysSetupWindowSpec(shell));
}

} // namespace corvana
