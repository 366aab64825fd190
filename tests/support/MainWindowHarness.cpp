// The window tests' harness: the main window, its fakes and its commands.
#include "tests/support/MainWindowHarness.h"

#include "core/Names.h"
#include "journal/CoaList.h"
#include "shell/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace corvana::testing
{

// Tests get the main window only through this function, so a change in how MainForm is built is
// made here once.
std::unique_ptr<MainForm> makeMainForm(AppState& state)
{
    return std::make_unique<MainForm>(state);
}

// Rows are read from 0 to count() - 1, so an empty list box gives an empty list.
QStringList listLines(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

ReportOptionStub::ReportOptionStub(std::function<void(ReportOptions&)> write)
    : m_write(std::move(write))
{
}

void ReportOptionStub::readReportOptions(ReportOptions& options) const
{
    // With no `write` given, the options keep whatever the caller had already put in them.
    if (m_write)
        m_write(options);
}

fakes::FakeServices& MainWindowHarness::installFakes()
{
    // The old fakes go first: they put back the services they replaced.
    m_services.reset();
    m_services = std::make_unique<fakes::FakeServices>();
    return *m_services;
}

MainForm& MainWindowHarness::makeMainForm()
{
    return makeMainForm(*m_state);
}

MainForm& MainWindowHarness::makeMainForm(AppState& state)
{
    // The old window and the windows it opened are destroyed before the new one is built, so two
    // main forms never exist at once.
    m_form.reset();
    m_form = testing::makeMainForm(state);
    return *m_form;
}

bool MainWindowHarness::showMainForm(QSize size)
{
    // Without a prior makeMainForm() nothing is shown and the answer is false.
    if (!m_form)
        return false;
    // The default QSize is invalid, so a call without a size keeps the window's own size.
    if (size.isValid())
        m_form->resize(size);
    m_form->show();
    if (!QTest::qWaitForWindowExposed(m_form.get()))
        return false;
    // Exposed is painted: what waited for that paint (the splash window of an
    // activation that came first) comes up now, before the test goes on.
    QCoreApplication::sendPostedEvents();
    return true;
}

bool MainWindowHarness::dismissSplash()
{
    if (!m_form)
        return false;
    // The about window is closed by its registry name, and the main window is then made active
    // both for the application and for the window system.
    m_form->registry().close(windows::frmAbout);
    QApplication::setActiveWindow(m_form.get());
    m_form->activateWindow();
    return QTest::qWaitForWindowActive(m_form.get());
}

void MainWindowHarness::closeMainForm()
{
    m_form.reset();
    m_state.reset();
    m_services.reset();
}

QWidget* MainWindowHarness::openByCommand(const QString& item, const QString& window)
{
    if (!m_form)
        return nullptr;
    // A disabled QAction ignores trigger(), so the item is enabled first, as a loaded company
    // would have it.
    m_form->setControlEnabled(item, true);
    QAction* action = m_form->action(item);
    if (!action)
        return nullptr;
    action->trigger();
    // The window is looked up by its registry name after the command ran; the result is null when
    // the command opened nothing under that name.
    QWidget* opened = m_form->registry().find(window);
    if (opened) {
        QApplication::setActiveWindow(m_form.get());
        opened->activateWindow();
    }
    return opened;
}

void MainWindowHarness::shoot(const QString& name)
{
    shoot(m_form.get(), name);
}

void MainWindowHarness::shoot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("CORVANA_SHOTS");
    if (folder.isEmpty() || !widget)
        return;
    // Pending events are handled first so the picture shows the widget as it was last laid out and
    // painted.
    QCoreApplication::processEvents();
    // The counter is kept across the harness and padded to two digits, so the pictures sort in the
    // order they were taken; the third shot named "ledger" in folder "/tmp/s" is saved as
    // "/tmp/s/03-ledger.png".
    const QString file = QStringLiteral("%1/%2-%3.png").arg(folder).arg(++m_shots, 2, 10, QChar(u'0')).arg(name);
    if (!widget->grab().save(file))
        qWarning("could not save the picture %s", qPrintable(file));
}

void MainWindowHarness::pickAccountLater(int line)
{
    // A zero-delay timer fires on the next turn of the event loop, which is the dialog's own loop
    // once it is showing; using m_form as the context drops the call if the form is destroyed
    // first.
    QTimer::singleShot(0, m_form.get(), [this, line] {
        auto* pick = qobject_cast<CoaList*>(m_form->registry().find(windows::CoaList));
        // Inside the lambda a failing QVERIFY only records the failure and returns from the
        // lambda.
        QVERIFY(pick);
        // Every negative line cancels, not only -1.
        if (line < 0) {
            pick->ui().cmdCancelCoa->click();
            return;
        }
        // The row is set before OK is clicked, so the dialog reads that choice.
        pick->ui().lstCoa->setCurrentRow(line);
        pick->ui().cmdOkCoa->click();
    });
}

ReportOptionStub* MainWindowHarness::adoptReportOptions(
    const QString& window, std::function<void(ReportOptions&)> write)
{
    auto* stub = new ReportOptionStub(std::move(write));
    // m_form is dereferenced without a check, so the main window must already be made.
    m_form->registry().adopt(window, stub, WindowKind::TopLevel);
    return stub;
}

} // namespace corvana::testing
