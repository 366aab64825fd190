// The purchase invoice's journal entry: its lines and journal, its number and
// place in the journal, and the removal of its entries when the invoice is
// replaced or deleted.
#include "DocumentsFixture.h"
#include "tests/support/CaseTrace.h"

using namespace corvana;
using namespace corvana::testing;

namespace
{

using PurchaseEntry = DocumentsFixture;

// Renders a planned entry as plain strings so each case can compare the whole entry as one list.
// The first string is "J<journal> <date> <reference>", then one "account name amount" string per
// line, with blanks trimmed and amounts shown to two decimals.
QStringList texts(const PlannedEntry& e)
{
    QStringList out;
    // The date comes out in its stored form, so the invoice dated 03/04/08 shows as 20080304 in
    // the expected strings.
    out.append(u"J%1 %2 %3"_s.arg(e.Journal).arg(e.Date, e.Reference));
    for (const PlannedLine& l : e.Lines)
        out.append(u"%1 %2 %3"_s.arg(trimBlanks(l.AccountNumber), trimBlanks(l.Name), l.Amount.toString(2)));
    return out;
}

TEST_F(PurchaseEntry, LinesAndJournalFollowTheRows)
{
    // The last argument is the freight in cents. Here 500 becomes the 5.00 line on account 520,
    // but only in the cases that set the freight problem code.
    const Document invoice = purchase(u"B12"_s, u"03/04/08"_s, u"Acme Supply"_s, {}, 500);
    // Each case gives a label, the problem code to set, the entry rows passed in, the expected
    // entry text and the expected document total.
    const struct {
        const char* what;
        int problem;
        QList<PurchaseEntryRow> rows;
        QStringList entry;
        QString total;
    } cases[] = {
        { "two rows on one account make one line", 0,
            { { Money::fromUnits(100), u"610"_s }, { Money::fromUnits(50), u" 610"_s },
                { Money::fromUnits(30), u"130"_s } },
            { u"J4 20080304 B12"_s, u"610  150.00"_s, u"130  30.00"_s, u"210 Acme Supply -180.00"_s }, u"180.00"_s },
        { "a return with freight: payable first, freight still a debit", FreightProblemCode,
            { { Money::fromUnits(-40), u"530"_s } },
            { u"J2 20080304 B12"_s, u"210 Acme Supply 35.00"_s, u"530  -40.00"_s, u"520  5.00"_s }, u"-35.00"_s },
        { "sums of 0 make no line; a total of 0 is a purchase", 0,
            { { Money::fromUnits(20), u"610"_s }, { Money::fromUnits(-20), u"610"_s } },
            { u"J4 20080304 B12"_s, u"210 Acme Supply 0.00"_s }, u"0.00"_s },
        { "freight outside problem 15 and an empty row count for nothing", 0,
            { { Money(), QString() }, { Money::fromUnits(12), u"130"_s } },
            { u"J4 20080304 B12"_s, u"130  12.00"_s, u"210 Acme Supply -12.00"_s }, u"12.00"_s },
        { "freight under problem 15", FreightProblemCode, { { Money::fromUnits(12), u"130"_s } },
            { u"J4 20080304 B12"_s, u"130  12.00"_s, u"520  5.00"_s, u"210 Acme Supply -17.00"_s }, u"17.00"_s },
    };
    // In the first case, the two 610 rows (100, and 50 with a leading blank) merge into one 150.00
    // line, 130 takes 30.00, and payable 210 takes -180.00. In the return case the total is -40 +
    // 5 freight = -35, so the payable line comes first at +35.00 while the freight stays a debit.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        // The fixture's books persist from one case to the next, so each case must set its own
        // problem code before building.
        c.ProblemCode = tc.problem;
        Money total;
        // The entry is only planned here, and nothing is stored. The document total is written
        // back through the pointer.
        const PlannedEntry e = buildPurchaseInvoiceEntry(c, invoice, tc.rows, &total);
        EXPECT_EQ(texts(e), tc.entry) << tc.what;
        EXPECT_EQ(total.toString(2), tc.total) << tc.what;
        // Every planned entry must balance: the line amounts, freight and payable included, sum to
        // zero.
        Money sum;
        for (const PlannedLine& l : e.Lines)
            sum += l.Amount;
        EXPECT_EQ(sum, Money()) << tc.what;
    }
}

TEST_F(PurchaseEntry, TheFirstEntryOfAnEmptyJournalIsEntryOneAtLineOne)
{
    // One line of quantity 4 at 250 cents on account 130 gives 4 × 2.50 = 10.00, the total and the
    // 130 balance checked below.
    const DocumentPlan p
        = recordPurchase(purchase(u"7"_s, u"03/04/08"_s, u"Acme Supply"_s, { { 4, u"A100"_s, 250, u"130"_s } }));
    EXPECT_EQ(p.EntryNumber, 1);
    EXPECT_EQ(p.DocumentTotal, Money::fromUnits(10));
    // The journal() strings add the entry number after the journal code, and a "-" where a line
    // has no name.
    EXPECT_EQ(
        journal(), (QStringList { u"J4 E1 20080304 7 130 - 10.00"_s, u"J4 E1 20080304 7 210 Acme Supply -10.00"_s }));
    EXPECT_EQ(balance(u"130"_s), Money::fromUnits(10));
    // The vendor's balance moves by the payable line's amount, a credit, so it shows as -10.
    EXPECT_EQ(c.Vendors[1].Balance, Money::fromUnits(-10));
    // The record and its stock effects.
    ASSERT_EQ(c.PurchaseInvoiceCount(), 1);
    EXPECT_EQ(c.PurchaseInvoices[1].Number, u"7"_s);
    EXPECT_EQ(c.InventoryItems[1].OnHand, 4);
    EXPECT_EQ(c.InventoryItems[1].LastCost, *Money::parse(u"2.50"_s));
    EXPECT_EQ(run.DataChanged, -1);
}

TEST_F(PurchaseEntry, AnEntryGoesAfterEveryLineOfItsDateOrAnEarlierOne)
{
    // Two general entries of two lines each (610 debit, 110 credit, 1.00), dated 03/02 and 03/06,
    // take entry numbers a and b.
    const int a = storeKeyed(JournalGeneral, u"03/02/08"_s, u"M1"_s, u"610"_s, u"110"_s, 100);
    const int b = storeKeyed(JournalGeneral, u"03/06/08"_s, u"M2"_s, u"610"_s, u"110"_s, 100);
    // Reads every other line starting from the first, one per entry, so the list gives the entries
    // in journal order. This holds only because every entry in this test has exactly two lines.
    const auto entries = [this] {
        QList<int> out;
        for (int i = 1; i <= c.JournalLineCount(); i += 2)
            out.append(c.JournalLines[i].EntryNumber);
        return out;
    };
    // 03/09 is later than every stored date, so this entry is placed at the end.
    const int later
        = recordPurchase(purchase(u"1"_s, u"03/09/08"_s, u"Acme Supply"_s, { { 1, u"X"_s, 100, u"610"_s } }))
              .EntryNumber;
    EXPECT_EQ(entries(), (QList<int> { a, b, later }));
    // 03/04 falls between 03/02 and 03/06, so this entry is placed after a's lines and before b's.
    const int between
        = recordPurchase(purchase(u"2"_s, u"03/04/08"_s, u"Acme Supply"_s, { { 1, u"X"_s, 100, u"610"_s } }))
              .EntryNumber;
    EXPECT_EQ(entries(), (QList<int> { a, between, b, later }));
    // This date equals a's date, so the entry goes after a's lines, not before them.
    const int sameDay
        = recordPurchase(purchase(u"3"_s, u"03/02/08"_s, u"Acme Supply"_s, { { 1, u"X"_s, 100, u"610"_s } }))
              .EntryNumber;
    EXPECT_EQ(entries(), (QList<int> { a, sameDay, between, b, later }));
    // Each took the number after the highest in use.
    EXPECT_EQ((QList<int> { later, between, sameDay }), (QList<int> { 3, 4, 5 }));
}

TEST_F(PurchaseEntry, AnInvoiceLoadedWithListKeepsItsPlaceWhileItsDateDoes)
{
    // k1 shares the invoice's date and is stored before it, so the invoice's first entry lands
    // right after M1. The entries are numbered k1 = 1, invoice = 2, k2 = 3, k3 = 4.
    const int k1 = storeKeyed(JournalGeneral, u"03/05/08"_s, u"M1"_s, u"610"_s, u"110"_s, 100);
    Document invoice = purchase(u"P7"_s, u"03/05/08"_s, u"Acme Supply"_s, { { 2, u"A100"_s, 500, u"130"_s } });
    recordPurchase(invoice);
    const int k2 = storeKeyed(JournalGeneral, u"03/05/08"_s, u"M2"_s, u"610"_s, u"110"_s, 100);
    const int k3 = storeKeyed(JournalGeneral, u"03/09/08"_s, u"M3"_s, u"610"_s, u"110"_s, 100);
    // Lists the first line of each two-line entry as "reference#entry", which shows both an
    // entry's place and its number.
    const auto references = [this] {
        QStringList out;
        for (int i = 1; i <= c.JournalLineCount(); i += 2)
            out.append(c.JournalLines[i].Reference.trimmed() + u'#' + QString::number(c.JournalLines[i].EntryNumber));
        return out;
    };

    // Loaded with List, changed and recorded again on the same date: its old place.
    context.LoadedFromList = true;
    // Quantity 2 → 3 at 5.00 gives 15.00, the 130 balance checked below.
    invoice.Lines[1].Quantity = 3;
    const DocumentPlan p = recordPurchase(invoice);
    // The old entry sat between M1 and M2, and the replacement takes that same slot. Its number
    // becomes 5 because the replaced entry 2 is removed first and 4 is the highest left.
    EXPECT_EQ(references(), (QStringList { u"M1#%1"_s.arg(k1), u"P7#5"_s, u"M2#%1"_s.arg(k2), u"M3#%1"_s.arg(k3) }));
    EXPECT_EQ(p.EntryNumber, 5); // after the highest remaining number
    EXPECT_EQ(c.PurchaseInvoiceCount(), 1);
    EXPECT_EQ(c.InventoryItems[1].OnHand, 3); // the old stock effect reversed, the new one applied
    EXPECT_EQ(balance(u"130"_s), Money::fromUnits(15));

    // The same number typed and replaced after the question: after every line of its date.
    context.LoadedFromList = false;
    // Without the list flag, the replacement is placed after every line dated 03/05, so after M2.
    // Its number is again 5: the old 5 is removed first.
    recordPurchase(invoice);
    EXPECT_EQ(references(), (QStringList { u"M1#%1"_s.arg(k1), u"M2#%1"_s.arg(k2), u"P7#5"_s, u"M3#%1"_s.arg(k3) }));

    // Loaded with List and given another date: where that date belongs.
    context.LoadedFromList = true;
    // 03/01 is earlier than every other date, so the entry moves to the front of the journal.
    invoice.Date = u"03/01/08"_s;
    recordPurchase(invoice);
    EXPECT_EQ(references(), (QStringList { u"P7#5"_s, u"M1#%1"_s.arg(k1), u"M2#%1"_s.arg(k2), u"M3#%1"_s.arg(k3) }));
    // The journal's first line is now the invoice's own, with the new date stored as 20080301.
    EXPECT_EQ(c.JournalLines[1].Date.str(), u"20080301"_s);
    // Each replacement reverses the previous entry. Payable and vendor therefore show only the
    // latest invoice's -15, not the sum of the three recordings.
    EXPECT_EQ(balance(u"210"_s), Money::fromUnits(-15));
    EXPECT_EQ(c.Vendors[1].Balance, Money::fromUnits(-15));
}

TEST_F(PurchaseEntry, ReplacingAndDeletingTakeTheInvoicesOwnEntryOnly)
{
    // Quantity 2 at 5.00 gives entry 1, of 10.00.
    recordPurchase(purchase(u"P9"_s, u"03/05/08"_s, u"Acme Supply"_s, { { 2, u"A100"_s, 500, u"130"_s } }));
    // A general entry of the user's with the invoice number as its reference:
    // not the invoice's entry, so neither replacing nor deleting touches it.
    storeKeyed(JournalGeneral, u"03/06/08"_s, u"P9"_s, u"610"_s, u"110"_s, 700);
    // Replacing the invoice removes entry 1 only, keeps the keyed entry E2 and stores the new
    // entry as E3. E3 is listed first because 03/05 comes before 03/06.
    recordPurchase(purchase(u"P9"_s, u"03/05/08"_s, u"Acme Supply"_s, { { 1, u"A100"_s, 500, u"130"_s } }));
    const QStringList keyed = { u"J2 E2 20080306 P9 610 - 7.00"_s, u"J2 E2 20080306 P9 110 - -7.00"_s };
    EXPECT_EQ(journal(),
        QStringList({ u"J4 E3 20080305 P9 130 - 5.00"_s, u"J4 E3 20080305 P9 210 Acme Supply -5.00"_s }) + keyed);

    // The deletion plan has a single step. Applying it removes the invoice's record, its stock
    // effect and its entry together.
    const DocumentPlan del = apply(planPurchaseInvoiceDeletion(c, u"P9"_s));
    EXPECT_EQ(del.Steps.size(), 1);
    EXPECT_EQ(journal(), keyed);
    EXPECT_EQ(c.PurchaseInvoiceCount(), 0);
    EXPECT_EQ(c.InventoryItems[1].OnHand, 0);
    // Only the keyed entry's accounts keep a balance: 610 at 7 and 110 at -7. Every account the
    // invoice touched, 130 and 210 among them, returns to zero.
    for (const Account& a : c.Accounts) {
        const Money kept = a.Number == u"610"_s ? Money::fromUnits(7)
            : a.Number == u"110"_s              ? Money::fromUnits(-7)
                                                : Money();
        EXPECT_EQ(a.Balance, kept) << a.Number.str().toStdString();
    }
    EXPECT_EQ(c.Vendors[1].Balance, Money());
}

TEST_F(PurchaseEntry, DeletingMovesTheLaterInvoicesUpWithTheirFreight)
{
    c.ProblemCode = FreightProblemCode;
    // Invoices 1 to 3 are dated 03/01 to 03/03, with freight of 1000·i cents, that is 10, 20 and
    // 30.
    for (int i = 1; i <= 3; ++i)
        recordPurchase(purchase(QString::number(i), u"03/0%1/08"_s.arg(i), u"Acme Supply"_s,
            { { 1, u"A100"_s, 100 * i, u"130"_s } }, 1000 * i));
    // Deleting invoice 2 moves invoice 3 into slot 2 with its freight, and clears slot 3.
    apply(planPurchaseInvoiceDeletion(c, u"2"_s));
    ASSERT_EQ(c.PurchaseInvoiceCount(), 2);
    EXPECT_EQ(c.PurchaseInvoices[2].Number, u"3"_s);
    EXPECT_EQ(c.PurchaseInvoices[2].Freight, Money::fromUnits(30));
    EXPECT_EQ(c.PurchaseInvoices[3].Number, QString());
    EXPECT_EQ(c.PurchaseInvoices[3].Freight, Money());
    EXPECT_TRUE(entryOf(u"2"_s).isEmpty());
    // Freight account 520 is left with the freight of invoices 1 and 3 only: 10 + 30.
    EXPECT_EQ(balance(u"520"_s), Money::fromUnits(10 + 30));

    // Planning the deletion of a number no longer on file refuses with NotFound and a message
    // naming the number.
    const DocumentPlan missing = planPurchaseInvoiceDeletion(c, u"2"_s);
    EXPECT_EQ(missing.Outcome, PlanOutcome::NotFound);
    EXPECT_EQ(missing.Message, u"Invoice No.2 was not found."_s);
}

TEST_F(PurchaseEntry, AVendorOfThirtyOneCharactersFollowsItsInvoices)
{
    const QString longName = u"Northwestern Restaurant Supply"_s + u"X"_s; // 31 characters
    ASSERT_EQ(longName.size(), 31);
    addVendor(longName);
    recordPurchase(purchase(u"4"_s, u"03/04/08"_s, longName, { { 3, u"A100"_s, 400, u"130"_s } }));
    // The journal line's name keeps only the vendor name's first 30 characters.
    EXPECT_EQ(c.JournalLines[2].Name.str(), u"Northwestern Restaurant Supply"_s);
    // The added vendor is vendor 3. Quantity 3 at 4.00 makes a payable of 12.
    EXPECT_EQ(c.Vendors[3].Balance, Money::fromUnits(-12));
    apply(planPurchaseInvoiceDeletion(c, u"4"_s));
    EXPECT_EQ(c.Vendors[3].Balance, Money());
    // A keyed payable line holds the same first 30 characters.
    JournalEntryInput keyed;
    keyed.JournalCode = JournalCashPayments;
    keyed.Date = u"03/05/08"_s;
    keyed.Reference = u"CK1"_s;
    // A 5.00 debit to payable 210 under the full 31-character name. It reaches vendor 3 through
    // the same 30-character name, raising the balance from 0 to 5.
    keyed.Lines = { { u"210"_s, longName, Money::fromUnits(5), Money() },
        { u"110"_s, QString(), Money(), Money::fromUnits(5) } };
    ASSERT_EQ(StoreJournalEntry(c, run, keyed, false, GetNextEntryNumber(c)), StoreResult::Stored);
    EXPECT_EQ(c.Vendors[3].Balance, Money::fromUnits(5));
}

} // namespace
