// The file-error table and the operating system's errors mapped onto it.
#include "data/FileErrors.h"

#include "core/Services.h"

#include <cerrno>
#include <cstring>

namespace corvana
{

namespace
{

// An entry matches either of its two numbers, and a single code repeats its number; {52, 64}
// matches only 52 and 64, not the numbers between.
struct FileErrorEntry {
    int numbers[2];
    const char16_t* message;
    bool retry;
};

// In the order the table is searched.
const FileErrorEntry FileErrorTable[] = {
    { { 68, 68 }, u"Device is unavailable.", true },
    { { 53, 53 }, u"File could not be found.", false },
    { { 52, 64 }, u"File name is illegal.", false },
    { { 76, 76 },
        u"If you are trying to Check your file against the answer key, you may need to save your data file before "
        u"attempting to check it.",
        false },
    { { 75, 75 }, u"Path/File access error.  You may be trying to overwrite a protected file.", false },
    { { 61, 61 }, u"Disk is full.", true },
    { { 62, 62 }, u"Data file is not an accounting file or data file is corrupted.", false },
    { { 57, 57 }, u"Device I/O error.", true },
    { { 58, 58 }, u"File already exists.", false },
    { { 70, 70 },
        u"Disk/directory is write-protected or sharing violation has occurred.  The problem may be that this file is "
        u"already being accessed by another Windows program.",
        true },
    { { 71, 71 }, u"Disk is not ready.", true },
};

// The search goes in table order, so the first matching entry wins; an unlisted number gives
// nullptr.
const FileErrorEntry* findEntry(int errorNumber)
{
    for (const FileErrorEntry& e : FileErrorTable) {
        if (e.numbers[0] == errorNumber || e.numbers[1] == errorNumber)
            return &e;
    }
    return nullptr;
}

} // namespace

QString fileErrorMessage(int errorNumber)
{
    const FileErrorEntry* e = findEntry(errorNumber);
    // An unlisted number gives an empty message, and callers can fall back to
    // unlistedFileErrorText.
    return e ? QString::fromUtf16(e->message) : QString();
}

bool fileErrorOffersRetry(int errorNumber)
{
    const FileErrorEntry* e = findEntry(errorNumber);
    // Unlisted numbers never offer a retry.
    return e && e->retry;
}

int fileErrorNumberFromErrno(int err, bool reading)
{
    switch (err) {
    case ENOENT:
        // A missing file reads as file-not-found when reading, but as path-not-found when writing,
        // since the file is then expected to be created.
        return reading ? ErrFileNotFound : ErrPathNotFound;
    case ENOTDIR:
        return ErrPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
        return ErrPathFileAccess;
    case EROFS:
    case EBUSY:
    case ETXTBSY:
        return ErrPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ErrDiskFull;
    case EIO:
        return ErrDeviceIO;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return ErrBadFileNameOrNumber;
    case EEXIST:
        return ErrFileExists;
    case ENXIO:
    case ENODEV:
        return ErrDeviceUnavailable;
    case EMFILE:
    case ENFILE:
        return ErrTooManyFiles;
    default:
        // Any other refusal of the file system reads best as an access error.
        return ErrPathFileAccess;
    }
}

QString osErrorDescription(int err)
{
    // strerror's text is decoded from the local 8-bit encoding.
    return QString::fromLocal8Bit(std::strerror(err));
}

QString fileErrorDescription(int errorNumber, int osError)
{
    // Only these two numbers have fixed texts; every other number is described by the operating
    // system's text for osError, and errorNumber itself is ignored.
    if (errorNumber == ErrInvalidArgument)
        return QStringLiteral("Invalid procedure call or argument");
    if (errorNumber == ErrTooManyFiles)
        return QStringLiteral("Too many files");
    return osErrorDescription(osError);
}

QString unlistedFileErrorText(int errorNumber, const QString& description)
{
    // The number and the description are joined with a single space, so 99 with "Bad thing" gives
    // "Error 99 Bad thing has occurred."
    return QStringLiteral("Error ") + QString::number(errorNumber) + u' ' + description
        + QStringLiteral(" has occurred.");
}

} // namespace corvana
