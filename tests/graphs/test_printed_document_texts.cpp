// The texts of the document form, the W-2 statements and the statements of
// account, and the stepping of the W-2 and statements windows.
#include "PrintedDocumentsFixture.h"

#include "graphs/PrintedDocumentText.h"
#include "tests/support/CaseTrace.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

// One document shared by the tests: the trailing blanks on company and party show which of them
// each kind trims, the ampersands show doubling, rows 0, 1 and 9 are filled with row 1 lacking a
// price, the totals are 117.50, 7.05 and 124.55, and freightText is for problem 15's freight line.
DocumentPreviewInput sampleDocument(DocumentKind kind)
{
    DocumentPreviewInput in;
    in.kind = kind;
    in.companyName = u"Ace & Sons Hardware "_s;
    in.party = u"Rivera & Sons        "_s;
    in.number = u"1042"_s;
    in.date = u"03/15/08"_s;
    in.terms = u"2/10, Net 30"_s;
    in.rows[0] = { u"3"_s, u"Hammer & nails"_s, u"12.50"_s };
    in.rows[1] = { u"2"_s, u"Saw"_s, u""_s };
    in.rows[9] = { u"1"_s, u"Ladder"_s, u"80"_s };
    in.totals = { Money::fromCents(11750), Money::fromCents(705), Money::fromCents(12455) };
    in.freightText = u"25.5"_s;
    return in;
}

// Per kind and accounting system: caption, party label, help context, and which name is trimmed,
// the company for a sales invoice and the party otherwise. Every & is doubled so a Qt label shows
// it instead of taking it as an access key. Only a sales invoice has three totals; the others show
// one Total, the 117.50 subtotal. Amounts are right-justified to 11 characters.
TEST(DocumentPreviewTest, CaptionsPartiesLayoutsAndHelpByKind)
{
    struct Case {
        DocumentKind kind;
        int system;
        QString caption, soldTo, company, party;
        bool three;
        int help;
    };
    // A purchase invoice is captioned Purchase Invoice under system 2 and Voucher under 3 and 4,
    // with help 653 in each.
    const Case cases[] = {
        { DocSalesInvoice, 1, u"Sales Invoice"_s, u"Sold to:"_s, u"Ace && Sons Hardware"_s, u"Rivera && Sons        "_s,
            true, 654 },
        { DocPurchaseOrder, 3, u"Purchase Order"_s, u"To:"_s, u"Ace && Sons Hardware "_s, u"Rivera && Sons"_s, false,
            652 },
        { DocPurchaseInvoice, 2, u"Purchase Invoice"_s, u"To:"_s, u"Ace && Sons Hardware "_s, u"Rivera && Sons"_s,
            false, 653 },
        { DocPurchaseInvoice, 3, u"Voucher"_s, u"To:"_s, u"Ace && Sons Hardware "_s, u"Rivera && Sons"_s, false, 653 },
        { DocPurchaseInvoice, 4, u"Voucher"_s, u"To:"_s, u"Ace && Sons Hardware "_s, u"Rivera && Sons"_s, false, 653 },
    };
    for (const Case& c : cases) {
        DocumentPreviewInput in = sampleDocument(c.kind);
        in.accountingSystemCode = c.system;
        const DocumentFormTexts t = DocumentPreview(in);
        SCOPED_TRACE(c.caption.toStdString());
        EXPECT_EQ(t.caption, c.caption);
        EXPECT_EQ(t.soldTo, c.soldTo);
        EXPECT_EQ(t.company, c.company);
        EXPECT_EQ(t.party, c.party);
        EXPECT_EQ(t.threeTotals, c.three);
        EXPECT_EQ(t.helpContext, c.help);
        EXPECT_EQ(t.number, u"1042"_s);
        EXPECT_EQ(t.date, u"03/15/08"_s);
        EXPECT_EQ(t.terms, u"2/10, Net 30"_s);
        if (c.three) {
            EXPECT_EQ(t.totalCaptions, (std::array { u"Sub Total"_s, u"Sales Tax"_s, u"Total"_s }));
            EXPECT_EQ(t.totals, (std::array { u"     117.50"_s, u"       7.05"_s, u"     124.55"_s }));
        } else {
            EXPECT_EQ(t.totalCaptions, (std::array { u"Total"_s, QString(), QString() }));
            EXPECT_EQ(t.totals, (std::array { u"     117.50"_s, QString(), QString() }));
        }
    }
}

// Each extension is quantity times price, right-justified to 11 characters: 3 × 12.50 = 37.50 and
// 1 × 80 = 80.00; descriptions have their & doubled as well.
TEST(DocumentPreviewTest, RowsAndExtensions)
{
    const DocumentFormTexts t = DocumentPreview(sampleDocument(DocSalesInvoice));
    EXPECT_EQ(t.quantity[0], u"3"_s);
    EXPECT_EQ(t.description[0], u"Hammer && nails"_s);
    EXPECT_EQ(t.price[0], u"12.50"_s);
    EXPECT_EQ(t.extension[0], u"      37.50"_s);
    // An empty price gives an empty item total, and so does an empty row.
    EXPECT_EQ(t.extension[1], QString(11, u' '));
    EXPECT_EQ(t.quantity[5], QString());
    EXPECT_EQ(t.extension[5], QString(11, u' '));
    EXPECT_EQ(t.description[9], u"Ladder"_s);
    EXPECT_EQ(t.extension[9], u"      80.00"_s);
}

// Only a purchase invoice of problem 15 turns row 9 into Freight Charge, its extension taken from
// freightText with two decimals (25.5 gives 25.50); problem 14, or a sales invoice of problem 15,
// keeps Ladder.
TEST(DocumentPreviewTest, FreightRowOnlyForPurchaseInvoicesOfItsProblem)
{
    DocumentPreviewInput in = sampleDocument(DocPurchaseInvoice);
    in.problemCode = 15;
    DocumentFormTexts t = DocumentPreview(in);
    EXPECT_EQ(t.description[9], u"Freight Charge"_s);
    EXPECT_EQ(t.extension[9], u"     25.50"_s);
    // The tenth line's quantity and price stay beside it.
    EXPECT_EQ(t.quantity[9], u"1"_s);
    EXPECT_EQ(t.price[9], u"80"_s);

    in.problemCode = 14;
    EXPECT_EQ(DocumentPreview(in).description[9], u"Ladder"_s);
    in = sampleDocument(DocSalesInvoice);
    in.problemCode = 15;
    EXPECT_EQ(DocumentPreview(in).description[9], u"Ladder"_s);
}

// The header's three lines are user with page, problem, and the date as MM-dd-yyyy, so 5 March
// 2008 gives 03-05-2008.
TEST(PrintHeaderTest, PageNumberFollowsTheUser)
{
    EXPECT_EQ(
        pagedPrintHeader(u"Pat"_s, 3, u"Problem 5-1"_s, QDate(2008, 3, 5)), u"Pat - Page 3\nProblem 5-1\n03-05-2008"_s);
}

// Two-digit run-date years: per the cases, 69 becomes 2069 and 70 becomes 1970, so the split lies
// between them.
TEST(W2Test, TitleYears)
{
    const std::pair<QString, QString> cases[] = { { u"12/31/99"_s, u"1999"_s }, { u"12/31/69"_s, u"2069"_s },
        { u"12/31/70"_s, u"1970"_s }, { u"12/31/03"_s, u"2003"_s }, { u"12/31/98"_s, u"1998"_s } };
    for (const auto& [runDate, year] : cases) {
        SCOPED_TRACE(runDate.toStdString());
        EXPECT_EQ(w2TitleYear(runDate), year) << runDate.toStdString();
    }
}

// A fresh company for each test; c and run are references into it, declared after state so they
// bind to the object it has built, since members are initialized in declaration order.
struct W2StatementTest : ::testing::Test {
    std::unique_ptr<AppState> state = makePrintedDocumentsCompany();
    CompanyData& c = state->company;
    RunState& run = state->run;
};

// Employee 1, gross 3000.00: box 8 holds the title with the year, boxes 0 to 7 the federal,
// social-security, Medicare and state pairs, 12 and 13 the city pair, and 9 to 11 the employee's
// name and address, the number and the employer. Each amount line is right-justified to 14
// characters.
TEST_F(W2StatementTest, BoxesOfAnEmployee)
{
    const W2Statement w = w2Statement(c, run, 1);
    EXPECT_EQ(w.grossPay, Money::fromCents(300000));
    EXPECT_EQ(w.boxes[8], u"  W-2 Wage and Tax Statement 2008"_s);
    EXPECT_EQ(w.boxes[0], u" Federal Wages\n       3000.00"_s);
    EXPECT_EQ(w.boxes[1], u" Federal Tax\n        300.00"_s);
    EXPECT_EQ(w.boxes[2], u"Soc. Sec. Wages\n       3000.00"_s);
    EXPECT_EQ(w.boxes[3], u" Soc. Sec. Tax\n        186.00"_s);
    EXPECT_EQ(w.boxes[4], u"Medicare Wages\n       3000.00"_s);
    EXPECT_EQ(w.boxes[5], u" Medicare Tax\n         43.50"_s);
    EXPECT_EQ(w.boxes[6], u" State Wages\n       3000.00"_s);
    EXPECT_EQ(w.boxes[7], u" State Tax\n         60.00"_s);
    EXPECT_EQ(w.boxes[12], u" City Wages\n       3000.00"_s);
    // A zero tax leaves its amount line blank.
    EXPECT_EQ(w.boxes[13], u" City Tax\n              "_s);
    EXPECT_EQ(w.boxes[9],
        u" Employee's Name \n    Lee && Park               \n    12 Elm St.               \n"
        u"    Springfield, IL 62701         "_s);
    EXPECT_EQ(w.boxes[10], u" Social Security Number\n    123-45-6789"_s);
    EXPECT_EQ(w.boxes[11], u" Employer's Name\n    Ace && Sons Hardware"_s);
}

// Employee 2 earns 110,000.00; social-security wages stop at 102,000.00, and Medicare wages at
// PayrollRates[4], shown by lowering it to 100000.5, which gives 100000.50.
TEST_F(W2StatementTest, WagesCappedAtTheLimits)
{
    // 110,000.00 gross: above the social-security limit, below Medicare's.
    W2Statement w = w2Statement(c, run, 2);
    EXPECT_EQ(w.boxes[0], u" Federal Wages\n     110000.00"_s);
    EXPECT_EQ(w.boxes[2], u"Soc. Sec. Wages\n     102000.00"_s);
    EXPECT_EQ(w.boxes[4], u"Medicare Wages\n     110000.00"_s);
    EXPECT_EQ(w.boxes[6], u" State Wages\n     110000.00"_s);
    EXPECT_EQ(w.boxes[12], u" City Wages\n     110000.00"_s);
    c.Setup.PayrollRates[4] = 100000.5;
    w = w2Statement(c, run, 2);
    EXPECT_EQ(w.boxes[4], u"Medicare Wages\n     100000.50"_s);
}

// No pay: each amount line is 14 blanks while the name still shows; an index with no employee
// gives every box empty.
TEST_F(W2StatementTest, EmployeeWithoutPayShowsBlankAmounts)
{
    const W2Statement w = w2Statement(c, run, 3);
    EXPECT_TRUE(w.grossPay.isZero());
    EXPECT_EQ(w.boxes[0], u" Federal Wages\n              "_s);
    EXPECT_EQ(w.boxes[2], u"Soc. Sec. Wages\n              "_s);
    EXPECT_TRUE(w.boxes[9].startsWith(u" Employee's Name \n    Tom Ray"_s));
    // No such employee: every box empty.
    for (const QString& box : w2Statement(c, run, 4).boxes)
        EXPECT_TRUE(box.isEmpty());
}

// The W-2 arrows: (current, back, forward, focus) after each step.
TEST(W2StepTest, ArrowsAndFocus)
{
    // As the cases use it, w2Activate takes the employee count: one shows that employee with both
    // arrows off, none shows nothing. Focus moves only when the pressed arrow turns off while the
    // other was already on: with three, >> from 2 to 3 sends focus to <<, and << from 2 to 1 sends
    // it to >>.
    StepState s = w2Activate(1);
    EXPECT_EQ(s.current, 1);
    EXPECT_FALSE(s.backEnabled);
    EXPECT_FALSE(s.forwardEnabled);
    s = w2Activate(0);
    EXPECT_EQ(s.current, 0);
    EXPECT_FALSE(s.shown || s.backEnabled || s.forwardEnabled);

    // Two employees: >> onto the last does not move the focus (<< was disabled).
    s = w2Forward(w2Activate(2), 2);
    EXPECT_EQ(s.current, 2);
    EXPECT_TRUE(s.shown);
    EXPECT_TRUE(s.backEnabled);
    EXPECT_FALSE(s.forwardEnabled);
    EXPECT_EQ(s.focus, StepFocus::Unchanged);
    // << onto the first: >> was disabled, so the focus stays.
    s = w2Back(s, 2);
    EXPECT_EQ(s.current, 1);
    EXPECT_FALSE(s.backEnabled);
    EXPECT_TRUE(s.forwardEnabled);
    EXPECT_EQ(s.focus, StepFocus::Unchanged);

    // Three: the second step onto the last moves the focus to <<.
    s = w2Forward(w2Activate(3), 3);
    EXPECT_EQ(s.focus, StepFocus::Unchanged);
    s = w2Forward(s, 3);
    EXPECT_EQ(s.current, 3);
    EXPECT_EQ(s.focus, StepFocus::Back);
    EXPECT_FALSE(s.forwardEnabled);
    s = w2Back(s, 3);
    EXPECT_EQ(s.focus, StepFocus::Unchanged);
    EXPECT_TRUE(s.backEnabled && s.forwardEnabled);
    s = w2Back(s, 3);
    EXPECT_EQ(s.current, 1);
    EXPECT_EQ(s.focus, StepFocus::Forward);
    EXPECT_FALSE(s.backEnabled);
}

// Fixture for the statements, which need only the company.
struct StatementTest : ::testing::Test {
    std::unique_ptr<AppState> state = makePrintedDocumentsCompany();
    CompanyData& c = state->company;
};

TEST_F(StatementTest, BalanceForwardRowsAndRunningBalance)
{
    // The second argument is the date separator and the third the customer index. Running balance:
    // 1799.00 forward, plus the 400.00 invoice gives 2199.00, less the 500.00 payment gives
    // 1699.00, and the credit memo brings it to 1499.00. The balance-forward row is dated the
    // first of the run month.
    const AccountStatement s = accountStatement(c, u"/"_s, 2);
    EXPECT_EQ(s.customer, u" Baker && Co.                   "_s);
    ASSERT_EQ(s.rows.size(), 4);
    // The opening line and February's sale are in the balance forward; the
    // April line is neither listed nor taken out of it.
    EXPECT_EQ(s.balanceForward, Money::fromCents(179900));
    const StatementRow& bf = s.rows[0];
    EXPECT_EQ(bf.date, u" 03/01/08"_s);
    EXPECT_EQ(bf.description, u" Balance Forward"_s);
    EXPECT_EQ(bf.balance, u"   1799.00 "_s);
    EXPECT_TRUE(bf.charge.isEmpty() && bf.credit.isEmpty() && bf.reference.isEmpty());

    const StatementRow& sale = s.rows[1];
    EXPECT_EQ(sale.date, u" 03/01/08"_s);
    EXPECT_EQ(sale.reference, u" S102    "_s);
    EXPECT_EQ(sale.description, u" Invoice"_s);
    EXPECT_EQ(sale.charge, u"    400.00 "_s);
    EXPECT_TRUE(sale.credit.isEmpty());
    EXPECT_EQ(sale.balance, u"   2199.00 "_s);
    EXPECT_EQ(s.rows[2].description, u" Payment"_s);
    EXPECT_EQ(s.rows[2].credit, u"    500.00 "_s);
    EXPECT_TRUE(s.rows[2].charge.isEmpty());
    EXPECT_EQ(s.rows[3].date, u" 03/31/08"_s);
    EXPECT_EQ(s.rows[3].description, u" Credit Memo"_s);
    EXPECT_EQ(s.rows[3].balance, u"   1499.00 "_s);
}

TEST_F(StatementTest, ZeroBalancesShowPointZeroZero)
{
    // Customer 4 starts at zero and the journal entry at index 7 becomes a -250.00 line of journal
    // 2, listed as a credit memo; the zero balance forward shows ".00 " instead of a padded 0.00.
    c.Customers[4].Balance = Money();
    c.JournalLines[7].Amount = Money::fromCents(-25000);
    c.JournalLines[7].Journal = 2;
    c.Customers[4].Balance = Money::fromCents(-25000);
    // Balance forward 0, then a credit memo down to -250.00.
    AccountStatement s = accountStatement(c, u"-"_s, 4);
    EXPECT_EQ(s.rows[0].balance, u".00 "_s);
    EXPECT_EQ(s.rows[1].date, u" 03-05-08"_s);
    EXPECT_EQ(s.rows[1].balance, u"   -250.00 "_s);
    // A credit of 0 shows blanks, and a balance back at 0 ".00".
    c.JournalLines[7].Amount = Money();
    c.Customers[4].Balance = Money::fromCents(25000);
    s = accountStatement(c, u"/"_s, 4);
    EXPECT_EQ(s.rows[1].credit, u"           "_s);
    EXPECT_EQ(s.rows[1].description, u" Credit Memo"_s);
}

TEST_F(StatementTest, LinesOutsideTheStatement)
{
    // Another account, another name, a lower-case name and an opening line stay out.
    addReceivable(c, 6, u"20080320"_s, u"X1"_s, u"Carter Ltd."_s, 100);
    // Moves the X1 line just added to account 4010.
    c.JournalLines[c.JournalLineCount()].AccountNumber = u"4010"_s;
    addReceivable(c, 6, u"20080320"_s, u"X2"_s, u"carter ltd."_s, 100);
    addReceivable(c, 1, u"20080320"_s, u"X3"_s, u"Carter Ltd."_s, 100);
    // Only the balance forward and S104 remain, with a zero balance forward and the final balance
    // equal to the customer's.
    const AccountStatement s = accountStatement(c, u"/"_s, 4);
    ASSERT_EQ(s.rows.size(), 2);
    EXPECT_EQ(s.rows[1].reference, u" S104    "_s);
    EXPECT_EQ(s.balanceForward, Money());
    EXPECT_EQ(s.finalBalance, c.Customers[4].Balance);
}

TEST_F(StatementTest, RunDateYearsAsTheJournalStoreWritesThem)
{
    // Stored dates put 49 in 2049 and 50 in 1950, a different split from w2TitleYear's.
    EXPECT_EQ(statementStoredDate(u"03/31/08"_s), u"20080331"_s);
    EXPECT_EQ(statementStoredDate(u"03/31/49"_s), u"20490331"_s);
    EXPECT_EQ(statementStoredDate(u"03/31/50"_s), u"19500331"_s);
    EXPECT_EQ(statementStoredDate(u"03/31/79"_s), u"19790331"_s);
    // A run date in 1975 lists that month's lines.
    addReceivable(c, 6, u"19750310"_s, u"S75"_s, u"Carter Ltd."_s, 1000);
    c.RunDate = u"03/31/75"_s;
    const AccountStatement s = accountStatement(c, u"/"_s, 4);
    ASSERT_EQ(s.rows.size(), 2);
    EXPECT_EQ(s.rows[1].reference, u" S75     "_s);
}

TEST_F(StatementTest, NoLinesInThePeriodShowsOnlyTheBalanceForward)
{
    // A May run date with no May lines: one balance-forward row dated 05/01/08 carrying the
    // 1499.00 the March lines ended at, on one page.
    c.RunDate = u"05/31/08"_s;
    const AccountStatement s = accountStatement(c, u"/"_s, 2);
    ASSERT_EQ(s.rows.size(), 1);
    EXPECT_EQ(s.rows[0].date, u" 05/01/08"_s);
    EXPECT_EQ(s.rows[0].balance, u"   1499.00 "_s);
    EXPECT_EQ(statementPageCount(s), 1);
}

TEST_F(StatementTest, TwelveLinesAreAllListedAndPrintOnTwoPages)
{
    // Twelve lines dated the 11th to the 22nd for 1.00 to 12.00 add 78.00, and 250.00 more makes
    // the customer's 328.00, which the last row must show; the T lines follow the balance forward
    // and row 1.
    c.Customers[4].Balance = Money();
    for (int day = 1; day <= 12; ++day) {
        addReceivable(c, 6, u"200803%1"_s.arg(day + 10), u"T%1"_s.arg(day), u"Carter Ltd."_s, day * 100);
        c.Customers[4].Balance += Money::fromCents(day * 100);
    }
    c.Customers[4].Balance += Money::fromCents(25000);
    const AccountStatement s = accountStatement(c, u"/"_s, 4);
    ASSERT_EQ(s.rows.size(), 14);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(s.rows[i + 1].reference.trimmed(), u"T%1"_s.arg(i));
    EXPECT_EQ(s.finalBalance, c.Customers[4].Balance);
    EXPECT_EQ(s.rows.last().balance, u"    328.00 "_s);

    // Ten rows fit the first page; the second opens with a balance forward carrying first[9]'s
    // balance, then the remaining four rows, five in all; page 3 is empty.
    ASSERT_EQ(statementPageCount(s), 2);
    const QList<StatementRow> first = statementPageRows(s, 1);
    const QList<StatementRow> second = statementPageRows(s, 2);
    ASSERT_EQ(first.size(), 10);
    ASSERT_EQ(second.size(), 5);
    EXPECT_EQ(first[0].description, u" Balance Forward"_s);
    // The second page opens with the balance after the ninth line.
    EXPECT_EQ(second[0].description, u" Balance Forward"_s);
    EXPECT_EQ(second[0].balance, first[9].balance);
    EXPECT_EQ(second[1].reference.trimmed(), u"T9"_s);
    EXPECT_EQ(second[4].balance, u"    328.00 "_s);
    EXPECT_TRUE(statementPageRows(s, 3).isEmpty());
}

// Customers 2 and 4 of five have a balance.
TEST_F(StatementTest, SteppingShowsOnlyCustomersWithABalance)
{
    // Activation lands on customer 2, the first with a balance; >> skips customer 3 to reach 4,
    // and the arrows follow the ends of that list.
    StepState s = statementActivate(c);
    EXPECT_EQ(s.current, 2);
    EXPECT_TRUE(s.shown);
    EXPECT_FALSE(s.backEnabled);
    EXPECT_TRUE(s.forwardEnabled);
    s = statementForward(c, s);
    EXPECT_EQ(s.current, 4);
    EXPECT_TRUE(s.backEnabled);
    EXPECT_FALSE(s.forwardEnabled);
    s = statementBack(c, s);
    EXPECT_EQ(s.current, 2);
    EXPECT_FALSE(s.backEnabled);
    EXPECT_TRUE(s.forwardEnabled);

    // The last customer reached with << enabled: the focus goes to <<.
    c.Customers[5].Balance = Money::fromCents(100);
    s = statementForward(c, statementForward(c, statementActivate(c)));
    EXPECT_EQ(s.current, 5);
    EXPECT_EQ(s.focus, StepFocus::Back);
    EXPECT_FALSE(s.forwardEnabled);
    // The first customer reached with >> enabled: the focus goes to >>.
    c.Customers[1].Balance = Money::fromCents(100);
    s = statementBack(c, statementActivate(c) /* on customer 1 */);
    EXPECT_EQ(s.current, 1);
    s = statementBack(c, statementForward(c, statementActivate(c)));
    EXPECT_EQ(s.current, 1);
    EXPECT_EQ(s.focus, StepFocus::Forward);
    EXPECT_FALSE(s.backEnabled);
}

TEST_F(StatementTest, OneCustomerWithABalanceDisablesBothArrows)
{
    // Only customer 4 left turns both arrows off; with none left, current is 0 and nothing is
    // shown.
    c.Customers[2].Balance = Money();
    StepState s = statementActivate(c);
    EXPECT_EQ(s.current, 4);
    EXPECT_FALSE(s.backEnabled);
    EXPECT_FALSE(s.forwardEnabled);
    c.Customers[4].Balance = Money();
    s = statementActivate(c);
    EXPECT_EQ(s.current, 0);
    EXPECT_FALSE(s.shown);
}

} // namespace
