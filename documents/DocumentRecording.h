// What the OK and Delete buttons of the sales-invoice and purchase-invoice
// pages do to the books, as plans (DocumentPlan.h): each is worked out
// whole, refused with its message when any part of it cannot be written, and
// otherwise applied with applyDocumentPlan.
//
// A page runs its own checks first (number, party, date, rows, the replace
// question), then:
//     DocumentPlan plan = planSalesInvoice(company, invoice, context);
//     show plan.Warnings;
//     if (!plan.ready()) { show plan.Message; stop: nothing was stored }
//     applyDocumentPlan(company, run, plan);
//     the printed form takes plan.Tax, plan.Subtotal, plan.Total (or plan.DocumentTotal)
#pragma once

#include "documents/CostOfSales.h"
#include "documents/DocumentRecords.h"
#include "documents/PurchaseInvoiceEntry.h"

namespace corvana
{

// Journal lines a new document may find stored: more refuse it (a replaced
// document is not held to this; its plan is checked line by line).
inline constexpr int JournalLinesForNewDocument = MaxJournalLines - 16;

// Recording a sales invoice (the record as the page stores it). An invoice of
// the same number on file is replaced: its own entries (findOwnEntries, with
// the old record) are removed, it is taken out with its stock effects
// (DeleteSalesInvoice), and the new record is stored last with its stock
// effects; then RepostCostOfSales writes every sales invoice's entry again,
// this one included. A new invoice is refused with more than 600 journal
// lines stored or 50 invoices on file. The plan's Tax, Subtotal and Total are
// the invoice's.
DocumentPlan planSalesInvoice(const CompanyData& company, const Document& invoice, const RecordingContext& context);

// Recording a purchase invoice or voucher: the record as the page stores it
// and the page's rows for the entry (PurchaseInvoiceEntry.h). An invoice of
// the same number on file is replaced: taken out with its stock effects
// (DeletePurchaseInvoice) and its own entries removed (findOwnEntries, with the
// old record; every other entry with its number stays). The new record is stored last with
// its stock effects, its entry written under the next number and posted, and
// RepostCostOfSales runs with no invoice named. With context.LoadedFromList
// the new entry goes back to the removed entry's place when the date allows.
// A new invoice is refused with more than 600 journal lines stored or 50
// invoices on file. The plan's DocumentTotal and EntryNumber are the entry's.
DocumentPlan planPurchaseInvoice(const CompanyData& company, const Document& invoice,
    const QList<PurchaseEntryRow>& rows, const RecordingContext& context);

// Deleting a sales or purchase invoice: its own entries go (findOwnEntries;
// every other entry with its number stays), then the invoice with
// its stock effects, and RepostCostOfSales re-costs the remaining sales
// invoices in the same plan, as a recording would; a re-costing that cannot
// be stored refuses the deletion whole. A number not on file: NotFound,
// "Invoice No." & number & " was not found.". context gives the window's
// sales-tax account for the re-posting.
DocumentPlan planSalesInvoiceDeletion(
    const CompanyData& company, const QString& number, const RecordingContext& context = RecordingContext());
DocumentPlan planPurchaseInvoiceDeletion(
    const CompanyData& company, const QString& number, const RecordingContext& context = RecordingContext());

} // namespace corvana
