// Printing a shown report.
#include "reports/PrintReport.h"

#include "platform/ReportPrinter.h"
#include "reports/PrintComposer.h"

#include <QPrinter>

namespace corvana
{

// Composes the document measuring with the printer, starts the document, then prints each block's
// titles, section and table. Returns 0 when starting or ending fails, and the page count
// otherwise.
int printReportTable(
    const ReportTable& report, const PrintFont& font, const PrintHeaderValues& header, QPrinter& printer)
{
    ReportPrinter out(printer);
    const PrintSizes sizes = printSizes(font.size);
    const double plain = sizes.plain.toDouble();
    out.setFont(font.name, plain, font.bold, font.italic);
    out.onNewPage = [&header](ReportPrinter& p, int page) {
        // The header at its own size; the size in force after it is the
        // saved one in whole points.
        const int saved = roundPointsToEven(Money::fromDouble(p.fontSize()).value_or(Money::fromUnits(12)));
        p.setFontSize(PageHeaderPoints);
        const QStringList lines = printPageHeader(header.today, header.userName, header.problemName, page);
        // The header lines are joined by CRLF and followed by an empty line before the report.
        p.writeText(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n"));
        p.setFontSize(saved);
    };
    // Underlines are fitted in the print font at the plain size.
    const PrintDocument doc
        = composePrintDocument(report, font, [&out](const QString& text) { return out.measureTwips(text); });
    if (!out.startDoc())
        return 0;
    std::vector<ReportPrinter::Column> columns;
    columns.reserve(doc.columns.size());
    for (const PrintColumn& c : doc.columns)
        columns.push_back({ c.align, c.twips });

    for (const PrintBlock& block : doc.blocks) {
        if (!block.titles.isEmpty() && !block.titles.first().isEmpty()) {
            out.setFontSize(sizes.heading);
            for (const QString& title : block.titles) {
                // Centred on the 10500-twip line: a title 3000 twips wide starts at 5250 − 1500 =
                // 3750.
                out.setCurrentX(PrintTitleLineTwips / 2.0 - out.measureTwips(title) / 2);
                out.paragraph(title);
            }
        }
        if (!block.section.isEmpty()) {
            out.setFontSize(sizes.section);
            out.paragraph(block.section);
        }
        // Rows go back to the plain size after any title or section size.
        out.setFontSize(plain);
        out.table(columns, block.rows);
    }
    if (!out.endDoc())
        return 0;
    return out.pageCount();
}

} // namespace corvana
