// The printed form of a shown report, as plain data: the print font's sizes,
// the table format and the blocks (title lines, a section title, table rows)
// that the print renderer (platform/ReportPrinter.h) draws page after page,
// and the page header written at the top of every page. Made from the
// report's table and layout values alone.
#pragma once

#include "data/Money.h"
#include "data/PrintFontHelp.h"
#include "data/ReportTable.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace corvana
{

// Width of the line the title lines are centred on, in twips.
inline constexpr int PrintTitleLineTwips = 10500;
// Points of the page header.
inline constexpr int PageHeaderPoints = 12;
// A block's rows continue in a new block past this many characters.
inline constexpr int PrintBlockCharacters = 32000;
// Printed width of one character of a column, in twips.
inline constexpr int PrintTwipsPerCharacter = 120;

// The sizes of one print run, in points: table rows at the chosen size, title
// lines at 1.5 times it (whole points, halves to the even number), section
// headings at 1.2 times it (whole points, rounded down).
struct PrintSizes {
    Money plain;
    int heading = 0;
    int section = 0;
};
PrintSizes printSizes(double chosenPoints);

// A whole number of points, halves to the even number.
int roundPointsToEven(const Money& points);

// One printed column: its alignment and printed width.
struct PrintColumn {
    int align = AlignLeft; // 1 left, 4 centre, 7 right; 0 none (the first column without a known alignment)
    int twips = 0;
};

struct PrintBlock {
    // Title lines; printed (at least three, the missing ones as empty lines)
    // when the first is not empty.
    QStringList titles;
    QString section;
    // Table rows, one list of cell texts per row, as many as the columns.
    std::vector<QStringList> rows;
    // The body as the print facility takes it: cells each followed by "|",
    // rows each followed by ";".
    QString body;
};

struct PrintDocument {
    PrintFont font;
    PrintSizes sizes;
    std::vector<PrintColumn> columns;
    QString format; // "<1440|>1800|": alignment character, width in twips and "|" per column
    std::vector<PrintBlock> blocks;

    // The table string of a block: the format, ";" and the block's rows.
    QString tableString(const PrintBlock& block) const { return format + u';' + block.body; }
    // One line per title, section and table string, for tests and reviews.
    QString toText() const;
};

// Measures a text in the print font at the plain size, in twips.
using PrintMeasure = std::function<double(const QString& text)>;

// The printed form of the report. The measure fits underline cells to their
// printed column (a printer font whose name holds "CPI" or "PITCH" is fixed
// pitch and is fitted by characters), and widens a right-aligned column whose
// figure it draws wider than the column to hold the figure and a character's
// room before it.
PrintDocument composePrintDocument(const ReportTable& report, const PrintFont& font, const PrintMeasure& measure);

// The three lines at the top of every page: the date as mm-dd-yyyy, the
// user's name, "/" and the problem name, then "Page" and the page number
// after a blank and the number's sign place ("Page  1").
QStringList printPageHeader(const QDate& today, const QString& userName, const QString& problemName, int page);

} // namespace corvana
