// Opening and saving data files around the reader and the writer: loading
// the bytes, the outcome of a reading, the atomic save with its retries, the
// minutes worked, the extension rules and the instruction page's copies.
#include "shell/DataFileCommands.h"

#include "core/Services.h"
#include "data/DataFileCodec.h"
#include "data/Defaults.h"
#include "data/FileErrors.h"
#include "data/LargePages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <functional>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <limits>
#include <memory>
#include <optional>

namespace corvana
{

namespace
{

// The folder of a path, "" when it names none.
QString folderOf(const QString& path)
{
    const QFileInfo info(path);
    return info.absolutePath();
}

bool sameFolder(const QString& a, const QString& b)
{
    const QFileInfo ia(a);
    const QFileInfo ib(b);
    const QString ca = ia.canonicalFilePath();
    const QString cb = ib.canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QDir::cleanPath(ia.absoluteFilePath()) == QDir::cleanPath(ib.absoluteFilePath());
}

// What loadFile answers for something that is not a regular file.
constexpr int NotARegularFile = -1;

// A folder, a pipe, a device, a socket or a loop of links: no data file, and
// reading a pipe or a device might never end. Looked at without opening it.
bool isNotARegularFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return !info.isFile();
#ifdef Q_OS_UNIX
    // A loop of links does not "exist" either; only the system tells it from a missing file.
    struct stat st {
    };
    const QByteArray native = QFile::encodeName(path);
    errno = 0;
    return ::stat(native.constData(), &st) != 0 && errno == ELOOP;
#else
    return false;
#endif
}

#ifdef Q_OS_UNIX
// Opens path for reading without ever waiting (a pipe put in the file's place
// after it was looked at would otherwise block until someone writes to it),
// and only when it is a regular file.
bool openRegularFile(QFile& file, const QString& path, int& errorNumber)
{
    errno = 0;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        errorNumber = errno == ELOOP ? NotARegularFile : fileErrorNumberFromErrno(errno ? errno : ENOENT, true);
        return false;
    }
    struct stat st {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errorNumber = NotARegularFile;
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        errorNumber = fileErrorNumberFromErrno(EIO, true);
        return false;
    }
    return true;
}
#endif

// A buffer for n bytes to be read from a file. One of more than a piece
// starts on a large-page boundary and asks for large pages where the system
// offers them: a file of many megabytes (a long problem text) is otherwise
// read into thousands of small pages, each taken on its first write, and
// taking them costs more than reading the file.
QByteArray readBuffer(qsizetype n)
{
#ifdef Q_OS_LINUX
    constexpr auto Large = static_cast<qsizetype>(LargePageSize);
    if (n > FirstPieceRead) {
        QByteArray buffer(n + 2 * Large, Qt::Uninitialized);
        const auto start = reinterpret_cast<quintptr>(buffer.data());
        const auto skip = static_cast<qsizetype>(((start + Large - 1) & ~quintptr(Large - 1)) - start);
        adviseLargePages(buffer.data() + skip, static_cast<std::size_t>(buffer.size() - skip));
        buffer.remove(0, skip); // the start moves up to the boundary; nothing is copied
        buffer.truncate(n);
        return buffer;
    }
#endif
    return QByteArray(n, Qt::Uninitialized);
}

// The file's bytes, or the table's number of why they could not be read
// (NotARegularFile for a folder, a pipe, a device or a loop of links). A file
// longer than FirstPieceRead is read a piece first: when settledByPiece says
// that piece alone settles the reading (a file that is plainly no data file),
// the piece is all that is read and all that is answered.
std::optional<QByteArray> loadFile(
    const QString& path, int& errorNumber, const std::function<bool(const QByteArray& piece)>& settledByPiece = {})
{
    if (path.isEmpty()) {
        errorNumber = ErrBadFileNameOrNumber;
        return std::nullopt;
    }
    const QFileInfo info(path);
    if (isNotARegularFile(path)) {
        errorNumber = NotARegularFile;
        return std::nullopt;
    }
    if (!info.exists() && !QFileInfo(info.absolutePath()).isDir()) {
        errorNumber = ErrPathNotFound;
        return std::nullopt;
    }
    QFile file(path);
#ifdef Q_OS_UNIX
    if (!openRegularFile(file, path, errorNumber))
        return std::nullopt;
#else
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        errorNumber = fileErrorNumberFromErrno(errno ? errno : ENOENT, true);
        return std::nullopt;
    }
#endif
    const qint64 size = file.size();
    if (size > LargestDataFile) {
        errorNumber = ErrInputPastEnd;
        return std::nullopt;
    }
    // Read straight into a buffer of the piece's size, then of the file's
    // (the piece copied into it): no zeroing and no growing copies, which for
    // a file near the limit cost more than reading it.
    const bool inPieces = settledByPiece && size > FirstPieceRead;
    QByteArray bytes = readBuffer(inPieces ? FirstPieceRead : size);
    qsizetype got = 0;
    errno = 0;
    for (;;) {
        while (got < bytes.size()) {
            const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
            if (n < 0) {
                errorNumber = fileErrorNumberFromErrno(errno ? errno : EIO, true);
                return std::nullopt;
            }
            if (n == 0)
                break; // shorter than it was a moment ago: what is there is the file
            got += n;
        }
        if (got < bytes.size() || bytes.size() == size)
            break;
        if (settledByPiece(bytes))
            return bytes;
        QByteArray whole = readBuffer(size);
        std::copy_n(bytes.constData(), got, whole.data());
        bytes = std::move(whole);
    }
    bytes.truncate(got);
    return bytes;
}

struct WriteFailure {
    int number = 0;
    int osError = 0;
};

// Writes the bytes beside the old file and puts them in its place only when
// all of them are written; the old file stays whole on any failure.
std::optional<WriteFailure> writeAtomically(const QString& path, const QByteArray& bytes)
{
    const auto fail = [](int err) { return WriteFailure { fileErrorNumberFromErrno(err, false), err }; };
    if (path.isEmpty())
        return WriteFailure { ErrBadFileNameOrNumber, EINVAL };
    const QFileInfo info(path);
    if (info.exists()) {
        if (info.isDir())
            return fail(EISDIR);
        // A device or pipe must not be replaced by a plain file.
        if (!info.isFile())
            return fail(EACCES);
        // A protected file stays protected, even where the folder would allow replacing it.
        // (The mode bits are asked too, as the superuser may write anything.)
        const auto writable = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        if (!(info.permissions() & writable) || !info.isWritable())
            return fail(EACCES);
    }
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int err = errno;
        if (err == 0 && QFileInfo(path).isDir())
            return fail(EISDIR);
        return fail(err ? err : EACCES);
    }
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int err = errno ? errno : EIO;
        file.cancelWriting();
        return fail(err);
    }
    // Flushing before the commit catches a write that failed in the buffer,
    // which the commit alone would let through.
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const int err = errno ? errno : EIO;
        file.cancelWriting();
        return fail(err);
    }
    errno = 0;
    if (!file.commit()) {
        const int err = errno ? errno : EIO;
        return fail(err);
    }
    return std::nullopt;
}

// How a file is read to become the open company: over a copy of the company
// in hand, whose values an older version lacks are kept.
ParseOptions openingOptions(const QString& path, const CompanyData& company, const RunState& run)
{
    ParseOptions options;
    options.fileName = path;
    options.today = clock().today();
    options.dateSeparator = run.DateSeparator;
    options.base = &company;
    return options;
}

// Leaves the program as after Close: no company, no file, Save refused.
void dropCompany(CompanyData& company, RunState& run, DataFileHost& host)
{
    ClearAllData(company, run);
    run.DataFilePath.clear();
    run.NeedsSaveAs = -1;
    run.CompanyLoaded = 0;
    run.DataChanged = 0;
    run.FileNameLabel.clear();
    run.StudentNameLabel.clear();
    host.applyPayrollOnly(company.Setup.PayrollOnly == 1);
    host.updateMenus();
    host.setMainCaption();
}

void copyInstructionPageAfterOpening(CompanyData& company, RunState& run, const QString& path, DataFileHost& host)
{
    const QString page = trimBlanks(company.InstructionPage);
    if (page.size() <= 1)
        return;
    const QString temp = trimBlanks(run.TempFolder);
    const QString folder = folderOf(path);
    // Without the private temporary folder there is nowhere the page may go;
    // a copy onto itself would only destroy it.
    if (temp.isEmpty() || sameFolder(temp, folder))
        return;
    bool copied = false;
    if (isPlainInstructionPage(page)) {
        const QString source = QDir(folder).filePath(page);
        const QString target = QDir(temp).filePath(page);
        if (QFileInfo(source).isFile()) {
            QFile::remove(target);
            copied = QFile::copy(source, target);
        }
    }
    if (!copied) {
        showMessage(run.AppTitle,
            QStringLiteral("Unable to copy html file: ") + company.InstructionPage + QStringLiteral(" associated with ")
                + path,
            MsgIcon::Warning);
        return;
    }
    host.showBrowserHint();
}

// Makes sure the user name can be stored before a save writes anything. A
// plain name read from an older file may hold a letter the file's scrambled
// form cannot hold; the student is then asked for the name once, with the
// dialog's rules, and the save goes on with the new one. False when the prompt
// was cancelled: nothing is saved.
bool storableUserName(CompanyData& company, RunState& run, DataFileHost& host)
{
    const QString name = trimBlanks(company.UserName);
    if (isEncodableUserName(name))
        return true;
    QString typed = name;
    // Asking for the name at a save must not restart the minutes of the file being saved.
    const Long minutes = company.MinutesWorked;
    const bool given = askUserName(host, run, typed);
    company.MinutesWorked = minutes;
    if (!given || !isEncodableUserName(trimBlanks(typed))) {
        showMessage(
            run.AppTitle, QStringLiteral("File was not saved because a user name was not provided."), MsgIcon::Warning);
        return false;
    }
    company.UserName = trimBlanks(typed);
    run.StudentNameLabel = company.UserName;
    return true;
}

void copyInstructionPageAfterSaving(const CompanyData& company, const RunState& run, const QString& path)
{
    const QString page = trimBlanks(company.InstructionPage);
    const QString temp = trimBlanks(run.TempFolder);
    if (page.size() <= 1 || temp.isEmpty() || !isPlainInstructionPage(page))
        return;
    const QString folder = folderOf(path);
    if (sameFolder(temp, folder))
        return;
    const QString source = QDir(temp).filePath(page);
    const QString target = QDir(folder).filePath(page);
    if (!QFileInfo(source).isFile())
        return;
    // Any failure here is ignored: the data file itself is saved.
    QFile::remove(target);
    QFile::copy(source, target);
}

} // namespace

bool DataFileHost::promptUserName(RunState& run, QString& name)
{
    run.ResetMinutes = -1;
    for (;;) {
        QString typed = name;
        if (!input().getText(QStringLiteral("User Name"), QStringLiteral("User Name:"), typed))
            return false;
        typed = typed.left(MaxUserNameLength);
        const QString refusal = userNameRefusal(typed);
        if (refusal.isEmpty()) {
            name = typed;
            return true;
        }
        showMessage(run.AppTitle, refusal, MsgIcon::Warning);
        name = typed;
    }
}

DataFileHost& quietDataFileHost()
{
    static DataFileHost quiet;
    return quiet;
}

bool askUserName(DataFileHost& host, RunState& run, QString& name)
{
    return host.promptUserName(run, name);
}

DataFileOpenResult OpenDataFile(CompanyData& company, RunState& run, QString& path, DataFileHost& host)
{
    // A folder, a pipe, a device or a loop of links is not a data file, and
    // says so; nothing was read, so the company in hand stays as it is.
    const auto notADataFile = [&] {
        host.closeFileHint();
        showMessage(run.AppTitle, fileErrorMessage(ErrInputPastEnd), MsgIcon::Warning);
        return DataFileOpenResult::Unreadable;
    };
    if (isNotARegularFile(path))
        return notADataFile();

    // All bytes first: a file that cannot be read leaves everything as it was.
    // A long file's first piece is read alone first: when the reading stops
    // inside it (a version this program does not read, an item past its
    // bound), the rest of the file cannot change that, and is never read.
    const auto refusedByItsStart = [&](const QByteArray& piece) {
        const ParsedCompany probe = parseCompanyFile(piece, openingOptions(path, company, run));
        return probe.outcome == ParseOutcome::Incompatible
            || (probe.outcome == ParseOutcome::Damaged && probe.damageOffset < piece.size());
    };
    int errorNumber = 0;
    const std::optional<QByteArray> bytes = loadFile(path, errorNumber, refusedByItsStart);
    if (!bytes && errorNumber == NotARegularFile)
        return notADataFile();
    if (!bytes && errorNumber == ErrInputPastEnd) {
        // Not a data file of this program. The table's box for it empties the
        // chart and the journal of the company in hand, so that company must
        // not stay tied to its own file, where a Save would write it half empty.
        host.closeFileHint();
        dropCompany(company, run, host);
        ReportFileError(ErrInputPastEnd, company, run, host);
        path.clear();
        return DataFileOpenResult::Damaged;
    }
    if (!bytes) {
        host.closeFileHint();
        ReportFileError(errorNumber, company, run, host);
        return DataFileOpenResult::Unreadable;
    }

    host.setBusy(true);
    // The reading works on a company of its own, so that a damaged file leaves nothing half read behind.
    DataFileReadInfo info;
    const DataFileOpenResult result = readDataFile(*bytes, path, company, run, host, &info);

    switch (result) {
    case DataFileOpenResult::Incompatible:
        dropCompany(company, run, host);
        host.setBusy(false);
        showMessage(run.AppTitle, QStringLiteral("Incompatible file format."), MsgIcon::Warning);
        path.clear();
        return result;
    case DataFileOpenResult::Damaged:
        dropCompany(company, run, host);
        host.setBusy(false);
        ReportFileError(ErrInputPastEnd, company, run, host);
        path.clear();
        return result;
    case DataFileOpenResult::NameRefused:
        run.DataFilePath = path;
        run.CompanyLoaded = -1;
        run.NeedsSaveAs = -1;
        host.enableSaveAs();
        host.setBusy(false);
        showMessage(run.AppTitle, QStringLiteral("File was not opened because a user name was not provided."),
            MsgIcon::Warning);
        host.updateMenus();
        return result;
    default:
        break;
    }

    run.DataFilePath = path;
    run.CompanyLoaded = -1;
    run.DataChanged = 0;
    // Files of every version count their minutes from this opening; an older
    // file would otherwise count from whatever file was opened before it.
    run.OpenedAt = currentDateTimeText();

    host.applyPayrollOnly(company.Setup.PayrollOnly == 1);
    host.updateMenus();
    host.setBusy(false);
    run.FileNameLabel = fileNameLabelOf(path);
    run.StudentNameLabel = company.UserName;
    host.setMainCaption();
    host.enableSaveAs();
    if (company.ProblemHelpRef.contains(u'/') && info.nameAsked)
        showMessage(run.AppTitle, QString::fromUtf16(SpecialHelpNotice), MsgIcon::Warning);
    if (!company.ProblemText.isEmpty())
        host.showProblemInstructions();
    copyInstructionPageAfterOpening(company, run, path, host);
    return result;
}

bool SaveDataFile(CompanyData& company, RunState& run, QString& path, DataFileHost& host)
{
    if (!storableUserName(company, run, host))
        return false;
    host.setBusy(true);
    for (;;) {
        if (trimBlanks(run.OpenedAt).isEmpty())
            run.OpenedAt = currentDateTimeText();
        const qint64 total = static_cast<qint64>(company.MinutesWorked) + minutesSince(run.OpenedAt, clock().now());
        const Long minutes = static_cast<Long>(
            std::clamp<qint64>(total, std::numeric_limits<Long>::min(), std::numeric_limits<Long>::max()));
        host.closeProblemInstructions();
        applySaveExtensionRules(path);
        if (trimBlanks(company.UserName) != u"?")
            company.SavedFilePath = path;
        company.UserName = trimBlanks(company.UserName);
        const QByteArray bytes = writeDataFileBytes(company, run, minutes, encodeUserName(company.UserName).value());
        const std::optional<WriteFailure> failure = writeAtomically(path, bytes);
        if (!failure)
            break;
        const int answer = ReportFileError(failure->number, company, run, host);
        if (answer == static_cast<int>(FileErrorAnswer::Retry)) {
            host.setBusy(true);
            continue;
        }
        if (answer == static_cast<int>(FileErrorAnswer::NotAFileError)) {
            showMessage(run.AppTitle,
                unlistedFileErrorText(failure->number, fileErrorDescription(failure->number, failure->osError)),
                MsgIcon::Information);
        }
        host.setBusy(false);
        return false;
    }
    run.DataFilePath = path;
    run.DataChanged = 0;
    run.NeedsSaveAs = 0;
    host.updateMenus();
    host.enableSaveAs();
    run.FileNameLabel = fileNameLabelOf(path);
    host.setMainCaption();
    copyInstructionPageAfterSaving(company, run, path);
    host.setBusy(false);
    return true;
}

DataFileOpenResult readDataFile(const QByteArray& bytes, const QString& path, CompanyData& company, RunState& run,
    DataFileHost& host, DataFileReadInfo* info)
{
    DataFileReadInfo local;
    DataFileReadInfo& out = info ? *info : local;
    out = DataFileReadInfo();

    host.closeFileHint();
    // The caption no longer names the file being replaced.
    run.FileNameLabel.clear();
    host.setMainCaption();
    host.closeProblemInstructions();
    host.closeExplorer();

    ParseOptions options = openingOptions(path, company, run);
    ParsedCompany parsed = parseCompanyFile(bytes, options);
    out.version = parsed.version;
    out.damage = parsed.damage;
    out.damageOffset = parsed.damageOffset;
    out.conversions = parsed.conversions;

    switch (parsed.outcome) {
    case ParseOutcome::Incompatible:
        return DataFileOpenResult::Incompatible;
    case ParseOutcome::Damaged:
        return DataFileOpenResult::Damaged;
    case ParseOutcome::NeedsUserName: {
        run.NeedsSaveAs = -1;
        out.nameAsked = true;
        host.setBusy(false);
        QString typed;
        if (!askUserName(host, run, typed)) {
            // The empty company with the file's header values.
            options.headerOnly = true;
            company = std::move(*parseCompanyFile(bytes, options).company);
            return DataFileOpenResult::NameRefused;
        }
        parsed.company->UserName = typed;
        break;
    }
    case ParseOutcome::Opened:
        run.NeedsSaveAs = 0;
        break;
    }
    host.setBusy(true);
    if (parsed.minutesFromFile)
        run.ResetMinutes = 0;
    if (parsed.readsInventory)
        host.closeAccountMaintenance();
    run.JournalUnavailable = parsed.journalUnavailable;
    run.DataChanged = 0;
    company = std::move(*parsed.company);
    return DataFileOpenResult::Opened;
}

int ReportFileError(int errorNumber, CompanyData& company, RunState& run, DataFileHost& host)
{
    host.setBusy(false);
    const QString message = fileErrorMessage(errorNumber);
    if (message.isEmpty())
        return static_cast<int>(FileErrorAnswer::NotAFileError);
    const bool retry = fileErrorOffersRetry(errorNumber);
    if (errorNumber == ErrInputPastEnd) {
        // No partly read chart, party list or journal may stay in use.
        company.Accounts.clear();
        company.Vendors.clear();
        company.Customers.clear();
        company.JournalLines.clear();
    }
    const MsgAnswer answer
        = showMessage(run.AppTitle, message, MsgIcon::Warning, retry ? MsgButtons::RetryCancel : MsgButtons::Ok);
    host.setBusy(false);
    if (!run.FileNameLabel.toUpper().startsWith(u"PX")) {
        run.FileNameLabel.clear();
        host.setMainCaption();
    }
    if (retry && answer == MsgAnswer::Retry)
        return static_cast<int>(FileErrorAnswer::Retry);
    return static_cast<int>(FileErrorAnswer::Abandon);
}

void applySaveExtensionRules(QString& path)
{
    const QString upper = path.toUpper();
    if (upper.endsWith(u".#QZ") || upper.endsWith(u".QZ3"))
        path.chop(4);
    if (path.toUpper().endsWith(u".QZ"))
        path.chop(3);
    if (!path.contains(u'.'))
        path += QStringLiteral(".qz4");
}

QString dateTimeText(const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString currentDateTimeText()
{
    return dateTimeText(clock().now());
}

namespace
{

// The time of a text that dateTimeText wrote, read by hand: the general
// parser costs more than the rest of a save outside its formatting and
// writing. Anything not in that exact form goes to the general parser.
QDateTime readDateTimeText(const QString& text)
{
    const QString trimmed = trimBlanks(text);
    static constexpr char16_t Form[] = u"0000-00-00 00:00:00";
    if (trimmed.size() == std::ssize(Form) - 1) {
        int fields[6] = {};
        int field = 0;
        bool plain = true;
        for (qsizetype i = 0; i < trimmed.size() && plain; ++i) {
            const char16_t ch = trimmed.at(i).unicode();
            if (Form[i] == u'0') {
                plain = ch >= u'0' && ch <= u'9';
                fields[field] = fields[field] * 10 + (ch - u'0');
            } else {
                plain = ch == Form[i];
                ++field;
            }
        }
        if (plain) {
            const QDate date(fields[0], fields[1], fields[2]);
            const QTime time(fields[3], fields[4], fields[5]);
            if (date.isValid() && time.isValid())
                return QDateTime(date, time);
        }
    }
    return QDateTime::fromString(trimmed, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

Long minutesSince(const QString& openedAt, const QDateTime& now)
{
    QDateTime opened = readDateTimeText(openedAt);
    if (!opened.isValid())
        return 0;
    // Minute boundaries passed: both times cut to their minute first.
    opened.setTime(QTime(opened.time().hour(), opened.time().minute()));
    QDateTime current = now;
    current.setTime(QTime(current.time().hour(), current.time().minute()));
    const qint64 minutes = opened.secsTo(current) / 60;
    if (minutes <= 0)
        return 0;
    return static_cast<Long>(std::min<qint64>(minutes, std::numeric_limits<Long>::max()));
}

QString fileNameLabelOf(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1).toUpper();
}

bool isPlainInstructionPage(const QString& page)
{
    if (page.isEmpty() || page.contains(u'/') || page.contains(u'\\') || page.contains(u':')
        || page.contains(QStringLiteral("..")))
        return false;
    for (QChar ch : page) {
        if (ch.unicode() < 32)
            return false;
    }
    const QString lower = page.toLower();
    return lower.endsWith(u".htm") || lower.endsWith(u".html");
}

} // namespace corvana
