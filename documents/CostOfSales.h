// Inventory costing and the journal entries of the sales invoices: cost
// layers per stock item built from the purchase invoices by FIFO, LIFO or
// average cost, and RepostCostOfSales, which takes every sales invoice's entry
// out of the journal and writes them again in date order, each with the cost
// of merchandise sold that the layers give.
#pragma once

#include "documents/DocumentPlan.h"

#include <array>
#include <vector>

namespace corvana
{

inline constexpr int CostLayersPerItem = 30;
inline constexpr int OpeningLayerQuantity = 1000;

// Units of one stock item at one unit cost. Layer 1 is sold first.
struct CostLayer {
    int Quantity = 0;
    Money UnitCost;
};
using ItemCostLayers = std::array<CostLayer, CostLayersPerItem + 1>; // layers 1 to 30

// The cost account: the first account from the start of the cost class
// (class 5's From bound) to the end of the chart whose upper-cased title
// begins with "COST"; its number as the account holds it (6 characters), or
// empty. For a merchandising company with a cost account (business type 3)
// without one, warning receives "Unable to locate a Cost of Merchandise Sold
// account. ..." (it is left alone otherwise).
QString FindCostOfSalesAccount(const CompanyData& company, QString* warning = nullptr);
// The first account whose upper-cased title contains "SALES TAX": its number,
// or current when there is none.
QString findSalesTaxAccount(const CompanyData& company, const QString& current);

// The layers of every stock item (entry 0 unused): the lines of the purchase
// invoices dated on or before the latest sales invoice in selling order, then
// 1000 units at the item's opening unit cost (its last cost when that is not
// above zero) in every layer still empty. FIFO takes the invoices oldest first, LIFO newest first, each line
// in a layer of its own up to layer 30, which gathers the rest at the price
// of the last line taken; average cost puts all of them in layer 1 at their
// average unit cost rounded to cents. run's pick list serves the sort.
std::vector<ItemCostLayers> buildCostLayers(const CompanyData& company, RunState& run);
// Takes quantity units out of the layers, layer 1 first, and answers their
// cost; a negative quantity (a return) goes back into the first layer that
// holds units, at that layer's cost.
Money takeFromLayers(ItemCostLayers& layers, int quantity);

// The entry the costing writes for a stored sales invoice, under its stored
// customer, with the chart's sales-tax and cost accounts, its cost lines
// (FollowsCosting; when the company writes them) carrying cost.
PlannedEntry salesInvoiceEntryOf(const CompanyData& company, const Document& invoice, Money cost);

// Works out RepostCostOfSales for the books as they stand: the removal of the
// own entries of every sales invoice (findOwnEntries) and their entries written
// again in date order under new numbers. An invoice is written again when an
// own entry of it was removed or when it is the invoice number names; the
// others stay without an entry and use up no stock. The plan's Tax, Subtotal
// and Total are those of the invoice number names (InvoiceFound).
DocumentPlan planRepostCostOfSales(const CompanyData& company, const QString& number, const RecordingContext& context);
// The same work as part of a larger recording, on its planner.
void planRepostCostOfSales(JournalPlanner& planner, const QString& number, const RecordingContext& context);

// Plans and, when the plan is ready, applies RepostCostOfSales; tax, subtotal
// and total receive the amounts of the sales invoice whose trimmed number is
// number, and keep the caller's values when there is none (an empty number
// names none) or when the plan is refused. Answers the plan: its outcome,
// message and warnings are for the caller to show.
DocumentPlan RepostCostOfSales(CompanyData& company, RunState& run, Money& tax, Money& subtotal, Money& total,
    const QString& number, const RecordingContext& context);

// Records a new costing method (1 FIFO, 2 LIFO, 3 average cost). For a
// merchandising company with a cost account and the inventory feature on, the
// cost of sales is worked out again under the new method at once, by the
// same run a recording makes, so that the ledgers, the reports and the next
// recording agree. When that run cannot be stored (the journal would pass
// its 616 lines, or an entry names an account no longer in the chart) the
// plan is refused with its message and the method stays as it was. Another
// method code, or the method already on file, changes nothing.
DocumentPlan ChangeCostingMethod(CompanyData& company, RunState& run, int method);

} // namespace corvana
