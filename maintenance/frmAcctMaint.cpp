// The Account Maintenance window.
#include "maintenance/frmAcctMaint.h"

#include "core/Names.h"
#include "maintenance/DeletingRules.h"
#include "maintenance/GridEditing.h"
#include "maintenance/MaintenancePage.h"
#include "maintenance/SampleCharts.h"
#include "platform/PickList.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "platform/WaitCursor.h"
#include "shell/Shell.h"

#include <QEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvana
{

namespace
{

} // namespace

frmAcctMaint::frmAcctMaint(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
{
    const WaitCursor wait;
    setObjectName(windows::frmAcctMaint);
    setWindowTitle(QStringLiteral("Account Maintenance"));
    m_state.SetupWindowClosed = 0;
    buildPages();

    const CompanySetup& setup = m_shell.company().Setup;
    TabStrip* strip = m_ui.tabAccounts;
    strip->setTabState(
        TabFixedAssets, setup.FeatureFixedAssets == 1 ? TabStrip::TabState::Normal : TabStrip::TabState::Hidden);
    strip->setTabState(
        TabEmployees, setup.FeaturePayroll == 1 ? TabStrip::TabState::Normal : TabStrip::TabState::Hidden);
    strip->setTabState(
        TabInventory, setup.FeatureInventory == 1 ? TabStrip::TabState::Normal : TabStrip::TabState::Hidden);
    const auto partyState = setup.PayrollOnly == 1 ? TabStrip::TabState::Hidden : TabStrip::TabState::Normal;
    strip->setTabState(TabVendors, partyState);
    strip->setTabState(TabCustomers, partyState);

    for (int tab = TabAccounts; tab < MaintenanceTabCount; ++tab) {
        if (tab < TabFixedAssets || strip->tabState(tab) != TabStrip::TabState::Hidden)
            fillGrid(tab);
    }

    // The remembered page, unless the company no longer shows it.
    int& remembered = m_shell.company().MaintenanceTab;
    if (remembered < TabAccounts || remembered >= MaintenanceTabCount
        || strip->tabState(remembered) == TabStrip::TabState::Hidden)
        remembered = TabAccounts;
    m_building = false;
    const int opening = remembered;
    if (strip->activeTab() == opening || !strip->setActiveTab(opening))
        tabChange(strip->activeTab());
}

void frmAcctMaint::buildPages()
{
    TabStrip* strip = m_ui.tabAccounts = new TabStrip(this);
    strip->setObjectName(controls::frmAcctMaint::tabAccounts);
    const int departments = m_shell.company().Setup.DepartmentCount;
    for (int tab = TabAccounts; tab < MaintenanceTabCount; ++tab) {
        strip->addTab(maintenancePageCaption(tab));
        auto* pane = new QVBoxLayout(strip->page(tab));
        pane->setContentsMargins(0, 0, 0, 0);
        auto* page = m_pages[static_cast<std::size_t>(tab)] = new MaintenancePage(tab, m_shell, strip->page(tab));
        pane->addWidget(page);
        const MaintenancePage::Controls& ui = page->ui();
        connect(ui.cmdOk, &QPushButton::clicked, this, &frmAcctMaint::cmdOk_Click);
        connect(ui.cmdDelete, &QPushButton::clicked, this, [this, tab] { cmdDelete_Click(tab); });
        connect(ui.cmdCancel, &QPushButton::clicked, this, &frmAcctMaint::cmdCancel_Click);

        SpreadGrid* grid = ui.grid;
        connect(grid, &SpreadGrid::change, this, [this, tab](int col, int row) { gridChange(tab, col, row); });
        connect(grid, &SpreadGrid::editMode, this,
            [this, tab](int col, int row, int mode, bool) { gridEditMode(tab, col, row, mode); });
        connect(
            grid, &SpreadGrid::leaveCell, this, [this, tab](int col, int row, int newCol, int newRow, bool& cancel) {
                gridLeaveCell(tab, col, row, newCol, newRow, cancel);
            });
        connect(grid, &SpreadGrid::keyPress, this, [this, tab](int& key) { gridKeyPress(tab, key); });

        if (ui.cmdPick) {
            connect(ui.cmdPick, &QPushButton::clicked, this, &frmAcctMaint::cmdPick_Click);
            ui.lstPickList->installEventFilter(this);
            connect(ui.cmdPickOk, &QPushButton::clicked, this, &frmAcctMaint::cmdPickOk_Click);
            connect(ui.lstPickList, &QListWidget::itemDoubleClicked, this, &frmAcctMaint::cmdPickOk_Click);
            connect(ui.cmdPickClose, &QPushButton::clicked, this, &frmAcctMaint::cmdPickClose_Click);
        }
        if (ui.cmdList)
            connect(ui.cmdList, &QPushButton::clicked, this, &frmAcctMaint::cmdList_Click);
        if (ui.cmdPrCoa)
            connect(ui.cmdPrCoa, &QPushButton::clicked, this, &frmAcctMaint::cmdPrCoa_Click);
    }
    setDefaultButton(page(0)->ui().cmdOk);
    setCancelButton(page(0)->ui().cmdCancel);
    page(0)->ui().cmdOk->setDefault(true);
    connect(strip, &TabStrip::tabShown, this, &frmAcctMaint::tabChange);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(strip, 1);

    for (MaintenancePage* p : m_pages)
        p->layOutGrid(departments);
    // The employee grid scrolls sideways and follows the window's width.
    gridOf(TabEmployees)->setMinimumWidth(gridOf(TabFixedAssets)->sizeHint().width());
}

MaintenancePage* frmAcctMaint::page(int tab) const
{
    return m_pages[static_cast<std::size_t>(qBound(0, tab, MaintenanceTabCount - 1))];
}

SpreadGrid* frmAcctMaint::gridOf(int tab) const
{
    return page(tab)->ui().grid;
}

int frmAcctMaint::recordCount(int tab) const
{
    return maintenanceRecordCount(m_shell.company(), tab);
}

void frmAcctMaint::fillGrid(int tab)
{
    if (tab < TabAccounts || tab >= MaintenanceTabCount)
        return;
    if (tab == TabEmployees || tab == TabInventory)
        m_state.ChangedRow = -1;
    page(tab)->fill(m_shell.company());
}

void frmAcctMaint::tabChange(int tab)
{
    if (m_building || tab < TabAccounts || tab >= MaintenanceTabCount)
        return;
    const MaintenancePage::Controls& ui = page(tab)->ui();
    page(m_state.CurrentTab)->ui().cmdOk->setDefault(false);
    setDefaultButton(ui.cmdOk);
    setCancelButton(ui.cmdCancel);
    ui.cmdOk->setDefault(true);
    m_state.CurrentTab = tab;

    for (MaintenancePage* p : m_pages)
        p->showAccessKeys(p->tab() == tab);

    m_ui.tabAccounts->setHelpContextId(maintenanceHelpContext(tab));
    setHelpContext(maintenanceHelpContext(tab));
    const int count = recordCount(tab);
    if (tab == TabAccounts)
        ui.grid->setTopRow(count + 1 > 10 ? std::max(1, count - 10) : 1);
    else if (tab == TabFixedAssets) {
        ui.cmdList->setEnabled(false);
        ui.cmdDelete->setEnabled(false);
    } else if (tab == TabEmployees) {
        ui.cmdPrCoa->setEnabled(false);
        ui.cmdDelete->setEnabled(false);
    } else if (tab == TabInventory)
        ui.cmdDelete->setEnabled(false);
    page(tab)->placeCursor(1, count + 1, true, true);
    // The chart page leaves the focus on its first button.
    if (tab == TabAccounts && ui.cmdOk->isVisible())
        ui.cmdOk->setFocus();
    m_shell.company().MaintenanceTab = tab;
}

// ------------------------------------------------------------ recording and deleting

void frmAcctMaint::cmdOk_Click()
{
    const int tab = m_state.CurrentTab;
    SpreadGrid* grid = gridOf(tab);
    // What is being typed counts: the edit ends before the row is read.
    if (grid->isEditing())
        grid->setEditMode(false);
    int row = grid->activeRow();
    // The inventory page records the row last edited; before any edit, the active one.
    if (tab == TabInventory && m_state.EditRow >= 1)
        row = m_state.EditRow;
    recordRow(tab, row);
}

RecordOutcome frmAcctMaint::recordRow(int tab, int row)
{
    SpreadGrid* grid = gridOf(tab);
    // The rules record the page that CurrentTab names.
    const int shownTab = m_state.CurrentTab;
    m_state.CurrentTab = tab;
    const RecordOutcome outcome
        = recordMaintenanceRow(m_shell.company(), m_shell.run(), m_state, page(tab)->readRow(row));
    m_state.CurrentTab = shownTab;

    if (outcome.closeSetupWindow)
        m_shell.closeWindow(windows::frmSysSetup);
    if (outcome.refill)
        fillGrid(tab);
    if (outcome.updateMenus)
        m_shell.updateMenus();
    if (!outcome.message.isEmpty()) {
        if (outcome.clearColumn > 0)
            grid->setCellText(outcome.clearColumn, row, QString());
        if (outcome.enableAccountPick && tab == TabFixedAssets)
            page(TabFixedAssets)->ui().cmdList->setEnabled(true);
        if (outcome.bell)
            beeper().beep();
        m_shell.message(outcome.message, MsgIcon::Warning);
    }
    page(tab)->placeCursor(outcome.column, outcome.row, !outcome.keepEditMode);
    if (outcome.recorded)
        page(tab)->showRowState(outcome.row <= recordCount(tab));
    return outcome;
}

void frmAcctMaint::cmdDelete_Click(int tab)
{
    SpreadGrid* grid = gridOf(tab);
    if (grid->isEditing())
        grid->setEditMode(false);
    const int row = grid->activeRow();
    const DeleteCheck check = checkDeletion(m_shell.company(), tab, row, grid->cellText(1, row));
    bool answered = false;
    bool deleted = false;
    if (!check.refusal.isEmpty())
        m_shell.message(check.refusal, MsgIcon::Warning);
    else if (!check.question.isEmpty()) {
        answered = true;
        if (m_shell.message(check.question, MsgIcon::Question, MsgButtons::OkCancel) == MsgAnswer::Ok) {
            deleted = deleteRecord(m_shell.company(), m_shell.run(), tab, row);
            if (deleted)
                fillGrid(tab);
        }
    }
    // The grid takes the focus: the chart's always, the assets' and the
    // items' after the question, the others after a deletion.
    bool focus = deleted;
    if (tab == TabAccounts)
        focus = true;
    else if (tab == TabFixedAssets || tab == TabInventory)
        focus = answered;
    const int newEntryRow = recordCount(tab) + 1;
    if (focus)
        grid->setFocus();
    grid->setActiveCell(1, newEntryRow);
    if (tab <= TabCustomers)
        grid->setEditMode(true);
    page(tab)->showRowState(false);
}

void frmAcctMaint::cmdCancel_Click()
{
    for (int tab : { TabAccounts, TabVendors }) {
        SpreadGrid* grid = gridOf(tab);
        grid->setEditModePermanent(false);
        if (grid->isEditing())
            grid->setEditMode(false);
    }
    m_closingByButton = true;
    if (!unload())
        m_closingByButton = false;
}

// ------------------------------------------------------------ account picks

void frmAcctMaint::pickAccountInto(int tab)
{
    SpreadGrid* grid = gridOf(tab);
    const int column = grid->activeColumn();
    const int row = grid->activeRow();
    RunState& run = m_shell.run();
    run.PickedAccount = -1;
    if (auto* dialog = qobject_cast<QDialog*>(m_shell.registry().load(windows::CoaList)))
        dialog->exec();
    const CompanyData& company = m_shell.company();
    if (run.PickedAccount >= 0 && run.PickedAccount < company.AccountCount())
        grid->setCellText(column, row, company.Accounts[run.PickedAccount + 1].Number.trimmed());
    grid->setFocus();
    grid->setActiveCell(column, row);
    grid->setEditMode(true);
}

void frmAcctMaint::cmdList_Click()
{
    pickAccountInto(TabFixedAssets);
}

void frmAcctMaint::cmdPrCoa_Click()
{
    const int row = gridOf(TabEmployees)->activeRow();
    pickAccountInto(TabEmployees);
    // Leaving the row offers to record it, whether or not an account was chosen.
    markChanged(TabEmployees, row);
}

// ------------------------------------------------------------ the sample charts

void frmAcctMaint::cmdPick_Click()
{
    page(TabAccounts)->ui().frPicklist->show();
    const SampleChart chart = readSampleChart(m_shell.run().ProgramFolder, m_shell.company().Setup.BusinessTypeCode);
    fillPickList(page(TabAccounts)->ui().lstPickList, chart.lines);
    if (!chart.problem.isEmpty())
        m_shell.message(chart.problem, MsgIcon::Warning);
    page(TabAccounts)->ui().lstPickList->setFocus();
}

void frmAcctMaint::cmdPickOk_Click()
{
    const QListWidgetItem* item = page(TabAccounts)->ui().lstPickList->currentItem();
    if (!item || !item->isSelected())
        return;
    const SampleAccount account = sampleAccountOf(item->text());
    SpreadGrid* grid = gridOf(TabAccounts);
    const int newEntryRow = recordCount(TabAccounts) + 1;
    grid->setCellText(1, newEntryRow, account.number);
    grid->setCellText(2, newEntryRow, account.title);
    restoreDefaultButtons();
    grid->setFocus();
    grid->setActiveCell(1, newEntryRow);
    grid->setEditMode(true);
}

void frmAcctMaint::cmdPickClose_Click()
{
    page(TabAccounts)->ui().frPicklist->hide();
    restoreDefaultButtons();
    gridOf(TabAccounts)->setFocus();
}

void frmAcctMaint::restoreDefaultButtons()
{
    const MaintenancePage::Controls& ui = page(m_state.CurrentTab)->ui();
    page(TabAccounts)->ui().cmdPickOk->setDefault(false);
    setDefaultButton(ui.cmdOk);
    setCancelButton(ui.cmdCancel);
    ui.cmdOk->setDefault(true);
}

bool frmAcctMaint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == page(TabAccounts)->ui().lstPickList) {
        if (event->type() == QEvent::FocusIn) {
            // In the list, Enter takes the line and Esc closes the list.
            page(m_state.CurrentTab)->ui().cmdOk->setDefault(false);
            setDefaultButton(page(TabAccounts)->ui().cmdPickOk);
            setCancelButton(page(TabAccounts)->ui().cmdPickClose);
            page(TabAccounts)->ui().cmdPickOk->setDefault(true);
        } else if (event->type() == QEvent::FocusOut)
            restoreDefaultButtons();
    }
    return ChildWindow::eventFilter(watched, event);
}

// ------------------------------------------------------------ the grids' events

void frmAcctMaint::markChanged(int tab, int row)
{
    m_state.ChangedRow = row;
    m_changedTab = tab;
}

void frmAcctMaint::gridChange(int tab, int, int row)
{
    if (tab >= TabCustomers)
        markChanged(tab, row);
}

void frmAcctMaint::gridKeyPress(int tab, int& keyAscii)
{
    if (tab == TabVendors || tab == TabCustomers)
        return;
    SpreadGrid* grid = gridOf(tab);
    // The key of a stored record is keyed only when it is added.
    if (grid->activeColumn() == 1 && grid->activeRow() <= recordCount(tab)) {
        keyAscii = 0;
        return;
    }
    if (tab != TabFixedAssets || m_state.EditCol != 3 || m_state.EditRow < 1)
        return;
    const int row = m_state.EditRow;
    // The date cell itself steps its date; from another cell the key steps
    // the date of the row last edited and is not typed.
    if (grid->activeColumn() != 3 || grid->activeRow() != row) {
        QString date = grid->cellText(3, row);
        if (!stepAcquisitionDate(date, keyAscii, m_shell.run().DateSeparator))
            return;
        grid->setCellText(3, row, date);
        keyAscii = 0;
    } else if (keyAscii != '+' && keyAscii != '=' && keyAscii != '-')
        return;
    markChanged(tab, row);
}

void frmAcctMaint::redirectSpareRow(int tab)
{
    SpreadGrid* grid = gridOf(tab);
    grid->setActiveCell(1, recordCount(tab) + 1);
    grid->setEditMode(true);
    page(tab)->showRowState(false);
}

bool frmAcctMaint::refuseDuplicateKey(int tab, int row)
{
    SpreadGrid* grid = gridOf(tab);
    const QString message = duplicateKeyMessage(m_shell.company(), tab, row, grid->cellText(1, row));
    if (message.isEmpty())
        return false;
    m_shell.message(message, MsgIcon::Warning);
    if (tab != TabFixedAssets) {
        // A repeated employee number or stock number is keyed afresh.
        grid->setCellText(1, row, QString());
        m_state.ChangedRow = -1;
    }
    grid->setActiveCell(1, row);
    grid->setEditMode(true);
    return true;
}

void frmAcctMaint::gridEditMode(int tab, int column, int row, int mode)
{
    const int count = recordCount(tab);
    const bool spare = editGoesToNewEntryRow(tab, row, mode, count);
    switch (tab) {
    case TabAccounts:
        if (spare) {
            // The chart moves the cursor only; the edit starts as the user goes on.
            gridOf(TabAccounts)->setActiveCell(1, count + 1);
            return;
        }
        page(tab)->showRowState(row <= count);
        if (row <= count)
            restoreDefaultButtons();
        return;
    case TabVendors:
    case TabCustomers:
        if (spare)
            redirectSpareRow(tab);
        else
            page(tab)->showRowState(row != count + 1);
        return;
    case TabFixedAssets:
        m_state.EditRow = row;
        m_state.EditCol = column;
        page(TabFixedAssets)->ui().cmdCalendar->setVisible(column == 3);
        if (mode == 0 && column == 1 && refuseDuplicateKey(tab, row))
            return;
        // The spare row is never written: its edit goes to the new-entry row.
        if (mode != 0 && column == 3 && !spare)
            page(tab)->proposeAcquisitionDate(row);
        if (spare)
            redirectSpareRow(tab);
        return;
    case TabEmployees:
        if (spare) {
            redirectSpareRow(tab);
            return;
        }
        if (mode == 0 && column == 1)
            refuseDuplicateKey(tab, row);
        if (mode == 1 && column == 8)
            page(TabEmployees)->ui().cmdPrCoa->setEnabled(true);
        return;
    case TabInventory:
        if (spare) {
            redirectSpareRow(tab);
            return;
        }
        m_state.EditRow = row;
        if (mode == 0 && column == 1)
            refuseDuplicateKey(tab, row);
        return;
    default:
        return;
    }
}

void frmAcctMaint::gridLeaveCell(int tab, int column, int row, int newColumn, int newRow, bool& cancel)
{
    const int count = recordCount(tab);
    switch (tab) {
    case TabAccounts:
        if (newRow >= count + 2) {
            cancel = true;
            return;
        }
        page(tab)->leaveChartCell(column, row, newRow, cancel);
        return;
    case TabVendors:
    case TabCustomers:
        page(tab)->leavePartyCell(row, newRow, cancel);
        return;
    case TabFixedAssets:
    case TabEmployees:
    case TabInventory:
        page(tab)->leaveRecordCell(column, row, newColumn, newRow);
        break;
    default:
        return;
    }
    if (newRow != -1)
        page(tab)->showRowState(newRow <= count);
    askToRecordRow(tab, row, newRow);
}

void frmAcctMaint::askToRecordRow(int tab, int row, int newRow)
{
    if (!asksToRecordRow(m_state, row, newRow))
        return;
    SpreadGrid* grid = gridOf(tab);
    if (m_shell.message(QStringLiteral("Record changes?"), MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes)
        cmdOk_Click();
    else {
        fillGrid(tab);
        m_state.ChangedRow = -1;
    }
    grid->setFocus();
}

// ------------------------------------------------------------ closing with a change

bool frmAcctMaint::queryUnload()
{
    // The Close button drops what was not recorded; other closings offer it first.
    if (m_closingByButton)
        return true;
    SpreadGrid* shown = gridOf(m_state.CurrentTab);
    if (shown->isEditing()) {
        shown->setEditMode(false);
        // A key refused as its edit ended (one already on file) is being
        // keyed again: recording the row now could overwrite a stored record.
        if (shown->isEditing())
            return false;
    }

    // A title, department or name changed in its cell and not yet left.
    for (int tab : { TabAccounts, TabVendors, TabCustomers }) {
        if (m_ui.tabAccounts->tabState(tab) == TabStrip::TabState::Hidden)
            continue;
        const SpreadGrid* grid = gridOf(tab);
        bool cancel = false;
        // Row 0 stands for "another row": the question is asked as on leaving the cell.
        if (tab == TabAccounts)
            page(tab)->leaveChartCell(grid->activeColumn(), grid->activeRow(), 0, cancel);
        else
            page(tab)->leavePartyCell(grid->activeRow(), 0, cancel);
        if (cancel) {
            showRefusedCell(tab, grid->activeColumn(), grid->activeRow());
            return false;
        }
    }

    // A changed row of the asset, employee or inventory grid.
    const int tab = m_changedTab;
    const int row = m_state.ChangedRow;
    if (tab < TabFixedAssets || row < 1 || row > recordCount(tab) + 1)
        return true;
    if (m_shell.message(QStringLiteral("Record changes?"), MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return true;
    const RecordOutcome outcome = recordRow(tab, row);
    if (outcome.message.isEmpty())
        return true;
    showRefusedCell(tab, outcome.column, outcome.row);
    return false;
}

void frmAcctMaint::showRefusedCell(int tab, int column, int row)
{
    if (m_state.CurrentTab != tab)
        m_ui.tabAccounts->setActiveTab(tab);
    SpreadGrid* grid = gridOf(tab);
    grid->setFocus();
    grid->setActiveCell(column, row);
    grid->setEditMode(true);
}

} // namespace corvana
