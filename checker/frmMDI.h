// The checker's main window: a frame over which every other window of the
// checker opens, centred. Its first activation reads the command line and
// chooses the start: the opening window (a normal start), the empty frame,
// or the check of one student's file against one key.
#pragma once

#include <QMainWindow>

#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace corvana::dorvel
{

struct CheckerRunState;
class frmPrint;
class frmabout;

class frmMDI : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMDI(CheckerRunState& run, QWidget* parent = nullptr);

    // Start-up: the program folder (never ending with a separator) becomes
    // the current folder; the caption is set.
    void Form_Load(const QString& programFolder);
    // The first activation; later ones do nothing.
    void Form_Activate();

    // What Continue of the opening window leads to (the password and the
    // File Selection Wizard); nothing when unset.
    void setNormalStart(std::function<void(frmMDI&)> start) { m_normalStart = std::move(start); }

    // Shows a window as a child of the frame, centred in it.
    QMdiSubWindow* showChild(QWidget* window);
    // Opens the report window, which runs the check; the command-line start
    // hides its Back and Help buttons.
    frmPrint* showReportWindow(bool fromCommandLine);

    QMdiArea* area() const { return m_area; }
    frmabout* aboutWindow() const;
    frmPrint* reportWindow() const;
    CheckerRunState& runState() { return m_run; }
    // Centres the active child window in the frame.
    void centreActiveChild();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CheckerRunState& m_run;
    QMdiArea* m_area = nullptr;
    bool m_activated = false;
    std::function<void(frmMDI&)> m_normalStart;
};

} // namespace corvana::dorvel
