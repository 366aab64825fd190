// The clipboard forms of a report.
#include "reports/ReportCopy.h"

#include <QDate>

#include <algorithm>
#include <array>

namespace corvana
{

using namespace Qt::StringLiterals;

namespace
{
const QString CrLf = u"\r\n"_s;

int copyColumnCount(const ReportTable& report)
{
    return std::clamp(report.GridColumnCount, 1, MaxReportColumns);
}

// Blanks only: other white space (a no-break space) is text.
QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

// An underline redrawn to a column of width characters: a blank, then the
// underline's character. The character is the first one that is not a blank,
// so an underline written right-justified keeps its dashes.
QString fittedUnderline(const QString& cell, int width)
{
    const QString trimmed = trimBlanks(cell);
    const QChar mark = trimmed.isEmpty() ? u'-' : trimmed.at(0);
    return u' ' + QString(std::max(0, width - 1), mark);
}

// A whole text the program or the user would read as a date: the program's
// own mm/dd/yy (any separator) and the usual long and short forms.
bool readsAsDate(const QString& text)
{
    const QString t = trimBlanks(text);
    if (t.isEmpty())
        return false;
    static const std::array<QString, 10> formats { u"M/d/yy"_s, u"M/d/yyyy"_s, u"M-d-yy"_s, u"M-d-yyyy"_s, u"M.d.yy"_s,
        u"M.d.yyyy"_s, u"MMMM d, yyyy"_s, u"MMM d, yyyy"_s, u"d MMMM yyyy"_s, u"yyyy-MM-dd"_s };
    return std::any_of(
        formats.begin(), formats.end(), [&t](const QString& format) { return QDate::fromString(t, format).isValid(); });
}

// A row of ordinary cells (tags other than 1 and 2) in which a cell holds a
// line feed: the column heads of a report whose heads have two lines.
bool isHeadRow(const ReportTable& report, int row, int columns)
{
    const int tag = report.rowTag(row);
    if (tag == RowTagSection || tag == RowTagTitle)
        return false;
    for (int c = 0; c < columns; ++c) {
        if (report.cellText(row, c).contains(u'\n'))
            return true;
    }
    return false;
}

// Splits a head row at each cell's first line feed: the parts before go to
// first, the parts after (or the whole cell without one) to second.
void splitHeadRow(const ReportTable& report, int row, int columns, std::array<QString, MaxReportColumns + 1>& first,
    std::array<QString, MaxReportColumns + 1>& second)
{
    for (int c = 0; c < columns; ++c) {
        const QString text = report.cellText(row, c);
        const qsizetype feed = text.indexOf(u'\n');
        if (feed >= 0) {
            first[c + 1] = text.left(feed);
            second[c + 1] = text.mid(feed + 1);
        } else {
            second[c + 1] = text;
        }
    }
}

bool anyNotBlank(const std::array<QString, MaxReportColumns + 1>& cells, int columns)
{
    for (int i = 1; i <= columns; ++i) {
        if (!trimBlanks(cells[i]).isEmpty())
            return true;
    }
    return false;
}

using Cells = std::array<QString, MaxReportColumns + 1>;

class TableWriter
{
public:
    explicit TableWriter(const ReportTable& report)
        : m_report(report)
        , m_columns(copyColumnCount(report))
    {
    }

    int columns() const { return m_columns; }

    // Each cell trimmed, an underline redrawn to its column, the cells joined
    // by tabs; the cells are emptied.
    void write(Cells& cells)
    {
        for (int i = 1; i <= m_columns; ++i) {
            QString cell = trimBlanks(cells[i]);
            if (isUnderlineCell(cell))
                cell = fittedUnderline(cell, m_report.ColumnWidths[i]);
            text += cell;
            if (i < m_columns)
                text += u'\t';
            cells[i].clear();
        }
        text += CrLf;
    }

    QString text;

private:
    const ReportTable& m_report;
    int m_columns;
};

class TextWriter
{
public:
    explicit TextWriter(const ReportTable& report)
        : m_report(report)
        , m_columns(copyColumnCount(report))
    {
    }

    int columns() const { return m_columns; }

    // Each cell cut or padded to its column; a section heading is never cut.
    void write(Cells& cells, bool sectionRow)
    {
        for (int i = 1; i <= m_columns; ++i) {
            QString cell = cells[i];
            const int width = std::max(0, m_report.ColumnWidths[i]);
            const int align = m_report.ColumnAligns[i];
            if (cell.size() > width && !sectionRow) {
                if (align == AlignLeft)
                    cell = cell.left(width);
                else if (align == AlignCenter || align == AlignRight)
                    cell = cell.right(width);
            }
            if (isUnderlineCell(cell)) {
                cell = fittedUnderline(cell, width);
            } else if (cell.size() < width) {
                const qsizetype missing = width - cell.size();
                if (align == AlignLeft) {
                    cell += QString(missing, u' ');
                } else if (align == AlignRight) {
                    cell.prepend(QString(missing, u' '));
                } else if (align == AlignCenter) {
                    // Alternately before and after, before first: an odd blank goes in front.
                    const qsizetype front = (missing + 1) / 2;
                    cell = QString(front, u' ') + cell + QString(missing - front, u' ');
                }
            }
            text += cell;
            cells[i].clear();
        }
        text += CrLf;
    }

    QString text;

private:
    const ReportTable& m_report;
    int m_columns;
};
} // namespace

bool isUnderlineCell(QStringView text)
{
    return text.contains(u"---") || text.contains(u"===");
}

ReportCopy CopyReportAsTable(const ReportTable& report, const QString& userName)
{
    TableWriter out(report);
    const int n = out.columns();
    Cells cells {};
    Cells first {};
    Cells second {};

    int widest = 1;
    for (int i = 2; i <= n; ++i) {
        if (report.ColumnWidths[i] > report.ColumnWidths[widest])
            widest = i;
    }
    cells[widest] = userName;
    out.write(cells);
    out.text += CrLf;

    for (int row = 0; row < 3; ++row) {
        const QString title = report.cellText(row, 1);
        cells[widest] = readsAsDate(title) ? u"As Of "_s + title : title;
        out.write(cells);
    }
    for (int row = 3; row < report.rowCount(); ++row) {
        const int tag = report.rowTag(row);
        if (tag == RowTagTitle || tag == RowTagSection) {
            cells[1] = trimBlanks(report.cellText(row, 0));
            out.write(cells);
        } else if (isHeadRow(report, row, n)) {
            splitHeadRow(report, row, n, first, second);
            if (anyNotBlank(first, n))
                out.write(first);
            first = {};
            out.write(second);
        } else {
            for (int c = 0; c < n; ++c)
                cells[c + 1] = report.cellText(row, c);
            out.write(cells);
        }
    }
    out.text += QChar(u'\0');
    return { out.text,
        u"The report has been placed on the clipboard.  You can now switch to a Windows spreadsheet program and "
        u"paste the report into your spreadsheet."_s };
}

ReportCopy CopyReportAsText(const ReportTable& report)
{
    TextWriter out(report);
    const int n = out.columns();
    Cells cells {};
    Cells first {};
    Cells second {};

    for (int row = 0; row < 3; ++row)
        out.text += report.cellText(row, 1) + CrLf;
    for (int row = 3; row < report.rowCount(); ++row) {
        const int tag = report.rowTag(row);
        if (tag == RowTagTitle) {
            out.text += report.cellText(row, 1) + CrLf;
        } else if (isHeadRow(report, row, n)) {
            splitHeadRow(report, row, n, first, second);
            if (anyNotBlank(first, n))
                out.write(first, false);
            first = {};
            for (int i = 1; i <= n; ++i)
                second[i] = trimBlanks(second[i]);
            out.write(second, false);
        } else if (tag == RowTagSection) {
            cells[1] = trimBlanks(report.cellText(row, 0));
            out.write(cells, true);
        } else {
            for (int c = 0; c < n; ++c)
                cells[c + 1] = report.cellText(row, c);
            out.write(cells, false);
        }
    }
    return { out.text,
        u"The report has been placed on the clipboard.  Set your word processor document to a fixed pitch font "
        u"before pasting the report to your word processor document."_s };
}

} // namespace corvana
