// SpreadGrid's refusals: a text its cell refuses, kept as typed with the
// value before it, said once and put back by Escape; the cursor back in the
// refused cell, and a refusal held while a press takes the focus.
#include "platform/SpreadGrid.h"

#include "platform/GridInternals.h"

#include <QLineEdit>
#include <QTimer>
#include <utility>

namespace corvana
{

using gridinternal::GridCell;

bool SpreadGrid::editRefused() const
{
    return m_session.open && m_session.editor && m_session.userChanged && validCell(m_session.col, m_session.row)
        && !committedText(editorText());
}

void SpreadGrid::refuseText(int column, int row, std::function<void()> sayWhy)
{
    m_committedRefused = true;
    refuseCommittedText(column, row);
    if (m_leavingByFocus) {
        // The press that took the focus may start a command; a message now
        // would take that press's release from its button.
        m_heldRefusal = { true, column, row, std::move(sayWhy) };
        QTimer::singleShot(0, this, &SpreadGrid::refusalHeldAfterPress);
        return;
    }
    QPointer<SpreadGrid> self(this);
    if (sayWhy)
        sayWhy();
    if (self)
        backInRefusedCell(column, row);
}

void SpreadGrid::backInRefusedCell(int column, int row)
{
    if (!validCell(column, row))
        return;
    QPointer<SpreadGrid> self(this);
    m_editModeOn = true;
    setActiveCell(column, row);
    if (!self || m_activeCol != column || m_activeRow != row)
        return;
    if (isVisible())
        setFocus(Qt::OtherFocusReason);
    if (!self)
        return;
    if (!m_session.open)
        startSession(false);
    if (!self || !m_session.open || !m_session.editor)
        return;
    if (m_hasFocus && !m_session.editor->hasFocus())
        focusEditor(Qt::OtherFocusReason);
    selectKeptText();
}

void SpreadGrid::refuseCommittedText(int column, int row, const QString& earlier)
{
    if (!validCell(column, row))
        return;
    m_refusedCommit = writtenValue(column, row, earlier);
    GridCell& cell = m_model->cell(column, row);
    cell.beforeLastEdit = m_refusedCommit.text;
    cell.beforeLastEditListIndex = static_cast<qint16>(m_refusedCommit.listIndex);
    cell.refused = true;
}

void SpreadGrid::refuseCommittedText(int column, int row)
{
    if (!validCell(column, row))
        return;
    GridCell& cell = m_model->cell(column, row);
    if (!cell.edited)
        return;
    m_refusedCommit = { true, column, row, cell.beforeLastEdit, cell.beforeLastEditListIndex };
    cell.refused = true;
}

void SpreadGrid::withdrawRefusedCommit(int column, int row)
{
    const EarlierValue earlier = m_refusedCommit;
    m_refusedCommit = {};
    if (!validCell(column, row))
        return;
    // A text a closing kept: the line goes back as it stood before that
    // closing, and the window's state of it with it.
    if (m_keptLine.at(column, row)) {
        const LineBefore line = std::exchange(m_keptLine, {}).line;
        QPointer<SpreadGrid> self(this);
        putLineBack(line);
        if (!self)
            return;
        m_refusedCommit = {};
    }
    GridCell& cell = m_model->cell(column, row);
    cell.refused = false;
    const bool differs = cell.text != earlier.text;
    cell.text = earlier.text;
    cell.listIndex = static_cast<qint16>(earlier.listIndex);
    if (cell.text == cell.programValue)
        cell.programWrites();
    const gridinternal::ReportedCell reported(this, m_reportedCell, column, row);
    if (differs) {
        repaintCells();
        QPointer<SpreadGrid> self(this);
        emit change(column, row);
        if (!self)
            return;
    }
    emit committedTextWithdrawn(column, row);
}

void SpreadGrid::lineBackBesideRefusedText(int column, int row)
{
    if (!m_keptLine.at(column, row))
        return;
    // The command stops at the refusal: once it is over (its own steps
    // still read the line as committed, so that a closing stops where it
    // stopped before), the line stands as it did before the closing that
    // kept the text, the text aside, which stays for the student to correct
    // (Escape then puts that cell back too).
    QTimer::singleShot(0, this, [this, column, row] {
        if (!m_keptLine.at(column, row) || !holdsRefusedText(column, row))
            return;
        const KeptLine keptLine = m_keptLine;
        const gridinternal::GridCell refused = m_model->cell(column, row);
        const EarlierValue refusedCommit = m_refusedCommit;
        QPointer<SpreadGrid> self(this);
        if (!putLineBack(keptLine.line) || !self)
            return;
        m_model->cell(column, row) = refused;
        m_refusedCommit = refusedCommit;
        m_keptLine = keptLine;
        repaintCells();
    });
}

bool SpreadGrid::holdsRefusedText(int column, int row) const
{
    if (!validCell(column, row))
        return false;
    const GridCell& cell = m_model->cell(column, row);
    return cell.refused && !committedTextOf(column, row, cell.text);
}

bool SpreadGrid::sayKeptRefusal()
{
    const auto kept = keptRefusalCell();
    if (!kept)
        return false;
    const auto [column, row] = *kept;
    QPointer<SpreadGrid> self(this);
    lineBackBesideRefusedText(column, row);
    if (!self)
        return true;
    backInRefusedCell(column, row);
    if (self && m_session.open && m_session.col == column && m_session.row == row)
        sayRefused();
    return true;
}

std::optional<std::pair<int, int>> SpreadGrid::keptRefusalCell() const
{
    for (int row = 1; row <= maxRows(); ++row) {
        for (int column = 1; column <= maxColumns(); ++column) {
            if (holdsRefusedText(column, row) && editableCell(column, row))
                return std::pair { column, row };
        }
    }
    return std::nullopt;
}

bool SpreadGrid::showKeptRefusal()
{
    const auto kept = keptRefusalCell();
    if (!kept)
        return false;
    backInRefusedCell(kept->first, kept->second);
    return true;
}

} // namespace corvana
