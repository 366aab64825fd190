// The yardstick of the start-up benchmark: a bare Qt main window that links
// the same Qt libraries as corvana, shown, activated and ended the same way
// (offscreen, after its first paint).
#include "platform/EndAfterFirstPaint.h"

#include <QApplication>
#include <QChart>
#include <QMainWindow>
#include <QPrintDialog>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    // Kept referenced so that the printing and chart libraries load as they do for corvana.
    const void* volatile printing = &QPrintDialog::staticMetaObject;
    const void* volatile charts = &QChart::staticMetaObject;
    (void)printing;
    (void)charts;
    int result = 0;
    {
        QMainWindow window;
        window.resize(1000, 700);
        const corvana::EndAfterFirstPaint endAfterFirstPaint(&window);
        window.show();
        window.activateWindow();
        result = app.exec();
    }
    return result;
}
