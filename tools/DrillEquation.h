// The accounting-equation drill as plain code: the sign that turns an
// account's increase into a debit or a credit, the journal's transactions as
// rows of increases and decreases (one column per account), a row stored as a
// journal entry, and the equation boxes of one row.
#pragma once

#include "data/CompanyData.h"
#include "data/JournalStore.h"
#include "data/RunState.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace corvana
{

// The sign by which a class is increased: +1 by a debit, -1 by a credit.
inline constexpr std::array<int, ClassesUsed + 1> ClassSign { 0, +1, -1, -1, -1, +1, +1, -1, +1, +1 };

inline const QString EquationReference = QStringLiteral("Act.Equ.");

// The class an account counts in for the equation: the first class whose
// range holds its number; 0 when none does.
int EquationClass(const CompanySetup& setup, const Account& account);
// True when the account's title holds "DRAWING" in any letter case.
bool IsDrawingAccount(const Account& account);
// The sign that turns an increase of the account into a journal amount
// (debit positive): +1 for a drawing account, ClassSign of its class
// otherwise. An account in no class range is increased by a debit (+1), as
// the classification drill's answer key also gives it a debit balance.
int EntrySign(const CompanySetup& setup, const Account& account);

// One column of the equation grid: the account it was built for. The column
// keeps the number, so an amount always reaches the account it was keyed for
// even when the chart changes while the drill is open.
struct EquationColumn {
    QString Number; // trimmed
    QString Title; // trimmed, the column's heading
};

// The amounts of one grid row, one per column; an empty cell means no change.
using EquationRow = QList<std::optional<Money>>;

// The grid as the journal fills it.
struct EquationGrid {
    QList<EquationColumn> Columns; // one per account, in chart order
    QList<int> EntryNumbers; // the entry number of stored row r at r - 1
    QList<EquationRow> Rows; // the stored rows; the blank row for a new transaction follows them
    bool ShowIncome = false; // a stored transaction touches revenue or expenses
    int entryCount() const { return static_cast<int>(Rows.size()); }
};

// The grid's columns for the chart as it stands.
QList<EquationColumn> EquationColumns(const CompanyData& company);

// Rebuilds the grid from the journal: each entry of journal code 3 is one
// row, in journal order, holding each line's amount times its account's
// entry sign (a later line on the same account replacing an earlier one). A
// line whose account is no longer in the chart shows nowhere, though its
// entry keeps its row.
EquationGrid LoadEquationGrid(const CompanyData& company);

// What turning a row into an entry found.
struct EquationEntry {
    JournalEntryInput Entry; // journal code 3, "Act.Equ.", the run date; one line per non-zero amount
    QString MissingAccount; // the number of a keyed account no longer in the chart; no entry then
};

// The entry of one row: each non-zero amount becomes a line on its column's
// account, a debit when the amount times the entry sign is positive and a
// credit otherwise.
EquationEntry EquationRowEntry(
    const CompanyData& company, const QList<EquationColumn>& columns, const EquationRow& row);

enum class EquationStoreOutcome {
    Stored, // stored or replaced
    Removed, // a stored row with every amount cleared: its entry is gone
    Nothing, // the blank row with no amounts: nothing to store
    JournalFull, // no room: nothing changed
    MissingAccount, // the row or its stored entry names an account no longer in the chart: nothing changed
};

struct EquationStoreResult {
    EquationStoreOutcome Outcome = EquationStoreOutcome::Nothing;
    int EntryNumber = 0; // the number the entry is stored under
    QString MissingAccount;
};

// Stores row `row` (from 1) of the grid with the amounts keyed in it: a row
// of a stored transaction replaces that entry under its number, the blank
// row becomes a new entry under the next number. Refuses whole, changing
// nothing, when the journal has no room or an account is no longer in the
// chart (among the amounts or among the lines of the entry being replaced).
EquationStoreResult StoreEquationRow(
    CompanyData& company, RunState& run, const EquationGrid& grid, int row, const EquationRow& amounts);

// Deletes the transaction of stored row `row` (from 1): its entry's postings
// are reversed, its lines removed and the company marked as changed. False,
// changing nothing, when the row holds no stored transaction (the blank row).
bool DeleteEquationRow(CompanyData& company, RunState& run, const EquationGrid& grid, int row);

// The equation boxes of one row.
enum EquationBox : int {
    BoxAssets = 0,
    BoxLiabilities = 1,
    BoxEquity = 2,
    BoxRevenue = 3,
    BoxExpenses = 4,
    BoxAssetsAgain = 5,
    BoxRightSide = 6,
    EquationBoxCount = 7
};

struct EquationBoxes {
    // Each box's value; an empty box has none.
    std::array<std::optional<Money>, EquationBoxCount> Values {};
    // The revenue or the expense box held a value other than zero while the
    // row was summed: the income set is to be shown.
    bool ShowIncome = false;

    QString text(int box) const;
    // Assets equal liabilities + owner's equity + revenue - expenses, an
    // empty box counting as zero.
    bool balanced() const;
};

// A box's text: the amount right-justified in ten characters and a blank;
// ".00 " for zero; nothing for an empty box. A value too wide for ten
// characters is shown whole.
QString EquationBoxText(const std::optional<Money>& value);

// The boxes of one row: each amount of an account with a class goes to its
// class's box (a drawing account's negated); a column whose account is no
// longer in the chart, or lies in no range, feeds no box.
EquationBoxes Do_Boxes(const CompanyData& company, const QList<EquationColumn>& columns, const EquationRow& row);

} // namespace corvana
