// Putting the cursor into a grid.
#include "platform/GridFocus.h"

#include "core/GridAccess.h"
#include "platform/SpreadGrid.h"

#include <QAbstractItemView>

namespace corvana
{

void focusGridCell(QWidget* grid, int column, int row, bool editMode)
{
    auto* cells = dynamic_cast<GridAccess*>(grid);
    if (!cells)
        return;
    cells->setActiveCell(column, row);
    grid->setFocus();
    if (!editMode)
        return;
    if (auto* spread = qobject_cast<SpreadGrid*>(grid))
        spread->setEditMode(true);
    else if (auto* view = qobject_cast<QAbstractItemView*>(grid))
        view->edit(view->currentIndex());
}

} // namespace corvana
