// The plans of the invoice pages' OK and Delete.
#include "documents/DocumentRecording.h"

#include "data/FixedText.h"

#include <optional>

namespace corvana
{

namespace
{

// The document part of recording a new or replacing record; false when the
// plan is refused for want of room.
bool planStoring(const CompanyData& company, DocumentPlan& plan, DocumentKind kind, const Document& record)
{
    plan.Kind = kind;
    plan.RemovesDocument = findDocument(company, kind, record.Number) > 0;
    if (!plan.RemovesDocument) {
        if (company.JournalLineCount() > JournalLinesForNewDocument) {
            refusePlan(plan, PlanOutcome::JournalFull);
            return false;
        }
        if (company.documents(kind).isFull()) {
            refusePlan(plan, PlanOutcome::DocumentsFull);
            return false;
        }
    }
    plan.RemovedNumber = record.Number;
    plan.Stored = record;
    return true;
}

// The record on file of that number, before any change: its own entries are
// found with it, also once a new record has taken its place.
std::optional<Document> recordOnFile(const CompanyData& company, DocumentKind kind, const QString& number)
{
    const int index = findDocument(company, kind, number);
    if (index == 0)
        return std::nullopt;
    return company.documents(kind)[index];
}

// Deleting re-costs the remaining sales invoices in the same plan as a
// recording does: an invoice costed from a sale or a purchase that no longer
// exists would leave the cost of sales and the inventory account wrong. A
// re-costing that cannot be stored refuses the whole deletion.
DocumentPlan planDeletion(
    const CompanyData& company, DocumentKind kind, const QString& number, const RecordingContext& context)
{
    DocumentPlan plan;
    plan.Kind = kind;
    const std::optional<Document> old = recordOnFile(company, kind, number);
    if (!old) {
        refusePlan(plan, PlanOutcome::NotFound, number);
        return plan;
    }
    plan.RemovesDocument = true;
    plan.RemovedNumber = number;
    JournalPlanner planner(company, plan);
    planner.removeOwnEntries(kind, *old);
    planRepostCostOfSales(planner, QString(), context);
    return plan;
}

} // namespace

DocumentPlan planSalesInvoice(const CompanyData& company, const Document& invoice, const RecordingContext& context)
{
    DocumentPlan plan;
    if (!planStoring(company, plan, DocSalesInvoice, invoice))
        return plan;
    const std::optional<Document> old = recordOnFile(company, DocSalesInvoice, invoice.Number);
    JournalPlanner planner(company, plan);
    if (old)
        planner.removeOwnEntries(DocSalesInvoice, *old);
    planRepostCostOfSales(planner, invoice.Number, context);
    return plan;
}

DocumentPlan planPurchaseInvoice(const CompanyData& company, const Document& invoice,
    const QList<PurchaseEntryRow>& rows, const RecordingContext& context)
{
    DocumentPlan plan;
    if (!planStoring(company, plan, DocPurchaseInvoice, invoice))
        return plan;
    const std::optional<Document> old = recordOnFile(company, DocPurchaseInvoice, invoice.Number);
    JournalPlanner planner(company, plan);
    const bool removed = old && planner.removeOwnEntries(DocPurchaseInvoice, *old) > 0;
    PlannedEntry entry = buildPurchaseInvoiceEntry(planner.books(), invoice, rows, &plan.DocumentTotal);
    if (!planner.write(entry, context.LoadedFromList && removed))
        return plan;
    plan.EntryNumber = entry.EntryNumber;
    planRepostCostOfSales(planner, QString(), context);
    return plan;
}

DocumentPlan planSalesInvoiceDeletion(
    const CompanyData& company, const QString& number, const RecordingContext& context)
{
    return planDeletion(company, DocSalesInvoice, number, context);
}

DocumentPlan planPurchaseInvoiceDeletion(
    const CompanyData& company, const QString& number, const RecordingContext& context)
{
    return planDeletion(company, DocPurchaseInvoice, number, context);
}

} // namespace corvana
