// A read-only item model over a ReportTable: one item per grid cell, with
// the cell's text, alignment and font; fixed heading rows take the heading
// background. The report grid shows it; the table stays the caller's.
#pragma once

#include "data/ReportTable.h"

#include <QAbstractTableModel>
#include <QFont>

namespace corvana
{

class ReportTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ReportTableModel(QObject* parent = nullptr);

    // Shows table (not owned; null for an empty grid). Call again after the
    // table changed: the model is reset.
    void setTable(const ReportTable* table);
    const ReportTable* table() const { return m_table; }

    // The grid's own font; cells with a size or bold take it with those changes.
    void setGridFont(const QFont& font);
    const QFont& gridFont() const { return m_font; }
    QFont cellFont(int row, int column) const;
    // The alignment flags of a grid alignment code (0 to 9).
    static Qt::Alignment alignmentOf(int code);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const ReportTable* m_table = nullptr;
    QFont m_font;
};

} // namespace corvana
