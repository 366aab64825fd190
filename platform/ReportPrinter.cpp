// Drawing reports on a QPrinter.
#include "platform/ReportPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace corvana
{

namespace
{
// At 1440 twips to the inch this gap is one twenty-fourth of an inch, turned into device pixels by
// toDevice wherever it is used.
constexpr double CellGapTwips = 60;
} // namespace

// Measuring with the default font against the printer lets measureTwips and lineHeight work before
// any setFont call.
ReportPrinter::ReportPrinter(QPrinter& printer)
    : m_printer(printer)
{
    m_metrics.emplace(m_font, &m_printer);
}

// The painter exists only after startDoc; an active one is ended before it is deleted.
ReportPrinter::~ReportPrinter()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
    delete m_painter;
}

// The whole font is replaced; the size goes through setFontSize so the metrics and any open
// painter follow it.
void ReportPrinter::setFont(const QString& family, double points, bool bold, bool italic)
{
    m_font = QFont(family);
    m_font.setBold(bold);
    m_font.setItalic(italic);
    setFontSize(points);
}

void ReportPrinter::setFontSize(double points)
{
    // A size of zero or below falls back to 12 points.
    m_points = points > 0 ? points : 12;
    m_font.setPointSizeF(m_points);
    m_metrics.emplace(m_font, &m_printer);
    if (m_painter)
        m_painter->setFont(m_font);
}

double ReportPrinter::toDevice(double twips) const
{
    // For example, 1440 twips on a 600 dpi printer give 600 device pixels.
    return twips * m_printer.resolution() / 1440.0;
}

bool ReportPrinter::startDoc()
{
    m_page = 0;
    m_error = false;
    m_painter = new QPainter;
    // A failed begin leaves the error set and no page begun, so endDoc will then return false.
    if (!m_painter->begin(&m_printer)) {
        m_error = true;
        return false;
    }
    m_painter->setFont(m_font);
    beginPage();
    return true;
}

bool ReportPrinter::endDoc()
{
    // A document never started, or whose begin failed, reports failure.
    if (!m_painter || !m_painter->isActive())
        return false;
    if (!m_painter->end())
        m_error = true;
    // Any failed page break during the document also makes this false.
    return !m_error;
}

double ReportPrinter::measureTwips(const QString& text) const
{
    // Converts back from device pixels: an advance of 300 pixels at 600 dpi is 720 twips.
    return m_metrics->horizontalAdvance(text) * 1440.0 / m_printer.resolution();
}

double ReportPrinter::lineHeight() const
{
    return m_metrics->lineSpacing();
}

void ReportPrinter::beginPage()
{
    // The first page already exists once the painter begins, so only later pages ask the printer
    // for a new one.
    if (m_page > 0 && !m_printer.newPage())
        m_error = true;
    ++m_page;
    m_y = 0;
    m_x = 0;
    // The flag stops a heading drawn by the callback from starting pages of its own, and
    // ensureRoom skips page breaks while it is set.
    if (onNewPage && !m_inHeader) {
        m_inHeader = true;
        onNewPage(*this, m_page);
        m_inHeader = false;
    }
}

void ReportPrinter::ensureRoom(double height)
{
    // The vertical position is kept in device pixels, as is this height, while the horizontal one
    // is in twips.
    const double pageHeight = m_printer.pageLayout().paintRectPixels(m_printer.resolution()).height();
    // A page that holds nothing yet takes the line whatever its height.
    if (m_y > 0 && m_y + height > pageHeight && !m_inHeader)
        beginPage();
}

void ReportPrinter::paragraph(const QString& text)
{
    if (!m_painter || !m_painter->isActive())
        return;
    const double height = lineHeight();
    ensureRoom(height);
    m_painter->drawText(QPointF(toDevice(m_x), m_y + m_metrics->ascent()), text);
    m_y += height;
    m_x = 0;
}

void ReportPrinter::writeText(const QString& text)
{
    // Only CR LF pairs break lines: a lone LF stays in the text, and "a\r\n" prints one line.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The part after the last line break stays on the current line.
        if (i == lines.size() - 1 && lines[i].isEmpty())
            break;
        paragraph(lines[i]);
    }
}

void ReportPrinter::table(const std::vector<Column>& columns, const std::vector<QStringList>& rows)
{
    if (!m_painter || !m_painter->isActive())
        return;
    for (const QStringList& row : rows) {
        const double height = lineHeight();
        ensureRoom(height);
        double left = 0;
        for (size_t c = 0; c < columns.size(); ++c) {
            const double width = toDevice(columns[c].twips);
            const QString text = static_cast<qsizetype>(c) < row.size() ? row[static_cast<qsizetype>(c)] : QString();
            if (!text.isEmpty()) {
                // Right-aligned text keeps a small gap before the next column's text.
                const double room = columns[c].align == 7 ? width - toDevice(CellGapTwips) : width;
                const double advance = m_metrics->horizontalAdvance(text);
                double x = left;
                // Alignment 4 centres and 7 right-aligns; any other value leaves the text at the
                // column's left edge.
                if (columns[c].align == 4)
                    x += (room - advance) / 2;
                else if (columns[c].align == 7)
                    x += room - advance;
                const QPointF baseline(x, m_y + m_metrics->ascent());
                if (advance <= room) {
                    m_painter->drawText(baseline, text);
                } else {
                    // A text wider than its column is cut at the column's edges.
                    m_painter->save();
                    m_painter->setClipRect(QRectF(left, m_y, room, height));
                    m_painter->drawText(baseline, text);
                    m_painter->restore();
                }
            }
            left += width;
        }
        m_y += height;
    }
}

} // namespace corvana
