// The main window: an MDI frame that holds the work windows.
#pragma once

#include "data/AppState.h"

#include <QMainWindow>

class QMdiArea;

namespace corvana {

class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(AppState& state, QWidget* parent = nullptr);
    QMdiArea* mdiArea() const { return m_mdi; }

private:
    AppState& m_state;
    QMdiArea* m_mdi;
};

} // namespace corvana
