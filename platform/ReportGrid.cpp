// The report grid: two table views over one model, the fixed heading rows
// in the upper one and the rows that scroll in the lower one.
#include "platform/ReportGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <map>

namespace corvana
{

namespace
{
// Room beside a cell's text, in pixels, on each side.
constexpr int CellMargin = 4;

QTableView* makeView(QWidget* parent, ReportTableModel* model)
{
    auto* view = new QTableView(parent);
    view->setModel(model);
    view->setFrameShape(QFrame::NoFrame);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setMinimumSectionSize(0);
    view->verticalHeader()->setMinimumSectionSize(0);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setTextElideMode(Qt::ElideNone);
    view->setWordWrap(false);
    view->setTabKeyNavigation(false);
    // The area past the last row and column shows as the grid's background, not as cells.
    QPalette palette = view->palette();
    palette.setBrush(QPalette::Base, palette.brush(QPalette::Window));
    view->setPalette(palette);
    return view;
}

// An underline cell ("---" or "===") is drawn to its column's width, never widening it.
bool isUnderline(const QString& text)
{
    return text.contains(u"---") || text.contains(u"===");
}

} // namespace

ReportGrid::ReportGrid(QWidget* parent)
    : QFrame(parent)
    , m_model(new ReportTableModel(this))
{
    setFrameShape(QFrame::StyledPanel);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    m_model->setGridFont(font);

    m_head = makeView(this, m_model);
    m_body = makeView(this, m_model);
    m_head->setSelectionModel(m_body->selectionModel());
    m_head->setFocusPolicy(Qt::NoFocus);
    m_head->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_head->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_head->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_head->hide();
    connect(
        m_body->horizontalScrollBar(), &QScrollBar::valueChanged, m_head->horizontalScrollBar(), &QScrollBar::setValue);
    connect(m_body->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (!current.isValid())
            return;
        emit currentCellChanged(current.row(), current.column());
        emit cellEntered(current.row(), current.column());
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_head);
    layout->addWidget(m_body, 1);
    setFocusProxy(m_body);
}

int ReportGrid::textWidth(const QString& text) const
{
    return QFontMetrics(gridFont()).horizontalAdvance(text);
}

int ReportGrid::rowPixels(int twips) const
{
    const int normal = QFontMetrics(gridFont()).height() + 2 * 3;
    return qRound(static_cast<double>(twips) * normal / ReportTable::DefaultRowHeight);
}

int ReportGrid::columnPixels(int column) const
{
    return column >= 0 && column < static_cast<int>(m_columnPixels.size()) ? m_columnPixels[static_cast<size_t>(column)]
                                                                           : 0;
}

int ReportGrid::widthForColumns(int count) const
{
    int width = 0;
    for (int c = 0; c < std::min(count, ReportGridColumns); ++c) {
        if (!m_body->isColumnHidden(c))
            width += m_body->columnWidth(c);
    }
    return width + m_body->verticalScrollBar()->sizeHint().width() + 2 * frameWidth() + 2;
}

void ReportGrid::showTable(const ReportTable* table)
{
    // A header told of each row's height or hiding while it updates finds
    // every row's place again each time: with updates off it only records.
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    m_model->setTable(table);
    m_head->clearSpans();
    m_body->clearSpans();
    if (!table) {
        m_head->hide();
        setUpdatesEnabled(updates);
        return;
    }
    const int fixed = table->fixedRows();
    for (int r = 0; r < table->rowCount(); ++r) {
        if (!table->rowMergeable(r))
            continue;
        for (int c = 0; c < ReportGridColumns; ++c) {
            const int span = table->mergedSpan(r, c);
            if (span > 1) {
                m_head->setSpan(r, c, 1, span);
                m_body->setSpan(r, c, 1, span);
            }
        }
    }
    layOutRows();
    // The model's reset showed every row: the heading rows leave the body,
    // and the rows below them the heading.
    for (int r = 0; r < table->rowCount(); ++r) {
        if (r < fixed)
            m_body->setRowHidden(r, true);
        else
            m_head->setRowHidden(r, true);
    }
    layOutColumns();
    setUpdatesEnabled(updates);
    placeHeading();
    setCurrentCell(table->cursorRow(), table->cursorColumn());
    if (table->topRow() >= 0)
        setFirstVisibleRow(table->topRow());
}

void ReportGrid::layOutRows()
{
    const ReportTable* table = this->table();
    const int normal = QFontMetrics(gridFont()).height() + 2 * 3;
    // Line heights by font (bold, size), measured once per build.
    std::map<std::pair<bool, int>, int> lineHeights;
    const auto lineHeight = [&](int row, int column) {
        const std::pair key { table->cellBold(row, column), table->cellFontSize(row, column) };
        auto found = lineHeights.find(key);
        if (found == lineHeights.end())
            found = lineHeights.emplace(key, QFontMetrics(m_model->cellFont(row, column)).height()).first;
        return found->second;
    };
    std::vector<int> heights(static_cast<size_t>(table->rowCount()));
    std::map<int, int> uses;
    for (int r = 0; r < table->rowCount(); ++r) {
        int height = qRound(static_cast<double>(table->rowHeight(r)) * normal / ReportTable::DefaultRowHeight);
        for (int c = 0; c < ReportGridColumns; ++c) {
            const QString text = table->cellText(r, c);
            if (text.isEmpty())
                continue;
            const int lines = static_cast<int>(text.count(u'\n')) + 1;
            height = std::max(height, lines * lineHeight(r, c) + 4);
        }
        heights[static_cast<size_t>(r)] = height;
        ++uses[height];
    }
    // Most rows have one height: it becomes the default, set in one pass, and
    // only the other rows are set one by one.
    int common = m_body->verticalHeader()->defaultSectionSize();
    int most = 0;
    for (const auto& [height, count] : uses) {
        if (count > most) {
            most = count;
            common = height;
        }
    }
    for (QTableView* view : { m_head, m_body }) {
        view->verticalHeader()->setDefaultSectionSize(common);
        for (int r = 0; r < table->rowCount(); ++r) {
            if (heights[static_cast<size_t>(r)] != common)
                view->setRowHeight(r, heights[static_cast<size_t>(r)]);
        }
    }
}

void ReportGrid::layOutColumns()
{
    const ReportTable* table = this->table();
    // A report character is 100 twips: a little more than an average character.
    const double characterPixels = QFontMetrics(gridFont()).averageCharWidth() * 1.25;
    m_columnPixels.assign(ReportGridColumns, 0);
    for (int c = 0; c < ReportGridColumns; ++c)
        m_columnPixels[static_cast<size_t>(c)] = qRound(table->columnWidthTwips(c) / 100.0 * characterPixels);
    // The metrics of each cell font (bold, size), made once per build, with
    // the advances of the characters met so far. Laying out a text costs far
    // more than adding up its characters' advances: a text whose advances add
    // up to clearly less than its column is not laid out at all.
    struct Measure {
        QFontMetrics metrics;
        QFontMetricsF exact;
        std::array<qreal, 256> advances;
        qreal advance(char16_t ch)
        {
            qreal& known = advances[ch];
            if (known < 0)
                known = exact.horizontalAdvance(QChar(ch));
            return known;
        }
    };
    std::map<std::pair<bool, int>, Measure> measures;
    const auto measureOf = [&](int row, int column) -> Measure& {
        const std::pair key { table->cellBold(row, column), table->cellFontSize(row, column) };
        auto found = measures.find(key);
        if (found == measures.end()) {
            const QFont font = m_model->cellFont(row, column);
            Measure measure { QFontMetrics(font), QFontMetricsF(font), {} };
            measure.advances.fill(-1);
            found = measures.emplace(key, measure).first;
        }
        return found->second;
    };
    // The width a cell needs, or 0 when it surely fits in `have` pixels.
    const auto needed = [&](int row, int column, int have) {
        const QString text = table->cellText(row, column);
        qsizetype end = text.size();
        while (end > 0 && text[end - 1] == u' ')
            --end;
        if (end == 0 || isUnderline(text))
            return 0;
        Measure& measure = measureOf(row, column);
        // Kerning moves a pair of characters by a fraction of a pixel; half a
        // pixel for each character, and two more, leave room for any of it.
        // (Only characters of one byte: another font may draw the rest.)
        qreal sum = 2 + 0.5 * static_cast<qreal>(end);
        for (qsizetype i = 0; i < end && sum >= 0; ++i) {
            const char16_t ch = text[i].unicode();
            sum = ch < 0x100 && ch != u'\n' ? sum + measure.advance(ch) : -1;
        }
        if (sum >= 0 && sum + 2 * CellMargin <= have)
            return 0;
        int width = 0;
        if (end == text.size() && !text.contains(u'\n')) {
            width = measure.metrics.horizontalAdvance(text);
        } else {
            for (const QStringView line : QStringView(text).left(end).split(u'\n'))
                width = std::max(width, measure.metrics.horizontalAdvance(line.toString()));
        }
        return width + 2 * CellMargin;
    };
    // Single cells widen their own column; then merged cells widen the last column they cover.
    for (int pass = 0; pass < 2; ++pass) {
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < ReportGridColumns; ++c) {
                const int span = table->mergedSpan(r, c);
                if ((pass == 0) != (span == 1) || span == 0)
                    continue;
                int have = 0;
                for (int k = c; k < c + span; ++k)
                    have += m_columnPixels[static_cast<size_t>(k)];
                const int need = needed(r, c, have);
                // A merged title wider than its columns widens the last of them.
                if (need > have)
                    m_columnPixels[static_cast<size_t>(c + span - 1)] += need - have;
            }
        }
    }
    // The grid keeps ten columns; those past the report's that hold nothing are not shown.
    int lastUsed = std::clamp(table->GridColumnCount, 1, ReportGridColumns) - 1;
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = lastUsed + 1; c < ReportGridColumns; ++c) {
            if (!table->cellText(r, c).isEmpty())
                lastUsed = c;
        }
    }
    for (int c = 0; c < ReportGridColumns; ++c) {
        m_head->setColumnWidth(c, m_columnPixels[static_cast<size_t>(c)]);
        m_body->setColumnWidth(c, m_columnPixels[static_cast<size_t>(c)]);
        m_head->setColumnHidden(c, c > lastUsed);
        m_body->setColumnHidden(c, c > lastUsed);
    }
}

void ReportGrid::placeHeading()
{
    const ReportTable* table = this->table();
    const int fixed = table->fixedRows();
    if (fixed <= 0) {
        m_head->hide();
        return;
    }
    int height = 0;
    for (int r = 0; r < fixed; ++r)
        height += m_head->rowHeight(r);
    m_head->setFixedHeight(height);
    m_head->show();
}

int ReportGrid::currentRow() const
{
    return m_body->currentIndex().row();
}

int ReportGrid::currentColumn() const
{
    return m_body->currentIndex().column();
}

void ReportGrid::setCurrentCell(int row, int column)
{
    const QModelIndex index = m_model->index(row, column);
    if (!index.isValid())
        return;
    m_body->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    // The rows scroll to the cursor; the columns stay where they are, as the grid keeps them.
    if (table() && row >= table()->fixedRows()) {
        const int horizontal = m_body->horizontalScrollBar()->value();
        m_body->scrollTo(index);
        m_body->horizontalScrollBar()->setValue(horizontal);
    }
}

int ReportGrid::firstVisibleRow() const
{
    return m_body->rowAt(0);
}

void ReportGrid::setFirstVisibleRow(int row)
{
    const QModelIndex index = m_model->index(row, 0);
    if (!index.isValid() || m_body->isRowHidden(row))
        return;
    const int horizontal = m_body->horizontalScrollBar()->value();
    m_body->scrollTo(index, QAbstractItemView::PositionAtTop);
    m_body->horizontalScrollBar()->setValue(horizontal);
}

} // namespace corvana
