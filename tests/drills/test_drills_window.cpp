// The Accounting Drills window driven from the main window with keys: the
// saved tab, focus and help; the classification steps with a scripted random
// start, their refusals, the graded answers and the report; amounts keyed in
// the equation grid and stored with OK, the warnings, Delete.
#include "DrillTestCompany.h"
#include "data/AppState.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "shell/MainForm.h"
#include "tests/support/MainWindowHarness.h"
#include "tools/frmDrills.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

using namespace corvana;
using namespace corvana::drilltest;
using namespace Qt::StringLiterals;

// Each test runs through the harness's main window with fake services. Those services record
// messages and help contexts and give back queued answers. init runs before each test and cleanup
// after it.
class TestDrillsWindow : public QObject, corvana::testing::MainWindowHarness
{
    Q_OBJECT

private:
    // The function registered in init hands these out one per question, and gives 0 once the list
    // is empty.
    QList<int> m_sides; // the scripted random starts, taken in turn

    CompanyData& company() { return m_state->company; }
    // The texts of every message the fake service was asked to show, oldest first.
    QStringList messages() const { return m_services->messages.texts(); }

    // The window is opened through its menu command, as a user would open it.
    frmDrills* openDrills() { return openByCommand<frmDrills>(u"itmDrills"_s, u"frmDrills"_s); }

    // Keys go to whichever widget has focus. Each test therefore depends on where the window puts
    // focus.
    static void keys(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }
    // True when focus is on the widget or on any child of it, such as a grid's cell editor.
    static bool focusIn(const QWidget* widget)
    {
        const QWidget* f = QApplication::focusWidget();
        return f && (f == widget || widget->isAncestorOf(f));
    }

    // Lines print as in the model tests, with the journal code as a number and the amount to two
    // decimals.
    QStringList journal() const
    {
        QStringList lines;
        for (const JournalLine& l : m_state->company.JournalLines)
            lines.append(
                u"%1 %2 %3 %4 %5 %6"_s.arg(int(l.Journal))
                    .arg(l.EntryNumber)
                    .arg(l.Date.str(), l.Reference.trimmed(), l.AccountNumber.trimmed(), l.Amount.toString(2)));
        return lines;
    }

private slots:
    // Every test starts from the seven-account service company as a sole proprietorship, so the
    // equity class is named "Owner's Equity".
    void init()
    {
        installFakes();
        m_state = makeAppState();
        m_state->run.AppTitle = u"Corvana"_s;
        serviceCompany(company());
        company().Setup.OrganizationCode = SoleProprietorship;
        makeMainForm();
        m_sides.clear();
        // The random start for each classification question comes from m_sides, so tests can fix
        // which normal-balance button starts checked.
        m_form->registerWindow(
            drillsWindowSpec(*m_form, [this] { return m_sides.isEmpty() ? 0 : m_sides.takeFirst(); }));
        QVERIFY(showMainForm());
    }

    void cleanup() { closeMainForm(); }

    // With DrillTab 1 the window opens on the equation page: help context 120, focus in the grid
    // at row 1, column 1, one column per account, and titles in row 0.
    void opensOnTheSavedTab()
    {
        company().DrillTab = 1;
        m_state->run.DataChanged = 0;
        frmDrills* w = openDrills();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"Accounting Drills"_s);
        QCOMPARE(w->ui().tabDrills->activeTab(), 1);
        QCOMPARE(w->helpContext(), 120);
        QVERIFY(focusIn(w->ui().grdEquation));
        QCOMPARE(w->ui().grdEquation->activeRow(), 1);
        QCOMPARE(w->ui().grdEquation->activeColumn(), 1);
        QCOMPARE(w->ui().grdEquation->maxColumns(), company().AccountCount());
        QCOMPARE(w->ui().grdEquation->cellText(3, 0), u"J. Smith, Capital"_s);
        QVERIFY(!w->ui().boxes->incomeShown());

        // The other tab by a click: DrillTab follows, nothing is marked changed.
        QTabBar* bar = w->ui().tabDrills->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        QCOMPARE(w->ui().tabDrills->activeTab(), 0);
        QCOMPARE(company().DrillTab, 0);
        QCOMPARE(m_state->run.DataChanged, 0);
        QCOMPARE(w->helpContext(), 110);
        QVERIFY(focusIn(w->ui().cmbSelectAccount));
        // The account list holds all seven titles, padded to 25 characters, with nothing selected.
        // The class list holds the five classes that have accounts: Asset, Liability, Owner's
        // Equity, Revenue, Expense.
        QCOMPARE(w->ui().cmbSelectAccount->count(), 7);
        QCOMPARE(w->ui().cmbSelectAccount->itemText(0), u"Cash                     "_s);
        QCOMPARE(w->ui().cmbSelectAccount->currentIndex(), -1);
        QCOMPARE(w->ui().cmbClassify->count(), 5);
        QCOMPARE(w->ui().cmbClassify->itemText(2), u"Owner's Equity"_s);

        // F1 and the Help button of the page.
        key(Qt::Key_F1);
        // F1 and cmdHelp[1] report 110, and cmdHelp[0] reports 120, in that order.
        QTest::mouseClick(w->ui().cmdHelp[1], Qt::LeftButton);
        QTest::mouseClick(w->ui().cmdHelp[0], Qt::LeftButton);
        QCOMPARE(m_services->help.contexts, (QList<int> { 110, 110, 120 }));

        // Closed and opened again on the classification page.
        QTest::keyClick(w, Qt::Key_O, Qt::AltModifier);
        // After Alt+O closes the window, the page it was on is kept in DrillTab.
        QTRY_VERIFY(!m_form->registry().isLoaded(u"frmDrills"_s));
        QCOMPARE(company().DrillTab, 0);
        w = openDrills();
        QCOMPARE(w->ui().tabDrills->activeTab(), 0);
        QCOMPARE(w->helpContext(), 110);
        QVERIFY(focusIn(w->ui().cmbSelectAccount));
    }

    // Escape closes the window from every control of the classification
    // page, the account list among them.
    void escapeClosesFromTheAccountList()
    {
        // Escape should close the window even while the account list has focus and a choice is
        // made.
        company().DrillTab = 0;
        frmDrills* w = openDrills();
        QVERIFY(w);
        QVERIFY(focusIn(w->ui().cmbSelectAccount));
        w->ui().cmbSelectAccount->setCurrentIndex(1);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!m_form->registry().isLoaded(u"frmDrills"_s));

        w = openDrills();
        QVERIFY(w);
        // With focus on Next, Escape still closes the window rather than pressing Next.
        w->ui().cmdNext->setFocus();
        key(Qt::Key_Escape);
        QTRY_VERIFY(!m_form->registry().isLoaded(u"frmDrills"_s));
    }

    void aSavedTabOutOfRangeOpensTheClassificationPage()
    {
        // A saved tab beyond the two pages opens the classification page and resets DrillTab to 0.
        company().DrillTab = 5;
        frmDrills* w = openDrills();
        QCOMPARE(w->ui().tabDrills->activeTab(), 0);
        QCOMPARE(company().DrillTab, 0);
    }

    void classificationStepsGradeAndReport()
    {
        company().DrillTab = 0;
        // The start values are taken one per question. They select optNormBal[1] (Credit) and then
        // optNormBal[0] (Debit).
        m_sides = { 1, 0 }; // the first question starts on Credit Balance, the next on Debit Balance
        frmDrills* w = openDrills();
        const auto& ui = w->ui();
        QVERIFY(ui.optNormBal[1]->isChecked());
        QVERIFY(!ui.cmdBack->isEnabled());
        QVERIFY(!ui.cmdReport->isEnabled());

        // Nothing chosen: refused, the step stays.
        key(Qt::Key_N, Qt::AltModifier);
        // The refusal is a warning captioned with the application title, and the step does not
        // advance.
        QCOMPARE(messages(), QStringList { u"You must select an account before proceeding."_s });
        QCOMPARE(m_services->messages.shown.last().icon, MsgIcon::Warning);
        QCOMPARE(m_services->messages.shown.last().caption, u"Corvana"_s);
        QCOMPARE(w->drillStep(), 1);

        // Cash, then the wrong class refused until one is chosen.
        ui.cmbSelectAccount->setFocus();
        // Down from no selection picks the first title, Cash.
        key(Qt::Key_Down);
        QCOMPARE(ui.cmbSelectAccount->currentIndex(), 0);
        key(Qt::Key_N, Qt::AltModifier);
        QCOMPARE(w->drillStep(), 2);
        QVERIFY(ui.frClassify->isVisible());
        QVERIFY(!ui.frSelectAccount->isVisible());
        QVERIFY(ui.cmdBack->isEnabled());
        QCOMPARE(ui.lblActTitle[2]->text(), u"Cash                     "_s);
        // Alt+N with no class chosen is refused in the same way.
        key(Qt::Key_N, Qt::AltModifier);
        QCOMPARE(messages().last(), u"You must select a classification before proceeding."_s);
        QCOMPARE(w->drillStep(), 2);

        // Back to step 1 disables Back; forward again keeps the choice.
        key(Qt::Key_B, Qt::AltModifier);
        // Going back keeps the chosen account, so the next Alt+N goes straight to step 2.
        QCOMPARE(w->drillStep(), 1);
        QVERIFY(!ui.cmdBack->isEnabled());
        key(Qt::Key_N, Qt::AltModifier);
        QCOMPARE(w->drillStep(), 2);

        ui.cmbClassify->setFocus();
        // Down picks the first class, Asset, which matches the key for Cash.
        key(Qt::Key_Down); // "Asset": right
        key(Qt::Key_N, Qt::AltModifier);
        QCOMPARE(w->drillStep(), 3);
        QCOMPARE(ui.lblClass1->text(), u"Asset"_s);
        QVERIFY(focusIn(ui.optNormBal[1]));
        // Cash has a zero balance, so the key's normal balance is Debit. The Credit start is
        // therefore graded wrong.
        key(Qt::Key_N, Qt::AltModifier); // Credit Balance as it started: wrong
        QCOMPARE(w->drillStep(), 4);
        QCOMPARE(ui.cmdNext->text(), u"Fi&nish"_s);
        ui.optIncrease[0]->setFocus();
        key(Qt::Key_Space); // Debit Increases: right
        QVERIFY(ui.optIncrease[0]->isChecked());
        key(Qt::Key_N, Qt::AltModifier);
        // Finishing records the answer and returns to step 1 with the selection and title cleared.
        // Report and Back become available.
        QCOMPARE(w->answerCount(), 1);
        QCOMPARE(w->drillStep(), 1);
        QCOMPARE(ui.cmdNext->text(), u"&Next"_s);
        QVERIFY(ui.cmdReport->isEnabled());
        QVERIFY(ui.cmdBack->isEnabled());
        QCOMPARE(ui.cmbSelectAccount->currentIndex(), -1);
        QCOMPARE(ui.lblActTitle[0]->text(), QString());
        QVERIFY(ui.optNormBal[0]->isChecked()); // the next random start

        // The drawing account, every answer as the key has it: Owner's Equity, Debit, Debit.
        ui.cmbSelectAccount->setFocus();
        // Four presses of Down from no selection reach index 3, J. Smith, Drawing. Three presses
        // in the class list reach Owner's Equity.
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_N, Qt::AltModifier);
        ui.cmbClassify->setFocus();
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Down);
        // The three Alt+N presses confirm the class, the Debit start for the normal balance, and
        // the increase.
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_N, Qt::AltModifier);
        QCOMPARE(w->answerCount(), 2);

        // The report: one row per account, locked, the grades in black and red.
        key(Qt::Key_R, Qt::AltModifier);
        SpreadGrid* grid = ui.grdClassify;
        QVERIFY(grid->isVisible());
        QVERIFY(ui.cmdClsReport->isVisible());
        QVERIFY(!ui.cmdNext->isVisible());
        QVERIFY(!ui.cmdCancel->isVisible());
        QVERIFY(!ui.frSelectAccount->isVisible());
        // The report is seven rows by four columns. Column headers are in row 0 and each answer is
        // on a row of its own.
        QCOMPARE(grid->maxRows(), 7);
        QCOMPARE(grid->maxColumns(), 4);
        QCOMPARE(grid->cellText(3, 0), u"Normal\nBalance"_s);
        QCOMPARE(grid->cellText(4, 0), u"Increased\nBy"_s);
        const QColor red(255, 0, 0);
        const QColor black(0, 0, 0);
        QCOMPARE(grid->cellText(1, 1), u"Cash                     "_s);
        QCOMPARE(grid->cellText(2, 1), u"Asset"_s);
        QCOMPARE(grid->cellText(3, 1), u"Credit"_s);
        QCOMPARE(grid->cellText(4, 1), u"Debit"_s);
        QCOMPARE(grid->foreColor(2, 1), black);
        // Only the wrong normal balance of the first answer is red.
        QCOMPARE(grid->foreColor(3, 1), red);
        QCOMPARE(grid->foreColor(4, 1), black);
        QCOMPARE(grid->cellText(2, 2), u"Owner's Equity"_s);
        QCOMPARE(grid->cellText(3, 2), u"Debit"_s);
        for (int c = 2; c <= 4; ++c)
            QCOMPARE(grid->foreColor(c, 2), black);
        // Row 3 has no answer yet and stays blank. All cells are locked.
        QCOMPARE(grid->cellText(1, 3), QString());
        QVERIFY(grid->isCellLocked(1, 7));
        QCOMPARE(grid->cellFormat(3, 1).alignment, Qt::AlignHCenter);
        QVERIFY(focusIn(ui.cmdClsReport));

        // Escape closes the report, not the window; Enter then means Next.
        key(Qt::Key_Escape);
        QVERIFY(!grid->isVisible());
        QVERIFY(ui.frSelectAccount->isVisible());
        QVERIFY(ui.cmdCancel->isVisible());
        QVERIFY(m_form->registry().isLoaded(u"frmDrills"_s));
        QCOMPARE(w->defaultButton(), ui.cmdNext);
        QCOMPARE(w->cancelButton(), ui.cmdCancel);
    }

    void answersOutliveReopeningAndTheTabResetsTheSteps()
    {
        company().DrillTab = 0;
        frmDrills* w = openDrills();
        const auto& ui = w->ui();
        // These steps click Next with the mouse, so they do not depend on focus.
        const auto next = [&ui] { QTest::mouseClick(ui.cmdNext, Qt::LeftButton); };
        // Choosing Accounts Payable and Liability, then taking the two default radio answers,
        // records one answer.
        ui.cmbSelectAccount->setCurrentIndex(1);
        next();
        ui.cmbClassify->setCurrentIndex(1);
        next();
        next();
        next();
        QCOMPARE(w->answerCount(), 1);

        // Report during step 3 leaves that frame under the table; Close Report
        // shows the account frame beside it, the step unchanged.
        ui.cmbSelectAccount->setCurrentIndex(0);
        next();
        ui.cmbClassify->setCurrentIndex(0);
        next();
        QCOMPARE(w->drillStep(), 3);
        // isHidden is checked rather than isVisible: the step-3 frame keeps its own shown state
        // while the report table covers it.
        QTest::mouseClick(ui.cmdReport, Qt::LeftButton);
        QVERIFY(!ui.frNormal->isHidden());
        QTest::mouseClick(ui.cmdClsReport, Qt::LeftButton);
        QVERIFY(ui.frSelectAccount->isVisible());
        QVERIFY(ui.frNormal->isVisible());
        QCOMPARE(w->drillStep(), 3);

        // Another window adds an account; leaving the page and coming back
        // returns to step 1 with the list refilled and a key for the new chart.
        addAccount(company(), u"5100"_s, u"Purchases"_s);
        // Leaving the page and returning rebuilds the lists and the key from the current chart. It
        // also resets the steps.
        QTabBar* bar = ui.tabDrills->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        QCOMPARE(w->drillStep(), 1);
        QVERIFY(ui.frSelectAccount->isVisible());
        QVERIFY(!ui.frNormal->isVisible());
        QCOMPARE(ui.cmbSelectAccount->count(), 8);
        QCOMPARE(ui.cmbSelectAccount->currentIndex(), -1);
        QCOMPARE(ui.cmbClassify->count(), 6);
        QCOMPARE(ui.cmbClassify->itemText(4), u"Cost"_s);
        // The new 5100 account lies in the cost range, so Cost appears in the list and is keyed
        // for account 8.
        QCOMPARE(w->answerKey().AccountClasses[8], int(ClassCost));

        // Opened again while loaded: the same window with its answers.
        QCOMPARE(openDrills(), w);
        // The recorded answer survives both the tab switch and the second open.
        QCOMPARE(w->answerCount(), 1);
    }

    void equationKeyedStoredAndDeleted()
    {
        company().DrillTab = 1;
        m_state->run.DataChanged = 0;
        frmDrills* w = openDrills();
        const auto& ui = w->ui();
        SpreadGrid* grid = ui.grdEquation;
        QVERIFY(focusIn(grid));

        // Cash +500, capital +500, Enter: stored as one entry.
        keys(u"500"_s);
        // The two Tabs skip the payable column and land on capital, column 3. The boxes are
        // updated as each cell is left.
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        keys(u"500"_s);
        key(Qt::Key_Tab);
        QCOMPARE(ui.boxes->boxes[BoxAssets]->text(), u"    500.00 "_s);
        QCOMPARE(ui.boxes->boxes[BoxLiabilities]->text(), u".00 "_s);
        QCOMPARE(ui.boxes->boxes[BoxRightSide]->text(), u"    500.00 "_s);
        // Return stores the row as entry 1 and adds a new blank row. The cursor moves to column 1
        // of that blank row.
        key(Qt::Key_Return);
        QCOMPARE(journal(),
            (QStringList { u"3 1 20250115 Act.Equ. 1100 500.00"_s, u"3 1 20250115 Act.Equ. 3100 -500.00"_s }));
        QCOMPARE(m_state->run.DataChanged, -1);
        QCOMPARE(company().Accounts[Cash].Balance, units(500));
        QCOMPARE(grid->maxRows(), 2);
        QCOMPARE(grid->cellText(1, 1), u"500.00"_s);
        QCOMPARE(grid->cellText(3, 1), u"500.00"_s);
        QCOMPARE(grid->activeRow(), 2);
        QCOMPARE(grid->activeColumn(), 1);
        QVERIFY(messages().isEmpty());

        // Cash +300, sales +300: the income set shows.
        keys(u"300"_s);
        // Four Tabs from cash reach the sales column. A revenue amount brings out the income
        // boxes.
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Tab);
        keys(u"300"_s);
        key(Qt::Key_Tab);
        QVERIFY(ui.boxes->incomeShown());
        QVERIFY(ui.boxes->boxes[BoxRevenue]->isVisible());
        key(Qt::Key_Return);
        QCOMPARE(grid->maxRows(), 3);
        QCOMPARE(grid->activeRow(), 3);

        // Cash +500, capital +400: stored all the same, the warning, the cursor stays in the row.
        keys(u"500"_s);
        // This row is stored even though it is out of balance. A warning is shown, a blank row is
        // added, and the cursor stays on row 3 so it can be corrected.
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        keys(u"400"_s);
        key(Qt::Key_Return);
        QCOMPARE(messages(), QStringList { u"Transaction is out of balance."_s });
        QCOMPARE(m_services->messages.shown.last().icon, MsgIcon::Warning);
        QCOMPARE(journal().size(), 6);
        QCOMPARE(grid->maxRows(), 4);
        QCOMPARE(grid->activeRow(), 3);
        QVERIFY(focusIn(grid));
        // Corrected and OK again: the entry is replaced under its number.
        grid->setActiveCell(3, 3);
        // Retyping capital as 500 and pressing Return replaces entry 3 under its number. No second
        // warning is shown.
        keys(u"500"_s);
        key(Qt::Key_Return);
        QCOMPARE(messages().size(), 1);
        QCOMPARE(journal().mid(4),
            (QStringList { u"3 3 20250115 Act.Equ. 1100 500.00"_s, u"3 3 20250115 Act.Equ. 3100 -500.00"_s }));
        QCOMPARE(grid->activeRow(), 4);

        // Delete on the blank row; Delete answered No; Delete answered Yes.
        const QStringList before = journal();
        // A click on Delete while the cursor is on the blank row is refused with a message.
        QTest::mouseClick(ui.cmdAEDelete, Qt::LeftButton);
        QCOMPARE(messages().last(), u"You must first select the transaction to be deleted."_s);
        m_state->run.DataChanged = 0;
        // Clicking a cell of row 2 selects the sales entry for deletion.
        QTest::mouseClick(grid->cellArea(), Qt::LeftButton, {}, grid->cellRect(1, 2).center());
        QCOMPARE(grid->activeRow(), 2);
        // The fake answers the next Yes/No question with No, so nothing is deleted.
        m_services->messages.answers.enqueue(MsgAnswer::No);
        QTest::mouseClick(ui.cmdAEDelete, Qt::LeftButton);
        QCOMPARE(messages().last(), u"Delete journal entry?"_s);
        QCOMPARE(m_services->messages.shown.last().buttons, MsgButtons::YesNo);
        QCOMPARE(journal(), before);
        QCOMPARE(m_state->run.DataChanged, 0);
        // The keys back in the row's cell: Enter stores the row again rather
        // than pressing Delete.
        QVERIFY(grid->isEditing());
        // After the No, focus goes back to the editor in row 2.
        QCOMPARE(QApplication::focusWidget(), grid->editorWidget());
        QCOMPARE(grid->activeRow(), 2);
        // Return here stores row 2 again with the same lines. The journal keeps six lines and no
        // second delete question appears.
        key(Qt::Key_Return);
        QCOMPARE(messages().count(u"Delete journal entry?"_s), 1);
        QCOMPARE(journal().size(), before.size());
        grid->setActiveCell(1, 2);
        // With Yes queued, the sales entry is deleted and its postings reversed. The grid shrinks
        // to two entries plus the blank row, which becomes active.
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        QTest::mouseClick(ui.cmdAEDelete, Qt::LeftButton);
        QCOMPARE(journal().size(), 4);
        QCOMPARE(m_state->run.DataChanged, -1);
        QCOMPARE(company().Accounts[Sales].Balance, Money());
        QCOMPARE(grid->maxRows(), 3);
        QCOMPARE(grid->activeRow(), 3);

        // Report asks the report window for report 67, which it shows without a word.
        company().UserName = u"Ann Lee"_s;
        // Pressing the report button sets report code 67 and shows the print window without any
        // message.
        const int shownBefore = m_services->messages.shown.size();
        QTest::mouseClick(ui.cmdRepEq, Qt::LeftButton);
        QCOMPARE(m_state->run.ReportCode, 67);
        QTRY_VERIFY(m_form->registry().isShown(u"frmPrint"_s));
        QCOMPARE(m_services->messages.shown.size(), shownBefore);
    }

    void aFullJournalRefusesTheEntry()
    {
        // The 615 appended lines leave no room for a two-line entry.
        for (int i = 1; i <= 615; ++i) {
            JournalLine& l = *company().JournalLines.append();
            l.Journal = JournalGeneral;
            l.EntryNumber = i;
            l.Date = u"20250101"_s;
            l.AccountNumber = u"1100"_s;
        }
        company().DrillTab = 1;
        frmDrills* w = openDrills();
        keys(u"500"_s);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        keys(u"500"_s);
        key(Qt::Key_Return);
        QCOMPARE(messages(), QStringList { u"The journal file is full."_s });
        QCOMPARE(company().JournalLineCount(), 615);
        // The refused amounts stay in the grid, so they can be kept or changed.
        QCOMPARE(w->ui().grdEquation->cellText(1, 1), u"500.00"_s);
        QCOMPARE(w->ui().grdEquation->cellText(3, 1), u"500.00"_s);
    }

    void anEmptyChartOpensWithEmptyLists()
    {
        // With no accounts, both classification lists are empty and Next cannot leave step 1.
        company().Accounts.clear();
        company().DrillTab = 0;
        frmDrills* w = openDrills();
        QVERIFY(w);
        QCOMPARE(w->ui().cmbSelectAccount->count(), 0);
        QCOMPARE(w->ui().cmbClassify->count(), 0);
        QTest::mouseClick(w->ui().cmdNext, Qt::LeftButton);
        QCOMPARE(w->drillStep(), 1);
        QTest::keyClick(w, Qt::Key_A, Qt::AltModifier);
        // The equation grid gets no columns and only its heading row.
        QCOMPARE(w->ui().grdEquation->maxColumns(), 0);
        QCOMPARE(w->ui().grdEquation->maxRows(), 1);
    }
};

QTEST_MAIN(TestDrillsWindow)
#include "test_drills_window.moc"
