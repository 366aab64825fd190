// The six record tables of account maintenance as grid rows: which tab keeps
// which table (each one a MaintenanceKind), what a record's row shows, and the cell texts a row hands to
// the recording rules. Rows count from 1 like the records; the row after the
// last record is where a new one is keyed.
#pragma once

#include "data/CompanyData.h"

#include <QString>
#include <QStringView>
#include <array>

namespace corvana
{

enum MaintenanceTab : int {
    TabAccounts = 0,
    TabVendors = 1,
    TabCustomers = 2,
    TabFixedAssets = 3,
    TabEmployees = 4,
    TabInventory = 5
};
inline constexpr int MaintenanceTabCount = 6;

// The most columns of a grid (the employees').
inline constexpr int MaxMaintenanceColumns = 13;

// One grid row: the cell texts by column (1 to 13), the chosen entry of the
// row's drop-down list (-1 for none), and, when the window records it, where
// the cursor stood as the command began.
struct MaintenanceRow {
    int row = 0;
    std::array<QString, MaxMaintenanceColumns + 1> cells {};
    int listIndex = -1;
    int activeColumn = 1;
    int activeRow = 0;

    const QString& cell(int column) const { return cells[static_cast<std::size_t>(column)]; }
    void setCell(int column, const QString& text) { cells[static_cast<std::size_t>(column)] = text; }
};

// Columns of the tab's grid (0 for a tab outside 0 to 5).
int maintenanceColumnCount(int tab);
// Records held in the tab's table (0 for a tab outside 0 to 5).
int maintenanceRecordCount(const CompanyData& company, int tab);
// Records the tab's table can hold.
int maintenanceCapacity(int tab);

// What row `record` of the tab's grid shows: texts trimmed (the social
// security number as stored), numbers as plain decimal text, the employees'
// pay amounts only when above zero, the depreciation method or marital status
// as the list position.
MaintenanceRow rowOfRecord(const CompanyData& company, int tab, int record);

// The leading number of a cell text (0 when it has none), as the rules read
// numbers, and the same value as a whole number, halves to the even
// neighbour, kept inside the range of the books' whole numbers.
double cellNumber(QStringView text);
int cellWholeNumber(QStringView text);

} // namespace corvana
