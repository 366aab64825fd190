// The spreadsheet grid driven as a user drives it: event order and arguments,
// cancelled moves, user edits against program writes, the typed cells' input
// rules, date keys and calendar, locks and colours, and rebuilds from inside
// the grid's own events.
#include "GridTestWindow.h"
#include "platform/SpreadGrid.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/FakeServices.h"
#include "tests/support/ListClicks.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvana;
using namespace corvana::testing;

class TestSpreadGrid : public QObject
{
    Q_OBJECT

private slots:
    void userMovesRaiseEventsInOrder();
    void focusEnteringByClickEditsTheClickedCell();
    void cancelledLeaveKeepsTheCell();
    void changeComesFromTheUserOnly();
    void typedCellsAcceptAndRefuse_data();
    void typedCellsAcceptAndRefuse();
    void refusedTextKeepsTheCursor();
    void aSignOrPointAloneIsBlank_data();
    void aSignOrPointAloneIsBlank();
    void dateCellTakesTheDateMeantOrRefusesIt_data();
    void dateCellTakesTheDateMeantOrRefusesIt();
    void aRefusedYearKeepsTheCellWhenTheFocusLeaves();
    void aCommandEndsTheEditFirst_data();
    void aCommandEndsTheEditFirst();
    void aRefusalWaitsForThePressToEnd_data();
    void aRefusalWaitsForThePressToEnd();
    void aClosingKeepsARefusedTextAsTypedWork_data();
    void aClosingKeepsARefusedTextAsTypedWork();
    void aHandlersRefusalWaitsForThePressToEnd_data();
    void aHandlersRefusalWaitsForThePressToEnd();
    void columnWidthHoldsOnEveryRow();
    void listCellTakesItsEntries();
    void aListCommitsAnotherEntryOfTheSameText_data();
    void aListCommitsAnotherEntryOfTheSameText();
    void checkBoxAndButtonCells();
    void dateKeysStepAndAreSwallowed();
    void keyPressCanSwallowAndReplace();
    void f4DropsDownTheCalendar();
    void lockedCellsAreNotEdited();
    void coloursArePainted();
    void tabAtTheEndAdvances();
    void enterActions();
    void handlersMayRebuildTheGrid();
    void programMovesInsideHandlersWin();
    void blockSelectionAndGridAccess();
    void layoutInCharactersAndPoints();

private:
    corvana::fakes::FakeServices m_services;
};

void TestSpreadGrid::userMovesRaiseEventsInOrder()
{
    GridWindow w(3, 3);
    EventRecorder rec(w.grid);
    QVERIFY(w.open());

    w.grid->setFocus(Qt::TabFocusReason);
    QCOMPARE(rec.take(), QStringList({ u"GotFocus"_s, u"EditMode 1,1 1"_s }));

    type(u"ab"_s);
    QCOMPARE(rec.take(), QStringList({ u"KeyPress 97"_s, u"KeyPress 98"_s }));
    QCOMPARE(rec.keyUps, 2);

    key(Qt::Key_Tab);
    QCOMPARE(rec.take(),
        QStringList({ u"KeyPress 9"_s, u"Change 1,1"_s, u"EditMode 1,1 0 changed"_s, u"LeaveCell 1,1 > 2,1"_s,
            u"EditMode 2,1 1"_s }));
    QCOMPARE(w.grid->cellText(1, 1), u"ab"_s);

    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(rec.take(),
        QStringList({ u"KeyPress 9"_s, u"EditMode 2,1 0"_s, u"LeaveCell 2,1 > 1,1"_s, u"EditMode 1,1 1"_s }));

    key(Qt::Key_Down);
    QCOMPARE(rec.take(),
        QStringList({ u"EditMode 1,1 0"_s, u"LeaveCell 1,1 > 1,2"_s, u"EnterRow 2"_s, u"EditMode 1,2 1"_s }));
    key(Qt::Key_Right);
    QCOMPARE(rec.take(), QStringList({ u"EditMode 1,2 0"_s, u"LeaveCell 1,2 > 2,2"_s, u"EditMode 2,2 1"_s }));
    key(Qt::Key_Up);
    QCOMPARE(rec.take(),
        QStringList({ u"EditMode 2,2 0"_s, u"LeaveCell 2,2 > 2,1"_s, u"EnterRow 1"_s, u"EditMode 2,1 1"_s }));
    key(Qt::Key_Left);
    QCOMPARE(rec.take(), QStringList({ u"EditMode 2,1 0"_s, u"LeaveCell 2,1 > 1,1"_s, u"EditMode 1,1 1"_s }));
    // Against the edge nothing moves and nothing is raised.
    key(Qt::Key_Left);
    QCOMPARE(rec.take(), QStringList());

    // Typing replaces the text; Enter commits and goes down.
    type(u"x"_s);
    key(Qt::Key_Return);
    QCOMPARE(rec.take(),
        QStringList({ u"KeyPress 120"_s, u"KeyPress 13"_s, u"Change 1,1"_s, u"EditMode 1,1 0 changed"_s,
            u"LeaveCell 1,1 > 1,2"_s, u"EnterRow 2"_s, u"EditMode 1,2 1"_s }));
    QCOMPARE(w.grid->cellText(1, 1), u"x"_s);

    click(w.grid, 3, 3);
    QCOMPARE(rec.take(),
        QStringList({ u"EditMode 1,2 0"_s, u"LeaveCell 1,2 > 3,3"_s, u"EnterRow 3"_s, u"EditMode 3,3 1"_s }));
    QCOMPARE(w.grid->activeColumn(), 3);
    QCOMPARE(w.grid->activeRow(), 3);

    // The focus leaves for the button: the edit ends, then LeaveCell with -1, -1.
    type(u"z"_s);
    QTest::mouseClick(w.after, Qt::LeftButton);
    QCOMPARE(rec.take(),
        QStringList({ u"KeyPress 122"_s, u"Change 3,3"_s, u"EditMode 3,3 0 changed"_s, u"LeaveCell 3,3 > -1,-1"_s,
            u"LostFocus"_s }));
    QCOMPARE(w.grid->cellText(3, 3), u"z"_s);
    QVERIFY(!w.grid->isEditing());
}

void TestSpreadGrid::focusEnteringByClickEditsTheClickedCell()
{
    GridWindow w(3, 3);
    EventRecorder rec(w.grid);
    QVERIFY(w.open());
    click(w.grid, 2, 3);
    QCOMPARE(
        rec.take(), QStringList({ u"GotFocus"_s, u"LeaveCell 1,1 > 2,3"_s, u"EnterRow 3"_s, u"EditMode 2,3 1"_s }));
    QVERIFY(w.grid->isEditing());
    QVERIFY(w.grid->editorWidget()->hasFocus());
}

void TestSpreadGrid::cancelledLeaveKeepsTheCell()
{
    GridWindow w(3, 3);
    EventRecorder rec(w.grid);
    QVERIFY(w.open());
    w.grid->setFocus();
    rec.onLeave = [](int, int, int, int newRow, bool& cancel) { cancel = newRow != -1; };
    type(u"keep"_s);
    rec.take();

    key(Qt::Key_Tab);
    QCOMPARE(rec.take(),
        QStringList({ u"KeyPress 9"_s, u"Change 1,1"_s, u"EditMode 1,1 0 changed"_s, u"LeaveCell 1,1 > 2,1"_s,
            u"EditMode 1,1 1"_s }));
    QCOMPARE(w.grid->activeColumn(), 1);
    QCOMPARE(w.grid->activeRow(), 1);
    QVERIFY(w.grid->isEditing());
    QCOMPARE(w.grid->cellText(1, 1), u"keep"_s);

    click(w.grid, 3, 2);
    key(Qt::Key_Down);
    QCOMPARE(w.grid->activeColumn(), 1);
    QCOMPARE(w.grid->activeRow(), 1);
    // Leaving the grid cannot be refused; the event still tells.
    rec.take();
    QTest::mouseClick(w.after, Qt::LeftButton);
    QCOMPARE(rec.take(), QStringList({ u"EditMode 1,1 0"_s, u"LeaveCell 1,1 > -1,-1"_s, u"LostFocus"_s }));
}

void TestSpreadGrid::changeComesFromTheUserOnly()
{
    GridWindow w(3, 3);
    EventRecorder rec(w.grid);
    QVERIFY(w.open());
    w.grid->setFocus();
    rec.take();

    // Program writes, on the cell being edited too, raise nothing.
    w.grid->setCellText(1, 1, u"program"_s);
    w.grid->setCellText(2, 2, u"other"_s);
    w.grid->clearRange(GridRange::cell(2, 2), SpreadGrid::ClearText);
    w.grid->setCellFormat(GridRange::cell(3, 3), CellFormat::decimal(2, Money {}, Money::fromUnits(10)));
    QCOMPARE(rec.take(), QStringList());
    QCOMPARE(qobject_cast<QLineEdit*>(w.grid->editorWidget())->text(), u"program"_s);

    // Leaving the cell after the program's write is no change either.
    key(Qt::Key_Tab);
    QVERIFY(!rec.lines.contains(u"Change 1,1"_s));
    QVERIFY(rec.lines.contains(u"EditMode 1,1 0"_s));
    rec.take();

    // Retyping the same text is no change; a different text is.
    type(u"same"_s);
    w.grid->setCellText(2, 1, u"same"_s);
    key(Qt::Key_Tab);
    QVERIFY(!rec.take().contains(u"Change 2,1"_s));
    type(u"new"_s);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(rec.take().filter(u"Change"_s), QStringList({ u"Change 3,1"_s }));
    QCOMPARE(w.grid->cellText(3, 1), u"new"_s);

    // Esc throws the typing away.
    type(u"gone"_s);
    key(Qt::Key_Escape);
    QCOMPARE(rec.take(),
        QStringList({ u"KeyPress 103"_s, u"KeyPress 111"_s, u"KeyPress 110"_s, u"KeyPress 101"_s, u"KeyPress 27"_s,
            u"EditMode 2,1 0"_s }));
    QCOMPARE(w.grid->cellText(2, 1), u"same"_s);
}

void TestSpreadGrid::typedCellsAcceptAndRefuse_data()
{
    // beeps: the keys refused with a beep (a letter, a text past its
    // length); said: a digit, sign or point a number cell cannot take says
    // why instead, once for the key, the text typed so far kept.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("said");

    enum { Dec = 0, DecMin10, Int, Mask, Text4, Date, DecAboveZero, DecBelowZero };
    const QString decimal = u"Numbers must fall between 0.00 and 1500.00."_s;
    QTest::newRow("decimal shown in its places") << int(Dec) << u"392.5"_s << u"392.50"_s << 0 << QString();
    QTest::newRow("decimal: a third place is refused") << int(Dec) << u"12.345"_s << u"12.34"_s << 0 << decimal;
    QTest::newRow("decimal: past the maximum is refused") << int(Dec) << u"15000"_s << u"1500.00"_s << 0 << decimal;
    QTest::newRow("decimal: no minus when the minimum is 0") << int(Dec) << u"-5"_s << u"5.00"_s << 0 << decimal;
    QTest::newRow("decimal: letters are refused") << int(Dec) << u"7a"_s << u"7.00"_s << 1 << QString();
    QTest::newRow("decimal: negative within the minimum") << int(DecMin10) << u"-9.5"_s << u"-9.50"_s << 0 << QString();
    QTest::newRow("decimal: below the minimum")
        << int(DecMin10) << u"-10.5"_s << u"-10.00"_s << 0 << u"Numbers must fall between -10.00 and 100.00."_s;
    QTest::newRow("integer") << int(Int) << u"-42"_s << u"-42"_s << 0 << QString();
    QTest::newRow("integer: no point") << int(Int) << u"12.5"_s << u"125"_s << 0
                                       << u"Whole numbers must fall between -999 and 9999."_s;
    QTest::newRow("mask fills its literals") << int(Mask) << u"123456789"_s << u"123-45-6789"_s << 0 << QString();
    QTest::newRow("mask: letters are refused") << int(Mask) << u"12x3456789"_s << u"123-45-6789"_s << 1 << QString();
    QTest::newRow("text: the maximum length") << int(Text4) << u"abcdef"_s << u"abcd"_s << 2 << QString();
    QTest::newRow("date completed") << int(Date) << u"1/5/08"_s << u"01/05/08"_s << 0 << QString();
    QTest::newRow("date: digits alone") << int(Date) << u"123108"_s << u"12/31/08"_s << 0 << QString();
    QTest::newRow("date: letters refused") << int(Date) << u"02/2x9/08"_s << u"02/29/08"_s << 1 << QString();
    QTest::newRow("decimal: a minimum above 0 still takes 0.75")
        << int(DecAboveZero) << u"0.75"_s << u"0.75"_s << 0 << QString();
    QTest::newRow("decimal: past the maximum above 0")
        << int(DecAboveZero) << u"12"_s << u"1.00"_s << 0 << u"Numbers must fall between 0.50 and 10.00."_s;
    QTest::newRow("decimal: a maximum below 0 still takes -0.75")
        << int(DecBelowZero) << u"-0.75"_s << u"-0.75"_s << 0 << QString();
}

void TestSpreadGrid::typedCellsAcceptAndRefuse()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(int, beeps);
    QFETCH(QString, said);

    const CellFormat formats[] = {
        CellFormat::decimal(2, Money {}, Money::fromUnits(1500)),
        CellFormat::decimal(2, Money::fromUnits(-10), Money::fromUnits(100)),
        CellFormat::integer(-999, 9999),
        CellFormat::masked(u"999-99-9999"_s),
        CellFormat::text(4),
        CellFormat::date(),
        CellFormat::decimal(2, Money::fromCents(50), Money::fromUnits(10)),
        CellFormat::decimal(2, Money::fromUnits(-10), Money::fromCents(-50)),
    };
    GridWindow w(2, 2);
    w.grid->setCellFormat(GridRange::columns(1, 1), formats[kind]);
    QVERIFY(w.open());
    w.grid->setFocus();
    m_services.beep.count = 0;
    m_services.messages.shown.clear();
    type(typed);
    QCOMPARE(m_services.beep.count, beeps);
    QCOMPARE(m_services.messages.texts(), said.isEmpty() ? QStringList() : QStringList { said });
    // The keys after the refused one go on where the student typed.
    QVERIFY(w.grid->isAncestorOf(QApplication::focusWidget()));
    key(Qt::Key_Tab);
    QCOMPARE(w.grid->activeColumn(), 2);
    QCOMPARE(w.grid->cellText(1, 1), stored);
}

void TestSpreadGrid::columnWidthHoldsOnEveryRow()
{
    GridWindow w(2, 2);
    w.grid->setColumnMaxLength(1, 3);
    // A cell format's own shorter limit speaks, with its beep.
    w.grid->setCellFormat(GridRange::columns(2, 2), CellFormat::text(2));
    w.grid->setColumnMaxLength(2, 3);
    QVERIFY(w.open());
    w.grid->setFocus();
    m_services.beep.count = 0;
    type(u"abcdef"_s);
    QCOMPARE(m_services.beep.count, 0);
    key(Qt::Key_Tab);
    QCOMPARE(w.grid->cellText(1, 1), u"abc"_s);
    type(u"wxyz"_s);
    QCOMPARE(m_services.beep.count, 2);
    key(Qt::Key_Tab);
    QCOMPARE(w.grid->cellText(2, 1), u"wx"_s);

    // Rows made later hold the width too, a pasted text as well as a typed one.
    w.grid->setMaxRows(4);
    w.grid->setActiveCell(1, 4);
    QVERIFY(w.grid->pasteIntoActiveCell(u"12345"_s));
    key(Qt::Key_Return);
    QCOMPARE(w.grid->cellText(1, 4), u"123"_s);
    w.grid->setActiveCell(1, 3);
    type(u"pqrs"_s);
    key(Qt::Key_Return);
    QCOMPARE(w.grid->cellText(1, 3), u"pqr"_s);
    QCOMPARE(m_services.beep.count, 2);
    // A program's write is never cut.
    w.grid->setCellText(1, 2, u"longer"_s);
    QCOMPARE(w.grid->cellText(1, 2), u"longer"_s);
}

void TestSpreadGrid::refusedTextKeepsTheCursor()
{
    // A text that is not a value of its cell says why on the move and keeps
    // the cursor and the typing; Esc puts the old value back.
    GridWindow w(3, 3);
    EventRecorder rec(w.grid);
    w.grid->setCellFormat(GridRange::cell(1, 1), CellFormat::decimal(2, Money::fromUnits(10), Money::fromUnits(100)));
    w.grid->setCellFormat(GridRange::cell(1, 2), CellFormat::date());
    w.grid->setCellFormat(GridRange::cell(2, 2), CellFormat::masked(u"999-99-9999"_s));
    w.grid->setCellText(1, 1, u"50"_s);
    QCOMPARE(w.grid->cellText(1, 1), u"50.00"_s);
    QVERIFY(w.open());
    w.grid->setFocus();

    struct Case {
        int column, row;
        QString typed;
        QString kept;
        QString said;
    };
    const Case cases[] = {
        { 1, 1, u"5"_s, u"50.00"_s, u"Numbers must fall between 10.00 and 100.00."_s }, // below the minimum of 10
        { 1, 2, u"02/30/08"_s, u""_s, u"The date must be valid and must be in the format mm/dd/yy"_s }, // no such day
        { 2, 2, u"123"_s, u""_s, u"The entry must be keyed in the format xxx-xx-xxxx."_s }, // a mask half filled
    };
    for (const Case& c : cases) {
        const corvana::testing::CaseTrace traced(c.typed);
        w.grid->setActiveCell(c.column, c.row);
        rec.take();
        m_services.beep.count = 0;
        m_services.messages.shown.clear();
        type(c.typed);
        key(Qt::Key_Down);
        QCOMPARE(m_services.messages.texts(), QStringList { c.said });
        QCOMPARE(m_services.beep.count, 0);
        QCOMPARE(w.grid->activeColumn(), c.column);
        QCOMPARE(w.grid->activeRow(), c.row);
        QVERIFY(w.grid->isEditing());
        QVERIFY(rec.take().filter(u"LeaveCell"_s).isEmpty());
        key(Qt::Key_Escape);
        QCOMPARE(w.grid->cellText(c.column, c.row), c.kept);
    }
}

void TestSpreadGrid::aSignOrPointAloneIsBlank_data()
{
    // A number cell holding a value, typed over with a sign or a point and
    // no digit, then left by a click on another cell, by Tab or by a
    // command: the cell is blank and the move or command goes on, with no
    // beep and no message, so the student's next keys land where he went.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    enum { Signed = 0, Unsigned, Whole };
    const struct {
        const char* name;
        int kind;
        const char* typed;
    } texts[] = {
        { "amount, a point", Signed, "." },
        { "amount, a minus", Signed, "-" },
        { "amount, minus and point", Signed, "-." },
        { "amount from 0, a point", Unsigned, "." },
        { "whole number, a minus", Whole, "-" },
    };
    for (const auto& t : texts) {
        for (const char* how : { "click", "Tab", "command" })
            QTest::addRow("%s, %s", t.name, how) << t.kind << QString::fromLatin1(t.typed) << QString::fromLatin1(how);
    }
}

void TestSpreadGrid::aSignOrPointAloneIsBlank()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    const CellFormat formats[] = {
        CellFormat::decimal(2, Money::fromUnits(-100), Money::fromUnits(100)),
        CellFormat::decimal(2, Money {}, Money::fromUnits(100)),
        CellFormat::integer(-99, 99),
    };
    GridWindow w(2, 2);
    EventRecorder rec(w.grid);
    w.grid->setCellFormat(GridRange::all(), formats[kind]);
    w.grid->setCellText(1, 1, u"40"_s);
    bool ran = false;
    connect(w.after, &QPushButton::clicked, w.grid, [&] { ran = w.grid->commitEdit(); });
    QVERIFY(w.open());
    w.grid->setFocus();
    m_services.beep.count = 0;
    m_services.messages.shown.clear();
    type(typed);
    rec.take();
    if (how == u"click"_s) {
        QTest::mouseClick(w.grid->cellArea(), Qt::LeftButton, {}, w.grid->cellRect(2, 1).center());
    } else if (how == u"Tab"_s) {
        key(Qt::Key_Tab);
    } else {
        QTest::mouseClick(w.after, Qt::LeftButton);
        QVERIFY(ran);
    }
    QTest::qWait(40);
    QCOMPARE(m_services.beep.count, 0);
    QVERIFY(m_services.messages.shown.isEmpty());
    QCOMPARE(w.grid->cellText(1, 1), QString());
    QVERIFY(rec.take().contains(u"Change 1,1"_s));
    if (how == u"command"_s)
        return;
    QCOMPARE(w.grid->activeColumn(), 2);
    type(u"50"_s);
    key(Qt::Key_Tab);
    QCOMPARE(w.grid->cellText(2, 1), kind == 2 ? u"50"_s : u"50.00"_s); // the whole number cell
    QCOMPARE(w.grid->cellText(1, 1), QString());
}

void TestSpreadGrid::dateCellTakesTheDateMeantOrRefusesIt_data()
{
    // The cell holds "01/31/19" (a January 2019 problem's proposed date).
    // appended: the keys go after its text, as when its selection was lost;
    // otherwise they replace it. stored is the cell's text after Tab, or
    // empty when the text is refused (said, the cursor and the typing kept,
    // shown from its first character). yearSaid: a year the program does
    // not keep is refused with its own words; any other refused date says
    // it must be valid and in the cell's form.
    QTest::addColumn<bool>("appended");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("yearSaid");
    QTest::newRow("the proposed date and 01") << true << u"01"_s << QString() << true;
    QTest::newRow("the proposed date and 2") << true << u"2"_s << QString() << false;
    QTest::newRow("the proposed date and 20") << true << u"20"_s << QString() << true;
    QTest::newRow("the proposed date and 99") << true << u"99"_s << u"01/31/99"_s << false;
    QTest::newRow("01/31/1901") << false << u"01/31/1901"_s << QString() << true;
    QTest::newRow("01/31/2019") << false << u"01/31/2019"_s << u"01/31/19"_s << false;
    QTest::newRow("eight digits") << false << u"01312019"_s << u"01/31/19"_s << false;
    QTest::newRow("eight digits, year 0013") << false << u"10010013"_s << QString() << true;
    QTest::newRow("eight digits, year 1901") << false << u"01311901"_s << QString() << true;
    QTest::newRow("seven digits") << false << u"0131201"_s << QString() << false;
    QTest::newRow("six digits") << false << u"013119"_s << u"01/31/19"_s << false;
    QTest::newRow("two digits: 49") << false << u"12/31/49"_s << u"12/31/49"_s << false;
    QTest::newRow("two digits: 50") << false << u"1/1/50"_s << u"01/01/50"_s << false;
    QTest::newRow("two digits: 79") << false << u"12/31/79"_s << u"12/31/79"_s << false;
    QTest::newRow("two digits: 80") << false << u"1/1/80"_s << u"01/01/80"_s << false;
    QTest::newRow("four digits: 2049") << false << u"12/31/2049"_s << u"12/31/49"_s << false;
    QTest::newRow("four digits: 2050") << false << u"01/01/2050"_s << QString() << true;
    QTest::newRow("four digits: 1980") << false << u"01/01/1980"_s << u"01/01/80"_s << false;
    QTest::newRow("four digits: 1979") << false << u"12/31/1979"_s << QString() << true;
    QTest::newRow("four digits: 1950") << false << u"01/01/1950"_s << QString() << true;
    QTest::newRow("four digits: 2000") << false << u"02/29/2000"_s << u"02/29/00"_s << false;
    QTest::newRow("one-digit year") << false << u"1/31/9"_s << QString() << false;
    QTest::newRow("three-digit year") << false << u"1/31/019"_s << QString() << false;
    // A separator the cell does not take is not typed at all.
    QTest::newRow("wrong separator throughout") << false << u"01.31.19"_s << u"01/31/19"_s << false;
    QTest::newRow("wrong separator once") << false << u"01/31.19"_s << QString() << false;
    QTest::newRow("no such day") << false << u"02/29/2019"_s << QString() << false;
}

void TestSpreadGrid::dateCellTakesTheDateMeantOrRefusesIt()
{
    QFETCH(bool, appended);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, yearSaid);
    GridWindow w(2, 2);
    w.grid->setCellFormat(GridRange::columns(1, 1), CellFormat::date());
    w.grid->setCellText(1, 1, u"01/31/19"_s);
    QVERIFY(w.open());
    w.grid->setFocus();
    if (appended)
        key(Qt::Key_F2); // the caret after the text, nothing selected
    m_services.beep.count = 0;
    type(typed);
    auto* editor = qobject_cast<QLineEdit*>(w.grid->editorWidget());
    QVERIFY(editor);
    const QString shown = editor->text();
    const int beepsTyping = m_services.beep.count;
    m_services.messages.shown.clear();
    key(Qt::Key_Tab);
    QCOMPARE(m_services.beep.count, beepsTyping);
    if (stored.isEmpty()) {
        QCOMPARE(m_services.messages.texts(),
            QStringList { yearSaid ? u"Dates must fall in the years 1980 to 2049."_s
                                   : u"The date must be valid and must be in the format mm/dd/yy"_s });
        QCOMPARE(qobject_cast<QLineEdit*>(w.grid->editorWidget())->cursorPosition(), 0);
        QCOMPARE(qobject_cast<QLineEdit*>(w.grid->editorWidget())->selectedText(), shown);
        QCOMPARE(w.grid->activeColumn(), 1);
        QVERIFY(w.grid->isEditing());
        QCOMPARE(qobject_cast<QLineEdit*>(w.grid->editorWidget())->text(), shown);
        QVERIFY(w.grid->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(w.grid->cellText(1, 1), u"01/31/19"_s);
    } else {
        QVERIFY(m_services.messages.shown.isEmpty());
        QCOMPARE(w.grid->activeColumn(), 2);
        QCOMPARE(w.grid->cellText(1, 1), stored);
    }
}

void TestSpreadGrid::aRefusedYearKeepsTheCellWhenTheFocusLeaves()
{
    // The focus going to the button after the grid: the message comes once,
    // and the cell takes the keys back with what was typed.
    GridWindow w(2, 2);
    EventRecorder rec(w.grid);
    w.grid->setCellFormat(GridRange::columns(1, 1), CellFormat::date());
    w.grid->setCellText(1, 1, u"01/31/19"_s);
    QVERIFY(w.open());
    w.grid->setFocus();
    type(u"1/31/1919"_s);
    m_services.messages.shown.clear();
    rec.take();
    w.after->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(m_services.messages.texts(), QStringList { u"Dates must fall in the years 1980 to 2049."_s });
    QTRY_VERIFY(w.grid->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(w.grid->isEditing());
    auto* editor = qobject_cast<QLineEdit*>(w.grid->editorWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), u"1/31/1919"_s);
    QCOMPARE(editor->cursorPosition(), 0);
    QCOMPARE(w.grid->cellText(1, 1), u"01/31/19"_s);
    // The grid was not left: no leave or lost focus.
    const QStringList events = rec.take();
    QVERIFY2(events.filter(u"LeaveCell"_s).isEmpty() && events.filter(u"LostFocus"_s).isEmpty(),
        qPrintable(events.join(u'|')));
    QTest::qWait(50);
    QCOMPARE(m_services.messages.shown.size(), 1);
}

namespace
{

// A cell of each kind that refuses a text: a date, an amount between 10 and
// 100, a whole number between 10 and 99 and a mask; each holds a value the command
// would read if the typed text were dropped.
void formatRefusingCells(SpreadGrid* grid)
{
    grid->setCellFormat(GridRange::cell(1, 1), CellFormat::date());
    grid->setCellFormat(GridRange::cell(2, 1), CellFormat::decimal(2, Money::fromUnits(10), Money::fromUnits(100)));
    grid->setCellFormat(GridRange::cell(1, 2), CellFormat::integer(10, 99));
    grid->setCellFormat(GridRange::cell(2, 2), CellFormat::masked(u"999-99-9999"_s));
    grid->setCellText(1, 1, u"01/31/19"_s);
    grid->setCellText(2, 1, u"50"_s);
    grid->setCellText(1, 2, u"70"_s);
    grid->setCellText(2, 2, u"123-45-6789"_s);
}

void addRefusedTexts()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("said"); // the cell's message
}

const QString YearSaid = u"Dates must fall in the years 1980 to 2049."_s;
const QString DateSaid = u"The date must be valid and must be in the format mm/dd/yy"_s;
const QString MaskSaid = u"The entry must be keyed in the format xxx-xx-xxxx."_s;
const QString AmountSaid = u"Numbers must fall between 10.00 and 100.00."_s;
const QString WholeSaid = u"Whole numbers must fall between 10 and 99."_s;

} // namespace

void TestSpreadGrid::aCommandEndsTheEditFirst_data()
{
    // How the command starts: a click on its button (the press takes the
    // focus, the release runs it), its access key (the focus, then the
    // click), or from the grid itself (the keys still in the cell).
    // kept: the cell's text afterwards (the typed text's value when taken).
    addRefusedTexts();
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("how");
    struct Text {
        const char* name;
        int column, row;
        QString typed, kept, said;
        bool refused;
    };
    const Text texts[] = {
        { "a year out of range", 1, 1, u"03/20/1919"_s, u"01/31/19"_s, YearSaid, true },
        { "a date that cannot be", 1, 1, u"02/30/24"_s, u"01/31/19"_s, DateSaid, true },
        { "a date half typed", 1, 1, u"2/3"_s, u"01/31/19"_s, DateSaid, true },
        { "an amount below the minimum", 2, 1, u"5"_s, u"50.00"_s, AmountSaid, true },
        { "a whole number below the minimum", 1, 2, u"5"_s, u"70"_s, WholeSaid, true },
        { "a mask half filled", 2, 2, u"987"_s, u"123-45-6789"_s, MaskSaid, true },
        { "a date taken", 1, 1, u"03/20/24"_s, u"03/20/24"_s, QString(), false },
        { "an amount taken", 2, 1, u"75"_s, u"75.00"_s, QString(), false },
    };
    for (const Text& t : texts) {
        for (const char* how : { "click", "access key", "in the grid" })
            QTest::addRow("%s, %s", t.name, how)
                << t.column << t.row << t.typed << t.kept << t.said << t.refused << QString::fromLatin1(how);
    }
}

void TestSpreadGrid::aCommandEndsTheEditFirst()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, said);
    QFETCH(bool, refused);
    QFETCH(QString, how);
    GridWindow w(2, 2);
    EventRecorder rec(w.grid);
    formatRefusingCells(w.grid);
    // The command reads the cell only when the edit has ended.
    int ran = 0;
    QString read;
    connect(w.after, &QPushButton::clicked, w.grid, [&] {
        if (!w.grid->commitEdit())
            return;
        ++ran;
        read = w.grid->cellText(column, row);
    });
    QVERIFY(w.open());
    w.grid->setFocus();
    w.grid->setActiveCell(column, row);
    type(typed);
    rec.take();
    m_services.beep.count = 0;
    m_services.messages.shown.clear();
    if (how == u"click"_s) {
        QTest::mouseClick(w.after, Qt::LeftButton);
    } else if (how == u"access key"_s) {
        w.after->setFocus(Qt::ShortcutFocusReason);
        w.after->click();
    } else {
        w.after->click();
    }
    QTest::qWait(60); // nothing more comes once the press is over
    if (!refused) {
        QCOMPARE(ran, 1);
        QCOMPARE(read, kept);
        QVERIFY(rec.take().contains(QStringLiteral("Change %1,%2").arg(column).arg(row)));
        QCOMPARE(m_services.beep.count, 0);
        return;
    }
    QCOMPARE(ran, 0);
    QCOMPARE(m_services.messages.texts(), QStringList { said });
    QCOMPARE(m_services.beep.count, 0);
    // The typed text stays in the cell, the keys in it; nothing was changed.
    QVERIFY(w.grid->isEditing());
    QCOMPARE(w.grid->activeColumn(), column);
    QCOMPARE(w.grid->activeRow(), row);
    QTRY_VERIFY(w.grid->isAncestorOf(QApplication::focusWidget()));
    auto* editor = qobject_cast<QLineEdit*>(w.grid->editorWidget());
    QVERIFY(editor);
    QVERIFY2(editor->displayText().startsWith(typed), qPrintable(editor->displayText()));
    QCOMPARE(w.grid->cellText(column, row), kept);
    QVERIFY(rec.take().filter(u"Change"_s).isEmpty());
    // Asked again, the command refuses again.
    w.after->click();
    QCOMPARE(ran, 0);
    QCOMPARE(m_services.beep.count + static_cast<int>(m_services.messages.shown.size()), 2);
}

void TestSpreadGrid::aRefusalWaitsForThePressToEnd_data()
{
    addRefusedTexts();
    QTest::addColumn<bool>("byKey");
    for (const bool byKey : { false, true }) {
        const char* how = byKey ? "Tab out" : "a press";
        QTest::addRow("a year out of range, %s", how)
            << 1 << 1 << u"03/20/1919"_s << u"01/31/19"_s << YearSaid << byKey;
        QTest::addRow("a date that cannot be, %s", how)
            << 1 << 1 << u"02/30/24"_s << u"01/31/19"_s << DateSaid << byKey;
        QTest::addRow("a mask half filled, %s", how) << 2 << 2 << u"123"_s << u"123-45-6789"_s << MaskSaid << byKey;
        QTest::addRow("an amount below the minimum, %s", how) << 2 << 1 << u"5"_s << u"50.00"_s << AmountSaid << byKey;
    }
}

void TestSpreadGrid::aRefusalWaitsForThePressToEnd()
{
    // Leaving the grid over a text its cell refuses, by a press on a button
    // that starts no command or by a key: nothing is said while the press is
    // held; then the cell says why once,
    // keeps the typed text and takes the keys back. The earlier value is
    // never written back over what the student sees.
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, said);
    QFETCH(bool, byKey);
    GridWindow w(2, 2);
    EventRecorder rec(w.grid);
    formatRefusingCells(w.grid);
    QVERIFY(w.open());
    w.grid->setFocus();
    w.grid->setActiveCell(column, row);
    type(typed);
    rec.take();
    m_services.beep.count = 0;
    m_services.messages.shown.clear();
    if (byKey) {
        w.grid->setProcessTab(false);
        key(Qt::Key_Tab);
    } else {
        QTest::mousePress(w.after, Qt::LeftButton);
        QTest::qWait(80);
        QVERIFY(m_services.messages.shown.isEmpty());
        QCOMPARE(m_services.beep.count, 0);
        QVERIFY(w.after->isDown());
        QTest::mouseRelease(w.after, Qt::LeftButton);
    }
    QTRY_COMPARE(m_services.messages.texts(), QStringList { said });
    QCOMPARE(m_services.beep.count, 0);
    QTRY_VERIFY(w.grid->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(w.grid->isEditing());
    auto* editor = qobject_cast<QLineEdit*>(w.grid->editorWidget());
    QVERIFY(editor);
    QVERIFY2(editor->displayText().startsWith(typed), qPrintable(editor->displayText()));
    QCOMPARE(w.grid->cellText(column, row), kept);
    QVERIFY(rec.take().filter(u"Change"_s).isEmpty());
    QTest::qWait(60);
    QCOMPARE(m_services.beep.count + static_cast<int>(m_services.messages.shown.size()), 1);
    // Escape in the cell still puts the earlier value back.
    key(Qt::Key_Escape);
    QVERIFY(!w.grid->isEditing() || qobject_cast<QLineEdit*>(w.grid->editorWidget())->displayText() != typed);
    QCOMPARE(w.grid->cellText(column, row), kept);
}

void TestSpreadGrid::aClosingKeepsARefusedTextAsTypedWork_data()
{
    addRefusedTexts();
    QTest::addRow("a date that cannot be") << 1 << 1 << u"02/30/24"_s << u"01/31/19"_s << DateSaid;
    QTest::addRow("a mask half filled") << 2 << 2 << u"1234"_s << u"123-45-6789"_s << MaskSaid;
    QTest::addRow("an amount below the minimum") << 2 << 1 << u"5"_s << u"50.00"_s << AmountSaid;
}

void TestSpreadGrid::aClosingKeepsARefusedTextAsTypedWork()
{
    // A command that closes the window ends the edit without a word: the
    // refused text is committed as typed, a change the window's question
    // sees. Kept there, it is no value: a command that reads the grid
    // refuses it once, the cursor back in it, and Escape puts back the
    // value before. A question answered so that the window stays gives the
    // edit back as it was typed.
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, said);
    GridWindow w(2, 2);
    EventRecorder rec(w.grid);
    formatRefusingCells(w.grid);
    int withdrawn = 0;
    connect(w.grid, &SpreadGrid::committedTextWithdrawn, w.grid, [&] { ++withdrawn; });
    QVERIFY(w.open());
    w.grid->setFocus();
    w.grid->setActiveCell(column, row);
    type(typed);
    auto* editor = qobject_cast<QLineEdit*>(w.grid->editorWidget());
    QVERIFY(editor);
    const QString shown = editor->displayText();
    rec.take();
    m_services.beep.count = 0;
    m_services.messages.shown.clear();

    QVERIFY(w.grid->commitEditForClosing());
    QVERIFY(m_services.messages.shown.isEmpty());
    QCOMPARE(m_services.beep.count, 0);
    QVERIFY(rec.take().contains(QStringLiteral("Change %1,%2").arg(column).arg(row)));
    QCOMPARE(w.grid->cellText(column, row), shown);
    QVERIFY(w.grid->holdsRefusedText(column, row));

    // The window stayed: the edit comes back as typed, and leaving it is refused.
    QVERIFY(w.grid->reopenEndedEdit());
    QCOMPARE(qobject_cast<QLineEdit*>(w.grid->editorWidget())->displayText(), shown);
    const int other = column == 1 ? 2 : 1;
    click(w.grid, other, row);
    QCOMPARE(m_services.messages.texts(), QStringList { said });
    QCOMPARE(w.grid->activeColumn(), column);

    // Closed over again and then read: refused once, the cursor back in the cell.
    QVERIFY(w.grid->commitEditForClosing());
    w.grid->setActiveCell(other, row);
    m_services.messages.shown.clear();
    QVERIFY(!w.grid->commitEdit());
    QCOMPARE(m_services.messages.texts(), QStringList { said });
    QCOMPARE(w.grid->activeColumn(), column);
    QCOMPARE(w.grid->activeRow(), row);
    QVERIFY(w.grid->isEditing());
    editor = qobject_cast<QLineEdit*>(w.grid->editorWidget());
    QCOMPARE(editor->displayText(), shown);
    QCOMPARE(editor->selectionStart(), 0);
    QCOMPARE(editor->selectionLength(), shown.size());

    key(Qt::Key_Escape);
    QCOMPARE(w.grid->cellText(column, row), kept);
    QVERIFY(!w.grid->holdsRefusedText(column, row));
    QCOMPARE(withdrawn, 1);
    m_services.messages.shown.clear();
    QVERIFY(w.grid->commitEdit());
    QVERIFY(m_services.messages.shown.isEmpty());
}

void TestSpreadGrid::aHandlersRefusalWaitsForThePressToEnd_data()
{
    QTest::addColumn<bool>("onCommit"); // the change handler refuses; otherwise the leaving to nowhere
    QTest::addColumn<QString>("how");
    for (const bool onCommit : { false, true }) {
        for (const char* how : { "a click on a command", "its access key", "a click on no command", "Tab out" })
            QTest::addRow("%s, %s", onCommit ? "committed" : "left", how) << onCommit << QString::fromLatin1(how);
    }
}

void TestSpreadGrid::aHandlersRefusalWaitsForThePressToEnd()
{
    // A handler's own refusal as the focus leaves the grid for a control
    // of its window (refuseText from change or from leaveCell to nowhere):
    // nothing is said while the press that took the focus lasts; the
    // command it starts gives the one refusal and stops, or, when it starts
    // none, the grid gives it once the press is over. The cell keeps the
    // cursor, its text selected and the keys in it, the grid not left, and
    // Escape puts back what the cell held before.
    QFETCH(bool, onCommit);
    QFETCH(QString, how);
    GridWindow w(2, 2);
    EventRecorder rec(w.grid);
    w.grid->setCellText(1, 1, u"a"_s);
    const auto refuse = [&w] {
        if (w.grid->cellText(1, 1) == u"x"_s)
            w.grid->refuseText(1, 1, [] { showMessage(u"Corvana"_s, u"No x."_s, MsgIcon::Warning, MsgButtons::Ok); });
    };
    if (onCommit)
        connect(w.grid, &SpreadGrid::change, w.grid, refuse);
    else
        rec.onLeave = [&](int, int, int, int newRow, bool&) {
            if (newRow == -1)
                refuse();
        };
    const bool command = how == u"a click on a command"_s || how == u"its access key"_s;
    int ran = 0;
    if (command)
        connect(w.after, &QPushButton::clicked, w.grid, [&] {
            if (w.grid->commitEdit())
                ++ran;
        });
    QVERIFY(w.open());
    w.grid->setFocus();
    w.grid->setActiveCell(1, 1);
    type(u"x"_s);
    rec.take();
    m_services.messages.shown.clear();
    if (how == u"Tab out"_s) {
        w.grid->setProcessTab(false);
        key(Qt::Key_Tab);
    } else if (how == u"its access key"_s) {
        w.after->setFocus(Qt::ShortcutFocusReason);
        w.after->click();
    } else {
        const QPoint at = w.after->rect().center();
        QTest::mouseMove(w.after, at);
        QTest::mousePress(w.after, Qt::LeftButton, {}, at);
        QTest::qWait(80);
        QVERIFY(m_services.messages.shown.isEmpty());
        QVERIFY(w.after->isDown());
        QTest::mouseRelease(w.after, Qt::LeftButton, {}, at);
    }
    QTRY_COMPARE(m_services.messages.texts(), QStringList { u"No x."_s });
    QTest::qWait(60);
    QCOMPARE(m_services.messages.texts(), QStringList { u"No x."_s });
    QCOMPARE(ran, 0);
    QTRY_VERIFY(w.grid->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(w.grid->activeColumn(), 1);
    QCOMPARE(w.grid->activeRow(), 1);
    QVERIFY(w.grid->isEditing());
    auto* editor = qobject_cast<QLineEdit*>(w.grid->editorWidget());
    QVERIFY(editor);
    QCOMPARE(QApplication::focusWidget(), editor);
    QCOMPARE(editor->selectedText(), u"x"_s);
    QVERIFY(!rec.take().contains(u"LostFocus"_s));
    // Escape in the cell puts back what it held.
    key(Qt::Key_Escape);
    QCOMPARE(w.grid->cellText(1, 1), u"a"_s);
    QCOMPARE(m_services.messages.shown.size(), 1);
}

void TestSpreadGrid::listCellTakesItsEntries()
{
    GridWindow w(2, 2);
    EventRecorder rec(w.grid);
    const QStringList vendors { u"  "_s, u"Alpine Supply"_s, u"Birch Office"_s, u"Cobalt Freight"_s };
    w.grid->setCellFormat(GridRange::columns(1, 1), CellFormat::listFromTabs(vendors.join(u'\t')));
    w.grid->setCellText(1, 2, u"Cobalt Freight"_s);
    QCOMPARE(w.grid->listIndex(1, 2), 3);
    w.grid->setListIndex(1, 1, 1);
    QCOMPARE(w.grid->cellText(1, 1), u"Alpine Supply"_s);
    QVERIFY(w.open());
    w.grid->setFocus();
    auto* combo = qobject_cast<QComboBox*>(w.grid->editorWidget());
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), 1);
    // A letter picks the entry that starts with it; free text is not taken.
    type(u"b"_s);
    QCOMPARE(combo->currentText(), u"Birch Office"_s);
    type(u"q"_s);
    QCOMPARE(combo->currentText(), u"Birch Office"_s);
    rec.take();
    key(Qt::Key_Tab);
    QCOMPARE(rec.take().first(2), QStringList({ u"KeyPress 9"_s, u"Change 1,1"_s }));
    QCOMPARE(w.grid->cellText(1, 1), u"Birch Office"_s);
    QCOMPARE(w.grid->listIndex(1, 1), 2);

    // F4 drops the list down; the keys then choose in it.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    combo = qobject_cast<QComboBox*>(w.grid->editorWidget());
    key(Qt::Key_F4);
    QTRY_VERIFY(combo->view()->isVisible());
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentText(), u"Cobalt Freight"_s);
    key(Qt::Key_Tab);
    QCOMPARE(w.grid->cellText(1, 1), u"Cobalt Freight"_s);

    // Tab in the dropped-down list takes the highlighted entry and moves on.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    combo = qobject_cast<QComboBox*>(w.grid->editorWidget());
    key(Qt::Key_F4);
    QTRY_VERIFY(combo->view()->isVisible());
    QTest::keyClick(combo->view(), Qt::Key_Up);
    rec.take();
    QTest::keyClick(combo->view(), Qt::Key_Tab);
    QCOMPARE(rec.take().first(3), QStringList({ u"KeyPress 9"_s, u"Change 1,1"_s, u"EditMode 1,1 0 changed"_s }));
    QCOMPARE(w.grid->cellText(1, 1), u"Birch Office"_s);
    QCOMPARE(w.grid->activeColumn(), 2);
    QVERIFY(w.grid->editorWidget()->hasFocus());

    // An editable list also takes typed text.
    w.grid->setListItems(2, 2, vendors, true);
    w.grid->setActiveCell(2, 2);
    type(u"Dune Co"_s);
    key(Qt::Key_Up);
    QCOMPARE(w.grid->cellText(2, 2), u"Dune Co"_s);
    QCOMPARE(w.grid->listIndex(2, 2), -1);

    // A window that gives one cell a new list on every edit leaves thousands of
    // formats behind; the ones still in use survive their clearing out.
    w.grid->setCellFormat(GridRange::cell(2, 1), CellFormat::decimal(3, Money {}, Money::fromUnits(5)));
    for (int i = 0; i < 4200; ++i)
        w.grid->setListItems(1, 2, { u"item %1"_s.arg(i) });
    QCOMPARE(w.grid->cellFormat(1, 2).items, QStringList({ u"item 4199"_s }));
    QCOMPARE(w.grid->cellFormat(1, 1).items, vendors);
    QCOMPARE(w.grid->cellFormat(2, 1).decimals, 3);
    QCOMPARE(w.grid->cellType(2, 2), CellType::List);
    QVERIFY(w.grid->cellFormat(2, 2).listEditable);
}

// Two entries of one text (two stock items of one description): the one
// chosen is the cell's, by a letter, the text typed, the dropped-down list's
// keys or a click, though the cell reads as before; a paste of the text and
// an edit given back after it was left keep the entry chosen.
void TestSpreadGrid::aListCommitsAnotherEntryOfTheSameText_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("road");
    for (const int from : { 1, 3 }) {
        for (const char* road : { "letter", "typed", "arrows, Enter", "arrows, Tab", "click", "paste" })
            QTest::addRow("from entry %d, %s", from, road) << from << QString::fromLatin1(road);
    }
}

void TestSpreadGrid::aListCommitsAnotherEntryOfTheSameText()
{
    QFETCH(int, from);
    QFETCH(QString, road);
    GridWindow w(2, 2);
    EventRecorder rec(w.grid);
    w.grid->setListItems(1, 1, { u" "_s, u"Tent"_s, u"Lantern"_s, u"Tent"_s });
    w.grid->setListIndex(1, 1, from);
    QVERIFY(w.open());
    w.grid->setFocus();
    auto* combo = qobject_cast<QComboBox*>(w.grid->editorWidget());
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), from);
    const int other = from == 1 ? 3 : 1;
    const bool paste = road == u"paste"_s;
    const int chosen = paste ? from : other;
    rec.take();
    if (road == u"letter"_s) {
        type(u"t"_s);
    } else if (road == u"typed"_s) {
        type(u"Tent"_s);
    } else if (paste) {
        QVERIFY(w.grid->pasteIntoActiveCell(u"Tent"_s));
    } else {
        key(Qt::Key_F4);
        QTRY_VERIFY(combo->view()->isVisible());
        if (road == u"click"_s) {
            clickListEntry(combo, other);
        } else {
            for (int step = 0; step < 2; ++step)
                QTest::keyClick(combo->view(), from == 1 ? Qt::Key_Down : Qt::Key_Up);
            QTest::keyClick(combo->view(), road.endsWith(u"Tab"_s) ? Qt::Key_Tab : Qt::Key_Return);
        }
        QTRY_VERIFY(!combo->view()->isVisible());
    }
    // Tab in the dropped-down list has left the cell already.
    if (w.grid->activeColumn() == 1) {
        QCOMPARE(combo->currentIndex(), chosen);
        QCOMPARE(w.grid->listIndex(1, 1), chosen);
        // Given back after the edit ended for a command, the edit keeps the entry.
        const SpreadGrid::TypedEdit typed = w.grid->typedEdit();
        QCOMPARE(typed.listIndex, chosen);
        key(Qt::Key_Escape);
        QCOMPARE(w.grid->listIndex(1, 1), from);
        w.grid->setEditMode(true);
        QVERIFY(w.grid->resumeTypedEdit(typed));
        QCOMPARE(qobject_cast<QComboBox*>(w.grid->editorWidget())->currentIndex(), chosen);
        rec.take();
        key(Qt::Key_Tab);
    }
    QCOMPARE(rec.take().contains(u"Change 1,1"_s), !paste);
    QCOMPARE(w.grid->activeColumn(), 2);
    QCOMPARE(w.grid->cellText(1, 1), u"Tent"_s);
    QCOMPARE(w.grid->listIndex(1, 1), chosen);
    // Entered again, the list opens on it.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    combo = qobject_cast<QComboBox*>(w.grid->editorWidget());
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), chosen);
}

void TestSpreadGrid::checkBoxAndButtonCells()
{
    GridWindow w(3, 2);
    EventRecorder rec(w.grid);
    w.grid->setCellFormat(GridRange::columns(1, 1), CellFormat::checkBox());
    w.grid->setCellFormat(GridRange::columns(2, 2), CellFormat::button(u"Go"_s));
    w.grid->setCellText(1, 2, u"1"_s);
    QVERIFY(w.open());
    w.grid->setFocus();
    // Neither kind is edited as text.
    QCOMPARE(rec.take(), QStringList({ u"GotFocus"_s }));
    click(w.grid, 1, 1);
    QCOMPARE(rec.take(), QStringList({ u"Change 1,1"_s, u"Button 1,1 1"_s }));
    QCOMPARE(w.grid->cellText(1, 1), u"1"_s);
    key(Qt::Key_Space);
    QCOMPARE(rec.take(), QStringList({ u"KeyPress 32"_s, u"Change 1,1"_s, u"Button 1,1 0"_s }));
    QCOMPARE(w.grid->cellText(1, 1), u"0"_s);
    click(w.grid, 2, 2);
    QCOMPARE(rec.take(), QStringList({ u"LeaveCell 1,1 > 2,2"_s, u"EnterRow 2"_s, u"Button 2,2 0"_s }));
    QCOMPARE(w.grid->cellText(2, 2), QString());
    // A program's tick is no change.
    w.grid->setCellText(1, 1, u"1"_s);
    QCOMPARE(rec.take(), QStringList());
}

void TestSpreadGrid::dateKeysStepAndAreSwallowed()
{
    GridWindow w(2, 2);
    EventRecorder rec(w.grid);
    w.grid->setCellFormat(GridRange::columns(1, 1), CellFormat::date());
    w.grid->setCellText(1, 1, u"12/30/03"_s);
    w.grid->setCellText(1, 2, u"01/01/08"_s);
    QVERIFY(w.open());
    w.grid->setFocus();
    auto* editor = qobject_cast<QLineEdit*>(w.grid->editorWidget());
    m_services.beep.count = 0;
    type(u"+"_s);
    QCOMPARE(editor->text(), u"12/31/03"_s);
    type(u"="_s);
    // December 31 goes round to December 1 with a beep.
    QCOMPARE(editor->text(), u"12/01/03"_s);
    QCOMPARE(m_services.beep.count, 1);
    type(u"--"_s);
    QCOMPARE(editor->text(), u"11/29/03"_s);
    rec.take();
    key(Qt::Key_Down);
    QCOMPARE(rec.take().first(2), QStringList({ u"Change 1,1"_s, u"EditMode 1,1 0 changed"_s }));
    QCOMPARE(w.grid->cellText(1, 1), u"11/29/03"_s);

    // A new grid takes the locale's separator, as DateSeparator does.
    m_services.locale.separator = u"-"_s;
    QCOMPARE(SpreadGrid().dateSeparator(), u"-"_s);
    m_services.locale.separator = u" "_s;
    QCOMPARE(SpreadGrid().dateSeparator(), u"/"_s);
    m_services.locale.separator = u"/"_s;

    // The grid's separator is used.
    w.grid->setDateSeparator(u"."_s);
    w.grid->setCellText(1, 2, u"02.28.08"_s);
    type(u"+"_s);
    QCOMPARE(qobject_cast<QLineEdit*>(w.grid->editorWidget())->text(), u"03.01.08"_s);
    key(Qt::Key_Up);
    QCOMPARE(w.grid->cellText(1, 2), u"03.01.08"_s);
    // In other cells the keys are typed.
    w.grid->setActiveCell(2, 1);
    type(u"+-="_s);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(w.grid->cellText(2, 1), u"+-="_s);
}

void TestSpreadGrid::keyPressCanSwallowAndReplace()
{
    GridWindow w(2, 2);
    EventRecorder rec(w.grid);
    w.grid->setCellFormat(GridRange::columns(1, 1), CellFormat::date());
    w.grid->setCellText(1, 1, u"05/05/08"_s);
    // A window that steps dates itself swallows the key; the grid then does not.
    rec.onKey = [&](int& k) {
        if (k == '+') {
            w.grid->setCellText(1, 1, u"07/04/08"_s);
            k = 0;
        } else if (k == 'a') {
            k = 'A';
        } else if (k == 'x') {
            k = 0;
        }
    };
    QVERIFY(w.open());
    w.grid->setFocus();
    type(u"+"_s);
    QCOMPARE(qobject_cast<QLineEdit*>(w.grid->editorWidget())->text(), u"07/04/08"_s);
    rec.take();
    key(Qt::Key_Tab);
    // The window's write was a program write: no change.
    QVERIFY(!rec.take().contains(u"Change 1,1"_s));
    QCOMPARE(w.grid->cellText(1, 1), u"07/04/08"_s);
    type(u"axa"_s);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(w.grid->cellText(2, 1), u"AA"_s);

    // A key lock that discards every key typed into column 1: typing changes
    // nothing there, yet Tab, Enter and Esc still move, commit and cancel.
    rec.onKey = [&](int& k) {
        if (w.grid->activeColumn() == 1)
            k = 0;
    };
    QCOMPARE(w.grid->activeColumn(), 1);
    type(u"9+"_s);
    key(Qt::Key_Tab);
    QCOMPARE(w.grid->activeColumn(), 2);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Return);
    QCOMPARE(w.grid->activeRow(), 2);
    QCOMPARE(w.grid->cellText(1, 1), u"07/04/08"_s);
    key(Qt::Key_Escape);
    QVERIFY(!w.grid->isEditing());
    // A handler that places the cursor itself on Tab has the last word.
    rec.onKey = [&](int& k) {
        if (k == 9)
            w.grid->setActiveCell(1, 1);
    };
    key(Qt::Key_Tab);
    QCOMPARE(w.grid->activeColumn(), 1);
    QCOMPARE(w.grid->activeRow(), 1);
}

void TestSpreadGrid::f4DropsDownTheCalendar()
{
    GridWindow w(2, 2);
    w.grid->setCellFormat(GridRange::columns(1, 1), CellFormat::date());
    w.grid->setCellText(1, 1, u"03/15/08"_s);
    QVERIFY(w.open());
    w.grid->setFocus();
    key(Qt::Key_F4);
    auto* calendar = w.grid->findChild<QCalendarWidget*>();
    QVERIFY(calendar);
    QTRY_VERIFY(calendar->isVisible());
    QCOMPARE(calendar->selectedDate(), QDate(2008, 3, 15));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(qobject_cast<QLineEdit*>(w.grid->editorWidget())->text(), u"03/16/08"_s);
    QVERIFY(w.grid->editorWidget()->hasFocus());
    key(Qt::Key_Tab);
    QCOMPARE(w.grid->cellText(1, 1), u"03/16/08"_s);

    // The F4 that a Calendar button sends to the grid widget opens it too;
    // Tab takes the day and moves on.
    w.grid->setActiveCell(1, 1);
    QTest::keyClick(w.grid, Qt::Key_F4);
    QTRY_VERIFY(calendar->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(w.grid->cellText(1, 1), u"03/15/08"_s);
    QCOMPARE(w.grid->activeColumn(), 2);
    QVERIFY(w.grid->editorWidget()->hasFocus());

    // The call opens it too; a blank cell starts on today.
    w.grid->setActiveCell(1, 2);
    QVERIFY(w.grid->dropDown());
    QTRY_VERIFY(calendar->isVisible());
    QCOMPARE(calendar->selectedDate(), m_services.clock.today());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!calendar->isVisible());
    // A cell that is no date cell has no calendar.
    w.grid->setActiveCell(2, 2);
    QVERIFY(!w.grid->dropDown());
}

void TestSpreadGrid::lockedCellsAreNotEdited()
{
    GridWindow w(3, 2);
    EventRecorder rec(w.grid);
    w.grid->setCellText(2, 1, u"total"_s);
    w.grid->setLocked(GridRange::columns(2, 2), true);
    QVERIFY(w.grid->isCellLocked(2, 2));
    QVERIFY(w.open());
    w.grid->setFocus();
    rec.take();
    key(Qt::Key_Tab);
    QCOMPARE(rec.take(), QStringList({ u"KeyPress 9"_s, u"EditMode 1,1 0"_s, u"LeaveCell 1,1 > 2,1"_s }));
    QVERIFY(!w.grid->isEditing());
    m_services.beep.count = 0;
    type(u"x"_s);
    key(Qt::Key_Delete);
    QCOMPARE(w.grid->cellText(2, 1), u"total"_s);
    QCOMPARE(m_services.beep.count, 0);
    QVERIFY(!w.grid->pasteIntoActiveCell(u"pasted"_s));
    // Edit mode stays on across the locked cell.
    key(Qt::Key_Tab);
    QVERIFY(w.grid->isEditing());
    QCOMPARE(w.grid->activeColumn(), 3);
    // Unlocking gives the cell back to the user.
    w.grid->setLocked(GridRange::cell(2, 1), false);
    w.grid->setActiveCell(2, 1);
    QVERIFY(w.grid->isEditing());

    // A grid that moves past locked cells: Tab and Shift+Tab go over them,
    // also from one row to the next, and a move of Enter onto one goes on.
    w.grid->setLocked(GridRange::columns(2, 3), true);
    w.grid->setLocked(GridRange::cell(2, 1), true);
    w.grid->setMovesPastLocked(true);
    w.grid->setActiveCell(1, 1);
    key(Qt::Key_Tab);
    QCOMPARE(w.grid->activeColumn(), 1);
    QCOMPARE(w.grid->activeRow(), 2);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(w.grid->activeRow(), 1);
    QCOMPARE(w.grid->activeColumn(), 1);
    w.grid->setLocked(GridRange::columns(3, 3), false);
    w.grid->setEnterAction(SpreadGrid::EnterAction::Right);
    key(Qt::Key_Return);
    QCOMPARE(w.grid->activeColumn(), 3);
    QVERIFY(w.grid->isEditing());
    // A key typed on a locked cell such a grid reaches by an arrow beeps,
    // each key once, and changes nothing.
    key(Qt::Key_Left);
    QCOMPARE(w.grid->activeColumn(), 2);
    type(u"75"_s);
    QCOMPARE(m_services.beep.count, 2);
    QCOMPARE(w.grid->cellText(2, 1), u"total"_s);
    QVERIFY(!w.grid->isEditing());
    // Shift+Tab from the first cell that takes typing leaves the grid
    // backwards, past the locked cells before it.
    w.grid->setLocked(GridRange::cell(1, 1), true);
    w.grid->setActiveCell(3, 1);
    rec.take();
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w.before);
    QVERIFY(rec.take().contains(u"Advance previous"_s));
    w.grid->setFocus();

    // Cells a window keeps from typing itself are passed over as well; with
    // only such cells after it, Tab leaves the grid as past its last cell.
    w.grid->setLocked(GridRange::columns(1, 3), false);
    w.grid->setPassedCells([](int column, int row) { return column == 1 || row == 2; });
    w.grid->setActiveCell(3, 1);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.after);
    w.grid->setFocus();
    w.grid->setActiveCell(2, 1);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(w.grid->isAncestorOf(QApplication::focusWidget()) == false);
    // An arrow still reaches them.
    w.grid->setFocus();
    w.grid->setActiveCell(2, 1);
    key(Qt::Key_Left);
    QCOMPARE(w.grid->activeColumn(), 1);
}

void TestSpreadGrid::coloursArePainted()
{
    GridWindow w(3, 3);
    const QColor cyan(128, 255, 255);
    const QColor grey(95, 95, 95);
    w.grid->setBackColor(GridRange::rows(2, 2), cyan);
    w.grid->setForeColor(GridRange::cell(3, 3), grey);
    QCOMPARE(w.grid->backColor(1, 2), cyan);
    QCOMPARE(w.grid->foreColor(3, 3), grey);
    QVERIFY(!w.grid->backColor(1, 1).isValid());
    QVERIFY(w.open());
    const QImage image = w.grid->cellArea()->grab().toImage();
    const QRect cell = w.grid->cellRect(2, 2);
    QCOMPARE(QColor(image.pixel(cell.center())), cyan);
    QVERIFY(QColor(image.pixel(w.grid->cellRect(2, 3).center())) != cyan);
    // Clearing the colours gives the default back.
    w.grid->clearRange(GridRange::rows(2, 2), SpreadGrid::ClearColors);
    QVERIFY(!w.grid->backColor(1, 2).isValid());

    // A block on the heading row or column holds no cells: 0 is not "every".
    w.grid->setCellText(2, 3, u"kept"_s);
    w.grid->setBackColor(GridRange::block(1, 0, 3, 0), grey);
    w.grid->setLocked(GridRange::block(0, 1, 0, 3), true);
    w.grid->clearRange(GridRange::block(1, 0, 3, 0));
    QVERIFY(!w.grid->backColor(2, 3).isValid());
    QVERIFY(!w.grid->isCellLocked(1, 3));
    QCOMPARE(w.grid->cellText(2, 3), u"kept"_s);
    QCOMPARE(w.grid->foreColor(3, 3), grey);
    // A block reaching from the headings takes the cells it covers.
    w.grid->setBackColor(GridRange::block(0, 0, 1, 2), cyan);
    QCOMPARE(w.grid->backColor(1, 2), cyan);
    QVERIFY(!w.grid->backColor(2, 2).isValid());
    QVERIFY(!w.grid->backColor(1, 3).isValid());
}

void TestSpreadGrid::tabAtTheEndAdvances()
{
    GridWindow w(2, 2);
    EventRecorder rec(w.grid);
    QVERIFY(w.open());
    w.grid->setFocus();
    w.grid->setActiveCell(2, 2);
    rec.take();
    key(Qt::Key_Tab);
    QCOMPARE(rec.take(),
        QStringList(
            { u"KeyPress 9"_s, u"Advance next"_s, u"EditMode 2,2 0"_s, u"LeaveCell 2,2 > -1,-1"_s, u"LostFocus"_s }));
    QCOMPARE(QApplication::focusWidget(), w.after);

    // Without auto-advance the cursor stays; Tab passes on when the grid does
    // not process it.
    w.grid->setAutoAdvance(false);
    w.grid->setFocus();
    rec.take();
    key(Qt::Key_Tab);
    QCOMPARE(rec.take(), QStringList({ u"KeyPress 9"_s, u"Advance next"_s }));
    QVERIFY(w.grid->isEditing());
    w.grid->setProcessTab(false);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w.before);
    QVERIFY(!rec.take().contains(u"KeyPress 9"_s));

    // A grid without rows (an empty Posting Summary) lets Tab through.
    w.grid->setProcessTab(true);
    w.grid->setAutoAdvance(true);
    w.grid->setMaxRows(0);
    key(Qt::Key_Tab);
    QCOMPARE(SpreadGrid::gridOf(QApplication::focusWidget()), w.grid);
    rec.take();
    key(Qt::Key_Tab);
    QCOMPARE(rec.take().first(2), QStringList({ u"KeyPress 9"_s, u"Advance next"_s }));
    QCOMPARE(QApplication::focusWidget(), w.after);
}

void TestSpreadGrid::enterActions()
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* grid = new SpreadGrid(&dialog);
    auto* ok = new QPushButton(u"OK"_s, &dialog);
    layout->addWidget(grid);
    layout->addWidget(ok);
    ok->setDefault(true);
    grid->setMaxColumns(2);
    grid->setMaxRows(2);
    int okClicks = 0;
    connect(ok, &QPushButton::clicked, &dialog, [&] { ++okClicks; });
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    grid->setFocus();

    grid->setEnterAction(SpreadGrid::EnterAction::Next);
    type(u"1"_s);
    key(Qt::Key_Return);
    QCOMPARE(grid->activeColumn(), 2);
    QCOMPARE(grid->cellText(1, 1), u"1"_s);
    grid->setEnterAction(SpreadGrid::EnterAction::Same);
    type(u"2"_s);
    key(Qt::Key_Enter);
    QCOMPARE(grid->activeColumn(), 2);
    QCOMPARE(grid->cellText(2, 1), u"2"_s);
    QVERIFY(!grid->isEditing());
    // None: the edit is committed and the dialog's default button takes Enter.
    grid->setEnterAction(SpreadGrid::EnterAction::None);
    type(u"3"_s);
    QCOMPARE(okClicks, 0);
    key(Qt::Key_Return);
    QCOMPARE(grid->cellText(2, 1), u"3"_s);
    QCOMPARE(okClicks, 1);
}

void TestSpreadGrid::handlersMayRebuildTheGrid()
{
    GridWindow w(3, 5);
    EventRecorder rec(w.grid);
    QVERIFY(w.open());
    w.grid->setFocus();

    // LeaveCell rebuilds the grid smaller and places the cursor itself.
    rec.onLeave = [&](int, int, int, int newRow, bool&) {
        if (newRow != 2)
            return;
        w.grid->setMaxRows(0);
        w.grid->setMaxRows(3);
        w.grid->setCellFormat(GridRange::all(), CellFormat::decimal(2, Money {}, Money::fromUnits(100)));
        w.grid->setCellText(1, 3, u"5"_s);
        w.grid->setActiveCell(2, 3);
    };
    type(u"abc"_s);
    key(Qt::Key_Down);
    QCOMPARE(w.grid->maxRows(), 3);
    QCOMPARE(w.grid->activeColumn(), 2);
    QCOMPARE(w.grid->activeRow(), 3);
    QVERIFY(w.grid->isEditing());
    QVERIFY(w.grid->editorWidget()->hasFocus());
    QCOMPARE(w.grid->cellText(1, 3), u"5.00"_s);

    // A handler that only refills the grid (the No of "Record changes?")
    // leaves the user's click to land where it was aimed.
    rec.onLeave = [&](int, int, int, int newRow, bool&) {
        if (newRow == -1)
            return;
        w.grid->setMaxRows(3);
        w.grid->clearRange(GridRange::all(), SpreadGrid::ClearText);
        w.grid->setCellText(1, 1, u"refilled"_s);
    };
    rec.take();
    click(w.grid, 1, 1);
    QCOMPARE(rec.take(),
        QStringList({ u"EditMode 2,3 0"_s, u"LeaveCell 2,3 > 1,1"_s, u"EnterRow 1"_s, u"EditMode 1,1 1"_s }));
    QCOMPARE(w.grid->activeColumn(), 1);
    QCOMPARE(w.grid->activeRow(), 1);
    QCOMPARE(qobject_cast<QLineEdit*>(w.grid->editorWidget())->text(), u"refilled"_s);
    // One that shrinks the grid under the target keeps the cursor where the
    // grid put it, editing.
    rec.onLeave = [&](int, int, int, int newRow, bool&) {
        if (newRow == 3)
            w.grid->setMaxRows(2);
    };
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    QCOMPARE(w.grid->activeRow(), 2);
    QCOMPARE(w.grid->maxRows(), 2);
    QVERIFY(w.grid->isEditing());
    w.grid->setMaxRows(3);
    w.grid->setActiveCell(2, 3);
    rec.onLeave = nullptr;

    // EditMode turns the cell into a list before its editor opens.
    connect(w.grid, &SpreadGrid::editMode, w.grid, [&](int c, int r, int mode, bool) {
        if (mode == 1 && c == 3)
            w.grid->setListItems(c, r, { u"  "_s, u"Vendor A"_s });
    });
    key(Qt::Key_Tab);
    QVERIFY(qobject_cast<QComboBox*>(w.grid->editorWidget()));

    // A key handler and a change handler that rebuild while the key is still
    // on its way to the editor.
    rec.onKey = [&](int& k) {
        if (k == 'r') {
            w.grid->setMaxRows(1);
            w.grid->setMaxRows(4);
            w.grid->clearRange(GridRange::all());
        }
    };
    connect(w.grid, &SpreadGrid::change, w.grid, [&](int, int) {
        w.grid->deleteRows(1, 2);
        w.grid->insertRows(1, 3);
    });
    w.grid->setActiveCell(1, 1);
    type(u"r7"_s);
    QTest::qWait(20);
    QCOMPARE(w.grid->maxRows(), 4);
    QVERIFY(w.grid->isEditing());
    type(u"8"_s);
    key(Qt::Key_Down);
    QCOMPARE(w.grid->maxRows(), 5);
    QTest::qWait(20);
    QVERIFY(w.grid->isEditing());
    QCOMPARE(w.grid->activeColumn(), 1);
    QVERIFY(w.grid->activeRow() >= 1 && w.grid->activeRow() <= w.grid->maxRows());
}

void TestSpreadGrid::programMovesInsideHandlersWin()
{
    // A handler of the end of editing puts the cursor back on a refused key,
    // as the maintenance grids do with a duplicate number.
    GridWindow w(3, 3);
    EventRecorder rec(w.grid);
    connect(w.grid, &SpreadGrid::editMode, w.grid, [&](int c, int r, int mode, bool) {
        if (mode == 0 && c == 1 && w.grid->cellText(1, r) == u"dup"_s) {
            w.grid->setCellText(1, r, QString());
            w.grid->setActiveCell(1, r);
            w.grid->setEditMode(true);
        }
    });
    QVERIFY(w.open());
    w.grid->setFocus();
    type(u"dup"_s);
    rec.take();
    key(Qt::Key_Tab);
    QCOMPARE(rec.take(),
        QStringList({ u"KeyPress 9"_s, u"Change 1,1"_s, u"EditMode 1,1 0 changed"_s, u"EditMode 1,1 1"_s }));
    QCOMPARE(w.grid->activeColumn(), 1);
    QVERIFY(w.grid->isEditing());
    QCOMPARE(w.grid->cellText(1, 1), QString());

    // A spare-row redirect from the start of editing: the cursor lands on the row above.
    connect(w.grid, &SpreadGrid::editMode, w.grid, [&](int, int r, int, bool) {
        if (r == 3) {
            w.grid->setActiveCell(1, 2);
            w.grid->setEditMode(true);
        }
    });
    click(w.grid, 2, 3);
    QCOMPARE(w.grid->activeColumn(), 1);
    QCOMPARE(w.grid->activeRow(), 2);
    QVERIFY(w.grid->isEditing());
    QVERIFY(w.grid->editorWidget()->hasFocus());

    // "The grid takes the focus" from a window that already gave it: typing
    // still replaces the cell's text.
    w.grid->setCellText(1, 2, u"old"_s);
    w.grid->setFocus();
    QVERIFY(w.grid->editorWidget()->hasFocus());
    type(u"new"_s);
    key(Qt::Key_Up);
    QCOMPARE(w.grid->cellText(1, 2), u"new"_s);
}

void TestSpreadGrid::blockSelectionAndGridAccess()
{
    GridWindow w(3, 3);
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c)
            w.grid->setCellText(c, r, u"%1%2"_s.arg(QChar(u'a' + c - 1)).arg(r));
    }
    QVERIFY(w.open());
    w.grid->setFocus();
    const GridAccess& access = *w.grid;
    QVERIFY(!access.hasSelection());
    QCOMPARE(access.selectedText(), u"a1"_s);

    // A drag selects a block; the active cell stays where the drag began.
    QTest::mousePress(w.grid->cellArea(), Qt::LeftButton, {}, w.grid->cellRect(2, 1).center());
    QMouseEvent move(QEvent::MouseMove, w.grid->cellRect(3, 2).center(),
        w.grid->cellArea()->mapToGlobal(w.grid->cellRect(3, 2).center()), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.grid->cellArea(), &move);
    QTest::mouseRelease(w.grid->cellArea(), Qt::LeftButton, {}, w.grid->cellRect(3, 2).center());
    QVERIFY(access.hasSelection());
    QCOMPARE(access.selectedText(), u"b1\tc1\nb2\tc2"_s);
    QCOMPARE(access.activeColumn(), 2);
    QCOMPARE(access.activeRow(), 1);

    // Shift+arrows grow the block from the active cell; a move drops it.
    key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(w.grid->selectedBlock(), GridRange::block(2, 1, 3, 3));
    key(Qt::Key_Left);
    QVERIFY(!access.hasSelection());

    // The Edit menu finds the grid from the focus widget, the cell editor.
    QCOMPARE(SpreadGrid::gridOf(QApplication::focusWidget()), w.grid);
    // Paste is the user's edit; writing through the interface is the program's.
    EventRecorder rec(w.grid);
    QVERIFY(w.grid->pasteIntoActiveCell(u"pasted"_s));
    key(Qt::Key_Down);
    QVERIFY(rec.take().contains(u"Change 1,1"_s));
    QCOMPARE(access.cellText(1, 1), u"pasted"_s);
    GridAccess& writable = *w.grid;
    writable.setCellText(1, 2, u"written"_s);
    QVERIFY(rec.take().isEmpty());
    QCOMPARE(access.cellText(1, 2), u"written"_s);
    writable.setActiveCell(3, 3);
    QCOMPARE(access.activeColumn(), 3);
    QCOMPARE(access.maxColumns(), 3);
    QCOMPARE(access.maxRows(), 3);
}

void TestSpreadGrid::layoutInCharactersAndPoints()
{
    {
        // A top row set while the window is still being built survives its showing.
        GridWindow early(2, 40);
        early.grid->setTopRow(20);
        QVERIFY(early.open());
        QCOMPARE(early.grid->topRow(), 20);
    }
    GridWindow w(4, 30);
    w.grid->setColumnWidth(1, 8);
    w.grid->setColumnWidth(2, 25);
    QVERIFY(qAbs(w.grid->columnWidth(2) - 25) < 0.2);
    QVERIFY(w.grid->cellRect(2, 1).width() > 3 * w.grid->cellRect(1, 1).width() - 20);
    w.grid->setRowHeight(0, 19.6);
    w.grid->setCellText(3, 0, u"Acct.\nNo."_s);
    QCOMPARE(w.grid->cellText(3, 0), u"Acct.\nNo."_s);
    QCOMPARE(w.grid->cellText(4, 0), u"D"_s);
    w.grid->setColumnHidden(3, true);
    QVERIFY(w.open());
    QVERIFY(qAbs(w.grid->rowHeight(0) - 19.6) < 1.0);

    // Hidden columns are stepped over.
    w.grid->setFocus();
    w.grid->setActiveCell(2, 1);
    key(Qt::Key_Tab);
    QCOMPARE(w.grid->activeColumn(), 4);

    // Top row and visible rows.
    w.grid->setVisibleRows(10);
    QTest::qWait(10);
    QCOMPARE(w.grid->visibleRowCount(), 10);
    w.grid->setTopRow(12);
    QCOMPARE(w.grid->topRow(), 12);
    w.grid->autoSize();
    QVERIFY(w.grid->width() > w.grid->cellRect(1, 1).width() + w.grid->cellRect(2, 1).width());

    // Inserted rows push the cells down; deleted ones pull them up.
    w.grid->setCellText(1, 5, u"five"_s);
    w.grid->insertRows(2, 2);
    QCOMPARE(w.grid->maxRows(), 32);
    QCOMPARE(w.grid->cellText(1, 7), u"five"_s);
    QCOMPARE(w.grid->cellText(1, 2), QString());
    w.grid->deleteRows(2, 2);
    QCOMPARE(w.grid->cellText(1, 5), u"five"_s);
    QCOMPARE(w.grid->maxRows(), 30);
}

QTEST_MAIN(TestSpreadGrid)
#include "test_spreadgrid.moc"
