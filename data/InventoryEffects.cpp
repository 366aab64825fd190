// Stock effects of documents and the rebuilt inventory-transaction list.
#include "data/InventoryEffects.h"

#include "data/Dates.h"
#include "data/Lookups.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace corvana
{

namespace
{

// 16-bit quantities: a sum that does not fit leaves the field as it was.
void addQuantity(Integer& field, long delta)
{
    const long sum = static_cast<long>(field) + delta;
    if (sum >= std::numeric_limits<Integer>::min() && sum <= std::numeric_limits<Integer>::max())
        field = static_cast<Integer>(sum);
}

// Money updates that would leave the currency range leave the field as it was.
void addAmount(Money& field, Money price, long quantity, int sign)
{
    const std::optional<Money> value = Money::checkedMul(price, quantity);
    if (!value)
        return;
    const std::optional<Money> delta = Money::checkedMul(*value, sign);
    if (!delta)
        return;
    if (const std::optional<Money> sum = Money::checkedAdd(field, *delta))
        field = *sum;
}

// A document's display date as yyyymmdd, year completed the way SplitDate does.
QString storedDateOf(const Document& doc)
{
    QString month;
    QString day;
    QString year;
    SplitDate(doc.Date.str(), month, day, year);
    return year + month + day;
}

struct Candidate {
    QString StockNumber;
    QString Reference;
    QString Date;
    Integer QuantitySold = 0;
    Money UnitPrice;
    Integer QuantityOrdered = 0;
    Integer QuantityReceived = 0;
    Money UnitCost;
};

void insertByDate(CompanyData& company, const Candidate& c)
{
    if (trimBlanks(c.StockNumber).isEmpty())
        return;
    auto& list = company.InventoryTransactions;
    if (list.isFull())
        return;

    InventoryTransaction t;
    t.StockNumber = c.StockNumber;
    t.Reference = c.Reference;
    t.Date = c.Date;
    t.QuantitySold = c.QuantitySold;
    t.UnitPrice = c.UnitPrice;
    t.QuantityOrdered = c.QuantityOrdered;
    t.QuantityReceived = c.QuantityReceived;
    t.UnitCost = c.UnitCost;
    t.FromFile = false;

    // Entries of the same date keep the order in which they were added.
    const auto later = std::find_if(list.begin(), list.end(),
        [&t](const InventoryTransaction& other) { return other.Date.view() > t.Date.view(); });
    list.insert(static_cast<int>(later - list.begin()) + 1, t);
}

} // namespace

void ApplyDocumentToInventory(CompanyData& company, RunState& run, int document, int sign, DocumentKind kind)
{
    if (document <= 0 || document > MaxDocuments)
        return;
    const Document& doc = company.documents(kind)[document];
    for (const DocumentLine& dl : doc.Lines) {
        const int pos = FindInventoryItem(company, dl.Item);
        if (pos <= 0)
            continue;
        InventoryItem& item = company.InventoryItems[pos];
        const long q = dl.Quantity;
        const long qs = q * sign;
        switch (kind) {
        case DocSalesInvoice:
            addQuantity(item.OnHand, -qs);
            addQuantity(item.QuantitySold, qs);
            addAmount(item.SalesAmount, dl.Price, q, sign);
            break;
        case DocPurchaseOrder:
            addQuantity(item.OnOrder, qs);
            break;
        case DocPurchaseInvoice:
            addQuantity(item.OnHand, qs);
            // A returned quantity was never on order.
            if (q > 0)
                addQuantity(item.OnOrder, -qs);
            if (!dl.Price.isZero())
                item.LastCost = dl.Price;
            break;
        }
    }
    run.DataChanged = -1;
}

namespace
{

// One transaction per document line, as the rebuild lists them: every sales
// invoice line by line, then every purchase invoice, then every purchase order.
void forEachDocumentTransaction(const CompanyData& company, const std::function<void(const Candidate&)>& take)
{
    // fill sets what the line means for its kind.
    auto generate = [&company, &take](DocumentKind kind, auto fill) {
        for (const Document& doc : company.documents(kind)) {
            const QString date = storedDateOf(doc);
            for (const DocumentLine& line : doc.Lines) {
                Candidate c;
                c.Reference = doc.Number;
                c.Date = date;
                fill(c, line);
                take(c);
            }
        }
    };
    generate(DocSalesInvoice, [](Candidate& c, const DocumentLine& dl) {
        c.StockNumber = dl.Item;
        c.QuantitySold = dl.Quantity;
        c.UnitPrice = dl.Price;
    });
    generate(DocPurchaseInvoice, [](Candidate& c, const DocumentLine& dl) {
        c.StockNumber = trimBlanks(dl.Item);
        c.QuantityReceived = dl.Quantity;
        c.UnitCost = dl.Price;
    });
    generate(DocPurchaseOrder, [](Candidate& c, const DocumentLine& dl) {
        c.StockNumber = dl.Item;
        c.QuantityOrdered = dl.Quantity;
    });
}

} // namespace

void RebuildInventoryTransactions(CompanyData& company)
{
    // The saved transactions are the ones marked as read from the file: an
    // earlier rebuild may have sorted generated ones ahead of them.
    auto& list = company.InventoryTransactions;
    const auto kept
        = std::stable_partition(list.begin(), list.end(), [](const InventoryTransaction& t) { return t.FromFile; });
    list.setCount(static_cast<int>(kept - list.begin()));
    forEachDocumentTransaction(company, [&company](const Candidate& c) { insertByDate(company, c); });
}

bool StockNumberHasTransactions(const CompanyData& company, QStringView stockNumber)
{
    // Compared as a transaction holds the stock number, trimmed.
    const QString key = trimBlanks(stockNumber);
    const auto names = [&key](QStringView text) {
        decltype(InventoryTransaction::StockNumber) held;
        held.assign(text);
        return !key.isEmpty() && held.trimmedView() == key;
    };
    const bool saved = company.InventoryTransactions.find([&names](const InventoryTransaction& t) {
        return t.FromFile && names(t.StockNumber.view());
    }) > 0;
    bool generated = false;
    forEachDocumentTransaction(company, [&](const Candidate& c) { generated = generated || names(c.StockNumber); });
    return saved || generated;
}

} // namespace corvana
