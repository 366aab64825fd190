// Escape on a question: the real message box, offscreen. A question whose No
// throws typed or chosen work away stands through Escape and the close button
// until one of its buttons is clicked, and the answer clicked is carried out;
// a question whose No keeps the work still takes Escape as No, and one with
// a Cancel (Account Maintenance's Delete and "... Save change?") as Cancel.
#include "documents/frmOTrans.h"
#include "maintenance/MaintenancePage.h"
#include "maintenance/MaintenanceRows.h"
#include "maintenance/frmAcctMaint.h"
#include "payroll/BankReconciliationPage.h"
#include "payroll/BudgetPage.h"
#include "payroll/PayrollPage.h"
#include "platform/GridFocus.h"
#include "platform/NumericEdit.h"
#include "platform/QtServices.h"
#include "setup/SetupCompanyPage.h"
#include "setup/SetupSwitch.h"
#include "setup/SetupTaxPage.h"
#include "setup/frmSysSetup.h"
#include "shell/periodend/Purges.h"
#include "tests/journal_entry/JournalWindowTesting.h"
#include "tests/shell/StoredRecords.h"

#include <QAction>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QWindow>

Q_DECLARE_METATYPE(corvana::MsgButtons)
Q_DECLARE_METATYPE(corvana::MsgAnswer)

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

const QString PostChanges = u"Journal entry has been modified.  Post changes?"_s;
const QString RecordChanges = u"Record changes?"_s;

// The buttons of the answers the tests click or read.
constexpr std::pair<MsgAnswer, QMessageBox::StandardButton> AnswerButtons[] { { MsgAnswer::Yes, QMessageBox::Yes },
    { MsgAnswer::No, QMessageBox::No }, { MsgAnswer::Cancel, QMessageBox::Cancel },
    { MsgAnswer::Ok, QMessageBox::Ok } };

QMessageBox::StandardButton buttonOf(MsgAnswer answer)
{
    for (const auto& [a, button] : AnswerButtons) {
        if (a == answer)
            return button;
    }
    return QMessageBox::NoButton;
}

std::optional<MsgAnswer> answerOf(QMessageBox::StandardButton button)
{
    for (const auto& [answer, b] : AnswerButtons) {
        if (b == button)
            return answer;
    }
    return std::nullopt;
}

// Answers the real message boxes that come up while it lives, as a student
// does: the box asking `question` gets Escape and, while it still stands, the
// window's close button, then `answer` is clicked; any other box is answered
// from `others` (Ok when it is not listed).
class BoxAnswerer
{
public:
    BoxAnswerer(QString question, MsgAnswer answer, QMap<QString, MsgAnswer> others = {})
        : m_question(std::move(question))
        , m_answer(answer)
        , m_others(std::move(others))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start();
    }

    bool asked = false;
    bool stoodEscape = false;
    bool stoodClose = false;
    // What Escape answered, where it took the box away.
    std::optional<MsgAnswer> escapeAnswer;
    QStringList shown;

private:
    void tick()
    {
        const QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Acted on once it is the active window, as the student meets it.
        if (QApplication::activeWindow() != box && ++m_waited < 100)
            return;
        m_waited = 0;
        if (box == m_last) {
            // Still up after its answer was clicked: taken away, so that the
            // test ends with its failure.
            shown.append(u"(stuck) "_s + box->text());
            box->done(QMessageBox::Cancel);
            return;
        }
        m_last = box;
        shown.append(box->text());
        if (box->text() != m_question) {
            click(box, m_others.value(box->text(), MsgAnswer::Ok));
            return;
        }
        asked = true;
        QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
        QApplication::processEvents();
        stoodEscape = box && box->isVisible();
        if (!stoodEscape) {
            if (box)
                escapeAnswer = answerOf(box->standardButton(box->clickedButton()));
            return;
        }
        box->windowHandle()->close();
        QApplication::processEvents();
        stoodClose = box && box->isVisible();
        if (stoodClose)
            click(box, m_answer);
    }

    // A box without the button is taken away, so that the test ends with its failure.
    void click(QMessageBox* box, MsgAnswer answer)
    {
        if (QAbstractButton* button = box->button(buttonOf(answer))) {
            button->click();
            return;
        }
        shown.append(u"(stuck) "_s + box->text());
        box->done(QMessageBox::Cancel);
    }

    QString m_question;
    MsgAnswer m_answer;
    QMap<QString, MsgAnswer> m_others;
    QTimer m_timer;
    int m_waited = 0;
    QPointer<QMessageBox> m_last;
};

} // namespace

class TestStandingQuestions : public JournalWindowFixture
{
    Q_OBJECT

    std::unique_ptr<QtMessageService> m_boxes;
    Services m_allFakes;

    // The real message boxes over the main window, the other services still fakes.
    void useRealBoxes()
    {
        m_boxes = std::make_unique<QtMessageService>(m_form.get());
        Services services = installedServices();
        services.messages = m_boxes.get();
        m_allFakes = installServices(services);
    }

    void books()
    {
        makeCompany(company(), run(), CompanyKind::Service);
        store(JournalOpeningBalance, u"06/01/08"_s, u"OB"_s, { dr(u"1100"_s, 5000), cr(u"3100"_s, 5000) });
        store(JournalSales, u"06/04/08"_s, u"S1"_s, { dr(u"1200"_s, 300, u"Carla Diaz"_s), cr(u"4100"_s, 300) });
        run().DataChanged = 0;
    }

    // Runs step; the box asking `question` stands through Escape and the
    // close button, each with a beep, until `answer` is clicked.
    void standsUntilAnswered(const QString& question, MsgAnswer answer, const std::function<void()>& step,
        const QMap<QString, MsgAnswer>& others = {})
    {
        const int beeps = m_services->beep.count;
        {
            BoxAnswerer boxes(question, answer, others);
            step();
            QApplication::processEvents();
            QVERIFY2(boxes.asked, qPrintable(boxes.shown.join(u" | "_s)));
            QVERIFY2(boxes.stoodEscape, "Escape answered the question");
            QVERIFY2(boxes.stoodClose, "the close button answered the question");
            QVERIFY2(!boxes.shown.join(u'\n').contains(u"(stuck)"_s), qPrintable(boxes.shown.join(u" | "_s)));
        }
        QCOMPARE(m_services->beep.count - beeps, 2);
    }

    // Runs step; Escape takes the box asking `question` away with `escape`.
    void escapeAnswers(const QString& question, MsgAnswer escape, const std::function<void()>& step)
    {
        BoxAnswerer boxes(question, MsgAnswer::Ok);
        step();
        QApplication::processEvents();
        QVERIFY2(boxes.asked, qPrintable(boxes.shown.join(u" | "_s)));
        QVERIFY(!boxes.stoodEscape);
        QCOMPARE(boxes.escapeAnswer, std::optional<MsgAnswer>(escape));
    }

    static QString yesNo(MsgAnswer answer, const QString& yes, const QString& no)
    {
        return answer == MsgAnswer::Yes ? yes : no;
    }

    // ---------------------------------------------------------------- the journal

    // A new entry keyed, then Up out of it.
    void newJournalEntryLeftByUp(MsgAnswer answer)
    {
        books();
        frmTrans* w = openJournal();
        QVERIFY(w);
        const int lines = company().JournalLineCount();
        const int row = run().FindGridRows + 1;
        keyCell(w, 3, row, u"6200"_s);
        key(Qt::Key_Tab);
        type(u"80"_s);
        keyCell(w, 3, row + 1, u"1100"_s);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        type(u"80"_s);
        standsUntilAnswered(PostChanges, answer, [] {
            key(Qt::Key_Up);
            key(Qt::Key_Up);
        });
        QTRY_COMPARE(w->vars().EditedEntryNumber, 0);
        QCOMPARE(company().JournalLineCount(), answer == MsgAnswer::Yes ? lines + 2 : lines);
        QCOMPARE(units(balance(u"6200"_s)), answer == MsgAnswer::Yes ? 80 : 0);
    }

    // A posted entry's date stepped on, then the journal's Close.
    void changedJournalEntryClosed(MsgAnswer answer)
    {
        books();
        frmTrans* w = openJournal();
        QVERIFY(w);
        clickCell(w, 1, 1);
        key(Qt::Key_Plus);
        QCOMPARE(w->vars().EditedEntryNumber, 1);
        standsUntilAnswered(
            PostChanges, answer, [w] { QTest::mouseClick(w->ui().pages[GeneralIndex].cmdClose, Qt::LeftButton); });
        QTRY_VERIFY(!m_form->registry().isLoaded(windows::frmTrans));
        QCOMPARE(company().JournalLines[1].Date.str(), yesNo(answer, u"20080602"_s, u"20080601"_s));
    }

    // -------------------------------------------------------- Account Maintenance

    frmAcctMaint* openMaintenance(int tab)
    {
        company().MaintenanceTab = tab;
        m_form->setControlEnabled(controls::MainForm::itmAccounts, true);
        m_form->action(controls::MainForm::itmAccounts)->trigger();
        auto* w = qobject_cast<frmAcctMaint*>(m_form->registry().find(windows::frmAcctMaint));
        return w && w->ui().tabAccounts->activeTab() == tab ? w : nullptr;
    }

    // Types into a cell as a click into it and the keys do.
    static void typeInCell(SpreadGrid* g, int column, int row, const QString& text)
    {
        g->setFocus();
        g->setActiveCell(column, row);
        g->setEditMode(true);
        QTest::keyClicks(g, text);
    }

    // A stored asset's useful life typed over, then Down.
    void changedAssetRowLeft(MsgAnswer answer)
    {
        books();
        addStoredTruck(company());
        frmAcctMaint* w = openMaintenance(TabFixedAssets);
        QVERIFY(w);
        SpreadGrid* g = w->page(TabFixedAssets)->ui().grid;
        typeInCell(g, 4, 1, u"8"_s);
        standsUntilAnswered(RecordChanges, answer, [g] { QTest::keyClick(g, Qt::Key_Down); });
        QCOMPARE(company().FixedAssets[1].UsefulLife, answer == MsgAnswer::Yes ? 8 : 5);
        QCOMPARE(g->cellText(4, 1), yesNo(answer, u"8"_s, u"5"_s));
    }

    // A new account keyed on the chart's new-entry row, then the window's Close.
    void newAccountClosed(MsgAnswer answer)
    {
        books();
        frmAcctMaint* w = openMaintenance(TabAccounts);
        QVERIFY(w);
        SpreadGrid* g = w->page(TabAccounts)->ui().grid;
        const int row = company().AccountCount() + 1;
        typeInCell(g, 1, row, u"1999"_s);
        typeInCell(g, 2, row, u"Suspense"_s);
        typeInCell(g, 1, row, QString());
        standsUntilAnswered(
            RecordChanges, answer, [w] { QTest::mouseClick(w->page(TabAccounts)->ui().cmdCancel, Qt::LeftButton); });
        QTRY_VERIFY(!m_form->registry().isLoaded(windows::frmAcctMaint));
        QCOMPARE(FindAccount(company(), u"1999"_s) > 0, answer == MsgAnswer::Yes);
    }

    // A stored vendor's or customer's name or an account's title typed over,
    // then Down: Escape on its "... Save change?" answers Cancel, which puts
    // the stored text back (the student backing out keeps what is on file).
    void savedInPlaceEscaped(
        int tab, int column, const QString& typed, const QString& question, const std::function<QString()>& stored)
    {
        books();
        frmAcctMaint* w = openMaintenance(tab);
        QVERIFY(w);
        SpreadGrid* g = w->page(tab)->ui().grid;
        const QString before = g->cellText(column, 1).trimmed();
        QCOMPARE(stored(), before);
        typeInCell(g, column, 1, typed);
        escapeAnswers(question, MsgAnswer::Cancel, [g] { QTest::keyClick(g, Qt::Key_Down); });
        QCOMPARE(stored(), before);
        QCOMPARE(g->cellText(column, 1).trimmed(), before);
    }

    // ------------------------------------------------------------ Other Activities

    frmOTrans* openOtherActivities(int page)
    {
        company().OtherActivitiesTab = page;
        return openByCommand<frmOTrans>(controls::MainForm::itmOTrans, windows::frmOTrans);
    }

    // The payroll page with one stored check, its number typed over.
    const PayrollPage::Controls* payrollCheckRetyped()
    {
        books();
        CompanyData& c = company();
        addStoredPaycheck(c);
        frmOTrans* w = openOtherActivities(PayrollPageIndex);
        if (!w)
            return nullptr;
        const PayrollPage::Controls& ui = w->page<PayrollPage>(PayrollPageIndex)->ui();
        focusGridCell(ui.grdPayTrans, 3, 1, true);
        QTest::keyClicks(QApplication::focusWidget(), u"1009"_s);
        return &ui;
    }
    static inline const QMap<QString, MsgAnswer> GoOnUntaxed { { u"Taxes were not calculated.  Continue anyway?"_s,
        MsgAnswer::Yes } };

    void changedPayrollRowLeft(MsgAnswer answer)
    {
        const PayrollPage::Controls* ui = payrollCheckRetyped();
        QVERIFY(ui);
        standsUntilAnswered(
            RecordChanges, answer, [] { key(Qt::Key_Down); }, GoOnUntaxed);
        QCOMPARE(company().PayrollTransactions[1].CheckNumber.trimmed(), yesNo(answer, u"1009"_s, u"1002"_s));
        QCOMPARE(ui->grdPayTrans->cellText(3, 1), yesNo(answer, u"1009"_s, u"1002"_s));
    }

    void changedPayrollRowClosed(MsgAnswer answer)
    {
        const PayrollPage::Controls* ui = payrollCheckRetyped();
        QVERIFY(ui);
        standsUntilAnswered(
            RecordChanges, answer, [ui] { QTest::mouseClick(ui->cmdPayClose, Qt::LeftButton); }, GoOnUntaxed);
        QTRY_VERIFY(!m_form->registry().isLoaded(windows::frmOTrans));
        QCOMPARE(company().PayrollTransactions[1].CheckNumber.trimmed(), yesNo(answer, u"1009"_s, u"1002"_s));
    }

    // A budget typed, then the window's close box.
    void budgetClosed(MsgAnswer answer)
    {
        books();
        company().Setup.FeatureBudgets = 1;
        company().TotalRevenueBudget = Money::fromUnits(36);
        frmOTrans* w = openOtherActivities(BankPageIndex);
        QVERIFY(w);
        QTabBar* bar = w->ui().tabReconcile->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(BudgetPageIndex).center());
        QVERIFY(w->page<BudgetPage>(BudgetPageIndex)->ui().grdBudget->isAncestorOf(QApplication::focusWidget()));
        type(u"900"_s);
        key(Qt::Key_Down);
        standsUntilAnswered(RecordChanges, answer, [w] { w->parentWidget()->close(); });
        QTRY_VERIFY(!m_form->registry().isLoaded(windows::frmOTrans));
        QCOMPARE(company().TotalRevenueBudget, Money::fromUnits(answer == MsgAnswer::Yes ? 900 : 36));
    }

    // The bank statement's balance typed, then the page's Close.
    void bankReconciliationClosed(MsgAnswer answer)
    {
        books();
        frmOTrans* w = openOtherActivities(BankPageIndex);
        QVERIFY(w);
        const BankReconciliationPage::Controls& ui = w->page<BankReconciliationPage>(BankPageIndex)->ui();
        ui.txtAmount[15]->setFocus();
        type(u"500"_s);
        key(Qt::Key_Tab);
        standsUntilAnswered(u"Bank reconciliation data has been changed.  Record changes?"_s, answer,
            [&ui] { QTest::mouseClick(ui.cmdCancel, Qt::LeftButton); });
        QTRY_VERIFY(!m_form->registry().isLoaded(windows::frmOTrans));
        QCOMPARE(company().BankRec.BankRecAmounts[BrBankBalance], yesNo(answer, u"500.00"_s, QString()));
    }

    // The bank statement's balance typed, then the Budgets tab clicked.
    void bankReconciliationLeftByATab(MsgAnswer answer)
    {
        books();
        company().Setup.FeatureBudgets = 1;
        frmOTrans* w = openOtherActivities(BankPageIndex);
        QVERIFY(w);
        const BankReconciliationPage::Controls& ui = w->page<BankReconciliationPage>(BankPageIndex)->ui();
        ui.txtAmount[15]->setFocus();
        type(u"500"_s);
        key(Qt::Key_Tab);
        QTabBar* bar = w->ui().tabReconcile->tabBar();
        standsUntilAnswered(u"Bank reconciliation data has been changed.  Record changes?"_s, answer,
            [bar] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(BudgetPageIndex).center()); });
        QCOMPARE(w->ui().tabReconcile->activeTab(), int(BudgetPageIndex));
        QCOMPARE(company().BankRec.BankRecAmounts[BrBankBalance], yesNo(answer, u"500.00"_s, QString()));
    }

    // ------------------------------------------------------------------- Customize

    frmSysSetup* openSetup()
    {
        m_form->action(controls::MainForm::itmSystemSetup)->trigger();
        auto* window = qobject_cast<frmSysSetup*>(m_form->registry().find(windows::frmSysSetup));
        if (window)
            QApplication::setActiveWindow(m_form.get());
        return window;
    }

    // The company's name typed over, then a click on the next page's tab.
    void companyPageLeftByATab(MsgAnswer answer)
    {
        books();
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        QLineEdit* name = w->companyPage().ui().txtCompanyName;
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, u"Other Name"_s);
        QTabBar* bar = w->ui().tabSetup->tabBar();
        standsUntilAnswered(QString(CompanyQuestion), answer,
            [bar] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center()); });
        QCOMPARE(w->ui().tabSetup->activeTab(), 1);
        QCOMPARE(company().CompanyName, yesNo(answer, u"Other Name"_s, u"Rivera & Sons"_s));
    }

    // A federal bracket typed over, then the Tax Tables page's Close.
    void taxTablesClosed(MsgAnswer answer)
    {
        books();
        company().Setup.FeaturePayroll = 1;
        SetDefaultTaxTables(company());
        frmSysSetup* w = openSetup();
        QVERIFY(w);
        key(Qt::Key_X, Qt::AltModifier);
        QCOMPARE(w->ui().tabSetup->activeTab(), int(PageTax));
        QCOMPARE(w->taxPage().ui().grdFedTax->cellText(1, 1), u"2650"_s);
        type(u"3000"_s);
        standsUntilAnswered(
            QString(TaxQuestion), answer, [w] { QTest::mouseClick(w->taxPage().ui().cmdTaxClose, Qt::LeftButton); });
        QTRY_VERIFY(!m_form->registry().isLoaded(windows::frmSysSetup));
        QCOMPARE(company().Setup.FederalWithholding[1][1], answer == MsgAnswer::Yes ? 3000.0 : 2650.0);
    }

    // ------------------------------------------------------------ the journal purge

    // The purge's second question: Yes keeps the journal's checks for the
    // bank reconciliation, No purges them with the journal.
    void journalPurged(MsgAnswer answer)
    {
        books();
        store(JournalGeneral, u"06/05/08"_s, u"C101"_s, { dr(u"6200"_s, 100), cr(u"1100"_s, 100) });
        m_form->setControlEnabled(controls::MainForm::itmPurgeJournalEntries, true);
        standsUntilAnswered(RetainChecksQuestion, answer,
            [this] { m_form->action(controls::MainForm::itmPurgeJournalEntries)->trigger(); },
            { { PurgeJournalQuestion, MsgAnswer::Yes } });
        QCOMPARE(company().JournalLineCount(), 0);
        QCOMPARE(company().BankRec.JournalChecks.count(), answer == MsgAnswer::Yes ? 1 : 0);
    }

    struct Question {
        const char* name;
        void (TestStandingQuestions::*run)(MsgAnswer);
    };
    static const QList<Question>& questions()
    {
        static const QList<Question> list {
            { "journal, a new entry left by Up", &TestStandingQuestions::newJournalEntryLeftByUp },
            { "journal, a changed entry closed", &TestStandingQuestions::changedJournalEntryClosed },
            { "maintenance, a changed asset row left", &TestStandingQuestions::changedAssetRowLeft },
            { "maintenance, a new account closed", &TestStandingQuestions::newAccountClosed },
            { "payroll, a changed row left", &TestStandingQuestions::changedPayrollRowLeft },
            { "payroll, a changed row closed", &TestStandingQuestions::changedPayrollRowClosed },
            { "budgets closed", &TestStandingQuestions::budgetClosed },
            { "bank reconciliation closed", &TestStandingQuestions::bankReconciliationClosed },
            { "bank reconciliation left by a tab", &TestStandingQuestions::bankReconciliationLeftByATab },
            { "customize, the company page left by a tab", &TestStandingQuestions::companyPageLeftByATab },
            { "customize, tax tables closed", &TestStandingQuestions::taxTablesClosed },
            { "journal purge, retain checks", &TestStandingQuestions::journalPurged },
        };
        return list;
    }

private slots:
    void init() { openMainForm(); }
    void cleanup()
    {
        // Whatever the window still asks as it goes is answered by the fakes.
        if (m_boxes) {
            installServices(m_allFakes);
            m_boxes.reset();
        }
        closeMainForm();
    }

    // The box itself, by the kind of question: Escape and the close button
    // leave a question whose No throws work away standing; the others take
    // Escape as No or as Cancel, as before.
    void theBoxTakesEscapeByItsKind_data()
    {
        QTest::addColumn<MsgButtons>("buttons");
        QTest::addColumn<MsgAnswer>("clicked");
        QTest::addColumn<bool>("stands");
        QTest::addColumn<MsgAnswer>("answer");
        QTest::newRow("No throws work away, then Yes")
            << MsgButtons::YesNoMustAnswer << MsgAnswer::Yes << true << MsgAnswer::Yes;
        QTest::newRow("No throws work away, then No")
            << MsgButtons::YesNoMustAnswer << MsgAnswer::No << true << MsgAnswer::No;
        QTest::newRow("No keeps the work") << MsgButtons::YesNo << MsgAnswer::Yes << false << MsgAnswer::No;
        QTest::newRow("No keeps the work, No the default")
            << MsgButtons::YesNoDefaultNo << MsgAnswer::Yes << false << MsgAnswer::No;
        QTest::newRow("Yes, No and Cancel") << MsgButtons::YesNoCancel << MsgAnswer::Yes << false << MsgAnswer::Cancel;
        QTest::newRow("OK and Cancel") << MsgButtons::OkCancel << MsgAnswer::Ok << false << MsgAnswer::Cancel;
        QTest::newRow("Cancel throws work away, then OK")
            << MsgButtons::OkCancelMustAnswer << MsgAnswer::Ok << true << MsgAnswer::Ok;
        QTest::newRow("Cancel throws work away, then Cancel")
            << MsgButtons::OkCancelMustAnswer << MsgAnswer::Cancel << true << MsgAnswer::Cancel;
    }
    void theBoxTakesEscapeByItsKind()
    {
        QFETCH(MsgButtons, buttons);
        QFETCH(MsgAnswer, clicked);
        QFETCH(bool, stands);
        QFETCH(MsgAnswer, answer);
        QtMessageService boxes(m_form.get());
        const QString question = u"Drop the work?"_s;
        const int beeps = m_services->beep.count;
        BoxAnswerer student(question, clicked);
        QCOMPARE(boxes.show(u"Corvana"_s, question, MsgIcon::Question, buttons), answer);
        QVERIFY(student.asked);
        QCOMPARE(student.stoodEscape, stands);
        QCOMPARE(student.stoodClose, stands);
        QCOMPARE(m_services->beep.count - beeps, stands ? 2 : 0);
    }

    // Each question whose No throws work away, at the real box: Escape and
    // the close button leave it standing; Yes and No, clicked, do their work.
    void questionsThatDropWorkStandUntilAnswered_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<MsgAnswer>("answer");
        for (int i = 0; i < questions().size(); ++i) {
            QTest::addRow("%s, Yes", questions()[i].name) << i << MsgAnswer::Yes;
            QTest::addRow("%s, No", questions()[i].name) << i << MsgAnswer::No;
        }
    }
    void questionsThatDropWorkStandUntilAnswered()
    {
        QFETCH(int, question);
        QFETCH(MsgAnswer, answer);
        useRealBoxes();
        (this->*questions()[question].run)(answer);
    }

    // A question whose No keeps the work still takes Escape as No.
    void escapeStillAnswersNoWhereNoKeepsTheWork()
    {
        books();
        useRealBoxes();
        frmTrans* w = openJournal();
        QVERIFY(w);
        const int lines = company().JournalLineCount();
        clickCell(w, 2, 1);
        escapeAnswers(u"Delete journal entry?"_s, MsgAnswer::No,
            [w] { QTest::mouseClick(w->ui().pages[GeneralIndex].cmdDelete, Qt::LeftButton); });
        QCOMPARE(company().JournalLineCount(), lines);
    }

    // Account Maintenance's "... Save change?" takes Escape as Cancel.
    void escapeAnswersCancelToSaveChange_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("question");
        QTest::newRow("a vendor's name") << int(TabVendors) << 1 << u"Ace Supplies"_s
                                         << u"Vendor Name modified.  Save change?"_s;
        QTest::newRow("a customer's name")
            << int(TabCustomers) << 1 << u"Carla Diaz-Ruiz"_s << u"Customer Name modified.  Save change?"_s;
        QTest::newRow("an account's title")
            << int(TabAccounts) << 2 << u"Petty Cash"_s << u"Account modified.  Save change?"_s;
    }
    void escapeAnswersCancelToSaveChange()
    {
        QFETCH(int, tab);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, question);
        useRealBoxes();
        savedInPlaceEscaped(tab, column, typed, question, [this, tab]() -> QString {
            if (tab == TabVendors)
                return company().Vendors[1].Name.trimmed();
            if (tab == TabCustomers)
                return company().Customers[1].Name.trimmed();
            return company().Accounts[1].Title.trimmed();
        });
    }

    // A question whose Cancel keeps everything still takes Escape as Cancel:
    // the Delete questions of Account Maintenance.
    void escapeStillAnswersCancelWhereCancelKeepsEverything_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::newRow("account") << int(TabAccounts) << u"Advertising Expense"_s;
        QTest::newRow("vendor") << int(TabVendors) << u"Ace Supply"_s;
    }
    void escapeStillAnswersCancelWhereCancelKeepsEverything()
    {
        QFETCH(int, tab);
        QFETCH(QString, name);
        books();
        useRealBoxes();
        frmAcctMaint* w = openMaintenance(tab);
        QVERIFY(w);
        SpreadGrid* g = w->page(tab)->ui().grid;
        const int count = maintenanceRecordCount(company(), tab);
        int row = 1;
        while (row <= count && g->cellText(tab == TabAccounts ? 2 : 1, row).trimmed() != name)
            ++row;
        QVERIFY(row <= count);
        g->setFocus();
        g->setActiveCell(1, row);
        escapeAnswers(u"Delete %1?"_s.arg(name), MsgAnswer::Cancel,
            [w, tab] { QTest::mouseClick(w->page(tab)->ui().cmdDelete, Qt::LeftButton); });
        QCOMPARE(maintenanceRecordCount(company(), tab), count);
    }
};

QTEST_MAIN(TestStandingQuestions)
#include "test_standing_questions.moc"
