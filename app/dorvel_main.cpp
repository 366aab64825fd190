// dorvel: the solution checker. Grades students' data files against an answer key.
#include "platform/QtServices.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    corvana::QtServices services;
    QMainWindow window;
    window.setObjectName(QStringLiteral("dorvelMain"));
    window.setWindowTitle(QStringLiteral("Dorvel Solution Checker"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
