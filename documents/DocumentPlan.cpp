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

OwnEntries findOwnEntries(const CompanyData& company, DocumentKind kind, const Document& document)
{
    // What the document's recording writes: its journal, its date and the
    // receivable or payable line with its total.
    OwnEntries own;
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
        return own; // purchase orders make no entry
    }
    const QString date = JournalDateOf(document.Date.str());
    // The stored party as the line would carry it.
    const QString storedKey = partyNameKey(decltype(JournalLine::Name)(documentParty).view());
    const QString reference = decltype(JournalLine::Reference)(trimBlanks(document.Number)).trimmed();
    const Money amount = RoundMoney(partyAmount);
    // A party line on the document's side: a line naming a party whose
    // amount is not of the opposite sign to the document's party amount (a
    // sales return's credit is never a purchase return's debit).
    const auto onPartySide = [&amount](const JournalLine& line) {
        const bool opposite
            = amount.isNegative() ? line.Amount > Money() : amount > Money() && line.Amount.isNegative();
        return !line.Name.isBlank() && !opposite;
    };

    struct Candidate {
        int Entry = 0;
        int FirstLine = 0;
        int PartyLine = 0;
        bool AsWritten = false; // every line on the document's date, a party line of its total
    };
    const auto& lines = company.JournalLines;
    QList<Candidate> candidates;
    QList<int> seen;
    for (int p = findDocumentEntry(company, journal, journal, document.Number); p > 0;
         p = findDocumentEntry(company, journal, journal, document.Number, p + 1)) {
        const int entryNo = lines[p].EntryNumber;
        if (seen.contains(entryNo))
            continue;
        seen.append(entryNo);
        Candidate candidate { entryNo, 0, 0, true };
        bool inJournal = true;
        int totalLine = 0;
        for (int i = 1; i <= lines.count() && inJournal; ++i) {
            const JournalLine& line = lines[i];
            if (line.EntryNumber != entryNo)
                continue;
            if (candidate.FirstLine == 0)
                candidate.FirstLine = i;
            inJournal = line.Journal == journal && blanksTrimmed(line.Reference.view()) == reference;
            candidate.AsWritten = candidate.AsWritten && line.Date.view() == date;
            if (!onPartySide(line))
                continue;
            if (candidate.PartyLine == 0)
                candidate.PartyLine = i;
            if (totalLine == 0 && RoundMoney(line.Amount) == amount)
                totalLine = i;
        }
        if (!inJournal || candidate.PartyLine == 0)
            continue;
        candidate.AsWritten = candidate.AsWritten && totalLine > 0;
        if (candidate.AsWritten)
            candidate.PartyLine = totalLine;
        candidates.append(candidate);
    }
    // The entries as the recording writes them are the document's own, all
    // of them; without one, the single entry the student corrected.
    const bool asWritten
        = std::any_of(candidates.begin(), candidates.end(), [](const Candidate& c) { return c.AsWritten; });
    if (asWritten)
        candidates.removeIf([](const Candidate& c) { return !c.AsWritten; });
    if (candidates.isEmpty())
        return own;
    const auto named = std::find_if(candidates.begin(), candidates.end(),
        [&](const Candidate& c) { return matchesPartyName(lines[c.PartyLine].Name.trimmed(), storedKey); });
    const Candidate chosen = named != candidates.end() ? *named : candidates.first();
    own.Position = chosen.FirstLine;
    own.Party = lines[chosen.PartyLine].Name.trimmed();
    own.Entries.append(chosen.Entry);
    if (asWritten) {
        for (const Candidate& c : candidates) {
            if (c.Entry != chosen.Entry)
                own.Entries.append(c.Entry);
        }
    }
    return own;
}

int findOwnEntry(const CompanyData& company, DocumentKind kind, const Document& document, QString* party)
{
    const OwnEntries own = findOwnEntries(company, kind, document);
    if (own.Position > 0 && party)
        *party = own.Party;
    return own.Position;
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
