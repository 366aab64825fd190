// A document line while the line is keyed: its item, its price and its total.
#include "documents/LineItems.h"

#include "documents/DocumentNumbers.h"

#include "data/FixedText.h"
#include "data/Lookups.h"

namespace corvana
{

ListedItems listedItemsOf(const CompanyData& company)
{
    ListedItems listed;
    // Both lists are filled in the same pass, so index i of Descriptions and of StockNumbers
    // always describes the same item, which lineItemNow relies on.
    for (const InventoryItem& item : company.InventoryItems) {
        listed.Descriptions.append(item.Description.trimmed());
        listed.StockNumbers.append(item.StockNumber.trimmed());
    }
    return listed;
}

LineItem lineItemNow(const CompanyData& company, const ListedItems& listed, const QString& text, int chosen)
{
    // A blank or all-blank text names no item: the text comes back as given, with item 0.
    const QString wanted = trimBlanks(text);
    if (wanted.isEmpty())
        return { text, 0 };
    // The chosen entry counts only while its listed description still equals the text; otherwise
    // the last listed item of that description is taken, e.g. "Bolt" listed at entries 3 and 7
    // with chosen 0 gives index 6.
    qsizetype at = chosen >= 1 && chosen <= listed.Descriptions.size() && listed.Descriptions[chosen - 1] == wanted
        ? chosen - 1
        : listed.Descriptions.lastIndexOf(wanted);
    if (at < 0)
        return { text, 0 };
    // The stock number finds the item again even if the table was reordered since listing; a
    // result of 0 or less means it was deleted.
    const int item = FindInventoryItem(company, listed.StockNumbers[at]);
    if (item <= 0)
        return { text, 0 };
    return { company.InventoryItems[item].Description.trimmed(), item };
}

int chosenItemOfLine(const CompanyData& company, const QString& text, int chosen)
{
    // chosen is a table position from 1; out of range gives 0, and itemOfLine then falls back to
    // the first item of that description.
    if (chosen < 1 || chosen > company.InventoryItemCount())
        return 0;
    const QString wanted = trimBlanks(text);
    return !wanted.isEmpty() && company.InventoryItems[chosen].Description.trimmed() == wanted ? chosen : 0;
}

int firstItemByDescription(const CompanyData& company, const QString& text)
{
    const QString wanted = trimBlanks(text);
    return company.InventoryItems.find([&](const InventoryItem& i) { return i.Description.trimmed() == wanted; });
}

int itemOfLine(const CompanyData& company, const QString& text, int chosen)
{
    if (const int item = chosenItemOfLine(company, text, chosen))
        return item;
    return firstItemByDescription(company, text);
}

QString itemPriceText(const CompanyData& company, DocumentKind kind, int item)
{
    if (item < 1 || item > company.InventoryItemCount())
        return QString();
    const InventoryItem& i = company.InventoryItems[item];
    // Only a sales invoice takes the retail price; any other kind takes the last cost, written
    // with two decimals.
    return (kind == DocSalesInvoice ? i.RetailPrice : i.LastCost).toString(2);
}

void completeLinePrice(const CompanyData& company, DocumentKind kind, DocumentGridLine& line, int chosen)
{
    // A price already keyed, or a line with no item text, is left as it is; the total is figured
    // again in either case.
    if (MoneyFromText(line.Price).isZero() && !trimBlanks(line.Item).isEmpty()) {
        if (const int item = itemOfLine(company, line.Item, chosen))
            line.Price = itemPriceText(company, kind, item);
    }
    line.Total = documentLineTotal(line.Quantity, line.Price);
}

} // namespace corvana
