// The file-error table: each number's box and answer, the operating
// system's errors mapped onto the numbers, and what the boxes change.
#include "tests/datafile/DataFileTestSupport.h"

#include "data/FileErrors.h"
#include "shell/DataFileCommands.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/FakeServices.h"

#include <cerrno>
#include <gtest/gtest.h>

using namespace corvana;
using namespace corvana::testing;

TEST(ReportFileError, ShowsTheTableEntryAndAnswersRetryOrAbandon)
{
    struct Case {
        int number;
        const char16_t* message;
        bool retry;
    };
    const Case cases[] = {
        { 68, u"Device is unavailable.", true },
        { 53, u"File could not be found.", false },
        { 52, u"File name is illegal.", false },
        { 64, u"File name is illegal.", false },
        { 76,
            u"If you are trying to Check your file against the answer key, you may need to save your data file "
            u"before attempting to check it.",
            false },
        { 75, u"Path/File access error.  You may be trying to overwrite a protected file.", false },
        { 61, u"Disk is full.", true },
        { 62, u"Data file is not an accounting file or data file is corrupted.", false },
        { 57, u"Device I/O error.", true },
        { 58, u"File already exists.", false },
        { 70,
            u"Disk/directory is write-protected or sharing violation has occurred.  The problem may be that this "
            u"file is already being accessed by another Windows program.",
            true },
        { 71, u"Disk is not ready.", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        for (MsgAnswer answer : { MsgAnswer::Retry, MsgAnswer::Cancel, MsgAnswer::Ok }) {
            SCOPED_TRACE(int(answer));
            fakes::FakeServices services;
            services.messages.answers.enqueue(answer);
            auto state = makeAppState();
            state->run.AppTitle = QStringLiteral("Corvana");
            const int result = ReportFileError(c.number, state->company, state->run);
            ASSERT_EQ(services.messages.shown.size(), 1);
            const fakes::ShownMessage& box = services.messages.shown[0];
            EXPECT_EQ(box.text, QString::fromUtf16(c.message));
            EXPECT_EQ(box.caption, u"Corvana"_qs);
            EXPECT_EQ(box.icon, MsgIcon::Warning);
            EXPECT_EQ(box.buttons, c.retry ? MsgButtons::RetryCancel : MsgButtons::Ok);
            EXPECT_EQ(result, c.retry && answer == MsgAnswer::Retry ? 1 : 2);
        }
    }
}

TEST(ReportFileError, ANumberOutsideTheTableShowsNothing)
{
    fakes::FakeServices services;
    auto state = filledCompany();
    state->run.FileNameLabel = QStringLiteral("P1.QZ4");
    EXPECT_EQ(ReportFileError(ErrInvalidArgument, state->company, state->run), 3);
    EXPECT_TRUE(services.messages.shown.isEmpty());
    EXPECT_EQ(state->run.FileNameLabel, u"P1.QZ4"_qs);
    EXPECT_EQ(unlistedFileErrorText(5, fileErrorDescription(5, 0)),
        u"Error 5 Invalid procedure call or argument has occurred."_qs);
}

TEST(ReportFileError, AfterTheBoxTheCaptionNamesNoFileButAPracticeFile)
{
    for (const char* label : { "P1.QZ4", "px8.qz4" }) {
        SCOPED_TRACE(label);
        fakes::FakeServices services;
        auto state = filledCompany();
        RecordedHost recorded;
        state->run.FileNameLabel = QString::fromLatin1(label);
        ReportFileError(ErrDiskFull, state->company, state->run, recorded);
        const bool practice = state->run.FileNameLabel.toUpper().startsWith(u"PX"_qs);
        EXPECT_EQ(state->run.FileNameLabel, practice ? QString::fromLatin1(label) : QString()) << label;
        EXPECT_EQ(recorded.calls.contains(u"setMainCaption"_qs), !practice) << label;
        EXPECT_EQ(state->company.AccountCount(), 8); // only error 62 drops the tables
    }
}

TEST(ReportFileError, ACorruptedFileDropsTheChartPartiesAndJournal)
{
    fakes::FakeServices services;
    auto state = filledCompany();
    ReportFileError(ErrInputPastEnd, state->company, state->run);
    EXPECT_EQ(state->company.AccountCount(), 0);
    EXPECT_EQ(state->company.VendorCount(), 0);
    EXPECT_EQ(state->company.CustomerCount(), 0);
    EXPECT_EQ(state->company.JournalLineCount(), 0);
    EXPECT_EQ(state->company.EmployeeCount(), 2);
}

TEST(FileErrorNumbers, OperatingSystemErrorsMapOntoTheTable)
{
    const std::tuple<int, bool, int> cases[] = {
        { ENOENT, false, 76 },
        { ENOENT, true, 53 },
        { ENOTDIR, false, 76 },
        { EACCES, false, 75 },
        { EPERM, false, 75 },
        { EISDIR, false, 75 },
        { EROFS, false, 70 },
        { EBUSY, false, 70 },
        { ETXTBSY, false, 70 },
        { ENOSPC, false, 61 },
        { EDQUOT, false, 61 },
        { EFBIG, false, 61 },
        { EIO, false, 57 },
        { ENAMETOOLONG, false, 52 },
        { EINVAL, false, 52 },
        { EEXIST, false, 58 },
        { ENXIO, false, 68 },
        { EMFILE, false, 67 },
        { ELOOP, false, 75 },
    };
    for (const auto& [err, reading, number] : cases) {
        SCOPED_TRACE(err);
        EXPECT_EQ(fileErrorNumberFromErrno(err, reading), number) << err << (reading ? " reading" : " writing");
    }
    // 67 is not in the table: the unlisted text stands for it.
    EXPECT_EQ(fileErrorMessage(67), QString());
    EXPECT_EQ(unlistedFileErrorText(67, fileErrorDescription(67, EMFILE)), u"Error 67 Too many files has occurred."_qs);
}
