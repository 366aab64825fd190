// The Account Maintenance window opened from the main window: its pages by the
// company's features, the remembered page, and adding, changing and deleting
// a record on every page by typing into the grid and pressing its buttons.
#include "data/AppState.h"
#include "maintenance/MaintenancePage.h"
#include "maintenance/MaintenanceRows.h"
#include "maintenance/frmAcctMaint.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "shell/MainForm.h"
#include "shell/WindowRegistry.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/MainWindowHarness.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace corvana;
using namespace Qt::StringLiterals;

// Tests the Account Maintenance window through the main window that the harness builds. Each test
// function starts from a fresh state and main form, because init and cleanup run around every one.
// Each test fills the company's records directly, opens the window, types and clicks as a user
// would, then checks both the grids and the stored records. Grid coordinates are column first,
// then row. Row 0 holds the headings, records start at row 1, and the company's record lists are
// indexed from 1.
class TestMaintenanceWindow : public QObject, corvana::testing::MainWindowHarness
{
    Q_OBJECT

private:
    CompanyData& company() { return m_state->company; }
    // Scripted message fake: texts() lists what was shown, shown keeps each message with its icon,
    // and answers is a queue the tests fill before any step that asks a question.
    fakes::ScriptedMessages& messages() { return m_services->messages; }

    // Appends straight into the company's list, bypassing the window; the grid still shows
    // accounts in number order, whatever order they were appended in.
    void addAccount(const QString& number, const QString& title)
    {
        Account& a = *company().Accounts.append();
        a.Number = number;
        a.Title = title;
    }

    // Turns on the three features so every page shows, and stores four accounts, which puts the
    // chart's new-entry row at row 5. Tests later use 1590 and 6100 as asset accounts and 5100 as
    // an employee account.
    void allFeatures()
    {
        CompanySetup& s = company().Setup;
        s.FeatureFixedAssets = 1;
        s.FeaturePayroll = 1;
        s.FeatureInventory = 1;
        addAccount(u"1100"_s, u"Cash"_s);
        addAccount(u"1590"_s, u"Accum. Depr.--Equipment"_s);
        addAccount(u"5100"_s, u"Salaries Expense"_s);
        addAccount(u"6100"_s, u"Depr. Expense--Equipment"_s);
    }

    // Enables the Accounts menu item, triggers it, then looks the window up in the form's
    // registry. A null return means either no such action or no window registered under that name.
    frmAcctMaint* open()
    {
        QAction* action = m_form->action(u"itmAccounts"_s);
        if (!action)
            return nullptr;
        m_form->setControlEnabled(u"itmAccounts"_s, true);
        action->trigger();
        return qobject_cast<frmAcctMaint*>(m_form->registry().find(u"frmAcctMaint"_s));
    }

    // The page index passed here is the same tab index the strip and the Tab* constants use.
    SpreadGrid* grid(frmAcctMaint* w, int tab) { return w->page(tab)->ui().grid; }

    // Types text into a cell as the user does: the cursor moved there, the keys typed.
    void type(SpreadGrid* g, int column, int row, const QString& text)
    {
        // Focus comes first so that the keys reach the grid and its cell editor rather than
        // whichever widget last held focus.
        g->setFocus();
        g->setActiveCell(column, row);
        QTest::keyClicks(g, text);
    }

    // Gives the latest message text, or a null string when nothing has been shown, so a compare
    // against a literal fails instead of indexing an empty list.
    QString lastMessage() const
    {
        const QStringList texts = m_services->messages.texts();
        return texts.isEmpty() ? QString() : texts.last();
    }

    // Types cells from column 1 onward. A null QString() skips its column without even moving
    // there, which lets callers fill only later columns of a row already partly typed.
    void typeRow(SpreadGrid* g, int row, const QStringList& cells)
    {
        for (int c = 0; c < cells.size(); ++c) {
            if (!cells[c].isNull())
                type(g, c + 1, row, cells[c]);
        }
    }

    // Switches pages through the tab strip, as a click would; the check fails if the strip refuses
    // the tab.
    void showPage(frmAcctMaint* w, int tab) { QVERIFY(w->ui().tabAccounts->setActiveTab(tab)); }

private slots:
    // Runs before each test function: fakes are installed before the state and main form are made,
    // and the splash is dismissed so the main form takes the input.
    void init()
    {
        installFakes();
        m_state = makeAppState();
        m_state->run.AppTitle = u"Corvana"_s;
        makeMainForm();
        QVERIFY(showMainForm());
        QVERIFY(dismissSplash());
    }

    // Runs after each test function, so no window or registry entry carries into the next one.
    void cleanup() { closeMainForm(); }

    // Each row gives the three feature switches, the payroll-only switch, the page remembered with
    // the company, the tabs expected to show and the page expected to open. The rows show the
    // assets switch governing tab 3, payroll tab 4 and inventory tab 5.
    void pagesFollowTheFeaturesAndTheRememberedPage_data()
    {
        QTest::addColumn<int>("assets");
        QTest::addColumn<int>("payroll");
        QTest::addColumn<int>("inventory");
        QTest::addColumn<int>("payrollOnly");
        QTest::addColumn<int>("remembered");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<int>("opening");

        QTest::newRow("plain company") << 0 << 0 << 0 << 0 << 2 << QList<int> { 0, 1, 2 } << 2;
        // Every feature is on, so remembered page 5 is shown and the window opens there.
        QTest::newRow("every feature") << 1 << 1 << 1 << 0 << 5 << QList<int> { 0, 1, 2, 3, 4, 5 } << 5;
        // Payroll is off, so remembered page 4 is hidden. Opening falls back to page 0, and the
        // test checks that the fallback is written back to the company.
        QTest::newRow("no payroll, remembered employees") << 1 << 0 << 1 << 0 << 4 << QList<int> { 0, 1, 2, 3, 5 } << 0;
        QTest::newRow("no assets, remembered assets") << 0 << 1 << 1 << 0 << 3 << QList<int> { 0, 1, 2, 4, 5 } << 0;
        QTest::newRow("no inventory, remembered items") << 1 << 1 << 0 << 0 << 5 << QList<int> { 0, 1, 2, 3, 4 } << 0;
        // Payroll-only shows just tabs 0 and 4; the remembered 4 is kept.
        QTest::newRow("payroll only") << 0 << 1 << 0 << 1 << 4 << QList<int> { 0, 4 } << 4;
        // Payroll-only hides the remembered tab 1, so this row also opens on 0.
        QTest::newRow("payroll only, remembered vendors") << 0 << 1 << 0 << 1 << 1 << QList<int> { 0, 4 } << 0;
        // A remembered index past the last tab falls back to 0 as well.
        QTest::newRow("remembered page out of range") << 1 << 1 << 1 << 0 << 9 << QList<int> { 0, 1, 2, 3, 4, 5 } << 0;
    }

    void pagesFollowTheFeaturesAndTheRememberedPage()
    {
        QFETCH(int, assets);
        QFETCH(int, payroll);
        QFETCH(int, inventory);
        QFETCH(int, payrollOnly);
        QFETCH(int, remembered);
        QFETCH(QList<int>, shown);
        QFETCH(int, opening);
        CompanySetup& s = company().Setup;
        s.FeatureFixedAssets = assets;
        s.FeaturePayroll = payroll;
        s.FeatureInventory = inventory;
        s.PayrollOnly = payrollOnly;
        company().MaintenanceTab = remembered;
        // Cleared so that the last checks prove opening the window and switching pages mark no
        // data changed.
        m_state->run.DataChanged = 0;

        frmAcctMaint* w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"Account Maintenance"_s);
        TabStrip* strip = w->ui().tabAccounts;
        QList<int> visible;
        // Collects every tab whose state is anything but Hidden, so tabs in other states still
        // count as shown.
        for (int tab = 0; tab < strip->count(); ++tab) {
            if (strip->tabState(tab) != TabStrip::TabState::Hidden)
                visible << tab;
        }
        QCOMPARE(visible, shown);
        QCOMPARE(strip->activeTab(), opening);
        QCOMPARE(w->windowState().CurrentTab, opening);
        QCOMPARE(company().MaintenanceTab, opening);
        // The help topic follows the opening page: page 2 gives 410 + 20 = 430, and page 5 gives
        // 460.
        QCOMPARE(w->helpContext(), 410 + 10 * opening);
        QCOMPARE(m_state->run.DataChanged, 0);

        // A change of page is remembered with the company.
        showPage(w, TabAccounts);
        QCOMPARE(company().MaintenanceTab, 0);
        // The page now shown carries the & mnemonic on its Delete caption, while page 1, not
        // shown, has the plain caption.
        QCOMPARE(w->page(0)->ui().cmdDelete->text(), u"&Delete"_s);
        QCOMPARE(w->page(1)->ui().cmdDelete->text(), u"Delete"_s);
        QCOMPARE(m_state->run.DataChanged, 0);
    }

    void gridsShowTheRecordsWithBandsAndGreyKeys()
    {
        allFeatures();
        // Three departments, which the test expects to show column 3 under the heading "Dept.".
        company().Setup.DepartmentCount = 3;
        company().Accounts[2].Department = u"2"_s;
        Employee& e = *company().Employees.append();
        e.Number = u"7"_s;
        e.Name = u"Ann Lee"_s;
        e.SocialSecurityNumber = u"123-45-6789"_s;
        e.PayPeriods = 26;
        e.HourlyRate = Money::fromCents(1250);
        e.MaritalStatus = 2;
        e.AccountNumber = u"5100"_s;
        FixedAsset& a = *company().FixedAssets.append();
        a.Number = u"1"_s;
        a.Name = u"Truck"_s;
        a.DateAcquired = u"01/05/07"_s;
        a.Method = 3;
        a.UsefulLife = 5;
        a.OriginalCost = Money::fromUnits(20000);

        frmAcctMaint* w = open();
        QVERIFY(w);
        SpreadGrid* chart = grid(w, TabAccounts);
        // Four accounts give six rows: the four records, the new-entry row 5, and one more.
        QCOMPARE(chart->maxRows(), 6);
        QCOMPARE(chart->cellText(1, 2), u"1590"_s);
        QCOMPARE(chart->cellText(2, 2), u"Accum. Depr.--Equipment"_s);
        QCOMPARE(chart->cellText(3, 2), u"2"_s);
        QVERIFY(!chart->isColumnHidden(3));
        QCOMPARE(chart->cellText(3, 0), u"Dept."_s);
        // Column 1 of stored row 4 is drawn grey, while row 5, the new-entry row, keeps the
        // default colour; these are the keys that cannot be typed over.
        QCOMPARE(chart->foreColor(1, 4), QColor(192, 192, 192));
        QCOMPARE(chart->foreColor(1, 5), QColor());
        // Row 2 has the light yellow band, and row 3 keeps the default background.
        QCOMPARE(chart->backColor(2, 2), QColor(255, 255, 128));
        QCOMPARE(chart->backColor(2, 3), QColor());

        SpreadGrid* people = grid(w, TabEmployees);
        // One employee gives three rows, the same two-more-than-the-count rule as the chart.
        QCOMPARE(people->maxRows(), 3);
        // Column 9 is blank for this employee, and column 10 shows the rate of 1250 cents as
        // 12.50.
        QCOMPARE(people->cellText(9, 1), QString());
        QCOMPARE(people->cellText(10, 1), u"12.50"_s);
        // The stored employee's column 13 list holds index 1, while the new-entry row's list holds
        // 0.
        QCOMPARE(people->listIndex(13, 1), 1);
        QCOMPARE(people->listIndex(13, 2), 0);
        // Columns 11 and 12 are hidden on the employee grid.
        QVERIFY(people->isColumnHidden(11));
        QVERIFY(people->isColumnHidden(12));
        QCOMPARE(people->cellText(5, 0), u"Social\nSec. No."_s);

        SpreadGrid* assets = grid(w, TabFixedAssets);
        // The asset's Method 3 shows as list index 3 in column 9; the new-entry row has no
        // selection (-1).
        QCOMPARE(assets->listIndex(9, 1), 3);
        QCOMPARE(assets->listIndex(9, 2), -1);
        // A cost of 20000 units is shown with two decimals.
        QCOMPARE(assets->cellText(5, 1), u"20000.00"_s);
    }

    void accountsAreAddedChangedAndDeleted()
    {
        allFeatures();
        frmAcctMaint* w = open();
        QVERIFY(w);
        showPage(w, TabAccounts);
        SpreadGrid* g = grid(w, TabAccounts);
        QCOMPARE(w->page(0)->ui().cmdOk->text(), u"&Add Account"_s);

        // Row 5 is the new-entry row while four accounts are on file; the number goes in column 1
        // and the title in column 2.
        typeRow(g, 5, { u"3100"_s, u"Capital"_s });
        QTest::mouseClick(w->page(0)->ui().cmdOk, Qt::LeftButton);
        // Accounts are kept in number order, so 3100 lands at index 3 between 1590 and 5100. The
        // grid grows to seven rows and the cursor moves to the new new-entry row 6.
        QCOMPARE(company().AccountCount(), 5);
        QCOMPARE(company().Accounts[3].Title.trimmed(), u"Capital"_s);
        QCOMPARE(g->maxRows(), 7);
        QCOMPARE(g->cellText(2, 3), u"Capital"_s);
        QCOMPARE(g->activeRow(), 6);

        // A refusal: its message, nothing stored, the cursor on the number.
        typeRow(g, 6, { u"1100"_s, u"Petty Cash"_s });
        // 1100 is already stored, so OK is refused with a warning. The count stays at five and the
        // cursor returns to column 1 of row 6.
        QTest::mouseClick(w->page(0)->ui().cmdOk, Qt::LeftButton);
        QCOMPARE(lastMessage(), u"Account number already exists."_s);
        QCOMPARE(messages().shown.last().icon, MsgIcon::Warning);
        QCOMPARE(company().AccountCount(), 5);
        QCOMPARE(g->activeColumn(), 1);
        QCOMPARE(g->activeRow(), 6);

        // A changed title: moving to another row asks and stores it.
        type(g, 2, 1, u"Cash on Hand"_s);
        // The reply is queued before Down, which leaves row 1 and raises the save question; Ok
        // stores the new title at index 1.
        messages().answers.enqueue(MsgAnswer::Ok);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(lastMessage(), u"Account modified.  Save change?"_s);
        QCOMPARE(company().Accounts[1].Title.trimmed(), u"Cash on Hand"_s);

        // The key of a stored account cannot be typed over.
        type(g, 1, 2, u"9"_s);
        // Typing 9 over row 2's number leaves 1590, because the keys of stored accounts take no
        // typing.
        QCOMPARE(g->cellText(1, 2), u"1590"_s);

        // Row 3 holds Capital after the number sort, and the queued Ok answers the delete
        // question.
        g->setActiveCell(1, 3);
        messages().answers.enqueue(MsgAnswer::Ok);
        QTest::mouseClick(w->page(0)->ui().cmdDelete, Qt::LeftButton);
        QCOMPARE(lastMessage(), u"Delete Capital?"_s);
        QCOMPARE(company().AccountCount(), 4);
        // Back to four accounts: six rows again, with the cursor on row 5, the new-entry row.
        QCOMPARE(g->maxRows(), 6);
        QCOMPARE(g->activeRow(), 5);
    }

    // Add Account clicked leaves the keys in the chart grid, as Enter does:
    // the next account typed lands in its new-entry row.
    void addAccountByMouseGivesTheGridTheKeys()
    {
        allFeatures();
        frmAcctMaint* w = open();
        QVERIFY(w);
        showPage(w, TabAccounts);
        SpreadGrid* g = grid(w, TabAccounts);
        // True when focus is the grid itself or any child of it, such as its cell editor.
        const auto keysInGrid = [g] {
            QWidget* focus = QApplication::focusWidget();
            return focus && (focus == g || g->isAncestorOf(focus));
        };
        typeRow(g, 5, { u"3100"_s, u"Capital"_s });
        QTest::mouseClick(w->page(0)->ui().cmdOk, Qt::LeftButton);
        QCOMPARE(company().AccountCount(), 5);
        QVERIFY(keysInGrid());
        QCOMPARE(g->activeRow(), 6);
        // Keys go to whatever widget has focus, which proves the click handed focus back to the
        // grid. Tab moves from the number to the title of new-entry row 6.
        QTest::keyClicks(QApplication::focusWidget(), u"3200"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), u"Drawing"_s);
        QCOMPARE(g->cellText(1, 6), u"3200"_s);
        QTest::mouseClick(w->page(0)->ui().cmdOk, Qt::LeftButton);
        // 3200 sorts after 3100, so it is stored at index 4, with six accounts in all.
        QCOMPARE(company().AccountCount(), 6);
        QCOMPARE(company().Accounts[4].Title.trimmed(), u"Drawing"_s);

        // A refused account gives the grid the keys as well.
        typeRow(g, 7, { u"1100"_s, u"Petty Cash"_s });
        QTest::mouseClick(w->page(0)->ui().cmdOk, Qt::LeftButton);
        QCOMPARE(lastMessage(), u"Account number already exists."_s);
        QVERIFY(keysInGrid());
        QCOMPARE(g->activeColumn(), 1);
    }

    // A grid typed by Tab: Tab out of the new-entry row's last cell shown
    // (the chart's title, or its department where departments are in use;
    // the vendor's or customer's name) records the row as Enter does, a name
    // on file refused in its words, and goes on to the next new-entry row;
    // with a cell it needs still empty the row stays, its cell selected, and
    // nothing is said. A page that asks "Record changes?" as a row is left
    // asks it as Tab leaves its new-entry row.
    void tabOutOfANewEntryRowRecordsIt_data()
    {
        // The columns are: the page, the department count, the key sequence, the records on file
        // afterwards, the messages expected, and where the cursor ends, written as
        // "column,row,editor text".
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("departments");
        QTest::addColumn<QStringList>("keys"); // "\t" stands for Tab, "\n" for Enter
        QTest::addColumn<QStringList>("onFile"); // the page's records, cell by cell
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QString>("left"); // the cell and text the cursor stays on
        const QString tab = u"\t"_s;
        const QString enter = u"\n"_s;
        // With one department the department column is hidden, so Tab out of the title records the
        // row. Two accounts on an empty chart leave the cursor on row 3's empty number cell.
        QTest::newRow("chart, two accounts by Tab, Enter")
            << int(TabAccounts) << 1
            << QStringList { u"1110"_s, tab, u"Cash"_s, tab, u"1120"_s, tab, u"Accounts Receivable"_s, enter }
            << QStringList { u"1110 Cash "_s, u"1120 Accounts Receivable "_s } << QStringList() << u"1,3,"_s;
        // With two departments the department cell is the row's last. The second account leaves it
        // empty, with Tab into it and Tab out, and is still stored, with a blank department.
        QTest::newRow("chart, two accounts by Tab, departments in use")
            << int(TabAccounts) << 2
            << QStringList { u"1110"_s, tab, u"Cash"_s, tab, u"1"_s, tab, u"1120"_s, tab, u"Accounts Receivable"_s, tab,
                   tab }
            << QStringList { u"1110 Cash 1"_s, u"1120 Accounts Receivable "_s } << QStringList() << u"1,3,"_s;
        // The title is empty, so nothing is recorded and no message is shown; the cursor stays on
        // column 2 of row 1.
        QTest::newRow("chart, the title empty") << int(TabAccounts) << 1 << QStringList { u"1130"_s, tab, tab }
                                                << QStringList() << QStringList() << u"2,1,"_s;
        // The number is empty, so nothing is recorded. The test expects the cursor on column 2,
        // with the typed title kept.
        QTest::newRow("chart, the number empty") << int(TabAccounts) << 1 << QStringList { tab, u"Petty Cash"_s, tab }
                                                 << QStringList() << QStringList() << u"2,1,Petty Cash"_s;

        // One vendor or customer on file, Dunes; the names sort around it.
        for (const int page : { int(TabVendors), int(TabCustomers) }) {
            const bool vendors = page == TabVendors;
            const char* name = vendors ? "vendors" : "customers";
            const QString dunes = vendors ? u"Dunes Supply"_s : u"Dunes Resort"_s;
            // Three names are chained by Tab and a final Enter. With Dunes on file the four sort
            // as Alpha, Beta, Dunes, Gamma, and the cursor ends on row 5.
            QTest::addRow("%s, name Tab name Tab name Enter", name)
                << page << 1 << QStringList { u"Alpha Co"_s, tab, u"Beta Co"_s, tab, u"Gamma Co"_s, enter }
                << QStringList { u"Alpha Co"_s, u"Beta Co"_s, dunes, u"Gamma Co"_s } << QStringList() << u"1,5,"_s;
            // The lowercase Dunes is refused as already on file, so the comparison ignores case.
            // The chain goes on and Beta is still added, leaving the cursor on row 4 with an empty
            // editor.
            QTest::addRow("%s, a name on file in the chain", name)
                << page << 1 << QStringList { u"Alpha Co"_s, tab, dunes.toLower(), tab, u"Beta Co"_s, enter }
                << QStringList { u"Alpha Co"_s, u"Beta Co"_s, dunes }
                << QStringList { vendors ? u"Vendor is already on file."_s : u"Customer is already on file."_s }
                << u"1,4,"_s;
            // When the refused name ends the chain, the cursor stays on row 3 with that name still
            // in the editor.
            QTest::addRow("%s, the name on file, Tab", name)
                << page << 1 << QStringList { u"Alpha Co"_s, tab, dunes, tab } << QStringList { u"Alpha Co"_s, dunes }
                << QStringList { vendors ? u"Vendor is already on file."_s : u"Customer is already on file."_s }
                << u"1,3,"_s + dunes;
            // An empty row within the chain is passed over silently, and both names are stored.
            QTest::addRow("%s, an empty row in the chain", name)
                << page << 1 << QStringList { u"Alpha Co"_s, tab, tab, u"Beta Co"_s, enter }
                << QStringList { u"Alpha Co"_s, u"Beta Co"_s, dunes } << QStringList() << u"1,4,"_s;
        }
        // The item's row filled and left by Tab is asked about, as every row left is.
        QTest::newRow("inventory, a filled row asks")
            << int(TabInventory) << 1
            << QStringList { u"B20"_s, tab, u"Sprocket"_s, tab, u"ea"_s, tab, u"10"_s, tab, u"1.25"_s, tab }
            << QStringList { u"B20 Sprocket"_s } << QStringList { u"Record changes?"_s } << u"1,2,"_s;
    }
    void tabOutOfANewEntryRowRecordsIt()
    {
        QFETCH(int, tab);
        QFETCH(int, departments);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, onFile);
        QFETCH(QStringList, said);
        QFETCH(QString, left);
        // Department count and inventory come from the data row. One vendor and one customer are
        // always on file, so those pages' new-entry row is 2.
        company().Setup.DepartmentCount = departments;
        company().Setup.FeatureInventory = 1;
        company().Vendors.append()->Name = u"Dunes Supply"_s;
        company().Customers.append()->Name = u"Dunes Resort"_s;
        frmAcctMaint* w = open();
        QVERIFY(w);
        showPage(w, tab);
        SpreadGrid* g = grid(w, tab);
        if (tab == TabAccounts)
            QCOMPARE(g->isColumnHidden(3), departments < 2);
        const int newEntryRow = tab == TabVendors || tab == TabCustomers ? 2 : 1;
        g->setFocus();
        g->setActiveCell(1, newEntryRow);
        // Waits for the grid's editor to open, since the keys below go to whatever holds focus.
        QTRY_VERIFY(g->isEditing());
        // A single reply is queued. Only the inventory row's question consumes it; the other rows
        // expect no message at all.
        messages().answers.enqueue(MsgAnswer::Yes);
        // Replays the keys: Tab and Enter as key presses, anything else as typing into the widget
        // holding focus at that moment. That widget follows the grid's editor from cell to cell.
        for (const QString& k : keys) {
            if (k == u"\t"_s)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            else if (k == u"\n"_s)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                QTest::keyClicks(QApplication::focusWidget(), k);
        }
        // Writes each stored record the way the data rows do. An account's trimmed number, title
        // and department are joined by single spaces, so an empty department leaves a trailing
        // space.
        QStringList records;
        if (tab == TabAccounts) {
            for (const Account& a : company().Accounts)
                records << a.Number.trimmed() + u' ' + a.Title.trimmed() + u' ' + a.Department.trimmed();
        } else if (tab == TabVendors) {
            for (const Vendor& v : company().Vendors)
                records << v.Name.trimmed();
        } else if (tab == TabCustomers) {
            for (const Customer& c : company().Customers)
                records << c.Name.trimmed();
        } else {
            for (const InventoryItem& i : company().InventoryItems)
                records << i.StockNumber.trimmed() + u' ' + i.Description.trimmed();
        }
        QCOMPARE(records, onFile);
        QCOMPARE(messages().texts(), said);
        // Every "already on file" message must carry the warning icon.
        for (const fakes::ShownMessage& m : messages().shown) {
            if (m.text.endsWith(u"already on file."_s))
                QCOMPARE(m.icon, MsgIcon::Warning);
        }
        // The cursor on the row named, the keys in its cell being edited, its text selected.
        QVERIFY(g->isEditing());
        // The editor must be a line edit, hold focus, and have all its text selected, so the next
        // key replaces it.
        const auto* editor = qobject_cast<QLineEdit*>(g->editorWidget());
        QVERIFY(editor);
        QCOMPARE(QApplication::focusWidget(), editor);
        // For example, "1,3," means column 1, row 3, with an empty editor.
        QCOMPARE(u"%1,%2,%3"_s.arg(g->activeColumn()).arg(g->activeRow()).arg(editor->text()), left);
        QCOMPARE(editor->selectedText(), editor->text());
    }

    // Tab and Shift+Tab pass over the number of a stored account, which
    // takes no typing; the new-entry row's number takes it; an arrow still
    // reaches a stored one.
    void tabPassesTheKeysOfStoredRecords()
    {
        allFeatures();
        frmAcctMaint* w = open();
        QVERIFY(w);
        showPage(w, TabAccounts);
        SpreadGrid* g = grid(w, TabAccounts);
        // No department count is set, so column 3 is hidden and Tab from a title goes straight on
        // to the next row.
        QVERIFY(g->isColumnHidden(3));
        g->setFocus();
        g->setActiveCell(2, 1);
        const auto at = [g] { return u"%1,%2"_s.arg(g->activeColumn()).arg(g->activeRow()); };
        // From row 1's title, Tab skips row 2's stored number and lands on its title (2,2);
        // Shift+Tab comes back the same way.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(at(), u"2,2"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(at(), u"2,1"_s);
        // Row 4 is the last stored account. Tab from its title reaches the number of new-entry row
        // 5, which does take typing, and its editor opens.
        g->setActiveCell(2, 4);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(at(), u"1,5"_s);
        QVERIFY(g->isEditing());
        g->setActiveCell(2, 2);
        // An arrow key still reaches the stored number cell, and no message appears anywhere in
        // this test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(at(), u"1,2"_s);
        QCOMPARE(messages().texts(), QStringList());
    }

    void chartDepartmentAboveTheCompanysIsRefusedInTheGrid()
    {
        addAccount(u"1100"_s, u"Cash"_s);
        addAccount(u"1200"_s, u"Supplies"_s);
        company().Setup.DepartmentCount = 2;
        frmAcctMaint* w = open();
        QVERIFY(w);
        showPage(w, TabAccounts);
        SpreadGrid* g = grid(w, TabAccounts);
        // Department 3 is typed into row 1 while the company has two departments. Leaving by Down
        // is refused: the cursor stays on 3,1 and account 1's department remains empty.
        type(g, 3, 1, u"3"_s);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(messages().texts(), QStringList { u"The department number cannot be larger than  2"_s });
        QCOMPARE(g->activeRow(), 1);
        QCOMPARE(g->activeColumn(), 3);
        QCOMPARE(company().Accounts[1].Department.trimmed(), QString());
    }

    // What the student types is what is stored: on an empty chart, whose
    // cells carry no limits of their own, and in the number columns.
    void cellsTakeNoMoreThanTheirFieldsHold()
    {
        company().Setup.DepartmentCount = 2;
        company().Setup.FeaturePayroll = 1;
        frmAcctMaint* w = open();
        QVERIFY(w);
        showPage(w, TabAccounts);
        SpreadGrid* g = grid(w, TabAccounts);
        const QString title = u"Accumulated Depreciation--Office Equipment"_s;
        // Typed into new-entry row 1 of an empty chart: an eight-digit number, a title longer than
        // 25 characters, and a two-digit department. Moving to row 2 ends the edit.
        typeRow(g, 1, { u"15100099"_s, title, u"12"_s });
        g->setActiveCell(1, 2);
        // Only the first 6 digits, 25 title characters and 1 department digit are kept, and the
        // dropped keys cause no beep.
        QCOMPARE(g->cellText(1, 1), u"151000"_s);
        QCOMPARE(g->cellText(2, 1), title.left(25));
        QCOMPARE(g->cellText(3, 1), u"1"_s);
        QCOMPARE(m_services->beep.count, 0);
        QTest::mouseClick(w->page(0)->ui().cmdOk, Qt::LeftButton);
        QCOMPARE(company().AccountCount(), 1);
        // OK stores exactly what the cells show.
        QCOMPARE(company().Accounts[1].Number.trimmed(), u"151000"_s);
        QCOMPARE(company().Accounts[1].Title.str(), title.left(25));
        QCOMPARE(company().Accounts[1].Department.trimmed(), u"1"_s);

        showPage(w, TabEmployees);
        SpreadGrid* e = grid(w, TabEmployees);
        type(e, 1, 1, u"12345"_s);
        e->setActiveCell(2, 1);
        // The employee number cell keeps only 3 characters of 12345.
        QCOMPARE(e->cellText(1, 1), u"123"_s);
    }

    void partiesAreAddedRenamedAndDeleted()
    {
        Customer& c = *company().Customers.append();
        c.Name = u"Baker"_s;
        frmAcctMaint* w = open();
        QVERIFY(w);
        // Runs the same steps on vendors, with none on file, then customers, with Baker on file.
        // Here count is the number already on file, so count + 1 is the new-entry row.
        for (int tab : { TabVendors, TabCustomers }) {
            const corvana::testing::CaseTrace traced(QString::number(tab));
            showPage(w, tab);
            SpreadGrid* g = grid(w, tab);
            const int count = tab == TabVendors ? 0 : 1;
            // Zeta is added first and Acme on the next new-entry row. Sorting puts Acme on row 1
            // and Zeta last, at count + 2.
            type(g, 1, count + 1, u"Zeta Supply"_s);
            QTest::mouseClick(w->page(tab)->ui().cmdOk, Qt::LeftButton);
            type(g, 1, count + 2, u"Acme"_s);
            QTest::mouseClick(w->page(tab)->ui().cmdOk, Qt::LeftButton);
            QCOMPARE(g->cellText(1, 1), u"Acme"_s);
            QCOMPARE(g->cellText(1, count + 2), u"Zeta Supply"_s);

            // Renamed in place: the question, then sorted again.
            type(g, 1, count + 2, u"Able"_s);
            messages().answers.enqueue(MsgAnswer::Ok);
            QTest::keyClick(g, Qt::Key_Down);
            QCOMPARE(lastMessage(),
                tab == TabVendors ? u"Vendor Name modified.  Save change?"_s
                                  : u"Customer Name modified.  Save change?"_s);
            QCOMPARE(g->cellText(1, 1), u"Able"_s);

            // Another party's name is refused.
            type(g, 1, 1, u"acme"_s);
            QTest::mouseClick(w->page(tab)->ui().cmdOk, Qt::LeftButton);
            QCOMPARE(
                lastMessage(), tab == TabVendors ? u"Vendor is already on file."_s : u"Customer is already on file."_s);

            // Deleting row 1 removes Able, leaving Acme among the vendors and Acme then Baker
            // among the customers.
            g->setActiveCell(1, 1);
            messages().answers.enqueue(MsgAnswer::Ok);
            QTest::mouseClick(w->page(tab)->ui().cmdDelete, Qt::LeftButton);
            QCOMPARE(lastMessage(), u"Delete Able?"_s);
        }
        QCOMPARE(company().VendorCount(), 1);
        QCOMPARE(company().Vendors[1].Name.trimmed(), u"Acme"_s);
        QCOMPARE(company().CustomerCount(), 2);
        QCOMPARE(company().Customers[1].Name.trimmed(), u"Acme"_s);
        QCOMPARE(company().Customers[2].Name.trimmed(), u"Baker"_s);
    }

    void assetsAreAddedChangedAndDeleted()
    {
        allFeatures();
        frmAcctMaint* w = open();
        QVERIFY(w);
        showPage(w, TabFixedAssets);
        SpreadGrid* g = grid(w, TabFixedAssets);
        // Columns 1 to 8 take the number, name, date acquired, useful life 5, cost 20000, 2000 in
        // column 6, and accounts 1590 and 6100. Column 9's method list is set to index 0 directly.
        typeRow(
            g, 1, { u"10"_s, u"Delivery Truck"_s, u"01/05/07"_s, u"5"_s, u"20000"_s, u"2000"_s, u"1590"_s, u"6100"_s });
        g->setListIndex(9, 1, 0);
        QTest::mouseClick(w->page(3)->ui().cmdOk, Qt::LeftButton);
        // No message means the row was accepted; it is stored with method 0 and a cost of 20000
        // units, shown again with two decimals.
        QCOMPARE(messages().texts(), QStringList());
        QCOMPARE(company().FixedAssetCount(), 1);
        const FixedAsset& a = company().FixedAssets[1];
        QCOMPARE(a.Name.trimmed(), u"Delivery Truck"_s);
        QCOMPARE(a.DateAcquired.trimmed(), u"01/05/07"_s);
        QCOMPARE(a.OriginalCost, Money::fromUnits(20000));
        QCOMPARE(a.Method, 0);
        QCOMPARE(g->cellText(5, 1), u"20000.00"_s);

        // The date cell of a new asset is offered the latest date on file.
        type(g, 2, 2, u"Desk"_s);
        // Right moves from the new row's name into the date cell. That cell is filled with
        // 01/05/07, the only date on file, and the calendar button appears.
        QTest::keyClick(g, Qt::Key_Right);
        QCOMPARE(g->cellText(3, 2), u"01/05/07"_s);
        QVERIFY(w->page(TabFixedAssets)->ui().cmdCalendar->isVisible());

        // A changed row left for another asks "Record changes?"; No puts the stored values back.
        type(g, 4, 1, u"8"_s);
        // No reply is queued before this question, and the test expects the No outcome: the cell
        // goes back to the stored life of 5.
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(lastMessage(), u"Record changes?"_s);
        QCOMPARE(g->cellText(4, 1), u"5"_s);

        // Typed again and recorded with OK this time, so a life of 8 is stored.
        type(g, 4, 1, u"8"_s);
        QTest::mouseClick(w->page(3)->ui().cmdOk, Qt::LeftButton);
        QCOMPARE(company().FixedAssets[1].UsefulLife, 8);

        g->setActiveCell(1, 1);
        messages().answers.enqueue(MsgAnswer::Ok);
        // The delete handler is called directly with the page index instead of clicking the
        // button.
        w->cmdDelete_Click(TabFixedAssets);
        QCOMPARE(lastMessage(), u"Delete Delivery Truck?"_s);
        QCOMPARE(company().FixedAssetCount(), 0);
    }

    // Fixed Assets' calendar and Chart of Accounts buttons, the keys on
    // them over a row being keyed: Enter presses the button, not Add Asset.
    // The calendar drops down under the date cell; the chart's list opens
    // and its line goes into the account cell. Nothing is recorded.
    void enterPressesTheCalendarAndChartButtons_data()
    {
        QTest::addColumn<bool>("calendar");
        QTest::newRow("calendar") << true;
        QTest::newRow("chart") << false;
    }
    void enterPressesTheCalendarAndChartButtons()
    {
        QFETCH(bool, calendar);
        allFeatures();
        frmAcctMaint* w = open();
        QVERIFY(w);
        showPage(w, TabFixedAssets);
        SpreadGrid* g = grid(w, TabFixedAssets);
        // The name is typed first, so a row is being keyed when the button is used.
        type(g, 2, 1, u"Desk"_s);
        // Column 3 is the date cell and column 7 the first account cell; the move must be
        // accepted.
        QVERIFY(g->moveAsUser(calendar ? 3 : 7, 1));
        const MaintenancePage::Controls& ui = w->page(TabFixedAssets)->ui();
        QAbstractButton* button = calendar ? static_cast<QAbstractButton*>(ui.cmdCalendar) : ui.cmdList;
        QVERIFY(button->isVisible());
        QVERIFY(button->isEnabled());
        // Focus is given as Tab would give it, and events are processed so the change settles
        // before the check.
        button->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QVERIFY(button->hasFocus());
        // Set up before Enter. The chart case then expects 1100, the lowest-numbered account from
        // allFeatures, in column 7.
        if (!calendar)
            pickAccountLater(0);
        QTest::keyClick(button, Qt::Key_Return);
        QApplication::processEvents();
        // Enter on the button records nothing: no message, no asset, and the typed name left
        // intact.
        QCOMPARE(m_services->messages.texts(), QStringList());
        QCOMPARE(company().FixedAssetCount(), 0);
        QCOMPARE(g->cellText(2, 1), u"Desk"_s);
        if (calendar) {
            QWidget* popup = QApplication::activePopupWidget();
            QVERIFY(popup);
            // Escape closes the calendar popup, and the cursor stays on the date column.
            QTest::keyClick(popup, Qt::Key_Escape);
            QApplication::processEvents();
            QCOMPARE(g->activeColumn(), 3);
        } else {
            QCOMPARE(g->cellText(7, 1), u"1100"_s);
        }
    }

    void employeesAreAddedChangedAndDeleted()
    {
        allFeatures();
        frmAcctMaint* w = open();
        QVERIFY(w);
        showPage(w, TabEmployees);
        SpreadGrid* g = grid(w, TabEmployees);
        // Cleared so the check below proves that adding an employee sets it.
        m_state->run.EmployeesChanged = 0;
        // Ten columns: number, name, two address lines, the nine SSN digits, marital status 1, 26
        // pay periods, account 5100, column 9 skipped by the null, and a rate of 12.5.
        typeRow(g, 1,
            { u"7"_s, u"Ann Lee"_s, u"1 Main St."_s, u"Dayton, OH 45402"_s, u"123456789"_s, u"1"_s, u"26"_s, u"5100"_s,
                QString(), u"12.5"_s });
        QTest::mouseClick(w->page(4)->ui().cmdOk, Qt::LeftButton);
        QCOMPARE(messages().texts(), QStringList());
        QCOMPARE(company().EmployeeCount(), 1);
        const Employee& e = company().Employees[1];
        // The nine digits are stored with dashes, and 12.5 becomes 1250 cents.
        QCOMPARE(e.SocialSecurityNumber.str(), u"123-45-6789"_s);
        QCOMPARE(e.HourlyRate, Money::fromCents(1250));
        QCOMPARE(e.MaritalStatus, 1);
        QCOMPARE(m_state->run.EmployeesChanged, Yes);

        // The number of a stored employee, however written, is refused on the new-entry row.
        type(g, 1, 2, u"007"_s);
        // "007" on new-entry row 2 is refused as soon as Right leaves the cell, since it matches
        // the stored 7. The message repeats the typed text and the cell is cleared.
        QTest::keyClick(g, Qt::Key_Right);
        QCOMPARE(lastMessage(), u"Employee 007 is already on file."_s);
        QCOMPARE(g->cellText(1, 2), QString());

        type(g, 2, 1, u"Ann Lee-Hart"_s);
        // Renamed in place and recorded by OK.
        QTest::mouseClick(w->page(4)->ui().cmdOk, Qt::LeftButton);
        QCOMPARE(company().Employees[1].Name.trimmed(), u"Ann Lee-Hart"_s);

        g->setActiveCell(1, 1);
        messages().answers.enqueue(MsgAnswer::Ok);
        w->cmdDelete_Click(TabEmployees);
        QCOMPARE(lastMessage(), u"Delete Ann Lee-Hart?"_s);
        QCOMPARE(company().EmployeeCount(), 0);
    }

    void inventoryItemsAreAddedChangedAndDeleted()
    {
        allFeatures();
        frmAcctMaint* w = open();
        QVERIFY(w);
        showPage(w, TabInventory);
        SpreadGrid* g = grid(w, TabInventory);
        // Stock number, description, unit, reorder point 20 and price 4.95, which is stored as 495
        // cents.
        typeRow(g, 1, { u"A10"_s, u"Widget"_s, u"ea"_s, u"20"_s, u"4.95"_s });
        QTest::mouseClick(w->page(5)->ui().cmdOk, Qt::LeftButton);
        QCOMPARE(messages().texts(), QStringList());
        QCOMPARE(company().InventoryItemCount(), 1);
        QCOMPARE(company().InventoryItems[1].RetailPrice, Money::fromCents(495));

        // "a10" is refused when the cell is left, matching A10 without regard to case; the message
        // keeps the case as typed.
        type(g, 1, 2, u"a10"_s);
        QTest::keyClick(g, Qt::Key_Right);
        QCOMPARE(lastMessage(), u"Inventory item a10 is already on file."_s);

        type(g, 2, 1, u"Gadget"_s);
        QTest::mouseClick(w->page(5)->ui().cmdOk, Qt::LeftButton);
        QCOMPARE(company().InventoryItems[1].Description.trimmed(), u"Gadget"_s);

        // Yes to "Record changes?" records the row left.
        type(g, 4, 1, u"35"_s);
        // Yes is queued, so the question raised on leaving row 1 stores the reorder point of 35
        // from column 4.
        messages().answers.enqueue(MsgAnswer::Yes);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(lastMessage(), u"Record changes?"_s);
        QCOMPARE(company().InventoryItems[1].ReorderPoint, 35);

        g->setActiveCell(1, 1);
        messages().answers.enqueue(MsgAnswer::Ok);
        w->cmdDelete_Click(TabInventory);
        QCOMPARE(lastMessage(), u"Delete A10?"_s);
        QCOMPARE(company().InventoryItemCount(), 0);
    }

    // Maintain Accounts, by its menu item or its key, opens every page on its
    // new-entry row, nothing of a stored record selected, so that a name typed
    // there adds a record and renames none.
    void theCommandOpensEveryPageOnItsNewEntryRow_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("byKey");
        // Two rows for each page from accounts to inventory: once by the menu and once by Ctrl+A.
        for (int tab = TabAccounts; tab <= TabInventory; ++tab) {
            QTest::addRow("page %d, menu", tab) << tab << false;
            QTest::addRow("page %d, Ctrl+A", tab) << tab << true;
        }
    }
    void theCommandOpensEveryPageOnItsNewEntryRow()
    {
        QFETCH(int, tab);
        QFETCH(bool, byKey);
        // Each page has at least one record, and row is the page's record count plus one; for
        // accounts, the four from allFeatures make row 5.
        allFeatures();
        company().Vendors.append()->Name = u"Northwind Supply"_s;
        company().Customers.append()->Name = u"Baker"_s;
        FixedAsset& a = *company().FixedAssets.append();
        a.Number = u"1"_s;
        a.Name = u"Truck"_s;
        Employee& e = *company().Employees.append();
        e.Number = u"7"_s;
        e.Name = u"Ann Lee"_s;
        e.PayPeriods = 26;
        InventoryItem& i = *company().InventoryItems.append();
        i.StockNumber = u"100"_s;
        i.Description = u"Lantern"_s;
        company().MaintenanceTab = tab;
        const int row = maintenanceRecordCount(company(), tab) + 1;

        frmAcctMaint* w = open();
        QVERIFY(w);
        // Closed and opened again, as a student comes back to add a record.
        QTest::mouseClick(w->page(tab)->ui().cmdCancel, Qt::LeftButton);
        // Waits until the registry no longer holds the window, so reopening does not find the old
        // one.
        QTRY_VERIFY(!m_form->registry().isLoaded(u"frmAcctMaint"_s));
        if (byKey) {
            m_form->setControlEnabled(u"itmAccounts"_s, true);
            // Ctrl+A is sent to the main form, with the Accounts item enabled first, as open()
            // does.
            QTest::keySequence(m_form.get(), QKeySequence(u"Ctrl+A"_s));
            w = qobject_cast<frmAcctMaint*>(m_form->registry().find(u"frmAcctMaint"_s));
        } else {
            w = open();
        }
        QVERIFY(w);
        SpreadGrid* g = grid(w, tab);
        // The remembered page opens on column 1 of its new-entry row, with the editor open, empty,
        // and nothing selected.
        QCOMPARE(w->ui().tabAccounts->activeTab(), tab);
        QCOMPARE(g->activeColumn(), 1);
        QCOMPARE(g->activeRow(), row);
        QTRY_VERIFY(g->isEditing());
        auto* editor = qobject_cast<QLineEdit*>(g->editorWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QString());
        QVERIFY(!editor->hasSelectedText());

        // Only vendors and inventory go on to type a record.
        if (tab != TabVendors && tab != TabInventory)
            return;
        // What is typed there is a new record; the first stays as it was.
        QTest::keyClicks(editor, tab == TabVendors ? u"Zed Supply"_s : u"300"_s);
        if (tab == TabInventory) {
            // Tab moves on to the description, and QTRY waits for the next editor before typing
            // into it.
            QTest::keyClick(g->editorWidget(), Qt::Key_Tab);
            QTRY_VERIFY(g->editorWidget());
            QTest::keyClicks(g->editorWidget(), u"Rope"_s);
            // The nulls skip columns 1 and 2, already typed; unit, reorder point and price fill
            // columns 3 to 5.
            typeRow(g, row, { QString(), QString(), u"ea"_s, u"5"_s, u"12.50"_s });
        }
        QTest::mouseClick(w->page(tab)->ui().cmdOk, Qt::LeftButton);
        QCOMPARE(messages().texts(), QStringList());
        if (tab == TabVendors) {
            // The existing record keeps index 1, and the new one sorts after it.
            QCOMPARE(company().VendorCount(), 2);
            QCOMPARE(company().Vendors[1].Name.trimmed(), u"Northwind Supply"_s);
            QCOMPARE(company().Vendors[2].Name.trimmed(), u"Zed Supply"_s);
        } else {
            QCOMPARE(company().InventoryItemCount(), 2);
            QCOMPARE(company().InventoryItems[1].Description.trimmed(), u"Lantern"_s);
            QCOMPARE(company().InventoryItems[2].StockNumber.trimmed(), u"300"_s);
            QCOMPARE(company().InventoryItems[2].Description.trimmed(), u"Rope"_s);
        }
    }

    void sampleChartLineGoesToTheNewEntryRow()
    {
        // Sample charts are read from the program folder, here for a service business.
        m_state->run.ProgramFolder = QStringLiteral(CORVANA_ASSETS_DIR);
        company().Setup.BusinessTypeCode = Service;
        frmAcctMaint* w = open();
        QVERIFY(w);
        showPage(w, TabAccounts);
        // The pick frame stays hidden until Pick is clicked.
        QVERIFY(!w->page(TabAccounts)->ui().frPicklist->isVisible());
        QTest::mouseClick(w->page(TabAccounts)->ui().cmdPick, Qt::LeftButton);
        QVERIFY(w->page(TabAccounts)->ui().frPicklist->isVisible());
        QListWidget* list = w->page(TabAccounts)->ui().lstPickList;
        QVERIFY(list->count() > 10);
        // The first line is drawn chosen, and Enter takes it at once.
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem*> { list->item(0) });
        const QString line = list->item(0)->text();
        QTest::keyClick(list, Qt::Key_Return);
        SpreadGrid* g = grid(w, TabAccounts);
        // The chosen line is split at fixed positions: its first four characters become the number
        // and everything from the sixth on becomes the title, so "1110 Cash" gives 1110 and Cash.
        QCOMPARE(g->cellText(1, 1), line.left(4));
        QCOMPARE(g->cellText(2, 1), line.mid(5));
        // Choosing a line only fills the row; nothing is stored until OK.
        QCOMPARE(company().AccountCount(), 0);
        QTest::mouseClick(w->page(0)->ui().cmdOk, Qt::LeftButton);
        QCOMPARE(company().AccountCount(), 1);
        QCOMPARE(company().Accounts[1].Number.trimmed(), line.left(4));

        // No file for the business type: a warning and an empty list, the window still usable.
        m_state->run.ProgramFolder = QStringLiteral("/nonexistent-folder");
        QTest::mouseClick(w->page(TabAccounts)->ui().cmdPick, Qt::LeftButton);
        QCOMPARE(list->count(), 0);
        QCOMPARE(messages().shown.last().icon, MsgIcon::Warning);
        // Close hides the pick frame again.
        QTest::mouseClick(w->page(TabAccounts)->ui().cmdPickClose, Qt::LeftButton);
        QVERIFY(!w->page(TabAccounts)->ui().frPicklist->isVisible());

        // A damaged chart (an item past the item reader's bound): its message,
        // an empty list, and the window goes on.
        QTemporaryDir folder;
        // The expected message shows that a merchandising business reads samplcoa.2qz from the
        // program folder.
        QFile chart(QDir(folder.path()).filePath(u"samplcoa.2qz"_s));
        QVERIFY(chart.open(QIODevice::WriteOnly));
        // Two quoted lines ending in CRLF; the second carries 300 repeated letters.
        chart.write("\"1110 Cash\"\r\n\"1120 " + QByteArray(300, 'L') + "\"\r\n");
        chart.close();
        m_state->run.ProgramFolder = folder.path();
        company().Setup.BusinessTypeCode = Merchandising;
        // Cleared so that the messages checked are the ones from this read only.
        messages().shown.clear();
        QTest::mouseClick(w->page(TabAccounts)->ui().cmdPick, Qt::LeftButton);
        QCOMPARE(lastMessage(), u"The sample chart of accounts \"samplcoa.2qz\" could not be read."_s);
        QCOMPARE(list->count(), 0);
        // The window stays registered after the failed read.
        QVERIFY(m_form->registry().find(u"frmAcctMaint"_s) == w);
        // One account is now stored, so row 2 is the new-entry row, and it still takes typing.
        type(g, 1, 2, u"1120"_s);
        QCOMPARE(g->cellText(1, 2), u"1120"_s);
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test function. The moc
// include supplies the Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(TestMaintenanceWindow)
#include "test_maintenance_window.moc"
