// The checker's print composer.
#include "checker/CheckerPrint.h"

#include "checker/CheckerReport.h"
#include "data/FixedText.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace corvana::dorvel
{

namespace
{

constexpr int TwipsPerInch = 1440;
constexpr int LineTwips = 10500; // the width title rows are centred on
constexpr int BaseSize = 12;
constexpr int TitleSize = 18;

struct Column {
    char align = '<';
    int twips = 0;
};

std::vector<Column> tableColumns(const ReportTable& t)
{
    std::vector<Column> columns;
    const int n = std::clamp(t.GridColumnCount, 1, MaxReportColumns);
    char previous = 0;
    for (int i = 1; i <= n; ++i) {
        char align = previous;
        switch (t.ColumnAligns[static_cast<size_t>(i)]) {
        case AlignLeft:
            align = '<';
            break;
        case AlignCenter:
            align = '^';
            break;
        case AlignRight:
            align = '>';
            break;
        default:
            break;
        }
        previous = align;
        columns.push_back(Column { align, t.ColumnWidths[static_cast<size_t>(i)] * 120 });
    }
    return columns;
}

class PageComposer
{
public:
    PageComposer(QPrinter& printer, QPainter& painter, const QString& problemName, const QDate& today)
        : printer(printer)
        , p(painter)
        , problemName(problemName)
        , today(today)
    {
        const QRect page = painter.viewport();
        dpi = printer.resolution();
        pageHeight = page.height();
        left = std::max(0, (page.width() - twips(LineTwips)) / 2);
        // A page narrower than the line keeps the heading and titles inside it.
        lineWidth = std::min(twips(LineTwips), page.width() - left);
        bottom = pageHeight - twips(720);
    }

    int twips(int t) const { return static_cast<int>(static_cast<qint64>(t) * dpi / TwipsPerInch); }

    void setSize(int points)
    {
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSize(points);
        p.setFont(font);
    }

    // A text in the current font broken into lines no wider than the line,
    // never cut: a long problem name or file path goes on over more lines.
    QStringList fittedLines(const QString& text, int keepEnd) const
    {
        const QFontMetrics fm = p.fontMetrics();
        const int width = lineWidth;
        return wrappedCellLines(
            text, keepEnd, [&fm, width](const QString& s) { return fm.horizontalAdvance(s) <= width; });
    }

    void startPage()
    {
        if (pages > 0)
            printer.newPage();
        ++pages;
        y = twips(720);
        setSize(BaseSize);
        const int line = p.fontMetrics().lineSpacing();
        for (const QString& text :
            { checkerDateText(today), problemName, QStringLiteral("Page ") + u' ' + QString::number(pages) }) {
            for (const QString& part : fittedLines(text, 0)) {
                p.drawText(left, y + p.fontMetrics().ascent(), part);
                y += line;
            }
        }
        y += line; // the empty line
        headingBottom = y;
    }

    // Starts a new page where height does not fit below what the page holds,
    // unless nothing stands below the page heading yet.
    void ensureRoom(int height)
    {
        if (pages == 0 || (y + height > bottom && y > headingBottom))
            startPage();
    }

    // keepEnd: the characters at the end (a file's own name) that begin a
    // line of their own where the title does not fit on one line.
    void title(const QString& text, int keepEnd)
    {
        setSize(TitleSize);
        const QStringList lines = fittedLines(text, keepEnd);
        const int line = p.fontMetrics().lineSpacing();
        ensureRoom(line * static_cast<int>(lines.size()));
        setSize(TitleSize);
        for (const QString& part : lines) {
            const int width = p.fontMetrics().horizontalAdvance(part);
            p.drawText(left + (lineWidth - width) / 2, y + p.fontMetrics().ascent(), part);
            y += line;
        }
    }

    void section(const QString& text)
    {
        setSize(BaseSize);
        const int line = p.fontMetrics().lineSpacing();
        ensureRoom(line);
        setSize(BaseSize);
        p.drawText(left, y + p.fontMetrics().ascent(), text);
        y += line;
    }

    // One cell as it prints in w pixels: the text and how it is laid out.
    struct PrintedCell {
        QString text;
        int flags = 0;
    };
    PrintedCell printedCell(const QString& text, Qt::Alignment align, int w, int span, int keepEnd) const
    {
        const int flags = static_cast<int>(align | Qt::AlignTop);
        // A merged run holds a message: it wraps within its columns rather than being cut.
        if (span > 1)
            return { text, flags | Qt::TextWordWrap };
        if (keepEnd <= 0)
            return { text, flags };
        // A cell with a kept end (a student's name and file) is never cut:
        // where it does not fit its column it goes on over further lines of
        // its row, the file's part beginning a line of its own.
        const QFontMetrics fm = p.fontMetrics();
        const QStringList lines
            = wrappedCellLines(text, keepEnd, [&fm, w](const QString& s) { return fm.horizontalAdvance(s) <= w; });
        return { lines.join(u'\n'), flags };
    }

    // spans[i]: how many columns cell i covers (0: covered by a cell on its left).
    void tableRow(const std::vector<Column>& columns, const std::vector<QString>& cells, const std::vector<int>& spans,
        const std::vector<int>& keepEnds)
    {
        setSize(BaseSize);
        std::vector<PrintedCell> printed(columns.size());
        std::vector<int> widths(columns.size());
        int height = p.fontMetrics().lineSpacing();
        for (size_t i = 0; i < columns.size() && i < cells.size(); ++i) {
            if (spans[i] == 0)
                continue;
            for (size_t k = i; k < columns.size() && k < i + static_cast<size_t>(spans[i]); ++k)
                widths[i] += twips(columns[k].twips);
            const Qt::Alignment h = columns[i].align == '^' ? Qt::AlignHCenter
                : columns[i].align == '>'                   ? Qt::AlignRight
                                                            : Qt::AlignLeft;
            printed[i] = printedCell(cells[i], h, widths[i], spans[i], keepEnds[i]);
            const int lines = static_cast<int>(printed[i].text.count(u'\n')) + 1;
            height = std::max(height, lines * p.fontMetrics().lineSpacing());
            if (printed[i].flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere))
                height = std::max(height,
                    p.fontMetrics()
                        .boundingRect(QRect(0, 0, widths[i], 1 << 20), printed[i].flags, printed[i].text)
                        .height());
        }
        ensureRoom(height);
        setSize(BaseSize);
        int x = left;
        for (size_t i = 0; i < columns.size() && i < cells.size(); ++i) {
            if (spans[i] == 0)
                continue;
            p.drawText(QRect(x, y, widths[i], height), printed[i].flags, printed[i].text);
            x += widths[i];
        }
        y += height;
    }

    QPrinter& printer;
    QPainter& p;
    QString problemName;
    QDate today;
    int dpi = 72;
    int pageHeight = 0;
    int left = 0;
    int lineWidth = 0;
    int bottom = 0;
    int headingBottom = 0; // where the page heading ends on the page being printed
    int y = 0;
    int pages = 0;
};

} // namespace

QString checkerTableFormat(const ReportTable& table)
{
    QString format;
    for (const Column& c : tableColumns(table)) {
        if (c.align)
            format += QChar(c.align);
        format += QString::number(c.twips) + u'|';
    }
    return format;
}

bool printCheckerReport(const ReportTable& t, QPrinter& printer, const QString& problemName, const QDate& today)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PageComposer page(printer, painter, problemName, today);
    const std::vector<Column> columns = tableColumns(t);
    page.startPage();
    for (int row = 0; row < t.rowCount(); ++row) {
        const int mark = t.rowTag(row);
        if (mark == PageBreakMark) {
            page.startPage();
        } else if (mark == RowTagTitle) {
            page.title(t.cellText(row, 1), t.cellKeepEnd(row, 1));
        } else if (mark == RowTagSection) {
            page.section(t.cellText(row, 1));
        } else {
            std::vector<QString> cells;
            std::vector<int> spans;
            std::vector<int> keepEnds;
            for (size_t c = 0; c < columns.size(); ++c) {
                cells.push_back(trimBlanks(t.cellText(row, static_cast<int>(c))));
                // A merged run prints once, across the columns it covers.
                spans.push_back(t.rowMergeable(row) ? t.mergedSpan(row, static_cast<int>(c)) : 1);
                keepEnds.push_back(t.cellKeepEnd(row, static_cast<int>(c)));
            }
            page.tableRow(columns, cells, spans, keepEnds);
        }
    }
    return painter.end();
}

} // namespace corvana::dorvel
