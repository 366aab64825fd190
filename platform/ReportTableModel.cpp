// The report table as an item model.
#include "platform/ReportTableModel.h"

#include <QApplication>
#include <QPalette>

namespace corvana
{

ReportTableModel::ReportTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

// Resets the model so that attached views drop what they held of the old table, including its row
// count, and ask for everything again.
void ReportTableModel::setTable(const ReportTable* table)
{
    beginResetModel();
    m_table = table;
    endResetModel();
}

void ReportTableModel::setGridFont(const QFont& font)
{
    // A reset rather than dataChanged, because every cell's FontRole and so its row heights may
    // change with the grid font.
    beginResetModel();
    m_font = font;
    endResetModel();
}

QFont ReportTableModel::cellFont(int row, int column) const
{
    QFont font = m_font;
    // With no table, every cell takes the grid font unchanged.
    if (!m_table)
        return font;
    if (m_table->cellBold(row, column))
        font.setBold(true);
    // A size of 0 or less keeps the grid font's size. Bold only ever adds, so a bold grid font
    // stays bold.
    if (const int size = m_table->cellFontSize(row, column); size > 0)
        font.setPointSize(size);
    return font;
}

Qt::Alignment ReportTableModel::alignmentOf(int code)
{
    // Any code outside the nine named ones gets left and vertically centred, the same as
    // AlignLeft.
    switch (code) {
    case AlignLeftTop:
        return Qt::AlignLeft | Qt::AlignTop;
    case AlignLeft:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case AlignLeftBottom:
        return Qt::AlignLeft | Qt::AlignBottom;
    case AlignCenterTop:
        return Qt::AlignHCenter | Qt::AlignTop;
    case AlignCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case AlignCenterBottom:
        return Qt::AlignHCenter | Qt::AlignBottom;
    case AlignRightTop:
        return Qt::AlignRight | Qt::AlignTop;
    case AlignRight:
        return Qt::AlignRight | Qt::AlignVCenter;
    case AlignRightBottom:
        return Qt::AlignRight | Qt::AlignBottom;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

int ReportTableModel::rowCount(const QModelIndex& parent) const
{
    // The model is flat: a valid parent has no children, and no table means no rows.
    return parent.isValid() || !m_table ? 0 : m_table->rowCount();
}

int ReportTableModel::columnCount(const QModelIndex& parent) const
{
    // The column count stays fixed even with no table, so the header keeps its columns while the
    // grid is empty.
    return parent.isValid() ? 0 : ReportGridColumns;
}

QVariant ReportTableModel::data(const QModelIndex& index, int role) const
{
    if (!m_table || !index.isValid())
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return m_table->cellText(row, column);
    case Qt::TextAlignmentRole: {
        const int code = m_table->cellAlign(row, column);
        if (code == AlignGeneral) {
            // General: a number at the right, any other text at the left.
            bool number = false;
            // Example: " 12.50 " parses and aligns right; "12a" or an empty cell fails to parse
            // and aligns left.
            m_table->cellText(row, column).trimmed().toDouble(&number);
            return QVariant::fromValue(number ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        }
        return QVariant::fromValue(alignmentOf(code));
    }
    case Qt::FontRole:
        return cellFont(row, column);
    case Qt::BackgroundRole:
        // Fixed heading rows in the heading style; the grid's cells on the
        // base colour, and the area past them in the window's (ReportGrid).
        return QApplication::palette().brush(row < m_table->fixedRows() ? QPalette::Button : QPalette::Base);
    default:
        return QVariant();
    }
}

Qt::ItemFlags ReportTableModel::flags(const QModelIndex& index) const
{
    // Items can be selected but never edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace corvana
