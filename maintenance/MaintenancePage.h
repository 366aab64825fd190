// One page of the Account Maintenance window: the heading, the grid of one
// record kind (accounts, vendors, customers, plant assets, employees,
// inventory items) with its new-entry row, and the page's buttons. The page
// is built from its kind (MaintenanceKind): its columns, its extra buttons
// (the sample chart's pick list, the calendar, the Chart of Accounts button)
// and the ways its grid behaves. A page stores what is edited in place (a
// chart cell, a party's name) and keeps its grid's colours; recording rows,
// deleting and the question on closing stay with the window, which keeps
// the state the pages share and asks the page, never its controls.
#pragma once

#include "maintenance/MaintenanceKind.h"
#include "platform/WindowPage.h"

#include <QColor>
#include <functional>
#include <optional>

class QAbstractButton;
class QGroupBox;
class QHBoxLayout;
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

class MaintenancePage : public WindowPage
{
    Q_OBJECT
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

    MaintenancePage(const MaintenanceKind& kind, Shell& shell, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }
    const MaintenanceKind& kind() const { return m_kind; }
    int tab() const { return m_kind.index; }

    // The grid's columns, headings and widths; the chart's department column
    // shows only for a company of two or three departments.
    void layOutGrid(int departments);
    // Rebuilds the grid from its table (nothing in the company changes).
    void fill(const CompanyData& company);
    // Every column as wide as its heading and texts need; the grid and its
    // heading as wide as the columns (a grid that follows the window's width
    // keeps its own).
    void fitWidth();
    // The grid's width as laid out, and the least width of a grid that
    // follows the window.
    int gridWidth() const;
    void setLeastGridWidth(int width);
    // The column of the page's drop-down list (0 for none).
    int listColumn() const { return m_kind.listColumn; }
    // The cells of one grid row, with the grid's cursor.
    MaintenanceRow readRow(int row) const;
    // The OK caption for a row (add on the new-entry row, change on a stored
    // one) and Delete enabled on stored rows only.
    void showRowState(bool storedRow);
    // Only the page shown answers its buttons' access keys.
    void showAccessKeys(bool shown);
    // The OK button drawn as the window's default one.
    void setOkDefault(bool on);
    // The page becomes current: the buttons and cursor as it opens, the
    // cursor on the new-entry row after `count` records. Coming back to the
    // page the student chose, the cursor leaves the row it was left in as a
    // click on the new-entry row would (a change there asked about first).
    void enter(int count, bool chosenByStudent);
    // The cursor on a cell of the grid, the grid taking the focus; on a change
    // of page the chart page leaves the focus on its first button
    // (onPageChange), while after its Add Account the chart grid takes it as
    // every other grid does.
    void placeCursor(int column, int row, bool editMode, bool onPageChange = false);
    // The cursor to a cell: the grid takes the focus first when asked, and
    // the cell its edit mode. A program's move: the cell left is not asked
    // about (for filling the grid and going back to a refused cell).
    void moveTo(int column, int row, bool focus, bool editMode);
    // The cursor to a cell as a click there would take it, for a command
    // that moves it for the student (moveCursorAsUser): a changed row's
    // question, a refusal. False when the row's rules kept the cursor (the
    // grid then has the focus) or put it elsewhere themselves.
    bool moveAsUser(int column, int row, bool focus, bool editMode);
    // The cursor into a cell as the main window's command puts it there,
    // the grid taking the focus; the student's way when asked.
    void focusCell(int column, int row, bool asStudent);
    void takeFocus();

    // The grid's cursor and cells.
    int activeColumn() const;
    int activeRow() const;
    QString cellText(int column, int row) const;
    void setCellText(int column, int row, const QString& text);
    bool isEditing() const;
    // The cell holds a text it refused, kept as typed.
    bool holdsRefusedText(int column, int row) const;
    // Ends an edit of the grid (what is typed stays in its cell).
    void endEdit();
    // For OK: ends the edit as leaving its cell would; false when the cell
    // refuses what was typed (it says so and keeps it): nothing is recorded.
    bool commitEdit();
    // The text just committed in a cell is one the window refuses (a key on
    // file): sayWhy says so, now or once the press that took the focus is
    // over (SpreadGrid::refuseText), and the command that ended the edit
    // goes no further.
    void refuseCommittedText(int column, int row, std::function<void()> sayWhy);
    // The OK command refused the value in a cell (it said so): Escape there
    // puts back `earlier`.
    void refuseCommittedText(int column, int row, const QString& earlier);
    // Close: the grid leaves edit mode for good where its kind asks it.
    void endEditForClosing();
    // The window stayed open after all: the grid edits as it did before Close.
    void resumeEditing();

    // The calendar button beside the date column.
    void showCalendar(bool shown);
    // The Chart of Accounts button.
    void enableAccountButton(bool on);
    // An empty date cell takes the date proposed from the records on file.
    void proposeDate(int row);
    // Leaving a cell of a grid whose rows are recorded by OK: the colours
    // given back and the account button following the account columns.
    void leaveRecordCell(int column, int row, int newColumn, int newRow);
    // A stored cell edited in place (the chart's, a party's name), stored
    // straight from the grid as it is left; cancel keeps the cursor in a
    // refused cell. A newRow of 0 stands for another row, -1 for none.
    void leaveInPlaceCell(int column, int row, int newRow, bool& cancel);
    // Leaving the page's pick list: its buttons stop being the window's.
    void leavePickList();

    QAbstractButton* defaultButton() const override;
    QAbstractButton* cancelButton() const override;

signals:
    void okClicked();
    void deleteClicked();
    void closeClicked();
    // The Chart of Accounts button was used on row, an account taken or not.
    void accountPicked(int row);
    // The sample chart's list took the focus (its buttons are now the page's
    // default and cancel ones) or gave it back.
    void pickListEntered();
    void pickListLeft();
    // The grid's own events.
    void cellChanged(int column, int row);
    void editModeChanged(int column, int row, int mode);
    void leavingCell(int column, int row, int newColumn, int newRow, bool& cancel);
    void keyPressed(int& keyAscii);
    // Escape put back the value the cell held before a key the window refused.
    void changeWithdrawn(int column, int row);
    // The page is about to ask about the cell it stores in place on row.
    void askingAbout(int row);
    // Tab out of the last cell shown of the new-entry row of a grid whose
    // new-entry row Tab records (MaintenanceKind::tabRecordsNewEntry), the
    // edit still open there.
    void tabbedOutOfNewEntryRow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPickList(QHBoxLayout* buttons, QHBoxLayout* pageLayout);
    void openPickList();
    void takePickedLine();
    void closePickList();
    void pickAccount();
    bool isAccountColumn(int column) const;

    Shell& m_shell;
    const MaintenanceKind& m_kind;
    Controls m_ui;
    // The sample chart's list holds the focus.
    bool m_pickListActive = false;
    // The back colour of the employee grid's social security cell last entered.
    std::optional<QColor> m_savedCellColor;
};

} // namespace corvana
