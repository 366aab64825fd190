// A merchandising company for the register and inventory report tests:
// stock items in and out of stock and documents inside and outside the range
// 04/01/24 to 04/15/24.
#pragma once

#include "data/AppState.h"

#include <memory>
#include <tuple>

namespace corvana::testing
{

using namespace Qt::StringLiterals;

struct Books {
    // Declared before c, so the state exists when c binds to its company; members are initialized
    // in declaration order, and swapping the two would bind c through an empty pointer.
    std::unique_ptr<AppState> state = makeAppState();
    CompanyData& c = state->company;

    // Every Books starts as a merchandising company with the inventory feature on and a run date
    // after the whole April range the tests select.
    Books()
    {
        c.CompanyName = u"Corner Hardware"_s;
        c.UserName = u"Pat Student"_s;
        c.RunDate = u"04/30/24"_s;
        c.Setup.BusinessTypeCode = Merchandising;
        c.Setup.FeatureInventory = 1;
    }
    // Appends one stock item. Quantities are cast to Integer and money arrives in cents, so
    // retailCents 2500 becomes 25.00. The trailing arguments default to zero for items that need
    // no order, sales or cost figures.
    void item(const QString& stock, const QString& description, const QString& unit, int onHand, int reorder,
        int64_t retailCents, int onOrder = 0, int sold = 0, int64_t salesCents = 0, int64_t openingCents = 0,
        int64_t lastCents = 0)
    {
        InventoryItem& i = *c.InventoryItems.append();
        i.StockNumber = stock;
        i.Description = description;
        i.Unit = unit;
        i.OnHand = static_cast<Integer>(onHand);
        i.ReorderPoint = static_cast<Integer>(reorder);
        i.RetailPrice = Money::fromCents(retailCents);
        i.OnOrder = static_cast<Integer>(onOrder);
        i.QuantitySold = static_cast<Integer>(sold);
        i.SalesAmount = Money::fromCents(salesCents);
        i.OpeningUnitCost = Money::fromCents(openingCents);
        i.LastCost = Money::fromCents(lastCents);
    }
    // Appends a document to the table for kind and returns it for further edits. Each tuple is
    // item text, quantity and unit price in cents; an empty list gives a document with no lines.
    // taxPercent is whole units, so 6 means 6 percent.
    Document& document(DocumentKind kind, const QString& number, const QString& date, const QString& party,
        std::initializer_list<std::tuple<const char16_t*, int, int64_t>> lines, int64_t taxPercent = 0)
    {
        Document& d = *c.documents(kind).append();
        d.Number = number;
        d.Date = date;
        // The same party goes into both Customer and Vendor, so one helper serves sales invoices
        // as well as purchase orders and invoices.
        d.Customer = party;
        d.Vendor = party;
        d.TaxPercent = Money::fromUnits(taxPercent);
        for (const auto& [item, quantity, cents] : lines) {
            DocumentLine& l = *d.Lines.append();
            // The item text comes from a char16_t literal such as u"A100" in the tuple.
            l.Item = QString::fromUtf16(item);
            l.Quantity = static_cast<Integer>(quantity);
            l.Price = Money::fromCents(cents);
        }
        return d;
    }
    // A transaction that came with the data file.
    void transaction(const QString& stock, const QString& date, int sold, int received, int64_t costCents = 0)
    {
        // Appends a transaction flagged FromFile; sold and received may be negative for returns,
        // and the unit cost defaults to zero for sales.
        InventoryTransaction& t = *c.InventoryTransactions.append();
        t.StockNumber = stock;
        t.Date = date;
        t.QuantitySold = static_cast<Integer>(sold);
        t.QuantityReceived = static_cast<Integer>(received);
        t.UnitCost = Money::fromCents(costCents);
        t.FromFile = true;
        // The saved count is refreshed after every append, so after each call it equals the count
        // of InventoryTransactions.
        c.SavedInventoryTransactionCount = c.InventoryTransactions.count();
    }
};

// Corner Hardware in April 2024: five stock items (in stock, at and below
// the reorder point, out of stock, negative) and documents inside and outside
// the range 04/01/24 to 04/15/24.
inline std::unique_ptr<Books> hardware()
{
    auto b = std::make_unique<Books>();
    // A100: 12 on hand over a reorder point of 5, retail 25.00, 10 on order, 8 sold for 200.00,
    // opening cost 10.00 and last cost 11.00.
    b->item(u"A100"_s, u"Hammer, Claw"_s, u"EA"_s, 12, 5, 2500, 10, 8, 20000, 1000, 1100);
    // A200 sits exactly at its reorder point of 5.
    b->item(u"A200"_s, u"Nails, Box of 100"_s, u"BX"_s, 5, 5, 450, 0, 20, 9000, 200, 210);
    // B300 has nothing on hand, no reorder point and no cost figures.
    b->item(u"B300"_s, u"Saw Blade"_s, u"EA"_s, 0, 0, 1200);
    // C400 has a negative on-hand quantity of -2 with 6 on order.
    b->item(u"C400"_s, u"Tape Measure"_s, u"EA"_s, -2, 3, 900, 6, 4, 3600, 500, 520);
    // D500 has no retail price, so its retail cells stay empty.
    b->item(u"D500"_s, u"Wood Glue"_s, u"QT"_s, 6, 5, 0, 0, 0, 0, 300, 300);
    // Transaction dates are YYYYMMDD keys, unlike the MM/DD/YY document dates; each of these three
    // is a receipt at the opening cost.
    b->transaction(u"A100"_s, u"20240301"_s, 0, 10, 1000);
    b->transaction(u"A200"_s, u"20240301"_s, 0, 30, 200);
    b->transaction(u"D500"_s, u"20240301"_s, 0, 6, 300);
    // Invoice 9 is dated on the first day of the range, so an inclusive start must keep it.
    b->document(DocSalesInvoice, u"9"_s, u"04/01/24"_s, u"Bayside Builders"_s,
        { { u"A100", 2, 2500 }, { u"A200", 5, 450 } }, 6);
    // Invoice 10 falls on the last day of the range and carries a non-stock line, "Delivery
    // charge".
    b->document(DocSalesInvoice, u"10"_s, u"04/15/24"_s, u"Lee Carpentry"_s,
        { { u"A100", 1, 2500 }, { u"Delivery charge", 1, 1500 } }, 6);
    // Invoice 11 is one day past the range end.
    b->document(DocSalesInvoice, u"11"_s, u"04/16/24"_s, u"Bayside Builders"_s, { { u"A200", 15, 450 } }, 6);
    // A negative quantity makes invoice 12 a return inside the range.
    b->document(DocSalesInvoice, u"12"_s, u"04/10/24"_s, u"Lee Carpentry"_s, { { u"A100", -1, 2500 } }, 6);
    b->document(DocPurchaseOrder, u"P7"_s, u"04/02/24"_s, u"Acme Tools"_s, { { u"A100", 10, 1100 } });
    // P6 is dated the day before the range start.
    b->document(DocPurchaseOrder, u"P6"_s, u"03/31/24"_s, u"Acme Tools"_s, { { u"C400", 6, 520 } });
    b->document(
        DocPurchaseInvoice, u"V20"_s, u"04/05/24"_s, u"Acme Tools"_s, { { u"A100", 6, 1100 }, { u"A200", 10, 210 } });
    // V21 returns 2 units of A200 to the vendor.
    b->document(DocPurchaseInvoice, u"V21"_s, u"04/06/24"_s, u"Acme Tools"_s, { { u"A200", -2, 210 } });
    return b;
}

} // namespace corvana::testing
