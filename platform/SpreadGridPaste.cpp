// SpreadGrid's paste: the Edit menu's Paste, Ctrl+V, the right-click menu's
// Paste and a drop in a cell being edited take one road, the text written
// into the active cell as the user's edit.
#include "platform/SpreadGrid.h"

#include "platform/GridInternals.h"

#include <QComboBox>

namespace corvana
{

bool SpreadGrid::pasteIntoActiveCell(const QString& text)
{
    if (!editableCell(m_activeCol, m_activeRow))
        return false;
    if (!editActiveCell())
        return false;
    // A number comes without the blanks around it; what the cell cannot take
    // it refuses in its words as the edit ends, as it refuses a typed text.
    const CellType type = cellType(m_activeCol, m_activeRow);
    const QString pasted = type == CellType::Decimal || type == CellType::Integer ? pastedNumber(text) : text;
    if (auto* combo = qobject_cast<QComboBox*>(m_session.editor.data()); combo && !combo->isEditable()) {
        const int i = combo->findText(pasted, Qt::MatchExactly);
        if (i < 0 && !pasted.isEmpty())
            return false;
        // The text of the entry chosen names it still: of two entries that
        // read alike, a paste keeps the one chosen.
        setEditorText(pasted, combo->currentIndex());
    } else {
        setEditorText(pasted);
    }
    m_session.userChanged = true;
    emit textPut(m_activeCol, m_activeRow);
    return true;
}

} // namespace corvana
