// The checker's files, path rules, messages and number texts.
#include "checker/CheckerFiles.h"

#include "data/DataFile.h"
#include "data/DataFileCodec.h"
#include "data/FixedText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

bool readWholeFile(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}
} // namespace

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
    QByteArray bytes;
    if (!readWholeFile(resolved, bytes)) {
        key.error = FileNotFoundError;
        key.path = resolved;
        return key;
    }
    key.path = resolved;
    ParseOptions options;
    options.fileName = resolved;
    options.today = today;
    options.checker = CheckerReading::AnswerKey;
    ParsedCompany parsed = parseCompanyFile(bytes, options);
    if (ValText(parsed.version) < 8) {
        key.outcome = AnswerKey::Outcome::Incompatible;
        return key;
    }
    if (parsed.outcome != ParseOutcome::Opened || !parsed.company) {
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
    ParseOptions options;
    options.fileName = path;
    options.today = today;
    options.checker = CheckerReading::StudentFile;
    ParsedCompany parsed = parseCompanyFile(bytes, options);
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
    QString normal = path;
    NormalizePath(normal);
    QByteArray bytes;
    if (!readWholeFile(normal, bytes)) {
        StudentFile student;
        student.path = normal;
        student.error = FileNotFoundError;
        return student;
    }
    return readStudentBytes(normal, bytes, today);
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

QString formatAmountField(const QString& text, int width)
{
    QString out = text;
    FormatAmountField(out, width);
    return out;
}

} // namespace corvana::dorvel
