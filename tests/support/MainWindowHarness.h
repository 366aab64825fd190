// The window tests' harness: the real main window over a company with every
// service faked, the commands a user gives, pictures of windows and a stand-in
// for a dialog that feeds the report options. The main window is made in one
// place here, so a change in how it is made touches no test.
#pragma once

#include "data/AppState.h"
#include "reports/ReportOptionSource.h"
#include "shell/MainForm.h"
#include "tests/support/FakeServices.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QListWidget;

namespace corvana::testing
{

// The main window as the program makes it, over the given company.
std::unique_ptr<MainForm> makeMainForm(AppState& state);

// The lines a list box shows, in its order.
QStringList listLines(const QListWidget* list);

// A dialog that stays loaded and hidden and whose boxes feed the report
// options: `write` fills in the options as its boxes stand.
class ReportOptionStub : public QWidget, public ReportOptionSource
{
public:
    explicit ReportOptionStub(std::function<void(ReportOptions&)> write);
    void readReportOptions(ReportOptions& options) const override;

private:
    std::function<void(ReportOptions&)> m_write;
};

// Base of a window test: install the fakes, put a company in m_state, make
// and show the main window; closeMainForm() in cleanup takes them down in
// the order they depend on each other.
class MainWindowHarness
{
protected:
    std::unique_ptr<fakes::FakeServices> m_services;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<MainForm> m_form;

    // Fresh fakes, installed before any window is made.
    fakes::FakeServices& installFakes();
    // The main window over m_state (or over a company owned elsewhere), not shown yet.
    MainForm& makeMainForm();
    MainForm& makeMainForm(AppState& state);
    // Shown at the size given (its own size without one) and painted, with the
    // splash window of its first activation up; false when it never came up.
    bool showMainForm(QSize size = {});
    // The about window closed and the main window the active window, as
    // after the user dismissed the splash.
    bool dismissSplash();
    // The main window with its windows, then the company, then the fakes.
    void closeMainForm();

    // The menu item triggered as the user's command (enabled first, as a
    // loaded company's menu would have it) and the window it opened, active.
    QWidget* openByCommand(const QString& item, const QString& window);
    template <class Window> Window* openByCommand(const QString& item, const QString& window)
    {
        return qobject_cast<Window*>(openByCommand(item, window));
    }

    // With CORVANA_SHOTS naming a folder, a numbered picture of the widget
    // (the main window without one) is saved there to be looked at.
    void shoot(const QString& name);
    void shoot(QWidget* widget, const QString& name);

    // Once the account pick dialog is up (the command that shows it waits in
    // its loop), the line given is chosen with OK, or Cancel for -1.
    void pickAccountLater(int line);

    // Loads a stand-in for the named dialog whose boxes feed the report options.
    ReportOptionStub* adoptReportOptions(const QString& window, std::function<void(ReportOptions&)> write);

private:
    int m_shots = 0;
};

} // namespace corvana::testing
