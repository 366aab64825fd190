// Printing a window's image, the way the check form, the printed documents
// and the graph window print what they show:
//   "choose a printer"             Qt's print dialog (a PDF file through its
//                                  print-to-file choice); the chosen printer,
//                                  or nothing when the user cancels;
//   "print this window's image"    the window as it stands, drawn onto the
//                                  printer at its size on the screen, shrunk
//                                  to fit the page (its texts stay texts in
//                                  a PDF).
// Windows call windowPrinting(); the program runs on the Qt implementation
// (the default), and tests install a RecordingWindowPrinting, which needs no
// printer and records each image printed.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace corvana
{

class WindowPrinting
{
public:
    virtual ~WindowPrinting() = default;
    // Shows the print dialog over parent; the chosen printer, or nullptr when
    // the dialog was cancelled or failed.
    virtual std::unique_ptr<QPrinter> choosePrinter(QWidget* parent) = 0;
    // Prints the window's image on the printer; false when nothing was printed.
    virtual bool printWindowImage(QWidget* window, QPrinter& printer) = 0;
    // Prints `pages` images of the window on the printer, one a page; before
    // each, showPage(page) (1 to pages) sets the window up for that page.
    // False when nothing was printed.
    virtual bool printWindowPages(
        QWidget* window, QPrinter& printer, int pages, const std::function<void(int)>& showPage);
};

// The printing in force; never null.
WindowPrinting& windowPrinting();
// Installs another (nullptr: back to the Qt one); answers the one it replaces.
WindowPrinting* installWindowPrinting(WindowPrinting* printing);

// How a window looks on paper (its header shown, its buttons hidden):
// printedLook(true) gives the window that look, printedLook(false) its look
// on the screen back.
using PrintedLook = std::function<void(bool)>;

// Chooses a printer and prints the window's image on it; false when the
// dialog was cancelled or printing failed. The window takes its printed look
// only once the printer is chosen, and only while it is drawn: the window on
// the screen never shows it, also while the print dialog is up.
bool printWindowWithDialog(QWidget* window, QWidget* dialogParent, const PrintedLook& printedLook = {});
// The same for a window that prints as several pages (printWindowPages).
bool printWindowPagesWithDialog(QWidget* window, QWidget* dialogParent, int pages,
    const std::function<void(int)>& showPage, const PrintedLook& printedLook = {});

// The drawing itself, without a dialog: the window's image onto the printer
// (a PDF printer for files, tests and benchmarks), centred at the top of the
// page at its size on the screen, shrunk to fit a page it is larger than.
// False when the printer cannot be painted on.
bool renderWindowImage(QWidget* window, QPrinter& printer);
// Several images of the window, one a page, as printWindowPages describes.
bool renderWindowPages(QWidget* window, QPrinter& printer, int pages, const std::function<void(int)>& showPage);

// The Qt print dialog and renderWindowImage.
class QtWindowPrinting : public WindowPrinting
{
public:
    std::unique_ptr<QPrinter> choosePrinter(QWidget* parent) override;
    bool printWindowImage(QWidget* window, QPrinter& printer) override;
};

// For tests: answers the dialog from `cancel`, records what would be printed
// and, when `pdfPath` is set, also prints it there for real.
class RecordingWindowPrinting : public WindowPrinting
{
public:
    RecordingWindowPrinting();
    ~RecordingWindowPrinting() override;
    RecordingWindowPrinting(const RecordingWindowPrinting&) = delete;
    RecordingWindowPrinting& operator=(const RecordingWindowPrinting&) = delete;

    bool cancel = false; // the print dialog is cancelled
    QString pdfPath; // a chosen printer writes this PDF file
    int dialogsShown = 0;
    // Runs while the dialog would be up, given the dialog's parent.
    std::function<void(QWidget*)> duringDialog;
    QList<QImage> printed; // each window image printed, as it was on the screen

    std::unique_ptr<QPrinter> choosePrinter(QWidget* parent) override;
    bool printWindowImage(QWidget* window, QPrinter& printer) override;
    bool printWindowPages(
        QWidget* window, QPrinter& printer, int pages, const std::function<void(int)>& showPage) override;

private:
    WindowPrinting* m_previous = nullptr;
};

} // namespace corvana
