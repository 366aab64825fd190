// The two clipboard texts of a report table: the spreadsheet layout (cells
// separated by tabs) and the word-processor layout (fixed-width columns).
#pragma once

#include "data/ReportTable.h"

#include <QString>

namespace corvana::dorvel
{

// userName heads the text in the widest column; the text ends with a NUL.
QString reportAsSpreadsheetText(const ReportTable& table, const QString& userName);
QString reportAsWordProcessorText(const ReportTable& table);

inline constexpr char16_t SpreadsheetCopiedMessage[]
    = u"The report has been placed on the clipboard.  You can now switch to a Windows spreadsheet program and paste "
      u"the report into your spreadsheet.";
inline constexpr char16_t TextCopiedMessage[] = u"The report has been placed on the clipboard.";

} // namespace corvana::dorvel
