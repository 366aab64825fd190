// Putting the cursor into a grid.
#include "platform/GridFocus.h"

#include "core/GridAccess.h"
#include "platform/FocusLoan.h"
#include "platform/SpreadGrid.h"

#include <QAbstractItemView>
#include <QMdiSubWindow>
#include <QPointer>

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

bool moveCursorAsUser(SpreadGrid* grid, int column, int row, bool focus, bool editMode)
{
    if (!grid)
        return false;
    if (focus)
        grid->setFocus();
    if (!grid->moveAsUser(column, row)) {
        focusGridCell(grid, grid->activeColumn(), grid->activeRow(), true);
        return false;
    }
    if (editMode)
        grid->setEditMode(true);
    return true;
}

void focusRefusedCell(SpreadGrid* grid, int column, int row)
{
    if (!grid)
        return;
    focusGridCell(grid, column, row, true);
    grid->refuseCommittedText(column, row);
}

bool shownInItsWindow(const QWidget* widget)
{
    if (!widget || widget->isVisible())
        return widget;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const auto* frame = qobject_cast<const QMdiSubWindow*>(w->parentWidget());
        if (frame && frame->widget() == w)
            return frame->isMinimized() && frame->isVisible() && (w == widget || widget->isVisibleTo(w));
    }
    return false;
}

namespace
{

// Each grid inside scope that is shown in its window, while fn answers true;
// false when fn stopped. A grid destroyed on the way is passed over.
template <typename Fn> bool eachShownGrid(QWidget* scope, Fn fn)
{
    if (!scope)
        return true;
    const QList<SpreadGrid*> grids = scope->findChildren<SpreadGrid*>();
    for (const QPointer<SpreadGrid>& grid : QList<QPointer<SpreadGrid>>(grids.begin(), grids.end())) {
        if (grid && shownInItsWindow(grid) && !fn(grid.data()))
            return false;
    }
    return true;
}

} // namespace

bool endEditsIn(QWidget* scope)
{
    // Grids on pages not shown hold nothing the student is typing; those of
    // a minimised window hold what he left there. A grid not editing may
    // still answer for a text a handler of its change has just refused, as
    // the focus left it for this command.
    return eachShownGrid(scope, [](SpreadGrid* grid) { return grid->commitEdit(); });
}

bool endEditsForClosing(QWidget* scope)
{
    return eachShownGrid(scope, [](SpreadGrid* grid) { return grid->commitEditForClosing(); });
}

bool keysToKeptRefusalIn(QWidget* scope)
{
    return !eachShownGrid(scope, [](SpreadGrid* grid) { return !grid->showKeptRefusal(); });
}

void reopenEndedEditsIn(QWidget* scope)
{
    eachShownGrid(scope, [](SpreadGrid* grid) {
        grid->reopenEndedEdit();
        return true;
    });
}

void giveKeysBackTo(QWidget* control)
{
    if (!control)
        return;
    if (SpreadGrid* grid = SpreadGrid::gridOf(control)) {
        if (shownInItsWindow(grid) && grid->isEnabled())
            grid->takeKeysBack();
        return;
    }
    if (shownInItsWindow(control) && control->isEnabled())
        giveFocusBack(control);
}

void giveKeysBackIn(QWidget* scope)
{
    if (!scope)
        return;
    // The window's own focus: the question just answered may not have given
    // the window its activation back yet.
    QWidget* keys = scope->window()->focusWidget();
    if (keys && scope->isAncestorOf(keys))
        giveKeysBackTo(keysBeforeCommand(keys));
    reopenEndedEditsIn(scope);
}

} // namespace corvana
