// What the Edit commands (Cut, Copy, Paste, Find) and the journal search need
// of a grid, without depending on the grid widget. Columns and rows count from
// 1, as the windows number them.
#pragma once

#include <QString>

namespace corvana
{

class GridAccess
{
public:
    virtual ~GridAccess() = default;
    virtual int activeColumn() const = 0;
    virtual int activeRow() const = 0;
    virtual void setActiveCell(int column, int row) = 0;
    virtual int maxColumns() const = 0;
    virtual int maxRows() const = 0;
    virtual QString cellText(int column, int row) const = 0;
    // A program's write: raises no Change event.
    virtual void setCellText(int column, int row, const QString& text) = 0;
    virtual bool isCellLocked(int column, int row) const = 0;
    virtual bool hasSelection() const = 0;
    // The selected block as tab-separated columns and newline-separated rows;
    // the active cell's text when there is no block.
    virtual QString selectedText() const = 0;
};

} // namespace corvana
