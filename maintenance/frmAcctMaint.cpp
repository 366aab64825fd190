// The Account Maintenance window.
#include "maintenance/frmAcctMaint.h"

#include "core/Names.h"
#include "maintenance/DeletingRules.h"
#include "maintenance/GridEditing.h"
#include "maintenance/SampleCharts.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "platform/WaitCursor.h"
#include "shell/Shell.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvana
{

namespace
{

namespace ui = controls::frmAcctMaint;

const QColor BandColor(255, 255, 128);
const QColor KeyColumnGrey(192, 192, 192);
constexpr int PickListHelp = 1010;
// Rows shown before a grid scrolls, about the designed grid height.
constexpr int VisibleGridRows = 10;
// The chart grid's cells that a fill clears and bands, whatever the chart holds.
constexpr int ChartBlockRows = 120;
constexpr int PartyBlockRows = 125;

struct PageText {
    const char* caption;
    const char* heading;
};

constexpr std::array<PageText, MaintenanceTabCount> Pages { {
    { "Accoun&ts", "Chart of Accounts Maintenance" },
    { "&Vendors", "Vendor Maintenance" },
    { "C&ustomers", "Customer Maintenance" },
    { "Fixed Assets", "Asset Maintenance" },
    { "&Employees", "Employee Maintenance" },
    { "Invent&ory", "Inventory Maintenance" },
} };

int helpContextOf(int tab)
{
    return 410 + 10 * tab;
}

// One grid column: heading (two lines split by a line feed), width in
// characters (0 keeps the grid's default) and the kind of its cells.
struct ColumnSpec {
    const char* heading;
    double width;
    CellFormat format;
    int stored = 0; // the width of the field behind a text column: no cell takes more
};

template <typename Field> constexpr int widthOf = Field::Width;

Money units(qint64 amount)
{
    return Money::fromUnits(amount);
}

const std::vector<ColumnSpec>& columnsOf(int tab)
{
    static const std::vector<ColumnSpec> chart {
        { "Account", 9, CellFormat::text(6), widthOf<decltype(Account::Number)> },
        { "Account Title", 26, CellFormat::text(25), widthOf<decltype(Account::Title)> },
        { "Dept.", 6, CellFormat::text(), widthOf<decltype(Account::Department)> },
    };
    static const std::vector<ColumnSpec> vendors {
        { "Vendor Name", 26, CellFormat::text(25), widthOf<decltype(Vendor::Name)> },
        { "", 0, CellFormat::text() },
    };
    static const std::vector<ColumnSpec> customers {
        { "Customer Name", 26, CellFormat::text(25), widthOf<decltype(Customer::Name)> },
        { "", 0, CellFormat::text() },
    };
    static const CellFormat amount = CellFormat::decimal(2, Money(), units(9999999));
    static const std::vector<ColumnSpec> assets {
        { "No.", 4, CellFormat::text(), widthOf<decltype(FixedAsset::Number)> },
        { "Asset Name", 17, CellFormat::text(25), widthOf<decltype(FixedAsset::Name)> },
        { "Date\nAcquired", 8, CellFormat::date() },
        { "Use.\nLife", 5, CellFormat::integer(2, 99) },
        { "Original\nCost", 9, amount },
        { "Salvage\nValue", 8, amount },
        { "Accum\nDepr.", 7, CellFormat::text(6), widthOf<decltype(FixedAsset::AccumDeprAccount)> },
        { "Depr.\nExp.", 6, CellFormat::text(6), widthOf<decltype(FixedAsset::DeprExpenseAccount)> },
        { "Depr.\nMeth.", 7, CellFormat::list({ "SL", "DDB", "SYD", "MACRS" }) },
    };
    static const std::vector<ColumnSpec> employees {
        { "No.", 4, CellFormat::text(), widthOf<decltype(Employee::Number)> },
        { "Employee Name", 19, CellFormat::text(25), widthOf<decltype(Employee::Name)> },
        { "Address", 19, CellFormat::text(25), widthOf<decltype(Employee::Address)> },
        { "City, State, Zip", 19, CellFormat::text(27), widthOf<decltype(Employee::CityStateZip)> },
        { "Social\nSec. No.", 12, CellFormat::masked(QStringLiteral("999-99-9999")) },
        { "With.\nAllow.", 5, CellFormat::integer(0, 99, Qt::AlignHCenter) },
        { "Number\nPay Per.", 7, CellFormat::integer(0, 99, Qt::AlignHCenter) },
        { "G.L.\nNo.", 6, CellFormat::text(6), widthOf<decltype(Employee::AccountNumber)> },
        { "Salary\nAmount", 7, amount },
        { "Hourly\nRate", 6, amount },
        { "Piece\nRate", 6, amount },
        { "Comm.\n%", 6, CellFormat::decimal(2, Money(), units(99)) },
        { "Marital\nStatus", 8, CellFormat::list({ "Single", "Married" }) },
    };
    static const std::vector<ColumnSpec> inventory {
        { "Stock\nNo.", 6, CellFormat::text(4), widthOf<decltype(InventoryItem::StockNumber)> },
        { "Description", 21, CellFormat::text(25), widthOf<decltype(InventoryItem::Description)> },
        { "Unit\nMeas.", 6, CellFormat::text(2, Qt::AlignHCenter), widthOf<decltype(InventoryItem::Unit)> },
        { "Reorder\nPoint", 7, CellFormat::integer(0, 999, Qt::AlignHCenter) },
        { "Retail\nPrice", 9, CellFormat::decimal(2, Money::fromCents(1), units(9999)) },
    };
    static const std::array<const std::vector<ColumnSpec>*, MaintenanceTabCount> all { &chart, &vendors, &customers,
        &assets, &employees, &inventory };
    return *all[static_cast<std::size_t>(tab)];
}

// The column of a page's drop-down list (0 for none).
int listColumnOf(int tab)
{
    if (tab == TabFixedAssets)
        return AssetMethodColumn;
    if (tab == TabEmployees)
        return EmployeeMaritalColumn;
    return 0;
}

} // namespace

frmAcctMaint::frmAcctMaint(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
{
    const WaitCursor wait;
    setObjectName(windows::frmAcctMaint);
    setWindowTitle(QStringLiteral("Account Maintenance"));
    m_state.SetupWindowClosed = 0;
    buildPages();
    layOutGrids();

    const CompanySetup& setup = m_shell.company().Setup;
    TabStrip* strip = m_ui.tabAccounts;
    strip->setTabState(
        TabFixedAssets, setup.FeatureFixedAssets == 1 ? TabStrip::TabState::Normal : TabStrip::TabState::Hidden);
    strip->setTabState(
        TabEmployees, setup.FeaturePayroll == 1 ? TabStrip::TabState::Normal : TabStrip::TabState::Hidden);
    strip->setTabState(
        TabInventory, setup.FeatureInventory == 1 ? TabStrip::TabState::Normal : TabStrip::TabState::Hidden);
    const auto partyState = setup.PayrollOnly == 1 ? TabStrip::TabState::Hidden : TabStrip::TabState::Normal;
    strip->setTabState(TabVendors, partyState);
    strip->setTabState(TabCustomers, partyState);

    for (int tab = TabAccounts; tab < MaintenanceTabCount; ++tab) {
        if (tab < TabFixedAssets || strip->tabState(tab) != TabStrip::TabState::Hidden)
            fillGrid(tab);
    }

    // The remembered page, unless the company no longer shows it.
    int& remembered = m_shell.company().MaintenanceTab;
    if (remembered < TabAccounts || remembered >= MaintenanceTabCount
        || strip->tabState(remembered) == TabStrip::TabState::Hidden)
        remembered = TabAccounts;
    m_building = false;
    const int opening = remembered;
    if (strip->activeTab() == opening || !strip->setActiveTab(opening))
        tabChange(strip->activeTab());
}

void frmAcctMaint::buildPages()
{
    TabStrip* strip = m_ui.tabAccounts = named<TabStrip>(this, ui::tabAccounts);
    const std::array<QLatin1String, MaintenanceTabCount> gridNames { ui::grdGLAccounts, ui::grdAPAccounts,
        ui::grdArAccounts, ui::grdFixed, ui::grdPayroll, ui::grdInvent };
    const auto indexed = [](QLatin1String name, int tab) { return QString(name) + u'_' + QString::number(tab); };
    const std::array<QString, MaintenanceTabCount> headingNames { ui::lblcoa, ui::lblVendor, ui::lblCustomer,
        indexed(ui::lblHead, 0), indexed(ui::lblHead, 1), indexed(ui::lblHead, 2) };

    for (int tab = TabAccounts; tab < MaintenanceTabCount; ++tab) {
        const auto t = static_cast<std::size_t>(tab);
        const PageText& text = Pages[t];
        strip->addTab(QString::fromLatin1(text.caption));
        QWidget* page = strip->page(tab);

        QLabel* heading = m_ui.headings[t] = new QLabel(QString::fromLatin1(text.heading), page);
        heading->setObjectName(headingNames[t]);
        heading->setAlignment(Qt::AlignCenter);
        heading->setAutoFillBackground(true);
        QPalette palette = heading->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Inactive, QPalette::Highlight));
        palette.setColor(QPalette::WindowText, tab < TabFixedAssets ? palette.color(QPalette::Base) : Qt::white);
        heading->setPalette(palette);

        SpreadGrid* grid = m_ui.grids[t] = named<SpreadGrid>(page, gridNames[t]);
        grid->setRowHeadersVisible(false);
        // Enter ends the edit and goes to the page's first button.
        grid->setEnterAction(SpreadGrid::EnterAction::None);
        grid->setDateSeparator(m_shell.run().DateSeparator);

        auto* ok = m_ui.cmdOk[t] = new QPushButton(maintenanceAddCaption(tab), page);
        ok->setObjectName(indexed(ui::cmdOk, tab));
        auto* del = m_ui.cmdDelete[t] = new QPushButton(QStringLiteral("Delete"), page);
        del->setObjectName(indexed(ui::cmdDelete, tab));
        auto* close = m_ui.cmdCancel[t] = new QPushButton(QStringLiteral("Close"), page);
        close->setObjectName(indexed(ui::cmdCancel, tab));
        auto* help = m_ui.cmdHelp[t] = new QPushButton(QStringLiteral("Help"), page);
        help->setObjectName(indexed(ui::cmdHelp, tab));
        connect(ok, &QPushButton::clicked, this, &frmAcctMaint::cmdOk_Click);
        connect(del, &QPushButton::clicked, this, [this, tab] { cmdDelete_Click(tab); });
        connect(close, &QPushButton::clicked, this, &frmAcctMaint::cmdCancel_Click);
        connect(help, &QPushButton::clicked, this, [this, tab] { cmdHelp_Click(tab); });

        connect(grid, &SpreadGrid::change, this, [this, tab](int col, int row) { gridChange(tab, col, row); });
        connect(grid, &SpreadGrid::editMode, this,
            [this, tab](int col, int row, int mode, bool) { gridEditMode(tab, col, row, mode); });
        connect(
            grid, &SpreadGrid::leaveCell, this, [this, tab](int col, int row, int newCol, int newRow, bool& cancel) {
                gridLeaveCell(tab, col, row, newCol, newRow, cancel);
            });
        connect(grid, &SpreadGrid::keyPress, this, [this, tab](int& key) { gridKeyPress(tab, key); });

        auto* buttons = new QHBoxLayout;
        for (QPushButton* button : { ok, del, close, help })
            buttons->addWidget(button);
        if (tab == TabAccounts) {
            m_ui.cmdPick = named<QPushButton>(page, ui::cmdPick, QStringLiteral("Pick List"));
            buttons->addWidget(m_ui.cmdPick);
            connect(m_ui.cmdPick, &QPushButton::clicked, this, &frmAcctMaint::cmdPick_Click);
        } else if (tab == TabFixedAssets) {
            del->setEnabled(false);
            m_ui.cmdCalendar = named<QToolButton>(page, ui::cmdCalendar);
            m_ui.cmdCalendar->setToolTip(QStringLiteral("Calendar"));
            m_ui.cmdCalendar->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
            m_ui.cmdCalendar->hide();
            m_ui.cmdList = named<QPushButton>(page, ui::cmdList, QStringLiteral("Chart of Accounts"));
            buttons->addWidget(m_ui.cmdCalendar);
            buttons->addWidget(m_ui.cmdList);
            connect(m_ui.cmdCalendar, &QToolButton::clicked, this, &frmAcctMaint::cmdCalendar_Click);
            connect(m_ui.cmdList, &QPushButton::clicked, this, &frmAcctMaint::cmdList_Click);
        } else if (tab == TabEmployees) {
            del->setEnabled(false);
            m_ui.cmdPrCoa = named<QPushButton>(page, ui::cmdPrCoa, QStringLiteral("Chart of Accounts"));
            m_ui.cmdPrCoa->setEnabled(false);
            buttons->addWidget(m_ui.cmdPrCoa);
            connect(m_ui.cmdPrCoa, &QPushButton::clicked, this, &frmAcctMaint::cmdPrCoa_Click);
        }
        buttons->addStretch();

        auto* column = new QVBoxLayout;
        column->addWidget(heading);
        column->addWidget(grid, 1);
        column->addLayout(buttons);
        auto* pageLayout = new QHBoxLayout(page);
        pageLayout->addLayout(column, tab == TabEmployees ? 1 : 0);
        if (tab == TabAccounts) {
            m_ui.frPicklist = named<QGroupBox>(page, ui::frPicklist, QStringLiteral("Pick List"));
            m_ui.lstPickList = named<QListWidget>(m_ui.frPicklist, ui::lstPickList);
            m_ui.lstPickList->setBackgroundRole(QPalette::Button);
            m_ui.lstPickList->installEventFilter(this);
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
            pageLayout->addWidget(m_ui.frPicklist, 1);
            connect(m_ui.cmdPickOk, &QPushButton::clicked, this, &frmAcctMaint::cmdPickOk_Click);
            connect(m_ui.lstPickList, &QListWidget::itemDoubleClicked, this, &frmAcctMaint::cmdPickOk_Click);
            connect(m_ui.cmdPickClose, &QPushButton::clicked, this, &frmAcctMaint::cmdPickClose_Click);
            connect(m_ui.cmdPickHelp, &QPushButton::clicked, this, &frmAcctMaint::cmdPickHelp_Click);
        }
        pageLayout->addStretch();
    }
    setDefaultButton(m_ui.cmdOk[0]);
    setCancelButton(m_ui.cmdCancel[0]);
    m_ui.cmdOk[0]->setDefault(true);
    connect(strip, &TabStrip::tabShown, this, &frmAcctMaint::tabChange);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(strip, 1);
}

void frmAcctMaint::layOutGrids()
{
    const int departments = m_shell.company().Setup.DepartmentCount;
    for (int tab = TabAccounts; tab < MaintenanceTabCount; ++tab) {
        SpreadGrid* grid = m_ui.grids[static_cast<std::size_t>(tab)];
        const std::vector<ColumnSpec>& columns = columnsOf(tab);
        grid->setMaxColumns(static_cast<int>(columns.size()));
        grid->setMaxRows(2);
        const bool twoLineHeadings = tab >= TabFixedAssets;
        for (int col = 1; col <= static_cast<int>(columns.size()); ++col) {
            const ColumnSpec& spec = columns[static_cast<std::size_t>(col - 1)];
            grid->setCellText(col, 0, QString::fromUtf8(spec.heading));
            if (spec.width > 0)
                grid->setColumnWidth(col, spec.width);
            grid->setColumnMaxLength(col, spec.stored);
        }
        if (twoLineHeadings) {
            // Room for two lines of the grid's font, whatever the screen's scaling.
            const double twoLines = (2 * QFontMetrics(grid->font()).lineSpacing() + 6) * 72.0 / grid->logicalDpiY();
            grid->setRowHeight(0, std::max(19.6, twoLines));
        }
        grid->setScrollBars(tab == TabEmployees, true);
        grid->setVisibleRows(VisibleGridRows);
    }
    SpreadGrid* chart = m_ui.grids[TabAccounts];
    // The department column shows only for a company of two or three departments.
    chart->setColumnHidden(3, !(departments == 2 || departments == 3));
    m_ui.grids[TabVendors]->setColumnHidden(2, true);
    m_ui.grids[TabCustomers]->setColumnHidden(2, true);
    m_ui.grids[TabEmployees]->setColumnHidden(11, true);
    m_ui.grids[TabEmployees]->setColumnHidden(12, true);
    for (int tab = TabAccounts; tab < MaintenanceTabCount; ++tab)
        fitGridWidth(tab);
    // The employee grid scrolls sideways and follows the window's width.
    m_ui.grids[TabEmployees]->setMinimumWidth(m_ui.grids[TabFixedAssets]->sizeHint().width());
}

int frmAcctMaint::recordCount(int tab) const
{
    return maintenanceRecordCount(m_shell.company(), tab);
}

void frmAcctMaint::fillGrid(int tab)
{
    if (tab < TabAccounts || tab >= MaintenanceTabCount)
        return;
    const CompanyData& company = m_shell.company();
    SpreadGrid* grid = m_ui.grids[static_cast<std::size_t>(tab)];
    const std::vector<ColumnSpec>& columns = columnsOf(tab);
    const int columnCount = static_cast<int>(columns.size());
    const int count = recordCount(tab);
    if (tab == TabEmployees || tab == TabInventory)
        m_state.ChangedRow = -1;

    grid->setRedraw(false);
    grid->setMaxRows(count + 2);
    int blockRows = count + 2;
    if (tab == TabAccounts)
        blockRows = ChartBlockRows;
    else if (tab == TabVendors || tab == TabCustomers)
        blockRows = PartyBlockRows;
    grid->clearRange(GridRange::block(1, 1, columnCount, blockRows));

    // The cell kinds: the chart's length limits only once it holds accounts,
    // the employees' up to the new-entry row, the others to the spare row.
    int formatRows = count + 2;
    if (tab == TabAccounts)
        formatRows = count > 0 ? count + 1 : 0;
    else if (tab == TabVendors || tab == TabCustomers)
        formatRows = count + 2;
    else if (tab == TabEmployees)
        formatRows = count + 1;
    if (formatRows > 0) {
        for (int col = 1; col <= columnCount; ++col)
            grid->setCellFormat(
                GridRange::block(col, 1, col, formatRows), columns[static_cast<std::size_t>(col - 1)].format);
    }

    const int listColumn = listColumnOf(tab);
    for (int record = 1; record <= count; ++record) {
        const MaintenanceRow row = rowOfRecord(company, tab, record);
        const int shown = tab == TabVendors || tab == TabCustomers ? 1 : columnCount;
        for (int col = 1; col <= shown; ++col) {
            if (col != listColumn)
                grid->setCellText(col, record, row.cell(col));
        }
        if (listColumn > 0)
            grid->setListIndex(listColumn, record, row.listIndex);
    }
    if (tab == TabEmployees)
        grid->setListIndex(EmployeeMaritalColumn, count + 1, 0);

    // Banding of the even rows, and the keys that cannot be changed here in grey.
    int bandTo = 0;
    if (tab == TabAccounts)
        bandTo = std::min(ChartBlockRows, count + 2);
    else if (tab == TabVendors)
        bandTo = count > 1 ? count + 1 : 0;
    else if (tab == TabCustomers)
        bandTo = count > 1 ? count : 0;
    else
        bandTo = count >= 2 ? count + 1 : 0;
    const int bandColumns = tab == TabVendors || tab == TabCustomers ? 1 : columnCount;
    for (int row = 2; row <= bandTo; row += 2)
        grid->setBackColor(GridRange::block(1, row, bandColumns, row), BandColor);
    if (count > 0 && tab != TabVendors && tab != TabCustomers)
        grid->setForeColor(GridRange::block(1, 1, 1, count), KeyColumnGrey);
    grid->setRedraw(true);
    fitGridWidth(tab);
}

void frmAcctMaint::fitGridWidth(int tab)
{
    // Every column as wide as its heading and its texts need; the grid and its
    // heading label as wide as the columns (the employee grid follows the window).
    SpreadGrid* grid = m_ui.grids[static_cast<std::size_t>(tab)];
    for (int col = 1; col <= grid->maxColumns(); ++col)
        grid->fitColumnToText(col);
    grid->autoSize();
    if (tab == TabEmployees)
        return;
    grid->setMaximumWidth(grid->sizeHint().width());
    m_ui.headings[static_cast<std::size_t>(tab)]->setMaximumWidth(grid->sizeHint().width());
}

void frmAcctMaint::tabChange(int tab)
{
    if (m_building || tab < TabAccounts || tab >= MaintenanceTabCount)
        return;
    const auto t = static_cast<std::size_t>(tab);
    m_ui.cmdOk[static_cast<std::size_t>(m_state.CurrentTab)]->setDefault(false);
    setDefaultButton(m_ui.cmdOk[t]);
    setCancelButton(m_ui.cmdCancel[t]);
    m_ui.cmdOk[t]->setDefault(true);
    m_state.CurrentTab = tab;

    // Only the shown page's buttons answer their access keys.
    for (std::size_t i = 0; i < MaintenanceTabCount; ++i) {
        const bool shown = i == t;
        m_ui.cmdDelete[i]->setText(shown ? QStringLiteral("&Delete") : QStringLiteral("Delete"));
        m_ui.cmdCancel[i]->setText(shown ? QStringLiteral("&Close") : QStringLiteral("Close"));
        m_ui.cmdHelp[i]->setText(shown ? QStringLiteral("&Help") : QStringLiteral("Help"));
    }

    m_ui.tabAccounts->setHelpContextId(helpContextOf(tab));
    setHelpContext(helpContextOf(tab));
    SpreadGrid* grid = m_ui.grids[t];
    const int count = recordCount(tab);
    if (tab == TabAccounts)
        grid->setTopRow(count + 1 > 10 ? std::max(1, count - 10) : 1);
    else if (tab == TabFixedAssets) {
        m_ui.cmdList->setEnabled(false);
        m_ui.cmdDelete[t]->setEnabled(false);
    } else if (tab == TabEmployees) {
        m_ui.cmdPrCoa->setEnabled(false);
        m_ui.cmdDelete[t]->setEnabled(false);
    } else if (tab == TabInventory)
        m_ui.cmdDelete[t]->setEnabled(false);
    placeCursor(tab, 1, count + 1, true);
    // The chart page leaves the focus on its first button.
    if (tab == TabAccounts && m_ui.cmdOk[t]->isVisible())
        m_ui.cmdOk[t]->setFocus();
    m_shell.company().MaintenanceTab = tab;
}

void frmAcctMaint::placeCursor(int tab, int column, int row, bool editMode)
{
    SpreadGrid* grid = m_ui.grids[static_cast<std::size_t>(tab)];
    if (tab != TabAccounts && grid->isVisible())
        grid->setFocus();
    grid->setActiveCell(column, std::clamp(row, 1, std::max(1, grid->maxRows())));
    if (editMode)
        grid->setEditMode(true);
}

void frmAcctMaint::showRowState(int tab, bool storedRow)
{
    const auto t = static_cast<std::size_t>(tab);
    m_ui.cmdOk[t]->setText(storedRow ? maintenanceChangeCaption(tab) : maintenanceAddCaption(tab));
    m_ui.cmdDelete[t]->setEnabled(storedRow);
}

MaintenanceRow frmAcctMaint::readRow(int tab, int row) const
{
    const SpreadGrid* grid = m_ui.grids[static_cast<std::size_t>(tab)];
    MaintenanceRow r;
    r.row = row;
    r.activeColumn = grid->activeColumn();
    r.activeRow = grid->activeRow();
    for (int col = 1; col <= grid->maxColumns() && col <= MaxMaintenanceColumns; ++col)
        r.setCell(col, grid->cellText(col, row));
    if (const int listColumn = listColumnOf(tab))
        r.listIndex = grid->listIndex(listColumn, row);
    return r;
}

// ------------------------------------------------------------ recording and deleting

void frmAcctMaint::cmdOk_Click()
{
    const int tab = m_state.CurrentTab;
    SpreadGrid* grid = m_ui.grids[static_cast<std::size_t>(tab)];
    // What is being typed counts: the edit ends before the row is read.
    if (grid->isEditing())
        grid->setEditMode(false);
    int row = grid->activeRow();
    // The inventory page records the row last edited; before any edit, the active one.
    if (tab == TabInventory && m_state.EditRow >= 1)
        row = m_state.EditRow;
    recordRow(tab, row);
}

RecordOutcome frmAcctMaint::recordRow(int tab, int row)
{
    SpreadGrid* grid = m_ui.grids[static_cast<std::size_t>(tab)];
    // The rules record the page that CurrentTab names.
    const int shownTab = m_state.CurrentTab;
    m_state.CurrentTab = tab;
    const RecordOutcome outcome = recordMaintenanceRow(m_shell.company(), m_shell.run(), m_state, readRow(tab, row));
    m_state.CurrentTab = shownTab;

    if (outcome.closeSetupWindow)
        m_shell.closeWindow(windows::frmSysSetup);
    if (outcome.refill)
        fillGrid(tab);
    if (outcome.updateMenus)
        m_shell.updateMenus();
    if (!outcome.message.isEmpty()) {
        if (outcome.clearColumn > 0)
            grid->setCellText(outcome.clearColumn, row, QString());
        if (outcome.enableAccountPick && tab == TabFixedAssets)
            m_ui.cmdList->setEnabled(true);
        if (outcome.bell)
            beeper().beep();
        m_shell.message(outcome.message, MsgIcon::Warning);
    }
    placeCursor(tab, outcome.column, outcome.row, !outcome.keepEditMode);
    if (outcome.recorded)
        showRowState(tab, outcome.row <= recordCount(tab));
    return outcome;
}

void frmAcctMaint::cmdDelete_Click(int tab)
{
    SpreadGrid* grid = m_ui.grids[static_cast<std::size_t>(tab)];
    if (grid->isEditing())
        grid->setEditMode(false);
    const int row = grid->activeRow();
    const DeleteCheck check = checkDeletion(m_shell.company(), tab, row, grid->cellText(1, row));
    bool answered = false;
    bool deleted = false;
    if (!check.refusal.isEmpty())
        m_shell.message(check.refusal, MsgIcon::Warning);
    else if (!check.question.isEmpty()) {
        answered = true;
        if (m_shell.message(check.question, MsgIcon::Question, MsgButtons::OkCancel) == MsgAnswer::Ok) {
            deleted = deleteRecord(m_shell.company(), m_shell.run(), tab, row);
            if (deleted)
                fillGrid(tab);
        }
    }
    // The grid takes the focus: the chart's always, the assets' and the
    // items' after the question, the others after a deletion.
    bool focus = deleted;
    if (tab == TabAccounts)
        focus = true;
    else if (tab == TabFixedAssets || tab == TabInventory)
        focus = answered;
    const int newEntryRow = recordCount(tab) + 1;
    if (focus)
        grid->setFocus();
    grid->setActiveCell(1, newEntryRow);
    if (tab <= TabCustomers)
        grid->setEditMode(true);
    showRowState(tab, false);
}

void frmAcctMaint::cmdCancel_Click()
{
    for (int tab : { TabAccounts, TabVendors }) {
        SpreadGrid* grid = m_ui.grids[static_cast<std::size_t>(tab)];
        grid->setEditModePermanent(false);
        if (grid->isEditing())
            grid->setEditMode(false);
    }
    m_closingByButton = true;
    if (!unload())
        m_closingByButton = false;
}

void frmAcctMaint::cmdHelp_Click(int tab)
{
    ShowHelp(helpContextOf(tab));
}

// ------------------------------------------------------------ account picks

void frmAcctMaint::pickAccountInto(int tab)
{
    SpreadGrid* grid = m_ui.grids[static_cast<std::size_t>(tab)];
    const int column = grid->activeColumn();
    const int row = grid->activeRow();
    RunState& run = m_shell.run();
    run.PickedAccount = -1;
    if (auto* dialog = qobject_cast<QDialog*>(m_shell.registry().load(windows::CoaList)))
        dialog->exec();
    const CompanyData& company = m_shell.company();
    if (run.PickedAccount >= 0 && run.PickedAccount < company.AccountCount())
        grid->setCellText(column, row, company.Accounts[run.PickedAccount + 1].Number.trimmed());
    grid->setFocus();
    grid->setActiveCell(column, row);
    grid->setEditMode(true);
}

void frmAcctMaint::cmdList_Click()
{
    pickAccountInto(TabFixedAssets);
}

void frmAcctMaint::cmdPrCoa_Click()
{
    const int row = m_ui.grids[TabEmployees]->activeRow();
    pickAccountInto(TabEmployees);
    // Leaving the row offers to record it, whether or not an account was chosen.
    markChanged(TabEmployees, row);
}

void frmAcctMaint::cmdCalendar_Click()
{
    SpreadGrid* grid = m_ui.grids[TabFixedAssets];
    grid->setFocus();
    grid->dropDown();
}

// ------------------------------------------------------------ the sample charts

void frmAcctMaint::cmdPick_Click()
{
    m_ui.frPicklist->show();
    const SampleChart chart = readSampleChart(m_shell.run().ProgramFolder, m_shell.company().Setup.BusinessTypeCode);
    m_ui.lstPickList->clear();
    m_ui.lstPickList->addItems(chart.lines);
    if (!chart.problem.isEmpty())
        m_shell.message(chart.problem, MsgIcon::Warning);
    m_ui.lstPickList->setFocus();
}

void frmAcctMaint::cmdPickOk_Click()
{
    const QListWidgetItem* item = m_ui.lstPickList->currentItem();
    if (!item || !item->isSelected())
        return;
    const SampleAccount account = sampleAccountOf(item->text());
    SpreadGrid* grid = m_ui.grids[TabAccounts];
    const int newEntryRow = recordCount(TabAccounts) + 1;
    grid->setCellText(1, newEntryRow, account.number);
    grid->setCellText(2, newEntryRow, account.title);
    restoreDefaultButtons();
    grid->setFocus();
    grid->setActiveCell(1, newEntryRow);
    grid->setEditMode(true);
}

void frmAcctMaint::cmdPickClose_Click()
{
    m_ui.frPicklist->hide();
    restoreDefaultButtons();
    m_ui.grids[TabAccounts]->setFocus();
}

void frmAcctMaint::cmdPickHelp_Click()
{
    ShowHelp(PickListHelp);
}

void frmAcctMaint::restoreDefaultButtons()
{
    const auto t = static_cast<std::size_t>(m_state.CurrentTab);
    m_ui.cmdPickOk->setDefault(false);
    setDefaultButton(m_ui.cmdOk[t]);
    setCancelButton(m_ui.cmdCancel[t]);
    m_ui.cmdOk[t]->setDefault(true);
}

bool frmAcctMaint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui.lstPickList) {
        if (event->type() == QEvent::FocusIn) {
            // In the list, Enter takes the line and Esc closes the list.
            m_ui.cmdOk[static_cast<std::size_t>(m_state.CurrentTab)]->setDefault(false);
            setDefaultButton(m_ui.cmdPickOk);
            setCancelButton(m_ui.cmdPickClose);
            m_ui.cmdPickOk->setDefault(true);
        } else if (event->type() == QEvent::FocusOut)
            restoreDefaultButtons();
    }
    return ChildWindow::eventFilter(watched, event);
}

// ------------------------------------------------------------ the grids' events

void frmAcctMaint::markChanged(int tab, int row)
{
    m_state.ChangedRow = row;
    m_changedTab = tab;
}

void frmAcctMaint::gridChange(int tab, int, int row)
{
    if (tab >= TabCustomers)
        markChanged(tab, row);
}

void frmAcctMaint::gridKeyPress(int tab, int& keyAscii)
{
    if (tab == TabVendors || tab == TabCustomers)
        return;
    SpreadGrid* grid = m_ui.grids[static_cast<std::size_t>(tab)];
    // The key of a stored record is keyed only when it is added.
    if (grid->activeColumn() == 1 && grid->activeRow() <= recordCount(tab)) {
        keyAscii = 0;
        return;
    }
    if (tab != TabFixedAssets || m_state.EditCol != 3 || m_state.EditRow < 1)
        return;
    const int row = m_state.EditRow;
    // The date cell itself steps its date; from another cell the key steps
    // the date of the row last edited and is not typed.
    if (grid->activeColumn() != 3 || grid->activeRow() != row) {
        QString date = grid->cellText(3, row);
        if (!stepAcquisitionDate(date, keyAscii, m_shell.run().DateSeparator))
            return;
        grid->setCellText(3, row, date);
        keyAscii = 0;
    } else if (keyAscii != '+' && keyAscii != '=' && keyAscii != '-')
        return;
    markChanged(tab, row);
}

void frmAcctMaint::redirectSpareRow(int tab)
{
    SpreadGrid* grid = m_ui.grids[static_cast<std::size_t>(tab)];
    grid->setActiveCell(1, recordCount(tab) + 1);
    grid->setEditMode(true);
    showRowState(tab, false);
}

bool frmAcctMaint::refuseDuplicateKey(int tab, int row)
{
    SpreadGrid* grid = m_ui.grids[static_cast<std::size_t>(tab)];
    const QString message = duplicateKeyMessage(m_shell.company(), tab, row, grid->cellText(1, row));
    if (message.isEmpty())
        return false;
    m_shell.message(message, MsgIcon::Warning);
    if (tab != TabFixedAssets) {
        // A repeated employee number or stock number is keyed afresh.
        grid->setCellText(1, row, QString());
        m_state.ChangedRow = -1;
    }
    grid->setActiveCell(1, row);
    grid->setEditMode(true);
    return true;
}

void frmAcctMaint::proposeAcquisitionDate(int row)
{
    SpreadGrid* grid = m_ui.grids[TabFixedAssets];
    if (!trimBlanks(grid->cellText(3, row)).isEmpty())
        return;
    // With no asset on file there is no date to offer: the cell stays blank.
    const QString date = proposedAcquisitionDate(m_shell.company(), m_shell.run().DateSeparator);
    if (!date.isEmpty())
        grid->setCellText(3, row, date);
}

void frmAcctMaint::gridEditMode(int tab, int column, int row, int mode)
{
    const int count = recordCount(tab);
    const bool spare = editGoesToNewEntryRow(tab, row, mode, count);
    switch (tab) {
    case TabAccounts:
        if (spare) {
            // The chart moves the cursor only; the edit starts as the user goes on.
            m_ui.grids[TabAccounts]->setActiveCell(1, count + 1);
            return;
        }
        showRowState(tab, row <= count);
        if (row <= count)
            restoreDefaultButtons();
        return;
    case TabVendors:
    case TabCustomers:
        if (spare)
            redirectSpareRow(tab);
        else
            showRowState(tab, row != count + 1);
        return;
    case TabFixedAssets:
        m_state.EditRow = row;
        m_state.EditCol = column;
        m_ui.cmdCalendar->setVisible(column == 3);
        if (mode == 0 && column == 1 && refuseDuplicateKey(tab, row))
            return;
        // The spare row is never written: its edit goes to the new-entry row.
        if (mode != 0 && column == 3 && !spare)
            proposeAcquisitionDate(row);
        if (spare)
            redirectSpareRow(tab);
        return;
    case TabEmployees:
        if (spare) {
            redirectSpareRow(tab);
            return;
        }
        if (mode == 0 && column == 1)
            refuseDuplicateKey(tab, row);
        if (mode == 1 && column == 8)
            m_ui.cmdPrCoa->setEnabled(true);
        return;
    case TabInventory:
        if (spare) {
            redirectSpareRow(tab);
            return;
        }
        m_state.EditRow = row;
        if (mode == 0 && column == 1)
            refuseDuplicateKey(tab, row);
        return;
    default:
        return;
    }
}

void frmAcctMaint::gridLeaveCell(int tab, int column, int row, int newColumn, int newRow, bool& cancel)
{
    const int count = recordCount(tab);
    SpreadGrid* grid = m_ui.grids[static_cast<std::size_t>(tab)];
    switch (tab) {
    case TabAccounts:
        if (newRow >= count + 2) {
            cancel = true;
            return;
        }
        leaveChartCell(column, row, newRow, cancel);
        return;
    case TabVendors:
    case TabCustomers:
        leavePartyCell(tab, row, newRow, cancel);
        return;
    case TabFixedAssets:
        putBandBack(tab, column, row);
        if (newColumn == 7 || newColumn == 8)
            m_ui.cmdList->setEnabled(true);
        else if ((column != 7 && column != 8) || newColumn == 6 || newColumn == 9)
            m_ui.cmdList->setEnabled(false);
        break;
    case TabEmployees:
        // The social security cell entered keeps its colour, given back when it is left.
        if (column == 5 && m_savedCellColor)
            grid->setBackColor(GridRange::cell(5, row), *m_savedCellColor);
        if (newColumn == 5)
            m_savedCellColor = grid->backColor(5, newRow);
        putBandBack(tab, column, row);
        if (newColumn == 8)
            m_ui.cmdPrCoa->setEnabled(true);
        else if (column != 8 || newColumn == 7 || newColumn == 9)
            m_ui.cmdPrCoa->setEnabled(false);
        break;
    case TabInventory:
        putBandBack(tab, column, row);
        break;
    default:
        return;
    }
    if (newRow != -1)
        showRowState(tab, newRow <= count);
    askToRecordRow(tab, row, newRow);
}

void frmAcctMaint::putBandBack(int tab, int column, int row)
{
    // The third cell of a banded row takes the band colour again as it is left.
    SpreadGrid* grid = m_ui.grids[static_cast<std::size_t>(tab)];
    if (column == 3 && row >= 2 && row % 2 == 0 && grid->backColor(1, row) == BandColor)
        grid->setBackColor(GridRange::cell(3, row), BandColor);
}

void frmAcctMaint::askToRecordRow(int tab, int row, int newRow)
{
    if (!asksToRecordRow(m_state, row, newRow))
        return;
    SpreadGrid* grid = m_ui.grids[static_cast<std::size_t>(tab)];
    if (m_shell.message(QStringLiteral("Record changes?"), MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes)
        cmdOk_Click();
    else {
        fillGrid(tab);
        m_state.ChangedRow = -1;
    }
    grid->setFocus();
}

void frmAcctMaint::leaveChartCell(int column, int row, int newRow, bool& cancel)
{
    CompanyData& company = m_shell.company();
    SpreadGrid* grid = m_ui.grids[TabAccounts];
    const bool stored = row >= 1 && row <= company.AccountCount();
    const QString text = grid->cellText(column, row);
    if (column == 1) {
        if (stored)
            grid->setCellText(1, row, storedChartCell(company, 1, row));
        return;
    }
    if (column == 3) {
        const QString refusal = departmentLimitMessage(company, text);
        if (!refusal.isEmpty()) {
            m_shell.message(refusal, MsgIcon::Warning);
            cancel = true;
            return;
        }
        if (newRow == row)
            return;
    }
    if (newRow == -1 || !chartCellChanged(company, column, row, text))
        return;
    if (m_shell.message(QStringLiteral("Account modified.  Save change?"), MsgIcon::Question, MsgButtons::OkCancel)
        == MsgAnswer::Ok)
        saveChartCell(company, m_shell.run(), column, row, text);
    else
        grid->setCellText(column, row, storedChartCell(company, column, row));
}

void frmAcctMaint::leavePartyCell(int tab, int row, int newRow, bool& cancel)
{
    CompanyData& company = m_shell.company();
    SpreadGrid* grid = m_ui.grids[static_cast<std::size_t>(tab)];
    const QString text = grid->cellText(1, row);
    if (newRow == -1 || !partyNameChanged(company, tab, row, text))
        return;
    if (m_shell.message(partyNameQuestion(tab), MsgIcon::Question, MsgButtons::OkCancel) != MsgAnswer::Ok) {
        grid->setCellText(1, row, storedPartyName(company, tab, row));
        return;
    }
    // Stored as the Change button stores it: the party's lines on its control
    // account take the new name, so its ledger still finds them.
    MaintenanceRow keyed;
    keyed.row = row;
    keyed.setCell(1, text);
    const RecordOutcome outcome = recordParty(company, m_shell.run(), tab, keyed);
    if (!outcome.message.isEmpty()) {
        m_shell.message(outcome.message, MsgIcon::Warning);
        cancel = true;
        return;
    }
    fillGrid(tab);
}

// ------------------------------------------------------------ closing with a change

bool frmAcctMaint::queryUnload()
{
    // The Close button drops what was not recorded; other closings offer it first.
    if (m_closingByButton)
        return true;
    SpreadGrid* shown = m_ui.grids[static_cast<std::size_t>(m_state.CurrentTab)];
    if (shown->isEditing()) {
        shown->setEditMode(false);
        // A key refused as its edit ended (one already on file) is being
        // keyed again: recording the row now could overwrite a stored record.
        if (shown->isEditing())
            return false;
    }

    // A title, department or name changed in its cell and not yet left.
    for (int tab : { TabAccounts, TabVendors, TabCustomers }) {
        if (m_ui.tabAccounts->tabState(tab) == TabStrip::TabState::Hidden)
            continue;
        const SpreadGrid* grid = m_ui.grids[static_cast<std::size_t>(tab)];
        bool cancel = false;
        // Row 0 stands for "another row": the question is asked as on leaving the cell.
        if (tab == TabAccounts)
            leaveChartCell(grid->activeColumn(), grid->activeRow(), 0, cancel);
        else
            leavePartyCell(tab, grid->activeRow(), 0, cancel);
        if (cancel) {
            showRefusedCell(tab, grid->activeColumn(), grid->activeRow());
            return false;
        }
    }

    // A changed row of the asset, employee or inventory grid.
    const int tab = m_changedTab;
    const int row = m_state.ChangedRow;
    if (tab < TabFixedAssets || row < 1 || row > recordCount(tab) + 1)
        return true;
    if (m_shell.message(QStringLiteral("Record changes?"), MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return true;
    const RecordOutcome outcome = recordRow(tab, row);
    if (outcome.message.isEmpty())
        return true;
    showRefusedCell(tab, outcome.column, outcome.row);
    return false;
}

void frmAcctMaint::showRefusedCell(int tab, int column, int row)
{
    if (m_state.CurrentTab != tab)
        m_ui.tabAccounts->setActiveTab(tab);
    SpreadGrid* grid = m_ui.grids[static_cast<std::size_t>(tab)];
    grid->setFocus();
    grid->setActiveCell(column, row);
    grid->setEditMode(true);
}

} // namespace corvana
