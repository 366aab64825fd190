// The explorer's list as an item model: a node click's columns and rows,
// shown by the window's list view.
#pragma once

#include "explorer/ExplorerModel.h"

#include <QAbstractTableModel>

namespace corvana
{

class ExplorerListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows another list (columns, rows and all).
    void setList(ExplorerList list);
    const ExplorerList& list() const { return m_list; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    ExplorerList m_list;
};

} // namespace corvana
