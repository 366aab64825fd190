// The tab strip (states, access keys, the activate/shown events), the numeric
// boxes (key-by-key refusals, range and places) and the demonstration window.
#include "GridTestWindow.h"
#include "platform/NumericEdit.h"
#include "platform/TabStrip.h"
#include "platform/demo/GridDemo.h"
#include "tests/support/FakeServices.h"

#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvana;
using namespace corvana::testing;

namespace
{

struct TabWindow : QWidget {
    TabWindow()
    {
        auto* layout = new QVBoxLayout(this);
        tabs = new TabStrip(this);
        layout->addWidget(tabs);
        for (const QString& caption : { u"&General Journal"_s, u"P&urchases"_s, u"&Sales"_s, u"Cash Rece&ipts"_s })
            tabs->addTab(caption);
        QObject::connect(tabs, &TabStrip::tabActivate, this, [this](int t) {
            log << u"Activate %1"_s.arg(t);
            if (onActivate)
                onActivate(t);
        });
        QObject::connect(tabs, &TabStrip::tabShown, this, [this](int t) { log << u"Shown %1"_s.arg(t); });
        resize(500, 200);
    }
    void clickTab(int index)
    {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    }
    QStringList take()
    {
        QStringList out = log;
        log.clear();
        return out;
    }

    TabStrip* tabs;
    QStringList log;
    std::function<void(int)> onActivate;
};

bool activate(QWidget* w)
{
    w->show();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w);
}

} // namespace

class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void tabsSwitchByClickKeyAndProgram();
    void disabledAndHiddenTabsRefuse();
    void switchingFinishesTheEditOnThePage();
    void handlerMaySwitchTheStrip();
    void guardRefusesTheUsersSwitchOnly();
    void numericBoxRefusesKeys_data();
    void numericBoxRefusesKeys();
    void numericBoxKeepsItsRange();
    void demoShowsEveryCellType();

private:
    corvana::fakes::FakeServices m_services;
};

void TestControls::tabsSwitchByClickKeyAndProgram()
{
    TabWindow w;
    QVERIFY(activate(&w));
    QCOMPARE(w.tabs->activeTab(), 0);
    QVERIFY(w.tabs->page(0)->isVisible());

    w.clickTab(2);
    QCOMPARE(w.take(), QStringList({ u"Activate 2"_s, u"Shown 2"_s }));
    QCOMPARE(w.tabs->activeTab(), 2);
    QVERIFY(w.tabs->page(2)->isVisible());
    QVERIFY(!w.tabs->page(0)->isVisible());

    // The access key of the caption.
    QTest::keyClick(&w, Qt::Key_U, Qt::AltModifier);
    QCOMPARE(w.take(), QStringList({ u"Activate 1"_s, u"Shown 1"_s }));
    QCOMPARE(w.tabs->activeTab(), 1);

    // The program's switch raises the same events; the active tab raises none.
    QVERIFY(w.tabs->setActiveTab(3));
    QVERIFY(w.tabs->setActiveTab(3));
    QCOMPARE(w.take(), QStringList({ u"Activate 3"_s, u"Shown 3"_s }));
    QCOMPARE(w.tabs->tabBar()->currentIndex(), 3);

    // Arrow keys on the strip.
    w.tabs->tabBar()->setFocus();
    QTest::keyClick(w.tabs->tabBar(), Qt::Key_Left);
    QCOMPARE(w.tabs->activeTab(), 2);
    w.tabs->setTabCaption(1, u"&Voucher"_s);
    QCOMPARE(w.tabs->tabCaption(1), u"&Voucher"_s);
    QTest::keyClick(&w, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(w.tabs->activeTab(), 1);
}

void TestControls::disabledAndHiddenTabsRefuse()
{
    TabWindow w;
    w.tabs->setTabState(2, TabStrip::TabState::Disabled);
    w.tabs->setTabState(3, TabStrip::TabState::Hidden);
    QVERIFY(activate(&w));
    QVERIFY(!w.tabs->tabBar()->isTabEnabled(2));
    QVERIFY(!w.tabs->tabBar()->isTabVisible(3));

    w.clickTab(2);
    QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(&w, Qt::Key_I, Qt::AltModifier);
    QVERIFY(!w.tabs->setActiveTab(2));
    QVERIFY(!w.tabs->setActiveTab(3));
    QVERIFY(!w.tabs->setActiveTab(9));
    // Arrows step over them.
    w.tabs->setActiveTab(1);
    w.take();
    w.tabs->tabBar()->setFocus();
    QTest::keyClick(w.tabs->tabBar(), Qt::Key_Right);
    QCOMPARE(w.take(), QStringList());
    QCOMPARE(w.tabs->activeTab(), 1);

    // The pane's own Ctrl+Tab goes through the strip: round past the
    // disabled and hidden tabs, with the events.
    QTest::keyClick(w.tabs->page(1), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(w.take(), QStringList({ u"Activate 0"_s, u"Shown 0"_s }));
    QTest::keyClick(w.tabs->page(0), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.take(), QStringList({ u"Activate 1"_s, u"Shown 1"_s }));
    QCOMPARE(w.tabs->activeTab(), 1);

    // The active tab may be disabled: it stays active, greyed.
    w.tabs->setTabState(1, TabStrip::TabState::Disabled);
    QCOMPARE(w.tabs->activeTab(), 1);
    QCOMPARE(w.tabs->tabBar()->currentIndex(), 1);
    QVERIFY(w.tabs->page(1)->isVisible());
    QCOMPARE(w.take(), QStringList());

    // Hiding the active tab moves to the first normal one.
    w.tabs->setTabState(1, TabStrip::TabState::Hidden);
    QCOMPARE(w.take(), QStringList({ u"Activate 0"_s, u"Shown 0"_s }));
    QCOMPARE(w.tabs->activeTab(), 0);

    // A tab shown again takes clicks again.
    w.tabs->setTabState(3, TabStrip::TabState::Normal);
    w.clickTab(3);
    QCOMPARE(w.tabs->activeTab(), 3);
    QCOMPARE(w.tabs->tabState(2), TabStrip::TabState::Disabled);
}

void TestControls::switchingFinishesTheEditOnThePage()
{
    // The page's grid reports the end of its edit before the strip asks the
    // window about the switch, as a discard question needs.
    TabWindow w;
    auto* layout = new QVBoxLayout(w.tabs->page(0));
    auto* grid = new SpreadGrid(w.tabs->page(0));
    layout->addWidget(grid);
    grid->setMaxColumns(2);
    grid->setMaxRows(2);
    connect(grid, &SpreadGrid::change, &w, [&](int c, int r) { w.log << u"Change %1,%2"_s.arg(c).arg(r); });
    connect(grid, &SpreadGrid::leaveCell, &w, [&](int c, int r, int nc, int nr, bool&) {
        w.log << u"LeaveCell %1,%2 > %3,%4"_s.arg(c).arg(r).arg(nc).arg(nr);
    });
    QVERIFY(activate(&w));
    grid->setFocus();
    type(u"12"_s);
    w.clickTab(2);
    QCOMPARE(w.take(), QStringList({ u"Change 1,1"_s, u"LeaveCell 1,1 > -1,-1"_s, u"Activate 2"_s, u"Shown 2"_s }));
    QCOMPARE(grid->cellText(1, 1), u"12"_s);

    // By access key too.
    w.tabs->setActiveTab(0);
    grid->setFocus();
    w.take();
    type(u"7"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    QCOMPARE(w.take(), QStringList({ u"Change 1,1"_s, u"LeaveCell 1,1 > -1,-1"_s, u"Activate 1"_s, u"Shown 1"_s }));
}

void TestControls::handlerMaySwitchTheStrip()
{
    // A page's handler that moves on to another page while the user's switch is
    // under way: the handler's choice stands and gets its shown event.
    TabWindow w;
    w.onActivate = [&](int t) {
        if (t == 1)
            w.tabs->setActiveTab(2);
    };
    QVERIFY(activate(&w));
    w.clickTab(1);
    QCOMPARE(w.take(), QStringList({ u"Activate 1"_s, u"Activate 2"_s, u"Shown 2"_s }));
    QCOMPARE(w.tabs->activeTab(), 2);
    QVERIFY(w.tabs->page(2)->isVisible());
}

void TestControls::guardRefusesTheUsersSwitchOnly()
{
    // A guard that refuses: no event, the tab stays, the focus goes back to
    // the page's control (the grid, whose cell editor ended with the edit).
    TabWindow w;
    auto* layout = new QVBoxLayout(w.tabs->page(0));
    auto* grid = new SpreadGrid(w.tabs->page(0));
    layout->addWidget(grid);
    grid->setMaxColumns(2);
    grid->setMaxRows(2);
    bool allow = false;
    QList<int> asked;
    w.tabs->setSwitchGuard([&](int t) {
        asked << t;
        w.log << u"Guard %1"_s.arg(t);
        return allow;
    });
    QVERIFY(activate(&w));
    grid->setFocus();
    type(u"12"_s);
    w.clickTab(2);
    QCOMPARE(w.take(), QStringList { u"Guard 2"_s });
    QCOMPARE(w.tabs->activeTab(), 0);
    QCOMPARE(w.tabs->tabBar()->currentIndex(), 0);
    QCOMPARE(grid->cellText(1, 1), u"12"_s);
    QVERIFY(QApplication::focusWidget() == grid || grid->isAncestorOf(QApplication::focusWidget()));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    w.tabs->tabBar()->setFocus();
    QTest::keyClick(w.tabs->tabBar(), Qt::Key_Right);
    QCOMPARE(w.take(), QStringList({ u"Guard 1"_s, u"Guard 1"_s }));
    QCOMPARE(w.tabs->activeTab(), 0);

    // The program's switch is not put to the guard.
    QVERIFY(w.tabs->setActiveTab(3));
    QCOMPARE(w.take(), QStringList({ u"Activate 3"_s, u"Shown 3"_s }));

    // Allowed: the guard first, then the events.
    allow = true;
    w.clickTab(1);
    QCOMPARE(w.take(), QStringList({ u"Guard 1"_s, u"Activate 1"_s, u"Shown 1"_s }));
    QCOMPARE(w.tabs->activeTab(), 1);
    QCOMPARE(asked, QList<int>({ 2, 1, 1, 1 }));
}

void TestControls::numericBoxRefusesKeys_data()
{
    // A digit, sign or point the box cannot take says why (its range), the
    // text typed so far kept; any other key beeps.
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("said");

    const QString amounts = u"Numbers must fall between -9000000.00 and 99000000.00."_s;
    const QString wholes = u"Whole numbers must fall between 0 and 999."_s;
    QTest::newRow("amount in two places") << false << u"1234.5"_s << u"1234.50"_s << 0 << QString();
    QTest::newRow("a third place") << false << u"1.239"_s << u"1.23"_s << 0 << amounts;
    QTest::newRow("letters") << false << u"4x2"_s << u"42.00"_s << 1 << QString();
    QTest::newRow("past the maximum") << false << u"990000000"_s << u"99000000.00"_s << 0 << amounts;
    QTest::newRow("negative within the minimum") << false << u"-12"_s << u"-12.00"_s << 0 << QString();
    QTest::newRow("whole number: no point") << true << u"12.5"_s << u"125"_s << 0 << wholes;
    QTest::newRow("whole number: no minus when the minimum is 0") << true << u"-7"_s << u"7"_s << 0 << wholes;
}

void TestControls::numericBoxRefusesKeys()
{
    QFETCH(bool, whole);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    QFETCH(QString, said);

    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* box = new NumericEdit(whole ? NumericEdit::Kind::Whole : NumericEdit::Kind::Decimal, &w);
    auto* other = new QLineEdit(&w);
    layout->addWidget(box);
    layout->addWidget(other);
    if (whole)
        box->setRange(Money {}, Money::fromUnits(999));
    else
        box->setRange(Money::fromUnits(-9000000), Money::fromUnits(99000000));
    QVERIFY(activate(&w));
    box->setFocus();
    m_services.beep.count = 0;
    m_services.messages.shown.clear();
    for (const QChar c : typed)
        QTest::keyClick(box, c.toLatin1());
    QCOMPARE(m_services.beep.count, beeps);
    QCOMPARE(m_services.messages.texts(), said.isEmpty() ? QStringList() : QStringList { said });
    QCOMPARE(QApplication::focusWidget(), box);
    other->setFocus();
    QCOMPARE(box->valueText(), shown);
}

void TestControls::numericBoxKeepsItsRange()
{
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* yield = new NumericEdit(&w);
    auto* other = new QLineEdit(&w);
    layout->addWidget(yield);
    layout->addWidget(other);
    yield->setRange(Money::fromUnits(5), Money::fromUnits(25));
    int changes = 0;
    connect(yield, &NumericEdit::changed, &w, [&] { ++changes; });
    yield->setValue(Money::fromUnits(8));
    QCOMPARE(yield->valueText(), u"8.00"_s);
    QCOMPARE(changes, 1);
    QVERIFY(activate(&w));

    // Below the minimum when the box is left: the nearer bound, with a beep.
    yield->setFocus();
    yield->selectAll();
    m_services.beep.count = 0;
    QTest::keyClick(yield, '2');
    other->setFocus();
    QCOMPARE(yield->value(), Money::fromUnits(5));
    QCOMPARE(yield->valueText(), u"5.00"_s);
    QCOMPARE(m_services.beep.count, 1);
    QVERIFY(changes >= 3);

    // A blank box stays blank and reads 0, unless blanks are not allowed.
    yield->setFocus();
    yield->clear();
    other->setFocus();
    QCOMPARE(yield->valueText(), QString());
    QCOMPARE(yield->value(), Money {});
    yield->setAllowBlank(false);
    yield->setFocus();
    other->setFocus();
    QCOMPARE(yield->valueText(), u"5.00"_s);

    // A window that checks the range itself gets the value as it was typed,
    // blank included, and no beep.
    yield->setRangeKeptOnLeave(false);
    for (const QString& typed : { u"2"_s, QString() }) {
        yield->setFocus();
        yield->selectAll();
        m_services.beep.count = 0;
        if (typed.isEmpty())
            QTest::keyClick(yield, Qt::Key_Delete);
        else
            QTest::keyClicks(yield, typed);
        other->setFocus();
        QCOMPARE(yield->valueText(), typed);
        QCOMPARE(m_services.beep.count, 0);
    }
    yield->setFocus();
    QTest::keyClicks(yield, u"7.5"_s);
    other->setFocus();
    QCOMPARE(yield->valueText(), u"7.50"_s);
    yield->setRangeKeptOnLeave(true);

    // The program's text is shown in the box's places.
    yield->setValueText(u" 12.5"_s);
    QCOMPARE(yield->valueText(), u"12.50"_s);
    yield->setDecimals(0);
    yield->setValue(Money::fromCents(1250));
    QCOMPARE(yield->valueText(), u"13"_s);
}

void TestControls::demoShowsEveryCellType()
{
    GridDemo demo;
    QVERIFY(activate(&demo));
    SpreadGrid* g = demo.grid();
    QSet<CellType> types;
    for (int c = 1; c <= g->maxColumns(); ++c)
        types.insert(g->cellType(c, 1));
    QCOMPARE(types,
        QSet<CellType>({ CellType::Date, CellType::Text, CellType::Decimal, CellType::Integer, CellType::Masked,
            CellType::List, CellType::CheckBox, CellType::Button }));
    QCOMPARE(demo.tabs()->tabState(2), TabStrip::TabState::Hidden);
    QCOMPARE(demo.tabs()->tabState(3), TabStrip::TabState::Disabled);
    QCOMPARE(g->cellText(GridDemo::Debit, 3), u"392.50"_s);
    QCOMPARE(g->cellText(GridDemo::Total, 3), u"392.50"_s);
    QVERIFY(g->isCellLocked(GridDemo::Total, 1));

    // Keying a debit on the new entry's row updates its total.
    g->setFocus();
    demo.clearLog();
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    type(u"75"_s);
    key(Qt::Key_Tab);
    QCOMPARE(g->cellText(GridDemo::Debit, 6), u"75.00"_s);
    QCOMPARE(g->cellText(GridDemo::Total, 6), u"75.00"_s);
    QVERIFY(demo.eventLog().contains(u"Change 4,6"_s));
    click(g, GridDemo::Paid, 6);
    QVERIFY(demo.eventLog().contains(u"ButtonClicked 9,6 1"_s));
}

QTEST_MAIN(TestControls)
#include "test_controls.moc"
