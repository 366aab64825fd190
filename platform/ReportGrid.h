// The report grid: shows a ReportTable as the report window's grid does.
// Equal neighbouring cells of mergeable rows show as one cell, each cell has
// its own alignment and font, rows take their heights from the table's
// twips and the fixed heading rows stay in view above the rows that scroll.
// Column widths follow the table's widths (a report character is a little
// more than an average character of the grid's font) and grow where a text
// would otherwise be cut off, so nothing is clipped at any scaling.
//
// The grid is read-only. Its current cell is the table's cursor after
// showTable; every later change of the current cell, by the user or by the
// program, is reported by currentCellChanged (the grid's RowColChange) and
// cellEntered (its EnterCell).
#pragma once

#include "platform/ReportTableModel.h"

#include <QFrame>

class QTableView;

namespace corvana
{

class ReportGrid : public QFrame
{
    Q_OBJECT

public:
    explicit ReportGrid(QWidget* parent = nullptr);

    // Shows the table (not owned): its cells, merges, heights, widths and
    // fixed rows; then its cursor, and the first visible row it asks for.
    // Call again whenever the table has changed.
    void showTable(const ReportTable* table);
    const ReportTable* table() const { return m_model->table(); }
    ReportTableModel* model() const { return m_model; }

    // The grid's font: "MS Sans Serif" 8.25 points, or the desktop's nearest sans serif.
    QFont gridFont() const { return m_model->gridFont(); }
    // A text's width in the grid's font, in pixels.
    int textWidth(const QString& text) const;

    int currentRow() const;
    int currentColumn() const;
    void setCurrentCell(int row, int column);
    // The first row shown below the fixed rows, and scrolling to it.
    int firstVisibleRow() const;
    void setFirstVisibleRow(int row);

    // Pixels of a row height in twips, and of a grid column as laid out.
    int rowPixels(int twips) const;
    int columnPixels(int column) const;
    // The width the grid needs to show grid columns 0 to count - 1 whole.
    int widthForColumns(int count) const;

    // The part that scrolls (it has the focus and the current cell) and the fixed rows above it.
    QTableView* view() const { return m_body; }
    QTableView* headingView() const { return m_head; }

signals:
    void currentCellChanged(int row, int column);
    void cellEntered(int row, int column);

private:
    void layOutRows();
    void layOutColumns();
    void placeHeading();

    ReportTableModel* m_model;
    QTableView* m_head;
    QTableView* m_body;
    std::vector<int> m_columnPixels;
};

} // namespace corvana
