// What the Journal Entries window decides while the user keys in its grid and
// uses its commands, as plain code over the company and the grid's texts: the
// proof figure and the total column, the account a keyed number or title
// stands for and how the account cell shows it, debit and credit kept
// exclusive, the accounts that have a column of their own, the party list of
// a line, the changed date of a posted entry and the page Hints opens.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"
#include "journal/JournalGrid.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace corvana
{

// The messages of the journal window's commands and editing.
namespace journaltext
{
inline const QString SpecialColumn = QStringLiteral("The journal has a special column for this account.");
inline const QString PostChanges = QStringLiteral("Journal entry has been modified.  Post changes?");
inline const QString SelectToDelete = QStringLiteral("You must first select the journal entry to be deleted.");
inline const QString DeleteEntry = QStringLiteral("Delete journal entry?");
inline const QString BlankSearch = QStringLiteral("A blank search argument is not allowed.");
inline const QString CloseUnposted = QStringLiteral("The entry being keyed has not been posted.  Close anyway?");
} // namespace journaltext

// A grid's text by column and row (blank outside it).
using CellTextReader = std::function<QString(int column, int row)>;
// A grid row's entry number (RowEntryNumbers).
using RowEntryReader = std::function<int(int row)>;

// The proof figure of the general journal: debits less credits plus each
// special column times its side, over rows 1 to generalPostedRows + 10 (to
// activeRow + 1 + generalPostedRows when the cursor lies below), cut to the
// grid's rowCount rows; right-justified in 12 characters, ".00" when 0.
QString journalProofText(const CompanyData& company, const JournalLayout& layout, const CellTextReader& text,
    int rowCount, int generalPostedRows, int activeRow);

// The total cell of the entry on `row` of a special journal and the text it
// takes (blank when the balancing amount is 0); column 0 on the general journal.
struct TotalCellText {
    GridCell cell;
    QString text;
};
TotalCellText totalColumnText(const CompanyData& company, const JournalLayout& layout, const CellTextReader& text,
    const RowEntryReader& entryOf, int rowCount, int row);

// A text the user wrote into an amount cell as it stays: "0.00" empties it.
QString changedCellText(const QString& text);

// The account keyed in the account cell of a journal with general columns
// has a special column (or, on a special journal, the total column) of its own.
bool accountHasOwnColumn(const CompanyData& company, int journal, const QString& accountCell);

// Which list the party cell of a row offers.
enum class PartyList { None, Vendors, Customers };
struct PartyCell {
    PartyList list = PartyList::None;
    bool opened = false; // PartyRow := the row
    bool locked = false; // general journal only: a closed cell is locked while parties exist
};
// The party cell of a row when one of its cells starts being edited. On the
// general journal it follows the account keyed (accounts payable: vendors,
// accounts receivable: customers) and the journal's special columns; on a
// special journal the journal's parties. amountCell reads the row's cells.
PartyCell partyCellOf(const CompanyData& company, const JournalLayout& layout, const QString& accountCell,
    bool editingPartyColumn, const std::function<QString(int column)>& rowCell);
// "  " and every vendor or customer name, each padded to 35 characters, in
// table order; and the entry that a name already in the cell preselects
// (-1 for none).
QStringList partyListItems(const CompanyData& company, PartyList list);
int partyListIndex(const CompanyData& company, PartyList list, const QString& name);

// The account an account cell names, and how the cell and the title label
// show it once the cell is left. account is 0 when neither the number nor
// (on the general journal's account column) a title matches.
struct AccountShown {
    int account = 0; // FindAccount's answer for the number (or the title's account)
    QString cellText; // the general journal's "number title" (credit lines indented); the number elsewhere
    QString title; // the label's caption: the title with its first "&" doubled
};
AccountShown showAccount(const CompanyData& company, const JournalLayout& layout, const QString& accountCell,
    const QString& debitCell, int leftColumn);
// The number part of an account cell: the general journal's cell is cut before its first blank.
QString accountCellNumber(const JournalLayout& layout, const QString& accountCell);
// A title as a label shows it: the first "&" doubled.
QString labelTitle(const QString& title);

// Debit and credit of a line stay exclusive: the column whose cell is emptied
// when the debit (4) or credit (5) cell is left with both amounts non-zero,
// or 0.
int amountColumnToEmpty(const QString& debitCell, const QString& creditCell, int leftColumn);

// The date cell of a posted entry differs (by month or day) from the date the
// entry is stored under.
bool entryDateChanged(const CompanyData& company, int entryNumber, const QString& dateCell);

// The page Hints opens: the problem's instruction page when it is a plain
// ".htm" or ".html" file name in the program's temporary folder, otherwise
// the local home page in the program folder.
QString hintsPage(const CompanyData& company, const RunState& run);

} // namespace corvana
