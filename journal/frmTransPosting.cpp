// The Journal Entries window: posting the entry keyed (the check form and the
// Transaction Summary after it), a changed posted entry offered for posting,
// and deleting entries and inserting lines.
#include "journal/frmTrans.h"

#include "core/Names.h"
#include "data/JournalStore.h"
#include "graphs/frmCheck.h"
#include "journal/TransactionSummary.h"
#include "journal/frmTrSum.h"
#include "platform/SpreadGrid.h"
#include "platform/WaitCursor.h"
#include "platform/WindowActivation.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

namespace corvana
{

PostingInput frmTrans::postingInput() const
{
    const SpreadGrid* grid = m_ui.grdSpecial;
    PostingInput in;
    in.layout = m_layout;
    const int cols = m_layout.columnCount;
    const int rows = grid->maxRows();
    in.sheet = JournalSheet(cols, rows);
    for (int r = 1; r <= rows; ++r) {
        for (int col = 1; col <= cols; ++col)
            in.sheet.setText(col, r, grid->cellText(col, r));
        in.sheet.setLocked(2, r, grid->isCellLocked(2, r));
        in.sheet.setEntryNumber(r, r < m_vars.RowEntryNumbers.size() ? m_vars.RowEntryNumbers[r] : 0);
    }
    in.findGridRows = m_shell.run().FindGridRows;
    in.activeColumn = grid->activeColumn();
    in.activeRow = grid->activeRow();
    in.currentRow = m_vars.CurrentRow;
    in.partyRow = m_vars.PartyRow;
    return in;
}

void frmTrans::cmdPost_Click()
{
    // What is being typed is what posts: a text its cell refuses stops here.
    if (!m_ui.grdSpecial->commitEdit())
        return;
    PostingInput in = postingInput();
    const PostAnywayQuestion ask = [this](const QString& question) {
        return m_shell.message(question, MsgIcon::Question, MsgButtons::YesNoDefaultNo) == MsgAnswer::Yes;
    };
    const PostingOutcome out = postJournalEntry(m_shell.company(), in, ask);
    if (out.totalCell.column > 0)
        m_ui.grdSpecial->setCellText(
            out.totalCell.column, out.totalCell.row, in.sheet.text(out.totalCell.column, out.totalCell.row));
    if (out.journalPosted)
        m_shell.run().JournalPosted = -1;
    if (out.enableChart)
        m_ui.pages[m_vars.CurrentJournal].cmdChart->setEnabled(true);
    for (const QString& warning : out.warnings)
        m_shell.message(warning, MsgIcon::Warning);
    if (!out.entry) {
        if (out.cursor) {
            m_vars.CursorRow = out.cursor->row;
            PlaceGridCursor(out.cursor->column);
            if (out.valueRefused)
                m_ui.grdSpecial->refuseCommittedText(out.cursor->column, out.cursor->row);
        } else {
            m_ui.grdSpecial->setFocus();
        }
        return;
    }
    storeAccepted(*out.entry);
}

void frmTrans::storeAccepted(PostedEntry entry)
{
    CompanyData& c = m_shell.company();
    int journal = m_vars.CurrentJournal;
    OrderEntryLines(c, entry.lines);
    int number = 0;
    if (!entry.replacing) {
        if (storePostedEntry(c, m_shell.run(), entry, number) != StoreResult::Stored) {
            m_shell.message(postingtext::JournalFull, MsgIcon::Warning);
            return;
        }
        ShowLedgerProof();
        BuildJournalGrid(journal);
        FillCheckForm(entry);
        QApplication::processEvents();
        if (c.TransactionSummary)
            showTransactionSummary(entry.lines);
    } else {
        QApplication::processEvents();
        FillCheckForm(entry);
        if (storePostedEntry(c, m_shell.run(), entry, number) != StoreResult::Stored) {
            m_shell.message(postingtext::JournalFull, MsgIcon::Warning);
            return;
        }
        ShowLedgerProof();
        if (c.TransactionSummary)
            showTransactionSummary(entry.lines);
        if (m_vars.InsertMode != 0)
            BuildJournalGrid(journal);
        m_vars.EditedEntryNumber = 0;
    }
    // The closing steps.
    m_shell.setDataChanged();
    BuildJournalGrid(journal);
    PlaceCursorAfterPost();
    m_vars.InsertMode = 0;
    m_vars.EditedEntryNumber = 0;
}

void frmTrans::FillCheckForm(const PostedEntry& entry)
{
    const CompanyData& c = m_shell.company();
    const QString payee = checkPayee(entry.lines);
    if (entry.journal != CashPaymentsIndex || payee.isEmpty() || c.Setup.PrintAPChecks == 0)
        return;
    // A payroll check still open gives way: the form shows one check at a time.
    m_shell.closeWindow(windows::frmCheck);
    QPointer<frmCheck> form = qobject_cast<frmCheck*>(m_shell.registry().load(windows::frmCheck));
    if (!form)
        return;
    form->fill(journalCheckTexts(c.CompanyName, entry.reference, entry.date, payee, entry.checkAmountText));
    m_shell.run().CheckOrigin = CheckFromJournal;
    form->exec();
}

void frmTrans::ShowLedgerProof()
{
    m_ui.lblProof->setText(ledgerProofText(m_shell.company()));
}

void frmTrans::PlaceCursorAfterPost()
{
    // With the Transaction Summary too: once it has closed, the student goes
    // on keying the next entry, the one just posted in sight above it.
    m_vars.CursorRow = m_vars.PostedRowCount + 1;
    PlaceGridCursor(1);
    EnableFindMenu();
}

void frmTrans::showTransactionSummary(const QList<CollectedLine>& lines)
{
    // Every post starts from an empty summary: the window is unloaded when closed.
    auto* summary = qobject_cast<frmTrSum*>(m_shell.registry().load(windows::frmTrSum));
    if (!summary)
        return;
    summary->fill(buildTransactionSummary(m_shell.company(), lines));
    summary->exec();
    m_shell.closeWindow(windows::frmTrSum);
    QApplication::processEvents();
}

void frmTrans::returnFromCheck(CheckFormExit exit)
{
    m_vars.CursorRow = m_shell.run().CheckReturnRow + 1;
    PlaceGridCursor(exit == CheckFormExit::Printed ? 3 : 1);
}

bool frmTrans::answerPostChanges(bool post)
{
    int journal = m_vars.CurrentJournal;
    if (post) {
        if (!postEditedEntry())
            return false; // the refusal has placed the cursor
    } else {
        BuildJournalGrid(journal);
    }
    activateCell(2, m_vars.PostedRowCount + 1);
    if (!post)
        UpdateProof();
    return true;
}

bool frmTrans::postEditedEntry()
{
    const int edited = m_vars.EditedEntryNumber;
    SpreadGrid* grid = m_ui.grdSpecial;
    if (edited != 0 && entryOfRow(grid->activeRow()) != edited) {
        for (int r = 1; r < m_vars.RowEntryNumbers.size(); ++r) {
            if (m_vars.RowEntryNumbers[r] == edited) {
                grid->setActiveCell(grid->activeColumn(), r);
                break;
            }
        }
    }
    cmdPost_Click();
    return m_vars.EditedEntryNumber == 0;
}

bool frmTrans::queryUnload()
{
    // The student closing the window (Close, Escape, the close box, or a
    // window that closes it as the student would) does not lose a new entry
    // without a word; the program's own commands drop it.
    const bool asks = newEntryKeyed() && !m_shell.registry().isClosingByCommand(windows::frmTrans);
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    QMdiArea* area = frame ? frame->mdiArea() : nullptr;
    // Asked from another window (a document page), the student stays there;
    // a command of the main window that stops at the journal leaves it in front.
    const QPointer<QMdiSubWindow> askedFrom
        = area && !ClosingRoad::open() && area->activeSubWindow() != frame ? area->activeSubWindow() : nullptr;
    // A minimised journal comes back to ask, its cell as the student left it.
    if (asks)
        m_shell.registry().bringBackToAsk(this);
    if (asks
        && m_shell.message(journaltext::CloseUnposted, MsgIcon::Question, MsgButtons::YesNoDefaultNo)
            != MsgAnswer::Yes) {
        if (!askedFrom) {
            // Typing goes on where the student was, as left.
            if (!keysBackToFindBox())
                giveKeysBackIn(this);
        } else if (area->activeSubWindow() != askedFrom) {
            // The journal brought back to ask stays shown; the keys go back
            // to the window asking, its activation none of the student's.
            const QuietActivation quiet;
            area->setActiveSubWindow(askedFrom);
        }
        return false;
    }
    return postChangesMayGo();
}

bool frmTrans::postChangesMayGo()
{
    const int edited = m_vars.EditedEntryNumber;
    if (edited == 0 || edited == m_vars.NewEntryNumber)
        return true;
    m_shell.registry().bringBackToAsk(this);
    if (m_shell.message(journaltext::PostChanges, MsgIcon::Question, MsgButtons::YesNoMustAnswer) != MsgAnswer::Yes)
        return true;
    return postEditedEntry();
}

bool frmTrans::keyedWorkMayGo()
{
    if (newEntryKeyed()
        && m_shell.message(journaltext::CloseUnposted, MsgIcon::Question, MsgButtons::YesNoDefaultNo)
            != MsgAnswer::Yes) {
        // Typing goes on where the student was, as left.
        if (!keysBackToFindBox())
            giveKeysBackIn(this);
        return false;
    }
    return postChangesMayGo();
}

bool frmTrans::newEntryKeyed() const
{
    return m_vars.NewEntryNumber != 0 && m_vars.EditedEntryNumber == m_vars.NewEntryNumber;
}

void frmTrans::cmdDelete_Click()
{
    RunState& run = m_shell.run();
    SpreadGrid* grid = m_ui.grdSpecial;
    const Page& page = m_ui.pages[m_vars.CurrentJournal];
    const int r = grid->activeRow();
    if (r > run.FindGridRows || run.FindGridRows <= 0) {
        m_shell.message(journaltext::SelectToDelete);
        // The keys go back to the cell before the button they were on is disabled.
        giveKeysBackIn(this);
        page.cmdDelete->setEnabled(false);
        page.cmdInsert->setEnabled(false);
        return;
    }
    // Kept, the entry is where the student was: the keys go back to his cell,
    // so that Enter does not press Delete again.
    if (m_shell.message(journaltext::DeleteEntry, MsgIcon::None, MsgButtons::YesNo) != MsgAnswer::Yes) {
        giveKeysBackIn(this);
        return;
    }
    const WaitCursor wait;
    DeleteJournalEntry(m_shell.company(), run, entryOfRow(r));
    int journal = m_vars.CurrentJournal;
    BuildJournalGrid(journal);
    activateCell(2, m_vars.PostedRowCount + 1);
    UpdateProof();
    EnableFindMenu();
    m_shell.setDataChanged();
}

void frmTrans::cmdInsert_Click()
{
    const int current = m_vars.CurrentRow;
    if (current < 1 || current > m_shell.run().FindGridRows)
        return;
    if (!insertLineRow(current)) {
        m_shell.message(postingtext::JournalFull, MsgIcon::Warning);
        return;
    }
    m_vars.InsertMode = -1;
    m_ui.grdSpecial->setFocus();
}

bool frmTrans::insertLineRow(int after)
{
    SpreadGrid* grid = m_ui.grdSpecial;
    // The grid holds no more rows than the journal holds lines.
    if (grid->maxRows() >= JournalGridRows)
        return false;
    const int added = after + 1;
    grid->insertRows(added, 1);
    m_shell.run().FindGridRows += 1;
    m_vars.RowEntryNumbers.insert(added, entryOfRow(after));
    SetRowCellTypes(added, added);
    grid->setLocked(GridRange::block(1, added, 2, added), true);
    for (int col = 1; col <= m_layout.columnCount; ++col)
        grid->setBackColor(GridRange::cell(col, added), grid->backColor(col, after));
    return true;
}
} // namespace corvana
