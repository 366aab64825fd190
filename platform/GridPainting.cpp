// Drawing SpreadGrid: the typed cells (check boxes, buttons, the list
// arrow), the frame of the active cell, and the widths and heights the
// heading and the cells need to show whole.
#include "platform/GridInternals.h"

#include "platform/SpreadGrid.h"

#include <QApplication>
#include <QPainter>

namespace corvana::gridinternal
{

// A fixed extent above zero replaces one side of Qt's hint: the height of a horizontal header, or
// the width of a vertical one. For example, an extent of 30 on the column heading gives a hint 30
// pixels high with Qt's own width. Zero leaves Qt's hint as it is.
QSize GridHeader::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    if (m_extent > 0) {
        if (orientation() == Qt::Horizontal)
            s.setHeight(m_extent);
        else
            s.setWidth(m_extent);
    }
    return s;
}

// Takes the larger of the heading's own hint (0 while the heading is hidden) and each row's
// delegate hint, plus one pixel for the grid line when lines are shown. Every row of the column is
// measured, so the cost grows with the row count.
int GridView::contentWidth(int column) const
{
    int width = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sectionSizeHint(column);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int gridLine = showGrid() ? 1 : 0;
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QModelIndex index = model()->index(row, column);
        width = qMax(width, itemDelegateForIndex(index)->sizeHint(option, index).width() + gridLine);
    }
    return width;
}

void GridView::paintEvent(QPaintEvent* event)
{
    // The frame is drawn after the table's own painting so that it lies over the cell's background
    // and text.
    QTableView::paintEvent(event);
    // The active cell's frame shows where the keys go: a grid that has let
    // go of them draws its cell as any other, not as one being keyed.
    if (!m_grid || !m_grid->m_hasFocus)
        return;
    // The grid counts from 1, so an active cell of 0 maps to a negative model index, which comes
    // back invalid.
    const QModelIndex index = cellIndex(m_grid->activeColumn(), m_grid->activeRow());
    if (!index.isValid())
        return;
    const QRect r = visualRect(index);
    // A cell scrolled out of the viewport needs no frame.
    if (!r.isValid() || !r.intersects(viewport()->rect()))
        return;
    QPainter p(viewport());
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // The 2-pixel pen is centred on the rectangle's edge, so insetting by 1 keeps the whole frame
    // inside the cell.
    p.drawRect(r.adjusted(1, 1, -1, -1));
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The editor leaves a one-pixel strip of the cell showing on each side.
    editor->setGeometry(option.rect.adjusted(1, 1, -1, -1));
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // After forgetGrid there is no format to go by, so every cell is drawn as plain text.
    if (!m_grid) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The model counts from 0 and the grid from 1.
    const int column = index.column() + 1;
    const int row = index.row() + 1;
    const CellFormat f = m_grid->cellFormat(column, row);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    switch (f.type) {
    case CellType::CheckBox: {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // The check indicator and the text are removed so that only the background and selection
        // panel are drawn; the box is drawn by itself, centred in the cell.
        opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        opt.text.clear();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
        QStyleOptionButton box;
        box.state = QStyle::State_Enabled;
        box.state |= checkedText(m_grid->cellText(column, row)) ? QStyle::State_On : QStyle::State_Off;
        const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget),
            style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, widget));
        box.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, size, option.rect);
        box.palette = option.palette;
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
        return;
    }
    case CellType::Button: {
        QStyleOptionButton button;
        button.rect = option.rect.adjusted(1, 1, -1, -1);
        // A caption set in the format wins over the cell's text.
        button.text = f.caption.isEmpty() ? m_grid->cellText(column, row) : f.caption;
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        button.palette = option.palette;
        button.fontMetrics = option.fontMetrics;
        style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
        return;
    }
    case CellType::List: {
        // The arrow is 14 pixels wide at most, or a third of a narrow cell: a 30-pixel cell gets
        // 10. It is drawn over the right end of the text, inset 2 pixels sideways and 5 pixels top
        // and bottom, and a locked cell gets no arrow.
        const int arrow = qMin(14, option.rect.width() / 3);
        QStyledItemDelegate::paint(painter, option, index);
        if (!m_grid->isCellLocked(column, row)) {
            QStyleOption a;
            a.rect = QRect(option.rect.right() - arrow, option.rect.top(), arrow, option.rect.height())
                         .adjusted(2, 5, -2, -5);
            a.palette = option.palette;
            a.state = QStyle::State_Enabled;
            style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &a, painter, widget);
        }
        return;
    }
    default:
        QStyledItemDelegate::paint(painter, option, index);
    }
}
} // namespace corvana::gridinternal
