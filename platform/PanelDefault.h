// A panel that a window shows over its own controls (a copy frame) and whose
// OK is the button Enter presses while it shows; once it hides, the window's
// own default button is back.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace corvana
{

class PanelDefault : public QObject
{
public:
    // setDefault makes a button the window's default (the one Enter presses).
    PanelDefault(QWidget* window, QWidget* panel, QPushButton* panelButton, QPushButton* windowButton,
        std::function<void(QPushButton*)> setDefault)
        : QObject(panel)
        , m_window(window)
        , m_panel(panel)
        , m_panelButton(panelButton)
        , m_windowButton(windowButton)
        , m_setDefault(std::move(setDefault))
    {
        panel->installEventFilter(this);
        // A panel hidden while its window is not shown sends no event: the
        // window's showing settles it.
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((watched == m_panel || watched == m_window)
            && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            follow();
        return false;
    }

private:
    void follow()
    {
        if (!m_panel || !m_window || !m_panelButton || !m_windowButton)
            return;
        const bool panelShown = m_panel->isVisibleTo(m_window);
        m_windowButton->setDefault(!panelShown);
        m_panelButton->setDefault(panelShown);
        m_setDefault(panelShown ? m_panelButton : m_windowButton);
    }

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_panel;
    QPointer<QPushButton> m_panelButton;
    QPointer<QPushButton> m_windowButton;
    std::function<void(QPushButton*)> m_setDefault;
};

} // namespace corvana
