// The splash window: borderless, black, centred, showing the splash picture
// until a click, any key or the main window's next activation.
#pragma once

#include "platform/ChildWindow.h"

class QLabel;
class QPushButton;

namespace corvana
{

class frmAbout : public ChildWindow
{
    Q_OBJECT
public:
    struct Controls {
        QLabel* Image1 = nullptr;
        // Outside the visible area, default and cancel at once, so that Enter
        // and Escape close the window too.
        QPushButton* Command1 = nullptr;
    };

    // picturePath: the splash picture beside the program.
    frmAbout(const QString& title, const QString& picturePath, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }

signals:
    // Deactivated: the main window's workspace takes its usual colour (the
    // main window does the same when the registry reports it unloaded).
    void released();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Closes the splash once no menu is open any more.
    void closeOnceMenuIsDone();

    // How often a key's closing looks again for the menu to be closed.
    static constexpr int MenuWatchMs = 20;
    // The design size in twips: the picture's.
    static constexpr int DesignWidth = 9200;
    static constexpr int DesignHeight = 5490;

    Controls m_ui;
    // Decoded when the window is first shown: start-up loads the window
    // hidden, and a run that never shows it never pays for the picture.
    QString m_picturePath;
};

} // namespace corvana
