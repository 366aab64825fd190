// Recording a business document as a plan and then its application. What a
// recording does to the document tables and to the journal is worked out
// first, over a copy of the books; the company changes only when all of it
// can be written, and then exactly as planned.
//
// A plan is applied at once to the company it was made from (applyDocumentPlan),
// in the same handler: it names entries by number and positions by rule, so a
// company changed in between would not take it as planned.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace corvana
{

// Why a recording cannot be written. Every outcome but Ready comes with its
// message in DocumentPlan::Message and leaves the company as it was.
enum class PlanOutcome {
    Ready,
    NotFound, // a deletion of a number that is not on file
    JournalFull, // "Maximum journal entries exceeded."
    DocumentsFull, // "Maximum invoice transactions exceeded." (sales) or "Maximum purchase invoice ..."
    UnknownAccount, // "Account number " & number & " is not in the chart of accounts."
    RequiredAccountBlank, // a required account the entry needs is not set (the message names it)
    SalesTaxAccountMissing, // an invoice on file carries tax and no account takes it
};

// One line of a document's journal entry, as it will be written.
struct PlannedLine {
    QString AccountNumber; // kept in the line's 6 characters
    QString Name; // customer or vendor of a receivable or payable line; kept in 30 characters
    Money Amount; // debit positive, credit negative
    // Where the account number comes from, so a refusal can say what is
    // missing: a RequiredAccount (accounts receivable, merchandise inventory,
    // accounts payable), the sales-tax account, or the document itself (0).
    int RequiredAccount = 0;
    bool SalesTax = false;
    // A cost-of-sales or inventory line of a sale: its amount follows the
    // costing, not the document alone.
    bool FollowsCosting = false;
};

inline PlannedLine plannedLine(
    const QString& account, Money amount, const QString& name = QString(), int requiredAccount = 0)
{
    PlannedLine line;
    line.AccountNumber = account;
    line.Name = name;
    line.Amount = amount;
    line.RequiredAccount = requiredAccount;
    return line;
}

struct PlannedEntry {
    int Journal = 0; // JournalCode
    int EntryNumber = 0; // given when the entry is planned: the next free number at that point
    QString Date; // yyyymmdd
    QString Reference; // the document number; kept in 8 characters
    QList<PlannedLine> Lines;
};

// One change to the journal, in the order the recording makes them.
struct JournalStep {
    enum Kind { Remove, Write };
    Kind Action = Write;
    int EntryNumber = 0; // Remove: the entry taken out, its postings reversed
    PlannedEntry Entry; // Write: inserted in date order and posted
    // Write: back to this position, where the document's own entry stood
    // once its own entries are out, when the date there allows (a purchase
    // invoice loaded with List and recorded again); 0: by its date.
    int Place = 0;
};

struct DocumentPlan {
    PlanOutcome Outcome = PlanOutcome::Ready;
    QString Message; // the refusal, for a warning box
    // Shown before the refusal or the recording (the cost-account warning of
    // FindCostOfSalesAccount); a recording goes on after them.
    QStringList Warnings;

    // The document tables: the document of RemovedNumber is taken out with
    // its stock effects, then Stored becomes the new last record of its table
    // and its stock effects are applied.
    DocumentKind Kind = DocSalesInvoice;
    bool RemovesDocument = false;
    QString RemovedNumber;
    std::optional<Document> Stored;

    // The journal, in order.
    QList<JournalStep> Steps;

    // The sales invoice named to RepostCostOfSales: its amounts, for the
    // printed form (InvoiceFound false: there was none).
    bool InvoiceFound = false;
    Money Tax;
    Money Subtotal;
    Money Total;
    // A purchase invoice: its DocumentTotal (lines and freight) and entry number.
    Money DocumentTotal;
    int EntryNumber = 0;
    // The window's account numbers after the run (SalesTaxAccount keeps the
    // value it came in with when the chart has no sales-tax account).
    QString SalesTaxAccount;
    QString CostOfSalesAccount;

    bool ready() const { return Outcome == PlanOutcome::Ready; }
};

// The window values a recording reads.
struct RecordingContext {
    // The document on the page was loaded with its page's List button
    // (LoadedFromList -1): a purchase invoice's new entry goes back to the
    // place of the old one. The costing does not look at it: a recording
    // reached through List costs exactly as any other, so that recording an
    // unchanged invoice again changes no figure.
    bool LoadedFromList = false;
    // The window's sales-tax account before the run.
    QString SalesTaxAccount;
};

// Carries out a plan that is ready: the document tables first, then each
// journal step (removals through the journal store's ChangedEntryChecks, new
// entries placed and posted through PlaceJournalEntry): an entry removed and
// written again keeps its checks, by reference, on the bank list that holds
// them; the checks of an entry removed for good leave the lists, as
// DeleteJournalEntry takes them. A plan that is not ready changes nothing.
void applyDocumentPlan(CompanyData& company, RunState& run, const DocumentPlan& plan);

// Works a recording out over a copy of the books: every change is carried out
// on the copy as it is planned, so each later step sees the journal as the
// earlier ones leave it, and each entry is checked before it is planned.
class JournalPlanner
{
public:
    // Copies the company and makes the plan's document changes on the copy.
    JournalPlanner(const CompanyData& company, DocumentPlan& plan);
    ~JournalPlanner();
    JournalPlanner(const JournalPlanner&) = delete;
    JournalPlanner& operator=(const JournalPlanner&) = delete;

    // The books as the steps planned so far leave them.
    const CompanyData& books() const { return *m_books; }
    // The copy's run state: its pick list serves the sorts of the costing.
    RunState& run() { return *m_run; }
    DocumentPlan& plan() { return m_plan; }
    bool refused() const { return !m_plan.ready(); }

    // Plans taking out the entry of the journal line at position; answers the
    // first position the entry had.
    int removeEntryAt(int position);
    // Plans taking out every own entry of the document (findOwnEntries), as
    // the journal stands now; answers the first position the invoice's own
    // entry had (0: it had none), which is also where a new entry written
    // with backToRemovedPlace goes, once the others are out. party, when
    // given, receives the party that entry names. A recording decides a
    // document's own entries once: asked again for the same document (its
    // kind and number), it takes nothing more out and answers 0, so an entry
    // the student keyed with the number is never taken by a later step.
    int removeOwnEntries(DocumentKind kind, const Document& document, QString* party = nullptr);
    // Gives the entry the next entry number and plans writing it. Refuses the
    // plan (and answers false) when one of its accounts is not in the chart or
    // the journal has no room for its lines.
    bool write(PlannedEntry& entry, bool backToRemovedPlace = false);

private:
    std::unique_ptr<CompanyData> m_books;
    std::unique_ptr<RunState> m_run;
    DocumentPlan& m_plan;
    int m_removedAt = 0;
    QSet<QString> m_decided; // the documents whose own entries this recording has taken out
    QSet<QString> m_accounts; // the chart's trimmed numbers
};

// Sets the plan's outcome and message.
void refusePlan(DocumentPlan& plan, PlanOutcome outcome, const QString& detail = QString());

// The position of the first journal line, from line `from` on, of either
// journal whose reference is the document's number, as an entry of that
// document carries it (trimmed, in the reference's 8 characters); 0 when none.
// A blank number has no entry.
int findDocumentEntry(const CompanyData& company, int journal, int otherJournal, const QString& number, int from = 1);

// The amounts of a stored sales invoice as its entry carries them: the sum of
// quantity times price, the tax on it rounded to cents, and their total.
struct SalesInvoiceTotals {
    Money Subtotal;
    Money Tax;
    Money Total;
};
SalesInvoiceTotals salesInvoiceTotals(const Document& invoice);

// An invoice's own entries are found by its journal and reference, as the
// recording writes them, and guarded so that an entry the student keyed with
// the invoice's number in another journal, with no party, on the other side,
// or beside the invoice's untouched entry, is never taken for the invoice's:
// deleting, replacing or re-posting the invoice would otherwise remove the
// student's work. Decided in three steps (documents/OwnEntries.cpp):
//
// (a) The candidates: the entries (all lines of one entry number) whose every
// line is in the journal the invoice's recording writes and carries its
// trimmed number as reference, with a line naming a party (not blank). Sales
// invoice I: journal 6 when I's total (subtotal + tax, computed from the
// stored invoice as the costing does) is 0 or more, 2 when negative; its
// party amount is the total (a receivable debit, a return's credit).
// Purchase invoice P: journal 4 when P's item total before freight is 0 or
// more, 2 when negative; its party amount is minus (item totals + freight)
// (a payable credit, a return's debit). In the sales and purchases journals
// the party may stand on any line (a sale or purchase paid at once), and the
// entry needs a line alike in account and side (debit or credit) with a line
// the recording writes: a return keyed there with the number, every line on
// the other side, is not a candidate. In the general journal, where a sales
// return and a purchase return of one number meet, the party line must be
// on the document's side: its amount not of the opposite sign to the party
// amount.
// (b) When a candidate is as the recording writes it (every line on the
// invoice's date, a party line of the invoice's party amount to the cent),
// those candidates and only they are the invoice's own entries; of them the
// one whose party line names the stored party leads, else the first.
// (c) Otherwise exactly one candidate is: the entry the student corrected in
// the journal (its date, its amounts, its party), the one most like the
// entry the recording writes: the most lines alike in account and side
// (each written line matched once), then the most lines alike also in an
// amount the stored invoice fixes by itself (never a cost line's, which
// follows the costing), then one naming the stored party, then the date
// nearest the invoice's, then the first in the journal.
//
// A rename in Account Maintenance gives the party's journal lines the new
// name and leaves the stored documents as they were recorded, and a later
// party may take the old name: the entry stays the invoice's whatever names
// come and go, also in a file saved before this rule. Every other entry with
// the number is the student's: never removed or rewritten, and it does not
// make the invoice count as having had an entry. When an invoice is
// replaced, its own entries are found with the old record before the old
// record is removed.
struct OwnEntries {
    QList<int> Entries; // entry numbers, the invoice's own entry first
    int Position = 0; // first line of the invoice's own entry; 0: none
    QString Party; // the name on that entry's party line: the party as it is named now
};
OwnEntries findOwnEntries(const CompanyData& company, DocumentKind kind, const Document& document);
// The position of the first line of the invoice's own entry (findOwnEntries),
// 0 when it has none; party, when given, receives the party it names.
int findOwnEntry(const CompanyData& company, DocumentKind kind, const Document& document, QString* party = nullptr);

// The party a stored invoice is shown and recorded again with: the party its
// own entry names when a party of that name is on file, else the document's
// own (a purchase order has no entry).
QString listedParty(const CompanyData& company, DocumentKind kind, const Document& document);

} // namespace corvana
