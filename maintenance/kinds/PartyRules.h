// What the vendor and customer kinds share: a party is a name in a table kept
// in name order, its Code staying with its place; a renamed party's journal
// lines on its controlling account take the new name.
#pragma once

#include "data/Lookups.h"
#include "data/Money.h"
#include "maintenance/kinds/KindRules.h"

namespace corvana::kinds
{

struct PartyTexts {
    QString blankName;
    QString onFile;
    QString full;
    QString balance; // Delete refused: the party has a balance
    QString activity; // Delete refused: a journal line names it
    QString nameQuestion; // asked before a name changed in the grid is stored
};

template <typename Table> bool nameTaken(const Table& parties, const QString& name, int except)
{
    const QString key = partyNameKey(name);
    for (int i = 1; i <= parties.count(); ++i) {
        if (i != except && matchesPartyName(parties[i].Name.view(), key))
            return true;
    }
    return false;
}

// Renames the journal lines on the party's controlling account that carry
// the old name (in any case). A blank old name names no one: lines without a
// party keep their blank.
void renameJournalLines(
    CompanyData& company, const QString& controllingAccount, const QString& oldName, const QString& newName);

// Any journal line naming the party, whatever its account: a vendor and a
// customer of the same name hold each other's lines.
bool journalNamesParty(const CompanyData& company, const QString& name);

// The OK command on a party's row. controlling is the required account the
// party's journal lines are on; sortParties puts the table in name order.
template <typename Table>
RecordOutcome recordParty(CompanyData& company, RunState& run, Table& parties, const PartyTexts& texts, int controlling,
    void (*sortParties)(CompanyData&), const MaintenanceRow& in)
{
    const int count = parties.count();
    const int row = in.row;
    const QString name = trimBlanks(in.cell(1));
    // A refusal keeps the cursor in the row keyed (a stored party's, or the
    // new-entry row), so that the screen shows what was refused and Escape
    // there puts back the name on file.
    const bool storedRow = row >= 1 && row <= count;
    auto inItsRow = [&](RecordOutcome o) {
        o.column = 1;
        o.row = storedRow ? row : count + 1;
        return o;
    };

    if (name.isEmpty())
        return inItsRow(refusal(texts.blankName, 1, 0));
    if (storedRow) {
        if (nameTaken(parties, name, row))
            return inItsRow(refusal(texts.onFile, 1, 0));
        run.JournalReload = Yes;
        // The windows holding work typed with the old name follow it.
        notePartyRename(run.PartyRenames, controlling == RaAccountsPayable ? PartyKind::Vendor : PartyKind::Customer,
            parties[row].Name.str(), name);
        renameJournalLines(company, company.Setup.RequiredAccounts[controlling], parties[row].Name.str(), name);
        parties[row].Name = name;
        sortParties(company);
        run.DataChanged = Yes;
        return stored(false, parties.count() + 1);
    }
    if (nameTaken(parties, name, 0))
        return inItsRow(refusal(texts.onFile, 1, 0));
    if (parties.isFull()) {
        RecordOutcome o = inItsRow(refusal(texts.full, 1, 0));
        o.resetPointer = true;
        return o;
    }
    // The new last party keeps the code of its place, as codes stay with places.
    parties.setCount(count + 1);
    parties.last().Balance = Money();
    parties.last().BeginningBalance = Money();
    parties.last().Name = name;
    sortParties(company);
    run.DataChanged = Yes;
    return stored(true, parties.count() + 1);
}

template <typename Party>
DeleteCheck checkPartyDeletion(const CompanyData& company, const Party& party, const PartyTexts& texts)
{
    if (!party.Balance.isZero())
        return refuseDeletion(texts.balance);
    if (journalNamesParty(company, party.Name.str()))
        return refuseDeletion(texts.activity);
    return confirmDeletion(party.Name.trimmed());
}

// Vendors and customers keep their codes in place: only the name and the
// balances move up.
template <typename Table> void closePartySlot(Table& parties, int row)
{
    for (int i = row; i < parties.count(); ++i) {
        parties[i].Name = parties[i + 1].Name;
        parties[i].Balance = parties[i + 1].Balance;
        parties[i].BeginningBalance = parties[i + 1].BeginningBalance;
    }
    parties.setCount(parties.count() - 1);
}

template <typename Table> MaintenanceRow partyRow(const Table& parties, int record)
{
    MaintenanceRow r = recordRow(record);
    r.setCell(1, parties[record].Name.trimmed());
    return r;
}

// The stored name of party `row` (empty for a row without one), and whether
// the cell's text (trimmed; case counts) differs from it.
template <typename Table> QString storedPartyName(const Table& parties, int row)
{
    return row >= 1 && row <= parties.count() ? parties[row].Name.trimmed() : QString();
}
template <typename Table> bool partyNameChanged(const Table& parties, int row, const QString& cellText)
{
    return row >= 1 && row <= parties.count() && trimBlanks(cellText) != storedPartyName(parties, row);
}

// Stores a name changed in the grid as the Change button stores it: the
// party's lines on its control account take the new name, so its ledger
// still finds them.
template <typename Table>
QString savePartyName(CompanyData& company, RunState& run, Table& parties, const PartyTexts& texts, int controlling,
    void (*sortParties)(CompanyData&), int row, const QString& text)
{
    MaintenanceRow keyed;
    keyed.row = row;
    keyed.setCell(1, text);
    return recordParty(company, run, parties, texts, controlling, sortParties, keyed).message;
}

// What the vendor and customer grids have in common.
MaintenanceKind partyKind();

// What one party kind has of its own.
struct PartySpec {
    int index = 0;
    int helpContext = 0;
    const char* caption = "";
    const char* heading = "";
    QLatin1String gridName {};
    QString headingName {};
    const char* addCaption = "";
    const char* changeCaption = "";
    const char* nameHeading = "";
    int nameStored = 0; // the width of the stored name
    int (*bandedRows)(int count) = nullptr;
    bool marksChangedRows = false;
    bool closeEndsEdit = false;
    int capacity = 0;
    // The required account the party's journal lines are on, and the sort
    // that puts the table in name order.
    int controlling = 0;
    void (*sortParties)(CompanyData&) = nullptr;
    QString blankRowWarning {};
    PartyTexts texts {};
};

// The kind of the parties of company.*Table, as spec() describes them.
template <auto Table, const PartySpec& (*spec)()> const MaintenanceKind& partyKindOf()
{
    static const InPlaceEditing inPlace {
        .column = 1,
        .changed = [](const CompanyData& company, int, int row,
                       const QString& text) { return partyNameChanged(company.*Table, row, text); },
        .stored = [](const CompanyData& company, int, int row) { return storedPartyName(company.*Table, row); },
        .question = spec().texts.nameQuestion,
        .save =
            [](CompanyData& company, RunState& run, int, int row, const QString& text) {
                const PartySpec& s = spec();
                return savePartyName(company, run, company.*Table, s.texts, s.controlling, s.sortParties, row, text);
            },
        .refill = true,
    };
    static const MaintenanceKind kind = [] {
        const PartySpec& s = spec();
        MaintenanceKind k = partyKind();
        k.index = s.index;
        k.helpContext = s.helpContext;
        k.caption = s.caption;
        k.heading = s.heading;
        k.gridName = s.gridName;
        k.headingName = s.headingName;
        k.addCaption = s.addCaption;
        k.changeCaption = s.changeCaption;
        k.columns = {
            { .heading = s.nameHeading, .width = 26, .maxLength = 25, .stored = s.nameStored },
            { .heading = "" },
        };
        k.bandedRows = s.bandedRows;
        k.inPlace = &inPlace;
        k.marksChangedRows = s.marksChangedRows;
        k.closeEndsEdit = s.closeEndsEdit;
        k.count = [](const CompanyData& company) { return (company.*Table).count(); };
        k.capacity = s.capacity;
        k.rowOf = [](const CompanyData& company, int record) { return partyRow(company.*Table, record); };
        k.record = [](CompanyData& company, RunState& run, MaintenanceWindowState&, const MaintenanceRow& row) {
            const PartySpec& s = spec();
            return recordParty(company, run, company.*Table, s.texts, s.controlling, s.sortParties, row);
        };
        k.blankRowWarning = s.blankRowWarning;
        k.checkDeletion = [](const CompanyData& company, int row) {
            return checkPartyDeletion(company, (company.*Table)[row], spec().texts);
        };
        k.remove = [](CompanyData& company, int row) { closePartySlot(company.*Table, row); };
        k.nameTaken = [](const CompanyData& company, const QString& name, int except) {
            return nameTaken(company.*Table, name, except);
        };
        k.onFileMessage = s.texts.onFile;
        return k;
    }();
    return kind;
}

} // namespace corvana::kinds
