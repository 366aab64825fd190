// The Account Maintenance pages: how a page lays out, fills and reads the
// grid of its record kind.
#include "maintenance/MaintenancePage.h"

#include "core/Names.h"
#include "data/PrintFontHelp.h"
#include "maintenance/GridEditing.h"
#include "maintenance/SampleCharts.h"
#include "platform/GridFocus.h"
#include "platform/NamedControl.h"
#include "platform/PickList.h"
#include "platform/SpreadGrid.h"
#include "platform/TypeAhead.h"
#include "shell/Shell.h"

#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace corvana
{

namespace
{

namespace ui = controls::frmAcctMaint;

// Fore colour of the key column on stored rows of a kind whose key is fixed, set by fill across
// rows 1 to count.
const QColor KeyColumnGrey(192, 192, 192);
// Rows shown before a grid scrolls, about the designed grid height.
constexpr int VisibleGridRows = 10;
// Help context passed to ShowHelp by the pick list's own Help button, apart from the kind's
// helpContext used by the page's Help.
constexpr int PickListHelp = 1010;

// Joins a control name and the page's tab index with an underscore, e.g. "cmdOk" and tab 2 give
// "cmdOk_2", so each page's four buttons get distinct object names.
QString indexed(QLatin1String name, int tab)
{
    return QString(name) + u'_' + QString::number(tab);
}

// What the grid's cells of a column take.
CellFormat cellFormatOf(const MaintenanceColumn& column)
{
    // Centred columns are centred horizontally only; the other columns take each CellFormat
    // factory's default alignment.
    const Qt::Alignment centred = Qt::AlignHCenter;
    switch (column.cells) {
    // Only Date and Masked cells carry the column's refusal; the other cell kinds ignore it.
    case MaintenanceCells::Date: {
        CellFormat date = CellFormat::date();
        date.refusal = column.refusal;
        return date;
    }
    // Minimum and maximum are held in cents and turned into Money with two decimals, e.g. 0 and
    // 99999 give a range of 0.00 to 999.99.
    case MaintenanceCells::Amount:
        return column.centred
            ? CellFormat::decimal(2, Money::fromCents(column.minimum), Money::fromCents(column.maximum), centred)
            : CellFormat::decimal(2, Money::fromCents(column.minimum), Money::fromCents(column.maximum));
    // Here minimum and maximum are used as plain whole numbers, not cents.
    case MaintenanceCells::Whole:
        return column.centred ? CellFormat::integer(column.minimum, column.maximum, centred)
                              : CellFormat::integer(column.minimum, column.maximum);
    case MaintenanceCells::Masked: {
        CellFormat masked = CellFormat::masked(column.mask);
        masked.refusal = column.refusal;
        return masked;
    }
    case MaintenanceCells::List:
        return CellFormat::list(column.items);
    // Text, and any value no case names, falls out of the switch to the text format limited by
    // maxLength.
    case MaintenanceCells::Text:
        break;
    }
    return column.centred ? CellFormat::text(column.maxLength, centred) : CellFormat::text(column.maxLength);
}

} // namespace

// fill paints the bands with this colour and leaveRecordCell compares a cell's back colour with
// it, so both must use this one function.
QColor maintenanceBandColor()
{
    return QColor(255, 255, 128);
}

// Builds the heading, grid and buttons the kind asks for, wires the grid's events to the page's
// signals, then lays out the column of heading, grid and buttons, with the pick list to its right
// when there is one.
MaintenancePage::MaintenancePage(const MaintenanceKind& kind, Shell& shell, QWidget* parent)
    : WindowPage(parent)
    , m_shell(shell)
    , m_kind(kind)
{
    QLabel* heading = m_ui.heading = new QLabel(QString::fromLatin1(m_kind.heading), this);
    heading->setObjectName(m_kind.headingName);
    heading->setAlignment(Qt::AlignCenter);
    heading->setAutoFillBackground(true);
    QPalette palette = heading->palette();
    // The heading's background is the palette's inactive highlight; its text is white or the
    // palette's Base colour, as the kind says.
    palette.setColor(QPalette::Window, palette.color(QPalette::Inactive, QPalette::Highlight));
    palette.setColor(QPalette::WindowText, m_kind.headingInWhite ? QColor(Qt::white) : palette.color(QPalette::Base));
    heading->setPalette(palette);

    SpreadGrid* grid = m_ui.grid = named<SpreadGrid>(this, m_kind.gridName);
    grid->setRowHeadersVisible(false);
    // Enter ends the edit and goes to the page's first button.
    grid->setEnterAction(SpreadGrid::EnterAction::None);
    // Tab goes past the key of a stored record, which takes no typing, and
    // past the spare row of a grid whose new-entry row Tab records (or whose
    // spare row the cursor never enters): out of the new-entry row's last
    // cell it leaves the grid's cells (tabbedOutOfNewEntryRow).
    grid->setMovesPastLocked(true);
    // Rows past the new-entry row are skipped by Tab when the kind keeps the cursor out of its
    // spare row or records the new-entry row on Tab.
    const bool tabPassesSpareRow = m_kind.spareRowClosed || m_kind.tabRecordsNewEntry;
    // The predicate reads the record count on every call, so records added later move the skipped
    // cells; e.g. count 5 skips column 1 of rows up to 5 for a fixed key, and rows 7 and above for
    // a passed spare row.
    if (m_kind.keyFixed || tabPassesSpareRow)
        grid->setPassedCells([this, tabPassesSpareRow](int column, int row) {
            const int count = m_kind.count(m_shell.company());
            return (m_kind.keyFixed && column == 1 && row <= count) || (tabPassesSpareRow && row > count + 1);
        });
    if (m_kind.tabRecordsNewEntry)
        connect(grid, &SpreadGrid::advance, this, [this, grid](bool next) {
            if (next && grid->activeRow() == m_kind.count(m_shell.company()) + 1)
                emit tabbedOutOfNewEntryRow();
        });
    // The date separator comes from the run state, matching the one proposeDate uses.
    grid->setDateSeparator(m_shell.run().DateSeparator);
    connect(grid, &SpreadGrid::change, this, &MaintenancePage::cellChanged);
    connect(grid, &SpreadGrid::editMode, this,
        [this](int column, int row, int mode, bool) { emit editModeChanged(column, row, mode); });
    connect(grid, &SpreadGrid::leaveCell, this, &MaintenancePage::leavingCell);
    connect(grid, &SpreadGrid::keyPress, this, &MaintenancePage::keyPressed);
    connect(grid, &SpreadGrid::committedTextWithdrawn, this, &MaintenancePage::changeWithdrawn);

    // The kind's index suffixes every button name, as tab() returns it too.
    const int tab = m_kind.index;
    auto* ok = m_ui.cmdOk = new QPushButton(QString::fromLatin1(m_kind.addCaption), this);
    ok->setObjectName(indexed(ui::cmdOk, tab));
    auto* del = m_ui.cmdDelete = new QPushButton(QStringLiteral("Delete"), this);
    del->setObjectName(indexed(ui::cmdDelete, tab));
    auto* close = m_ui.cmdCancel = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(indexed(ui::cmdCancel, tab));
    auto* help = m_ui.cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(indexed(ui::cmdHelp, tab));
    connect(help, &QPushButton::clicked, this, [this] { ShowHelp(m_kind.helpContext); });
    connect(ok, &QPushButton::clicked, this, &MaintenancePage::okClicked);
    connect(del, &QPushButton::clicked, this, &MaintenancePage::deleteClicked);
    connect(close, &QPushButton::clicked, this, &MaintenancePage::closeClicked);

    auto* buttons = new QHBoxLayout;
    // The buttons sit in this order, then the optional pick, calendar and account buttons, then a
    // stretch that pushes them left.
    for (QPushButton* button : { ok, del, close, help })
        buttons->addWidget(button);
    if (m_kind.deleteStartsOff)
        del->setEnabled(false);
    if (m_kind.samplePickList) {
        m_ui.cmdPick = named<QPushButton>(this, ui::cmdPick, QStringLiteral("Pick List"));
        buttons->addWidget(m_ui.cmdPick);
    }
    // A dateColumn of 0 means no date column and no calendar; the button starts hidden and
    // showCalendar shows it.
    if (m_kind.dateColumn > 0) {
        m_ui.cmdCalendar = named<QToolButton>(this, ui::cmdCalendar);
        m_ui.cmdCalendar->setToolTip(QStringLiteral("Calendar"));
        m_ui.cmdCalendar->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        m_ui.cmdCalendar->hide();
        buttons->addWidget(m_ui.cmdCalendar);
        // The grid takes the focus before the drop-down opens so the drop-down belongs to the
        // grid's active cell.
        connect(m_ui.cmdCalendar, &QToolButton::clicked, this, [grid] {
            grid->setFocus();
            grid->dropDown();
        });
    }
    // The button's name decides whether cmdPrCoa or cmdList holds it; enableAccountButton looks at
    // both, so only one is ever set.
    if (!m_kind.accountColumns.empty()) {
        auto* accounts = named<QPushButton>(this, m_kind.accountButtonName, QStringLiteral("Chart of Accounts"));
        (m_kind.accountButtonName == ui::cmdPrCoa ? m_ui.cmdPrCoa : m_ui.cmdList) = accounts;
        accounts->setEnabled(m_kind.accountButtonStartsOn);
        buttons->addWidget(accounts);
        connect(accounts, &QPushButton::clicked, this, &MaintenancePage::pickAccount);
    }
    buttons->addStretch();

    auto* column = new QVBoxLayout;
    column->addWidget(heading);
    column->addWidget(grid, 1);
    column->addLayout(buttons);
    auto* pageLayout = new QHBoxLayout(this);
    // A grid that follows the window's width takes the spare width; otherwise the trailing stretch
    // takes it and the column keeps its fitted width.
    pageLayout->addLayout(column, m_kind.followsWindowWidth ? 1 : 0);
    if (m_kind.samplePickList)
        buildPickList(buttons, pageLayout);
    pageLayout->addStretch();
}

// The pick list frame, its list and three buttons are built hidden; openPickList shows the frame
// and closePickList hides it again.
void MaintenancePage::buildPickList(QHBoxLayout*, QHBoxLayout* pageLayout)
{
    m_ui.frPicklist = named<QGroupBox>(this, ui::frPicklist, QStringLiteral("Pick List"));
    m_ui.lstPickList = named<QListWidget>(m_ui.frPicklist, ui::lstPickList);
    enableTypeAhead(m_ui.lstPickList);
    m_ui.lstPickList->setBackgroundRole(QPalette::Button);
    m_ui.cmdPickOk = named<QPushButton>(m_ui.frPicklist, ui::cmdPickOk, QStringLiteral("OK"));
    m_ui.cmdPickClose = named<QPushButton>(m_ui.frPicklist, ui::cmdPickClose, QStringLiteral("Close"));
    m_ui.cmdPickHelp = named<QPushButton>(m_ui.frPicklist, ui::cmdPickHelp, QStringLiteral("Help"));
    auto* pickButtons = new QHBoxLayout;
    pickButtons->addWidget(m_ui.cmdPickOk);
    pickButtons->addWidget(m_ui.cmdPickClose);
    pickButtons->addWidget(m_ui.cmdPickHelp);
    auto* frame = new QVBoxLayout(m_ui.frPicklist);
    frame->addWidget(m_ui.lstPickList, 1);
    frame->addLayout(pickButtons);
    m_ui.frPicklist->hide();
    connect(m_ui.cmdPickHelp, &QPushButton::clicked, this, [] { ShowHelp(PickListHelp); });
    pageLayout->addWidget(m_ui.frPicklist, 1);

    connect(m_ui.cmdPick, &QPushButton::clicked, this, &MaintenancePage::openPickList);
    // The page watches the list's focus in eventFilter, which switches the window's default and
    // cancel buttons to the pick list's.
    m_ui.lstPickList->installEventFilter(this);
    connect(m_ui.cmdPickOk, &QPushButton::clicked, this, &MaintenancePage::takePickedLine);
    connect(m_ui.lstPickList, &QListWidget::itemDoubleClicked, this, &MaintenancePage::takePickedLine);
    connect(m_ui.cmdPickClose, &QPushButton::clicked, this, &MaintenancePage::closePickList);
}

void MaintenancePage::layOutGrid(int departments)
{
    SpreadGrid* grid = m_ui.grid;
    const std::vector<MaintenanceColumn>& columns = m_kind.columns;
    grid->setMaxColumns(static_cast<int>(columns.size()));
    // Two rows only until fill sizes the grid to its records.
    grid->setMaxRows(2);
    for (int col = 1; col <= static_cast<int>(columns.size()); ++col) {
        // Grid columns count from 1 and row 0 holds the headings, so grid column col takes
        // columns[col - 1].
        const MaintenanceColumn& spec = columns[static_cast<std::size_t>(col - 1)];
        grid->setCellText(col, 0, QString::fromUtf8(spec.heading));
        // A width of 0 or less leaves the grid's default width for that column.
        if (spec.width > 0)
            grid->setColumnWidth(col, spec.width);
        grid->setColumnMaxLength(col, spec.stored);
    }
    if (m_kind.twoLineHeadings) {
        // Room for two lines of the grid's font, whatever the screen's scaling.
        const double twoLines = (2 * QFontMetrics(grid->font()).lineSpacing() + 6) * 72.0 / grid->logicalDpiY();
        grid->setRowHeight(0, std::max(19.6, twoLines));
    }
    grid->setScrollBars(m_kind.followsWindowWidth, true);
    grid->setVisibleRows(VisibleGridRows);
    // The department column shows for 2 or 3 departments only; 1, or any other number, hides it.
    if (m_kind.departmentColumn > 0)
        grid->setColumnHidden(m_kind.departmentColumn, !(departments == 2 || departments == 3));
    // Applied after the department rule, so a listed column stays hidden whatever the department
    // count.
    for (int hidden : m_kind.hiddenColumns)
        grid->setColumnHidden(hidden, true);
    // Widths are fitted last, after headings are set and columns hidden.
    fitWidth();
}

void MaintenancePage::fill(const CompanyData& company)
{
    SpreadGrid* grid = m_ui.grid;
    const std::vector<MaintenanceColumn>& columns = m_kind.columns;
    const int columnCount = static_cast<int>(columns.size());
    const int count = m_kind.count(company);

    // Redraw stays off while the grid is cleared, formatted, filled and coloured, and comes back
    // on only at the end.
    grid->setRedraw(false);
    // One row per record, then the new-entry row and a spare row: e.g. 5 records give rows 1 to 5,
    // new entry 6, spare 7.
    grid->setMaxRows(count + 2);
    grid->clearRange(GridRange::block(1, 1, columnCount, m_kind.clearedRows(count)));

    // The cell kinds of the rows the kind formats.
    const int formatRows = m_kind.formattedRows(count);
    if (formatRows > 0) {
        for (int col = 1; col <= columnCount; ++col)
            grid->setCellFormat(
                GridRange::block(col, 1, col, formatRows), cellFormatOf(columns[static_cast<std::size_t>(col - 1)]));
    }

    // The list column gets no text from the row, only its list index.
    const int list = listColumn();
    // A filledColumns of 0 means every column is written; e.g. 4 of 6 leaves columns 5 and 6 as
    // clearing left them.
    const int shown = m_kind.filledColumns > 0 ? m_kind.filledColumns : columnCount;
    for (int record = 1; record <= count; ++record) {
        const MaintenanceRow row = rowOfRecord(company, m_kind.index, record);
        for (int col = 1; col <= shown; ++col) {
            if (col != list)
                grid->setCellText(col, record, row.cell(col));
        }
        if (list > 0)
            grid->setListIndex(list, record, row.listIndex);
    }
    // A negative newEntryListIndex leaves the new-entry row's list as it is.
    if (list > 0 && m_kind.newEntryListIndex >= 0)
        grid->setListIndex(list, count + 1, m_kind.newEntryListIndex);

    // Banding of the even rows, and the keys that cannot be changed here in grey.
    const int bandTo = m_kind.bandedRows(count);
    // Even rows from 2 up to bandedRows are banded across the written columns only; e.g.
    // bandedRows 5 bands rows 2 and 4.
    for (int row = 2; row <= bandTo; row += 2)
        grid->setBackColor(GridRange::block(1, row, shown, row), maintenanceBandColor());
    if (count > 0 && m_kind.keyFixed)
        grid->setForeColor(GridRange::block(1, 1, 1, count), KeyColumnGrey);
    grid->setRedraw(true);
    // Texts have changed, so the widths are fitted again.
    fitWidth();
}

// Each column is fitted to its texts and the grid sized to them; unless the grid follows the
// window, the grid and heading are capped at the grid's size hint so the heading spans the grid
// exactly.
void MaintenancePage::fitWidth()
{
    SpreadGrid* grid = m_ui.grid;
    for (int col = 1; col <= grid->maxColumns(); ++col)
        grid->fitColumnToText(col);
    grid->autoSize();
    if (m_kind.followsWindowWidth)
        return;
    grid->setMaximumWidth(grid->sizeHint().width());
    m_ui.heading->setMaximumWidth(grid->sizeHint().width());
}

int MaintenancePage::gridWidth() const
{
    return m_ui.grid->sizeHint().width();
}

void MaintenancePage::setLeastGridWidth(int width)
{
    m_ui.grid->setMinimumWidth(width);
}

// Copies at most MaxMaintenanceColumns cells of the row, along with the grid's cursor and, on a
// page with a list column, that row's list index.
MaintenanceRow MaintenancePage::readRow(int row) const
{
    const SpreadGrid* grid = m_ui.grid;
    MaintenanceRow r;
    r.row = row;
    r.activeColumn = grid->activeColumn();
    r.activeRow = grid->activeRow();
    for (int col = 1; col <= grid->maxColumns() && col <= MaxMaintenanceColumns; ++col)
        r.setCell(col, grid->cellText(col, row));
    if (const int list = listColumn())
        r.listIndex = grid->listIndex(list, row);
    return r;
}

void MaintenancePage::showRowState(bool storedRow)
{
    m_ui.cmdOk->setText(QString::fromLatin1(storedRow ? m_kind.changeCaption : m_kind.addCaption));
    m_ui.cmdDelete->setEnabled(storedRow);
}

// Only Delete, Close and Help get access keys here; the OK caption comes from the kind's captions
// via showRowState.
void MaintenancePage::showAccessKeys(bool shown)
{
    m_ui.cmdDelete->setText(shown ? QStringLiteral("&Delete") : QStringLiteral("Delete"));
    m_ui.cmdCancel->setText(shown ? QStringLiteral("&Close") : QStringLiteral("Close"));
    m_ui.cmdHelp->setText(shown ? QStringLiteral("&Help") : QStringLiteral("Help"));
}

void MaintenancePage::setOkDefault(bool on)
{
    m_ui.cmdOk->setDefault(on);
}

// With opensOnButton, the top row is set from the count: e.g. 15 records give top row 5, 10 or
// fewer give top row 1.
void MaintenancePage::enter(int count, bool chosenByStudent)
{
    if (m_kind.opensOnButton)
        m_ui.grid->setTopRow(count + 1 > 10 ? std::max(1, count - 10) : 1);
    enableAccountButton(false);
    if (m_kind.deleteOffOnEntry)
        m_ui.cmdDelete->setEnabled(false);
    // A page not chosen by the student gets the cursor as a program's move; a chosen page's cursor
    // moves as a click would, and a refusal there ends the entry with the focus where the row's
    // rules left it.
    if (!chosenByStudent)
        placeCursor(1, count + 1, true, true);
    else if (!moveAsUser(1, count + 1, !m_kind.opensOnButton, true))
        return;
    // The chart page leaves the focus on its first button.
    if (m_kind.opensOnButton && m_ui.cmdOk->isVisible())
        m_ui.cmdOk->setFocus();
}

// The grid takes the focus only when visible, and not for the chart page on a change of page; the
// row is clamped to 1..maxRows, e.g. row 9 of a 7-row grid gives 7, and an empty grid gives row 1.
void MaintenancePage::placeCursor(int column, int row, bool editMode, bool onPageChange)
{
    SpreadGrid* grid = m_ui.grid;
    if ((!m_kind.opensOnButton || !onPageChange) && grid->isVisible())
        grid->setFocus();
    grid->setActiveCell(column, std::clamp(row, 1, std::max(1, grid->maxRows())));
    if (editMode)
        grid->setEditMode(true);
}

// Unlike placeCursor, the row is not clamped and the grid's visibility is not checked.
void MaintenancePage::moveTo(int column, int row, bool focus, bool editMode)
{
    if (focus)
        m_ui.grid->setFocus();
    m_ui.grid->setActiveCell(column, row);
    if (editMode)
        m_ui.grid->setEditMode(true);
}

bool MaintenancePage::moveAsUser(int column, int row, bool focus, bool editMode)
{
    return moveCursorAsUser(m_ui.grid, column, row, focus, editMode);
}

void MaintenancePage::focusCell(int column, int row, bool asStudent)
{
    if (asStudent)
        moveAsUser(column, row, true, true);
    else
        moveTo(column, row, true, true);
}

void MaintenancePage::takeFocus()
{
    m_ui.grid->setFocus();
}

int MaintenancePage::activeColumn() const
{
    return m_ui.grid->activeColumn();
}

int MaintenancePage::activeRow() const
{
    return m_ui.grid->activeRow();
}

QString MaintenancePage::cellText(int column, int row) const
{
    return m_ui.grid->cellText(column, row);
}

void MaintenancePage::setCellText(int column, int row, const QString& text)
{
    m_ui.grid->setCellText(column, row, text);
}

bool MaintenancePage::holdsRefusedText(int column, int row) const
{
    return m_ui.grid->holdsRefusedText(column, row);
}

bool MaintenancePage::isEditing() const
{
    return m_ui.grid->isEditing();
}

// Only an edit in progress is ended; a grid not editing is left as it is.
void MaintenancePage::endEdit()
{
    if (m_ui.grid->isEditing())
        m_ui.grid->setEditMode(false);
}

bool MaintenancePage::commitEdit()
{
    return m_ui.grid->commitEdit();
}

void MaintenancePage::refuseCommittedText(int column, int row, std::function<void()> sayWhy)
{
    m_ui.grid->refuseText(column, row, std::move(sayWhy));
}

void MaintenancePage::refuseCommittedText(int column, int row, const QString& earlier)
{
    m_ui.grid->refuseCommittedText(column, row, earlier);
}

// Only kinds with closeEndsEdit change the grid's permanent edit mode; resumeEditing turns it back
// on for the same kinds.
void MaintenancePage::endEditForClosing()
{
    // The edit itself is ended by the closing, as leaving the cell would end
    // it, so that a text the cell refuses stays with the window.
    if (m_kind.closeEndsEdit)
        m_ui.grid->setEditModePermanent(false);
}

void MaintenancePage::resumeEditing()
{
    if (m_kind.closeEndsEdit)
        m_ui.grid->setEditModePermanent(true);
}

// Only pages with a date column have the button; on others the call does nothing.
void MaintenancePage::showCalendar(bool shown)
{
    if (m_ui.cmdCalendar)
        m_ui.cmdCalendar->setVisible(shown);
}

// Whichever account button the constructor built is switched; a page with neither does nothing.
void MaintenancePage::enableAccountButton(bool on)
{
    if (QPushButton* accounts = m_ui.cmdList ? m_ui.cmdList : m_ui.cmdPrCoa)
        accounts->setEnabled(on);
}

bool MaintenancePage::isAccountColumn(int column) const
{
    return std::find(m_kind.accountColumns.begin(), m_kind.accountColumns.end(), column) != m_kind.accountColumns.end();
}

// Nothing happens without a date column, or when the cell holds anything besides blanks after
// trimming.
void MaintenancePage::proposeDate(int row)
{
    const int column = m_kind.dateColumn;
    SpreadGrid* grid = m_ui.grid;
    if (column == 0 || !trimBlanks(grid->cellText(column, row)).isEmpty())
        return;
    // With no asset on file there is no date to offer: the cell stays blank.
    const QString date = proposedAcquisitionDate(m_shell.company(), m_shell.run().DateSeparator);
    if (!date.isEmpty())
        grid->setCellText(column, row, date);
}

void MaintenancePage::leaveRecordCell(int column, int row, int newColumn, int newRow)
{
    SpreadGrid* grid = m_ui.grid;
    // The saved colour is put back on the cell being left before the entered cell's colour is
    // read, so each cell gets back its own colour.
    if (const int kept = m_kind.keptColorColumn) {
        // The cell entered keeps its colour, given back when it is left.
        if (column == kept && m_savedCellColor)
            grid->setBackColor(GridRange::cell(kept, row), *m_savedCellColor);
        if (newColumn == kept)
            m_savedCellColor = grid->backColor(kept, newRow);
    }
    // The third cell of a banded row takes the band colour again as it is left.
    if (column == 3 && row >= 2 && row % 2 == 0 && grid->backColor(1, row) == maintenanceBandColor())
        grid->setBackColor(GridRange::cell(3, row), maintenanceBandColor());
    // The account button is for the account columns.
    if (m_kind.accountColumns.empty())
        return;
    // With account columns 4 and 5, entering 4 or 5 enables the button; leaving 4 or 5 for 3 or 6
    // disables it, leaving them for any other column keeps its state, and moves between other
    // columns disable it.
    const int before = m_kind.accountColumns.front() - 1;
    const int after = m_kind.accountColumns.back() + 1;
    if (isAccountColumn(newColumn))
        enableAccountButton(true);
    else if (!isAccountColumn(column) || newColumn == before || newColumn == after)
        enableAccountButton(false);
}

// The kind must have inPlace set, as it is dereferenced; a positive edit.column replaces the
// column left as the one stored.
void MaintenancePage::leaveInPlaceCell(int column, int row, int newRow, bool& cancel)
{
    const InPlaceEditing& edit = *m_kind.inPlace;
    CompanyData& company = m_shell.company();
    SpreadGrid* grid = m_ui.grid;
    if (edit.column > 0)
        column = edit.column;
    const QString text = grid->cellText(column, row);
    // On a fixed key, column 1 of a stored row gets its stored text back and nothing is saved;
    // rows outside 1..count are left alone.
    if (m_kind.keyFixed && column == 1) {
        // The key of a stored record goes back to the stored one.
        if (row >= 1 && row <= m_kind.count(company))
            grid->setCellText(1, row, edit.stored(company, 1, row));
        return;
    }
    // The kind's own check runs before any question; a non-empty answer refuses the text, defers
    // the warning and keeps the cursor through cancel.
    if (edit.refusal) {
        const QString refusal = edit.refusal(company, column, text);
        if (!refusal.isEmpty()) {
            // Said once the press that took the focus is over, or by the
            // command it starts; the cursor stays in the cell.
            grid->refuseText(column, row, [this, refusal] { m_shell.message(refusal, MsgIcon::Warning); });
            cancel = true;
            return;
        }
    }
    // Moving within the same row from its row column stores nothing yet.
    if (column == edit.rowColumn && newRow == row)
        return;
    // No target row, or a text equal to what is stored, asks and saves nothing.
    if (newRow == -1 || !edit.changed(company, column, row, text))
        return;
    emit askingAbout(row);
    // Cancel (Escape) puts back what is stored.
    if (m_shell.message(edit.question, MsgIcon::Question, MsgButtons::OkCancel) != MsgAnswer::Ok) {
        grid->setCellText(column, row, edit.stored(company, column, row));
        return;
    }
    // An empty result means saved; any other text is the reason for refusing.
    const QString refusal = edit.save(company, m_shell.run(), column, row, text);
    if (!refusal.isEmpty()) {
        // Refused as the cell's own check refuses (a name already on file, a
        // blank name): the cursor stays, and Escape there puts back what is stored.
        grid->refuseCommittedText(column, row, edit.stored(company, column, row));
        // The earlier value is registered for Escape first, then the warning is deferred, and the
        // cursor stays in the cell.
        grid->refuseText(column, row, [this, refusal] { m_shell.message(refusal, MsgIcon::Warning); });
        cancel = true;
        return;
    }
    // Kinds with refill rebuild the whole grid from the company after a save.
    if (edit.refill)
        fill(m_shell.company());
}

// ------------------------------------------------------------ account picks

void MaintenancePage::pickAccount()
{
    // The cell is read before the dialog runs, and the cursor goes back there afterwards whether
    // or not an account was taken.
    SpreadGrid* grid = m_ui.grid;
    const int column = grid->activeColumn();
    const int row = grid->activeRow();
    RunState& run = m_shell.run();
    // The -1 marks no pick, and stays if the loaded window is not a QDialog; only 0..AccountCount
    // - 1 is taken, read one place up in Accounts, e.g. pick 0 reads Accounts[1].
    run.PickedAccount = -1;
    if (auto* dialog = qobject_cast<QDialog*>(m_shell.registry().load(windows::CoaList)))
        dialog->exec();
    const CompanyData& company = m_shell.company();
    if (run.PickedAccount >= 0 && run.PickedAccount < company.AccountCount())
        grid->setCellText(column, row, company.Accounts[run.PickedAccount + 1].Number.trimmed());
    moveTo(column, row, true, true);
    emit accountPicked(row);
}

// ------------------------------------------------------------ the sample charts

void MaintenancePage::openPickList()
{
    // The chart's lines are read from the program folder for the company's business type; a
    // problem found is warned of after the list is filled, and the list then takes the focus,
    // which eventFilter sees.
    m_ui.frPicklist->show();
    const SampleChart chart = readSampleChart(m_shell.run().ProgramFolder, m_shell.company().Setup.BusinessTypeCode);
    fillPickList(m_ui.lstPickList, chart.lines);
    if (!chart.problem.isEmpty())
        m_shell.message(chart.problem, MsgIcon::Warning);
    m_ui.lstPickList->setFocus();
}

void MaintenancePage::takePickedLine()
{
    // Nothing happens unless a line is current and selected.
    const QListWidgetItem* item = m_ui.lstPickList->currentItem();
    if (!item || !item->isSelected())
        return;
    const SampleAccount account = sampleAccountOf(item->text());
    emit pickListLeft();
    // The cursor leaves its row first, as a click on the new-entry row would:
    // a title or department changed there is offered with the cursor still
    // in it, and one the row refuses keeps the cursor and takes nothing.
    const int newEntryRow = m_kind.count(m_shell.company()) + 1;
    // Fails when the row left refuses the move; then nothing is written to the new-entry row.
    if (!moveAsUser(1, newEntryRow, true, true))
        return;
    // The number goes to column 1 and the title to column 2, and a program's move then puts the
    // cursor and edit mode on column 1 without asking again.
    m_ui.grid->setCellText(1, newEntryRow, account.number);
    m_ui.grid->setCellText(2, newEntryRow, account.title);
    moveTo(1, newEntryRow, true, true);
}

void MaintenancePage::closePickList()
{
    m_ui.frPicklist->hide();
    emit pickListLeft();
    m_ui.grid->setFocus();
}

// The pick list buttons stop being default; pages without a pick list have no cmdPickOk, so it is
// checked.
void MaintenancePage::leavePickList()
{
    m_pickListActive = false;
    if (m_ui.cmdPickOk)
        m_ui.cmdPickOk->setDefault(false);
}

// While the list holds the focus, Enter and Escape go to the pick list's OK and Close instead of
// the page's.
QAbstractButton* MaintenancePage::defaultButton() const
{
    return m_pickListActive ? m_ui.cmdPickOk : m_ui.cmdOk;
}

QAbstractButton* MaintenancePage::cancelButton() const
{
    return m_pickListActive ? m_ui.cmdPickClose : m_ui.cmdCancel;
}

bool MaintenancePage::eventFilter(QObject* watched, QEvent* event)
{
    // FocusIn takes the default from OK and gives it to the pick list's OK; FocusOut only emits
    // pickListLeft, leaving m_pickListActive to leavePickList.
    if (watched == m_ui.lstPickList) {
        if (event->type() == QEvent::FocusIn) {
            // In the list, Enter takes the line and Esc closes the list.
            m_ui.cmdOk->setDefault(false);
            m_pickListActive = true;
            m_ui.cmdPickOk->setDefault(true);
            emit pickListEntered();
        } else if (event->type() == QEvent::FocusOut)
            emit pickListLeft();
    }
    // The events are passed on and never consumed here, so the list still gets its focus changes.
    return WindowPage::eventFilter(watched, event);
}

} // namespace corvana
