// Plans of document recordings: the checks made before anything is written,
// the copy of the books they are worked out on, and their application.
#include "documents/DocumentPlan.h"

#include "data/FixedText.h"
#include "data/InventoryEffects.h"
#include "data/JournalStore.h"
#include "data/ProblemCodes.h"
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
// keep the journal exactly as any other entry does. removedAt keeps the first
// position of the entry removed last, for a new entry that goes back to its
// place. With checks (the recording itself), an entry removed keeps its
// checks on the bank lists for the entry that writes it again, and the plan
// settles them at its end; the copy takes them off as a deletion does.
void applyStep(
    CompanyData& company, RunState& run, const JournalStep& step, int& removedAt, ChangedEntryChecks* checks = nullptr)
{
    if (step.Action == JournalStep::Remove) {
        removedAt = checks ? checks->takeOut(company, run, step.EntryNumber)
                           : DeleteJournalEntry(company, run, step.EntryNumber);
        return;
    }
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
        return; // never reached: every entry planned has lines
    const int placedAt
        = PlaceJournalEntry(company, run, block, entry.EntryNumber, step.BackToRemovedPlace ? removedAt : 0);
    if (checks && placedAt > 0)
        checks->written(company, run, company.JournalLines[placedAt].EntryNumber);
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

bool documentPartyOnFile(const CompanyData& company, DocumentKind kind, const Document& document)
{
    const auto onFile = [](const auto& parties, const QString& name) {
        const QString key = trimBlanks(name);
        return parties.find([&key](const auto& party) { return party.Name.trimmed() == key; }) > 0;
    };
    return kind == DocSalesInvoice ? onFile(company.Customers, document.Customer)
                                   : onFile(company.Vendors, document.Vendor);
}

int findOwnEntry(const CompanyData& company, DocumentKind kind, const Document& document, QString* party)
{
    // What the document's recording writes: its journal, its date and the
    // receivable or payable line that names its party with its total.
    int journal = 0;
    Money partyAmount;
    QString documentParty;
    if (kind == DocSalesInvoice) {
        partyAmount = salesInvoiceTotals(document).Total;
        journal = partyAmount.isNegative() ? JournalGeneral : JournalSales;
        documentParty = document.Customer;
    } else if (kind == DocPurchaseInvoice) {
        Money items;
        for (const DocumentLine& line : document.Lines)
            items += line.Price.times(line.Quantity);
        journal = items.isNegative() ? JournalGeneral : JournalPurchases;
        const Money freight = company.ProblemCode == FreightProblemCode ? document.Freight : Money();
        partyAmount = -(items + freight);
        documentParty = document.Vendor;
    } else {
        return 0; // purchase orders make no entry
    }
    const QString date = JournalDateOf(document.Date.str());
    const QString name = decltype(JournalLine::Name)(documentParty).trimmed();
    // A party renamed since the document was recorded: the journal lines
    // carry the new name and the document the old one, which no party bears.
    const bool renamed = !documentPartyOnFile(company, kind, document);
    const QString reference = decltype(JournalLine::Reference)(trimBlanks(document.Number)).trimmed();
    const Money amount = RoundMoney(partyAmount);

    const auto& lines = company.JournalLines;
    QList<int> rejected;
    for (int p = findDocumentEntry(company, journal, journal, document.Number); p > 0;
         p = findDocumentEntry(company, journal, journal, document.Number, p + 1)) {
        const int entryNo = lines[p].EntryNumber;
        if (rejected.contains(entryNo))
            continue;
        bool own = true;
        QString named; // the party of the entry's first line that matches
        bool partyLine = false;
        for (const JournalLine& line : lines) {
            if (line.EntryNumber != entryNo)
                continue;
            own = own && line.Journal == journal && line.Date.view() == date
                && blanksTrimmed(line.Reference.view()) == reference;
            const QString lineName = line.Name.trimmed();
            if (!partyLine && RoundMoney(line.Amount) == amount
                && (lineName == name || (renamed && !lineName.isEmpty()))) {
                partyLine = true;
                named = lineName;
            }
        }
        if (own && partyLine) {
            if (party)
                *party = named;
            return lines.find([entryNo](const JournalLine& line) { return line.EntryNumber == entryNo; });
        }
        rejected.append(entryNo);
    }
    return 0;
}

QString listedParty(const CompanyData& company, DocumentKind kind, const Document& document)
{
    const QString stored = kind == DocSalesInvoice ? document.Customer : document.Vendor;
    if (documentPartyOnFile(company, kind, document))
        return stored;
    QString named;
    return findOwnEntry(company, kind, document, &named) > 0 ? named : stored;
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
    applyStep(*m_books, *m_run, step, m_removedAt);
    m_plan.Steps.append(step);
    return m_removedAt;
}

int JournalPlanner::removeOwnEntries(DocumentKind kind, const Document& document, QString* party)
{
    int first = 0;
    while (!refused()) {
        QString named;
        const int position = findOwnEntry(*m_books, kind, document, &named);
        if (position == 0)
            break;
        // The first one found stands before every other own entry, so the
        // later removals leave its place where it was.
        if (first == 0) {
            first = position;
            if (party)
                *party = named;
        }
        removeEntryAt(position);
    }
    if (first > 0)
        m_removedAt = first;
    return first;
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
    step.BackToRemovedPlace = backToRemovedPlace;
    applyStep(*m_books, *m_run, step, m_removedAt);
    m_plan.Steps.append(step);
    return true;
}

void applyDocumentPlan(CompanyData& company, RunState& run, const DocumentPlan& plan)
{
    if (!plan.ready())
        return;
    changeDocuments(company, run, plan);
    int removedAt = 0;
    // A document's entry written anew keeps its checks where the student has them.
    ChangedEntryChecks checks;
    for (const JournalStep& step : plan.Steps)
        applyStep(company, run, step, removedAt, &checks);
    checks.settle(company);
}

} // namespace corvana
