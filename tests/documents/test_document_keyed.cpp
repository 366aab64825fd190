// When a document page holds a document being keyed: what the page shows
// against what it showed after its last reset or List load.
#include "documents/OtherActivities.h"

#include <gtest/gtest.h>

#include <functional>

using namespace corvana;
using namespace Qt::StringLiterals;

namespace
{

// Every call builds the same baseline page: one filled line (quantity 4, a blank-padded item,
// price, total 24.00, account 5100), the other lines empty. Each case changes a copy and compares
// it with an untouched call.
DocumentPageTexts proposed()
{
    DocumentPageTexts t;
    t.Number = u"PO8"_s;
    t.Date = u"05/10/08"_s;
    t.Terms = u"n/30"_s;
    // The item carries trailing blanks, so the case that trims them checks that a difference in
    // trailing blanks alone does not count as keying.
    t.Lines[0] = { u"4"_s, u"Widget                   "_s, u"6.00"_s, u"24.00"_s, u"5100"_s };
    return t;
}

// One row of the table: what names the row in failure output, change edits the copy, and keyed is
// the expected result of documentBeingKeyed.
struct Case {
    const char* what;
    std::function<void(DocumentPageTexts&)> change;
    bool keyed;
};

} // namespace

TEST(DocumentBeingKeyed, ByWhatTheStudentChanged)
{
    // The last three rows are texts the page fills in itself (a line total, an account proposed on
    // an empty line, a trimmed item), so each must leave the page not being keyed.
    const std::vector<Case> cases {
        { "nothing", [](DocumentPageTexts&) {}, false },
        { "the number", [](DocumentPageTexts& t) { t.Number = u"PO9"_s; }, true },
        { "the date", [](DocumentPageTexts& t) { t.Date = u"05/11/08"_s; }, true },
        { "a vendor chosen", [](DocumentPageTexts& t) { t.Party = u"Ace Supply"_s; }, true },
        { "the terms", [](DocumentPageTexts& t) { t.Terms = u"2/10, n/30"_s; }, true },
        { "the tax percent", [](DocumentPageTexts& t) { t.TaxPercent = u"6"_s; }, true },
        { "an order chosen", [](DocumentPageTexts& t) { t.Order = u"PO7"_s; }, true },
        { "the freight", [](DocumentPageTexts& t) { t.Freight = u"25.00"_s; }, true },
        { "a quantity on an empty line", [](DocumentPageTexts& t) { t.Lines[3].Quantity = u"2"_s; }, true },
        { "an item", [](DocumentPageTexts& t) { t.Lines[1].Item = u"Gadget"_s; }, true },
        { "a price", [](DocumentPageTexts& t) { t.Lines[0].Price = u"6.50"_s; }, true },
        { "the account of a line with an item", [](DocumentPageTexts& t) { t.Lines[0].Account = u"1300"_s; }, true },
        // The page's own writing.
        { "the item total", [](DocumentPageTexts& t) { t.Lines[0].Total = u"25.00"_s; }, false },
        { "an account proposed on an empty line", [](DocumentPageTexts& t) { t.Lines[4].Account = u"5100"_s; }, false },
        { "the item's blanks", [](DocumentPageTexts& t) { t.Lines[0].Item = u"Widget"_s; }, false },
    };
    for (const Case& c : cases) {
        DocumentPageTexts now = proposed();
        c.change(now);
        // Both argument orders are checked, so the result must not depend on which side holds the
        // change.
        EXPECT_EQ(documentBeingKeyed(proposed(), now), c.keyed) << c.what;
        EXPECT_EQ(documentBeingKeyed(now, proposed()), c.keyed) << c.what << ", the other way";
    }
}
