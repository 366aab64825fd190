// A document line while the line is keyed: its stock item (the items as the
// page last listed them, the item a line chose found again by its stock
// number after Account Maintenance renamed, moved or deleted items, and the
// item a line names when it is priced and recorded) and its price and item
// total, which follow each other on every road.
#pragma once

#include "data/CompanyData.h"

#include <QString>
#include <QStringList>
#include <array>

namespace corvana
{

// One line of a page's grid as its five cells show it.
struct DocumentGridLine {
    QString Quantity;
    QString Item;
    QString Price;
    QString Total;
    QString Account;
};
using DocumentGridLines = std::array<DocumentGridLine, MaxDocumentLines>; // rows 1 to 10 at 0 to 9

// Per line of a document page: the item (its index in the item table, which
// is its entry in the line's item list) the line chose or matched; 0 or less
// none.
using LineItemIndexes = std::array<int, MaxDocumentLines>;

// The items as the page last listed them: each one's trimmed description and
// stock number, in table order.
struct ListedItems {
    QStringList Descriptions;
    QStringList StockNumbers;
};
ListedItems listedItemsOf(const CompanyData& company);
// A line's item as it stands now, when Account Maintenance has changed the
// items since they were listed: the item the line chose (its list entry
// `chosen`, or else the last listed item of the line's description) found
// again by its stock number, with its description now. An item gone, or a
// text that named none, keeps the line's text and gives item 0.
struct LineItem {
    QString Text;
    int Item = 0;
};
LineItem lineItemNow(const CompanyData& company, const ListedItems& listed, const QString& text, int chosen);
// The item the line chose while its trimmed description is the line's
// trimmed text (two items of one description told apart); 0 otherwise.
int chosenItemOfLine(const CompanyData& company, const QString& text, int chosen);
// The first item whose trimmed description equals the trimmed text; 0 when none.
int firstItemByDescription(const CompanyData& company, const QString& text);
// The stock item a line names, for its price and its record: the one it
// chose while the text is still its description, else the first item of the
// text's description; 0 when none.
int itemOfLine(const CompanyData& company, const QString& text, int chosen);

// The price a line takes from its stock item, as the price cell shows it: on
// a purchase order or a purchase invoice the item's last cost, on a sales
// invoice its retail price.
QString itemPriceText(const CompanyData& company, DocumentKind kind, int item);
// OK's price completion of the current line: a line with an item text and no
// price takes the price of its item (itemOfLine); the line's total is
// figured again in every case, as for every price the page puts in, so that
// the lines, the document's total, what is stored and what is printed agree.
void completeLinePrice(const CompanyData& company, DocumentKind kind, DocumentGridLine& line, int chosen);

} // namespace corvana
