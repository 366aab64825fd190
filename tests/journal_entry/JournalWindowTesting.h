// The Journal Entries window in a main window with fake services, for the
// window tests: keys and clicks as the user gives them, modal dialogs
// answered as they come up, books stored straight into the journal, and
// pictures saved when CORVANA_SHOTS names a folder.
#pragma once

#include "JournalTestCompany.h"
#include "core/Names.h"
#include "data/Lookups.h"
#include "journal/frmTrans.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "shell/MainForm.h"
#include "shell/WindowRegistry.h"
#include "tests/support/MainWindowHarness.h"

#include <QApplication>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace corvana::testing
{

// Runs `act` on the next modal dialog once it is up (the test goes on into exec()).
inline void whenModal(std::function<void(QWidget*)> act)
{
    // The window is acted on once it is the active window, as a user meets
    // it (on a loaded machine it is shown a while before it is activated and
    // given its focus), or after about two seconds whatever it is. A step that
    // failed leaves the window open: it is then closed so that the test ends
    // with its failure instead of waiting for the test's time limit.
    auto* timer = new QTimer;
    timer->setInterval(20);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, ticks] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || (QApplication::activeWindow() != modal && ++*ticks < 100))
            return;
        timer->stop();
        timer->deleteLater();
        const QPointer<QWidget> shown(modal);
        act(modal);
        if (QTest::currentTestFailed() && shown && shown->isVisible())
            shown->close();
    });
    timer->start();
}

// A key to the widget with the focus, and what it set off.
inline void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    QApplication::processEvents();
}

inline void type(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

inline int64_t units(Money m)
{
    return m.raw() / Money::Scale;
}

class JournalWindowFixture : public QObject, protected MainWindowHarness
{
protected:
    CompanyData& company() { return m_state->company; }
    RunState& run() { return m_state->run; }

    // The main window shown and active, the splash window gone.
    void openMainForm()
    {
        installFakes();
        m_state = makeAppState();
        m_state->run.AppTitle = QStringLiteral("Corvana");
        makeMainForm();
        QVERIFY(showMainForm());
        QVERIFY(dismissSplash());
    }

    // The main window over that company instead, 1100 by 800, shown and
    // active, the splash window gone; false when it could not be.
    bool openMainFormOver(std::unique_ptr<AppState> state)
    {
        closeMainForm();
        installFakes();
        m_state = std::move(state);
        m_state->run.AppTitle = QStringLiteral("Corvana");
        makeMainForm();
        m_form->resize(1100, 800);
        return showMainForm() && dismissSplash();
    }

    int store(int code, const QString& date, const QString& reference, QList<EntryLineInput> lines)
    {
        const int number = storeEntry(company(), run(), code, date, reference, std::move(lines));
        if (number == 0)
            qWarning("entry not stored");
        return number;
    }
    static EntryLineInput dr(const QString& account, int64_t amount, const QString& name = {})
    {
        return debitLine(account, amount, name);
    }
    static EntryLineInput cr(const QString& account, int64_t amount, const QString& name = {})
    {
        return creditLine(account, amount, name);
    }

    // Twelve posted entries of two lines on the general journal: the second
    // row of each has its date and reference locked, and the new entry
    // starts below the rows the grid first shows.
    void makeTwelveEntries()
    {
        makeCompany(company(), run(), CompanyKind::Service);
        store(JournalOpeningBalance, QStringLiteral("06/01/08"), QStringLiteral("OB"),
            { dr(QStringLiteral("1100"), 5000), cr(QStringLiteral("3100"), 5000) });
        for (int k = 1; k <= 11; ++k)
            store(JournalGeneral, QStringLiteral("06/%1/08").arg(k + 1, 2, 10, QChar(u'0')),
                QStringLiteral("J%1").arg(k),
                { dr(QStringLiteral("6200"), 10 * k), cr(QStringLiteral("1100"), 10 * k) });
        run().DataChanged = 0;
    }

    Money balance(const QString& number)
    {
        const int i = FindAccount(company(), number);
        return i > 0 ? company().Accounts[i].Balance : Money::fromUnits(-999999);
    }

    frmTrans* openJournal()
    {
        m_form->openByCommand(windows::frmTrans);
        auto* window = qobject_cast<frmTrans*>(m_form->registry().find(windows::frmTrans));
        if (window) {
            QApplication::processEvents();
            QTest::qWait(10);
        }
        return window;
    }
    SpreadGrid* grid(frmTrans* w) { return w->ui().grdSpecial; }
    // The grid row of the first line of the entry with this reference; 0 for none.
    static int rowOfReference(const SpreadGrid* g, const QString& reference)
    {
        for (int r = 1; r <= g->maxRows(); ++r) {
            if (g->cellText(2, r).trimmed() == reference)
                return r;
        }
        return 0;
    }

    // Switches the page with a click on its tab (a click on the shown page's
    // tab is no page change).
    void showPage(frmTrans* w, int page)
    {
        if (w->ui().tabTrans->activeTab() == page)
            return;
        QTabBar* bar = w->ui().tabTrans->tabBar();
        int barIndex = -1;
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabText(i) == w->ui().tabTrans->tabCaption(page))
                barIndex = i;
        }
        QVERIFY2(barIndex >= 0, "the page's tab is not on the strip");
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(barIndex).center());
        QApplication::processEvents();
        QCOMPARE(w->ui().tabTrans->activeTab(), page);
    }

    void activateMainForm()
    {
        if (!QApplication::activeWindow()) {
            QApplication::setActiveWindow(m_form.get());
            QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        }
    }
    // Types text into the cell (column, row): the cursor is moved there as a
    // program moves it (no leave-cell event) and the keys typed replace the
    // cell's text.
    void keyCell(frmTrans* w, int column, int row, const QString& text)
    {
        SpreadGrid* g = grid(w);
        activateMainForm();
        g->setActiveCell(column, row);
        g->setFocus();
        g->setEditMode(true);
        QApplication::processEvents();
        QVERIFY2(QApplication::focusWidget(), "nothing has the focus");
        type(text);
    }
    // Puts the cursor on (column, row) with a click, as the user does.
    void clickCell(frmTrans* w, int column, int row)
    {
        SpreadGrid* g = grid(w);
        activateMainForm();
        g->showCell(column, row);
        QTest::mouseClick(g->cellArea(), Qt::LeftButton, {}, g->cellRect(column, row).center());
        QApplication::processEvents();
    }
};

} // namespace corvana::testing
