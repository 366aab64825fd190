// The maintenance grids' own rules while cells are edited and left.
#include "maintenance/GridEditing.h"

#include "data/Dates.h"
#include "data/Lookups.h"
#include "data/Money.h"
#include "maintenance/MaintenanceKind.h"
#include "maintenance/MaintenanceRows.h"

#include <algorithm>
#include <array>

namespace corvana
{

// Captions are kept on the kind as Latin-1 texts; a tab outside 0 to 5 gets the chart's caption,
// since maintenanceKind falls back to tab 0.
QString maintenanceAddCaption(int tab)
{
    return QString::fromLatin1(maintenanceKind(tab).addCaption);
}

QString maintenanceChangeCaption(int tab)
{
    return QString::fromLatin1(maintenanceKind(tab).changeCaption);
}

bool editGoesToNewEntryRow(int tab, int row, int mode, int recordCount)
{
    // Rows 1 to recordCount hold records, recordCount + 1 is the new-entry row and recordCount + 2
    // the spare row: with 4 records the new-entry row is 5 and the spare row 6.
    return maintenanceKind(tab).spareRowEdit(row, mode, recordCount + 2);
}

QString duplicateKeyMessage(const CompanyData& company, int tab, int row, const QString& keyText)
{
    const QString text = trimBlanks(keyText);
    // Only rows past the stored records are checked: with 3 records row 3 answers nothing and row
    // 4 is checked. A key of blanks only, and a kind without a duplicateKey check, also answer
    // nothing.
    if (!isMaintenanceTab(tab) || row <= maintenanceRecordCount(company, tab) || text.isEmpty())
        return {};
    const MaintenanceKind& kind = maintenanceKind(tab);
    return kind.duplicateKey ? kind.duplicateKey(company, text) : QString();
}

QString proposedAcquisitionDate(const CompanyData& company, const QString& separator)
{
    // The key is yyyymmdd text, so comparing texts orders the dates; "03/15/74" gives "20740315"
    // and "12/01/99" gives "19991201", so the first is later.
    QString bestKey;
    QString best;
    for (const FixedAsset& asset : company.FixedAssets) {
        // The parts by position, as the date cell writes them.
        const QString date = asset.DateAcquired.str();
        if (trimBlanks(date).isEmpty())
            continue;
        // The parts are taken at fixed places 0, 3 and 6, whatever separator the stored text uses;
        // the answer is rebuilt with the separator given.
        const QString mm = date.mid(0, 2);
        const QString dd = date.mid(3, 2);
        const QString yy = date.mid(6, 2);
        const QString key = (yy < QLatin1String("75") ? QStringLiteral("20") : QStringLiteral("19")) + yy + mm + dd;
        // A strict greater-than keeps the first asset among those of equal date.
        if (best.isEmpty() || key > bestKey) {
            bestKey = key;
            best = mm + separator + dd + separator + yy;
        }
    }
    return best;
}

bool stepAcquisitionDate(QString& date, int keyAscii, const QString& separator)
{
    // True tells the caller the key was a date key, whatever the date helpers then make of the
    // text.
    if (keyAscii == '+' || keyAscii == '=')
        IncrementDate(date, separator);
    else if (keyAscii == '-')
        DecrementDate(date, separator);
    else
        return false;
    return true;
}

bool asksToRecordRow(const MaintenanceWindowState& state, int tab, int row, int newRow)
{
    // A newRow of -1 is not a move to another row, and row 0 never holds a change, so neither
    // asks.
    return tab == state.ChangedTab && row >= 1 && row == state.ChangedRow && newRow != row && newRow != -1;
}

bool newEntryRowKeyed(const MaintenanceRow& row)
{
    // A cell holding only blanks counts as empty, so a row of spaces is not keyed.
    return std::ranges::any_of(row.cells, [](const QString& cell) { return !trimBlanks(cell).isEmpty(); });
}

namespace
{

// A row as the grid is filled: a stored record's, or the empty new-entry row.
MaintenanceRow rowOnFile(const CompanyData& company, const MaintenanceKind& kind, int row)
{
    // Rows past the count, the spare row included, get an empty row carrying the kind's new-entry
    // list index.
    if (row >= 1 && row <= kind.count(company))
        return kind.rowOf(company, row);
    MaintenanceRow empty;
    empty.row = row;
    empty.listIndex = kind.newEntryListIndex;
    return empty;
}

QString listEntry(const MaintenanceKind& kind, int index)
{
    // listColumn counts from 1; value() answers an empty text for -1 or an index beyond the items.
    return kind.columns[static_cast<std::size_t>(kind.listColumn - 1)].items.value(index);
}

} // namespace

QString cellOnFile(const CompanyData& company, int tab, int column, int row)
{
    if (!isMaintenanceTab(tab))
        return {};
    const MaintenanceKind& kind = maintenanceKind(tab);
    const MaintenanceRow onFile = rowOnFile(company, kind, row);
    // The list column answers the entry's text, as the row keeps only the entry's index.
    return column == kind.listColumn ? listEntry(kind, onFile.listIndex) : onFile.cell(column);
}

bool rowHoldsOnlyWhatIsOnFile(const CompanyData& company, int tab, const MaintenanceRow& shown, int exceptColumn)
{
    if (!isMaintenanceTab(tab))
        return false;
    const MaintenanceKind& kind = maintenanceKind(tab);
    const MaintenanceRow onFile = rowOnFile(company, kind, shown.row);
    // A filledColumns of 0 compares every column.
    const int columns = kind.filledColumns > 0 ? kind.filledColumns : static_cast<int>(kind.columns.size());
    for (int column = 1; column <= columns; ++column) {
        if (column == exceptColumn)
            continue;
        const QString& now = shown.cell(column);
        const QString& stored = onFile.cell(column);
        bool same = true;
        // Amounts and whole numbers compare their parsed values, so different spellings of one
        // value match.
        switch (kind.columns[static_cast<std::size_t>(column - 1)].cells) {
        case MaintenanceCells::Amount:
            same = MoneyFromText(now) == MoneyFromText(stored);
            break;
        case MaintenanceCells::Whole:
            same = cellNumber(now) == cellNumber(stored);
            break;
        case MaintenanceCells::List:
            same = shown.listIndex == onFile.listIndex;
            break;
        case MaintenanceCells::Text:
        case MaintenanceCells::Date:
        case MaintenanceCells::Masked:
            same = trimBlanks(now) == trimBlanks(stored);
            break;
        }
        if (!same)
            return false;
    }
    return true;
}

// The party kinds (their records are names) edit the name in place.
QString storedPartyName(const CompanyData& company, int tab, int row)
{
    // nameTaken marks the party kinds, whose inPlace entry is read here; column 1 holds the name.
    if (!isMaintenanceTab(tab) || !maintenanceKind(tab).nameTaken)
        return {};
    return maintenanceKind(tab).inPlace->stored(company, 1, row);
}

bool partyNameChanged(const CompanyData& company, int tab, int row, const QString& cellText)
{
    if (!isMaintenanceTab(tab) || !maintenanceKind(tab).nameTaken)
        return false;
    return maintenanceKind(tab).inPlace->changed(company, 1, row, cellText);
}

QString partyNameQuestion(int tab)
{
    if (!isMaintenanceTab(tab) || !maintenanceKind(tab).nameTaken)
        return {};
    return maintenanceKind(tab).inPlace->question;
}

} // namespace corvana
