// The checker's reports as report tables: the detail report of a run (a
// heading block per student, the section headings and rows, the totals and a
// page-break mark after each student) and the summary report (one row per
// student checked).
#pragma once

#include "checker/CheckEngine.h"
#include "data/ReportTable.h"

#include <QDate>
#include <QString>

#include <vector>

namespace corvana::dorvel
{

// The heading block: the title rows for title, "Key File - " and keyText,
// and studentText, then the column heads between thin spacers; row (the
// caller's row counter) is advanced past the block. The title becomes the caption.
void AddCheckerHeading(
    ReportTable& t, const QString& studentText, const QString& title, const QString& keyText, int& row);
// A bold section heading merged over the first two columns (mark 1) at
// RowCounter + n, then n - 1 rows more.
void AddCheckerSectionRow(ReportTable& t, const QString& text, int n);
// The cells trimmed at both ends into the next row.
void AddDetailRow(ReportTable& t, const QString& a, const QString& b = QString(), const QString& c = QString());

// The detail layout of a run: three columns "Field", "Correct Data", "Student Data".
void layOutDetailReport(ReportTable& t);
// Appends one student's block (heading, rows and totals, or the heading and
// the error of a file not read) to the detail report.
void addStudentDetail(ReportTable& t, const StudentResult& result, const QString& answerKeyPath);
// The whole detail report of a run (the caption "Detail Report" until the
// first heading; the page-break mark of the last student cleared).
ReportTable buildDetailReport(const std::vector<StudentResult>& results, const QString& answerKeyPath);

// The mark after the name of a student whose percent leaves out records of
// the key that the file lacks, and the note below the last student that says
// what it means.
inline constexpr char16_t MissingRecordsMark[] = u"*";
inline constexpr char16_t MissingRecordsNote[]
    = u"* after a name: records of the answer key are missing from that file; they are not counted in the "
      u"percent. See the detail report.";

// A summary row's name cell: the student's name and, in parentheses, the
// file's name, then " *" when marked. keepEnd is set to the characters of the
// file's part and the mark, which begin a line of their own where print or
// the fixed-width copy carries the cell on over further lines of its row.
QString summaryNameCell(const QString& name, const QString& fileName, bool marked = false, int* keepEnd = nullptr);

// Replaces the table's content by the summary report of the results: one row
// per student (a file not graded names itself and says why), the name of a
// student whose file lacks records of the key marked, and, when any is
// marked, the note that says what the mark means below the last student.
void BuildSummaryReport(
    ReportTable& t, const std::vector<StudentResult>& results, const QString& answerKeyPath, const QDate& today);

// The report of a run as the report window first shows it: the detail
// report, or the summary alone when only the summary was asked for.
ReportTable buildCheckReport(const CheckRun& run, bool detailWanted, const QString& answerKeyPath, const QDate& today);

// Today as the summary and the printed pages show it: mm-dd-yyyy.
QString checkerDateText(const QDate& today);

} // namespace corvana::dorvel
