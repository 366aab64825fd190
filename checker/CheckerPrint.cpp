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
        bottom = pageHeight - twips(720);
    }

    int twips(int t) const { return static_cast<int>(static_cast<qint64>(t) * dpi / TwipsPerInch); }

    void setSize(int points)
    {
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSize(points);
        p.setFont(font);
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
            p.drawText(left, y + p.fontMetrics().ascent(), text);
            y += line;
        }
        y += line; // the empty line
    }

    void ensureRoom(int height)
    {
        if (pages == 0 || (y + height > bottom && y > headingBottom()))
            startPage();
    }

    int headingBottom() const { return twips(720) + 4 * QFontMetrics(p.font()).lineSpacing(); }

    void title(const QString& text)
    {
        setSize(TitleSize);
        const int line = p.fontMetrics().lineSpacing();
        ensureRoom(line);
        setSize(TitleSize);
        const int width = p.fontMetrics().horizontalAdvance(text);
        p.drawText(left + twips(LineTwips / 2) - width / 2, y + p.fontMetrics().ascent(), text);
        y += line;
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

    // spans[i]: how many columns cell i covers (0: covered by a cell on its left).
    void tableRow(const std::vector<Column>& columns, const std::vector<QString>& cells, const std::vector<int>& spans)
    {
        setSize(BaseSize);
        int lines = 1;
        for (const QString& c : cells)
            lines = std::max<int>(lines, static_cast<int>(c.count(u'\n')) + 1);
        const int line = p.fontMetrics().lineSpacing();
        ensureRoom(line * lines);
        setSize(BaseSize);
        int x = left;
        for (size_t i = 0; i < columns.size() && i < cells.size(); ++i) {
            if (spans[i] == 0)
                continue;
            int w = 0;
            for (size_t k = i; k < columns.size() && k < i + static_cast<size_t>(spans[i]); ++k)
                w += twips(columns[k].twips);
            const Qt::Alignment h = columns[i].align == '^' ? Qt::AlignHCenter
                : columns[i].align == '>'                   ? Qt::AlignRight
                                                            : Qt::AlignLeft;
            p.drawText(QRect(x, y, w, line * lines), static_cast<int>(h | Qt::AlignTop), cells[i]);
            x += w;
        }
        y += line * lines;
    }

    QPrinter& printer;
    QPainter& p;
    QString problemName;
    QDate today;
    int dpi = 72;
    int pageHeight = 0;
    int left = 0;
    int bottom = 0;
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
            page.title(t.cellText(row, 1));
        } else if (mark == RowTagSection) {
            page.section(t.cellText(row, 1));
        } else {
            std::vector<QString> cells;
            std::vector<int> spans;
            for (size_t c = 0; c < columns.size(); ++c) {
                cells.push_back(trimBlanks(t.cellText(row, static_cast<int>(c))));
                // A merged run prints once, across the columns it covers.
                spans.push_back(t.rowMergeable(row) ? t.mergedSpan(row, static_cast<int>(c)) : 1);
            }
            page.tableRow(columns, cells, spans);
        }
    }
    return painter.end();
}

} // namespace corvana::dorvel
