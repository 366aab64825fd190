// The checker's files: the answer key and the students' files read through
// the pure reader, the path rules, the file-error table, the user-name
// decodings, the command line and the amount field of the reports. Plain
// code: the readers show nothing and touch no shared state, so that any
// thread can run them.
#pragma once

#include "data/CompanyData.h"
#include "data/DataFile.h"
#include "data/Money.h"

#include <QDate>
#include <QFile>
#include <QString>

#include <memory>

namespace corvana::dorvel
{

inline constexpr char16_t AppTitle[] = u"Dorvel";

// The most student files one check covers.
inline constexpr int MaxStudentFiles = 1000;

// Errors of the checker's file-error table.
inline constexpr int DeviceIOError = 57;
inline constexpr int FileNotFoundError = 53;
// A file that is there but that the user may not read (its path, then the reason).
inline constexpr int PathFileAccessError = 75;
inline constexpr int NotAnAccountingFileError = 62;
// A file refused for its size before it is read whole: larger than the
// reader's limit, or with tables that run on far past what any company holds.
inline constexpr int FileTooLargeError = 1001;
// A pipe, a device, a socket or a folder under a student file's name: never read,
// so that nothing planted in a class folder can make the checker wait.
inline constexpr int NotRegularFileError = 1002;

// Opens path for reading only when it is a regular file, as found on what
// was opened (a link swapped in between cannot make the open wait): 0, or
// FileNotFoundError, PathFileAccessError (there, but reading it is refused)
// or NotRegularFileError.
int openRegularFile(QFile& file, const QString& path);

// The first part of a file read for its tables, and the most of it read
// before the tail: a company with every table full takes about a quarter of
// the first, so a file read in full and the tables read up to the problem
// text cost a worker the same memory, whatever the file's size.
inline constexpr qint64 FirstReadBytes = 1024 * 1024;
inline constexpr qint64 LargestTablesRead = 4 * 1024 * 1024;

// A row of the checker's file-error table.
struct FileErrorRow {
    QString text; // empty: the number is not in the table
    bool retry = false; // Retry and Cancel, else OK
};
// lastFilePath prefixes the text of error 75.
FileErrorRow checkerFileError(int number, const QString& lastFilePath = QString());

// A doubled folder separator ("\" or "/") loses one character: the first pair only.
void NormalizePath(QString& path);
// The part of a path after its last folder separator ("\" or "/").
void StripFolder(QString& path);
QString strippedFolder(QString path);

// The key's name in the detail heading: the file name cut at its first ".".
QString keyNameForHeading(const QString& answerKeyPath);

// Decodings of the stored user name: the key's (marker "1" only) and the student's.
QString decodeKeyUserName(const QString& stored);
QString decodeStudentUserName(const QString& stored);

// The answer key as read. A key is used only when outcome is Read.
struct AnswerKey {
    enum class Outcome { Read, Incompatible, Failed };
    Outcome outcome = Outcome::Failed;
    int error = 0; // the file-error number of a failure (53, 62, 75, ...)
    QString path; // AnswerKeyPath: the path opened (empty when no file was found)
    std::shared_ptr<const CompanyData> data;

    bool usable() const { return outcome == Outcome::Read && data != nullptr; }
    // The message to show for a key that is not usable.
    QString message() const;
};

// The message of a key whose version is below 8.
inline constexpr char16_t IncompatibleKeyMessage[]
    = u"Incompatiable file format.  If the answer key file was created with an earlier version of the software, you "
      u"must load the file with the current version of the software and save it.  The accounting software will load "
      u"files with the KY extension.";

// Where a key name leads: a name without a folder separator is taken from the
// program folder (an entry that differs only in letter case when no file has
// the exact name); the result is normalised.
QString resolveKeyPath(const QString& path, const QString& programFolder);

// Reads an answer key (a fresh data set; nothing of an earlier key is kept).
AnswerKey LoadAnswerKey(const QString& path, const QString& programFolder, const QDate& today);

// One student file as read.
struct StudentFile {
    QString path; // normalised
    bool read = false;
    int error = 0; // its file-error number when not read
    std::unique_ptr<CompanyData> data;
};
StudentFile LoadStudentFile(const QString& path, const QDate& today);
StudentFile readStudentBytes(const QString& path, const QByteArray& bytes, const QDate& today);

// Reads students' files one after another into one record and one buffer,
// so that a worker grading a class allocates nothing per file for them. Each
// file starts from exactly what a fresh reading starts from. Not shared
// between threads: each worker has its own.
class StudentFileReader
{
public:
    explicit StudentFileReader(const QDate& today);
    ~StudentFileReader();
    StudentFileReader(const StudentFileReader&) = delete;
    StudentFileReader& operator=(const StudentFileReader&) = delete;

    // Reads the student file at path (normalised first). True when read; the
    // record then holds it until the next read.
    bool read(const QString& path);
    const QString& path() const { return m_path; }
    int error() const { return m_error; }
    const CompanyData& company() const { return *m_record; }

private:
    ParseOptions m_options;
    std::unique_ptr<const CompanyData> m_start; // what every reading starts from
    std::unique_ptr<CompanyData> m_record;
    QByteArray m_buffer;
    QString m_path;
    int m_error = 0;
};

// The message shown for a student file that could not be read.
QString diskErrorMessage(const QString& path);

// The checker's command line (the program's arguments joined by one blank).
struct CheckerCommandLine {
    enum class Start { Normal, EmptyFrame, Check };
    Start start = Start::Normal;
    QString keyText; // untrimmed, before the first "|"
    QString studentText; // untrimmed, after it
};
CheckerCommandLine parseCheckerCommandLine(const QString& line);

// A number as the books write it: a leading blank or "-", no leading zero
// before the point, no trailing zeros ("0" for zero).
QString numberText(Money value);
QString numberText(qint64 value);
// The amount in text, right-justified in width characters with two decimals
// ("########0.00" cut to width); blanks when the result reads zero.
void FormatAmountField(QString& text, int width);
QString formatAmountField(const QString& text, int width);
// An amount of a report's column the same way, shown whole: an amount that
// needs more than width characters keeps all of them.
QString wholeAmountField(Money amount, int width);

} // namespace corvana::dorvel
