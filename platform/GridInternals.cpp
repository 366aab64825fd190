// Inner parts of SpreadGrid: cell store, view, delegate and calendar.
#include "platform/GridInternals.h"

#include "data/Dates.h"
#include "platform/SpreadGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace corvana::gridinternal
{

namespace
{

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

bool checkedText(const QString& text)
{
    const QString t = text.trimmed();
    return !t.isEmpty() && t != u"0" && t.compare(u"false", Qt::CaseInsensitive) != 0;
}

} // namespace

GridModel::GridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    m_formats.push_back(CellFormat {});
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows || index.column() >= m_cols)
        return {};
    const GridCell& c = cell(index.column() + 1, index.row() + 1);
    const CellFormat& f = m_formats[c.format];
    switch (role) {
    case Qt::DisplayRole:
        if (f.type == CellType::CheckBox)
            return {};
        if (f.type == CellType::Button && !f.caption.isEmpty())
            return f.caption;
        return c.text;
    case Qt::EditRole:
        return c.text;
    case Qt::TextAlignmentRole:
        return int(f.alignment | Qt::AlignVCenter);
    case Qt::BackgroundRole:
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
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

quint16 GridModel::intern(const CellFormat& format)
{
    for (size_t i = 0; i < m_formats.size(); ++i) {
        if (m_formats[i] == format)
            return static_cast<quint16>(i);
    }
    m_formats.push_back(format);
    return static_cast<quint16>(m_formats.size() - 1);
}

void GridModel::compactFormats()
{
    // Windows that swap list entries cell by cell leave formats nobody uses.
    if (m_formats.size() < 4096)
        return;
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
    m_passing = true;
    setFocus(Qt::OtherFocusReason);
    focusNextPrevChild(forward);
    m_passing = false;
}

bool GridView::event(QEvent* event)
{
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
            m_grid->m_passedOn = key;
            key->ignore();
            return false;
        }
    }
    return QTableView::event(event);
}

void GridView::keyPressEvent(QKeyEvent* event)
{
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
    m_grid->m_focusByMouse = event->reason() == Qt::MouseFocusReason;
    // While the focus is being passed on, it only stops here on its way out.
    if (m_passing)
        return;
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
    QTableView::paintEvent(event);
    // The active cell's frame shows where the keys go: a grid that has let
    // go of them draws its cell as any other, not as one being keyed.
    if (!m_grid || !m_grid->m_hasFocus)
        return;
    const QModelIndex index = cellIndex(m_grid->activeColumn(), m_grid->activeRow());
    if (!index.isValid())
        return;
    const QRect r = visualRect(index);
    if (!r.isValid() || !r.intersects(viewport()->rect()))
        return;
    QPainter p(viewport());
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.drawRect(r.adjusted(1, 1, -1, -1));
}

// ---------------------------------------------------------------------------

GridDelegate::GridDelegate(SpreadGrid* grid)
    : QStyledItemDelegate(grid)
    , m_grid(grid)
{
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (!m_grid)
        return nullptr;
    const CellFormat f = m_grid->cellFormat(index.column() + 1, index.row() + 1);
    QWidget* editor = nullptr;
    if (f.type == CellType::List) {
        auto* combo = new QComboBox(parent);
        combo->setEditable(f.listEditable);
        combo->addItems(f.items);
        combo->setFrame(false);
        combo->setMaxVisibleItems(12);
        combo->setInsertPolicy(QComboBox::NoInsert);
        editor = combo;
    } else {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        line->setAlignment(f.alignment | Qt::AlignVCenter);
        switch (f.type) {
        case CellType::Text:
            if (const int limit = m_grid->textLimit(index.column() + 1, index.row() + 1); limit > 0)
                line->setMaxLength(limit);
            break;
        case CellType::Date: {
            const QString sep = m_grid->dateSeparator();
            line->setValidator(new RuleValidator([sep](QStringView t) { return checkDateTyping(t, sep); }, line));
            line->setMaxLength(8 + 2 * static_cast<int>(sep.size()));
            break;
        }
        case CellType::Decimal:
        case CellType::Integer: {
            const NumberRule rule { f.type == CellType::Integer ? 0 : f.decimals, f.minimum, f.maximum };
            line->setValidator(new RuleValidator([rule](QStringView t) { return checkNumberTyping(t, rule); }, line));
            break;
        }
        case CellType::Masked:
            line->setInputMask(qtInputMask(f.mask));
            break;
        default:
            break;
        }
        editor = line;
    }
    editor->setAutoFillBackground(true);
    m_lastEditor = editor;
    return editor;
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect.adjusted(1, 1, -1, -1));
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!m_grid) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int column = index.column() + 1;
    const int row = index.row() + 1;
    const CellFormat f = m_grid->cellFormat(column, row);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    switch (f.type) {
    case CellType::CheckBox: {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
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
        button.text = f.caption.isEmpty() ? m_grid->cellText(column, row) : f.caption;
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        button.palette = option.palette;
        button.fontMetrics = option.fontMetrics;
        style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
        return;
    }
    case CellType::List: {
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

bool GridDelegate::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!m_grid || !widget)
        return false;
    return m_grid->routeEditorEvent(widget, event);
}

// ---------------------------------------------------------------------------

DatePopup::DatePopup(QWidget* parent)
    : QFrame(parent, Qt::Popup)
{
    setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    m_calendar = new QCalendarWidget(this);
    m_calendar->setGridVisible(true);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The cell keeps two digits of the year: a day picked outside these years
    // would come back a century away.
    m_calendar->setDateRange(QDate(FirstTwoDigitYear, 1, 1), QDate(LastTwoDigitYear, 12, 31));
    layout->addWidget(m_calendar);
    auto pick = [this](QDate date) {
        if (!isVisible())
            return;
        hide();
        emit picked(date);
    };
    connect(m_calendar, &QCalendarWidget::clicked, this, pick);
    connect(m_calendar, &QCalendarWidget::activated, this, pick);
    // The day grid has the keys while the calendar is open.
    if (auto* days = m_calendar->findChild<QAbstractItemView*>())
        days->installEventFilter(this);
}

bool DatePopup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && isVisible()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            hide();
            emit picked(m_calendar->selectedDate());
            emit tabbed(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void DatePopup::popUp(const QPoint& globalTopLeft, const QDate& date)
{
    m_calendar->setSelectedDate(date);
    adjustSize();
    QPoint at = globalTopLeft;
    if (const QScreen* screen = QGuiApplication::screenAt(globalTopLeft)) {
        const QRect avail = screen->availableGeometry();
        at.setX(qBound(avail.left(), at.x(), qMax(avail.left(), avail.right() - width())));
        at.setY(qBound(avail.top(), at.y(), qMax(avail.top(), avail.bottom() - height())));
    }
    move(at);
    show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

} // namespace corvana::gridinternal
