// Printing a window's image through Qt PrintSupport.
#include "platform/WindowPrinting.h"

#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

namespace corvana
{

namespace
{
// Null until a printing is installed; windowPrinting() and installWindowPrinting() share it as a
// function-local static, so it exists before any caller uses it.
WindowPrinting*& installed()
{
    static WindowPrinting* printing = nullptr;
    return printing;
}
} // namespace

WindowPrinting& windowPrinting()
{
    static QtWindowPrinting qt;
    // Answers the installed printing when there is one; otherwise a QtWindowPrinting made on first
    // use and kept for the program's life.
    return installed() ? *installed() : qt;
}

WindowPrinting* installWindowPrinting(WindowPrinting* printing)
{
    // Answers the printing it replaces so the caller can put it back; installing null returns to
    // the Qt printing. RecordingWindowPrinting does this in its constructor and destructor, so
    // nested recorders restore in reverse order.
    WindowPrinting* previous = installed();
    installed() = printing;
    return previous;
}

namespace
{
// The window in its printed look for as long as it is drawn on the printer;
// no event is handled meanwhile, so the screen never shows that look.
bool inPrintedLook(const PrintedLook& printedLook, const std::function<bool()>& draw)
{
    // The look is switched on and off only when a printedLook was given; draw runs either way.
    if (printedLook)
        printedLook(true);
    const bool printed = draw();
    if (printedLook)
        printedLook(false);
    return printed;
}
} // namespace

bool printWindowWithDialog(QWidget* window, QWidget* dialogParent, const PrintedLook& printedLook)
{
    std::unique_ptr<QPrinter> printer = windowPrinting().choosePrinter(dialogParent);
    // No printer means the dialog was not accepted: nothing is drawn and the answer is false.
    if (!printer)
        return false;
    return inPrintedLook(printedLook, [&] { return windowPrinting().printWindowImage(window, *printer); });
}

bool printWindowPagesWithDialog(QWidget* window, QWidget* dialogParent, int pages,
    const std::function<void(int)>& showPage, const PrintedLook& printedLook)
{
    std::unique_ptr<QPrinter> printer = windowPrinting().choosePrinter(dialogParent);
    if (!printer)
        return false;
    return inPrintedLook(
        printedLook, [&] { return windowPrinting().printWindowPages(window, *printer, pages, showPage); });
}

bool WindowPrinting::printWindowPages(
    QWidget* window, QPrinter& printer, int pages, const std::function<void(int)>& showPage)
{
    // The base class draws straight onto the chosen printer.
    return renderWindowPages(window, printer, pages, showPage);
}

namespace
{
// Draws the window's image at the painter's top of page.
void drawWindowImage(QWidget* window, QPainter& painter, QPrinter& printer)
{
    // Drawn through a picture: a widget rendered straight onto a printer comes
    // out as one bitmap, a picture keeps its texts and lines.
    QPicture picture;
    {
        QPainter recorder(&picture);
        window->render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    // The picture plays at the window's size on the screen; a window larger
    // than the page is shrunk to fit it.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Printer pixels per picture pixel: for example, a 1200 dpi printer over a 96 dpi picture
    // gives 12.5, so a 400-pixel-wide window becomes 5000 printer pixels wide.
    const double natural = double(printer.resolution()) / picture.logicalDpiX();
    const double width = window->width() * natural;
    const double height = window->height() * natural;
    // Never enlarged. A 5000-pixel-wide window on a 4000-pixel-wide page gives 0.8, and the
    // translate below then centres it horizontally: (4000 - 4000) / 2 = 0. On a 9000-pixel-wide
    // page the factor stays 1 and the offset is 2000.
    const double shrink = std::min({ 1.0, page.width() / width, page.height() / height });
    painter.save();
    painter.translate((page.width() - width * shrink) / 2, 0);
    painter.scale(shrink, shrink);
    painter.drawPicture(0, 0, picture);
    painter.restore();
}
} // namespace

bool renderWindowImage(QWidget* window, QPrinter& printer)
{
    return renderWindowPages(window, printer, 1, {});
}

bool renderWindowPages(QWidget* window, QPrinter& printer, int pages, const std::function<void(int)>& showPage)
{
    // An empty window or no pages answers false before the painter begins, so no printer output is
    // started.
    if (!window || window->width() <= 0 || window->height() <= 0 || pages < 1)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int page = 1; page <= pages; ++page) {
        // Every page after the first needs a new sheet; if that fails, the painter is ended before
        // answering false.
        if (page > 1 && !printer.newPage()) {
            painter.end();
            return false;
        }
        // Pages are numbered from 1, and the window is switched to a page before its image is
        // drawn.
        if (showPage)
            showPage(page);
        drawWindowImage(window, painter, printer);
    }
    return painter.end();
}

std::unique_ptr<QPrinter> QtWindowPrinting::choosePrinter(QWidget* parent)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    // The dialog also offers printing to a file.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

bool QtWindowPrinting::printWindowImage(QWidget* window, QPrinter& printer)
{
    return renderWindowImage(window, printer);
}

RecordingWindowPrinting::RecordingWindowPrinting()
    : m_previous(installWindowPrinting(this))
{
}

RecordingWindowPrinting::~RecordingWindowPrinting()
{
    installWindowPrinting(m_previous);
}

std::unique_ptr<QPrinter> RecordingWindowPrinting::choosePrinter(QWidget* parent)
{
    // The dialogs are counted, and duringDialog runs where a real dialog would be open; cancel
    // makes the call answer null, like a dialog that was not accepted.
    ++dialogsShown;
    if (duringDialog)
        duringDialog(parent);
    if (cancel)
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdfPath);
    return printer;
}

bool RecordingWindowPrinting::printWindowImage(QWidget* window, QPrinter& printer)
{
    if (!window)
        return false;
    printed.append(window->grab().toImage());
    // The screen image is always recorded. With no pdfPath nothing is drawn on the printer and the
    // answer is true.
    return pdfPath.isEmpty() || renderWindowImage(window, printer);
}

bool RecordingWindowPrinting::printWindowPages(
    QWidget* window, QPrinter& printer, int pages, const std::function<void(int)>& showPage)
{
    if (!window || pages < 1)
        return false;
    for (int page = 1; page <= pages; ++page) {
        if (showPage)
            showPage(page);
        printed.append(window->grab().toImage());
    }
    // With a pdfPath set, renderWindowPages calls showPage again for each page as it draws.
    return pdfPath.isEmpty() || renderWindowPages(window, printer, pages, showPage);
}

} // namespace corvana
