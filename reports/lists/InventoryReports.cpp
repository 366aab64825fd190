// The document registers and the inventory reports of the report window.
#include "reports/lists/InventoryReports.h"

#include "data/Dates.h"
#include "data/FixedText.h"
#include "data/InventoryEffects.h"
#include "data/Lookups.h"

#include <QHash>
#include <functional>

namespace corvana
{

using namespace Qt::StringLiterals;

namespace
{

// The standard number text: a leading blank when not negative.
QString numberText(int64_t value)
{
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

// Puts the leading-blank text of numberText through RightJustifyNumber at the given width, so 12
// starts as " 12" and a negative value keeps its minus sign where the blank would be.
QString rightJustified(int64_t value, int width)
{
    QString text = numberText(value);
    RightJustifyNumber(text, width);
    return text;
}

// Column widths, heads, alignments and the fresh grid of a list.
void layOut(ReportContext& r, std::initializer_list<int> widths, std::initializer_list<const char16_t*> heads,
    std::initializer_list<int> aligns)
{
    // The widths set up the grid first. Heads and alignments are then written from column 1 onward
    // in list order, so an empty head leaves a column unlabelled and a shorter list leaves later
    // columns alone.
    r.InitReportGrid(widths);
    // Drawing stays off while rows are added; buildDocumentRegister turns it back on at its own
    // end.
    r.redraw = false;
    int k = 1;
    for (const char16_t* head : heads)
        r.ColumnHeads[static_cast<size_t>(k++)] = QString::fromUtf16(head);
    k = 1;
    for (const int a : aligns)
        r.ColumnAligns[static_cast<size_t>(k++)] = a;
}

void atLeastSevenRows(ReportContext& r)
{
    // Pads the grid to seven rows, one more than the six fixed rows the register sets at its end,
    // even when no document falls in the range.
    if (r.rowCount() < 7)
        r.setRowCount(7);
}

// The documents of a table in the order of their numbers as texts (equal
// numbers in table order), through the shared pick list.
std::vector<int> inNumberOrder(RunState& run, const DocumentTable& documents)
{
    // Only the first PickListSize documents are sorted and returned, and any beyond that cap never
    // appear in the order. The shared run.PickList and run.PickListOrder are overwritten, so no
    // caller may rely on them across this call.
    const int n = std::min(documents.count(), PickListSize);
    for (int k = 1; k <= n; ++k) {
        run.PickList[static_cast<size_t>(k)] = documents[k].Number;
        run.PickListOrder[static_cast<size_t>(k)] = k;
    }
    // SortPickList reorders the positions along with the numbers, so reading PickListOrder back
    // gives table positions in number order.
    SortPickList(run, n);
    std::vector<int> order;
    order.reserve(static_cast<size_t>(n));
    for (int k = 1; k <= n; ++k)
        order.push_back(run.PickListOrder[static_cast<size_t>(k)]);
    return order;
}

} // namespace

QString SelectionDateKey(const QString& dateText)
{
    // The last two characters are the year: "03/15/49" gives 49 + 1900 = 1949, which is below
    // 1950, so 2049 and the key "20490315"; "07/04/85" gives "19850704". Month and day are read
    // from fixed places, so the text must keep the mm/dd/yy layout.
    int year = static_cast<int>(ValText(dateText.right(2))) + 1900;
    if (year < 1950)
        year += 100;
    return QString::number(year).rightJustified(4, u'0') + dateText.left(2) + dateText.mid(3, 2);
}

QString documentDateKey(const QString& date)
{
    QString month, day, year;
    SplitDate(date, month, day, year);
    // The year comes first so that keys compared as text follow date order, as long as SplitDate
    // gives each part a fixed width.
    return year + month + day;
}

ReportResult buildDocumentRegister(ReportContext& r)
{
    // Code 701 picks purchase orders, 702 purchase invoices, and any other code the sales
    // invoices; only 703 gets the tax column.
    const int code = r.run.ReportCode;
    const bool sales = code == 703;
    const DocumentTable& documents = r.company.documents(code == 701 ? DocPurchaseOrder
            : code == 702                                            ? DocPurchaseInvoice
                                                                     : DocSalesInvoice);
    // Column 1 has an empty head in both layouts and stays a blank margin; the rows are filled
    // from column 2.
    if (sales) {
        layOut(r, { 3, 10, 10, 25, 11, 11 },
            { u"", u"Invoice\nNumber", u"Invoice\nDate", u"Customer\nName", u"Invoice\nAmount", u"Sales\nTax" },
            { AlignLeft, AlignLeft, AlignLeft, AlignLeft, AlignRight, AlignRight });
        r.ReportTitle = u"Sales Invoice Register"_s;
        r.HeadFontSize = 9;
    } else {
        const bool orders = code == 701;
        layOut(r, { 6, 12, 12, 39, 14 },
            { u"", orders ? u"P.O.\nNumber" : u"Invoice\nNumber", orders ? u"P.O.\nDate" : u"Invoice\nDate",
                u"Vendor\nName", orders ? u"P.O.\nAmount" : u"Invoice\nAmount" },
            { AlignLeft, AlignLeft, AlignLeft, AlignLeft, AlignRight });
        r.ReportTitle = orders ? u"Purchase Order Register"_s : r.PurchaseInvoiceWord + u" Register"_s;
    }
    r.AddReportHeading(r.ReportDateText, r.ReportTitle, r.RowCounter);
    atLeastSevenRows(r);

    // Both range ends and every document date go through documentDateKey, so all the keys follow
    // one year rule; the range includes both ends.
    const QString startKey = documentDateKey(r.options.frmSelInv.mskStartDate);
    const QString endKey = documentDateKey(r.options.frmSelInv.mskEndDate);
    Money amountTotal, taxTotal;
    for (const int position : inNumberOrder(r.run, documents)) {
        const Document& doc = documents[position];
        const QString key = documentDateKey(doc.Date.str());
        if (key < startKey || key > endKey)
            continue;
        Money amount;
        // The amount is the sum of price times quantity over the lines, with no tax, so a document
        // with no lines shows zero.
        for (const DocumentLine& line : doc.Lines)
            amount += line.Price.times(line.Quantity);
        r.CellTexts[2] = doc.Number;
        r.CellTexts[3] = doc.Date.str();
        r.CellTexts[4] = sales ? doc.Customer : doc.Vendor;
        r.CellTexts[5] = FormatMoney(amount, 10);
        amountTotal += amount;
        if (sales) {
            // The tax is worked out in double: an amount of 200.00 at 7.5 percent gives 15.00. If
            // fromDouble cannot hold the result, the tax reads as zero.
            const Money tax
                = Money::fromDouble(amount.toDouble() * (doc.TaxPercent.toDouble() / 100.0)).value_or(Money());
            const QString taxText = FormatMoney(tax, 10);
            r.CellTexts[6] = taxText;
            // The total is the sum of the taxes as shown.
            taxTotal += MoneyFromText(taxText);
        }
        r.AddReportRow();
    }

    // The underline and equals rows span only the money columns: 5 and 6 for sales, and 5 alone
    // otherwise.
    const int last = sales ? 6 : 5;
    for (int k = 5; k <= last; ++k)
        r.CellTexts[static_cast<size_t>(k)] = r.DashUnderline;
    r.AddReportRow();
    r.CellTexts[4] = u"Total Amount"_s;
    r.CellTexts[5] = FormatMoney(amountTotal, 10);
    if (sales)
        r.CellTexts[6] = FormatMoney(taxTotal, 10);
    r.AddReportRow();
    for (int k = 5; k <= last; ++k)
        r.CellTexts[static_cast<size_t>(k)] = r.EqualsUnderline;
    r.AddReportRow();

    r.setFixedRows(6);
    r.redraw = true;
    return ReportResult::shown();
}

ReportResult buildInventoryList(ReportContext& r)
{
    if (r.company.InventoryItemCount() == 0)
        return ReportResult::noData();
    layOut(r, { 6, 25, 6, 6, 7, 8, 9, 9 },
        { u"Stock\n  No.", u"\nDescription", u"Unit\nMeas.", u"On\nHand", u"On\nOrder", u"Reorder\nPoint",
            u"Last\nCost", u"Retail\nPrice " },
        { AlignLeft, AlignLeft, AlignCenter, AlignCenter, AlignCenter, AlignCenter, AlignRight, AlignRight });
    r.HeadFontSize = 8;
    r.ReportTitle = u"Inventory List"_s;
    r.AddReportHeading(r.ReportDateText, r.ReportTitle, r.RowCounter);
    r.keepHeadingInView();
    for (const InventoryItem& item : r.company.InventoryItems) {
        r.CellTexts[1] = trimBlanksRight(item.StockNumber.view());
        r.CellTexts[2] = trimBlanksRight(item.Description.view());
        r.CellTexts[3] = item.Unit.str();
        r.CellTexts[4] = numberText(item.OnHand);
        r.CellTexts[5] = numberText(item.OnOrder);
        r.CellTexts[6] = numberText(item.ReorderPoint);
        r.CellTexts[7] = FormatMoney(item.LastCost, 7);
        r.CellTexts[8] = FormatMoney(item.RetailPrice, 7);
        r.AddReportRow();
    }
    r.FinishReportDisplay();
    return ReportResult::shown();
}

ReportResult buildInventoryExceptions(ReportContext& r)
{
    if (r.company.InventoryItemCount() == 0)
        return ReportResult::noData();
    layOut(r, { 8, 26, 8, 8, 8, 10, 23 },
        { u"Stock\n  No.", u"Description", u"Unit\nMeas", u"On\nHand", u"On\nOrder", u"Reorder\nPoint", u"Exception" },
        { AlignLeft, AlignLeft, AlignCenter, AlignCenter, AlignCenter, AlignCenter, AlignLeft });
    r.ReportTitle = u"Inventory Exceptions"_s;
    r.AddReportHeading(r.ReportDateText, r.ReportTitle, r.RowCounter);
    r.keepHeadingInView();
    bool any = false;
    for (const InventoryItem& item : r.company.InventoryItems) {
        // The only items left out are those with stock above zero and above the reorder point. On
        // hand 6 with a reorder point of 5 is skipped, 5 with 5 is listed as at or below, and 0 or
        // a negative count is listed as out of stock.
        if (item.OnHand > 0 && item.OnHand > item.ReorderPoint)
            continue;
        any = true;
        r.CellTexts[1] = trimBlanksRight(item.StockNumber.view());
        r.CellTexts[2] = trimBlanksRight(item.Description.view());
        r.CellTexts[3] = item.Unit.str();
        // A zero count gets a fixed four-character text instead of going through the number
        // routine.
        r.CellTexts[4] = item.OnHand == 0 ? u"   0"_s : rightJustified(item.OnHand, 4);
        r.CellTexts[5] = rightJustified(item.OnOrder, 4);
        r.CellTexts[6] = rightJustified(item.ReorderPoint, 4);
        r.CellTexts[7] = item.OnHand > 0 ? u"At/below reorder point"_s : u"Out of stock"_s;
        r.AddReportRow();
    }
    r.FinishReportDisplay();
    // The report is shown either way; when no item qualified, the message goes with it.
    return any ? ReportResult::shown() : ReportResult::shown(u"No exceptions found."_s);
}

ReportResult buildYearlySales(ReportContext& r)
{
    if (r.company.InventoryItemCount() == 0)
        return ReportResult::noData();
    layOut(r, { 8, 23, 8, 15, 15 },
        { u"Stock\n  No.", u"Description", u"Unit\nMeas", u"Yearly\nQuantity", u"Yearly\nAmount" },
        { AlignLeft, AlignLeft, AlignCenter, AlignCenter, AlignRight });
    r.ReportTitle = u"Yearly Sales"_s;
    r.AddReportHeading(r.ReportDateText, r.ReportTitle, r.RowCounter);
    r.keepHeadingInView();
    int32_t totalQuantity = 0;
    Money totalAmount;
    for (const InventoryItem& item : r.company.InventoryItems) {
        r.CellTexts[1] = trimBlanksRight(item.StockNumber.view());
        r.CellTexts[2] = trimBlanksRight(item.Description.view());
        r.CellTexts[3] = item.Unit.str();
        r.CellTexts[4] = rightJustified(item.QuantitySold, 7);
        r.CellTexts[5] = FormatMoney(item.SalesAmount, 14);
        r.AddReportRow();
        totalQuantity += item.QuantitySold;
        totalAmount += item.SalesAmount;
    }
    r.CellTexts[4] = r.DashUnderline;
    r.CellTexts[5] = r.DashUnderline;
    r.AddReportRow();
    r.CellTexts[4] = rightJustified(totalQuantity, 5);
    r.CellTexts[5] = FormatMoney(totalAmount, 10);
    r.AddReportRow();
    r.CellTexts[4] = r.EqualsUnderline;
    r.CellTexts[5] = r.EqualsUnderline;
    r.AddReportRow();
    r.FinishReportDisplay();
    return ReportResult::shown();
}

ReportResult buildInventoryTransactions(ReportContext& r)
{
    CompanyData& c = r.company;
    // When all three document tables are empty, the previous report is kept and only the message
    // is returned, before any layout is touched.
    if (c.SalesInvoiceCount() == 0 && c.PurchaseOrderCount() == 0 && c.PurchaseInvoiceCount() == 0)
        return ReportResult::keepPrevious(u"No inventory transaction data."_s);
    layOut(r, { 6, 23, 8, 10, 10, 8, 8, 9 },
        { u"\nDate", u"\nDescription", u"Inv./\nP.O.", u"Quantity\nSold", u"Selling\nPrice", u"Quan.\nOrd.",
            u"Quan.\nRecd.", u"Cost\nPrice" },
        { AlignLeft, AlignLeft, AlignLeft, AlignCenter, AlignRight, AlignCenter, AlignCenter, AlignRight });
    int32_t totalSold = 0, totalOrdered = 0, totalReceived = 0;
    bool selected = false;
    // The range ends come from SelectionDateKey, while each document's key comes from
    // documentDateKey. A document passes when its key lies within both ends, inclusive.
    const QString startKey = SelectionDateKey(r.options.frmSelInv.mskStartDate);
    const QString endKey = SelectionDateKey(r.options.frmSelInv.mskEndDate);
    r.ReportTitle = u"Inventory Transactions"_s;
    r.AddReportHeading(r.ReportDateText, r.ReportTitle, r.RowCounter);
    r.keepHeadingInView();
    // The section font is lowered for this report only; both return paths below restore the saved
    // size.
    const int savedSectionFont = r.SectionFontSize;
    r.SectionFontSize = 8;

    // The stock items by trimmed stock number (the first of equal numbers, as
    // FindInventoryItem finds), keyed once for every line of every document.
    QHash<QString, int> items;
    items.reserve(c.InventoryItemCount());
    for (int i = 1; i <= c.InventoryItemCount(); ++i) {
        const QString key = c.InventoryItems[i].StockNumber.trimmed();
        if (!items.contains(key))
            items.insert(key, i);
    }
    const auto description = [&c, &items](const DocumentLine& line) {
        // QHash::value returns 0 for a missing key, and items are numbered from 1, so 0 means the
        // line's item is not in stock; the line's own text is shown in its place.
        const int item = items.value(trimBlanks(line.Item));
        return item > 0 ? c.InventoryItems[item].Description.str() : line.Item;
    };
    // One section: the selected documents by number, one row per line.
    const auto section = [&](const DocumentTable& documents, const QString& heading, bool gapBefore,
                             const std::function<void(const DocumentLine&)>& fill) {
        // An empty table adds neither a heading nor a gap.
        if (documents.count() == 0)
            return;
        // A blank row is left before each purchase section, whether or not an earlier section
        // printed anything.
        if (gapBefore)
            ++r.RowCounter;
        r.AddSectionHeading(heading, 1);
        for (const int position : inNumberOrder(r.run, documents)) {
            const Document& doc = documents[position];
            const QString key = documentDateKey(doc.Date.str());
            if (key < startKey || key > endKey)
                continue;
            // Any document in range counts as selected, even one with no lines, though such a
            // document adds no rows.
            selected = true;
            if (doc.LineCount() == 0)
                continue;
            // Date and number are written once, before the document's line rows; the date keeps
            // only its first five characters.
            r.CellTexts[1] = doc.Date.str().left(5);
            r.CellTexts[3] = doc.Number;
            for (const DocumentLine& line : doc.Lines) {
                r.CellTexts[2] = description(line);
                // Each section's fill writes its own columns (sales 4 and 5, purchase orders 6,
                // purchase invoices 7 and 8) and adds the line's quantity to that section's total.
                fill(line);
                r.AddReportRow();
            }
        }
    };
    section(c.SalesInvoices, u"Sales Invoices"_s, false, [&](const DocumentLine& line) {
        r.CellTexts[4] = rightJustified(line.Quantity, 4);
        r.CellTexts[5] = FormatMoney(line.Price, 11);
        totalSold += line.Quantity;
    });
    section(c.PurchaseOrders, u"Purchase Orders"_s, true, [&](const DocumentLine& line) {
        r.CellTexts[6] = rightJustified(line.Quantity, 4);
        totalOrdered += line.Quantity;
    });
    section(c.PurchaseInvoices, r.PurchaseInvoiceWord + u's', true, [&](const DocumentLine& line) {
        r.CellTexts[7] = rightJustified(line.Quantity, 4);
        r.CellTexts[8] = FormatMoney(line.Price, 10);
        totalReceived += line.Quantity;
    });

    // Totals cover the three quantity columns only; the price columns get no total.
    for (const int k : { 4, 6, 7 })
        r.CellTexts[static_cast<size_t>(k)] = r.DashUnderline;
    r.AddReportRow();
    r.CellTexts[2] = u"Totals"_s;
    r.CellTexts[4] = rightJustified(totalSold, 5);
    r.CellTexts[6] = rightJustified(totalOrdered, 5);
    r.CellTexts[7] = rightJustified(totalReceived, 5);
    r.AddReportRow();
    for (const int k : { 4, 6, 7 })
        r.CellTexts[static_cast<size_t>(k)] = r.EqualsUnderline;
    r.AddReportRow();

    // The totals rows are built even when nothing was selected, but in that case the report closes
    // with a message instead of being displayed.
    if (!selected) {
        r.SectionFontSize = savedSectionFont;
        return ReportResult::close(u"No transactions selected."_s);
    }
    r.FinishReportDisplay();
    r.SectionFontSize = savedSectionFont;
    return ReportResult::shown();
}

namespace
{

// Takes one issue of q units off the layers of transaction t's stock number
// (a negative q puts returned units back). As much of a layer is taken at
// once as one unit at a time would take.
void ConsumeIssue(const CompanyData& c, ValuationLayers& layers, int t, int32_t q)
{
    const int count = c.InventoryTransactionCount();
    const QString& stock = c.InventoryTransactions[t].StockNumber.str();
    const auto take = [&](std::vector<int32_t>& remaining, int k, int32_t& left) {
        // A layer belongs to the issue only if its stock number matches exactly, untrimmed; empty
        // layers are passed over.
        if (c.InventoryTransactions[k].StockNumber.view() != stock || remaining[static_cast<size_t>(k)] == 0)
            return;
        int32_t& entry = remaining[static_cast<size_t>(k)];
        // An issue takes as much of each layer as it can. With layers t1 = 10 and t2 = 5 and an
        // issue of 7 at t3, LIFO takes 5 from t2 and 2 from t1, leaving 8 and 0, while FIFO takes
        // 7 from t1, leaving 3 and 5.
        if (left > 0) {
            const int32_t taken = std::min(left, entry);
            entry -= taken;
            left -= taken;
        } else {
            // Returned units all go onto the first non-empty layer met.
            entry -= left;
            left = 0;
        }
    };
    // LIFO looks at the issue's own transaction first, then back to the first transaction, and
    // only then forward past it. A return that meets no non-empty layer of its stock adds to none.
    int32_t left = q;
    for (int k = t; k >= 1 && left != 0; --k)
        take(layers.lifo, k, left);
    for (int k = t + 1; k <= count && left != 0; ++k)
        take(layers.lifo, k, left);
    // The FIFO layers start over with the full quantity and are taken from the first transaction
    // onward, independent of the LIFO walk.
    left = q;
    for (int k = 1; k <= count && left != 0; ++k)
        take(layers.fifo, k, left);
}

} // namespace

ValuationLayers PrepareValuationLayers(const CompanyData& company)
{
    const int count = company.InventoryTransactionCount();
    // Both vectors have count + 1 entries so they index like the transactions, from 1; entry 0
    // stays 0.
    ValuationLayers layers { std::vector<int32_t>(static_cast<size_t>(count) + 1, 0),
        std::vector<int32_t>(static_cast<size_t>(count) + 1, 0) };
    // Every receipt is laid down before any issue is taken, so an issue can draw on receipts later
    // in the table once the earlier ones are used up.
    for (int t = 1; t <= count; ++t) {
        const int32_t received = company.InventoryTransactions[t].QuantityReceived;
        if (received >= 0)
            layers.lifo[static_cast<size_t>(t)] = layers.fifo[static_cast<size_t>(t)] = received;
    }
    // Issues are then taken in transaction order: a negative receipt as an issue of its size, then
    // the sold quantity, where a negative sale puts units back. For one stock number with 10
    // received at t1, 4 sold at t2 and -1 sold at t3, the layer at t1 goes from 10 to 6 to 7.
    for (int t = 1; t <= count; ++t) {
        const InventoryTransaction& tr = company.InventoryTransactions[t];
        if (tr.QuantityReceived < 0)
            ConsumeIssue(company, layers, t, -static_cast<int32_t>(tr.QuantityReceived));
        if (tr.QuantitySold != 0)
            ConsumeIssue(company, layers, t, tr.QuantitySold);
    }
    return layers;
}

ReportResult buildInventoryValuation(ReportContext& r)
{
    CompanyData& c = r.company;
    const int method = r.run.ReportCode - 74; // 1 average cost, 2 LIFO, 3 FIFO
    if (c.InventoryItemCount() == 0)
        return ReportResult::noData();
    // RebuildInventoryTransactions runs before the transactions are counted, walked or layered
    // below, so all of those see the table it leaves.
    RebuildInventoryTransactions(c);
    // The transactions the documents would need beyond the table's capacity.
    int needed = 0;
    // Each transaction read from file counts one, and each line of every sales invoice, purchase
    // invoice and purchase order adds one more. Only the total is used, compared with
    // MaxInventoryTransactions at the end.
    for (const InventoryTransaction& t : c.InventoryTransactions)
        needed += t.FromFile ? 1 : 0;
    for (const DocumentKind kind : { DocSalesInvoice, DocPurchaseInvoice, DocPurchaseOrder })
        for (const Document& doc : c.documents(kind))
            needed += doc.LineCount();
    const QString methodName = method == 1 ? u"Average Cost"_s : method == 2 ? u"LIFO"_s : u"FIFO"_s;

    layOut(r, { 8, 23, 9, 11, 11, 11, 12 },
        { u"Stock\nNo.", u"Description", u"On\nHand", u"Cost", u"Value\nAt Cost", u"Retail\nPrice",
            u"Value\nAt Retail" },
        { AlignLeft, AlignLeft, AlignCenter, AlignRight, AlignRight, AlignRight, AlignRight });
    ValuationLayers layers;
    // Layers are built only for LIFO and FIFO; average cost leaves them empty and never reads
    // them.
    if (method != 1)
        layers = PrepareValuationLayers(c);
    r.ReportTitle = u"Inventory Valuation ("_s + methodName + u')';
    r.AddReportHeading(r.ReportDateText, r.ReportTitle, r.RowCounter);
    r.keepHeadingInView();
    Money totalCost, totalRetail;

    const auto addValuationRow = [&](const InventoryItem& item, int64_t quantity, Money unitCost) {
        r.CellTexts[1] = trimBlanksRight(item.StockNumber.view());
        r.CellTexts[2] = trimBlanksRight(item.Description.view());
        r.CellTexts[3] = rightJustified(quantity, 5);
        r.CellTexts[4] = FormatMoney(unitCost, 8);
        // Each row's values are rounded to cents before they join the totals, so a total equals
        // the sum of the values shown; for example, 2.33 times 12 gives 27.96.
        Money atCost = unitCost.times(quantity);
        RoundToCents(atCost);
        totalCost += atCost;
        r.CellTexts[5] = FormatMoney(atCost, 13);
        r.CellTexts[6] = FormatMoney(item.RetailPrice, 8);
        Money atRetail = item.RetailPrice.times(quantity);
        RoundToCents(atRetail);
        totalRetail += atRetail;
        r.CellTexts[7] = FormatMoney(atRetail, 13);
        r.AddReportRow();
    };

    const int count = c.InventoryTransactionCount();
    // The trimmed stock numbers are worked out once here, instead of once per item in the
    // average-cost walk.
    std::vector<QString> trimmedStock(static_cast<size_t>(count) + 1);
    for (int t = 1; t <= count; ++t)
        trimmedStock[static_cast<size_t>(t)] = c.InventoryTransactions[t].StockNumber.trimmed();
    for (const InventoryItem& item : c.InventoryItems) {
        // Items with nothing on hand get no rows under any method.
        if (item.OnHand <= 0)
            continue;
        if (method == 1) {
            // Average cost walks the item's transactions newest first, taking each receipt up to
            // what is still needed, and prices any remainder at the opening unit cost. With 12 on
            // hand, 8 received at 2.00 in t5 and 10 at 3.00 in t2, it takes 8 (16.00) and then 4
            // (12.00): 12 units worth 28.00, which is 2.333 each and becomes 2.33 after
            // RoundToCents.
            int64_t need = item.OnHand;
            int64_t quantity = 0;
            Money value;
            const QString stock = item.StockNumber.trimmed();
            for (int t = count; t >= 1; --t) {
                if (trimmedStock[static_cast<size_t>(t)] != stock)
                    continue;
                const InventoryTransaction& tr = c.InventoryTransactions[t];
                const int64_t taken = tr.QuantityReceived <= need ? tr.QuantityReceived : need;
                quantity += taken;
                value += tr.UnitCost.times(taken);
                need -= taken;
            }
            if (need > 0) {
                quantity += need;
                value += item.OpeningUnitCost.times(need);
            }
            Money unitCost;
            // A zero quantity leaves the unit cost at zero instead of dividing by it; a failed
            // conversion also reads as zero.
            if (quantity != 0)
                unitCost = Money::fromDouble(value.toDouble() / static_cast<double>(quantity)).value_or(Money());
            RoundToCents(unitCost);
            addValuationRow(item, quantity, unitCost);
            continue;
        }
        // Under LIFO and FIFO an item gets one row per transaction of its exact stock number that
        // has units left in the layer, priced at that transaction's unit cost and in transaction
        // order. The quantities come from the layers, not from OnHand.
        const std::vector<int32_t>& remaining = method == 2 ? layers.lifo : layers.fifo;
        for (int t = 1; t <= count; ++t) {
            const InventoryTransaction& tr = c.InventoryTransactions[t];
            if (tr.StockNumber.view() == item.StockNumber.view() && remaining[static_cast<size_t>(t)] > 0)
                addValuationRow(item, remaining[static_cast<size_t>(t)], tr.UnitCost);
        }
    }

    r.CellTexts[5] = r.DashUnderline;
    r.CellTexts[7] = r.DashUnderline;
    r.AddReportRow();
    r.CellTexts[2] = u"Total Inventory Value"_s;
    r.CellTexts[5] = FormatMoney(totalCost, 13);
    r.CellTexts[7] = FormatMoney(totalRetail, 13);
    r.AddReportRow();
    r.CellTexts[5] = r.EqualsUnderline;
    r.CellTexts[7] = r.EqualsUnderline;
    r.AddReportRow();
    r.FinishReportDisplay();
    // The message goes with the shown report when the documents would need more transactions than
    // MaxInventoryTransactions allows.
    if (needed > MaxInventoryTransactions)
        return ReportResult::shown(u"Only the first 400 inventory transactions could be valued."_s);
    return ReportResult::shown();
}

void addListBuilders(ReportBuilderRegistry& registry)
{
    // One builder serves 701 to 703 and another serves 75 to 77, each telling its codes apart by
    // run.ReportCode; 48 and 71 both show the inventory list.
    registry.add(701, 703, buildDocumentRegister);
    registry.add(71, buildInventoryList);
    registry.add(48, buildInventoryList);
    registry.add(73, buildInventoryExceptions);
    registry.add(74, buildYearlySales);
    registry.add(72, buildInventoryTransactions);
    registry.add(75, 77, buildInventoryValuation);
}

} // namespace corvana
