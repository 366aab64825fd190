// The checker's files, path rules, messages and number texts.
#include "checker/CheckerFiles.h"

#include "data/DataFile.h"
#include "data/DataFileCodec.h"
#include "data/FixedText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace corvana::dorvel
{

namespace
{
bool isFolderSeparator(QChar ch)
{
    return ch == u'\\' || ch == u'/';
}

qsizetype lastFolderSeparator(const QString& path)
{
    return std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
}

// Reads what the checker needs of the file at path into buffer and parses it:
// 0, or the number of the file error that stopped it. The size is taken
// before anything is read, and no read goes past the limit, so a file that
// grows meanwhile is refused too. The reading stops before the problem text,
// so a file's tables are read from its first part alone: when the reading
// runs into the end of that part, the part was too short and a larger one is
// read; when it stops before that end, the rest of the file could not change
// what it found. With options.into the record is made what start holds
// before each reading.
int readCheckerFile(const QString& path, const ParseOptions& options, const CompanyData* start, QByteArray& buffer,
    ParsedCompany& parsed)
{
    QFile file;
    if (const int error = openRegularFile(file, path); error != 0)
        return error;
    if (file.size() > LargestDataFile)
        return FileTooLargeError;
    buffer.truncate(0);
    qint64 want = FirstReadBytes;
    for (;;) {
        // One byte past the limit shows a file that grew since its size was taken.
        const qint64 target = std::min(want, LargestDataFile + 1);
        qint64 got = buffer.size();
        buffer.resize(target);
        while (got < target) {
            const qint64 n = file.read(buffer.data() + got, target - got);
            if (n < 0) {
                buffer.truncate(0);
                return DeviceIOError;
            }
            if (n == 0)
                break;
            got += n;
        }
        buffer.truncate(got);
        if (got > LargestDataFile)
            return FileTooLargeError;
        const bool whole = got < target;
        if (options.into)
            resetToStart(*options.into, *start);
        parsed = parseCompanyFile(buffer, options);
        if (parsed.outcome == ParseOutcome::Opened)
            return 0;
        if (whole || parsed.damageOffset < got)
            return NotAnAccountingFileError;
        if (got >= LargestTablesRead)
            return FileTooLargeError;
        want = got * 2;
    }
}

// How the checker reads a key or a student's file: never the problem text.
ParseOptions checkerOptions(const QString& path, const QDate& today, CheckerReading reading)
{
    ParseOptions options;
    options.fileName = path;
    options.today = today;
    options.checker = reading;
    options.skipProblemText = true;
    return options;
}

ParseOptions studentOptions(const QString& path, const QDate& today)
{
    return checkerOptions(path, today, CheckerReading::StudentFile);
}
} // namespace

int openRegularFile(QFile& file, const QString& path)
{
#ifdef Q_OS_UNIX
    // Opened without waiting (a pipe would wait for a writer), then judged by
    // what was opened, and only a regular file is read, blocking as usual.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int why = errno;
        // A socket cannot be opened at all: it is told apart by its kind.
        struct stat info {
        };
        if (::stat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode))
            return NotRegularFileError;
        // A file that is there but may not be read is no missing file.
        if (why == EACCES || why == EPERM)
            return PathFileAccessError;
        return FileNotFoundError;
    }
    struct stat info {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return NotRegularFileError;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        ::close(fd);
        return FileNotFoundError;
    }
    return file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle) ? 0 : FileNotFoundError;
#else
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return NotRegularFileError;
    file.setFileName(path);
    if (!info.isFile())
        return FileNotFoundError;
    // A file that is there but cannot be opened is refused, not missing.
    return file.open(QIODevice::ReadOnly) ? 0 : PathFileAccessError;
#endif
}

FileErrorRow checkerFileError(int number, const QString& lastFilePath)
{
    switch (number) {
    case 52:
    case 64:
        return { QStringLiteral("File name is illegal."), false };
    case 53:
        return { QStringLiteral("File could not be found."), false };
    case 57:
        return { QStringLiteral("Device I/O error."), true };
    case 58:
        return { QStringLiteral("File already exists."), false };
    case 61:
        return { QStringLiteral("Disk is full."), true };
    case 62:
        return { QStringLiteral("Data file is not an accounting file or data file is corrupted."), false };
    case 68:
        return { QStringLiteral("Device is unavailable."), true };
    case 70:
        return { QStringLiteral("Disk/directory is write protected or sharing violation has occurred.  The problem may "
                                "be that this file is already being accessed by another windows program."),
            true };
    case 71:
        return { QStringLiteral("Disk is not ready."), true };
    case 75:
        return { lastFilePath
                + QStringLiteral("Path/File access error.  You may be trying to overwrite a protected file."),
            false };
    case 76:
        return { QStringLiteral("Path does not exist."), false };
    case FileTooLargeError:
        return { QStringLiteral("File is too large to be an accounting file."), false };
    case NotRegularFileError:
        return { QStringLiteral("File is not a regular file (a pipe, a device or a socket)."), false };
    default:
        return {};
    }
}

void NormalizePath(QString& path)
{
    for (qsizetype i = 0; i + 1 < path.size(); ++i) {
        if (isFolderSeparator(path.at(i)) && isFolderSeparator(path.at(i + 1))) {
            path.remove(i, 1);
            return;
        }
    }
}

void StripFolder(QString& path)
{
    const qsizetype at = lastFolderSeparator(path);
    if (at >= 0)
        path = path.mid(at + 1);
}

QString strippedFolder(QString path)
{
    StripFolder(path);
    return path;
}

QString keyNameForHeading(const QString& answerKeyPath)
{
    const QString name = strippedFolder(answerKeyPath);
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? QString() : name.left(dot);
}

QString decodeKeyUserName(const QString& stored)
{
    return decodeUserName(stored);
}

QString decodeStudentUserName(const QString& stored)
{
    if (trimBlanks(stored).isEmpty())
        return stored;
    if (windows1252Byte(stored.at(0)) <= UserNameAddend)
        return QStringLiteral("Altered Student Name");
    return decodeUserName(stored);
}

QString AnswerKey::message() const
{
    if (outcome == Outcome::Incompatible)
        return QString::fromUtf16(IncompatibleKeyMessage);
    if (outcome == Outcome::Failed)
        return checkerFileError(error, path).text;
    return QString();
}

QString resolveKeyPath(const QString& path, const QString& programFolder)
{
    QString resolved = path;
    if (!path.contains(u'\\') && !path.contains(u'/')) {
        resolved = programFolder + u'/' + path;
        if (!QFileInfo::exists(resolved)) {
            const QStringList entries = QDir(programFolder).entryList(QDir::Files, QDir::Name);
            for (const QString& entry : entries) {
                if (entry.compare(path, Qt::CaseInsensitive) == 0) {
                    resolved = programFolder + u'/' + entry;
                    break;
                }
            }
        }
    }
    NormalizePath(resolved);
    return resolved;
}

AnswerKey LoadAnswerKey(const QString& path, const QString& programFolder, const QDate& today)
{
    AnswerKey key;
    const QString resolved = resolveKeyPath(path, programFolder);
    key.path = resolved;
    const ParseOptions options = checkerOptions(resolved, today, CheckerReading::AnswerKey);
    QByteArray bytes;
    ParsedCompany parsed;
    const int error = readCheckerFile(resolved, options, nullptr, bytes, parsed);
    if (error != 0 && error != NotAnAccountingFileError) {
        key.error = error;
        return key;
    }
    if (ValText(parsed.version) < 8) {
        key.outcome = AnswerKey::Outcome::Incompatible;
        return key;
    }
    if (error != 0 || !parsed.company) {
        key.error = NotAnAccountingFileError;
        return key;
    }
    if (parsed.userNameMarker == u"1")
        parsed.company->UserName = decodeKeyUserName(parsed.company->UserName);
    key.outcome = AnswerKey::Outcome::Read;
    key.data = std::move(parsed.company);
    return key;
}

StudentFile readStudentBytes(const QString& path, const QByteArray& bytes, const QDate& today)
{
    StudentFile student;
    student.path = path;
    ParsedCompany parsed = parseCompanyFile(bytes, studentOptions(path, today));
    if (parsed.outcome != ParseOutcome::Opened || !parsed.company) {
        student.error = NotAnAccountingFileError;
        return student;
    }
    parsed.company->UserName = decodeStudentUserName(parsed.company->UserName);
    student.read = true;
    student.data = std::move(parsed.company);
    return student;
}

StudentFile LoadStudentFile(const QString& path, const QDate& today)
{
    StudentFile student;
    student.path = path;
    NormalizePath(student.path);
    QByteArray bytes;
    ParsedCompany parsed;
    student.error = readCheckerFile(student.path, studentOptions(student.path, today), nullptr, bytes, parsed);
    if (student.error != 0)
        return student;
    parsed.company->UserName = decodeStudentUserName(parsed.company->UserName);
    student.read = true;
    student.data = std::move(parsed.company);
    return student;
}

StudentFileReader::StudentFileReader(const QDate& today)
    : m_options(studentOptions(QString(), today))
    , m_start(readingStart(m_options))
    , m_record(std::make_unique<CompanyData>(*m_start))
{
    m_options.into = m_record.get();
}

StudentFileReader::~StudentFileReader() = default;

bool StudentFileReader::read(const QString& path)
{
    m_path = path;
    NormalizePath(m_path);
    m_options.fileName = m_path;
    ParsedCompany parsed;
    m_error = readCheckerFile(m_path, m_options, m_start.get(), m_buffer, parsed);
    if (m_error != 0)
        return false;
    m_record->UserName = decodeStudentUserName(m_record->UserName);
    return true;
}

QString diskErrorMessage(const QString& path)
{
    return QStringLiteral("Disk error reading ") + path
        + QStringLiteral(".  If you are trying to check a file from within Corvana, you must save it before "
                         "attempting to check it.");
}

CheckerCommandLine parseCheckerCommandLine(const QString& line)
{
    CheckerCommandLine out;
    if (trimBlanks(line).size() < 6)
        return out;
    const qsizetype bar = line.indexOf(u'|');
    if (bar < 0) {
        out.start = CheckerCommandLine::Start::EmptyFrame;
        return out;
    }
    out.start = CheckerCommandLine::Start::Check;
    out.keyText = line.left(bar);
    out.studentText = line.mid(bar + 1);
    return out;
}

QString numberText(Money value)
{
    if (value.isZero())
        return QStringLiteral(" 0");
    QString plain = value.toPlainString();
    const bool negative = plain.startsWith(u'-');
    if (negative)
        plain.remove(0, 1);
    if (plain.startsWith(u"0."))
        plain.remove(0, 1);
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + plain;
}

QString numberText(qint64 value)
{
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

void FormatAmountField(QString& text, int width)
{
    if (width <= 0) {
        text.clear();
        return;
    }
    const QString formatted = MoneyFromText(text).toString(2);
    QString padded = QString(width, u' ') + formatted;
    text = padded.right(width);
    if (MoneyFromText(text).isZero())
        text = QString(width, u' ');
}

QString wholeAmountField(Money amount, int width)
{
    // An amount that shows as 0.00 is blank, as FormatAmountField leaves it.
    if (RoundMoney(amount).isZero())
        return QString(std::max(0, width), u' ');
    return formatMoneyWhole(amount, width);
}

QString formatAmountField(const QString& text, int width)
{
    QString out = text;
    FormatAmountField(out, width);
    return out;
}

} // namespace corvana::dorvel
