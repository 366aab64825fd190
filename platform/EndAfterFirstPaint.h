// For scripts and the start-up benchmark that start a program only to see it
// come up: when CORVANA_EXIT_WHEN_SHOWN is set, the program ends once its main
// window has been painted for the first time (not merely shown: under Qt 6 a
// quit asked for at the show ends the program before anything is drawn), and
// before whatever the program put off until after that paint. A message left
// waiting for an answer at that moment keeps the program up.
// Header only, on Qt alone, so that the bare window the start-up benchmark
// measures against ends in the very same way.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace corvana
{

class EndAfterFirstPaint : public QObject
{
public:
    // Watches window when the environment asks for it; otherwise does nothing.
    // It watches through the application, made after the window: it sees the
    // first paint before the window's own watchers do, so that the end comes
    // before whatever they put off until that paint.
    explicit EndAfterFirstPaint(QWidget* window)
        : m_window(window)
    {
        if (qEnvironmentVariableIsSet("CORVANA_EXIT_WHEN_SHOWN"))
            qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window itself or whatever covers it (a frame whose work area
        // fills it is not painted under its children).
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == m_window) {
            qApp->removeEventFilter(this);
            // Posted, so that it runs once this paint has been drawn and put
            // on the screen, and after whatever the start had posted before it.
            // What the program put off until after this paint (posted after
            // this) is not part of the start: it is dropped with the end, as
            // a quit alone would still let it run before the loop ends.
            QTimer::singleShot(0, qApp, [] {
                if (QApplication::activeModalWidget())
                    return;
                QCoreApplication::quit();
                QCoreApplication::removePostedEvents(nullptr, QEvent::MetaCall);
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace corvana
