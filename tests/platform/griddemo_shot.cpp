// Shows the grid demonstration window, puts a cell into edit mode and saves a
// picture of the window to the path given (default /tmp/griddemo.png).
#include "platform/GridDemo.h"
#include "platform/SpreadGrid.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/griddemo.png");
    corvana::GridDemo demo;
    demo.show();
    demo.activateWindow();
    int status = 0;
    QTimer::singleShot(300, &demo, [&] {
        demo.grid()->setFocus();
        demo.grid()->setActiveCell(corvana::GridDemo::Debit, 6);
        QTimer::singleShot(300, &demo, [&] {
            if (!demo.grab().save(path))
                status = 1;
            app.quit();
        });
    });
    app.exec();
    return status;
}
