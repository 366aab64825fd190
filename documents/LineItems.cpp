// A document line's stock item while the line is keyed.
#include "documents/LineItems.h"

#include "data/FixedText.h"
#include "data/Lookups.h"

namespace corvana
{

ListedItems listedItemsOf(const CompanyData& company)
{
    ListedItems listed;
    for (const InventoryItem& item : company.InventoryItems) {
        listed.Descriptions.append(item.Description.trimmed());
        listed.StockNumbers.append(item.StockNumber.trimmed());
    }
    return listed;
}

LineItem lineItemNow(const CompanyData& company, const ListedItems& listed, const QString& text, int chosen)
{
    const QString wanted = trimBlanks(text);
    if (wanted.isEmpty())
        return { text, 0 };
    qsizetype at = chosen >= 1 && chosen <= listed.Descriptions.size() && listed.Descriptions[chosen - 1] == wanted
        ? chosen - 1
        : listed.Descriptions.lastIndexOf(wanted);
    if (at < 0)
        return { text, 0 };
    const int item = FindInventoryItem(company, listed.StockNumbers[at]);
    if (item <= 0)
        return { text, 0 };
    return { company.InventoryItems[item].Description.trimmed(), item };
}

int chosenItemOfLine(const CompanyData& company, const QString& text, int chosen)
{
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

} // namespace corvana
