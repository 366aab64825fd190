// One page of the Account Maintenance window: the heading, the grid of one
// record table (accounts, vendors, customers, plant assets, employees,
// inventory items) with its new-entry row, and the page's buttons. The six
// pages differ in their columns and a few extra buttons, so one class builds
// each from its table. A page stores what is edited in place (a chart cell, a
// party's name) and keeps its grid's colours; recording rows, deleting and
// the question on closing stay with the window, which keeps the state the
// pages share.
#pragma once

#include "maintenance/MaintenanceRows.h"
#include "platform/WindowPage.h"

#include <QColor>
#include <optional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace corvana
{

struct CompanyData;
class Shell;
class SpreadGrid;

// The colour of the grids' even rows.
QColor maintenanceBandColor();
int maintenanceHelpContext(int tab);
// The page's tab caption.
QString maintenancePageCaption(int tab);

class MaintenancePage : public WindowPage
{
public:
    struct Controls {
        QLabel* heading = nullptr; // lblcoa, lblVendor, lblCustomer, lblHead_0 to _2
        SpreadGrid* grid = nullptr;
        QPushButton* cmdOk = nullptr;
        QPushButton* cmdDelete = nullptr;
        QPushButton* cmdCancel = nullptr;
        QPushButton* cmdHelp = nullptr;
        // The chart page: the sample chart and its pick list.
        QPushButton* cmdPick = nullptr;
        QGroupBox* frPicklist = nullptr;
        QListWidget* lstPickList = nullptr;
        QPushButton* cmdPickOk = nullptr;
        QPushButton* cmdPickClose = nullptr;
        QPushButton* cmdPickHelp = nullptr;
        // The asset page: the date cell's calendar, an account into the grid.
        QToolButton* cmdCalendar = nullptr;
        QPushButton* cmdList = nullptr;
        // The employee page: an account into the grid.
        QPushButton* cmdPrCoa = nullptr;
    };

    MaintenancePage(int tab, Shell& shell, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }
    int tab() const { return m_tab; }

    // The grid's columns, headings and widths; the chart's department column
    // shows only for a company of two or three departments.
    void layOutGrid(int departments);
    // Rebuilds the grid from its table (nothing in the company changes).
    void fill(const CompanyData& company);
    // Every column as wide as its heading and texts need; the grid and its
    // heading as wide as the columns (the employee grid follows the window).
    void fitWidth();
    // The column of the page's drop-down list (0 for none).
    int listColumn() const;
    // The cells of one grid row, with the grid's cursor.
    MaintenanceRow readRow(int row) const;
    // The OK caption for a row (add on the new-entry row, change on a stored
    // one) and Delete enabled on stored rows only.
    void showRowState(bool storedRow);
    // Only the page shown answers its buttons' access keys.
    void showAccessKeys(bool shown);
    // The cursor on a cell of the grid, the grid taking the focus; on a change
    // of page the chart page leaves the focus on its first button
    // (onPageChange), while after its Add Account the chart grid takes it as
    // every other grid does.
    void placeCursor(int column, int row, bool editMode, bool onPageChange = false);

    // An empty acquisition date takes the one proposed from the assets on file.
    void proposeAcquisitionDate(int row);
    // Leaving a cell of the asset, employee or inventory grid: the colours
    // given back and the account button following the account columns.
    void leaveRecordCell(int column, int row, int newColumn, int newRow);
    // The chart's and the party grids' cells stored straight from the grid
    // as they are left; cancel keeps the cursor in a refused cell. A newRow
    // of 0 stands for another row.
    void leaveChartCell(int column, int row, int newRow, bool& cancel);
    void leavePartyCell(int row, int newRow, bool& cancel);

private:
    Shell& m_shell;
    int m_tab;
    Controls m_ui;
    // The back colour of the employee grid's social security cell last entered.
    std::optional<QColor> m_savedCellColor;
};

} // namespace corvana
