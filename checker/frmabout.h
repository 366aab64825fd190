// The checker's opening window: Continue (or a click anywhere on it) goes on
// to the normal start, Exit ends the program.
#pragma once

#include "platform/ChildWindow.h"

#include <functional>

class QLabel;
class QPushButton;

namespace corvana::dorvel
{

class frmabout : public ChildWindow
{
    Q_OBJECT
public:
    struct Controls {
        QPushButton* cmdGo = nullptr; // "&Continue"
        QPushButton* cmdDone = nullptr; // "&Exit"
        QLabel* lblAbout = nullptr;
        QLabel* Image1 = nullptr;
        QLabel* Image2 = nullptr;
    };

    // goOn: what Continue does once the window has been unloaded.
    explicit frmabout(std::function<void()> goOn, QWidget* parent = nullptr);
    const Controls& ui() const { return m_ui; }

public slots:
    void cmdGo_Click();
    void cmdDone_Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Controls m_ui;
    std::function<void()> m_goOn;
    bool m_gone = false;
};

} // namespace corvana::dorvel
