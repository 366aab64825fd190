// What the vendor and customer kinds share.
#include "maintenance/kinds/PartyRules.h"

namespace corvana::kinds
{

void renameJournalLines(
    CompanyData& company, const QString& controllingAccount, const QString& oldName, const QString& newName)
{
    const QString account = trimBlanks(controllingAccount);
    const QString key = partyNameKey(oldName);
    // With no controlling account or a blank old name, nothing is renamed. Lines on other accounts
    // keep the old name even when it matches.
    if (account.isEmpty() || key.isEmpty())
        return;
    for (JournalLine& line : company.JournalLines) {
        if (line.AccountNumber.trimmed() == account && matchesPartyName(line.Name.view(), key))
            line.Name = newName;
    }
}

bool journalNamesParty(const CompanyData& company, const QString& name)
{
    // Unlike renameJournalLines, this ignores the account, so a line on any account counts.
    const QString key = partyNameKey(name);
    return company.JournalLines.find([&](const JournalLine& line) { return matchesPartyName(line.Name.view(), key); })
        > 0;
}

MaintenanceKind partyKind()
{
    // Holds the settings that vendor and customer grids share; partyKindOf fills in the rest from
    // each spec.
    MaintenanceKind kind;
    // A company that keeps only its payroll has no vendors or customers.
    kind.shownFor = [](const CompanySetup& setup) { return setup.PayrollOnly != 1; };
    kind.fillsWhenHidden = true;
    // The name and a hidden column.
    kind.hiddenColumns = { 2 };
    // The number of rows cleared is fixed at 125, whatever the number of parties.
    kind.clearedRows = [](int) { return 125; };
    kind.formattedRows = [](int count) { return count + 2; };
    kind.filledColumns = 1;
    // Only the spare row itself is editable as new entry, not the rows below it.
    kind.spareRowEdit = [](int row, int, int spareRow) { return row == spareRow; };
    // Tab records the new-entry row only when its name cell holds something other than blanks.
    kind.tabRecordsNewEntry = [](const MaintenanceRow& row) { return !isBlankCell(row.cell(1)); };
    return kind;
}

} // namespace corvana::kinds
