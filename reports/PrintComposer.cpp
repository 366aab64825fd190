// The printed form of a report.
#include "reports/PrintComposer.h"

#include "reports/ReportCopy.h"

#include <algorithm>
#include <cmath>

namespace corvana
{

using namespace Qt::StringLiterals;

namespace
{
// A column whose alignment is not one of the three gives a null character, and
// composePrintDocument then uses the previous column's alignment.
QChar alignCharacter(int align)
{
    switch (align) {
    case AlignLeft:
        return u'<';
    case AlignCenter:
        return u'^';
    case AlignRight:
        return u'>';
    default:
        return QChar();
    }
}

// "Courier 10cpi" becomes "COURIER 10CPI", so it counts as fixed pitch.
bool isFixedPitchPrinterFont(const QString& name)
{
    const QString upper = name.toUpper();
    return upper.contains(u"CPI") || upper.contains(u"PITCH");
}

// An underline of one character fitted to a printed column of characters
// characters: by characters for a fixed-pitch printer font (two short of the
// column), otherwise by measure (two characters fewer than the first run that
// reaches 160 twips short of the column's edge).
QString fitPrintUnderline(QChar mark, int characters, bool fixedPitch, const PrintMeasure& measure)
{
    // For 10 characters the limit is 10 × 120 − 160 = 1040 twips, and "most" is 10 × 4 + 4 = 44
    // characters.
    const double limit = double(characters) * PrintTwipsPerCharacter - 160;
    // A measure that never grows must not hold printing up: a column can take
    // no more than a few underline characters per character of width.
    const qsizetype most = std::max(2, characters * 4 + 4);
    // Each pass adds a mark before testing. A fixed-pitch column of 10 gets 8 marks; a measured
    // run that reaches the limit at 9 marks returns 7.
    QString line(1, mark);
    for (;;) {
        line += mark;
        if (fixedPitch) {
            if (line.size() >= characters - 2)
                return line;
        } else if (measure(line) >= limit) {
            line.chop(2);
            return line;
        }
        if (line.size() >= most)
            return line;
    }
}

// Removes only space characters at both ends; newlines and other whitespace stay.
QString trimPrintBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

// Cells "A" and "5" add "A|5|;" to the body, and the cell list becomes a row.
void addPrintRow(PrintBlock& block, const QStringList& cells)
{
    for (const QString& cell : cells)
        block.body += cell + u'|';
    block.body += u';';
    block.rows.push_back(cells);
}
} // namespace

// Floor division: a negative remainder is moved into range so that rest is always from 0 up to
// below Scale. 12.5 gives 12 and 13.5 gives 14; -1.5 becomes whole -2 with rest one half and stays
// -2, since -2 is even.
int roundPointsToEven(const Money& points)
{
    const int64_t raw = points.raw();
    int64_t whole = raw / Money::Scale;
    int64_t rest = raw % Money::Scale;
    if (rest < 0) {
        rest += Money::Scale;
        --whole;
    }
    if (rest * 2 > Money::Scale || (rest * 2 == Money::Scale && whole % 2 != 0))
        ++whole;
    return static_cast<int>(whole);
}

// A size that fromDouble can't take gives 12 points. A chosen size of 9 gives title lines of 13.5,
// which rounds to the even 14, and section headings of 10.8, cut down to 10.
PrintSizes printSizes(double chosenPoints)
{
    PrintSizes sizes;
    sizes.plain = Money::fromDouble(chosenPoints).value_or(Money::fromUnits(12));
    sizes.heading = roundPointsToEven(sizes.plain.times(Money::fromRaw(15000)));
    sizes.section = static_cast<int>(sizes.plain.times(Money::fromRaw(12000)).raw() / Money::Scale);
    return sizes;
}

PrintDocument composePrintDocument(const ReportTable& report, const PrintFont& font, const PrintMeasure& measure)
{
    PrintDocument doc;
    doc.font = font;
    doc.sizes = printSizes(font.size);
    // Clamped so that a zero or oversized column count still indexes within the column arrays.
    const int n = std::clamp(report.GridColumnCount, 1, MaxReportColumns);

    QChar previous;
    int previousAlign = 0;
    std::vector<QChar> marks;
    for (int i = 1; i <= n; ++i) {
        PrintColumn column;
        QChar mark = alignCharacter(report.ColumnAligns[i]);
        column.align = report.ColumnAligns[i];
        // A column with no known alignment takes the previous column's mark and alignment; for the
        // first column that is a null mark and alignment 0, so the format omits its mark.
        if (mark.isNull()) {
            mark = previous;
            column.align = previousAlign;
        }
        // A 12-character column is 12 × 120 = 1440 twips.
        column.twips = report.ColumnWidths[i] * PrintTwipsPerCharacter;
        doc.columns.push_back(column);
        marks.push_back(mark);
        previous = mark;
        previousAlign = column.align;
    }
    // A figure the print font draws wider than its right-aligned column
    // widens the column to hold it and a character's room before it (more
    // than the gap the print keeps there): the print cuts a text at its
    // column's edges.
    for (int row = 3; row < report.rowCount(); ++row) {
        if (report.rowTag(row) == RowTagSection || report.rowTag(row) == RowTagTitle)
            continue;
        // A 1440-twip right-aligned column whose figure measures 1500 twips widens to 1500 + 120 =
        // 1620.
        for (int k = 0; k < n; ++k) {
            PrintColumn& column = doc.columns[static_cast<std::size_t>(k)];
            const QString cell = trimPrintBlanks(report.cellText(row, k));
            if (column.align != AlignRight || !isFigureText(cell))
                continue;
            column.twips = std::max(column.twips, static_cast<int>(std::ceil(measure(cell))) + PrintTwipsPerCharacter);
        }
    }
    // Alignment mark, width and "|" for each column, for example "<1440|>1800|".
    for (std::size_t i = 0; i < doc.columns.size(); ++i) {
        if (!marks[i].isNull())
            doc.format += marks[i];
        doc.format += QString::number(doc.columns[i].twips) + u'|';
    }

    // Block 0 collects nothing; the first block takes the report's three title lines.
    doc.blocks.resize(2);
    doc.blocks[1].titles = { report.cellText(0, 1), report.cellText(1, 1), report.cellText(2, 1) };
    size_t block = 0;
    int titleLine = 1;
    // Moves to the next block, growing the list when needed.
    auto advance = [&doc, &block] {
        ++block;
        if (doc.blocks.size() <= block)
            doc.blocks.resize(block + 1);
    };
    const bool fixedPitch = isFixedPitchPrinterFont(font.name);

    for (int row = 3; row < report.rowCount(); ++row) {
        const int tag = report.rowTag(row);
        // Each section row opens a new block titled by its first cell.
        if (tag == RowTagSection) {
            advance();
            doc.blocks[block].section = report.cellText(row, 0);
            continue;
        }
        if (tag == RowTagTitle) {
            if (titleLine == 1)
                advance();
            QStringList& titles = doc.blocks[block].titles;
            while (titles.size() < titleLine)
                titles.append(QString());
            titles[titleLine - 1] = report.cellText(row, 0);
            ++titleLine;
            continue;
        }
        titleLine = 1;
        QStringList cells;
        bool twoLines = false;
        for (int k = 0; k < n; ++k) {
            QString cell = report.cellText(row, k);
            if (isUnderlineCell(cell))
                cell = fitPrintUnderline(trimPrintBlanks(cell).at(0), report.ColumnWidths[k + 1], fixedPitch, measure);
            if (cell.contains(u'\n'))
                twoLines = true;
            cells.append(trimPrintBlanks(cell));
        }
        // Rows before any section or title row go into block 1, beside the report's own titles.
        if (block == 0)
            advance();
        if (twoLines) {
            // Column heads of two lines print as two rows made from the heads
            // themselves; the second row opens a block of its own.
            QStringList upper;
            QStringList lower;
            for (int i = 1; i <= n; ++i) {
                const QString& head = report.ColumnHeads[i];
                const qsizetype feed = head.indexOf(u'\n');
                upper.append(feed >= 0 ? head.left(feed) : head);
                lower.append(feed >= 0 ? head.mid(feed + 1) : QString());
            }
            // The heads' first lines stay in the current block; the second lines go into the next
            // block.
            addPrintRow(doc.blocks[block], upper);
            advance();
            cells = lower;
        }
        addPrintRow(doc.blocks[block], cells);
        // The row is added before the check, so a block can pass the limit by one row.
        if (doc.blocks[block].body.size() > PrintBlockCharacters)
            advance();
    }
    // Drops the unused block 0, so the report's title block comes first.
    doc.blocks.erase(doc.blocks.begin());
    for (PrintBlock& b : doc.blocks) {
        // Blocks whose titles will print get at least three lines, with missing lines empty.
        if (!b.titles.isEmpty() && !b.titles.first().isEmpty()) {
            while (b.titles.size() < 3)
                b.titles.append(QString());
        }
    }
    return doc;
}

// A font line, a sizes line, then for each block its titles (only when the first is not empty),
// its section, its format and its rows.
QString PrintDocument::toText() const
{
    QString out;
    out += u"font "_s + font.name + u' ' + sizes.plain.toPlainString() + (font.bold ? u" bold"_s : QString())
        + (font.italic ? u" italic"_s : QString()) + u'\n';
    out += u"sizes plain "_s + sizes.plain.toPlainString() + u" heading "_s + QString::number(sizes.heading)
        + u" section "_s + QString::number(sizes.section) + u'\n';
    int number = 0;
    for (const PrintBlock& block : blocks) {
        out += u"block "_s + QString::number(++number) + u'\n';
        if (!block.titles.isEmpty() && !block.titles.first().isEmpty()) {
            for (const QString& title : block.titles)
                out += u"  title \""_s + title + u"\"\n"_s;
        }
        if (!block.section.isEmpty())
            out += u"  section \""_s + block.section + u"\"\n"_s;
        out += u"  table "_s + format + u";\n"_s;
        for (const QStringList& row : block.rows)
            out += u"    "_s + row.join(u'|') + u"|;\n"_s;
    }
    return out;
}

QStringList printPageHeader(const QDate& today, const QString& userName, const QString& problemName, int page)
{
    // A page number of 0 or more gets an extra blank, giving "Page  1"; a negative number gives
    // "Page -1".
    return { today.toString(u"MM-dd-yyyy"_s), userName.trimmed() + u'/' + problemName,
        u"Page "_s + (page >= 0 ? u" "_s : QString()) + QString::number(page) };
}

} // namespace corvana
