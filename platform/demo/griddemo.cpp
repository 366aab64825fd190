// The grid demonstration as a program: shows the window; given a path, puts a
// cell into edit mode, saves a picture of the window there and ends.
#include "platform/demo/GridDemo.h"
#include "platform/SpreadGrid.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    corvana::GridDemo demo;
    demo.show();
    demo.activateWindow();
    if (argc < 2)
        return app.exec();
    const QString path = QString::fromLocal8Bit(argv[1]);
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
