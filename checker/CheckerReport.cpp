// The checker's detail and summary reports.
#include "checker/CheckerReport.h"

#include "data/FixedText.h"

namespace corvana::dorvel
{

// The three title lines go in first, then a head row only when some column from 1 to n has a head
// text. ColumnHeads and ColumnAligns are 1-based and cells 0-based, so column i is written to cell
// i - 1. With heads, a 100-high spacer comes before the head row and another after it, and row
// ends on that last spacer.
void AddCheckerHeading(
    ReportTable& t, const QString& studentText, const QString& title, const QString& keyText, int& row)
{
    t.caption = title;
    t.addTitleLine(row, title);
    t.addTitleLine(row, QStringLiteral("Key File - ") + keyText);
    t.addTitleLine(row, studentText);
    // The clamp keeps the loops inside the 1-based head slots even when GridColumnCount is 0 or
    // larger than MaxReportColumns.
    const int n = std::clamp(t.GridColumnCount, 1, MaxReportColumns);
    bool anyHead = false;
    for (int i = 1; i <= n; ++i)
        anyHead = anyHead || !t.ColumnHeads[i].isEmpty();
    if (anyHead) {
        t.setRowHeight(row, 100);
        ++row;
        // Makes sure the head row and the spacer after it exist before their heights are set.
        t.setRowCount(row + 2);
        // Two and a half normal heights leave room for two-line heads such as "Correct\nData": a
        // row 240 high becomes 600.
        t.setRowHeight(row, qRound(t.rowHeight(row) * 2.5));
        for (int i = 1; i <= n; ++i) {
            t.setCellAlign(row, i - 1, t.ColumnAligns[i]);
            t.setCellBold(row, i - 1, true);
            t.setCellFontSize(row, i - 1, 10);
            t.setCellText(row, i - 1, t.ColumnHeads[i]);
        }
    }
    ++row;
    t.setRowHeight(row, 100);
}

void AddCheckerSectionRow(ReportTable& t, const QString& text, int n)
{
    // Font size 10; the rows it takes are described where it is declared.
    t.addSectionRow(text, n, 10);
}

void AddDetailRow(ReportTable& t, const QString& a, const QString& b, const QString& c)
{
    // CellTexts is filled in slots 1 to 3, and AddReportRow then writes them into the table as a
    // row.
    t.CellTexts[1] = trimBlanks(a);
    t.CellTexts[2] = trimBlanks(b);
    t.CellTexts[3] = trimBlanks(c);
    t.AddReportRow();
}

void layOutDetailReport(ReportTable& t)
{
    // The widths are set before InitReportGrid, and the heads and alignments after it.
    t.GridColumnCount = 3;
    t.ColumnWidths[1] = 40;
    t.ColumnWidths[2] = 25;
    t.ColumnWidths[3] = 25;
    t.InitReportGrid();
    t.ColumnHeads[1] = QStringLiteral("Field");
    t.ColumnHeads[2] = QStringLiteral("Correct\nData");
    t.ColumnHeads[3] = QStringLiteral("Student\nData");
    for (int i = 1; i <= 3; ++i)
        t.ColumnAligns[i] = AlignLeft;
}

namespace
{
// A title row that ends with a file's name: where it is printed over more
// lines than one, the file's own name (past its folders) begins a line.
void keepFileNameTogether(ReportTable& t, int row, const QString& fileName)
{
    // Every column of the row gets the same keep-end: the length of the name past its folders. If
    // strippedFolder leaves "ann.qz4", the keep-end is 7 characters.
    const int n = std::clamp(t.GridColumnCount, 1, MaxReportColumns);
    for (int c = 0; c < n; ++c)
        t.setCellKeepEnd(row, c, static_cast<int>(strippedFolder(fileName).size()));
}
} // namespace

void addStudentDetail(ReportTable& t, const StudentResult& result, const QString& answerKeyPath)
{
    const QString keyName = keyNameForHeading(answerKeyPath);
    // fileRow is the third title line, the one that holds studentText, which here is the file's
    // name.
    const int titleRow = t.RowCounter;
    const int fileRow = titleRow + 2;
    // A file not read has its file name in the title too, so both the title row and the file row
    // keep the name together. A graded file's title uses the student's name, so only the file row
    // does.
    if (!result.read) {
        AddCheckerHeading(
            t, result.fileName, QStringLiteral("Detail Report for ") + result.fileName, keyName, t.RowCounter);
        keepFileNameTogether(t, titleRow, result.fileName);
        keepFileNameTogether(t, fileRow, result.fileName);
        // Why the file was not graded, across the three columns as one message
        // (an access error names the student's file, not the key).
        const QString reason = checkerFileError(result.error, result.path).text;
        AddDetailRow(t, reason, reason, reason);
        // The three equal cells are merged into one message only when there is a reason; an empty
        // reason leaves three empty, unmerged cells.
        t.setRowMergeable(t.RowCounter, !reason.isEmpty());
    } else {
        AddCheckerHeading(
            t, result.fileName, QStringLiteral("Detail Report for ") + result.name, keyName, t.RowCounter);
        keepFileNameTogether(t, fileRow, result.fileName);
        // The counter steps back one before the checked rows and forward one after them, which
        // leaves one row between the last checked row and the totals.
        --t.RowCounter;
        for (const CheckRow& row : result.rows) {
            if (!row.heading.isEmpty())
                AddCheckerSectionRow(t, row.heading, 2);
            else
                AddDetailRow(t, row.cells[0], row.cells[1], row.cells[2]);
        }
        ++t.RowCounter;
        // Each total is a single text in the first column, with the other two columns left empty.
        AddDetailRow(t, QStringLiteral("Items Checked =") + numberText(qint64(result.itemsChecked)));
        AddDetailRow(t, QStringLiteral("Errors Found =") + numberText(qint64(result.errorsFound)));
        AddDetailRow(t,
            QStringLiteral("Percent Correct =")
                + formatAmountField(numberText(percentCorrect(result.itemsChecked, result.errorsFound)), 7));
        AddDetailRow(t, QStringLiteral("Extra Items =") + numberText(qint64(result.extraItems)));
        AddDetailRow(t, QStringLiteral("Missing Items =") + numberText(qint64(result.missingItems)));
        AddDetailRow(t, QStringLiteral("Minutes File was Open =") + numberText(qint64(result.minutes)));
    }
    // After the block, one row is skipped and the next row is grown into the table if needed (it
    // is never shrunk). That row carries the page-break mark, and the counter moves past it.
    ++t.RowCounter;
    t.setRowCount(std::max(t.rowCount(), t.RowCounter + 1));
    t.setRowTag(t.RowCounter, PageBreakMark);
    ++t.RowCounter;
}

ReportTable buildDetailReport(const std::vector<StudentResult>& results, const QString& answerKeyPath)
{
    ReportTable t;
    // Each student's heading replaces this caption with its own title, so the caption stays
    // "Detail Report" only when results is empty.
    t.caption = QStringLiteral("Detail Report");
    layOutDetailReport(t);
    for (const StudentResult& r : results)
        addStudentDetail(t, r, answerKeyPath);
    // When the last student's page-break mark is the table's last row, it is cleared so the print
    // does not end on an empty page. The last >= 0 test guards an empty table.
    const int last = t.rowCount() - 1;
    if (last >= 0 && t.rowTag(last) == PageBreakMark)
        t.setRowTag(last, 0);
    return t;
}

QString summaryNameCell(const QString& name, const QString& fileName, bool marked, int* keepEnd)
{
    // Example: name " Ann Lee ", file "ann.qz4", marked gives "Ann Lee (ann.qz4) *" with keepEnd
    // 12, the length of " (ann.qz4) *". With an empty name there is no leading blank, and the
    // whole cell "(ann.qz4) *" (11 characters) is kept together.
    const QString student = trimBlanks(name);
    QString file = u'(' + fileName + u')';
    if (marked)
        file += u' ' + QString::fromUtf16(MissingRecordsMark);
    const QString end = student.isEmpty() ? file : u' ' + file;
    if (keepEnd)
        *keepEnd = static_cast<int>(end.size());
    return student + end;
}

QString checkerDateText(const QDate& today)
{
    // Month and day take two digits each and the year four, with dashes between them.
    return today.toString(QStringLiteral("MM-dd-yyyy"));
}

void BuildSummaryReport(
    ReportTable& t, const std::vector<StudentResult>& results, const QString& answerKeyPath, const QDate& today)
{
    // Tags are cleared from row 1 on, so page-break marks left from a detail report in the same
    // table do not split the summary. Row 0's tag is left as it is.
    for (int r = 1; r < t.rowCount(); ++r)
        t.setRowTag(r, 0);
    t.GridColumnCount = 6;
    t.ColumnWidths[1] = 25;
    for (int i = 2; i <= 6; ++i)
        t.ColumnWidths[i] = 12;
    t.InitReportGrid();
    t.ReportTitle = QStringLiteral("Summary Report");
    t.ColumnHeads[1] = QStringLiteral("Student\nName");
    t.ColumnHeads[2] = QStringLiteral("Items\nChecked");
    t.ColumnHeads[3] = QStringLiteral("Errors\nFound");
    t.ColumnHeads[4] = QStringLiteral("Percent\nCorrect");
    t.ColumnHeads[5] = QStringLiteral("Extra\nItems");
    t.ColumnHeads[6] = QStringLiteral("Minutes\nFile Open");
    static constexpr int aligns[] = { AlignLeft, AlignCenter, AlignCenter, AlignRight, AlignCenter, AlignCenter };
    for (int i = 1; i <= 6; ++i)
        t.ColumnAligns[i] = aligns[i - 1];
    for (int i = 1; i <= 6; ++i)
        t.setColumnWidthTwips(i - 1, t.ColumnWidths[i] * 100);
    AddCheckerHeading(t, checkerDateText(today), t.ReportTitle, strippedFolder(answerKeyPath), t.RowCounter);
    bool marked = false;
    for (const StudentResult& r : results) {
        if (!r.read) {
            // A file not graded is named by its file name (its header may name
            // a student whose work was never compared) and says why, across
            // the figures' columns.
            const QString reason = checkerFileError(r.error, r.path).text;
            t.CellTexts[1] = r.fileName;
            for (int i = 2; i <= 6; ++i)
                t.CellTexts[i] = reason;
            t.AddReportRow();
            // The file's name is printed and copied whole, as a student's is.
            t.setCellKeepEnd(t.RowCounter, 0, static_cast<int>(r.fileName.size()));
            if (!reason.isEmpty()) {
                t.setRowMergeable(t.RowCounter, true);
                // Columns 2 to 6 (cells 1 to 5) are left-aligned so that the merged reason reads
                // from the left, not centred or right-aligned as the figures are.
                for (int c = 1; c <= 5; ++c)
                    t.setCellAlign(t.RowCounter, c, AlignLeft);
            }
            continue;
        }
        // Two students of one name are told apart by their files. Records of
        // the key that the file lacks are neither items nor errors: the name
        // of a student whose percent leaves them out is marked, and the
        // percent stays a number that a spreadsheet adds up.
        const bool lacking = r.missingItems > 0;
        // The note is added once when any graded student is marked.
        marked = marked || lacking;
        int keepEnd = 0;
        t.CellTexts[1] = summaryNameCell(r.name, r.fileName, lacking, &keepEnd);
        t.CellTexts[2] = QString::number(r.itemsChecked);
        t.CellTexts[3] = QString::number(r.errorsFound);
        // The percent is rounded with RoundMoney and then padded to a width of 6, so it lines up
        // under the right-aligned head.
        t.CellTexts[4] = formatAmountField(numberText(RoundMoney(percentCorrect(r.itemsChecked, r.errorsFound))), 6);
        t.CellTexts[5] = numberText(qint64(r.extraItems));
        t.CellTexts[6] = numberText(qint64(r.minutes));
        t.AddReportRow();
        t.setCellKeepEnd(t.RowCounter, 0, keepEnd);
    }
    if (marked) {
        // The increment leaves an empty row between the last student and the note.
        ++t.RowCounter;
        for (int i = 1; i <= 6; ++i)
            t.CellTexts[i] = QString::fromUtf16(MissingRecordsNote);
        t.AddReportRow();
        t.setRowMergeable(t.RowCounter, true);
        for (int c = 0; c < 6; ++c)
            t.setCellAlign(t.RowCounter, c, AlignLeft);
    }
    // The cursor is placed only once the table has at least 8 rows, so row 6 exists.
    if (t.rowCount() >= 8)
        t.setCursor(6, 1);
}

ReportTable buildCheckReport(const CheckRun& run, bool detailWanted, const QString& answerKeyPath, const QDate& today)
{
    if (detailWanted)
        return buildDetailReport(run.results, answerKeyPath);
    // The summary is built into a fresh table. AddCheckerHeading then sets the caption to
    // ReportTitle, which is the same text.
    ReportTable t;
    t.caption = QStringLiteral("Summary Report");
    BuildSummaryReport(t, run.results, answerKeyPath, today);
    return t;
}

} // namespace corvana::dorvel
