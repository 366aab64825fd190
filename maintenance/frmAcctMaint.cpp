// The Account Maintenance window.
#include "maintenance/frmAcctMaint.h"

#include "core/Names.h"
#include "maintenance/DeletingRules.h"
#include "maintenance/GridEditing.h"
#include "maintenance/MaintenancePage.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "platform/WaitCursor.h"
#include "shell/Shell.h"

#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace corvana
{

frmAcctMaint::frmAcctMaint(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
{
    const WaitCursor wait;
    setObjectName(windows::frmAcctMaint);
    setWindowTitle(QStringLiteral("Account Maintenance"));
    m_state.SetupWindowClosed = 0;
    buildPages();

    // The pages the company does not show keep their tabs hidden.
    const CompanySetup& setup = m_shell.company().Setup;
    TabStrip* strip = m_ui.tabAccounts;
    for (const MaintenancePage* p : m_pages) {
        if (const auto shownFor = p->kind().shownFor)
            strip->setTabState(p->tab(), shownFor(setup) ? TabStrip::TabState::Normal : TabStrip::TabState::Hidden);
    }
    for (const MaintenancePage* p : m_pages) {
        if (p->kind().fillsWhenHidden || strip->tabState(p->tab()) != TabStrip::TabState::Hidden)
            fillGrid(p->tab());
    }

    // The remembered page, unless the company no longer shows it.
    int& remembered = m_shell.company().MaintenanceTab;
    if (!isMaintenanceTab(remembered) || strip->tabState(remembered) == TabStrip::TabState::Hidden)
        remembered = 0;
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
    for (int tab = 0; tab < MaintenanceTabCount; ++tab) {
        const MaintenanceKind& kind = maintenanceKind(tab);
        strip->addTab(QString::fromLatin1(kind.caption));
        auto* pane = new QVBoxLayout(strip->page(tab));
        pane->setContentsMargins(0, 0, 0, 0);
        auto* added = m_pages[static_cast<std::size_t>(tab)] = new MaintenancePage(kind, m_shell, strip->page(tab));
        pane->addWidget(added);
        connect(added, &MaintenancePage::okClicked, this, &frmAcctMaint::cmdOk_Click);
        connect(added, &MaintenancePage::deleteClicked, this, [this, tab] { cmdDelete_Click(tab); });
        connect(added, &MaintenancePage::closeClicked, this, &frmAcctMaint::cmdCancel_Click);
        connect(added, &MaintenancePage::accountPicked, this, [this, tab](int row) { markChanged(tab, row); });
        connect(added, &MaintenancePage::pickListEntered, this, [this, added] {
            setDefaultButton(added->defaultButton());
            setCancelButton(added->cancelButton());
        });
        connect(added, &MaintenancePage::pickListLeft, this, &frmAcctMaint::restoreDefaultButtons);

        connect(
            added, &MaintenancePage::cellChanged, this, [this, tab](int col, int row) { gridChange(tab, col, row); });
        connect(added, &MaintenancePage::editModeChanged, this,
            [this, tab](int col, int row, int mode) { gridEditMode(tab, col, row, mode); });
        connect(added, &MaintenancePage::leavingCell, this,
            [this, tab](int col, int row, int newCol, int newRow, bool& cancel) {
                gridLeaveCell(tab, col, row, newCol, newRow, cancel);
            });
        connect(added, &MaintenancePage::keyPressed, this, [this, tab](int& key) { gridKeyPress(tab, key); });
        connect(added, &MaintenancePage::askingAbout, this, [this, tab](int row) { showToAsk(tab, row); });
        connect(added, &MaintenancePage::tabbedOutOfNewEntryRow, this, [this, tab] { tabOutOfNewEntryRow(tab); });
        connect(added, &MaintenancePage::changeWithdrawn, this, [this] {
            m_state.ChangedRow = m_markBeforeRefusal.row;
            m_state.ChangedTab = m_markBeforeRefusal.tab;
        });
    }
    useButtonsOf(page(0));
    connect(strip, &TabStrip::tabShown, this, &frmAcctMaint::tabChange);
    strip->setSwitchGuard([this](int tab) {
        m_pageChosen = tab;
        return true;
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(strip, 1);

    for (MaintenancePage* p : m_pages)
        p->layOutGrid(departments);
    // A grid that scrolls sideways and follows the window's width is at least
    // as wide as the widest of the others.
    int widest = 0;
    for (const MaintenancePage* p : m_pages) {
        if (!p->kind().followsWindowWidth)
            widest = std::max(widest, p->gridWidth());
    }
    for (MaintenancePage* p : m_pages) {
        if (p->kind().followsWindowWidth)
            p->setLeastGridWidth(widest);
    }
}

MaintenancePage* frmAcctMaint::page(int tab) const
{
    return m_pages[static_cast<std::size_t>(qBound(0, tab, MaintenanceTabCount - 1))];
}

void frmAcctMaint::focusRecordCell(int tab, int row)
{
    page(tab)->focusCell(1, row, std::exchange(m_cursorPlaced, true));
}

int frmAcctMaint::recordCount(int tab) const
{
    return maintenanceRecordCount(m_shell.company(), tab);
}

void frmAcctMaint::fillGrid(int tab)
{
    if (!isMaintenanceTab(tab))
        return;
    // The fill drops a change of its own grid, not one waiting on another page.
    if (page(tab)->kind().fillDropsChange && m_state.ChangedTab == tab)
        m_state.ChangedRow = -1;
    page(tab)->fill(m_shell.company());
}

void frmAcctMaint::useButtonsOf(MaintenancePage* shown)
{
    setDefaultButton(shown->defaultButton());
    setCancelButton(shown->cancelButton());
    shown->setOkDefault(true);
}

void frmAcctMaint::tabChange(int tab)
{
    const bool chosenByStudent = std::exchange(m_pageChosen, -1) == tab;
    if (m_building || !isMaintenanceTab(tab))
        return;
    page(m_state.CurrentTab)->setOkDefault(false);
    useButtonsOf(page(tab));
    m_state.CurrentTab = tab;

    for (MaintenancePage* p : m_pages)
        p->showAccessKeys(p->tab() == tab);

    const int help = page(tab)->kind().helpContext;
    m_ui.tabAccounts->setHelpContextId(help);
    setHelpContext(help);
    page(tab)->enter(recordCount(tab), chosenByStudent);
    m_shell.company().MaintenanceTab = tab;
}

// ------------------------------------------------------------ recording and deleting

void frmAcctMaint::cmdOk_Click()
{
    const int tab = m_state.CurrentTab;
    MaintenancePage* shown = page(tab);
    // What is being typed counts: the edit ends before the row is read, and a
    // text its cell refuses records nothing.
    if (!shown->commitEdit())
        return;
    shown->endEdit();
    int row = shown->activeRow();
    // A kind may record the row last edited; before any edit, the active one.
    if (shown->kind().editTracking == EditTracking::LastRecordRow && m_state.EditRow >= 1)
        row = m_state.EditRow;
    recordRow(tab, row);
}

RecordOutcome frmAcctMaint::recordRow(int tab, int row)
{
    MaintenancePage* recorded = page(tab);
    // The rules record the page that CurrentTab names.
    const int shownTab = m_state.CurrentTab;
    m_state.CurrentTab = tab;
    const RecordOutcome outcome
        = recordMaintenanceRow(m_shell.company(), m_shell.run(), m_state, recorded->readRow(row));
    m_state.CurrentTab = shownTab;

    // The customisation window closes as the student closes it, its page's
    // question asked; kept open by a Yes it cannot record, it is asked again
    // as the next account is added.
    if (outcome.closeSetupWindow && !m_shell.registry().unload(windows::frmSysSetup))
        m_state.SetupWindowClosed = 0;
    if (outcome.refill)
        fillGrid(tab);
    if (outcome.updateMenus)
        m_shell.updateMenus();
    if (!outcome.message.isEmpty()) {
        if (outcome.clearColumn > 0)
            recorded->setCellText(outcome.clearColumn, row, QString());
        if (outcome.enableAccountPick)
            recorded->enableAccountButton(true);
        if (outcome.bell)
            beeper().beep();
        m_shell.message(outcome.message, MsgIcon::Warning);
    }
    recorded->placeCursor(outcome.column, outcome.row, !outcome.keepEditMode);
    // A full table refuses no value: the cursor stays where it was.
    if (!outcome.message.isEmpty() && !outcome.keepEditMode)
        refuseRecordedCell(tab, outcome.column, outcome.row);
    if (outcome.recorded)
        recorded->showRowState(outcome.row <= recordCount(tab));
    return outcome;
}

void frmAcctMaint::refuseRecordedCell(int tab, int column, int row)
{
    MaintenancePage* p = page(tab);
    const CompanyData& company = m_shell.company();
    p->refuseCommittedText(column, row, cellOnFile(company, tab, column, row));
    // Once the value is back, the row is a change only while another cell
    // holds one; a grid that records in place keeps no changed row.
    if (p->kind().inPlace)
        m_markBeforeRefusal = { m_state.ChangedRow, m_state.ChangedTab };
    else if (rowHoldsOnlyWhatIsOnFile(company, tab, p->readRow(row), column))
        m_markBeforeRefusal = { -1, tab };
    else
        m_markBeforeRefusal = { row, tab };
}

void frmAcctMaint::cmdDelete_Click(int tab)
{
    MaintenancePage* shown = page(tab);
    shown->endEdit();
    const int row = shown->activeRow();
    const DeleteCheck check = checkDeletion(m_shell.company(), tab, row, shown->cellText(1, row));
    bool deleted = false;
    if (!check.refusal.isEmpty())
        m_shell.message(check.refusal, MsgIcon::Warning);
    else if (!check.question.isEmpty()) {
        if (m_shell.message(check.question, MsgIcon::Question, MsgButtons::OkCancel) == MsgAnswer::Ok) {
            deleted = deleteRecord(m_shell.company(), m_shell.run(), tab, row);
            if (deleted)
                fillGrid(tab);
        }
    }
    // Whatever the answer, the keys are in the grid: the Delete button goes
    // off as the cursor comes to the new-entry row, and would hand them on
    // to the next button. A changed row is asked about as it is left.
    const int newEntryRow = recordCount(tab) + 1;
    // The grids edited in place stay in edit mode. Unless the grid was filled
    // again, the cursor leaves its row as the student would leave it, so that
    // a change typed there is asked about (or refused) before it goes.
    const bool editMode = shown->kind().inPlace != nullptr;
    if (deleted)
        shown->moveTo(1, newEntryRow, true, editMode);
    else if (!shown->moveAsUser(1, newEntryRow, true, editMode))
        return;
    shown->showRowState(false);
}

void frmAcctMaint::cmdCancel_Click()
{
    for (MaintenancePage* p : m_pages)
        p->endEditForClosing();
    // Close (its access key, Escape) closes as the close box does: what is
    // being typed ends as leaving its cell would, what was typed and not
    // recorded is offered, and a refusal keeps the window.
    if (!unload()) {
        for (MaintenancePage* p : m_pages)
            p->resumeEditing();
    }
}

// ------------------------------------------------------------ the default buttons

void frmAcctMaint::restoreDefaultButtons()
{
    for (MaintenancePage* p : m_pages)
        p->leavePickList();
    useButtonsOf(page(m_state.CurrentTab));
}

// ------------------------------------------------------------ the grids' events

void frmAcctMaint::markChanged(int tab, int row)
{
    m_state.ChangedRow = row;
    m_state.ChangedTab = tab;
}

void frmAcctMaint::gridChange(int tab, int column, int row)
{
    m_markBeforeChange = { m_state.ChangedRow, m_state.ChangedTab };
    // A text the cell refuses, kept as typed as the window closes: Escape
    // there puts back the value before it, and the row's mark before it.
    if (page(tab)->holdsRefusedText(column, row))
        m_markBeforeRefusal = m_markBeforeChange;
    if (page(tab)->kind().marksChangedRows)
        markChanged(tab, row);
}

void frmAcctMaint::gridKeyPress(int tab, int& keyAscii)
{
    MaintenancePage* p = page(tab);
    const MaintenanceKind& kind = p->kind();
    if (!kind.keyFixed)
        return;
    // The key of a stored record is keyed only when it is added.
    if (p->activeColumn() == 1 && p->activeRow() <= recordCount(tab)) {
        keyAscii = 0;
        return;
    }
    const int dateColumn = kind.dateColumn;
    if (dateColumn == 0 || m_state.EditCol != dateColumn || m_state.EditRow < 1)
        return;
    const int row = m_state.EditRow;
    // The date cell itself steps its date; from another cell the key steps
    // the date of the row last edited and is not typed.
    if (p->activeColumn() != dateColumn || p->activeRow() != row) {
        QString date = p->cellText(dateColumn, row);
        if (!stepAcquisitionDate(date, keyAscii, m_shell.run().DateSeparator))
            return;
        p->setCellText(dateColumn, row, date);
        keyAscii = 0;
    } else if (keyAscii != '+' && keyAscii != '=' && keyAscii != '-')
        return;
    markChanged(tab, row);
}

void frmAcctMaint::redirectSpareRow(int tab)
{
    page(tab)->moveTo(1, recordCount(tab) + 1, false, true);
    page(tab)->showRowState(false);
}

bool frmAcctMaint::refuseDuplicateKey(int tab, int row)
{
    MaintenancePage* p = page(tab);
    const QString message = duplicateKeyMessage(m_shell.company(), tab, row, p->cellText(1, row));
    if (message.isEmpty())
        return false;
    p->refuseCommittedText(1, row, [this, message] { m_shell.message(message, MsgIcon::Warning); });
    m_markBeforeRefusal = m_markBeforeChange;
    if (!p->kind().keyCheckedFirst) {
        // A repeated key is keyed afresh.
        p->setCellText(1, row, QString());
        m_state.ChangedRow = -1;
    }
    p->moveTo(1, row, false, true);
    return true;
}

void frmAcctMaint::gridEditMode(int tab, int column, int row, int mode)
{
    MaintenancePage* p = page(tab);
    const MaintenanceKind& kind = p->kind();
    const int count = recordCount(tab);
    const bool spare = editGoesToNewEntryRow(tab, row, mode, count);
    const bool keyLeft = kind.duplicateKey && mode == 0 && column == 1;
    if (kind.editTracking == EditTracking::EveryEdit) {
        m_state.EditRow = row;
        m_state.EditCol = column;
    }
    if (kind.dateColumn > 0)
        p->showCalendar(column == kind.dateColumn);
    if (keyLeft && kind.keyCheckedFirst && refuseDuplicateKey(tab, row))
        return;
    // The spare row is never written: its edit goes to the new-entry row.
    if (mode != 0 && kind.dateColumn > 0 && column == kind.dateColumn && !spare)
        p->proposeDate(row);
    if (spare) {
        if (kind.spareRowClosed)
            // The cursor only moves; the edit starts as the user goes on.
            p->moveTo(1, count + 1, false, false);
        else
            redirectSpareRow(tab);
        return;
    }
    if (kind.editTracking == EditTracking::LastRecordRow)
        m_state.EditRow = row;
    if (kind.inPlace) {
        p->showRowState(row <= count);
        if (row <= count && kind.samplePickList)
            restoreDefaultButtons();
        return;
    }
    if (keyLeft && !kind.keyCheckedFirst)
        refuseDuplicateKey(tab, row);
    if (kind.accountButtonOnEdit && mode == 1
        && std::ranges::find(kind.accountColumns, column) != kind.accountColumns.end())
        p->enableAccountButton(true);
}

void frmAcctMaint::gridLeaveCell(int tab, int column, int row, int newColumn, int newRow, bool& cancel)
{
    MaintenancePage* p = page(tab);
    const MaintenanceKind& kind = p->kind();
    const int count = recordCount(tab);
    if (kind.inPlace) {
        if (kind.spareRowClosed && newRow >= count + 2) {
            cancel = true;
            return;
        }
        leaveInPlaceCell(p, column, row, newRow, cancel);
        return;
    }
    p->leaveRecordCell(column, row, newColumn, newRow);
    if (newRow != -1)
        p->showRowState(newRow <= count);
    askToRecordRow(tab, row, newRow);
}

void frmAcctMaint::leaveInPlaceCell(MaintenancePage* p, int column, int row, int newRow, bool& cancel)
{
    p->leaveInPlaceCell(column, row, newRow, cancel);
    if (cancel)
        m_markBeforeRefusal = { m_state.ChangedRow, m_state.ChangedTab };
}

void frmAcctMaint::askToRecordRow(int tab, int row, int newRow)
{
    if (!asksToRecordRow(m_state, tab, row, newRow))
        return;
    if (m_shell.message(QStringLiteral("Record changes?"), MsgIcon::Question, MsgButtons::YesNoMustAnswer)
        == MsgAnswer::Yes)
        cmdOk_Click();
    else {
        fillGrid(tab);
        m_state.ChangedRow = -1;
    }
    page(tab)->takeFocus();
}

void frmAcctMaint::tabOutOfNewEntryRow(int tab)
{
    MaintenancePage* p = page(tab);
    const int column = p->activeColumn();
    const int row = p->activeRow();
    // What is typed counts, as leaving the cell would take it.
    if (!p->commitEdit())
        return;
    if (p->kind().tabRecordsNewEntry(p->readRow(row))) {
        cmdOk_Click();
        return;
    }
    // A cell it needs still empty: the cursor stays in the cell, its text
    // selected, as a move refused there leaves it.
    p->moveTo(column, row, true, true);
}

// ------------------------------------------------------------ closing with a change

bool frmAcctMaint::queryUnload()
{
    MaintenancePage* shown = page(m_state.CurrentTab);
    if (shown->isEditing()) {
        shown->endEdit();
        // A key refused as its edit ended (one already on file) is being
        // keyed again: recording the row now could overwrite a stored record.
        if (shown->isEditing())
            return false;
    }

    // A cell edited in place changed and not yet left.
    for (MaintenancePage* p : m_pages) {
        if (!p->kind().inPlace || m_ui.tabAccounts->tabState(p->tab()) == TabStrip::TabState::Hidden)
            continue;
        bool cancel = false;
        const int row = p->activeRow();
        int column = p->activeColumn();
        // Row 0 stands for "another row": the question is asked as on leaving the cell.
        leaveInPlaceCell(p, column, row, 0, cancel);
        // A cell offered only as its row is left (the chart's department) is
        // offered too: the row is being left with the window.
        const InPlaceEditing& edit = *p->kind().inPlace;
        if (!cancel && edit.rowColumn > 0 && edit.rowColumn != column
            && edit.changed(m_shell.company(), edit.rowColumn, row, p->cellText(edit.rowColumn, row))) {
            column = edit.rowColumn;
            leaveInPlaceCell(p, column, row, 0, cancel);
        }
        if (cancel) {
            showRefusedCell(p->tab(), column, row);
            return false;
        }
    }

    // A changed row of a grid whose rows are recorded by OK.
    const int tab = m_state.ChangedTab;
    const int row = m_state.ChangedRow;
    if (isMaintenanceTab(tab) && !page(tab)->kind().inPlace && row >= 1 && row <= recordCount(tab) + 1
        && !offerToRecord(tab, row))
        return false;

    // A record keyed on the new-entry row of a grid edited in place, which
    // tracks no changed row there.
    for (MaintenancePage* p : m_pages) {
        if (!p->kind().inPlace || m_ui.tabAccounts->tabState(p->tab()) == TabStrip::TabState::Hidden)
            continue;
        const int newEntryRow = recordCount(p->tab()) + 1;
        if (newEntryRowKeyed(p->readRow(newEntryRow)) && !offerToRecord(p->tab(), newEntryRow))
            return false;
    }
    return true;
}

bool frmAcctMaint::offerToRecord(int tab, int row)
{
    showToAsk(tab, row);
    if (m_shell.message(QStringLiteral("Record changes?"), MsgIcon::Question, MsgButtons::YesNoMustAnswer)
        != MsgAnswer::Yes)
        return true;
    // A text a cell refuses, kept there as typed as the window closes, is no
    // value to record: it is said, the cursor back in its cell.
    if (!page(tab)->commitEdit())
        return false;
    const RecordOutcome outcome = recordRow(tab, row);
    if (outcome.message.isEmpty())
        return true;
    showRefusedCell(tab, outcome.column, outcome.row);
    // The page turned to (the row changed on another page) has moved the
    // cursor through its new-entry row meanwhile.
    if (!outcome.keepEditMode)
        refuseRecordedCell(tab, outcome.column, outcome.row);
    return false;
}

void frmAcctMaint::showToAsk(int tab, int row)
{
    m_shell.registry().bringBackToAsk(this);
    MaintenancePage* p = page(tab);
    // The cell the student left on that row, or the row's first.
    const int column = p->activeRow() == row ? p->activeColumn() : 1;
    const bool turned = m_state.CurrentTab != tab;
    if (turned)
        m_ui.tabAccounts->setActiveTab(tab);
    if (turned || p->activeRow() != row)
        p->moveTo(column, row, true, false);
}

void frmAcctMaint::showRefusedCell(int tab, int column, int row)
{
    if (m_state.CurrentTab != tab)
        m_ui.tabAccounts->setActiveTab(tab);
    page(tab)->moveTo(column, row, true, true);
}

} // namespace corvana
