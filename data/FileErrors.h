// The file-error messages of the program: the table of error numbers and the
// box each one shows, and the mapping of the operating system's errors onto
// those numbers.
#pragma once

#include <QString>

namespace corvana
{

// The table's error numbers.
enum FileErrorNumber : int {
    ErrDeviceUnavailable = 68,
    ErrFileNotFound = 53,
    ErrBadFileNameOrNumber = 52,
    ErrBadFileName = 64,
    ErrPathNotFound = 76,
    ErrPathFileAccess = 75,
    ErrDiskFull = 61,
    ErrInputPastEnd = 62,
    ErrDeviceIO = 57,
    ErrFileExists = 58,
    ErrPermissionDenied = 70,
    ErrDiskNotReady = 71,
};

// A name character that cannot be stored: not a file error of the table.
inline constexpr int ErrInvalidArgument = 5;
// Too many files open at once: not in the table either.
inline constexpr int ErrTooManyFiles = 67;

enum class FileErrorAnswer : int { Retry = 1, Abandon = 2, NotAFileError = 3 };

// The message of a table entry; empty for a number outside the table.
QString fileErrorMessage(int errorNumber);
// Whether the entry's box offers Retry and Cancel (else OK alone).
bool fileErrorOffersRetry(int errorNumber);

// What an operation that failed with errno err is in the table's numbers.
// reading: the failure was opening a file to read it (a missing file is 53
// there; a missing folder is 76 in both cases).
int fileErrorNumberFromErrno(int err, bool reading);
// The platform's description of errno err.
QString osErrorDescription(int err);
// The description of a number outside the table ("Invalid procedure call or argument" for 5).
QString fileErrorDescription(int errorNumber, int osError);
// "Error ", the number, a blank, the description and " has occurred."
QString unlistedFileErrorText(int errorNumber, const QString& description);

} // namespace corvana
