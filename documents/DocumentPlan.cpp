// Plans of document recordings: the checks made before anything is written,
// the copy of the books they are worked out on, and their application.
#include "documents/DocumentPlan.h"

#include "data/FixedText.h"
#include "data/InventoryEffects.h"
#include "data/JournalStore.h"
#include "documents/DocumentRecords.h"

#include <algorithm>

namespace corvana
{

namespace
{

// The captions under which the Required Accounts section of Customization
// lists the accounts a document's entry needs.
QString requiredAccountCaption(int role)
{
    switch (role) {
    case RaAccountsReceivable:
        return QStringLiteral("Accounts Receivable");
    case RaMerchandiseInventory:
        return QStringLiteral("Merchandise Inventory");
    case RaAccountsPayable:
        return QStringLiteral("Accounts Payable");
    default:
        return QString();
    }
}

void changeDocuments(CompanyData& company, RunState& run, const DocumentPlan& plan)
{
    if (plan.RemovesDocument)
        DeleteDocument(company, run, plan.Kind, plan.RemovedNumber);
    if (plan.Stored) {
        DocumentTable& documents = company.documents(plan.Kind);
        if (!documents.append(*plan.Stored))
            return; // never reached: the plan was refused
        run.DataChanged = -1;
        ApplyDocumentToInventory(company, run, documents.count(), +1, plan.Kind);
    }
}

// Carries out one step, on the company or on a planner's copy, through the
// journal store's own removal and placement, so that a plan and its dry run
// keep the journal exactly as any other entry does. A removal answers the
// first position the entry had. With checks (the recording itself), an entry
// removed keeps its checks on the bank lists for the entry that writes it
// again, and the plan settles them at its end; the copy takes them off as a
// deletion does.
int applyStep(CompanyData& company, RunState& run, const JournalStep& step, ChangedEntryChecks* checks = nullptr)
{
    if (step.Action == JournalStep::Remove)
        return checks ? checks->takeOut(company, run, step.EntryNumber)
                      : DeleteJournalEntry(company, run, step.EntryNumber);
    const PlannedEntry& entry = step.Entry;
    QList<JournalLine> block;
    block.reserve(entry.Lines.size());
    for (const PlannedLine& in : entry.Lines) {
        JournalLine& line = block.emplace_back();
        line.Journal = static_cast<Integer>(entry.Journal);
        line.Date = entry.Date;
        line.Reference = entry.Reference;
        line.AccountNumber = in.AccountNumber;
        line.Name = in.Name;
        line.Amount = in.Amount;
    }
    if (block.isEmpty())
        return 0; // never reached: every entry planned has lines
    const int placedAt = PlaceJournalEntry(company, run, block, entry.EntryNumber, step.Place);
    if (checks && placedAt > 0)
        checks->written(company, run, company.JournalLines[placedAt].EntryNumber);
    return 0;
}

} // namespace

void refusePlan(DocumentPlan& plan, PlanOutcome outcome, const QString& detail)
{
    plan.Outcome = outcome;
    switch (outcome) {
    case PlanOutcome::Ready:
        plan.Message.clear();
        break;
    case PlanOutcome::NotFound:
        plan.Message = QStringLiteral("Invoice No.") + detail + QStringLiteral(" was not found.");
        break;
    case PlanOutcome::JournalFull:
        plan.Message = QStringLiteral("Maximum journal entries exceeded.");
        break;
    case PlanOutcome::DocumentsFull:
        plan.Message = plan.Kind == DocPurchaseInvoice
            ? QStringLiteral("Maximum purchase invoice transactions exceeded.")
            : QStringLiteral("Maximum invoice transactions exceeded.");
        break;
    case PlanOutcome::UnknownAccount:
        plan.Message = QStringLiteral("Account number ") + detail + QStringLiteral(" is not in the chart of accounts.");
        break;
    case PlanOutcome::RequiredAccountBlank:
        plan.Message = QStringLiteral("The ") + detail
            + QStringLiteral(" account must be identified in the Required Accounts section of Customization.");
        break;
    case PlanOutcome::SalesTaxAccountMissing:
        plan.Message = QStringLiteral(
            "If the invoice has sales tax, the Sales Tax Payable account must be present in the chart of accounts.");
        break;
    }
}

int findDocumentEntry(const CompanyData& company, int journal, int otherJournal, const QString& number, int from)
{
    // The reference as the entry carries it: a number longer than the field
    // still finds its own entry.
    const QString key = decltype(JournalLine::Reference)(trimBlanks(number)).trimmed();
    if (key.isEmpty())
        return 0;
    const auto& lines = company.JournalLines;
    for (int i = std::max(1, from); i <= lines.count(); ++i) {
        const JournalLine& line = lines[i];
        if ((line.Journal == journal || line.Journal == otherJournal) && blanksTrimmed(line.Reference.view()) == key)
            return i;
    }
    return 0;
}

SalesInvoiceTotals salesInvoiceTotals(const Document& invoice)
{
    SalesInvoiceTotals t;
    for (const DocumentLine& line : invoice.Lines)
        t.Subtotal += line.Price.times(line.Quantity);
    const double tax = invoice.TaxPercent.toDouble() / 100.0 * t.Subtotal.toDouble();
    t.Tax = RoundMoney(Money::fromDouble(tax).value_or(Money()));
    t.Total = t.Subtotal + t.Tax;
    return t;
}

JournalPlanner::JournalPlanner(const CompanyData& company, DocumentPlan& plan)
    : m_books(std::make_unique<CompanyData>(company))
    , m_run(std::make_unique<RunState>())
    , m_plan(plan)
{
    changeDocuments(*m_books, *m_run, plan);
    // FindAccount's answer for every number, without a scan of the chart per line.
    for (const Account& account : m_books->Accounts)
        m_accounts.insert(account.Number.trimmed());
}

JournalPlanner::~JournalPlanner() = default;

int JournalPlanner::removeEntryAt(int position)
{
    if (refused() || position < 1 || position > m_books->JournalLineCount())
        return 0;
    JournalStep step;
    step.Action = JournalStep::Remove;
    step.EntryNumber = m_books->JournalLines[position].EntryNumber;
    m_removedAt = applyStep(*m_books, *m_run, step);
    m_plan.Steps.append(step);
    return m_removedAt;
}

int JournalPlanner::removeOwnEntries(DocumentKind kind, const Document& document, QString* party)
{
    // Decided once per recording: once the document's own entries are out,
    // an entry left with its number is the student's, also to a later step
    // of the same recording.
    const QString decided = QString::number(kind) + u' ' + trimBlanks(document.Number);
    if (refused() || m_decided.contains(decided))
        return 0;
    m_decided.insert(decided);
    const OwnEntries own = findOwnEntries(*m_books, kind, document);
    if (own.Position == 0)
        return 0;
    if (party)
        *party = own.Party;
    // The invoice's own entry goes first; the place it leaves moves up by
    // the lines of every other own entry that stood before it.
    int place = removeEntryAt(own.Position);
    for (const int entryNo : own.Entries.sliced(1)) {
        const auto& lines = m_books->JournalLines;
        const int position = lines.find([entryNo](const JournalLine& l) { return l.EntryNumber == entryNo; });
        int count = 0;
        for (const JournalLine& line : lines)
            count += line.EntryNumber == entryNo ? 1 : 0;
        if (position < place)
            place -= count;
        removeEntryAt(position);
    }
    m_removedAt = place;
    return place;
}

bool JournalPlanner::write(PlannedEntry& entry, bool backToRemovedPlace)
{
    if (refused())
        return false;
    for (const PlannedLine& line : entry.Lines) {
        // Looked up as the line will hold it, so every line written posts.
        const QString number = decltype(JournalLine::AccountNumber)(line.AccountNumber).trimmed();
        if (number.isEmpty() && line.RequiredAccount != 0) {
            refusePlan(m_plan, PlanOutcome::RequiredAccountBlank, requiredAccountCaption(line.RequiredAccount));
            return false;
        }
        if (number.isEmpty() && line.SalesTax) {
            refusePlan(m_plan, PlanOutcome::SalesTaxAccountMissing);
            return false;
        }
        if (!m_accounts.contains(number)) {
            refusePlan(m_plan, PlanOutcome::UnknownAccount, number);
            return false;
        }
    }
    if (!EntryFitsJournal(*m_books, entry.Lines.size())) {
        refusePlan(m_plan, PlanOutcome::JournalFull);
        return false;
    }
    entry.EntryNumber = GetNextEntryNumber(*m_books);
    JournalStep step;
    step.Action = JournalStep::Write;
    step.Entry = entry;
    step.Place = backToRemovedPlace ? m_removedAt : 0;
    applyStep(*m_books, *m_run, step);
    m_plan.Steps.append(step);
    return true;
}

void applyDocumentPlan(CompanyData& company, RunState& run, const DocumentPlan& plan)
{
    if (!plan.ready())
        return;
    changeDocuments(company, run, plan);
    // A document's entry written anew keeps its checks where the student has them.
    ChangedEntryChecks checks;
    for (const JournalStep& step : plan.Steps)
        applyStep(company, run, step, &checks);
    checks.settle(company);
}

} // namespace corvana
