// Putting the cursor into a grid: the cell made active, the grid given the
// focus and, when asked, the cell put into edit mode. For our grid
// (SpreadGrid), an item view, or any widget that implements GridAccess.
#pragma once

class QWidget;

namespace corvana
{

void focusGridCell(QWidget* grid, int column, int row, bool editMode = false);

} // namespace corvana
