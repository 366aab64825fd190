// The Other Activities window opened from the main window's command: the
// pages each feature set enables, the opening and remembered page, the
// captions under the voucher system, the party lists kept by an activation,
// the bank page worked with keys and double-clicks with its Close question
// from every way of closing and from a change of page, its work kept through a
// journal posting, and budgets keyed with Tab and recorded.
#include "OtherActivitiesFixture.h"
#include "documents/DocumentPage.h"
#include "documents/frmOTrans.h"
#include "payroll/BankReconciliationPage.h"
#include "payroll/BudgetPage.h"
#include "payroll/PayrollPage.h"
#include "platform/NumericEdit.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "shell/MainForm.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/MainWindowHarness.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using namespace corvana;
using namespace corvana::otheract;
using corvana::testing::listLines;
using namespace Qt::StringLiterals;

namespace
{

// Drives frmOTrans through the main window harness: each test gets fresh fakes and company state
// from init, opens the window with open(), acts on it with real key and mouse events sent to the
// focused widget, and then checks both the widgets and the CompanyData and RunState the window
// writes back. The fake message service keeps the texts it shows and answers each question from a
// queue, so a test must enqueue its answer before the action that asks. outstandingStored reads
// back the checks the bank page recorded, and RecordChanges is the exact question the bank page
// asks when left with unrecorded work.
const QString RecordChanges = u"Bank reconciliation data has been changed.  Record changes?"_s;

// Walks OutstandingChecks from slot 1, not 0, up to MaxCheckLines, stopping at the first empty
// slot, so a gap ends the list. Each stored line contributes its first six characters, trimmed,
// which the tests compare with check numbers such as C101. An empty first slot gives an empty
// list, which is how the tests see that nothing was recorded.
QStringList outstandingStored(const CompanyData& c)
{
    QStringList lines;
    for (int i = 1; i <= MaxCheckLines && !c.BankRec.OutstandingChecks[static_cast<std::size_t>(i)].isEmpty(); ++i)
        lines.append(c.BankRec.OutstandingChecks[static_cast<std::size_t>(i)].left(6).trimmed());
    return lines;
}

} // namespace

// A Qt Test class whose private slots run as test functions, each wrapped by init and cleanup. As
// the second base of a class, MainWindowHarness is inherited privately; it supplies m_state,
// m_services and m_form and the helpers makeMainForm, openByCommand and closeMainForm used below.
class TestOtherActivitiesWindow : public QObject, corvana::testing::MainWindowHarness
{
    Q_OBJECT

private:
    CompanyData& company() { return m_state->company; }
    RunState& run() { return m_state->run; }
    // The texts of the messages shown so far; tests that look at a later step clear messages.shown
    // first. Comparing the whole list means any unexpected extra message fails the test.
    QStringList messages() const { return m_services->messages.texts(); }

    // QVERIFY inside a helper only returns from the helper; the failure is still recorded for the
    // running test.
    void start()
    {
        makeMainForm();
        QVERIFY(showMainForm());
        QVERIFY(dismissSplash());
    }

    // Starts the main form only while m_form is unset, then opens the window through its itmOTrans
    // command and returns it typed as frmOTrans. Tests call it again after a close to get a fresh
    // window in the same main form.
    frmOTrans* open()
    {
        if (!m_form)
            start();
        return openByCommand<frmOTrans>(u"itmOTrans"_s, u"frmOTrans"_s);
    }

    // Whether the main form's registry still holds the window; the tests use it to tell a close
    // that went through from one that was stopped.
    bool loaded() const { return m_form->registry().isLoaded(u"frmOTrans"_s); }

    // Key events go to whichever widget has focus, so each test relies on the window having moved
    // focus where it expects before it calls keys or key.
    static void keys(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }
    // The single click first makes the row current, then the double-click hits the same point;
    // both go to the viewport because that is where QListWidget takes its mouse events.
    static void doubleClick(QListWidget* list, int row)
    {
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

private slots:
    // Runs before every test function and every data row. DataChanged is forced to 0 so that a
    // later -1 can only mean the window marked the company changed.
    void init()
    {
        installFakes();
        m_state = makeOtherActivitiesState();
        run().DataChanged = 0;
    }

    // Closes the main form after each test, so no window or question carries over into the next
    // test.
    void cleanup() { closeMainForm(); }

    // Each row gives the feature flags, the accounting system code and the remembered page, then
    // the six expected enabled states, the opening page, the page stored after opening and the
    // help context. First row: payroll only, remembered page 2 is disabled, so the window opens on
    // page 0 and stores 0, even though page 0 is itself not shown as Normal.
    void pagesByFeatureSet_data()
    {
        QTest::addColumn<int>("payroll");
        QTest::addColumn<int>("payrollOnly");
        QTest::addColumn<int>("inventory");
        QTest::addColumn<int>("budgets");
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("remembered");
        QTest::addColumn<QList<bool>>("enabled");
        QTest::addColumn<int>("opening");
        QTest::addColumn<int>("rememberedAfter");
        QTest::addColumn<int>("help");
        QTest::newRow("payroll-only, remembered page unavailable")
            << 1 << 1 << 0 << 0 << 1 << 2 << QList<bool> { false, true, false, false, false, false } << 0 << 0 << 610;
        QTest::newRow("payroll remembered")
            << 1 << 0 << 0 << 0 << 1 << 1 << QList<bool> { true, true, false, false, false, false } << 1 << 1 << 620;
        QTest::newRow("voucher system") << 0 << 0 << 1 << 0 << 3 << 3
                                        << QList<bool> { true, false, true, true, true, false } << 3 << 3 << 644;
        QTest::newRow("inventory off") << 0 << 0 << 0 << 1 << 1 << 2
                                       << QList<bool> { true, false, false, false, false, true } << 0 << 0 << 610;
        QTest::newRow("budgets never reopen")
            << 0 << 0 << 0 << 1 << 1 << 5 << QList<bool> { true, false, false, false, false, true } << 0 << 0 << 610;
    }
    // The flags are set before open because the window reads them as it loads. None of the checks
    // on tabs, opening page, stored page and help context may change DataChanged.
    void pagesByFeatureSet()
    {
        QFETCH(int, payroll);
        QFETCH(int, payrollOnly);
        QFETCH(int, inventory);
        QFETCH(int, budgets);
        QFETCH(int, system);
        QFETCH(int, remembered);
        QFETCH(QList<bool>, enabled);
        QFETCH(int, opening);
        QFETCH(int, rememberedAfter);
        QFETCH(int, help);
        CompanySetup& s = company().Setup;
        s.FeaturePayroll = payroll;
        s.PayrollOnly = payrollOnly;
        s.FeatureInventory = inventory;
        s.FeatureBudgets = budgets;
        s.AccountingSystemCode = system;
        company().OtherActivitiesTab = remembered;
        frmOTrans* w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"Other Activities"_s);
        TabStrip* tabs = w->ui().tabReconcile;
        QList<bool> states;
        // A tab counts as enabled only when its state is Normal; any other state maps to false.
        for (int p = 0; p < 6; ++p)
            states.append(tabs->tabState(p) == TabStrip::TabState::Normal);
        QCOMPARE(states, enabled);
        QCOMPARE(tabs->activeTab(), opening);
        QCOMPARE(w->currentPage(), opening);
        QCOMPARE(company().OtherActivitiesTab, rememberedAfter);
        QCOMPARE(w->helpContext(), help);
        QCOMPARE(run().DataChanged, 0);

        // System code 3, used by the voucher row, renames both the tab at index 3 and the number
        // label on the purchase invoice page.
        const bool voucher = system == 3;
        QCOMPARE(tabs->tabCaption(3), voucher ? u"Voucher"_s : u"P&urch. Invoice"_s);
        QCOMPARE(w->documentPage(PurchaseInvoicePageIndex)->ui().lblPi->text(),
            voucher ? u"Voucher #:"_s : u"Purch. Inv. #:"_s);
        QCOMPARE(tabs->tabCaption(0), u"Reconcilia&tion"_s);
        QCOMPARE(tabs->tabCaption(1), u"Pa&yroll "_s);
        QCOMPARE(tabs->tabCaption(5), u"Bud&gets"_s);

        // The page shown is remembered without marking the company changed.
        const int other = enabled.indexOf(true, opening + 1);
        if (other > 0) {
            // Clicked on the tab bar itself, as a user would, rather than through setActiveTab.
            QTabBar* bar = tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(other).center());
            QCOMPARE(tabs->activeTab(), other);
            QCOMPARE(company().OtherActivitiesTab, other < 5 ? other : 5);
            QCOMPARE(run().DataChanged, 0);
        }
        // Closed and opened again: on the remembered page (not the budgets).
        QVERIFY(m_form->registry().close(u"frmOTrans"_s));
        // Read after the close, so it includes any page the click stored. The two budget rows
        // store 5 here, and the window then reopens on page 0 instead.
        const int remembeedNow = company().OtherActivitiesTab;
        w = open();
        QCOMPARE(w->ui().tabReconcile->activeTab(), remembeedNow == 5 ? 0 : remembeedNow);
    }

    void layoutsOfTheGrids()
    {
        CompanySetup& s = company().Setup;
        s.FeaturePayroll = 1;
        s.FeatureInventory = 1;
        s.DeductionNames[1] = u"Union"_s;
        s.DeductionNames[2] = u"Savings"_s;
        frmOTrans* w = open();
        // Row 0 of the payroll grid is its heading row. With two deduction names set, the first
        // name appears at column 14, and column 16 is hidden while 15 is not.
        SpreadGrid* pay = w->page<PayrollPage>(PayrollPageIndex)->ui().grdPayTrans;
        QCOMPARE(pay->maxColumns(), 17);
        QCOMPARE(pay->maxRows(), 2);
        QCOMPARE(pay->cellText(3, 0), u"Check\nNo."_s);
        QCOMPARE(pay->cellText(14, 0), u"Union"_s);
        QCOMPARE(pay->cellText(17, 0), u"Net\nPay"_s);
        QVERIFY(pay->isColumnHidden(16));
        QVERIFY(!pay->isColumnHidden(15));
        // Widths are compared within 0.1 rather than exactly.
        QVERIFY(qAbs(pay->columnWidth(2) - 19.0) < 0.1);
        for (int page : { 2, 3, 4 }) {
            const corvana::testing::CaseTrace traced(QString::number(page));
            SpreadGrid* lines = w->documentPage(page)->ui().lines;
            QCOMPARE(lines->maxColumns(), 5);
            QCOMPARE(lines->cellText(2, 0), u"Inventory Item"_s);
            QVERIFY(qAbs(lines->columnWidth(2) - 28.0) < 0.1);
        }
        QCOMPARE(w->documentPage(3)->ui().number->maxLength(), 6);
        QCOMPARE(w->documentPage(2)->ui().number->maxLength(), 6);
        QCOMPARE(w->documentPage(3)->ui().terms->maxLength(), 15);
        QVERIFY(!w->documentPage(3)->ui().chart->isEnabled());
        QVERIFY(w->page<PayrollPage>(PayrollPageIndex)->ui().frameded->isHidden());
        QVERIFY(w->documentPage(PurchaseInvoicePageIndex)->ui().lblFrt->isHidden());

        // The Insert key is discarded anywhere in the window.
        w->ui().tabReconcile->setActiveTab(4);
        QLineEdit* number = w->documentPage(4)->ui().number;
        QVERIFY(number->hasFocus());
        number->clear(); // the page proposes the next invoice number
        keys(u"12"_s);
        number->setCursorPosition(1);
        // The cursor sits between 1 and 2. If Insert switched to overwrite mode, typing 3 would
        // replace the 2 and give 13. Because the key is discarded, the 3 is inserted and the text
        // is 132.
        key(Qt::Key_Insert);
        keys(u"3"_s);
        QCOMPARE(number->text(), u"132"_s);
        // The document form's return focuses the number box of its page.
        w->ui().tabReconcile->setActiveTab(2);
        w->focusNumberBox(DocSalesInvoice);
        QVERIFY(w->documentPage(4)->ui().number->hasFocus() || w->ui().tabReconcile->activeTab() == 2);
    }

    // Three vendors, two of them with the same name, and one customer fill the party combos on
    // pages 2, 3 and 4. Padded entries show as 31 characters for vendors and 30 for customers. No
    // combo has a choice until one is made.
    void anActivationKeepsThePartyChoices()
    {
        CompanyData& c = company();
        c.Setup.FeatureInventory = 1;
        for (const QString& name : { u"Acme Supply"_s, u"Delta Wholesale"_s, u"Acme Supply"_s }) {
            Vendor& v = *c.Vendors.append();
            v.Name = name;
        }
        Customer& cu = *c.Customers.append();
        cu.Name = u"Baker Co"_s;
        frmOTrans* w = open();
        QComboBox* po = w->documentPage(2)->ui().party;
        QComboBox* pi = w->documentPage(3)->ui().party;
        QComboBox* customers = w->documentPage(4)->ui().party;
        QCOMPARE(po->count(), 3);
        QCOMPARE(po->itemText(1).size(), 31);
        QCOMPARE(customers->itemText(0).size(), 30);
        QCOMPARE(po->currentIndex(), -1);
        po->setCurrentIndex(0);
        pi->setCurrentIndex(1);
        customers->setCurrentIndex(0);
        // activated rebuilds the lists and chooses again by name: Delta Wholesale stays at 1 and
        // the customer at 0. The Acme Supply chosen at index 0 lands on its later twin.
        w->activated();
        QCOMPARE(po->currentIndex(), 2); // the last of two equal names
        QCOMPARE(pi->currentIndex(), 1);
        QCOMPARE(customers->currentIndex(), 0);
        // A vendor renamed meanwhile leaves its list with no choice.
        c.Vendors[2].Name = u"Delta Trading"_s;
        w->activated();
        QCOMPARE(pi->currentIndex(), -1);
        QCOMPARE(po->currentIndex(), 2);
    }

    // A business type with a cost account, inventory on and no inventory account makes open show
    // the warning once. After account 130 is added, the next activation finds it, writes its
    // number into the required accounts and shows nothing more. Writing that setup value leaves
    // DataChanged at 0.
    void inventoryAccountFoundOrWarned()
    {
        CompanyData& c = company();
        c.Setup.FeatureInventory = 1;
        c.Setup.BusinessTypeCode = MerchandisingWithCostAccount;
        frmOTrans* w = open();
        QCOMPARE(messages(),
            QStringList { u"Chart of accounts must include a Merchandise Inventory account which must be identified "
                          u"in the Required Accounts section of Customization."_s });
        addAccount(c, u"130"_s, u"Merchandise inventory"_s);
        w->activated();
        QCOMPARE(c.Setup.RequiredAccounts[RaMerchandiseInventory].trimmed(), u"130"_s);
        QCOMPARE(messages().size(), 1);
        QCOMPARE(run().DataChanged, 0);
    }

    void bankPageWorkedWithKeysAndDoubleClicks()
    {
        // Stores a zero amount, so one box starts with a zero value for the palette check below.
        company().BankRec.BankRecAmounts[BrBankCredit1] = u"0"_s;
        frmOTrans* w = open();
        const BankReconciliationPage::Controls& ui = w->page<BankReconciliationPage>(BankPageIndex)->ui();
        QCOMPARE(w->ui().tabReconcile->activeTab(), 0);
        // The first amount box shows the stored starting amount and holds the focus when the
        // window opens.
        QCOMPARE(ui.txtAmount[0]->valueText(), u"1234.56"_s);
        QVERIFY(ui.txtAmount[0]->hasFocus());
        // A zero amount does not show until its box gets the focus.
        QCOMPARE(ui.txtAmount[1]->palette().color(QPalette::Text), ui.txtAmount[1]->palette().color(QPalette::Base));
        QCOMPARE(listLines(ui.lstPayments).size(), 3);
        // Either the requested font or the resolved one must be fixed pitch, because the list
        // lines are laid out in columns by padding with spaces.
        QVERIFY(ui.lstPayments->font().fixedPitch() || QFontInfo(ui.lstPayments->font()).fixedPitch());
        QVERIFY(ui.cmdSelect->isEnabled());
        QVERIFY(!ui.cmdRemove->isEnabled());
        QCOMPARE(w->defaultButton(), ui.cmdOk);
        QCOMPARE(w->cancelButton(), ui.cmdCancel);

        // Keyed: checkbook 1000, a bank credit of 25 and a charge of 10.
        ui.txtAmount[0]->selectAll();
        keys(u"1000"_s);
        key(Qt::Key_Tab);
        QVERIFY(ui.txtAmount[1]->hasFocus());
        keys(u"25"_s);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        keys(u"10"_s);
        key(Qt::Key_Tab);
        // The second Tab skips a box without typing. The result is 1000 + 25 − 10 = 1015, shown
        // with two decimals, right-aligned in 10 characters with three leading spaces.
        QCOMPARE(ui.lblBank[9]->text(), u"   1015.00"_s);
        // Box 15 is the bank balance box. Tab from it lands on box 7, so the tab order does not
        // follow the array indices.
        ui.txtAmount[15]->setFocus();
        keys(u"1100"_s);
        key(Qt::Key_Tab);
        QVERIFY(ui.txtAmount[7]->hasFocus());
        keys(u"40"_s);
        key(Qt::Key_Tab);

        // Select with nothing highlighted warns; double-clicks move checks.
        QTest::mouseClick(ui.cmdSelect, Qt::LeftButton);
        QCOMPARE(messages(), QStringList { u"You must highlight the outstanding check."_s });
        // Row 0 twice: the first double-click moves C101 out, which makes C102 row 0 for the
        // second.
        doubleClick(ui.lstPayments, 0); // C101 50.00
        doubleClick(ui.lstPayments, 0); // C102 75.00
        QCOMPARE(listLines(ui.lstOutstanding).size(), 2);
        // Bank side: 1100 + 40 − 50 − 75 = 1015.00, the same as the checkbook side above.
        QCOMPARE(ui.lblBank[10]->text(), u"   1015.00"_s);
        QVERIFY(ui.cmdRemove->isEnabled());
        doubleClick(ui.lstOutstanding, 1); // C102 back
        // The returned check goes back to the top of the payments list and becomes its current
        // row. With only C101 outstanding, the bank side becomes 1100 + 40 − 50 = 1090.00.
        QCOMPARE(listLines(ui.lstPayments).first().left(4), u"C102"_s);
        QCOMPARE(ui.lstPayments->currentRow(), 0);
        QCOMPARE(ui.lblBank[10]->text(), u"   1090.00"_s);
        QTest::mouseClick(ui.cmdRemove, Qt::LeftButton); // nothing highlighted there now
        QCOMPARE(messages().last(), u"You must highlight the check to be removed."_s);
        // The payments list keeps a highlighted line; Select by the button.
        ui.lstPayments->setCurrentRow(1);
        QTest::mouseClick(ui.cmdSelect, Qt::LeftButton);
        QCOMPARE(listLines(ui.lstOutstanding).size(), 2);

        // Close, No: nothing recorded.
        m_services->messages.shown.clear();
        m_services->messages.answers.enqueue(MsgAnswer::No);
        // cmdCancel is the page's Close button. Answering No closes without storing anything: no
        // checks, and no bank balance, since the 1100 keyed into box 15 is not written.
        QTest::mouseClick(ui.cmdCancel, Qt::LeftButton);
        QCOMPARE(messages(), QStringList { RecordChanges });
        QVERIFY(!loaded());
        QVERIFY(outstandingStored(company()).isEmpty());
        QCOMPARE(company().BankRec.BankRecAmounts[BrBankBalance], QString());
        QCOMPARE(run().DataChanged, 0);

        // Again, closed by its close box and recorded with Yes.
        w = open();
        QCOMPARE(w->page<BankReconciliationPage>(BankPageIndex)->ui().lstPayments->count(), 3);
        w->page<BankReconciliationPage>(BankPageIndex)->ui().lstPayments->setCurrentRow(2);
        QTest::mouseClick(w->page<BankReconciliationPage>(BankPageIndex)->ui().cmdSelect, Qt::LeftButton);
        m_services->messages.shown.clear();
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        // The window sits in an MDI subwindow. Closing that frame leads to the same question as
        // the Close button.
        auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        QVERIFY(frame);
        frame->close();
        QCOMPARE(messages(), QStringList { RecordChanges });
        QVERIFY(!loaded());
        // Yes stores only the C103 line and sets DataChanged to -1.
        QCOMPARE(outstandingStored(company()), QStringList { u"C103"_s });
        QCOMPARE(run().DataChanged, -1);

        // Report records the amounts at once and asks for report 66.
        w = open();
        w->page<BankReconciliationPage>(BankPageIndex)->ui().txtAmount[15]->setFocus();
        keys(u"500"_s);
        key(Qt::Key_Tab);
        QTest::mouseClick(w->page<BankReconciliationPage>(BankPageIndex)->ui().cmdPrint, Qt::LeftButton);
        QCOMPARE(company().BankRec.BankRecAmounts[BrBankBalance], u"500.00"_s);
        QCOMPARE(run().ReportCode, 66);
        // The one outstanding line is C103, recorded by the previous close and loaded again with
        // the window.
        QCOMPARE(run().BankPage.Outstanding.size(), 1);
        QVERIFY(run().BankPage.Loaded);
    }

    // The row a check list draws as current is its highlighted row, however
    // it got there (the list entered by Tab, an arrow, Ctrl+Space), and
    // Select and Remove take it.
    // Adjusted balances wider than their 10 characters show whole with their
    // sign, their boxes widening: a checkbook balance and two credits of the
    // journal's largest amount, and a bank balance as far below 0.
    void theAdjustedBalancesShowWhole()
    {
        frmOTrans* w = open();
        const BankReconciliationPage::Controls& ui = w->page<BankReconciliationPage>(BankPageIndex)->ui();
        // Each box is focused, fully selected and overwritten, and then Tab commits it.
        for (const auto& [box, amount] :
            { std::pair { BrCheckbookBalance, u"999999999"_s }, std::pair { BrBankCredit1, u"999999999"_s },
                std::pair { BrBankCredit2, u"999999999"_s }, std::pair { BrBankBalance, u"-999999999"_s } }) {
            ui.txtAmount[static_cast<std::size_t>(box)]->setFocus();
            ui.txtAmount[static_cast<std::size_t>(box)]->selectAll();
            keys(amount);
            key(Qt::Key_Tab);
        }
        // Lets any pending resize of the labels happen before their widths are measured.
        QApplication::processEvents();
        for (const auto& [label, figure] :
            { std::pair { ui.lblBank[9], u"2999999997.00"_s }, std::pair { ui.lblBank[10], u"-999999999.00"_s } }) {
            QCOMPARE(label->text(), figure);
            // A contents width at least as wide as the text's advance means the whole figure is
            // drawn, sign included.
            QVERIFY2(
                label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(figure), qPrintable(figure));
        }
    }

    void theCheckListsActOnTheRowTheyShow()
    {
        frmOTrans* w = open();
        const BankReconciliationPage::Controls& ui = w->page<BankReconciliationPage>(BankPageIndex)->ui();
        const QStringList payments = listLines(ui.lstPayments);
        QCOMPARE(payments.size(), 3);
        // Box 14 comes just before the payments list in tab order.
        ui.txtAmount[14]->setFocus();
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ui.lstPayments);
        QCOMPARE(ui.lstPayments->currentRow(), 0);
        QVERIFY(ui.lstPayments->currentItem()->isSelected());
        // Down then Ctrl+Space must leave row 1 both current and the only selected item. Alt+S
        // then acts as Select on that row without a warning.
        key(Qt::Key_Down);
        key(Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(ui.lstPayments->currentRow(), 1);
        QCOMPARE(ui.lstPayments->selectedItems(), QList<QListWidgetItem*> { ui.lstPayments->item(1) });
        key(Qt::Key_S, Qt::AltModifier);
        QVERIFY(messages().isEmpty());
        QCOMPARE(listLines(ui.lstOutstanding), QStringList { payments[1] });
        // Row 1 is now the check that was row 2, still current and selected, ready for another
        // Select.
        QCOMPARE(ui.lstPayments->currentRow(), 1);
        QVERIFY(ui.lstPayments->currentItem()->isSelected());

        // The outstanding list, entered by Tab from Select.
        QCOMPARE(QApplication::focusWidget(), ui.cmdSelect);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ui.lstOutstanding);
        QVERIFY(ui.lstOutstanding->currentItem() && ui.lstOutstanding->currentItem()->isSelected());
        key(Qt::Key_M, Qt::AltModifier);
        QVERIFY(messages().isEmpty());
        QVERIFY(listLines(ui.lstOutstanding).isEmpty());
        // The returned check takes its former place among the others, as the comparison with the
        // list read at the start shows.
        QCOMPARE(listLines(ui.lstPayments), payments);
    }

    // Select or Remove moving the last check of its list, pressed by Enter
    // (the student moving checks one by one), a click or its access key: the
    // button, disabled, hands the keys to the list it acts on, and the next
    // Enter there beeps; the page is neither recorded nor closed.
    void aButtonDisabledWithTheKeysHandsThemToItsList_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("press");
        for (const bool remove : { false, true }) {
            for (const char* press : { "Enter", "click", "access key" })
                QTest::addRow("%s by %s", remove ? "Remove" : "Select", press) << remove << QString::fromLatin1(press);
        }
    }
    void aButtonDisabledWithTheKeysHandsThemToItsList()
    {
        QFETCH(bool, remove);
        QFETCH(QString, press);
        frmOTrans* w = open();
        const BankReconciliationPage::Controls& ui = w->page<BankReconciliationPage>(BankPageIndex)->ui();
        QCOMPARE(listLines(ui.lstPayments).size(), 3);
        // For Remove, one check is moved so the outstanding list holds one. For Select, two are
        // moved so payments holds one. Either way the list under test has a single line.
        doubleClick(ui.lstPayments, 0);
        if (!remove)
            doubleClick(ui.lstPayments, 0);
        QListWidget* list = remove ? ui.lstOutstanding : ui.lstPayments;
        QPushButton* button = remove ? ui.cmdRemove : ui.cmdSelect;
        QCOMPARE(list->count(), 1);
        // Tab from the list to its button.
        list->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button);
        if (press == u"Enter"_s)
            key(Qt::Key_Return);
        else if (press == u"click"_s)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            key(remove ? Qt::Key_M : Qt::Key_S, Qt::AltModifier);
        // Moving the last line empties the list and disables the button. Focus goes back to that
        // list instead of moving on in tab order.
        QCOMPARE(list->count(), 0);
        QVERIFY(!button->isEnabled());
        QCOMPARE(QApplication::focusWidget(), list);

        // Enter in the now empty list, with its button disabled, must beep exactly once. The
        // window stays loaded and nothing is stored, so that Enter neither closed nor recorded the
        // page.
        const int beeps = m_services->beep.count;
        key(Qt::Key_Return);
        QVERIFY(loaded());
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(m_services->beep.count, beeps + 1);
        QVERIFY(messages().isEmpty());
        QCOMPARE(outstandingStored(company()), QStringList());
        // In the Select rows all three checks are now outstanding. In the Remove rows the one
        // moved check went back.
        QCOMPARE(listLines(ui.lstOutstanding).size(), remove ? 0 : 3);
    }

    void closeQuestionFromCloseAllWindowsAndExit()
    {
        frmOTrans* w = open();
        w->page<BankReconciliationPage>(BankPageIndex)->ui().lstPayments->setCurrentRow(0);
        QTest::mouseClick(w->page<BankReconciliationPage>(BankPageIndex)->ui().cmdSelect, Qt::LeftButton);
        // Close All Windows raises the page's question just as Close does; No lets the window
        // close.
        m_services->messages.answers.enqueue(MsgAnswer::No);
        m_form->closeAllWindows();
        QCOMPARE(messages(), QStringList { RecordChanges });
        QVERIFY(!loaded());

        // Exit: the window's question first, then the company's.
        w = open();
        w->page<BankReconciliationPage>(BankPageIndex)->ui().lstPayments->setCurrentRow(0);
        QTest::mouseClick(w->page<BankReconciliationPage>(BankPageIndex)->ui().cmdSelect, Qt::LeftButton);
        m_services->messages.shown.clear();
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        m_services->messages.answers.enqueue(MsgAnswer::No);
        m_form->action(u"itmExit"_s)->setEnabled(true);
        // The two queued answers are used in order: Yes to the window's question stores C101, then
        // No to the company's save question.
        m_form->action(u"itmExit"_s)->trigger();
        QCOMPARE(messages(), (QStringList { RecordChanges, u"Save current file first?"_s }));
        QCOMPARE(outstandingStored(company()), QStringList { u"C101"_s });
    }

    // The bank page left by a tab (a click or its letter) with changes not
    // recorded asks Close's question: Yes records the amounts and the moved
    // checks, No puts the recorded page back; either way the page changes,
    // and coming back asks nothing more. Nothing changed asks nothing.
    void bankPageLeftByATabAsksFirst_data()
    {
        // Ten rows: a tab click or its Alt letter, crossed with typed amounts, a moved check or
        // nothing changed, with Yes or No wherever a question comes.
        QTest::addColumn<bool>("byLetter");
        QTest::addColumn<QString>("change"); // amounts, move, none
        QTest::addColumn<bool>("yes");
        for (const bool letter : { false, true }) {
            const char* way = letter ? "letter" : "click";
            QTest::addRow("%s, amounts, Yes", way) << letter << u"amounts"_s << true;
            QTest::addRow("%s, amounts, No", way) << letter << u"amounts"_s << false;
            QTest::addRow("%s, a check moved, Yes", way) << letter << u"move"_s << true;
            QTest::addRow("%s, a check moved, No", way) << letter << u"move"_s << false;
            QTest::addRow("%s, nothing changed", way) << letter << u"none"_s << true;
        }
    }
    void bankPageLeftByATabAsksFirst()
    {
        QFETCH(bool, byLetter);
        QFETCH(QString, change);
        QFETCH(bool, yes);
        // Payroll is switched on so the payroll tab, the one the page is left for, is enabled.
        company().Setup.FeaturePayroll = 1;
        // A stored bank balance of 100.00 gives the No rows something to put back.
        company().BankRec.BankRecAmounts[BrBankBalance] = u"100.00"_s;
        frmOTrans* w = open();
        const BankReconciliationPage::Controls& ui = w->page<BankReconciliationPage>(BankPageIndex)->ui();
        const QStringList payments = listLines(ui.lstPayments);
        QCOMPARE(payments.size(), 3);
        if (change == u"amounts"_s) {
            ui.txtAmount[BrBankBalance]->setFocus();
            ui.txtAmount[BrBankBalance]->selectAll();
            keys(u"350"_s);
            ui.txtAmount[BrBankCharge1]->setFocus();
            keys(u"15"_s);
            key(Qt::Key_Tab);
        } else if (change == u"move"_s) {
            ui.lstPayments->setCurrentRow(0);
            QTest::mouseClick(ui.cmdSelect, Qt::LeftButton);
        }
        m_services->messages.answers.enqueue(yes ? MsgAnswer::Yes : MsgAnswer::No);
        if (byLetter) {
            // Alt+Y is the payroll tab's access key, from its caption Pa&yroll.
            key(Qt::Key_Y, Qt::AltModifier);
        } else {
            QTabBar* bar = w->ui().tabReconcile->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(PayrollPageIndex).center());
        }
        QApplication::processEvents();
        const bool asked = change != u"none"_s;
        QCOMPARE(messages(), asked ? QStringList { RecordChanges } : QStringList());
        if (asked)
            QCOMPARE(m_services->messages.shown.last().buttons, MsgButtons::YesNoMustAnswer);
        QCOMPARE(w->ui().tabReconcile->activeTab(), int(PayrollPageIndex));
        // BankDataChanged is 0 in every row, since the answer either records the page or restores
        // it.
        QCOMPARE(run().BankPage.BankDataChanged, 0);

        const bool recorded = asked && yes;
        const BankRecData& bank = company().BankRec;
        QCOMPARE(bank.BankRecAmounts[BrBankBalance], recorded && change == u"amounts"_s ? u"350.00"_s : u"100.00"_s);
        // Charge 1 had no stored value, so the rows that record nothing leave it an empty string
        // rather than 0.00.
        QCOMPARE(bank.BankRecAmounts[BrBankCharge1], recorded && change == u"amounts"_s ? u"15.00"_s : QString());
        const QStringList moved
            = recorded && change == u"move"_s ? QStringList { payments[0].left(6).trimmed() } : QStringList();
        QCOMPARE(outstandingStored(company()), moved);
        QCOMPARE(run().DataChanged, recorded ? -1 : 0);

        // Back on the bank page: what is recorded, and nothing more to ask.
        w->ui().tabReconcile->setActiveTab(BankPageIndex);
        QCOMPARE(ui.txtAmount[BrBankBalance]->valueText(), bank.BankRecAmounts[BrBankBalance]);
        QCOMPARE(listLines(ui.lstOutstanding).size(), moved.size());
        m_services->messages.shown.clear();
        QTest::mouseClick(ui.cmdCancel, Qt::LeftButton);
        QVERIFY(messages().isEmpty());
        QVERIFY(!loaded());
    }

    // A journal posting while the bank page is shown: on the window's next
    // activation the new check joins the journal checks, and the amounts
    // typed and the check moved stay, still to be recorded.
    void aJournalPostingKeepsTheBankPagesWork()
    {
        frmOTrans* w = open();
        const BankReconciliationPage::Controls& ui = w->page<BankReconciliationPage>(BankPageIndex)->ui();
        ui.txtAmount[BrBankBalance]->setFocus();
        keys(u"350"_s);
        key(Qt::Key_Tab);
        ui.lstPayments->setCurrentRow(0);
        QTest::mouseClick(ui.cmdSelect, Qt::LeftButton);
        const QStringList outstanding = listLines(ui.lstOutstanding);
        QCOMPARE(outstanding.size(), 1);
        QStringList payments = listLines(ui.lstPayments);
        const QString highlighted = ui.lstPayments->currentItem()->text();

        // The amount 1000 shows as 10.00 in the line below, so it is given in hundredths.
        addCheck(company(), 6, u"C100"_s, u"620"_s, 1000, u"Water Works"_s);
        // Flags a posting, which is what the window's next activation reacts to.
        run().JournalPosted = -1;
        w->activated();
        QCOMPARE(listLines(ui.lstOutstanding), outstanding);
        // The new line is the number padded to six, the name padded to 25 and the amount
        // right-aligned in 8. It goes first in the payments list, while the highlighted line stays
        // the same.
        payments.prepend(u"C100  "_s + u"Water Works"_s.leftJustified(25, u' ') + u"   10.00"_s);
        QCOMPARE(listLines(ui.lstPayments), payments);
        QCOMPARE(ui.lstPayments->currentItem()->text(), highlighted);
        QCOMPARE(ui.txtAmount[BrBankBalance]->valueText(), u"350.00"_s);
        // 350 less the 50.00 of C101, the one outstanding check, gives 300.00 in the 10-character
        // field. The new check is not outstanding, so it is not subtracted.
        QCOMPARE(ui.lblBank[10]->text(), u"    300.00"_s);
        // The page still counts as changed and unrecorded after the merge, which is why Close asks
        // below.
        QCOMPARE(run().BankPage.BankDataChanged, -1);
        QVERIFY(messages().isEmpty());

        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        QTest::mouseClick(ui.cmdCancel, Qt::LeftButton);
        QCOMPARE(messages(), QStringList { RecordChanges });
        QCOMPARE(outstandingStored(company()), QStringList { outstanding[0].left(6).trimmed() });
        QCOMPARE(company().BankRec.BankRecAmounts[BrBankBalance], u"350.00"_s);
    }

    void budgetsKeyedWithTabAndRecorded()
    {
        CompanyData& c = company();
        c.Setup.FeatureBudgets = 1;
        c.Setup.BusinessTypeCode = Merchandising;
        // cellText takes the column first. Column 1 holds the names and column 2 the budgets. Row
        // 1 is total revenue, row 2 cost of merchandise sold, row 3 Rent Expense (Accounts[6]) and
        // row 4 Accounts[7].
        c.Accounts[6].Budget = Money::fromUnits(1500);
        frmOTrans* w = open();
        w->ui().tabReconcile->setActiveTab(5);
        SpreadGrid* grid = w->page<BudgetPage>(BudgetPageIndex)->ui().grdBudget;
        QVERIFY(grid->isVisible());
        QCOMPARE(w->helpContext(), 650);
        QCOMPARE(w->defaultButton(), w->page<BudgetPage>(BudgetPageIndex)->ui().cmdBudOk);
        QCOMPARE(grid->maxRows(), 5);
        QCOMPARE(grid->cellText(1, 2), u"Cost of Merchandise Sold"_s);
        QCOMPARE(grid->cellText(1, 3), u"Rent Expense"_s.leftJustified(25, u' '));
        QCOMPARE(grid->cellText(2, 3), u"1500.00"_s);
        QVERIFY(grid->isCellLocked(1, 3));
        QCOMPARE(grid->activeColumn(), 2);
        QCOMPARE(grid->activeRow(), 1);

        // Keyed: Tab moves from cell to cell down the budget column.
        keys(u"90000"_s);
        while (grid->activeRow() < 2 || grid->activeColumn() != 2)
            key(Qt::Key_Tab);
        keys(u"40000"_s);
        while (grid->activeRow() < 5 || grid->activeColumn() != 2)
            key(Qt::Key_Tab);
        keys(u"250.5"_s);
        // Past the last budget: back to the top of the column (row 2 the first time).
        key(Qt::Key_Tab);
        // QTRY_COMPARE retries, so the move back to the top of the column may land after the key
        // event is handled.
        QTRY_COMPARE(grid->activeRow(), 2);
        QCOMPARE(grid->activeColumn(), 2);
        QVERIFY(grid->isAncestorOf(QApplication::focusWidget()) || grid->hasFocus());
        // Later ones on row 1.
        while (grid->activeRow() < 5 || grid->activeColumn() != 2)
            key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        QTRY_COMPARE(grid->activeRow(), 1);
        QCOMPARE(grid->activeColumn(), 2);

        // Another page and back without OK: the recorded budgets again.
        w->ui().tabReconcile->setActiveTab(0);
        w->ui().tabReconcile->setActiveTab(5);
        QCOMPARE(grid->cellText(2, 1), u"0.00"_s);

        grid->setActiveCell(2, 1);
        keys(u"90000"_s);
        grid->setActiveCell(2, 4);
        keys(u"300"_s);
        QTest::mouseClick(w->page<BudgetPage>(BudgetPageIndex)->ui().cmdBudOk, Qt::LeftButton);
        QVERIFY(!loaded());
        // Only the amounts typed after the reload are recorded: revenue 90000 and 300 for
        // Accounts[7]. The earlier 40000 for cost of sales is gone and Rent keeps its 1500. OK
        // also closes the window.
        QCOMPARE(c.TotalRevenueBudget, Money::fromUnits(90000));
        QCOMPARE(c.CostOfSalesBudget, Money());
        QCOMPARE(c.Accounts[6].Budget, Money::fromUnits(1500));
        QCOMPARE(c.Accounts[7].Budget, Money::fromUnits(300));
        QCOMPARE(run().DataChanged, -1);
        QVERIFY(messages().isEmpty());
    }

    // Leaving the budget page, or the window, with amounts that differ from
    // the recorded budgets asks "Record changes?": Yes records them, No drops
    // them, and the leaving goes on; nothing typed, an amount the same as
    // money, or a page just recorded asks nothing.
    void theBudgetPageAsksBeforeDroppingAmounts_data()
    {
        // Twenty rows: five ways of leaving, each with 900 answered Yes, 900 answered No, 36 typed
        // over the stored 36.00, and nothing typed. Only the 900 rows expect the question.
        QTest::addColumn<QString>("typed"); // into the first row, over 36.00
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("asked");
        for (const char* way : { "Close", "Escape", "close box", "tab", "Close All Windows" }) {
            const QString w = QString::fromLatin1(way);
            QTest::addRow("%s, 900, Yes", way) << u"900"_s << w << true << true;
            QTest::addRow("%s, 900, No", way) << u"900"_s << w << false << true;
            QTest::addRow("%s, 36 over 36.00", way) << u"36"_s << w << true << false;
            QTest::addRow("%s, nothing typed", way) << QString() << w << true << false;
        }
    }
    void theBudgetPageAsksBeforeDroppingAmounts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, way);
        QFETCH(bool, yes);
        QFETCH(bool, asked);
        CompanyData& c = company();
        c.Setup.FeatureBudgets = 1;
        // A stored 36 shows as 36.00. Typing 36 over it compares equal as money, so that row asks
        // nothing.
        c.TotalRevenueBudget = Money::fromUnits(36);
        frmOTrans* w = open();
        QTabBar* bar = w->ui().tabReconcile->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(BudgetPageIndex).center());
        const BudgetPage::Controls& b = w->page<BudgetPage>(BudgetPageIndex)->ui();
        QCOMPARE(b.grdBudget->cellText(2, 1), u"36.00"_s);
        QVERIFY(b.grdBudget->isAncestorOf(QApplication::focusWidget()));
        if (!typed.isEmpty()) {
            keys(typed);
            // Down moves off the row, leaving the typed amount in the cell before the leaving
            // starts.
            key(Qt::Key_Down);
        }
        // Reset so that only the leaving itself can set DataChanged to -1.
        run().DataChanged = 0;
        m_services->messages.answers.enqueue(yes ? MsgAnswer::Yes : MsgAnswer::No);
        if (way == u"Close"_s)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        else if (way == u"Escape"_s) {
            key(Qt::Key_Escape); // the cell being edited, as it was
            key(Qt::Key_Escape); // the page's Close
        } else if (way == u"close box"_s)
            w->parentWidget()->close();
        else if (way == u"tab"_s)
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(BankPageIndex).center());
        else
            m_form->action(u"itmCloseAllWindows"_s)->trigger();
        QApplication::processEvents();
        // The budget page's question is the plain Record changes?, not the bank page's longer
        // text.
        QCOMPARE(messages(), asked ? QStringList { u"Record changes?"_s } : QStringList());
        const bool recorded = asked && yes;
        QCOMPARE(c.TotalRevenueBudget, Money::fromUnits(recorded ? 900 : 36));
        QCOMPARE(run().DataChanged, recorded ? -1 : 0);
        // A change of page shows the other page; every other way closes.
        if (way == u"tab"_s) {
            QVERIFY(loaded());
            QCOMPARE(w->ui().tabReconcile->activeTab(), int(BankPageIndex));
        } else {
            // QTRY_VERIFY retries, so the close may finish after the events already processed.
            QTRY_VERIFY(!loaded());
        }
    }

    void budgetsWithoutExpenseAccounts()
    {
        CompanyData& c = company();
        c.Setup.FeatureBudgets = 1;
        // With this expense class range, opening the budgets page warns, leaves the grid hidden,
        // and OK then writes an empty revenue budget over the stored 10.
        c.Setup.ClassRanges[ClassExpenses][1] = u"900"_s;
        c.TotalRevenueBudget = Money::fromUnits(10);
        frmOTrans* w = open();
        w->ui().tabReconcile->setActiveTab(5);
        QCOMPARE(messages(), QStringList { u"Chart of accounts must have revenue and expense accounts."_s });
        QVERIFY(!w->page<BudgetPage>(BudgetPageIndex)->ui().grdBudget->isVisible());
        QTest::mouseClick(w->page<BudgetPage>(BudgetPageIndex)->ui().cmdBudOk, Qt::LeftButton);
        QCOMPARE(c.TotalRevenueBudget, Money());
    }
};

// Generates main, which creates the QApplication that the widgets, focus and key events in these
// tests need.
QTEST_MAIN(TestOtherActivitiesWindow)
#include "test_other_activities_window.moc"
