// An invoice's own entry beside entries that carry the same number: an entry
// the student keyed in another journal, with no party or beside the
// invoice's own, another document's entry, an invoice's entry the student
// corrected in the journal. Deleting, replacing and re-posting the invoice
// remove its own entry exactly once and leave every other entry as it stands. Renames of customers and vendors in
// Account Maintenance, which rename the journal lines and not the stored
// documents, a name used again and names swapped change none of that.
#include "DocumentsFixture.h"

#include "data/Lookups.h"
#include "documents/PurchaseDocumentRules.h"
#include "maintenance/MaintenanceKind.h"

#include <QHash>
#include <QSet>
#include <functional>
#include <tuple>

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
        // The invoice's journal, date and total make its entry, whatever
        // party the entry names: the recording takes it for the invoice's.
        { "a keyed sales entry of the invoice's date and total for another customer", DocSalesInvoice,
            [&](DocumentBooks& b) {
                keyReceivable(b, u"Carter Inc"_s, 20);
                b.recordSale(sale101());
            },
            {}, sale101(3) },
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

TEST(OwnEntries, AnInvoiceWithoutAnEntryTakesTheStudentsEntryOfItsNumber)
{
    // An invoice on file without an entry, and the student's entry with its
    // number and customer, a day earlier than the invoice and for another
    // total: the entry the student keyed for it, taken as its own and
    // written again from the invoice by the next re-costing.
    DocumentBooks b;
    b.c.SalesInvoices.append(sale101());
    b.storeEntry(JournalSales, u"03/09/08"_s, u"101"_s,
        { { u"120"_s, u"Baker Co"_s, Money::fromUnits(25), Money() },
            { u"410"_s, QString(), Money(), Money::fromUnits(25) } });
    b.recordSale(
        DocumentBooks::sale(u"102"_s, u"03/11/08"_s, u"Carter Inc"_s, 0, { { 1, u"A100"_s, 1000, u"410"_s } }));
    EXPECT_EQ(b.linesOf(u"101"_s), freshEntryOf(DocSalesInvoice, sale101()));
    EXPECT_EQ(b.c.Customers[1].Balance, Money::fromUnits(20));
    EXPECT_EQ(b.balance(u"510"_s), Money::fromUnits(12)); // 101's two Widgets and 102's one
    expectBalancesFollowTheJournal(b);
}

// Two entries of an invoice's journal, date, reference and total: the one
// naming the invoice's party is its own, wherever it stands; both go where
// the invoice's entry goes, and a listed invoice recorded again takes its own
// entry's place, before the entries that followed it.
TEST(OwnEntries, ThePartyChoosesBetweenTwoEntriesOfTheInvoice)
{
    DocumentBooks sales;
    sales.c.SalesInvoices.append(sale101());
    for (const QString& customer : { u"Carter Inc"_s, u"Baker Co"_s }) {
        sales.storeEntry(JournalSales, u"03/10/08"_s, u"101"_s,
            { { u"120"_s, customer, Money::fromUnits(20), Money() },
                { u"410"_s, QString(), Money(), Money::fromUnits(20) } });
    }
    QString named;
    EXPECT_EQ(findOwnEntry(sales.c, DocSalesInvoice, sales.c.SalesInvoices[1], &named), 3);
    EXPECT_EQ(named, u"Baker Co"_s);
    EXPECT_EQ(trimBlanks(listedParty(sales.c, DocSalesInvoice, sales.c.SalesInvoices[1])), u"Baker Co"_s);

    // Purchase P1 from Acme Supply, P2 of the same date, and an entry keyed
    // for Delta Wholesale with P1's number, date and total.
    DocumentBooks b;
    const Document p1
        = DocumentBooks::purchase(u"P1"_s, u"03/10/08"_s, u"Acme Supply"_s, { { 2, u"A100"_s, 500, u"130"_s } });
    b.recordPurchase(p1);
    b.recordPurchase(
        DocumentBooks::purchase(u"P2"_s, u"03/10/08"_s, u"Delta Wholesale"_s, { { 1, u"B200"_s, 700, u"130"_s } }));
    b.storeEntry(JournalPurchases, u"03/10/08"_s, u"P1"_s,
        { { u"130"_s, QString(), Money::fromUnits(10), Money() },
            { u"210"_s, u"Delta Wholesale"_s, Money(), Money::fromUnits(10) } });
    EXPECT_EQ(trimBlanks(listedParty(b.c, DocPurchaseInvoice, b.c.PurchaseInvoices[1])), u"Acme Supply"_s);
    b.context.LoadedFromList = true;
    b.recordPurchase(p1);
    QStringList references;
    for (const JournalLine& line : b.c.JournalLines)
        references << line.Reference.trimmed() + u' ' + line.Name.trimmed();
    EXPECT_EQ(references, (QStringList { u"P1 "_s, u"P1 Acme Supply"_s, u"P2 "_s, u"P2 Delta Wholesale"_s }));
    expectBalancesFollowTheJournal(b);
}

// Widgets bought 2 at 5.00 from Acme Supply (P1, received against order
// PO1) and 10 at 6.00 from Delta Wholesale (P2), sold 2 to Baker Co (101)
// and 3 to Carter Inc (102): under FIFO invoice 101 costs 10.00 and 102
// 18.00. Acme Supply's order PO2 of 4 Gadgets is still open.
void recordRenameBooks(DocumentBooks& b)
{
    for (const auto& [number, date, line] :
        { std::tuple { u"PO1"_s, u"02/28/08"_s, Line { 2, u"A100"_s, 500, u"130"_s } },
            std::tuple { u"PO2"_s, u"03/03/08"_s, Line { 4, u"B200"_s, 750, u"130"_s } } }) {
        Document order = DocumentBooks::purchase(number, date, u"Acme Supply"_s, { line });
        ASSERT_TRUE(storePurchaseOrder(b.c, b.run, order));
    }
    Document p1
        = DocumentBooks::purchase(u"P1"_s, u"03/01/08"_s, u"Acme Supply"_s, { { 2, u"A100"_s, 500, u"130"_s } });
    p1.PONumber = u"PO1"_s;
    b.recordPurchase(p1);
    b.recordPurchase(
        DocumentBooks::purchase(u"P2"_s, u"03/05/08"_s, u"Delta Wholesale"_s, { { 10, u"A100"_s, 600, u"130"_s } }));
    b.recordSale(DocumentBooks::sale(u"101"_s, u"03/10/08"_s, u"Baker Co"_s, 0, { { 2, u"A100"_s, 1000, u"410"_s } }));
    b.recordSale(
        DocumentBooks::sale(u"102"_s, u"03/11/08"_s, u"Carter Inc"_s, 0, { { 3, u"A100"_s, 1000, u"410"_s } }));
}

// A change of Account Maintenance: a party renamed as its grid records a
// name typed over, or (from empty) a party added on the new-entry row.
struct PartyChange {
    QString from;
    QString to;
};

void changeParties(DocumentBooks& b, DocumentKind kind, const QList<PartyChange>& changes)
{
    const bool vendor = kind == DocPurchaseInvoice;
    const MaintenanceKind& maintained = vendor ? vendorKind() : customerKind();
    for (const PartyChange& change : changes) {
        const int row = change.from.isEmpty()
            ? (vendor ? b.c.VendorCount() : b.c.CustomerCount()) + 1
            : (vendor ? FindVendor(b.c, change.from) : FindCustomer(b.c, change.from));
        ASSERT_GT(row, 0) << change.from.toStdString();
        EXPECT_EQ(maintained.inPlace->save(b.c, b.run, 1, row, change.to), QString());
    }
}

// The renames of one party kind: its first party (the one of invoice 101 or
// P1) and its second (102 or P2) as the books have them before.
struct RenameCase {
    std::string what;
    DocumentKind kind;
    QList<PartyChange> changes;

    // The name each party bears after the changes, by its name before them.
    QHash<QString, QString> namesAfter() const
    {
        QHash<QString, QString> now;
        for (const QString& name : kind == DocSalesInvoice ? QStringList { u"Baker Co"_s, u"Carter Inc"_s }
                                                           : QStringList { u"Acme Supply"_s, u"Delta Wholesale"_s })
            now.insert(name, name);
        for (const PartyChange& change : changes) {
            if (change.from.isEmpty())
                continue;
            for (QString& name : now) {
                if (name == change.from)
                    name = change.to;
            }
        }
        return now;
    }
    QStringList added() const
    {
        QStringList out;
        for (const PartyChange& change : changes) {
            if (change.from.isEmpty())
                out << change.to;
        }
        return out;
    }
};

QList<RenameCase> renameCases()
{
    QList<RenameCase> cases;
    for (const auto& [kind, first, second] : { std::tuple { DocSalesInvoice, u"Baker Co"_s, u"Carter Inc"_s },
             std::tuple { DocPurchaseInvoice, u"Acme Supply"_s, u"Delta Wholesale"_s } }) {
        const std::string party = kind == DocSalesInvoice ? "customer " : "vendor ";
        const QString two = first + u" Two"_s;
        cases += {
            { party + "renamed once", kind, { { first, two } } },
            { party + "renamed in case only", kind, { { first, first.toUpper() } } },
            { party + "renamed, its old name given to a new party", kind, { { first, two }, { QString(), first } } },
            { party + "renamed, another renamed to the old name later", kind, { { first, two }, { second, first } } },
            { party + "names swapped through a third", kind,
                { { first, u"Third Name"_s }, { second, first }, { u"Third Name"_s, second } } },
        };
    }
    return cases;
}

// The texts of the books without the changes with each party under the name
// it bears after them (the names stand between blanks or at the start).
QString namedAfter(const QString& text, const QHash<QString, QString>& names)
{
    QStringList keys = names.keys();
    for (QString& key : keys)
        key = QRegularExpression::escape(key);
    const QRegularExpression party(u"(^| )("_s + keys.join(u'|') + u")(?= )"_s);
    QString out;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = party.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart(2) - from) + names.value(m.captured(2));
        from = m.capturedEnd(2);
    }
    return out + text.mid(from);
}
QStringList namedAfter(QStringList texts, const QHash<QString, QString>& names)
{
    for (QString& text : texts)
        text = namedAfter(text, names);
    return texts;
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

// The party's name as the page's list holds it (the table's field), by a name
// that matches it.
QString partyOnFile(const DocumentBooks& b, DocumentKind kind, const QString& name)
{
    const int at = kind == DocSalesInvoice ? FindCustomer(b.c, name) : FindVendor(b.c, name);
    EXPECT_GT(at, 0) << name.toStdString();
    if (at <= 0)
        return name;
    return kind == DocSalesInvoice ? b.c.Customers[at].Name.str() : b.c.Vendors[at].Name.str();
}

// Loaded by List and recorded again as the page records it: under the party
// shown, with the order shown, the quantity of its first line raised by `more`.
void recordListedAgain(DocumentBooks& b, DocumentKind kind, const QString& number, int more)
{
    Document page = b.c.documents(kind)[findDocument(b.c, kind, number)];
    const QString shown = partyOnFile(b, kind, listedParty(b.c, kind, page));
    page.Lines[1].Quantity = static_cast<Integer>(page.Lines[1].Quantity + more);
    b.context.LoadedFromList = true;
    if (kind == DocSalesInvoice) {
        page.Customer = shown;
        b.recordSale(page);
    } else {
        page.Vendor = shown;
        const QStringList orders = listedInvoiceOrders(b.c, shown, page);
        const QString order = trimBlanks(page.PONumber);
        page.PONumber = orders.isEmpty() ? QString() : orders.contains(order) ? order : u" "_s;
        b.recordPurchase(page);
    }
    b.context.LoadedFromList = false;
}

// Every invoice of the books listed and recorded again, its first line's
// quantity raised by `more`; answers the invoices' numbers.
QStringList recordEveryInvoiceAgain(DocumentBooks& b, int more)
{
    const QStringList numbers { u"101"_s, u"102"_s, u"P1"_s, u"P2"_s };
    for (const QString& number : numbers)
        recordListedAgain(b, number.startsWith(u'P') ? DocPurchaseInvoice : DocSalesInvoice, number, more);
    return numbers;
}

// Every sales and purchase invoice has one entry of its reference.
void expectOneEntryEach(const DocumentBooks& b)
{
    for (const DocumentKind kind : { DocSalesInvoice, DocPurchaseInvoice }) {
        for (const Document& d : b.c.documents(kind)) {
            QSet<int> entries;
            for (const JournalLine& l : b.c.JournalLines) {
                if (l.Reference.trimmed() == trimBlanks(d.Number))
                    entries.insert(l.EntryNumber);
            }
            EXPECT_EQ(entries.size(), 1) << d.Number.toStdString();
        }
    }
}

// A road the books take after the changes: `now` gives a party's name on
// file by its name before them. Answers the documents the road records
// through a page (stored under the party the page shows).
using Road = std::function<QStringList(DocumentBooks&, const std::function<QString(const QString&)>& now)>;

// A rename, a name used again or two names swapped leave every figure, the
// journal and the stored documents as the same road leaves them without the
// changes, the parties' lines under their names on file: in the same run and
// from the file saved after the changes.
TEST(OwnEntriesAfterARename, EveryFigureStaysAsWithoutTheRename)
{
    const auto deleteInvoice = [](DocumentBooks& b, DocumentKind kind, const QString& number) {
        b.apply(kind == DocSalesInvoice ? planSalesInvoiceDeletion(b.c, number, b.context)
                                        : planPurchaseInvoiceDeletion(b.c, number, b.context));
        return QStringList();
    };
    const std::pair<const char*, Road> roads[] = {
        { "a sale recorded",
            [](DocumentBooks& b, const auto& now) {
                b.recordSale(DocumentBooks::sale(
                    u"103"_s, u"03/12/08"_s, now(u"Carter Inc"_s), 0, { { 1, u"A100"_s, 1000, u"410"_s } }));
                return QStringList { u"103"_s };
            } },
        { "a purchase recorded",
            [](DocumentBooks& b, const auto& now) {
                b.recordPurchase(DocumentBooks::purchase(
                    u"P3"_s, u"03/08/08"_s, now(u"Delta Wholesale"_s), { { 5, u"A100"_s, 700, u"130"_s } }));
                return QStringList { u"P3"_s };
            } },
        { "the costing method changed",
            [](DocumentBooks& b, const auto&) {
                EXPECT_TRUE(ChangeCostingMethod(b.c, b.run, Lifo).ready());
                return QStringList();
            } },
        { "the costing method changed and back",
            [](DocumentBooks& b, const auto&) {
                EXPECT_TRUE(ChangeCostingMethod(b.c, b.run, Lifo).ready());
                EXPECT_TRUE(ChangeCostingMethod(b.c, b.run, Fifo).ready());
                return QStringList();
            } },
        { "sale 101 deleted",
            [&](DocumentBooks& b, const auto&) { return deleteInvoice(b, DocSalesInvoice, u"101"_s); } },
        { "sale 102 deleted",
            [&](DocumentBooks& b, const auto&) { return deleteInvoice(b, DocSalesInvoice, u"102"_s); } },
        { "purchase P1 deleted",
            [&](DocumentBooks& b, const auto&) { return deleteInvoice(b, DocPurchaseInvoice, u"P1"_s); } },
        { "every invoice listed and recorded again unchanged",
            [](DocumentBooks& b, const auto&) { return recordEveryInvoiceAgain(b, 0); } },
        { "every invoice listed and recorded again changed",
            [](DocumentBooks& b, const auto&) { return recordEveryInvoiceAgain(b, 1); } },
        { "the vendor's open order received",
            [](DocumentBooks& b, const auto& now) {
                // Offered under the vendor's name on file, also when no vendor
                // bears the name it was stored under; and by some vendor always.
                const QString stored = u"Acme Supply"_s;
                const QString vendor = partyOnFile(b, DocPurchaseInvoice, now(stored));
                if (FindVendor(b.c, stored) < 0) {
                    EXPECT_TRUE(vendorPurchaseOrders(b.c, vendor).contains(u"PO2"_s)) << vendor.toStdString();
                }
                bool offered = false;
                for (const Vendor& v : b.c.Vendors)
                    offered = offered || vendorPurchaseOrders(b.c, v.Name.str()).contains(u"PO2"_s);
                EXPECT_TRUE(offered);
                const Document& order = b.c.PurchaseOrders[findDocument(b.c, DocPurchaseOrder, u"PO2"_s)];
                Document invoice = DocumentBooks::purchase(u"P4"_s, u"03/09/08"_s, vendor, {});
                invoice.Lines = order.Lines;
                invoice.PONumber = u"PO2"_s;
                b.recordPurchase(invoice);
                return QStringList { u"P4"_s };
            } },
    };
    for (const RenameCase& rc : renameCases()) {
        const QHash<QString, QString> names = rc.namesAfter();
        for (const auto& [road, take] : roads) {
            for (const bool reopened : { false, true }) {
                SCOPED_TRACE(::testing::Message() << rc.what << "; " << road << (reopened ? "; reopened" : ""));
                // The same road without the changes.
                DocumentBooks plain;
                recordRenameBooks(plain);
                const QStringList plainRecorded = take(plain, [](const QString& name) { return name; });

                DocumentBooks b;
                recordRenameBooks(b);
                changeParties(b, rc.kind, rc.changes);
                if (reopened) {
                    // The file as any build saves it after the changes: the
                    // old names in the documents, the new ones in the journal.
                    reopen(b);
                    EXPECT_EQ(partyOf(b.c.SalesInvoices[1], DocSalesInvoice), u"Baker Co"_s);
                    EXPECT_EQ(partyOf(b.c.PurchaseInvoices[1], DocPurchaseInvoice), u"Acme Supply"_s);
                }
                const QStringList recorded = take(b, [&names](const QString& name) { return names.value(name, name); });
                EXPECT_EQ(recorded, plainRecorded);

                // Every line as it would stand, the parties' lines under
                // their names on file; every balance as it would be, a new
                // party's none.
                EXPECT_EQ(b.journal(), namedAfter(plain.journal(), names));
                QStringList figures = b.figures();
                figures.sort();
                QStringList expected = namedAfter(plain.figures(), names);
                for (const QString& party : rc.added())
                    expected << party + u" 0.00"_s;
                expected.sort();
                EXPECT_EQ(figures, expected);
                expectOneEntryEach(b);

                // The documents keep the names they were recorded with (those
                // the road recorded, the names the pages showed), and their
                // orders; an invoice is listed under its party on file.
                for (const DocumentKind kind : { DocSalesInvoice, DocPurchaseOrder, DocPurchaseInvoice }) {
                    const DocumentTable& mine = b.c.documents(kind);
                    const DocumentTable& theirs = plain.c.documents(kind);
                    ASSERT_EQ(mine.count(), theirs.count());
                    for (int i = 1; i <= mine.count(); ++i) {
                        const Document& d = mine[i];
                        const Document& p = theirs[i];
                        SCOPED_TRACE(d.Number.toStdString());
                        EXPECT_EQ(d.Number, p.Number);
                        const QString party = partyOf(p, kind);
                        EXPECT_EQ(partyOf(d, kind), recorded.contains(d.Number) ? names.value(party, party) : party);
                        EXPECT_EQ(trimBlanks(d.PONumber), trimBlanks(p.PONumber));
                        if (kind == DocPurchaseOrder)
                            continue;
                        const QString shown = trimBlanks(listedParty(plain.c, kind, p));
                        EXPECT_EQ(trimBlanks(listedParty(b.c, kind, d)), names.value(shown, shown));
                    }
                }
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
    changeParties(b, DocSalesInvoice, { { u"Baker Co"_s, u"Baker Co Two"_s } });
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

// The invoice a road takes and the student's work in the journal beside it.
struct StudentWorkCase {
    std::string what;
    DocumentKind kind;
    QString number;
    int journal; // the journal of the invoice's entry
    // Recorded in the books with and without the student's work.
    std::function<void(DocumentBooks&)> more;
    // The student's work, after the books were recorded: answers the entries
    // the student keyed beside the invoice's own, which stay as keyed.
    std::function<QList<int>(DocumentBooks&)> work;
    // The party the invoice's entry names after the work, by the stored one.
    std::pair<QString, QString> named;
};

// The invoice's entries as the test tells them: the entries of its number in
// its journal, the student's entries left out; in the general journal, where
// a sales return and a purchase return of one number meet, those with a
// receivable or sales returns line (a sale) or a payable or purchases
// returns line (a purchase).
QSet<int> invoiceEntries(const DocumentBooks& b, const StudentWorkCase& sc, const QList<int>& students)
{
    const QStringList markers
        = sc.kind == DocSalesInvoice ? QStringList { u"120"_s, u"420"_s } : QStringList { u"210"_s, u"530"_s };
    QSet<int> entries;
    for (const JournalLine& l : b.c.JournalLines) {
        if (l.Journal == sc.journal && l.Reference.trimmed() == sc.number && !students.contains(l.EntryNumber)
            && (sc.journal != JournalGeneral || markers.contains(l.AccountNumber.trimmed())))
            entries.insert(l.EntryNumber);
    }
    return entries;
}

// The lines of the entries (or of every entry but them), without their
// entry numbers, sorted.
QStringList linesOfEntries(const DocumentBooks& b, const QSet<int>& entries, bool others = false)
{
    QStringList out;
    for (const JournalLine& l : b.c.JournalLines) {
        if (entries.contains(l.EntryNumber) != others)
            out.append(DocumentBooks::lineText(l).remove(QRegularExpression(u" E\\d+"_s)));
    }
    out.sort();
    return out;
}

QStringList itemFigures(const DocumentBooks& b)
{
    QStringList out;
    for (const InventoryItem& i : b.c.InventoryItems)
        out.append(u"%1 %2 %3"_s.arg(i.StockNumber.trimmed()).arg(i.OnHand).arg(i.OnOrder));
    return out;
}

// An entry as the Journal Entries window loads it, changed by the student and posted.
void postChanged(DocumentBooks& b, int entryNo, const std::function<void(JournalEntryInput&)>& change)
{
    JournalEntryInput e;
    for (const JournalLine& l : b.c.JournalLines) {
        if (l.EntryNumber != entryNo)
            continue;
        const QString date = l.Date.str(); // yyyymmdd
        e.JournalCode = l.Journal;
        e.Date = date.mid(4, 2) + u'/' + date.mid(6, 2) + u'/' + date.mid(2, 2);
        e.Reference = l.Reference.trimmed();
        const bool credit = l.Amount.isNegative();
        e.Lines.append(
            { l.AccountNumber.trimmed(), l.Name.trimmed(), credit ? Money() : l.Amount, credit ? -l.Amount : Money() });
    }
    ASSERT_FALSE(e.Lines.isEmpty()) << entryNo;
    change(e);
    EXPECT_EQ(StoreJournalEntry(b.c, b.run, e, true, entryNo), StoreResult::Stored);
}

// The one entry of the invoice, as the books were recorded.
int ownEntryOf(const DocumentBooks& b, DocumentKind kind, const QString& number, int journal)
{
    const QSet<int> entries = invoiceEntries(b, { {}, kind, number, journal, {}, {}, {} }, {});
    EXPECT_EQ(entries.size(), 1);
    return entries.isEmpty() ? 0 : *entries.begin();
}

// The entry's party lines name another party.
void nameParty(JournalEntryInput& e, const QString& party)
{
    for (EntryLineInput& line : e.Lines) {
        if (!line.Name.isEmpty())
            line.Name = party;
    }
}

QString dayLater(const QString& date)
{
    return QDate::fromString(date, u"MM/dd/yy"_s).addDays(1).toString(u"MM/dd/yy"_s);
}

// The party line (the first naming a party) and the first line naming none,
// each 5.00 more: the entry's total typed over.
void totalTypedOver(JournalEntryInput& e)
{
    bool named = false, balanced = false;
    for (EntryLineInput& line : e.Lines) {
        Money& amount = line.Debit.isZero() ? line.Credit : line.Debit;
        if (!line.Name.isEmpty() && !named) {
            named = true;
            amount += Money::fromUnits(5);
        } else if (line.Name.isEmpty() && !balanced) {
            balanced = true;
            amount += Money::fromUnits(5);
        }
    }
}

EntryLineInput& partyLineOf(JournalEntryInput& e)
{
    return *std::find_if(e.Lines.begin(), e.Lines.end(), [](const EntryLineInput& l) { return !l.Name.isEmpty(); });
}

// A line of 5.00 added on the account, on the other side of the party line,
// which takes the 5.00 too.
void lineAdded(JournalEntryInput& e, const QString& account)
{
    EntryLineInput& party = partyLineOf(e);
    const bool partyDebit = !party.Debit.isZero();
    (partyDebit ? party.Debit : party.Credit) += Money::fromUnits(5);
    e.Lines.append(
        { account, QString(), partyDebit ? Money() : Money::fromUnits(5), partyDebit ? Money::fromUnits(5) : Money() });
}

// Paid at once: the receivable or payable line becomes a cash line. A
// purchase's vendor then stands on its first debit line, as the journal
// window keeps it; a sale's customer stays on the cash debit.
void paidAtOnce(JournalEntryInput& e, DocumentKind kind)
{
    EntryLineInput& party = partyLineOf(e);
    party.AccountNumber = u"110"_s;
    if (kind == DocPurchaseInvoice && party.Debit.isZero()) {
        const QString name = std::exchange(party.Name, QString());
        std::find_if(e.Lines.begin(), e.Lines.end(), [](const EntryLineInput& l) { return !l.Debit.isZero(); })->Name
            = name;
    }
}

// An invoice a correction is made to: its number, journal, party, the party
// a correction names instead, and the account of a line added to its entry.
struct CorrectedInvoice {
    DocumentKind kind;
    QString number;
    int journal;
    QString party;
    QString other;
    QString addedAccount;
    std::function<void(DocumentBooks&)> more; // records it, when the books do not
};

// The student's own entry of an invoice's number beside the invoice's entry,
// keyed before the correction.
struct OtherEntry {
    std::string what;
    std::function<QList<int>(DocumentBooks&)> key;
};

// The student's corrections of an invoice's entry in the Journal Entries
// window, beside the student's other entries of its number: the invoice's
// own entry is the one most like what its recording writes, wherever each
// stands in the journal.
QList<StudentWorkCase> correctionCases()
{
    const auto sameParty = [](int journal, const QString& date, const QString& number, const QString& debit,
                               const QString& credit, const QString& party, bool nameOnCredit) {
        return [=](DocumentBooks& b) {
            return QList<int> { b.storeEntry(journal, date, number,
                { { debit, nameOnCredit ? QString() : party, Money::fromCents(50), Money() },
                    { credit, nameOnCredit ? party : QString(), Money(), Money::fromCents(50) } }) };
        };
    };
    const auto none = [](DocumentBooks&) { return QList<int>(); };
    const int sales = JournalSales;
    const int purchases = JournalPurchases;
    const QList<std::pair<CorrectedInvoice, QList<OtherEntry>>> invoices = {
        { { DocSalesInvoice, u"101"_s, sales, u"Baker Co"_s, u"Carter Inc"_s, u"430"_s, {} },
            { { "no other entry of its number", none },
                { "the student's sales entry 101 for Baker Co, 0.50, a day before",
                    sameParty(sales, u"03/09/08"_s, u"101"_s, u"120"_s, u"410"_s, u"Baker Co"_s, false) },
                { "the student's sales entry 101 for Baker Co, 0.50, two days after",
                    sameParty(sales, u"03/12/08"_s, u"101"_s, u"120"_s, u"410"_s, u"Baker Co"_s, false) } } },
        { { DocPurchaseInvoice, u"P1"_s, purchases, u"Acme Supply"_s, u"Delta Wholesale"_s, u"520"_s, {} },
            { { "no other entry of its number", none },
                { "the student's purchases entry P1 for Acme Supply's freight, 0.50, a day before",
                    sameParty(purchases, u"02/29/08"_s, u"P1"_s, u"520"_s, u"210"_s, u"Acme Supply"_s, true) },
                { "the student's purchases entry P1 for Acme Supply's freight, 0.50, two days after",
                    sameParty(purchases, u"03/03/08"_s, u"P1"_s, u"520"_s, u"210"_s, u"Acme Supply"_s, true) } } },
        { { DocSalesInvoice, u"105"_s, static_cast<int>(JournalGeneral), u"Baker Co"_s, u"Carter Inc"_s, u"430"_s,
              [](DocumentBooks& b) {
                  b.recordSale(DocumentBooks::sale(
                      u"105"_s, u"03/10/08"_s, u"Baker Co"_s, 0, { { -1, u"A100"_s, 1000, u"420"_s } }));
              } },
            { { "no other entry of its number", none },
                { "the student's general-journal allowance 105 for Baker Co, 0.50, a day before",
                    sameParty(JournalGeneral, u"03/09/08"_s, u"105"_s, u"420"_s, u"120"_s, u"Baker Co"_s, true) },
                { "the student's general-journal allowance 105 for Baker Co, 0.50, two days after",
                    sameParty(JournalGeneral, u"03/12/08"_s, u"105"_s, u"420"_s, u"120"_s, u"Baker Co"_s, true) } } },
    };
    QList<StudentWorkCase> cases;
    for (const auto& [invoice, others] : invoices) {
        const CorrectedInvoice in = invoice;
        const std::string name = (in.kind == DocSalesInvoice ? "sale " : "purchase ") + in.number.toStdString();
        const std::pair<QString, QString> otherParty { in.party, in.other };
        const QList<std::tuple<std::string, std::function<void(JournalEntryInput&)>, std::pair<QString, QString>>>
            corrections = {
                { "its entry re-dated", [](JournalEntryInput& e) { e.Date = dayLater(e.Date); }, {} },
                { "its entry's total typed over", totalTypedOver, {} },
                { "its entry re-dated and its total typed over",
                    [](JournalEntryInput& e) {
                        e.Date = dayLater(e.Date);
                        totalTypedOver(e);
                    },
                    {} },
                { "a line added to its entry", [in](JournalEntryInput& e) { lineAdded(e, in.addedAccount); }, {} },
                { "its party line naming another party", [in](JournalEntryInput& e) { nameParty(e, in.other); },
                    otherParty },
                { "its entry's party and total changed",
                    [in](JournalEntryInput& e) {
                        totalTypedOver(e);
                        nameParty(e, in.other);
                    },
                    otherParty },
                { "its entry paid at once and re-dated",
                    [in](JournalEntryInput& e) {
                        paidAtOnce(e, in.kind);
                        e.Date = dayLater(e.Date);
                    },
                    {} },
                { "its entry posted unchanged", [](JournalEntryInput&) {}, {} },
            };
        for (const auto& [what, change, named] : corrections) {
            for (const OtherEntry& other : others) {
                const auto correct = change;
                const auto key = other.key;
                cases.append({ name + ": " + what + "; " + other.what, in.kind, in.number, in.journal, in.more,
                    [in, correct, key](DocumentBooks& b) {
                        const int own = ownEntryOf(b, in.kind, in.number, in.journal);
                        const QList<int> students = key(b);
                        postChanged(b, own, correct);
                        return students;
                    },
                    named });
            }
        }
    }
    // Beside the student's entry of the invoice's very accounts and party,
    // a re-dated entry is told by the amounts the invoice fixes.
    cases.append({ "purchase P1: its entry re-dated; the student's purchases entry P1 for Acme Supply of its accounts, "
                   "0.50, a day before",
        DocPurchaseInvoice, u"P1"_s, purchases, {},
        [sameParty](DocumentBooks& b) {
            const int own = ownEntryOf(b, DocPurchaseInvoice, u"P1"_s, JournalPurchases);
            const QList<int> students
                = sameParty(JournalPurchases, u"02/29/08"_s, u"P1"_s, u"130"_s, u"210"_s, u"Acme Supply"_s, true)(b);
            postChanged(b, own, [](JournalEntryInput& e) { e.Date = dayLater(e.Date); });
            return students;
        },
        {} });
    return cases;
}

// The student's entries with an invoice's number that are not the invoice's,
// and an invoice without an entry beside the student's entry of its number.
QList<StudentWorkCase> guardCases()
{
    const auto keyed = [](int journal, const QString& date, const QString& reference, const QString& debit,
                           const QString& credit, const QString& name, bool nameOnCredit, int units) {
        return [=](DocumentBooks& b) {
            return QList<int> { b.storeEntry(journal, date, reference,
                { { debit, nameOnCredit ? QString() : name, Money::fromUnits(units), Money() },
                    { credit, nameOnCredit ? name : QString(), Money(), Money::fromUnits(units) } }) };
        };
    };
    const int sales = JournalSales;
    // A sales return and a purchase return of one number; the one a road
    // takes has its entry re-dated and naming another party, so neither
    // its date, its total nor its party tells it from the other.
    const auto returns = [](DocumentBooks& b) {
        b.recordSale(
            DocumentBooks::sale(u"105"_s, u"03/10/08"_s, u"Baker Co"_s, 0, { { -1, u"A100"_s, 1000, u"420"_s } }));
        b.recordPurchase(
            DocumentBooks::purchase(u"105"_s, u"03/10/08"_s, u"Acme Supply"_s, { { -1, u"A100"_s, 500, u"530"_s } }));
    };
    const auto returnCorrected = [](DocumentKind kind, const QString& other) {
        return [=](DocumentBooks& b) {
            postChanged(b, ownEntryOf(b, kind, u"105"_s, JournalGeneral), [&other](JournalEntryInput& e) {
                e.Date = dayLater(e.Date);
                nameParty(e, other);
            });
            return QList<int>();
        };
    };
    return {
        { "a general entry 101 naming no party", DocSalesInvoice, u"101"_s, sales, {},
            keyed(JournalGeneral, u"03/10/08"_s, u"101"_s, u"110"_s, u"310"_s, QString(), false, 7), {} },
        { "a sales entry 101 naming no party", DocSalesInvoice, u"101"_s, sales, {},
            keyed(sales, u"03/10/08"_s, u"101"_s, u"110"_s, u"410"_s, QString(), false, 7), {} },
        { "a second sales entry 101 for the same customer of another total", DocSalesInvoice, u"101"_s, sales, {},
            keyed(sales, u"03/10/08"_s, u"101"_s, u"120"_s, u"410"_s, u"Baker Co"_s, false, 25), {} },
        { "a sales entry 101 for another customer", DocSalesInvoice, u"101"_s, sales, {},
            keyed(sales, u"03/10/08"_s, u"101"_s, u"120"_s, u"410"_s, u"Carter Inc"_s, false, 7), {} },
        { "sale 101's entry re-dated beside an earlier sales entry 101 for another customer", DocSalesInvoice, u"101"_s,
            sales, {},
            [keyed](DocumentBooks& b) {
                const int own = ownEntryOf(b, DocSalesInvoice, u"101"_s, sales);
                const QList<int> student
                    = keyed(JournalSales, u"03/09/08"_s, u"101"_s, u"120"_s, u"410"_s, u"Carter Inc"_s, false, 7)(b);
                postChanged(b, own, [](JournalEntryInput& e) { e.Date = dayLater(e.Date); });
                return student;
            },
            {} },
        { "a second purchases entry P1 for the same vendor of another total", DocPurchaseInvoice, u"P1"_s,
            JournalPurchases, {},
            keyed(JournalPurchases, u"03/01/08"_s, u"P1"_s, u"130"_s, u"210"_s, u"Acme Supply"_s, true, 25), {} },
        { "a sales return beside a purchase return of its number, its entry corrected", DocSalesInvoice, u"105"_s,
            JournalGeneral, returns, returnCorrected(DocSalesInvoice, u"Carter Inc"_s),
            { u"Baker Co"_s, u"Carter Inc"_s } },
        { "a purchase return beside a sales return of its number, its entry corrected", DocPurchaseInvoice, u"105"_s,
            JournalGeneral, returns, returnCorrected(DocPurchaseInvoice, u"Delta Wholesale"_s),
            { u"Acme Supply"_s, u"Delta Wholesale"_s } },
        { "purchase P1 without an entry, the student's return P1 keyed in the purchases journal", DocPurchaseInvoice,
            u"P1"_s, JournalPurchases, {},
            [keyed](DocumentBooks& b) {
                DeleteJournalEntry(b.c, b.run, ownEntryOf(b, DocPurchaseInvoice, u"P1"_s, JournalPurchases));
                return keyed(JournalPurchases, u"03/02/08"_s, u"P1"_s, u"210"_s, u"130"_s, u"Acme Supply"_s, false, 4)(
                    b);
            },
            {} },
        { "sale 101 without an entry, the student's sales entry 101 beside it", DocSalesInvoice, u"101"_s, sales, {},
            [](DocumentBooks& b) {
                DeleteJournalEntry(b.c, b.run, ownEntryOf(b, DocSalesInvoice, u"101"_s, sales));
                b.storeEntry(JournalSales, u"03/09/08"_s, u"101"_s,
                    { { u"120"_s, u"Baker Co"_s, Money::fromUnits(25), Money() },
                        { u"410"_s, QString(), Money(), Money::fromUnits(25) } });
                return QList<int>();
            },
            {} },
    };
}

// An invoice's entry the student corrected in the journal stays the
// invoice's own, and the student's entries with its number stay the
// student's: every road (a recording, the costing changed and back, the
// invoice listed and recorded again or deleted, the file saved and opened
// again) takes the invoice's own entry once, writes it again from the
// invoice where the road writes it (a sales invoice's at every re-costing,
// under the party it names; a purchase invoice's when the invoice is
// recorded again), and leaves the student's entries as keyed. Every figure is
// as the same road gives without the student's work.
TEST(OwnEntriesAfterTheStudentsWork, EveryRoadTakesTheInvoicesOwnEntryOnce)
{
    struct Road {
        const char* what;
        bool rewritesPurchases; // the purchase invoice's entry is written again (or goes)
        bool deletes;
        std::function<void(DocumentBooks&, const StudentWorkCase&)> take;
    };
    const auto costingChangedAndBack = [](DocumentBooks& b) {
        EXPECT_TRUE(ChangeCostingMethod(b.c, b.run, Lifo).ready());
        EXPECT_TRUE(ChangeCostingMethod(b.c, b.run, Fifo).ready());
    };
    const Road roads[] = {
        { "a sale recorded", false, false,
            [](DocumentBooks& b, const StudentWorkCase&) {
                b.recordSale(DocumentBooks::sale(
                    u"103"_s, u"03/12/08"_s, u"Carter Inc"_s, 0, { { 10, u"A100"_s, 1000, u"410"_s } }));
            } },
        { "a purchase recorded", false, false,
            [](DocumentBooks& b, const StudentWorkCase&) {
                b.recordPurchase(DocumentBooks::purchase(
                    u"P3"_s, u"03/08/08"_s, u"Delta Wholesale"_s, { { 5, u"A100"_s, 700, u"130"_s } }));
            } },
        { "the costing method changed and back", false, false,
            [&](DocumentBooks& b, const StudentWorkCase&) { costingChangedAndBack(b); } },
        { "the invoice listed and recorded again unchanged", true, false,
            [](DocumentBooks& b, const StudentWorkCase& sc) { recordListedAgain(b, sc.kind, sc.number, 0); } },
        { "the invoice listed, a line changed, and recorded again", true, false,
            [](DocumentBooks& b, const StudentWorkCase& sc) {
                const Document& d = b.c.documents(sc.kind)[findDocument(b.c, sc.kind, sc.number)];
                recordListedAgain(b, sc.kind, sc.number, d.Lines[1].Quantity < 0 ? -1 : 1);
            } },
        { "the invoice deleted", true, true,
            [](DocumentBooks& b, const StudentWorkCase& sc) {
                b.apply(sc.kind == DocSalesInvoice ? planSalesInvoiceDeletion(b.c, sc.number, b.context)
                                                   : planPurchaseInvoiceDeletion(b.c, sc.number, b.context));
            } },
        { "saved and opened again, then the costing method changed and back", false, false,
            [&](DocumentBooks& b, const StudentWorkCase&) {
                reopen(b);
                costingChangedAndBack(b);
            } },
    };
    for (const QList<StudentWorkCase>& table : { correctionCases(), guardCases() }) {
        for (const StudentWorkCase& sc : table) {
            for (const Road& road : roads) {
                SCOPED_TRACE(::testing::Message() << sc.what << "; " << road.what);
                DocumentBooks plain;
                recordRenameBooks(plain);
                if (sc.more)
                    sc.more(plain);
                road.take(plain, sc);

                DocumentBooks b;
                recordRenameBooks(b);
                if (sc.more)
                    sc.more(b);
                const QList<int> students = sc.work(b);
                QStringList keyed;
                for (const JournalLine& l : b.c.JournalLines) {
                    if (students.contains(l.EntryNumber))
                        keyed << DocumentBooks::lineText(l);
                }
                const QStringList worked = linesOfEntries(b, invoiceEntries(b, sc, students));
                road.take(b, sc);

                // The invoice's own entry: gone with the invoice, written
                // again from the invoice under the party it names, or as the
                // student left it (or without one) where the road writes no
                // purchase entry.
                const QSet<int> plainOwn = invoiceEntries(plain, sc, {});
                const QSet<int> own = invoiceEntries(b, sc, students);
                const bool leftAsWorked = sc.kind == DocPurchaseInvoice && !road.rewritesPurchases;
                EXPECT_EQ(own.size(), road.deletes || (leftAsWorked && worked.isEmpty()) ? 0 : 1);
                QStringList expected = linesOfEntries(plain, plainOwn);
                if (!sc.named.first.isEmpty()) {
                    for (QString& line : expected)
                        line.replace(u' ' + sc.named.first + u' ', u' ' + sc.named.second + u' ');
                }
                if (leftAsWorked)
                    expected = worked;
                EXPECT_EQ(linesOfEntries(b, own), expected);

                // The student's entries as keyed; every other entry as
                // without the student's work.
                QStringList kept;
                for (const JournalLine& l : b.c.JournalLines) {
                    if (students.contains(l.EntryNumber))
                        kept << DocumentBooks::lineText(l);
                }
                EXPECT_EQ(kept, keyed);
                EXPECT_EQ(linesOfEntries(b, own + QSet<int>(students.begin(), students.end()), true),
                    linesOfEntries(plain, plainOwn, true));
                EXPECT_EQ(itemFigures(b), itemFigures(plain));
                expectBalancesFollowTheJournal(b);
            }
        }
    }
}

} // namespace
