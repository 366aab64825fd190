// The pick lists (the chart of accounts, the stored documents, the plant
// assets): the row drawn as the current row is also the selected row, so that
// Enter and OK take it from the first key press. A list whose current row is
// left unset gets one from the view as it takes the focus, drawn as current
// but not selected, and OK would then find nothing chosen.
#pragma once

#include <QListWidget>
#include <QStringList>

namespace corvana
{

// Fills the list with lines, the first one current and selected (nothing on
// an empty list).
inline void fillPickList(QListWidget* list, const QStringList& lines)
{
    list->clear();
    list->addItems(lines);
    if (list->count() > 0)
        list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
}

} // namespace corvana
