// The report as data: what the report window's grid holds after a build.
//
// A ReportTable is two things together:
// - the layout of the report's columns, numbered 1 to 10 as the reports
//   number them (GridColumnCount, ColumnWidths in characters, ColumnAligns,
//   ColumnHeads, ReportTitle), which printing and copying read;
// - the grid: ten columns (0 to 9; report column i is grid column i - 1) and
//   rows of cells. A cell has a text, an alignment, bold and a font size; a
//   row has a tag (0 ordinary, 1 section heading, 2 title line, 100 + n a
//   drillable line of account n, -12 a page break of the checker's print), a
//   mergeable mark (equal neighbouring cells of a mergeable row show as one)
//   and a height in twips; the grid has fixed heading rows, column widths in
//   twips, a tag per column, a cursor and a first visible row.
//
// The grid operations behave as the report grid does: a row count that
// grows with empty rows and shrinks by cutting, rows inserted from a
// tab-separated item, and a statement outside the grid is skipped (no
// helper fails). Plain code over Qt Core: the report window shows it through
// a table model, printing and the clipboard read it, the checker links it,
// and tests compare its text form (toText) with expected files.
#pragma once

#include "data/Money.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

namespace corvana
{

inline constexpr int ReportGridColumns = 10; // grid columns 0 to 9
inline constexpr int MaxReportColumns = 10; // report columns 1 to 10

// Cell alignments as the report grid numbers them; the reports use 1 (left),
// 4 (centre) and 7 (right), section headings 0 (left and top). A cell never
// aligned is General: texts at the left, numbers at the right.
enum ReportAlign : int {
    AlignLeftTop = 0,
    AlignLeft = 1,
    AlignLeftBottom = 2,
    AlignCenterTop = 3,
    AlignCenter = 4,
    AlignCenterBottom = 5,
    AlignRightTop = 6,
    AlignRight = 7,
    AlignRightBottom = 8,
    AlignGeneral = 9,
};

// Row tags (the grid's per-row data).
inline constexpr int RowTagSection = 1; // a section heading (AddSectionHeading)
inline constexpr int RowTagTitle = 2; // a title line of a heading block
inline constexpr int DrillTagBase = 100; // 100 + n: drillable line of account n
inline constexpr int PageBreakMark = -12; // the checker's print starts a new page here

struct ReportCell {
    QString text;
    int align = AlignGeneral;
    bool bold = false;
    int fontSize = 0; // points; 0 is the grid's own font (8.25 points)
    // Characters at the end of the text (a file's name) that begin a line of
    // their own where the text does not fit its printed or copied column; a
    // cell with a kept end is never cut there (wrappedCellLines).
    int keepEnd = 0;

    bool operator==(const ReportCell&) const = default;
};

struct ReportRow {
    std::array<ReportCell, ReportGridColumns> cells;
    int tag = 0;
    bool mergeable = false;
    int height = 0; // twips; 0 is the grid's default row height

    bool operator==(const ReportRow&) const = default;
};

class ReportTable
{
public:
    static constexpr int DefaultRowHeight = 240; // twips
    static constexpr int DefaultColumnWidth = 960; // twips, of a grid column never laid out

    ReportTable();

    // Layout of the report's columns, 1-based (entry 0 unused).
    int GridColumnCount = 1; // columns in use, 1 to 10
    std::array<int, MaxReportColumns + 1> ColumnWidths {}; // characters
    std::array<int, MaxReportColumns + 1> ColumnAligns {}; // 1 left, 4 centre, 7 right
    std::array<QString, MaxReportColumns + 1> ColumnHeads {}; // a line feed splits a head in two lines
    QString ReportTitle; // title of the report shown

    // The row being prepared and where it goes (AddReportRow).
    std::array<QString, MaxReportColumns + 1> CellTexts {};
    int RowCounter = 0; // the last grid row written; the next row goes to RowCounter + 1
    int DrillAccount = 0; // account index to tag on the next row; 0 none
    int DrillColumn = 0; // report column (1-based) of that row's drillable amount

    // The window's caption as the heading set it; empty until a heading is written.
    QString caption;
    // False while a builder has turned the grid's redrawing off.
    bool redraw = true;

    // Rows.
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // Grows with empty rows or cuts rows at the end.
    void setRowCount(int count);
    // Inserts a row at index at (0 to rowCount); the item's tab-separated
    // parts fill its cells from grid column 0. Other indexes are skipped.
    void insertRow(int at, QStringView item);
    bool hasRow(int row) const { return row >= 0 && row < rowCount(); }
    const ReportRow& rowAt(int row) const { return m_rows.at(static_cast<size_t>(row)); }
    const std::vector<ReportRow>& rows() const { return m_rows; }

    // Cells; reads outside the grid give empty values, writes outside it are skipped.
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);
    int cellAlign(int row, int column) const;
    void setCellAlign(int row, int column, int align);
    bool cellBold(int row, int column) const;
    void setCellBold(int row, int column, bool bold);
    int cellFontSize(int row, int column) const;
    void setCellFontSize(int row, int column, int points);
    int cellKeepEnd(int row, int column) const;
    void setCellKeepEnd(int row, int column, int characters);

    int rowTag(int row) const;
    void setRowTag(int row, int tag);
    bool rowMergeable(int row) const;
    void setRowMergeable(int row, bool mergeable);
    // Twips; a row never sized has DefaultRowHeight.
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);

    // Columns of the grid (0 to 9).
    int columnTag(int column) const;
    void setColumnTag(int column, int tag);
    int columnWidthTwips(int column) const;
    void setColumnWidthTwips(int column, int twips);

    // Fixed heading rows: they keep the heading style and stay in view.
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);

    // The grid's current cell and the first visible row asked for (-1: none asked).
    int cursorRow() const { return m_cursorRow; }
    int cursorColumn() const { return m_cursorColumn; }
    void setCursor(int row, int column);
    int topRow() const { return m_topRow; }
    void setTopRow(int row) { m_topRow = row; }

    // How many grid columns the cell shows across: 1 for a cell of an
    // ordinary row; in a mergeable row, the length of the run of equal
    // neighbouring cells (text and look) it begins, and 0 for a cell that a
    // run from its left covers.
    int mergedSpan(int row, int column) const;

    // A fresh grid: two empty rows, no tags, marks, heights or fixed rows.
    // Column widths stay as they were, as the grid keeps them.
    void clearGrid();

    // Helpers of every report build, in the order a builder uses them
    // (set GridColumnCount and ColumnWidths; InitReportGrid; set ColumnHeads
    // and ColumnAligns; heading; rows; finish):
    //
    // Empties the grid, lays out the widths of columns 1 to GridColumnCount
    // (x 100 twips), resets RowCounter, ColumnHeads and ColumnAligns.
    void InitReportGrid();
    // The same with GridColumnCount and ColumnWidths(1..) taken from widths.
    void InitReportGrid(std::initializer_list<int> widths);
    // Appends CellTexts(1..GridColumnCount) as row RowCounter + 1, aligned by
    // ColumnAligns; tags the row and the column of DrillColumn with
    // DrillAccount + 100 when DrillAccount > 0; clears CellTexts and DrillAccount.
    // A figure (a number) in a right-aligned column that is wider than the
    // column widens the column (its width in characters and on the grid) to
    // hold it whole and a blank before it, so that the grid, the print and
    // the copy show every digit and the sign; a column its figures fit keeps
    // its width.
    void AddReportRow();
    // A title line of a heading block at row (advanced): the text in every
    // one of the first GridColumnCount cells, merged, bold, 12 points,
    // centred, 330 twips high, tag 2; no fixed rows while it is written.
    void addTitleLine(int& row, const QString& text);
    // A section heading at RowCounter + advance (advance - 1 blank rows
    // follow it): the text in grid columns 0 and 1, merged, bold, at
    // fontSize, left and top, 350 twips high, tag 1.
    void addSectionRow(const QString& text, int advance, int fontSize);
    // At least 7 rows, the first 6 fixed: the heading block stays in view.
    void keepHeadingInView(int fixed = 6);

    // The text form of the whole table, for expected-text files:
    //   caption, columns, widths, aligns, heads, grid widths (twips), column
    //   tags (when any), fixed rows, cursor, top row, then one line per row:
    //   "<row> [t<tag>] [m] [h<twips>] | <cells>"
    //   where each cell is [alignment][*][@size][~keep]"text" with L, C, R for
    //   1, 4, 7 (other codes as their digit, nothing for General), * for bold,
    //   @ and the points of a font size other than the grid's, ~ and the
    //   characters of a kept end; "." is a cell
    //   never written; cells after the last written one are left out, and n
    //   equal cells in a row are written once followed by xn. Texts are
    //   quoted with \n, \t, \" and \\ escaped, so blanks show where they are.
    QString toText() const;

private:
    void widenForFigure(int column, QStringView text);
    ReportCell* cell(int row, int column);
    const ReportCell* cell(int row, int column) const;

    std::vector<ReportRow> m_rows;
    std::array<int, ReportGridColumns> m_columnTags {};
    std::array<int, ReportGridColumns> m_columnWidths {};
    // The report columns a figure has widened since the grid was laid out.
    std::array<bool, MaxReportColumns + 1> m_widenedForFigures {};
    int m_fixedRows = 0;
    int m_cursorRow = 0;
    int m_cursorColumn = 0;
    int m_topRow = -1;
};

// A number as the reports write one: a sign, digits and a decimal point.
bool isFigureText(QStringView text);

// The grid's cell number of a cell: 10 x row + column.
int CellIndex(int row, int column);
// Right-justifies a number text in width characters; blanks when its value
// is 0 (also for a text without a number).
void RightJustifyNumber(QString& text, int width);
// Pads a text with blanks or cuts it to exactly width characters, at the left.
void LeftJustifyText(QString& text, int width);
// The lines of a cell whose text is never cut (print and the fixed-width
// copy), in a column where fits(line) says what fits: the whole text when it
// fits on one line; otherwise the part before the kept end (its last keepEnd
// characters, a file's name) and the kept end each begin a line of their
// own, and each goes on over as many lines as it needs, broken at blanks,
// and inside a word only where the word alone does not fit (between two
// characters, never inside one). Only the blanks at a break are left out.
QStringList wrappedCellLines(const QString& text, int keepEnd, const std::function<bool(const QString&)>& fits);
// Rounds an amount to cents, halves away from zero (as RoundMoney does).
void RoundToCents(Money& amount);

} // namespace corvana
