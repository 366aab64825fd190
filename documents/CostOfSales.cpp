// Cost layers, the cost of merchandise sold and the re-posting of the sales
// invoices' journal entries.
#include "documents/CostOfSales.h"

#include "data/FixedText.h"
#include "data/JournalStore.h"
#include "data/Lookups.h"

#include <QHash>
#include <algorithm>

namespace corvana
{

namespace
{

// Stock numbers to items, with FindInventoryItem's answer (the first item of
// a trimmed stock number), looked up once per run rather than by a scan of
// the item table for every document line.
class ItemFinder
{
public:
    explicit ItemFinder(const CompanyData& company)
    {
        const int count = company.InventoryItemCount();
        m_index.reserve(count);
        for (int i = count; i >= 1; --i)
            m_index.insert(company.InventoryItems[i].StockNumber.trimmed(), i); // the first one is put last
    }
    int find(const QString& item) const { return m_index.value(trimBlanks(item), 0); }

private:
    QHash<QString, int> m_index;
};

QString dateOf(const Document& doc)
{
    return JournalDateOf(doc.Date.str());
}

// Sorts documents 1 to n of a table by date, then trimmed number, through the
// pick list; answers the table positions in that order (entry 0 unused).
template <typename Key> std::array<int, MaxDocuments + 1> sortedOrder(RunState& run, int n, Key key)
{
    for (int i = 1; i <= n; ++i) {
        run.PickList[i] = key(i);
        run.PickListOrder[i] = i;
    }
    SortPickList(run, n);
    std::array<int, MaxDocuments + 1> order {};
    for (int p = 1; p <= n; ++p)
        order[p] = run.PickListOrder[p];
    return order;
}

// The documents of a table in date order (their positions, entry 0 unused)
// and each one's date.
struct DateOrder {
    std::array<int, MaxDocuments + 1> positions {};
    std::array<QString, MaxDocuments + 1> dates;
};

DateOrder dateOrder(const CompanyData& company, RunState& run, DocumentKind kind)
{
    const auto& docs = company.documents(kind);
    DateOrder order;
    const int n = docs.count();
    for (int i = 1; i <= n; ++i)
        order.dates[i] = dateOf(docs[i]);
    order.positions = sortedOrder(run, n, [&](int i) { return order.dates[i] + trimBlanks(docs[i].Number); });
    return order;
}

struct InvoiceAmounts {
    Money Subtotal;
    Money Tax;
    Money Total;
    Money Cost;
    QList<std::pair<QString, Money>> Revenue; // per account, in order of first appearance
};

InvoiceAmounts invoiceAmounts(
    const Document& invoice, std::vector<ItemCostLayers>& layers, const ItemFinder& items, bool costed)
{
    InvoiceAmounts a;
    const SalesInvoiceTotals totals = salesInvoiceTotals(invoice);
    a.Subtotal = totals.Subtotal;
    a.Tax = totals.Tax;
    a.Total = totals.Total;
    for (const DocumentLine& line : invoice.Lines) {
        const Money amount = line.Price.times(line.Quantity);
        if (costed) {
            if (const int item = items.find(line.Item); item > 0)
                a.Cost += takeFromLayers(layers[item], line.Quantity);
        }
        const QString account = line.AccountNumber.trimmed();
        auto pair = std::find_if(
            a.Revenue.begin(), a.Revenue.end(), [&account](const auto& p) { return p.first == account; });
        if (pair != a.Revenue.end())
            pair->second += amount;
        else
            a.Revenue.append({ account, amount });
    }
    return a;
}

// customer: the name the receivable line takes.
PlannedEntry salesInvoiceEntry(const CompanyData& company, const Document& invoice, const QString& customer,
    const InvoiceAmounts& a, const QString& salesTaxAccount, const QString& costAccount)
{
    const CompanySetup& setup = company.Setup;
    PlannedEntry e;
    e.Journal = a.Total.isNegative() ? JournalGeneral : JournalSales;
    e.Date = dateOf(invoice);
    e.Reference = trimBlanks(invoice.Number);
    const PlannedLine receivable
        = plannedLine(setup.RequiredAccounts[RaAccountsReceivable], a.Total, customer, RaAccountsReceivable);
    if (e.Journal == JournalSales)
        e.Lines.append(receivable);
    for (const auto& [account, amount] : a.Revenue) {
        if (!amount.isZero())
            e.Lines.append(plannedLine(account, -amount));
    }
    if (!a.Tax.isZero()) {
        PlannedLine tax = plannedLine(salesTaxAccount, -a.Tax);
        tax.SalesTax = true;
        e.Lines.append(tax);
    }
    if (e.Journal == JournalGeneral)
        e.Lines.append(receivable);
    // Without a cost account both cost lines stay out, so the entry balances.
    if (setup.BusinessTypeCode == MerchandisingWithCostAccount && setup.FeatureInventory == 1
        && !trimBlanks(costAccount).isEmpty()) {
        e.Lines.append(plannedLine(costAccount, a.Cost));
        e.Lines.append(
            plannedLine(setup.RequiredAccounts[RaMerchandiseInventory], -a.Cost, QString(), RaMerchandiseInventory));
        e.Lines[e.Lines.size() - 2].FollowsCosting = true;
        e.Lines.last().FollowsCosting = true;
    }
    return e;
}

} // namespace

PlannedEntry salesInvoiceEntryOf(const CompanyData& company, const Document& invoice, Money cost)
{
    std::vector<ItemCostLayers> none;
    InvoiceAmounts amounts = invoiceAmounts(invoice, none, ItemFinder(company), false);
    amounts.Cost = cost;
    return salesInvoiceEntry(company, invoice, invoice.Customer, amounts, findSalesTaxAccount(company, QString()),
        FindCostOfSalesAccount(company));
}

QString FindCostOfSalesAccount(const CompanyData& company, QString* warning)
{
    const auto& accounts = company.Accounts;
    const QString from = trimBlanks(company.Setup.ClassRanges[ClassCost][1]);
    const int start = std::max(1, accounts.find([&from](const Account& a) { return a.Number.trimmed() >= from; }));
    for (int i = start; i <= accounts.count(); ++i) {
        if (accounts[i].Title.str().toUpper().startsWith(u"COST"))
            return accounts[i].Number.str();
    }
    if (warning && company.Setup.BusinessTypeCode == MerchandisingWithCostAccount)
        *warning = QStringLiteral("Unable to locate a Cost of Merchandise Sold account.  You must have a cost account "
                                  "in the chart of accounts that includes 'Cost' in the account title. e.g. 'Cost of "
                                  "Merchandise Sold'");
    return QString();
}

QString findSalesTaxAccount(const CompanyData& company, const QString& current)
{
    const int found
        = company.Accounts.find([](const Account& a) { return a.Title.str().toUpper().contains(u"SALES TAX"); });
    return found > 0 ? company.Accounts[found].Number.str() : current;
}

std::vector<ItemCostLayers> buildCostLayers(const CompanyData& company, RunState& run)
{
    const int itemCount = company.InventoryItemCount();
    std::vector<ItemCostLayers> layers(itemCount + 1);
    const ItemFinder items(company);

    const auto& purchases = company.PurchaseInvoices;
    const int n = purchases.count();
    const DateOrder byDate = dateOrder(company, run, DocPurchaseInvoice);
    const auto& order = byDate.positions;

    // The purchases that count: those dated on or before the latest sale,
    // whatever page or button started the run. Taking every purchase when the
    // document on the page was loaded with List would cost a listed invoice
    // recorded again unchanged from goods bought after every sale, and the
    // next ordinary recording would cost it back: the same documents would
    // give two sets of ledgers.
    QString latestSale;
    for (const Document& sale : company.SalesInvoices)
        latestSale = std::max(latestSale, dateOf(sale));
    int cutOff = 0;
    for (int p = 1; p <= n; ++p) {
        if (byDate.dates[order[p]] <= latestSale)
            cutOff = p;
    }

    const int method = company.Setup.CostingMethodCode;
    for (int k = 1; k <= cutOff; ++k) {
        const Document& invoice = purchases[order[method == Lifo ? cutOff + 1 - k : k]];
        for (const DocumentLine& line : invoice.Lines) {
            const int item = items.find(line.Item);
            if (item == 0)
                continue;
            ItemCostLayers& layer = layers[item];
            if (method == AverageCost) {
                // Layer 1 holds the total cost until the average is taken.
                layer[1].Quantity += line.Quantity;
                layer[1].UnitCost += line.Price.times(line.Quantity);
                continue;
            }
            int slot = CostLayersPerItem;
            for (int s = 1; s < CostLayersPerItem; ++s) {
                if (layer[s].Quantity == 0) {
                    slot = s;
                    break;
                }
            }
            layer[slot].Quantity += line.Quantity;
            layer[slot].UnitCost = line.Price;
        }
    }

    for (int item = 1; item <= itemCount; ++item) {
        ItemCostLayers& layer = layers[item];
        if (method == AverageCost && layer[1].Quantity != 0) {
            const double average = layer[1].UnitCost.toDouble() / layer[1].Quantity;
            layer[1].UnitCost = RoundMoney(Money::fromDouble(average).value_or(Money()));
        }
        const InventoryItem& stock = company.InventoryItems[item];
        const Money opening = stock.OpeningUnitCost > Money() ? stock.OpeningUnitCost : stock.LastCost;
        for (int s = 1; s <= CostLayersPerItem; ++s) {
            if (layer[s].Quantity == 0)
                layer[s] = { OpeningLayerQuantity, opening };
        }
    }
    return layers;
}

Money takeFromLayers(ItemCostLayers& layers, int quantity)
{
    Money cost;
    for (int s = 1; s <= CostLayersPerItem && quantity != 0; ++s) {
        CostLayer& layer = layers[s];
        if (layer.Quantity <= 0)
            continue;
        if (layer.Quantity >= quantity) {
            layer.Quantity -= quantity;
            cost += layer.UnitCost.times(quantity);
            quantity = 0;
        } else {
            cost += layer.UnitCost.times(layer.Quantity);
            quantity -= layer.Quantity;
            layer.Quantity = 0;
        }
    }
    return cost;
}

void planRepostCostOfSales(JournalPlanner& planner, const QString& number, const RecordingContext& context)
{
    DocumentPlan& plan = planner.plan();
    if (planner.refused())
        return;
    const CompanyData& books = planner.books();

    QString warning;
    plan.CostOfSalesAccount = FindCostOfSalesAccount(books, &warning);
    if (!warning.isEmpty())
        plan.Warnings.append(warning);
    plan.SalesTaxAccount = findSalesTaxAccount(books, context.SalesTaxAccount);
    std::vector<ItemCostLayers> layers = buildCostLayers(books, planner.run());

    // Out with every own entry of every invoice, noting which invoices had
    // one and the customer it names. An own entry the student corrected in
    // the journal is written again from the invoice; any other entry with an
    // invoice's number is the student's (findOwnEntries): it stays, and does
    // not make the invoice count as journalised. The invoice being recorded
    // again had its own entries taken out by the recording, which decided
    // them: nothing more goes here.
    const auto& invoices = books.SalesInvoices;
    const int n = invoices.count();
    std::array<bool, MaxDocuments + 1> hadEntry {};
    std::array<QString, MaxDocuments + 1> customers;
    for (int i = 1; i <= n; ++i)
        hadEntry[i] = planner.removeOwnEntries(DocSalesInvoice, invoices[i], &customers[i]) > 0;

    // In again, in date order, each costed from what the earlier ones left.
    const ItemFinder items(books);
    const bool costed = books.Setup.BusinessTypeCode == MerchandisingWithCostAccount;
    const QString key = trimBlanks(number);
    const auto order = dateOrder(books, planner.run(), DocSalesInvoice).positions;
    for (int p = 1; p <= n; ++p) {
        const Document& invoice = invoices[order[p]];
        const bool named = !key.isEmpty() && trimBlanks(invoice.Number) == key;
        if (!hadEntry[order[p]] && !named)
            continue;
        const InvoiceAmounts amounts = invoiceAmounts(invoice, layers, items, costed);
        // The invoice being recorded goes under the customer its page chose;
        // every other one is written again under the customer its entry
        // named: after a rename that is the name on file, which the stored
        // invoice does not carry.
        const QString& customer = hadEntry[order[p]] && !named ? customers[order[p]] : invoice.Customer;
        PlannedEntry entry
            = salesInvoiceEntry(books, invoice, customer, amounts, plan.SalesTaxAccount, plan.CostOfSalesAccount);
        if (!planner.write(entry))
            return;
        if (named) {
            plan.InvoiceFound = true;
            plan.Tax = amounts.Tax;
            plan.Subtotal = amounts.Subtotal;
            plan.Total = amounts.Total;
        }
    }
}

DocumentPlan planRepostCostOfSales(const CompanyData& company, const QString& number, const RecordingContext& context)
{
    DocumentPlan plan;
    JournalPlanner planner(company, plan);
    planRepostCostOfSales(planner, number, context);
    return plan;
}

DocumentPlan RepostCostOfSales(CompanyData& company, RunState& run, Money& tax, Money& subtotal, Money& total,
    const QString& number, const RecordingContext& context)
{
    DocumentPlan plan = planRepostCostOfSales(company, number, context);
    applyDocumentPlan(company, run, plan);
    if (plan.ready() && plan.InvoiceFound) {
        tax = plan.Tax;
        subtotal = plan.Subtotal;
        total = plan.Total;
    }
    return plan;
}

DocumentPlan ChangeCostingMethod(CompanyData& company, RunState& run, int method)
{
    DocumentPlan plan;
    CompanySetup& setup = company.Setup;
    if (method < Fifo || method > AverageCost || method == setup.CostingMethodCode)
        return plan;
    const int before = setup.CostingMethodCode;
    setup.CostingMethodCode = method;
    // Without cost lines the method decides no figure: nothing to re-cost.
    if (setup.BusinessTypeCode == MerchandisingWithCostAccount && setup.FeatureInventory == 1) {
        plan = planRepostCostOfSales(company, QString(), RecordingContext());
        if (!plan.ready()) {
            setup.CostingMethodCode = before;
            return plan;
        }
        applyDocumentPlan(company, run, plan);
    }
    run.DataChanged = -1;
    return plan;
}

} // namespace corvana
