// The journal store: all journals in one list of lines kept in date order,
// the lines of one entry together under one entry number, each line posted to
// the account, customer and vendor balances as it is stored.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace corvana
{

// One line of an entry as a window or a generator hands it to the store.
struct EntryLineInput {
    QString AccountNumber;
    QString Name; // vendor or customer of a payable or receivable line; blank otherwise
    Money Debit;
    Money Credit;
};

struct JournalEntryInput {
    int JournalCode = JournalGeneral;
    QString Date; // display date mm/dd/yy with the date separator
    QString Reference;
    QList<EntryLineInput> Lines;
};

enum class StoreResult {
    Stored,
    JournalFull, // the entry would pass the 616-line limit: nothing changed
    UnknownAccount, // a line names an account not in the chart: nothing changed
};

// Whether an entry of lineCount lines fits the journal's 616 lines; with
// replacedEntry, the lines of that entry are counted out, as storing the new
// lines takes it out first. Every writer of journal lines asks here before it
// changes anything.
bool EntryFitsJournal(const CompanyData& company, qsizetype lineCount, std::optional<int> replacedEntry = std::nullopt);

// Stores the entry's lines as one entry under entryNo (1 when the journal is
// otherwise empty) after every line of its date, and posts them. With
// replacing, the entry numbered entryNo is taken out first (its postings
// reversed) and the new lines go back to its place when their date allows;
// its checks stay on the bank lists where they stand, with the new amounts
// (ChangedEntryChecks); replaced by no lines, it is deleted.
// An entry that would pass 616 lines or names an account not in the chart is
// refused whole and changes nothing. Sets DataChanged when stored.
StoreResult StoreJournalEntry(
    CompanyData& company, RunState& run, const JournalEntryInput& entry, bool replacing, int entryNo);
// Places the lines of one entry as one block: after every line of its date
// (the first line's) or an earlier one, or back at replacedAt (the first
// position of an entry just taken out, 0 for none) when the date allows
// (JournalInsertPosition); every line under entryNo, or 1 when the journal is
// empty; and posts exactly the lines it stored, so lines already carrying
// that number are not posted again. The other fields of the lines are stored
// as given. A block that would pass the 616 lines is refused whole: nothing
// changes and the answer is 0. Otherwise answers the position of its first
// line; sets DataChanged and JournalPosted when it stored a line. Every
// writer of journal lines goes through here (StoreJournalEntry, the business
// documents' plans), so date order, numbering, the limit and the postings
// hold for all of them.
int PlaceJournalEntry(
    CompanyData& company, RunState& run, const QList<JournalLine>& lines, int entryNo, int replacedAt);
// Reverses and removes every line of an entry, and takes its checks off the
// outstanding and journal check lists (matched on the reference's first six
// characters, as check lines carry them); sets JournalPosted, so that the
// bank page lets the checks go; answers the index its first line had, or 0
// when no line carries entryNo (nothing changes then).
int DeleteJournalEntry(CompanyData& company, RunState& run, int entryNo);
// The checks of the entries one change takes out and writes again: an entry
// corrected in the journal (StoreJournalEntry replacing it), a business
// document's entry written anew. A corrected entry keeps each of its checks,
// by reference, on the bank list the student put it on, with the check line
// the entry now gives (its new amount and payee); a check whose reference the
// change alters, or that the entry no longer writes, leaves the lists as a
// deletion takes it, and a new reference is a new journal check.
class ChangedEntryChecks
{
public:
    // Takes the entry out as DeleteJournalEntry does (its postings reversed,
    // JournalPosted set), its checks left on the lists until settle(); answers
    // the index its first line had, 0 when no line carries entryNo.
    int takeOut(CompanyData& company, RunState& run, int entryNo);
    // The entry entryNo just written: its check, when its reference is one of
    // those taken out, takes the old line's place on the stored lists and,
    // while the bank page is loaded, on the page's lists and on the copies
    // its Close puts back.
    void written(CompanyData& company, RunState& run, int entryNo);
    // The checks taken out that no entry written carries again leave both
    // stored lists, as DeleteJournalEntry takes them.
    void settle(CompanyData& company);

private:
    QStringList m_keys; // the references of the checks taken out, not yet written again
};

// Adds sign x amount of each of the entry's lines to the account balances,
// and to the customer or vendor named on a receivable or payable line (the
// last case-insensitive match; a payable line holds the vendor's name cut to
// its 30 characters and finds the vendor by as much of the name). A line
// whose account is not in the chart is passed over. Sets DataChanged when a
// line was posted.
void PostJournalEntry(CompanyData& company, RunState& run, int sign, int entryNo);
// The stored date (yyyymmdd) of a display date mm/dd/yy: month and day by
// position, the year from the last two characters (00 to 49 are 20yy, 50 to
// 99 are 19yy).
QString JournalDateOf(const QString& display);
// Where the lines of an entry dated date (yyyymmdd) go: after every line of
// that date or an earlier one, so the journal stays in date order and the
// lines of one entry stay together. replacedAt is the first position of an
// entry just taken out to be replaced (0 for none): the new lines go back to
// that place when the line now standing there, or the one just before it,
// carries the same date. Position 1 in an empty journal.
int JournalInsertPosition(const CompanyData& company, const QString& date, int replacedAt);
// Highest entry number + 1, or 1; once the numbers reach the 16-bit limit,
// the lowest number no line carries.
int GetNextEntryNumber(const CompanyData& company);
// The reference the closing entries carry ("Clo.Ent."), by which the
// statements know those entries: trimmed, in any case.
bool isClosingEntryReference(QStringView reference);
// The proposed date and reference of a journal's next entry: the date of its
// last line (or the run date) and its last reference (general journal) or the
// reference with the highest number (special journals), incremented. After the
// closing entries the general journal proposes no reference: an entry keyed
// under theirs would be taken for one of them.
void ProposeNextReference(
    const CompanyData& company, const RunState& run, int journalCode, QString& date, QString& reference);
// Adds n to the number at the end of the reference (CK105 -> CK106, M0012 ->
// M13), keeping at most 8 characters; a reference without a trailing number,
// or whose number is 0, stays as it is.
void IncrementReference(QString& reference, int n);

} // namespace corvana
