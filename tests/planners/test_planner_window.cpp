// The Planning Tools window in the real main window, offscreen, driven with
// key events: opening after the user name, the captions and access keys of
// each page, Enter and Esc, the focus wrap, the Insert key, the note date's
// stepping, typed values and what each Report stores and shows; a Report
// refused with the schedule on the screen; the boxes' limits and checks
// before a command that reads their page.
#include "tests/shell/ShellTestSupport.h"

#include "core/Names.h"
#include "platform/NumericEdit.h"
#include "platform/ReportGrid.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "reports/PrintReport.h"
#include "reports/frmPrint.h"
#include "tests/support/MainWindowHarness.h"
#include "tests/support/PasteRoads.h"
#include "tools/PlannerToolsPage.h"
#include "tools/frmTools.h"

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <array>
#include <map>
#include <vector>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

// The controls the tests drive, reached through the window's pages.
struct PlannerUi {
    explicit PlannerUi(const frmTools* w)
    {
        namespace n = controls::frmTools;
        const PlannerToolsPage* college = w->page(0);
        const PlannerToolsPage* savings = w->page(1);
        const PlannerToolsPage* loan = w->page(2);
        const PlannerToolsPage* retirement = w->page(3);
        const PlannerToolsPage* notes = w->page(4);
        TabTools = w->ui().TabTools;
        frmCalc = college->ui().choice;
        frSav = savings->ui().choice;
        frLoan = loan->ui().choice;
        frRetire = retirement->ui().choice;
        frmTime = notes->ui().choice;
        optRetire = retirement->ui().options;
        optTime = notes->ui().options;
        txtColCosts = college->box(n::txtColCosts);
        txtColContrib = college->box(n::txtColContrib);
        txtColNumYr = college->box(n::txtColNumYr);
        txtSavBeg = savings->box(n::txtSavBeg);
        txtSavRate = savings->box(n::txtSavRate);
        txtSavMonths = savings->box(n::txtSavMonths);
        txtSavContrib = savings->box(n::txtSavContrib);
        txtSavEndBal = savings->box(n::txtSavEndBal);
        txtLoanAmt = loan->box(n::txtLoanAmt);
        txtLoanNoPay = loan->box(n::txtLoanNoPay);
        txtLoanPayment = loan->box(n::txtLoanPayment);
        lblTotPay = loan->result(n::lblTotPay);
        lblTotInt = loan->result(n::lblTotInt);
        txtRetUntil = retirement->box(n::txtRetUntil);
        txtRetContrib = retirement->box(n::txtRetContrib);
        txtRetIncome = retirement->box(n::txtRetIncome);
        grdDate = notes->ui().grdDate;
        txtAmount = notes->box(n::txtAmount);
        txtRate = notes->box(n::txtRate);
        txtNumPer = notes->box(n::txtNumPer);
        lblTimeUnit = notes->caption(n::txtNumPer);
        lblMatDate = notes->result(n::lblMatDate);
        lblInterest = notes->result(n::lblInterest);
        lblMatValue = notes->result(n::lblMatValue);
        cmdColReport = college->ui().report;
        cmdSavReport = savings->ui().report;
        cmdLoanReport = loan->ui().report;
        cmdRetReport = retirement->ui().report;
        cmdNoteOk = notes->ui().report;
        cmdColClose = college->ui().close;
        cmdSavClose = savings->ui().close;
        cmdLoanClose = loan->ui().close;
        cmdRetClose = retirement->ui().close;
        cmdNoteClose = notes->ui().close;
        for (int page = 0; page < PlannerPageCount; ++page)
            cmdHelp.append(w->page(page)->ui().help);
    }

    TabStrip* TabTools = nullptr;
    QGroupBox *frmCalc = nullptr, *frSav = nullptr, *frLoan = nullptr, *frRetire = nullptr, *frmTime = nullptr;
    QList<QRadioButton*> optRetire, optTime;
    NumericEdit *txtColCosts = nullptr, *txtColContrib = nullptr, *txtColNumYr = nullptr;
    NumericEdit *txtSavBeg = nullptr, *txtSavRate = nullptr, *txtSavMonths = nullptr, *txtSavContrib = nullptr,
                *txtSavEndBal = nullptr;
    NumericEdit *txtLoanAmt = nullptr, *txtLoanNoPay = nullptr, *txtLoanPayment = nullptr;
    NumericEdit *txtRetUntil = nullptr, *txtRetContrib = nullptr, *txtRetIncome = nullptr;
    SpreadGrid* grdDate = nullptr;
    NumericEdit *txtAmount = nullptr, *txtRate = nullptr, *txtNumPer = nullptr;
    QLabel *lblTotPay = nullptr, *lblTotInt = nullptr, *lblTimeUnit = nullptr, *lblMatDate = nullptr,
           *lblInterest = nullptr, *lblMatValue = nullptr;
    QPushButton *cmdColReport = nullptr, *cmdSavReport = nullptr, *cmdLoanReport = nullptr, *cmdRetReport = nullptr,
                *cmdNoteOk = nullptr;
    QPushButton *cmdColClose = nullptr, *cmdSavClose = nullptr, *cmdLoanClose = nullptr, *cmdRetClose = nullptr,
                *cmdNoteClose = nullptr;
    QList<QPushButton*> cmdHelp;
};

class TestPlannerWindow : public QObject, MainWindowHarness
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QStringList m_closed;
    // The report window as the program registers it, for the tests that look at the schedule.
    WindowSpec m_reportWindow;

    MainForm& form() { return *m_form; }
    RunState& run() { return m_state->run; }

    frmTools* tools() { return qobject_cast<frmTools*>(form().registry().find(u"frmTools"_s)); }

    frmTools* open()
    {
        m_state->company.UserName = u"Ann"_s;
        form().openByCommand(windows::frmTools);
        frmTools* window = tools();
        if (window) {
            QApplication::setActiveWindow(&form());
            window->activateWindow();
        }
        return window;
    }

    // Types text into a box as the user does: the box takes the focus, its
    // text is selected and replaced key by key (no text: deleted).
    static void type(QWidget* box, const QString& text)
    {
        box->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    static QString shown(const NumericEdit* box) { return box->text().trimmed(); }

    // The notes page: 5000.00 at 9 % for 90 days from 03/31/24, maturing on 06/29/24.
    static bool noteOf90Days(const PlannerUi& ui)
    {
        if (!ui.TabTools->setActiveTab(4))
            return false;
        ui.grdDate->setCellText(1, 1, u"03/31/24"_s);
        type(ui.txtAmount, u"5000"_s);
        type(ui.txtRate, u"9"_s);
        type(ui.txtNumPer, u"90"_s);
        return ui.lblMatDate->text() == u"06/29/24"_s;
    }

    // The savings page's beginning balance, yield, months and contribution, typed.
    static void typeSavings(const PlannerUi& ui, const std::array<QString, 4>& texts)
    {
        const std::array<NumericEdit*, 4> boxes { ui.txtSavBeg, ui.txtSavRate, ui.txtSavMonths, ui.txtSavContrib };
        for (std::size_t i = 0; i < boxes.size(); ++i)
            type(boxes[i], texts[i]);
    }

    // A click whose press lasts a while, as a hand's does, the pointer over
    // the button: what the focus leaving a box queued runs before the button
    // is let go.
    static void pressHeld(QWidget* button)
    {
        QTest::mouseMove(button);
        QTest::mousePress(button, Qt::LeftButton);
        QTest::qWait(100);
        QTest::mouseRelease(button, Qt::LeftButton);
    }

private slots:
    void init()
    {
        installFakes();
        m_state = makeAppState();
        m_folder = std::make_unique<QTemporaryDir>();
        makeMainForm();
        m_form->startUp(QString(), m_folder->path());
        m_state->company.RunDate = u"03/15/08"_s;
        m_closed.clear();
        m_reportWindow = *form().registry().spec(u"frmPrint"_s);
        registerLoggingWindow(form(), u"frmPrint"_s, &m_closed);
        QVERIFY(showMainForm());
    }
    void cleanup()
    {
        closeMainForm();
        m_folder.reset();
    }

    void aBlankUserNameIsAskedFirst()
    {
        m_state->company.UserName.clear();
        answerUserDialog(form(), { std::nullopt });
        form().openByCommand(windows::frmTools);
        QVERIFY(!tools());

        answerUserDialog(form(), { u"Dee"_s });
        form().openByCommand(windows::frmTools);
        QVERIFY(tools());
        QVERIFY(form().registry().isShown(u"frmTools"_s));
        QCOMPARE(tools()->windowTitle(), u"Planning Tools"_s);
        QCOMPARE(tools()->focusWidget(), tools()->page(0)->ui().options[0]);
        // A missing picture leaves its place empty and shows no message.
        QVERIFY(tools()->page(0)->ui().picture->pixmap().isNull());
        QVERIFY(m_services->messages.shown.isEmpty());
    }

    void eachTabShowsItsCaptionsAndAccessKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("context");
        QTest::newRow("savings") << int(Qt::Key_S) << 1 << 320;
        QTest::newRow("loan") << int(Qt::Key_L) << 2 << 330;
        QTest::newRow("retirement") << int(Qt::Key_E) << 3 << 340;
        QTest::newRow("notes") << int(Qt::Key_N) << 4 << 350;
        QTest::newRow("college") << int(Qt::Key_O) << 0 << 310;
    }
    void eachTabShowsItsCaptionsAndAccessKeys()
    {
        QFETCH(int, key);
        QFETCH(int, tab);
        QFETCH(int, context);
        frmTools* w = open();
        QVERIFY(w);
        const PlannerUi ui(w);
        QCOMPARE(ui.TabTools->tabCaption(4), u"&Notes && Interest"_s);
        // Before the first tab change the captions of the layout apply.
        QCOMPARE(ui.cmdSavReport->text(), u"&Report"_s);
        QCOMPARE(ui.frLoan->title(), u"Calc&ulate"_s);
        if (tab == 0)
            QVERIFY(ui.TabTools->setActiveTab(1)); // a change first, then back with the key
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        QCOMPARE(ui.TabTools->activeTab(), tab);
        QCOMPARE(ui.TabTools->helpContextId(), context);

        const QList<QPushButton*> reports
            = { ui.cmdColReport, ui.cmdSavReport, ui.cmdLoanReport, ui.cmdRetReport, ui.cmdNoteOk };
        const QList<QPushButton*> closes
            = { ui.cmdColClose, ui.cmdSavClose, ui.cmdLoanClose, ui.cmdRetClose, ui.cmdNoteClose };
        const QList<QGroupBox*> frames = { ui.frmCalc, ui.frSav, ui.frLoan, ui.frRetire };
        for (int page = 0; page < 5; ++page) {
            const bool on = page == tab;
            QCOMPARE(reports[page]->text(), on ? u"&Report"_s : u"Report"_s);
            QCOMPARE(closes[page]->text(), on ? u"&Close"_s : u"Close"_s);
            QCOMPARE(ui.cmdHelp[page]->text(), on ? u"&Help"_s : u"Help"_s);
            if (page < 4)
                QCOMPARE(frames[page]->title(), on ? u"Calc&ulate"_s : u"Calculate"_s);
        }
        QCOMPARE(ui.frmTime->title(), u"&Time Basis"_s);
        QCOMPARE(w->defaultButton(), reports[tab]);
        QCOMPARE(w->cancelButton(), closes[tab]);
        QCOMPARE(QApplication::focusWidget(), w->selectedOption(tab));

        // Tab after the page's Help button returns to its selected option.
        ui.cmdHelp[tab]->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(ui.cmdHelp[tab], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->selectedOption(tab));
        // Help opens the page's topic.
        ui.cmdHelp[tab]->click();
        QCOMPARE(m_services->help.contexts.value(0), context);
    }

    // Every row of the pages' table is a control of its page under its own
    // name, and the box the initial choice computes is the one disabled.
    void eachPageIsBuiltFromItsTable_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < PlannerPageCount; ++index)
            QTest::newRow(qPrintable(QString::number(index))) << index;
    }
    void eachPageIsBuiltFromItsTable()
    {
        QFETCH(int, index);
        frmTools* w = open();
        QVERIFY(w);
        const PlannerToolsPage* page = w->page(index);
        const PlannerPageSpec& spec = page->spec();
        QCOMPARE(page->ui().choice->objectName(), QString(spec.choiceName));
        QCOMPARE(page->ui().options.size(), static_cast<qsizetype>(spec.options.size()));
        QCOMPARE(page->choice(), spec.selected);
        QCOMPARE(page->ui().report->objectName(), QString(spec.reportName));
        for (const PlannerBoxSpec& row : spec.boxes) {
            QWidget* found = page->findChild<QWidget*>(QString(row.name));
            QVERIFY2(found, qPrintable(QString(row.name)));
            switch (row.kind) {
            case PlannerBoxSpec::Kind::Amount:
            case PlannerBoxSpec::Kind::Whole:
                QCOMPARE(static_cast<QWidget*>(page->box(row.name)), found);
                break;
            case PlannerBoxSpec::Kind::Result:
                QCOMPARE(static_cast<QWidget*>(page->result(row.name)), found);
                break;
            case PlannerBoxSpec::Kind::Date:
                QCOMPARE(static_cast<QWidget*>(page->ui().grdDate), found);
                break;
            }
        }
        for (std::size_t i = 0; i < spec.computes.size(); ++i) {
            NumericEdit* computed = page->box(spec.computes[i]);
            QVERIFY2(computed, qPrintable(QString(spec.computes[i])));
            QCOMPARE(computed->isEnabled(), static_cast<int>(i) != spec.selected);
        }
    }

    void theNotesPageTakesTheRunDateOnce()
    {
        frmTools* w = open();
        const PlannerUi ui(w);
        QCOMPARE(ui.grdDate->cellText(1, 1), QString());
        QVERIFY(ui.TabTools->setActiveTab(4));
        QCOMPARE(ui.grdDate->cellText(1, 1), u"03/15/08"_s);
        ui.grdDate->setCellText(1, 1, u"01/15/08"_s);
        QVERIFY(ui.TabTools->setActiveTab(0));
        QVERIFY(ui.TabTools->setActiveTab(4));
        QCOMPARE(ui.grdDate->cellText(1, 1), u"01/15/08"_s);
    }

    void enterReportsAndEscCloses()
    {
        frmTools* w = open();
        const PlannerUi ui(w);
        // No costs: the plain refusal, nothing requested.
        run().ReportBuilt = -1;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m_services->messages.shown.size(), 1);
        const fakes::ShownMessage refusal = m_services->messages.shown[0];
        QCOMPARE(refusal.text, u"Insufficient data."_s);
        QCOMPARE(refusal.icon, MsgIcon::None);
        QCOMPARE(refusal.buttons, MsgButtons::Ok);
        QCOMPARE(refusal.caption, run().AppTitle);
        QCOMPARE(run().ReportBuilt, -1);
        QVERIFY(!form().registry().isShown(u"frmPrint"_s));

        // The textbook contribution: costs 10000, 8 %, 18 years, 4 years of college.
        type(ui.txtColCosts, u"10000"_s);
        QCOMPARE(shown(ui.txtColContrib), u"955.16"_s);
        run().ReportBuilt = -1;
        QTest::keyClick(ui.txtColCosts, Qt::Key_Return);
        QCOMPARE(run().ReportCode, 601);
        QCOMPARE(run().ReportBuilt, 0);
        QVERIFY(form().registry().isShown(u"frmPrint"_s));
        QCOMPARE(run().ReportValues[3].toPlainString(), u"955.1599"_s);
        QCOMPARE(run().ReportValues[7].toPlainString(), u"-35770.9699"_s);
        QCOMPARE(run().ReportValues[8].toPlainString(), u"10000"_s);

        // Esc closes the window from any page.
        form().registry().show(u"frmTools"_s);
        QVERIFY(ui.TabTools->setActiveTab(2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!tools());
    }

    void eachReportStoresItsFigures()
    {
        frmTools* w = open();
        const PlannerUi ui(w);

        // Savings: 1000 and then 100 a month for 12 months at 6 %.
        QVERIFY(ui.TabTools->setActiveTab(1));
        typeSavings(ui, { u"1000"_s, u"6"_s, u"12"_s, u"100"_s });
        QCOMPARE(shown(ui.txtSavEndBal), u"2295.23"_s);
        QTest::keyClick(ui.txtSavContrib, Qt::Key_Return);
        QCOMPARE(run().ReportCode, 602);
        QCOMPARE(run().ReportValues[7].toPlainString(), u"2295.234"_s);

        // Loan: 10000 at 8 % over 36 months.
        QVERIFY(ui.TabTools->setActiveTab(2));
        type(ui.txtLoanAmt, u"10000"_s);
        type(ui.txtLoanNoPay, u"36"_s);
        QCOMPARE(shown(ui.txtLoanPayment), u"313.36"_s);
        QCOMPARE(ui.lblTotPay->text(), u"11281.00"_s);
        QCOMPARE(ui.lblTotInt->text(), u"1281.00"_s);
        // The Report button's access key is the window's, ahead of the "&Reports" menu.
        QTest::keyClick(ui.txtLoanAmt, Qt::Key_R, Qt::AltModifier);
        QCOMPARE(run().ReportCode, 603);
        QCOMPARE(run().ReportValues[1].toPlainString(), u"36"_s);
        QCOMPARE(run().ReportValues[5].toPlainString(), u"10000"_s);

        // Retirement: the income choice from a contribution.
        QVERIFY(ui.TabTools->setActiveTab(3));
        ui.optRetire[1]->click();
        QVERIFY(!ui.txtRetIncome->isEnabled());
        type(ui.txtRetContrib, u"1000"_s);
        QCOMPARE(shown(ui.txtRetIncome), u"33663.06"_s);
        QTest::keyClick(ui.txtRetContrib, Qt::Key_Return);
        QCOMPARE(run().ReportCode, 604);
        QCOMPARE(run().ReportValues[7].toPlainString(), u"33663.0647"_s);
        QCOMPARE(run().ReportValues[8].toPlainString(), u"-356949.6457"_s);

        // Notes: 5000 at 9 % for 90 days of a 360-day year from 01/15/08.
        QVERIFY(ui.TabTools->setActiveTab(4));
        // Nothing computed yet: the notes page's own refusal.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m_services->messages.texts().value(0), u"Insufficient Data."_s);
        ui.grdDate->setCellText(1, 1, u"01/15/08"_s);
        type(ui.txtAmount, u"5000"_s);
        type(ui.txtRate, u"9"_s);
        type(ui.txtNumPer, u"90"_s);
        QCOMPARE(ui.lblMatDate->text(), u"04/14/08"_s);
        QCOMPARE(ui.lblInterest->text(), u"112.50"_s);
        QCOMPARE(ui.lblMatValue->text(), u"5112.50"_s);
        ui.optTime[2]->click();
        QCOMPARE(ui.lblTimeUnit->text(), u"&Number of Months"_s);
        ui.optTime[0]->click();
        QTest::keyClick(ui.txtNumPer, Qt::Key_Return);
        QCOMPARE(run().ReportCode, 605);
        QCOMPARE(run().ReportText[1], u"01/15/08"_s);
        QCOMPARE(run().ReportBuilt, 0);
        QVERIFY(form().registry().isShown(u"frmPrint"_s));
        QCOMPARE(m_services->messages.shown.size(), 1);
    }

    // A Report refused leaves the schedule on the screen as it is: a click on
    // it builds nothing.
    void aRefusedReportLeavesTheScheduleShown()
    {
        form().registerWindow(m_reportWindow);
        frmTools* w = open();
        const PlannerUi ui(w);
        QVERIFY(ui.TabTools->setActiveTab(2));
        type(ui.txtLoanAmt, u"10000"_s);
        type(ui.txtLoanNoPay, u"24"_s);
        QTest::keyClick(ui.txtLoanAmt, Qt::Key_R, Qt::AltModifier);
        auto* report = qobject_cast<frmPrint*>(form().registry().find(u"frmPrint"_s));
        QVERIFY(report && report->isVisible());
        QCOMPARE(report->report().ReportTitle, u"Loan Amortization Schedule"_s);
        const QString schedule = report->report().toText();

        form().registry().show(u"frmTools"_s);
        type(ui.txtLoanAmt, u"0"_s);
        QTest::keyClick(ui.txtLoanAmt, Qt::Key_R, Qt::AltModifier);
        QCOMPARE(m_services->messages.texts(), QStringList { u"Insufficient data."_s });

        QSignalSpy builds(report, &frmPrint::reportShown);
        QTableView* body = report->ui().vsFlex->view();
        QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, body->visualRect(body->model()->index(6, 1)).center());
        QCoreApplication::processEvents();
        QCOMPARE(form().mdiArea()->activeSubWindow(), form().registry().frameOf(u"frmPrint"_s));
        QCOMPARE(builds.size(), 0);
        QCOMPARE(report->report().toText(), schedule);
    }

    // Every caption, option and button of each page shows whole, at the
    // first size of the window (also run at 150 %). With CORVANA_SHOTS set,
    // the pages are saved there as pictures.
    void everyPageShowsItsTextsWhole()
    {
        frmTools* w = open();
        const PlannerUi ui(w);
        for (int page = 0; page < 5; ++page) {
            QVERIFY(ui.TabTools->setActiveTab(page));
            QApplication::processEvents();
            for (QWidget* control : ui.TabTools->page(page)->findChildren<QWidget*>()) {
                if (!control->isVisible()
                    || !(qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)))
                    continue;
                if (auto* label = qobject_cast<QLabel*>(control); label && !label->pixmap().isNull())
                    continue;
                QVERIFY2(control->width() >= control->minimumSizeHint().width(), qPrintable(control->objectName()));
                QVERIFY2(control->height() >= control->minimumSizeHint().height(), qPrintable(control->objectName()));
            }
            shoot(w, u"planner_"_s + QString::number(page));
        }
    }

    void theNoteDateStepsInsideItsYear()
    {
        frmTools* w = open();
        const PlannerUi ui(w);
        QVERIFY(ui.TabTools->setActiveTab(4));
        type(ui.txtAmount, u"1000"_s);
        type(ui.txtRate, u"10"_s);
        type(ui.txtNumPer, u"30"_s);
        ui.grdDate->setCellText(1, 1, u"12/31/08"_s);
        ui.grdDate->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(ui.grdDate, Qt::Key_Plus);
        QCOMPARE(ui.grdDate->cellText(1, 1), u"12/01/08"_s);
        QCOMPARE(m_services->beep.count, 1);
        // The stepped date recalculates at once.
        QCOMPARE(ui.lblMatDate->text(), u"12/31/08"_s);

        ui.grdDate->setCellText(1, 1, u"01/01/08"_s);
        QTest::keyClick(ui.grdDate, Qt::Key_Minus);
        QCOMPARE(ui.grdDate->cellText(1, 1), u"01/31/08"_s);
        QCOMPARE(m_services->beep.count, 2);
        QTest::keyClick(ui.grdDate, Qt::Key_Equal);
        QCOMPARE(ui.grdDate->cellText(1, 1), u"02/01/08"_s);
        QCOMPARE(m_services->beep.count, 2);
        QCOMPARE(m_state->company.RunDate, u"03/15/08"_s);
    }

    void insertDoesNothing()
    {
        frmTools* w = open();
        const PlannerUi ui(w);
        type(ui.txtColCosts, u"10000"_s);
        QTest::keyClick(ui.txtColCosts, Qt::Key_Insert);
        QTest::keyClicks(ui.txtColCosts, u"5"_s);
        QCOMPARE(QApplication::focusWidget(), ui.txtColCosts);
        QCOMPARE(ui.txtColCosts->value().toPlainString(), u"100005"_s);
        QVERIFY(ui.TabTools->setActiveTab(4));
        ui.grdDate->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(ui.grdDate, Qt::Key_Insert);
        QCOMPARE(ui.grdDate->cellText(1, 1), u"03/15/08"_s);
    }

    void fewerThanOneYearOfCollegeAsks()
    {
        frmTools* w = open();
        const PlannerUi ui(w);
        m_services->messages.answers.enqueue(MsgAnswer::Continue);
        type(ui.txtColNumYr, u"0"_s);
        QTest::keyClick(ui.txtColNumYr, Qt::Key_Tab);
        QTRY_COMPARE(m_services->messages.shown.size(), 1);
        const fakes::ShownMessage message = m_services->messages.shown[0];
        QCOMPARE(message.text, u"Must have at least one year of College_Version."_s);
        QCOMPARE(message.icon, MsgIcon::Question);
        QCOMPARE(message.buttons, MsgButtons::CancelTryContinue);
        QCOMPARE(message.caption, run().AppTitle);
        QCOMPARE(ui.txtColNumYr->wholeValue(), 1);
        QCOMPARE(QApplication::focusWidget(), ui.txtColNumYr);
    }

    void aWithdrawAgeNotAboveRetirementWarnsOnLeaving()
    {
        frmTools* w = open();
        const PlannerUi ui(w);
        QVERIFY(ui.TabTools->setActiveTab(3));
        type(ui.txtRetUntil, u"5"_s);
        QVERIFY(m_services->messages.shown.isEmpty());
        QTest::keyClick(ui.txtRetUntil, Qt::Key_Tab);
        QTRY_COMPARE(m_services->messages.shown.size(), 1);
        const fakes::ShownMessage message = m_services->messages.shown[0];
        QCOMPARE(message.text, u"The Withdraw Until age must be greater than Retirement age."_s);
        QCOMPARE(message.icon, MsgIcon::Warning);
        QCOMPARE(message.caption, run().AppTitle);
        QCOMPARE(QApplication::focusWidget(), ui.txtRetUntil);
    }

    // Close leaves a refused value in its box without the box's check, also
    // when the press on it lasts.
    void closeSkipsTheBoxChecks_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::newRow("college years") << 0 << u"txtColNumYr"_s << u"0"_s;
        QTest::newRow("retirement until") << 3 << u"txtRetUntil"_s << u"5"_s;
        QTest::newRow("loan payments") << 2 << u"txtLoanNoPay"_s << u"0"_s;
        QTest::newRow("savings months blank") << 1 << u"txtSavMonths"_s << QString();
    }
    void closeSkipsTheBoxChecks()
    {
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(QString, typed);
        frmTools* w = open();
        QVERIFY(PlannerUi(w).TabTools->setActiveTab(page));
        type(w->page(page)->box(QLatin1String(name.toLatin1())), typed);
        pressHeld(w->page(page)->ui().close);
        QTest::qWait(100);
        QVERIFY(!tools());
        QVERIFY(m_services->messages.shown.isEmpty());
    }

    // A box's checks run before a command that reads its page, by whichever
    // road the command comes (the box still holding the focus for Alt+R and
    // Enter), and as the focus leaves it: its limits (a count under its
    // minimum, a blank box reading 0), the years of college and the
    // withdraw-until age. A refusal stops the command, so nothing is built
    // from the refused value, the tab and the choice stay, and the check runs
    // once; the box holds the nearer limit, keeps the focus and has its text
    // selected, so that what is typed next replaces it. The next Report reads
    // what the box then holds.
    void aBoxIsCheckedBeforeTheCommandThatReadsItsPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("held"); // what the box holds after the refusal
        QTest::addColumn<int>("slot"); // the report value that reads the box; 0: still refused
        QTest::addColumn<QString>("road");
        const QString college = u"Must have at least one year of College_Version."_s;
        const QString retirement = u"The Withdraw Until age must be greater than Retirement age."_s;
        const QString payments = u"Number of Payments must be from 1 to 999."_s;
        const QString months = u"Number of Months must be from 1 to 999."_s;
        struct Box {
            const char* row;
            int page;
            QString name, typed, message;
            int held, slot;
        };
        const Box boxes[] = {
            { "college years", 0, u"txtColNumYr"_s, u"0"_s, college, 1, 2 },
            { "retirement until", 3, u"txtRetUntil"_s, u"5"_s, retirement, 5, 0 },
            { "loan payments 0", 2, u"txtLoanNoPay"_s, u"0"_s, payments, 1, 1 },
            { "loan payments blank", 2, u"txtLoanNoPay"_s, QString(), payments, 1, 1 },
            { "savings months 0", 1, u"txtSavMonths"_s, u"0"_s, months, 1, 1 },
            { "savings months blank", 1, u"txtSavMonths"_s, QString(), months, 1, 1 },
        };
        for (const Box& box : boxes) {
            for (const char* road :
                { "Report click", "Report held", "Alt+R", "Enter", "tab click", "tab letter", "Calculate", "Tab" })
                QTest::addRow("%s %s", box.row, road) << box.page << box.name << box.typed << box.message << box.held
                                                      << box.slot << QString::fromLatin1(road);
        }
    }
    void aBoxIsCheckedBeforeTheCommandThatReadsItsPage()
    {
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, held);
        QFETCH(int, slot);
        QFETCH(QString, road);
        frmTools* w = open();
        const PlannerUi ui(w);
        const PlannerToolsPage* shownPage = w->page(page);
        QVERIFY(ui.TabTools->setActiveTab(page));
        // A plan the page can report once the box holds a value it takes.
        const std::map<int, std::vector<std::pair<NumericEdit*, QString>>> plans {
            { 0, { { ui.txtColCosts, u"10000"_s } } },
            { 1, { { ui.txtSavBeg, u"1000"_s }, { ui.txtSavContrib, u"100"_s } } },
            { 2, { { ui.txtLoanAmt, u"10000"_s } } },
            { 3, { { ui.txtRetIncome, u"40000"_s } } },
        };
        for (const auto& [box, text] : plans.at(page)) {
            type(box, text);
            QTest::keyClick(box, Qt::Key_Tab);
        }
        NumericEdit* checked = shownPage->box(QLatin1String(name.toLatin1()));
        type(checked, typed);
        QVERIFY(m_services->messages.shown.isEmpty());
        const int choice = shownPage->choice();
        run().ReportBuilt = -1;

        QPushButton* report = shownPage->ui().report;
        if (road == u"Report click"_s) {
            QTest::mouseClick(report, Qt::LeftButton);
        } else if (road == u"Report held"_s) {
            pressHeld(report);
        } else if (road == u"Alt+R"_s) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        } else if (road == u"Enter"_s) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else if (road == u"tab click"_s) {
            QTabBar* bar = ui.TabTools->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page == 4 ? 0 : 4).center());
        } else if (road == u"tab letter"_s) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        } else if (road == u"Calculate"_s) {
            QRadioButton* other = shownPage->ui().options.value(choice == 0 ? 1 : 0);
            QTest::mouseClick(other, Qt::LeftButton);
        } else {
            QTest::keyClick(checked, Qt::Key_Tab);
        }
        QCoreApplication::processEvents(); // a check queued as the focus left the box
        QCOMPARE(m_services->messages.texts(), QStringList { message });
        if (message == u"Number of Payments must be from 1 to 999."_s || message.startsWith(u"Number of Months"_s)) {
            QCOMPARE(m_services->messages.shown[0].icon, MsgIcon::Warning);
            QCOMPARE(m_services->messages.shown[0].buttons, MsgButtons::Ok);
            QCOMPARE(m_services->messages.shown[0].caption, run().AppTitle);
        }
        QCOMPARE(run().ReportBuilt, -1);
        QVERIFY(!form().registry().isShown(u"frmPrint"_s));
        QCOMPARE(ui.TabTools->activeTab(), page);
        QCOMPARE(shownPage->choice(), choice);
        QCOMPARE(QApplication::focusWidget(), checked);
        QCOMPARE(checked->wholeValue(), held);
        QCOMPARE(checked->selectedText(), checked->text());

        // What is typed next replaces the box's text.
        QTest::keyClicks(checked, u"3"_s);
        QCOMPARE(checked->text(), u"3"_s);
        QTest::keyClick(checked, Qt::Key_Return);
        QCoreApplication::processEvents();
        if (slot > 0) {
            QCOMPARE(m_services->messages.shown.size(), 1);
            QCOMPARE(run().ReportBuilt, 0);
            QCOMPARE(run().ReportCode, plannerPageInfo(page).reportCode);
            QCOMPARE(run().ReportValues[slot].toPlainString(), u"3"_s);
        } else {
            QCOMPARE(m_services->messages.texts(), QStringList({ message, message }));
            QCOMPARE(run().ReportBuilt, -1);
            QVERIFY(!form().registry().isShown(u"frmPrint"_s));
        }
    }

    // A calculation whose figures pass the range of money (the retirement
    // fund beyond its limit, a savings balance, a college fund) empties its
    // result box and the report values it stores, says so once however many
    // keys typed go on failing, and its Report builds nothing; the next
    // calculation that works shows its figures again. So does a calculation
    // that stops for want of its inputs, without a message: no box or
    // report keeps the figures of inputs the page no longer shows.
    void aCalculationThatFailsOrStopsMakesNothing_data()
    {
        QTest::addColumn<bool>("says"); // the failure's message: the figures pass the range of money
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("option"); // -1: as the page starts
        QTest::addColumn<QStringList>("setUp"); // box, text, box, text ...
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("works");
        QTest::addColumn<QString>("fails"); // typed key by key: each key from some point on fails
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("worked");
        QTest::addColumn<QList<int>>("stored");
        QTest::newRow("retirement income")
            << true << 3 << 1 << QStringList {} << u"txtRetContrib"_s << u"990000"_s << u"99000000"_s
            << u"txtRetIncome"_s << u"33326434.03"_s << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8 };
        QTest::newRow("savings months") << true << 1 << -1
                                        << QStringList { u"txtSavBeg"_s, u"1000"_s, u"txtSavRate"_s, u"99"_s,
                                               u"txtSavContrib"_s, u"100"_s }
                                        << u"txtSavMonths"_s << u"99"_s << u"999"_s << u"txtSavEndBal"_s
                                        << u"5663417.48"_s << QList<int> { 1, 3, 4, 5, 7 };
        QTest::newRow("college costs") << true << 0 << 1
                                       << QStringList { u"txtColYield"_s, u"25"_s, u"txtColYears"_s, u"99"_s }
                                       << u"txtColContrib"_s << u"900"_s << u"99000000"_s
                                       << u"txtColCosts"_s // qalc: 900 a year at 25 % for 99 years, paid out over 4
                                       << u"4789359477119.73"_s << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8 };
        // Stops. The contribution emptied and 0 typed: nothing is saved to pay costs from.
        QTest::newRow("college costs, nothing saved")
            << false << 0 << 1 << QStringList {} << u"txtColContrib"_s << u"1000"_s << u"0"_s << u"txtColCosts"_s
            << u"10469.45"_s << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8 };
        QTest::newRow("college contribution, no costs")
            << false << 0 << -1 << QStringList {} << u"txtColCosts"_s << u"10000"_s << u"0"_s << u"txtColContrib"_s
            << u"955.16"_s << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8 };
        // 1000 at no yield for 12 months is 1000: no contribution is needed
        // once the goal typed key by key reaches it.
        QTest::newRow("savings contribution, not needed")
            << false << 1 << 0
            << QStringList { u"txtSavBeg"_s, u"1000"_s, u"txtSavRate"_s, u"0"_s, u"txtSavMonths"_s, u"12"_s }
            << u"txtSavEndBal"_s << u"100"_s << u"1000"_s << u"txtSavContrib"_s << u"-75.00"_s
            << QList<int> { 1, 3, 4, 5, 7 };
        QTest::newRow("savings contribution, goal below 0")
            << false << 1 << 0
            << QStringList { u"txtSavBeg"_s, u"1000"_s, u"txtSavRate"_s, u"6"_s, u"txtSavMonths"_s, u"12"_s }
            << u"txtSavEndBal"_s << u"5000"_s << u"-1"_s << u"txtSavContrib"_s << u"319.27"_s
            << QList<int> { 1, 3, 4, 5, 7 };
    }
    void aCalculationThatFailsOrStopsMakesNothing()
    {
        QFETCH(bool, says);
        QFETCH(int, page);
        QFETCH(int, option);
        QFETCH(QStringList, setUp);
        QFETCH(QString, box);
        QFETCH(QString, works);
        QFETCH(QString, fails);
        QFETCH(QString, result);
        QFETCH(QString, worked);
        QFETCH(QList<int>, stored);
        frmTools* w = open();
        QVERIFY(w->ui().TabTools->setActiveTab(page));
        PlannerToolsPage* p = w->page(page);
        if (option >= 0)
            p->ui().options[option]->click();
        const auto named = [p](const QString& name) { return p->findChild<NumericEdit*>(name); };
        for (qsizetype i = 0; i + 1 < setUp.size(); i += 2)
            type(named(setUp[i]), setUp[i + 1]);
        NumericEdit* typed = named(box);
        NumericEdit* computed = named(result);
        QVERIFY(typed && computed);
        const auto storedValues = [&] {
            QStringList values;
            for (int element : stored)
                values.append(run().ReportValues[static_cast<std::size_t>(element)].toPlainString());
            return values;
        };
        const QStringList zeros(stored.size(), u"0"_s);

        type(typed, works);
        QCOMPARE(shown(computed), worked);
        QVERIFY(storedValues() != zeros);
        QVERIFY(m_services->messages.shown.isEmpty());

        type(typed, fails);
        QCOMPARE(typed->value(), *Money::parse(fails));
        if (says) {
            QCOMPARE(
                m_services->messages.texts(), QStringList { u"Unable to make calculation.  Check input values."_s });
            QCOMPARE(m_services->messages.shown[0].icon, MsgIcon::Warning);
            QCOMPARE(m_services->messages.shown[0].caption, run().AppTitle);
        } else {
            QVERIFY(m_services->messages.shown.isEmpty());
        }
        QCOMPARE(shown(computed), QString());
        QCOMPARE(storedValues(), zeros);

        // The Report builds nothing, however often it is pressed (by its
        // access key, Enter or a click).
        run().ReportBuilt = -1;
        QTest::keyClick(typed, Qt::Key_R, Qt::AltModifier);
        QTest::keyClick(typed, Qt::Key_Return);
        p->ui().report->click();
        QCOMPARE(m_services->messages.texts().mid(says ? 1 : 0), QStringList(3, u"Insufficient data."_s));
        QCOMPARE(run().ReportBuilt, -1);
        QVERIFY(!form().registry().isShown(u"frmPrint"_s));
        QCOMPARE(storedValues(), zeros);

        // Back within money: the figures, and a Report of them.
        m_services->messages.shown.clear();
        type(typed, works);
        QCOMPARE(shown(computed), worked);
        QTest::keyClick(typed, Qt::Key_R, Qt::AltModifier);
        QVERIFY(m_services->messages.shown.isEmpty());
        QCOMPARE(run().ReportCode, plannerPageInfo(page).reportCode);
        QCOMPARE(run().ReportBuilt, 0);
        QVERIFY(storedValues() != zeros);
    }

    // A time of 0 gives no maturity date: the one of the earlier time is
    // neither shown nor reported, while the interest (none) and the maturity
    // value (the principal) are.
    void aNoteWithoutATimeShowsNoMaturityDate()
    {
        const PlannerUi ui(open());
        QVERIFY(noteOf90Days(ui));
        type(ui.txtNumPer, u"0"_s);
        QCOMPARE(ui.lblMatDate->text(), QString());
        QCOMPARE(ui.lblInterest->text(), QString());
        QCOMPARE(ui.lblMatValue->text(), u"5000.00"_s);
        QTest::keyClick(ui.txtNumPer, Qt::Key_Return);
        QVERIFY(m_services->messages.shown.isEmpty());
        QCOMPARE(run().ReportCode, 605);
        QCOMPARE(run().ReportText[1], u"03/31/24"_s);
        QCOMPARE(run().ReportText[2], QString());
        QCOMPARE(run().ReportText[3], u"5000.00"_s);
    }

    // A key that would take a box past its limits (a third digit of the
    // yield, a minus in the months) is refused in the words the page gives
    // those limits as the box is left, the text as it stood kept.
    void aKeyPastABoxsLimitsSaysThem_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("said");
        QTest::newRow("yield") << 0 << u"txtColYield"_s << u"150"_s << u"15"_s
                               << u"Annual Yield (Percent) must be from 0 to 25."_s;
        QTest::newRow("months, a minus") << 1 << u"txtSavMonths"_s << u"-"_s << u"1"_s
                                         << u"Number of Months must be from 1 to 999."_s;
    }
    void aKeyPastABoxsLimitsSaysThem()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, said);
        frmTools* w = open();
        QVERIFY(w->ui().TabTools->setActiveTab(page));
        auto* edit = w->page(page)->findChild<NumericEdit*>(box);
        QVERIFY(edit);
        m_services->messages.shown.clear();
        m_services->beep.count = 0;
        type(edit, typed);
        QCOMPARE(m_services->messages.texts(), QStringList { said });
        QCOMPARE(m_services->beep.count, 0);
        QCOMPARE(edit->text(), kept);
        QCOMPARE(QApplication::focusWidget(), edit);
    }

    // A note's date that cannot be ("02/30/24", "13/01/24") or is not whole
    // ("2/3") is taken as typed, by Tab, a click on a box or Report: nothing
    // is said, the interest and the maturity value are figured, no maturity
    // date is shown, and the report carries the date's text.
    // A date that comes into the note's date by any road but the keys (the
    // calendar, a paste) is the note's change at once: the maturity date
    // follows it before the student leaves the cell.
    void aDateBroughtInFiguresTheNoteAtOnce_data()
    {
        QTest::addColumn<QString>("road");
        for (const char* road : { "calendar", "Ctrl+V", "Edit > Paste", "menu Paste", "drop" })
            QTest::addRow("%s", road) << QString::fromLatin1(road);
    }
    void aDateBroughtInFiguresTheNoteAtOnce()
    {
        QFETCH(QString, road);
        frmTools* w = open();
        const PlannerUi ui(w);
        QVERIFY(noteOf90Days(ui));
        const QString date = u"04/07/24"_s;
        m_services->clipboard.value = date;
        if (road == u"calendar"_s) {
            QTest::mouseClick(w->page(4)->ui().cmdCalendar, Qt::LeftButton);
            auto* calendar = ui.grdDate->findChild<QCalendarWidget*>();
            QVERIFY(calendar);
            QTRY_VERIFY(calendar->isVisible());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // a week on
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_VERIFY(!calendar->isVisible());
        } else {
            ui.grdDate->setFocus(Qt::OtherFocusReason);
            QVERIFY(ui.grdDate->isEditing());
            QWidget* editor = ui.grdDate->editorWidget();
            if (road == u"Ctrl+V"_s)
                QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            else if (road == u"Edit > Paste"_s)
                form().action(controls::MainForm::itmPaste)->trigger();
            else if (road == u"menu Paste"_s)
                QVERIFY(pasteByMenu(editor));
            else
                dropText(editor, date);
        }
        QApplication::processEvents();
        QCOMPARE(ui.grdDate->cellText(1, 1), date);
        QCOMPARE(ui.lblMatDate->text(), u"07/06/24"_s);
        // The keys stay in the cell.
        const QWidget* keys = ui.grdDate->window()->focusWidget();
        QVERIFY(keys && (keys == ui.grdDate || ui.grdDate->isAncestorOf(keys)));
        QVERIFY(m_services->messages.shown.isEmpty());
    }

    void aNoteDateThatIsNoDateIsTakenAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        for (const char* typed : { "02/30/24", "13/01/24", "2/3" }) {
            for (const char* how : { "Tab", "click", "Report" })
                QTest::addRow("%s, %s", typed, how) << QString::fromLatin1(typed) << QString::fromLatin1(how);
        }
    }
    void aNoteDateThatIsNoDateIsTakenAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        const PlannerUi ui(open());
        QVERIFY(noteOf90Days(ui));
        ui.grdDate->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        m_services->messages.shown.clear();
        m_services->beep.count = 0;
        if (how == u"Tab"_s)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else if (how == u"click"_s)
            QTest::mouseClick(ui.txtRate, Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        QTest::qWait(40);
        QVERIFY2(m_services->messages.shown.isEmpty(), qPrintable(m_services->messages.texts().join(u'|')));
        QCOMPARE(m_services->beep.count, 0);
        QVERIFY(!ui.grdDate->isAncestorOf(QApplication::focusWidget()) || how == u"Report"_s);
        QCOMPARE(ui.grdDate->cellText(1, 1), typed);
        QCOMPARE(ui.lblMatDate->text(), QString());
        QCOMPARE(ui.lblInterest->text(), u"112.50"_s);
        QCOMPARE(ui.lblMatValue->text(), u"5112.50"_s);
        if (how != u"Report"_s)
            QTest::keyClick(ui.txtRate, Qt::Key_R, Qt::AltModifier);
        QCOMPARE(run().ReportCode, 605);
        QCOMPARE(run().ReportText[1], typed);
        QCOMPARE(run().ReportText[2], QString());
    }

    // The largest figures the pages accept or compute show whole, sign
    // included, in their boxes and results: a box or result the figure does
    // not fit widens to show it (also run at 150 %).
    void theLargestFiguresShowWhole()
    {
        frmTools* w = open();
        const PlannerUi ui(w);
        const auto shows = [w](QWidget* field, const QString& figure) {
            QApplication::processEvents();
            const auto* box = qobject_cast<QLineEdit*>(field);
            const auto* label = qobject_cast<QLabel*>(field);
            const QString text = box ? box->text() : label->text();
            if (text != figure)
                return u"%1 shows %2, not %3"_s.arg(field->objectName(), text, figure);
            const int frame = box ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
            // A line edit keeps 2 pixels on either side of its text.
            const int room = box ? field->width() - 2 * frame - 4 : label->contentsRect().width();
            const int needed = field->fontMetrics().horizontalAdvance(text);
            if (needed > room || !field->isVisibleTo(w))
                return u"%1 holds %2 pixels of the %3 that %4 needs"_s.arg(field->objectName())
                    .arg(room)
                    .arg(needed)
                    .arg(text);
            return QString();
        };

        QVERIFY(ui.TabTools->setActiveTab(1));
        typeSavings(ui, { u"1000"_s, u"99"_s, u"272"_s, u"100"_s });
        QCOMPARE(shows(ui.txtSavEndBal, u"5119164518751.94"_s), QString());

        QVERIFY(ui.TabTools->setActiveTab(0));
        w->page(0)->ui().options[1]->click();
        type(w->page(0)->box(controls::frmTools::txtColYield), u"25"_s);
        type(w->page(0)->box(controls::frmTools::txtColYears), u"99"_s);
        type(ui.txtColContrib, u"2900"_s);
        QCOMPARE(shows(ui.txtColCosts, u"15432380537385.81"_s), QString());

        QVERIFY(ui.TabTools->setActiveTab(2));
        type(ui.txtLoanAmt, u"99000000"_s);
        type(w->page(2)->box(controls::frmTools::txtLoanRate), u"25"_s);
        type(ui.txtLoanNoPay, u"1"_s);
        QCOMPARE(shows(ui.txtLoanPayment, u"101062500.00"_s), QString());
        QCOMPARE(shows(ui.lblTotInt, u"2062500.00"_s), QString());
        // 999 payments of 2,062,500.00 or so: more than 12 characters for their sum.
        type(ui.txtLoanNoPay, u"999"_s);
        QVERIFY(ui.lblTotPay->text().size() > 12);
        QCOMPARE(MoneyFromText(ui.lblTotPay->text()), MoneyFromText(ui.txtLoanPayment->text()).times(999));
        QCOMPARE(shows(ui.lblTotPay, ui.lblTotPay->text()), QString());

        QVERIFY(ui.TabTools->setActiveTab(4));
        ui.optTime[1]->click();
        type(ui.txtAmount, u"99000000"_s);
        type(ui.txtRate, u"2"_s);
        type(ui.txtNumPer, u"365"_s);
        QCOMPARE(shows(ui.lblInterest, u"1980000.00"_s), QString());
        QCOMPARE(shows(ui.lblMatValue, u"100980000.00"_s), QString());
        type(ui.txtAmount, u"-9000000"_s);
        type(ui.txtRate, u"99"_s);
        QCOMPARE(shows(ui.lblMatValue, u"-17910000.00"_s), QString());
        ui.optTime[2]->click();
        type(ui.txtAmount, u"99000000"_s);
        QCOMPARE(shows(ui.lblInterest, u"2981137500.00"_s), QString());
        QCOMPARE(shows(ui.lblMatValue, u"3080137500.00"_s), QString());
        QTest::keyClick(ui.txtAmount, Qt::Key_Return);
        QCOMPARE(run().ReportValues[4], *Money::parse(u"2981137500"_s));
        QCOMPARE(run().ReportText[3], u"3080137500.00"_s);
        shoot(w, u"planner_wide_figures"_s);
    }

    // A schedule whose figures are wider than their fields prints them whole,
    // each column as wide as the print font draws its figures.
    void aWideScheduleIsPrintedWhole()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        form().registerWindow(m_reportWindow);
        frmTools* w = open();
        const PlannerUi ui(w);
        QVERIFY(ui.TabTools->setActiveTab(1));
        typeSavings(ui, { u"1000"_s, u"99"_s, u"272"_s, u"100"_s });
        QTest::keyClick(ui.txtSavContrib, Qt::Key_R, Qt::AltModifier);
        auto* report = qobject_cast<frmPrint*>(form().registry().find(u"frmPrint"_s));
        QVERIFY(report && report->isVisible());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_folder->filePath(u"savings.pdf"_s));
        QVERIFY(
            printReportTable(report->report(), form().printFont(), { QDate(2024, 3, 31), u"Ann"_s, {} }, printer) > 1);
        QProcess text;
        text.start(u"pdftotext"_s, { u"-layout"_s, printer.outputFileName(), u"-"_s });
        QVERIFY(text.waitForFinished());
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString& figure : { u"968758488903.43"_s, u"1048681064337.96"_s, u"79922575334.53"_s,
                 u"101380209616.63"_s, u"5119164518751.94"_s })
            QVERIFY2(printed.contains(u' ' + figure), qPrintable(figure));
    }

    // A count the page computed (0 payments that never repay the loan) stands
    // under its minimum once the choice computes something else: the Report
    // checks it as a typed one.
    void aComputedCountUnderItsMinimumIsCheckedByTheReport()
    {
        frmTools* w = open();
        const PlannerUi ui(w);
        QVERIFY(ui.TabTools->setActiveTab(2));
        w->page(2)->ui().options[2]->click();
        type(ui.txtLoanAmt, u"10000"_s);
        type(ui.txtLoanPayment, u"66"_s);
        QCOMPARE(shown(ui.txtLoanNoPay), u"0"_s);
        w->page(2)->ui().options[0]->click();
        QVERIFY(ui.txtLoanNoPay->isEnabled());
        run().ReportBuilt = -1;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        QCOMPARE(m_services->messages.texts(), QStringList { u"Number of Payments must be from 1 to 999."_s });
        QCOMPARE(run().ReportBuilt, -1);
        QVERIFY(!form().registry().isShown(u"frmPrint"_s));
        QCOMPARE(QApplication::focusWidget(), ui.txtLoanNoPay);
        QCOMPARE(shown(ui.txtLoanNoPay), u"1"_s);
        QCOMPARE(ui.txtLoanNoPay->selectedText(), u"1"_s);
    }
};

QTEST_MAIN(TestPlannerWindow)
#include "test_planner_window.moc"
