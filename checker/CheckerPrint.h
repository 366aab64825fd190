// Printing a checker report: the rows of the report table by their marks
// (title rows large and centred, section headings, runs of ordinary rows as
// tables in the layout's column widths and alignments, a new page at each
// page-break mark), every page headed by the date, the key's problem name
// and its page number. Drawn with QPainter on any QPrinter (a PDF file too).
#pragma once

#include "data/ReportTable.h"

#include <QDate>
#include <QString>

class QPrinter;

namespace corvana::dorvel
{

// The table format of the layout: "<4800|<3000|<3000|" for the detail report.
QString checkerTableFormat(const ReportTable& table);

// Prints the report; false when the printer could not be painted on (nothing printed).
bool printCheckerReport(const ReportTable& table, QPrinter& printer, const QString& problemName, const QDate& today);

} // namespace corvana::dorvel
