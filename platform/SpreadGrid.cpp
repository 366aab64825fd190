// SpreadGrid: typed cells, block operations, the active cell with its edit
// mode, and the events the work windows rely on.
#include "platform/SpreadGrid.h"

#include "core/Services.h"
#include "data/Dates.h"
#include "platform/GridInternals.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace corvana
{

using gridinternal::DatePopup;
using gridinternal::GridCell;
using gridinternal::GridDelegate;
using gridinternal::GridHeader;
using gridinternal::GridModel;
using gridinternal::GridView;

namespace
{

// Handlers may call back into the grid; a runaway chain of handlers that keep
// moving the cursor is cut off instead of overflowing the stack.
constexpr int MaxEventDepth = 48;

class DepthGuard
{
public:
    DepthGuard(QObject* owner, int& depth)
        : m_owner(owner)
        , m_depth(&depth)
    {
        ++*m_depth;
    }
    ~DepthGuard()
    {
        if (m_owner)
            --*m_depth;
    }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    bool tooDeep() const { return *m_depth > MaxEventDepth; }

private:
    QPointer<QObject> m_owner;
    int* m_depth;
};

QRgb storedColor(const QColor& color)
{
    return color.isValid() ? (color.rgb() | 0xff000000u) : 0u;
}

// The window or work window a widget lives in: the focus moving to another of
// these (a message box, a popup, another child window) is not the focus
// leaving the grid.
QWidget* focusScope(QWidget* w)
{
    while (w && !w->isWindow()) {
        if (qobject_cast<QMdiSubWindow*>(w))
            return w;
        w = w->parentWidget();
    }
    return w;
}

QLineEdit* lineEditOf(QWidget* editor)
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->lineEdit();
    return nullptr;
}

bool isDigitCode(int c)
{
    return c >= '0' && c <= '9';
}

} // namespace

SpreadGrid::SpreadGrid(QWidget* parent)
    : QWidget(parent)
{
    m_model = new GridModel(this);
    m_view = new GridView(this);
    m_delegate = new GridDelegate(this);
    auto* header = new GridHeader(Qt::Horizontal, m_view);
    m_view->setHorizontalHeader(header);
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setTabKeyNavigation(false);
    m_view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setWordWrap(false);
    m_view->setCornerButtonEnabled(false);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    header->setTextElideMode(Qt::ElideNone);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setMinimumSectionSize(4);
    QHeaderView* rows = m_view->verticalHeader();
    rows->setSectionsClickable(false);
    rows->setHighlightSections(false);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(4);
    rows->setDefaultSectionSize(fontMetrics().height() + 6);
    rows->setDefaultAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_view);

    m_datePopup = new DatePopup(this);
    connect(m_datePopup, &DatePopup::picked, this, &SpreadGrid::datePicked);
    connect(m_datePopup, &DatePopup::tabbed, this, &SpreadGrid::popupTab);
    // As start-up reads DateSeparator: a separator of blanks only counts as none.
    const QString separator = localeService().dateSeparator();
    if (std::any_of(separator.begin(), separator.end(), [](QChar c) { return c != u' '; }))
        m_dateSeparator = separator;
    connect(qApp, &QApplication::focusChanged, this, &SpreadGrid::handleFocusChanged);

    m_model->resize(10, 5);
    setActiveInternal(1, 1);
}

SpreadGrid::~SpreadGrid()
{
    // The view and the editors die first, while the grid they call back into
    // is still whole.
    disconnect(qApp, nullptr, this, nullptr);
    m_view->forgetGrid();
    m_delegate->forgetGrid();
    delete m_view;
    m_view = nullptr;
}

SpreadGrid* SpreadGrid::gridOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* grid = qobject_cast<SpreadGrid*>(w))
            return grid;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Size

int SpreadGrid::maxRows() const
{
    return m_model->rows();
}
int SpreadGrid::maxColumns() const
{
    return m_model->cols();
}

void SpreadGrid::setMaxRows(int rows)
{
    rows = qMax(0, rows);
    if (rows == m_model->rows())
        return;
    if (m_session.open && m_session.row > rows)
        discardSession();
    m_model->resize(rows, m_model->cols());
    syncActive();
    scheduleResume();
}

void SpreadGrid::setMaxColumns(int columns)
{
    columns = qMax(0, columns);
    if (columns == m_model->cols())
        return;
    if (m_session.open && m_session.col > columns)
        discardSession();
    m_model->resize(m_model->rows(), columns);
    syncActive();
    scheduleResume();
}

void SpreadGrid::insertRows(int row, int count)
{
    if (count <= 0 || row < 1 || row > maxRows() + 1)
        return;
    discardSession();
    m_model->insertGridRows(row, count);
    syncActive();
    scheduleResume();
}

void SpreadGrid::deleteRows(int row, int count)
{
    if (count <= 0 || row < 1 || row > maxRows())
        return;
    discardSession();
    m_model->removeGridRows(row, count);
    syncActive();
    scheduleResume();
}

// After the grid changed size the active cell keeps its number, brought inside
// the grid, and the view's current cell follows it.
void SpreadGrid::syncActive()
{
    if (maxRows() > 0 && maxColumns() > 0)
        setActiveInternal(qBound(1, m_activeCol, maxColumns()), qBound(1, m_activeRow, maxRows()));
}

bool SpreadGrid::validCell(int column, int row) const
{
    return column >= 1 && row >= 1 && column <= m_model->cols() && row <= m_model->rows();
}

bool SpreadGrid::editableCell(int column, int row) const
{
    if (!validCell(column, row))
        return false;
    const GridCell& c = m_model->cell(column, row);
    const CellType t = m_model->format(c.format).type;
    return !c.locked && t != CellType::CheckBox && t != CellType::Button;
}

void SpreadGrid::repaintCells()
{
    if (m_redraw && m_view)
        m_view->viewport()->update();
}

// ---------------------------------------------------------------------------
// Texts

QString SpreadGrid::cellText(int column, int row) const
{
    if (row == 0 && column >= 1 && column <= maxColumns())
        return m_model->heading(column);
    if (column == 0 && row >= 1 && row <= maxRows())
        return m_model->rowLabel(row);
    if (!validCell(column, row))
        return QString();
    // A cell being edited reads as what the user has typed so far, so that a
    // command started from a button that takes no focus sees it.
    if (m_session.open && m_session.editor && m_session.userChanged && m_session.col == column
        && m_session.row == row) {
        if (const auto committed = committedText(editorText()))
            return *committed;
    }
    return m_model->cell(column, row).text;
}

void SpreadGrid::setCellText(int column, int row, const QString& text)
{
    if (row == 0) {
        m_model->setHeading(column, text);
        return;
    }
    if (column == 0) {
        m_model->setRowLabel(row, text);
        return;
    }
    if (!validCell(column, row))
        return;
    GridCell& c = m_model->cell(column, row);
    const CellFormat& f = m_model->format(c.format);
    QString value = text;
    if (f.type == CellType::Decimal)
        value = formatProgramNumber(text, f.decimals);
    else if (f.type == CellType::Integer)
        value = formatProgramNumber(text, 0);
    c.text = value;
    if (f.type == CellType::List)
        c.listIndex = static_cast<qint16>(f.items.indexOf(value));
    if (m_session.open && m_session.editor && m_session.col == column && m_session.row == row) {
        setEditorText(value);
        m_session.baseline = value;
        m_session.userChanged = false;
    }
    repaintCells();
}

// ---------------------------------------------------------------------------
// Formats

void SpreadGrid::setCellFormat(const GridRange& range, const CellFormat& format)
{
    CellFormat f = format;
    f.decimals = qBound(0, f.decimals, 4);
    if (f.type == CellType::Integer)
        f.decimals = 0;
    m_model->compactFormats();
    const quint16 index = m_model->intern(f);
    const CellBlock block = cellsOf(range);
    const auto [c1, c2, r1, r2] = block;
    if (m_session.open && m_session.editor && block.contains(m_session.col, m_session.row))
        discardSession();
    const bool number = f.type == CellType::Decimal || f.type == CellType::Integer;
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            GridCell& cell = m_model->cell(c, r);
            cell.format = index;
            if (number && !cell.text.isEmpty())
                cell.text = formatProgramNumber(cell.text, f.decimals);
            cell.listIndex = f.type == CellType::List ? static_cast<qint16>(f.items.indexOf(cell.text)) : -1;
        }
    }
    repaintCells();
    scheduleResume();
}

CellFormat SpreadGrid::cellFormat(int column, int row) const
{
    if (!validCell(column, row))
        return {};
    return m_model->formatOf(column, row);
}

CellType SpreadGrid::cellType(int column, int row) const
{
    return cellFormat(column, row).type;
}

void SpreadGrid::setAlignment(const GridRange& range, Qt::Alignment horizontal)
{
    const CellBlock block = cellsOf(range);
    const auto [c1, c2, r1, r2] = block;
    m_model->compactFormats();
    // Cells of a block mostly share a few formats: each is changed once.
    std::vector<std::pair<quint16, quint16>> done;
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            GridCell& cell = m_model->cell(c, r);
            auto it = std::find_if(done.begin(), done.end(), [&](const auto& p) { return p.first == cell.format; });
            if (it == done.end()) {
                CellFormat f = m_model->format(cell.format);
                f.alignment = horizontal & Qt::AlignHorizontal_Mask;
                done.emplace_back(cell.format, m_model->intern(f));
                it = done.end() - 1;
            }
            cell.format = it->second;
        }
    }
    if (m_session.open && m_session.editor && validCell(m_session.col, m_session.row)) {
        if (QLineEdit* line = lineEditOf(m_session.editor))
            line->setAlignment(m_model->formatOf(m_session.col, m_session.row).alignment | Qt::AlignVCenter);
    }
    repaintCells();
}

void SpreadGrid::setListItems(int column, int row, const QStringList& items, bool editable)
{
    if (!validCell(column, row))
        return;
    CellFormat f = m_model->formatOf(column, row);
    f.type = CellType::List;
    f.items = items;
    f.listEditable = editable;
    setCellFormat(GridRange::cell(column, row), f);
}

int SpreadGrid::listIndex(int column, int row) const
{
    if (!validCell(column, row) || m_model->formatOf(column, row).type != CellType::List)
        return -1;
    if (m_session.open && m_session.editor && m_session.col == column && m_session.row == row) {
        if (auto* combo = qobject_cast<QComboBox*>(m_session.editor.data())) {
            const int i = combo->currentIndex();
            return (i >= 0 && combo->currentText() == combo->itemText(i)) ? i : -1;
        }
    }
    return m_model->cell(column, row).listIndex;
}

void SpreadGrid::setListIndex(int column, int row, int index)
{
    if (!validCell(column, row))
        return;
    const CellFormat& f = m_model->formatOf(column, row);
    if (f.type != CellType::List)
        return;
    if (index < 0 || index >= f.items.size()) {
        m_model->cell(column, row).listIndex = -1;
        if (m_session.open && m_session.editor && m_session.col == column && m_session.row == row) {
            if (auto* combo = qobject_cast<QComboBox*>(m_session.editor.data()))
                combo->setCurrentIndex(-1);
        }
        return;
    }
    setCellText(column, row, f.items[index]);
    m_model->cell(column, row).listIndex = static_cast<qint16>(index);
    if (m_session.open && m_session.editor && m_session.col == column && m_session.row == row) {
        if (auto* combo = qobject_cast<QComboBox*>(m_session.editor.data()))
            combo->setCurrentIndex(index);
    }
}

void SpreadGrid::setLocked(const GridRange& range, bool locked)
{
    const CellBlock block = cellsOf(range);
    const auto [c1, c2, r1, r2] = block;
    if (locked && m_session.open && m_session.editor && block.contains(m_session.col, m_session.row))
        discardSession();
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c)
            m_model->cell(c, r).locked = locked;
    }
    repaintCells();
    if (!locked)
        scheduleResume();
}

bool SpreadGrid::isCellLocked(int column, int row) const
{
    return validCell(column, row) && m_model->cell(column, row).locked;
}

SpreadGrid::CellBlock SpreadGrid::cellsOf(const GridRange& range) const
{
    return { range.col1 < 0 ? 1 : qMax(1, range.col1), range.col2 < 0 ? maxColumns() : qMin(range.col2, maxColumns()),
        range.row1 < 0 ? 1 : qMax(1, range.row1), range.row2 < 0 ? maxRows() : qMin(range.row2, maxRows()) };
}

void SpreadGrid::setColor(const GridRange& range, const QColor& color, bool back)
{
    const QRgb value = storedColor(color);
    const auto [c1, c2, r1, r2] = cellsOf(range);
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c)
            (back ? m_model->cell(c, r).back : m_model->cell(c, r).fore) = value;
    }
    repaintCells();
}

void SpreadGrid::setBackColor(const GridRange& range, const QColor& color)
{
    setColor(range, color, true);
}

void SpreadGrid::setForeColor(const GridRange& range, const QColor& color)
{
    setColor(range, color, false);
}

QColor SpreadGrid::backColor(int column, int row) const
{
    if (!validCell(column, row) || qAlpha(m_model->cell(column, row).back) == 0)
        return {};
    return QColor::fromRgb(m_model->cell(column, row).back);
}

QColor SpreadGrid::foreColor(int column, int row) const
{
    if (!validCell(column, row) || qAlpha(m_model->cell(column, row).fore) == 0)
        return {};
    return QColor::fromRgb(m_model->cell(column, row).fore);
}

void SpreadGrid::clearRange(const GridRange& range, ClearParts parts)
{
    const CellBlock block = cellsOf(range);
    const auto [c1, c2, r1, r2] = block;
    const bool sessionInside = m_session.open && m_session.editor && block.contains(m_session.col, m_session.row);
    if (sessionInside && (parts & (ClearFormat | ClearLock)))
        discardSession();
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            GridCell& cell = m_model->cell(c, r);
            if (parts & ClearText) {
                cell.text.clear();
                cell.listIndex = -1;
            }
            if (parts & ClearFormat)
                cell.format = 0;
            if (parts & ClearLock)
                cell.locked = false;
            if (parts & ClearColors) {
                cell.back = 0;
                cell.fore = 0;
            }
        }
    }
    if (sessionInside && m_session.open && (parts & ClearText)) {
        setEditorText(QString());
        m_session.baseline.clear();
        m_session.userChanged = false;
    }
    repaintCells();
    scheduleResume();
}

// ---------------------------------------------------------------------------
// Layout

double SpreadGrid::charWidth() const
{
    const QFontMetricsF fm(font());
    return qMax(1.0, fm.horizontalAdvance(u'0'));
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

// ---------------------------------------------------------------------------
// The active cell and editing

void SpreadGrid::setActiveInternal(int column, int row)
{
    m_activeCol = column;
    m_activeRow = row;
    m_view->selectionModel()->clearSelection();
    const QModelIndex index = m_view->cellIndex(column, row);
    if (index.isValid()) {
        m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        m_view->scrollTo(index);
    }
    repaintCells();
}

bool SpreadGrid::wantsEditing() const
{
    return m_editModeOn || (m_editModePermanent && m_hasFocus);
}

void SpreadGrid::setActiveCell(int column, int row)
{
    ++m_generation;
    if (!validCell(column, row))
        return;
    if (column == m_activeCol && row == m_activeRow) {
        showCell(column, row);
        if (!m_session.open && wantsEditing())
            startSession(false);
        return;
    }
    const quint64 generation = m_generation;
    QPointer<SpreadGrid> self(this);
    if (m_session.open) {
        endSession(EndReason::Program);
        // A handler of the end of that edit moved on, started editing again
        // or rebuilt the grid without this cell.
        if (!self || generation != m_generation || m_session.open || !validCell(column, row))
            return;
    }
    setActiveInternal(column, row);
    if (wantsEditing())
        startSession(false);
}

void SpreadGrid::setEditMode(bool on)
{
    if (on) {
        m_editModeOn = true;
        if (!m_session.open)
            startSession(false);
        return;
    }
    m_editModeOn = false;
    if (m_session.open)
        endSession(EndReason::Program);
}

bool SpreadGrid::isEditing() const
{
    return m_session.open;
}

void SpreadGrid::setDateSeparator(const QString& separator)
{
    m_dateSeparator = separator;
}

void SpreadGrid::scheduleResume()
{
    if (m_session.open || !wantsEditing())
        return;
    QTimer::singleShot(0, this, &SpreadGrid::resumeEditing);
}

void SpreadGrid::resumeEditing()
{
    if (!m_session.open && wantsEditing() && m_eventDepth == 0)
        startSession(false);
}

bool SpreadGrid::startSession(bool replace)
{
    if (m_session.open)
        return m_session.col == m_activeCol && m_session.row == m_activeRow;
    const int c = m_activeCol;
    const int r = m_activeRow;
    if (!editableCell(c, r))
        return false;
    DepthGuard depth(this, m_eventDepth);
    if (depth.tooDeep())
        return false;
    QPointer<SpreadGrid> self(this);
    m_session = Session {};
    m_session.open = true;
    m_session.col = c;
    m_session.row = r;
    emit editMode(c, r, 1, false);
    if (!self)
        return false;
    if (!m_session.open || m_session.col != c || m_session.row != r || m_session.editor)
        return m_session.open && m_session.col == m_activeCol && m_session.row == m_activeRow;
    if (!editableCell(c, r) || c != m_activeCol || r != m_activeRow) {
        // The handler locked the cell or made it a check box or button.
        m_session = Session {};
        emit editMode(c, r, 0, false);
        return false;
    }

    const QModelIndex index = m_view->cellIndex(c, r);
    m_view->openPersistentEditor(index);
    QWidget* editor = m_delegate->takeLastEditor();
    if (!editor)
        return false;
    m_session.editor = editor;
    const GridCell& cell = m_model->cell(c, r);
    m_session.baseline = cell.text;
    // Editors stay out of the Tab chain: Tab is the grid's. A list's own text
    // box sees the keys first, so it is watched too, and so is its drop-down
    // list, for Tab alone: other keys there choose an entry.
    editor->setFocusPolicy(Qt::ClickFocus);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (combo->lineEdit()) {
            combo->lineEdit()->setFocusPolicy(Qt::ClickFocus);
            combo->lineEdit()->installEventFilter(m_delegate);
        }
        m_session.list = combo->view();
        m_session.list->installEventFilter(m_delegate);
    }
    if (qAlpha(cell.back) != 0) {
        QPalette pal = editor->palette();
        pal.setColor(QPalette::Base, QColor::fromRgb(cell.back));
        editor->setPalette(pal);
    }
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const CellFormat& f = m_model->format(cell.format);
        int i = cell.listIndex;
        if (i < 0 || i >= combo->count() || f.items.value(i) != cell.text)
            i = combo->findText(cell.text, Qt::MatchExactly);
        combo->setCurrentIndex(i);
        if (combo->isEditable())
            combo->setEditText(replace ? QString() : cell.text);
        connect(combo, &QComboBox::activated, this, &SpreadGrid::editorTextEdited);
        if (combo->lineEdit())
            connect(combo->lineEdit(), &QLineEdit::textEdited, this, &SpreadGrid::editorTextEdited);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(replace ? QString() : cell.text);
        line->selectAll();
        connect(line, &QLineEdit::textEdited, this, &SpreadGrid::editorTextEdited);
    }
    const QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == this || isAncestorOf(focus)))
        editor->setFocus(Qt::OtherFocusReason);
    return true;
}

void SpreadGrid::editorTextEdited()
{
    if (m_session.open)
        m_session.userChanged = true;
}

QString SpreadGrid::editorText() const
{
    QWidget* editor = m_session.editor;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->currentText();
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line->inputMask().isEmpty() ? line->text() : line->displayText();
    return validCell(m_session.col, m_session.row) ? m_model->cell(m_session.col, m_session.row).text : QString();
}

void SpreadGrid::setEditorText(const QString& text)
{
    QWidget* editor = m_session.editor;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const int i = combo->findText(text, Qt::MatchExactly);
        combo->setCurrentIndex(i);
        if (combo->isEditable())
            combo->setEditText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
        line->selectAll();
    }
}

std::optional<QString> SpreadGrid::committedText(const QString& typed) const
{
    if (!validCell(m_session.col, m_session.row))
        return std::nullopt;
    const CellFormat& f = m_model->formatOf(m_session.col, m_session.row);
    switch (f.type) {
    case CellType::Date:
        return normalizeDate(typed, m_dateSeparator);
    case CellType::Decimal:
        return normalizeNumber(typed, NumberRule { f.decimals, f.minimum, f.maximum });
    case CellType::Integer:
        return normalizeNumber(typed, NumberRule { 0, f.minimum, f.maximum });
    case CellType::Masked: {
        // A mask is all or nothing: every "9" a digit, or no digit at all.
        bool anyDigit = false;
        bool complete = typed.size() == f.mask.size();
        for (qsizetype i = 0; i < typed.size(); ++i) {
            const bool digit = typed[i].isDigit();
            anyDigit = anyDigit || digit;
            if (i < f.mask.size() && f.mask[i] == u'9' && !digit)
                complete = false;
        }
        if (!anyDigit)
            return QString();
        if (!complete)
            return std::nullopt;
        return typed;
    }
    default:
        return typed;
    }
}

bool SpreadGrid::endSession(EndReason reason)
{
    if (!m_session.open)
        return true;
    const int c = m_session.col;
    const int r = m_session.row;
    bool changed = false;
    QString newText;
    int newListIndex = -1;
    if (m_session.editor && m_session.userChanged && reason != EndReason::Cancel && validCell(c, r)) {
        const auto committed = committedText(editorText());
        if (!committed) {
            if (reason == EndReason::UserMove) {
                beeper().beep();
                return false;
            }
            if (reason == EndReason::FocusLeft)
                beeper().beep();
        } else if (*committed != m_model->cell(c, r).text) {
            changed = true;
            newText = *committed;
            if (auto* combo = qobject_cast<QComboBox*>(m_session.editor.data())) {
                const int i = combo->currentIndex();
                newListIndex = (i >= 0 && combo->itemText(i) == newText) ? i : -1;
            } else if (m_model->formatOf(c, r).type == CellType::List) {
                newListIndex = static_cast<int>(m_model->formatOf(c, r).items.indexOf(newText));
            }
        }
    }
    QWidget* editor = m_session.editor;
    m_session = Session {};
    if (editor) {
        const QWidget* focus = QApplication::focusWidget();
        const bool editorHadFocus = focus && (focus == editor || editor->isAncestorOf(focus));
        if (editorHadFocus && reason != EndReason::FocusLeft)
            m_view->setFocus(Qt::OtherFocusReason);
        const QModelIndex index = m_view->cellIndex(c, r);
        if (index.isValid() && m_view->indexWidget(index) == editor) {
            m_view->closePersistentEditor(index);
        } else {
            editor->hide();
            editor->deleteLater();
        }
    }
    if (changed) {
        GridCell& cell = m_model->cell(c, r);
        cell.text = newText;
        cell.listIndex = static_cast<qint16>(newListIndex);
        repaintCells();
    }
    DepthGuard depth(this, m_eventDepth);
    QPointer<SpreadGrid> self(this);
    if (changed) {
        emit change(c, r);
        if (!self)
            return false;
    }
    // A handler of change that started editing elsewhere has moved on; the
    // end of this edit would now be reported out of order.
    if (!m_session.open) {
        emit editMode(c, r, 0, changed);
        if (!self)
            return false;
    }
    return true;
}

void SpreadGrid::discardSession()
{
    if (!m_session.open)
        return;
    const int c = m_session.col;
    const int r = m_session.row;
    QWidget* editor = m_session.editor;
    m_session = Session {};
    if (!editor)
        return;
    const QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == editor || editor->isAncestorOf(focus)))
        m_view->setFocus(Qt::OtherFocusReason);
    const QModelIndex index = m_view->cellIndex(c, r);
    if (index.isValid() && m_view->indexWidget(index) == editor) {
        m_view->closePersistentEditor(index);
    } else {
        editor->hide();
        editor->deleteLater();
    }
}

bool SpreadGrid::userMove(int column, int row)
{
    if (!validCell(column, row))
        return false;
    if (column == m_activeCol && row == m_activeRow) {
        if (!m_session.open && wantsEditing())
            startSession(false);
        return true;
    }
    DepthGuard depth(this, m_eventDepth);
    if (depth.tooDeep())
        return false;
    QPointer<SpreadGrid> self(this);
    const quint64 generation = m_generation;
    // A handler that placed the cursor or started editing has made the
    // program's choice; one that only wrote or rebuilt the grid (a refill
    // after "Record changes?") leaves the user's move to go on.
    const auto handlerTookOver = [&] { return !self || generation != m_generation || m_session.open; };
    // After a rebuild the cursor may have nowhere to go; editing resumes
    // where the grid put it.
    const auto stayPut = [&] {
        if (wantsEditing())
            startSession(false);
        return false;
    };
    if (m_session.open) {
        if (!endSession(EndReason::UserMove))
            return false;
        if (handlerTookOver())
            return false;
    }
    if (!validCell(column, row) || !validCell(m_activeCol, m_activeRow))
        return stayPut();
    const int c = m_activeCol;
    const int r = m_activeRow;
    if (column == c && row == r) {
        stayPut();
        return true;
    }
    bool cancel = false;
    emit leaveCell(c, r, column, row, cancel);
    if (handlerTookOver())
        return false;
    if (cancel || !validCell(column, row))
        return stayPut();
    setActiveInternal(column, row);
    if (row != r) {
        emit enterRow(row, row == maxRows());
        if (handlerTookOver())
            return false;
        if (!validCell(m_activeCol, m_activeRow))
            return false;
    }
    if (wantsEditing())
        startSession(false);
    return true;
}

// ---------------------------------------------------------------------------
// Keys

int SpreadGrid::nextVisibleColumn(int column, int step) const
{
    for (int c = column + step; c >= 1 && c <= maxColumns(); c += step) {
        if (!m_view->isColumnHidden(c - 1))
            return c;
    }
    return 0;
}

int SpreadGrid::firstVisibleColumn() const
{
    return nextVisibleColumn(0, 1);
}

int SpreadGrid::lastVisibleColumn() const
{
    return nextVisibleColumn(maxColumns() + 1, -1);
}

void SpreadGrid::keyPressEvent(QKeyEvent* event)
{
    // A key the view handed on goes further up. Any other key was sent to the
    // grid widget itself, as a window's Calendar button sends F4: it is taken
    // as typed into the grid.
    if (event == m_passedOn) {
        m_passedOn = nullptr;
        event->ignore();
        return;
    }
    switch (handleKeyPress(event, nullptr)) {
    case KeyResult::Consumed:
        event->accept();
        return;
    case KeyResult::ToEditor:
        deliverToEditor(event);
        event->accept();
        return;
    case KeyResult::PassOn:
        event->ignore();
        return;
    }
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

SpreadGrid::KeyResult SpreadGrid::handleKeyPress(QKeyEvent* event, QWidget* fromEditor)
{
    if (m_forwarding)
        return KeyResult::ToEditor;
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    QPointer<SpreadGrid> self(this);
    DepthGuard depth(this, m_eventDepth);
    if (depth.tooDeep())
        return KeyResult::Consumed;
    // A key for an editor the grid has since replaced is dropped.
    const auto forEditor = [&]() {
        if (fromEditor && m_session.editor
            && (fromEditor == m_session.editor || m_session.editor->isAncestorOf(fromEditor)))
            return KeyResult::ToEditor;
        return KeyResult::Consumed;
    };

    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // Ctrl+Tab leaves the grid (platform/AccessKeys.h).
        if (mods & (Qt::ControlModifier | Qt::AltModifier))
            return KeyResult::PassOn;
        const bool forward = key == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
        if (!m_processTab) {
            m_view->passFocus(forward);
            return KeyResult::Consumed;
        }
        if (!reportCommandKey(9))
            return KeyResult::Consumed;
        tabMove(forward);
        return KeyResult::Consumed;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!reportCommandKey(13))
            return KeyResult::Consumed;
        return enterMove() ? KeyResult::Consumed : KeyResult::PassOn;
    }
    if (key == Qt::Key_Escape) {
        if (!reportCommandKey(27))
            return KeyResult::Consumed;
        if (m_session.open) {
            m_editModeOn = false;
            endSession(EndReason::Cancel);
            return KeyResult::Consumed;
        }
        return KeyResult::PassOn;
    }
    if (key == Qt::Key_F4 || (key == Qt::Key_Down && (mods & Qt::AltModifier))) {
        if (openDropDown())
            return KeyResult::Consumed;
        return KeyResult::PassOn;
    }
    if (key == Qt::Key_F2) {
        if (!m_session.open) {
            m_editModeOn = true;
            if (!startSession(false))
                return KeyResult::Consumed;
        }
        m_session.caretMode = true;
        if (QLineEdit* line = lineEditOf(m_session.editor)) {
            line->deselect();
            line->end(false);
        }
        return KeyResult::Consumed;
    }
    const bool caret = m_session.open && m_session.caretMode;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        moveBy(key, mods);
        return KeyResult::Consumed;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (caret)
            return forEditor();
        moveBy(key, mods);
        return KeyResult::Consumed;
    case Qt::Key_Home:
    case Qt::Key_End:
        if ((mods & Qt::ControlModifier) || !m_session.open) {
            moveBy(key, mods);
            return KeyResult::Consumed;
        }
        return forEditor();
    default:
        break;
    }

    const QString text = event->text();
    const bool character
        = !text.isEmpty() && !(mods & Qt::ControlModifier) && (text[0].isPrint() || key == Qt::Key_Backspace);
    if (character) {
        const int typed = key == Qt::Key_Backspace ? 8 : text[0].unicode();
        int ascii = typed;
        emit keyPress(ascii);
        if (!self || ascii == 0)
            return KeyResult::Consumed;
        if (!validCell(m_activeCol, m_activeRow))
            return KeyResult::Consumed;
        const CellType type = cellType(m_activeCol, m_activeRow);
        const bool locked = isCellLocked(m_activeCol, m_activeRow);
        if (type == CellType::Date && !locked && (ascii == '+' || ascii == '=' || ascii == '-')) {
            stepDate(ascii);
            return KeyResult::Consumed;
        }
        if (type == CellType::CheckBox) {
            if (ascii == ' ' && !locked)
                toggleCheckBox();
            return KeyResult::Consumed;
        }
        if (type == CellType::Button) {
            if (ascii == ' ' && !locked)
                clickButtonCell();
            return KeyResult::Consumed;
        }
        if (locked)
            return KeyResult::Consumed;
        bool started = false;
        if (!m_session.open) {
            m_editModeOn = true;
            if (!startSession(ascii != 8) || !self)
                return KeyResult::Consumed;
            started = true;
        }
        if (!m_session.editor)
            return KeyResult::Consumed;
        if (pastColumnWidth(ascii))
            return KeyResult::Consumed;
        if (refusesTyping(ascii)) {
            beeper().beep();
            return KeyResult::Consumed;
        }
        if (!started && ascii == typed) {
            const KeyResult r = forEditor();
            if (r == KeyResult::ToEditor)
                return r;
            if (fromEditor)
                return KeyResult::Consumed;
        }
        if (ascii == typed) {
            deliverToEditor(event);
        } else {
            QKeyEvent replaced(QEvent::KeyPress, 0, mods, QString(QChar(ascii)));
            deliverToEditor(&replaced);
        }
        return KeyResult::Consumed;
    }
    // Editing keys (Delete, Ctrl+A, Ctrl+C, ...) belong to the editor; other
    // keys (F1, shortcuts) to the window.
    if (m_session.open && fromEditor)
        return forEditor();
    return KeyResult::PassOn;
}

bool SpreadGrid::reportCommandKey(int keyAscii)
{
    // Tab, Enter and Esc are reported but do their work whatever the handler
    // answers: a window that discards every key typed into a locked key cell
    // must not trap the cursor there or keep Esc from its Cancel button. A
    // handler that moved the cursor or took the focus away has the last word.
    QPointer<SpreadGrid> self(this);
    const quint64 generation = m_generation;
    const bool hadFocus = m_hasFocus;
    int ascii = keyAscii;
    emit keyPress(ascii);
    return self && generation == m_generation && (m_hasFocus || !hadFocus);
}

bool SpreadGrid::pastColumnWidth(int keyAscii) const
{
    const int stored = columnMaxLength(m_session.col);
    if (keyAscii == 8 || stored <= 0 || cellType(m_session.col, m_session.row) != CellType::Text)
        return false;
    const int own = cellFormat(m_session.col, m_session.row).maxLength;
    if (own > 0 && own <= stored)
        return false; // the format's limit speaks, with its beep
    const QLineEdit* line = lineEditOf(m_session.editor);
    if (!line)
        return false;
    const qsizetype selected = line->hasSelectedText() ? line->selectedText().size() : 0;
    return line->text().size() - selected + 1 > stored;
}

bool SpreadGrid::refusesTyping(int keyAscii) const
{
    if (keyAscii == 8)
        return false;
    QLineEdit* line = lineEditOf(m_session.editor);
    if (!line)
        return false;
    if (!line->inputMask().isEmpty()) {
        const CellFormat f = cellFormat(m_session.col, m_session.row);
        return !isDigitCode(keyAscii) && !f.mask.contains(QChar(keyAscii));
    }
    QString candidate = line->text();
    int pos = line->cursorPosition();
    if (line->hasSelectedText()) {
        pos = line->selectionStart();
        candidate.remove(pos, line->selectedText().size());
    }
    candidate.insert(pos, QChar(keyAscii));
    if (candidate.size() > line->maxLength())
        return true;
    if (const QValidator* v = line->validator()) {
        int p = pos + 1;
        return v->validate(candidate, p) == QValidator::Invalid;
    }
    return false;
}

bool SpreadGrid::deliverToEditor(QKeyEvent* event)
{
    QWidget* target = m_session.editor;
    if (!target)
        return false;
    if (QWidget* proxy = target->focusProxy())
        target = proxy;
    m_forwarding = true;
    QKeyEvent copy(QEvent::KeyPress, event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
        static_cast<quint16>(event->count()));
    QCoreApplication::sendEvent(target, &copy);
    m_forwarding = false;
    return true;
}

void SpreadGrid::handleKeyRelease(QKeyEvent* event)
{
    if (event->isAutoRepeat() || m_forwarding)
        return;
    emit keyUp(event->key(), event->modifiers());
}

QPoint SpreadGrid::tabTarget(int column, int row, bool forward) const
{
    do {
        column = nextVisibleColumn(column, forward ? 1 : -1);
        if (column == 0) {
            row += forward ? 1 : -1;
            column = forward ? firstVisibleColumn() : lastVisibleColumn();
        }
    } while (m_movesPastLocked && validCell(column, row) && isCellLocked(column, row));
    return QPoint(column, row);
}

bool SpreadGrid::tabMove(bool forward)
{
    const QPoint target = tabTarget(m_activeCol, m_activeRow, forward);
    const int column = target.x();
    const int row = target.y();
    // Past the last cell, before the first, or a grid without rows.
    if (!validCell(column, row)) {
        QPointer<SpreadGrid> self(this);
        const quint64 generation = m_generation;
        emit advance(forward);
        if (!self || generation != m_generation)
            return false;
        if (m_autoAdvance)
            m_view->passFocus(forward);
        return false;
    }
    return userMove(column, row);
}

bool SpreadGrid::enterMove()
{
    QPointer<SpreadGrid> self(this);
    const auto commitAndStay = [&](bool resume) {
        if (m_session.open && !endSession(EndReason::UserMove))
            return;
        if (!self)
            return;
        if (resume && wantsEditing())
            startSession(false);
    };
    int column = m_activeCol;
    int row = m_activeRow;
    switch (m_enterAction) {
    case EnterAction::None:
        if (m_session.open && !endSession(EndReason::UserMove))
            return true; // refused: the key stays with the cell
        if (self)
            m_editModeOn = false;
        return false;
    case EnterAction::Same:
        m_editModeOn = false;
        commitAndStay(false);
        return true;
    case EnterAction::Next:
        tabMove(true);
        return true;
    case EnterAction::Previous:
        tabMove(false);
        return true;
    case EnterAction::Up:
        --row;
        break;
    case EnterAction::Down:
        ++row;
        break;
    case EnterAction::Left:
        column = nextVisibleColumn(column, -1);
        break;
    case EnterAction::Right:
        column = nextVisibleColumn(column, 1);
        break;
    case EnterAction::NextRow:
        ++row;
        column = firstVisibleColumn();
        break;
    }
    if (m_movesPastLocked && validCell(column, row) && isCellLocked(column, row)) {
        // On as Tab goes on from there, in the direction of the move.
        const bool forward = m_enterAction != EnterAction::Up && m_enterAction != EnterAction::Left;
        const QPoint past = tabTarget(column, row, forward);
        column = past.x();
        row = past.y();
    }
    if (validCell(column, row))
        userMove(column, row);
    else
        commitAndStay(true);
    return true;
}

bool SpreadGrid::moveBy(int key, Qt::KeyboardModifiers mods)
{
    if (maxRows() == 0 || maxColumns() == 0)
        return false;
    const bool extend = mods & Qt::ShiftModifier;
    // With Shift the far corner of the block moves and the active cell stays.
    int column = m_activeCol;
    int row = m_activeRow;
    if (extend) {
        const GridRange b = selectedBlock();
        column = b.col1 == m_activeCol ? b.col2 : b.col1;
        row = b.row1 == m_activeRow ? b.row2 : b.row1;
    }
    const int page = qMax(1, visibleRowCount() - 1);
    switch (key) {
    case Qt::Key_Up:
        row = qMax(1, row - 1);
        break;
    case Qt::Key_Down:
        row = qMin(maxRows(), row + 1);
        break;
    case Qt::Key_PageUp:
        row = qMax(1, row - page);
        break;
    case Qt::Key_PageDown:
        row = qMin(maxRows(), row + page);
        break;
    case Qt::Key_Left:
        if (const int c = nextVisibleColumn(column, -1))
            column = c;
        break;
    case Qt::Key_Right:
        if (const int c = nextVisibleColumn(column, 1))
            column = c;
        break;
    case Qt::Key_Home:
        column = firstVisibleColumn();
        if (mods & Qt::ControlModifier)
            row = 1;
        break;
    case Qt::Key_End:
        column = lastVisibleColumn();
        if (mods & Qt::ControlModifier)
            row = maxRows();
        break;
    default:
        return false;
    }
    if (column < 1)
        return false;
    if (extend) {
        setSelectedBlock(GridRange::block(m_activeCol, m_activeRow, column, row));
        m_view->scrollTo(m_view->cellIndex(column, row));
        return true;
    }
    if (column == m_activeCol && row == m_activeRow)
        return false;
    return userMove(column, row);
}

bool SpreadGrid::stepDate(int keyAscii)
{
    if (!m_session.open) {
        m_editModeOn = true;
        if (!startSession(false))
            return false;
    }
    if (!m_session.editor)
        return false;
    const QString before = editorText();
    QString date = before;
    if (const auto normal = normalizeDate(date, m_dateSeparator); normal && !normal->isEmpty())
        date = *normal;
    if (keyAscii == '-')
        DecrementDate(date, m_dateSeparator);
    else
        IncrementDate(date, m_dateSeparator);
    if (date != before) {
        setEditorText(date);
        m_session.userChanged = true;
    }
    return true;
}

void SpreadGrid::popupTab(bool forward)
{
    // The open calendar or list has handed its choice to the editor; the Tab
    // then does what it does in the cell.
    QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
        forward ? Qt::NoModifier : Qt::ShiftModifier, QStringLiteral("\t"));
    handleKeyPress(&tab, nullptr);
}

void SpreadGrid::toggleCheckBox()
{
    const int c = m_activeCol;
    const int r = m_activeRow;
    if (!validCell(c, r))
        return;
    GridCell& cell = m_model->cell(c, r);
    const QString t = cell.text.trimmed();
    const bool checked = !t.isEmpty() && t != u"0" && t.compare(u"false", Qt::CaseInsensitive) != 0;
    cell.text = checked ? QStringLiteral("0") : QStringLiteral("1");
    repaintCells();
    QPointer<SpreadGrid> self(this);
    emit change(c, r);
    if (!self)
        return;
    emit buttonClicked(c, r, !checked);
}

void SpreadGrid::clickButtonCell()
{
    emit buttonClicked(m_activeCol, m_activeRow, false);
}

bool SpreadGrid::dropDown()
{
    return openDropDown();
}

bool SpreadGrid::openDropDown()
{
    const CellType type = cellType(m_activeCol, m_activeRow);
    if ((type != CellType::Date && type != CellType::List) || !editableCell(m_activeCol, m_activeRow))
        return false;
    if (!m_session.open) {
        m_editModeOn = true;
        if (!startSession(false))
            return false;
    }
    if (!m_session.editor)
        return false;
    if (auto* combo = qobject_cast<QComboBox*>(m_session.editor.data())) {
        combo->showPopup();
        return true;
    }
    QDate date = dateOfDisplay(editorText(), m_dateSeparator);
    if (!date.isValid())
        date = clock().today();
    const QRect r = m_view->visualRect(m_view->cellIndex(m_activeCol, m_activeRow));
    m_datePopup->popUp(m_view->viewport()->mapToGlobal(r.bottomLeft()), date);
    return true;
}

void SpreadGrid::datePicked(const QDate& date)
{
    if (!m_session.open || !m_session.editor || cellType(m_session.col, m_session.row) != CellType::Date)
        return;
    setEditorText(displayDate(date.year(), date.month(), date.day(), m_dateSeparator));
    m_session.userChanged = true;
    m_session.editor->setFocus(Qt::PopupFocusReason);
}

void SpreadGrid::setColumnMaxLength(int column, int characters)
{
    if (column < 1)
        return;
    if (m_columnMaxLength.size() < column)
        m_columnMaxLength.resize(column, 0);
    m_columnMaxLength[column - 1] = std::max(0, characters);
}

int SpreadGrid::columnMaxLength(int column) const
{
    return column >= 1 && column <= m_columnMaxLength.size() ? m_columnMaxLength[column - 1] : 0;
}

int SpreadGrid::textLimit(int column, int row) const
{
    const int own = cellFormat(column, row).maxLength;
    const int stored = columnMaxLength(column);
    if (own > 0 && stored > 0)
        return std::min(own, stored);
    return std::max(own, stored);
}

bool SpreadGrid::pasteIntoActiveCell(const QString& text)
{
    if (!editableCell(m_activeCol, m_activeRow))
        return false;
    if (!m_session.open) {
        m_editModeOn = true;
        if (!startSession(false))
            return false;
    }
    if (!m_session.editor)
        return false;
    if (auto* combo = qobject_cast<QComboBox*>(m_session.editor.data()); combo && !combo->isEditable()) {
        const int i = combo->findText(text, Qt::MatchExactly);
        if (i < 0 && !text.isEmpty())
            return false;
        combo->setCurrentIndex(i);
    } else {
        setEditorText(text);
    }
    m_session.userChanged = true;
    return true;
}

// ---------------------------------------------------------------------------
// Mouse and focus

void SpreadGrid::handleMousePress(QMouseEvent* event)
{
    const QModelIndex index = m_view->indexAt(event->position().toPoint());
    if (!index.isValid() || event->button() != Qt::LeftButton)
        return;
    const int column = index.column() + 1;
    const int row = index.row() + 1;
    if (event->modifiers() & Qt::ShiftModifier) {
        setSelectedBlock(GridRange::block(m_activeCol, m_activeRow, column, row));
        return;
    }
    if (!userMove(column, row) || m_activeCol != column || m_activeRow != row)
        return;
    m_dragAnchor = QPoint(column, row);
    m_dragging = true;
    if (isCellLocked(column, row))
        return;
    const CellType type = cellType(column, row);
    if (type == CellType::CheckBox) {
        toggleCheckBox();
    } else if (type == CellType::Button) {
        clickButtonCell();
    } else if (type == CellType::List) {
        const QRect r = m_view->visualRect(index);
        if (event->position().x() >= r.right() - 14)
            openDropDown();
    }
}

void SpreadGrid::handleMouseMove(QMouseEvent* event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    const QModelIndex index = m_view->indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    setSelectedBlock(GridRange::block(m_dragAnchor.x(), m_dragAnchor.y(), index.column() + 1, index.row() + 1));
}

void SpreadGrid::handleDoubleClick(QMouseEvent* event)
{
    const QModelIndex index = m_view->indexAt(event->position().toPoint());
    if (!index.isValid() || index.column() + 1 != m_activeCol || index.row() + 1 != m_activeRow)
        return;
    if (!m_session.open) {
        m_editModeOn = true;
        if (!startSession(false))
            return;
    }
    m_session.caretMode = true;
    if (QLineEdit* line = lineEditOf(m_session.editor)) {
        line->deselect();
        line->end(false);
    }
}

bool SpreadGrid::routeEditorEvent(QWidget* editor, QEvent* event)
{
    if (auto* combo = qobject_cast<QComboBox*>(m_session.editor.data()); combo && editor == m_session.list) {
        // Tab in the dropped-down list takes the highlighted entry, as Enter
        // does, and moves on; every other key chooses in the list.
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        const QModelIndex highlighted = combo->view()->currentIndex();
        if (highlighted.isValid() && highlighted.row() != combo->currentIndex()) {
            combo->setCurrentIndex(highlighted.row());
            m_session.userChanged = true;
        }
        combo->hidePopup();
        popupTab(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (handleKeyPress(key, editor)) {
        case KeyResult::ToEditor:
            return false;
        case KeyResult::Consumed:
            return true;
        case KeyResult::PassOn:
            if (QWidget* p = parentWidget()) {
                std::unique_ptr<QEvent> copy(key->clone());
                QCoreApplication::sendEvent(p, copy.get());
            }
            return true;
        }
        return true;
    }
    case QEvent::KeyRelease:
        handleKeyRelease(static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_session.open)
            m_session.caretMode = true;
        return false;
    case QEvent::FocusIn:
        m_focusByMouse = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        return false;
    case QEvent::FocusOut:
        // The editor drops its selection as it loses the focus; when the
        // focus only passes through the view (a window giving the grid the
        // focus it already has), focusEditor selects the text again.
        if (QLineEdit* line = lineEditOf(m_session.editor); line && (editor == line || editor == m_session.editor)) {
            m_session.reselect = !line->text().isEmpty() && line->selectedText() == line->text();
            m_session.left = caretPlaceOf(line);
        }
        return false;
    default:
        return false;
    }
}

void SpreadGrid::handleFocusChanged(QWidget*, QWidget* now)
{
    if (!m_view)
        return;
    const bool inside = now && (now == this || isAncestorOf(now));
    if (inside) {
        if (!m_hasFocus) {
            m_hasFocus = true;
            m_view->viewport()->update();
            onFocusEntered();
        } else if (m_frameChange.held && !m_frameChange.pending) {
            frameGaveKeysBack();
        }
        return;
    }
    if (!m_hasFocus || !now)
        return;
    // A message box, a popup or another work window took the focus for a while:
    // the grid keeps its cell and its edit.
    if (focusScope(now) != focusScope(this))
        return;
    // The frame being maximised or restored moves the keys about on its own.
    if (m_frameChange.pending)
        return;
    // A click on the frame's title bar (the first of a double click that
    // maximises it, say) gives the frame the keys, and the frame hands them
    // back to its last control: the grid is held, not left, meanwhile.
    if (now == m_frame) {
        if (!m_frameChange.held && QApplication::focusWidget() == now) {
            m_frameChange = {};
            m_frameChange.held = true;
            m_frameChange.editing = m_session.open && m_session.editor;
            m_frameChange.editor = m_session.editor;
            m_frameChange.place = m_session.left;
            m_focusByMouse = false;
        }
        return;
    }
    m_frameChange = {};
    m_hasFocus = false;
    m_view->viewport()->update();
    onFocusLeft();
}

void SpreadGrid::focusEditor(Qt::FocusReason reason)
{
    QWidget* editor = m_session.editor;
    if (!editor)
        return;
    editor->setFocus(reason);
    // A cell whose whole text was selected still has typing replace it.
    if (m_session.reselect) {
        m_session.reselect = false;
        if (QLineEdit* line = lineEditOf(editor))
            line->selectAll();
    }
}

void SpreadGrid::onFocusEntered()
{
    watchFrame();
    QPointer<SpreadGrid> self(this);
    const bool byMouse = m_focusByMouse;
    m_focusByMouse = false;
    emit gotFocus();
    if (!self || !m_hasFocus)
        return;
    if (m_session.open) {
        if (m_session.editor && !m_session.editor->hasFocus())
            focusEditor(Qt::OtherFocusReason);
        return;
    }
    // A click places the cursor itself; the edit starts on the clicked cell.
    if (m_editModePermanent && !byMouse) {
        m_editModeOn = true;
        startSession(false);
    }
}

void SpreadGrid::watchFrame()
{
    QWidget* scope = focusScope(this);
    auto* frame = qobject_cast<QMdiSubWindow*>(scope);
    if (frame == m_frame.data())
        return;
    if (m_frame) {
        m_frame->removeEventFilter(this);
        disconnect(m_frame, nullptr, this, nullptr);
    }
    m_frame = frame;
    if (!frame)
        return;
    frame->installEventFilter(this);
    connect(frame, &QMdiSubWindow::windowStateChanged, this, [this] { frameStateChanged(); });
}

bool SpreadGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_frame && event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        const Qt::WindowStates before = change->oldState();
        const Qt::WindowStates now = m_frame->windowState();
        // Between normal and maximised only: a minimised frame gives its keys
        // to another window as any window the student leaves does.
        if (!change->isOverride() && ((before ^ now) & Qt::WindowMaximized) && !((before | now) & Qt::WindowMinimized))
            frameStateChanging();
    }
    return QWidget::eventFilter(watched, event);
}

void SpreadGrid::frameStateChanging()
{
    QWidget* focus = QApplication::focusWidget();
    const bool held = m_frameChange.held && focus && focus == m_frame;
    if (!m_hasFocus || m_frameChange.pending || !focus || !(held || focus == this || isAncestorOf(focus)))
        return;
    if (!held) {
        m_frameChange = {};
        m_frameChange.editing = m_session.open && m_session.editor;
        if (QLineEdit* line = m_frameChange.editing ? lineEditOf(m_session.editor) : nullptr)
            m_frameChange.place = caretPlaceOf(line);
    }
    m_frameChange.held = false;
    m_frameChange.pending = true;
    // The frame hides itself while it changes size, and Qt would hand the keys
    // of a hidden control to the next one (Post); nobody holds them meanwhile.
    focus->clearFocus();
    // The frame tells when it has changed; this catches a change it does not tell of.
    QTimer::singleShot(0, this, [this] { frameStateChanged(); });
}

void SpreadGrid::frameStateChanged()
{
    if (!m_frameChange.pending)
        return;
    const FrameChange change = m_frameChange;
    m_frameChange = {};
    QWidget* focus = QApplication::focusWidget();
    // Another window or a box took the keys meanwhile: they come back as from any other window.
    if (!m_hasFocus || !isVisible() || (focus && focusScope(focus) != focusScope(this)))
        return;
    if (!change.editing || !m_session.open || !m_session.editor) {
        m_view->setFocus(Qt::OtherFocusReason);
        return;
    }
    giveEditorBack(change.place);
}

void SpreadGrid::frameGaveKeysBack()
{
    const FrameChange change = m_frameChange;
    m_frameChange = {};
    // A click in the grid places the cursor and the caret itself.
    if (m_focusByMouse || !change.editing || !m_session.open || m_session.editor != change.editor)
        return;
    giveEditorBack(change.place);
}

void SpreadGrid::giveEditorBack(const CaretPlace& place)
{
    if (!m_session.editor->hasFocus())
        focusEditor(Qt::OtherFocusReason);
    if (QLineEdit* line = lineEditOf(m_session.editor))
        placeCaret(line, place);
}

SpreadGrid::CaretPlace SpreadGrid::caretPlaceOf(const QLineEdit* line)
{
    return { line->cursorPosition(), line->selectionStart(), line->selectionLength() };
}

void SpreadGrid::placeCaret(QLineEdit* line, const CaretPlace& place)
{
    if (place.selectionLength <= 0)
        line->setCursorPosition(place.caret);
    else if (place.caret == place.selectionStart)
        line->setSelection(place.selectionStart + place.selectionLength, -place.selectionLength);
    else
        line->setSelection(place.selectionStart, place.selectionLength);
}

void SpreadGrid::onFocusLeft()
{
    DepthGuard depth(this, m_eventDepth);
    QPointer<SpreadGrid> self(this);
    m_dragging = false;
    if (m_session.open)
        endSession(EndReason::FocusLeft);
    if (!self)
        return;
    m_editModeOn = false;
    if (m_hasFocus)
        return; // a handler gave the focus back
    bool cancel = false;
    emit leaveCell(m_activeCol, m_activeRow, -1, -1, cancel);
    if (!self || m_hasFocus)
        return;
    emit lostFocus();
}

// ---------------------------------------------------------------------------
// Selection

GridRange SpreadGrid::selectedBlock() const
{
    const QItemSelection selection = m_view->selectionModel()->selection();
    if (selection.isEmpty())
        return GridRange::cell(m_activeCol, m_activeRow);
    const QItemSelectionRange& r = selection.first();
    return GridRange::block(r.left() + 1, r.top() + 1, r.right() + 1, r.bottom() + 1);
}

void SpreadGrid::setSelectedBlock(const GridRange& range)
{
    const int c1 = qBound(1, qMin(range.col1, range.col2), maxColumns());
    const int c2 = qBound(1, qMax(range.col1, range.col2), maxColumns());
    const int r1 = qBound(1, qMin(range.row1, range.row2), maxRows());
    const int r2 = qBound(1, qMax(range.row1, range.row2), maxRows());
    if (maxRows() == 0 || maxColumns() == 0)
        return;
    if (c1 == c2 && r1 == r2) {
        m_view->selectionModel()->clearSelection();
    } else {
        const QItemSelection block(m_model->index(r1 - 1, c1 - 1), m_model->index(r2 - 1, c2 - 1));
        m_view->selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
    }
    repaintCells();
}

void SpreadGrid::clearSelection()
{
    m_view->selectionModel()->clearSelection();
    repaintCells();
}

bool SpreadGrid::hasSelection() const
{
    const GridRange b = selectedBlock();
    return b.col1 != b.col2 || b.row1 != b.row2;
}

QString SpreadGrid::selectedText() const
{
    const GridRange b = selectedBlock();
    QStringList lines;
    for (int r = b.row1; r <= b.row2; ++r) {
        QStringList cells;
        for (int c = b.col1; c <= b.col2; ++c)
            cells << cellText(c, r);
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n');
}

QRect SpreadGrid::cellRect(int column, int row) const
{
    if (!validCell(column, row))
        return {};
    return m_view->visualRect(m_view->cellIndex(column, row));
}

QWidget* SpreadGrid::cellArea() const
{
    return m_view->viewport();
}

QWidget* SpreadGrid::editorWidget() const
{
    return m_session.open ? m_session.editor.data() : nullptr;
}

} // namespace corvana
