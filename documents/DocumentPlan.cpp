// Plans of document recordings: the checks made before anything is written,
// the copy of the books they are worked out on, and their application.
#include "documents/DocumentPlan.h"

#include "data/FixedText.h"
#include "data/InventoryEffects.h"
#include "data/JournalStore.h"
#include "data/Lookups.h"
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

int findOwnEntry(const CompanyData& company, DocumentKind kind, const Document& document, QString* party)
{
    // What the document's recording writes: its journal, its date and the
    // receivable or payable line with its total.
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
    // The stored party as the line would carry it.
    const QString storedKey = partyNameKey(decltype(JournalLine::Name)(documentParty).view());
    const QString reference = decltype(JournalLine::Reference)(trimBlanks(document.Number)).trimmed();
    const Money amount = RoundMoney(partyAmount);

    const auto& lines = company.JournalLines;
    QList<int> seen;
    int first = 0;
    QString firstNamed;
    for (int p = findDocumentEntry(company, journal, journal, document.Number); p > 0;
         p = findDocumentEntry(company, journal, journal, document.Number, p + 1)) {
        const int entryNo = lines[p].EntryNumber;
        if (seen.contains(entryNo))
            continue;
        seen.append(entryNo);
        bool own = true;
        int partyLine = 0; // the entry's first line naming a party with the total
        int firstLine = 0;
        for (int i = 1; i <= lines.count(); ++i) {
            const JournalLine& line = lines[i];
            if (line.EntryNumber != entryNo)
                continue;
            if (firstLine == 0)
                firstLine = i;
            own = own && line.Journal == journal && line.Date.view() == date
                && blanksTrimmed(line.Reference.view()) == reference;
            if (partyLine == 0 && !line.Name.isBlank() && RoundMoney(line.Amount) == amount)
                partyLine = i;
        }
        if (!own || partyLine == 0)
            continue;
        const QString named = lines[partyLine].Name.trimmed();
        if (matchesPartyName(named, storedKey)) {
            if (party)
                *party = named;
            return firstLine;
        }
        if (first == 0) {
            first = firstLine;
            firstNamed = named;
        }
    }
    if (first > 0 && party)
        *party = firstNamed;
    return first;
}

QString listedParty(const CompanyData& company, DocumentKind kind, const Document& document)
{
    const QString stored = kind == DocSalesInvoice ? document.Customer : document.Vendor;
    QString named;
    if (findOwnEntry(company, kind, document, &named) == 0)
        return stored;
    const bool onFile = kind == DocSalesInvoice ? FindCustomer(company, named) > 0 : FindVendor(company, named) > 0;
    return onFile ? named : stored;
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
    // The invoice's own entry goes first; the place it leaves moves up by
    // the lines of every other own entry that stood before it.
    int place = 0;
    while (!refused()) {
        QString named;
        const int position = findOwnEntry(*m_books, kind, document, &named);
        if (position == 0)
            break;
        const int entryNo = m_books->JournalLines[position].EntryNumber;
        int lines = 0;
        for (const JournalLine& line : m_books->JournalLines)
            lines += line.EntryNumber == entryNo ? 1 : 0;
        if (place == 0) {
            place = position;
            if (party)
                *party = named;
        } else if (position < place) {
            place -= lines;
        }
        removeEntryAt(position);
    }
    if (place > 0)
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
