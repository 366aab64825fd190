// SpreadGrid's layout: column widths in characters, row heights in points,
// the rows and columns in view, and the size the grid asks of its window.
#include "platform/SpreadGrid.h"

#include "platform/GridInternals.h"

#include <QScrollBar>

namespace corvana
{

using gridinternal::GridHeader;

// ---------------------------------------------------------------------------
// Layout

double SpreadGrid::charWidth() const
{
    const QFontMetricsF fm(font());
    double unit = fm.horizontalAdvance(u'0');
    if (m_unitCharacters > 0 && !m_unitText.isEmpty())
        unit = qMax(unit, (fm.horizontalAdvance(m_unitText) + 2) / m_unitCharacters); // the grid line, rounding
    return qMax(1.0, unit);
}

void SpreadGrid::setCharacterUnit(const QString& text, double characters)
{
    m_unitText = text;
    m_unitCharacters = characters;
}

double SpreadGrid::pointsToPixels(double points) const
{
    return points * logicalDpiY() / 72.0;
}

void SpreadGrid::setColumnWidth(int column, double characters)
{
    if (column < 1 || column > maxColumns())
        return;
    m_view->setColumnWidth(column - 1, qMax(2, qRound(characters * charWidth() + 6)));
}

double SpreadGrid::columnWidth(int column) const
{
    if (column < 1 || column > maxColumns())
        return 0;
    return (m_view->columnWidth(column - 1) - 6) / charWidth();
}

void SpreadGrid::setColumnHidden(int column, bool hidden)
{
    if (column < 1 || column > maxColumns())
        return;
    if (hidden && m_session.open && m_session.editor && m_session.col == column)
        discardSession();
    m_view->setColumnHidden(column - 1, hidden);
}

bool SpreadGrid::isColumnHidden(int column) const
{
    return column >= 1 && column <= maxColumns() && m_view->isColumnHidden(column - 1);
}

void SpreadGrid::setRowHeight(int row, double points)
{
    const int pixels = qMax(4, qRound(pointsToPixels(points)));
    if (row == 0) {
        static_cast<GridHeader*>(m_view->horizontalHeader())->setFixedExtent(pixels);
        m_view->horizontalHeader()->setFixedHeight(pixels);
        return;
    }
    if (row >= 1 && row <= maxRows())
        m_view->setRowHeight(row - 1, pixels);
}

double SpreadGrid::rowHeight(int row) const
{
    const double perPoint = logicalDpiY() / 72.0;
    if (row == 0)
        return m_view->horizontalHeader()->height() / perPoint;
    if (row >= 1 && row <= maxRows())
        return m_view->rowHeight(row - 1) / perPoint;
    return 0;
}

void SpreadGrid::setRowHeadersVisible(bool visible)
{
    m_view->verticalHeader()->setVisible(visible);
}

void SpreadGrid::setColumnHeadersVisible(bool visible)
{
    m_view->horizontalHeader()->setVisible(visible);
}

void SpreadGrid::setScrollBars(bool horizontal, bool vertical)
{
    m_view->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void SpreadGrid::setVisibleRows(int rows)
{
    m_visibleRows = qMax(1, rows);
    int h = 2 * m_view->frameWidth() + m_visibleRows * m_view->verticalHeader()->defaultSectionSize();
    // The heading row counts whether or not the grid is on the screen yet,
    // at the height setRowHeight gave it.
    if (!m_view->horizontalHeader()->isHidden())
        h += qMax(m_view->horizontalHeader()->sizeHint().height(), m_view->horizontalHeader()->minimumHeight());
    int least = h;
    if (m_view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        const int bar = m_view->horizontalScrollBar()->sizeHint().height();
        least += bar;
        int total = 0;
        for (int c = 0; c < maxColumns(); ++c)
            total += m_view->isColumnHidden(c) ? 0 : m_view->columnWidth(c);
        if (total > m_view->viewport()->width() || m_view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
            h += bar;
    }
    // In a layout the height is kept through the size hint.
    m_hintHeight = h;
    // A grid that grows with its window never shrinks below its rows: they
    // stay whole, with room for the scroll bar that a narrower window calls for.
    if (m_grows)
        setMinimumHeight(least);
    setSizePolicy(sizePolicy().horizontalPolicy(), m_grows ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    updateGeometry();
    resize(width(), h);
}

QSize SpreadGrid::sizeHint() const
{
    QSize s = QWidget::sizeHint();
    if (m_hintWidth > 0)
        s.setWidth(m_hintWidth);
    if (m_hintHeight > 0)
        s.setHeight(m_hintHeight);
    return s;
}

void SpreadGrid::setGrowsWithWindow(bool grows)
{
    m_grows = grows;
    setSizePolicy(
        grows ? QSizePolicy::Expanding : QSizePolicy::Preferred, grows ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    updateGeometry();
}

int SpreadGrid::visibleRowCount() const
{
    const int top = m_view->rowAt(0);
    if (top < 0)
        return 0;
    const int height = m_view->viewport()->height();
    int count = 0;
    for (int r = top; r < maxRows(); ++r) {
        if (m_view->rowViewportPosition(r) + m_view->rowHeight(r) > height)
            break;
        ++count;
    }
    return count;
}

int SpreadGrid::topRow() const
{
    const int top = m_view->rowAt(0);
    return top < 0 ? 0 : top + 1;
}

void SpreadGrid::setTopRow(int row)
{
    if (row < 1 || row > maxRows())
        return;
    m_pendingTopRow = isVisible() ? 0 : row;
    m_view->stopFollowing();
    m_view->verticalScrollBar()->setValue(row - 1);
}

void SpreadGrid::showCell(int column, int row)
{
    if (validCell(column, row))
        m_view->scrollTo(m_view->cellIndex(column, row));
}

void SpreadGrid::fitColumnToText(int column)
{
    if (column < 1 || column > maxColumns())
        return;
    const int needed = m_view->contentWidth(column - 1);
    if (needed > m_view->columnWidth(column - 1))
        m_view->setColumnWidth(column - 1, needed);
}

void SpreadGrid::autoSize()
{
    int w = 2 * m_view->frameWidth();
    if (m_view->verticalHeader()->isVisible())
        w += m_view->verticalHeader()->sizeHint().width();
    for (int c = 0; c < maxColumns(); ++c)
        w += m_view->isColumnHidden(c) ? 0 : m_view->columnWidth(c);
    // The rows asked for count before the grid is laid out, when the rows
    // shown as it stands are not known yet.
    const int shownRows = m_visibleRows > 0 ? m_visibleRows : visibleRowCount();
    if (m_view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && shownRows < maxRows())
        w += m_view->verticalScrollBar()->sizeHint().width();
    m_hintWidth = w;
    updateGeometry();
    resize(w, height());
}

void SpreadGrid::setRedraw(bool on)
{
    if (on == m_redraw)
        return;
    m_redraw = on;
    m_view->setUpdatesEnabled(on);
    if (on)
        m_view->viewport()->update();
}

void SpreadGrid::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Laying the view out for its first showing scrolls it back to the top.
    if (m_pendingTopRow > 0) {
        const int row = m_pendingTopRow;
        m_pendingTopRow = 0;
        setTopRow(row);
    }
}
} // namespace corvana
