// Leaving a main window's menu bar by keys. Escape that closes one of its
// menus gives the keys back to the control the user was in at once (an
// Escape pressed straight after it, the second of the usual pair, is taken
// as the menu bar's too), and whenever the menu bar hands the keys back the
// text box it took them from has its text and selection as they were, so
// that typing still replaces a selected text rather than adding to it.
// Keys taken from no control go back to the window, not left with the bar,
// and while the bar holds the keys its current item shows as chosen.
#pragma once

#include "platform/CaretPlace.h"

#include <QObject>
#include <QPointer>

class QLineEdit;
class QMenuBar;
class QWidget;

namespace corvana
{

class MenuBarKeys : public QObject
{
    Q_OBJECT
public:
    // Watches the menu bar's menus and the focus, for as long as the bar lives.
    static MenuBarKeys* install(QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MenuBarKeys(QMenuBar* bar);
    // Closes a menu of the bar and hands the keys back.
    void leaveMenu(QWidget* menu);
    void remember(QWidget* widget);
    void focusChanged(QWidget* old, QWidget* now);

    QMenuBar* m_bar;
    // The text box the menu bar took the keys from, as it was then.
    struct Kept {
        QPointer<QWidget> widget; // the focus widget (a text box, or a combo box with one)
        QString text;
        CaretPlace place;
    } m_kept;
    bool m_swallowEscape = false;
};

} // namespace corvana
