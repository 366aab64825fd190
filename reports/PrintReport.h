// Printing a shown report: its printed form (reports/PrintComposer.h) drawn
// by the print facility (platform/ReportPrinter.h) with the page header on
// every page.
#pragma once

#include "data/PrintFontHelp.h"
#include "data/ReportTable.h"

#include <QDate>
#include <QString>

class QPrinter;

namespace corvana
{

// What the page header shows besides the page number.
struct PrintHeaderValues {
    QDate today;
    QString userName;
    QString problemName;
};

// Prints the report on the printer in the font; the number of pages printed,
// or 0 when the printer reported an error (nothing is printed then).
int printReportTable(
    const ReportTable& report, const PrintFont& font, const PrintHeaderValues& header, QPrinter& printer);

} // namespace corvana
