// The comparison engine: one student's data set against the answer key,
// section by section, giving the detail rows and the counters of that
// student; and the run over a list of files, graded in parallel and merged
// in checking order. Plain code: no window, no service.
#pragma once

#include "checker/CheckerFiles.h"
#include "data/CompanyData.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <vector>

namespace corvana::dorvel
{

// One row of a student's detail: a section heading (heading not empty) or a
// row of three cells.
struct CheckRow {
    QString heading;
    std::array<QString, 3> cells;

    bool operator==(const CheckRow&) const = default;
};

// What the check of one student file gives.
struct StudentResult {
    QString path; // as checked (normalised)
    QString fileName; // the file's name as the reports show it (below a searched folder, its path from there)
    bool read = false; // false: the file could not be read and was not graded
    int error = 0; // its file-error number when not read
    QString name; // the student's UserName as decoded
    qint32 itemsChecked = 0;
    qint32 errorsFound = 0;
    qint32 missingItems = 0;
    qint32 extraItems = 0;
    qint32 minutes = 0; // MinutesWorked
    std::vector<CheckRow> rows; // kept only when the rows are wanted

    bool operator==(const StudentResult&) const = default;
};

// Compares one student's data set with the key's. With rows off only the
// counters are kept.
StudentResult CheckStudentFile(const CompanyData& key, const CompanyData& student, bool keepRows);

// Code tables.
QString OrganizationText(int code);
QString BusinessTypeText(int code);
QString DepartmentText(int count);
QString DepreciationMethodText(int code);
QString MaritalStatusText(int code);

// The percentage of items right, (items - errors) / items x 100 to four
// decimals (0 when no item was checked).
Money percentCorrect(qint32 items, qint32 errors);

// One file of a check and whether it is ticked.
struct CheckFile {
    QString path;
    bool ticked = true;
    // How the reports name the file: its path from the folder searched; empty: its file name.
    QString shownName = {};
};

// What a check covers.
struct CheckRequest {
    QList<CheckFile> files; // in checking order (at most MaxStudentFiles)
    bool singleFileMode = true; // only the first file
    bool detailWanted = true;
    QDate today;
    int threads = 0; // 0: the machine's cores
};

struct CheckRun {
    std::vector<StudentResult> results; // in checking order
    // "Disk error reading ..." of each file not read, in checking order.
    QStringList messages;
};

// Grades the files of the request against the key (one task per file on a
// thread pool; the results merged in checking order, equal to a one-by-one run).
CheckRun RunCheck(const AnswerKey& key, const CheckRequest& request);

} // namespace corvana::dorvel
