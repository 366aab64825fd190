// The Journal Entries window: the grid's events while the user keys (a cell
// changed, a cell being edited, leaving a cell, the date keys, the focus
// coming back) and the cursor the program places.
#include "journal/frmTrans.h"

#include "data/Lookups.h"
#include "platform/SpreadGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <utility>

namespace corvana
{

void frmTrans::PlaceGridCursor(int column)
{
    activateCell(column, m_vars.CursorRow);
}

int frmTrans::entryOfRow(int row) const
{
    return row >= 1 && row < m_vars.RowEntryNumbers.size() ? m_vars.RowEntryNumbers[row] : 0;
}

void frmTrans::activateCell(int column, int row)
{
    SpreadGrid* grid = m_ui.grdSpecial;
    grid->setActiveCell(column, row);
    // The focus may reach the grid only later (after a dialog): the cell
    // placed here stays where it is then.
    m_placedCell = { column, row };
    grid->setFocus();
    grid->setEditMode(true);
    showRowCommands();
}

void frmTrans::showRowCommands()
{
    const Page& page = m_ui.pages[m_vars.CurrentJournal];
    const bool posted = m_ui.grdSpecial->activeRow() <= m_shell.run().FindGridRows;
    page.cmdDelete->setEnabled(posted);
    page.cmdInsert->setEnabled(posted);
}

void frmTrans::grdSpecial_EnterRow(int row)
{
    if (m_building)
        return;
    // A locked cell starts no edit: the row is taken here, as an edit would.
    m_vars.CurrentRow = row;
    m_vars.CursorRow = row;
    showRowCommands();
}

void frmTrans::grdSpecial_Change(int column, int row)
{
    if (m_building)
        return;
    m_vars.EditedEntryNumber = entryOfRow(row);
    SpreadGrid* grid = m_ui.grdSpecial;
    const QString text = grid->cellText(column, row);
    const QString kept = changedCellText(text);
    if (kept != text)
        grid->setCellText(column, row, kept);
    if (m_vars.CurrentJournal == GeneralIndex && column > 3 && column != m_shell.run().FindGridCols)
        UpdateProof();
}

void frmTrans::refusedValueWithdrawn(int, int row)
{
    const int entry = entryOfRow(row);
    if (entry == 0 || m_vars.EditedEntryNumber != entry)
        return;
    for (int r = 1; r < m_vars.RowEntryNumbers.size(); ++r) {
        if (m_vars.RowEntryNumbers[r] == entry && m_ui.grdSpecial->rowHoldsEdits(r))
            return;
    }
    m_vars.EditedEntryNumber = 0;
}

void frmTrans::grdSpecial_EditMode(int column, int row, int mode)
{
    m_vars.CurrentRow = row;
    m_vars.CursorRow = row;
    m_vars.CurrentCol = column;
    if (mode == 0 || m_building)
        return;
    const CompanyData& c = m_shell.company();
    const RunState& run = m_shell.run();
    const int J = m_vars.CurrentJournal;
    const Page& page = m_ui.pages[J];
    SpreadGrid* grid = m_ui.grdSpecial;

    // An account with a column of its own is keyed in that column.
    if (column != 3 && m_layout.generalColumns && accountHasOwnColumn(c, J, grid->cellText(3, row))) {
        m_shell.message(journaltext::SpecialColumn, MsgIcon::Warning);
        grid->setCellText(3, row, QString());
        page.cmdChart->setEnabled(true);
        page.lblTitle->clear();
        activateCell(3, row);
        return;
    }

    const bool posted = row <= run.FindGridRows;
    showRowCommands();

    const int partyColumn = run.FindGridCols;
    const PartyCell party = partyCellOf(c, m_layout, grid->cellText(3, row), column == partyColumn,
        [grid, row](int col) { return grid->cellText(col, row); });
    m_partyList = party.list;
    if (J == GeneralIndex) {
        if (party.opened)
            m_vars.PartyRow = row;
        grid->setLocked(GridRange::cell(partyColumn, row), party.locked);
    }
    if (column == partyColumn && m_partyList != PartyList::None && !grid->isCellLocked(column, row))
        openPartyList(row);

    if (m_layout.generalColumns) {
        const QString account = trimBlanks(grid->cellText(3, row));
        if (!posted) {
            if (account.isEmpty())
                page.lblTitle->hide();
        } else {
            const int found = FindAccount(c, account);
            if (found > 0) {
                page.lblTitle->setText(labelTitle(c.Accounts[found].Title.str()));
                page.lblTitle->show();
            } else {
                page.lblTitle->hide();
            }
        }
    }

    m_ui.cmdCalendar->setVisible(column == 1);
    if (column == 1) {
        // In the empty corner above the row numbers, next to the date
        // column's heading: beside the cell it covered the reference, and
        // the date column has no room to spare.
        const QRect cell = grid->cellRect(1, row);
        const QPoint left = grid->cellArea()->mapTo(this, QPoint(cell.left(), 0));
        const int height = std::max(cell.height(), 1);
        const int width = m_ui.cmdCalendar->fontMetrics().horizontalAdvance(m_ui.cmdCalendar->text()) + 8;
        m_ui.cmdCalendar->resize(width, height);
        m_ui.cmdCalendar->move(left.x() - width, left.y() - height);
        m_ui.cmdCalendar->raise();
    }
}

void frmTrans::openPartyList(int row)
{
    SpreadGrid* grid = m_ui.grdSpecial;
    const int column = m_shell.run().FindGridCols;
    const CompanyData& c = m_shell.company();
    const QString name = grid->cellText(column, row);
    m_vars.SavedPartyColour = grid->backColor(column, row);
    grid->setBackColor(GridRange::cell(column, row), QColor(255, 255, 255));
    grid->setListItems(column, row, partyListItems(c, m_partyList), true);
    const int index = partyListIndex(c, m_partyList, name);
    if (index >= 0)
        grid->setListIndex(column, row, index);
    m_partyListCell = { column, row };
}

std::function<void()> frmTrans::keptLineState()
{
    const int edited = m_vars.EditedEntryNumber;
    const int partyRow = m_vars.PartyRow;
    const QColor partyColour = m_vars.SavedPartyColour;
    const GridCell partyListCell = m_partyListCell;
    const int picked = m_shell.run().PickedAccount;
    const Page& page = m_ui.pages[m_vars.CurrentJournal];
    const QString title = page.lblTitle->text();
    const bool titleShown = !page.lblTitle->isHidden();
    const bool chart = page.cmdChart->isEnabled();
    const QString proof = m_ui.lblProof->text();
    const int journal = m_vars.CurrentJournal;
    return [=, this] {
        if (m_vars.CurrentJournal != journal)
            return;
        m_vars.EditedEntryNumber = edited;
        m_vars.PartyRow = partyRow;
        m_vars.SavedPartyColour = partyColour;
        m_partyListCell = partyListCell;
        m_shell.run().PickedAccount = picked;
        const Page& shown = m_ui.pages[journal];
        shown.lblTitle->setText(title);
        shown.lblTitle->setVisible(titleShown);
        shown.cmdChart->setEnabled(chart);
        m_ui.lblProof->setText(proof);
        UpdateTotalColumn();
    };
}

void frmTrans::grdSpecial_LeaveCell(int column, int row, int newColumn, int newRow, bool& cancel)
{
    if (m_building)
        return;
    m_placedCell = {};
    CompanyData& c = m_shell.company();
    RunState& run = m_shell.run();
    const int J = m_vars.CurrentJournal;
    const Page& page = m_ui.pages[J];
    SpreadGrid* grid = m_ui.grdSpecial;
    const int partyColumn = run.FindGridCols;
    const int postedRows = run.FindGridRows;

    // A line that is neither a payable nor a receivable has no party.
    if (J == GeneralIndex && column == 3 && (c.VendorCount() > 0 || c.CustomerCount() > 0)) {
        const QString n = trimBlanks(accountCellNumber(m_layout, grid->cellText(3, row)));
        if (n != trimBlanks(c.Setup.RequiredAccounts[RaAccountsReceivable])
            && n != trimBlanks(c.Setup.RequiredAccounts[RaAccountsPayable])) {
            grid->setCellText(partyColumn, row, QString());
            grid->setLocked(GridRange::cell(partyColumn, row), true);
        }
    }
    if (row > postedRows && newRow > row)
        ColourGridRow(newRow, NewEntryColour.red, NewEntryColour.green, NewEntryColour.blue);
    if (column == 1)
        grid->setCellText(1, row, grid->cellText(1, row));
    if (column == partyColumn && m_partyListCell == GridCell { column, row }) {
        const QString name = grid->cellText(column, row);
        grid->setCellFormat(GridRange::cell(column, row), CellFormat::text());
        grid->setCellText(column, row, name);
        grid->setBackColor(GridRange::cell(column, row), m_vars.SavedPartyColour);
        m_partyListCell = {};
    }
    // The amount keyed last stays.
    if (m_layout.generalColumns && (column == 4 || column == 5)) {
        const int empty = amountColumnToEmpty(grid->cellText(4, row), grid->cellText(5, row), column);
        if (empty > 0) {
            grid->setCellText(empty, row, QString());
            UpdateProof();
        }
    }
    if (J > GeneralIndex)
        UpdateTotalColumn();
    if (m_layout.generalColumns) {
        const AccountShown shown = showAccount(c, m_layout, grid->cellText(3, row), grid->cellText(4, row), column);
        run.PickedAccount = shown.account;
        if (shown.account > 0) {
            page.lblTitle->setVisible(J != GeneralIndex);
            if (J == GeneralIndex && grid->cellText(3, row) != shown.cellText)
                grid->setCellText(3, row, shown.cellText);
            page.lblTitle->setText(shown.title);
        }
        if (newColumn == 3)
            page.cmdChart->setEnabled(true);
        else if (column != 3 || newColumn == 2 || newColumn == 4)
            page.cmdChart->setEnabled(false);
    } else {
        page.cmdChart->setEnabled(false);
    }
    // A locked date (a later line of an entry) was not keyed, whatever it shows.
    if (column == 1 && row <= postedRows && !grid->isCellLocked(1, row)
        && entryDateChanged(c, entryOfRow(row), grid->cellText(1, row)))
        m_vars.EditedEntryNumber = entryOfRow(row);

    // Leaving a changed entry.
    if (m_vars.EditedEntryNumber != 0 && newRow >= 1 && entryOfRow(newRow) != m_vars.EditedEntryNumber) {
        auto rowKeyed = [grid, partyColumn](int r) {
            for (int col = 1; col <= partyColumn; ++col) {
                if (!trimBlanks(grid->cellText(col, r)).isEmpty())
                    return true;
            }
            return false;
        };
        if (newRow > row && m_vars.InsertMode != 0 && (row <= 2 || rowKeyed(row - 1) || rowKeyed(row))) {
            cmdInsert_Click();
            activateCell(3, row + 1);
            return;
        }
        const bool post = m_shell.message(journaltext::PostChanges, MsgIcon::Question, MsgButtons::YesNoMustAnswer)
            == MsgAnswer::Yes;
        m_vars.InsertMode = 0;
        // The cursor stays in the entry; the post or the fresh grid follows
        // once this event is over, unless the command whose move asked
        // carries it out first.
        cancel = true;
        m_postChangesAnswer = post;
        QTimer::singleShot(0, this, [this] {
            if (const std::optional<bool> answer = std::exchange(m_postChangesAnswer, std::nullopt))
                answerPostChanges(*answer);
        });
        return;
    }

    // Date and reference are keyed on the first line of the new entry only.
    if (newRow > postedRows + 1 && (newColumn == 1 || newColumn == 2)) {
        grid->setLocked(GridRange::block(1, newRow, 2, newRow), true);
        page.cmdChart->setEnabled(true);
        activateCell(3, newRow);
    }
}

void frmTrans::grdSpecial_KeyPress(int& keyAscii)
{
    // The grid steps the date itself; a stepped posted date changes its entry.
    if (m_vars.CurrentCol != 1 || (keyAscii != '+' && keyAscii != '=' && keyAscii != '-'))
        return;
    if (m_vars.CurrentRow <= m_shell.run().FindGridRows)
        m_vars.EditedEntryNumber = entryOfRow(m_vars.CurrentRow);
}

void frmTrans::grdSpecial_GotFocus()
{
    m_findHadKeys = false;
    if (m_building)
        return;
    SpreadGrid* grid = m_ui.grdSpecial;
    // A cell the program placed the cursor on keeps it; the rules below are
    // for the user coming back to the grid.
    showRowCommands();
    if (m_placedCell == GridCell { grid->activeColumn(), grid->activeRow() })
        return;
    if (grid->activeColumn() == 3 && m_vars.CurrentJournal == GeneralIndex)
        grid->setActiveCell(4, grid->activeRow());
    if (grid->activeColumn() == 2)
        grid->setActiveCell(1, grid->activeRow());
}
} // namespace corvana
