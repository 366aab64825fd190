// Opening and saving the company's data file, in two layers. The pure layer,
// parseCompanyFile, turns the bytes of a file of any version from 1 to 8 into
// a company and says how the reading went: it shows nothing, asks nothing,
// closes nothing and writes no shared state, so the checker may run it on
// worker threads. OpenDataFile and SaveDataFile do the rest: the file on
// disk, the user-name prompt, the messages (through the service seams) and
// the windows around them (through a DataFileHost).
#pragma once

#include "data/CompanyData.h"
#include "data/DataFileHost.h"
#include "data/RunState.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace corvana
{

// The user-name prompt of a reading or a save: the host's prompt. name comes
// in as the box shows it first; true with the name as typed.
bool askUserName(DataFileHost& host, RunState& run, QString& name);

enum class DataFileOpenResult {
    Opened,
    Unreadable, // could not be read at all (missing, protected, not a file): its message shown, nothing changed
    Incompatible, // "Incompatible file format.": left as after Close
    NameRefused, // the name prompt was cancelled: empty company with the header values
    Damaged, // "Data file is not an accounting file ...": left as after Close
};

// The solution checker reads every file in the version "8.0" layout whatever
// its version line says (it tests the version itself), keeps the vendors and
// customers in their stored order and the user name as stored (it decodes the
// name by its own rules), and fills in years left as "--" only on the answer
// key's journal lines and sales invoices; a student's dates stay as stored.
enum class CheckerReading { None, AnswerKey, StudentFile };

// What a reading needs besides the bytes.
struct ParseOptions {
    // The file's name or path: files of versions below 4 named ".%QZ" or
    // ".@QZ" are not this program's.
    QString fileName;
    // Years left as "--" become this year's (the closing date last year's);
    // an invalid date stands for the system's date.
    QDate today;
    // Display dates are kept in memory with this separator.
    QString dateSeparator = QStringLiteral("/");
    // The company whose values an older version does not store are kept (the
    // open company, for OpenDataFile); nullptr: an empty company.
    const CompanyData* base = nullptr;
    // Read the version and the header only (the company of a refused name).
    bool headerOnly = false;
    // How the solution checker reads an answer key or a student's file.
    CheckerReading checker = CheckerReading::None;
    // Stop before the problem text at the file's end: the company's
    // ProblemText stays empty (the checker never looks at it).
    bool skipProblemText = false;
    // Read into this record in place of a new one (ParsedCompany::company
    // then stays empty), so that a worker grading many files keeps one
    // record. The caller makes it hold what readingStart gives first, every
    // row of every table included: the rows are read into as they stand.
    CompanyData* into = nullptr;
};

enum class ParseOutcome {
    Opened, // the company of the file
    NeedsUserName, // the company of the file, whose user name is still to be asked ("?" or blank in the file)
    Incompatible, // a version this program does not read
    Damaged, // not a data file of this program, or cut short: see damage
};

struct ParsedCompany {
    ParseOutcome outcome = ParseOutcome::Damaged;
    // The company read; for Incompatible and Damaged only what was read before
    // the reading stopped, which must not be used.
    std::unique_ptr<CompanyData> company;
    QString version; // as read, "4.1" taken as "5.0"
    // What an older version needed changed to become today's company, in
    // plain words, in the order done.
    QStringList conversions;
    QString damage; // what stopped the reading of a damaged file
    qsizetype damageOffset = -1; // where it stopped, in characters from the start
    // The file carries the minutes worked (versions after "5.0"): a
    // confirmed user name does not start them afresh.
    bool minutesFromFile = false;
    // The trailer's scramble marker ("1": the user name is stored encoded).
    QString userNameMarker;
    // The file holds the inventory sections (version 4 on), whose reading
    // closes the account maintenance window.
    bool readsInventory = false;
    // Which special journals could not be built from the chart by default
    // (RunState::JournalUnavailable).
    std::array<int, 5> journalUnavailable {};
};

// The pure reader. Uses no service and no shared state.
ParsedCompany parseCompanyFile(const QByteArray& bytes, const ParseOptions& options);

// The company a reading with these options starts from.
std::unique_ptr<CompanyData> readingStart(const ParseOptions& options);

// No data file of this program comes near this size; a larger file is not one.
inline constexpr qint64 LargestDataFile = 64 * 1024 * 1024;

// Replaces the open company by the company of the data file at path (any
// version 1 to 8). The file is read whole first and into a company of its
// own, so that nothing half read is ever left in use:
// - Opened: the company of the file; DataFilePath is path, NeedsSaveAs is -1
//   when the student's name was asked (a problem file), else 0.
// - NameRefused: the empty company with the file's header values,
//   DataFilePath path and NeedsSaveAs -1.
// - Incompatible, Damaged: as after Close (empty company, no DataFilePath,
//   NeedsSaveAs -1, CompanyLoaded 0) and path is empty.
DataFileOpenResult OpenDataFile(
    CompanyData& company, RunState& run, QString& path, DataFileHost& host = quietDataFileHost());

// Writes the company as a version "8.0" file. The extension rules change path
// in place. The old file is replaced only by a complete new one; a failure is
// reported through ReportFileError (Retry starts again) and leaves DataChanged
// set. True when the file was written.
bool SaveDataFile(CompanyData& company, RunState& run, QString& path, DataFileHost& host = quietDataFileHost());

// What one reading found out besides the company.
struct DataFileReadInfo {
    QString version; // as read, "4.1" taken as "5.0"
    bool nameAsked = false; // the user-name prompt ran during this reading
    QString damage; // what stopped the reading of a damaged file
    qsizetype damageOffset = -1; // where it stopped, in characters from the start
    QStringList conversions; // what an older version needed changed
};

// The reading of OpenDataFile over bytes already loaded: the windows a
// reading closes, the pure reader over a copy of company (whose values an
// older version lacks are kept), the user-name prompt when the file asks for
// one, and the company replaced by the one read. Shows no message; the caller
// handles the outcome. Incompatible and Damaged leave company as it was.
DataFileOpenResult readDataFile(const QByteArray& bytes, const QString& path, CompanyData& company, RunState& run,
    DataFileHost& host = quietDataFileHost(), DataFileReadInfo* info = nullptr);

// The bytes of a version "8.0" file: minutesWorked is trailer item 10 and
// storedUserName the already encoded name.
QByteArray writeDataFileBytes(
    const CompanyData& company, const RunState& run, Long minutesWorked, const QString& storedUserName);

// The feature switches and deduction-name defaults of a file that carries
// none: every feature on; for a version up to "4.0" (an empty one included)
// each feature whose table is empty off again.
void ApplyFeatureDefaults(CompanyData& company, const QString& version);

// The writer's extension rules: ".#QZ", ".QZ3" and ".QZ" endings (any case)
// are removed, and a path without any "." gets ".qz4".
void applySaveExtensionRules(QString& path);

// OpenedAt is kept as this text; New and the reader set it, the writer counts from it.
QString dateTimeText(const QDateTime& when);
QString currentDateTimeText(); // from clock()
// The clock minutes begun between the opening and now (0 when the text is
// not a time or lies in the future).
Long minutesSince(const QString& openedAt, const QDateTime& now);

// The file-name label of a path: the part after the last folder separator, in upper case.
QString fileNameLabelOf(const QString& path);

// An instruction page the program may copy: a plain file name (no folder
// parts, no "..") ending in ".htm" or ".html".
bool isPlainInstructionPage(const QString& page);

// The notice of a problem file with a special help file.
inline constexpr char16_t SpecialHelpNotice[]
    = u"This file has a special Help file associated with it that offers additional instructions for "
      u"completing this problem.  This help can be accessed by choosing the Problem Instructions item from "
      u"the Help menu.";

} // namespace corvana
