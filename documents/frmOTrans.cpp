// The Other Activities window.
#include "documents/frmOTrans.h"

#include "core/Names.h"
#include "documents/DocumentPage.h"
#include "documents/PurchaseDocumentPage.h"
#include "platform/NamedControl.h"
#include "platform/TabStrip.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"
#include "platform/WindowActivation.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace corvana
{

namespace
{

namespace otui = controls::frmOTrans;

} // namespace

void setOtherActivitiesPage(Shell& shell, int page, OtherActivitiesPageFactory factory)
{
    if (page >= 0 && page < OtherActivitiesPageCount)
        shell.installed<OtherActivitiesPageFactories>().pages[static_cast<std::size_t>(page)] = std::move(factory);
}

// ---- Loading

frmOTrans::frmOTrans(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
    , m_run(shell.run())
{
    const WaitCursor wait;
    setObjectName(windows::frmOTrans);
    setWindowTitle(QStringLiteral("Other Activities"));
    CompanyData& c = shell.company();
    RunState& run = shell.run();
    run.InventoryChanged = 0;
    run.EmployeesChanged = 0;
    run.BankPage = BankRecPage {};
    run.BankPage.Loaded = true;

    TabStrip* tabs = m_ui.tabReconcile = named<TabStrip>(this, otui::tabReconcile);
    m_host = std::make_unique<PageHost>(tabs, PageHost::Step {}, [this](int page) { pageShown(page); });
    tabs->setSwitchGuard([this](int page) { return pageMayChange(page); });
    std::array<OtherActivitiesPage*, OtherActivitiesPageCount> pages {};
    for (int p = 0; p < OtherActivitiesPageCount; ++p) {
        if (const auto& factory = shell.installed<OtherActivitiesPageFactories>().pages[static_cast<std::size_t>(p)])
            pages[static_cast<std::size_t>(p)] = factory(*this, shell);
    }
    const std::array<QString, OtherActivitiesPageCount> captions { QStringLiteral("Reconcilia&tion"),
        QStringLiteral("Pa&yroll "), QStringLiteral("Purch. Ord&er"), QStringLiteral("P&urch. Invoice"),
        QStringLiteral("Sales In&voice"), QStringLiteral("Bud&gets") };
    for (std::size_t p = 0; p < pages.size(); ++p)
        m_host->addPage(captions[p], pages[p]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);

    resize(QSize(twipsToPixels(9330), twipsToPixels(4990)).expandedTo(sizeHint()));

    // The pages of the features that are off keep their controls and do nothing.
    for (int p = PayrollPageIndex; p < OtherActivitiesPageCount; ++p) {
        if (!otherActivitiesPageAvailable(c, p)) {
            tabs->setTabState(p, TabStrip::TabState::Disabled);
            m_host->setPageWorking(p, false);
        } else if (OtherActivitiesPage* work = page(p)) {
            work->load();
            // A page's size is remembered by its tab while the tab is not
            // current; its grid grew, so the window must ask it again.
            work->updateGeometry();
        }
    }
    tabs->setTabCaption(PurchaseInvoicePageIndex, purchaseInvoicePageCaption(c));

    // The stored page's activation step, then the opening page.
    m_host->enter(c.OtherActivitiesTab);
    const int opening = otherActivitiesOpeningPage(c);
    if (tabs->activeTab() == opening) {
        m_host->enter(opening);
        m_host->show(opening);
    } else {
        tabs->setActiveTab(opening);
    }
    if (bankPageDisabled(c))
        tabs->setTabState(BankPageIndex, TabStrip::TabState::Disabled);

    // The window sees every key before its controls.
    qApp->installEventFilter(this);
    new WindowActivation(this, [this] { activated(); });
}

frmOTrans::~frmOTrans()
{
    m_run.BankPage.Loaded = false;
}

OtherActivitiesPage* frmOTrans::page(int index) const
{
    return static_cast<OtherActivitiesPage*>(m_host->page(index));
}

DocumentPage* frmOTrans::documentPage(int index) const
{
    if (index < PurchaseOrderPageIndex || index > SalesInvoicePageIndex)
        return nullptr;
    return dynamic_cast<DocumentPage*>(page(index));
}

void frmOTrans::firstShown()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->move(twipsToPixels(270), twipsToPixels(300));
        QSize size = frame->size().expandedTo(frame->sizeHint());
        if (QMdiArea* area = frame->mdiArea()) {
            // A window wider than the room right of its place moves left for
            // it; never past the work area's right edge: there the grid scrolls.
            const int room = area->viewport()->width();
            if (frame->x() + size.width() > room)
                frame->move(std::max(0, room - size.width()), frame->y());
            size.setWidth(std::max(frame->minimumSizeHint().width(), std::min(size.width(), room - frame->x())));
        }
        frame->resize(size);
    }
}

// ---- Activation and page changes

void frmOTrans::activated()
{
    CompanyData& c = m_shell.company();
    RunState& run = m_shell.run();
    if (!findInventoryAccount(c))
        m_shell.message(QString::fromUtf16(InventoryAccountMissingText), MsgIcon::Warning);
    // Report Selection goes as the student closing it would: a run date
    // its cell refuses goes with it, unsaid.
    if (!m_shell.registry().unload(windows::frmRepBut))
        return;
    m_host->activated();
    if (DocumentPage* invoices = documentPage(PurchaseInvoicePageIndex))
        invoices->showNumberCaption();
    if (run.EmployeesChanged == -1)
        run.EmployeesChanged = 0;
}

void frmOTrans::setPageHelp(int page)
{
    const int context = otherActivitiesHelpContext(page);
    setHelpContext(context);
    m_ui.tabReconcile->setHelpContextId(context);
}

bool frmOTrans::pageMayChange(int page)
{
    // The page left asks first, then what the page coming closes: No to
    // either keeps the tab, both pages and every window as they were.
    auto* leaving = static_cast<OtherActivitiesPage*>(m_host->working(m_ui.tabReconcile->activeTab()));
    auto* coming = static_cast<OtherActivitiesPage*>(m_host->working(page));
    const bool may = (!leaving || leaving->mayLeave()) && (!coming || coming->mayEnter());
    if (!may && leaving)
        leaving->kept();
    return may;
}

void frmOTrans::pageShown(int page)
{
    CompanyData& c = m_shell.company();
    for (int p = 0; p < m_host->count(); ++p) {
        if (auto* each = static_cast<OtherActivitiesPage*>(m_host->working(p)))
            each->pageChanged();
    }
    m_currentPage = page;
    c.OtherActivitiesTab = page; // the page shown is no change to the books
    m_ui.tabReconcile->setTabCaption(PurchaseInvoicePageIndex, purchaseInvoicePageCaption(c));
}

namespace
{

int pageOfDocument(int documentKind)
{
    if (documentKind == DocPurchaseOrder)
        return PurchaseOrderPageIndex;
    if (documentKind == DocPurchaseInvoice)
        return PurchaseInvoicePageIndex;
    return SalesInvoicePageIndex;
}

} // namespace

void frmOTrans::focusNumberBox(int documentKind)
{
    if (DocumentPage* document = documentPage(pageOfDocument(documentKind)))
        document->focusNumberBox();
}

void frmOTrans::focusDocumentNumberBox(DocumentKind kind)
{
    const int page = pageOfDocument(kind);
    DocumentPage* document = documentPage(page);
    if (m_currentPage == page && document && document->numberBoxShown())
        focusNumberBox(kind);
}

void frmOTrans::returnFromCheck(CheckFormExit exit)
{
    if (exit != CheckFormExit::Printed)
        return;
    if (auto* payroll = static_cast<OtherActivitiesPage*>(m_host->working(PayrollPageIndex)))
        payroll->checkPrinted();
}

bool frmOTrans::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && (widget == this || isAncestorOf(widget))) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Insert)
                return true;
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
                showHelp();
                return true;
            }
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

// ---- Closing

void frmOTrans::showForQuestion(int page)
{
    m_shell.registry().bringBackToAsk(this);
    if (m_ui.tabReconcile->activeTab() == page)
        return;
    m_host->showForQuestion(page);
    // What the page's own steps would have given: its help and buttons.
    setPageHelp(page);
    if (const WindowPage* shown = m_host->page(page); shown && shown->defaultButton()) {
        setDefaultButton(shown->defaultButton());
        setCancelButton(shown->cancelButton());
    }
}

bool frmOTrans::queryUnload()
{
    // A document being keyed first: No to its question keeps the window,
    // and nothing else is asked.
    for (int p = PurchaseOrderPageIndex; p <= SalesInvoicePageIndex; ++p) {
        if (WindowPage* each = m_host->working(p); each && !each->closing())
            return false;
    }
    // The other pages' own questions, the bank page's last; a Yes a page
    // cannot record (the payroll row it refuses) keeps the window.
    for (int p = PayrollPageIndex; p < m_host->count(); ++p) {
        WindowPage* each = m_host->working(p);
        if (each && (p < PurchaseOrderPageIndex || p > SalesInvoicePageIndex) && !each->closing())
            return false;
    }
    if (WindowPage* bank = m_host->working(BankPageIndex))
        bank->closing();
    return true;
}

// ---- Registration

WindowSpec otherActivitiesWindowSpec(Shell& shell)
{
    WindowSpec spec;
    spec.name = windows::frmOTrans;
    spec.factory = [&shell](QWidget*) { return new frmOTrans(shell); };
    spec.asksOnClose = true;
    // A document being keyed is asked about before a command closes anything.
    spec.commandsAskFirst = true;
    // Its pages are laid out for one size; maximised they would float in an empty panel.
    spec.fixedSize = true;
    spec.commands.menuItem = { .name = controls::MainForm::itmOTrans,
        .caption = QStringLiteral("Other &Activities"),
        .menu = controls::MainForm::mnuData,
        .after = controls::MainForm::itmJournalEntries };

    spec.commands.openedBy = { controls::MainForm::toolBarTrans };
    spec.commands.wait = WindowCommands::Wait::BeforeClosing;
    spec.commands.closeFirst = { windows::frmPrint, windows::frmSysSetup };
    spec.commands.disablesPrint = true;
    spec.commands.closeAllAfter = windows::frmSysSetup;
    spec.commands.customizeAfter = windows::frmDrills;
    return spec;
}

void installDocuments(Shell& shell)
{
    shell.registerWindow(otherActivitiesWindowSpec(shell));
    installPurchaseDocumentPages(shell);
}

} // namespace corvana
