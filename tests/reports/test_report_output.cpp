// The printed form and the two clipboard forms of shown reports: the Harbor
// Light trial balance, general ledger and general journal against expected
// texts, and the layout rules on small tables.
#include "tests/reports/ReportsFixture.h"

#include "reports/PrintComposer.h"
#include "reports/ReportCopy.h"
#include "tests/support/CaseTrace.h"

using namespace corvana;
using namespace corvana::testing;

namespace
{
// The clipboard text with its line ends and NUL made visible for the expected
// files: CR LF becomes a line feed (a bare line feed or CR is marked), NUL "<NUL>".
QString visibleCopy(const QString& text)
{
    // Pairs are swapped for a placeholder first, so the bare CR and LF replacements below cannot
    // split them; "a\r\nb\n" becomes "a", a line feed, then "b<LF>".
    QString out = text;
    out.replace(u"\r\n"_s, u"\u0001"_s);
    out.replace(u'\r', u"<CR>"_s);
    out.replace(u'\n', u"<LF>"_s);
    out.replace(u'\u0001', u'\n');
    // NUL is marked last; the table form ends with one.
    out.replace(QChar(u'\0'), u"<NUL>"_s);
    return out;
}

// Every character 100 twips wide, as a fixed print font would measure.
double hundredTwips(const QString& text)
{
    // "Cash" measures 400, whatever font is named.
    return 100.0 * text.size();
}

PrintFont font(const QString& name, double size)
{
    PrintFont f;
    f.name = name;
    f.size = size;
    return f;
}

// Each test loads the Harbor company into a fresh harness; build limits the report to items 1110
// through 6180, expects the request to be shown, and returns the harness's one table, which the
// next build overwrites.
struct HarborOutput : ::testing::Test {
    std::unique_ptr<AppState> state = harborCompany();
    ReportHarness h { *state };

    const ReportTable& build(int code)
    {
        h.context.options.RangeFromItem = u"1110"_s;
        h.context.options.RangeToItem = u"6180"_s;
        const auto result = h.request(code);
        EXPECT_TRUE(result && result->end == ReportEnd::Shown);
        return h.context;
    }
};

struct Sample {
    const char* name;
    int code;
};
// Each name labels the trace and forms the golden file names, such as print_trial_balance.txt.
constexpr Sample Samples[] = { { "trial_balance", 21 }, { "general_ledger", 22 }, { "general_journal", 33 } };
} // namespace

TEST_F(HarborOutput, PrintedBlocksOfThreeReports)
{
    for (const Sample& s : Samples) {
        SCOPED_TRACE(s.name);
        // Courier New at 10 points with every character 100 twips wide; goldenMismatch gives an
        // empty text when the composed text matches the file.
        const PrintDocument doc = composePrintDocument(build(s.code), font(u"Courier New"_s, 10), hundredTwips);
        const QString mismatch = goldenMismatch(
            QStringLiteral(CORVANA_REPORT_GOLDEN "/print_") + QLatin1String(s.name) + u".txt"_s, doc.toText());
        EXPECT_TRUE(mismatch.isEmpty()) << qPrintable(mismatch);
    }
}

TEST_F(HarborOutput, ClipboardTextsOfThreeReports)
{
    for (const Sample& s : Samples) {
        SCOPED_TRACE(s.name);
        const ReportTable& report = build(s.code);
        // The table form takes the company's user name; it ends with CR LF and a NUL, while the
        // text form ends with CR LF and has no NUL at all.
        const ReportCopy table = CopyReportAsTable(report, state->company.UserName);
        const ReportCopy text = CopyReportAsText(report);
        const QString base = QStringLiteral(CORVANA_REPORT_GOLDEN "/copy_") + QLatin1String(s.name);
        QString mismatch = goldenMismatch(base + u"_table.txt"_s, visibleCopy(table.text));
        EXPECT_TRUE(mismatch.isEmpty()) << qPrintable(mismatch);
        mismatch = goldenMismatch(base + u"_text.txt"_s, visibleCopy(text.text));
        EXPECT_TRUE(mismatch.isEmpty()) << qPrintable(mismatch);
        EXPECT_TRUE(table.text.endsWith(u"\r\n"_s + QChar(u'\0')));
        EXPECT_TRUE(text.text.endsWith(u"\r\n"_s));
        EXPECT_FALSE(text.text.contains(QChar(u'\0')));
    }
}

TEST_F(HarborOutput, SpreadsheetFormReadsBackOneValuePerCell)
{
    for (const Sample& s : Samples) {
        SCOPED_TRACE(s.name);
        const ReportTable& report = build(s.code);
        const int columns = report.GridColumnCount;
        QString text = CopyReportAsTable(report, u"Pat Student"_s).text;
        ASSERT_TRUE(text.endsWith(QChar(u'\0')));
        // The NUL and the empty piece after the final CR LF are removed before the lines are read.
        text.chop(1);
        QStringList lines = text.split(u"\r\n"_s);
        ASSERT_TRUE(lines.last().isEmpty());
        lines.removeLast();
        int amounts = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i == 1) {
                EXPECT_TRUE(lines[i].isEmpty()); // the blank line under the user's name
                continue;
            }
            // Each line but the blank one splits into exactly GridColumnCount cells.
            const QStringList cells = lines[i].split(u'\t');
            ASSERT_EQ(cells.size(), columns) << "line " << i << ": " << qPrintable(lines[i]);
            for (int c = 0; c < columns; ++c) {
                const QString& cell = cells[c];
                // Trimmed, but for the blank an underline begins with.
                if (!isUnderlineCell(cell)) {
                    EXPECT_EQ(cell, cell.trimmed());
                }
                // Amount columns hold numbers, underlines or nothing.
                if (report.ColumnAligns[c + 1] != AlignRight || i < 5 || cell.isEmpty() || isUnderlineCell(cell))
                    continue;
                bool number = false;
                cell.toDouble(&number);
                // A cell that cannot start a number, such as a column head, may stand in an amount
                // column.
                const bool head = !cell.front().isDigit() && cell.front() != u'-' && cell.front() != u'.';
                EXPECT_TRUE(number || head) << "line " << i << " column " << c << ": " << qPrintable(cell);
                amounts += number ? 1 : 0;
            }
        }
        // At least four real amounts per report, so the check above did not pass on heads alone.
        EXPECT_GT(amounts, 3);
    }
}

namespace
{
// A table of two columns laid out by hand, rows written straight into the grid.
ReportTable twoColumns(int width1, int align1, int width2, int align2)
{
    // Widths are set before InitReportGrid and alignments after it; four rows leave row 3 as the
    // last, the one wordLine reads.
    ReportTable t;
    t.GridColumnCount = 2;
    t.ColumnWidths[1] = width1;
    t.ColumnWidths[2] = width2;
    t.InitReportGrid();
    t.ColumnAligns[1] = align1;
    t.ColumnAligns[2] = align2;
    t.setRowCount(4);
    return t;
}

// The word-processor line of grid row 3.
QString wordLine(const ReportTable& t)
{
    // QStringList::value gives an empty string when the form has fewer than four lines, so a
    // missing line fails the comparison instead of crashing.
    return CopyReportAsText(t).text.split(u"\r\n"_s).value(3);
}
} // namespace

TEST(ReportCopyLayout, WordProcessorCells)
{
    struct Case {
        const char* what;
        int align;
        int width;
        QString cell;
        int tag;
        QString expected;
    };
    const QString thirtyFive = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678"_s;
    // With width 7, "AB" leaves five blanks, three before and two after; an eighteen-dash
    // underline in width 12 becomes one blank and eleven dashes; a section row drops its leading
    // blanks and keeps all 35 characters past width 30.
    const Case cases[] = {
        { "left pads at the end", AlignLeft, 30, u"Cash"_s, 0, u"Cash"_s + QString(26, u' ') },
        { "right pads in front", AlignRight, 12, u"1,250.00"_s, 0, u"    1,250.00"_s },
        { "centre puts the odd blank in front", AlignCenter, 7, u"AB"_s, 0, u"   AB  "_s },
        { "an underline fits its column", AlignRight, 12, u"------------------"_s, 0, u" -----------"_s },
        { "a right-justified underline too", AlignLeft, 12, u"      ==="_s, 0, u" ==========="_s },
        { "left keeps the first characters", AlignLeft, 30, thirtyFive, 0, thirtyFive.left(30) },
        { "right keeps the last characters", AlignRight, 30, thirtyFive, 0, thirtyFive.right(30) },
        { "a section heading is never cut", AlignLeft, 30, u"  "_s + thirtyFive, RowTagSection, thirtyFive },
        { "an unknown alignment adds nothing", 0, 10, u"Cash"_s, 0, u"Cash"_s },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportTable t = twoColumns(c.width, c.align, 3, AlignLeft);
        t.setCellText(3, 0, c.cell);
        t.setRowTag(3, c.tag);
        // Column 2 is empty, left-aligned and 3 wide, so every line ends in three blanks.
        EXPECT_EQ(wordLine(t), c.expected + u"   "_s) << c.what;
    }
}

TEST(ReportCopyLayout, CashLineOfTheWordProcessorForm)
{
    ReportTable t = twoColumns(30, AlignLeft, 12, AlignRight);
    // Row 4 stays empty; 30 plus 12 gives the 42 blanks of its line.
    t.setRowCount(5);
    t.setCellText(3, 0, u"Cash"_s);
    t.setCellText(3, 1, u"1,250.00"_s);
    const QString text = CopyReportAsText(t).text;
    EXPECT_TRUE(text.contains(u"\r\nCash"_s + QString(26, u' ') + u"    1,250.00\r\n"_s));
    // The grid's empty last row: a line of blanks as wide as the columns.
    EXPECT_TRUE(text.endsWith(u"\r\n"_s + QString(42, u' ') + u"\r\n"_s));
}

TEST(ReportCopyLayout, SpreadsheetTitlesGoToTheFirstWidestColumn)
{
    ReportTable t;
    t.GridColumnCount = 3;
    // Widths are indexed from 1: column 2 is the first of the two widest at 30, so each title and
    // the user name land in the second of three cells.
    t.ColumnWidths = { 0, 10, 30, 30 };
    t.InitReportGrid();
    t.ColumnAligns = { 0, 1, 1, 7 };
    int row = 0;
    for (const QString& title : { u"Harbor Light"_s, u"For the Month Ended March 31, 2024"_s, u"12/31/08"_s })
        t.addTitleLine(row, title);
    t.setRowCount(4);
    const QStringList lines = CopyReportAsTable(t, u"Pat"_s).text.split(u"\r\n"_s);
    EXPECT_EQ(lines[0], u"\tPat\t"_s);
    EXPECT_EQ(lines[1], u""_s);
    EXPECT_EQ(lines[2], u"\tHarbor Light\t"_s);
    EXPECT_EQ(lines[3], u"\tFor the Month Ended March 31, 2024\t"_s);
    // The third title line is prefixed with "As Of".
    EXPECT_EQ(lines[4], u"\tAs Of 12/31/08\t"_s);
    // The empty last row: the column count less one tab.
    EXPECT_EQ(lines[5], u"\t\t"_s);
    // After the final CR LF only the NUL remains.
    EXPECT_EQ(lines[6], QString(QChar(u'\0')));
}

TEST(ReportCopyLayout, HeadRowsOfTwoLines)
{
    ReportTable t = twoColumns(20, AlignLeft, 12, AlignRight);
    t.setCellText(3, 0, u"Account\nTitle"_s);
    t.setCellText(3, 1, u"Amount"_s);
    QStringList lines = CopyReportAsTable(t, QString()).text.split(u"\r\n"_s);
    EXPECT_EQ(lines[5], u"Account\t"_s);
    EXPECT_EQ(lines[6], u"Title\tAmount"_s);
    lines = CopyReportAsText(t).text.split(u"\r\n"_s);
    // Width 20 pads "Account" with 13 blanks, and the empty second cell takes 12; on the next line
    // Amount is right-aligned in 12.
    EXPECT_EQ(lines[3], u"Account"_s + QString(13, u' ') + QString(12, u' '));
    EXPECT_EQ(lines[4], u"Title"_s + QString(15, u' ') + u"      Amount"_s);

    // Line feeds only at the start of the heads: no first line.
    t.setCellText(3, 0, u"\nTitle"_s);
    lines = CopyReportAsTable(t, QString()).text.split(u"\r\n"_s);
    EXPECT_EQ(lines[5], u"Title\tAmount"_s);
}

TEST(PrintLayout, SizesFromThePrintFont)
{
    struct Case {
        double chosen;
        int heading;
        int section;
    };
    // Each case gives the chosen point size, then the heading and section sizes expected for it.
    for (const Case& c : { Case { 10, 15, 12 }, Case { 9, 14, 10 }, Case { 11, 16, 13 }, Case { 10.5, 16, 12 },
             Case { 9.75, 15, 11 } }) {
        const PrintSizes sizes = printSizes(c.chosen);
        EXPECT_EQ(sizes.heading, c.heading) << c.chosen;
        EXPECT_EQ(sizes.section, c.section) << c.chosen;
    }
    // Both raw amounts round to an even point size.
    EXPECT_EQ(roundPointsToEven(Money::fromRaw(105000)), 10);
    EXPECT_EQ(roundPointsToEven(Money::fromRaw(115000)), 12);
}

TEST(PrintLayout, FormatUnderlinesAndBlocks)
{
    // Column 2 gets alignment 0, which the format turns into column 1's left alignment.
    ReportTable t = twoColumns(12, AlignLeft, 12, 0);
    int row = 0;
    for (const QString& title : { u"Co"_s, u"Report"_s, u"Date"_s })
        t.addTitleLine(row, title);
    // RowCounter is moved past the titles so the head row follows them.
    t.RowCounter = 2;
    t.ColumnHeads[1] = u"Account\nTitle"_s;
    t.ColumnHeads[2] = u"Amount"_s;
    t.CellTexts[1] = u"Account\nTitle"_s;
    t.CellTexts[2] = u"Amount"_s;
    t.AddReportRow();
    t.addSectionRow(u"Assets"_s, 1, 10);
    t.addSectionRow(u"Liabilities"_s, 1, 10);
    t.CellTexts[1] = u"  Cash  "_s;
    t.CellTexts[2] = u"   ------------"_s;
    t.AddReportRow();

    const PrintDocument doc = composePrintDocument(t, font(u"Arial"_s, 10), hundredTwips);
    // The second column takes the alignment of the one before it.
    EXPECT_EQ(doc.format, u"<1440|<1440|"_s);
    ASSERT_EQ(doc.blocks.size(), 4u);
    EXPECT_EQ(doc.blocks[0].titles, (QStringList { u"Co"_s, u"Report"_s, u"Date"_s }));
    EXPECT_EQ(doc.blocks[0].body, u"Account|Amount|;"_s);
    // The second line of the heads opens a block of its own.
    EXPECT_TRUE(doc.blocks[1].titles.isEmpty());
    EXPECT_EQ(doc.blocks[1].body, u"Title||;"_s);
    // Two section headings in a row: an empty block.
    EXPECT_EQ(doc.blocks[2].section, u"Assets"_s);
    EXPECT_TRUE(doc.blocks[2].rows.empty());
    // 1,440 twips less 160: twelve dashes reach 1,200, thirteen 1,300; two fewer stay.
    EXPECT_EQ(doc.blocks[3].section, u"Liabilities"_s);
    EXPECT_EQ(doc.blocks[3].body, u"Cash|-----------|;||;"_s);
    // tableString puts the format in front of the block's body.
    EXPECT_EQ(doc.tableString(doc.blocks[3]), u"<1440|<1440|;Cash|-----------|;||;"_s);

    // A fixed-pitch printer font: two characters short of the column.
    const PrintDocument cpi = composePrintDocument(t, font(u"Courier 10cpi"_s, 10), hundredTwips);
    EXPECT_EQ(cpi.blocks[3].rows[0][1], QString(10, u'-'));
    // A measure that never grows still ends.
    const PrintDocument flat = composePrintDocument(t, font(u"Arial"_s, 10), [](const QString&) { return 0.0; });
    EXPECT_FALSE(flat.blocks[3].rows[0][1].isEmpty());
}

TEST(PrintLayout, LongBodiesAndLaterTitleLines)
{
    // Column 1 is 40 wide and each row 36 characters long, so 900 rows make a body far past
    // PrintBlockCharacters.
    ReportTable t = twoColumns(40, AlignLeft, 12, AlignRight);
    int row = 0;
    for (const QString& title : { u"Co"_s, u"Schedules"_s, u"Date"_s })
        t.addTitleLine(row, title);
    t.RowCounter = 2;
    for (int i = 0; i < 900; ++i) {
        t.CellTexts[1] = QString(36, u'x');
        t.CellTexts[2] = QString::number(i);
        t.AddReportRow();
    }
    // A second schedule under four title lines of its own.
    row = t.RowCounter + 1;
    for (const QString& title : { u"A"_s, u"B"_s, u"C"_s, u"D"_s })
        t.addTitleLine(row, title);
    t.RowCounter = row - 1;
    t.CellTexts[1] = u"after"_s;
    t.AddReportRow();

    const PrintDocument doc = composePrintDocument(t, font(u"Arial"_s, 10), hundredTwips);
    ASSERT_EQ(doc.blocks.size(), 3u);
    // The body is cut after the row that crosses PrintBlockCharacters, so the first block runs
    // over it by less than 50 characters and the rest continue in a block with no titles.
    EXPECT_GT(doc.blocks[0].body.size(), PrintBlockCharacters);
    EXPECT_LT(doc.blocks[0].body.size(), PrintBlockCharacters + 50);
    EXPECT_TRUE(doc.blocks[1].titles.isEmpty() || doc.blocks[1].titles.first().isEmpty());
    EXPECT_EQ(doc.blocks[0].rows.size() + doc.blocks[1].rows.size(), 900u);
    // The later title lines open a third block, whose first row is "after".
    EXPECT_EQ(doc.blocks[2].titles, (QStringList { u"A"_s, u"B"_s, u"C"_s, u"D"_s }));
    EXPECT_EQ(doc.blocks[2].rows.front().front(), u"after"_s);
}

TEST(PrintLayout, PageHeader)
{
    // The date is month-day-year with dashes, the user name is trimmed and joined to the company
    // name with a slash, and the page number follows two blanks.
    EXPECT_EQ(printPageHeader(QDate(2024, 3, 5), u"  Pat Student "_s, u"Harbor"_s, 1),
        (QStringList { u"03-05-2024"_s, u"Pat Student/Harbor"_s, u"Page  1"_s }));
}
