// An invoice's own entry beside entries that carry the same number: an entry
// the student keyed, another document's entry, an invoice's entry the student
// edited. Deleting, replacing and re-posting the invoice remove its own entry
// exactly once and leave every other entry as it stands. A rename of the
// invoice's customer or vendor in Account Maintenance, which renames the
// journal lines and not the stored documents, changes none of that.
#include "DocumentsFixture.h"

#include "data/Lookups.h"
#include "maintenance/MaintenanceKind.h"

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

// Widgets bought 2 at 5.00 from Acme Supply (P1) and 10 at 6.00 from Delta
// Wholesale (P2), sold 2 to Baker Co (101) and 3 to Carter Inc (102): under
// FIFO invoice 101 costs 10.00 and 102 18.00.
void recordRenameBooks(DocumentBooks& b)
{
    b.recordPurchase(
        DocumentBooks::purchase(u"P1"_s, u"03/01/08"_s, u"Acme Supply"_s, { { 2, u"A100"_s, 500, u"130"_s } }));
    b.recordPurchase(
        DocumentBooks::purchase(u"P2"_s, u"03/05/08"_s, u"Delta Wholesale"_s, { { 10, u"A100"_s, 600, u"130"_s } }));
    b.recordSale(DocumentBooks::sale(u"101"_s, u"03/10/08"_s, u"Baker Co"_s, 0, { { 2, u"A100"_s, 1000, u"410"_s } }));
    b.recordSale(
        DocumentBooks::sale(u"102"_s, u"03/11/08"_s, u"Carter Inc"_s, 0, { { 3, u"A100"_s, 1000, u"410"_s } }));
}

struct Rename {
    const char* what;
    DocumentKind kind; // of the renamed party's invoice
    QString invoice;
    QString before;
    QString after;
};

// Renamed as Account Maintenance records a name typed over in its grid.
void rename(DocumentBooks& b, const Rename& r)
{
    const bool vendor = r.kind == DocPurchaseInvoice;
    const int row = vendor ? FindVendor(b.c, r.before) : FindCustomer(b.c, r.before);
    ASSERT_GT(row, 0);
    const MaintenanceKind& kind = vendor ? vendorKind() : customerKind();
    EXPECT_EQ(kind.inPlace->save(b.c, b.run, 1, row, r.after), QString());
}

// Saved and opened again.
void reopen(DocumentBooks& b)
{
    ParseOptions options;
    options.fileName = u"rename.qz4"_s;
    options.today = QDate(2008, 3, 31);
    const ParsedCompany parsed = parseCompanyFile(writeDataFileBytes(b.c, b.run, 0, u"student"_s), options);
    ASSERT_EQ(parsed.outcome, ParseOutcome::Opened);
    b.c = *parsed.company;
}

QString partyOf(const Document& d, DocumentKind kind)
{
    return trimBlanks(kind == DocSalesInvoice ? d.Customer : d.Vendor);
}

TEST(OwnEntriesAfterARename, EveryFigureStaysAsWithoutTheRename)
{
    const Rename renames[] = {
        { "customer", DocSalesInvoice, u"101"_s, u"Baker Co"_s, u"Baker Co Two"_s },
        { "vendor", DocPurchaseInvoice, u"P1"_s, u"Acme Supply"_s, u"Acme Supply Two"_s },
    };
    const auto deleteInvoice = [](DocumentBooks& b, DocumentKind kind, const QString& number) {
        b.apply(kind == DocSalesInvoice ? planSalesInvoiceDeletion(b.c, number, b.context)
                                        : planPurchaseInvoiceDeletion(b.c, number, b.context));
    };
    const std::pair<const char*, std::function<void(DocumentBooks&, const Rename&)>> roads[] = {
        { "a sale recorded",
            [](DocumentBooks& b, const Rename&) {
                b.recordSale(DocumentBooks::sale(
                    u"103"_s, u"03/12/08"_s, u"Carter Inc"_s, 0, { { 1, u"A100"_s, 1000, u"410"_s } }));
            } },
        { "a purchase recorded",
            [](DocumentBooks& b, const Rename&) {
                b.recordPurchase(DocumentBooks::purchase(
                    u"P3"_s, u"03/08/08"_s, u"Delta Wholesale"_s, { { 5, u"A100"_s, 700, u"130"_s } }));
            } },
        { "the costing method changed and back",
            [](DocumentBooks& b, const Rename&) {
                EXPECT_TRUE(ChangeCostingMethod(b.c, b.run, Lifo).ready());
                EXPECT_TRUE(ChangeCostingMethod(b.c, b.run, Fifo).ready());
            } },
        { "the renamed party's invoice deleted",
            [&](DocumentBooks& b, const Rename& r) { deleteInvoice(b, r.kind, r.invoice); } },
        { "another sale deleted",
            [&](DocumentBooks& b, const Rename&) { deleteInvoice(b, DocSalesInvoice, u"102"_s); } },
        { "the renamed party's invoice listed and recorded again",
            [](DocumentBooks& b, const Rename& r) {
                // Recorded as the page shows it: under the party on file.
                Document page = b.c.documents(r.kind)[findDocument(b.c, r.kind, r.invoice)];
                const QString party = listedParty(b.c, r.kind, page);
                EXPECT_GT(r.kind == DocSalesInvoice ? FindCustomer(b.c, party) : FindVendor(b.c, party), 0)
                    << party.toStdString();
                (r.kind == DocSalesInvoice ? page.Customer : page.Vendor) = party;
                b.context.LoadedFromList = true;
                if (r.kind == DocSalesInvoice)
                    b.recordSale(page);
                else
                    b.recordPurchase(page);
                b.context.LoadedFromList = false;
            } },
    };
    for (const Rename& r : renames) {
        for (const auto& [road, take] : roads) {
            for (const bool reopened : { false, true }) {
                SCOPED_TRACE(::testing::Message() << r.what << " renamed, " << road << (reopened ? ", reopened" : ""));
                // The same road without the rename, its party named as now.
                DocumentBooks plain;
                recordRenameBooks(plain);
                const auto named = [&r](QStringList texts) {
                    texts.replaceInStrings(
                        QRegularExpression(u"(^| )"_s + QRegularExpression::escape(r.before) + u"(?= )"_s),
                        u"\\1"_s + r.after);
                    return texts;
                };
                take(plain, r);

                DocumentBooks b;
                recordRenameBooks(b);
                rename(b, r);
                if (reopened) {
                    // The file as any build saves it after a rename: the old
                    // name in the document, the new one in the journal.
                    reopen(b);
                    const auto& documents = b.c.documents(r.kind);
                    EXPECT_EQ(partyOf(documents[findDocument(b.c, r.kind, r.invoice)], r.kind), r.before);
                    EXPECT_TRUE(b.journal().join(u'\n').contains(u' ' + r.after + u' '));
                }
                take(b, r);

                // Every line as it would stand, the party's lines under its
                // name on file; every balance as it would be.
                EXPECT_EQ(b.journal(), named(plain.journal()));
                QStringList figures = b.figures();
                figures.sort();
                QStringList expected = named(plain.figures());
                expected.sort();
                EXPECT_EQ(figures, expected);
            }
        }
    }
}

// Once the customer is renamed, the invoice's own entry is found without
// its stored name, and an entry the student keyed with its number, another
// total or another date, is still the student's: re-costing and deleting the
// invoice leave it as it stands.
TEST(OwnEntriesAfterARename, AnEntryKeyedWithTheInvoicesNumberStaysTheStudents)
{
    DocumentBooks b;
    recordRenameBooks(b);
    const auto keyReceivable = [&b](const QString& date, int units) {
        return b.storeEntry(JournalSales, date, u"101"_s,
            { { u"120"_s, u"Baker Co"_s, Money::fromUnits(units), Money() },
                { u"410"_s, QString(), Money(), Money::fromUnits(units) } });
    };
    const QList<int> keyed = { keyReceivable(u"03/10/08"_s, 25), keyReceivable(u"03/09/08"_s, 20) };
    rename(b, { "customer", DocSalesInvoice, u"101"_s, u"Baker Co"_s, u"Baker Co Two"_s });
    const auto keyedLines = [&b, &keyed] {
        QStringList out;
        for (const JournalLine& l : b.c.JournalLines) {
            if (keyed.contains(l.EntryNumber))
                out << DocumentBooks::lineText(l);
        }
        return out;
    };
    const QStringList before = keyedLines();
    ASSERT_EQ(before.size(), 4);
    EXPECT_TRUE(before[0].contains(u" Baker Co Two "_s));

    b.recordSale(
        DocumentBooks::sale(u"103"_s, u"03/12/08"_s, u"Carter Inc"_s, 0, { { 1, u"A100"_s, 1000, u"410"_s } }));
    EXPECT_EQ(keyedLines(), before);
    EXPECT_EQ(b.balance(u"510"_s), Money::fromUnits(34)); // 10.00, 18.00 and 6.00: 101 still takes its two
    b.apply(planSalesInvoiceDeletion(b.c, u"101"_s, b.context));
    EXPECT_EQ(keyedLines(), before);
    EXPECT_EQ(b.linesOf(u"101"_s).size(), 4);
    expectBalancesFollowTheJournal(b);
}

} // namespace
