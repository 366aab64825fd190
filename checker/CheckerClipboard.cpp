// The clipboard texts of a report.
#include "checker/CheckerClipboard.h"

#include "checker/TextColumns.h"
#include "data/FixedText.h"

#include <QDate>

namespace corvana::dorvel
{

namespace
{

const QString LineBreak = QStringLiteral("\r\n");

bool isUnderlineCell(const QString& text)
{
    return text.contains(u"---") || text.contains(u"===");
}

QString underlineOf(const QString& text, int width)
{
    return u' ' + QString(std::max(0, width - 1), text.isEmpty() ? QChar(u' ') : text.at(0));
}

bool readsAsDate(const QString& text)
{
    const QString t = trimBlanks(text);
    for (const char* format : { "MM-dd-yyyy", "M-d-yyyy", "MM/dd/yyyy", "M/d/yyyy", "MM/dd/yy", "M/d/yy" }) {
        if (QDate::fromString(t, QString::fromLatin1(format)).isValid())
            return true;
    }
    return false;
}

bool isHeadRow(const ReportTable& t, int row, int columns)
{
    for (int c = 0; c < columns; ++c) {
        if (t.cellText(row, c).contains(u'\n'))
            return true;
    }
    return false;
}

int columnsOf(const ReportTable& t)
{
    return std::clamp(t.GridColumnCount, 1, MaxReportColumns);
}

class SpreadsheetWriter
{
public:
    explicit SpreadsheetWriter(const ReportTable& t)
        : t(t)
        , n(columnsOf(t))
        , cells(static_cast<size_t>(n))
    {
    }

    void write()
    {
        QString line;
        for (int i = 0; i < n; ++i) {
            QString cell = trimBlanks(cells[static_cast<size_t>(i)]);
            if (isUnderlineCell(cell))
                cell = underlineOf(cell, t.ColumnWidths[static_cast<size_t>(i + 1)]);
            line += cell + u'\t';
            cells[static_cast<size_t>(i)].clear();
        }
        line.chop(1);
        text += line + LineBreak;
    }

    const ReportTable& t;
    int n;
    std::vector<QString> cells;
    QString text;
};

// The cells of a head row: the first lines and the second lines.
void splitHeads(
    const ReportTable& t, int row, int n, bool trimWhole, std::vector<QString>& first, std::vector<QString>& second)
{
    for (int c = 0; c < n; ++c) {
        const QString cell = t.cellText(row, c);
        const qsizetype lf = cell.indexOf(u'\n');
        if (lf >= 0) {
            first[static_cast<size_t>(c)] = cell.left(lf);
            second[static_cast<size_t>(c)] = cell.mid(lf + 1);
        } else {
            second[static_cast<size_t>(c)] = trimWhole ? trimBlanks(cell) : cell;
        }
    }
}

// A cell as the grid shows it: one that a merged run from its left covers is empty.
QString shownCell(const ReportTable& t, int row, int column)
{
    if (t.rowMergeable(row) && t.mergedSpan(row, column) == 0)
        return QString();
    return t.cellText(row, column);
}

bool anyNotBlank(const std::vector<QString>& cells)
{
    return std::any_of(cells.begin(), cells.end(), [](const QString& c) { return !trimBlanks(c).isEmpty(); });
}

} // namespace

QString reportAsSpreadsheetText(const ReportTable& t, const QString& userName)
{
    SpreadsheetWriter w(t);
    const int n = w.n;
    int widest = 0;
    for (int i = 1; i < n; ++i) {
        if (t.ColumnWidths[static_cast<size_t>(i + 1)] > t.ColumnWidths[static_cast<size_t>(widest + 1)])
            widest = i;
    }
    w.cells[static_cast<size_t>(widest)] = userName;
    w.write();
    w.text += LineBreak;
    for (int row = 0; row <= 2 && row < t.rowCount(); ++row) {
        QString title = t.cellText(row, 1);
        if (readsAsDate(title))
            title = QStringLiteral("As Of ") + title;
        w.cells[static_cast<size_t>(widest)] = title;
        w.write();
    }
    for (int row = 3; row < t.rowCount(); ++row) {
        const int tag = t.rowTag(row);
        if (tag == RowTagTitle || tag == RowTagSection) {
            w.cells[0] = trimBlanks(t.cellText(row, 0));
            w.write();
        } else if (isHeadRow(t, row, n)) {
            std::vector<QString> first(static_cast<size_t>(n)), second(static_cast<size_t>(n));
            splitHeads(t, row, n, false, first, second);
            if (anyNotBlank(first)) {
                w.cells = first;
                w.write();
            }
            w.cells = second;
            w.write();
        } else {
            for (int c = 0; c < n; ++c)
                w.cells[static_cast<size_t>(c)] = shownCell(t, row, c);
            w.write();
        }
    }
    return w.text + QChar(u'\0');
}

namespace
{

// Widths count the columns a fixed-width font gives each character (a
// wide letter two, a combining mark none), so that the figures of a row
// whose name holds such letters stand under those of the other rows.

// Blanks added by the column's alignment until the text is width columns wide.
QString padded(QString cell, int width, int align)
{
    bool front = true;
    for (int columns = displayColumns(cell); columns < width; ++columns) {
        if (align == AlignLeft)
            cell += u' ';
        else if (align == AlignRight)
            cell.prepend(u' ');
        else if (align == AlignCenter) {
            if (front)
                cell.prepend(u' ');
            else
                cell += u' ';
            front = !front;
        } else
            break;
    }
    return cell;
}

QString fittedCell(QString cell, int width, int align, bool cut)
{
    if (cut && displayColumns(cell) > width) {
        if (align == AlignLeft)
            cell = leftColumns(cell, width);
        else if (align == AlignCenter || align == AlignRight)
            cell = rightColumns(cell, width);
    }
    if (isUnderlineCell(cell))
        return underlineOf(cell, width);
    return padded(cell, width, align);
}

// row >= 0: a merged run of that row is one cell, as wide as the columns it
// covers, and a cell with a kept end (a student's name and file) is never
// cut: where it does not fit its column it goes on over further lines of the
// row, blank in the other columns, so that every figure stays on the row's
// first line, in its column.
QString textLine(const ReportTable& t, const std::vector<QString>& cells, bool cut, int row = -1)
{
    std::vector<QStringList> columns; // the lines of each cell written, each as wide as its cell
    std::vector<int> widths;
    qsizetype lineCount = 1;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int span = row >= 0 && t.rowMergeable(row) ? t.mergedSpan(row, static_cast<int>(i)) : 1;
        if (span == 0)
            continue;
        int width = 0;
        for (size_t k = i; k < cells.size() && k < i + static_cast<size_t>(span); ++k)
            width += t.ColumnWidths[k + 1];
        const int align = t.ColumnAligns[i + 1];
        const int keepEnd = row >= 0 ? t.cellKeepEnd(row, static_cast<int>(i)) : 0;
        QStringList lines;
        if (span > 1) {
            // A merged run holds a message, not a figure: it is written whole.
            lines << fittedCell(cells[i], width, AlignLeft, false);
        } else if (keepEnd > 0) {
            for (const QString& line :
                wrappedCellLines(cells[i], keepEnd, [width](const QString& s) { return displayColumns(s) <= width; }))
                lines << padded(line, width, align);
        } else {
            lines << fittedCell(cells[i], width, align, cut);
        }
        lineCount = std::max(lineCount, lines.size());
        columns.push_back(lines);
        widths.push_back(width);
    }
    QString text;
    for (qsizetype n = 0; n < lineCount; ++n) {
        for (size_t c = 0; c < columns.size(); ++c)
            text += n < columns[c].size() ? columns[c].at(n) : QString(widths[c], u' ');
        text += LineBreak;
    }
    return text;
}

} // namespace

QString reportAsWordProcessorText(const ReportTable& t)
{
    const int n = columnsOf(t);
    QString text;
    for (int row = 0; row <= 2 && row < t.rowCount(); ++row)
        text += t.cellText(row, 1) + LineBreak;
    for (int row = 3; row < t.rowCount(); ++row) {
        const int tag = t.rowTag(row);
        std::vector<QString> cells(static_cast<size_t>(n));
        if (tag == RowTagTitle) {
            text += t.cellText(row, 1) + LineBreak;
        } else if (isHeadRow(t, row, n)) {
            std::vector<QString> first(static_cast<size_t>(n)), second(static_cast<size_t>(n));
            splitHeads(t, row, n, true, first, second);
            if (anyNotBlank(first))
                text += textLine(t, first, true);
            for (QString& c : second)
                c = trimBlanks(c);
            text += textLine(t, second, true);
        } else if (tag == RowTagSection) {
            cells[0] = trimBlanks(t.cellText(row, 0));
            text += textLine(t, cells, false);
        } else {
            for (int c = 0; c < n; ++c)
                cells[static_cast<size_t>(c)] = shownCell(t, row, c);
            text += textLine(t, cells, true, row);
        }
    }
    return text;
}

} // namespace corvana::dorvel
