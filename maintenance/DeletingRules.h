// Deleting a record on a tab of the Account Maintenance window: what stops
// it, the question that confirms it, and the removal itself.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

#include <QString>

namespace corvana
{

struct DeleteCheck {
    QString refusal; // a warning that ends the command; empty when the record may go
    QString question; // "Delete <name>?", asked when there is no refusal
};

// Checks record `row` of the tab (0 to 5). keyCellText is the text of the
// row's first cell: a blank one on the account, vendor and customer tabs
// means no record was chosen. A row that holds no stored record is refused
// like a blank one on those tabs and answers nothing on the others.
DeleteCheck checkDeletion(const CompanyData& company, int tab, int row, const QString& keyCellText);

// Removes record `row`: the later records move up one place (a vendor's or
// customer's Code stays with its place), the count drops by one and
// DataChanged is set. Nothing else changes: references to the record
// elsewhere keep their values. False when the row holds no record.
bool deleteRecord(CompanyData& company, RunState& run, int tab, int row);

} // namespace corvana
