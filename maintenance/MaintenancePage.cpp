// The Account Maintenance pages: their tables of columns and how a page
// lays out, fills and reads its grid.
#include "maintenance/MaintenancePage.h"

#include "core/Names.h"
#include "data/PrintFontHelp.h"
#include "maintenance/GridEditing.h"
#include "maintenance/RecordingRules.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "platform/TypeAhead.h"
#include "shell/Shell.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace corvana
{

namespace
{

namespace ui = controls::frmAcctMaint;

const QColor KeyColumnGrey(192, 192, 192);
// Rows shown before a grid scrolls, about the designed grid height.
constexpr int VisibleGridRows = 10;
// The chart grid's cells that a fill clears and bands, whatever the chart holds.
constexpr int ChartBlockRows = 120;
constexpr int PartyBlockRows = 125;
constexpr int PickListHelp = 1010;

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

QString indexed(QLatin1String name, int tab)
{
    return QString(name) + u'_' + QString::number(tab);
}

} // namespace

QColor maintenanceBandColor()
{
    return QColor(255, 255, 128);
}

int maintenanceHelpContext(int tab)
{
    return 410 + 10 * tab;
}

QString maintenancePageCaption(int tab)
{
    return QString::fromLatin1(Pages[static_cast<std::size_t>(tab)].caption);
}

MaintenancePage::MaintenancePage(int tab, Shell& shell, QWidget* parent)
    : WindowPage(parent)
    , m_shell(shell)
    , m_tab(qBound(0, tab, MaintenanceTabCount - 1))
{
    const auto t = static_cast<std::size_t>(m_tab);
    const std::array<QLatin1String, MaintenanceTabCount> gridNames { ui::grdGLAccounts, ui::grdAPAccounts,
        ui::grdArAccounts, ui::grdFixed, ui::grdPayroll, ui::grdInvent };
    const std::array<QString, MaintenanceTabCount> headingNames { ui::lblcoa, ui::lblVendor, ui::lblCustomer,
        indexed(ui::lblHead, 0), indexed(ui::lblHead, 1), indexed(ui::lblHead, 2) };

    QLabel* heading = m_ui.heading = new QLabel(QString::fromLatin1(Pages[t].heading), this);
    heading->setObjectName(headingNames[t]);
    heading->setAlignment(Qt::AlignCenter);
    heading->setAutoFillBackground(true);
    QPalette palette = heading->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Inactive, QPalette::Highlight));
    palette.setColor(QPalette::WindowText, m_tab < TabFixedAssets ? palette.color(QPalette::Base) : Qt::white);
    heading->setPalette(palette);

    SpreadGrid* grid = m_ui.grid = named<SpreadGrid>(this, gridNames[t]);
    grid->setRowHeadersVisible(false);
    // Enter ends the edit and goes to the page's first button.
    grid->setEnterAction(SpreadGrid::EnterAction::None);
    grid->setDateSeparator(m_shell.run().DateSeparator);

    auto* ok = m_ui.cmdOk = new QPushButton(maintenanceAddCaption(m_tab), this);
    ok->setObjectName(indexed(ui::cmdOk, m_tab));
    auto* del = m_ui.cmdDelete = new QPushButton(QStringLiteral("Delete"), this);
    del->setObjectName(indexed(ui::cmdDelete, m_tab));
    auto* close = m_ui.cmdCancel = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(indexed(ui::cmdCancel, m_tab));
    auto* help = m_ui.cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(indexed(ui::cmdHelp, m_tab));
    connect(help, &QPushButton::clicked, this, [this] { ShowHelp(maintenanceHelpContext(m_tab)); });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : { ok, del, close, help })
        buttons->addWidget(button);
    if (m_tab == TabAccounts) {
        m_ui.cmdPick = named<QPushButton>(this, ui::cmdPick, QStringLiteral("Pick List"));
        buttons->addWidget(m_ui.cmdPick);
    } else if (m_tab == TabFixedAssets) {
        del->setEnabled(false);
        m_ui.cmdCalendar = named<QToolButton>(this, ui::cmdCalendar);
        m_ui.cmdCalendar->setToolTip(QStringLiteral("Calendar"));
        m_ui.cmdCalendar->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        m_ui.cmdCalendar->hide();
        m_ui.cmdList = named<QPushButton>(this, ui::cmdList, QStringLiteral("Chart of Accounts"));
        buttons->addWidget(m_ui.cmdCalendar);
        connect(m_ui.cmdCalendar, &QToolButton::clicked, this, [grid] {
            grid->setFocus();
            grid->dropDown();
        });
        buttons->addWidget(m_ui.cmdList);
    } else if (m_tab == TabEmployees) {
        del->setEnabled(false);
        m_ui.cmdPrCoa = named<QPushButton>(this, ui::cmdPrCoa, QStringLiteral("Chart of Accounts"));
        m_ui.cmdPrCoa->setEnabled(false);
        buttons->addWidget(m_ui.cmdPrCoa);
    }
    buttons->addStretch();

    auto* column = new QVBoxLayout;
    column->addWidget(heading);
    column->addWidget(grid, 1);
    column->addLayout(buttons);
    auto* pageLayout = new QHBoxLayout(this);
    pageLayout->addLayout(column, m_tab == TabEmployees ? 1 : 0);
    if (m_tab == TabAccounts) {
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
    }
    pageLayout->addStretch();
}

void MaintenancePage::layOutGrid(int departments)
{
    SpreadGrid* grid = m_ui.grid;
    const std::vector<ColumnSpec>& columns = columnsOf(m_tab);
    grid->setMaxColumns(static_cast<int>(columns.size()));
    grid->setMaxRows(2);
    for (int col = 1; col <= static_cast<int>(columns.size()); ++col) {
        const ColumnSpec& spec = columns[static_cast<std::size_t>(col - 1)];
        grid->setCellText(col, 0, QString::fromUtf8(spec.heading));
        if (spec.width > 0)
            grid->setColumnWidth(col, spec.width);
        grid->setColumnMaxLength(col, spec.stored);
    }
    if (m_tab >= TabFixedAssets) {
        // Room for two lines of the grid's font, whatever the screen's scaling.
        const double twoLines = (2 * QFontMetrics(grid->font()).lineSpacing() + 6) * 72.0 / grid->logicalDpiY();
        grid->setRowHeight(0, std::max(19.6, twoLines));
    }
    grid->setScrollBars(m_tab == TabEmployees, true);
    grid->setVisibleRows(VisibleGridRows);
    switch (m_tab) {
    case TabAccounts:
        grid->setColumnHidden(3, !(departments == 2 || departments == 3));
        break;
    case TabVendors:
    case TabCustomers:
        grid->setColumnHidden(2, true);
        break;
    case TabEmployees:
        grid->setColumnHidden(11, true);
        grid->setColumnHidden(12, true);
        break;
    default:
        break;
    }
    fitWidth();
}

int MaintenancePage::listColumn() const
{
    if (m_tab == TabFixedAssets)
        return AssetMethodColumn;
    if (m_tab == TabEmployees)
        return EmployeeMaritalColumn;
    return 0;
}

void MaintenancePage::fill(const CompanyData& company)
{
    const int tab = m_tab;
    SpreadGrid* grid = m_ui.grid;
    const std::vector<ColumnSpec>& columns = columnsOf(tab);
    const int columnCount = static_cast<int>(columns.size());
    const int count = maintenanceRecordCount(company, tab);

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
    else if (tab == TabEmployees)
        formatRows = count + 1;
    if (formatRows > 0) {
        for (int col = 1; col <= columnCount; ++col)
            grid->setCellFormat(
                GridRange::block(col, 1, col, formatRows), columns[static_cast<std::size_t>(col - 1)].format);
    }

    const int list = listColumn();
    for (int record = 1; record <= count; ++record) {
        const MaintenanceRow row = rowOfRecord(company, tab, record);
        const int shown = tab == TabVendors || tab == TabCustomers ? 1 : columnCount;
        for (int col = 1; col <= shown; ++col) {
            if (col != list)
                grid->setCellText(col, record, row.cell(col));
        }
        if (list > 0)
            grid->setListIndex(list, record, row.listIndex);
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
        grid->setBackColor(GridRange::block(1, row, bandColumns, row), maintenanceBandColor());
    if (count > 0 && tab != TabVendors && tab != TabCustomers)
        grid->setForeColor(GridRange::block(1, 1, 1, count), KeyColumnGrey);
    grid->setRedraw(true);
    fitWidth();
}

void MaintenancePage::fitWidth()
{
    SpreadGrid* grid = m_ui.grid;
    for (int col = 1; col <= grid->maxColumns(); ++col)
        grid->fitColumnToText(col);
    grid->autoSize();
    if (m_tab == TabEmployees)
        return;
    grid->setMaximumWidth(grid->sizeHint().width());
    m_ui.heading->setMaximumWidth(grid->sizeHint().width());
}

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
    m_ui.cmdOk->setText(storedRow ? maintenanceChangeCaption(m_tab) : maintenanceAddCaption(m_tab));
    m_ui.cmdDelete->setEnabled(storedRow);
}

void MaintenancePage::showAccessKeys(bool shown)
{
    m_ui.cmdDelete->setText(shown ? QStringLiteral("&Delete") : QStringLiteral("Delete"));
    m_ui.cmdCancel->setText(shown ? QStringLiteral("&Close") : QStringLiteral("Close"));
    m_ui.cmdHelp->setText(shown ? QStringLiteral("&Help") : QStringLiteral("Help"));
}

void MaintenancePage::placeCursor(int column, int row, bool editMode, bool onPageChange)
{
    SpreadGrid* grid = m_ui.grid;
    if ((m_tab != TabAccounts || !onPageChange) && grid->isVisible())
        grid->setFocus();
    grid->setActiveCell(column, std::clamp(row, 1, std::max(1, grid->maxRows())));
    if (editMode)
        grid->setEditMode(true);
}

void MaintenancePage::proposeAcquisitionDate(int row)
{
    SpreadGrid* grid = m_ui.grid;
    if (!trimBlanks(grid->cellText(3, row)).isEmpty())
        return;
    // With no asset on file there is no date to offer: the cell stays blank.
    const QString date = proposedAcquisitionDate(m_shell.company(), m_shell.run().DateSeparator);
    if (!date.isEmpty())
        grid->setCellText(3, row, date);
}

void MaintenancePage::leaveRecordCell(int column, int row, int newColumn, int newRow)
{
    SpreadGrid* grid = m_ui.grid;
    if (m_tab == TabEmployees) {
        // The social security cell entered keeps its colour, given back when it is left.
        if (column == 5 && m_savedCellColor)
            grid->setBackColor(GridRange::cell(5, row), *m_savedCellColor);
        if (newColumn == 5)
            m_savedCellColor = grid->backColor(5, newRow);
    }
    // The third cell of a banded row takes the band colour again as it is left.
    if (column == 3 && row >= 2 && row % 2 == 0 && grid->backColor(1, row) == maintenanceBandColor())
        grid->setBackColor(GridRange::cell(3, row), maintenanceBandColor());
    // The account button is for the account columns.
    if (m_tab == TabFixedAssets) {
        if (newColumn == 7 || newColumn == 8)
            m_ui.cmdList->setEnabled(true);
        else if ((column != 7 && column != 8) || newColumn == 6 || newColumn == 9)
            m_ui.cmdList->setEnabled(false);
    } else if (m_tab == TabEmployees) {
        if (newColumn == 8)
            m_ui.cmdPrCoa->setEnabled(true);
        else if (column != 8 || newColumn == 7 || newColumn == 9)
            m_ui.cmdPrCoa->setEnabled(false);
    }
}

void MaintenancePage::leaveChartCell(int column, int row, int newRow, bool& cancel)
{
    CompanyData& company = m_shell.company();
    SpreadGrid* grid = m_ui.grid;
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

void MaintenancePage::leavePartyCell(int row, int newRow, bool& cancel)
{
    CompanyData& company = m_shell.company();
    SpreadGrid* grid = m_ui.grid;
    const QString text = grid->cellText(1, row);
    if (newRow == -1 || !partyNameChanged(company, m_tab, row, text))
        return;
    if (m_shell.message(partyNameQuestion(m_tab), MsgIcon::Question, MsgButtons::OkCancel) != MsgAnswer::Ok) {
        grid->setCellText(1, row, storedPartyName(company, m_tab, row));
        return;
    }
    // Stored as the Change button stores it: the party's lines on its control
    // account take the new name, so its ledger still finds them.
    MaintenanceRow keyed;
    keyed.row = row;
    keyed.setCell(1, text);
    const RecordOutcome outcome = recordParty(company, m_shell.run(), m_tab, keyed);
    if (!outcome.message.isEmpty()) {
        m_shell.message(outcome.message, MsgIcon::Warning);
        cancel = true;
        return;
    }
    fill(m_shell.company());
}

} // namespace corvana
