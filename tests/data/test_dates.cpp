// Stepping, converting and splitting dates by position.
#include "data/Dates.h"

#include "tests/support/CaseTrace.h"
#include "tests/support/FakeServices.h"

#include <gtest/gtest.h>

using namespace corvana;

// One step case: the input date, the direction, the expected text and how many beeps the step
// should sound.
struct StepCase {
    const char* in;
    bool forward;
    const char* out;
    int beeps;
};

TEST(Dates, StepWithinTheYear)
{
    // At the year's ends the step wraps inside the month and beeps: 01/01 back gives 01/31, and
    // 12/31 forward gives 12/01. February is taken as 28 days, so 03/01/08 steps back to 02/28/08
    // in a leap year. Month 00 or 13 stepping forward becomes January. A day above 1 stepping back
    // only lowers the day and never reads the month, so "ab/05" gives "ab/04". Unreadable parts
    // that the step needs leave the text unchanged and beep. The year is never read.
    const StepCase cases[] = {
        { "01/01/08", false, "01/31/08", 1 },
        { "12/31/08", true, "12/01/08", 1 },
        { "02/29/08", true, "03/01/08", 0 },
        { "03/01/08", false, "02/28/08", 0 },
        { "02/28/08", true, "03/01/08", 0 },
        { "01/31/08", true, "02/01/08", 0 },
        { "00/05/08", true, "01/06/08", 0 },
        { "13/05/08", true, "01/06/08", 0 },
        { "13/05/08", false, "13/04/08", 0 },
        { "13/01/08", false, "12/31/08", 0 },
        { "14/01/08", false, "14/01/08", 1 },
        { "ab/01/08", false, "ab/01/08", 1 },
        { "ab/05/08", true, "ab/05/08", 1 },
        { "ab/05/08", false, "ab/04/08", 0 },
        { "03/xx/08", true, "03/xx/08", 1 },
        { "03/15/--", true, "03/16/--", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // A fresh set of fakes for each case, so the beep count checked below covers only this
        // case's step.
        fakes::FakeServices services;
        QString date = QString::fromLatin1(c.in);
        if (c.forward)
            IncrementDate(date, QStringLiteral("/"));
        else
            DecrementDate(date, QStringLiteral("/"));
        EXPECT_EQ(date, QString::fromLatin1(c.out)) << c.in << (c.forward ? " +" : " -");
        EXPECT_EQ(services.beep.count, c.beeps) << c.in;
    }
}

TEST(Dates, StepWritesTheLocaleSeparator)
{
    fakes::FakeServices services;
    // The separator argument is written between the parts, so a dotted date stays dotted after the
    // step.
    QString date = QStringLiteral("03.15.08");
    IncrementDate(date, QStringLiteral("."));
    EXPECT_EQ(date, QStringLiteral("03.16.08"));
}

TEST(Dates, ConvertStoredDate)
{
    // Stored dates are yyyymmdd and become month, day and two-digit year joined by the given
    // separator: "20080315" gives "03/15/08".
    QString date = QStringLiteral("20080315");
    ConvertStoredDate(date, QStringLiteral("/"));
    EXPECT_EQ(date, QStringLiteral("03/15/08"));
    date = QStringLiteral("19991231");
    ConvertStoredDate(date, QStringLiteral("."));
    EXPECT_EQ(date, QStringLiteral("12.31.99"));
}

// Years below 80 map to 20xx and 80 or above to 19xx. Month and day come from fixed positions 0
// and 3, so "7/4/08" splits into "7/" and "/0", while the year still reads "08" from the end. A
// year of "--" gives 2000, ".6" gives 2001 and " 9" gives 2009.
TEST(Dates, SplitDatePivotsAt80)
{
    struct Case {
        const char* in;
        const char* month;
        const char* day;
        const char* year;
    } cases[] = {
        { "07/04/79", "07", "04", "2079" },
        { "07/04/80", "07", "04", "1980" },
        { "07/04/--", "07", "04", "2000" },
        { "7/4/08", "7/", "/0", "2008" },
        { "07/04/.6", "07", "04", "2001" },
        { "07/04/ 9", "07", "04", "2009" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        QString month, day, year;
        SplitDate(QString::fromLatin1(c.in), month, day, year);
        EXPECT_EQ(month, QString::fromLatin1(c.month)) << c.in;
        EXPECT_EQ(day, QString::fromLatin1(c.day)) << c.in;
        EXPECT_EQ(year, QString::fromLatin1(c.year)) << c.in;
    }
}

TEST(Dates, SeparatorSwap)
{
    QString text = QStringLiteral("03/15/08");
    // Localize turns each "/" into the given separator, and Normalize turns that separator back
    // into "/".
    LocalizeDateText(text, QStringLiteral("-"));
    EXPECT_EQ(text, QStringLiteral("03-15-08"));
    NormalizeDateText(text, QStringLiteral("-"));
    EXPECT_EQ(text, QStringLiteral("03/15/08"));

    QString twoChar = QStringLiteral("03-15-08");
    // With a two-character separator Normalize leaves the text as it is.
    NormalizeDateText(twoChar, QStringLiteral("-."));
    EXPECT_EQ(twoChar, QStringLiteral("03-15-08"));

    QString stored = QStringLiteral("20080315");
    // Stored yyyymmdd text has no "/" to replace, so Localize leaves it unchanged.
    LocalizeDateText(stored, QStringLiteral("."));
    EXPECT_EQ(stored, QStringLiteral("20080315"));
}
