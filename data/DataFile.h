// The company's data file as bytes. parseCompanyFile turns the bytes of a
// file of any version from 1 to 8 into a company and says how the reading
// went: it shows nothing, asks nothing, closes nothing and writes no shared
// state, so the checker may run it on worker threads. writeDataFileBytes makes
// the bytes of a version "8.0" file. The file on disk, the prompts, the
// messages and the windows around them are the shell's (shell/DataFileCommands.h).
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace corvana
{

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

// The bytes of a version "8.0" file: minutesWorked is trailer item 10 and
// storedUserName the already encoded name.
QByteArray writeDataFileBytes(
    const CompanyData& company, const RunState& run, Long minutesWorked, const QString& storedUserName);

// The feature switches and deduction-name defaults of a file that carries
// none: every feature on; for a version up to "4.0" (an empty one included)
// each feature whose table is empty off again.
void ApplyFeatureDefaults(CompanyData& company, const QString& version);

} // namespace corvana
