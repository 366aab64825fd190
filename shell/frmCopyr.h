// The about-text window: the about text read at start-up, on blue, with the
// last line telling when the program was last modified when the text leaves
// that line blank. Close and any click hide it; it stays loaded.
#pragma once

#include "platform/ChildWindow.h"

#include <QList>

class QLabel;
class QPushButton;

namespace corvana
{

struct RunState;

class frmCopyr : public DialogWindow
{
    Q_OBJECT
public:
    struct Controls {
        QList<QLabel*> lblLine; // lines 0 to 18 of the about text; line 0 is never shown
        QPushButton* Command1 = nullptr; // Close
    };

    explicit frmCopyr(RunState& run, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }
    // The text of line i (0 to 18) as shown.
    QString lineText(int i) const;

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillLines();

    RunState& m_run;
    Controls m_ui;
};

// The 19 about-text lines of a file: a line that cannot be read leaves the
// text last read in place, so a short file repeats its last line and a
// missing file gives 19 empty lines.
QStringList readAboutLines(const QString& path);

} // namespace corvana
