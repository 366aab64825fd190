// Inner parts of SpreadGrid: the cell store, the view and the delegate (their
// drawing is in GridPainting.cpp, the editors and the calendar in
// GridTypedCells.cpp).
#include "platform/GridInternals.h"

#include "platform/SpreadGrid.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace corvana::gridinternal
{

namespace
{

// Holds SpreadGrid's cells as a Qt table model, shows them in a table view, and filters the cell
// editors' events through a delegate; the view and the delegate pass keys, mouse, focus and editor
// events on to SpreadGrid. Cells lie row by row in one vector of m_rows × m_cols entries, and each
// cell names its format by an index into m_formats, so equal formats are stored once. The model's
// cell, heading and row-label numbers start at 1, while Qt's indexes start at 0. Column letters
// count like a base-26 number with no zero digit: 1 is "A", 26 is "Z", 27 is "AA", and 0 or less
// gives "".
QString columnLetters(int column)
{
    QString s;
    while (column > 0) {
        const int d = (column - 1) % 26;
        s.prepend(QChar(u'A' + d));
        column = (column - 1) / 26;
    }
    return s;
}

} // namespace

// Blank text, "0" and "false" in any case are unchecked once trimmed; any other text is checked,
// so " no " and "2" both read as checked.
bool checkedText(const QString& text)
{
    const QString t = text.trimmed();
    return !t.isEmpty() && t != u"0" && t.compare(u"false", Qt::CaseInsensitive) != 0;
}

// Null for any other editor; a combo box that is not editable also gives null, since Qt gives it
// no line edit.
QLineEdit* lineEditOf(QWidget* editor)
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->lineEdit();
    return nullptr;
}

GridModel::GridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    // Index 0 is the default Text format and exists before any cell does; compactFormats keeps it
    // at index 0.
    m_formats.push_back(CellFormat {});
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    // Qt's zero-based index becomes the model's one-based cell, so Qt's row 0 is cell row 1.
    if (!index.isValid() || index.row() >= m_rows || index.column() >= m_cols)
        return {};
    const GridCell& c = cell(index.column() + 1, index.row() + 1);
    const CellFormat& f = m_formats[c.format];
    switch (role) {
    case Qt::DisplayRole:
        // A check box shows no text; its state comes from its text through checkedText
        // (CheckStateRole below).
        if (f.type == CellType::CheckBox)
            return {};
        // The caption replaces the text only in display; EditRole still gives the cell's own text.
        if (f.type == CellType::Button && !f.caption.isEmpty())
            return f.caption;
        return c.text;
    case Qt::EditRole:
        return c.text;
    case Qt::TextAlignmentRole:
        return int(f.alignment | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // A colour with zero alpha means the cell has none of its own, and the view uses its
        // default.
        if (qAlpha(c.back) != 0)
            return QBrush(QColor::fromRgb(c.back));
        return {};
    case Qt::ForegroundRole:
        if (qAlpha(c.fore) != 0)
            return QBrush(QColor::fromRgb(c.fore));
        return {};
    case Qt::CheckStateRole:
        if (f.type == CellType::CheckBox)
            return checkedText(c.text) ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole)
        return orientation == Qt::Horizontal ? heading(section + 1) : rowLabel(section + 1);
    if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal)
        return int(Qt::AlignCenter | Qt::TextWordWrap);
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The flags never include ItemIsEditable or ItemIsUserCheckable, only enabled and selectable.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

quint16 GridModel::intern(const CellFormat& format)
{
    // Linear search by value, so cells with equal formats share one index.
    for (size_t i = 0; i < m_formats.size(); ++i) {
        if (m_formats[i] == format)
            return static_cast<quint16>(i);
    }
    m_formats.push_back(format);
    return static_cast<quint16>(m_formats.size() - 1);
}

// Used when formats reach 4096.
void GridModel::compactFormats()
{
    // Windows that swap list entries cell by cell leave formats nobody uses.
    if (m_formats.size() < 4096)
        return;
    // Unused formats stay -1; those a cell uses, and index 0, are set to 0 and then renumbered in
    // order. With cells using 0, 7 and 4099, kept is those three, and 7 becomes 1 and 4099 becomes
    // 2.
    std::vector<int> remap(m_formats.size(), -1);
    remap[0] = 0;
    for (const GridCell& c : m_cells)
        remap[c.format] = 0;
    std::vector<CellFormat> kept;
    for (size_t i = 0; i < m_formats.size(); ++i) {
        if (remap[i] == 0 || i == 0) {
            remap[i] = static_cast<int>(kept.size());
            kept.push_back(std::move(m_formats[i]));
        }
    }
    for (GridCell& c : m_cells)
        c.format = static_cast<quint16>(remap[c.format]);
    m_formats = std::move(kept);
}

void GridModel::resize(int rows, int cols)
{
    rows = qMax(0, rows);
    cols = qMax(0, cols);
    // Columns change before rows because the row stride changes: each row's kept cells are copied
    // into a fresh vector. From 3 to 4 columns, cell (row 1, column 2) at 1×3+2=5 moves to
    // 1×4+2=6, and the new cells are default.
    if (cols != m_cols) {
        if (cols > m_cols)
            beginInsertColumns({}, m_cols, cols - 1);
        else
            beginRemoveColumns({}, cols, m_cols - 1);
        std::vector<GridCell> next(static_cast<size_t>(m_rows) * static_cast<size_t>(cols));
        const int keep = qMin(cols, m_cols);
        for (int r = 0; r < m_rows; ++r) {
            for (int c = 0; c < keep; ++c)
                next[static_cast<size_t>(r * cols + c)] = std::move(m_cells[static_cast<size_t>(r * m_cols + c)]);
        }
        const bool growing = cols > m_cols;
        m_cells.swap(next);
        m_cols = cols;
        m_headings.resize(static_cast<size_t>(cols));
        if (growing)
            endInsertColumns();
        else
            endRemoveColumns();
    }
    if (rows != m_rows) {
        const bool growing = rows > m_rows;
        if (growing)
            beginInsertRows({}, m_rows, rows - 1);
        else
            beginRemoveRows({}, rows, m_rows - 1);
        // Rows only add or drop cells at the end of the vector, since the stride stays the same.
        m_cells.resize(static_cast<size_t>(rows) * static_cast<size_t>(m_cols));
        m_rowLabels.resize(static_cast<size_t>(rows));
        m_rows = rows;
        if (growing)
            endInsertRows();
        else
            endRemoveRows();
    }
}

void GridModel::insertGridRows(int row, int count)
{
    // Row is one-based and may be m_rows+1 to append. The new rows get blank cells and no labels
    // (their numbers show), and the labels below move down with their rows.
    if (count <= 0 || row < 1 || row > m_rows + 1)
        return;
    beginInsertRows({}, row - 1, row - 1 + count - 1);
    m_cells.insert(m_cells.begin() + static_cast<qsizetype>(row - 1) * m_cols,
        static_cast<size_t>(count) * static_cast<size_t>(m_cols), GridCell {});
    m_rowLabels.insert(m_rowLabels.begin() + (row - 1), static_cast<size_t>(count), std::nullopt);
    m_rows += count;
    endInsertRows();
}

void GridModel::removeGridRows(int row, int count)
{
    if (row < 1 || row > m_rows)
        return;
    // Count is clipped to the rows that remain: with 10 rows, row 9 and count 5 removes 2.
    count = qMin(count, m_rows - row + 1);
    if (count <= 0)
        return;
    beginRemoveRows({}, row - 1, row - 1 + count - 1);
    const auto first = m_cells.begin() + static_cast<qsizetype>(row - 1) * m_cols;
    m_cells.erase(first, first + static_cast<qsizetype>(count) * m_cols);
    m_rowLabels.erase(m_rowLabels.begin() + (row - 1), m_rowLabels.begin() + (row - 1 + count));
    m_rows -= count;
    endRemoveRows();
}

QString GridModel::heading(int column) const
{
    // A column with no heading of its own, or outside the grid, shows its letters.
    if (column >= 1 && column <= m_cols && m_headings[static_cast<size_t>(column - 1)])
        return *m_headings[static_cast<size_t>(column - 1)];
    return columnLetters(column);
}

void GridModel::setHeading(int column, const QString& text)
{
    if (column < 1 || column > m_cols)
        return;
    m_headings[static_cast<size_t>(column - 1)] = text;
    emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
}

QString GridModel::rowLabel(int row) const
{
    // A row with no label of its own shows its number.
    if (row >= 1 && row <= m_rows && m_rowLabels[static_cast<size_t>(row - 1)])
        return *m_rowLabels[static_cast<size_t>(row - 1)];
    return QString::number(row);
}

void GridModel::setRowLabel(int row, const QString& text)
{
    if (row < 1 || row > m_rows)
        return;
    m_rowLabels[static_cast<size_t>(row - 1)] = text;
    emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
}

// ---------------------------------------------------------------------------

GridView::GridView(SpreadGrid* grid)
    : QTableView(grid)
    , m_grid(grid)
{
    // The user's own scrolling (bars, wheel) lets the active cell go out of sight.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { m_following = false; });
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this] { m_following = false; });
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // m_scrolling stops the call back from updateGeometries, or from Qt's own layout, from
    // scrolling again in the middle of one scroll.
    if (!index.isValid() || m_scrolling)
        return;
    const QScopedValueRollback<bool> scrolling(m_scrolling, true);
    QScrollBar* sideways = horizontalScrollBar();
    const int before = sideways->value();
    QTableView::scrollTo(index, hint);
    if (hint != EnsureVisible)
        return;
    // Sideways no further than the cell needs, so that a column barely past
    // the edge does not push the first columns half out of sight, and back to
    // the first columns whenever the cell shows beside them; a cell wider
    // than the view shows its left part.
    const int left = horizontalHeader()->sectionPosition(index.column());
    // Worked example with a view 300 wide starting at 0: a cell from 250 to 400 gives 100; a cell
    // from 50 to 200 ends within 300, so 0; a cell from 500 to 900 gives 600, then 500, its left
    // edge.
    const int right = left + columnWidth(index.column());
    const int width = viewport()->width();
    int value = before;
    if (right > value + width)
        value = right - width;
    if (left < value)
        value = left;
    // A cell that shows with the first columns shows with them.
    if (right <= width)
        value = 0;
    sideways->setValue(value);
    // Following starts only when the view was scrolled to the active cell; the scroll bars' own
    // actions stop it.
    if (m_grid && index == cellIndex(m_grid->activeColumn(), m_grid->activeRow()))
        m_following = true;
}

void GridView::updateGeometries()
{
    QTableView::updateGeometries();
    // A scroll bar that came with the new size, or rows laid out after the
    // cursor was placed, must not leave the active cell under the bar.
    if (!m_following || !m_grid || m_scrolling)
        return;
    const QModelIndex active = cellIndex(m_grid->activeColumn(), m_grid->activeRow());
    if (!active.isValid())
        return;
    const QRect cell = visualRect(active);
    if (!viewport()->rect().contains(cell))
        scrollTo(active);
}

void GridView::passFocus(bool forward)
{
    // The view takes the focus first so that Qt's traversal starts from the grid; m_passing makes
    // focusNextPrevChild really move on and focusInEvent leave the editor shut.
    m_passing = true;
    setFocus(Qt::OtherFocusReason);
    focusNextPrevChild(forward);
    m_passing = false;
}

bool GridView::event(QEvent* event)
{
    // Keys are taken here, before QTableView sees them, and SpreadGrid decides what each one does.
    if (event->type() == QEvent::KeyPress && m_grid) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (m_grid->handleKeyPress(key, nullptr)) {
        case SpreadGrid::KeyResult::Consumed:
            key->accept();
            return true;
        case SpreadGrid::KeyResult::ToEditor:
            m_grid->deliverToEditor(key);
            key->accept();
            return true;
        case SpreadGrid::KeyResult::PassOn:
            // The key is kept in m_passedOn and ignored, so Qt sends it on to the parent widgets.
            m_grid->m_passedOn = key;
            key->ignore();
            return false;
        }
    }
    return QTableView::event(event);
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    // All keys are handled in event(), so QTableView's own cursor moves never run.
    event->ignore();
}

void GridView::keyReleaseEvent(QKeyEvent* event)
{
    if (m_grid)
        m_grid->handleKeyRelease(event);
    event->accept();
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    if (m_grid)
        m_grid->handleMousePress(event);
    event->accept();
}

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_grid)
        m_grid->handleMouseMove(event);
    event->accept();
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing the button ends a drag selection.
    if (m_grid)
        m_grid->m_dragging = false;
    event->accept();
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_grid)
        m_grid->handleDoubleClick(event);
    event->accept();
}

void GridView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    if (!m_grid)
        return;
    // Recorded on every focus gain, including a pass through, for SpreadGrid to read.
    m_grid->m_focusByMouse = event->reason() == Qt::MouseFocusReason;
    // While the focus is being passed on, it only stops here on its way out.
    if (m_passing)
        return;
    // An open editor takes the focus straight away, with the reason the grid got it.
    if (m_grid->editorWidget())
        m_grid->focusEditor(event->reason());
}

bool GridView::focusNextPrevChild(bool next)
{
    if (m_passing || !m_grid)
        return QTableView::focusNextPrevChild(next);
    // Qt asks this when it hides a focused editor; the focus stays in the grid.
    setFocus(Qt::OtherFocusReason);
    return true;
}

// ---------------------------------------------------------------------------

GridDelegate::GridDelegate(SpreadGrid* grid)
    : QStyledItemDelegate(grid)
    , m_grid(grid)
{
}

bool GridDelegate::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!m_grid || !widget)
        return false;
    // The delegate watches the editors; SpreadGrid's answer decides whether the event stops there,
    // and anything that is not a widget goes on.
    return m_grid->routeEditorEvent(widget, event);
}
} // namespace corvana::gridinternal
