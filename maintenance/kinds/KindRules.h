// What the record kinds' rules share: the outcomes of recording (a refusal,
// a full table, a record stored), the order of a keyed table, the answers of
// a deletion check and the texts of a record's row.
#pragma once

#include "data/CompanyData.h"
#include "maintenance/MaintenanceKind.h"

#include <QString>

namespace corvana::kinds
{

// The width of a record's text field, which no cell of its column exceeds.
template <typename Field> constexpr int widthOf = Field::Width;

// A refusal that sends the cursor to a cell in edit mode.
RecordOutcome refusal(const QString& message, int column, int row);
// A full table: the warning, the arrow pointer, and the cursor where it stood.
RecordOutcome tableFull(const QString& message, const MaintenanceRow& in);
// Stored: the grid is filled again and the cursor waits on the new-entry row.
RecordOutcome stored(bool added, int newEntryRow);

bool isBlankCell(const QString& text);

// Where a key goes in a table kept in key order: the first record whose key
// is not below it (a change when it is equal), or after the last one.
// compareAt(i) compares record i's key with the keyed one (<0, 0, >0).
struct Placement {
    int position = 1;
    bool isNew = true;
};

template <typename Compare> Placement placeInOrder(int count, Compare compareAt)
{
    if (count <= 0)
        return { 1, true };
    if (compareAt(count) < 0)
        return { count + 1, true };
    for (int i = 1; i <= count; ++i) {
        const int c = compareAt(i);
        if (c > 0)
            return { i, true };
        if (c == 0)
            return { i, false };
    }
    return { count + 1, true };
}

int compareText(const QString& stored, const QString& keyed);
int compareNumber(double stored, double keyed);

DeleteCheck refuseDeletion(const QString& message);
// "Delete <name>?"
DeleteCheck confirmDeletion(const QString& name);
// Whether a journal line names the account (numbers compared trimmed).
bool journalNamesAccount(const CompanyData& company, const QString& number);

// An amount as a cell shows it; the employees' pay columns stay empty for an
// amount that is not above zero.
QString amountText(Money amount);
QString positiveAmountText(Money amount);

// A row for record `record`, its cells still empty.
MaintenanceRow recordRow(int record);

} // namespace corvana::kinds
