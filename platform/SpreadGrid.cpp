// SpreadGrid: typed cells, block operations, the active cell with its edit
// mode, and the events the work windows rely on. This file holds the grid's
// making and its cells (size, texts, formats, locks, colours, the selection);
// the rest of the grid lies beside it: SpreadGridLayout.cpp (widths, heights,
// rows in view), SpreadGridEditing.cpp (the active cell and editing),
// SpreadGridKeys.cpp (moving by keys and clicks), SpreadGridFocus.cpp (the
// focus coming and going), GridTypedCells.cpp (the date, amount, masked,
// list, check box and button cells) and GridPainting.cpp (drawing).
#include "platform/SpreadGrid.h"

#include "core/Services.h"
#include "platform/GridInternals.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace corvana
{

using gridinternal::DatePopup;
using gridinternal::GridCell;
using gridinternal::GridDelegate;
using gridinternal::GridHeader;
using gridinternal::GridModel;
using gridinternal::GridView;
using gridinternal::lineEditOf;

namespace
{

QRgb storedColor(const QColor& color)
{
    // The alpha is forced to full for any valid colour, so a stored 0 can only mean no colour set;
    // backColor and foreColor rely on a zero alpha to answer an invalid QColor.
    return color.isValid() ? (color.rgb() | 0xff000000u) : 0u;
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
    // No view trigger ever opens an editor, so the grid's own key and mouse handling decides when
    // editing starts.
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
    // Row height follows the widget font: a font 16 pixels high gives 22-pixel rows.
    rows->setDefaultSectionSize(fontMetrics().height() + 6);
    rows->setDefaultAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the grid goes on to the view that shows the cells.
    setFocusProxy(m_view);

    m_datePopup = new DatePopup(this);
    connect(m_datePopup, &DatePopup::picked, this, &SpreadGrid::datePicked);
    connect(m_datePopup, &DatePopup::tabbed, this, &SpreadGrid::popupTab);
    // As start-up reads DateSeparator: a separator of blanks only counts as none.
    const QString separator = localeService().dateSeparator();
    // Example: " / " contains a non-blank character and is taken; "  " is not, and the "/" default
    // stays.
    if (std::any_of(separator.begin(), separator.end(), [](QChar c) { return c != u' '; }))
        m_dateSeparator = separator;
    connect(qApp, &QApplication::focusChanged, this, &SpreadGrid::handleFocusChanged);

    // The grid starts with 10 rows and 5 columns (resize takes rows first) and cell 1,1 active, so
    // the active cell is valid from the start.
    m_model->resize(10, 5);
    setActiveInternal(1, 1);
}

SpreadGrid::~SpreadGrid()
{
    // The view and the editors die first, while the grid they call back into
    // is still whole.
    disconnect(qApp, nullptr, this, nullptr);
    // The view and delegate are told to stop calling into the grid before the view is deleted,
    // while the grid's members still exist.
    m_view->forgetGrid();
    m_delegate->forgetGrid();
    delete m_view;
    m_view = nullptr;
}

SpreadGrid* SpreadGrid::gridOf(QWidget* widget)
{
    // The walk starts with the widget itself, so the grid passed in answers itself. An editor
    // answers the nearest enclosing grid, and a widget outside any grid answers null.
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
    // A negative count is treated as 0. An unchanged count returns before anything is touched, so
    // m_shape is not bumped.
    rows = qMax(0, rows);
    if (rows == m_model->rows())
        return;
    // An edit is dropped only when its row falls outside the new size; an edit on a row that
    // survives stays open.
    if (m_session.open && m_session.row > rows)
        discardSession();
    // Bumping m_shape makes any saved line from before the resize stale, so putLineBack declines
    // it.
    ++m_shape;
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
    ++m_shape;
    m_model->resize(m_model->rows(), columns);
    syncActive();
    scheduleResume();
}

void SpreadGrid::insertRows(int row, int count)
{
    // row may be maxRows()+1 to append after the last row; for deleteRows it must be an existing
    // row.
    if (count <= 0 || row < 1 || row > maxRows() + 1)
        return;
    // Any open edit is dropped, whatever its row, because the rows under it shift.
    discardSession();
    ++m_shape;
    m_model->insertGridRows(row, count);
    syncActive();
    scheduleResume();
}

void SpreadGrid::deleteRows(int row, int count)
{
    if (count <= 0 || row < 1 || row > maxRows())
        return;
    discardSession();
    ++m_shape;
    m_model->removeGridRows(row, count);
    syncActive();
    scheduleResume();
}

// After the grid changed size the active cell keeps its number, brought inside
// the grid, and the view's current cell follows it.
void SpreadGrid::syncActive()
{
    // With no rows or no columns the active cell is left as it was. Otherwise each coordinate is
    // clamped: an active row 12 on a grid shrunk to 8 rows becomes row 8.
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
    // Check box and button cells are never edited as text, even when unlocked.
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
    // Row 0 answers headings and column 0 answers row labels. Cell (0,0) passes neither test and
    // fails validCell, so it reads as empty.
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
        // A typed text the cell would refuse makes committedText return nothing, so the stored
        // text is answered instead.
        if (const auto committed = committedText(editorText()))
            return *committed;
    }
    return m_model->cell(column, row).text;
}

void SpreadGrid::setCellText(int column, int row, const QString& text)
{
    // Row 0 and column 0 writes go to the headings and labels with no change tracking.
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
    // The program's own value replaces whatever a refused text stood over.
    if (m_refusedCommit.at(column, row))
        m_refusedCommit = {};
    GridCell& c = m_model->cell(column, row);
    const EarlierValue written = writtenValue(column, row, text);
    const QString& value = written.text;
    // Must run before c.text is replaced, because it compares the old text with the new one.
    programWriting(column, row, value);
    c.text = value;
    c.listIndex = static_cast<qint16>(written.listIndex);
    if (m_session.open && m_session.editor && m_session.col == column && m_session.row == row) {
        // The open editor is given the written value as its new starting point. The write is not
        // counted as the user's change, and the undo of an edit given back is dropped.
        setEditorText(value, written.listIndex);
        m_session.baseline = value;
        m_session.userChanged = false;
        m_session.before = {};
    }
    repaintCells();
}

void SpreadGrid::programWriting(int column, int row, const QString& value)
{
    GridCell& c = m_model->cell(column, row);
    // A different value ends the student's edits in the cell, except while that cell's own commit
    // or leaving is being reported (m_reportedCell), so a handler's rewrite of it does not count.
    if (c.text != value && m_reportedCell != QPoint(column, row))
        c.programWrites();
    // A text a closing kept there is gone.
    if (c.text != value && m_keptLine.at(column, row))
        m_keptLine = {};
}

SpreadGrid::EarlierValue SpreadGrid::writtenValue(int column, int row, const QString& text) const
{
    const GridCell& c = m_model->cell(column, row);
    const CellFormat& f = m_model->format(c.format);
    EarlierValue value { true, column, row, text, c.listIndex };
    if (f.type == CellType::Decimal)
        value.text = formatProgramNumber(text, f.decimals);
    else if (f.type == CellType::Integer)
        value.text = formatProgramNumber(text, 0);
    else if (f.type == CellType::List)
        value.listIndex = static_cast<int>(f.items.indexOf(text));
    return value;
}

// ---------------------------------------------------------------------------
// Formats

void SpreadGrid::setCellFormat(const GridRange& range, const CellFormat& format)
{
    CellFormat f = format;
    // Decimals are clamped to 0..4, so 6 becomes 4, and an Integer format always has 0.
    f.decimals = qBound(0, f.decimals, 4);
    if (f.type == CellType::Integer)
        f.decimals = 0;
    m_model->compactFormats();
    const quint16 index = m_model->intern(f);
    const CellBlock block = cellsOf(range);
    const auto [c1, c2, r1, r2] = block;
    // An open edit inside the block is dropped before its cell changes format underneath it.
    if (m_session.open && m_session.editor && block.contains(m_session.col, m_session.row))
        discardSession();
    const bool number = f.type == CellType::Decimal || f.type == CellType::Integer;
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            GridCell& cell = m_model->cell(c, r);
            cell.format = index;
            // Existing numbers are reformatted to the new places; empty cells stay empty.
            if (number && !cell.text.isEmpty())
                cell.text = formatProgramNumber(cell.text, f.decimals);
            // Every cell's list index is looked up again by its text, and becomes -1 for any cell
            // that is not a list.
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
                // Only the horizontal bits are kept; the vertical alignment is not stored in the
                // format.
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
    // Only the type, items and editability change; the rest of the cell's format is kept.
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
            // In an editable list, text typed over the chosen entry makes the answer -1 even
            // though the combo still has an index.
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
    // An out-of-range index, -1 included, only clears the choice; the cell's text is left as it
    // was.
    if (index < 0 || index >= f.items.size()) {
        m_model->cell(column, row).listIndex = -1;
        if (m_session.open && m_session.editor && m_session.col == column && m_session.row == row) {
            if (auto* combo = qobject_cast<QComboBox*>(m_session.editor.data()))
                combo->setCurrentIndex(-1);
        }
        return;
    }
    setCellText(column, row, f.items[index]);
    // Set again after setCellText, because that looks the entry up by its text and finds the first
    // of any entries that read alike.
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
    // Only locking drops an open edit in the block; unlocking leaves it open.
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
    // A bound of -1 means the full extent. Other bounds are clipped: row2 = 20 on a 10-row grid
    // gives 10, and col1 = 0 gives 1. A block can come out empty, for example r1 > r2, and then
    // loops over it do nothing.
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
    // A zero alpha is the mark storedColor leaves for the default colour, so it reads back as an
    // invalid QColor.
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
    // Clearing formats or locks drops an open edit in the block. Clearing text alone keeps the
    // editor open and empties it further down.
    if (sessionInside && (parts & (ClearFormat | ClearLock)))
        discardSession();
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            GridCell& cell = m_model->cell(c, r);
            if (parts & ClearText) {
                // Runs before the text is cleared so it can compare the old value with the empty
                // one.
                programWriting(c, r, QString());
                cell.text.clear();
                cell.listIndex = -1;
                // A cleared cell no longer holds a refused commit for Escape to undo.
                if (m_refusedCommit.at(c, r))
                    m_refusedCommit = {};
            }
            if (parts & ClearFormat)
                cell.format = 0;
            if (parts & ClearLock)
                cell.locked = false;
            if (parts & ClearColors) {
                // Zero is the stored mark for the default colours.
                cell.back = 0;
                cell.fore = 0;
            }
        }
    }
    // An editor left open in the block is emptied and given an empty starting point, so the clear
    // is not taken as the user's typing.
    if (sessionInside && m_session.open && (parts & ClearText)) {
        setEditorText(QString());
        m_session.baseline.clear();
        m_session.userChanged = false;
        m_session.before = {};
    }
    repaintCells();
    scheduleResume();
}

void SpreadGrid::setColumnMaxLength(int column, int characters)
{
    if (column < 1)
        return;
    // The list grows with zeros, so unset columns mean no limit: setting column 3 on an empty list
    // gives [0, 0, n].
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
    // When both limits are set, the smaller wins: own 10 and column 6 give 6. When only one is
    // set, max picks it. When neither is set, the answer is 0.
    if (own > 0 && stored > 0)
        return std::min(own, stored);
    return std::max(own, stored);
}

// ---------------------------------------------------------------------------
// Selection

GridRange SpreadGrid::selectedBlock() const
{
    const QItemSelection selection = m_view->selectionModel()->selection();
    // With no selection, the answer is the active cell on its own.
    if (selection.isEmpty())
        return GridRange::cell(m_activeCol, m_activeRow);
    const QItemSelectionRange& r = selection.first();
    // The selection model counts from 0 and the grid from 1, hence the +1 on each bound.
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
    // A one-cell block is kept as no selection at all. selectedBlock then answers the active cell,
    // and hasSelection answers false.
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
    // True only for a block of more than one cell.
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
    // An invalid cell answers an empty QRect.
    return m_view->visualRect(m_view->cellIndex(column, row));
}

QWidget* SpreadGrid::cellArea() const
{
    return m_view->viewport();
}

QWidget* SpreadGrid::editorWidget() const
{
    // Null when no edit is open, and also when the editor widget has since been deleted, because a
    // QPointer answers null once its object is gone.
    return m_session.open ? m_session.editor.data() : nullptr;
}
} // namespace corvana
