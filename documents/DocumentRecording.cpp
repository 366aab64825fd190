// The plans of the invoice pages' OK and Delete.
#include "documents/DocumentRecording.h"

#include "data/FixedText.h"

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

DocumentPlan planDeletion(const CompanyData& company, DocumentKind kind, int journal, const QString& number)
{
    DocumentPlan plan;
    plan.Kind = kind;
    if (findDocument(company, kind, number) == 0) {
        refusePlan(plan, PlanOutcome::NotFound, number);
        return plan;
    }
    plan.RemovesDocument = true;
    plan.RemovedNumber = number;
    JournalPlanner planner(company, plan);
    while (const int position = findDocumentEntry(planner.books(), journal, JournalGeneral, number))
        planner.removeEntryAt(position);
    return plan;
}

} // namespace

DocumentPlan planSalesInvoice(const CompanyData& company, const Document& invoice, const RecordingContext& context)
{
    DocumentPlan plan;
    if (!planStoring(company, plan, DocSalesInvoice, invoice))
        return plan;
    JournalPlanner planner(company, plan);
    planRepostCostOfSales(planner, invoice.Number, context);
    return plan;
}

DocumentPlan planPurchaseInvoice(const CompanyData& company, const Document& invoice,
    const QList<PurchaseEntryRow>& rows, const RecordingContext& context)
{
    DocumentPlan plan;
    if (!planStoring(company, plan, DocPurchaseInvoice, invoice))
        return plan;
    JournalPlanner planner(company, plan);
    bool removed = false;
    if (plan.RemovesDocument) {
        if (const int position = findDocumentEntry(planner.books(), JournalPurchases, JournalGeneral, invoice.Number)) {
            planner.removeEntryAt(position);
            removed = true;
        }
    }
    PlannedEntry entry = buildPurchaseInvoiceEntry(planner.books(), invoice, rows, &plan.DocumentTotal);
    if (!planner.write(entry, context.LoadedFromList && removed))
        return plan;
    plan.EntryNumber = entry.EntryNumber;
    planRepostCostOfSales(planner, QString(), context);
    return plan;
}

DocumentPlan planSalesInvoiceDeletion(const CompanyData& company, const QString& number)
{
    return planDeletion(company, DocSalesInvoice, JournalSales, number);
}

DocumentPlan planPurchaseInvoiceDeletion(const CompanyData& company, const QString& number)
{
    return planDeletion(company, DocPurchaseInvoice, JournalPurchases, number);
}

} // namespace corvana
