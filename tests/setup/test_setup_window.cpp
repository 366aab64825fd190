// The Customize Accounting System window driven from the main window with
// real clicks and keys: opening for companies with and without payroll, the
// company page's edits and OK, the discard questions of a page switch, the
// classification and subtotals pages with the account pick, the tax grids,
// the keys the window takes before its controls.
#include "data/AppState.h"
#include "data/Defaults.h"
#include "data/Lookups.h"
#include "documents/CostOfSales.h"
#include "documents/DocumentRecording.h"
#include "journal/CoaList.h"
#include "journal/JournalGrid.h"
#include "journal/frmTrans.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "setup/frmSysSetup.h"
#include "shell/DataFileCommands.h"
#include "shell/MainForm.h"
#include "shell/frmUser.h"
#include "shell/periodend/Purges.h"
#include "shell/periodend/frmMakeOb.h"
#include "tests/support/MainWindowHarness.h"
#include "tests/support/PasteRoads.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <tuple>

using namespace corvana;
using namespace Qt::StringLiterals;

namespace
{

// What a tax rate's cell says when it refuses a text: in four places, and
// in the two a rate of a whole percent or more is shown in.
const QString RateRefused = u"Numbers must fall between 0.0000 and 9999999.0000."_s;
const QString PercentRefused = u"Numbers must fall between 0.00 and 9999999.00."_s;

void addAccount(CompanyData& c, const QString& number, const QString& title)
{
    Account& a = *c.Accounts.append();
    a.Number = number;
    a.Title = title;
}

} // namespace

class TestSetupWindow : public QObject, corvana::testing::MainWindowHarness
{
    Q_OBJECT

private:
    CompanyData& company() { return m_state->company; }
    QStringList messages() const { return m_services->messages.texts(); }
    void answer(std::initializer_list<MsgAnswer> answers)
    {
        for (MsgAnswer a : answers)
            m_services->messages.answers.enqueue(a);
    }

    frmSysSetup* openSetup()
    {
        m_form->action(u"itmSystemSetup"_s)->trigger();
        auto* window = qobject_cast<frmSysSetup*>(m_form->registry().find(u"frmSysSetup"_s));
        if (window)
            QApplication::setActiveWindow(m_form.get());
        return window;
    }
    static void keys(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    // A text no key would type into a number cell, put there by the Edit menu's Paste.
    void paste(const QString& text)
    {
        m_services->clipboard.value = text;
        m_form->action(controls::MainForm::itmPaste)->trigger();
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }
    static bool focusIn(const QWidget* widget)
    {
        const QWidget* f = QApplication::focusWidget();
        return f && (f == widget || widget->isAncestorOf(f));
    }
    static void clickTab(frmSysSetup* w, int index)
    {
        QTabBar* bar = w->ui().tabSetup->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    static void typeInto(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }
    // A click on an option or check box, on its indicator.
    static void clickOption(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->height() / 2, button->height() / 2));
    }
    // Presses the Chart of Accounts button and picks the line given (-1: Cancel).
    void pick(QPushButton* button, int line)
    {
        pickAccountLater(line);
        QTest::mouseClick(button, Qt::LeftButton);
        // The workspace is active again once the dialog has gone.
        QApplication::setActiveWindow(m_form.get());
    }

    // A service sole proprietorship without payroll; a merchandising
    // corporation with payroll and an employees' SUTA payable account.
    void serviceProprietorship()
    {
        CompanyData& c = company();
        c.CompanyName = u"Lake Services"_s;
        c.ProblemName = u"Problem 2"_s;
        c.RunDate = u"01/15/25"_s;
        c.Setup.OrganizationCode = 1;
        c.Setup.BusinessTypeCode = 1;
        c.Setup.AccountingSystemCode = 1;
        c.Setup.FeaturePayroll = 0;
        SetDefaultClassRanges(c);
        addAccount(c, u"1100"_s, u"Cash"_s);
        addAccount(c, u"3100"_s, u"J. Lake, Capital"_s);
        addAccount(c, u"4100"_s, u"Fees Earned"_s);
    }
    void merchandisingCorporation()
    {
        CompanyData& c = company();
        c.CompanyName = u"Harbor Goods"_s;
        c.Setup.OrganizationCode = 3;
        c.Setup.BusinessTypeCode = 2;
        c.Setup.AccountingSystemCode = 4;
        c.Setup.FeaturePayroll = 1;
        c.Setup.DepartmentCount = 2;
        SetDefaultClassRanges(c);
        SetDefaultTaxTables(c);
        c.Setup.PayrollRates[3] = 0.0145;
        addAccount(c, u"1100"_s, u"Cash"_s);
        addAccount(c, u"2150"_s, u"Employees SUTA Payable"_s);
        addAccount(c, u"3100"_s, u"Capital Stock"_s);
        addAccount(c, u"4100"_s, u"Sales"_s);
    }
    // A merchandising proprietorship whose required accounts are set, for
    // the journal wizard.
    void merchandisingProprietorship(int system)
    {
        CompanyData& c = company();
        c.CompanyName = u"Ridge Supply"_s;
        c.UserName = u"Student"_s;
        c.RunDate = u"01/31/25"_s;
        c.Setup.OrganizationCode = 1;
        c.Setup.BusinessTypeCode = 2;
        c.Setup.AccountingSystemCode = system;
        SetDefaultClassRanges(c);
        addAccount(c, u"1100"_s, u"Cash"_s);
        addAccount(c, u"1200"_s, u"Accounts Receivable"_s);
        addAccount(c, u"1300"_s, u"Merchandise Inventory"_s);
        addAccount(c, u"2100"_s, u"Accounts Payable"_s);
        addAccount(c, u"2200"_s, u"Vouchers Payable"_s);
        addAccount(c, u"3100"_s, u"D. Ridge, Capital"_s);
        addAccount(c, u"3200"_s, u"D. Ridge, Drawing"_s);
        addAccount(c, u"3300"_s, u"Income Summary"_s);
        addAccount(c, u"4100"_s, u"Sales"_s);
        addAccount(c, u"5100"_s, u"Purchases"_s);
        addAccount(c, u"6100"_s, u"Rent Expense"_s);
        c.Setup.RequiredAccounts[1] = u"1100"_s;
        c.Setup.RequiredAccounts[2] = u"1200"_s;
        c.Setup.RequiredAccounts[3] = u"1300"_s;
        c.Setup.RequiredAccounts[6] = system > 2 ? u"2200"_s : u"2100"_s;
    }
    // A merchandising proprietorship with a cost account, costed by FIFO:
    // Widgets at an opening 4.00, bought 10 at 5.00 (01/05) and 8 at 6.50
    // (02/01), 9 sold on 02/10.
    void costedMerchandiser()
    {
        merchandisingProprietorship(1);
        CompanyData& c = company();
        c.Setup.BusinessTypeCode = 3;
        c.Setup.FeatureInventory = 1;
        c.Setup.CostingMethodCode = 1;
        c.Setup.DepartmentCount = 1;
        addAccount(c, u"5050"_s, u"Cost of Merchandise Sold"_s);
        std::sort(c.Accounts.begin(), c.Accounts.end(),
            [](const Account& a, const Account& b) { return a.Number.str() < b.Number.str(); });
        c.Customers.append()->Name = u"Baker Co"_s;
        c.Vendors.append()->Name = u"Acme Supply"_s;
        InventoryItem& item = *c.InventoryItems.append();
        item.StockNumber = u"A100"_s;
        item.Description = u"Widget"_s;
        item.OpeningUnitCost = Money::fromUnits(4);
        const auto line = [](Document& d, int quantity, int64_t cents, const QString& account) {
            DocumentLine& l = *d.Lines.append();
            l.Quantity = static_cast<Integer>(quantity);
            l.Item = u"A100"_s;
            l.Price = Money::fromCents(cents);
            l.AccountNumber = account;
        };
        const RecordingContext context;
        for (const auto& [number, date, quantity, cents] :
            { std::tuple { u"1"_s, u"01/05/25"_s, 10, 500 }, std::tuple { u"2"_s, u"02/01/25"_s, 8, 650 } }) {
            Document p;
            p.Number = number;
            p.Date = date;
            p.Vendor = u"Acme Supply"_s;
            line(p, quantity, cents, u"1300"_s);
            QList<PurchaseEntryRow> rows { { p.Lines[1].Price.times(quantity), u"1300"_s } };
            applyDocumentPlan(c, m_state->run, planPurchaseInvoice(c, p, rows, context));
        }
        Document s;
        s.Number = u"S1"_s;
        s.Date = u"02/10/25"_s;
        s.Customer = u"Baker Co"_s;
        line(s, 9, 1000, u"4100"_s);
        applyDocumentPlan(c, m_state->run, planSalesInvoice(c, s, context));
    }
    Money costOfSales() { return company().Accounts[FindAccount(company(), u"5050"_s)].Balance; }
    // The costed merchandiser's books costed again by average cost: 9 x 5.67.
    void averageCostedMerchandiser()
    {
        costedMerchandiser();
        QVERIFY(ChangeCostingMethod(company(), m_state->run, 3).ready());
        QCOMPARE(costOfSales(), *Money::parse(u"51.03"_s));
    }
    void removeAccount(const QString& number) { company().Accounts.remove(FindAccount(company(), number)); }
    void sortChart()
    {
        std::sort(company().Accounts.begin(), company().Accounts.end(),
            [](const Account& a, const Account& b) { return a.Number.str() < b.Number.str(); });
    }
    SpreadGrid* wizardGrid(frmSysSetup* w) { return w->wizardPage().ui().grdSpecWiz; }
    // The list editor the Account cell becomes while it is edited.
    QComboBox* accountList(frmSysSetup* w) { return qobject_cast<QComboBox*>(wizardGrid(w)->editorWidget()); }
    void clickNext(frmSysSetup* w) { QTest::mouseClick(w->wizardPage().ui().cmdNext, Qt::LeftButton); }

    // Leaves a page of the window holding a change not yet recorded: the
    // company's name, a classification range that overlaps the one above it
    // (its OK refuses), a payroll rate; "none" leaves the window as it opened.
    void changePage(frmSysSetup* w, const QString& page)
    {
        if (page == u"company"_s) {
            typeInto(w->companyPage().ui().txtCompanyName, u"New Name"_s);
        } else if (page == u"classification"_s) {
            key(Qt::Key_S, Qt::AltModifier);
            typeInto(w->classifyPage().ui().txtFrom[2], u"1999"_s);
        } else if (page == u"subtotals"_s) {
            key(Qt::Key_U, Qt::AltModifier);
            typeInto(w->subtotalsPage().ui().txtFrom_To[0], u"4000"_s);
            typeInto(w->subtotalsPage().ui().txtFrom_To[1], u"4999"_s);
            typeInto(w->subtotalsPage().ui().txtFrom_To[3], u"4500"_s);
            typeInto(w->subtotalsPage().ui().txtFrom_To[4], u"4600"_s);
        } else if (page == u"tax tables"_s) {
            key(Qt::Key_X, Qt::AltModifier);
            SpreadGrid* rates = w->taxPage().ui().grdTaxRates;
            rates->setFocus();
            rates->setActiveCell(2, 3);
            keys(u"0.02"_s);
            key(Qt::Key_Return);
        }
    }
    // The user-name dialog of New, cancelled whenever it shows.
    void cancelUserDialogWhenShown(QTimer& timer)
    {
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [this] {
            if (frmUser* dialog = m_form->userDialog(); dialog && dialog->isVisible())
                dialog->ui().cmdCancel->click();
        });
        timer.start();
    }

    // An average-costed company's Customize window with FIFO chosen in place
    // of Average, by the arrows or a click, not recorded; nullptr when the
    // window does not come up so.
    frmSysSetup* fifoChosenOverAverage(bool byArrows)
    {
        averageCostedMerchandiser();
        company().UserName = u"Student"_s;
        if (!dismissSplash())
            return nullptr;
        frmSysSetup* w = openSetup();
        if (!w || !QTest::qWaitForWindowActive(m_form.get()))
            return nullptr;
        QApplication::processEvents();
        const SetupCompanyPage::Controls& info = w->companyPage().ui();
        if (!info.invCostAverage->isChecked())
            return nullptr;
        if (byArrows) {
            info.invCostAverage->setFocus(Qt::TabFocusReason);
            key(Qt::Key_Up);
            key(Qt::Key_Up);
        } else {
            clickOption(info.invCostFifo);
        }
        const bool chosen = info.invCostFifo->isChecked() && QApplication::focusWidget() == info.invCostFifo;
        return chosen ? w : nullptr;
    }

private slots:
    void init()
    {
        installFakes();
        m_state = makeAppState();
        m_state->run.AppTitle = u"Corvana"_s;
        makeMainForm();
        QVERIFY(showMainForm());
    }

    void cleanup() { closeMainForm(); }

    // Opened from the tool bar, the window enters its first page as any page
    // shown: the focus in Company Name, Escape the page's Close (its question
    // first when the page holds a change).
    void theFirstPageIsEnteredAsItOpens()
    {
        serviceProprietorship();
        QVERIFY(dismissSplash());
        m_form->action(u"ToolBarCustom"_s)->trigger();
        auto* w = qobject_cast<frmSysSetup*>(m_form->registry().find(u"frmSysSetup"_s));
        QVERIFY(w);
        QApplication::setActiveWindow(m_form.get());
        QTRY_VERIFY(focusIn(w->companyPage().ui().txtCompanyName));
        QCOMPARE(w->cancelButton(), w->companyPage().ui().cmdInfoCancel);
        QCOMPARE(w->ui().tabSetup->helpContextId(), 210);
        keys(u"Other Name"_s);
        answer({ MsgAnswer::No });
        key(Qt::Key_Escape);
        QCOMPARE(messages(), QStringList { QString(CompanyQuestion) });
        QTRY_VERIFY(!m_form->registry().isLoaded(u"frmSysSetup"_s));
        QCOMPARE(company().CompanyName, u"Lake Services"_s);
    }

    void opensWithoutPayroll()
    {
        serviceProprietorship();
        company().Setup.DepartmentCount = 0;
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"Customize Accounting System"_s);
        const TabStrip* tabs = w->ui().tabSetup;
        QCOMPARE(tabs->count(), 6);
        QCOMPARE(tabs->tabCaption(0), u"Compan&y Info."_s);
        QCOMPARE(tabs->tabCaption(5), u"Ta&x Tables"_s);
        QCOMPARE(tabs->tabState(5), TabStrip::TabState::Disabled);
        QCOMPARE(tabs->activeTab(), 0);
        QCOMPARE(w->companyPage().ui().txtCompanyName->text(), u"Lake Services"_s);
        QCOMPARE(w->companyPage().ui().cmboDepartments->currentText(), u"(None)"_s);
        QCOMPARE(company().Setup.DepartmentCount, 1);
        QVERIFY(w->companyPage().ui().optSoleProprietor->isChecked());
        QVERIFY(w->companyPage().ui().optServiceBusiness->isChecked());
        QVERIFY(w->companyPage().ui().optMonthYear->isChecked());
        QVERIFY(w->companyPage().ui().optActSys[0]->isChecked());
        QVERIFY(!w->companyPage().ui().frVoluntary->isVisible());
        QVERIFY(!w->companyPage().ui().chkChecks[1]->isVisible());
        QVERIFY(!w->companyPage().ui().frmInvCost->isVisible());

        // The tax tab cannot be chosen; Help opens the page's topic.
        clickTab(w, 5);
        QCOMPARE(tabs->activeTab(), 0);
        QTest::mouseClick(w->companyPage().ui().cmdHelp, Qt::LeftButton);
        QCOMPARE(m_services->help.contexts, QList<int> { 210 });

        // Payroll on and OK: the classification page, the tax tab available,
        // the payroll menu items shown.
        clickOption(w->companyPage().ui().chkFeatures[1]);
        QVERIFY(w->companyPage().ui().frVoluntary->isVisible());
        QCOMPARE(w->setupState().CompanyChanged, -1);
        m_state->run.DataChanged = 0;
        QTest::mouseClick(w->companyPage().ui().cmdOk, Qt::LeftButton);
        QCOMPARE(company().Setup.FeaturePayroll, 1);
        QCOMPARE(m_state->run.DataChanged, -1);
        QCOMPARE(tabs->activeTab(), 1);
        QCOMPARE(tabs->tabState(5), TabStrip::TabState::Normal);
        QVERIFY(m_form->menuState().isVisible(u"itmCurrentPay"_s));
        QVERIFY(focusIn(w->classifyPage().ui().txtFrom[0]));
        QCOMPARE(w->classifyPage().ui().txtFrom[0]->text(), u"1000"_s);
        // A sole proprietorship's service business: no cost, no income tax.
        QVERIFY(!w->classifyPage().ui().txtFrom[8]->isEnabled());
        QVERIFY(!w->classifyPage().ui().txtFrom[16]->isEnabled());
        QCOMPARE(w->classifyPage().ui().lblTitle[2]->text(), u" Capital"_s);
        QVERIFY(messages().isEmpty());
    }

    void companyQuestionOnTabSwitch()
    {
        merchandisingCorporation();
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        QCOMPARE(w->ui().tabSetup->tabState(5), TabStrip::TabState::Normal);
        QVERIFY(w->companyPage().ui().frVoluntary->isVisible());
        QCOMPARE(w->companyPage().ui().cmboDepartments->currentText(), u"2"_s);
        QVERIFY(w->companyPage().ui().optFiscalPeriod->isChecked());
        QVERIFY(w->companyPage().ui().optActSys[1]->isChecked());

        // A new business type is written at once; No, with nothing recorded
        // since the window was activated, brings the activation's values back,
        // and the page shows them again.
        m_state->run.DataChanged = 0;
        clickOption(w->companyPage().ui().optServiceBusiness);
        QCOMPARE(company().Setup.BusinessTypeCode, 1);
        QCOMPARE(m_state->run.DataChanged, -1);
        typeInto(w->companyPage().ui().txtCompanyName, u"New Name"_s);
        answer({ MsgAnswer::No });
        clickTab(w, 1);
        QCOMPARE(messages(), QStringList { u"Data on the Company Information dialog has changed.  Record changes?"_s });
        QCOMPARE(w->ui().tabSetup->activeTab(), 1);
        QCOMPARE(company().Setup.BusinessTypeCode, 2);
        QCOMPARE(company().CompanyName, u"Harbor Goods"_s);
        QVERIFY(w->companyPage().ui().optMerchandiseBusiness->isChecked());
        QCOMPARE(w->companyPage().ui().txtCompanyName->text(), u"Harbor Goods"_s);
        QCOMPARE(w->setupState().CompanyChanged, 0);

        // Back with the access key; an edit answered Yes is stored and the
        // user stays on the page the tab chose.
        key(Qt::Key_Y, Qt::AltModifier);
        QCOMPARE(w->ui().tabSetup->activeTab(), 0);
        QVERIFY(focusIn(w->companyPage().ui().txtCompanyName));
        typeInto(w->companyPage().ui().txtCompanyName, u"New Name"_s);
        typeInto(w->companyPage().ui().txtProblemName, u"P-9 "_s);
        answer({ MsgAnswer::Yes });
        key(Qt::Key_U, Qt::AltModifier);
        QCOMPARE(w->ui().tabSetup->activeTab(), 3);
        QCOMPARE(company().ProblemName, u"P-9 "_s);
        QCOMPARE(company().CompanyName, u"New Name"_s);
        QCOMPARE(messages().size(), 2);
    }

    // A name stored longer than the box takes when typed (a file made
    // elsewhere) shows whole, stays whole when the page is recorded for
    // another reason, and is as far as typing goes; a short name leaves the
    // box at 25.
    void aLongStoredNameIsKeptWhole()
    {
        merchandisingCorporation();
        const QString companyName = u"Sample merchandising company"_s; // 28
        const QString problemName = u"Merchandising problem 12-4A"_s; // 27
        company().CompanyName = companyName;
        company().ProblemName = problemName + u"  "_s;
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        const SetupCompanyPage::Controls& page = w->companyPage().ui();
        QCOMPARE(page.txtCompanyName->text(), companyName);
        QCOMPARE(page.txtProblemName->text(), problemName);

        // Payroll Checks ticked, the page closed and its question answered Yes.
        clickOption(page.chkChecks[1]);
        answer({ MsgAnswer::Yes });
        QTest::mouseClick(page.cmdInfoCancel, Qt::LeftButton);
        QCOMPARE(messages(), QStringList { u"Data on the Company Information dialog has changed.  Record changes?"_s });
        QVERIFY(!m_form->registry().isLoaded(u"frmSysSetup"_s));
        QCOMPARE(company().Setup.PrintPayrollChecks, 1);
        QCOMPARE(company().CompanyName, companyName);
        QCOMPARE(company().ProblemName, problemName);

        // Typed over, a name goes as far as the stored one's length.
        w = openSetup();
        QVERIFY(w);
        typeInto(w->companyPage().ui().txtCompanyName, QString(40, u'x'));
        typeInto(w->companyPage().ui().txtProblemName, QString(40, u'y'));
        QTest::mouseClick(w->companyPage().ui().cmdOk, Qt::LeftButton);
        QCOMPARE(company().CompanyName, QString(28, u'x'));
        QCOMPARE(company().ProblemName, QString(27, u'y'));

        // A name of 25 or fewer: 25 it is.
        company().CompanyName = u"Lake"_s;
        QVERIFY(m_form->registry().close(u"frmSysSetup"_s));
        m_form->setControlEnabled(u"itmSystemSetup"_s, true);
        w = openSetup();
        QVERIFY(w);
        typeInto(w->companyPage().ui().txtCompanyName, QString(40, u'z'));
        QCOMPARE(w->companyPage().ui().txtCompanyName->text(), QString(25, u'z'));
    }

    // A new costing method re-costs the books when OK records it, and the
    // company question's No later on does not set it back.
    void costingMethodTakesEffect()
    {
        costedMerchandiser();
        QCOMPARE(costOfSales(), Money::fromUnits(45)); // 9 x 5.00
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        QVERIFY(w->companyPage().ui().frmInvCost->isVisible());
        QVERIFY(w->companyPage().ui().invCostFifo->isChecked());
        clickOption(w->companyPage().ui().invCostLifo);
        QTest::mouseClick(w->companyPage().ui().cmdOk, Qt::LeftButton);
        QCOMPARE(company().Setup.CostingMethodCode, 2);
        QCOMPARE(costOfSales(), *Money::parse(u"57.00"_s)); // 8 x 6.50 + 1 x 5.00
        QCOMPARE(w->ui().tabSetup->activeTab(), 1);

        // Back to the company page (the classification page asks first), a
        // new name answered No.
        answer({ MsgAnswer::No });
        clickTab(w, 0);
        typeInto(w->companyPage().ui().txtCompanyName, u"Other Name"_s);
        answer({ MsgAnswer::No });
        clickTab(w, 1);
        QCOMPARE(messages(),
            QStringList({ u"Data on the Account Classification dialog has changed.  Record changes?"_s,
                u"Data on the Company Information dialog has changed.  Record changes?"_s }));
        QCOMPARE(company().CompanyName, u"Ridge Supply"_s);
        QCOMPARE(company().Setup.CostingMethodCode, 2);
        QCOMPARE(costOfSales(), *Money::parse(u"57.00"_s));
    }

    // A new company's page recorded by OK, then a choice answered No by
    // every way out: No drops only the choice, what the OK recorded stays,
    // the page shows what is recorded (Close then asks nothing), and the
    // saved file keeps it.
    void noKeepsWhatAnEarlierOkRecorded_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("way");
        QTest::newRow("fiscal period, tab") << u"fiscal period"_s << u"tab"_s;
        QTest::newRow("voucher, tab") << u"voucher"_s << u"tab"_s;
        QTest::newRow("LIFO, tab") << u"LIFO"_s << u"tab"_s;
        QTest::newRow("fiscal period, Escape") << u"fiscal period"_s << u"Escape"_s;
        QTest::newRow("LIFO, command") << u"LIFO"_s << u"command"_s;
    }
    void noKeepsWhatAnEarlierOkRecorded()
    {
        QFETCH(QString, change);
        QFETCH(QString, way);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QTimer userDialog;
        userDialog.setInterval(10);
        connect(&userDialog, &QTimer::timeout, this, [this] {
            if (frmUser* dialog = m_form->userDialog(); dialog && dialog->isVisible()) {
                dialog->ui().txtUser->setText(u"Student"_s);
                dialog->ui().cmdOk->click();
            }
        });
        userDialog.start();
        m_form->action(u"itmNew"_s)->trigger();
        userDialog.stop();
        QCOMPARE(company().UserName, u"Student"_s);

        frmSysSetup* w = openSetup();
        QVERIFY(w);
        const SetupCompanyPage::Controls& info = w->companyPage().ui();
        typeInto(info.txtCompanyName, u"Bay Traders"_s);
        typeInto(info.txtProblemName, u"Problem 5-1"_s);
        clickOption(info.optCorporation);
        clickOption(info.optCGS);
        clickOption(info.chkFeatures[1]);
        clickOption(info.chkFeatures[2]);
        QVERIFY(info.frmInvCost->isVisible());
        QTest::mouseClick(info.cmdOk, Qt::LeftButton);
        QCOMPARE(w->ui().tabSetup->activeTab(), int(PageClassify));
        const auto recorded = [this] {
            const CompanyData& c = company();
            QCOMPARE(c.CompanyName, u"Bay Traders"_s);
            QCOMPARE(c.ProblemName, u"Problem 5-1"_s);
            QCOMPARE(c.Setup.OrganizationCode, 3);
            QCOMPARE(c.Setup.BusinessTypeCode, 3);
            QCOMPARE(c.Setup.FeaturePayroll, 1);
            QCOMPARE(c.Setup.FeatureInventory, 1);
            QCOMPARE(c.Setup.AccountingSystemCode, 1);
            QCOMPARE(c.Setup.CostingMethodCode, 3);
        };
        recorded();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(w->classifyPage().ui().lblTitle[2]->text(), u" Equity"_s);

        // Back on the company page, a choice, then the way out answered No.
        clickTab(w, PageCompany);
        QCOMPARE(w->ui().tabSetup->activeTab(), int(PageCompany));
        if (change == u"fiscal period"_s)
            clickOption(info.optFiscalPeriod);
        else if (change == u"voucher"_s)
            clickOption(info.optActSys[1]);
        else
            clickOption(info.invCostLifo);
        QCOMPARE(w->setupState().CompanyChanged, -1);
        const qsizetype asked = messages().size();
        answer({ MsgAnswer::No });
        if (way == u"tab"_s) {
            clickTab(w, PageClassify);
        } else if (way == u"Escape"_s) {
            key(Qt::Key_Escape);
        } else {
            m_form->setControlEnabled(u"itmCloseAllWindows"_s, true);
            m_form->action(u"itmCloseAllWindows"_s)->trigger();
        }
        QCOMPARE(messages().mid(asked), QStringList { QString(CompanyQuestion) });
        recorded();
        if (QTest::currentTestFailed())
            return;

        if (way == u"tab"_s) {
            QCOMPARE(w->ui().tabSetup->activeTab(), int(PageClassify));
            QCOMPARE(w->classifyPage().ui().lblTitle[2]->text(), u" Equity"_s);
            clickTab(w, PageCompany);
            QCOMPARE(w->ui().tabSetup->activeTab(), int(PageCompany));
        } else {
            QTRY_VERIFY(!m_form->registry().isLoaded(u"frmSysSetup"_s));
            w = openSetup();
            QVERIFY(w);
        }
        // The page shows what is recorded; Close asks nothing.
        const SetupCompanyPage::Controls& shown = w->companyPage().ui();
        QCOMPARE(shown.txtCompanyName->text(), u"Bay Traders"_s);
        QCOMPARE(shown.txtProblemName->text(), u"Problem 5-1"_s);
        QVERIFY(shown.optCorporation->isChecked());
        QVERIFY(shown.optCGS->isChecked());
        QVERIFY(shown.chkFeatures[1]->isChecked());
        QVERIFY(shown.chkFeatures[2]->isChecked());
        QVERIFY(shown.optMonthYear->isChecked());
        QVERIFY(shown.optActSys[0]->isChecked());
        QVERIFY(shown.invCostAverage->isChecked());
        QCOMPARE(w->setupState().CompanyChanged, 0);
        const qsizetype beforeClose = messages().size();
        QTest::mouseClick(shown.cmdInfoCancel, Qt::LeftButton);
        QTRY_VERIFY(!m_form->registry().isLoaded(u"frmSysSetup"_s));
        QCOMPARE(messages().size(), beforeClose);
        recorded();
        if (QTest::currentTestFailed())
            return;

        // Saved, the file keeps the names the OK recorded.
        const QString path = folder.filePath(u"bay.qz4"_s);
        m_services->files.answers.enqueue(path);
        m_form->setControlEnabled(u"itmSaveAs"_s, true);
        m_form->action(u"itmSaveAs"_s)->trigger();
        auto check = makeAppState();
        QString opened = path;
        QCOMPARE(OpenDataFile(check->company, check->run, opened), DataFileOpenResult::Opened);
        QCOMPARE(check->company.ProblemName, u"Problem 5-1"_s);
        QCOMPARE(check->company.CompanyName, u"Bay Traders"_s);
        QCOMPARE(check->company.Setup.OrganizationCode, 3);
    }

    // Whatever a page would record counts as a change: the accounting system,
    // the statement basis, the costing method, the drills box and a
    // deduction's name on the company page, a value typed into the tax
    // tables, an account picked for a required role. Leaving the page by a
    // tab, by its Close or by a command of the main window asks the page's
    // question: Yes records what the page shows (a new method re-costs the
    // books), No drops it; either way the page is asked about once.
    void everyChangeIsAskedAbout_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("yes");
        for (const char* change :
            { "voucher", "fiscal period", "FIFO", "drills", "deduction", "tax value", "picked account" }) {
            for (const char* way : { "tab", "Close", "command" }) {
                for (const bool yes : { true, false }) {
                    QTest::addRow("%s, %s, %s", change, way, yes ? "Yes" : "No")
                        << QString::fromLatin1(change) << QString::fromLatin1(way) << yes;
                }
            }
        }
    }
    void everyChangeIsAskedAbout()
    {
        QFETCH(QString, change);
        QFETCH(QString, way);
        QFETCH(bool, yes);
        averageCostedMerchandiser();
        CompanyData& c = company();
        c.UserName = u"Student"_s;
        if (change == u"deduction"_s || change == u"tax value"_s) {
            c.Setup.FeaturePayroll = 1;
            SetDefaultTaxTables(c);
        }
        // Petty cash to pick; no payables account, so that the required
        // accounts page is not complete and its Close records only what the
        // question's Yes records.
        addAccount(c, u"1120"_s, u"Petty Cash"_s);
        removeAccount(u"2100"_s);
        removeAccount(u"2200"_s);
        c.Setup.RequiredAccounts[6].clear();
        sortChart();
        const QString deductionBefore = c.Setup.DeductionNames[1];

        frmSysSetup* w = openSetup();
        QVERIFY(w);
        const SetupCompanyPage::Controls& info = w->companyPage().ui();
        int page = PageCompany;
        int next = PageClassify;
        QString question = QString(CompanyQuestion);
        QPushButton* close = info.cmdInfoCancel;
        if (change == u"voucher"_s) {
            clickOption(info.optActSys[1]);
        } else if (change == u"fiscal period"_s) {
            clickOption(info.optFiscalPeriod);
        } else if (change == u"FIFO"_s) {
            QVERIFY(info.invCostAverage->isChecked());
            clickOption(info.invCostFifo);
        } else if (change == u"drills"_s) {
            clickOption(info.chkDrills);
        } else if (change == u"deduction"_s) {
            typeInto(info.txtVolDed[0], u"Union Dues"_s);
        } else if (change == u"tax value"_s) {
            key(Qt::Key_X, Qt::AltModifier);
            page = PageTax;
            next = PageCompany;
            question = QString(TaxQuestion);
            close = w->taxPage().ui().cmdTaxClose;
            SpreadGrid* federal = w->taxPage().ui().grdFedTax;
            QCOMPARE(federal->cellText(1, 1), u"2650"_s);
            QVERIFY(federal->isEditing());
            keys(u"7777"_s);
            key(Qt::Key_Tab);
        } else {
            clickTab(w, PageRequired);
            page = PageRequired;
            next = PageSubtotals;
            question = QString(RequiredAccountsQuestion);
            close = w->requiredPage().ui().cmdReqClose;
            SpreadGrid* grid = w->requiredPage().ui().grdReqAcct;
            QCOMPARE(grid->activeRow(), 1);
            QCOMPARE(grid->cellText(1, 1), u"1100"_s);
            pick(w->requiredPage().ui().cmdReqCoa, FindAccount(c, u"1120"_s) - 1);
            QCOMPARE(grid->cellText(1, 1), u"1120"_s);
            QCOMPARE(grid->cellText(2, 1), u"Petty Cash"_s);
        }
        QCOMPARE(w->ui().tabSetup->activeTab(), page);
        QVERIFY(messages().isEmpty());

        answer({ yes ? MsgAnswer::Yes : MsgAnswer::No });
        if (way == u"tab"_s) {
            clickTab(w, next);
        } else if (way == u"Close"_s) {
            QTest::mouseClick(close, Qt::LeftButton);
        } else {
            m_form->setControlEnabled(u"itmAccounts"_s, true);
            m_form->action(u"itmAccounts"_s)->trigger();
        }
        QCOMPARE(messages(), QStringList { question });
        if (way == u"tab"_s) {
            QCOMPARE(w->ui().tabSetup->activeTab(), next);
            const SetupState& marks = w->setupState();
            QCOMPARE(marks.CompanyChanged + marks.TaxChanged + marks.RequiredAccountsChanged, 0);
        } else {
            QTRY_VERIFY(!m_form->registry().isLoaded(u"frmSysSetup"_s));
        }

        const CompanySetup& stored = c.Setup;
        if (change == u"voucher"_s) {
            QCOMPARE(stored.AccountingSystemCode, yes ? 3 : 1);
        } else if (change == u"fiscal period"_s) {
            QCOMPARE(stored.AccountingSystemCode, yes ? 2 : 1);
        } else if (change == u"FIFO"_s) {
            QCOMPARE(stored.CostingMethodCode, yes ? 1 : 3);
            QCOMPARE(costOfSales(), yes ? Money::fromUnits(45) : *Money::parse(u"51.03"_s));
        } else if (change == u"drills"_s) {
            QCOMPARE(stored.FeatureDrills, yes ? 1 : 0);
        } else if (change == u"deduction"_s) {
            QCOMPARE(stored.DeductionNames[1], yes ? u"Union Dues"_s : deductionBefore);
        } else if (change == u"tax value"_s) {
            QCOMPARE(stored.FederalWithholding[1][1], yes ? 7777.0 : 2650.0);
        } else {
            QCOMPARE(trimBlanks(stored.RequiredAccounts[1]), yes ? u"1120"_s : u"1100"_s);
        }
        if (way != u"tab"_s || page == PageCompany)
            return;
        // Back on the page, it shows what is stored, and leaving it asks nothing.
        clickTab(w, page);
        SpreadGrid* grid = page == PageTax ? w->taxPage().ui().grdFedTax : w->requiredPage().ui().grdReqAcct;
        QCOMPARE(grid->cellText(1, 1), page == PageTax ? (yes ? u"7777"_s : u"2650"_s) : (yes ? u"1120"_s : u"1100"_s));
        clickTab(w, next);
        QCOMPARE(w->ui().tabSetup->activeTab(), next);
        QCOMPARE(messages().size(), 1);
    }

    // FIFO chosen in place of Average (a click, or the arrows), then
    // another window entered: the company question's No puts Average back,
    // and the window entered again gives the keys to the option it shows,
    // not to the unticked FIFO, so that the arrows count from Average.
    void theKeysGoToTheOptionTheRefillShows_data()
    {
        QTest::addColumn<bool>("byArrows");
        QTest::newRow("click") << false;
        QTest::newRow("arrows") << true;
    }
    void theKeysGoToTheOptionTheRefillShows()
    {
        QFETCH(bool, byArrows);
        frmSysSetup* w = fifoChosenOverAverage(byArrows);
        QVERIFY(w);
        const SetupCompanyPage::Controls& info = w->companyPage().ui();

        answer({ MsgAnswer::No });
        m_form->openByCommand(u"frmTools"_s);
        QApplication::processEvents();
        QCOMPARE(messages(), QStringList { QString(CompanyQuestion) });
        QMdiSubWindow* frame = m_form->registry().frameOf(u"frmSysSetup"_s);
        QVERIFY(frame);
        QVERIFY(frame->mdiArea()->activeSubWindow() != frame);
        QVERIFY(info.invCostAverage->isChecked());

        frame->mdiArea()->setActiveSubWindow(frame);
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), info.invCostAverage);
        key(Qt::Key_Up);
        QVERIFY(info.invCostLifo->isChecked());
        QCOMPARE(company().Setup.CostingMethodCode, 3);
    }

    // The same No by a tab: back on the page, Tab into the group lands on
    // the option it shows, not on the one the student had chosen.
    void tabEntersTheGroupOnTheOptionShown()
    {
        frmSysSetup* w = fifoChosenOverAverage(true);
        QVERIFY(w);
        const SetupCompanyPage::Controls& info = w->companyPage().ui();

        answer({ MsgAnswer::No });
        clickTab(w, PageClassify);
        QCOMPARE(messages(), QStringList { QString(CompanyQuestion) });
        clickTab(w, PageCompany);
        QVERIFY(info.invCostAverage->isChecked());
        QWidget* before = info.invCostAverage->previousInFocusChain();
        while (before
            && (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible() || qobject_cast<QRadioButton*>(before)))
            before = before->previousInFocusChain();
        QVERIFY(before);
        before->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), before);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), info.invCostAverage);
    }

    // The same No, then the group's access key: it enters the group on the
    // option the page shows, as Tab does, not on the one the student had
    // chosen, so that Down chooses again and the page asks about it.
    void theAccessKeyEntersTheGroupOnTheOptionShown_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("letter");
        QTest::newRow("Income Statement, Alt+I") << u"statement"_s << int(Qt::Key_I);
        QTest::newRow("Business Organization, Alt+B") << u"organisation"_s << int(Qt::Key_B);
    }
    void theAccessKeyEntersTheGroupOnTheOptionShown()
    {
        QFETCH(QString, group);
        QFETCH(int, letter);
        merchandisingProprietorship(1);
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        const SetupCompanyPage::Controls& info = w->companyPage().ui();
        const bool statement = group == u"statement"_s;
        QRadioButton* shown = statement ? info.optMonthYear : info.optSoleProprietor;
        QRadioButton* chosen = statement ? info.optFiscalPeriod : info.optCorporation;
        QRadioButton* next = statement ? info.optFiscalPeriod : info.optPartnership;
        QVERIFY(shown->isChecked());
        clickOption(chosen);
        QVERIFY(chosen->isChecked());

        answer({ MsgAnswer::No });
        clickTab(w, PageClassify);
        QCOMPARE(messages(), QStringList { QString(CompanyQuestion) });
        clickTab(w, PageCompany);
        QVERIFY(shown->isChecked());
        key(Qt::Key(letter), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), shown);
        key(Qt::Key_Down);
        QVERIFY(next->isChecked());
        QCOMPARE(w->setupState().CompanyChanged, -1);
    }

    // A costing method the books cannot take (a sale's revenue account is
    // gone from the chart) refuses the whole page, whichever way it is
    // recorded: the question's Yes as a tab is chosen, the page's Close or a
    // command closes the window, or the page's OK. The page stays with what
    // it shows and its mark, nothing of it is stored and the command goes no
    // further; the next way out asks again, and its No lets the student go.
    void aCostingMethodTheBooksCannotTakeKeepsThePage_data()
    {
        QTest::addColumn<QString>("way");
        for (const char* way : { "tab", "tab letter", "Close", "command", "OK" })
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void aCostingMethodTheBooksCannotTakeKeepsThePage()
    {
        QFETCH(QString, way);
        averageCostedMerchandiser();
        company().UserName = u"Student"_s;
        removeAccount(u"4100"_s);
        const int journalLines = company().JournalLines.count();
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        const SetupCompanyPage::Controls& info = w->companyPage().ui();
        clickOption(info.invCostFifo);
        typeInto(info.txtCompanyName, u"New Name"_s);
        const auto leave = [&](const QString& by) {
            if (by == u"tab"_s) {
                clickTab(w, PageClassify);
            } else if (by == u"tab letter"_s) {
                key(Qt::Key_S, Qt::AltModifier);
            } else if (by == u"Close"_s) {
                QTest::mouseClick(info.cmdInfoCancel, Qt::LeftButton);
            } else if (by == u"command"_s) {
                m_form->setControlEnabled(u"itmAccounts"_s, true);
                m_form->action(u"itmAccounts"_s)->trigger();
            } else {
                QTest::mouseClick(info.cmdOk, Qt::LeftButton);
            }
        };
        const QString refusal = u"Account number 4100 is not in the chart of accounts."_s;
        const bool byOk = way == u"OK"_s;
        if (!byOk)
            answer({ MsgAnswer::Yes });
        leave(way);
        const QStringList refused = byOk ? QStringList { refusal } : QStringList { QString(CompanyQuestion), refusal };
        QCOMPARE(messages(), refused);
        QVERIFY(m_form->registry().isShown(u"frmSysSetup"_s));
        QVERIFY(!m_form->registry().isLoaded(u"frmAcctMaint"_s));
        QCOMPARE(w->ui().tabSetup->activeTab(), int(PageCompany));
        QVERIFY(info.invCostFifo->isChecked());
        QCOMPARE(info.txtCompanyName->text(), u"New Name"_s);
        QCOMPARE(w->setupState().CompanyChanged, -1);
        QCOMPARE(company().CompanyName, u"Ridge Supply"_s);
        QCOMPARE(company().Setup.CostingMethodCode, 3);
        QCOMPARE(costOfSales(), *Money::parse(u"51.03"_s));
        QCOMPARE(company().JournalLines.count(), journalLines);

        // Asked again; No lets the student go and stores nothing.
        answer({ MsgAnswer::No });
        leave(byOk ? u"Close"_s : way);
        QCOMPARE(messages().size(), byOk ? 2 : 3);
        QCOMPARE(messages().last(), QString(CompanyQuestion));
        if (way.startsWith(u"tab"_s))
            QCOMPARE(w->ui().tabSetup->activeTab(), int(PageClassify));
        else
            QTRY_VERIFY(!m_form->registry().isLoaded(u"frmSysSetup"_s));
        QCOMPARE(company().CompanyName, u"Ridge Supply"_s);
        QCOMPARE(company().Setup.CostingMethodCode, 3);
    }

    void classificationPage()
    {
        merchandisingCorporation();
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        key(Qt::Key_S, Qt::AltModifier);
        QCOMPARE(w->ui().tabSetup->activeTab(), 1);
        QCOMPARE(w->classifyPage().ui().lblTitle[2]->text(), u" Equity"_s);
        QVERIFY(w->classifyPage().ui().txtFrom[16]->isEnabled());
        QVERIFY(w->classifyPage().ui().cmdList->isEnabled());
        QCOMPARE(w->ui().tabSetup->helpContextId(), 220);

        // Overlapping ranges: the message, the focus on the Liabilities From box.
        typeInto(w->classifyPage().ui().txtFrom[2], u"1999"_s);
        QCOMPARE(w->setupState().ClassifyChanged, -1);
        QTest::mouseClick(w->classifyPage().ui().cmdclsOK, Qt::LeftButton);
        QCOMPARE(messages(), QStringList { u"Account ranges cannot overlap."_s });
        QCOMPARE(m_services->messages.shown[0].icon, MsgIcon::Warning);
        QVERIFY(focusIn(w->classifyPage().ui().txtFrom[2]));
        QCOMPARE(company().Setup.ClassRanges[2][1], u"2000"_s);

        // The pick puts the account's number, trimmed, into the box.
        pick(w->classifyPage().ui().cmdList, 1);
        QCOMPARE(w->classifyPage().ui().txtFrom[2]->text(), u"2150"_s);
        QVERIFY(focusIn(w->classifyPage().ui().txtFrom[2]));

        // No to the question keeps the mark: asked again at the next switch.
        answer({ MsgAnswer::No });
        clickTab(w, 3);
        QCOMPARE(w->ui().tabSetup->activeTab(), 3);
        answer({ MsgAnswer::Yes });
        clickTab(w, 0);
        QCOMPARE(messages().size(), 3);
        QCOMPARE(messages()[2], u"Data on the Account Classification dialog has changed.  Record changes?"_s);
        // The page kept what it showed: Yes stored it, and the OK's own move
        // to the required accounts wins over the click.
        QCOMPARE(company().Setup.ClassRanges[2][1], u"2150"_s);
        QCOMPARE(w->ui().tabSetup->activeTab(), 2);
        QCOMPARE(w->setupState().ClassifyChanged, 0);
    }

    void subtotalsPage()
    {
        merchandisingCorporation();
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        clickTab(w, 3);
        QVERIFY(focusIn(w->subtotalsPage().ui().txtFrom_To[0]));
        keys(u"4000"_s);
        key(Qt::Key_Tab);
        keys(u"4999"_s);
        key(Qt::Key_Tab);
        keys(u"Sales"_s);
        // Row 3, leaving row 2 empty; the pick writes the number as stored.
        QTest::mouseClick(w->subtotalsPage().ui().txtFrom_To[6], Qt::LeftButton);
        pick(w->subtotalsPage().ui().cmdSubCoa, 3);
        QCOMPARE(w->subtotalsPage().ui().txtFrom_To[6]->text(), u"4100  "_s);
        // Into a title box the pick writes nothing.
        QTest::mouseClick(w->subtotalsPage().ui().txtFrom_To[8], Qt::LeftButton);
        pick(w->subtotalsPage().ui().cmdSubCoa, 0);
        QVERIFY(w->subtotalsPage().ui().txtFrom_To[8]->text().isEmpty());
        typeInto(w->subtotalsPage().ui().txtFrom_To[7], u"4200"_s);

        m_state->run.DataChanged = 0;
        QTest::mouseClick(w->subtotalsPage().ui().cmdSubOk, Qt::LeftButton);
        QVERIFY(messages().isEmpty());
        QCOMPARE(w->ui().tabSetup->activeTab(), 4);
        QCOMPARE(m_state->run.DataChanged, -1);
        QCOMPARE(company().Setup.Subtotals[1][1], u"4000"_s);
        QCOMPARE(company().Setup.Subtotals[2][1], u"4100  "_s);
        QCOMPARE(company().Setup.Subtotals[2][2], u"4200"_s);
        clickTab(w, 3);
        QCOMPARE(w->subtotalsPage().ui().txtFrom_To[3]->text(), u"4100"_s);
        QVERIFY(w->subtotalsPage().ui().txtFrom_To[6]->text().isEmpty());

        // Deactivation asks the page's question.
        typeInto(w->subtotalsPage().ui().txtFrom_To[9], u"5000"_s);
        answer({ MsgAnswer::No });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Slash, Qt::ControlModifier);
        QVERIFY(m_form->registry().isLoaded(u"frmMakeOb"_s));
        QCOMPARE(messages(), QStringList { u"Data on the Subtotals dialog has changed.  Record changes?"_s });
    }

    // Company Name, a Subtotal Title and a Classify range: a text the
    // student puts in by any road is a change of the page, asked about on
    // its Close, and Yes stores it; the page as the program filled it asks
    // nothing.
    void everyRoadIntoABoxIsAChange_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("road");
        for (const char* box : { "company name", "subtotal title", "classify range" }) {
            for (const char* road : { "typed", "Ctrl+V", "Edit > Paste", "menu Paste", "drop", "none" })
                QTest::addRow("%s, %s", box, road) << QString::fromLatin1(box) << QString::fromLatin1(road);
        }
    }
    void everyRoadIntoABoxIsAChange()
    {
        QFETCH(QString, box);
        QFETCH(QString, road);
        merchandisingCorporation();
        company().Setup.Subtotals[1][1] = u"4000"_s;
        company().Setup.Subtotals[1][2] = u"4999"_s;
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        QLineEdit* target = w->companyPage().ui().txtCompanyName;
        QPushButton* close = w->companyPage().ui().cmdInfoCancel;
        QString text = u"Harbor Supply"_s;
        QString question = QString(CompanyQuestion);
        if (box == u"subtotal title"_s) {
            clickTab(w, PageSubtotals);
            target = w->subtotalsPage().ui().txtFrom_To[2];
            close = w->subtotalsPage().ui().cmdSubClose;
            text = u"Total Equity"_s;
            question = QString(SubtotalsQuestion);
        } else if (box == u"classify range"_s) {
            clickTab(w, PageClassify);
            target = w->classifyPage().ui().txtFrom[0];
            close = w->classifyPage().ui().cmdClsClose;
            text = u"1100"_s;
            question = QString(ClassifyQuestion);
        }
        target->setFocus();
        target->selectAll();
        m_services->clipboard.value = text;
        QApplication::clipboard()->setText(text);
        if (road == u"typed"_s)
            QTest::keyClicks(target, text);
        else if (road == u"Ctrl+V"_s)
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        else if (road == u"Edit > Paste"_s)
            m_form->action(controls::MainForm::itmPaste)->trigger();
        else if (road == u"menu Paste"_s)
            QVERIFY(testing::pasteByMenu(target));
        else if (road == u"drop"_s) {
            // A drop goes in where it is dropped: into a box the program emptied.
            target->clear();
            testing::dropText(target, text);
        }
        const bool changed = road != u"none"_s;
        if (changed)
            QCOMPARE(target->text(), text);
        QVERIFY(messages().isEmpty());

        answer({ MsgAnswer::Yes });
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(messages(), changed ? QStringList { question } : QStringList());
        if (!changed)
            return;
        const CompanySetup& stored = company().Setup;
        if (box == u"company name"_s)
            QCOMPARE(company().CompanyName, text);
        else if (box == u"subtotal title"_s)
            QCOMPARE(stored.Subtotals[1][3], text);
        else
            QCOMPARE(stored.ClassRanges[1][1], text);
    }

    // A number typed in the Required Accts. or the Tax Tables grid, no Tab,
    // the window shown or minimised: its close box and Close All Windows ask
    // the page's question, and Yes records the number as typed.
    void aNumberTypedInAGridIsAskedAboutShownOrMinimised_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("minimised");
        for (const char* page : { "required accounts", "tax tables" }) {
            for (const char* road : { "close box", "Close All Windows" }) {
                for (const bool minimised : { false, true })
                    QTest::addRow("%s, %s, %s", page, road, minimised ? "minimised" : "shown")
                        << QString::fromLatin1(page) << QString::fromLatin1(road) << minimised;
            }
        }
    }
    void aNumberTypedInAGridIsAskedAboutShownOrMinimised()
    {
        QFETCH(QString, page);
        QFETCH(QString, road);
        QFETCH(bool, minimised);
        const bool required = page == u"required accounts"_s;
        if (required) {
            serviceProprietorship();
            addAccount(company(), u"1200"_s, u"Accounts Receivable"_s);
            addAccount(company(), u"2100"_s, u"Accounts Payable"_s);
            addAccount(company(), u"2200"_s, u"Notes Payable"_s);
            addAccount(company(), u"3200"_s, u"J. Lake, Drawing"_s);
            addAccount(company(), u"3300"_s, u"Income Summary"_s);
        } else {
            merchandisingCorporation();
        }
        QVERIFY(dismissSplash());
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        SpreadGrid* grid = nullptr;
        if (required) {
            // Every row recorded first, by Auto Setup and OK.
            clickTab(w, 2);
            QTest::mouseClick(w->requiredPage().ui().cmdReqAuto, Qt::LeftButton);
            QTest::mouseClick(w->requiredPage().ui().cmdReqOk, Qt::LeftButton);
            QCOMPARE(company().Setup.RequiredAccounts[6], u"2100"_s);
            clickTab(w, 2);
            QVERIFY(messages().isEmpty());
            grid = w->requiredPage().ui().grdReqAcct;
            QCOMPARE(grid->cellText(1, 3), u"2100"_s);
            QTest::mouseClick(grid->cellArea(), Qt::LeftButton, {}, grid->cellRect(1, 3).center());
            grid->editorWidget()->setFocus();
            qobject_cast<QLineEdit*>(grid->editorWidget())->selectAll();
            keys(u"2200"_s);
        } else {
            key(Qt::Key_X, Qt::AltModifier);
            grid = w->taxPage().ui().grdTaxRates;
            grid->setFocus();
            grid->setActiveCell(2, 12);
            keys(u"0.6"_s);
        }
        QVERIFY(grid->isEditing());
        QMdiSubWindow* frame = m_form->registry().frameOf(u"frmSysSetup"_s);
        if (minimised) {
            frame->showMinimized();
            QApplication::processEvents();
            QVERIFY(grid->isEditing());
        }
        m_state->run.DataChanged = 0;
        answer({ MsgAnswer::Yes });
        if (road == u"close box"_s)
            frame->close();
        else
            m_form->action(u"itmCloseAllWindows"_s)->trigger();
        QApplication::processEvents();

        QCOMPARE(messages().value(0),
            required ? u"Data on the Required Accounts dialog has changed.  Record changes?"_s
                     : u"Data on the Tax Tables dialog has changed.  Record changes?"_s);
        QTRY_VERIFY(!m_form->registry().isLoaded(u"frmSysSetup"_s));
        if (required)
            QCOMPARE(company().Setup.RequiredAccounts[6], u"2200"_s);
        else
            QCOMPARE(company().Setup.PayrollRates[12], 0.6);
    }

    // A number the chart does not have typed over Federal Income Tax
    // Payable's (no Tab), the window minimised (from normal or maximised);
    // then a road that closes it: the refusal is said in the window, brought
    // back first as it was left, and the road stops there, the keys back in
    // the cell with the number selected, nothing closed or done.
    void aNumberRefusedInAMinimisedWindowIsSaidThere_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("maximised");
        namespace ctl = controls::MainForm;
        for (const QString& road : { QString(ctl::itmCloseAllWindows), QString(ctl::itmExit),
                 QString(ctl::ToolBarJournal), QString(ctl::ToolBarAccounts), QString(ctl::ToolBarDrill),
                 QString(ctl::itmClosingEntries), QString(ctl::itmPurgeJournalEntries), u"close box"_s })
            QTest::addRow("%s", qPrintable(road)) << road << false;
        QTest::newRow("itmCloseAllWindows, maximised") << QString(ctl::itmCloseAllWindows) << true;
        QTest::newRow("close box, maximised") << u"close box"_s << true;
    }
    void aNumberRefusedInAMinimisedWindowIsSaidThere()
    {
        QFETCH(QString, road);
        QFETCH(bool, maximised);
        merchandisingProprietorship(1);
        company().Setup.FeaturePayroll = 1;
        SetDefaultTaxTables(company());
        QVERIFY(dismissSplash());
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        key(Qt::Key_Q, Qt::AltModifier);
        SpreadGrid* grid = w->requiredPage().ui().grdReqAcct;
        int row = 1;
        while (row < grid->maxRows() && grid->cellText(3, row) != u"Federal Income Tax Payable"_s)
            ++row;
        QVERIFY(row < grid->maxRows());
        for (int down = 1; down < row; ++down)
            key(Qt::Key_Down);
        QCOMPARE(grid->activeRow(), row);
        keys(u"2199"_s);
        QMdiSubWindow* frame = m_form->registry().frameOf(u"frmSysSetup"_s);
        if (maximised)
            frame->showMaximized();
        frame->showMinimized();
        QApplication::processEvents();
        QVERIFY(frame->isMinimized());
        const auto required = company().Setup.RequiredAccounts;
        const int lines = company().JournalLineCount();
        QMdiArea* area = m_form->findChild<QMdiArea*>();
        // What stands on the screen as the words are said.
        QString seen;
        m_services->messages.whenShown = [&](const fakes::ShownMessage&) {
            seen = u"%1 %2 %3"_s.arg(frame->isMinimized() ? u"minimised"_s : u"shown"_s,
                frame->isMaximized() ? u"maximised"_s : u"normal"_s,
                area->activeSubWindow() == frame ? u"in front"_s : u"behind"_s);
        };

        if (road == u"close box"_s) {
            frame->close();
        } else {
            m_form->setControlEnabled(road, true);
            m_form->action(road)->trigger();
        }
        QApplication::processEvents();
        m_services->messages.whenShown = nullptr;

        QCOMPARE(messages(), QStringList { QString(AccountNotInChart) });
        QCOMPARE(seen, maximised ? u"shown maximised in front"_s : u"shown normal in front"_s);
        QCOMPARE(m_form->registry().loadedNames(), QStringList { u"frmSysSetup"_s });
        QVERIFY(m_form->isVisible());
        QCOMPARE(company().JournalLineCount(), lines);
        QVERIFY(company().Setup.RequiredAccounts == required);
        QVERIFY(!frame->isMinimized());
        QCOMPARE(frame->isMaximized(), maximised);
        QCOMPARE(area->activeSubWindow(), frame);
        QCOMPARE(grid->activeRow(), row);
        QCOMPARE(grid->activeColumn(), 1);
        auto* editor = qobject_cast<QLineEdit*>(grid->editorWidget());
        QVERIFY(editor);
        QTRY_VERIFY(focusIn(editor));
        QCOMPARE(editor->text(), u"2199"_s);
        QCOMPARE(editor->selectedText(), u"2199"_s);
        // Typing goes on there, and Escape puts back what the row held.
        key(Qt::Key_Escape);
        QVERIFY(grid->cellText(1, row).isEmpty());
        QCOMPARE(messages().size(), 1);
    }

    void taxTables()
    {
        merchandisingCorporation();
        company().Setup.EmployeeSutaAccount.clear();
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        key(Qt::Key_X, Qt::AltModifier);
        QCOMPARE(w->ui().tabSetup->activeTab(), 5);
        SpreadGrid* fed = w->taxPage().ui().grdFedTax;
        SpreadGrid* rates = w->taxPage().ui().grdTaxRates;
        QCOMPARE(fed->cellText(1, 1), u"2650"_s);
        QCOMPARE(fed->cellText(2, 1), u"10.000"_s);
        QVERIFY(fed->cellText(1, 8).isEmpty());
        QCOMPARE(fed->cellText(1, 0), u"Single\nAmount"_s);
        QCOMPARE(rates->maxRows(), 12);
        QCOMPARE(rates->cellText(1, 12), u"SUTA %"_s);
        QCOMPARE(rates->cellText(2, 3), u"0.0145"_s);
        QVERIFY(rates->isCellLocked(1, 1));
        QCOMPARE(trimBlanks(company().Setup.EmployeeSutaAccount), u"2150"_s);
        QVERIFY(focusIn(fed));
        QCOMPARE(fed->activeRow(), 1);
        QCOMPARE(fed->activeColumn(), 1);

        // An edit left by a click asks at Close; No keeps the stored tables.
        keys(u"3000"_s);
        QTest::mouseClick(w->taxPage().ui().cmdTaxClose, Qt::LeftButton);
        QCOMPARE(messages(), QStringList { u"Data on the Tax Tables dialog has changed.  Record changes?"_s });
        QTRY_VERIFY(!m_form->registry().isLoaded(u"frmSysSetup"_s));
        QCOMPARE(company().Setup.FederalWithholding[1][1], 2650.0);

        // Again: a rate typed, OK stores the whole grid and closes.
        w = openSetup();
        key(Qt::Key_X, Qt::AltModifier);
        QCOMPARE(w->ui().tabSetup->activeTab(), 5);
        m_state->run.DataChanged = 0;
        rates = w->taxPage().ui().grdTaxRates;
        rates->setFocus();
        rates->setActiveCell(2, 12);
        keys(u"0.6"_s);
        key(Qt::Key_Return);
        QTest::mouseClick(w->taxPage().ui().cmdTaxOk, Qt::LeftButton);
        QTRY_VERIFY(!m_form->registry().isLoaded(u"frmSysSetup"_s));
        QCOMPARE(company().Setup.PayrollRates[12], 0.6);
        QCOMPARE(company().Setup.PayrollRates[3], 0.0145);
        QCOMPARE(company().Setup.FederalWithholding[6][2], 38.6);
        QCOMPARE(m_state->run.DataChanged, -1);
    }

    void partnershipsAndHelp_data()
    {
        QTest::addColumn<int>("organization");
        QTest::addColumn<QString>("option");
        QTest::newRow("equal") << 2 << u"optPartnership"_s;
        QTest::newRow("unequal") << 4 << u"optPart2"_s;
    }
    void partnershipsAndHelp()
    {
        QFETCH(int, organization);
        QFETCH(QString, option);
        merchandisingCorporation();
        company().Setup.OrganizationCode = organization;
        company().Setup.ClassRanges[9] = { QString(), u"9000"_s, u"9999"_s };
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        QVERIFY(w->findChild<QRadioButton*>(option)->isChecked());
        // Entering the classification page empties the income-tax pair: the
        // page counts as changed at once.
        key(Qt::Key_S, Qt::AltModifier);
        QCOMPARE(w->classifyPage().ui().lblTitle[2]->text(), u" Capital"_s);
        QVERIFY(!w->classifyPage().ui().txtFrom[17]->isEnabled());
        QCOMPARE(w->setupState().ClassifyChanged, -1);
        // Every page's Help button opens its topic.
        QTest::mouseClick(w->classifyPage().ui().cmdClsHelp, Qt::LeftButton);
        answer({ MsgAnswer::Yes });
        clickTab(w, 3);
        // Yes stored the empty pair, and the OK moved on to page 2.
        QCOMPARE(company().Setup.ClassRanges[9][1], QString());
        QCOMPARE(w->ui().tabSetup->activeTab(), 2);
        clickTab(w, 3);
        QTest::mouseClick(w->subtotalsPage().ui().cmdSubHelp, Qt::LeftButton);
        clickTab(w, 5);
        QTest::mouseClick(w->taxPage().ui().cmdTaxHelp, Qt::LeftButton);
        // Defaults writes the tables at once and marks the company changed.
        company().Setup.FederalWithholding[1][1] = 1;
        m_state->run.DataChanged = 0;
        QTest::mouseClick(w->taxPage().ui().cmdDefault, Qt::LeftButton);
        QCOMPARE(company().Setup.FederalWithholding[1][1], 2650.0);
        QCOMPARE(w->taxPage().ui().grdFedTax->cellText(1, 1), u"2650"_s);
        QCOMPARE(m_state->run.DataChanged, -1);
        QVERIFY(focusIn(w->taxPage().ui().grdFedTax));
        // Insert does nothing in a grid cell either.
        key(Qt::Key_Insert);
        QCOMPARE(w->taxPage().ui().grdFedTax->cellText(1, 1), u"2650"_s);
        QCOMPARE(m_services->help.contexts, (QList<int> { 220, 240, 260 }));
    }

    void requiredAccountsPage()
    {
        serviceProprietorship();
        addAccount(company(), u"2100"_s, u"Accounts Payable"_s);
        addAccount(company(), u"3200"_s, u"J. Lake, Drawing"_s);
        company().Setup.RequiredAccounts[6] = u"2999"_s; // stored, not in the chart
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        key(Qt::Key_Q, Qt::AltModifier);
        QCOMPARE(w->ui().tabSetup->activeTab(), 2);
        SpreadGrid* grid = w->requiredPage().ui().grdReqAcct;
        QCOMPARE(grid->maxRows(), 7); // six roles and the empty last row
        QCOMPARE(grid->cellText(3, 1), u"Cash"_s);
        QCOMPARE(grid->cellText(1, 1), u"1100"_s);
        QCOMPARE(grid->cellText(2, 1).trimmed(), u"Cash"_s);
        QCOMPARE(grid->cellText(3, 3), u"Accounts Payable"_s);
        QCOMPARE(grid->cellText(1, 3), u"2999"_s);
        QVERIFY(grid->cellText(2, 3).isEmpty());
        QCOMPARE(grid->cellText(3, 6), u"Income Summary"_s);
        QVERIFY(grid->isCellLocked(2, 1));
        QVERIFY(focusIn(grid));
        QCOMPARE(grid->activeRow(), 1);

        // A typed number: not in the chart warns; in the chart shows its title.
        grid->setActiveCell(1, 3);
        keys(u"2998"_s);
        key(Qt::Key_Return);
        QCOMPARE(messages(), QStringList { u"Account is not in the chart of accounts."_s });
        QCOMPARE(w->setupState().RequiredAccountsChanged, -1);
        grid->setActiveCell(1, 3);
        keys(u"2100"_s);
        key(Qt::Key_Return);
        QCOMPARE(grid->cellText(2, 3), u"Accounts Payable"_s);

        // Down from the last listed row goes to OK.
        grid->setActiveCell(1, 6);
        key(Qt::Key_Down);
        QVERIFY(focusIn(w->requiredPage().ui().cmdReqOk));

        // Income summary is missing: OK asks once; Yes records every row.
        QCOMPARE(grid->cellText(1, 6), QString());
        answer({ MsgAnswer::Yes });
        m_state->run.DataChanged = 0;
        QTest::mouseClick(w->requiredPage().ui().cmdReqOk, Qt::LeftButton);
        QCOMPARE(messages().size(), 3);
        QCOMPARE(messages()[1], u"Required account information missing.  Record anyway?"_s);
        QCOMPARE(company().Setup.RequiredAccounts[6], u"2100"_s);
        QCOMPARE(company().Setup.RequiredAccounts[8], u"3200"_s);
        QCOMPARE(m_state->run.DataChanged, -1);
        QCOMPARE(w->ui().tabSetup->activeTab(), 3);
        QCOMPARE(w->setupState().RequiredAccountsChanged, 0);

        // Auto Setup shows the detection alone.
        key(Qt::Key_Q, Qt::AltModifier);
        grid->setActiveCell(1, 3);
        keys(u"1100"_s);
        key(Qt::Key_Return);
        QTest::mouseClick(w->requiredPage().ui().cmdReqAuto, Qt::LeftButton);
        QCOMPARE(grid->cellText(1, 3), u"2100"_s);
        // The cursor on the first role without an account: accounts receivable.
        QCOMPARE(grid->activeRow(), 2);
    }

    void requiredAccountsCloseRecordsACompletePage()
    {
        serviceProprietorship();
        addAccount(company(), u"1200"_s, u"Accounts Receivable"_s);
        addAccount(company(), u"2100"_s, u"Accounts Payable"_s);
        addAccount(company(), u"3200"_s, u"J. Lake, Drawing"_s);
        addAccount(company(), u"3300"_s, u"Income Summary"_s);
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        clickTab(w, 2);
        QTest::mouseClick(w->requiredPage().ui().cmdReqAuto, Qt::LeftButton);
        QCOMPARE(w->setupState().RequiredAccountsChanged, -1);
        // No to the question, but every listed row holds an account: recorded.
        answer({ MsgAnswer::No });
        QTest::mouseClick(w->requiredPage().ui().cmdReqClose, Qt::LeftButton);
        QCOMPARE(messages(), QStringList { u"Data on the Required Accounts dialog has changed.  Record changes?"_s });
        QTRY_VERIFY(!m_form->registry().isLoaded(u"frmSysSetup"_s));
        QCOMPARE(company().Setup.RequiredAccounts[1], u"1100"_s);
        QCOMPARE(company().Setup.RequiredAccounts[2], u"1200"_s);
        QCOMPARE(company().Setup.RequiredAccounts[10], u"3300"_s);
    }

    void requiredAccountsPick()
    {
        serviceProprietorship();
        addAccount(company(), u"2100"_s, u"Accounts Payable"_s);
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        clickTab(w, 2);
        SpreadGrid* grid = w->requiredPage().ui().grdReqAcct;
        QCOMPARE(grid->cellText(3, 3), u"Accounts Payable"_s);
        // The pick writes the number and title into the active row, cursor kept.
        QTest::mouseClick(grid->cellArea(), Qt::LeftButton, {}, grid->cellRect(1, 3).center());
        QCOMPARE(grid->activeRow(), 3);
        pick(w->requiredPage().ui().cmdReqCoa, 3);
        QCOMPARE(grid->cellText(1, 3), u"2100"_s);
        QCOMPARE(grid->cellText(2, 3), u"Accounts Payable"_s);
        QVERIFY(focusIn(grid));
        QCOMPARE(grid->activeRow(), 3);
        QCOMPARE(grid->activeColumn(), 1);
        // Cancel leaves the row as it was.
        pick(w->requiredPage().ui().cmdReqCoa, -1);
        QCOMPARE(grid->cellText(1, 3), u"2100"_s);
        answer({ MsgAnswer::Yes });
        QTest::mouseClick(w->requiredPage().ui().cmdReqOk, Qt::LeftButton);
        QCOMPARE(company().Setup.RequiredAccounts[6], u"2100"_s);
    }

    // A number typed into the Acct. # column and left by a key: found, its
    // title shows and the key moves on (a second number typed in the row
    // below or above lands there); not found, the message, no title (not
    // the title of the number it replaced) and the cursor stays in the row's
    // number cell, and a number of the chart typed over it then moves on.
    void requiredGridMovesWhereTheKeySays_data()
    {
        QTest::addColumn<int>("move");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("from"); // the row typed into
        QTest::addColumn<int>("to"); // the row the key goes to; 0: the OK button
        QTest::addColumn<int>("column"); // the column it goes to
        QTest::newRow("found, Down") << int(Qt::Key_Down) << u"4100"_s << 2 << 3 << 1;
        QTest::newRow("found, Up") << int(Qt::Key_Up) << u"4100"_s << 3 << 2 << 1;
        QTest::newRow("found, Enter") << int(Qt::Key_Return) << u"4100"_s << 2 << 3 << 1;
        QTest::newRow("found, Tab past the titles") << int(Qt::Key_Tab) << u"4100"_s << 2 << 3 << 1;
        QTest::newRow("found, Down from the last listed row") << int(Qt::Key_Down) << u"4100"_s << 6 << 0 << 0;
        QTest::newRow("not found, Down") << int(Qt::Key_Down) << u"4999"_s << 2 << 2 << 1;
        QTest::newRow("not found, Up") << int(Qt::Key_Up) << u"4999"_s << 3 << 3 << 1;
        QTest::newRow("not found, Enter") << int(Qt::Key_Return) << u"4999"_s << 2 << 2 << 1;
        QTest::newRow("not found over Cash, Down") << int(Qt::Key_Down) << u"4999"_s << 1 << 1 << 1;
    }
    void requiredGridMovesWhereTheKeySays()
    {
        QFETCH(int, move);
        QFETCH(QString, number);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, column);
        const auto press = [move] { QTest::keyClick(QApplication::focusWidget(), Qt::Key(move)); };
        serviceProprietorship();
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        key(Qt::Key_Q, Qt::AltModifier);
        SpreadGrid* grid = w->requiredPage().ui().grdReqAcct;
        QCOMPARE(grid->maxRows(), 7); // six roles and the empty last row
        // The cursor starts on row 1's number, being edited: Down to the row.
        for (int row = 1; row < from; ++row)
            key(Qt::Key_Down);
        QCOMPARE(grid->activeRow(), from);
        QVERIFY(grid->isEditing());

        keys(number);
        QVERIFY(focusIn(grid->editorWidget()));
        press();
        if (number != u"4100"_s) {
            QCOMPARE(messages(), QStringList { QString(AccountNotInChart) });
            QVERIFY(grid->cellText(2, from).isEmpty());
            QCOMPARE(grid->activeRow(), from);
            QCOMPARE(grid->activeColumn(), 1);
            QVERIFY(grid->isEditing());
            // Typed over with a number of the chart, the key moves on.
            keys(u"1100"_s);
            press();
            QCOMPARE(grid->cellText(1, from), u"1100"_s);
            QCOMPARE(grid->cellText(2, from).trimmed(), u"Cash"_s);
            QCOMPARE(grid->activeRow(), move == Qt::Key_Up ? from - 1 : from + 1);
            QCOMPARE(messages().size(), 1);
            return;
        }
        QVERIFY(messages().isEmpty());
        QCOMPARE(grid->cellText(1, from), number);
        QCOMPARE(grid->cellText(2, from).trimmed(), u"Fees Earned"_s);
        if (to == 0) {
            QVERIFY(focusIn(w->requiredPage().ui().cmdReqOk));
            return;
        }
        QCOMPARE(grid->activeRow(), to);
        QCOMPARE(grid->activeColumn(), column);
        if (column != 1)
            return;
        QVERIFY(grid->isEditing());
        // The next number lands in the row the key went to.
        keys(u"3100"_s);
        press();
        QCOMPARE(grid->cellText(1, from), number);
        QCOMPARE(grid->cellText(1, to), u"3100"_s);
        QCOMPARE(grid->cellText(2, to).trimmed(), u"J. Lake, Capital"_s);
        QCOMPARE(grid->activeRow(), to + (to - from));
        QVERIFY(messages().isEmpty());
    }

    // A number the chart refused, kept in its cell, is refused again by every
    // move over it (Enter, Tab, Shift+Tab, Down, a click on another row),
    // as the first time: the message, the cursor kept in the cell, editing,
    // and Escape still puts back the number before it, the page's mark with
    // it; the move then goes. A stored number that is not in the chart,
    // shown with an empty title, lets the cursor pass.
    void aRefusedNumberIsRefusedByEveryMove_data()
    {
        QTest::addColumn<QString>("first"); // what refused the number first; "stored": none typed
        QTest::addColumn<QString>("move");
        for (const char* first : { "Close", "Enter", "stored" }) {
            for (const char* move : { "Enter", "Tab", "Shift+Tab", "Down", "click" })
                QTest::addRow("%s, %s", first, move) << QString::fromLatin1(first) << QString::fromLatin1(move);
        }
    }
    void aRefusedNumberIsRefusedByEveryMove()
    {
        QFETCH(QString, first);
        QFETCH(QString, move);
        serviceProprietorship();
        const bool stored = first == u"stored"_s;
        company().Setup.RequiredAccounts[1] = stored ? u"1110"_s : u"1100"_s;
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        key(Qt::Key_Q, Qt::AltModifier);
        SpreadGrid* grid = w->requiredPage().ui().grdReqAcct;
        QCOMPARE(grid->activeRow(), 1);
        QVERIFY(grid->isEditing());
        QCOMPARE(grid->cellText(1, 1), stored ? u"1110"_s : u"1100"_s);
        if (stored)
            QVERIFY(grid->cellText(2, 1).isEmpty());
        // Where the move goes: a row, or out of the grid (0).
        const int to = move == u"click"_s ? 3 : move == u"Shift+Tab"_s ? 0 : 2;
        const auto moveOn = [&] {
            if (move == u"Enter"_s) {
                key(Qt::Key_Return);
            } else if (move == u"Tab"_s) {
                key(Qt::Key_Tab);
            } else if (move == u"Shift+Tab"_s) {
                key(Qt::Key_Tab, Qt::ShiftModifier);
            } else if (move == u"Down"_s) {
                key(Qt::Key_Down);
            } else {
                QTest::mouseClick(grid->cellArea(), Qt::LeftButton, {}, grid->cellRect(1, 3).center());
            }
        };
        const auto movedOn = [&] {
            if (to == 0)
                return focusIn(w->ui().tabSetup) && !focusIn(grid);
            return grid->activeRow() == to && focusIn(grid);
        };
        if (!stored) {
            keys(u"9999"_s);
            key(first == u"Close"_s ? Qt::Key_C : Qt::Key_Return,
                first == u"Close"_s ? Qt::AltModifier : Qt::NoModifier);
            QCOMPARE(messages(), QStringList { QString(AccountNotInChart) });
            QVERIFY(m_form->registry().isShown(u"frmSysSetup"_s));
            QCOMPARE(grid->activeRow(), 1);
            QVERIFY(grid->isEditing());
            QCOMPARE(grid->cellText(1, 1), u"9999"_s);
        }
        moveOn();
        if (stored) {
            QVERIFY(messages().isEmpty());
            QVERIFY(movedOn());
            return;
        }
        QCOMPARE(messages(), QStringList({ QString(AccountNotInChart), QString(AccountNotInChart) }));
        QCOMPARE(grid->activeRow(), 1);
        QCOMPARE(grid->activeColumn(), 1);
        QVERIFY(focusIn(grid));
        QVERIFY(grid->isEditing());
        QCOMPARE(grid->cellText(1, 1), u"9999"_s);
        QCOMPARE(w->setupState().RequiredAccountsChanged, -1);

        key(Qt::Key_Escape);
        QVERIFY(m_form->registry().isShown(u"frmSysSetup"_s));
        QCOMPARE(grid->cellText(1, 1), u"1100"_s);
        QCOMPARE(grid->cellText(2, 1).trimmed(), u"Cash"_s);
        QCOMPARE(w->setupState().RequiredAccountsChanged, 0);
        moveOn();
        QCOMPARE(messages().size(), 2);
        QVERIFY(movedOn());
    }

    // A number the chart refuses as the focus leaves its cell for a click
    // on a button says so once the press is over, not while the button is
    // held down: the command stops there (nothing recorded, closed or
    // rewritten), the cursor is back in the cell with the number selected,
    // and Escape puts back the number before it.
    void aNumberRefusedAsTheFocusLeavesWaitsForThePress_data()
    {
        QTest::addColumn<QString>("button");
        for (const char* button : { "OK", "Close", "Auto Setup" })
            QTest::newRow(button) << QString::fromLatin1(button);
    }
    void aNumberRefusedAsTheFocusLeavesWaitsForThePress()
    {
        QFETCH(QString, button);
        serviceProprietorship();
        // The splash would take the mouse.
        QVERIFY(dismissSplash());
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        key(Qt::Key_Q, Qt::AltModifier);
        const auto& page = w->requiredPage().ui();
        SpreadGrid* grid = page.grdReqAcct;
        QCOMPARE(grid->activeRow(), 1);
        QCOMPARE(grid->cellText(1, 1), u"1100"_s);
        const auto required = company().Setup.RequiredAccounts;
        const auto numbers = [grid] {
            QStringList shown;
            for (int row = 2; row < grid->maxRows(); ++row)
                shown << grid->cellText(1, row);
            return shown;
        };
        const QStringList others = numbers();
        keys(u"9999"_s);
        QPushButton* target = button == u"OK"_s ? page.cmdReqOk
            : button == u"Close"_s              ? page.cmdReqClose
                                                : page.cmdReqAuto;
        const QPoint at = target->rect().center();
        QTest::mouseMove(target, at);
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        QTest::qWait(80);
        QVERIFY(messages().isEmpty());
        QVERIFY(target->isDown());
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        QVERIFY(!target->isDown());
        QTRY_COMPARE(messages(), QStringList { QString(AccountNotInChart) });
        QTest::qWait(60);
        QCOMPARE(messages().size(), 1);
        QVERIFY(m_form->registry().isShown(u"frmSysSetup"_s));
        QCOMPARE(w->ui().tabSetup->activeTab(), int(PageRequired));
        QVERIFY(company().Setup.RequiredAccounts == required);
        QCOMPARE(numbers(), others);
        QCOMPARE(grid->activeRow(), 1);
        QCOMPARE(grid->activeColumn(), 1);
        QVERIFY(grid->isEditing());
        auto* editor = qobject_cast<QLineEdit*>(grid->editorWidget());
        QVERIFY(editor);
        QVERIFY(focusIn(editor));
        QCOMPARE(editor->text(), u"9999"_s);
        QCOMPARE(editor->selectedText(), u"9999"_s);

        key(Qt::Key_Escape);
        QCOMPARE(grid->cellText(1, 1), u"1100"_s);
        QVERIFY(m_form->registry().isShown(u"frmSysSetup"_s));
        QCOMPARE(messages().size(), 1);
    }

    // Tab and Shift+Tab reach every button of the required accounts and the
    // tax tables pages, in the order they stand: out of the last cell to the
    // first button (the required accounts' OK, the tax tables' Defaults),
    // along the row, round to its start, and on to the tab strip.
    void tabReachesEveryButton_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("required accounts") << int(PageRequired);
        QTest::newRow("tax tables") << int(PageTax);
    }
    void tabReachesEveryButton()
    {
        QFETCH(int, page);
        merchandisingCorporation();
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        clickTab(w, page);
        QCOMPARE(w->ui().tabSetup->activeTab(), page);
        SpreadGrid* grid = nullptr;
        QList<QWidget*> round;
        if (page == PageRequired) {
            const SetupRequiredPage::Controls& r = w->requiredPage().ui();
            grid = r.grdReqAcct;
            grid->setActiveCell(1, grid->maxRows() - 1);
            round = { r.cmdReqOk, r.cmdReqClose, r.cmdReqHelp, r.cmdReqAuto, r.cmdReqCoa };
        } else {
            const SetupTaxPage::Controls& t = w->taxPage().ui();
            grid = t.grdTaxRates;
            grid->setFocus();
            grid->setActiveCell(2, grid->maxRows());
            round = { t.cmdDefault, t.cmdTaxOk, t.cmdTaxClose, t.cmdTaxHelp };
        }
        QVERIFY(focusIn(grid));
        round.append(w->ui().tabSetup);
        const auto name = [](const QWidget* widget) {
            const auto* button = qobject_cast<const QPushButton*>(widget);
            return button ? button->text() : u"the tab strip"_s;
        };
        key(Qt::Key_Tab);
        for (qsizetype i = 0; i < round.size(); ++i) {
            if (i > 0)
                key(Qt::Key_Tab);
            QVERIFY2(focusIn(round[i]), qPrintable(name(round[i])));
        }
        for (qsizetype i = round.size() - 1; i > 0; --i) {
            key(Qt::Key_Tab, Qt::ShiftModifier);
            QVERIFY2(focusIn(round[i - 1]), qPrintable(name(round[i - 1])));
        }
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(focusIn(grid));
        QVERIFY(messages().isEmpty());
    }

    // A command that closes the window while a page holds a change not yet
    // recorded asks that page's question first, once, and does what the
    // page's Close does: Yes records, No drops, and the command goes on. A
    // Yes the page refuses to record (it says why) keeps the window on the
    // page with what was typed, and the command stops there: nothing else
    // opens or closes, nothing is purged, no "Save current file first?".
    void commandsAskThePagesQuestion_data()
    {
        QTest::addColumn<QString>("command"); // a menu item, the author tool's Cancel or the close box
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("asked"); // the questions and messages of the window
        const QStringList commands { u"itmAccounts"_s, u"itmJournalEntries"_s, u"itmOTrans"_s, u"itmReports"_s,
            u"itmDrills"_s, u"itmCloseAllWindows"_s, u"itmNew"_s, u"itmOpen"_s, u"itmClose"_s, u"itmExit"_s,
            u"itmPurgeJournalEntries"_s, u"author tool"_s, u"close box"_s };
        for (const QString& command : commands) {
            const QByteArray bytes = command.toUtf8();
            const char* name = bytes.constData();
            QTest::addRow("%s, company, Yes", name)
                << command << u"company"_s << u"Y"_s << QStringList { QString(CompanyQuestion) };
            QTest::addRow("%s, company, No", name)
                << command << u"company"_s << u"N"_s << QStringList { QString(CompanyQuestion) };
            QTest::addRow("%s, classification, refused Yes", name)
                << command << u"classification"_s << u"Y"_s
                << QStringList { QString(ClassifyQuestion), u"Account ranges cannot overlap."_s };
            QTest::addRow("%s, subtotals, refused Yes", name)
                << command << u"subtotals"_s << u"Y"_s
                << QStringList { QString(SubtotalsQuestion), u"Account number ranges cannot overlap."_s };
            QTest::addRow("%s, tax tables, Yes", name)
                << command << u"tax tables"_s << u"Y"_s << QStringList { QString(TaxQuestion) };
            QTest::addRow("%s, nothing changed", name) << command << u"none"_s << QString() << QStringList();
        }
    }
    void commandsAskThePagesQuestion()
    {
        QFETCH(QString, command);
        QFETCH(QString, page);
        QFETCH(QString, reply);
        QFETCH(QStringList, asked);
        merchandisingCorporation();
        company().UserName = u"Student"_s;
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        changePage(w, page);
        QVERIFY(messages().isEmpty());
        // The company was changed before: the commands that drop it ask to save it.
        m_state->run.DataChanged = -1;

        const bool stays = reply == u"Y"_s && asked.size() > 1;
        const bool purges = command == u"itmPurgeJournalEntries"_s;
        QStringList expected = asked;
        if (purges) {
            // The purge's own question comes first, the checks' after the window's.
            answer({ MsgAnswer::Yes });
            expected.prepend(PurgeJournalQuestion);
        }
        if (reply == u"Y"_s)
            answer({ MsgAnswer::Yes });
        else if (reply == u"N"_s)
            answer({ MsgAnswer::No });
        if (!stays) {
            if (purges) {
                answer({ MsgAnswer::No });
                expected += QStringList { RetainChecksQuestion, PurgeJournalDone };
            } else if (QStringList { u"itmNew"_s, u"itmOpen"_s, u"itmClose"_s, u"itmExit"_s }.contains(command)) {
                // Cancelled: the command stops there, the company as the window left it.
                expected += u"Save current file first?"_s;
            }
        }
        QTimer userDialog;
        cancelUserDialogWhenShown(userDialog);
        const int journalLines = company().JournalLines.count();
        const QStringList loaded = m_form->registry().loadedNames();
        if (command == u"author tool"_s) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Slash, Qt::ControlModifier);
            auto* tool = qobject_cast<frmMakeOb*>(m_form->registry().find(u"frmMakeOb"_s));
            QVERIFY(tool);
            QTest::mouseClick(tool->ui().cmdCancel, Qt::LeftButton);
        } else if (command == u"close box"_s) {
            auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
            QVERIFY(frame);
            frame->close();
        } else {
            m_form->setControlEnabled(command, true);
            m_form->action(command)->trigger();
        }
        QCOMPARE(messages(), expected);
        if (stays) {
            QVERIFY(m_form->registry().isShown(u"frmSysSetup"_s));
            QCOMPARE(m_form->registry().loadedNames(), loaded);
            QCOMPARE(company().JournalLines.count(), journalLines);
            QVERIFY(w->isVisible());
            if (page == u"classification"_s)
                QCOMPARE(w->classifyPage().ui().txtFrom[2]->text(), u"1999"_s);
            else
                QCOMPARE(w->subtotalsPage().ui().txtFrom_To[3]->text(), u"4500"_s);
            // Closed again by the student, the window asks again.
            answer({ MsgAnswer::No });
            auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
            QVERIFY(frame);
            QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, 4));
            frame->close();
            QCOMPARE(messages().size(), expected.size() + 1);
            QCOMPARE(messages().last(), asked.first());
        }
        QVERIFY(!m_form->registry().isShown(u"frmSysSetup"_s));
        QTRY_VERIFY(!m_form->registry().isLoaded(u"frmSysSetup"_s));

        const bool recorded = reply == u"Y"_s;
        QCOMPARE(company().CompanyName, page == u"company"_s && recorded ? u"New Name"_s : u"Harbor Goods"_s);
        QCOMPARE(company().Setup.ClassRanges[2][1], u"2000"_s);
        QCOMPARE(company().Setup.PayrollRates[3], page == u"tax tables"_s && recorded ? 0.02 : 0.0145);
    }

    // A page switch the student asks for (the tab's letter or a click on the
    // tab) whose Yes the page cannot record keeps the page with what was
    // typed, the cursor where the page's refusal puts it and nothing stored;
    // the next switch asks again, and its No turns the page.
    void aRefusedYesKeepsThePage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QStringList>("said"); // the question and the page's refusal
        for (const QString& way : { u"letter"_s, u"click"_s }) {
            const QByteArray bytes = way.toUtf8();
            const char* name = bytes.constData();
            QTest::addRow("classification, %s", name)
                << u"classification"_s << way
                << QStringList { QString(ClassifyQuestion), u"Account ranges cannot overlap."_s };
            QTest::addRow("subtotals, %s", name)
                << u"subtotals"_s << way
                << QStringList { QString(SubtotalsQuestion), u"Account number ranges cannot overlap."_s };
            QTest::addRow("required accounts, %s", name)
                << u"required accounts"_s << way
                << QStringList { QString(RequiredAccountsQuestion),
                       u"Account Number \"9999\" is not in the chart of accounts."_s };
        }
    }
    void aRefusedYesKeepsThePage()
    {
        QFETCH(QString, page);
        QFETCH(QString, way);
        QFETCH(QStringList, said);
        merchandisingProprietorship(1);
        company().Setup.FeaturePayroll = 1;
        SetDefaultTaxTables(company());
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        // The page shown, the page a switch goes to and its letter, and the
        // box that holds what was typed, where the refusal puts the cursor.
        struct Scene {
            int shown;
            int next;
            Qt::Key letter;
            QWidget* box;
        };
        SpreadGrid* grid = w->requiredPage().ui().grdReqAcct;
        Scene scene {};
        if (page == u"classification"_s) {
            key(Qt::Key_S, Qt::AltModifier);
            typeInto(w->classifyPage().ui().txtFrom[2], u"1500"_s); // Liabilities From, inside the assets
            scene = { PageClassify, PageRequired, Qt::Key_Q, w->classifyPage().ui().txtFrom[2] };
        } else if (page == u"subtotals"_s) {
            changePage(w, page);
            scene = { PageSubtotals, PageTax, Qt::Key_X, w->subtotalsPage().ui().txtFrom_To[3] };
        } else {
            key(Qt::Key_Q, Qt::AltModifier);
            QCOMPARE(grid->activeRow(), 1);
            keys(u"9999"_s);
            // The first switch ends the edit: the chart refuses the number and keeps it.
            key(Qt::Key_U, Qt::AltModifier);
            QCOMPARE(messages(), QStringList { QString(AccountNotInChart) });
            m_services->messages.shown.clear();
            scene = { PageRequired, PageSubtotals, Qt::Key_U, grid };
        }
        QCOMPARE(w->ui().tabSetup->activeTab(), scene.shown);
        const auto typedText = [&] {
            if (auto* edit = qobject_cast<QLineEdit*>(scene.box))
                return edit->text();
            return grid->cellText(1, 1);
        };
        const QString typed = typedText();
        const auto switchPage = [&] {
            if (way == u"letter"_s)
                key(scene.letter, Qt::AltModifier);
            else
                clickTab(w, scene.next);
        };
        const CompanySetup before = company().Setup;

        answer({ MsgAnswer::Yes });
        switchPage();
        QCOMPARE(messages(), said);
        QCOMPARE(w->ui().tabSetup->activeTab(), scene.shown);
        QCOMPARE(w->setupState().CurrentPage, scene.shown);
        QCOMPARE(typedText(), typed);
        QTRY_VERIFY(focusIn(scene.box));
        if (scene.box == grid) {
            QCOMPARE(grid->activeRow(), 1);
            QCOMPARE(grid->activeColumn(), 1);
        }
        QVERIFY(company().Setup.ClassRanges == before.ClassRanges);
        QVERIFY(company().Setup.Subtotals == before.Subtotals);
        QVERIFY(company().Setup.RequiredAccounts == before.RequiredAccounts);

        // Asked again; No turns the page and stores nothing.
        answer({ MsgAnswer::No });
        switchPage();
        QCOMPARE(messages(), said + QStringList { said.first() });
        QCOMPARE(w->ui().tabSetup->activeTab(), scene.next);
        QCOMPARE(w->setupState().CurrentPage, scene.next);
        QVERIFY(company().Setup.ClassRanges == before.ClassRanges);
        QVERIFY(company().Setup.Subtotals == before.Subtotals);
        QVERIFY(company().Setup.RequiredAccounts == before.RequiredAccounts);
    }

    // A value still being typed in a grid counts as the window or its page is
    // left, whichever way: one the cell takes is a change, so the page's
    // question is asked; one the page's own check refuses is refused once and
    // keeps the window, the page and the text, the cursor in the cell. One
    // the cell refuses keeps the page from a tab, said once; the window's own
    // Close and another window's command that closes it it does not stop: it
    // is a change to ask about, and Yes, which cannot record it, says why and
    // keeps the window. Escape in the cell still undoes it first.
    void aValueStillTypedCountsOnLeaving_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<bool>("stays");
        const QStringList ways { u"Close"_s, u"close box"_s, u"tab"_s, u"itmAccounts"_s };
        for (const QString& way : ways) {
            const QByteArray bytes = way.toUtf8();
            const char* name = bytes.constData();
            QTest::addRow("%s, required, taken", name)
                << way << u"required"_s << u"1200"_s << QStringList { QString(RequiredAccountsQuestion) } << false;
            QTest::addRow("%s, required, not in the chart", name)
                << way << u"required"_s << u"9999"_s << QStringList { QString(AccountNotInChart) } << true;
            QTest::addRow("%s, tax, taken", name)
                << way << u"tax"_s << u"0.02"_s << QStringList { QString(TaxQuestion) } << false;
            // Closing the window asks, whoever closes it; a tab reads it.
            const bool closing = way != u"tab"_s;
            QTest::addRow("%s, tax, refused", name)
                << way << u"tax"_s << u"7a"_s
                << (closing ? QStringList { TaxQuestion, RateRefused } : QStringList { RateRefused }) << true;
        }
        QTest::addRow("Escape, required") << u"Escape"_s << u"required"_s << u"1200"_s << QStringList() << false;
    }
    void aValueStillTypedCountsOnLeaving()
    {
        QFETCH(QString, way);
        QFETCH(QString, page);
        QFETCH(QString, typed);
        QFETCH(QStringList, said);
        QFETCH(bool, stays);
        // Required accounts all set; payroll on for the tax page.
        if (page == u"required"_s)
            merchandisingProprietorship(1);
        else
            merchandisingCorporation();
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        SpreadGrid* grid = nullptr;
        if (page == u"required"_s) {
            key(Qt::Key_Q, Qt::AltModifier);
            grid = w->requiredPage().ui().grdReqAcct;
            QCOMPARE(grid->activeRow(), 1);
        } else {
            key(Qt::Key_X, Qt::AltModifier);
            grid = w->taxPage().ui().grdTaxRates;
            grid->setFocus();
            grid->setActiveCell(2, 3);
        }
        const QString before = grid->cellText(grid->activeColumn(), grid->activeRow());
        const int row = grid->activeRow();
        const int column = grid->activeColumn();
        if (typed == u"7a"_s)
            paste(typed);
        else
            keys(typed);
        QVERIFY(grid->isEditing());
        QVERIFY(messages().isEmpty());
        answer({ MsgAnswer::Yes });
        m_services->beep.count = 0;
        if (way == u"Close"_s) {
            key(Qt::Key_C, Qt::AltModifier);
        } else if (way == u"Escape"_s) {
            key(Qt::Key_Escape); // undoes the cell
            QVERIFY(m_form->registry().isShown(u"frmSysSetup"_s));
            QCOMPARE(grid->cellText(column, row), before);
            key(Qt::Key_Escape); // the page's Close: nothing changed, nothing asked
        } else if (way == u"close box"_s) {
            qobject_cast<QMdiSubWindow*>(w->parentWidget())->close();
        } else if (way == u"tab"_s) {
            key(Qt::Key_U, Qt::AltModifier);
        } else {
            m_form->action(way)->trigger();
        }
        QCOMPARE(messages(), said);
        const bool refusedByCell = !said.isEmpty() && said.last() == RateRefused;
        QCOMPARE(m_services->beep.count, 0);
        if (stays) {
            QVERIFY(m_form->registry().isShown(u"frmSysSetup"_s));
            QVERIFY(!m_form->registry().isLoaded(u"frmAcctMaint"_s));
            QCOMPARE(w->ui().tabSetup->activeTab(), page == u"required"_s ? int(PageRequired) : int(PageTax));
            QCOMPARE(grid->activeRow(), row);
            QTRY_VERIFY(focusIn(grid));
            QVERIFY(grid->isEditing());
            const auto* editor = qobject_cast<QLineEdit*>(grid->editorWidget());
            QVERIFY(editor);
            QCOMPARE(refusedByCell ? editor->text() : grid->cellText(column, row), typed);
            if (page == u"tax"_s)
                QCOMPARE(company().Setup.PayrollRates[3], 0.0145);
            return;
        }
        QVERIFY(way == u"tab"_s || !m_form->registry().isShown(u"frmSysSetup"_s));
        if (page == u"required"_s)
            QCOMPARE(trimBlanks(company().Setup.RequiredAccounts[1]), way == u"Escape"_s ? u"1100"_s : u"1200"_s);
        else
            QCOMPARE(company().Setup.PayrollRates[3], 0.02);
    }

    // The close box does what the tax page's Close does: a text its cell
    // refuses is a change to ask about; Yes cannot record it, so it says why
    // and nothing is stored, the window staying with the text in the cell; a
    // change the student agreed to record is never dropped behind it.
    void theCloseBoxKeepsARefusedTaxYes()
    {
        merchandisingCorporation();
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        changePage(w, u"tax tables"_s);
        SpreadGrid* rates = w->taxPage().ui().grdTaxRates;
        QCOMPARE(rates->activeRow(), 4);
        paste(u"7a"_s);
        m_services->beep.count = 0;
        auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        QVERIFY(frame);
        answer({ MsgAnswer::Yes });
        frame->close();
        QCOMPARE(messages(), (QStringList { QString(TaxQuestion), PercentRefused }));
        QCOMPARE(m_services->beep.count, 0);
        QVERIFY(m_form->registry().isShown(u"frmSysSetup"_s));
        QCOMPARE(company().Setup.PayrollRates[3], 0.0145);
        QVERIFY(rates->isEditing());
        QCOMPARE(qobject_cast<QLineEdit*>(rates->editorWidget())->text(), u"7a"_s);
        // Once the cell holds what it takes, Yes records the change made before.
        key(Qt::Key_Escape);
        m_services->messages.shown.clear();
        answer({ MsgAnswer::Yes });
        frame->close();
        QCOMPARE(messages(), QStringList { QString(TaxQuestion) });
        QCOMPARE(company().Setup.PayrollRates[3], 0.02);
    }

    // Customize's Yes is saved with the company at New's "Save current file first?".
    void aRecordedChangeIsSavedByNew()
    {
        merchandisingCorporation();
        company().UserName = u"Student"_s;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString path = folder.filePath(u"harbor.qz4"_s);
        QVERIFY(SaveDataFile(company(), m_state->run, path));
        m_services->files.answers.enqueue(path);
        m_form->setControlEnabled(u"itmOpen"_s, true);
        m_form->action(u"itmOpen"_s)->trigger();
        QCOMPARE(m_state->run.NeedsSaveAs, 0);
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        typeInto(w->companyPage().ui().txtCompanyName, u"Saved Name"_s);
        answer({ MsgAnswer::Yes, MsgAnswer::Yes });
        QTimer userDialog;
        cancelUserDialogWhenShown(userDialog);
        m_form->action(u"itmNew"_s)->trigger();
        QCOMPARE(messages(), (QStringList { QString(CompanyQuestion), u"Save current file first?"_s }));
        QVERIFY(!m_form->registry().isShown(u"frmSysSetup"_s));
        auto check = makeAppState();
        QCOMPARE(OpenDataFile(check->company, check->run, path), DataFileOpenResult::Opened);
        QCOMPARE(check->company.CompanyName, u"Saved Name"_s);
    }

    void journalWizardPass_data()
    {
        QTest::addColumn<int>("journal");
        QTest::addColumn<int>("system");
        for (int system : { 1, 3 }) {
            for (int j = 0; j < SpecialJournalCount; ++j)
                QTest::addRow("journal %d, system %d", j, system) << j << system;
        }
    }
    void journalWizardPass()
    {
        QFETCH(int, journal);
        QFETCH(int, system);
        merchandisingProprietorship(system);
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        key(Qt::Key_Z, Qt::AltModifier);
        QCOMPARE(w->ui().tabSetup->activeTab(), 4);
        QCOMPARE(w->ui().tabSetup->helpContextId(), 250);
        // Entering the page built the default special journals.
        QVERIFY(!company().Setup.SpecialJournals[SalesIndex].Columns[1].AccountNumber.isEmpty());
        QCOMPARE(
            w->wizardPage().ui().optSpecial[1]->text(), system > 2 ? u"Vouchers Journal"_s : u"Purchases Journal"_s);
        QVERIFY(w->wizardPage().ui().frSelJour->isVisible());
        QVERIFY(!w->wizardPage().ui().cmdBack->isEnabled());
        QCOMPARE(w->wizardPage().ui().cmdNext->text(), u"&Next"_s);
        QVERIFY(focusIn(w->wizardPage().ui().optSpecial[0]));

        clickOption(w->wizardPage().ui().optSpecial[static_cast<size_t>(journal)]);
        clickNext(w);
        static const char16_t* const offsets[] = { u"", u"2100", u"1100", u"1200", u"1100" };
        if (journal != 0) {
            QCOMPARE(w->wizardPage().journalWizard().step(), 2);
            QVERIFY(w->wizardPage().ui().frOffSet->isVisible());
            QVERIFY(!w->wizardPage().ui().frSelJour->isVisible());
            QVERIFY(focusIn(w->wizardPage().ui().cmbChart));
            const QString offset = journal == 1 && system > 2 ? u"2200"_s : QString::fromUtf16(offsets[journal]);
            QCOMPARE(w->wizardPage().ui().cmbChart->currentIndex() + 1, FindAccount(company(), offset));
            static const char16_t* const firstLines[] = { u"", u"A.P.", u"Cash", u"A.R.", u"Cash" };
            QCOMPARE(w->wizardPage().ui().txtHead[0]->text(),
                journal == 1 && system > 2 ? u"V.P."_s : QString::fromUtf16(firstLines[journal]));
            QCOMPARE(w->wizardPage().ui().optDebCred[0]->isChecked(), journal >= 3);
            typeInto(w->wizardPage().ui().txtHead[1], u"Total"_s);
            clickNext(w);
            QCOMPARE(w->wizardPage().journalWizard().step(), 3);
            QVERIFY(w->wizardPage().ui().frGenDebCred->isVisible());
            clickOption(w->wizardPage().ui().optGenDebCred[1]);
            clickNext(w);
        }
        QCOMPARE(w->wizardPage().journalWizard().step(), 4);
        QVERIFY(w->wizardPage().ui().frmSpecCols->isVisible());
        QCOMPARE(w->wizardPage().ui().cmdNext->text(), u"&Finish"_s);
        SpreadGrid* grid = wizardGrid(w);
        QCOMPARE(grid->cellText(1, 0), u"Account"_s);
        QCOMPARE(grid->maxRows(), 20);
        // The stored definition is shown, the cursor on row 1's account list.
        const SpecialJournal before = company().Setup.SpecialJournals[static_cast<size_t>(journal)];
        int shown = 0;
        while (shown < 20 && !grid->cellText(1, shown + 1).trimmed().isEmpty())
            ++shown;
        QCOMPARE(shown, before.ColumnCount());
        QTRY_VERIFY(accountList(w));
        QCOMPARE(accountList(w)->itemText(0), u"  "_s);
        QCOMPARE(accountList(w)->count(), company().AccountCount() + 1);

        // Row 1 becomes rent: its list, two headings, Debit then Credit.
        keys(u"R"_s);
        key(Qt::Key_Tab);
        QCOMPARE(grid->cellText(1, 1).trimmed(), u"Rent Expense"_s);
        QCOMPARE(grid->cellType(1, 1), CellType::Text);
        keys(u"Rent"_s);
        key(Qt::Key_Tab);
        keys(u"Dr."_s);
        key(Qt::Key_Tab);
        QCOMPARE(grid->activeColumn(), 4);
        const bool storedDebit = grid->cellText(4, 1) == u"1";
        key(Qt::Key_Space);
        if (storedDebit)
            key(Qt::Key_Space);
        QCOMPARE(grid->cellText(4, 1), u"1"_s);
        QCOMPARE(grid->cellText(5, 1), u"0"_s);
        key(Qt::Key_Tab);
        key(Qt::Key_Space);
        QCOMPARE(grid->cellText(5, 1), u"1"_s);
        QCOMPARE(grid->cellText(4, 1), u"0"_s);
        m_state->run.DataChanged = 0;
        clickNext(w);
        QVERIFY(messages().isEmpty());
        QCOMPARE(w->wizardPage().journalWizard().step(), 1);
        QVERIFY(w->wizardPage().ui().frSelJour->isVisible());
        QVERIFY(!w->wizardPage().ui().frmSpecCols->isVisible());
        QCOMPARE(m_state->run.DataChanged, -1);

        const SpecialJournal& j = company().Setup.SpecialJournals[static_cast<size_t>(journal)];
        QCOMPARE(j.ColumnCount(), std::max(1, before.ColumnCount()));
        QCOMPARE(j.Columns[1].Heading1, u"Rent"_s);
        QCOMPARE(j.Columns[1].Heading2, u"Dr."_s);
        QCOMPARE(j.Columns[1].AccountNumber.trimmed(), u"6100"_s);
        QCOMPARE(j.Columns[1].Side, -1);
        for (int c = 2; c <= j.ColumnCount(); ++c)
            QCOMPARE(j.Columns[c].AccountNumber.trimmed(), before.Columns[c].AccountNumber.trimmed());
        QCOMPARE(j.IncludeGeneralColumns, journal == 0 ? -1 : 0);
        QCOMPARE(m_state->run.JournalUnavailable[static_cast<size_t>(journal)], 0);
        if (journal != 0) {
            const QString offset = journal == 1 && system > 2 ? u"2200"_s : QString::fromUtf16(offsets[journal]);
            QCOMPARE(j.OffsetAccount.trimmed(), offset);
            QCOMPARE(j.OffsetHeading2, u"Total"_s);
            QCOMPARE(j.OffsetSide, journal >= 3 ? 1 : -1);
        }

        // The journal window lays the journal out with the new column.
        m_form->openByCommand(windows::frmTrans);
        auto* entries = qobject_cast<frmTrans*>(m_form->registry().find(windows::frmTrans));
        QVERIFY(entries);
        QVERIFY(!m_form->registry().isLoaded(u"frmSysSetup"_s));
        if (entries->ui().tabTrans->activeTab() != journal) {
            QTabBar* bar = entries->ui().tabTrans->tabBar();
            int barIndex = -1;
            for (int i = 0; i < bar->count(); ++i) {
                if (bar->tabText(i) == entries->ui().tabTrans->tabCaption(journal))
                    barIndex = i;
            }
            QVERIFY(barIndex >= 0);
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(barIndex).center());
        }
        QCOMPARE(entries->ui().tabTrans->activeTab(), journal);
        const JournalLayout layout = journalLayout(company(), journal);
        QCOMPARE(layout.generalColumns, journal == 0);
        SpreadGrid* sheet = entries->ui().grdSpecial;
        QCOMPARE(sheet->maxColumns(), layout.columnCount);
        QCOMPARE(sheet->cellText(layout.specialColumn(1), 0), layout.headingText(layout.specialColumn(1)));
        QVERIFY(sheet->cellText(layout.specialColumn(1), 0).startsWith(u"Rent"_s));
    }

    void journalWizardChecks()
    {
        merchandisingProprietorship(1);
        company().Setup.RequiredAccounts[1].clear(); // filled when the page is shown
        company().Setup.RequiredAccounts[2] = u"1299"_s; // held, though off the chart
        JournalLine& line = *company().JournalLines.append();
        line.Journal = JournalCashReceipts;
        line.AccountNumber = u"3100"_s;
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        clickTab(w, 4);
        QCOMPARE(company().Setup.RequiredAccounts[1], u"1100"_s);
        QCOMPARE(company().Setup.RequiredAccounts[2], u"1299"_s);
        QTest::mouseClick(w->wizardPage().ui().cmdWizHelp, Qt::LeftButton);
        QCOMPARE(m_services->help.contexts, QList<int> { 250 });

        // Step 2 wants a heading.
        clickOption(w->wizardPage().ui().optSpecial[4]);
        key(Qt::Key_Return);
        QCOMPARE(w->wizardPage().journalWizard().step(), 2);
        typeInto(w->wizardPage().ui().txtHead[0], QString());
        typeInto(w->wizardPage().ui().txtHead[1], QString());
        clickNext(w);
        QCOMPARE(messages(), QStringList { u"Missing column headings."_s });
        QCOMPARE(m_services->messages.shown[0].icon, MsgIcon::Warning);
        QVERIFY(focusIn(w->wizardPage().ui().txtHead[0]));
        QCOMPARE(w->wizardPage().journalWizard().step(), 2);
        keys(u"Cash"_s);
        clickNext(w);
        clickNext(w);
        QCOMPARE(w->wizardPage().journalWizard().step(), 4);
        // Back from the grid keeps step 3's choice; forward again shows the
        // stored definition, not the edits.
        SpreadGrid* grid = wizardGrid(w);
        const QString firstTitle = grid->cellText(1, 1);
        QTRY_VERIFY(accountList(w));
        keys(u"R"_s);
        key(Qt::Key_Tab);
        QTest::mouseClick(w->wizardPage().ui().cmdBack, Qt::LeftButton);
        QCOMPARE(w->wizardPage().journalWizard().step(), 3);
        QVERIFY(w->wizardPage().ui().frGenDebCred->isVisible());
        clickOption(w->wizardPage().ui().optGenDebCred[1]);
        clickNext(w);
        QCOMPARE(grid->cellText(1, 1), firstTitle);

        // Row 3 without a side: its Debit cell.
        QTRY_VERIFY(accountList(w));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(grid->activeRow(), 3);
        QTRY_VERIFY(accountList(w));
        keys(u"R"_s);
        key(Qt::Key_Tab);
        keys(u"Rent"_s);
        key(Qt::Key_Return);
        clickNext(w);
        QCOMPARE(messages().last(), u"You must specify whether the column is a debit or credit."_s);
        QCOMPARE(grid->activeColumn(), 4);
        QCOMPARE(grid->activeRow(), 3);
        key(Qt::Key_Space);
        // An entry on capital, which has no column: the general columns come back.
        clickNext(w);
        QCOMPARE(messages().last(), QString(GeneralColumnsAdded));
        QCOMPARE(messages().count(QString(GeneralColumnsAdded)), 1);
        const SpecialJournal& j = company().Setup.SpecialJournals[CashReceiptsIndex];
        QCOMPARE(j.IncludeGeneralColumns, -1);
        QCOMPARE(j.Columns[j.ColumnCount()].AccountNumber.trimmed(), u"6100"_s);

        // The general journal: straight to its grid and back to step 1.
        clickOption(w->wizardPage().ui().optSpecial[0]);
        clickNext(w);
        QCOMPARE(w->wizardPage().journalWizard().step(), 4);
        QTest::mouseClick(w->wizardPage().ui().cmdBack, Qt::LeftButton);
        QCOMPARE(w->wizardPage().journalWizard().step(), 1);
        QVERIFY(!w->wizardPage().ui().cmdBack->isEnabled());
        QVERIFY(focusIn(w->wizardPage().ui().optSpecial[0]));

        // The sales journal's receivable is off the chart: no offsetting
        // account is proposed, and Next wants one.
        clickOption(w->wizardPage().ui().optSpecial[3]);
        clickNext(w);
        QCOMPARE(w->wizardPage().ui().cmbChart->currentIndex(), -1);
        clickNext(w);
        QCOMPARE(messages().last(), u"You must select an offsetting account."_s);
        QCOMPARE(w->wizardPage().journalWizard().step(), 2);
        QVERIFY(focusIn(w->wizardPage().ui().cmbChart));
        keys(u"A"_s);
        QCOMPARE(w->wizardPage().ui().cmbChart->currentText().trimmed(), u"Accounts Receivable"_s);
        clickNext(w);
        QCOMPARE(w->wizardPage().journalWizard().step(), 3);
        clickNext(w);
        // A special journal without columns; Close stores nothing and asks nothing.
        QTRY_VERIFY(accountList(w));
        for (int r = 1; r <= 20; ++r)
            grid->setCellText(1, r, QString());
        const int asked = static_cast<int>(messages().size());
        clickNext(w);
        QCOMPARE(messages().last(), u"You must have at least one special column."_s);
        QCOMPARE(grid->activeRow(), 1);
        QCOMPARE(grid->activeColumn(), 1);
        const int salesColumns = company().Setup.SpecialJournals[SalesIndex].ColumnCount();
        QTest::mouseClick(w->wizardPage().ui().cmdCancel, Qt::LeftButton);
        QTRY_VERIFY(!m_form->registry().isLoaded(u"frmSysSetup"_s));
        QCOMPARE(messages().size(), asked + 1);
        QCOMPARE(company().Setup.SpecialJournals[SalesIndex].ColumnCount(), salesColumns);
    }

    void finishFromTheList()
    {
        merchandisingProprietorship(1);
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        clickTab(w, 4);
        clickOption(w->wizardPage().ui().optSpecial[0]);
        clickNext(w);
        QTRY_VERIFY(accountList(w));
        keys(u"R"_s);
        key(Qt::Key_Tab);
        keys(u"Rent"_s);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        key(Qt::Key_Space);
        // Back to the account, the list open, and Finish clicked straight away.
        key(Qt::Key_Tab, Qt::ShiftModifier);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QTRY_VERIFY(accountList(w));
        keys(u"P"_s);
        clickNext(w);
        QVERIFY(messages().isEmpty());
        const SpecialJournal& j = company().Setup.SpecialJournals[GeneralIndex];
        QCOMPARE(j.ColumnCount(), 1);
        QCOMPARE(j.Columns[1].AccountNumber.trimmed(), u"5100"_s);
        QCOMPARE(w->wizardPage().journalWizard().step(), 1);
        QVERIFY(focusIn(w->wizardPage().ui().optSpecial[0]));
    }
    // On the wizard's page a step's letter goes to the step, not to a tab
    // with the same letter: Alt+U on step 2 is its column heading, not the
    // subtotals page.
    void theWizardsStepKeepsItsLetters()
    {
        merchandisingProprietorship(1);
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        key(Qt::Key_Z, Qt::AltModifier);
        QCOMPARE(w->ui().tabSetup->activeTab(), 4);
        clickOption(w->wizardPage().ui().optSpecial[1]);
        clickNext(w);
        QCOMPARE(w->wizardPage().journalWizard().step(), 2);
        QGroupBox* heading = nullptr;
        for (QGroupBox* box : w->wizardPage().findChildren<QGroupBox*>()) {
            if (box->title() == u"Col&umn Heading"_s)
                heading = box;
        }
        QVERIFY(heading && heading->isVisible());
        key(Qt::Key_U, Qt::AltModifier);
        QCOMPARE(w->ui().tabSetup->activeTab(), 4);
        QCOMPARE(w->wizardPage().journalWizard().step(), 2);
        QVERIFY(QApplication::focusWidget() && heading->isAncestorOf(QApplication::focusWidget()));
        // Off the wizard's page the tab has its letter.
        key(Qt::Key_Y, Qt::AltModifier);
        QCOMPARE(w->ui().tabSetup->activeTab(), 0);
        key(Qt::Key_U, Qt::AltModifier);
        QCOMPARE(w->ui().tabSetup->activeTab(), 3);
    }

    void keysBeforeTheControls()
    {
        serviceProprietorship();
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        w->companyPage().ui().txtCompanyName->setFocus();
        w->companyPage().ui().txtCompanyName->setCursorPosition(0);
        key(Qt::Key_Insert);
        keys(u"A"_s);
        QCOMPARE(w->companyPage().ui().txtCompanyName->text(), u"ALake Services"_s);
        key(Qt::Key_Slash);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Slash, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!m_form->registry().isLoaded(u"frmMakeOb"_s));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Slash, Qt::ControlModifier);
        QVERIFY(m_form->registry().isLoaded(u"frmMakeOb"_s));
    }

    // Opened from the tool bar, the window is active while the focus may stand
    // on the tool bar, and Ctrl may come up before "/": the first Ctrl+/ opens the author tool, whose key name is
    // stored as typed, without the blank that stands for no key.
    void authorToolFromTheToolBar()
    {
        serviceProprietorship();
        company().KeyFile = u" "_s;
        auto* bar = m_form->findChild<QToolBar*>();
        QVERIFY(bar);
        QWidget* custom = bar->widgetForAction(m_form->action(u"ToolBarCustom"_s));
        QVERIFY(custom);
        QApplication::setActiveWindow(m_form.get());
        QTest::mouseClick(custom, Qt::LeftButton);
        QVERIFY(m_form->registry().isLoaded(u"frmSysSetup"_s));
        custom->setFocus(); // where a click on a tool button can leave it
        // As the window system gives it: Ctrl is let go before "/" comes up.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Slash, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Slash, Qt::NoModifier);
        auto* tool = qobject_cast<frmMakeOb*>(m_form->registry().find(u"frmMakeOb"_s));
        QVERIFY(tool);
        QVERIFY(tool->ui().txtKeyFile->text().isEmpty());
        QTest::mouseClick(tool->ui().txtKeyFile, Qt::LeftButton);
        QTest::keyClicks(tool->ui().txtKeyFile, u"p5-1"_s);
        QTest::mouseClick(tool->ui().cmdOK, Qt::LeftButton);
        QCOMPARE(company().KeyFile, u"p5-1"_s);
    }
};

QTEST_MAIN(TestSetupWindow)
#include "test_setup_window.moc"
