// Writing a company and reading it back: every field returns, a second write
// is byte-identical, every byte value survives, and the layout details the
// checker relies on stand where they should.
#include "tests/datafile/DataFileTestSupport.h"

#include "data/DataFileCodec.h"
#include "tests/support/FakeServices.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace corvana;
using namespace corvana::testing;

namespace
{

QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines = decodeWindows1252(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

TEST(RoundTrip, EveryFieldComesBackAndTheSecondWriteIsIdentical)
{
    fakes::FakeServices services;
    const auto original = filledCompany();
    const QByteArray first = bytesOf(original->company, original->run);

    ReadBack back = readBytes(first);
    ASSERT_EQ(back.result, DataFileOpenResult::Opened)
        << back.info.damage.toStdString() << " at " << back.info.damageOffset;
    EXPECT_EQ(back.info.version, u"8.0"_qs);
    EXPECT_FALSE(back.info.nameAsked);
    expectSameCompany(original->company, back.state->company);
    // The reading holds the stored transactions alone; the documents' stock
    // lines are generated only where the reports ask for them.
    EXPECT_EQ(back.state->company.InventoryTransactionCount(), original->company.SavedInventoryTransactionCount);
    EXPECT_EQ(back.state->company.SavedInventoryTransactionCount, original->company.SavedInventoryTransactionCount);

    const QByteArray second = bytesOf(back.state->company, back.state->run);
    EXPECT_EQ(second, first);
    EXPECT_TRUE(first.endsWith("\r\n"));
    EXPECT_FALSE(first.contains("\n\n")); // every line end is CRLF
    EXPECT_EQ(first.count('\n'), first.count("\r\n"));
}

TEST(RoundTrip, EveryByteValueOfATextSurvives)
{
    fakes::FakeServices services;
    auto state = filledCompany();
    // Every byte but the double quote, which no text may hold; line breaks are
    // kept inside a quoted text.
    QByteArray bytes;
    for (int b = 1; b < 256; ++b) {
        if (b != '"')
            bytes.append(static_cast<char>(b));
    }
    const QString every = decodeWindows1252(bytes);
    state->company.CompanyName = every;
    state->company.Setup.DeductionNames[2] = every;
    state->company.SalesInvoices[1].Terms = every;
    const QByteArray written = bytesOf(state->company, state->run);
    ReadBack back = readBytes(written);
    ASSERT_EQ(back.result, DataFileOpenResult::Opened);
    EXPECT_EQ(back.state->company.CompanyName, every);
    EXPECT_EQ(back.state->company.Setup.DeductionNames[2], every);
    EXPECT_EQ(back.state->company.SalesInvoices[1].Terms, every);
    EXPECT_EQ(bytesOf(back.state->company, back.state->run), written);
}

// A reading tidies fields that a file written elsewhere may hold out of form
// (the vendors' order, an inventory date, a reference, the key file's name,
// the costing method, a blank account, a rate, the problem text's line end,
// blanks around the user's name); written and read again, it stays as it is.
TEST(RoundTrip, ReadingTidiesOddFieldsAndThenStaysPut)
{
    fakes::FakeServices services;
    auto state = filledCompany();
    CompanyData& c = state->company;
    c.Vendors[1].Name = QStringLiteral("zephyr parts");
    c.InventoryTransactions[1].Date = QStringLiteral("20080212");
    c.InventoryTransactions[2].Reference = QStringLiteral("S92!old");
    c.KeyFile = QStringLiteral("prob12.qz4");
    c.ClosingKeyFile = QStringLiteral("P12C.QZ4");
    c.SavedFilePath = QStringLiteral("ab");
    c.Setup.CostingMethodCode = 0;
    c.Setup.EmployeeSutaAccount = QStringLiteral("   ");
    c.Setup.PayrollRates[12] = 0.004;
    c.ProblemText = QStringLiteral("A problem text long enough to be kept, written without a line end.");
    c.UserName = QStringLiteral("  Ann Student  ");

    const QByteArray first = bytesOf(c, state->run);
    ReadBack back = readBytes(first);
    ASSERT_EQ(back.result, DataFileOpenResult::Opened);
    const CompanyData& r = back.state->company;
    EXPECT_EQ(r.Vendors[1].Name.trimmed(), u"Cedar & Sons, \u00C9tablis"_qs);
    EXPECT_EQ(r.Vendors[2].Name.trimmed(), u"zephyr parts"_qs);
    EXPECT_EQ(r.Vendors[1].Code.trimmed(), u"V1"_qs); // codes keep their places
    EXPECT_EQ(r.InventoryTransactions[1].Date.str(), u"19900212"_qs);
    EXPECT_EQ(r.InventoryTransactions[2].Reference, u"S92"_qs);
    EXPECT_EQ(r.KeyFile, u"prob12.ky4"_qs);
    EXPECT_EQ(r.ClosingKeyFile, u"P12C.QZ4"_qs);
    EXPECT_EQ(r.SavedFilePath, QString());
    EXPECT_EQ(r.Setup.CostingMethodCode, AverageCost);
    EXPECT_EQ(r.Setup.EmployeeSutaAccount, QString());
    EXPECT_EQ(r.Setup.PayrollRates[12], 0.0);
    EXPECT_EQ(r.ProblemText.text(), c.ProblemText.text() + u"\r\n"_qs);
    EXPECT_EQ(r.UserName, u"Ann Student"_qs);

    // Once read, the company is in the form a reading gives: it no longer changes.
    const QByteArray second = bytesOf(r, back.state->run);
    ReadBack again = readBytes(second);
    ASSERT_EQ(again.result, DataFileOpenResult::Opened);
    expectSameCompany(r, again.state->company);
    EXPECT_EQ(bytesOf(again.state->company, again.state->run), second);
}

TEST(Layout, FieldsAndSectionsStandWhereTheCheckerExpectsThem)
{
    fakes::FakeServices services;
    auto state = filledCompany();
    CompanyData& c = state->company;
    state->run.DateSeparator = QStringLiteral(".");
    c.RunDate = QStringLiteral("03.15.08");
    c.FixedAssets[1].DateAcquired = QStringLiteral("01.15.06");
    const QStringList lines = linesOf(bytesOf(c, state->run));
    EXPECT_EQ(lines[0], u"\"8.0\""_qs);
    EXPECT_TRUE(lines[1].startsWith(u"\"03/15/08\",\"12/31/07\",\""_qs)) << lines[1].toStdString();
    EXPECT_EQ(lines[2], u"1,1"_qs);
    EXPECT_EQ(lines[3], u"3,3,2,2,15"_qs);
    EXPECT_EQ(lines[4], u"\"prob12/Getting started\",3"_qs);
    EXPECT_EQ(lines[5], u"\"1000\""_qs);
    // 18 class-range lines, 4 extended, 30 subtotal, 12 required, 3 appropriation lines.
    const int accounts = 5 + 18 + 4 + 30 + 12 + 3;
    EXPECT_EQ(lines[accounts], u"8"_qs);
    EXPECT_EQ(lines[accounts + 1], u"\"1100  \",\"Cash                     \",\" \",1000,5125.5,0"_qs);
    EXPECT_EQ(lines[accounts + 2], u"0"_qs);
    const int vendors = accounts + 1 + 16;
    EXPECT_EQ(lines[vendors], u"2"_qs);
    EXPECT_EQ(lines[vendors + 1], u"\"V1 \",\"Brook Mills                    \",-250,-330"_qs);
    const int journal = vendors + 3 + 4;
    EXPECT_EQ(lines[journal], u"5"_qs);
    EXPECT_EQ(
        lines[journal + 2], u"6,1,\"20080305\",\"S101    \",\"                              \",\"4100  \",-1000"_qs);
    EXPECT_EQ(lines[journal + 6], u",9000,5400"_qs);
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(
        text.contains(u"\"1  \",\"Delivery Van             \",\"01/15/06\",0,5,25000,3000,\"1510  \",\"6500  \""_qs));
    EXPECT_TRUE(text.contains(u"\n\n1,1,1,0\n3,2,4,1\n"_qs)); // the empty item, switches and tabs of section 26
    EXPECT_TRUE(text.contains(u"\n\"1\"\n#TRUE#\n0\n1\n\"prob12.ky4\"\n"_qs)); // marker, hints, payroll-only, costing
    EXPECT_TRUE(text.contains(u"\n\" \"\n\" \"\n15\n30\n\"Record the March"_qs)); // freight after the trailer
    EXPECT_TRUE(lines.last().endsWith(u"balance sheet.\""_qs)); // no line end of the text itself is doubled
}

TEST(Layout, EmptySectionsAndTheEndOfTheFile)
{
    fakes::FakeServices services;
    auto state = filledCompany();
    CompanyData& c = state->company;
    c.ProblemCode = 7; // freight is written only for problem 15
    c.ProblemText = QStringLiteral("   ");
    c.BankRec.OutstandingChecks[1].clear();
    c.Setup.SpecialJournals[0].Columns.setCount(0);
    const QStringList lines = linesOf(bytesOf(c, state->run));
    EXPECT_EQ(lines.last(), u"\" \""_qs);
    EXPECT_EQ(lines[lines.size() - 2], u"\" \""_qs);
    EXPECT_EQ(lines[lines.size() - 3], u"\"prob12c.ky4\""_qs);
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(text.contains(u"\"5,300.00\"\n0\n\"\"\n2\n\"A101 \""_qs)); // an empty check list: 0 and one blank line

    c.Employees.setCount(0);
    c.FixedAssets.setCount(0);
    c.PayrollTransactions.setCount(0);
    const QString none = linesOf(bytesOf(c, state->run)).join(u'\n');
    EXPECT_TRUE(none.contains(u"\n,9000,5400\n0\n\"2110\"\n\"2120\"\n"_qs));
    EXPECT_TRUE(none.contains(u"\n\"2210\"\n0\n0\n\"5,125.50\"\n"_qs));
}

TEST(Layout, AFullOutstandingCheckListKeepsRoomForItsClosingBlank)
{
    fakes::FakeServices services;
    auto state = filledCompany();
    for (int i = 1; i <= MaxCheckLines; ++i)
        state->company.BankRec.OutstandingChecks[i] = QStringLiteral("check %1").arg(i);
    ReadBack back = readBytes(bytesOf(state->company, state->run));
    ASSERT_EQ(back.result, DataFileOpenResult::Opened);
    EXPECT_EQ(back.state->company.BankRec.OutstandingChecks[615], u"check 615"_qs);
    EXPECT_EQ(back.state->company.BankRec.OutstandingChecks[616], QString());
}

TEST(RoundTrip, NumbersIgnoreTheLocale)
{
    fakes::FakeServices services;
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto original = filledCompany();
    const QByteArray bytes = bytesOf(original->company, original->run);
    ReadBack back = readBytes(bytes);
    QLocale::setDefault(previous);
    EXPECT_TRUE(bytes.contains(",1000,5125.5,0\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n0.0145\r\n"));
    ASSERT_EQ(back.result, DataFileOpenResult::Opened);
    expectSameCompany(original->company, back.state->company);
}
