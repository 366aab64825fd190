// The explorer's list as an item model.
#include "explorer/ExplorerListModel.h"

namespace corvana
{

void ExplorerListModel::setList(ExplorerList list)
{
    // The reset pair tells attached views to drop every cached row, column and header and query
    // again, since the column set can change as well as the rows.
    beginResetModel();
    m_list = std::move(list);
    endResetModel();
}

int ExplorerListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: only the invisible root has children, and a valid parent reports none so
    // that views do not treat a row as a branch.
    return parent.isValid() ? 0 : static_cast<int>(m_list.rows.size());
}

int ExplorerListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_list.columns.size());
}

QVariant ExplorerListModel::data(const QModelIndex& index, int role) const
{
    // Indexes outside the current list get an invalid QVariant; the check also covers an index
    // kept from before a reset.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    // Alignment is answered before the role filter, so every cell, empty or not, sits left and
    // vertically centred.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const ExplorerRow& row = m_list.rows[index.row()];
    // Column 1 shows the row's own text, column n + 1 its sub-item n.
    if (index.column() == 0)
        return row.text;
    // QList::value gives an empty string past the end, so a row with fewer sub-items than there
    // are columns shows blank cells: with two sub-items in a four-column list, column 3 asks for
    // index 2 and shows nothing.
    return row.subItems.value(index.column() - 1);
}

QVariant ExplorerListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal headers have text; vertical sections get nothing back.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return m_list.columns[section].heading;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags ExplorerListModel::flags(const QModelIndex& index) const
{
    // Cells can be selected but not edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace corvana
