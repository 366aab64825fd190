// What the student typed is what is recorded: Post of the journal and OK of
// the sales invoice, purchase order, purchase invoice, payroll, budget,
// plant-asset and tax-table pages, started by a click, by their access key or by Enter,
// end the edit first. A year out of range, a date that cannot be or an amount
// the cell refuses is refused there once (the cell's message or a beep), the
// cell keeps the typed text with the keys in it, and nothing is recorded;
// once the text is put back (Escape), the same command records. A refusal
// keeps the cursor in its cell, and Escape there puts back the value before.
#include "core/Names.h"
#include "documents/DocumentPage.h"
#include "documents/OtherActivities.h"
#include "documents/PurchaseDocumentRules.h"
#include "documents/frmOTrans.h"
#include "journal/JournalEditing.h"
#include "journal/Posting.h"
#include "maintenance/MaintenancePage.h"
#include "maintenance/frmAcctMaint.h"
#include "payroll/BankReconciliationPage.h"
#include "payroll/BudgetPage.h"
#include "payroll/PayrollPage.h"
#include "platform/NumericEdit.h"
#include "platform/QtServices.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "reports/frmJReport.h"
#include "reports/frmRepBut.h"
#include "reports/frmSelInv.h"
#include "setup/SetupRequiredPage.h"
#include "setup/SetupSwitch.h"
#include "setup/SetupTaxPage.h"
#include "setup/frmSysSetup.h"
#include "shell/periodend/Purges.h"
#include "tests/journal_entry/JournalWindowTesting.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/PasteRoads.h"
#include "tools/PlannerToolsPage.h"
#include "tools/frmTools.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <functional>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

const QString YearRefused = u"Dates must fall in the years 1980 to 2049."_s;
const QString DateRefused = u"The date must be valid and must be in the format mm/dd/yy"_s;
// The start of what an amount cell says when it refuses a text.
const QString AmountRefused = u"Numbers must fall between "_s;
// A text no amount cell takes, as the Edit menu's Paste puts it there.
const QString NoAmount = u"7a"_s;

// Where the refused text is typed and the command that records.
struct Scene {
    QPointer<SpreadGrid> grid;
    int column = 0;
    int row = 0;
    QPointer<QAbstractButton> button;
};

// The letter of a button's caption, as Alt takes it.
Qt::Key accessKeyOf(const QAbstractButton* button)
{
    const QString text = button->text();
    const qsizetype amp = text.indexOf(u'&');
    return amp >= 0 && amp + 1 < text.size() ? Qt::Key(text.at(amp + 1).toUpper().unicode()) : Qt::Key_unknown;
}

void focusOn(QWidget* w)
{
    if (!QApplication::activeWindow())
        QApplication::setActiveWindow(w->window());
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

void typeInto(SpreadGrid* grid, int column, int row, const QString& text)
{
    focusOn(grid);
    grid->setActiveCell(column, row);
    grid->setEditMode(true);
    QApplication::processEvents();
    type(text);
}

// Each text typed into a cell, and Tab after it.
void typeAcross(const QStringList& texts)
{
    for (const QString& text : texts) {
        type(text);
        key(Qt::Key_Tab);
    }
}

// The item of a list cell chosen with the keys: dropped down, one down, Enter.
void chooseFirstItem()
{
    key(Qt::Key_F4);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
}

void retype(QLineEdit* box, const QString& text)
{
    focusOn(box);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(box, text);
}

} // namespace

class TestRefusedTyping : public JournalWindowFixture
{
    Q_OBJECT

    // The text put into the cell: typed, or pasted by the Edit menu when no
    // key would type it (a text no amount cell takes).
    void enterInto(SpreadGrid* grid, int column, int row, const QString& text)
    {
        if (text != NoAmount) {
            typeInto(grid, column, row, text);
            return;
        }
        typeInto(grid, column, row, QString());
        m_services->clipboard.value = text;
        m_form->action(controls::MainForm::itmPaste)->trigger();
    }

    // What the cell said as it refused the text, once: a number's range, a
    // year out of range, or a date that cannot be (the plant asset's with
    // its own period).
    void refusedOnce(const QString& typed, const QString& window = u"journal"_s)
    {
        const QStringList said = m_services->messages.texts();
        QCOMPARE(m_services->beep.count, 0);
        if (typed == NoAmount)
            QVERIFY2(said.size() == 1 && said.first().startsWith(AmountRefused), qPrintable(said.join(u'|')));
        else if (typed == u"03/20/1919"_s)
            QCOMPARE(said, QStringList { YearRefused });
        else
            QCOMPARE(said, QStringList { window == u"plant asset"_s ? DateRefused + u'.' : DateRefused });
    }

    // What the commands record, as one text: a change to it is a record.
    QString recorded()
    {
        const CompanyData& c = company();
        return u"journal %1, invoices %2, orders %3, purchase invoices %4, payroll %5, assets %6, revenue budget %7, "
               "changed %8"_s.arg(c.JournalLineCount())
                   .arg(c.SalesInvoiceCount())
                   .arg(c.PurchaseOrderCount())
                   .arg(c.PurchaseInvoiceCount())
                   .arg(c.PayrollTransactionCount())
                   .arg(c.FixedAssetCount())
                   .arg(c.TotalRevenueBudget.toString(2))
                   .arg(run().DataChanged);
    }

    frmOTrans* otherActivities(int page)
    {
        m_form->openByCommand(windows::frmOTrans);
        QApplication::processEvents();
        auto* w = qobject_cast<frmOTrans*>(m_form->registry().find(windows::frmOTrans));
        if (!w)
            return nullptr;
        w->ui().tabReconcile->setActiveTab(page);
        QApplication::processEvents();
        return w;
    }

    // A whole general-journal entry keyed: date, reference, 6100 debit 50,
    // 1100 credit 50; the refused text goes into its date or its debit.
    Scene journalScene(bool date)
    {
        frmTrans* w = openJournal();
        if (!w)
            return {};
        const int row = run().FindGridRows + 1;
        keyCell(w, 1, row, QString());
        typeAcross({ u"06/05/08"_s, u"J20"_s, u"6100"_s, u"50"_s });
        keyCell(w, 3, row + 1, QString());
        typeAcross({ u"1100"_s, QString(), u"50"_s });
        return { grid(w), date ? 1 : 4, row, w->ui().pages[GeneralIndex].cmdPost };
    }

    // A document with its number, its party and one line of the first item;
    // the refused text goes into its date cell or the line's price.
    Scene documentScene(int page, bool date)
    {
        frmOTrans* w = otherActivities(page);
        if (!w)
            return {};
        const DocumentPage::Controls& d = w->documentPage(page)->ui();
        retype(d.number, u"77"_s);
        focusOn(d.party);
        QTest::keyClick(d.party, Qt::Key_Down);
        typeInto(d.lines, 1, 1, u"2"_s);
        key(Qt::Key_Tab);
        chooseFirstItem();
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        if (date)
            return { d.date, 1, 1, d.ok };
        return { d.lines, 3, 1, d.ok };
    }

    // A payroll row: the employee, a check number, 40 hours and a federal
    // tax; the refused text goes into its date or its hours.
    Scene payrollScene(bool date)
    {
        frmOTrans* w = otherActivities(PayrollPageIndex);
        if (!w)
            return {};
        const PayrollPage::Controls& p = w->page<PayrollPage>(PayrollPageIndex)->ui();
        SpreadGrid* g = p.grdPayTrans;
        typeInto(g, 2, 1, QString());
        chooseFirstItem();
        key(Qt::Key_Tab);
        type(u"1001"_s);
        typeInto(g, 5, 1, u"40"_s);
        typeInto(g, 9, 1, u"10"_s);
        key(Qt::Key_Tab);
        return { g, date ? 1 : 5, 1, p.cmdPayOk };
    }

    // The budget's second amount typed; the refused text goes into the first.
    Scene budgetScene()
    {
        frmOTrans* w = otherActivities(BudgetPageIndex);
        if (!w)
            return {};
        const BudgetPage::Controls& b = w->page<BudgetPage>(BudgetPageIndex)->ui();
        typeInto(b.grdBudget, 2, 2, u"900"_s);
        key(Qt::Key_Down);
        return { b.grdBudget, 2, 1, b.cmdBudOk };
    }

    // A new plant asset keyed on the asset page; the refused text goes into
    // its date acquired or its cost.
    Scene assetScene(bool date)
    {
        company().MaintenanceTab = TabFixedAssets;
        m_form->openByCommand(windows::frmAcctMaint);
        QApplication::processEvents();
        auto* w = qobject_cast<frmAcctMaint*>(m_form->registry().find(windows::frmAcctMaint));
        if (!w)
            return {};
        MaintenancePage* page = w->page(TabFixedAssets);
        SpreadGrid* g = page->ui().grid;
        typeInto(g, 1, 1, QString());
        // Number, name, date acquired, life, cost, salvage value and its two accounts.
        typeAcross({ u"1"_s, u"Truck"_s, u"01/02/08"_s, u"5"_s, u"9000"_s, u"1000"_s, u"1400"_s, u"6200"_s });
        chooseFirstItem(); // the method
        return { g, date ? 3 : 5, 1, page->ui().cmdOk };
    }

    // The tax tables of the customisation window: a federal percent typed;
    // the refused text goes into the next one.
    Scene taxScene()
    {
        m_form->openByCommand(windows::frmSysSetup);
        QApplication::processEvents();
        auto* w = qobject_cast<frmSysSetup*>(m_form->registry().find(windows::frmSysSetup));
        if (!w)
            return {};
        QTabBar* bar = w->ui().tabSetup->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(5).center());
        QApplication::processEvents();
        const SetupTaxPage::Controls& t = w->taxPage().ui();
        typeInto(t.grdFedTax, 2, 1, u"11"_s);
        key(Qt::Key_Down);
        return { t.grdFedTax, 2, 2, t.cmdTaxOk };
    }

    Scene scene(const QString& window, bool date)
    {
        if (window == u"journal"_s)
            return journalScene(date);
        if (window == u"sales invoice"_s)
            return documentScene(SalesInvoicePageIndex, date);
        if (window == u"purchase order"_s)
            return documentScene(PurchaseOrderPageIndex, date);
        if (window == u"purchase invoice"_s)
            return documentScene(PurchaseInvoicePageIndex, date);
        if (window == u"payroll"_s)
            return payrollScene(date);
        if (window == u"budget"_s)
            return budgetScene();
        if (window == u"tax tables"_s)
            return taxScene();
        return assetScene(date);
    }

    // Where a value is being typed as the window or its page is left: the
    // cell, the window, its tab strip with another page to go to, the
    // page's Close, and the question a taken value brings (its answer).
    struct Leaving {
        Scene at;
        QPointer<QWidget> window;
        QPointer<TabStrip> tabs;
        int otherTab = -1;
        QString question;
        MsgAnswer answer = MsgAnswer::No;
    };

    // The first value of a new journal entry, of a purchase order's first
    // line, of the budgets, or a new value over a plant asset's cost.
    Leaving leaving(const QString& window, bool refused)
    {
        Leaving l;
        if (window == u"journal"_s) {
            frmTrans* w = openJournal();
            if (!w)
                return {};
            const int row = run().FindGridRows + 1;
            l.at = { grid(w), refused ? 1 : 3, row, w->ui().pages[GeneralIndex].cmdClose };
            l.window = w;
            l.tabs = w->ui().tabTrans;
            l.question = journaltext::CloseUnposted;
        } else if (window == u"purchase order"_s) {
            frmOTrans* w = otherActivities(PurchaseOrderPageIndex);
            if (!w)
                return {};
            const DocumentPage::Controls& d = w->documentPage(PurchaseOrderPageIndex)->ui();
            l.at = refused ? Scene { d.date, 1, 1, d.close } : Scene { d.lines, 1, 1, d.close };
            l.window = w;
            l.tabs = w->ui().tabReconcile;
            l.question = QString::fromUtf16(DocumentNotRecordedText);
        } else if (window == u"budget"_s) {
            frmOTrans* w = otherActivities(BudgetPageIndex);
            if (!w)
                return {};
            const BudgetPage::Controls& b = w->page<BudgetPage>(BudgetPageIndex)->ui();
            l.at = { b.grdBudget, 2, 1, b.cmdBudClose };
            l.window = w;
            l.tabs = w->ui().tabReconcile;
            l.question = u"Record changes?"_s;
            l.answer = MsgAnswer::Yes;
        } else {
            const Scene asset = assetScene(false);
            auto* w = qobject_cast<frmAcctMaint*>(m_form->registry().find(windows::frmAcctMaint));
            if (!w || !asset.grid)
                return {};
            l.at = { asset.grid, asset.column, asset.row, w->page(TabFixedAssets)->ui().cmdCancel };
            l.window = w;
            l.tabs = w->ui().tabAccounts;
            l.question = u"Record changes?"_s;
            l.answer = MsgAnswer::Yes;
        }
        for (int t = 0; t < l.tabs->count() && l.otherTab < 0; ++t) {
            if (t != l.tabs->activeTab() && l.tabs->tabState(t) == TabStrip::TabState::Normal)
                l.otherTab = t;
        }
        return l;
    }

    static void start(const Scene& s, const QString& how)
    {
        if (how == u"click"_s) {
            QTest::mouseClick(s.button, Qt::LeftButton);
        } else if (how == u"access key"_s) {
            QTest::keyClick(QApplication::focusWidget(), accessKeyOf(s.button), Qt::AltModifier);
        } else {
            s.button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(s.button, Qt::Key_Return);
        }
    }

    // A command that reads the window's values, started while a value is
    // still being typed: the planner's Report, a report dialog's OK, Find
    // and Find Next, a main-window command that closes the window. The cell
    // where the text is typed, and how to start the command.
    struct Command {
        Scene at;
        std::function<void(const QString& how)> start;
        // What the command did, as one text: the typed value is read there.
        std::function<QString()> outcome;
    };

    Command notesReport()
    {
        m_form->openByCommand(windows::frmTools);
        QApplication::processEvents();
        auto* w = qobject_cast<frmTools*>(m_form->registry().find(windows::frmTools));
        if (!w || !w->ui().TabTools->setActiveTab(4))
            return {};
        const PlannerToolsPage* notes = w->page(4);
        for (const auto& [name, value] : { std::pair { controls::frmTools::txtAmount, u"1000"_s },
                 std::pair { controls::frmTools::txtRate, u"10"_s },
                 std::pair { controls::frmTools::txtNumPer, u"90"_s } }) {
            QWidget* box = notes->box(name);
            focusOn(box);
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
            QTest::keyClicks(box, value);
        }
        Command c;
        c.at = { notes->ui().grdDate, 1, 1, notes->ui().report };
        c.outcome = [this] {
            return m_form->registry().isShown(windows::frmPrint) ? u"note of "_s + run().ReportText[1] : u"none"_s;
        };
        return c;
    }

    Command reportDialog(int group, int row)
    {
        store(JournalGeneral, u"06/05/08"_s, u"J1"_s, { dr(u"6100"_s, 50), cr(u"1100"_s, 50) });
        m_form->openByCommand(windows::frmRepBut);
        QApplication::processEvents();
        auto* selection = qobject_cast<frmRepBut*>(m_form->registry().find(windows::frmRepBut));
        if (!selection)
            return {};
        selection->ui().cmdReports[static_cast<size_t>(group)]->click();
        selection->ui().LstReport->setCurrentRow(row);
        QTest::mouseClick(selection->ui().cmdOk, Qt::LeftButton);
        QApplication::processEvents();
        Command c;
        if (auto* journal = qobject_cast<frmJReport*>(m_form->registry().find(windows::frmJReport)))
            c.at = { journal->ui().mskEndDate, 1, 1, journal->ui().cmdOk };
        else if (auto* range = qobject_cast<frmSelInv*>(m_form->registry().find(windows::frmSelInv)))
            c.at = { range->ui().mskEndDate, 1, 1, range->ui().cmdOk };
        const QPointer<SpreadGrid> date = c.at.grid;
        c.outcome = [this, date] {
            return m_form->registry().isShown(windows::frmPrint) && date ? u"report to "_s + date->cellText(1, 1)
                                                                         : u"none"_s;
        };
        return c;
    }

    // The new entry's date in the journal, with a find text given before.
    Command journalFind(bool next)
    {
        store(JournalGeneral, u"06/05/08"_s, u"J1"_s, { dr(u"6100"_s, 50), cr(u"1100"_s, 50) });
        store(JournalGeneral, u"06/06/08"_s, u"J2"_s, { dr(u"6200"_s, 60), cr(u"1100"_s, 60) });
        frmTrans* w = openJournal();
        if (!w)
            return {};
        if (next) {
            m_form->action(controls::MainForm::itmFind)->trigger();
            QApplication::processEvents();
            type(u"J1"_s);
            QTest::mouseClick(w->ui().cmdOk, Qt::LeftButton);
        }
        Command c;
        c.at = { grid(w), 1, run().FindGridRows + 1, nullptr };
        const QString item = next ? controls::MainForm::itmFindNext : controls::MainForm::itmFind;
        c.start = [this, item](const QString& how) {
            if (how == u"action"_s)
                m_form->action(item)->trigger();
            else
                key(item == controls::MainForm::itmFind ? Qt::Key_F : Qt::Key_G, Qt::ControlModifier);
        };
        const QPointer<frmTrans> window = w;
        c.outcome = [window, next] {
            if (!window)
                return u"none"_s;
            if (!next)
                return window->ui().frFind->isVisible() ? u"find box"_s : u"none"_s;
            return u"row %1"_s.arg(window->ui().grdSpecial->activeRow());
        };
        return c;
    }

    // Report Selection's run date typed, then the Planning Tools command, which closes Report Selection.
    Command toolsCommand()
    {
        m_form->openByCommand(windows::frmRepBut);
        QApplication::processEvents();
        auto* selection = qobject_cast<frmRepBut*>(m_form->registry().find(windows::frmRepBut));
        if (!selection)
            return {};
        Command c;
        c.at = { selection->ui().grdDate, 1, 1, nullptr };
        c.start = [this](const QString& how) {
            QAction* tools = m_form->action(controls::MainForm::ToolBarTools);
            if (how == u"action"_s)
                tools->trigger();
            else
                QTest::mouseClick(m_form->toolBar()->widgetForAction(tools), Qt::LeftButton);
        };
        c.outcome = [this] {
            return m_form->registry().isShown(windows::frmTools) ? u"planners, run date "_s + company().RunDate
                                                                 : u"none"_s;
        };
        return c;
    }

    Command command(const QString& name)
    {
        if (name == u"notes report"_s)
            return notesReport();
        if (name == u"journal report"_s)
            return reportDialog(1, 0);
        if (name == u"purchase order dates"_s)
            return reportDialog(8, 0);
        if (name == u"find"_s || name == u"find next"_s)
            return journalFind(name == u"find next"_s);
        return toolsCommand();
    }

    // Where a page's command (OK, Post) refuses a value the student typed:
    // the cell, the text typed there (the keys), the refusal, and the window.
    struct CommandRefusal {
        Scene at;
        QString keys;
        QString refusal;
        QPointer<QWidget> window;
    };

    CommandRefusal commandRefusal(const QString& page)
    {
        const QString backspace(QChar(u'\b'));
        CommandRefusal r;
        if (page.startsWith(u"journal,"_s)) {
            const bool posted = page.startsWith(u"journal, a posted entry's account"_s);
            if (posted)
                store(JournalGeneral, u"06/05/08"_s, u"J1"_s, { dr(u"6100"_s, 50), cr(u"1100"_s, 50) });
            frmTrans* w = openJournal();
            if (!w)
                return {};
            const auto rowOf = [&](const QString& account) {
                int row = 1;
                while (row < run().FindGridRows && !grid(w)->cellText(3, row).startsWith(account))
                    ++row;
                return row;
            };
            int row = 1;
            if (posted) {
                if (page.endsWith(u"another line changed too"_s)) {
                    keyCell(w, 3, rowOf(u"1100"_s), u"1400"_s);
                    key(Qt::Key_Tab);
                }
                row = rowOf(u"6100"_s);
            } else {
                row = run().FindGridRows + 1;
                keyCell(w, 1, row, QString());
                typeAcross({ u"06/05/08"_s, u"J20"_s, u"6100"_s, u"50"_s });
                keyCell(w, 3, row + 1, QString());
                typeAcross({ u"1100"_s, QString(), u"50"_s });
            }
            r.at = { grid(w), 3, row, w->ui().pages[GeneralIndex].cmdPost };
            r.keys = u"9999"_s;
            r.refusal = postingtext::AccountRequired;
            r.window = w;
        } else if (page.startsWith(u"journal report"_s)) {
            r.at = reportDialog(1, 0).at;
            r.window = m_form->registry().find(windows::frmJReport);
            r.keys = backspace;
            r.refusal = u"The date must be valid and must be in the format mm/dd/yy"_s;
        } else if (page.startsWith(u"payroll"_s)) {
            PayrollTransaction& stored = *company().PayrollTransactions.append();
            stored.EmployeeNumber = u"1"_s;
            stored.CheckNumber = u"1001"_s;
            stored.Date = u"06/01/08"_s;
            stored.RegularHours = Money::fromUnits(40);
            stored.GrossPay = Money::fromUnits(600);
            stored.FederalTax = Money::fromUnits(50);
            frmOTrans* w = otherActivities(PayrollPageIndex);
            if (!w)
                return {};
            const PayrollPage::Controls& p = w->page<PayrollPage>(PayrollPageIndex)->ui();
            const bool hours = page == u"payroll, a stored row's hours"_s;
            r.at = { p.grdPayTrans, hours ? 5 : 3, 1, p.cmdPayOk };
            r.keys = hours ? u"0"_s : backspace;
            r.refusal = hours ? u"Net pay is zero or negative!"_s : u"A check number is required."_s;
            r.window = w;
        } else {
            const int index = page.startsWith(u"sales"_s) ? SalesInvoicePageIndex
                : page.startsWith(u"purchase order"_s)    ? PurchaseOrderPageIndex
                                                          : PurchaseInvoicePageIndex;
            const bool date = page.endsWith(u"date emptied"_s);
            r.at = documentScene(index, date);
            r.window = m_form->registry().find(windows::frmOTrans);
            if (date) {
                r.keys = backspace;
                r.refusal = u"The date must be valid and must be in the format mm/dd/yy"_s;
            } else {
                r.at.column = 5;
                r.keys = u"9999"_s;
                r.refusal = index == SalesInvoicePageIndex ? u"9999 is not in the chart of accounts."_s
                                                           : unknownDocumentAccountText(u"9999"_s);
            }
        }
        return r;
    }

    // A cell where a text its type refuses is typed, for the roads that
    // leave it: what it says, the command that reads it, another place to
    // click, the window's Close and the question that closing asks (none
    // for a window that asks nothing); Yes to it closes the window, or
    // records, which a refused text stops.
    struct Spot {
        Scene at;
        QPointer<QWidget> window;
        QPointer<QAbstractButton> close;
        QPointer<QAbstractButton> cancel; // a document's Cancel, which drops it
        QPointer<QWidget> elsewhere; // a click there leaves the cell; none: another cell of its row
        QString words;
        QString question;
        bool yesCloses = true;
        // Something else typed there is still asked about once the text is put back.
        bool moreTyped = true;
    };

    Spot spot(const QString& kind)
    {
        Spot s;
        const QString documentQuestion = QString::fromUtf16(DocumentNotRecordedText);
        const QString recordQuestion = u"Record changes?"_s;
        s.words = DateRefused;
        if (kind.startsWith(u"journal date"_s)) {
            const bool posted = kind.endsWith(u"posted entry"_s);
            if (posted)
                store(JournalGeneral, u"06/05/08"_s, u"J1"_s, { dr(u"6100"_s, 50), cr(u"1100"_s, 50) });
            frmTrans* w = openJournal();
            if (!w)
                return {};
            int row = run().FindGridRows + 1;
            if (posted) {
                row = 1;
                while (row < run().FindGridRows && grid(w)->cellText(2, row).trimmed() != u"J1"_s)
                    ++row;
            }
            s.at = { grid(w), 1, row, w->ui().pages[GeneralIndex].cmdPost };
            s.window = w;
            s.close = w->ui().pages[GeneralIndex].cmdClose;
            s.question = posted ? QString(journaltext::PostChanges) : QString(journaltext::CloseUnposted);
            s.yesCloses = !posted;
            s.moreTyped = false; // the date alone, on its entry's row
        } else if (kind.endsWith(u"'s date"_s) && !kind.startsWith(u"payroll"_s)
            && !kind.startsWith(u"plant asset"_s)) {
            const int index = kind.startsWith(u"sales"_s) ? SalesInvoicePageIndex
                : kind.startsWith(u"purchase order"_s)    ? PurchaseOrderPageIndex
                                                          : PurchaseInvoicePageIndex;
            s.at = documentScene(index, true);
            auto* w = qobject_cast<frmOTrans*>(m_form->registry().find(windows::frmOTrans));
            if (!w)
                return {};
            s.window = w;
            s.close = w->documentPage(index)->ui().close;
            s.cancel = w->documentPage(index)->ui().cancel;
            s.elsewhere = w->documentPage(index)->ui().terms;
            s.question = documentQuestion;
        } else if (kind == u"payroll's date"_s) {
            s.at = payrollScene(true);
            s.window = m_form->registry().find(windows::frmOTrans);
            if (auto* w = qobject_cast<frmOTrans*>(s.window.data()))
                s.close = w->page<PayrollPage>(PayrollPageIndex)->ui().cmdPayClose;
            s.question = recordQuestion;
            s.yesCloses = false;
        } else if (kind == u"plant asset's date"_s || kind == u"employee's Soc. Sec. No."_s) {
            const bool asset = kind.startsWith(u"plant"_s);
            MaintenancePage* page = nullptr;
            if (asset) {
                s.at = assetScene(true);
            } else {
                company().MaintenanceTab = TabEmployees;
                m_form->openByCommand(windows::frmAcctMaint);
                QApplication::processEvents();
            }
            auto* w = qobject_cast<frmAcctMaint*>(m_form->registry().find(windows::frmAcctMaint));
            if (!w)
                return {};
            page = w->page(asset ? TabFixedAssets : TabEmployees);
            if (!asset) {
                SpreadGrid* g = page->ui().grid;
                typeInto(g, 1, 2, u"2"_s);
                typeInto(g, 2, 2, u"Bo Cole"_s);
                key(Qt::Key_Tab);
                s.at = { g, 5, 2, page->ui().cmdOk };
            }
            s.window = w;
            s.close = page->ui().cmdCancel;
            s.words
                = asset ? DateRefused + u'.' : u"Social security number must be entered in the format xxx-xx-xxxx."_s;
            s.question = recordQuestion;
            s.yesCloses = false;
        } else if (kind == u"run date"_s) {
            m_form->openByCommand(windows::frmRepBut);
            QApplication::processEvents();
            auto* w = qobject_cast<frmRepBut*>(m_form->registry().find(windows::frmRepBut));
            if (!w)
                return {};
            s.at = { w->ui().grdDate, 1, 1, w->ui().cmdOk };
            s.window = w;
            s.close = w->ui().cmdCancel;
            s.elsewhere = w->ui().LstReport;
        } else {
            const bool journal = kind.startsWith(u"journal report"_s);
            reportDialog(journal ? 1 : 8, 0);
            if (journal) {
                auto* w = qobject_cast<frmJReport*>(m_form->registry().find(windows::frmJReport));
                if (!w)
                    return {};
                QTest::mouseClick(w->ui().optFilter, Qt::LeftButton); // the dates shown
                s.at = { w->ui().mskEndDate, 1, 1, w->ui().cmdOk };
                s.window = w;
                s.close = w->ui().cmdCancel;
                s.elsewhere = w->ui().mskStartDate;
            } else {
                auto* w = qobject_cast<frmSelInv*>(m_form->registry().find(windows::frmSelInv));
                if (!w)
                    return {};
                s.at = { w->ui().mskStartDate, 1, 1, w->ui().cmdOk };
                s.window = w;
                s.close = w->ui().cmdCancel;
                s.elsewhere = w->ui().mskEndDate;
            }
        }
        return s;
    }

    // What the commands record, the run date and the employees included.
    QString stored()
    {
        return recorded() + u", employees %1, run date %2"_s.arg(company().EmployeeCount()).arg(company().RunDate);
    }

private slots:
    void init()
    {
        openMainForm();
        makeCompany(company(), run(), CompanyKind::Merchandising);
        CompanySetup& s = company().Setup;
        s.FeatureInventory = 1;
        s.FeaturePayroll = 1;
        s.FeatureBudgets = 1;
        s.FeatureFixedAssets = 1;
        InventoryItem& item = *company().InventoryItems.append();
        item.StockNumber = u"A100"_s;
        item.Description = u"Widget"_s;
        item.RetailPrice = Money::fromCents(1000);
        item.LastCost = Money::fromCents(600);
        item.OnHand = 20;
        Employee& e = *company().Employees.append();
        e.Number = u"1"_s;
        e.Name = u"Ann Archer"_s;
        e.HourlyRate = Money::fromCents(1500);
        e.PayPeriods = 26;
        e.MaritalStatus = Single;
        m_form->resize(1200, 900);
        QApplication::processEvents();
    }
    void cleanup() { closeMainForm(); }

    // Ctrl+V, the Edit menu's Paste, the right-click menu's Paste and a drop
    // take a text the same way: a number without the blanks around it in
    // place of what was being typed; what a number box cannot take it
    // refuses in its words as it is pasted, keeping its text, and a grid's
    // number cell as its edit ends, keeping the text selected for
    // correction (Escape puts back what it held).
    void everyPasteTakesATextAlike_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pasted"); // what the box or the cell's editor shows then
        QTest::addColumn<QString>("left"); // what it holds after Tab
        QTest::addColumn<QString>("said"); // the words, at the paste or at Tab
        const QString bank = u"Numbers must fall between -9999999999.99 and 9999999999.99."_s;
        const QString rate = u"Interest Rate must be from 0 to 99."_s;
        for (const char* how : { "Ctrl+V", "Edit > Paste", "menu Paste", "drop" }) {
            const QString by = QString::fromLatin1(how);
            QTest::addRow("bank box, ' 40 ', %s", how)
                << u"bank"_s << by << u" 40 "_s << u"40"_s << u"40.00"_s << QString();
            QTest::addRow("planner box, ' 40 ', %s", how)
                << u"planner"_s << by << u" 40 "_s << u"40"_s << u"40.00"_s << QString();
            QTest::addRow("grid cell, ' 40 ', %s", how)
                << u"grid"_s << by << u" 40 "_s << u"40"_s << u"40.00"_s << QString();
            QTest::addRow("tax cell, ' 40 ', %s", how)
                << u"tax"_s << by << u" 40 "_s << u"40"_s << u"40.000"_s << QString();
            for (const char* refused : { "1e5", "abc" }) {
                const QString text = QString::fromLatin1(refused);
                QTest::addRow("bank box, '%s', %s", refused, how)
                    << u"bank"_s << by << text << u"12"_s << u"12.00"_s << bank;
                QTest::addRow("planner box, '%s', %s", refused, how)
                    << u"planner"_s << by << text << u"12"_s << u"12.00"_s << rate;
                QTest::addRow("grid cell, '%s', %s", refused, how)
                    << u"grid"_s << by << text << text << text
                    << (AmountRefused + u"-999999999.00 and 999999999.00."_s);
                QTest::addRow("tax cell, '%s', %s", refused, how)
                    << u"tax"_s << by << text << text << text << (AmountRefused + u"0.000 and 9999999.000."_s);
            }
        }
    }
    void everyPasteTakesATextAlike()
    {
        QFETCH(QString, target);
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, pasted);
        QFETCH(QString, left);
        QFETCH(QString, said);
        QPointer<QLineEdit> box;
        Scene s;
        QString before; // what the grid's cell held before the student's edit
        if (target == u"bank"_s) {
            frmOTrans* w = otherActivities(BankPageIndex);
            QVERIFY(w);
            box = w->page<BankReconciliationPage>(BankPageIndex)->ui().txtAmount[BrBankBalance];
            retype(box, u"12"_s);
        } else if (target == u"planner"_s) {
            m_form->openByCommand(windows::frmTools);
            QApplication::processEvents();
            auto* w = qobject_cast<frmTools*>(m_form->registry().find(windows::frmTools));
            QVERIFY(w && w->ui().TabTools->setActiveTab(4));
            box = qobject_cast<QLineEdit*>(w->page(4)->box(controls::frmTools::txtRate));
            retype(box, u"12"_s);
        } else {
            s = target == u"grid"_s ? journalScene(false) : taxScene();
            QVERIFY(s.grid);
            before = s.grid->cellText(s.column, s.row);
            typeInto(s.grid, s.column, s.row, u"12"_s);
            box = qobject_cast<QLineEdit*>(s.grid->editorWidget());
        }
        QVERIFY(box);
        QCOMPARE(QApplication::focusWidget(), box.data());
        m_services->messages.shown.clear();
        m_services->beep.count = 0;
        m_services->clipboard.value = text;
        if (how == u"Ctrl+V"_s)
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        else if (how == u"Edit > Paste"_s)
            m_form->action(controls::MainForm::itmPaste)->trigger();
        else if (how == u"menu Paste"_s)
            QVERIFY(testing::pasteByMenu(box));
        else
            testing::dropText(box, text);
        QApplication::processEvents();
        QCOMPARE(box->text(), pasted);
        QCOMPARE(QApplication::focusWidget(), box.data());
        const QStringList words = said.isEmpty() ? QStringList() : QStringList { said };
        if (!s.grid)
            QCOMPARE(m_services->messages.texts(), words);
        else
            QCOMPARE(m_services->messages.texts(), QStringList());

        key(Qt::Key_Tab);
        QTest::qWait(20);
        QCOMPARE(m_services->messages.texts(), words);
        QCOMPARE(m_services->beep.count, 0);
        if (!s.grid) {
            QCOMPARE(box->text(), left);
            return;
        }
        if (said.isEmpty()) {
            QCOMPARE(s.grid->cellText(s.column, s.row), left);
            return;
        }
        // The refused text stays in its cell, selected; Escape puts back what it held.
        QCOMPARE(s.grid->activeColumn(), s.column);
        const auto* editor = qobject_cast<QLineEdit*>(s.grid->editorWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), left);
        QCOMPARE(editor->selectedText(), left);
        key(Qt::Key_Escape);
        QCOMPARE(s.grid->cellText(s.column, s.row), before);
    }

    void aRefusedTextRecordsNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("date");
        QTest::addColumn<QString>("how");
        struct Value {
            const char* name;
            QString typed;
            bool date;
        };
        const Value values[] = {
            { "a year out of range", u"03/20/1919"_s, true },
            { "a date that cannot be", u"02/30/24"_s, true },
            { "an amount", NoAmount, false },
        };
        for (const char* window : { "journal", "sales invoice", "purchase order", "purchase invoice", "payroll",
                 "budget", "plant asset", "tax tables" }) {
            for (const Value& v : values) {
                if (v.date && (QLatin1String(window) == "budget"_L1 || QLatin1String(window) == "tax tables"_L1))
                    continue; // amounts only
                for (const char* how : { "click", "access key", "Enter" })
                    QTest::addRow("%s, %s, %s", window, v.name, how)
                        << QString::fromLatin1(window) << v.typed << v.date << QString::fromLatin1(how);
            }
        }
    }

    void aRefusedTextRecordsNothing()
    {
        QFETCH(QString, window);
        QFETCH(QString, typed);
        QFETCH(bool, date);
        QFETCH(QString, how);
        const Scene s = scene(window, date);
        QVERIFY(s.grid && s.button);
        enterInto(s.grid, s.column, s.row, typed);
        const QString kept = s.grid->cellText(s.column, s.row);
        run().DataChanged = 0;
        const QString before = recorded();
        m_services->messages.shown.clear();
        m_services->beep.count = 0;

        start(s, how);
        // The command itself refused the text, before anything else ran.
        refusedOnce(typed, window);
        QTest::qWait(60); // and nothing more comes once the press is over
        QCOMPARE(m_services->messages.shown.size() + m_services->beep.count, 1);
        QCOMPARE(recorded(), before);
        QVERIFY(s.grid->isEditing());
        QCOMPARE(s.grid->activeColumn(), s.column);
        QCOMPARE(s.grid->activeRow(), s.row);
        auto* editor = qobject_cast<QLineEdit*>(s.grid->editorWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), typed);
        QTRY_VERIFY(s.grid->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(s.grid->cellText(s.column, s.row), kept);

        // The text put back, the command records: the scene is one it takes.
        key(Qt::Key_Escape);
        QTest::mouseClick(s.button, Qt::LeftButton);
        QTest::qWait(20);
        QVERIFY2(recorded() != before, qPrintable(recorded() + u" | "_s + m_services->messages.texts().join(u'|')));
    }

    // A value still being typed counts however the window or its page is
    // left: one its cell takes is a change, so the window's own question is
    // asked (and a Yes records it). One its cell refuses keeps the page from
    // a tab, refused once, the text staying with the keys in the cell; it
    // does not keep the window from closing, but is typed work the window's
    // question asks about: No keeps the window and the text, and a Yes to
    // "Record changes?", which cannot record it, says why and keeps them too.
    // Escape in the cell still undoes it first.
    void aValueBeingTypedCountsOnLeaving_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("way");
        for (const char* window : { "journal", "purchase order", "budget", "plant asset" }) {
            for (const bool refused : { false, true }) {
                for (const char* way : { "Close", "close box", "tab", "Close All Windows", "Escape" })
                    QTest::addRow("%s, %s, %s", window, refused ? "refused" : "taken", way)
                        << QString::fromLatin1(window) << refused << QString::fromLatin1(way);
            }
        }
    }

    void aValueBeingTypedCountsOnLeaving()
    {
        QFETCH(QString, window);
        QFETCH(bool, refused);
        QFETCH(QString, way);
        const Leaving l = leaving(window, refused);
        QVERIFY(l.window && l.at.grid && l.at.button && l.otherTab >= 0);
        const bool date = l.at.column == 1 && window != u"budget"_s;
        const QString typed = refused ? (date ? u"02/30/24"_s : NoAmount)
                                      : (window == u"journal"_s               ? u"6100"_s
                                              : window == u"purchase order"_s ? u"2"_s
                                              : window == u"budget"_s         ? u"900"_s
                                                                              : u"8000"_s);
        const QString kept = l.at.grid->cellText(l.at.column, l.at.row);
        enterInto(l.at.grid, l.at.column, l.at.row, typed);
        const int tab = l.tabs->activeTab();
        run().DataChanged = 0;
        const QString before = recorded();
        m_services->messages.shown.clear();
        m_services->beep.count = 0;
        m_services->messages.answers.enqueue(l.answer);
        QWidget* frame = l.window->parentWidget();
        const QString name = l.window->objectName();

        if (way == u"Close"_s) {
            QTest::keyClick(QApplication::focusWidget(), accessKeyOf(l.at.button), Qt::AltModifier);
        } else if (way == u"close box"_s) {
            frame->close();
        } else if (way == u"tab"_s) {
            QTabBar* bar = l.tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(l.otherTab).center());
        } else if (way == u"Close All Windows"_s) {
            m_form->action(u"itmCloseAllWindows"_s)->trigger();
        } else {
            key(Qt::Key_Escape); // the cell is undone
            QCOMPARE(l.at.grid->cellText(l.at.column, l.at.row), kept);
            key(Qt::Key_Escape); // the window's Close
        }
        QApplication::processEvents();

        if (way == u"Escape"_s || (window == u"plant asset"_s && way == u"tab"_s && !refused)) {
            // Nothing typed remains to ask about (the asset's keyed row asks
            // as the window goes; a change of tab asks nothing there).
            if (way == u"tab"_s)
                QCOMPARE(l.at.grid->cellText(l.at.column, l.at.row).toDouble(), 8000.0);
            QCOMPARE(m_services->beep.count, 0);
            return;
        }
        if (refused) {
            if (way == u"tab"_s) {
                refusedOnce(typed);
                QCOMPARE(l.at.grid->cellText(l.at.column, l.at.row), kept);
            } else {
                const QStringList said = m_services->messages.texts();
                QCOMPARE(said.value(0), l.question);
                QCOMPARE(said.size(), l.answer == MsgAnswer::Yes ? 2 : 1);
                if (l.answer == MsgAnswer::Yes)
                    QVERIFY2(said.last().startsWith(AmountRefused), qPrintable(said.join(u'|')));
                QCOMPARE(m_services->beep.count, 0);
            }
            QVERIFY(m_form->registry().isShown(name));
            QCOMPARE(l.tabs->activeTab(), tab);
            QCOMPARE(recorded(), before);
            QVERIFY(l.at.grid->isEditing());
            QCOMPARE(qobject_cast<QLineEdit*>(l.at.grid->editorWidget())->text(), typed);
            QTRY_VERIFY(l.at.grid->isAncestorOf(QApplication::focusWidget()));
            return;
        }
        QCOMPARE(m_services->messages.texts(), QStringList { l.question });
        if (l.answer == MsgAnswer::No) {
            // No to "Close anyway?": the window, the page and the value stay.
            QVERIFY(m_form->registry().isShown(name));
            QCOMPARE(l.tabs->activeTab(), tab);
            QVERIFY(l.at.grid->cellText(l.at.column, l.at.row).startsWith(typed));
            return;
        }
        // Yes to "Record changes?": what was typed is what is recorded.
        if (window == u"budget"_s)
            QCOMPARE(company().TotalRevenueBudget, Money::fromUnits(900));
        else
            QCOMPARE(company().FixedAssets[company().FixedAssetCount()].OriginalCost, Money::fromUnits(8000));
        QCOMPARE(way == u"tab"_s, m_form->registry().isShown(name));
    }

    // A date that cannot be or is not whole, in every date cell, and a Soc.
    // Sec. No. half keyed: leaving the cell (Tab, a click elsewhere, the
    // command that reads it) says why once, in the words of its window, and
    // keeps the text selected for correction, the keys in the cell; Escape
    // puts back what the cell held. Closing the window (its Close, Exit) is
    // not stopped: the text is typed work for the window's question, whose
    // Yes drops it, or, where Yes records, says why and keeps the window.
    void aRefusedTextIsSaidOnceOnEveryRoad_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("road");
        const QStringList dates { u"02/30/24"_s, u"2/3"_s, u"13/01/24"_s, u"00/10/24"_s };
        int turn = 0;
        for (const char* kind : { "journal date, new entry", "journal date, posted entry", "purchase order's date",
                 "purchase invoice's date", "sales invoice's date", "payroll's date", "plant asset's date", "run date",
                 "journal report's end date", "purchase order dates' start date", "employee's Soc. Sec. No." }) {
            for (const char* road : { "Tab", "click", "command", "Close", "Exit", "Cancel" }) {
                if (QLatin1String(road) == "Cancel"_L1 && !QLatin1String(kind).endsWith("invoice's date"_L1)
                    && QLatin1String(kind) != "purchase order's date"_L1)
                    continue; // a document's Cancel only
                const QString typed
                    = QLatin1String(kind).startsWith("employee"_L1) ? u"1234"_s : dates.at(turn++ % dates.size());
                QTest::addRow("%s, %s, %s", kind, qPrintable(typed), road)
                    << QString::fromLatin1(kind) << typed << QString::fromLatin1(road);
            }
        }
    }

    void aRefusedTextIsSaidOnceOnEveryRoad()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, road);
        company().UserName = u"Student"_s;
        const Spot s = spot(kind);
        QVERIFY(s.at.grid && s.at.button && s.window && s.close);
        const QString name = s.window->objectName();
        SpreadGrid* g = s.at.grid;
        const QString kept = g->cellText(s.at.column, s.at.row);
        typeInto(g, s.at.column, s.at.row, typed);
        auto* editor = qobject_cast<QLineEdit*>(g->editorWidget());
        QVERIFY(editor);
        const QString shown = editor->displayText();
        run().DataChanged = 0; // Exit then closes the windows without the file's questions
        const QString before = stored();
        m_services->messages.shown.clear();
        m_services->messages.answers.clear();
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        m_services->beep.count = 0;

        const bool closing = road == u"Close"_s || road == u"Exit"_s;
        if (road == u"Tab"_s) {
            key(Qt::Key_Tab);
        } else if (road == u"click"_s) {
            if (s.elsewhere)
                QTest::mouseClick(s.elsewhere, Qt::LeftButton);
            else
                QTest::mouseClick(g->cellArea(), Qt::LeftButton, {}, g->cellRect(s.at.column + 1, s.at.row).center());
        } else if (road == u"command"_s) {
            QTest::mouseClick(s.at.button, Qt::LeftButton);
        } else if (road == u"Close"_s) {
            QTest::mouseClick(s.close, Qt::LeftButton);
        } else if (road == u"Cancel"_s) {
            QTest::mouseClick(s.cancel, Qt::LeftButton);
        } else {
            m_form->action(controls::MainForm::itmExit)->trigger();
        }
        QApplication::processEvents();
        QTest::qWait(60);
        QCOMPARE(m_services->beep.count, 0);
        QCOMPARE(stored(), before);
        const QStringList said = m_services->messages.texts();
        if (road == u"Cancel"_s) {
            // The document dropped, the refused text with it, nothing said.
            QVERIFY2(said.isEmpty(), qPrintable(said.join(u'|')));
            QVERIFY(m_form->registry().isShown(name));
            QVERIFY(!g->isEditing() || qobject_cast<QLineEdit*>(g->editorWidget())->displayText() != shown);
            QVERIFY(g->cellText(s.at.column, s.at.row) != shown);
            return;
        }
        if (closing && (s.question.isEmpty() || s.yesCloses)) {
            // Not stopped: asked about as typed work, and Yes let it go.
            QVERIFY2(said == (s.question.isEmpty() ? QStringList() : QStringList { s.question }),
                qPrintable(said.join(u'|')));
            QVERIFY(!m_form->registry().isShown(name));
            return;
        }
        // Said once (after the window's question, where Yes records), and kept.
        QCOMPARE(said, (closing ? QStringList { s.question, s.words } : QStringList { s.words }));
        QVERIFY(m_form->registry().isShown(name));
        QVERIFY(g->isEditing());
        QCOMPARE(GridCell(g->activeColumn(), g->activeRow()), GridCell(s.at.column, s.at.row));
        QTRY_VERIFY(g->isAncestorOf(QApplication::focusWidget()));
        editor = qobject_cast<QLineEdit*>(g->editorWidget());
        QVERIFY(editor);
        QCOMPARE(editor->displayText(), shown);
        QCOMPARE(editor->selectionStart(), 0);
        QCOMPARE(editor->selectionLength(), shown.size());

        key(Qt::Key_Escape);
        QCOMPARE(g->cellText(s.at.column, s.at.row), kept);
        QCOMPARE(m_services->messages.texts().size(), said.size());

        // Closing then asks about what else was typed, and nothing about the value put back.
        m_services->messages.shown.clear();
        m_services->messages.answers.clear();
        m_services->messages.answers.enqueue(MsgAnswer::No);
        QTest::mouseClick(s.close, Qt::LeftButton);
        QApplication::processEvents();
        const bool asks = s.moreTyped && !s.question.isEmpty();
        QCOMPARE(m_services->messages.texts(), asks ? QStringList { s.question } : QStringList());
        QCOMPARE(stored(), before);
    }

    // A digit, sign or point a number cell or box cannot take (a minus where
    // none is taken, a digit past its largest number) is said once, as it is
    // typed, and the text typed so far stays with the keys in it: the number
    // is never changed without a word ("-5" became 5.00, a cost lost its
    // middle digits).
    void aKeyANumberCannotTakeIsSaid_data()
    {
        // kept: the text after the refused key (the last one typed), its
        // selection kept too; then: the text once the next key is typed.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("then");
        QTest::newRow("payroll hours, a minus") << u"payroll hours"_s << u"-"_s << u"40.00"_s << u"5"_s << u"5"_s;
        QTest::newRow("budget, a minus") << u"budget"_s << u"-"_s << u"0.00"_s << u"5"_s << u"5"_s;
        QTest::newRow("tax rate, a minus") << u"tax rate"_s << u"-"_s << QString() << u"5"_s << u"5"_s;
        QTest::newRow("plant asset's cost, a digit past its length")
            << u"plant asset's cost"_s << u"98765432"_s << u"9876543"_s << u"."_s << u"9876543."_s;
        QTest::newRow("bank balance, a digit past its length")
            << u"bank balance"_s << u"12345678901"_s << u"1234567890"_s << u"."_s << u"1234567890."_s;
    }

    void aKeyANumberCannotTakeIsSaid()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, next);
        QFETCH(QString, then);
        const auto typedText = [](QWidget* field) {
            auto* line = qobject_cast<QLineEdit*>(field);
            return line ? line->text() : u"(no box)"_s;
        };
        QWidget* field = nullptr;
        m_services->messages.shown.clear();
        m_services->beep.count = 0;
        if (kind == u"bank balance"_s) {
            frmOTrans* w = otherActivities(BankPageIndex);
            QVERIFY(w);
            field = w->page<BankReconciliationPage>(BankPageIndex)->ui().txtAmount[BrBankBalance];
            retype(qobject_cast<QLineEdit*>(field), typed);
        } else {
            Scene s;
            if (kind == u"payroll hours"_s)
                s = payrollScene(false);
            else if (kind == u"budget"_s)
                s = budgetScene();
            else if (kind == u"tax rate"_s)
                s = taxScene();
            else
                s = assetScene(false);
            QVERIFY(s.grid);
            m_services->messages.shown.clear();
            m_services->beep.count = 0;
            typeInto(s.grid, s.column, s.row, typed);
            field = s.grid->editorWidget();
        }
        const QStringList said = m_services->messages.texts();
        QVERIFY2(said.size() == 1 && said.first().startsWith(AmountRefused), qPrintable(said.join(u'|')));
        QCOMPARE(m_services->beep.count, 0);
        QCOMPARE(typedText(field), kept);
        QCOMPARE(QApplication::focusWidget(), field);
        type(next);
        QCOMPARE(typedText(field), then);
        QCOMPARE(m_services->messages.shown.size(), 1);
    }

    // A Yes to "Record changes?" over a row its window refuses to record (it
    // says why) keeps the window, and the command that was closing it stops
    // there: nothing else closes, no "Save current file first?".
    void aYesThatCannotBeRecordedKeepsTheWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("way");
        for (const char* window : { "plant asset", "payroll" }) {
            for (const char* way : { "Close", "close box", "itmCloseAllWindows", "itmNew", "itmExit" })
                QTest::addRow("%s, %s", window, way) << QString::fromLatin1(window) << QString::fromLatin1(way);
        }
    }
    void aYesThatCannotBeRecordedKeepsTheWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, way);
        company().UserName = u"Student"_s;
        QPointer<QWidget> w;
        QPointer<QAbstractButton> close;
        QString refusal;
        if (window == u"plant asset"_s) {
            const Scene asset = assetScene(false);
            QVERIFY(asset.grid);
            typeInto(asset.grid, 6, 1, u"9500"_s); // a salvage value over the cost
            key(Qt::Key_Tab);
            auto* maintenance = qobject_cast<frmAcctMaint*>(m_form->registry().find(windows::frmAcctMaint));
            w = maintenance;
            close = maintenance->page(TabFixedAssets)->ui().cmdCancel;
            refusal = u"Salvage value must be less than the cost."_s;
        } else {
            frmOTrans* other = otherActivities(PayrollPageIndex);
            QVERIFY(other);
            const PayrollPage::Controls& p = other->page<PayrollPage>(PayrollPageIndex)->ui();
            typeInto(p.grdPayTrans, 5, 1, u"40"_s); // hours, no employee
            key(Qt::Key_Tab);
            w = other;
            close = p.cmdPayClose;
            refusal = u"An employee must be selected."_s;
        }
        QVERIFY(w && close);
        const QString name = w->objectName();
        run().DataChanged = -1;
        const QString before = recorded();
        m_services->messages.shown.clear();
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        if (way == u"Close"_s)
            QTest::keyClick(QApplication::focusWidget(), accessKeyOf(close), Qt::AltModifier);
        else if (way == u"close box"_s)
            w->parentWidget()->close();
        else
            m_form->action(way)->trigger();
        QApplication::processEvents();
        QCOMPARE(m_services->messages.texts(), (QStringList { u"Record changes?"_s, refusal }));
        QVERIFY(m_form->registry().isShown(name));
        QVERIFY(m_form->isVisible());
        QCOMPARE(recorded(), before);
    }

    // Every command that reads a window's values ends the edit first: a
    // text the cell takes is the one used; one it refuses is refused once,
    // stays with the keys in the cell, and the command does nothing (no
    // report, no find box, no move that would put the old value back). A
    // command that closes the window (the planners' over Report Selection)
    // takes the value its cell takes, and lets a refused one go unsaid.
    void aCommandUsesWhatTheCellShows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("taken");
        struct Row {
            const char* name;
            const char* taken; // the outcome of the taken text
            QStringList ways;
        };
        const QStringList buttonWays { u"click"_s, u"access key"_s, u"Enter"_s, u"Enter in the cell"_s };
        const QStringList commandWays { u"key"_s, u"action"_s };
        const Row rows[] = {
            { "notes report", "note of 04/15/08", buttonWays },
            { "journal report", "report to 06/20/08", buttonWays },
            { "purchase order dates", "report to 06/20/08", buttonWays },
            { "find", "find box", commandWays },
            { "find next", "row 1", commandWays },
            { "tools command", "planners, run date 06/20/08", { u"click"_s, u"action"_s } },
        };
        for (const Row& r : rows) {
            for (const QString& how : r.ways) {
                for (const bool refused : { false, true }) {
                    QString typed = QString::fromLatin1(r.name) == u"notes report"_s ? u"04/15/08"_s : u"06/20/08"_s;
                    if (refused)
                        typed = u"02/30/08"_s;
                    // The note's date keeps any date text: the note is figured and reported with it.
                    const bool notes = QString::fromLatin1(r.name) == u"notes report"_s;
                    const bool tools = QString::fromLatin1(r.name) == u"tools command"_s;
                    QTest::addRow("%s, %s, %s", r.name, refused ? "refused" : "taken", qPrintable(how))
                        << QString::fromLatin1(r.name) << typed << how
                        << (!refused       ? QString::fromLatin1(r.taken)
                                   : notes ? u"note of 02/30/08"_s
                                   : tools ? u"planners, the run date kept"_s
                                           : QString());
                }
            }
        }
    }
    void aCommandUsesWhatTheCellShows()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QString, taken);
        const Command c = command(name);
        QVERIFY(c.at.grid);
        typeInto(c.at.grid, c.at.column, c.at.row, typed);
        const QString kept = c.at.grid->cellText(c.at.column, c.at.row);
        const QString before = c.outcome();
        if (taken == u"planners, the run date kept"_s)
            taken = u"planners, run date "_s + company().RunDate;
        m_services->messages.shown.clear();
        m_services->beep.count = 0;

        if (c.start)
            c.start(how);
        else if (how == u"Enter in the cell"_s)
            key(Qt::Key_Return);
        else
            start(c.at, how);
        QApplication::processEvents();
        QTest::qWait(60);

        if (!taken.isEmpty()) {
            QVERIFY2(
                c.outcome() == taken, qPrintable(c.outcome() + u" | "_s + m_services->messages.texts().join(u'|')));
            QCOMPARE(m_services->beep.count, 0);
            if (typed == u"02/30/08"_s)
                QCOMPARE(m_services->messages.texts(), QStringList());
            return;
        }
        QCOMPARE(m_services->messages.shown.size() + m_services->beep.count, 1);
        QCOMPARE(c.outcome(), before);
        QVERIFY(c.at.grid->isEditing());
        QCOMPARE(qobject_cast<QLineEdit*>(c.at.grid->editorWidget())->text(), typed);
        QTRY_VERIFY(c.at.grid->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(c.at.grid->cellText(c.at.column, c.at.row), kept);
        // Kept selected: what is typed next replaces it.
        QCOMPARE(qobject_cast<QLineEdit*>(c.at.grid->editorWidget())->selectedText(), typed);
    }

    // Purge Invoices and Purchase Orders closes Account Maintenance as the
    // student would: a value being typed counts, and so does a text its cell
    // refuses, as typed work its question asks about; a Yes to "Record
    // changes?" that cannot record the row (the text said once, in its cell)
    // keeps the window and purges nothing.
    void theInvoicePurgeAsksAccountMaintenanceFirst_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("purged");
        QTest::newRow("a cost the cell refuses") << NoAmount << false;
        QTest::newRow("a row the window refuses") << QString() << false;
        QTest::newRow("a cost taken") << u"8000"_s << true;
    }
    void theInvoicePurgeAsksAccountMaintenanceFirst()
    {
        QFETCH(QString, typed);
        QFETCH(bool, purged);
        const Scene asset = assetScene(false);
        QVERIFY(asset.grid);
        if (typed.isEmpty()) {
            typeInto(asset.grid, 7, 1, QString()); // no accumulated depreciation account
            key(Qt::Key_Delete);
            key(Qt::Key_Tab);
        } else {
            enterInto(asset.grid, asset.column, asset.row, typed);
        }
        m_services->messages.shown.clear();
        m_services->beep.count = 0;
        m_services->messages.answers.enqueue(MsgAnswer::Yes); // Purge?
        m_services->messages.answers.enqueue(MsgAnswer::Yes); // Record changes?
        m_form->setControlEnabled(controls::MainForm::ItmPurgeInvoice, true);
        m_form->action(controls::MainForm::ItmPurgeInvoice)->trigger();
        QApplication::processEvents();
        const QStringList said = m_services->messages.texts();
        QCOMPARE(said.contains(PurgeInvoicesDone), purged);
        QCOMPARE(m_form->registry().isShown(windows::frmAcctMaint), !purged);
        if (purged) {
            QCOMPARE(company().FixedAssets[company().FixedAssetCount()].OriginalCost, Money::fromUnits(8000));
            return;
        }
        QVERIFY2(said.contains(u"Record changes?"_s) && said.size() == 3, qPrintable(said.join(u'|')));
        if (typed == NoAmount) {
            QVERIFY2(said.last().startsWith(AmountRefused), qPrintable(said.join(u'|')));
            QCOMPARE(m_services->beep.count, 0);
            QCOMPARE(qobject_cast<QLineEdit*>(asset.grid->editorWidget())->text(), typed);
        }
    }

    // A window that closes another as it is activated (the journal and
    // Other Activities close Report Selection) closes it as the student
    // would: a run date being typed there counts, and one its cell refuses
    // goes with the window, which asks nothing, unsaid and never stored.
    void aWindowActivatedClosesReportSelectionAsTheStudentWould_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");
        for (const char* window : { "journal", "other activities" }) {
            QTest::addRow("%s, taken", window) << QString::fromLatin1(window) << u"06/20/08"_s;
            QTest::addRow("%s, refused", window) << QString::fromLatin1(window) << u"02/30/08"_s;
        }
    }
    void aWindowActivatedClosesReportSelectionAsTheStudentWould()
    {
        QFETCH(QString, window);
        QFETCH(QString, typed);
        const QString name = window == u"journal"_s ? QString(windows::frmTrans) : QString(windows::frmOTrans);
        if (window == u"journal"_s)
            QVERIFY(openJournal());
        else
            QVERIFY(otherActivities(PurchaseOrderPageIndex));
        m_form->openByCommand(windows::frmRepBut);
        QApplication::processEvents();
        auto* selection = qobject_cast<frmRepBut*>(m_form->registry().find(windows::frmRepBut));
        QVERIFY(selection && m_form->registry().isShown(name));
        typeInto(selection->ui().grdDate, 1, 1, typed);
        const QString runDate = company().RunDate;
        m_services->beep.count = 0;
        m_services->messages.shown.clear();

        QMdiSubWindow* frame = m_form->registry().frameOf(name);
        frame->mdiArea()->setActiveSubWindow(frame);
        QApplication::processEvents();
        const bool taken = typed == u"06/20/08"_s;
        QVERIFY(!m_form->registry().isShown(windows::frmRepBut));
        QCOMPARE(company().RunDate, taken ? typed : runDate);
        QCOMPARE(m_services->beep.count, 0);
        QCOMPARE(m_services->messages.texts(), QStringList());
    }

    // An amount cell typed over with a sign or a point and no digit (a
    // journal's debit, payroll hours, a budget amount, a document's price,
    // a tax rate, an asset's cost), then a click on another cell: the cell
    // is blank and the cursor goes where the student clicked, nothing said,
    // so that what he types next lands there and not behind the point.
    void aSignOrPointAloneIsTakenAsBlank_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");
        for (const char* window : { "journal", "sales invoice", "purchase order", "purchase invoice", "payroll",
                 "budget", "plant asset", "tax tables" })
            QTest::addRow("%s, a point", window) << QString::fromLatin1(window) << u"."_s;
        QTest::newRow("journal, a minus") << u"journal"_s << u"-"_s;
        QTest::newRow("journal, minus and point") << u"journal"_s << u"-."_s;
    }
    void aSignOrPointAloneIsTakenAsBlank()
    {
        QFETCH(QString, window);
        QFETCH(QString, typed);
        const Scene s = scene(window, false);
        QVERIFY(s.grid);
        // The cell clicked: the line's credit, a document line's quantity,
        // the overtime hours, the next budget or rate, the salvage value.
        const QPoint to = window == u"journal"_s                             ? QPoint(5, s.row)
            : window.contains(u"invoice"_s) || window == u"purchase order"_s ? QPoint(1, s.row)
            : window == u"budget"_s                                          ? QPoint(s.column, s.row + 1)
            : window == u"tax tables"_s                                      ? QPoint(s.column, s.row - 1)
                                                                             : QPoint(s.column + 1, s.row);
        typeInto(s.grid, s.column, s.row, typed);
        m_services->messages.shown.clear();
        m_services->beep.count = 0;
        QTest::mouseClick(s.grid->cellArea(), Qt::LeftButton, {}, s.grid->cellRect(to.x(), to.y()).center());
        QTest::qWait(40);
        QVERIFY2(m_services->messages.shown.isEmpty(), qPrintable(m_services->messages.texts().join(u'|')));
        QCOMPARE(m_services->beep.count, 0);
        QCOMPARE(GridCell(s.grid->activeColumn(), s.grid->activeRow()), GridCell(to.x(), to.y()));
        QCOMPARE(s.grid->cellText(s.column, s.row).trimmed(), QString());
        type(u"50"_s);
        QCOMPARE(m_services->beep.count, 0);
        QCOMPARE(qobject_cast<QLineEdit*>(s.grid->editorWidget())->text(), u"50"_s);
        QCOMPARE(s.grid->cellText(s.column, s.row).trimmed(), QString());
    }

    // Ctrl+Tab from a journal cell over a text it refuses: the cell keeps the
    // text and takes the keys back with its refusal; Enter then posts nothing.
    void ctrlTabKeepsARefusedText_data()
    {
        QTest::addColumn<bool>("date");
        QTest::newRow("a date that cannot be") << true;
        QTest::newRow("an amount") << false;
    }
    void ctrlTabKeepsARefusedText()
    {
        QFETCH(bool, date);
        const Scene s = journalScene(date);
        QVERIFY(s.grid && s.button);
        const QString typed = date ? u"02/30/19"_s : NoAmount;
        enterInto(s.grid, s.column, s.row, typed);
        const QString kept = s.grid->cellText(s.column, s.row);
        const QString before = recorded();
        m_services->beep.count = 0;
        m_services->messages.shown.clear();
        key(Qt::Key_Tab, Qt::ControlModifier);
        QTRY_COMPARE(m_services->beep.count + m_services->messages.shown.size(), 1);
        refusedOnce(typed);
        QTRY_VERIFY(s.grid->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(qobject_cast<QLineEdit*>(s.grid->editorWidget())->text(), typed);
        // The kept text stands selected: what is typed next replaces it.
        QCOMPARE(qobject_cast<QLineEdit*>(s.grid->editorWidget())->selectedText(), typed);
        key(Qt::Key_Return);
        key(Qt::Key_Space);
        QApplication::processEvents();
        QCOMPARE(recorded(), before);
        QCOMPARE(s.grid->cellText(s.column, s.row), kept);
        QVERIFY(s.grid->isEditing());
        if (!date) {
            type(u"50"_s);
            QCOMPARE(qobject_cast<QLineEdit*>(s.grid->editorWidget())->text(), u"50"_s);
        }
    }

    // A value a page refuses itself once it is committed (a number the
    // chart does not have, an asset number already on file) stays in its
    // cell; Escape there puts back the value before it, and the page's mark
    // with it, so that closing asks nothing about a page that no longer differs.
    void escapeWithdrawsAPagesOwnRefusal_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("required accounts") << u"required accounts"_s;
        QTest::newRow("plant asset key") << u"plant asset key"_s;
    }
    void escapeWithdrawsAPagesOwnRefusal()
    {
        QFETCH(QString, page);
        QPointer<QWidget> window;
        SpreadGrid* g = nullptr;
        int row = 1;
        QString refusal;
        if (page == u"required accounts"_s) {
            m_form->openByCommand(windows::frmSysSetup);
            QApplication::processEvents();
            auto* w = qobject_cast<frmSysSetup*>(m_form->registry().find(windows::frmSysSetup));
            QVERIFY(w);
            QTabBar* bar = w->ui().tabSetup->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(PageRequired).center());
            QApplication::processEvents();
            g = w->requiredPage().ui().grdReqAcct;
            while (row < g->maxRows() && g->cellText(1, row).trimmed() != u"1100"_s)
                ++row;
            window = w;
            refusal = u"Account is not in the chart of accounts."_s;
        } else {
            FixedAsset& stored = *company().FixedAssets.append();
            stored.Number = u"7"_s;
            stored.Name = u"Van"_s;
            company().MaintenanceTab = TabFixedAssets;
            m_form->openByCommand(windows::frmAcctMaint);
            QApplication::processEvents();
            auto* w = qobject_cast<frmAcctMaint*>(m_form->registry().find(windows::frmAcctMaint));
            QVERIFY(w);
            g = w->page(TabFixedAssets)->ui().grid;
            row = 2; // the new-entry row
            window = w;
            refusal = u"Asset Number 7 is already on file."_s;
        }
        const QString kept = g->cellText(1, row);
        typeInto(g, 1, row, page == u"required accounts"_s ? u"9999"_s : u"7"_s);
        m_services->messages.shown.clear();
        // A command over the refused value stops at it; the value stays.
        m_form->action(u"itmCloseAllWindows"_s)->trigger();
        QApplication::processEvents();
        QCOMPARE(m_services->messages.texts(), QStringList { refusal });
        QVERIFY(window && m_form->registry().isShown(window->objectName()));
        QVERIFY(g->isEditing());
        QCOMPARE(g->activeRow(), row);

        key(Qt::Key_Escape);
        QCOMPARE(g->cellText(1, row), kept);
        m_services->messages.shown.clear();
        m_form->action(u"itmCloseAllWindows"_s)->trigger();
        QApplication::processEvents();
        QCOMPARE(m_services->messages.texts(), QStringList());
        QVERIFY(!window || !m_form->registry().isShown(window->objectName()));
    }

    // A value that a page's command refuses (the sales invoice's account
    // not in the chart, a document's date emptied, a payroll row's check
    // number or hours, a journal entry's account) stays in its cell with the
    // cursor; Escape there puts back what the cell held before the edit and
    // the page's change mark with it, and the window stays; the next Escape
    // is the page's Close, which asks only about what still differs.
    void escapeWithdrawsAValueACommandRefused_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("closing"); // what Close then asks
        const QString document = QString::fromUtf16(DocumentNotRecordedText);
        for (const char* page : { "sales invoice, an account", "sales invoice, the date emptied",
                 "purchase order, an account", "purchase invoice, an account", "purchase invoice, the date emptied" })
            QTest::newRow(page) << QString::fromLatin1(page) << document;
        QTest::newRow("payroll, a stored row's check number") << u"payroll, a stored row's check number"_s << QString();
        QTest::newRow("payroll, a stored row's hours") << u"payroll, a stored row's hours"_s << QString();
        QTest::newRow("journal, a new entry's account")
            << u"journal, a new entry's account"_s << QString(journaltext::CloseUnposted);
        QTest::newRow("journal, a posted entry's account") << u"journal, a posted entry's account"_s << QString();
        QTest::newRow("journal report, the end date emptied") << u"journal report, the end date emptied"_s << QString();
        QTest::newRow("journal, a posted entry's account, another line changed too")
            << u"journal, a posted entry's account, another line changed too"_s << QString(journaltext::PostChanges);
    }
    void escapeWithdrawsAValueACommandRefused()
    {
        QFETCH(QString, page);
        QFETCH(QString, closing);
        const CommandRefusal r = commandRefusal(page);
        SpreadGrid* g = r.at.grid;
        QVERIFY(g && r.at.button && r.window);
        const QString window = r.window->objectName();
        const QString earlier = g->cellText(r.at.column, r.at.row);
        QVERIFY(!earlier.isEmpty());
        typeInto(g, r.at.column, r.at.row, r.keys);
        const QString refused = g->cellText(r.at.column, r.at.row);
        QVERIFY(refused != earlier);
        m_services->messages.shown.clear();
        QTest::mouseClick(r.at.button, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(m_services->messages.texts(), QStringList { r.refusal });
        QTRY_VERIFY(g->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(g->isEditing());
        QCOMPARE(g->activeColumn(), r.at.column);
        QCOMPARE(g->activeRow(), r.at.row);
        QCOMPARE(g->cellText(r.at.column, r.at.row), refused);

        key(Qt::Key_Escape);
        QCOMPARE(g->cellText(r.at.column, r.at.row), earlier);
        QVERIFY(m_form->registry().isShown(window));
        QVERIFY(g->isAncestorOf(QApplication::focusWidget()));
        m_services->messages.shown.clear();
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        key(Qt::Key_Escape);
        QCOMPARE(m_services->messages.texts(), closing.isEmpty() ? QStringList() : QStringList { closing });
        QTRY_VERIFY(!m_form->registry().isShown(window));
    }

    // A number the chart refuses as a command leaves its cell keeps the
    // cursor there, its text selected, whatever came before: a page's OK
    // that turned the page, or a Tab round of the window (either used to
    // leave the window's frame remembering Tab, which it repeated as the
    // real message box closed, moving the focus on to Auto Setup). Escape
    // then puts back the number before it.
    void aRefusalKeepsTheCursorInItsCell_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("command");
        for (const char* before : { "the subtotals' OK", "the company's OK", "a Tab round" }) {
            for (const char* command : { "Alt+C", "Alt+U", "Alt+O", "a click on Close" })
                QTest::addRow("%s, %s", before, command) << QString::fromLatin1(before) << QString::fromLatin1(command);
        }
    }
    void aRefusalKeepsTheCursorInItsCell()
    {
        QFETCH(QString, before);
        QFETCH(QString, command);
        m_form->openByCommand(windows::frmSysSetup);
        QApplication::processEvents();
        auto* w = qobject_cast<frmSysSetup*>(m_form->registry().find(windows::frmSysSetup));
        QVERIFY(w);
        QTRY_VERIFY(w->isAncestorOf(QApplication::focusWidget()));
        const auto alt = [](Qt::Key letter) { key(letter, Qt::AltModifier); };
        if (before == u"the subtotals' OK"_s) {
            alt(Qt::Key_U);
            alt(Qt::Key_O); // turns to the journal wizard
            QCOMPARE(w->ui().tabSetup->activeTab(), int(PageWizard));
        } else if (before == u"the company's OK"_s) {
            alt(Qt::Key_O); // turns to the classification page
            QCOMPARE(w->ui().tabSetup->activeTab(), int(PageClassify));
        } else if (before == u"a Tab round"_s) {
            alt(Qt::Key_Q);
            key(Qt::Key_Tab, Qt::ControlModifier); // out of the grid
            QTabBar* bar = w->ui().tabSetup->tabBar();
            for (int i = 0; i < 20 && QApplication::focusWidget() != bar; ++i)
                key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), bar);
            alt(Qt::Key_U);
        }
        alt(Qt::Key_Q);
        QCOMPARE(w->ui().tabSetup->activeTab(), int(PageRequired));
        SpreadGrid* g = w->requiredPage().ui().grdReqAcct;
        key(Qt::Key_Down);
        type(u"1200"_s); // in the chart: taken
        key(Qt::Key_Return);
        key(Qt::Key_Up);
        const int row = g->activeRow();
        const QString taken = g->cellText(1, row);
        type(u"9999"_s);

        // The real message box, which takes the activation from the main
        // window; the window system gives it back a moment after it closes.
        QtMessageService boxes(m_form.get());
        Services services = installedServices();
        services.messages = &boxes;
        const Services previous = installServices(services);
        QString said;
        whenModal([&said](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                said = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        if (command == u"Alt+C"_s)
            alt(Qt::Key_C);
        else if (command == u"Alt+U"_s)
            alt(Qt::Key_U);
        else if (command == u"Alt+O"_s)
            alt(Qt::Key_O);
        else
            QTest::mouseClick(w->requiredPage().ui().cmdReqClose, Qt::LeftButton);
        QTest::qWait(100);
        installServices(previous);
        QCOMPARE(said, QString(AccountNotInChart));
        QVERIFY(m_form->registry().isShown(windows::frmSysSetup));
        QCOMPARE(w->ui().tabSetup->activeTab(), int(PageRequired));
        QTRY_VERIFY(g->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(g->activeRow(), row);
        QCOMPARE(g->activeColumn(), 1);
        auto* editor = qobject_cast<QLineEdit*>(g->editorWidget());
        QVERIFY(editor);
        QCOMPARE(editor->selectedText(), u"9999"_s); // what is typed next replaces it

        key(Qt::Key_Escape);
        QCOMPARE(g->cellText(1, row), taken);
        QVERIFY(g->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(m_form->registry().isShown(windows::frmSysSetup));
    }

    // A value the OK command of Account Maintenance refuses stays in its
    // cell; Escape there puts back what the cell held before the student's
    // edits (the value on file, nothing on the new-entry row), and the row
    // is then a change to record only when another cell holds one.
    void escapeWithdrawsAValueTheRecordButtonRefused_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("typed"); // column=text, in the order typed; the refused one last
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("before"); // the refused cell after Escape
        QTest::addColumn<bool>("asks"); // closing then asks "Record changes?"
        QTest::addColumn<bool>("closing"); // the row offered as the window closes from another page
        const QString account = u"G.L. account not in chart of accounts."_s;
        QTest::newRow("a stored employee's account")
            << int(TabEmployees) << 1 << QStringList { u"8=9999"_s } << account << u"6200"_s << false << false;
        QTest::newRow("a stored employee's account and name")
            << int(TabEmployees) << 1 << QStringList { u"2=Ann Baxter"_s, u"8=9999"_s } << account << u"6200"_s << true
            << false;
        QTest::newRow("a new employee's account")
            << int(TabEmployees) << 2
            << QStringList { u"1=2"_s, u"2=Bo Cole"_s, u"5=987654321"_s, u"7=12"_s, u"9=1000"_s, u"8=9999"_s }
            << account << QString() << true << false;
        QTest::newRow("a stored employee's account, offered as the window closes")
            << int(TabEmployees) << 1 << QStringList { u"8=9999"_s } << account << u"6200"_s << false << true;
        QTest::newRow("a new customer on file") << int(TabCustomers) << 3 << QStringList { u"1=Carla Diaz"_s }
                                                << u"Customer is already on file."_s << QString() << false << false;
    }
    void escapeWithdrawsAValueTheRecordButtonRefused()
    {
        QFETCH(int, tab);
        QFETCH(int, row);
        QFETCH(QStringList, typed);
        QFETCH(QString, refusal);
        QFETCH(QString, before);
        QFETCH(bool, asks);
        QFETCH(bool, closing);
        Employee& stored = company().Employees[1];
        stored.SocialSecurityNumber = u"123-45-6789"_s;
        stored.AccountNumber = u"6200"_s;
        const CompanyData onFile = company();
        company().MaintenanceTab = tab;
        m_form->openByCommand(windows::frmAcctMaint);
        QApplication::processEvents();
        auto* w = qobject_cast<frmAcctMaint*>(m_form->registry().find(windows::frmAcctMaint));
        QVERIFY(w);
        MaintenancePage* page = w->page(tab);
        SpreadGrid* g = page->ui().grid;
        int column = 0;
        for (const QString& cell : typed) {
            column = cell.section(u'=', 0, 0).toInt();
            typeInto(g, column, row, cell.section(u'=', 1));
        }
        const QString refused = typed.last().section(u'=', 1);
        m_services->messages.shown.clear();
        if (closing) {
            // Left on another page, the row is offered as the window closes; Yes records it.
            QTabBar* bar = w->ui().tabAccounts->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(TabAccounts).center());
            m_services->messages.answers.enqueue(MsgAnswer::Yes);
            key(Qt::Key_Escape);
            QCOMPARE(m_services->messages.texts(), (QStringList { u"Record changes?"_s, refusal }));
            QCOMPARE(w->ui().tabAccounts->activeTab(), tab);
        } else {
            QTest::mouseClick(page->ui().cmdOk, Qt::LeftButton);
            QCOMPARE(m_services->messages.texts(), QStringList { refusal });
        }
        QVERIFY(g->isEditing());
        QCOMPARE(g->activeColumn(), column);
        QCOMPARE(g->activeRow(), row);
        QTRY_VERIFY(g->isAncestorOf(QApplication::focusWidget()));
        auto* editor = qobject_cast<QLineEdit*>(g->editorWidget());
        QVERIFY(editor);
        QCOMPARE(editor->selectedText(), refused);

        key(Qt::Key_Escape);
        QCOMPARE(g->cellText(column, row), before);
        QVERIFY(m_form->registry().isShown(windows::frmAcctMaint));
        m_services->messages.shown.clear();
        m_services->messages.answers.enqueue(MsgAnswer::No);
        key(Qt::Key_Escape); // Close
        QCOMPARE(m_services->messages.texts(), asks ? QStringList { u"Record changes?"_s } : QStringList());
        QTRY_VERIFY(!m_form->registry().isLoaded(windows::frmAcctMaint));
        QCOMPARE(company().EmployeeCount(), onFile.EmployeeCount());
        QCOMPARE(company().Employees[1].Name, onFile.Employees[1].Name);
        QCOMPARE(company().Employees[1].AccountNumber, onFile.Employees[1].AccountNumber);
        QCOMPARE(company().CustomerCount(), onFile.CustomerCount());
    }
};

QTEST_MAIN(TestRefusedTyping)
#include "test_refused_typing.moc"
