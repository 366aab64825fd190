// The period-end commands from the main window's menu to the Posting Summary
// and its Post: questions, stored entries, the journal's refresh flags; and
// the opening-balance tool's window.
#include "bench/FullCompany.h"
#include "data/AppState.h"
#include "data/Lookups.h"
#include "platform/SpreadGrid.h"
#include "shell/MainForm.h"
#include "shell/WindowRegistry.h"
#include "shell/periodend/frmMakeOb.h"
#include "shell/periodend/frmPost.h"
#include "tests/support/MainWindowHarness.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace corvana;
using namespace Qt::StringLiterals;

// Each test starts from init with a fresh app state and a shown main form, and cleanup closes that
// form. Message boxes are answered from a queue of fake answers filled before each command, and
// the texts, captions, icons and buttons that were shown are read back from the same fake service.
class TestPeriodEndWindow : public QObject, corvana::testing::MainWindowHarness
{
    Q_OBJECT

private:
    // Shorthand for the company in the current app state; it is only valid after init has created
    // m_state.
    CompanyData& company() { return m_state->company; }

    // Appends to the end of the account list, so later lookups by index follow the order of the
    // calls. In the closing test, the first account added is Accounts[1] and the fourth is
    // Accounts[4].
    void addAccount(const QString& number, const QString& title)
    {
        Account& a = *company().Accounts.append();
        a.Number = number;
        a.Title = title;
    }

    // One straight-line asset of 150.00 a month at the run date.
    void depreciatingCompany()
    {
        CompanyData& c = company();
        c.RunDate = u"06/30/07"_s;
        c.Setup.AccountingSystemCode = StandardMonthYear;
        c.Setup.FeatureFixedAssets = 1;
        addAccount(u"1590"_s, u"Accum. Depr.--Equipment"_s);
        addAccount(u"6100"_s, u"Depr. Expense--Equipment"_s);
        FixedAsset& asset = *c.FixedAssets.append();
        asset.Number = u"001"_s;
        asset.Name = u"Equipment"_s;
        asset.DateAcquired = u"04/01/05"_s;
        asset.Method = StraightLine;
        asset.UsefulLife = 5;
        // Worked figure: (10000 - 1000) / 5 years gives 1800 a year, which is 150.00 a month. That
        // is the debit and credit the grid and balances are expected to show.
        asset.OriginalCost = Money::fromUnits(10000);
        asset.SalvageValue = Money::fromUnits(1000);
        asset.DeprExpenseAccount = u"6100"_s;
        asset.AccumDeprAccount = u"1590"_s;
    }

    // qobject_cast yields null when the registry gives back nothing or a widget of another type,
    // so callers can QVERIFY the result.
    frmPost* postingSummary() { return qobject_cast<frmPost*>(m_form->registry().find(u"frmPost"_s)); }

    void runCommand(const QString& item)
    {
        // A missing action fails the test at the QVERIFY below, before anything is triggered.
        QAction* action = m_form->action(item);
        QVERIFY(action);
        // The item is enabled by hand so that the trigger is not blocked by whatever enabled state
        // the menu holds for the current company.
        m_form->setControlEnabled(item, true);
        action->trigger();
    }

private slots:
    void init()
    {
        // Fakes go in before the app state and form are built, so every message the form raises
        // reaches the test services. AppTitle is set because messages use it as their caption.
        installFakes();
        m_state = makeAppState();
        m_state->run.AppTitle = u"Corvana"_s;
        makeMainForm();
        QVERIFY(showMainForm());
    }

    void cleanup() { closeMainForm(); }

    void depreciationCommandFillsTheSummaryAndPosts()
    {
        depreciatingCompany();
        // One Yes answers the single question this command asks before it fills the summary.
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        runCommand(u"itmDepAdj"_s);
        QCOMPARE(
            m_services->messages.texts(), QStringList { u"Generate the monthly depreciation adjusting entries?"_s });
        QCOMPARE(m_services->messages.shown.first().caption, u"Corvana"_s);

        frmPost* window = postingSummary();
        QVERIFY(window);
        QVERIFY(m_form->registry().isShown(u"frmPost"_s));
        QCOMPARE(window->windowTitle(), u"Depreciation Adjusting Entries"_s);
        QCOMPARE(window->ui().lblTranDate->text(), u"06/30/07"_s);
        QCOMPARE(window->ui().lblTranRef->text(), u"Dep.Adj."_s);
        SpreadGrid* grid = window->ui().grdPost;
        // The first cellText index is the column and the second is the row. Row 0 holds headings,
        // column 1 holds the account number, column 2 the padded title, column 3 the debit and
        // column 4 the credit. maxRows of 2 means two entry lines.
        QCOMPARE(grid->maxRows(), 2);
        QCOMPARE(grid->cellText(1, 0), u"Acct. #"_s);
        QCOMPARE(grid->cellText(1, 1), u"6100"_s);
        QCOMPARE(grid->cellText(2, 1), u"Depr. Expense--Equipment "_s);
        QCOMPARE(grid->cellText(3, 1), u"150.00"_s);
        QCOMPARE(grid->cellText(4, 1), QString());
        QCOMPARE(grid->cellText(1, 2), u"1590"_s);
        QCOMPARE(grid->cellText(4, 2), u"150.00"_s);
        // The amount cells are locked, so the user cannot change the generated figures before
        // posting.
        QVERIFY(grid->isCellLocked(3, 1));

        // Both flags are set away from their post-Post values first, so the reset to JournalTab 0
        // and JournalReload -1 can be seen.
        company().JournalTab = 3;
        m_state->run.JournalReload = 0;
        QTest::mouseClick(window->ui().cmdPost, Qt::LeftButton);

        const CompanyData& c = company();
        QCOMPARE(c.JournalLineCount(), 2);
        for (int i = 1; i <= 2; ++i) {
            QCOMPARE(int(c.JournalLines[i].Journal), int(JournalGeneral));
            // All stored lines carry the entry number of the first line, so the two lines form one
            // entry. The date is stored as yyyymmdd.
            QCOMPARE(c.JournalLines[i].EntryNumber, c.JournalLines[1].EntryNumber);
            QCOMPARE(c.JournalLines[i].Reference.str(), u"Dep.Adj."_s);
            QCOMPARE(c.JournalLines[i].Date.str(), u"20070630"_s);
        }
        // A debit raises the account balance and a credit lowers it, so the accumulated
        // depreciation account ends at -150.
        QCOMPARE(c.Accounts[FindAccount(c, u"6100"_s)].Balance, Money::fromUnits(150));
        QCOMPARE(c.Accounts[FindAccount(c, u"1590"_s)].Balance, Money::fromUnits(-150));
        QCOMPARE(c.JournalTab, 0);
        QCOMPARE(m_state->run.JournalReload, -1);
        QVERIFY(!m_form->registry().isLoaded(u"frmPost"_s));

        // Run again on the same date: the question says so.
        m_services->messages.answers.enqueue(MsgAnswer::No);
        runCommand(u"itmDepAdj"_s);
        QCOMPARE(m_services->messages.texts().last(),
            u"Journal entries to record the monthly depreciation adjusting entries have already been "
            "generated.  Do again?"_s);
        QVERIFY(!m_form->registry().isLoaded(u"frmPost"_s));
    }

    void cancelAndUnbalancedPostStoreNothing()
    {
        depreciatingCompany();
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        runCommand(u"itmDepAdj"_s);
        QVERIFY(postingSummary());
        // Cancel unloads the window without storing anything.
        QTest::mouseClick(postingSummary()->ui().cmdCancel, Qt::LeftButton);
        QVERIFY(!m_form->registry().isLoaded(u"frmPost"_s));
        QCOMPARE(company().JournalLineCount(), 0);

        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        runCommand(u"itmDepAdj"_s);
        frmPost* window = postingSummary();
        QVERIFY(window);
        // The rows shown are locked and Post stores the summary it was given:
        // an entry that does not balance comes in as such.
        PostingSummary unbalanced;
        unbalanced.Date = window->ui().lblTranDate->text();
        unbalanced.Reference = window->ui().lblTranRef->text();
        // Each row holds the account, an empty title, a debit and a credit. The credit of 149.99
        // is one cent short of the 150.00 debit, and fill replaces what the command had put in the
        // grid.
        unbalanced.Rows = { { u"6100"_s, {}, Money::fromUnits(150), std::nullopt },
            { u"1590"_s, {}, std::nullopt, Money::fromCents(14999) } };
        window->fill(unbalanced);
        QTest::mouseClick(window->ui().cmdPost, Qt::LeftButton);
        // Post stores none of the lines, reports the imbalance, and still unloads the window.
        QCOMPARE(company().JournalLineCount(), 0);
        QCOMPARE(m_services->messages.texts().last(),
            u"The remaining lines were not posted because their debits and credits are not equal."_s);
        QVERIFY(!m_form->registry().isLoaded(u"frmPost"_s));
    }

    void postStoresTheExactAmountsBehindTheCents()
    {
        CompanyData& c = company();
        addAccount(u"6120"_s, u"Salary Expense--Office"_s);
        addAccount(u"6130"_s, u"Salary Expense--Sales"_s);
        addAccount(u"2200"_s, u"Salaries Payable"_s);
        PostingSummary summary;
        summary.Date = u"02/28/08"_s;
        summary.Reference = u"Payroll"_s;
        // The two debits of 5000050 raw add up exactly to the 10000100 raw credit. The entry
        // therefore balances at full precision, even though each debit cell shows the rounded
        // 500.01.
        summary.Rows = { { u"6120"_s, {}, Money::fromRaw(5000050), std::nullopt },
            { u"6130"_s, {}, Money::fromRaw(5000050), std::nullopt },
            { u"2200"_s, {}, std::nullopt, Money::fromRaw(10000100) } };
        frmPost* window = qobject_cast<frmPost*>(m_form->registry().show(u"frmPost"_s));
        QVERIFY(window);
        window->fill(summary);
        // The cells show cents; the entry keeps every digit and balances.
        QCOMPARE(window->ui().grdPost->cellText(3, 1), u"500.01"_s);
        QTest::mouseClick(window->ui().cmdPost, Qt::LeftButton);
        QCOMPARE(c.JournalLineCount(), 3);
        // Accounts[1] is 6120 and Accounts[3] is 2200, in the order added above. The balances keep
        // the raw values, not the displayed cents.
        QCOMPARE(c.Accounts[1].Balance, Money::fromRaw(5000050));
        QCOMPARE(c.Accounts[3].Balance, Money::fromRaw(-10000100));
        // Filling and posting a window opened straight from the registry raises no question and no
        // message.
        QVERIFY(m_services->messages.shown.isEmpty());
    }

    void closingCommandClosesTheWorkWindowsFirst()
    {
        CompanyData& c = company();
        c.RunDate = u"12/31/08"_s;
        c.Setup.OrganizationCode = SoleProprietorship;
        addAccount(u"3100"_s, u"Capital"_s);
        addAccount(u"3200"_s, u"Drawing"_s);
        addAccount(u"3300"_s, u"Income Summary"_s);
        addAccount(u"4100"_s, u"Sales"_s);
        // Sales carries a 500 credit and Capital a 500 debit. After Post, both balances are
        // expected to read zero.
        c.Accounts[4].Balance = Money::fromUnits(-500);
        c.Accounts[1].Balance = Money::fromUnits(500);
        c.Setup.RequiredAccounts[RaCapital] = u"3100"_s;
        c.Setup.RequiredAccounts[RaDrawing] = u"3200"_s;
        c.Setup.RequiredAccounts[RaIncomeSummary] = u"3300"_s;

        // An earlier Posting Summary is closed before the new one is filled.
        m_form->registry().show(u"frmPost"_s);
        // A QPointer turns null if the earlier window is deleted, so the inequality check below
        // holds whether it was deleted or only replaced.
        QPointer<QWidget> earlier = postingSummary();
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        runCommand(u"itmClosingEntries"_s);
        QCOMPARE(m_services->messages.texts(), QStringList { u"Generate closing journal entries?"_s });
        frmPost* window = postingSummary();
        QVERIFY(window);
        QVERIFY(window != earlier.data());
        QCOMPARE(window->windowTitle(), u"Closing Entries"_s);
        // Closing fills five grid rows; the title cells are padded with leading and trailing
        // spaces.
        QCOMPARE(window->ui().grdPost->maxRows(), 5);
        QCOMPARE(window->ui().grdPost->cellText(2, 2), u"   Income Summary           "_s);
        QTest::mouseClick(window->ui().cmdPost, Qt::LeftButton);
        QCOMPARE(c.Accounts[4].Balance, Money());
        QCOMPARE(c.Accounts[1].Balance, Money());

        // Posted closing entries refuse another run before any question.
        runCommand(u"itmClosingEntries"_s);
        QVERIFY(m_services->messages.texts().last().startsWith(u"Closing has already been performed."_s));
        QCOMPARE(m_services->messages.shown.last().icon, MsgIcon::Warning);
        QVERIFY(!m_form->registry().isLoaded(u"frmPost"_s));
    }

    void purgeCommandsAskCloseAndReport()
    {
        CompanyData& c = company();
        addAccount(u"1100"_s, u"Cash"_s);
        c.Accounts[1].Balance = Money::fromUnits(40);
        // setCount(1) creates one journal line at index 1, which refers to the Cash account added
        // above.
        c.JournalLines.setCount(1);
        c.JournalLines[1].AccountNumber = u"1100"_s;
        c.SalesInvoices.setCount(1);
        c.PayrollTransactions.setCount(2);
        // A plain widget registered under the Other Activities name lets the test check that
        // purging closes it.
        m_form->registry().registerWindow(u"frmOTrans"_s, [](QWidget*) { return new QWidget; });

        // Journal purge: two questions, then the work windows close.
        m_form->registry().show(u"frmOTrans"_s);
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        // Yes to the purge, then No to keeping check transactions, so every journal line goes.
        m_services->messages.answers.enqueue(MsgAnswer::No);
        runCommand(u"itmPurgeJournalEntries"_s);
        QCOMPARE(m_services->messages.texts(),
            (QStringList { u"Purge journal entries?"_s, u"Retain check transactions for bank reconciliation?"_s,
                u"All journal entries have been purged."_s }));
        QCOMPARE(m_services->messages.shown[0].icon, MsgIcon::Question);
        QCOMPARE(m_services->messages.shown[0].buttons, MsgButtons::YesNo);
        QCOMPARE(m_services->messages.shown[2].icon, MsgIcon::None);
        QCOMPARE(c.JournalLineCount(), 0);
        QCOMPARE(c.SalesInvoiceCount(), 0);
        // Cash's balance of 40 at purge time becomes its beginning balance.
        QCOMPARE(c.Accounts[1].BeginningBalance, Money::fromUnits(40));
        QVERIFY(!m_form->registry().isLoaded(u"frmOTrans"_s));

        // Payroll purge answered No still closes Other Activities.
        m_form->registry().show(u"frmOTrans"_s);
        m_services->messages.answers.enqueue(MsgAnswer::No);
        // Answering No still closes frmOTrans but keeps both payroll transactions.
        runCommand(u"itmPurgePay"_s);
        QVERIFY(!m_form->registry().isLoaded(u"frmOTrans"_s));
        QCOMPARE(c.PayrollTransactionCount(), 2);
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        runCommand(u"itmPurgePay"_s);
        QCOMPARE(c.PayrollTransactionCount(), 0);
        QCOMPARE(m_services->messages.texts().last(),
            u"The payroll accumulators have been cleared and all payroll transactions purged."_s);
    }

    // Every period-end, purge and opening-balance command on a company with
    // every table full, answered Yes throughout and then No throughout: the
    // journal loses lines only after "Purge journal entries?" was answered Yes.
    void journalIsEmptiedOnlyAfterAskingFirst_data()
    {
        // Every command gets a "yes" row and a "no" row, so each command is run once with all
        // answers Yes and once with all answers No.
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("yes");
        for (const QString& command : { u"itmClosingEntries"_s, u"itmDepAdj"_s, u"itmCurrentPay"_s, u"itmPayrollTax"_s,
                 u"itmPurgeJournalEntries"_s, u"ItmPurgeInvoice"_s, u"itmPurgePay"_s, u"frmMakeOb"_s }) {
            QTest::addRow("%s yes", qPrintable(command)) << command << true;
            QTest::addRow("%s no", qPrintable(command)) << command << false;
        }
    }
    void journalIsEmptiedOnlyAfterAskingFirst()
    {
        QFETCH(QString, command);
        QFETCH(bool, yes);
        // The benchmark company arrives with the journal filled to MaxJournalLines, so any purge
        // would be visible as a drop in the count.
        company() = bench::fullCompany()->company;
        const int before = company().JournalLineCount();
        QCOMPARE(before, MaxJournalLines);
        // Twenty identical answers cover every question any of these commands asks in one run.
        for (int i = 0; i < 20; ++i)
            m_services->messages.answers.enqueue(yes ? MsgAnswer::Yes : MsgAnswer::No);
        if (command == u"frmMakeOb"_s) {
            auto* window = qobject_cast<frmMakeOb*>(m_form->registry().show(u"frmMakeOb"_s));
            QVERIFY(window);
            // Purge is ticked so that the opening-balance tool reaches the "Purge journal
            // entries?" question.
            window->ui().chkPurge->setChecked(true);
            QTest::mouseClick(window->ui().cmdOK, Qt::LeftButton);
            // No leaves the tool open and the company as it was.
            QCOMPARE(m_form->registry().isLoaded(u"frmMakeOb"_s), !yes);
            // A Yes conversion sets UserName to "?"; a No leaves the benchmark's own user name in
            // place.
            QCOMPARE(company().UserName, yes ? u"?"_s : u"Benchmark Student"_s);
        } else {
            runCommand(command);
        }
        const QStringList asked = m_services->messages.texts();
        // Only these two commands may empty the journal. Every other command must keep all lines,
        // whatever the answer.
        const bool purges = command == u"itmPurgeJournalEntries"_s || command == u"frmMakeOb"_s;
        // For the purging commands, the first message shown must be the Yes/No purge question,
        // which proves the lines were only removed after asking.
        QCOMPARE(company().JournalLineCount(), purges && yes ? 0 : before);
        if (purges) {
            QVERIFY(!asked.isEmpty());
            QCOMPARE(asked.first(), u"Purge journal entries?"_s);
            QCOMPARE(m_services->messages.shown.first().icon, MsgIcon::Question);
            QCOMPARE(m_services->messages.shown.first().buttons, MsgButtons::YesNo);
        }
    }

    void openingBalanceToolConverts()
    {
        CompanyData& c = company();
        // The help reference is split at the slash, into the file name Prob12 and the topic Intro.
        c.ProblemHelpRef = u"Prob12/Intro"_s;
        // A flag of -1 shows up as a ticked hints box.
        c.InstructionPageHasHints = -1;
        c.UserName = u"Pat"_s;
        c.RunDate = u"06/30/24"_s;
        QWidget* opened = m_form->registry().show(u"frmMakeOb"_s);
        auto* window = qobject_cast<frmMakeOb*>(opened);
        QVERIFY(window);
        QCOMPARE(window->ui().txtHelpFileName->text(), u"Prob12"_s);
        QCOMPARE(window->ui().txtHelpTopic->text(), u"Intro"_s);
        QVERIFY(window->ui().chkHints->isChecked());
        QVERIFY(!window->ui().chkPurge->isChecked());
        // With the dash box ticked, the run date's year becomes "--", so 06/30/24 turns into
        // 06/30/--.
        window->ui().chkDateDash->setChecked(true);
        // The page name typed here is stored with ".htm" appended, so prob12 becomes prob12.htm.
        window->ui().txtURL->setText(u"prob12"_s);
        QTest::mouseClick(window->ui().cmdOK, Qt::LeftButton);
        QCOMPARE(c.UserName, u"?"_s);
        QCOMPARE(c.RunDate, u"06/30/--"_s);
        QCOMPARE(c.InstructionPage, u"prob12.htm"_s);
        QVERIFY(m_services->messages.texts().last().startsWith(
            u"Current file has been converted to opening balance file.  At this point"_s));
        QVERIFY(!m_form->registry().isLoaded(u"frmMakeOb"_s));
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestPeriodEndWindow)
#include "test_period_end_window.moc"
