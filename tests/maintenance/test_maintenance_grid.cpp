// The Account Maintenance grids driven by keys as the user types: keys of
// stored records locked, edits on the spare row moved to the new-entry row,
// keys already on file refused, "Record changes?" as a changed row is left,
// names stored from the grid, the cursor after a deletion, and the question
// of a changed or newly keyed row before the window closes, by its own keys
// and buttons or as the main window drops or saves the company.
#include "data/AppState.h"
#include "data/JournalStore.h"
#include "data/Lookups.h"
#include "maintenance/GridEditing.h"
#include "maintenance/MaintenancePage.h"
#include "maintenance/frmAcctMaint.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "shell/MainForm.h"
#include "shell/WindowRegistry.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/MainWindowHarness.h"
#include "tests/support/ReportTesting.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <array>

using namespace corvana;
using namespace Qt::StringLiterals;

class TestMaintenanceGrid : public QObject, corvana::testing::MainWindowHarness
{
    Q_OBJECT

private:
    CompanyData& company() { return m_state->company; }
    RunState& run() { return m_state->run; }
    fakes::ScriptedMessages& messages() { return m_services->messages; }
    QStringList shown() const { return m_services->messages.texts(); }

    void addAccount(const QString& number, const QString& title)
    {
        Account& a = *company().Accounts.append();
        a.Number = number;
        a.Title = title;
    }

    // A company with every page, and one record on each of them.
    void oneOfEach()
    {
        addAccount(u"1100"_s, u"Cash"_s);
        addAccount(u"1590"_s, u"Accum. Depr.--Equipment"_s);
        addAccount(u"5100"_s, u"Salaries Expense"_s);
        addAccount(u"6100"_s, u"Depr. Expense--Equipment"_s);
        company().Vendors.append()->Name = u"Acme Supply"_s;
        company().Customers.append()->Name = u"Bell Stores"_s;
        addAssetEmployeeAndItem(u"1590"_s, u"6100"_s, u"5100"_s);
    }

    // Assets, payroll and stock turned on, and one record on each of those
    // pages, with the accounts they name.
    void addAssetEmployeeAndItem(const QString& accumulated, const QString& depreciation, const QString& salaries)
    {
        CompanySetup& s = company().Setup;
        s.FeatureFixedAssets = 1;
        s.FeaturePayroll = 1;
        s.FeatureInventory = 1;
        FixedAsset& a = *company().FixedAssets.append();
        a.Number = u"1"_s;
        a.Name = u"Truck"_s;
        a.DateAcquired = u"12/30/03"_s;
        a.UsefulLife = 5;
        a.OriginalCost = Money::fromUnits(20000);
        a.AccumDeprAccount = accumulated;
        a.DeprExpenseAccount = depreciation;
        Employee& e = *company().Employees.append();
        e.Number = u"7"_s;
        e.Name = u"Ann Lee"_s;
        e.SocialSecurityNumber = u"123-45-6789"_s;
        e.PayPeriods = 26;
        e.HourlyRate = Money::fromCents(1250);
        e.MaritalStatus = 1;
        e.AccountNumber = salaries;
        InventoryItem& item = *company().InventoryItems.append();
        item.StockNumber = u"A10"_s;
        item.Description = u"Widget"_s;
        item.Unit = u"ea"_s;
        item.ReorderPoint = 20;
        item.RetailPrice = Money::fromCents(495);
    }

    frmAcctMaint* open(int tab)
    {
        company().MaintenanceTab = tab;
        QAction* action = m_form->action(u"itmAccounts"_s);
        if (!action)
            return nullptr;
        m_form->setControlEnabled(u"itmAccounts"_s, true);
        action->trigger();
        auto* w = qobject_cast<frmAcctMaint*>(m_form->registry().find(u"frmAcctMaint"_s));
        if (w && w->ui().tabAccounts->activeTab() != tab)
            return nullptr;
        return w;
    }

    static SpreadGrid* grid(frmAcctMaint* w, int tab) { return w->page(tab)->ui().grid; }

    // The cursor put on a cell in edit mode, as a click does.
    static void goTo(SpreadGrid* g, int column, int row)
    {
        g->setFocus();
        g->setActiveCell(column, row);
        g->setEditMode(true);
    }

    static void type(SpreadGrid* g, int column, int row, const QString& text)
    {
        goTo(g, column, row);
        QTest::keyClicks(g, text);
    }

    // A row typed for the closing tests: the cells from `column` on, of a
    // stored row or (row 0) of the new-entry row, and the question it gets.
    struct Keyed {
        const char* name;
        int tab;
        int row;
        int column;
        QStringList cells;
        const char* question;
    };
    static inline const Keyed keyedRows[] = {
        { "new account", TabAccounts, 0, 1, { u"1999"_s, u"Suspense"_s }, "Record changes?" },
        { "new vendor", TabVendors, 0, 1, { u"Zenith Parts"_s }, "Record changes?" },
        { "new customer", TabCustomers, 0, 1, { u"Yarrow Inc"_s }, "Record changes?" },
        { "new item", TabInventory, 0, 1, { u"B20"_s, u"Sprocket"_s, u"ea"_s, u"10"_s, u"1.25"_s }, "Record changes?" },
        { "changed asset", TabFixedAssets, 1, 4, { u"8"_s }, "Record changes?" },
        { "changed department", TabAccounts, 2, 3, { u"2"_s }, "Account modified.  Save change?" },
    };

    // Types the cells, then puts the cursor on another cell of the row (a
    // party's grid: on the stored row), so that each typed cell has been
    // left as the user leaves it (the cell being edited as Escape is pressed
    // goes back to what it held).
    void keyRow(SpreadGrid* g, const Keyed& k, int row)
    {
        for (int i = 0; i < k.cells.size(); ++i)
            type(g, k.column + i, row, k.cells[i]);
        if (k.tab == TabVendors || k.tab == TabCustomers)
            goTo(g, 1, 1);
        else
            goTo(g, k.column + k.cells.size() - 1 == 1 ? 2 : 1, row);
    }

    // Whether a record of the tab holds the cells as typed.
    bool holds(const Keyed& k)
    {
        for (int record = 1; record <= maintenanceRecordCount(company(), k.tab); ++record) {
            const MaintenanceRow stored = rowOfRecord(company(), k.tab, record);
            bool all = true;
            for (int i = 0; i < k.cells.size(); ++i)
                all = all && stored.cell(k.column + i) == k.cells[i];
            if (all)
                return true;
        }
        return false;
    }

    // Closes the window as the user does: Escape (a second one when the
    // first only ended the cell's edit), Close, Close's access key, the close box.
    void closeBy(frmAcctMaint* w, int tab, int path)
    {
        SpreadGrid* g = grid(w, tab);
        const qsizetype asked = shown().size();
        switch (path) {
        case 0:
            for (int i = 0; i < 2 && m_form->registry().isLoaded(u"frmAcctMaint"_s) && shown().size() == asked; ++i)
                QTest::keyClick(g, Qt::Key_Escape);
            break;
        case 1:
            QTest::mouseClick(w->page(tab)->ui().cmdCancel, Qt::LeftButton);
            break;
        case 2:
            QTest::keyClick(g, Qt::Key_C, Qt::AltModifier);
            break;
        default:
            w->parentWidget()->close();
            break;
        }
    }

    // The sample merchandising company, with assets, payroll and stock
    // turned on and one record of each beside its chart and parties.
    void harborWithOneOfEach()
    {
        const std::unique_ptr<AppState> harbor
            = corvana::testing::companyFromFile(QStringLiteral(CORVANA_REPORT_FIXTURES "/harbor.qz4"));
        company() = harbor->company;
        QCOMPARE(FindAccount(company(), u"6150"_s), 27);
        addAssetEmployeeAndItem(u"1520"_s, u"6120"_s, u"6160"_s);
        // The employee has yearly pay.
        company().PayrollTransactions.append()->EmployeeNumber = u"07"_s;
    }

    // The grid row showing a record's key (or a party's name) in column 1.
    static int rowShowing(SpreadGrid* g, const QString& key)
    {
        for (int row = 1; row < g->maxRows(); ++row) {
            if (g->cellText(1, row) == key)
                return row;
        }
        return 0;
    }

    // The cursor back in a refused cell: in edit mode with the text it
    // kept, selected, and the keys in it.
    static void expectBackInRefusedCell(SpreadGrid* g, int column, int row, const QString& kept)
    {
        QCOMPARE(g->activeColumn(), column);
        QCOMPARE(g->activeRow(), row);
        QVERIFY(g->isEditing());
        auto* editor = qobject_cast<QLineEdit*>(g->editorWidget());
        QVERIFY(editor);
        QCOMPARE(QApplication::focusWidget(), editor);
        QCOMPARE(editor->text(), kept);
        QCOMPARE(editor->selectedText(), kept);
    }

private slots:
    void init()
    {
        installFakes();
        m_state = makeAppState();
        m_state->run.AppTitle = u"Corvana"_s;
        makeMainForm();
        QVERIFY(showMainForm());
        QVERIFY(dismissSplash());
    }

    void cleanup() { closeMainForm(); }

    void keysOfStoredRecordsCannotBeTypedOver_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("key");
        QTest::newRow("account") << int(TabAccounts) << u"1100"_s;
        QTest::newRow("asset") << int(TabFixedAssets) << u"1"_s;
        QTest::newRow("employee") << int(TabEmployees) << u"7"_s;
        QTest::newRow("item") << int(TabInventory) << u"A10"_s;
    }
    void keysOfStoredRecordsCannotBeTypedOver()
    {
        QFETCH(int, tab);
        QFETCH(QString, key);
        oneOfEach();
        frmAcctMaint* w = open(tab);
        QVERIFY(w);
        SpreadGrid* g = grid(w, tab);
        type(g, 1, 1, u"99"_s);
        QCOMPARE(g->cellText(1, 1), key);
        QTest::keyClick(g, Qt::Key_Right);
        QCOMPARE(shown(), QStringList());
    }

    void aStoredAccountNumberIsWrittenBackAsItsCellIsLeft()
    {
        oneOfEach();
        frmAcctMaint* w = open(TabAccounts);
        QVERIFY(w);
        SpreadGrid* g = grid(w, TabAccounts);
        g->setCellText(1, 2, u"9999"_s);
        goTo(g, 1, 2);
        QTest::keyClick(g, Qt::Key_Right);
        QCOMPARE(g->cellText(1, 2), u"1590"_s);
        QCOMPARE(company().Accounts[2].Number.trimmed(), u"1590"_s);
    }

    void accountPickButtonsFollowTheAccountColumns_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("from");
        // Keys pressed one after another and the button's state after each.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<bool>>("enabled");
        const int right = Qt::Key_Right;
        const int left = Qt::Key_Left;
        QTest::newRow("assets") << int(TabFixedAssets) << 5 << QList<int> { right, right, right, right, left, left }
                                << QList<bool> { false, true, true, false, true, true };
        QTest::newRow("employees") << int(TabEmployees) << 6 << QList<int> { right, right, right, left, left }
                                   << QList<bool> { false, true, false, true, false };
    }
    void accountPickButtonsFollowTheAccountColumns()
    {
        QFETCH(int, tab);
        QFETCH(int, from);
        QFETCH(QList<int>, keys);
        QFETCH(QList<bool>, enabled);
        oneOfEach();
        frmAcctMaint* w = open(tab);
        QVERIFY(w);
        QPushButton* pick
            = tab == TabFixedAssets ? w->page(TabFixedAssets)->ui().cmdList : w->page(TabEmployees)->ui().cmdPrCoa;
        SpreadGrid* g = grid(w, tab);
        goTo(g, from, 1);
        for (int i = 0; i < keys.size(); ++i) {
            QTest::keyClick(g, Qt::Key(keys[i]));
            QCOMPARE(pick->isEnabled(), enabled[i]);
        }
        if (tab == TabFixedAssets) {
            // Going from an account cell to the button keeps it enabled.
            pick->setFocus();
            QVERIFY(pick->isEnabled());
        } else {
            // An edit that starts in the account column enables it too.
            goTo(g, 2, 1);
            QTest::keyClick(g, Qt::Key_Right);
            QVERIFY(!pick->isEnabled());
            goTo(g, 8, 1);
            QVERIFY(pick->isEnabled());
        }
    }

    void theSocialSecurityCellGetsItsColourBack()
    {
        oneOfEach();
        frmAcctMaint* w = open(TabEmployees);
        QVERIFY(w);
        SpreadGrid* g = grid(w, TabEmployees);
        g->setBackColor(GridRange::cell(5, 1), Qt::cyan);
        goTo(g, 4, 1);
        QTest::keyClick(g, Qt::Key_Right);
        g->setBackColor(GridRange::cell(5, 1), Qt::red);
        QTest::keyClick(g, Qt::Key_Right);
        QCOMPARE(g->backColor(5, 1), QColor(Qt::cyan));
    }

    void editsOnTheSpareRowGoToTheNewEntryRow_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("startColumn");
        QTest::newRow("vendors") << int(TabVendors) << 1;
        QTest::newRow("customers") << int(TabCustomers) << 1;
        QTest::newRow("assets") << int(TabFixedAssets) << 2;
        QTest::newRow("employees") << int(TabEmployees) << 2;
        QTest::newRow("inventory") << int(TabInventory) << 2;
    }
    void editsOnTheSpareRowGoToTheNewEntryRow()
    {
        QFETCH(int, tab);
        QFETCH(int, startColumn);
        oneOfEach();
        frmAcctMaint* w = open(tab);
        QVERIFY(w);
        SpreadGrid* g = grid(w, tab);
        QCOMPARE(g->maxRows(), 3);
        // From the stored record down to the new-entry row, and down again to the spare row.
        goTo(g, startColumn, 1);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(g->activeRow(), 2);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(g->activeRow(), 2);
        QCOMPARE(g->activeColumn(), 1);
        QVERIFY(g->isEditing());
        QCOMPARE(w->page(tab)->ui().cmdOk->text(), maintenanceAddCaption(tab));
        QVERIFY(!w->page(tab)->ui().cmdDelete->isEnabled());

        // A click into the spare row lands there too.
        QTest::mouseClick(g->cellArea(), Qt::LeftButton, {}, g->cellRect(startColumn, 1).center());
        QCOMPARE(g->activeRow(), 1);
        QTest::mouseClick(g->cellArea(), Qt::LeftButton, {}, g->cellRect(startColumn, 3).center());
        QCOMPARE(g->activeRow(), 2);
        QCOMPARE(g->activeColumn(), 1);
        QVERIFY(g->isEditing());
        QCOMPARE(shown(), QStringList());
    }

    void chartRefusesEveryMoveToTheSpareRow()
    {
        oneOfEach();
        frmAcctMaint* w = open(TabAccounts);
        QVERIFY(w);
        SpreadGrid* g = grid(w, TabAccounts);
        goTo(g, 2, 5);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(g->activeRow(), 5);
        QCOMPARE(g->activeColumn(), 2);
        QTest::mouseClick(g->cellArea(), Qt::LeftButton, {}, g->cellRect(2, 6).center());
        QCOMPARE(g->activeRow(), 5);
        QCOMPARE(g->activeColumn(), 2);
        // The change caption and Delete follow the edited row.
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(g->activeRow(), 4);
        QCOMPARE(w->page(0)->ui().cmdOk->text(), u"Chan&ge"_s);
        QVERIFY(w->page(0)->ui().cmdDelete->isEnabled());
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(w->page(0)->ui().cmdOk->text(), u"&Add Account"_s);
        QVERIFY(!w->page(0)->ui().cmdDelete->isEnabled());
    }

    void captionsFollowTheRowTheCursorGoesTo_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("change");
        QTest::newRow("vendors") << int(TabVendors) << u"Change Vendor"_s;
        QTest::newRow("assets") << int(TabFixedAssets) << u"Change A&sset"_s;
        QTest::newRow("employees") << int(TabEmployees) << u"Change Emplo&yee"_s;
        QTest::newRow("inventory") << int(TabInventory) << u"Change Ite&m"_s;
    }
    void captionsFollowTheRowTheCursorGoesTo()
    {
        QFETCH(int, tab);
        QFETCH(QString, change);
        oneOfEach();
        frmAcctMaint* w = open(tab);
        QVERIFY(w);
        const auto t = static_cast<std::size_t>(tab);
        SpreadGrid* g = grid(w, tab);
        goTo(g, 1, 2);
        QVERIFY(!w->page(t)->ui().cmdDelete->isEnabled());
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(w->page(t)->ui().cmdOk->text(), change);
        QVERIFY(w->page(t)->ui().cmdDelete->isEnabled());
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(w->page(t)->ui().cmdOk->text(), maintenanceAddCaption(tab));
        QVERIFY(!w->page(t)->ui().cmdDelete->isEnabled());
    }

    void keysAlreadyOnFileAreRefusedOnTheNewEntryRow_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("keyed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("left");
        QTest::newRow("asset, its text kept")
            << int(TabFixedAssets) << u" 1"_s << u"Asset Number 1 is already on file."_s << u" 1"_s;
        QTest::newRow("employee by value")
            << int(TabEmployees) << u"007"_s << u"Employee 007 is already on file."_s << QString();
        QTest::newRow("stock number in any case")
            << int(TabInventory) << u"a10"_s << u"Inventory item a10 is already on file."_s << QString();
    }
    void keysAlreadyOnFileAreRefusedOnTheNewEntryRow()
    {
        QFETCH(int, tab);
        QFETCH(QString, keyed);
        QFETCH(QString, message);
        QFETCH(QString, left);
        oneOfEach();
        frmAcctMaint* w = open(tab);
        QVERIFY(w);
        SpreadGrid* g = grid(w, tab);
        type(g, 1, 2, keyed);
        QTest::keyClick(g, Qt::Key_Right);
        QCOMPARE(shown(), QStringList { message });
        QCOMPARE(messages().shown.last().icon, MsgIcon::Warning);
        QCOMPARE(g->cellText(1, 2), left);
        QCOMPARE(g->activeColumn(), 1);
        QCOMPARE(g->activeRow(), 2);
        QVERIFY(g->isEditing());
        if (tab != TabFixedAssets)
            QCOMPARE(w->windowState().ChangedRow, -1);
        // A new key goes on.
        QTest::keyClicks(g, u"2"_s);
        QTest::keyClick(g, Qt::Key_Right);
        QCOMPARE(shown().size(), 1);
        QCOMPARE(g->activeColumn(), 2);
    }

    void aChangedAssetRowLeftAsksRecordChanges()
    {
        oneOfEach();
        frmAcctMaint* w = open(TabFixedAssets);
        QVERIFY(w);
        SpreadGrid* g = grid(w, TabFixedAssets);

        // Moving within the row asks nothing; leaving it does. No puts the stored values back.
        type(g, 4, 1, u"8"_s);
        QTest::keyClick(g, Qt::Key_Left);
        QCOMPARE(shown(), QStringList());
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(shown(), QStringList { u"Record changes?"_s });
        QCOMPARE(messages().shown.last().buttons, MsgButtons::YesNoMustAnswer);
        QCOMPARE(messages().shown.last().icon, MsgIcon::Question);
        QCOMPARE(g->cellText(4, 1), u"5"_s);
        QCOMPARE(w->windowState().ChangedRow, -1);
        // Leaving the same row again asks nothing.
        goTo(g, 2, 1);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(shown().size(), 1);

        // "+" in the date cell steps the date and marks the row; Yes records it.
        goTo(g, 3, 1);
        QTest::keyClick(g, '+');
        QCOMPARE(g->cellText(3, 1), u"12/31/03"_s);
        messages().answers.enqueue(MsgAnswer::Yes);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(shown().size(), 2);
        QCOMPARE(shown().last(), u"Record changes?"_s);
        QCOMPARE(company().FixedAssets[1].DateAcquired.trimmed(), u"12/31/03"_s);
        QCOMPARE(run().DataChanged, Yes);
    }

    void aChangedItemRowLeftAndRecordedOrRefused()
    {
        oneOfEach();
        frmAcctMaint* w = open(TabInventory);
        QVERIFY(w);
        SpreadGrid* g = grid(w, TabInventory);
        type(g, 2, 1, u"Gadget"_s);
        messages().answers.enqueue(MsgAnswer::Yes);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(shown(), QStringList { u"Record changes?"_s });
        QCOMPARE(company().InventoryItems[1].Description.trimmed(), u"Gadget"_s);

        // A new item keyed on the new-entry row and left: Yes adds it.
        type(g, 1, 2, u"B20"_s);
        type(g, 2, 2, u"Sprocket"_s);
        type(g, 3, 2, u"ea"_s);
        type(g, 4, 2, u"10"_s);
        type(g, 5, 2, u"1.25"_s);
        messages().answers.enqueue(MsgAnswer::Yes);
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(shown().size(), 2);
        QCOMPARE(company().InventoryItemCount(), 2);
        QCOMPARE(company().InventoryItems[2].StockNumber.trimmed(), u"B20"_s);
    }

    void aChangedEmployeeRowLeftForTheNewEntryRowAsks()
    {
        oneOfEach();
        frmAcctMaint* w = open(TabEmployees);
        QVERIFY(w);
        SpreadGrid* g = grid(w, TabEmployees);
        type(g, 2, 1, u"Ann Lee-Hart"_s);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(shown(), QStringList { u"Record changes?"_s });
        QCOMPARE(g->cellText(2, 1), u"Ann Lee"_s);
        QCOMPARE(company().Employees[1].Name.trimmed(), u"Ann Lee"_s);
    }

    void aBandedCellIsPaintedAgainAsItIsLeft()
    {
        oneOfEach();
        for (int i = 2; i <= 3; ++i) {
            InventoryItem& item = *company().InventoryItems.append();
            item.StockNumber = u"C%1"_s.arg(i);
            item.Description = u"Part"_s;
        }
        frmAcctMaint* w = open(TabInventory);
        QVERIFY(w);
        SpreadGrid* g = grid(w, TabInventory);
        const QColor band(255, 255, 128);
        g->setBackColor(GridRange::cell(3, 2), Qt::white);
        goTo(g, 3, 2);
        QTest::keyClick(g, Qt::Key_Right);
        QCOMPARE(g->backColor(3, 2), band);
        // A row without the band keeps its colour.
        goTo(g, 3, 1);
        QTest::keyClick(g, Qt::Key_Right);
        QCOMPARE(g->backColor(3, 1), g->backColor(1, 1));
    }

    void partyNamesAreStoredFromTheGrid_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("vendors") << int(TabVendors);
        QTest::newRow("customers") << int(TabCustomers);
    }
    void partyNamesAreStoredFromTheGrid()
    {
        QFETCH(int, tab);
        const bool vendors = tab == TabVendors;
        addAccount(u"1100"_s, u"Cash"_s);
        addAccount(u"1200"_s, u"Accounts Receivable"_s);
        addAccount(u"1400"_s, u"Supplies"_s);
        addAccount(u"2100"_s, u"Accounts Payable"_s);
        addAccount(u"4100"_s, u"Sales"_s);
        company().Setup.RequiredAccounts[RaAccountsPayable] = u"2100"_s;
        company().Setup.RequiredAccounts[RaAccountsReceivable] = u"1200"_s;
        if (vendors)
            company().Vendors.append()->Name = u"acme"_s;
        else
            company().Customers.append()->Name = u"acme"_s;
        const QString control = vendors ? u"2100"_s : u"1200"_s;
        const QString other = vendors ? u"1400"_s : u"4100"_s;
        // Two entries with the party, the second also naming it on another account.
        for (int cents : { 10000, 5000 }) {
            const corvana::testing::CaseTrace traced(QString::number(cents));
            JournalEntryInput entry;
            entry.Date = u"06/01/08"_s;
            entry.Reference = u"P%1"_s.arg(cents);
            const Money amount = Money::fromCents(cents);
            if (vendors)
                entry.Lines = { { other, QString(), amount, Money() }, { control, u"acme"_s, Money(), amount } };
            else
                entry.Lines = { { control, u"acme"_s, amount, Money() }, { other, QString(), Money(), amount } };
            QCOMPARE(
                StoreJournalEntry(company(), run(), entry, false, GetNextEntryNumber(company())), StoreResult::Stored);
        }
        // Vendors carry credit balances.
        auto owed = [&](int cents) { return vendors ? -Money::fromCents(cents) : Money::fromCents(cents); };
        auto balance = [&] { return vendors ? company().Vendors[1].Balance : company().Customers[1].Balance; };
        auto name
            = [&] { return vendors ? company().Vendors[1].Name.trimmed() : company().Customers[1].Name.trimmed(); };
        QCOMPARE(balance(), owed(15000));
        run().DataChanged = 0;
        run().JournalReload = 0;

        frmAcctMaint* w = open(tab);
        QVERIFY(w);
        SpreadGrid* g = grid(w, tab);
        const QString question
            = vendors ? u"Vendor Name modified.  Save change?"_s : u"Customer Name modified.  Save change?"_s;

        // Cancel puts the stored name back.
        type(g, 1, 1, u"Acme"_s);
        messages().answers.enqueue(MsgAnswer::Cancel);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(shown(), QStringList { question });
        QCOMPARE(messages().shown.last().buttons, MsgButtons::OkCancel);
        QCOMPARE(g->cellText(1, 1), u"acme"_s);

        // A blank name is refused as the Change button refuses it; the cursor stays.
        type(g, 1, 1, u" "_s);
        messages().answers.enqueue(MsgAnswer::Ok);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(shown().size(), 3);
        QCOMPARE(shown().last(),
            vendors ? u"You must key the name of the vendor."_s
                    : u"You must key the name of the Customer you wish to add."_s);
        QCOMPARE(g->activeRow(), 1);
        QCOMPARE(name(), u"acme"_s);

        // A change of letter case only asks too; OK renames the party and its lines.
        QTest::keyClicks(g, u"Acme"_s);
        messages().answers.enqueue(MsgAnswer::Ok);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(shown().size(), 4);
        QCOMPARE(shown().last(), question);
        QCOMPARE(name(), u"Acme"_s);
        QCOMPARE(g->cellText(1, 1), u"Acme"_s);
        QCOMPARE(run().DataChanged, Yes);
        QCOMPARE(run().JournalReload, Yes);
        for (const JournalLine& line : company().JournalLines) {
            if (line.AccountNumber.trimmed() == control)
                QCOMPARE(line.Name.trimmed(), u"Acme"_s);
        }

        // Deleting an entry later reverses it on the renamed party: the ledger stays whole.
        QVERIFY(DeleteJournalEntry(company(), run(), 1) > 0);
        QCOMPARE(balance(), owed(5000));
        const int account = FindAccount(company(), control);
        QCOMPARE(company().Accounts[account].Balance, owed(5000));
    }

    // A party's name that its "Save change?" OK cannot store (one already on
    // file, a blank one) keeps the cursor in the cell with the text; Escape
    // there puts back the stored name, as after any other refusal, and
    // leaving the row then asks nothing.
    void escapeAfterARefusedNamePutsBackTheStoredOne_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("vendor on file") << int(TabVendors) << u"Pacific Goods"_s << u"Vendor is already on file."_s;
        QTest::newRow("vendor blank") << int(TabVendors) << u" "_s << u"You must key the name of the vendor."_s;
        QTest::newRow("customer on file")
            << int(TabCustomers) << u"Cole's Market"_s << u"Customer is already on file."_s;
    }
    void escapeAfterARefusedNamePutsBackTheStoredOne()
    {
        QFETCH(int, tab);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        const bool vendors = tab == TabVendors;
        harborWithOneOfEach();
        const QString name = vendors ? u"Northwind Supply"_s : u"Bayview Cafe"_s;
        frmAcctMaint* w = open(tab);
        QVERIFY(w);
        SpreadGrid* g = grid(w, tab);
        const int row = rowShowing(g, name);
        QVERIFY(row >= 1);
        const QString question
            = vendors ? u"Vendor Name modified.  Save change?"_s : u"Customer Name modified.  Save change?"_s;

        type(g, 1, row, typed);
        messages().answers.enqueue(MsgAnswer::Ok);
        QTest::mouseClick(g->cellArea(), Qt::LeftButton, {}, g->cellRect(1, row + 1).center());
        QCOMPARE(shown(), (QStringList { question, refusal }));
        QCOMPARE(messages().shown.first().buttons, MsgButtons::OkCancel);
        QCOMPARE(g->activeRow(), row);
        QVERIFY(g->isEditing());
        QCOMPARE(g->cellText(1, row), typed);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(g->cellText(1, row), name);
        QVERIFY(m_form->registry().isLoaded(u"frmAcctMaint"_s));
        QCOMPARE(vendors ? company().Vendors[1].Name.trimmed() : company().Customers[1].Name.trimmed(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(g->activeRow(), row + 1);
        QCOMPARE(shown().size(), 2);
    }

    // The record button refuses a party's name (one already on file, a
    // blank one) in the row keyed, a stored party's as the new-entry row:
    // said once, the cursor stays in the row with the text selected, Close
    // asks about it while it stands, and Escape puts back the name on file.
    void theRecordButtonRefusesANameInItsRow_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name"); // the party typed over; none: the new-entry row
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("how");
        const QString northwind = u"Northwind Supply"_s;
        const QString bayview = u"Bayview Cafe"_s;
        const QString vendorOnFile = u"Vendor is already on file."_s;
        const QString customerOnFile = u"Customer is already on file."_s;
        const QString noVendor = u"You must key the name of the vendor."_s;
        const QString noCustomer = u"You must key the name of the Customer you wish to add."_s;
        QTest::newRow("vendor on file, Enter")
            << int(TabVendors) << northwind << u"Pacific Goods"_s << vendorOnFile << u"Enter"_s;
        QTest::newRow("vendor blank, Enter") << int(TabVendors) << northwind << u" "_s << noVendor << u"Enter"_s;
        QTest::newRow("customer on file, Enter")
            << int(TabCustomers) << bayview << u"Cole's Market"_s << customerOnFile << u"Enter"_s;
        QTest::newRow("customer blank, Enter") << int(TabCustomers) << bayview << u" "_s << noCustomer << u"Enter"_s;
        QTest::newRow("vendor on file, click")
            << int(TabVendors) << northwind << u"pacific goods"_s << vendorOnFile << u"click"_s;
        QTest::newRow("customer blank, Alt+R") << int(TabCustomers) << bayview << u" "_s << noCustomer << u"Alt+R"_s;
        QTest::newRow("new vendor on file, Enter")
            << int(TabVendors) << QString() << u"Pacific Goods"_s << vendorOnFile << u"Enter"_s;
        QTest::newRow("new customer on file, Record changes?")
            << int(TabCustomers) << QString() << u"Cole's Market"_s << customerOnFile << u"Close"_s;
    }
    void theRecordButtonRefusesANameInItsRow()
    {
        QFETCH(int, tab);
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QString, how);
        const bool vendors = tab == TabVendors;
        harborWithOneOfEach();
        const int count = maintenanceRecordCount(company(), tab);
        run().DataChanged = 0;
        frmAcctMaint* w = open(tab);
        QVERIFY(w);
        MaintenancePage* page = w->page(tab);
        SpreadGrid* g = grid(w, tab);
        const bool added = name.isEmpty();
        const int row = added ? count + 1 : rowShowing(g, name);
        QVERIFY(row >= 1);
        QCOMPARE(rowOfRecord(company(), tab, row).cell(1), name);
        // Closing asks about the text: a new-entry row to record, a name to store.
        const QString question = added ? u"Record changes?"_s
            : vendors                  ? u"Vendor Name modified.  Save change?"_s
                                       : u"Customer Name modified.  Save change?"_s;
        const MsgAnswer store = added ? MsgAnswer::Yes : MsgAnswer::Ok;

        type(g, 1, row, typed);
        QStringList asked { refusal };
        if (how == u"Enter"_s)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else if (how == u"click"_s)
            QTest::mouseClick(page->ui().cmdOk, Qt::LeftButton);
        else if (how == u"Alt+R"_s)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        else {
            messages().answers.enqueue(store);
            QTest::mouseClick(page->ui().cmdCancel, Qt::LeftButton);
            asked.prepend(question);
        }
        QTRY_COMPARE(shown(), asked);
        QTest::qWait(60);
        QCOMPARE(shown(), asked);

        // The cursor stays in the row.
        QVERIFY(m_form->registry().isLoaded(u"frmAcctMaint"_s));
        expectBackInRefusedCell(g, 1, row, typed);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(maintenanceRecordCount(company(), tab), count);
        QCOMPARE(rowOfRecord(company(), tab, row).cell(1), name);
        QCOMPARE(run().DataChanged, No);

        // Close asks about the text while it stands, and meets the same refusal.
        messages().answers.enqueue(store);
        QTest::mouseClick(page->ui().cmdCancel, Qt::LeftButton);
        asked << question << refusal;
        QCOMPARE(shown(), asked);
        QVERIFY(m_form->registry().isLoaded(u"frmAcctMaint"_s));
        QCOMPARE(g->activeRow(), row);
        QVERIFY(g->isEditing());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(g->cellText(1, row), name);
        QVERIFY(m_form->registry().isLoaded(u"frmAcctMaint"_s));
        QTest::mouseClick(page->ui().cmdCancel, Qt::LeftButton);
        QCOMPARE(shown(), asked);
        QVERIFY(!m_form->registry().isLoaded(u"frmAcctMaint"_s));
        QCOMPARE(maintenanceRecordCount(company(), tab), count);
        QCOMPARE(rowOfRecord(company(), tab, row).cell(1), name);
        QCOMPARE(run().DataChanged, No);
    }

    void chartTitleChangedInTheGridSetsTheCompanyChanged()
    {
        oneOfEach();
        company().Setup.DepartmentCount = 2;
        run().DataChanged = 0;
        frmAcctMaint* w = open(TabAccounts);
        QVERIFY(w);
        SpreadGrid* g = grid(w, TabAccounts);
        type(g, 2, 1, u"Cash on Hand"_s);
        messages().answers.enqueue(MsgAnswer::Ok);
        QTest::keyClick(g, Qt::Key_Right); // another column of the row asks too
        QCOMPARE(shown(), QStringList { u"Account modified.  Save change?"_s });
        QCOMPARE(company().Accounts[1].Title.trimmed(), u"Cash on Hand"_s);
        QCOMPARE(run().DataChanged, Yes);
    }

    void cursorAfterADeletionIsOnTheNewEntryRow_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("editing");
        QTest::newRow("account refused") << int(TabAccounts) << -1 << 4 << true;
        QTest::newRow("vendor deleted") << int(TabVendors) << int(MsgAnswer::Ok) << 0 << true;
        QTest::newRow("customer refused") << int(TabCustomers) << -1 << 1 << true;
        QTest::newRow("asset cancelled") << int(TabFixedAssets) << int(MsgAnswer::Cancel) << 1 << false;
        QTest::newRow("employee refused") << int(TabEmployees) << -1 << 1 << false;
        QTest::newRow("item deleted") << int(TabInventory) << int(MsgAnswer::Ok) << 0 << false;
    }
    void cursorAfterADeletionIsOnTheNewEntryRow()
    {
        QFETCH(int, tab);
        QFETCH(int, answer);
        QFETCH(int, count);
        QFETCH(bool, editing);
        oneOfEach();
        company().Accounts[4].Balance = Money::fromUnits(1);
        company().Customers[1].Balance = Money::fromUnits(1);
        company().PayrollTransactions.append()->EmployeeNumber = u"07"_s;
        frmAcctMaint* w = open(tab);
        QVERIFY(w);
        SpreadGrid* g = grid(w, tab);
        // Up from the new-entry row to the last record enables Delete.
        goTo(g, 1, count + (answer == int(MsgAnswer::Ok) ? 2 : 1));
        QTest::keyClick(g, Qt::Key_Up);
        QVERIFY(w->page(tab)->ui().cmdDelete->isEnabled());
        if (answer >= 0)
            messages().answers.enqueue(MsgAnswer(answer));
        QTest::mouseClick(w->page(tab)->ui().cmdDelete, Qt::LeftButton);
        QCOMPARE(shown().size(), 1);
        QCOMPARE(messages().shown.last().icon, answer >= 0 ? MsgIcon::Question : MsgIcon::Warning);
        QCOMPARE(maintenanceRecordCount(company(), tab), count);
        QCOMPARE(g->activeColumn(), 1);
        QCOMPARE(g->activeRow(), count + 1);
        if (editing)
            QVERIFY(g->isEditing());
        // The window's focus (the splash window may hold the application's),
        // whatever the answer.
        QWidget* focused = w->window()->focusWidget();
        QVERIFY(focused == g || g->isAncestorOf(focused));
        QVERIFY(!w->page(tab)->ui().cmdDelete->isEnabled());
    }

    void closingOffersTheChangedRowFirst()
    {
        oneOfEach();
        QVERIFY(m_form->registry().spec(u"frmAcctMaint"_s)->asksOnClose);
        frmAcctMaint* w = open(TabFixedAssets);
        QVERIFY(w);
        SpreadGrid* g = grid(w, TabFixedAssets);

        // A refused row keeps the window open at the refused cell.
        type(g, 4, 1, u"60"_s);
        messages().answers.enqueue(MsgAnswer::Yes);
        QVERIFY(!m_form->registry().close(u"frmAcctMaint"_s));
        QCOMPARE(shown(), (QStringList { u"Record changes?"_s, u"Useful life must be 3-50."_s }));
        QCOMPARE(g->activeColumn(), 4);
        QCOMPARE(g->activeRow(), 1);

        // Recorded at the question, the change is saved with the company.
        QTest::keyClicks(g, u"9"_s);
        messages().shown.clear();
        messages().answers.enqueue(MsgAnswer::Yes);
        run().DataChanged = 0;
        m_form->setControlEnabled(u"itmClose"_s, true);
        m_form->action(u"itmClose"_s)->trigger();
        QCOMPARE(shown().value(0), u"Record changes?"_s);
        QCOMPARE(shown().value(1), u"Save current file first?"_s);
        QVERIFY(!m_form->registry().isLoaded(u"frmAcctMaint"_s));
        QCOMPARE(company().FixedAssets[1].UsefulLife, 9);
    }

    void closingStopsAtAKeyAlreadyOnFile()
    {
        oneOfEach();
        frmAcctMaint* w = open(TabFixedAssets);
        QVERIFY(w);
        type(grid(w, TabFixedAssets), 1, 2, u"1"_s);
        messages().answers.enqueue(MsgAnswer::Yes);
        QVERIFY(!m_form->registry().close(u"frmAcctMaint"_s));
        QCOMPARE(shown(), QStringList { u"Asset Number 1 is already on file."_s });
        QCOMPARE(company().FixedAssetCount(), 1);
        QCOMPARE(company().FixedAssets[1].Name.trimmed(), u"Truck"_s);
    }

    void closingOffersATitleOrNameNotYetLeft()
    {
        oneOfEach();
        frmAcctMaint* w = open(TabAccounts);
        QVERIFY(w);
        type(grid(w, TabAccounts), 2, 2, u"Accumulated Depreciation"_s);
        messages().answers.enqueue(MsgAnswer::Ok);
        QVERIFY(m_form->registry().close(u"frmAcctMaint"_s));
        QCOMPARE(shown(), QStringList { u"Account modified.  Save change?"_s });
        QCOMPARE(company().Accounts[2].Title.trimmed(), u"Accumulated Depreciation"_s);
    }

    // What was typed and not recorded, offered as the window closes by
    // Escape, Close, its access key or the close box: a new record keyed on
    // a new-entry row and a stored record changed, each answered either way,
    // and a window left untouched, which closes without a word.
    void closingOffersWhatWasTyped_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("keyed");
        QTest::addColumn<bool>("yes");
        const std::array<const char*, 4> paths { "Escape", "Close", "Alt+C", "close box" };
        for (int path = 0; path < int(paths.size()); ++path) {
            for (int k = 0; k < int(std::size(keyedRows)); ++k) {
                for (const bool yes : { true, false }) {
                    QTest::addRow("%s, %s, %s", paths[size_t(path)], keyedRows[k].name, yes ? "yes" : "no")
                        << path << k << yes;
                }
            }
            QTest::addRow("%s, nothing typed", paths[size_t(path)]) << path << -1 << false;
        }
    }
    void closingOffersWhatWasTyped()
    {
        QFETCH(int, path);
        QFETCH(int, keyed);
        QFETCH(bool, yes);
        oneOfEach();
        company().Setup.DepartmentCount = 2;
        const Keyed& k = keyedRows[std::max(keyed, 0)];
        frmAcctMaint* w = open(k.tab);
        QVERIFY(w);
        if (keyed < 0) {
            closeBy(w, k.tab, path);
            QCOMPARE(shown(), QStringList());
            QVERIFY(!m_form->registry().isLoaded(u"frmAcctMaint"_s));
            return;
        }
        const int row = k.row > 0 ? k.row : maintenanceRecordCount(company(), k.tab) + 1;
        keyRow(grid(w, k.tab), k, row);
        const bool okCancel = QString::fromLatin1(k.question) != u"Record changes?"_s;
        messages().answers.enqueue(
            yes ? (okCancel ? MsgAnswer::Ok : MsgAnswer::Yes) : (okCancel ? MsgAnswer::Cancel : MsgAnswer::No));
        closeBy(w, k.tab, path);
        QCOMPARE(shown(), QStringList { QString::fromLatin1(k.question) });
        QVERIFY(!m_form->registry().isLoaded(u"frmAcctMaint"_s));
        QCOMPARE(holds(k), yes);
    }

    // Yes to a row the rules refuse keeps the window, the row as typed and
    // the grid in its editing; completed, the row is recorded as it closes.
    void aRefusedRowKeepsTheWindowOpen_data()
    {
        QTest::addColumn<int>("path");
        QTest::newRow("Escape") << 0;
        QTest::newRow("Close") << 1;
        QTest::newRow("Alt+C") << 2;
        QTest::newRow("close box") << 3;
    }
    void aRefusedRowKeepsTheWindowOpen()
    {
        QFETCH(int, path);
        oneOfEach();
        frmAcctMaint* w = open(TabAccounts);
        QVERIFY(w);
        SpreadGrid* g = grid(w, TabAccounts);
        const Keyed untitled { "untitled", TabAccounts, 0, 1, { u"1999"_s }, "Record changes?" };
        keyRow(g, untitled, 5);
        messages().answers.enqueue(MsgAnswer::Yes);
        closeBy(w, TabAccounts, path);
        QCOMPARE(shown(), (QStringList { u"Record changes?"_s, u"The account title cannot be blank."_s }));
        QVERIFY(m_form->registry().isLoaded(u"frmAcctMaint"_s));
        QCOMPARE(g->cellText(1, 5), u"1999"_s);
        QCOMPARE(g->activeRow(), 5);
        QVERIFY(g->isEditing());
        QCOMPARE(company().AccountCount(), 4);

        const Keyed titled { "titled", TabAccounts, 0, 2, { u"Suspense"_s }, "Record changes?" };
        keyRow(g, titled, 5);
        messages().answers.enqueue(MsgAnswer::Yes);
        closeBy(w, TabAccounts, path);
        QCOMPARE(shown().size(), 3);
        QVERIFY(!m_form->registry().isLoaded(u"frmAcctMaint"_s));
        QCOMPARE(company().Accounts[FindAccount(company(), u"1999"_s)].Title.trimmed(), u"Suspense"_s);
    }

    // A command that sends the cursor to the new-entry row (the Pick List's
    // OK, Delete answered Cancel or refused) leaves a changed row as a click
    // there would: the row's question is asked with the cursor still in it,
    // and its answer is carried out; a cell the row refuses keeps the
    // cursor, and the pick then writes nothing.
    void aCommandLeavesAChangedRowAsAClickDoes_data()
    {
        // 0 Pick List, 1 Delete, 2 another page and back, 3 Maintain Accounts again
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer"); // to the row's question; -1: the row refuses
        QTest::addColumn<QStringList>("asked");
        const int pick = 0;
        const int del = 1;
        const int away = 2;
        const int again = 3;
        const int ok = int(MsgAnswer::Ok);
        const int cancel = int(MsgAnswer::Cancel);
        const QString saveAccount = u"Account modified.  Save change?"_s;
        const QString departments = u"The department number cannot be larger than  2"_s;
        const QString balance = u"Cannot delete an account with a balance."_s;
        QTest::newRow("pick, title, OK") << pick << int(TabAccounts) << u"6150"_s << 2 << u"Petty Cash"_s << ok
                                         << QStringList { saveAccount };
        QTest::newRow("pick, title, Cancel")
            << pick << int(TabAccounts) << u"6150"_s << 2 << u"Petty Cash"_s << cancel << QStringList { saveAccount };
        QTest::newRow("pick, department, OK")
            << pick << int(TabAccounts) << u"6150"_s << 3 << u"2"_s << ok << QStringList { saveAccount };
        // A refused department stops the command as it starts (the Pick
        // List's OK, Alt+D, a click on a tab), said once.
        QTest::newRow("pick, department refused")
            << pick << int(TabAccounts) << u"6150"_s << 3 << u"3"_s << -1 << QStringList { departments };
        QTest::newRow("delete cancelled, title, OK")
            << del << int(TabAccounts) << u"6170"_s << 2 << u"Office Supplies"_s << ok
            << QStringList { u"Delete Supplies Expense?"_s, saveAccount };
        QTest::newRow("delete refused, title, Cancel") << del << int(TabAccounts) << u"6150"_s << 2 << u"Petty Cash"_s
                                                       << cancel << QStringList { balance, saveAccount };
        QTest::newRow("delete refused, department refused")
            << del << int(TabAccounts) << u"6150"_s << 3 << u"3"_s << -1 << QStringList { departments };
        QTest::newRow("delete refused, vendor name, Cancel")
            << del << int(TabVendors) << u"Northwind Supply"_s << 1 << u"Northwind Co."_s << cancel
            << QStringList { u"Cannot delete a vendor account with a balance."_s,
                   u"Vendor Name modified.  Save change?"_s };
        QTest::newRow("delete cancelled, customer name, OK")
            << del << int(TabCustomers) << u"Dunes Resort"_s << 1 << u"Dunes Inn"_s << ok
            << QStringList { u"Delete Dunes Resort?"_s, u"Customer Name modified.  Save change?"_s };
        QTest::newRow("delete cancelled, asset, Yes")
            << del << int(TabFixedAssets) << u"1"_s << 4 << u"8"_s << int(MsgAnswer::Yes)
            << QStringList { u"Delete Truck?"_s, u"Record changes?"_s };
        QTest::newRow("delete refused, employee, No")
            << del << int(TabEmployees) << u"7"_s << 2 << u"Ann Lee-Hart"_s << int(MsgAnswer::No)
            << QStringList { u"Cannot delete an employee with yearly pay."_s, u"Record changes?"_s };
        QTest::newRow("delete cancelled, stock item, Yes")
            << del << int(TabInventory) << u"A10"_s << 2 << u"Gadget"_s << int(MsgAnswer::Yes)
            << QStringList { u"Delete A10?"_s, u"Record changes?"_s };
        // Coming back to a page puts the cursor on its new-entry row.
        QTest::newRow("page entered again, title, OK")
            << away << int(TabAccounts) << u"6150"_s << 2 << u"Petty Cash"_s << ok << QStringList { saveAccount };
        QTest::newRow("page entered again, department refused")
            << away << int(TabAccounts) << u"6150"_s << 3 << u"3"_s << -1 << QStringList { departments };
        QTest::newRow("page entered again, asset, No") << away << int(TabFixedAssets) << u"1"_s << 4 << u"8"_s
                                                       << int(MsgAnswer::No) << QStringList { u"Record changes?"_s };
        // The main window's command brings the open window forward, the
        // cursor to the new-entry row.
        QTest::newRow("Maintain Accounts again, title, Cancel")
            << again << int(TabAccounts) << u"6150"_s << 2 << u"Petty Cash"_s << cancel << QStringList { saveAccount };
        QTest::newRow("Maintain Accounts again, asset, Yes")
            << again << int(TabFixedAssets) << u"1"_s << 4 << u"8"_s << int(MsgAnswer::Yes)
            << QStringList { u"Record changes?"_s };
    }
    void aCommandLeavesAChangedRowAsAClickDoes()
    {
        QFETCH(int, command);
        QFETCH(int, tab);
        QFETCH(QString, key);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QStringList, asked);
        harborWithOneOfEach();
        company().Setup.DepartmentCount = 2;
        run().ProgramFolder = QStringLiteral(CORVANA_ASSETS_DIR);
        frmAcctMaint* w = open(tab);
        QVERIFY(w);
        MaintenancePage* page = w->page(tab);
        SpreadGrid* g = grid(w, tab);
        const int row = rowShowing(g, key);
        QVERIFY(row > 0);
        const int newEntryRow = maintenanceRecordCount(company(), tab) + 1;
        const int record = row;
        const QString before = rowOfRecord(company(), tab, record).cell(column);
        // Where the cursor stands as each message is shown.
        QStringList cursorAt;
        messages().whenShown
            = [&](const fakes::ShownMessage&) { cursorAt << u"%1,%2"_s.arg(g->activeColumn()).arg(g->activeRow()); };

        // The Pick List opened and a line chosen first.
        if (command == 0) {
            QTest::mouseClick(page->ui().cmdPick, Qt::LeftButton);
            QListWidget* list = page->ui().lstPickList;
            const QList<QListWidgetItem*> found = list->findItems(u"1135 Interest Receivable"_s, Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            list->setCurrentItem(found.first());
        }
        // The cursor comes to the row by a key, as the student's would (the
        // Delete buttons follow it), and the cell is typed over.
        goTo(g, column, row + 1);
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(g->activeRow(), row);
        QTest::keyClicks(g, typed);
        if (command == 0) {
            if (answer >= 0)
                messages().answers.enqueue(MsgAnswer(answer));
            QTest::mouseClick(page->ui().cmdPickOk, Qt::LeftButton);
        } else if (command == 1) {
            if (asked.first().startsWith(u"Delete "_s))
                messages().answers.enqueue(MsgAnswer::Cancel);
            if (answer >= 0)
                messages().answers.enqueue(MsgAnswer(answer));
            QTest::keyClick(g, Qt::Key_D, Qt::AltModifier);
        } else if (command == 3) {
            if (answer >= 0)
                messages().answers.enqueue(MsgAnswer(answer));
            QTest::keyClick(g, Qt::Key_A, Qt::ControlModifier);
        } else {
            // Clicks on another page's tab and back.
            QTabBar* tabs = w->ui().tabAccounts->tabBar();
            const int other = tab == TabAccounts ? int(TabVendors) : int(TabAccounts);
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(other).center());
            // A cell the page refuses keeps the page.
            QCOMPARE(w->ui().tabAccounts->activeTab(), answer >= 0 ? other : tab);
            if (answer >= 0) {
                messages().answers.enqueue(MsgAnswer(answer));
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
            }
            QCOMPARE(w->ui().tabAccounts->activeTab(), tab);
        }

        QCOMPARE(shown(), asked);
        // The row's question or refusal comes with the cursor still in the row.
        QCOMPARE(cursorAt.last(), u"%1,%2"_s.arg(column).arg(row));
        QCOMPARE(maintenanceRecordCount(company(), tab), newEntryRow - 1);
        const bool kept = answer == int(MsgAnswer::Ok) || answer == int(MsgAnswer::Yes);
        QCOMPARE(rowOfRecord(company(), tab, record).cell(column), kept ? typed : before);
        if (answer < 0) {
            // Refused: the cursor stays in the cell with what was typed, and
            // nothing comes into the new-entry row.
            QCOMPARE(g->activeColumn(), column);
            QCOMPARE(g->activeRow(), row);
            QCOMPARE(g->cellText(column, row), typed);
            QCOMPARE(g->cellText(1, newEntryRow), QString());
        } else {
            QCOMPARE(g->activeColumn(), 1);
            QCOMPARE(g->activeRow(), newEntryRow);
            QCOMPARE(g->cellText(column, row), kept ? typed : before);
            if (command == 0) {
                QCOMPARE(g->cellText(1, newEntryRow), u"1135"_s);
                QCOMPARE(g->cellText(2, newEntryRow), u"Interest Receivable"_s);
            }
        }
        QVERIFY(g->isEditing());
        // The chart page, entered, leaves the focus on its first button.
        QWidget* focused = w->window()->focusWidget();
        if (command == 2 && tab == TabAccounts && answer >= 0)
            QCOMPARE(focused, page->ui().cmdOk);
        else
            QVERIFY(focused == g || g->isAncestorOf(focused));
    }

    // A stored row's name clicked and typed over, then Delete (a click, which
    // takes the keys to the button, or its letter), its question or refusal
    // and then the row's "... Save change?" answered: whatever the answers,
    // the keys are in the grid, its cursor on the new-entry row in edit mode,
    // so that what is typed next keys a new record there (the Delete button,
    // off on that row, gives them to no other button). The save question
    // takes Escape as Cancel.
    void theKeysStayInTheGridAfterDelete_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed"); // over the row's first cell; none: nothing typed
        QTest::addColumn<bool>("byLetter");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("asked");
        const int ok = int(MsgAnswer::Ok);
        const int cancel = int(MsgAnswer::Cancel);
        const QString deleteDunes = u"Delete Dunes Resort?"_s;
        const QString saveCustomer = u"Customer Name modified.  Save change?"_s;
        QTest::newRow("customer, Cancel and Cancel")
            << int(TabCustomers) << u"Dunes Resort"_s << u"Zed"_s << false << QList { cancel, cancel }
            << QStringList { deleteDunes, saveCustomer };
        QTest::newRow("customer, Cancel and OK") << int(TabCustomers) << u"Dunes Resort"_s << u"Zed"_s << false
                                                 << QList { cancel, ok } << QStringList { deleteDunes, saveCustomer };
        QTest::newRow("customer by letter, Cancel and Cancel")
            << int(TabCustomers) << u"Dunes Resort"_s << u"Zed"_s << true << QList { cancel, cancel }
            << QStringList { deleteDunes, saveCustomer };
        QTest::newRow("customer, nothing typed, Cancel") << int(TabCustomers) << u"Dunes Resort"_s << QString() << false
                                                         << QList { cancel } << QStringList { deleteDunes };
        QTest::newRow("vendor refused, Cancel")
            << int(TabVendors) << u"Northwind Supply"_s << u"Zed"_s << false << QList { ok, cancel }
            << QStringList { u"Cannot delete a vendor account with a balance."_s,
                   u"Vendor Name modified.  Save change?"_s };
        QTest::newRow("employee refused") << int(TabEmployees) << u"7"_s << QString() << false << QList { ok }
                                          << QStringList { u"Cannot delete an employee with yearly pay."_s };
    }
    void theKeysStayInTheGridAfterDelete()
    {
        QFETCH(int, tab);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(bool, byLetter);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, asked);
        harborWithOneOfEach();
        frmAcctMaint* w = open(tab);
        QVERIFY(w);
        SpreadGrid* g = grid(w, tab);
        const int row = rowShowing(g, key);
        QVERIFY(row > 0);
        QTest::mouseClick(g->cellArea(), Qt::LeftButton, {}, g->cellRect(1, row).center());
        QApplication::processEvents();
        QCOMPARE(g->activeRow(), row);
        if (!typed.isEmpty())
            QTest::keyClicks(QApplication::focusWidget(), typed);
        for (int answer : answers)
            messages().answers.enqueue(MsgAnswer(answer));
        if (byLetter)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        else
            QTest::mouseClick(w->page(tab)->ui().cmdDelete, Qt::LeftButton);
        QApplication::processEvents();

        QCOMPARE(shown(), asked);
        for (const fakes::ShownMessage& m : messages().shown) {
            if (m.text.endsWith(u"Save change?"_s))
                QCOMPARE(m.buttons, MsgButtons::OkCancel);
        }
        const bool saved = answers.size() == 2 && answers.last() == int(MsgAnswer::Ok);
        QVERIFY(rowShowing(g, saved ? typed : key) > 0);
        const int newEntryRow = maintenanceRecordCount(company(), tab) + 1;
        QCOMPARE(g->activeColumn(), 1);
        QCOMPARE(g->activeRow(), newEntryRow);
        QWidget* focused = w->window()->focusWidget();
        QVERIFY2(focused == g || g->isAncestorOf(focused), qPrintable(focused ? focused->objectName() : u"none"_s));
        QVERIFY(!w->page(tab)->ui().cmdDelete->isEnabled());
        QTest::keyClicks(focused, u"9"_s);
        QVERIFY(g->isEditing());
        auto* editor = qobject_cast<QLineEdit*>(g->editorWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), u"9"_s);
        QVERIFY(m_form->registry().isLoaded(u"frmAcctMaint"_s));
    }

    // A change waits on its own page: entering another page's grid, whose
    // cursor leaves a row of the same number, asks nothing, records nothing
    // and drops nothing; back on the page, leaving the row asks about it
    // there, and the answer is carried out on its record.
    void aChangeIsAskedAboutOnItsOwnPage_data()
    {
        QTest::addColumn<int>("other");
        QTest::addColumn<int>("answer");
        for (const int other : { int(TabInventory), int(TabEmployees) }) {
            for (const MsgAnswer answer : { MsgAnswer::Yes, MsgAnswer::No })
                QTest::addRow("%s, %s", other == TabInventory ? "stock items" : "employees",
                    answer == MsgAnswer::Yes ? "Yes" : "No")
                    << other << int(answer);
        }
    }
    void aChangeIsAskedAboutOnItsOwnPage()
    {
        QFETCH(int, other);
        QFETCH(int, answer);
        harborWithOneOfEach();
        frmAcctMaint* w = open(TabFixedAssets);
        QVERIFY(w);
        SpreadGrid* g = grid(w, TabFixedAssets);
        const int row = rowShowing(g, u"1"_s);
        QCOMPARE(row, 1);
        const QString before = rowOfRecord(company(), TabFixedAssets, row).cell(4);
        const MaintenanceRow otherBefore = rowOfRecord(company(), other, 1);
        goTo(g, 4, row + 1);
        QTest::keyClick(g, Qt::Key_Up);
        QTest::keyClicks(g, u"8"_s);
        QTest::keyClick(g, Qt::Key_Tab);

        QTabBar* tabs = w->ui().tabAccounts->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(other).center());
        QCOMPARE(w->ui().tabAccounts->activeTab(), other);
        QCOMPARE(shown(), QStringList());
        QVERIFY(rowOfRecord(company(), other, 1).cells == otherBefore.cells);
        QCOMPARE(g->cellText(4, row), u"8"_s);

        QList<int> cursorRows;
        messages().whenShown = [&](const fakes::ShownMessage&) { cursorRows << g->activeRow(); };
        messages().answers.enqueue(MsgAnswer(answer));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TabFixedAssets).center());
        QCOMPARE(shown(), QStringList { u"Record changes?"_s });
        QCOMPARE(cursorRows, QList<int> { row });
        QCOMPARE(rowOfRecord(company(), TabFixedAssets, row).cell(4), answer == int(MsgAnswer::Yes) ? u"8"_s : before);
        QVERIFY(rowOfRecord(company(), other, 1).cells == otherBefore.cells);
    }

    // A cell the page refuses as the focus leaves it for a click on a
    // button (or its access key) says so once, not while the press lasts:
    // the command the press starts stops there with nothing written,
    // deleted or moved, and a press that starts none (a line of the pick
    // list) gets the refusal once it is over. Either way the cursor is back
    // in the cell, its text selected and the keys in it, and Escape puts
    // back what the cell held before.
    void aCellRefusedAsTheFocusLeavesStopsThePress_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("key"); // the stored record's; empty: the new-entry row
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("kept"); // what the cell shows after the refusal
        QTest::addColumn<QString>("how"); // a button clicked, or an access key
        const QString departments = u"The department number cannot be larger than  2"_s;
        for (const char* how : { "Pick List's OK", "Delete", "Alt+D", "Change", "Alt+G", "Close", "a pick list line" })
            QTest::addRow("department 3, %s", how)
                << int(TabAccounts) << u"6150"_s << 3 << u"3"_s << departments << u"3"_s << QString::fromLatin1(how);
        QTest::newRow("asset number on file, Add Asset")
            << int(TabFixedAssets) << QString() << 1 << u"1"_s << u"Asset Number 1 is already on file."_s << u"1"_s
            << u"OK"_s;
        QTest::newRow("employee number on file, Add Employee")
            << int(TabEmployees) << QString() << 1 << u"007"_s << u"Employee 007 is already on file."_s << QString()
            << u"OK"_s;
        QTest::newRow("stock number on file, Alt+M")
            << int(TabInventory) << QString() << 1 << u"a10"_s << u"Inventory item a10 is already on file."_s
            << QString() << u"Alt+M"_s;
    }
    void aCellRefusedAsTheFocusLeavesStopsThePress()
    {
        QFETCH(int, tab);
        QFETCH(QString, key);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QString, kept);
        QFETCH(QString, how);
        harborWithOneOfEach();
        company().Setup.DepartmentCount = 2;
        company().Accounts[FindAccount(company(), u"6150"_s)].Department = u"1"_s;
        run().ProgramFolder = QStringLiteral(CORVANA_ASSETS_DIR);
        frmAcctMaint* w = open(tab);
        QVERIFY(w);
        MaintenancePage* page = w->page(tab);
        SpreadGrid* g = grid(w, tab);
        const int count = maintenanceRecordCount(company(), tab);
        const int row = key.isEmpty() ? count + 1 : rowShowing(g, key);
        QVERIFY(row > 0);
        const QString before = g->cellText(column, row);
        QListWidget* list = page->ui().lstPickList;
        if (tab == TabAccounts) {
            QTest::mouseClick(page->ui().cmdPick, Qt::LeftButton);
            const QList<QListWidgetItem*> found = list->findItems(u"1135 Interest Receivable"_s, Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            list->setCurrentItem(found.first());
        }
        goTo(g, column, row);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QVERIFY(messages().shown.isEmpty());

        if (how.startsWith(u"Alt+"_s)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(how.back().unicode()), Qt::AltModifier);
        } else {
            const bool line = how == u"a pick list line"_s;
            QWidget* target = how == u"Pick List's OK"_s ? page->ui().cmdPickOk
                : how == u"Delete"_s                     ? page->ui().cmdDelete
                : how == u"Close"_s                      ? page->ui().cmdCancel
                : line                                   ? list->viewport()
                                                         : page->ui().cmdOk;
            const QPoint at = line ? list->visualItemRect(list->item(2)).center() : target->rect().center();
            QTest::mouseMove(target, at);
            QTest::mousePress(target, Qt::LeftButton, {}, at);
            QTest::qWait(80);
            // Nothing is said while the button is held down.
            QVERIFY(messages().shown.isEmpty());
            if (auto* button = qobject_cast<QAbstractButton*>(target))
                QVERIFY(button->isDown());
            QTest::mouseRelease(target, Qt::LeftButton, {}, at);
            if (auto* button = qobject_cast<QAbstractButton*>(target))
                QVERIFY(!button->isDown());
        }
        QTRY_COMPARE(shown(), QStringList { refusal });
        QTest::qWait(60);
        QCOMPARE(shown(), QStringList { refusal });

        // Nothing written, deleted or moved.
        QVERIFY(m_form->registry().isLoaded(u"frmAcctMaint"_s));
        QCOMPARE(w->ui().tabAccounts->activeTab(), tab);
        QCOMPARE(maintenanceRecordCount(company(), tab), count);
        if (!key.isEmpty())
            QCOMPARE(rowOfRecord(company(), tab, row).cell(column), before);
        if (tab == TabAccounts)
            QCOMPARE(g->cellText(1, count + 1), QString());
        expectBackInRefusedCell(g, column, row, kept);
        if (QTest::currentTestFailed())
            return;

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(g->cellText(column, row), before);
        QVERIFY(m_form->registry().isLoaded(u"frmAcctMaint"_s));
        QCOMPARE(shown().size(), 1);
    }

    // The asset page's Chart of Accounts marks the row it writes into, as
    // the employee page's does, chosen or not: leaving the row or the window
    // offers the row for recording.
    void anAccountPickedIntoAnAssetIsOffered_data()
    {
        QTest::addColumn<int>("line"); // the chart's line chosen; -1: Cancel
        QTest::addColumn<bool>("closing");
        QTest::addColumn<bool>("yes");
        QTest::newRow("row left, Yes") << 0 << false << true;
        QTest::newRow("row left, No") << 0 << false << false;
        QTest::newRow("Close, Yes") << 0 << true << true;
        QTest::newRow("Close, No") << 0 << true << false;
        QTest::newRow("nothing chosen, row left") << -1 << false << true;
    }
    void anAccountPickedIntoAnAssetIsOffered()
    {
        QFETCH(int, line);
        QFETCH(bool, closing);
        QFETCH(bool, yes);
        oneOfEach();
        frmAcctMaint* w = open(TabFixedAssets);
        QVERIFY(w);
        SpreadGrid* g = grid(w, TabFixedAssets);
        goTo(g, 6, 1);
        QTest::keyClick(g, Qt::Key_Right);
        QPushButton* chart = w->page(TabFixedAssets)->ui().cmdList;
        QVERIFY(chart->isEnabled());
        pickAccountLater(line);
        QTest::mouseClick(chart, Qt::LeftButton);
        const QString account = line < 0 ? u"1590"_s : u"1100"_s;
        QCOMPARE(g->cellText(7, 1), account);
        QCOMPARE(g->activeColumn(), 7);
        QCOMPARE(shown(), QStringList());

        messages().answers.enqueue(yes ? MsgAnswer::Yes : MsgAnswer::No);
        run().DataChanged = 0;
        if (closing)
            QTest::mouseClick(w->page(TabFixedAssets)->ui().cmdCancel, Qt::LeftButton);
        else
            QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(shown(), QStringList { u"Record changes?"_s });
        QCOMPARE(company().FixedAssets[1].AccumDeprAccount.trimmed(), yes ? account : u"1590"_s);
        QCOMPARE(run().DataChanged, yes ? Yes : No);
        QCOMPARE(m_form->registry().isLoaded(u"frmAcctMaint"_s), !closing);
        if (!closing)
            QCOMPARE(g->cellText(7, 1), yes ? account : u"1590"_s);
    }
};

QTEST_MAIN(TestMaintenanceGrid)
#include "test_maintenance_grid.moc"
