// The report grid as data and the helpers every build uses: the heading
// block, rows, section headings, the end of a build, the text helpers, and
// the text form the expected files are written in.
#include "tests/reports/ReportsFixture.h"
#include "tests/support/CaseTrace.h"

using namespace corvana;
using namespace corvana::testing;

namespace
{
// Each test gets a fresh SmallBooks and a ReportContext built over its company and run, so
// anything set on books.c or books.run before a heading is what that heading reads.
struct ContextTest : ::testing::Test {
    SmallBooks books;
    ReportContext r { books.c, books.run };

    // Sets the report's column count and 1-based widths, then rebuilds the grid. Calling it again
    // starts a new build on the same context.
    void layout(std::initializer_list<int> widths)
    {
        r.GridColumnCount = static_cast<int>(widths.size());
        int i = 0;
        // The pre-increment puts the first width at ColumnWidths[1] and leaves index 0 unused. For
        // example, layout({10, 12}) sets ColumnWidths[1] = 10 and ColumnWidths[2] = 12.
        for (int w : widths)
            r.ColumnWidths[++i] = w;
        r.InitReportGrid();
    }
};
} // namespace

TEST_F(ContextTest, HeadingBlockOfThreeTitleLinesAndHeads)
{
    // The blanks around the name show that the heading trims it: the expected text has "Small
    // Books Co." without them.
    books.c.CompanyName = u"  Small Books Co.  "_s;
    layout({ 10, 12 });
    r.ColumnHeads[1] = u"Name"_s;
    r.ColumnHeads[2] = u"\nAmount"_s;
    r.ColumnAligns[1] = AlignLeft;
    r.ColumnAligns[2] = AlignRight;
    // Company, title and date fill rows 0 to 2, a 100-high spacer takes row 3, the heads take row
    // 4 and another spacer takes row 5. That leaves RowCounter at 5.
    r.AddReportHeading(u"03/31/24"_s, u"Cash Report"_s, r.RowCounter);
    EXPECT_EQ(r.RowCounter, 5);
    r.keepHeadingInView();
    r.CellTexts[1] = u"Cash"_s;
    r.CellTexts[2] = u"  1250.00"_s;
    r.AddReportRow();
    // Adding a row keeps two rows past RowCounter in the grid and empties CellTexts for the next
    // row.
    EXPECT_EQ(r.rowCount(), r.RowCounter + 2);
    EXPECT_EQ(r.CellTexts[1], QString());
    // Each grid width is the given width times 100 (10 gives 1000, 12 gives 1200), and the eight
    // columns the report leaves unused stay at 960. The six heading rows become fixed after
    // keepHeadingInView. "x2" marks one text repeated in both cells.
    EXPECT_EQ(r.toText(), uR"(caption: "Cash Report"
title: ""
columns: 2
widths: 10 12
aligns: 1 7
heads: "Name" "\nAmount"
grid widths: 1000 1200 960 960 960 960 960 960 960 960
fixed rows: 6
cursor: 6,0
rows: 8
   0 t2 m h330 | C*@12"Small Books Co." x2
   1 t2 m h330 | C*@12"Cash Report" x2
   2 t2 m h330 | C*@12"03/31/24" x2
   3 h100 |
   4 h600 | L*@10"Name" R*@10"\nAmount"
   5 h100 |
   6 | L"Cash" R"  1250.00"
   7 |
)"_s);
}

TEST_F(ContextTest, NoDateLineGivesNoTitleLinesAndHeadsAfterASpacerInRowZero)
{
    layout({ 10 });
    r.ColumnHeads[1] = u"Name"_s;
    // An empty date skips all three title lines. Row 0 becomes a 100-high spacer, the heads go in
    // row 1 and a spacer in row 2, so RowCounter stops at 2.
    r.AddReportHeading(QString(), u"Cash Report"_s, r.RowCounter);
    EXPECT_EQ(r.rowHeight(0), 100);
    EXPECT_EQ(r.cellText(1, 0), u"Name"_s);
    EXPECT_EQ(r.rowHeight(2), 100);
    EXPECT_EQ(r.RowCounter, 2);
    EXPECT_EQ(r.rowTag(0), 0);
}

TEST_F(ContextTest, WithoutHeadsTheRowAfterTheTitlesKeepsItsHeightAndTheNextIsTheSpacer)
{
    layout({ 10 });
    r.ColumnHeads[1] = u" "_s; // a head of blanks is a head
    // The second layout throws away the head set just before it, since InitReportGrid empties
    // ColumnHeads. This first heading is therefore built with no heads at all.
    layout({ 10 });
    r.AddReportHeading(u"03/31/24"_s, u"Cash Report"_s, r.RowCounter);
    // Without heads, row 3 keeps the default height and row 4 becomes the spacer, one row short of
    // the five a heading with heads uses.
    EXPECT_EQ(r.RowCounter, 4);
    EXPECT_EQ(r.rowHeight(3), ReportTable::DefaultRowHeight);
    EXPECT_EQ(r.rowHeight(4), 100);

    layout({ 10 });
    // Set after the layout this time, the one-blank head survives. Row 4 is built as a bold heads
    // row and RowCounter reaches 5.
    r.ColumnHeads[1] = u" "_s;
    r.AddReportHeading(u"03/31/24"_s, u"Cash Report"_s, r.RowCounter);
    EXPECT_EQ(r.RowCounter, 5);
    EXPECT_TRUE(r.cellBold(4, 0));
}

TEST_F(ContextTest, CaptionFollowsTheTitle)
{
    // Each pair is a title and the caption it must give. A lowercase "journal" leaves the title as
    // the caption, and a title holding both "Journal" and "Gross" takes the Gross Profit caption.
    const QList<std::pair<QString, QString>> cases = {
        { u"General Journal"_s, u"Journals"_s },
        { u"All Journals"_s, u"Journals"_s },
        { u"Gross Profit Statements"_s, u"Gross Profit Statements"_s },
        { u"Trial Balance"_s, u"Trial Balance"_s },
        { u"journal of the year"_s, u"journal of the year"_s },
        { u"Journal of Gross Sales"_s, u"Gross Profit Statements"_s },
    };
    for (const auto& [title, caption] : cases) {
        SCOPED_TRACE(title.toStdString());
        // Laying out again for each case makes every heading start from an empty grid.
        layout({ 10 });
        r.AddReportHeading(u"03/31/24"_s, title, r.RowCounter);
        EXPECT_EQ(r.caption, caption) << title.toStdString();
    }
}

TEST_F(ContextTest, HeadRowIsLowerForCodes22And34And61Only)
{
    // Codes 22, 34 and 61 give a 360-high heads row. Codes 21 and 42 keep the 600 seen in the full
    // heading block.
    for (const auto& [code, height] : { std::pair { 22, 360 }, { 34, 360 }, { 61, 360 }, { 21, 600 }, { 42, 600 } }) {
        SCOPED_TRACE(code);
        books.run.ReportCode = code;
        layout({ 10 });
        r.ColumnHeads[1] = u"Name"_s;
        r.AddReportHeading(u"03/31/24"_s, u"X"_s, r.RowCounter);
        EXPECT_EQ(r.rowHeight(4), height) << code;
    }
}

TEST_F(ContextTest, HeadFontSizeServesOneHeadingAndGoesBackToTen)
{
    layout({ 10 });
    r.ColumnHeads[1] = u"Name"_s;
    // The smaller size shapes only the heads this heading builds. The heading then puts
    // HeadFontSize back to 10, so a builder must set it again before each heading it wants
    // smaller.
    r.HeadFontSize = 8;
    r.AddReportHeading(u"03/31/24"_s, u"X"_s, r.RowCounter);
    EXPECT_EQ(r.cellFontSize(4, 0), 8);
    EXPECT_EQ(r.HeadFontSize, 10);
}

TEST_F(ContextTest, CompanyAsSectionPutsTheCompanyAboveTheHeads)
{
    layout({ 10, 10 });
    r.ColumnHeads[1] = u"Year"_s;
    // At -1 the company leaves the title lines. The title takes row 0 and the date row 1, rows 2
    // and 3 stay blank, and the company becomes a section row at 4. The spacer follows at 5 and
    // the heads at 6, so RowCounter ends at 7.
    r.CompanyAsSection = -1;
    r.AddReportHeading(u"03/31/24"_s, u"Savings Plan"_s, r.RowCounter);
    EXPECT_EQ(r.cellText(0, 0), u"Savings Plan"_s);
    EXPECT_EQ(r.cellText(1, 0), u"03/31/24"_s);
    // Two blank rows, the company as a section row, then the spacer and the heads.
    EXPECT_EQ(r.rowTag(4), RowTagSection);
    EXPECT_EQ(r.cellText(4, 1), books.c.CompanyName);
    EXPECT_EQ(r.cellText(6, 0), u"Year"_s);
    EXPECT_EQ(r.RowCounter, 7);
    // Finishing the display resets CompanyAsSection to 0, so it serves one build only.
    r.FinishReportDisplay();
    EXPECT_EQ(r.CompanyAsSection, 0);
}

TEST_F(ContextTest, NarrowerReportKeepsTheOtherColumnsAtTheirWidths)
{
    // The second layout sets only four widths, so columns 4 to 9 keep the first layout's. Column 6
    // still holds ColumnWidths[7] = 7 and reads 700 twips, while column 2 reads 22 × 100 = 2200.
    layout({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 });
    layout({ 20, 21, 22, 23 });
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(r.columnWidthTwips(c), (20 + c) * 100);
    for (int c = 4; c < 10; ++c)
        EXPECT_EQ(r.columnWidthTwips(c), (c + 1) * 100);
}

TEST_F(ContextTest, InitReportGridLeavesNoTagMarkOrHeightBehind)
{
    layout({ 10, 10 });
    r.ColumnHeads[1] = u"Name"_s;
    r.AddReportHeading(u"03/31/24"_s, u"X"_s, r.RowCounter);
    r.keepHeadingInView();
    r.DrillAccount = 2;
    r.DrillColumn = 2;
    r.CellTexts[1] = u"Cash"_s;
    r.AddReportRow();
    r.AddSectionHeading(u"Assets"_s, 2);
    // InitReportGrid must undo everything above. The grid returns to two default rows with no
    // fixed rows, column 1 loses its drill tag, RowCounter goes to 0 and the heads are emptied.
    r.InitReportGrid();
    EXPECT_EQ(r.rowCount(), 2);
    EXPECT_EQ(r.fixedRows(), 0);
    EXPECT_EQ(r.RowCounter, 0);
    EXPECT_EQ(r.columnTag(1), 0);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(r.rowAt(row), ReportRow());
    }
    EXPECT_EQ(r.ColumnHeads[1], QString());
}

TEST_F(ContextTest, DrillTagsComeFromDrillAccountOnlyOnce)
{
    layout({ 10, 10, 10 });
    r.AddReportHeading(u"03/31/24"_s, u"X"_s, r.RowCounter);
    r.CellTexts[1] = u"Plain"_s;
    r.AddReportRow();
    // A row added while DrillAccount is 0 gets no row tag and sets no column tag.
    EXPECT_EQ(r.rowTag(r.RowCounter), 0);
    EXPECT_EQ(r.columnTag(2), 0);
    r.DrillAccount = 3;
    r.DrillColumn = 3;
    r.CellTexts[1] = u"Rent Expense"_s;
    // With DrillAccount and DrillColumn both 3, the row gets tag 103 and grid column 2 (the
    // 0-based form of column 3) gets the same tag. DrillAccount is then zeroed, so the next row is
    // untagged unless the builder sets it again.
    r.AddReportRow();
    EXPECT_EQ(r.rowTag(r.RowCounter), 103);
    EXPECT_EQ(r.columnTag(2), 103);
    EXPECT_EQ(r.DrillAccount, 0);
    r.AddReportRow();
    EXPECT_EQ(r.rowTag(r.RowCounter), 0);
}

TEST_F(ContextTest, SectionHeadingAdvanceLeavesBlankRowsAroundIt)
{
    layout({ 10, 10 });
    r.RowCounter = 6;
    r.setRowCount(8);
    // Advance 1 puts the section on the next row, 7. Advance 2 below leaves row 8 blank and uses
    // row 9, taking RowCounter from 7 to 10. Either way the grid keeps two rows past RowCounter.
    r.AddSectionHeading(u"Assets"_s, 1);
    EXPECT_EQ(r.RowCounter, 7);
    EXPECT_EQ(r.rowTag(7), RowTagSection);
    EXPECT_EQ(r.rowCount(), r.RowCounter + 2);
    r.AddSectionHeading(u"Liabilities"_s, 2);
    EXPECT_EQ(r.rowTag(8), 0);
    EXPECT_EQ(r.rowTag(9), RowTagSection);
    EXPECT_EQ(r.RowCounter, 10);
    EXPECT_EQ(r.rowCount(), r.RowCounter + 2);
    // The section text goes into every cell of its row. Column 0 spans both columns and column 1
    // has span 0, with a 350-high row, left-top alignment and a size-10 font.
    EXPECT_EQ(r.cellText(9, 0), u"Liabilities"_s);
    EXPECT_EQ(r.cellText(9, 1), u"Liabilities"_s);
    EXPECT_EQ(r.cellAlign(9, 0), AlignLeftTop);
    EXPECT_EQ(r.cellFontSize(9, 1), 10);
    EXPECT_EQ(r.rowHeight(9), 350);
    EXPECT_EQ(r.mergedSpan(9, 0), 2);
    EXPECT_EQ(r.mergedSpan(9, 1), 0);
}

TEST_F(ContextTest, FinishPutsTheCursorOnTheFirstDataRowOfALongGridOnly)
{
    layout({ 10, 10 });
    r.ColumnHeads[1] = u"Name"_s;
    r.AddReportHeading(u"03/31/24"_s, u"X"_s, r.RowCounter);
    r.keepHeadingInView();
    r.redraw = false;
    r.FinishReportDisplay();
    EXPECT_TRUE(r.redraw);
    EXPECT_EQ(r.rowCount(), 7);
    // With only the heading rows and no data row, the cursor is not moved to column 1.
    EXPECT_EQ(r.cursorColumn(), 0);

    r.AddReportRow();
    r.FinishReportDisplay();
    // With one data row after the six fixed rows, the cursor goes to row 6, column 1.
    EXPECT_EQ(r.cursorRow(), 6);
    EXPECT_EQ(r.cursorColumn(), 1);

    // The remembered cell wins only while RestorePosition asks for it.
    r.SavedRow = 7;
    r.SavedCol = 0;
    r.SavedTopRow = 7;
    // Before RestorePosition is set to -1 the saved cell is ignored and the cursor stays on row 6.
    // Afterwards, row, column and top row all come from SavedRow, SavedCol and SavedTopRow.
    r.FinishReportDisplay();
    EXPECT_EQ(r.cursorRow(), 6);
    r.RestorePosition = -1;
    r.FinishReportDisplay();
    EXPECT_EQ(r.cursorRow(), 7);
    EXPECT_EQ(r.cursorColumn(), 0);
    EXPECT_EQ(r.topRow(), 7);
}

TEST_F(ContextTest, TrimmedRowsTakeFiveWorkingTextsAndEmptyThem)
{
    layout({ 10, 10 });
    // Index 0 is unused. Slots 1 to 5 are trimmed into the row, which lands on row 1 because the
    // layout left RowCounter at 0.
    r.WorkingTexts = { QString(), u"  1100 "_s, u" Cash "_s, u"D"_s, u"x"_s, u"y"_s };
    r.AddTrimmedRow();
    EXPECT_EQ(r.cellText(1, 0), u"1100"_s);
    EXPECT_EQ(r.cellText(1, 1), u"Cash"_s);
    EXPECT_EQ(r.cellText(1, 2), QString()); // only the report's two columns reach the grid
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(r.WorkingTexts[i].isEmpty());
        EXPECT_TRUE(r.CellTexts[i].isEmpty());
    }
}

TEST(ReportTable, StatementsOutsideTheGridAreSkipped)
{
    // A default ReportTable has two rows and ten columns. Each call below names a row or column
    // outside them and must change nothing, so the cursor stays on row 0.
    ReportTable t;
    t.setCellText(5, 0, u"x"_s);
    t.setCellText(0, 10, u"x"_s);
    t.setRowTag(-1, 3);
    t.setColumnTag(10, 3);
    t.insertRow(9, u"x"_s);
    t.setCursor(4, 0);
    EXPECT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.cellText(5, 0), QString());
    EXPECT_EQ(t.cursorRow(), 0);
    t.GridColumnCount = 12; // more than the grid has: only its ten columns are touched
    t.InitReportGrid();
    t.AddReportRow();
    EXPECT_EQ(t.rowCount(), 3);
}

TEST(ReportTable, TextFormEscapesAndRepeats)
{
    ReportTable t;
    // Tabs split the text into cells: a"b\c, two empty cells, then z.
    t.insertRow(0, u"a\"b\\c\t\t\tz"_s);
    t.setCellBold(0, 1, true);
    t.setRowMergeable(1, true);
    t.setCellText(1, 0, u"same"_s);
    t.setCellText(1, 1, u"same"_s);
    t.setCellAlign(2, 3, 5);
    const QString text = t.toText();
    // Quotes and backslashes are escaped and a bold cell is prefixed with *. An empty plain cell
    // shows as ".", and row 1's mergeable flag shows as m. In row 2, three empty cells come before
    // column 3 with its align 5 and empty text.
    EXPECT_TRUE(text.contains(u"   0 | \"a\\\"b\\\\c\" *\"\" . \"z\"\n"_s)) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"   1 m | \"same\" x2\n"_s)) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"   2 | . x3 5\"\"\n"_s)) << qPrintable(text);
}

TEST(ReportTextHelpers, JustifyAndRound)
{
    // Each case gives input, width and result. Text is padded on the left to the width, and a
    // longer number keeps its rightmost characters (1234567.00 at width 6 gives 567.00). Zero,
    // empty or non-numeric text becomes all blanks.
    const QList<std::tuple<QString, int, QString>> right = {
        { u"12.50"_s, 8, u"   12.50"_s },
        { u"1234567.00"_s, 6, u"567.00"_s },
        { u"0.00"_s, 4, u"    "_s },
        { QString(), 3, u"   "_s },
        { u"abc"_s, 3, u"   "_s },
        { u"-5"_s, 4, u"  -5"_s },
    };
    for (const auto& [in, width, out] : right) {
        SCOPED_TRACE(in.toStdString());
        QString text = in;
        RightJustifyNumber(text, width);
        EXPECT_EQ(text, out) << in.toStdString();
    }
    QString cash = u"Cash"_s;
    // Text is padded on the right or cut to the width, so Accounts at width 4 gives Acco.
    LeftJustifyText(cash, 6);
    EXPECT_EQ(cash, u"Cash  "_s);
    QString accounts = u"Accounts"_s;
    LeftJustifyText(accounts, 4);
    EXPECT_EQ(accounts, u"Acco"_s);

    Money up = Money::fromRaw(23450); // 2.345
    // Half a cent rounds away from zero: 2.345 becomes 2.35 and -2.345 becomes -2.35.
    RoundToCents(up);
    EXPECT_EQ(up, Money::fromCents(235));
    Money down = Money::fromRaw(-23450);
    RoundToCents(down);
    EXPECT_EQ(down, Money::fromCents(-235));
    EXPECT_EQ(CellIndex(3, 4), 34);
}
