// What the Account Maintenance grids decide by themselves while cells are
// edited and left: the captions of a page's OK button, where an edit on the
// spare last row goes, the refusal of a key already on file, the acquisition
// date offered to a new asset, the date keys, the question before a changed
// row is left, and the names, titles and departments stored straight from
// the grid. The window raises the events; these rules answer them.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"
#include "maintenance/RecordingRules.h"

#include <QString>

namespace corvana
{

// The page's OK caption on the new-entry row and on a stored row.
QString maintenanceAddCaption(int tab);
QString maintenanceChangeCaption(int tab);

// Whether an edit event on `row` (mode 1 as editing starts, 0 as it ends)
// is one on the spare last row that goes to the new-entry row instead. The
// vendor and customer grids move any event of the spare row; the asset,
// employee and inventory grids any event of a row past the new-entry row;
// the chart grid only an edit that starts there.
bool editGoesToNewEntryRow(int tab, int row, int mode, int recordCount);

// The warning for a key keyed on the new-entry row (a row past the stored
// records) that a stored asset, employee or stock item already has; empty
// when the key is new, blank, or the row holds a stored record. Asset
// numbers compare as trimmed texts, employee numbers by value (7 and 007 are
// one employee), stock numbers without regard to case.
QString duplicateKeyMessage(const CompanyData& company, int tab, int row, const QString& keyText);

// The acquisition date offered to a blank date cell of the asset grid: the
// latest date of the stored assets (a two-digit year below 75 is 20yy), the
// first such asset winning, written with the separator. Empty when no asset
// is on file.
QString proposedAcquisitionDate(const CompanyData& company, const QString& separator);

// A date key in the asset grid's date column: "+" or "=" one day forward,
// "-" one day back. False (the date unchanged) for any other key.
bool stepAcquisitionDate(QString& date, int keyAscii, const QString& separator);

// Whether leaving `row` of the grid of page `tab` for newRow asks "Record
// changes?" (the asset, employee and inventory grids): the row left holds
// the unrecorded change and the cursor goes to another row of the grid. A
// row of another page's grid with the same number is no change: its
// question would record or drop the wrong record.
bool asksToRecordRow(const MaintenanceWindowState& state, int tab, int row, int newRow);

// Whether a new-entry row holds anything keyed (a cell not blank): the
// chart, vendor and customer grids track no changed row there, and closing
// offers such a row for recording. A fill leaves the row blank.
bool newEntryRowKeyed(const MaintenanceRow& row);

// What a cell of a grid row holds before the student edits it, as the grid
// is filled: the value on file for a stored record, nothing on the
// new-entry row (its drop-down list on the entry a fill gives it). Escape
// puts it back over a value the OK command refused there.
QString cellOnFile(const CompanyData& company, int tab, int column, int row);

// Whether a grid row holds, but for the column given, nothing other than
// cellOnFile gives: amounts and whole numbers compare by value, the list by
// its entry, other cells as trimmed texts. Such a row is no change to record.
bool rowHoldsOnlyWhatIsOnFile(const CompanyData& company, int tab, const MaintenanceRow& shown, int exceptColumn);

// The chart's cells stored straight from the grid (defined with the chart's
// kind, maintenance/kinds/AccountKind.cpp).
// The chart grid's department cell: the warning when the department keyed
// is above the company's departments, empty otherwise.
QString departmentLimitMessage(const CompanyData& company, const QString& cellText);

// Whether the title (column 2) or department (column 3) of stored account
// `row` in the cell differs from the stored one, so that leaving it asks
// "Account modified.  Save change?". False for other columns and rows.
bool chartCellChanged(const CompanyData& company, int column, int row, const QString& cellText);
// Stores a title (column 2) or department (column 3, its first character)
// of stored account `row` as keyed in the grid; the company changes.
void saveChartCell(CompanyData& company, RunState& run, int column, int row, const QString& cellText);
// The stored text a chart cell goes back to (the number, title or department).
QString storedChartCell(const CompanyData& company, int column, int row);

// Whether the name of stored vendor (tab 1) or customer (tab 2) `row` in the
// cell differs from the stored one (trimmed; case counts).
bool partyNameChanged(const CompanyData& company, int tab, int row, const QString& cellText);
QString storedPartyName(const CompanyData& company, int tab, int row);
// The question asked before such a name is stored.
QString partyNameQuestion(int tab);

} // namespace corvana
