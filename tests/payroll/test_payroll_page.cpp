// The payroll page driven with keys: a new row keyed (date, employee from
// the list, check number, hours), Calculate Taxes, OK storing it with the
// next check number proposed and the check form filled, its Print handing
// the cursor back; an employee picked by typing, with the salary and
// deduction defaults; a journal check closing the payroll check; Delete
// with both answers; "Record changes?" with both answers, also as the page
// is left by a tab; the rows being keyed kept when the employees change in
// another window; the boxes below the grid after every fill; the Voluntary
// Deductions frame answered by Enter, a letter and a click, and held back
// for a change of page that is then refused.
#include "documents/frmOTrans.h"
#include "graphs/frmCheck.h"
#include "journal/JournalEditing.h"
#include "journal/frmTrans.h"
#include "payroll/PayrollPage.h"
#include "payroll/PayrollRows.h"
#include "platform/AccessKeyLabel.h"
#include "platform/GridFocus.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "platform/WindowPrinting.h"
#include "shell/MainForm.h"
#include "tests/journal_entry/JournalTestCompany.h"
#include "tests/journal_entry/JournalWindowTesting.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/MainWindowHarness.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using namespace corvana;
using namespace Qt::StringLiterals;

class TestPayrollPage : public QObject, corvana::testing::MainWindowHarness
{
    Q_OBJECT

private:
    CompanyData& company() { return m_state->company; }
    QStringList messages() const { return m_services->messages.texts(); }

    frmOTrans* open() { return openByCommand<frmOTrans>(u"itmOTrans"_s, u"frmOTrans"_s); }
    static void keys(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }

    // The student comes back to the window from another work window.
    void activateAgain()
    {
        QMdiSubWindow* frame = m_form->registry().frameOf(u"frmOTrans"_s);
        frame->mdiArea()->setActiveSubWindow(nullptr);
        frame->mdiArea()->setActiveSubWindow(frame);
        QApplication::processEvents();
    }

    // The window opened on the payroll page over Bob's two checks.
    frmOTrans* openOverBobsChecks()
    {
        twoChecksToBob();
        return open();
    }
    static const PayrollPage::Controls& payroll(frmOTrans* w) { return w->page<PayrollPage>(PayrollPageIndex)->ui(); }

    // The bank page chosen by its tab's letter or a click on the tab.
    static void toTheBankPage(frmOTrans* w, bool byLetter)
    {
        if (byLetter) {
            key(Qt::Key_T, Qt::AltModifier);
        } else {
            QTabBar* bar = w->ui().tabReconcile->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(BankPageIndex).center());
        }
        QApplication::processEvents();
    }

    // Two salary checks to Bob Baker, 1001 and 1002, Bob paid 1000.00 a
    // period; Cal Cole paid 2000.00, with no pay on file.
    void twoChecksToBob()
    {
        CompanyData& c = company();
        c.Employees[2].Salary = Money::fromUnits(1000);
        c.Employees[2].HourlyRate = Money();
        Employee& cal = *c.Employees.append();
        cal.Number = u"3"_s;
        cal.Name = u"Cal Cole"_s;
        cal.Salary = Money::fromUnits(2000);
        cal.PayPeriods = 12;
        cal.Allowances = 1;
        cal.MaritalStatus = Single;
        for (const QString& check : { u"1001"_s, u"1002"_s }) {
            PayrollTransaction& t = *company().PayrollTransactions.append();
            t.EmployeeNumber = u"2"_s;
            t.CheckNumber = check;
            t.Date = u"03/15/08"_s;
            t.GrossPay = Money::fromCents(100000);
            t.Salary = Money::fromCents(100000);
        }
    }

private slots:
    void init()
    {
        installFakes();
        m_state = makeAppState();
        CompanyData& c = company();
        c.UserName = u"Student"_s;
        c.CompanyName = u"Hart & Sons"_s;
        c.RunDate = u"03/31/08"_s;
        CompanySetup& s = c.Setup;
        s.FeaturePayroll = 1;
        s.PrintPayrollChecks = 1;
        s.DeductionNames = { QString(), u"Union Dues"_s, u"Other Ded."_s, QString() };
        const std::array<std::pair<double, double>, 4> federal { { { 2650, 10 }, { 8550, 15 }, { 29650, 27 },
            { 64820, 30 } } };
        for (std::size_t k = 0; k < federal.size(); ++k) {
            s.FederalWithholding[k + 1][SingleLimit] = federal[k].first;
            s.FederalWithholding[k + 1][SinglePercent] = federal[k].second;
        }
        const std::array<std::pair<double, double>, 6> state { { { 0, 0.743 }, { 5000, 1.486 }, { 10000, 2.972 },
            { 15000, 3.715 }, { 20000, 4.457 }, { 40000, 5.201 } } };
        for (std::size_t k = 0; k < state.size(); ++k) {
            s.StateWithholding[k + 1][SingleLimit] = state[k].first;
            s.StateWithholding[k + 1][SinglePercent] = state[k].second;
        }
        s.PayrollRates[RateSocialSecurity] = 0.062;
        s.PayrollRates[RateSocialSecurityLimit] = 89700;
        s.PayrollRates[RateMedicare] = 0.0145;
        s.PayrollRates[RateMedicareLimit] = 9999999;
        s.PayrollRates[RateStateAllowance] = 1150;
        s.PayrollRates[RateFederalAllowance] = 3000;
        for (const auto& [number, name] : { std::pair { u"1"_s, u"Ann Archer"_s }, { u"2"_s, u"Bob Baker"_s } }) {
            Employee& e = *c.Employees.append();
            e.Number = number;
            e.Name = name;
            e.HourlyRate = Money::fromCents(1500);
            e.PayPeriods = 26;
            e.Allowances = 1;
            e.MaritalStatus = Single;
        }
        c.OtherActivitiesTab = 1;
        makeMainForm();
        QVERIFY(showMainForm());
        QVERIFY(dismissSplash());
    }

    void cleanup() { closeMainForm(); }

    // A check number typed over a stored paycheck's, no Tab, the window
    // shown or minimised: its close box and Close All Windows ask "Record
    // changes?", and Yes records the number typed.
    void aRowTypedIsAskedAboutShownOrMinimised_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("minimised");
        for (const char* road : { "close box", "Close All Windows" }) {
            for (const bool minimised : { false, true })
                QTest::addRow("%s, %s", road, minimised ? "minimised" : "shown")
                    << QString::fromLatin1(road) << minimised;
        }
    }
    void aRowTypedIsAskedAboutShownOrMinimised()
    {
        QFETCH(QString, road);
        QFETCH(bool, minimised);
        twoChecksToBob();
        frmOTrans* w = open();
        QVERIFY(w);
        SpreadGrid* grid = w->page<PayrollPage>(PayrollPageIndex)->ui().grdPayTrans;
        focusGridCell(grid, 3, 1, true);
        keys(u"1009"_s);
        QVERIFY(grid->isEditing());
        QMdiSubWindow* frame = m_form->registry().frameOf(u"frmOTrans"_s);
        if (minimised) {
            frame->showMinimized();
            QApplication::processEvents();
            QVERIFY(grid->isEditing());
        }
        m_state->run.DataChanged = 0;
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        m_services->messages.answers.enqueue(MsgAnswer::Yes); // taxes were not calculated: go on
        if (road == u"close box"_s)
            frame->close();
        else
            m_form->action(u"itmCloseAllWindows"_s)->trigger();
        QApplication::processEvents();

        QCOMPARE(messages().value(0), u"Record changes?"_s);
        QCOMPARE(company().PayrollTransactions[1].CheckNumber.trimmed(), u"1009"_s);
        QTRY_VERIFY(!m_form->registry().isLoaded(u"frmOTrans"_s));
    }

    void aNewRowKeyedTaxedAndStored()
    {
        frmOTrans* w = open();
        QVERIFY(w);
        SpreadGrid* grid = w->page<PayrollPage>(PayrollPageIndex)->ui().grdPayTrans;
        QCOMPARE(w->ui().tabReconcile->activeTab(), 1);
        QCOMPARE(w->helpContext(), 620);
        QCOMPARE(grid->maxRows(), 2);
        QCOMPARE(grid->cellText(1, 1), u"03/31/08"_s);
        QCOMPARE(grid->cellText(3, 1), QString());
        QCOMPARE(grid->activeRow(), 1);
        QCOMPARE(grid->activeColumn(), 1);
        QVERIFY(!grid->isColumnHidden(15));
        QVERIFY(grid->isColumnHidden(16));

        // The date steps with "+"; leaving it on the first row opens the deductions frame.
        key(Qt::Key_Plus);
        QCOMPARE(grid->cellText(1, 1), u"04/01/08"_s);
        key(Qt::Key_Tab);
        QVERIFY(w->page<PayrollPage>(PayrollPageIndex)->ui().frameded->isVisible());
        QCOMPARE(w->page<PayrollPage>(PayrollPageIndex)->ui().chkVol[0]->text(), u"Union Dues"_s);
        QVERIFY(w->page<PayrollPage>(PayrollPageIndex)->ui().chkVol[0]->isChecked());
        QVERIFY(
            !w->page<PayrollPage>(PayrollPageIndex)->ui().chkVol[1]->isChecked()); // "Other" defaults to not withheld
        // A blank third name becomes "Other Ded." and shows, not withheld.
        QCOMPARE(company().Setup.DeductionNames[3], u"Other Ded."_s);
        QVERIFY(w->page<PayrollPage>(PayrollPageIndex)->ui().chkVol[2]->isVisible());
        QVERIFY(!w->page<PayrollPage>(PayrollPageIndex)->ui().chkVol[2]->isChecked());
        QTest::mouseClick(w->page<PayrollPage>(PayrollPageIndex)->ui().cmdVolOk, Qt::LeftButton);
        QVERIFY(!w->page<PayrollPage>(PayrollPageIndex)->ui().frameded->isVisible());
        QCOMPARE(m_state->run.WithheldDeductions, (std::array<int, 3> { 1, 0, 0 }));

        // The employee from the cell's drop-down list (F4, Down, Enter), then
        // the check number and hours.
        QCOMPARE(grid->activeColumn(), 2);
        QVERIFY(grid->isEditing());
        QCOMPARE(grid->cellType(2, 1), CellType::List);
        key(Qt::Key_F4);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        key(Qt::Key_Tab);
        QCOMPARE(grid->cellText(2, 1), u"Ann Archer"_s);
        QCOMPARE(grid->cellType(2, 1), CellType::Text);
        QCOMPARE(grid->activeColumn(), 3);
        keys(u"1001"_s);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        keys(u"80"_s);
        key(Qt::Key_Tab);
        keys(u"4"_s);
        key(Qt::Key_Tab);
        QCOMPARE(grid->cellText(5, 1), u"80.00"_s);
        QTRY_COMPARE(w->page<PayrollPage>(PayrollPageIndex)->ui().lblGross->text(), u" 1290.00"_s);

        QTest::mouseClick(w->page<PayrollPage>(PayrollPageIndex)->ui().cmdTaxes, Qt::LeftButton);
        QCOMPARE(grid->cellText(9, 1), u"153.67"_s);
        QCOMPARE(grid->cellText(10, 1), u"38.39"_s);
        QCOMPARE(grid->cellText(12, 1), u"79.98"_s);
        QCOMPARE(grid->cellText(13, 1), u"18.71"_s);
        QCOMPARE(grid->cellText(17, 1), u"999.25"_s);

        // As start-up leaves it before the company has a payroll transaction.
        m_form->setControlEnabled(u"itmCurrentPay"_s, false);
        QTest::mouseClick(w->page<PayrollPage>(PayrollPageIndex)->ui().cmdPayOk, Qt::LeftButton);
        QCOMPARE(messages(), QStringList());
        QCOMPARE(company().PayrollTransactionCount(), 1);
        // The menus follow the stored transaction at once, not at the next save.
        QVERIFY(m_form->action(u"itmCurrentPay"_s)->isEnabled());
        const PayrollTransaction& t = company().PayrollTransactions[1];
        QCOMPARE(t.EmployeeNumber.trimmed(), u"1"_s);
        QCOMPARE(t.CheckNumber.trimmed(), u"1001"_s);
        QCOMPARE(t.Date.str(), u"04/01/08"_s);
        QCOMPARE(t.GrossPay, Money::fromCents(129000));
        QCOMPARE(t.FederalTax, Money::fromCents(15367));
        QCOMPARE(t.RegularHours, Money::fromUnits(80));
        QCOMPARE(m_state->run.DataChanged, -1);
        // Refilled: the next check number proposed on the new entry row.
        QCOMPARE(grid->maxRows(), 3);
        QCOMPARE(grid->cellText(3, 2), u"1002"_s);
        QCOMPARE(grid->cellText(1, 2), u"04/01/08"_s);
        QCOMPARE(grid->activeRow(), 2);
        // The check form, filled for the payroll check.
        auto* check = qobject_cast<frmCheck*>(m_form->registry().find(u"frmCheck"_s));
        QVERIFY(check);
        QCOMPARE(check->windowTitle(), u"Payroll Check"_s);
        QCOMPARE(check->ui().lblAmount->text(), u"*****999.25"_s);
        QCOMPARE(check->ui().lblCompany->text(), u"Hart && Sons"_s);
        QCOMPARE(m_state->run.CheckOrigin, 2);
        shoot(w, u"payroll"_s);

        // Print (its dialog cancelled: the form goes on as after a print) hands
        // the cursor back to the date of the row after the last transaction.
        focusGridCell(grid, 5, 1, true);
        QCOMPARE(grid->activeRow(), 1);
        {
            RecordingWindowPrinting printing;
            printing.cancel = true;
            QTest::mouseClick(check->ui().cmdPrint, Qt::LeftButton);
            QCOMPARE(printing.dialogsShown, 1);
        }
        QTRY_VERIFY(!m_form->registry().find(u"frmCheck"_s));
        QCOMPARE(grid->activeRow(), 2);
        QCOMPARE(grid->activeColumn(), 1);
        QCOMPARE(m_state->run.CheckOrigin, 2); // Print leaves it
        grid->showCell(PayrollGridColumns, 2);
        shoot(w, u"payroll-right"_s);
        QTest::mouseClick(w->page<PayrollPage>(PayrollPageIndex)->ui().cmdPayHelp, Qt::LeftButton);
        QCOMPARE(m_services->help.contexts, QList<int> { 620 });
    }

    // A merchandising company with three deductions has the widest payroll
    // grid: the window opens wide enough for all of it, Net Pay included, and
    // the amounts' columns hold the widest amount their cells take.
    void everyColumnShowsAtTheOpeningSize()
    {
        CompanySetup& s = company().Setup;
        s.BusinessTypeCode = Merchandising;
        s.FeatureInventory = 1;
        s.DeductionNames = { QString(), u"Health Insurance"_s, u"401(k)"_s, u"Other Ded."_s };
        // The main window at the size it opens at on a 1280 x 1024 screen.
        m_form->resize(MainForm::normalSize(QSize(1280, 1024)));
        frmOTrans* w = open();
        QVERIFY(w);
        QCOMPARE(w->ui().tabReconcile->activeTab(), 1);
        SpreadGrid* grid = w->page<PayrollPage>(PayrollPageIndex)->ui().grdPayTrans;
        QVERIFY(QTest::qWaitForWindowExposed(grid));
        QVERIFY(!grid->isColumnHidden(PayrollGridColumns - 1));
        const QRect cells(grid->cellArea()->mapTo(w, QPoint()), grid->cellArea()->size());
        QVERIFY2(w->rect().contains(cells),
            qPrintable(u"%1 x %2 in %3"_s.arg(cells.right()).arg(cells.bottom()).arg(w->width())));
        for (int column : { 1, PayrollGridColumns - 2, PayrollGridColumns - 1, PayrollGridColumns }) {
            const corvana::testing::CaseTrace traced(QString::number(column));
            const QRect cell = grid->cellRect(column, 1);
            QVERIFY2(grid->cellArea()->rect().contains(cell),
                qPrintable(u"%1: %2 in %3, window %4, main %5"_s.arg(column)
                               .arg(cell.right())
                               .arg(grid->cellArea()->width())
                               .arg(w->width())
                               .arg(m_form->width())));
        }
        // A long deduction name wraps at a blank rather than widening its column.
        QCOMPARE(grid->cellText(14, 0), u"Health\nInsurance"_s);
        QCOMPARE(grid->cellText(15, 0), u"401(k)"_s);
        // The widest amount each amount column takes is not cut.
        const QFontMetrics metrics(grid->font());
        for (int column = 4; column <= PayrollGridColumns; ++column) {
            const bool withholding = column >= 9 && column <= 13;
            const QString widest = withholding ? u"9999.00"_s : u"999999.00"_s;
            const int room = grid->cellRect(column, 1).width();
            QVERIFY2(metrics.horizontalAdvance(widest) + 6 <= room,
                qPrintable(u"column %1: %2 in %3"_s.arg(column).arg(metrics.horizontalAdvance(widest)).arg(room)));
        }
        shoot(w, u"payroll-merchandising"_s);
    }

    // Opened on another page, the window is still as wide as the payroll
    // grid wants: Net Pay shows once the payroll page is chosen.
    void theWindowOpenedOnTheBankPageFitsThePayrollGrid()
    {
        company().OtherActivitiesTab = 0;
        m_form->resize(1280, 1000);
        frmOTrans* w = open();
        QVERIFY(w);
        QCOMPARE(w->ui().tabReconcile->activeTab(), 0);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->ui().tabReconcile->setActiveTab(PayrollPageIndex);
        SpreadGrid* grid = w->page<PayrollPage>(PayrollPageIndex)->ui().grdPayTrans;
        QVERIFY(QTest::qWaitForWindowExposed(grid));
        const QRect cell = grid->cellRect(PayrollGridColumns, 1);
        QVERIFY2(grid->cellArea()->rect().contains(cell),
            qPrintable(u"%1 in %2"_s.arg(cell.right()).arg(grid->cellArea()->width())));
    }

    void employeeByTypingAndItsDefaults()
    {
        // Bob is salaried and had his first deduction withheld last pay.
        CompanyData& c = company();
        c.Employees[2].Salary = Money::fromUnits(1000);
        PayrollTransaction& last = *c.PayrollTransactions.append();
        last.EmployeeNumber = u"2"_s;
        last.CheckNumber = u"A7"_s;
        last.Date = u"03/15/08"_s;
        last.GrossPay = Money::fromUnits(1000);
        last.Salary = Money::fromUnits(1000);
        last.Deduction1 = Money::fromCents(2500);
        m_state->run.WithheldDeductions = { 1, 0, 0 };
        frmOTrans* w = open();
        SpreadGrid* grid = w->page<PayrollPage>(PayrollPageIndex)->ui().grdPayTrans;
        QCOMPARE(grid->activeRow(), 2);
        QCOMPARE(grid->cellText(1, 2), u"03/15/08"_s);
        QCOMPARE(grid->cellText(3, 2), u"1"_s); // "A7" is no number

        // Same date as the row above: leaving it opens no frame.
        key(Qt::Key_Tab);
        QVERIFY(!w->page<PayrollPage>(PayrollPageIndex)->ui().frameded->isVisible());
        // A new pay date does; while it is up, keys in the grid only beep and
        // send the focus to its OK, which Enter then presses.
        key(Qt::Key_Backtab);
        key(Qt::Key_Plus);
        key(Qt::Key_Tab);
        QCOMPARE(grid->cellText(1, 2), u"03/16/08"_s);
        QVERIFY(w->page<PayrollPage>(PayrollPageIndex)->ui().frameded->isVisible());
        QCOMPARE(w->page<PayrollPage>(PayrollPageIndex)->ui().chkVol[0]->isChecked(), true);
        QCOMPARE(w->page<PayrollPage>(PayrollPageIndex)->ui().chkVol[1]->text(), u"Other Ded."_s);
        QCOMPARE(w->page<PayrollPage>(PayrollPageIndex)->ui().chkVol[1]->isChecked(), false);
        grid->setFocus();
        keys(u"x"_s);
        QCOMPARE(m_services->beep.count, 1);
        QCOMPARE(QApplication::focusWidget(), w->page<PayrollPage>(PayrollPageIndex)->ui().cmdVolOk);
        QCOMPARE(grid->cellText(2, 2), QString());
        key(Qt::Key_Return);
        QVERIFY(!w->page<PayrollPage>(PayrollPageIndex)->ui().frameded->isVisible());
        QCOMPARE(SpreadGrid::gridOf(QApplication::focusWidget()), grid);
        QCOMPARE(grid->activeColumn(), 2);
        // An initial typed into the list cell picks the employee.
        keys(u"a"_s);
        key(Qt::Key_Tab);
        QCOMPARE(grid->cellText(2, 2), u"Ann Archer"_s);
        QCOMPARE(grid->cellText(4, 2), QString()); // hourly: no salary
        QCOMPARE(grid->cellText(14, 2), QString()); // no deduction of hers on file
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        keys(u"40"_s);
        QCOMPARE(grid->activeColumn(), 5);
        // Back to the employee: Bob blanks Ann's amounts, then his salary and
        // last deduction come in.
        key(Qt::Key_Backtab);
        key(Qt::Key_Backtab);
        key(Qt::Key_Backtab);
        QCOMPARE(grid->activeColumn(), 2);
        QCOMPARE(grid->cellText(5, 2), u"40.00"_s);
        keys(u"b"_s);
        key(Qt::Key_Tab);
        QCOMPARE(grid->cellText(2, 2), u"Bob Baker"_s);
        QCOMPARE(grid->cellText(5, 2), QString());
        QCOMPARE(grid->cellText(4, 2), u"1000.00"_s);
        QCOMPARE(grid->cellText(14, 2), u"25.00"_s);
        QCOMPARE(m_state->run.PayrollEmployee, 2);
    }

    void aJournalCheckClosesThePayrollCheck()
    {
        testing::makeCompany(company(), m_state->run, testing::CompanyKind::Merchandising);
        company().Setup.PrintAPChecks = 1;
        frmOTrans* w = open();
        QVERIFY(w);
        SpreadGrid* grid = w->page<PayrollPage>(PayrollPageIndex)->ui().grdPayTrans;
        key(Qt::Key_Tab);
        QTest::mouseClick(w->page<PayrollPage>(PayrollPageIndex)->ui().cmdVolOk, Qt::LeftButton);
        keys(u"a"_s);
        key(Qt::Key_Tab);
        keys(u"512"_s);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        keys(u"80"_s);
        key(Qt::Key_Tab);
        QTest::mouseClick(w->page<PayrollPage>(PayrollPageIndex)->ui().cmdTaxes, Qt::LeftButton);
        QTest::mouseClick(w->page<PayrollPage>(PayrollPageIndex)->ui().cmdPayOk, Qt::LeftButton);
        QCOMPARE(company().PayrollTransactionCount(), 1);
        QPointer<frmCheck> payrollCheck = qobject_cast<frmCheck*>(m_form->registry().find(u"frmCheck"_s));
        QVERIFY(payrollCheck);
        QCOMPARE(payrollCheck->windowTitle(), u"Payroll Check"_s);
        // The check number as keyed, not as stored in four characters.
        QCOMPARE(payrollCheck->ui().lblCheckNo->text(), u"512"_s);
        QCOMPARE(payrollCheck->ui().lblVendor->text(), u"Ann Archer               "_s);
        QCOMPARE(grid->cellText(3, 2), u"513"_s);

        // A cash payment to a vendor posted in the journal while it is open.
        m_form->openByCommand(windows::frmTrans);
        auto* journal = qobject_cast<frmTrans*>(m_form->registry().find(u"frmTrans"_s));
        QVERIFY(journal);
        QApplication::processEvents();
        TabStrip* tabs = journal->ui().tabTrans;
        QTabBar* bar = tabs->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabText(i) == tabs->tabCaption(CashPaymentsIndex))
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        }
        QCOMPARE(tabs->activeTab(), int(CashPaymentsIndex));
        const JournalLayout L = journal->layout();
        SpreadGrid* g = journal->ui().grdSpecial;
        const int row = m_state->run.FindGridRows + 1;
        // The main window active again (the payroll check is a window of its own).
        QApplication::setActiveWindow(m_form.get());
        for (const auto& [column, text] :
            { std::pair { 2, u"C201"_s }, { L.specialColumn(1), u"1250"_s }, { L.partyColumn(), u"Baker & Co."_s } }) {
            g->setActiveCell(column, row);
            g->setFocus();
            g->setEditMode(true);
            QCOMPARE(SpreadGrid::gridOf(QApplication::focusWidget()), g);
            keys(text);
        }
        QStringList seen;
        testing::whenModal([&](QWidget* modal) {
            auto* check = qobject_cast<frmCheck*>(modal);
            QVERIFY(check);
            seen << check->windowTitle()
                 << (payrollCheck && payrollCheck->isVisible() ? u"payroll check still open"_s : QString());
            QTest::keyClick(check, Qt::Key_Escape);
        });
        QTest::mouseClick(journal->ui().pages[CashPaymentsIndex].cmdPost, Qt::LeftButton);
        QCOMPARE(seen, (QStringList { u"Check to Vendor"_s, QString() }));
        QTRY_VERIFY(!payrollCheck);
        QCOMPARE(m_state->run.CheckOrigin, 0);
    }

    // Tab and Shift+Tab pass over Net Pay, which the program works out, from
    // one row to the next; an arrow still reaches it.
    void tabPassesNetPay()
    {
        PayrollTransaction& t = *company().PayrollTransactions.append();
        t.EmployeeNumber = u"2"_s;
        t.CheckNumber = u"1001"_s;
        t.Date = u"03/15/08"_s;
        t.GrossPay = Money::fromCents(100000);
        t.Salary = Money::fromCents(100000);
        frmOTrans* w = open();
        QVERIFY(w);
        SpreadGrid* grid = w->page<PayrollPage>(PayrollPageIndex)->ui().grdPayTrans;
        QVERIFY(grid->isCellLocked(PayNetPayColumn, 1));
        QVERIFY(grid->isColumnHidden(16));
        focusGridCell(grid, 15, 1, true);
        key(Qt::Key_Tab);
        QCOMPARE(grid->activeRow(), 2);
        QCOMPARE(grid->activeColumn(), 1);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(grid->activeRow(), 1);
        QCOMPARE(grid->activeColumn(), 15);
        QVERIFY(grid->isEditing());
        key(Qt::Key_Right);
        QCOMPARE(grid->activeColumn(), PayNetPayColumn);
        QVERIFY(!grid->isEditing());
        QCOMPARE(messages(), QStringList());
    }

    void deleteAndRecordChanges()
    {
        CompanyData& c = company();
        twoChecksToBob();
        frmOTrans* w = open();
        SpreadGrid* grid = w->page<PayrollPage>(PayrollPageIndex)->ui().grdPayTrans;
        QCOMPARE(grid->maxRows(), 4);
        QCOMPARE(grid->cellText(2, 1), u"Bob Baker"_s);
        QCOMPARE(grid->activeRow(), 3);
        // An employee renamed in maintenance: the next activation refills the grid.
        c.Employees[2].Name = u"Robert Baker"_s;
        m_state->run.EmployeesChanged = -1;
        w->activated();
        QCOMPARE(grid->cellText(2, 2), u"Robert Baker"_s);
        QCOMPARE(m_state->run.EmployeesChanged, 0);
        QCOMPARE(grid->activeRow(), 3);

        // Delete, No: nothing removed, the company still marked changed.
        QVERIFY(!w->page<PayrollPage>(PayrollPageIndex)->ui().cmdPayDelete->isEnabled());
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        QCOMPARE(grid->activeRow(), 1);
        QVERIFY(w->page<PayrollPage>(PayrollPageIndex)->ui().cmdPayDelete->isEnabled());
        m_services->messages.answers.enqueue(MsgAnswer::No);
        QTest::mouseClick(w->page<PayrollPage>(PayrollPageIndex)->ui().cmdPayDelete, Qt::LeftButton);
        QCOMPARE(messages(), QStringList { u"Delete payroll transaction?"_s });
        QCOMPARE(c.PayrollTransactionCount(), 2);
        QCOMPARE(m_state->run.DataChanged, -1);
        // Yes: the first goes, the second moves up.
        focusGridCell(grid, 1, 2, true);
        key(Qt::Key_Up);
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        QTest::mouseClick(w->page<PayrollPage>(PayrollPageIndex)->ui().cmdPayDelete, Qt::LeftButton);
        QCOMPARE(c.PayrollTransactionCount(), 1);
        QCOMPARE(c.PayrollTransactions[1].CheckNumber.trimmed(), u"1002"_s);

        // A stored row changed and left for another row: No drops the change.
        m_services->messages.shown.clear();
        // The click on Delete left the first row's date cell: the deductions frame is up.
        QVERIFY(w->page<PayrollPage>(PayrollPageIndex)->ui().frameded->isVisible());
        QTest::mouseClick(w->page<PayrollPage>(PayrollPageIndex)->ui().cmdVolOk, Qt::LeftButton);
        focusGridCell(grid, 3, 1, true);
        keys(u"1005"_s);
        m_services->messages.answers.enqueue(MsgAnswer::No);
        key(Qt::Key_Down);
        QCOMPARE(messages(), QStringList { u"Record changes?"_s });
        QCOMPARE(c.PayrollTransactions[1].CheckNumber.trimmed(), u"1002"_s);
        QCOMPARE(grid->cellText(3, 1), u"1002"_s);
        // Yes records it.
        m_services->messages.shown.clear();
        focusGridCell(grid, 3, 1, true);
        keys(u"1007"_s);
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        m_services->messages.answers.enqueue(MsgAnswer::Yes); // taxes were not calculated: go on
        key(Qt::Key_Down);
        QCOMPARE(messages().first(), u"Record changes?"_s);
        QCOMPARE(c.PayrollTransactions[1].CheckNumber.trimmed(), u"1007"_s);

        // Closing the window with a changed row asks too; Yes records it.
        m_services->messages.shown.clear();
        focusGridCell(grid, 3, 1, true);
        keys(u"1009"_s);
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        QTest::mouseClick(w->page<PayrollPage>(PayrollPageIndex)->ui().cmdPayClose, Qt::LeftButton);
        QCOMPARE(messages().first(), u"Record changes?"_s);
        QCOMPARE(c.PayrollTransactions[1].CheckNumber.trimmed(), u"1009"_s);
        QTRY_VERIFY(!m_form->registry().isLoaded(u"frmOTrans"_s));
    }

    // Employees changed in Account Maintenance (renamed, a new salary, a
    // change it refused, which marks them changed all the same, one deleted),
    // then the window active again: the row being keyed stays as it stands
    // (the salary filled as filled, the name followed to its record), the
    // cursor and an edit still being typed with it, the Gross box showing
    // it; the other rows follow the table. OK then judges the row as shown.
    void anEmployeeChangeKeepsTheRowBeingKeyed_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("change");
        for (const char* change : { "rename", "salary", "refused", "deleted" })
            QTest::addRow("a new row, %s", change) << u"new row"_s << QString::fromLatin1(change);
        for (const char* change : { "rename", "salary", "refused" })
            QTest::addRow("a stored row typed over, %s", change) << u"stored row"_s << QString::fromLatin1(change);
        QTest::newRow("a salary still being typed, rename") << u"still typed"_s << u"rename"_s;
    }
    void anEmployeeChangeKeepsTheRowBeingKeyed()
    {
        QFETCH(QString, work);
        QFETCH(QString, change);
        CompanyData& c = company();
        frmOTrans* w = openOverBobsChecks();
        QVERIFY(w);
        const PayrollPage::Controls& ui = payroll(w);
        SpreadGrid* grid = ui.grdPayTrans;
        const bool newRow = work == u"new row"_s;
        const int row = newRow ? 3 : 1;
        // The new row: Cal chosen (his salary filled in), check 201.
        if (newRow) {
            key(Qt::Key_Tab);
            keys(u"c"_s);
            key(Qt::Key_Tab);
            keys(u"201"_s);
            key(Qt::Key_Tab);
        } else {
            focusGridCell(grid, 4, 1, true);
            keys(work == u"still typed"_s ? u"22"_s : u"2200"_s);
            if (work != u"still typed"_s)
                key(Qt::Key_Tab);
        }
        const int column = grid->activeColumn();
        const QString salary = newRow ? u"2000.00"_s : u"2200.00"_s;
        const int employee = newRow ? 3 : 2;
        if (change == u"rename"_s)
            c.Employees[employee].Name = newRow ? u"Calvin Cole"_s : u"Robert Baker"_s;
        else if (change == u"salary"_s)
            c.Employees[employee].Salary = Money::fromUnits(2500);
        else if (change == u"deleted"_s)
            c.Employees.remove(employee);
        m_state->run.EmployeesChanged = -1;
        activateAgain();

        QCOMPARE(m_state->run.EmployeesChanged, 0);
        QCOMPARE(messages(), QStringList());
        const QString name = change != u"rename"_s ? (newRow ? u"Cal Cole"_s : u"Bob Baker"_s)
            : newRow                               ? u"Calvin Cole"_s
                                                   : u"Robert Baker"_s;
        QCOMPARE(grid->cellText(2, row), name);
        QCOMPARE(grid->cellText(3, row), newRow ? u"201"_s : u"1001"_s);
        // The rows not being keyed as the table has them.
        QCOMPARE(grid->cellText(2, 2), change == u"rename"_s && !newRow ? u"Robert Baker"_s : u"Bob Baker"_s);
        QCOMPARE(grid->cellText(3, 2), u"1002"_s);
        QCOMPARE(grid->activeRow(), row);
        QCOMPARE(grid->activeColumn(), column);
        QVERIFY(grid->isEditing());
        if (work == u"still typed"_s) {
            keys(u"00"_s);
            key(Qt::Key_Tab);
        }
        QCOMPARE(grid->cellText(4, row), salary);
        // A deleted employee's row shows no gross pay, as any name matching nobody.
        QCOMPARE(ui.lblGross->text().trimmed(), change == u"deleted"_s ? QString() : salary);
        if (change != u"deleted"_s)
            QVERIFY(ui.cmdTaxes->isEnabled());
        // The names to choose from follow the table.
        focusGridCell(grid, 2, row, true);
        QStringList names;
        for (const Employee& e : c.Employees)
            names << e.Name.trimmed();
        QCOMPARE(grid->cellFormat(2, row).items.mid(1), names);
        // Bob chosen instead: the amounts filled for Cal go first, as before the refill.
        if (change == u"refused"_s && newRow) {
            keys(u"b"_s);
            key(Qt::Key_Tab);
            QCOMPARE(grid->cellText(4, row), u"1000.00"_s);
            focusGridCell(grid, 2, row, true);
            keys(u"c"_s);
            key(Qt::Key_Tab);
            QCOMPARE(grid->cellText(4, row), u"2000.00"_s);
        }
        // Cal chosen again brings his new salary; a salary typed stays.
        int recorded = newRow ? 2000 : 2200;
        if (change == u"salary"_s) {
            recorded = newRow ? 2500 : 2200;
            keys(newRow ? u"c"_s : u"b"_s);
            key(Qt::Key_Tab);
            QCOMPARE(grid->cellText(4, row), newRow ? u"2500.00"_s : u"2200.00"_s);
        }

        const int stored = c.PayrollTransactionCount();
        m_services->messages.answers.enqueue(MsgAnswer::Yes); // taxes were not calculated: go on
        QTest::mouseClick(ui.cmdPayOk, Qt::LeftButton);
        if (change == u"deleted"_s) {
            QCOMPARE(messages(), QStringList { u"An employee must be selected."_s });
            QCOMPARE(c.PayrollTransactionCount(), stored);
            return;
        }
        QCOMPARE(messages().value(0), u"Taxes were not calculated.  Continue anyway?"_s);
        QCOMPARE(c.PayrollTransactionCount(), stored + (newRow ? 1 : 0));
        const PayrollTransaction& t = c.PayrollTransactions[row];
        QCOMPARE(t.EmployeeNumber.trimmed(), QString::number(employee));
        QCOMPARE(t.Salary, Money::fromUnits(recorded));
        QCOMPARE(t.CheckNumber.trimmed(), newRow ? u"201"_s : u"1001"_s);
    }

    // Every fill of the grid (the window active again after the employees
    // changed, No to "Record changes?", Delete either way) leaves the Gross
    // box and Calculate Taxes showing the row the cursor is in, and the
    // Voluntary Deductions boxes what is chosen; ticks not yet confirmed in
    // the frame the student has open stay over a refill on activation.
    void theBoxesShowTheRowAfterEveryFill_data()
    {
        QTest::addColumn<QString>("fill");
        for (const char* fill : { "activation", "No", "Delete, Yes", "Delete, No" })
            QTest::newRow(fill) << QString::fromLatin1(fill);
    }
    void theBoxesShowTheRowAfterEveryFill()
    {
        QFETCH(QString, fill);
        m_state->run.WithheldDeductions = { 1, 0, 0 };
        frmOTrans* w = openOverBobsChecks();
        QVERIFY(w);
        const PayrollPage::Controls& ui = payroll(w);
        SpreadGrid* grid = ui.grdPayTrans;
        focusGridCell(grid, 4, 1, true);
        // Only looked at on activation: the row is not being keyed.
        if (fill != u"activation"_s) {
            keys(u"1500"_s);
            key(Qt::Key_Tab);
        }
        QTRY_VERIFY(!ui.lblGross->text().trimmed().isEmpty());
        QVERIFY(ui.cmdTaxes->isEnabled());
        QTest::mouseClick(ui.cmdDoDeduct, Qt::LeftButton);
        QVERIFY(ui.frameded->isVisible());
        // On its box: the box is wider than its caption.
        QTest::mouseClick(ui.chkVol[1], Qt::LeftButton, {}, QPoint(8, ui.chkVol[1]->height() / 2));
        QVERIFY(ui.chkVol[1]->isChecked());

        if (fill == u"activation"_s) {
            m_state->run.EmployeesChanged = -1;
            activateAgain();
        } else if (fill == u"No"_s) {
            m_services->messages.answers.enqueue(MsgAnswer::No);
            QTest::mouseClick(grid->cellArea(), Qt::LeftButton, {}, grid->cellRect(1, 3).center());
        } else {
            const bool yes = fill == u"Delete, Yes"_s;
            m_services->messages.answers.enqueue(yes ? MsgAnswer::Yes : MsgAnswer::No);
            if (!yes)
                m_services->messages.answers.enqueue(MsgAnswer::No); // the change is dropped as the cursor goes
            QTest::mouseClick(ui.cmdPayDelete, Qt::LeftButton);
        }
        QApplication::processEvents();
        QCOMPARE(company().PayrollTransactions[1].Salary, Money::fromUnits(1000));
        QCOMPARE(grid->activeRow(), company().PayrollTransactionCount() + 1);
        QCOMPARE(ui.lblGross->text().trimmed(), QString());
        QVERIFY(!ui.cmdTaxes->isEnabled());
        QVERIFY(ui.chkVol[0]->isChecked());
        QCOMPARE(ui.chkVol[1]->isChecked(), fill == u"activation"_s);
    }

    // Leaving the page by a tab (a click or its letter) with a stored row
    // typed over or a new row keyed asks its Close's "Record changes?",
    // which stands until answered: Yes records the row (a row it cannot
    // record keeps the page, the cursor in the cell refused), No drops it;
    // the page then shows what is recorded, and coming back asks nothing.
    void leavingThePageByATabAsksAboutTheRow_data()
    {
        QTest::addColumn<bool>("byLetter");
        QTest::addColumn<QString>("work");
        QTest::addColumn<bool>("yes");
        for (const bool letter : { false, true }) {
            const char* way = letter ? "letter" : "click";
            for (const char* work : { "stored row", "new row" }) {
                QTest::addRow("%s, %s, Yes", way, work) << letter << QString::fromLatin1(work) << true;
                QTest::addRow("%s, %s, No", way, work) << letter << QString::fromLatin1(work) << false;
            }
        }
        QTest::newRow("click, a row Yes cannot record") << false << u"no pay"_s << true;
        QTest::newRow("click, nothing changed") << false << u"none"_s << true;
    }
    void leavingThePageByATabAsksAboutTheRow()
    {
        QFETCH(bool, byLetter);
        QFETCH(QString, work);
        QFETCH(bool, yes);
        CompanyData& c = company();
        frmOTrans* w = openOverBobsChecks();
        QVERIFY(w);
        const PayrollPage::Controls& ui = payroll(w);
        SpreadGrid* grid = ui.grdPayTrans;
        if (work == u"stored row"_s) {
            focusGridCell(grid, 4, 1, true);
            keys(u"2200"_s);
            key(Qt::Key_Tab);
        } else if (work != u"none"_s) {
            // Cal with his salary, or Ann, paid by the hour, with no hours.
            key(Qt::Key_Tab);
            keys(work == u"new row"_s ? u"c"_s : u"a"_s);
            key(Qt::Key_Tab);
        }
        const bool asked = work != u"none"_s;
        const bool refused = work == u"no pay"_s;
        m_services->messages.answers.enqueue(yes ? MsgAnswer::Yes : MsgAnswer::No);
        if (yes && !refused)
            m_services->messages.answers.enqueue(MsgAnswer::Yes); // taxes were not calculated: go on
        m_form->setControlEnabled(u"itmCurrentPay"_s, false);
        toTheBankPage(w, byLetter);

        QCOMPARE(messages().value(0), asked ? u"Record changes?"_s : QString());
        if (asked)
            QCOMPARE(m_services->messages.shown.first().buttons, MsgButtons::YesNoMustAnswer);
        if (refused) {
            QCOMPARE(messages().value(1), u"Net pay is zero or negative!"_s);
            QCOMPARE(w->ui().tabReconcile->activeTab(), int(PayrollPageIndex));
            QCOMPARE(grid->cellText(2, 3), u"Ann Archer"_s);
            QCOMPARE(grid->activeRow(), 3);
            QCOMPARE(grid->activeColumn(), 5);
            QCOMPARE(c.PayrollTransactionCount(), 2);
            return;
        }
        QCOMPARE(w->ui().tabReconcile->activeTab(), int(BankPageIndex));
        const bool recorded = asked && yes;
        QCOMPARE(c.PayrollTransactions[1].Salary, Money::fromUnits(recorded && work == u"stored row"_s ? 2200 : 1000));
        QCOMPARE(c.PayrollTransactionCount(), recorded && work == u"new row"_s ? 3 : 2);
        QCOMPARE(m_state->run.DataChanged, recorded ? -1 : 0);
        // The page as recorded: the boxes below the grid show the entry row.
        const int entry = c.PayrollTransactionCount() + 1;
        QCOMPARE(grid->cellText(4, 1), recorded && work == u"stored row"_s ? u"2200.00"_s : u"1000.00"_s);
        QCOMPARE(grid->cellText(2, entry), QString());
        QCOMPARE(ui.lblGross->text().trimmed(), QString());
        QVERIFY(!ui.cmdTaxes->isEnabled());

        m_services->messages.shown.clear();
        w->ui().tabReconcile->setActiveTab(PayrollPageIndex);
        QCOMPARE(grid->activeRow(), entry);
        QTest::mouseClick(ui.cmdPayClose, Qt::LeftButton);
        QCOMPARE(messages(), QStringList());
        QTRY_VERIFY(!m_form->registry().isLoaded(u"frmOTrans"_s));
    }

    // A new pay date typed and left by Tab (the Voluntary Deductions frame
    // comes up), then the bank page chosen and "Record changes?" answered
    // No: the frame shows over the payroll page only, never over the page
    // chosen. Back on the payroll page, with no paychecks on file it is
    // hidden, as every page change hides it then; with paychecks it is
    // still up, waiting for its OK.
    void theDeductionsFrameShowsOnlyOnItsPage_data()
    {
        QTest::addColumn<bool>("paychecks");
        QTest::addColumn<bool>("byLetter");
        QTest::newRow("no paychecks, click") << false << false;
        QTest::newRow("no paychecks, letter") << false << true;
        QTest::newRow("paychecks, click") << true << false;
    }
    void theDeductionsFrameShowsOnlyOnItsPage()
    {
        QFETCH(bool, paychecks);
        QFETCH(bool, byLetter);
        frmOTrans* w = paychecks ? openOverBobsChecks() : open();
        QVERIFY(w);
        const PayrollPage::Controls& ui = payroll(w);
        SpreadGrid* grid = ui.grdPayTrans;
        QCOMPARE(grid->activeColumn(), 1);
        keys(u"03/30/08"_s);
        key(Qt::Key_Tab);
        QVERIFY(ui.frameded->isVisible());
        // The question's box takes the activation, and a desktop gives it
        // back to the main window only after the page has turned: the grid
        // is left then.
        QWidget box;
        m_services->messages.whenShown = [&box](const fakes::ShownMessage&) {
            box.show();
            QApplication::setActiveWindow(&box);
        };
        m_services->messages.answers.enqueue(MsgAnswer::No);
        toTheBankPage(w, byLetter);
        m_services->messages.whenShown = nullptr;
        box.hide();
        QApplication::setActiveWindow(m_form.get());
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QApplication::processEvents();
        QCOMPARE(messages(), QStringList { u"Record changes?"_s });
        QCOMPARE(w->ui().tabReconcile->activeTab(), int(BankPageIndex));
        QVERIFY(!ui.frameded->isVisible());

        w->ui().tabReconcile->setActiveTab(PayrollPageIndex);
        QApplication::processEvents();
        QCOMPARE(ui.frameded->isVisible(), paychecks);
    }

    // The frame up after a Tab out of the entry row's Date (the first row,
    // or a later row given a new pay date), the keys in Employee Name: Enter
    // presses the frame's OK; a letter is dropped with a beep and sends the
    // keys to the OK, whose Enter then presses it; a click on the OK. Each
    // way the frame hides, the ticks are taken, and the grid has the keys in
    // edit mode on Employee Name of the same row: no row moved, nothing
    // asked, the next letter picks the employee.
    void theDeductionsFrameAnswersEnterAndItsOk_data()
    {
        QTest::addColumn<bool>("newPayDate");
        QTest::addColumn<QString>("answer");
        for (const bool newPayDate : { false, true }) {
            for (const char* answer : { "Enter", "a letter", "a click" })
                QTest::addRow("%s, %s", newPayDate ? "new pay date" : "first row", answer)
                    << newPayDate << QString::fromLatin1(answer);
        }
    }
    void theDeductionsFrameAnswersEnterAndItsOk()
    {
        QFETCH(bool, newPayDate);
        QFETCH(QString, answer);
        frmOTrans* w = newPayDate ? openOverBobsChecks() : open();
        QVERIFY(w);
        const PayrollPage::Controls& ui = payroll(w);
        SpreadGrid* grid = ui.grdPayTrans;
        const int row = newPayDate ? 3 : 1;
        QCOMPARE(grid->activeRow(), row);
        QCOMPARE(grid->activeColumn(), 1);
        if (newPayDate)
            key(Qt::Key_Plus);
        key(Qt::Key_Tab);
        QVERIFY(ui.frameded->isVisible());
        QCOMPARE(grid->activeColumn(), 2);
        QVERIFY(grid->isEditing());
        QCOMPARE(SpreadGrid::gridOf(QApplication::focusWidget()), grid);
        // The student's ticks: Union Dues off, Other Ded. on.
        ui.chkVol[0]->setChecked(false);
        ui.chkVol[1]->setChecked(true);
        const int rows = grid->maxRows();

        if (answer == u"a letter"_s) {
            keys(u"x"_s);
            QCOMPARE(m_services->beep.count, 1);
            QVERIFY(ui.frameded->isVisible());
            QCOMPARE(QApplication::focusWidget(), ui.cmdVolOk);
            QCOMPARE(grid->cellText(2, row), QString());
            key(Qt::Key_Return);
        } else if (answer == u"a click"_s) {
            QTest::mouseClick(ui.cmdVolOk, Qt::LeftButton);
        } else {
            key(Qt::Key_Return);
            QCOMPARE(m_services->beep.count, 0);
        }
        QApplication::processEvents();
        QVERIFY(!ui.frameded->isVisible());
        QCOMPARE(m_state->run.WithheldDeductions, (std::array<int, 3> { 0, 1, 0 }));
        QCOMPARE(messages(), QStringList());
        QCOMPARE(grid->maxRows(), rows);
        QCOMPARE(grid->activeRow(), row);
        QCOMPARE(grid->activeColumn(), 2);
        QVERIFY(grid->isEditing());
        QCOMPARE(SpreadGrid::gridOf(QApplication::focusWidget()), grid);
        QCOMPARE(grid->cellText(1, row), newPayDate ? u"03/16/08"_s : u"03/31/08"_s);
        keys(u"a"_s);
        key(Qt::Key_Tab);
        QCOMPARE(grid->cellText(2, row), u"Ann Archer"_s);
        QCOMPARE(grid->activeRow(), row);
        QCOMPARE(messages(), QStringList());
    }

    // The keys in the first row's Date (leaving it brings the frame), an
    // entry being keyed in the journal (a date it takes, left by Tab, or one
    // it refuses, still being typed); a click on an invoice page's tab,
    // whose page closes the journal first. Its "Close anyway?" answered No
    // leaves the payroll page as it was: no frame, the deductions' defaults
    // untouched, and, once the student is back in the window, the keys in
    // the Date with its text selected, so that a date typed replaces it; Tab
    // then leaves the Date for the row and brings the frame. Answered Yes,
    // the page is left: the frame is prepared as on any leaving of the
    // Date, and waits on the payroll page for its OK.
    void aRefusedPageChangeLeavesThePayrollPageAsItWas_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("byLetter");
        QTest::addColumn<QString>("journalDate");
        QTest::addColumn<bool>("yes");
        for (const int page : { int(SalesInvoicePageIndex), int(PurchaseInvoicePageIndex) }) {
            for (const bool letter : { false, true }) {
                for (const char* date : { "06/28/08", "02/30/08" }) {
                    for (const bool yes : { false, true })
                        QTest::addRow("%s by %s, journal %s, %s",
                            page == SalesInvoicePageIndex ? "Sales Invoice" : "Purch. Invoice",
                            letter ? "letter" : "click", date, yes ? "Yes" : "No")
                            << page << letter << QString::fromLatin1(date) << yes;
                }
            }
        }
    }
    void aRefusedPageChangeLeavesThePayrollPageAsItWas()
    {
        QFETCH(int, page);
        QFETCH(bool, byLetter);
        QFETCH(QString, journalDate);
        QFETCH(bool, yes);
        testing::makeCompany(company(), m_state->run, testing::CompanyKind::Merchandising);
        company().Setup.FeatureInventory = 1;
        twoChecksToBob();
        const auto names = company().Setup.DeductionNames;
        const auto withheld = m_state->run.WithheldDeductions;

        m_form->openByCommand(windows::frmTrans);
        QPointer<frmTrans> journal = qobject_cast<frmTrans*>(m_form->registry().find(windows::frmTrans));
        QVERIFY(journal);
        QApplication::processEvents();
        QCOMPARE(journal->ui().tabTrans->activeTab(), int(GeneralIndex));
        SpreadGrid* entry = journal->ui().grdSpecial;
        entry->setActiveCell(1, m_state->run.FindGridRows + 1);
        entry->setFocus();
        entry->setEditMode(true);
        keys(journalDate);
        const bool refusedDate = journalDate == u"02/30/08"_s;
        if (!refusedDate)
            key(Qt::Key_Tab);

        frmOTrans* w = open();
        QVERIFY(w);
        const PayrollPage::Controls& ui = payroll(w);
        SpreadGrid* grid = ui.grdPayTrans;
        focusGridCell(grid, 1, 1, true);
        QVERIFY(!ui.frameded->isVisible());
        m_services->messages.answers.enqueue(yes ? MsgAnswer::Yes : MsgAnswer::No);
        QTabBar* bar = w->ui().tabReconcile->tabBar();
        if (byLetter)
            QTest::keySequence(QApplication::focusWidget(), QKeySequence::mnemonic(bar->tabText(page)));
        else
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        QApplication::processEvents();
        QCOMPARE(messages(), QStringList { journaltext::CloseUnposted });

        if (yes) {
            QVERIFY(!journal);
            QCOMPARE(w->ui().tabReconcile->activeTab(), page);
            QVERIFY(!ui.frameded->isHidden());
            QCOMPARE(m_state->run.WithheldDeductions, (std::array<int, 3> { 1, 0, 0 }));
            QCOMPARE(company().Setup.DeductionNames[3], u"Other Ded."_s);
            w->ui().tabReconcile->setActiveTab(PayrollPageIndex);
            QApplication::processEvents();
            QVERIFY(ui.frameded->isVisible());
            return;
        }
        QVERIFY(journal);
        QCOMPARE(w->ui().tabReconcile->activeTab(), int(PayrollPageIndex));
        QVERIFY(ui.frameded->isHidden());
        QCOMPARE(m_state->run.WithheldDeductions, withheld);
        QCOMPARE(company().Setup.DeductionNames, names);
        // The refused date's journal took the keys to ask: the student comes back.
        if (refusedDate)
            activateAgain();
        QCOMPARE(SpreadGrid::gridOf(QApplication::focusWidget()), grid);
        QCOMPARE(QPoint(grid->activeColumn(), grid->activeRow()), QPoint(1, 1));
        auto* editor = qobject_cast<QLineEdit*>(grid->editorWidget());
        QVERIFY(editor);
        QCOMPARE(editor->selectedText(), u"03/15/08"_s);

        m_services->beep.count = 0;
        keys(u"03/16/08"_s);
        QCOMPARE(m_services->beep.count, 0);
        QVERIFY(ui.frameded->isHidden());
        key(Qt::Key_Tab);
        QCOMPARE(grid->cellText(1, 1), u"03/16/08"_s);
        QCOMPARE(QPoint(grid->activeColumn(), grid->activeRow()), QPoint(2, 1));
        QVERIFY(ui.frameded->isVisible());
        QCOMPARE(messages(), QStringList { journaltext::CloseUnposted });
    }

    // Shift+Tab out of the first row's Date takes the keys to the tabs with
    // no page change asked: the Date is left, and the frame comes up.
    void theDateLeftForTheTabsByShiftTabBringsTheFrame()
    {
        frmOTrans* w = open();
        QVERIFY(w);
        const PayrollPage::Controls& ui = payroll(w);
        QApplication::processEvents();
        QCOMPARE(QPoint(ui.grdPayTrans->activeColumn(), ui.grdPayTrans->activeRow()), QPoint(1, 1));
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w->ui().tabReconcile->tabBar());
        QTRY_VERIFY(ui.frameded->isVisible());
        QCOMPARE(w->ui().tabReconcile->activeTab(), int(PayrollPageIndex));
    }

    // A command that sends the cursor to the new-entry row (another page
    // chosen, Delete answered No, the payroll check printed) leaves a
    // changed row as a click there would: "Record changes?" first, with the
    // cursor still in the row.
    void aChangedRowIsOfferedBeforeTheCursorGoesToTheNewEntryRow_data()
    {
        QTest::addColumn<int>("command"); // 0 another page and back, 1 Delete, 2 the check's Print
        QTest::addColumn<bool>("yes");
        QTest::newRow("another page and back, No") << 0 << false;
        QTest::newRow("another page and back, Yes") << 0 << true;
        QTest::newRow("Delete answered No, Yes") << 1 << true;
        QTest::newRow("Delete answered No, No") << 1 << false;
        QTest::newRow("check printed, No") << 2 << false;
    }
    void aChangedRowIsOfferedBeforeTheCursorGoesToTheNewEntryRow()
    {
        QFETCH(int, command);
        QFETCH(bool, yes);
        const bool byDelete = command == 1;
        CompanyData& c = company();
        twoChecksToBob();
        frmOTrans* w = open();
        QVERIFY(w);
        const PayrollPage::Controls& ui = w->page<PayrollPage>(PayrollPageIndex)->ui();
        SpreadGrid* grid = ui.grdPayTrans;
        QCOMPARE(grid->activeRow(), 3);
        // The check form of the last transaction recorded, still open.
        QPointer<frmCheck> check = qobject_cast<frmCheck*>(m_form->registry().load(u"frmCheck"_s));
        QVERIFY(check);
        m_state->run.CheckOrigin = CheckFromPayroll;
        m_form->registry().show(u"frmCheck"_s);
        focusGridCell(grid, 3, 2, true);
        key(Qt::Key_Up);
        keys(u"1005"_s);
        QStringList cursorAt;
        m_services->messages.whenShown = [&](const fakes::ShownMessage& shown) {
            if (shown.text == u"Record changes?"_s)
                cursorAt << u"%1,%2"_s.arg(grid->activeColumn()).arg(grid->activeRow());
        };
        QStringList asked;
        if (byDelete) {
            m_services->messages.answers.enqueue(MsgAnswer::No);
            asked << u"Delete payroll transaction?"_s;
        }
        m_services->messages.answers.enqueue(yes ? MsgAnswer::Yes : MsgAnswer::No);
        asked << u"Record changes?"_s;
        if (yes) {
            m_services->messages.answers.enqueue(MsgAnswer::Yes);
            asked << u"Taxes were not calculated.  Continue anyway?"_s;
        }
        if (byDelete) {
            QTest::mouseClick(ui.cmdPayDelete, Qt::LeftButton);
        } else if (command == 2) {
            RecordingWindowPrinting printing;
            printing.cancel = true;
            QTest::mouseClick(check->ui().cmdPrint, Qt::LeftButton);
            QTRY_VERIFY(!m_form->registry().find(u"frmCheck"_s));
        } else {
            QTabBar* tabs = w->ui().tabReconcile->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(BankPageIndex).center());
            QCOMPARE(w->ui().tabReconcile->activeTab(), int(BankPageIndex));
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(PayrollPageIndex).center());
            QCOMPARE(w->ui().tabReconcile->activeTab(), int(PayrollPageIndex));
        }
        QCOMPARE(messages(), asked);
        QCOMPARE(cursorAt, QStringList { u"3,1"_s });
        QCOMPARE(c.PayrollTransactionCount(), 2);
        QCOMPARE(c.PayrollTransactions[1].CheckNumber.trimmed(), yes ? u"1005"_s : u"1001"_s);
        QCOMPARE(grid->cellText(3, 1), yes ? u"1005"_s : u"1001"_s);
        QCOMPARE(grid->activeRow(), 3);
        m_services->messages.whenShown = nullptr;
    }
};

QTEST_MAIN(TestPayrollPage)
#include "test_payroll_page.moc"
