// The pieces the record kinds' rules share.
#include "maintenance/kinds/KindRules.h"

#include "data/Money.h"

namespace corvana::kinds
{

// Only the message, column and row are set; every other field keeps its default, so the outcome is
// not recorded.
RecordOutcome refusal(const QString& message, int column, int row)
{
    RecordOutcome o;
    o.message = message;
    o.column = column;
    o.row = row;
    return o;
}

// The cursor stays on the cell that was active (activeColumn, activeRow) rather than the cell that
// failed. Edit mode is kept and the pointer is reset.
RecordOutcome tableFull(const QString& message, const MaintenanceRow& in)
{
    RecordOutcome o = refusal(message, in.activeColumn, in.activeRow);
    o.keepEditMode = true;
    o.resetPointer = true;
    return o;
}

// Asks for the grid to be filled again and puts the cursor in column 1 of newEntryRow.
RecordOutcome stored(bool added, int newEntryRow)
{
    RecordOutcome o;
    o.recorded = true;
    o.added = added;
    o.refill = true;
    o.column = 1;
    o.row = newEntryRow;
    return o;
}

bool isBlankCell(const QString& text)
{
    return trimBlanks(text).isEmpty();
}

int compareText(const QString& stored, const QString& keyed)
{
    const int c = QString::compare(stored, keyed, Qt::CaseSensitive);
    // Reduces QString::compare's result of any size to -1, 0 or 1. For example, 7 becomes 1.
    return (c > 0) - (c < 0);
}

int compareNumber(double stored, double keyed)
{
    // When either value is NaN, both tests are false, so the pair counts as equal (0).
    return (stored > keyed) - (stored < keyed);
}

DeleteCheck refuseDeletion(const QString& message)
{
    return { message, QString() };
}

DeleteCheck confirmDeletion(const QString& name)
{
    return { QString(), QStringLiteral("Delete ") + name + QLatin1Char('?') };
}

bool journalNamesAccount(const CompanyData& company, const QString& number)
{
    const QString key = trimBlanks(number);
    // find gives a position above zero when a line matches. The stored account number is trimmed
    // before it is compared with the trimmed key.
    return company.JournalLines.find([&](const JournalLine& line) { return line.AccountNumber.trimmed() == key; }) > 0;
}

QString amountText(Money amount)
{
    return amount.toPlainString();
}

QString positiveAmountText(Money amount)
{
    // Zero and negative amounts give an empty string.
    return amount > Money() ? amount.toPlainString() : QString();
}

// Both row and activeRow start at `record`, so a refusal built from this row points back to the
// same record.
MaintenanceRow recordRow(int record)
{
    MaintenanceRow r;
    r.row = record;
    r.activeRow = record;
    return r;
}

} // namespace corvana::kinds
