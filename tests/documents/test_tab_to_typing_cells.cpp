// Tab goes only where typing goes: in the budget grid, the required accounts
// grid and the three tax-table grids, "amount, Tab, amount, Tab" puts every
// amount in a cell that takes it, row after row, and Shift+Tab walks back
// the same cells; past the last cell and before the first the focus goes
// where each page sends it. A key typed on a locked cell, reached by a
// click, beeps and changes nothing.
#include "core/Names.h"
#include "documents/OtherActivities.h"
#include "documents/frmOTrans.h"
#include "payroll/BudgetPage.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "setup/SetupRequiredPage.h"
#include "setup/SetupTaxPage.h"
#include "setup/frmSysSetup.h"
#include "tests/journal_entry/JournalWindowTesting.h"

#include <QPushButton>
#include <QTabBar>
#include <algorithm>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

bool focusIn(const QWidget* widget)
{
    const QWidget* f = QApplication::focusWidget();
    return widget && f && (f == widget || widget->isAncestorOf(f));
}

void clickOn(SpreadGrid* grid, int column, int row)
{
    grid->showCell(column, row);
    QTest::mouseClick(grid->cellArea(), Qt::LeftButton, {}, grid->cellRect(column, row).center());
    QApplication::processEvents();
}

QString cellName(const QPoint& cell)
{
    return u"%1,%2"_s.arg(cell.x()).arg(cell.y());
}

} // namespace

class TestTabToTypingCells : public JournalWindowFixture
{
    Q_OBJECT

    // One grid of the walk, its cursor on its first typing cell with the
    // focus, as its page puts it; where Tab past its last typing cell and
    // Shift+Tab before its first take the focus (a grid there with the cell
    // it is on).
    struct Walk {
        QPointer<SpreadGrid> grid;
        QPointer<QWidget> afterLast;
        QPoint afterLastCell;
        QPointer<QWidget> beforeFirst;
    };

    // The window opened by its command and the page chosen by a click on its tab.
    template <class Window> Window* openOnPage(const QString& name, int page)
    {
        m_form->openByCommand(name);
        QApplication::processEvents();
        auto* w = qobject_cast<Window*>(m_form->registry().find(name));
        auto* tabs = w ? w->template findChild<TabStrip*>() : nullptr;
        if (!tabs)
            return nullptr;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
        QApplication::processEvents();
        return w;
    }

    Walk walk(const QString& name)
    {
        Walk walk;
        if (name == u"budget"_s) {
            auto* w = openOnPage<frmOTrans>(windows::frmOTrans, BudgetPageIndex);
            if (!w)
                return {};
            const BudgetPage::Controls& b = w->page<BudgetPage>(BudgetPageIndex)->ui();
            // The first Tab past the last budget after the window opened goes
            // back to the second row.
            walk = { b.grdBudget, b.grdBudget, QPoint(2, 2), w->ui().tabReconcile->tabBar() };
        } else if (name == u"required accounts"_s) {
            auto* w = openOnPage<frmSysSetup>(windows::frmSysSetup, PageRequired);
            if (!w)
                return {};
            walk = { w->requiredPage().ui().grdReqAcct, w->requiredPage().ui().cmdReqOk, QPoint(),
                w->ui().tabSetup->tabBar() };
        } else {
            auto* w = openOnPage<frmSysSetup>(windows::frmSysSetup, PageTax);
            if (!w)
                return {};
            const SetupTaxPage::Controls& t = w->taxPage().ui();
            // The page puts the cursor in the federal grid; the others are clicked.
            if (name == u"federal brackets"_s) {
                walk = { t.grdFedTax, t.grdStateTax, QPoint(1, 1), w->ui().tabSetup->tabBar() };
            } else if (name == u"state brackets"_s) {
                walk = { t.grdStateTax, t.grdTaxRates, QPoint(2, 1), t.grdFedTax };
                clickOn(t.grdStateTax, 1, 1);
            } else {
                walk = { t.grdTaxRates, t.cmdDefault, QPoint(), t.grdStateTax };
                clickOn(t.grdTaxRates, 2, 1);
            }
        }
        QApplication::processEvents();
        return walk;
    }

private slots:
    void init()
    {
        openMainForm();
        makeCompany(company(), run(), CompanyKind::Merchandising);
        company().Setup.FeaturePayroll = 1;
        company().Setup.FeatureBudgets = 1;
        m_form->resize(1200, 900);
        QApplication::processEvents();
    }
    void cleanup() { closeMainForm(); }

    void tabAndShiftTabReachOnlyTypingCells_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QList<int>>("columns"); // the columns typed into
        QTest::addColumn<int>("rowsLeftOut"); // the last rows that take no typing
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QPoint>("locked"); // a locked cell, (0,0) for none
        // Total Revenue, Cost of Merchandise Sold and the two expenses.
        QTest::newRow("budget") << u"budget"_s << QList<int> { 2 } << 0 << u"12000"_s << QPoint(1, 2);
        // The empty last row only lets the cursor leave the listed roles.
        QTest::newRow("required accounts")
            << u"required accounts"_s << QList<int> { 1 } << 1 << u"1100"_s << QPoint(2, 1);
        QTest::newRow("federal brackets")
            << u"federal brackets"_s << QList<int> { 1, 2, 3, 4 } << 0 << u"15"_s << QPoint();
        QTest::newRow("state brackets") << u"state brackets"_s << QList<int> { 1, 2, 3, 4 } << 0 << u"15"_s << QPoint();
        QTest::newRow("rates and limits") << u"rates and limits"_s << QList<int> { 2 } << 0 << u"15"_s << QPoint(1, 3);
    }
    void tabAndShiftTabReachOnlyTypingCells()
    {
        QFETCH(QString, grid);
        QFETCH(QList<int>, columns);
        QFETCH(int, rowsLeftOut);
        QFETCH(QString, typed);
        QFETCH(QPoint, locked);
        const Walk w = walk(grid);
        SpreadGrid* g = w.grid;
        QVERIFY(g);
        QVERIFY(focusIn(g));
        QList<QPoint> stops;
        for (int row = 1; row <= g->maxRows() - rowsLeftOut; ++row) {
            for (const int column : columns)
                stops.append(QPoint(column, row));
        }
        QVERIFY(stops.size() > 1);
        const auto at = [g] { return QPoint(g->activeColumn(), g->activeRow()); };
        QCOMPARE(cellName(at()), cellName(stops.first()));

        // Typed, Tab: each value in its cell, the cursor on the next one,
        // ready for typing.
        for (qsizetype i = 0; i < stops.size(); ++i) {
            QVERIFY2(g->isEditing(), qPrintable(cellName(stops[i])));
            type(typed);
            key(Qt::Key_Tab);
            QCOMPARE(g->cellText(stops[i].x(), stops[i].y()).toDouble(), typed.toDouble());
            if (i + 1 < stops.size()) {
                QCOMPARE(cellName(at()), cellName(stops[i + 1]));
                QVERIFY(focusIn(g));
            }
        }
        QTRY_VERIFY(focusIn(w.afterLast));
        if (auto* next = qobject_cast<SpreadGrid*>(w.afterLast.data())) {
            QTRY_COMPARE(cellName(QPoint(next->activeColumn(), next->activeRow())), cellName(w.afterLastCell));
            QVERIFY(next->isEditing());
        }
        QVERIFY(m_services->messages.texts().isEmpty());

        // Shift+Tab from the last back to the first, then out of the grid.
        clickOn(g, stops.last().x(), stops.last().y());
        QVERIFY(focusIn(g));
        for (qsizetype i = stops.size() - 1; i > 0; --i) {
            key(Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(cellName(at()), cellName(stops[i - 1]));
            QVERIFY(g->isEditing());
        }
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(focusIn(w.beforeFirst));

        // A click still reaches a locked cell; a key typed there beeps, and
        // Tab goes on to the next cell that takes typing.
        if (locked.isNull())
            return;
        clickOn(g, locked.x(), locked.y());
        QCOMPARE(cellName(at()), cellName(locked));
        const QString before = g->cellText(locked.x(), locked.y());
        m_services->beep.count = 0;
        type(u"75"_s);
        QCOMPARE(m_services->beep.count, 2);
        QCOMPARE(g->cellText(locked.x(), locked.y()), before);
        key(Qt::Key_Tab);
        const QPoint next = *std::find_if(stops.begin(), stops.end(),
            [&](const QPoint& p) { return p.y() > locked.y() || (p.y() == locked.y() && p.x() > locked.x()); });
        QCOMPARE(cellName(at()), cellName(next));
        QVERIFY(g->isEditing());
    }
};

QTEST_MAIN(TestTabToTypingCells)
#include "test_tab_to_typing_cells.moc"
