// The check lists of the bank reconciliation: the checks found in the journal
// (kept in JournalChecks so they outlive a purge) and the outstanding list, as
// the lines the reconciliation's two list boxes show.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

#include <QStringList>

namespace corvana
{

enum BankRecListMode : int {
    BankRecRebuild = -1, // JournalChecks rebuilt from the journal, its count set
    BankRecRefresh = 0, // new checks appended, both lists refilled
};

// What the payments and outstanding list boxes show. Payments is empty after a
// rebuild; after a refresh it is sorted the way the list box sorts its lines.
struct BankRecLists {
    QStringList Payments;
    QStringList Outstanding;
};

// Width of a check line: reference (6), payee (25), amount (8).
inline constexpr int CheckLineWidth = 39;

// Where a check line's amount starts (0-based): after the reference and the payee.
inline constexpr int CheckLineAmountStart = 31;

// A check line: the reference's first six characters upper-cased, the payee in
// 25 characters and the amount formatted in 8. An amount too wide for 8
// characters (100000.00 and more) keeps every digit: the line grows.
QString makeCheckLine(const QString& reference, const QString& payee, Money amount);
// Where a line takes its place in the sorted journal-check list: after the
// lines equal to it without regard to case.
qsizetype sortedCheckPlace(const QStringList& lines, const QString& line);
// The amount of a check line: the number from its 32nd character on (the last
// eight characters of a 39-character line); 0 when there is none.
Money checkLineAmount(const QString& line);

// Finds the checks written in the general and cash-payments journals and
// carries them into JournalChecks; clears JournalPosted.
BankRecLists FillBankRecLists(CompanyData& company, RunState& run, int mode);

// The check line of the check an entry writes, as FillBankRecLists lists it:
// the entry has a line of the general or cash-payments journal crediting
// cash whose reference does not begin with "M". Empty when it writes none.
QString entryCheckLine(const CompanyData& company, int entryNo);

// The lists a page shows with moves not yet recorded, brought up to date with
// the lists the stored tables give after the journals changed (a refresh of
// FillBankRecLists). Every check stays on the list the page put it on; a
// check the tables list and the page does not is new and joins the journal
// checks in its sorted place; a check the tables no longer hold (its journal
// entry deleted, or its reference changed) leaves the page. Lines compare
// whole: a corrected entry's check has its new line on the page already (the
// journal store writes it in the old line's place, ChangedEntryChecks).
struct BankRecListsMerge {
    BankRecLists Lists;
    QStringList Added; // the lines new to the page
    QStringList Gone; // the page's lines the tables no longer hold
};
BankRecListsMerge mergeBankRecLists(const BankRecLists& shown, const BankRecLists& stored);

} // namespace corvana
