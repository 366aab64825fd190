// The service registry: fakes installed and removed, quiet defaults, the locale's date separator.
#include "core/Services.h"
#include "platform/QtServices.h"

#include "tests/support/FakeServices.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace Qt::StringLiterals;

TEST(Services, FakesAnswerFromTheScriptAndRecord)
{
    {
        fakes::FakeServices services;
        services.messages.answers.enqueue(MsgAnswer::Yes);
        EXPECT_EQ(showMessage(u"Corvana"_s, u"Purge journal entries?"_s, MsgIcon::Question, MsgButtons::YesNo),
            MsgAnswer::Yes);
        // Past the script: the safe answer for the buttons.
        EXPECT_EQ(showMessage(u"Corvana"_s, u"Save current file first?"_s, MsgIcon::None, MsgButtons::YesNoCancel),
            MsgAnswer::Cancel);
        ASSERT_EQ(services.messages.shown.size(), 2);
        EXPECT_EQ(services.messages.shown[0].icon, MsgIcon::Question);
        EXPECT_EQ(services.messages.texts().last(), u"Save current file first?"_s);
        // A question whose No throws work away: No too, and its kind recorded.
        EXPECT_EQ(showMessage(u"Corvana"_s, u"Record changes?"_s, MsgIcon::Question, MsgButtons::YesNoMustAnswer),
            MsgAnswer::No);
        EXPECT_EQ(services.messages.shown.last().buttons, MsgButtons::YesNoMustAnswer);
        // One whose Cancel throws work away: Cancel, and its kind recorded.
        EXPECT_EQ(showMessage(u"Corvana"_s, u"Account modified.  Save change?"_s, MsgIcon::Question,
                      MsgButtons::OkCancelMustAnswer),
            MsgAnswer::Cancel);
        EXPECT_EQ(services.messages.shown.last().buttons, MsgButtons::OkCancelMustAnswer);
        EXPECT_EQ(corvana::clock().today(), QDate(2008, 3, 15));
        beeper().beep();
        EXPECT_EQ(services.beep.count, 1);
    }
    // Removed again: the quiet defaults answer, nothing is shown.
    EXPECT_EQ(installedServices().messages, nullptr);
    EXPECT_EQ(showMessage(u"x"_s, u"y"_s, MsgIcon::None, MsgButtons::YesNo), MsgAnswer::No);
    EXPECT_EQ(localeService().dateSeparator(), u"/"_s);
}

TEST(Services, DateSeparatorOfShortFormats)
{
    EXPECT_EQ(separatorOfDateFormat(u"M/d/yy"_s), u"/"_s);
    EXPECT_EQ(separatorOfDateFormat(u"dd.MM.yyyy"_s), u"."_s);
    EXPECT_EQ(separatorOfDateFormat(u"yyyy-MM-dd"_s), u"-"_s);
    EXPECT_EQ(separatorOfDateFormat(u"d MMM yyyy"_s), u"/"_s);
    EXPECT_EQ(separatorOfDateFormat(QString()), u"/"_s);
}
