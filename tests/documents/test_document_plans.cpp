// Recordings as plans: refused whole when an account is missing or the
// journal or a document table has no room, applied whole otherwise, and the
// balances always in step with the journal lines.
#include "DocumentsFixture.h"

#include "data/BankRecLists.h"
#include "data/Lookups.h"

#include <functional>

using namespace corvana;
using namespace corvana::testing;

namespace
{

// The books with a purchase and a sale recorded.
struct PlanBooks : DocumentBooks {
    // Every PlanBooks starts with purchase P1 (10 Widgets at 5.00) and sale S1 (2 at 10.00, 6%
    // tax) recorded, so each test meets entries, stock and balances already on file.
    PlanBooks()
    {
        recordPurchase(purchase(u"P1"_s, u"03/01/08"_s, u"Acme Supply"_s, { { 10, u"A100"_s, 500, u"130"_s } }));
        recordSale(sale(u"S1"_s, u"03/02/08"_s, u"Baker Co"_s, 6, { { 2, u"A100"_s, 1000, u"410"_s } }));
    }
    // The 6% rate in the refusal cases makes the plan need a sales-tax account; the account
    // parameter lets a case name a line account the chart lacks.
    Document nextSale(int taxPercent = 0, const QString& account = u"410"_s) const
    {
        return sale(u"S9"_s, u"03/09/08"_s, u"Carter Inc"_s, taxPercent, { { 1, u"A100"_s, 1000, account } });
    }
    // A freightCents of 500 gives 5.00 of freight, which the freight case expects to post to 520
    // when ProblemCode is FreightProblemCode.
    Document nextPurchase(const QString& account = u"130"_s, int64_t freightCents = 0) const
    {
        return purchase(u"P9"_s, u"03/09/08"_s, u"Delta Wholesale"_s, { { 1, u"A100"_s, 500, account } }, freightCents);
    }
    // Lines of amount 0 on their own entries, dated before everything else.
    void fillJournalTo(int lines)
    {
        // Numbering starts at the next free entry number, so no filler line shares an entry with a
        // document's lines.
        int number = GetNextEntryNumber(c);
        while (c.JournalLineCount() < lines) {
            JournalLine& l = *c.JournalLines.append();
            l.Journal = JournalGeneral;
            l.EntryNumber = static_cast<Integer>(number++);
            l.Date = u"20080101"_s;
            l.Reference = u"F"_s;
            l.AccountNumber = u"610"_s;
        }
        // Dates are YYYYMMDD strings, so string order is date order; 20080101 precedes every March
        // document, and the stable sort moves the fillers to the front while the existing lines
        // keep their relative order.
        std::stable_sort(c.JournalLines.begin(), c.JournalLines.end(),
            [](const JournalLine& a, const JournalLine& b) { return a.Date.str() < b.Date.str(); });
    }
    // A refused plan that changes nothing when applied.
    void expectRefused(const DocumentPlan& plan, PlanOutcome outcome, const QString& message)
    {
        // The refused plan is applied anyway: the snapshot before and after must match.
        const QByteArray before = snapshot();
        EXPECT_EQ(plan.Outcome, outcome);
        EXPECT_EQ(plan.Message, message);
        applyDocumentPlan(c, run, plan);
        EXPECT_EQ(snapshot(), before);
    }
};

// Each TEST_F therefore starts from a fresh set of books with P1 and S1 recorded.
struct DocumentPlans : ::testing::Test, PlanBooks {
};

TEST_F(DocumentPlans, AnEntryNamingAnAccountTheBooksLackIsRefusedWhole)
{
    using Setup = std::function<void(PlanBooks&)>;
    using Plan = std::function<DocumentPlan(PlanBooks&)>;
    // S9 has 6% tax, so the same plan checks receivable, inventory and the sales-tax account.
    const Plan sale9 = [](PlanBooks& f) { return planSalesInvoice(f.c, f.nextSale(6), f.context); };
    const Plan purchase9 = [](PlanBooks& f) {
        // With 5.00 of freight, the freight account matters only in the case that sets
        // FreightProblemCode.
        const Document d = f.nextPurchase(u"130"_s, 500);
        return planPurchaseInvoice(f.c, d, rowsOf(d), f.context);
    };
    const QString notInChart = u"Account number %1 is not in the chart of accounts."_s;
    const QString required = u"The %1 account must be identified in the Required Accounts section of Customization."_s;
    const struct {
        const char* what;
        Setup setUp;
        Plan plan;
        PlanOutcome outcome;
        QString message;
    } cases[] = {
        { "receivable blank", [](PlanBooks& f) { f.c.Setup.RequiredAccounts[RaAccountsReceivable].clear(); }, sale9,
            PlanOutcome::RequiredAccountBlank, required.arg(u"Accounts Receivable"_s) },
        { "receivable not in the chart",
            [](PlanBooks& f) { f.c.Setup.RequiredAccounts[RaAccountsReceivable] = u"125"_s; }, sale9,
            PlanOutcome::UnknownAccount, notInChart.arg(u"125"_s) },
        { "inventory blank", [](PlanBooks& f) { f.c.Setup.RequiredAccounts[RaMerchandiseInventory] = u"  "_s; }, sale9,
            PlanOutcome::RequiredAccountBlank, required.arg(u"Merchandise Inventory"_s) },
        { "inventory not in the chart", [](PlanBooks& f) { f.removeAccount(u"130"_s); }, sale9,
            PlanOutcome::UnknownAccount, notInChart.arg(u"130"_s) },
        { "no sales-tax account for an invoice with tax", [](PlanBooks& f) { f.removeAccount(u"220"_s); }, sale9,
            PlanOutcome::SalesTaxAccountMissing,
            u"If the invoice has sales tax, the Sales Tax Payable account must be present in the chart of accounts."_s },
        { "the window's sales-tax account gone from the chart",
            [](PlanBooks& f) {
                // The window's account is blank-padded to six characters, while the message shows
                // it trimmed, as "220".
                f.removeAccount(u"220"_s);
                f.context.SalesTaxAccount = u"220   "_s;
            },
            sale9, PlanOutcome::UnknownAccount, notInChart.arg(u"220"_s) },
        { "a sales line's account", [](PlanBooks&) {},
            [](PlanBooks& f) { return planSalesInvoice(f.c, f.nextSale(0, u"499"_s), f.context); },
            PlanOutcome::UnknownAccount, notInChart.arg(u"499"_s) },
        { "payable blank", [](PlanBooks& f) { f.c.Setup.RequiredAccounts[RaAccountsPayable].clear(); }, purchase9,
            PlanOutcome::RequiredAccountBlank, required.arg(u"Accounts Payable"_s) },
        { "payable not in the chart", [](PlanBooks& f) { f.c.Setup.RequiredAccounts[RaAccountsPayable] = u"215"_s; },
            purchase9, PlanOutcome::UnknownAccount, notInChart.arg(u"215"_s) },
        { "freight without its account",
            [](PlanBooks& f) {
                f.c.ProblemCode = FreightProblemCode;
                f.removeAccount(u"520"_s);
            },
            purchase9, PlanOutcome::UnknownAccount, notInChart.arg(u"520"_s) },
        { "a purchase row's account", [](PlanBooks&) {},
            [](PlanBooks& f) {
                // The row is passed directly rather than built by rowsOf, so its account is
                // checked on its own.
                const Document d = f.nextPurchase();
                return planPurchaseInvoice(f.c, d, { { Money::fromUnits(5), u"699"_s } }, f.context);
            },
            PlanOutcome::UnknownAccount, notInChart.arg(u"699"_s) },
        { "an invoice on file that re-posting would write on an account since removed",
            [](PlanBooks& f) {
                // A purchase plan is refused over S2's revenue account: planning the purchase
                // re-posts the sales invoices on file, and S2's entry would post to 430.
                f.recordSale(sale(u"S2"_s, u"03/03/08"_s, u"Baker Co"_s, 0, { { 1, u"Delivery"_s, 500, u"430"_s } }));
                f.removeAccount(u"430"_s);
            },
            purchase9, PlanOutcome::UnknownAccount, notInChart.arg(u"430"_s) },
    };
    // Each case builds its own PlanBooks, so one case's removed accounts or blanked settings never
    // reach the next.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        PlanBooks f;
        tc.setUp(f);
        f.expectRefused(tc.plan(f), tc.outcome, tc.message);
    }
}

TEST_F(DocumentPlans, ANewDocumentNeedsRoomInTheJournalAndItsTable)
{
    const QString full = u"Maximum journal entries exceeded."_s;
    // 601 lines exceed the 600-line limit for a new document, so both plans are refused.
    fillJournalTo(601);
    expectRefused(planSalesInvoice(c, nextSale(), context), PlanOutcome::JournalFull, full);
    const Document p = nextPurchase();
    expectRefused(planPurchaseInvoice(c, p, rowsOf(p), context), PlanOutcome::JournalFull, full);
    // Replacing is not held to the 600 lines.
    recordSale(sale(u"S1"_s, u"03/02/08"_s, u"Baker Co"_s, 6, { { 3, u"A100"_s, 1000, u"410"_s } }));
    recordPurchase(purchase(u"P1"_s, u"03/01/08"_s, u"Acme Supply"_s, { { 12, u"A100"_s, 500, u"130"_s } }));
    EXPECT_EQ(c.JournalLineCount(), 601);

    PlanBooks tables;
    CompanyData& books = tables.c;
    // Fill both invoice tables to capacity; the journal is not full, so the refusal must come from
    // the table.
    while (!books.SalesInvoices.isFull())
        books.SalesInvoices.append(sale(u"X%1"_s.arg(books.SalesInvoiceCount()), u"01/01/08"_s, u"Baker Co"_s, 0, {}));
    while (!books.PurchaseInvoices.isFull())
        books.PurchaseInvoices.append(
            purchase(u"Y%1"_s.arg(books.PurchaseInvoiceCount()), u"01/01/08"_s, u"Acme Supply"_s, {}));
    tables.expectRefused(planSalesInvoice(tables.c, tables.nextSale(), tables.context), PlanOutcome::DocumentsFull,
        u"Maximum invoice transactions exceeded."_s);
    const Document q = tables.nextPurchase();
    tables.expectRefused(planPurchaseInvoice(tables.c, q, rowsOf(q), tables.context), PlanOutcome::DocumentsFull,
        u"Maximum purchase invoice transactions exceeded."_s);
    // An invoice whose number is already on file is a replacement, so a full table does not refuse
    // it.
    EXPECT_TRUE(planSalesInvoice(tables.c, sale(u"S1"_s, u"03/02/08"_s, u"Baker Co"_s, 0, {}), tables.context).ready());
}

TEST_F(DocumentPlans, NoRecordingWritesPastTheLastJournalLine)
{
    const QString full = u"Maximum journal entries exceeded."_s;
    // Ten invoices journalised while the chart had no cost account.
    removeAccount(u"510"_s);
    // With 510 removed, each of these entries has no cost lines; once 510 returns, any re-posting
    // would add a cost and an inventory line to each of the ten, which is 20 more lines.
    for (int i = 1; i <= 10; ++i)
        recordSale(sale(u"T%1"_s.arg(i), u"03/05/08"_s, u"Baker Co"_s, 0, { { 1, u"A100"_s, 1000, u"410"_s } }));
    addAccount(u"510"_s, u"Cost of Merchandise Sold"_s);
    // 600 lines leave a new sale room for itself, but not for the 20 cost lines the re-posting
    // would add.
    fillJournalTo(600);

    // A new invoice within the 600 lines whose re-posting adds the cost lines of all the others.
    expectRefused(planSalesInvoice(c, nextSale(), context), PlanOutcome::JournalFull, full);
    // A re-posting on its own.
    Money tax, subtotal, total;
    const QByteArray before = snapshot();
    // Empty totals and no invoice number make this a bare re-posting; it alone would still add the
    // ten invoices' cost lines.
    const DocumentPlan repost = RepostCostOfSales(c, run, tax, subtotal, total, QString(), context);
    EXPECT_EQ(repost.Outcome, PlanOutcome::JournalFull);
    EXPECT_EQ(snapshot(), before);
    // Deletions, whose re-costing writes the others' cost lines.
    expectRefused(planSalesInvoiceDeletion(c, u"T1"_s, context), PlanOutcome::JournalFull, full);
    expectRefused(planPurchaseInvoiceDeletion(c, u"P1"_s, context), PlanOutcome::JournalFull, full);
    // A new costing method: refused, and the method stays.
    const DocumentPlan method = ChangeCostingMethod(c, run, Lifo);
    EXPECT_EQ(method.Outcome, PlanOutcome::JournalFull);
    EXPECT_EQ(method.Message, full);
    // The method stays Fifo, so the costing code is not written before the plan is known to fit.
    EXPECT_EQ(c.Setup.CostingMethodCode, Fifo);
    EXPECT_EQ(snapshot(), before);
    // A replacement that would grow its entry in a full journal.
    removeAccount(u"510"_s);
    fillJournalTo(MaxJournalLines);
    const Document wider = sale(u"S1"_s, u"03/02/08"_s, u"Baker Co"_s, 6,
        { { 2, u"A100"_s, 1000, u"410"_s }, { 1, u"Delivery"_s, 500, u"430"_s } });
    expectRefused(planSalesInvoice(c, wider, context), PlanOutcome::JournalFull, full);
    // The same size fits.
    const DocumentPlan same
        = recordSale(sale(u"S1"_s, u"03/02/08"_s, u"Baker Co"_s, 6, { { 4, u"A100"_s, 1000, u"410"_s } }));
    EXPECT_TRUE(same.ready());
    // The same-size replacement leaves the journal exactly at its limit.
    EXPECT_EQ(c.JournalLineCount(), MaxJournalLines);
}

TEST_F(DocumentPlans, DeletingASalesInvoiceTakesItsOwnEntryAndRepostsTheOthers)
{
    recordSale(sale(u"S2"_s, u"03/04/08"_s, u"Carter Inc"_s, 0, { { 3, u"A100"_s, 1000, u"410"_s } }));
    // The keyed general entry uses S1 as its reference; it must outlive the deletion of invoice
    // S1.
    storeKeyed(JournalGeneral, u"03/05/08"_s, u"S1"_s, u"610"_s, u"110"_s, 100);
    const QStringList s2 = linesOf(u"S2"_s);
    // Only the keyed entry is in J2; S1's own entry is in J6, so this filter keeps only the lines
    // that must survive.
    const QStringList keyed = linesOf(u"S1"_s).filter(u"J2 "_s);
    const DocumentPlan deletion = apply(planSalesInvoiceDeletion(c, u"S1"_s));
    // The student's entry with the invoice's number stays.
    EXPECT_EQ(linesOf(u"S1"_s), keyed);
    // S2 is written again at its old cost: removing S1 leaves S2's cost unchanged.
    EXPECT_EQ(linesOf(u"S2"_s), s2); // written again at the same cost
    EXPECT_GT(deletion.Steps.size(), 1);
    EXPECT_EQ(c.SalesInvoiceCount(), 1);
    EXPECT_EQ(c.SalesInvoices[1].Number, u"S2"_s);
    // P1 brought in 10; S1's 2 go back to stock, so only S2's 3 remain sold.
    EXPECT_EQ(c.InventoryItems[1].OnHand, 10 - 3);
    // S1 was Baker Co's only invoice, so its balance returns to zero.
    EXPECT_EQ(c.Customers[1].Balance, Money());
    EXPECT_EQ(balance(u"610"_s), Money::fromUnits(1));
    EXPECT_EQ(planSalesInvoiceDeletion(c, u"S1"_s).Message, u"Invoice No.S1 was not found."_s);
}

TEST_F(DocumentPlans, AnEntryStoredUnderANumberInUsePostsOnlyTheLinesItStores)
{
    const Document d = nextPurchase();
    const DocumentPlan plan = planPurchaseInvoice(c, d, rowsOf(d), context);
    // A keyed entry stored between the plan and its application takes the
    // number the plan gave the invoice's entry.
    ASSERT_EQ(storeKeyed(JournalGeneral, u"03/09/08"_s, u"M1"_s, u"610"_s, u"110"_s, 700), plan.EntryNumber);
    const Money inventory = balance(u"130"_s);
    const Money payable = balance(u"210"_s);
    applyDocumentPlan(c, run, plan);
    // 7.00 of the keyed entry and 5.00 of the purchase each post once; neither set of lines is
    // dropped or doubled because they share a number.
    EXPECT_EQ(balance(u"610"_s), Money::fromUnits(7));
    EXPECT_EQ(balance(u"110"_s), Money::fromUnits(-7));
    EXPECT_EQ(balance(u"130"_s), inventory + Money::fromUnits(5));
    EXPECT_EQ(balance(u"210"_s), payable - Money::fromUnits(5));
    EXPECT_EQ(c.Vendors[2].Balance, Money::fromUnits(-5));
    // Rebuild every account balance from the journal lines, comparing trimmed account numbers.
    std::map<QString, Money> sums;
    for (const JournalLine& l : c.JournalLines)
        sums[l.AccountNumber.trimmed()] += l.Amount;
    for (const Account& a : c.Accounts)
        EXPECT_EQ(a.Balance, sums[a.Number.trimmed()]) << a.Number.str().toStdString();
}

TEST_F(DocumentPlans, ANumberLongerThanTheReferenceFindsItsOwnEntry)
{
    const Document d = sale(u"INV1234567"_s, u"03/06/08"_s, u"Baker Co"_s, 0, { { 1, u"A100"_s, 1000, u"410"_s } });
    recordSale(d);
    recordSale(nextSale());
    recordSale(nextSale());
    // Only the first eight characters of the number fit the reference, as "INV12345". Each later
    // recording re-posts this invoice, and its 4 lines (receivable, revenue, cost, inventory, with
    // no tax) appear once.
    EXPECT_EQ(entryOf(u"INV12345"_s).size(), 4); // written again each time, never twice
    apply(planSalesInvoiceDeletion(c, u"INV1234567"_s));
    EXPECT_TRUE(entryOf(u"INV12345"_s).isEmpty());
}

// After any mix of recordings, replacements and deletions each balance is the
// sum of the journal lines that post to it.
TEST_F(DocumentPlans, BalancesMoveByExactlyTheLinesAddedAndRemoved)
{
    // The name is 31 characters long; vendor totals are matched on its first 30, trimmed and
    // upper-cased, as the check at the end does.
    const QString longName = u"Northwestern Restaurant SupplyX"_s;
    addVendor(longName);
    // Under FreightProblemCode the freight amounts of P2 and P1 are posted too.
    c.ProblemCode = FreightProblemCode;
    c.Setup.CostingMethodCode = Lifo;
    recordPurchase(purchase(u"P2"_s, u"03/03/08"_s, longName, { { 5, u"A100"_s, 700, u"130"_s } }, 1500));
    storeKeyed(JournalGeneral, u"03/03/08"_s, u"M1"_s, u"110"_s, u"310"_s, 50000);
    recordSale(sale(u"S3"_s, u"03/04/08"_s, u"Carter Inc"_s, 5,
        { { 4, u"A100"_s, 1100, u"410"_s }, { 1, u"Delivery"_s, 750, u"430"_s } }));
    recordSale(sale(u"S4"_s, u"03/05/08"_s, u"Baker Co"_s, 5, { { -1, u"A100"_s, 1100, u"420"_s } }));
    // S3 and P1 are recorded again as documents loaded from List: S3 with 6 units instead of 4,
    // and P1 as a replacement with freight added.
    context.LoadedFromList = true;
    recordSale(sale(u"S3"_s, u"03/04/08"_s, u"Carter Inc"_s, 5, { { 6, u"A100"_s, 1100, u"410"_s } }));
    recordPurchase(purchase(u"P1"_s, u"03/01/08"_s, u"Acme Supply"_s, { { 8, u"A100"_s, 550, u"130"_s } }, 250));
    context.LoadedFromList = false;
    // A negative purchase line to 530 is a return to the vendor.
    recordPurchase(purchase(u"P3"_s, u"03/06/08"_s, longName, { { -2, u"A100"_s, 700, u"530"_s } }, 0));
    apply(planSalesInvoiceDeletion(c, u"S1"_s));
    apply(planPurchaseInvoiceDeletion(c, u"P1"_s));
    recordSale(sale(u"S5"_s, u"03/07/08"_s, u"Baker Co"_s, 0, { { 3, u"A100"_s, 1200, u"410"_s } }));

    std::map<QString, Money> accounts, customers, vendors;
    for (const JournalLine& l : c.JournalLines) {
        accounts[l.AccountNumber.trimmed()] += l.Amount;
        // Only lines on 120 move customer balances and only lines on 210 move vendor balances,
        // keyed by upper-cased trimmed name.
        if (l.AccountNumber == u"120"_s)
            customers[l.Name.trimmed().toUpper()] += l.Amount;
        if (l.AccountNumber == u"210"_s)
            vendors[l.Name.trimmed().toUpper()] += l.Amount;
    }
    // The tables are indexed from 1.
    for (int i = 1; i <= c.AccountCount(); ++i)
        EXPECT_EQ(c.Accounts[i].Balance, accounts[c.Accounts[i].Number.trimmed()]) << i;
    for (int i = 1; i <= c.CustomerCount(); ++i)
        EXPECT_EQ(c.Customers[i].Balance, customers[c.Customers[i].Name.trimmed().toUpper()]) << i;
    for (int i = 1; i <= c.VendorCount(); ++i)
        EXPECT_EQ(c.Vendors[i].Balance, vendors[trimBlanks(c.Vendors[i].Name.str().left(30)).toUpper()]) << i;
    // Vendors[3] is the long-named vendor; a nonzero balance shows that its lines were matched by
    // the cut-off name.
    EXPECT_NE(c.Vendors[3].Balance, Money());
    // S1 and P1 are deleted, leaving S3, S4 and S5, and P2 and P3.
    EXPECT_EQ(c.SalesInvoiceCount(), 3);
    EXPECT_EQ(c.PurchaseInvoiceCount(), 2);
}

// A document whose entry writes a check (a refund credited to cash, the
// entry in the general journal), its check recorded outstanding. A recording
// that writes the entry again (the re-costing of every sales invoice, the
// document recorded again) keeps the check outstanding with the entry's
// amount; the document deleted takes it off both lists.
TEST(DocumentChecks, AnEntryWrittenAgainKeepsItsCheckWhereTheStudentPutIt)
{
    enum Road { AnotherSale, RecordedAgain, Deleted };
    for (const DocumentKind kind : { DocSalesInvoice, DocPurchaseInvoice }) {
        for (const Road road : { AnotherSale, RecordedAgain, Deleted }) {
            SCOPED_TRACE(::testing::Message() << (kind == DocSalesInvoice ? "sales" : "purchase") << ", road " << road);
            PlanBooks b;
            const bool sales = kind == DocSalesInvoice;
            // The sales refund posts a cash line on 110 beside a 9.00 allowance on 420; the
            // purchase refund posts a negative line on 110.
            const auto refund = [&](int64_t cents) {
                return sales ? DocumentBooks::sale(u"S7"_s, u"03/05/08"_s, u"Baker Co"_s, 0,
                           { { 1, u"Refund"_s, cents, u"110"_s }, { 1, u"Allowance"_s, -900, u"420"_s } })
                             : DocumentBooks::purchase(
                                 u"P7"_s, u"03/05/08"_s, u"Acme Supply"_s, { { 1, u"Refund"_s, -cents, u"110"_s } });
            };
            const auto record = [&](const Document& d) { return sales ? b.recordSale(d) : b.recordPurchase(d); };
            const auto check = [&](int64_t cents) {
                return makeCheckLine(
                    sales ? u"S7"_s : u"P7"_s, sales ? u"Baker Co"_s : u"Acme Supply"_s, Money::fromCents(cents));
            };
            record(refund(500));
            // The check is put by hand at the first outstanding slot; the ASSERT confirms the
            // lists see it before any other recording.
            b.c.BankRec.OutstandingChecks[1] = check(500);
            ASSERT_EQ(FillBankRecLists(b.c, b.run, BankRecRefresh).Outstanding, QStringList { check(500) });

            // AnotherSale re-posts every sales invoice, RecordedAgain replaces the document with a
            // 6.00 refund, and Deleted removes it.
            if (road == AnotherSale)
                b.recordSale(b.nextSale());
            else if (road == RecordedAgain)
                record(refund(600));
            else
                b.apply(sales ? planSalesInvoiceDeletion(b.c, u"S7"_s) : planPurchaseInvoiceDeletion(b.c, u"P7"_s));
            const BankRecLists lists = FillBankRecLists(b.c, b.run, BankRecRefresh);
            const QStringList outstanding
                = road == Deleted ? QStringList() : QStringList { check(road == RecordedAgain ? 600 : 500) };
            EXPECT_EQ(lists.Outstanding, outstanding);
            // The document's check must never also appear among the payments: an entry written
            // again does not put its check on both lists.
            EXPECT_FALSE(lists.Payments.join(u'|').contains(sales ? u"S7"_s : u"P7"_s))
                << lists.Payments.join(u'|').toStdString();
        }
    }
}

} // namespace
