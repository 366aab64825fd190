// The two clipboard forms of a shown report: the spreadsheet form (cells
// separated by tabs, one report row a line) and the word-processor form
// (columns padded with blanks to their widths, for a fixed-pitch font). Both
// read only the report's table and layout values; lines end in CR LF.
#pragma once

#include "data/ReportTable.h"

#include <QString>

namespace corvana
{

// A text for the clipboard and the message that tells the user it is there.
struct ReportCopy {
    QString text;
    QString message;
};

// True for a cell drawn as an underline: it holds "---" or "===".
bool isUnderlineCell(QStringView text);

// The spreadsheet form: the user's name and a blank line, the three title
// lines (a date line as "As Of " and the date) in the widest column, then
// every row from row 3; a two-line head row gives two lines. The text ends
// with one NUL character, as the spreadsheet programs expect of the clipboard.
ReportCopy CopyReportAsTable(const ReportTable& report, const QString& userName);

// The word-processor form: the three title lines as they are, then every row
// from row 3 with each cell cut or padded to its column's width by the
// column's alignment.
ReportCopy CopyReportAsText(const ReportTable& report);

} // namespace corvana
