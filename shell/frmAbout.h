// The splash window: borderless, black, centred, showing the splash picture
// until a click, any key or the main window's next activation.
#pragma once

#include <QLabel>
#include <QWidget>

class QPushButton;

namespace corvana
{

class frmAbout : public QWidget
{
    Q_OBJECT
public:
    // picturePath: the splash picture beside the program.
    frmAbout(const QString& title, const QString& picturePath, QWidget* parent = nullptr);

signals:
    // Deactivated: the main window's workspace takes its usual colour (the
    // main window does the same when the registry reports it unloaded).
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLabel* m_picture;
    QPushButton* m_command1;
};

} // namespace corvana
