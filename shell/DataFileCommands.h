// Opening and saving the company's data file around the pure reader and the
// writer of data/DataFile.h: the file on disk, the user-name prompt, the
// messages (through the service seams) and the windows around them (through a
// DataFileHost). Plain logic: it runs without windows.
#pragma once

#include "data/CompanyData.h"
#include "data/DataFile.h"
#include "data/RunState.h"
#include "shell/DataFileHost.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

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

// Replaces the open company by the company of the data file at path (any
// version 1 to 8). The file is read whole first and into a company of its
// own, so that nothing half read is ever left in use (a long file that its
// first piece already shows to be no data file is refused from that piece):
// - Opened: the company of the file; DataFilePath is path, NeedsSaveAs is -1
//   when the student's name was asked (a problem file), else 0.
// - NameRefused: the empty company with the file's header values,
//   DataFilePath path and NeedsSaveAs -1.
// - Incompatible, Damaged: as after Close (empty company, no DataFilePath,
//   NeedsSaveAs -1, CompanyLoaded 0) and path is empty.
DataFileOpenResult OpenDataFile(
    CompanyData& company, RunState& run, QString& path, DataFileHost& host = quietDataFileHost());

// A file longer than this is read this much first, so that one that is
// plainly no data file is refused without reading the rest of it.
inline constexpr qint64 FirstPieceRead = 1024 * 1024;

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

// Shows the box of a file error and answers 1 (Retry), 2 (Cancel or OK) or 3
// (the number is not in the table; nothing is shown). Error 62 first empties
// the chart, vendors, customers and journal. Afterwards the main caption no
// longer names a file, unless the file-name label begins with "PX".
// The host's setBusy and setMainCaption are used.
int ReportFileError(int errorNumber, CompanyData& company, RunState& run, DataFileHost& host = quietDataFileHost());

} // namespace corvana
