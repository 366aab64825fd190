// Posting a journal entry from the Journal Entries grid, as plain code: the
// Post command reads the rows of the new entry (or of the posted entry the
// cursor is on) from a snapshot of the grid, checks each row and the whole
// entry, and answers either the refusals with the cell the cursor goes to, or
// the entry's collected lines ready for the journal store. Storing them (line
// order, entry number, ledger proof, the check of a cash payment) follows.
#pragma once

#include "data/JournalStore.h"
#include "journal/JournalGrid.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace corvana
{

// The messages of posting, as the user sees them.
namespace postingtext
{
inline const QString NothingToPost = QStringLiteral("Nothing to post.");
inline const QString JournalFull = QStringLiteral("The journal file is full.");
inline const QString AccountRequired = QStringLiteral("An account number from the chart of accounts is required.");
inline const QString AmountRequired = QStringLiteral("Either a debit or credit amount must be specified.");
inline const QString PartyRequired = QStringLiteral("This transaction requires a vendor/customer.");
inline const QString VendorRequired = QStringLiteral("A vendor name is required for this transaction.");
inline const QString OneVendor = QStringLiteral("You cannot specify more than one vendor for the same transaction.");
inline const QString CustomerRequired = QStringLiteral("A customer name is required for this transaction.");
inline const QString OneCustomer
    = QStringLiteral("You cannot specify more than one customer for the same transaction.");
inline const QString DuplicateCheck = QStringLiteral("Duplicate check number.");
inline const QString OneReceivable = QStringLiteral(
    "Only one entry to Accounts Receivable allowed in one transaction.  You will either have to combine into one "
    "Accounts Receivable entry or break it into two transactions.");
inline const QString OnePayable = QStringLiteral(
    "Only one entry to Accounts Payable allowed in one transaction.  You will either have to combine into one "
    "Accounts Payable entry or break it into two transactions.");
inline const QString PayableAndReceivable
    = QStringLiteral("Cannot have Accounts Payable and Accounts Receivable in the same transaction.");
inline const QString DateRequired = QStringLiteral("The date must be valid and must be in the format mm/dd/yy");
// The out-of-balance question with the absolute totals as FormatMoney shows them.
QString outOfBalanceQuestion(Money totalDebits, Money totalCredits);
} // namespace postingtext

// One line of the entry being posted: its account, debit, credit (normally one
// of them zero) and its party.
struct CollectedLine {
    QString account;
    Money debit;
    Money credit;
    QString name;
    bool operator==(const CollectedLine&) const = default;
};

// What the Post command reads of the window when it is clicked.
struct PostingInput {
    JournalLayout layout;
    JournalSheet sheet; // the grid's texts, locks and RowEntryNumbers
    int findGridRows = 0; // FindGridRows: rows holding posted entries
    int activeColumn = 1; // the grid's active cell
    int activeRow = 1;
    int currentRow = 1; // CurrentRow
    int partyRow = 0; // PartyRow (general journal)
};

// An accepted entry, as the journal store takes it.
struct PostedEntry {
    int journal = 0; // JournalIndex
    QList<CollectedLine> lines; // EntryLineAccounts, EntryLineDebits, EntryLineCredits, EntryLineNames
    QString date; // EntryDate as the date cell shows it
    QString reference; // EntryReference
    bool replacing = false; // ReplacingEntry
    int entryNumber = 0; // the posted entry's own number when replacing
    QString checkAmountText; // CheckAmountText: the first total cell on a credit total column
};

struct PostingOutcome {
    // The warning boxes in the order shown. The out-of-balance question, when
    // asked, always comes before every one of them.
    QStringList warnings;
    // Where the last refusal put the cursor (edit mode, grid focus); nothing
    // when the grid only takes the focus with its active cell unchanged.
    std::optional<GridCell> cursor;
    // That refusal is of the value the cell holds (a date, an account, an
    // amount, a party, a check number): Escape there puts back the one before.
    bool valueRefused = false;
    bool refused = false;
    bool journalPosted = false; // JournalPosted := -1 (general and cash payments journals)
    bool enableChart = false; // the page's Chart of Accounts button is enabled
    GridCell totalCell; // the total cell brought up to date first (special journals), or (0, 0)
    std::optional<PostedEntry> entry; // the accepted entry
};

// Answers the out-of-balance question (Yes and No, No the default): true posts anyway.
using PostAnywayQuestion = std::function<bool(const QString& question)>;

// The Post command over the snapshot. Updates the snapshot's total cell as the
// grid's is updated, and changes nothing else.
PostingOutcome postJournalEntry(
    const CompanyData& company, PostingInput& input, const PostAnywayQuestion& askPostAnyway);

// The stored order of an accepted entry's lines (debit lines first) and the
// one place its party name goes. Lines stay as collected when there are 50 or
// more, or one of them has both or neither amount.
void OrderEntryLines(const CompanyData& company, QList<CollectedLine>& lines);

// Orders and stores an accepted entry (a new entry under the next number, a
// replaced one under its own). Answers the store's result and the number used.
StoreResult storePostedEntry(CompanyData& company, RunState& run, PostedEntry& entry, int& entryNumber);

// The ledger proof: the sum of all account balances right-justified in 12
// characters, ".00" when the ledger balances.
QString ledgerProofText(const CompanyData& company);

// The payee of a check: the last non-blank name of the stored lines, trimmed.
QString checkPayee(const QList<CollectedLine>& lines);

} // namespace corvana
