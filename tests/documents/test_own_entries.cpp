// An invoice's own entry beside entries that carry the same number: an entry
// the student keyed, another document's entry, an invoice's entry the student
// edited. Deleting, replacing and re-posting the invoice remove its own entry
// exactly once and leave every other entry as it stands.
#include "DocumentsFixture.h"

#include <functional>

using namespace corvana;
using namespace corvana::testing;

namespace
{

enum class Op { Delete, Replace, Repost };

// Invoice 101 of each kind: two Widgets sold to Baker Co for 20.00, or two
// Widgets bought from Acme Supply for 10.00.
Document sale101(int quantity = 2, const QString& account = u"410"_s)
{
    return DocumentBooks::sale(u"101"_s, u"03/10/08"_s, u"Baker Co"_s, 0, { { quantity, u"A100"_s, 1000, account } });
}
Document purchase101(int quantity = 2)
{
    return DocumentBooks::purchase(
        u"101"_s, u"03/10/08"_s, u"Acme Supply"_s, { { quantity, u"A100"_s, 500, u"130"_s } });
}

struct OwnEntryCase {
    const char* what;
    DocumentKind kind; // the invoice deleted, replaced or re-posted
    // Records invoice 101 and what stands beside it.
    std::function<void(DocumentBooks&)> setUp;
    // The lines of the other entries of reference 101, which must stay.
    QStringList others;
    Document replacement;
};

// The own entry a document gets when it is recorded on books of its own.
QStringList freshEntryOf(DocumentKind kind, const Document& d)
{
    DocumentBooks fresh;
    if (kind == DocSalesInvoice)
        fresh.recordSale(d);
    else
        fresh.recordPurchase(d);
    return fresh.linesOf(u"101"_s);
}

// Each balance is the sum of the journal lines that post to it.
void expectBalancesFollowTheJournal(const DocumentBooks& b)
{
    std::map<QString, Money> accounts, customers, vendors;
    for (const JournalLine& l : b.c.JournalLines) {
        accounts[l.AccountNumber.trimmed()] += l.Amount;
        if (l.AccountNumber == u"120"_s)
            customers[l.Name.trimmed()] += l.Amount;
        if (l.AccountNumber == u"210"_s)
            vendors[l.Name.trimmed()] += l.Amount;
    }
    for (const Account& a : b.c.Accounts)
        EXPECT_EQ(a.Balance, accounts[a.Number.trimmed()]) << a.Number.str().toStdString();
    for (const Customer& p : b.c.Customers)
        EXPECT_EQ(p.Balance, customers[p.Name.trimmed()]) << p.Name.str().toStdString();
    for (const Vendor& p : b.c.Vendors)
        EXPECT_EQ(p.Balance, vendors[p.Name.trimmed()]) << p.Name.str().toStdString();
}

TEST(OwnEntries, OnlyTheInvoicesOwnEntryIsRemovedAndWrittenAgain)
{
    const QStringList keyedCash
        = { u"J2 20080310 101 110 - 7.00"_s, u"J2 20080310 101 310 - -7.00"_s }; // Cash 7.00 / Capital 7.00
    const auto keyCash = [](DocumentBooks& b) {
        b.storeEntry(JournalGeneral, u"03/10/08"_s, u"101"_s,
            { { u"110"_s, QString(), Money::fromUnits(7), Money() },
                { u"310"_s, QString(), Money(), Money::fromUnits(7) } });
    };
    const auto keyReceivable = [](DocumentBooks& b, const QString& customer, int units) {
        b.storeEntry(JournalSales, u"03/10/08"_s, u"101"_s,
            { { u"120"_s, customer, Money::fromUnits(units), Money() },
                { u"410"_s, QString(), Money(), Money::fromUnits(units) } });
    };
    const OwnEntryCase cases[] = {
        { "a keyed general entry beside a positive invoice", DocSalesInvoice,
            [&](DocumentBooks& b) {
                b.recordSale(sale101());
                keyCash(b);
            },
            keyedCash, sale101(3) },
        { "a keyed sales entry for another customer", DocSalesInvoice,
            [&](DocumentBooks& b) {
                keyReceivable(b, u"Carter Inc"_s, 20);
                b.recordSale(sale101());
            },
            { u"J6 20080310 101 120 Carter Inc 20.00"_s, u"J6 20080310 101 410 - -20.00"_s }, sale101(3) },
        { "a keyed sales entry for the same customer with another total", DocSalesInvoice,
            [&](DocumentBooks& b) {
                b.recordSale(sale101());
                keyReceivable(b, u"Baker Co"_s, 25);
            },
            { u"J6 20080310 101 120 Baker Co 25.00"_s, u"J6 20080310 101 410 - -25.00"_s }, sale101(3) },
        { "a purchase return of the same number", DocSalesInvoice,
            [&](DocumentBooks& b) {
                b.recordSale(sale101());
                b.recordPurchase(DocumentBooks::purchase(
                    u"101"_s, u"03/10/08"_s, u"Acme Supply"_s, { { -1, u"Returned goods"_s, 500, u"530"_s } }));
            },
            { u"J2 20080310 101 210 Acme Supply 5.00"_s, u"J2 20080310 101 530 - -5.00"_s }, sale101(3) },
        { "replaced by a return, a general entry like the keyed one", DocSalesInvoice,
            [&](DocumentBooks& b) {
                b.recordSale(sale101());
                keyCash(b);
            },
            keyedCash, sale101(-1, u"420"_s) },
        { "an own entry the student edited", DocSalesInvoice,
            [&](DocumentBooks& b) {
                b.recordSale(sale101());
                keyCash(b);
                // The cost lines changed in the journal window; the receivable line as written.
                JournalEntryInput edited;
                edited.JournalCode = JournalSales;
                edited.Date = u"03/10/08"_s;
                edited.Reference = u"101"_s;
                edited.Lines = { { u"120"_s, u"Baker Co"_s, Money::fromUnits(20), Money() },
                    { u"410"_s, QString(), Money(), Money::fromUnits(20) },
                    { u"510"_s, QString(), Money::fromUnits(5), Money() },
                    { u"130"_s, QString(), Money(), Money::fromUnits(5) } };
                const int own = b.c.JournalLines[b.c.JournalLines.find(
                                                     [](const JournalLine& l) { return l.Journal == JournalSales; })]
                                    .EntryNumber;
                EXPECT_EQ(StoreJournalEntry(b.c, b.run, edited, true, own), StoreResult::Stored);
            },
            keyedCash, sale101(3) },
        { "a keyed general entry beside a purchase invoice", DocPurchaseInvoice,
            [&](DocumentBooks& b) {
                b.recordPurchase(purchase101());
                keyCash(b);
            },
            keyedCash, purchase101(3) },
        { "a sales invoice of the same number beside a purchase invoice", DocPurchaseInvoice,
            [&](DocumentBooks& b) {
                b.recordPurchase(purchase101());
                b.recordSale(DocumentBooks::sale(
                    u"101"_s, u"03/10/08"_s, u"Baker Co"_s, 0, { { 1, u"Service"_s, 3000, u"410"_s } }));
            },
            { u"J6 20080310 101 120 Baker Co 30.00"_s, u"J6 20080310 101 130 - 0.00"_s,
                u"J6 20080310 101 410 - -30.00"_s, u"J6 20080310 101 510 - 0.00"_s },
            purchase101(3) },
    };
    for (const OwnEntryCase& tc : cases) {
        const bool sales = tc.kind == DocSalesInvoice;
        const Document original = sales ? sale101() : purchase101();
        for (const Op op : { Op::Delete, Op::Replace, Op::Repost }) {
            SCOPED_TRACE(::testing::Message() << tc.what << ", op " << static_cast<int>(op));
            DocumentBooks b;
            tc.setUp(b);
            QStringList expected = tc.others;
            switch (op) {
            case Op::Delete:
                b.apply(sales ? planSalesInvoiceDeletion(b.c, u"101"_s, b.context)
                              : planPurchaseInvoiceDeletion(b.c, u"101"_s, b.context));
                break;
            case Op::Replace:
                if (sales)
                    b.recordSale(tc.replacement);
                else
                    b.recordPurchase(tc.replacement);
                expected += freshEntryOf(tc.kind, tc.replacement);
                break;
            case Op::Repost: {
                Money tax, subtotal, total;
                EXPECT_TRUE(RepostCostOfSales(b.c, b.run, tax, subtotal, total, QString(), b.context).ready());
                expected += freshEntryOf(tc.kind, original);
                break;
            }
            }
            expected.sort();
            EXPECT_EQ(b.linesOf(u"101"_s), expected);
            expectBalancesFollowTheJournal(b);
            // A later recording neither brings the removed entry back nor takes the others.
            b.recordPurchase(DocumentBooks::purchase(
                u"900"_s, u"03/20/08"_s, u"Delta Wholesale"_s, { { 1, u"B200"_s, 700, u"130"_s } }));
            EXPECT_EQ(b.linesOf(u"101"_s), expected);
        }
    }
}

TEST(OwnEntries, AKeyedEntryDoesNotMakeAnUnjournalisedInvoiceCount)
{
    // An invoice on file without an entry, and the student's entry with its
    // number, customer and total, a day earlier than the invoice.
    DocumentBooks b;
    b.c.SalesInvoices.append(sale101());
    b.storeEntry(JournalSales, u"03/09/08"_s, u"101"_s,
        { { u"120"_s, u"Baker Co"_s, Money::fromUnits(20), Money() },
            { u"410"_s, QString(), Money(), Money::fromUnits(20) } });
    const QStringList keyed = b.linesOf(u"101"_s);
    b.recordSale(
        DocumentBooks::sale(u"102"_s, u"03/11/08"_s, u"Carter Inc"_s, 0, { { 1, u"A100"_s, 1000, u"410"_s } }));
    // The keyed entry stays as it was, and invoice 101 stays without an entry.
    EXPECT_EQ(b.linesOf(u"101"_s), keyed);
    EXPECT_EQ(b.c.Customers[1].Balance, Money::fromUnits(20));
    EXPECT_EQ(b.balance(u"510"_s), Money::fromUnits(4)); // only 102's Widget
}

} // namespace
