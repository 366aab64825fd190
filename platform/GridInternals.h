// Inner parts of SpreadGrid: the cell store (a table model), the view that
// hands keys, clicks and focus to the grid, the delegate that draws the typed
// cells and makes their editors, the drop-down calendar, and the small helpers
// the grid's files share. Only SpreadGrid uses them.
#pragma once

#include "platform/GridCellFormat.h"

#include <QAbstractTableModel>
#include <QFrame>
#include <QHeaderView>
#include <QPoint>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QValidator>
#include <functional>
#include <optional>
#include <vector>

class QCalendarWidget;
class QLineEdit;

namespace corvana
{
class SpreadGrid;
}

namespace corvana::gridinternal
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

// The cell whose commit or whose leaving by the student a grid is reporting,
// for as long as the report lasts.
class ReportedCell
{
public:
    ReportedCell(QObject* owner, QPoint& reported, int column, int row)
        : m_owner(owner)
        , m_reported(&reported)
        , m_saved(reported)
    {
        reported = QPoint(column, row);
    }
    ~ReportedCell()
    {
        if (m_owner)
            *m_reported = m_saved;
    }
    ReportedCell(const ReportedCell&) = delete;
    ReportedCell& operator=(const ReportedCell&) = delete;

private:
    QPointer<QObject> m_owner;
    QPoint* m_reported;
    QPoint m_saved;
};

// The text box of a cell editor: the editor itself, or a list's own text box;
// nullptr for a list that takes no typing.
QLineEdit* lineEditOf(QWidget* editor);
// Whether a check box cell's text reads as ticked.
bool checkedText(const QString& text);

struct GridCell {
    QString text;
    // What the student's edits of the cell stood over, until the program
    // writes another value: the value the program gave it (edited), and the
    // value before the last edit, which Escape puts back over a refused text
    // (refused: the text now in the cell was refused, and a text typed over
    // it stands over the same value).
    QString programValue;
    QString beforeLastEdit;
    quint16 format = 0;
    bool locked = false;
    bool edited = false;
    bool refused = false;
    qint16 listIndex = -1;
    qint16 beforeLastEditListIndex = -1;
    QRgb back = 0; // alpha 0: the grid's default
    QRgb fore = 0;

    // The student's edit committed a new text over the one the cell holds.
    void studentCommits()
    {
        if (!refused) {
            beforeLastEdit = text;
            beforeLastEditListIndex = listIndex;
        }
        if (!edited)
            programValue = text;
        edited = true;
        refused = false;
    }
    // The program wrote another value: the student's edits are over.
    void programWrites()
    {
        programValue.clear();
        beforeLastEdit.clear();
        beforeLastEditListIndex = -1;
        edited = false;
        refused = false;
    }
    bool holdsEdit() const { return edited && text != programValue; }
};

// A row's cells as they stood, each whole with its format.
struct SavedRow {
    std::vector<GridCell> cells;
    std::vector<CellFormat> formats;
};

// The cells, 1-based as the grid counts them, and the formats they share.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit GridModel(QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_cols; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    GridCell& cell(int column, int row) { return m_cells[static_cast<size_t>((row - 1) * m_cols + (column - 1))]; }
    const GridCell& cell(int column, int row) const
    {
        return m_cells[static_cast<size_t>((row - 1) * m_cols + (column - 1))];
    }
    const CellFormat& format(quint16 index) const { return m_formats[index]; }
    const CellFormat& formatOf(int column, int row) const { return m_formats[cell(column, row).format]; }
    quint16 intern(const CellFormat& format);
    // Drops formats no cell uses once there are many; indices change, so it
    // runs before an operation takes any.
    void compactFormats();

    void resize(int rows, int cols);
    void insertGridRows(int row, int count);
    void removeGridRows(int row, int count);

    QString heading(int column) const;
    void setHeading(int column, const QString& text);
    QString rowLabel(int row) const;
    void setRowLabel(int row, const QString& text);

private:
    int m_rows = 0;
    int m_cols = 0;
    std::vector<GridCell> m_cells;
    std::vector<CellFormat> m_formats;
    std::vector<std::optional<QString>> m_headings; // by column - 1
    std::vector<std::optional<QString>> m_rowLabels; // by row - 1
};

// A heading row of a height the program sets.
class GridHeader : public QHeaderView
{
    Q_OBJECT
public:
    GridHeader(Qt::Orientation orientation, QWidget* parent)
        : QHeaderView(orientation, parent)
    {
    }
    void setFixedExtent(int pixels)
    {
        m_extent = pixels;
        updateGeometry();
    }
    int fixedExtent() const { return m_extent; }
    QSize sizeHint() const override;

private:
    int m_extent = 0;
};

class GridView : public QTableView
{
    Q_OBJECT
public:
    explicit GridView(SpreadGrid* grid);
    // Moves the focus to the control before or after the grid.
    void passFocus(bool forward);
    QModelIndex cellIndex(int column, int row) const { return model()->index(row - 1, column - 1); }
    void forgetGrid() { m_grid = nullptr; }
    // The width a column (counted from 0) needs to show its heading and every
    // cell's text whole, as the delegate and the header draw them.
    int contentWidth(int column) const;
    // Brings a cell wholly into sight, moving sideways only as far as the cell
    // needs, and keeps the grid's active cell in sight from then on, as the
    // view changes size (a scroll bar coming or going) or is laid out again,
    // until the user scrolls or the program sets the top row.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void stopFollowing() { m_following = false; }

protected:
    bool event(QEvent* event) override;
    void updateGeometries() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;

private:
    SpreadGrid* m_grid;
    bool m_passing = false;
    bool m_following = false; // the active cell is kept in sight
    bool m_scrolling = false;
};

// A validator from a plain rule.
class RuleValidator : public QValidator
{
    Q_OBJECT
public:
    RuleValidator(std::function<State(QStringView)> rule, QObject* parent)
        : QValidator(parent)
        , m_rule(std::move(rule))
    {
    }
    State validate(QString& input, int&) const override { return m_rule(input); }

private:
    std::function<State(QStringView)> m_rule;
};

class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit GridDelegate(SpreadGrid* grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget*, const QModelIndex&) const override { }
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override { }
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The editor made by the last createEditor.
    QWidget* takeLastEditor()
    {
        QWidget* w = m_lastEditor;
        m_lastEditor = nullptr;
        return w;
    }
    void forgetGrid() { m_grid = nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SpreadGrid* m_grid;
    mutable QWidget* m_lastEditor = nullptr;
};

// The drop-down calendar of a date cell.
class DatePopup : public QFrame
{
    Q_OBJECT
public:
    explicit DatePopup(QWidget* parent);
    void popUp(const QPoint& globalTopLeft, const QDate& date);
    QCalendarWidget* calendar() const { return m_calendar; }

signals:
    void picked(const QDate& date);
    // Tab or Shift+Tab in the calendar: picked comes first.
    void tabbed(bool forward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCalendarWidget* m_calendar;
};

} // namespace corvana::gridinternal
