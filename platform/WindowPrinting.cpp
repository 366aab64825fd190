// Printing a window's image through Qt PrintSupport.
#include "platform/WindowPrinting.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace corvana
{

namespace
{
WindowPrinting*& installed()
{
    static WindowPrinting* printing = nullptr;
    return printing;
}
} // namespace

WindowPrinting& windowPrinting()
{
    static QtWindowPrinting qt;
    return installed() ? *installed() : qt;
}

WindowPrinting* installWindowPrinting(WindowPrinting* printing)
{
    WindowPrinting* previous = installed();
    installed() = printing;
    return previous;
}

bool printWindowWithDialog(QWidget* window, QWidget* dialogParent)
{
    std::unique_ptr<QPrinter> printer = windowPrinting().choosePrinter(dialogParent);
    return printer && windowPrinting().printWindowImage(window, *printer);
}

bool renderWindowImage(QWidget* window, QPrinter& printer)
{
    if (!window || window->width() <= 0 || window->height() <= 0)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The window's logical pixels are 1/96 inch on the screen; on the page it
    // keeps that size unless it is wider or taller than the page.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double natural = printer.resolution() / 96.0;
    const double fit = std::min(page.width() / window->width(), page.height() / window->height());
    const double scale = std::min(natural, fit);
    painter.translate((page.width() - window->width() * scale) / 2, 0);
    painter.scale(scale, scale);
    window->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return painter.end();
}

std::unique_ptr<QPrinter> QtWindowPrinting::choosePrinter(QWidget* parent)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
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

std::unique_ptr<QPrinter> RecordingWindowPrinting::choosePrinter(QWidget*)
{
    ++dialogsShown;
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
    return pdfPath.isEmpty() || renderWindowImage(window, printer);
}

} // namespace corvana
