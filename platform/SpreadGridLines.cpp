// SpreadGrid's lines kept for an edit given back: a row as it stood before a
// command ended the edit on it, and the window's own state of it, put back
// when the command does not go on.
#include "platform/SpreadGrid.h"

#include "platform/GridInternals.h"

#include <QPointer>

namespace corvana
{

using gridinternal::GridCell;
using gridinternal::SavedRow;

SpreadGrid::LineBefore SpreadGrid::lineBefore(int row) const
{
    if (!m_lineKeeper || !validCell(1, row))
        return {};
    auto saved = std::make_shared<SavedRow>();
    for (int column = 1; column <= maxColumns(); ++column) {
        saved->cells.push_back(m_model->cell(column, row));
        saved->formats.push_back(m_model->formatOf(column, row));
    }
    LineBefore line;
    line.row = row;
    line.shape = m_shape;
    line.cells = std::move(saved);
    if (m_refusedCommit.held && m_refusedCommit.row == row)
        line.refusedCommit = m_refusedCommit;
    line.putBack = m_lineKeeper(row);
    return line;
}

bool SpreadGrid::putLineBack(const LineBefore& line)
{
    if (!line.held() || line.shape != m_shape || !validCell(1, line.row)
        || line.cells->cells.size() != static_cast<size_t>(maxColumns()))
        return false;
    const int row = line.row;
    for (int column = 1; column <= maxColumns(); ++column) {
        const auto i = static_cast<size_t>(column - 1);
        GridCell& cell = m_model->cell(column, row);
        cell = line.cells->cells[i];
        cell.format = m_model->intern(line.cells->formats[i]);
    }
    // What Escape puts back over a refused text there is the one of then.
    if (line.refusedCommit.held || (m_refusedCommit.held && m_refusedCommit.row == row))
        m_refusedCommit = line.refusedCommit;
    if (m_keptLine.line.held() && m_keptLine.line.row == row && !holdsRefusedText(m_keptLine.col, row))
        m_keptLine = {};
    repaintCells();
    if (line.putBack) {
        QPointer<SpreadGrid> self(this);
        line.putBack();
        if (!self)
            return false;
    }
    return true;
}

} // namespace corvana
