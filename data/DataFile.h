// Opening and saving the company's data file: OpenDataFile reads any version
// from 1 to 8, SaveDataFile writes version "8.0" atomically. What they show or
// ask goes through the service seams (messages(), input(), clock()) and the
// window hooks below, so both run without windows.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

namespace corvana
{

// What the reader and the writer do to the main window and its other windows.
// The main window installs these at start-up (installDataFileHooks); every
// member is optional and an unset one does nothing, except promptUserName,
// which falls back to a plain prompt through input().
struct DataFileHooks {
    // Hourglass on (true) or the normal pointer (false).
    std::function<void(bool busy)> setBusy;
    // Close the hint window beside the Open dialog (frmFilMsg).
    std::function<void()> closeFileHint;
    // Close the Problem Instructions window (frmQcard).
    std::function<void()> closeProblemInstructions;
    // Close the system explorer (frmExplore).
    std::function<void()> closeExplorer;
    // Close the account maintenance window (frmAcctMaint).
    std::function<void()> closeAccountMaintenance;
    // The user-name prompt (frmUser shown modally, UserNamePrompt). name comes
    // in empty; answer true with the name as typed, false when cancelled. The
    // dialog must refuse blank names and names isEncodableUserName rejects.
    std::function<bool(QString& name)> promptUserName;
    // Enable itmSaveAs and ToolBarSaveAs.
    std::function<void()> enableSaveAs;
    // Captions and visibility that follow PayrollOnly: "Payroll" / "Payroll
    // Transactions" with Explore and Browser hidden, or "Other" / "Other
    // &Activities" with them shown.
    std::function<void(bool payrollOnly)> applyPayrollOnly;
    // UpdateMenus over the company and run (the Transaction Summary check
    // mark follows CompanyData::TransactionSummary).
    std::function<void()> updateMenus;
    // SetMainCaption from RunState::StudentNameLabel and FileNameLabel.
    std::function<void()> setMainCaption;
    // Show the Problem Instructions window (not modal, normal state).
    std::function<void()> showProblemInstructions;
    // Show the browser hint window (frmBrowinfo, not modal).
    std::function<void()> showBrowserHint;
};

// The user-name prompt: the hooks' promptUserName, or a plain prompt through
// input() with the user-name dialog's rules when the hooks have none. name
// comes in as the box shows it first; true with the name as typed.
bool askUserName(const DataFileHooks& hooks, RunState& run, QString& name);

// The hooks in force; the previous set is returned.
DataFileHooks installDataFileHooks(const DataFileHooks& hooks);
const DataFileHooks& dataFileHooks();

enum class DataFileOpenResult {
    Opened,
    Unreadable, // could not be read at all (missing, protected, not a file): its message shown, nothing changed
    Incompatible, // "Incompatible file format.": left as after Close
    NameRefused, // the name prompt was cancelled: empty company with the header values
    Damaged, // "Data file is not an accounting file ...": left as after Close
};

// Replaces the open company by the company of the data file at path (any
// version 1 to 8). The file is read whole first and into a copy of the
// company, so that nothing half read is ever left in use:
// - Opened: the company of the file; DataFilePath is path, NeedsSaveAs is -1
//   when the student's name was asked (a problem file), else 0.
// - NameRefused: the empty company with the file's header values,
//   DataFilePath path and NeedsSaveAs -1.
// - Incompatible, Damaged: as after Close (empty company, no DataFilePath,
//   NeedsSaveAs -1, CompanyLoaded 0) and path is empty.
// Passing hooks overrides the installed ones for this call.
DataFileOpenResult OpenDataFile(
    CompanyData& company, RunState& run, QString& path, const DataFileHooks* hooks = nullptr);

// Writes the company as a version "8.0" file. The extension rules change path
// in place. The old file is replaced only by a complete new one; a failure is
// reported through ReportFileError (Retry starts again) and leaves DataChanged
// set. True when the file was written.
bool SaveDataFile(CompanyData& company, RunState& run, QString& path, const DataFileHooks* hooks = nullptr);

// What one reading found out besides the company.
struct DataFileReadInfo {
    QString version; // as read, "4.1" taken as "5.0"
    bool nameAsked = false; // the user-name prompt ran during this reading
    QString damage; // what stopped the reading of a damaged file
    qsizetype damageOffset = -1; // where it stopped, in characters from the start
};

// The reading alone, over bytes already loaded, into company (which should
// hold the open company, as values an older version lacks keep theirs). Calls
// the hooks of the reading steps, the name prompt included, and sets
// run.NeedsSaveAs from the name check, but shows no message; the caller
// handles the outcome.
DataFileOpenResult readDataFile(const QByteArray& bytes, const QString& path, CompanyData& company, RunState& run,
    const DataFileHooks& hooks, DataFileReadInfo* info = nullptr);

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
