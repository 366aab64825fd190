// The check form's texts (amount, ampersands, help topics, print header) and
// the account pick list.
#include "JournalTestCompany.h"
#include "graphs/CheckFormText.h"
#include "journal/ChartList.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace corvana;
using namespace corvana::testing;

namespace
{

TEST(CheckTexts, AmountIsElevenCharactersProtectedByAsterisks)
{
    struct Case {
        QString text;
        QString shown;
    };
    // Each amount is right-aligned in eleven characters, with asterisks filling the left. A longer
    // text keeps its rightmost eleven, so the twelve-character 123456789.00 loses its leading 1.
    // An empty text gives eleven asterisks.
    const QList<Case> table = {
        { u"1250.00"_s, u"****1250.00"_s }, { u"12345678.00"_s, u"12345678.00"_s },
        { u"123456789.00"_s, u"23456789.00"_s }, { QString(), u"***********"_s },
        { u" 1 250.00"_s, u"***1*250.00"_s }, // every blank, not only the leading ones
    };
    for (const Case& k : table) {
        SCOPED_TRACE(k.text.toStdString());
        EXPECT_EQ(protectedCheckAmount(k.text), k.shown) << k.text.toStdString();
    }
}

TEST(CheckTexts, OnlyTheFirstAmpersandIsDoubled)
{
    EXPECT_EQ(doubleFirstAmpersand(u"Rivera & Sons"_s), u"Rivera && Sons"_s);
    // Only the first ampersand is doubled; any later ones are left single.
    EXPECT_EQ(doubleFirstAmpersand(u"A & B & C"_s), u"A && B & C"_s);
    EXPECT_EQ(doubleFirstAmpersand(u"No ampersand"_s), u"No ampersand"_s);
    EXPECT_EQ(doubleFirstAmpersand(u"&"_s), u"&&"_s);
}

TEST(CheckTexts, JournalAndPayrollFillers)
{
    // The payee's surrounding blanks are trimmed before its ampersand is doubled, and the amount
    // gets the same asterisk padding.
    const CheckFormTexts j
        = journalCheckTexts(u"Rivera & Sons"_s, u"C201"_s, u"06/05/08"_s, u"  Baker & Co.  "_s, u"100.00"_s);
    EXPECT_EQ(j.caption, u"Check to Vendor"_s);
    EXPECT_EQ(j.switchText, u"J"_s);
    EXPECT_EQ(j.company, u"Rivera && Sons"_s);
    EXPECT_EQ(j.checkNumber, u"C201"_s);
    EXPECT_EQ(j.date, u"06/05/08"_s);
    EXPECT_EQ(j.payee, u"Baker && Co."_s);
    EXPECT_EQ(j.amount, u"*****100.00"_s);
    EXPECT_EQ(checkHelpContext(j.switchText), 985);

    // The 25-character payee keeps its trailing blanks, so doubling its ampersand makes it 26
    // long. 123456 cents shows as 1234.56 with four asterisks.
    const CheckFormTexts p = payrollCheckTexts(
        u"Rivera"_s, u"512"_s, u"06/15/08"_s, FixedText<25>(u"Lee & Park"_s).str(), Money::fromCents(123456));
    EXPECT_EQ(p.caption, u"Payroll Check"_s);
    EXPECT_EQ(p.switchText, u"P"_s);
    EXPECT_EQ(p.payee, u"Lee && Park               "_s);
    EXPECT_EQ(p.amount, u"****1234.56"_s);
    EXPECT_EQ(checkHelpContext(p.switchText), 990);
    // Any switch text other than J or P gives help context 0.
    EXPECT_EQ(checkHelpContext(u"X"_s), 0);
}

TEST(CheckTexts, PrintHeaderIsUserProblemAndDay)
{
    // The day is written month-day-year with dashes and two-digit month and day.
    EXPECT_EQ(
        checkPrintHeader(u"Student"_s, u"Problem 4-1"_s, QDate(2008, 3, 5)), u"Student\nProblem 4-1\n03-05-2008"_s);
}

TEST(ChartList, ListsTheChartInItsOrderAndAnswersThePick)
{
    auto state = makeAppState();
    makeCompany(state->company, state->run, CompanyKind::Service);
    const QStringList lines = chartListLines(state->company);
    ASSERT_EQ(lines.size(), state->company.AccountCount());
    EXPECT_EQ(lines[0], u"1100   Cash                     "_s);
    EXPECT_EQ(lines[2].size(), 32);
    // Picks count from 0, so pick 2 is the third chart line, 1400. A pick of -1, or one equal to
    // the line count, answers empty.
    EXPECT_EQ(pickedAccountNumber(state->company, 2), u"1400"_s);
    EXPECT_EQ(pickedAccountNumber(state->company, -1), QString());
    EXPECT_EQ(pickedAccountNumber(state->company, lines.size()), QString());
}

} // namespace
