// One record kind of the Account Maintenance window (the chart of accounts,
// vendors, customers, plant assets, employees, inventory items) as one value:
// its page's captions and grid columns, how a record becomes a grid row and
// a row a record, when a record may be deleted and how it goes, and the small
// ways its grid behaves as cells are edited and left. Each kind is one file of
// maintenance/kinds/; the page and the window take a kind and ask it, never
// the number of its tab.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"
#include "maintenance/DeletingRules.h"
#include "maintenance/RecordingRules.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <vector>

namespace corvana
{

// What the cells of a column take.
enum class MaintenanceCells { Text, Date, Amount, Whole, Masked, List };

// One grid column.
struct MaintenanceColumn {
    const char* heading = ""; // two lines split by a line feed
    double width = 0; // in characters; 0 keeps the grid's default
    MaintenanceCells cells = MaintenanceCells::Text;
    int maxLength = 0; // Text: the characters typed, 0 for no limit
    qint64 minimum = 0; // Amount: in cents (two places); Whole: the value
    qint64 maximum = 0;
    bool centred = false; // otherwise aligned as the cells' kind aligns
    QString mask {}; // Masked: "9" for a digit
    QStringList items {}; // List: the drop-down list
    int stored = 0; // the width of the field behind a text column: no cell takes more
    QString refusal {}; // Date, Masked: what a cell says of a text it refuses (empty: the grid's words)
};

// A stored record's cells that are stored straight from the grid as they
// are left (the chart's title and department, a vendor's or customer's name).
struct InPlaceEditing {
    // The one column edited in place (0: the column left).
    int column = 0;
    // The warning for a text the cell refuses whatever the row; empty when none.
    QString (*refusal)(const CompanyData& company, int column, const QString& text) = nullptr;
    // A column whose change is asked about only as its row is left.
    int rowColumn = 0;
    bool (*changed)(const CompanyData& company, int column, int row, const QString& text) = nullptr;
    QString (*stored)(const CompanyData& company, int column, int row) = nullptr;
    // Asked (OK or Cancel, Escape answering Cancel) before a changed cell is stored.
    QString question {};
    // Stores the cell: the warning of a refusal, empty when it is stored.
    QString (*save)(CompanyData& company, RunState& run, int column, int row, const QString& text) = nullptr;
    // The grid is filled again after a cell is stored.
    bool refill = false;
};

// What the window remembers of the cells edited (MaintenanceWindowState's
// EditRow and EditCol).
enum class EditTracking {
    None,
    EveryEdit, // the row and column of every edit, the spare row's too
    LastRecordRow, // the row of an edit of a record or the new entry; OK records that row
};

struct MaintenanceKind {
    int index = 0; // its tab, in the order of MaintenanceTab
    int helpContext = 0;

    // ---- the page
    const char* caption = ""; // the tab's
    const char* heading = "";
    QLatin1String gridName {};
    QString headingName {};
    // The heading's text in white (else in the window's base colour).
    bool headingInWhite = false;
    // The OK button's caption on the new-entry row and on a stored row.
    const char* addCaption = "";
    const char* changeCaption = "";
    // The page opens on its first button, its last records in sight.
    bool opensOnButton = false;
    // The sample chart's pick list beside the grid.
    bool samplePickList = false;
    // Whether a company shows the page (none: every company does); a page
    // not shown has its tab hidden.
    bool (*shownFor)(const CompanySetup& setup) = nullptr;
    // The grid is filled as the window opens even while its page is hidden.
    bool fillsWhenHidden = false;

    // ---- the grid
    std::vector<MaintenanceColumn> columns {};
    std::vector<int> hiddenColumns {};
    // Shown only for a company of two or three departments (0 for none).
    int departmentColumn = 0;
    // The column of the drop-down list (0 for none) and the entry the
    // new-entry row shows (-1 for none).
    int listColumn = 0;
    int newEntryListIndex = -1;
    // The headings take two lines.
    bool twoLineHeadings = false;
    // The grid scrolls sideways and follows the window's width.
    bool followsWindowWidth = false;
    // Rows a fill clears, and those that take the columns' cell kinds.
    int (*clearedRows)(int count) = nullptr;
    int (*formattedRows)(int count) = nullptr;
    // The last row banded (the even rows from 2 on).
    int (*bandedRows)(int count) = nullptr;
    // The columns a fill writes and bands (0: all).
    int filledColumns = 0;
    // The key (column 1) of a stored record is keyed only when it is added,
    // and shows in grey.
    bool keyFixed = false;
    // The date column (0 for none): its calendar button, the date offered to
    // a new asset, and the keys that step it.
    int dateColumn = 0;
    // A cell that keeps the colour it had when entered (0 for none).
    int keptColorColumn = 0;

    // ---- the Chart of Accounts button, for the account columns (none: no
    // button); the row it writes into is marked changed, an account chosen
    // or not, so that leaving the row offers to record it
    std::vector<int> accountColumns {};
    QLatin1String accountButtonName {};
    bool accountButtonStartsOn = false;
    // It turns on as an account cell's edit starts, not only as the cell is entered.
    bool accountButtonOnEdit = false;

    // ---- the grid's events
    // Whether an edit event on row (mode 1 as editing starts, 0 as it ends)
    // belongs to the new-entry row instead (spareRow: the row after it).
    bool (*spareRowEdit)(int row, int mode, int spareRow) = nullptr;
    // The spare row is never entered: an edit starting there moves the
    // cursor only, leaving a cell for it is refused.
    bool spareRowClosed = false;
    // Tab out of the new-entry row's last cell shown records the row as
    // Enter does when it holds what this asks for (the chart: a number and a
    // title; vendors and customers: a name), and goes on to the next
    // new-entry row; a row without it stays, nothing said. None: Tab moves
    // on as the other moves do (the grids that ask "Record changes?" as a
    // row is left).
    bool (*tabRecordsNewEntry)(const MaintenanceRow& row) = nullptr;
    // Stored cells edited in place; none: rows are recorded by OK or the
    // "Record changes?" question.
    const InPlaceEditing* inPlace = nullptr;
    // A change of a cell marks its row changed.
    bool marksChangedRows = false;
    EditTracking editTracking = EditTracking::None;
    // A key already on file is refused before an edit of the spare row moves,
    // and stays in its cell (otherwise it is emptied).
    bool keyCheckedFirst = false;
    // A fill forgets the changed row.
    bool fillDropsChange = false;
    // Close ends the grid's edit first.
    bool closeEndsEdit = false;
    // Delete is off as the page is entered; also when the page is made.
    bool deleteOffOnEntry = false;
    bool deleteStartsOff = false;

    // ---- the table
    int (*count)(const CompanyData& company) = nullptr;
    int capacity = 0;
    // The row of a stored record (1 to count).
    MaintenanceRow (*rowOf)(const CompanyData& company, int record) = nullptr;
    // The OK command on a row.
    RecordOutcome (*record)(
        CompanyData& company, RunState& run, MaintenanceWindowState& state, const MaintenanceRow& row)
        = nullptr;
    // The refusal of Delete on a row without a record or with a blank key
    // cell; empty: such a row answers nothing.
    QString blankRowWarning {};
    // Whether stored record `row` may go: a refusal or the question.
    DeleteCheck (*checkDeletion)(const CompanyData& company, int row) = nullptr;
    // Removes stored record `row`.
    void (*remove)(CompanyData& company, int row) = nullptr;
    // The warning for a new record's key already on file (none: keys are not checked).
    QString (*duplicateKey)(const CompanyData& company, const QString& key) = nullptr;
    // Whether another record than `except` has the name, and the warning for it.
    bool (*nameTaken)(const CompanyData& company, const QString& name, int except) = nullptr;
    QString onFileMessage {};
};

// The kind of a tab (0 to 5); a tab outside them is taken as the chart's.
const MaintenanceKind& maintenanceKind(int tab);
// Whether the tab is one of the six.
bool isMaintenanceTab(int tab);

// The six kinds, each from its own file of maintenance/kinds/.
const MaintenanceKind& accountKind();
const MaintenanceKind& vendorKind();
const MaintenanceKind& customerKind();
const MaintenanceKind& assetKind();
const MaintenanceKind& employeeKind();
const MaintenanceKind& inventoryKind();

} // namespace corvana
