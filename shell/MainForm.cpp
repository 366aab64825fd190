// The main window.
#include "shell/MainForm.h"

#include <QMdiArea>

namespace corvana {

MainForm::MainForm(AppState& state, QWidget* parent) : QMainWindow(parent), m_state(state), m_mdi(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MainForm"));
    setCentralWidget(m_mdi);
    setWindowTitle(m_state.run.AppTitle);
    resize(1000, 700);
}

} // namespace corvana
