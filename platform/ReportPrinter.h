// The print facility of the reports: a document drawn on a QPrinter (a
// printer, or a PDF file) by operations named by their role. A paragraph
// on a line of its own at a horizontal position, text written at the current
// position with CR LF line breaks, and a table of fixed column widths and
// alignments; pages break by themselves, and each new page calls onNewPage
// first (the page header). Positions and widths are in twips from the left
// edge of the page's printable area.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;

namespace corvana
{

class ReportPrinter
{
public:
    // A table column: 1 left, 4 centre, 7 right (any other: left), and its width.
    struct Column {
        int align = 1;
        int twips = 0;
    };

    explicit ReportPrinter(QPrinter& printer);
    ~ReportPrinter();
    ReportPrinter(const ReportPrinter&) = delete;
    ReportPrinter& operator=(const ReportPrinter&) = delete;

    // Called as each page begins, the first one included (page counts from 1).
    std::function<void(ReportPrinter&, int page)> onNewPage;

    void setFont(const QString& family, double points, bool bold, bool italic);
    void setFontSize(double points);
    double fontSize() const { return m_points; }

    // Starts the document (and its first page); false when the printer
    // cannot be painted on.
    bool startDoc();
    // Ends the document; false when it could not be finished.
    bool endDoc();
    bool hasError() const { return m_error; }
    int pageCount() const { return m_page; }

    // The printed width of a text in the current font, in twips.
    double measureTwips(const QString& text) const;
    // Where the next paragraph starts, in twips.
    void setCurrentX(double twips) { m_x = twips; }
    // A text on a line of its own at the current horizontal position, which
    // then goes back to the left edge. An empty text is an empty line.
    void paragraph(const QString& text);
    // Text at the current position; "\r\n" starts a new line.
    void writeText(const QString& text);
    // A table, one row a line.
    void table(const std::vector<Column>& columns, const std::vector<QStringList>& rows);

private:
    double lineHeight() const;
    void ensureRoom(double height);
    void beginPage();
    double toDevice(double twips) const;

    QPrinter& m_printer;
    QPainter* m_painter = nullptr;
    QFont m_font;
    // The current font's metrics on the printer, made again when the font changes.
    std::optional<QFontMetricsF> m_metrics;
    double m_points = 12;
    double m_x = 0; // twips
    double m_y = 0; // device units from the top of the printable area
    int m_page = 0;
    bool m_error = false;
    bool m_inHeader = false;
};

} // namespace corvana
