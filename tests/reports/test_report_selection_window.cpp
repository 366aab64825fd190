// The report selection dialog and its option dialogs in the real main
// window, offscreen: a report straight from the list, the range frame of the
// general ledger, the ratio inputs read at every build, the document dates,
// the depreciation schedules' Cancel; a request refused or not finished yet
// while a report is on the screen; then printing a report to a PDF file (its
// pages and every row in its text) and the copy frame.
#include "data/AppState.h"
#include "platform/NumericEdit.h"
#include "platform/ReportGrid.h"
#include "platform/SpreadGrid.h"
#include "platform/WindowPrinting.h"
#include "reports/Drilldown.h"
#include "reports/InstalledBuilders.h"
#include "reports/PrintReport.h"
#include "reports/ReportCopy.h"
#include "reports/frmJReport.h"
#include "reports/frmPrint.h"
#include "reports/frmRatio.h"
#include "reports/frmRepBut.h"
#include "reports/frmSched.h"
#include "reports/frmSelInv.h"
#include "shell/MainForm.h"
#include "tests/support/MainWindowHarness.h"
#include "tests/support/ReportTesting.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{
// A builder for one test that records the options it was given.
struct OptionsSeen {
    QList<ReportOptions> builds;
    int code = 0;
    Shell& shell;
    OptionsSeen(int reportCode, Shell& s)
        : code(reportCode)
        , shell(s)
    {
        reportBuilders(shell).add(code, [this](ReportContext& r) {
            builds << r.options;
            r.GridColumnCount = 1;
            r.ColumnWidths[1] = 20;
            r.InitReportGrid();
            r.AddReportHeading(r.ReportDateText, u"Options"_s, r.RowCounter);
            r.FinishReportDisplay();
            return ReportResult::shown();
        });
    }
    ~OptionsSeen() { reportBuilders(shell).remove(code); }
};

// What the student leaves refused or half done while a report is on the screen.
enum class Pending {
    JournalDates, // the journal selection's dates refused
    DocumentDates, // the document range's dates refused
    JournalSelection, // the journal selection opened, then closed
    RangeFrame, // the general ledger's range frame opened
    Schedules, // the depreciation schedules' dialog opened, then cancelled
    DocumentRange, // the document range opened
    RatioCancelled, // the ratio inputs cancelled
    Guard, // Report Selection's own refusal: no customers for the ledger
};

// Blanks run together, ligatures of the PDF's text as separate letters.
QString collapsed(const QString& text)
{
    return text.normalized(QString::NormalizationForm_KC).simplified();
}
} // namespace

class TestReportSelectionWindow : public QObject, MainWindowHarness
{
    Q_OBJECT

    frmRepBut* selection() const { return qobject_cast<frmRepBut*>(m_form->registry().find(u"frmRepBut"_s)); }
    frmPrint* reportWindow() const { return qobject_cast<frmPrint*>(m_form->registry().find(u"frmPrint"_s)); }

    frmRepBut* openSelection()
    {
        m_form->action(u"itmReports"_s)->trigger();
        QCoreApplication::processEvents();
        return selection();
    }

    void choose(frmRepBut* dialog, int group, int row)
    {
        dialog->ui().cmdReports[static_cast<size_t>(group)]->click();
        dialog->ui().LstReport->setCurrentRow(row);
        QTest::mouseClick(dialog->ui().cmdOk, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // The windows on the screen, by name.
    QStringList shownWindows() const
    {
        QStringList shown;
        for (const QString& name : m_form->registry().loadedNames())
            if (m_form->registry().isShown(name))
                shown.append(name);
        shown.sort();
        return shown;
    }

    // Fills in the ratio dialog and takes OK (or Cancel) once it is up.
    void answerRatio(bool ok = true)
    {
        QTimer::singleShot(0, this, [this, ok] {
            auto* ratio = qobject_cast<frmRatio*>(m_form->registry().find(u"frmRatio"_s));
            QVERIFY(ratio && ratio->isVisible());
            ratio->ui().txtShares->setText(u"1000"_s);
            ratio->ui().txtPrice->setText(u"10"_s);
            QTest::mouseClick(ok ? ratio->ui().cmdOk : ratio->ui().cmdCancel, Qt::LeftButton);
        });
    }

    // A click on a cell of the report, as the student brings the report window
    // up with it (the click makes the main window the active one first).
    void clickReport(int row = 6, int column = 1)
    {
        QApplication::setActiveWindow(m_form.get());
        QTableView* body = reportWindow()->ui().vsFlex->view();
        QTest::mouseClick(
            body->viewport(), Qt::LeftButton, {}, body->visualRect(body->model()->index(row, column)).center());
        QCoreApplication::processEvents();
        QCOMPARE(m_form->mdiArea()->activeSubWindow(), m_form->registry().frameOf(u"frmPrint"_s));
    }

    // The rows of a report in their text form (the columns past the report's
    // keep the widths an earlier report gave them).
    static QString rowsOf(const ReportTable& table)
    {
        const QString text = table.toText();
        return text.mid(text.indexOf(u"\nrows:"_s));
    }

    // Types over the dates of a date-range dialog, leaving the start cell by Tab.
    static void typeDates(SpreadGrid* start, const QString& from, const QString& to)
    {
        start->setFocus();
        QTest::keyClicks(start, from);
        QTest::keyClick(start, Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), to);
    }

private slots:
    void init()
    {
        installFakes();
        m_state = companyFromFile(QStringLiteral(CORVANA_REPORT_FIXTURES "/harbor.qz4"));
        QVERIFY(m_state->company.Accounts.count() > 0);
        m_state->run.AppTitle = u"Corvana"_s;
        makeMainForm();
        QVERIFY(showMainForm(QSize(1100, 760)));
    }

    void cleanup() { closeMainForm(); }

    void aReportStraightFromTheList()
    {
        frmRepBut* dialog = openSelection();
        QVERIFY(dialog);
        shoot(dialog, u"selection"_s);
        choose(dialog, 2, 0);
        QVERIFY(reportWindow());
        QCOMPARE(m_state->run.ReportCode, 21);
        QCOMPARE(reportWindow()->report().ReportTitle, u"Trial Balance"_s);
        QCOMPARE(dialog->reportRow(), 0);
        QCOMPARE(m_state->run.ReportGroup, 2);
    }

    // Opened again by its command while a later group is ticked, the dialog
    // enters on that group: the focus and Alt+S go there, and Down ticks the
    // group after it.
    void theTickedGroupTakesTheFocusByItsCommand()
    {
        QVERIFY(dismissSplash());
        for (const int group : { 3, 2 }) {
            frmRepBut* dialog = openSelection();
            choose(dialog, group, 0);
            QVERIFY(reportWindow());
            dialog = openSelection(); // Ctrl+R: the report closes, the dialog comes up
            QVERIFY(!reportWindow());
            const auto option = [dialog](int g) { return dialog->ui().cmdReports[static_cast<size_t>(g)]; };
            QVERIFY(option(group)->isChecked());
            QCOMPARE(QApplication::focusWidget(), option(group));
            dialog->ui().LstReport->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), option(group));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QVERIFY(option(group + 1)->isChecked());
            QCOMPARE(m_state->run.ReportGroup, group + 1);
            // An activation by a click leaves the focus where it is.
            dialog->ui().LstReport->setFocus();
            m_form->mdiArea()->setActiveSubWindow(nullptr);
            m_form->mdiArea()->setActiveSubWindow(m_form->registry().frameOf(u"frmRepBut"_s));
            QCoreApplication::processEvents();
            QCOMPARE(QApplication::focusWidget(), dialog->ui().LstReport);
            m_form->registry().close(u"frmRepBut"_s);
        }
    }

    void theRangeFrameOfTheGeneralLedger()
    {
        frmRepBut* dialog = openSelection();
        choose(dialog, 2, 1);
        const frmRepBut::Controls& ui = dialog->ui();
        QVERIFY(ui.frameFilter->isVisible());
        QCOMPARE(ui.frameFilter->title(), u"Account Range"_s);
        QCOMPARE(ui.cmbFrom->currentIndex(), 0);
        QCOMPARE(ui.cmbTo->currentIndex(), ui.cmbTo->count() - 1);
        QCOMPARE(m_state->run.ReportCode, 0);
        QVERIFY(!reportWindow());
        shoot(dialog, u"range-frame"_s);
        // Cancel: no report; then OK on a narrower range.
        QTest::mouseClick(ui.cmdarapCancel, Qt::LeftButton);
        QVERIFY(!ui.frameFilter->isVisible());
        QVERIFY(!reportWindow());
        choose(dialog, 2, 1);
        ui.cmbTo->setCurrentIndex(1);
        QTest::mouseClick(ui.cmdaparOK, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(reportWindow());
        QCOMPARE(m_state->run.ReportCode, 22);
        QCOMPARE(reportWindow()->report().options.RangeToItem, ui.cmbTo->itemText(1));
        QVERIFY(!ui.frameFilter->isVisible());
    }

    void theRatioInputsAreReadAtEveryBuild()
    {
        const OptionsSeen seen(56, *m_form);
        frmRepBut* dialog = openSelection();
        int beeps = -1;
        QTimer::singleShot(0, this, [this, &beeps] {
            auto* ratio = qobject_cast<frmRatio*>(m_form->registry().find(u"frmRatio"_s));
            QVERIFY(ratio && ratio->isVisible());
            shoot(ratio, u"ratio"_s);
            // Shares of 0 beep and keep the dialog.
            ratio->ui().txtShares->setText(u"0"_s);
            ratio->ui().txtPrice->setText(u"12.50"_s);
            QTest::mouseClick(ratio->ui().cmdOk, Qt::LeftButton);
            beeps = m_services->beep.count;
            QVERIFY(ratio->isVisible());
            ratio->ui().txtShares->setText(u"5000"_s);
            QTest::mouseClick(ratio->ui().cmdOk, Qt::LeftButton);
        });
        choose(dialog, 4, 4);
        QCOMPARE(beeps, 1);
        QCOMPARE(m_state->run.RatioCancelled, 0);
        QCOMPARE(m_state->run.ReportCode, 56);
        QCOMPARE(m_state->run.ReportFamily, 5);
        QCOMPARE(seen.builds.size(), 1);
        QCOMPARE(seen.builds.last().frmRatio.txtShares, u"5000"_s);
        QCOMPARE(seen.builds.last().frmRatio.txtPrice, u"12.50"_s);
        // The dialog stays loaded, hidden, with its texts.
        auto* ratio = qobject_cast<frmRatio*>(m_form->registry().find(u"frmRatio"_s));
        QVERIFY(ratio && !ratio->isVisible());

        // Cancel: no report is asked for.
        m_form->closeWindow(u"frmPrint"_s);
        QTimer::singleShot(0, this, [this] {
            auto* ratio = qobject_cast<frmRatio*>(m_form->registry().find(u"frmRatio"_s));
            QVERIFY(ratio);
            QCOMPARE(ratio->ui().txtShares->text(), u"5000"_s);
            QTest::mouseClick(ratio->ui().cmdCancel, Qt::LeftButton);
        });
        choose(dialog, 4, 4);
        QCOMPARE(m_state->run.RatioCancelled, -1);
        QVERIFY(!reportWindow());
        QCOMPARE(seen.builds.size(), 1);

        // Escape is Cancel too; the dialog stays loaded with its texts.
        m_state->run.RatioCancelled = 0;
        QTimer::singleShot(0, this, [this] {
            auto* ratio = qobject_cast<frmRatio*>(m_form->registry().find(u"frmRatio"_s));
            QVERIFY(ratio);
            QTest::keyClick(ratio, Qt::Key_Escape);
        });
        choose(dialog, 4, 4);
        QCOMPARE(m_state->run.RatioCancelled, -1);
        QVERIFY(!reportWindow());
        ratio = qobject_cast<frmRatio*>(m_form->registry().find(u"frmRatio"_s));
        QVERIFY(ratio && !ratio->isVisible());
        QCOMPARE(ratio->ui().txtPrice->text(), u"12.50"_s);
    }

    // The ratio boxes take digits and one point as they are typed (a digit,
    // sign or point they cannot take says why, any other key beeps, and the
    // key is dropped), so the number OK and the report read is the one the
    // box shows; OK refuses a blank box or one not above 0 with a beep, the
    // focus back in the box.
    void theRatioBoxesUseTheNumberTheyShow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("keyBeeps");
        QTest::addColumn<int>("keysSaid");
        QTest::addColumn<bool>("taken");
        QTest::newRow("1,000") << u"1,000"_s << u"1000.00"_s << 1 << 0 << true;
        QTest::newRow("1000") << u"1000"_s << u"1000.00"_s << 0 << 0 << true;
        QTest::newRow("1x.") << u"1x."_s << u"1.00"_s << 1 << 0 << true;
        QTest::newRow("blank") << QString() << QString() << 0 << 0 << false;
        QTest::newRow("0") << u"0"_s << u"0.00"_s << 0 << 0 << false;
        QTest::newRow("0.00001") << u"0.00001"_s << u"0.00"_s << 0 << 3 << false;
        QTest::newRow("-5") << u"-5"_s << u"5.00"_s << 0 << 1 << true;
        QTest::newRow("12.5") << u"12.5"_s << u"12.50"_s << 0 << 0 << true;
    }

    void theRatioBoxesUseTheNumberTheyShow()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, keyBeeps);
        QFETCH(int, keysSaid);
        QFETCH(bool, taken);
        const OptionsSeen seen(56, *m_form);
        frmRepBut* dialog = openSelection();
        bool refused = false;
        QTimer::singleShot(0, this, [&] {
            auto* ratio = qobject_cast<frmRatio*>(m_form->registry().find(u"frmRatio"_s));
            QVERIFY(ratio && ratio->isVisible());
            // A refused OK keeps the dialog up: Cancel ends it, whatever failed here.
            const auto cancelLeft = qScopeGuard([ratio] {
                if (ratio->isVisible())
                    ratio->ui().cmdCancel->click();
            });
            QApplication::setActiveWindow(ratio);
            const frmRatio::Controls& ui = ratio->ui();
            QCOMPARE(ratio->focusWidget(), ui.txtShares);
            m_services->messages.shown.clear();
            QTest::keyClicks(ui.txtShares, typed);
            QCOMPARE(m_services->beep.count, keyBeeps);
            QCOMPARE(m_services->messages.texts(),
                QStringList(keysSaid, u"Numbers must fall between 0.00 and 9999999999.99."_s));
            ui.txtPrice->setFocus();
            QTest::keyClicks(ui.txtPrice, u"25"_s);
            QTest::mouseClick(ui.cmdOk, Qt::LeftButton);
            QCOMPARE(ui.txtShares->text(), shown);
            refused = ratio->isVisible();
            if (refused) {
                QCOMPARE(m_services->beep.count, keyBeeps + 1);
                QCOMPARE(ratio->focusWidget(), ui.txtShares);
            }
        });
        choose(dialog, 4, 4);
        QCOMPARE(refused, !taken);
        QCOMPARE(seen.builds.size(), taken ? 1 : 0);
        if (taken) {
            QCOMPARE(seen.builds.last().frmRatio.txtShares, shown);
            QCOMPARE(seen.builds.last().frmRatio.txtPrice, u"25.00"_s);
        }
    }

    // A refused request shows its message and leaves the windows as they
    // were: the report on the screen stays, with its title, and Report
    // Selection stays open and in front; with no report on the screen, no
    // report window is left behind.
    void aRefusedRatioAnalysisLeavesTheWindowsAsTheyWere()
    {
        m_state->company.ClosingDate = u"  /  /  "_s;
        frmRepBut* dialog = openSelection();
        choose(dialog, 2, 0);
        frmPrint* report = reportWindow();
        QVERIFY(report && report->isVisible());
        const QString shownReport = report->report().toText();
        const QString title = report->windowTitle();
        m_form->registry().show(u"frmRepBut"_s);
        QCoreApplication::processEvents();
        const QStringList before = shownWindows();
        QVERIFY(before.contains(u"frmRepBut"_s) && before.contains(u"frmPrint"_s));

        answerRatio();
        choose(dialog, 4, 4);
        QCoreApplication::processEvents();
        QCOMPARE(m_services->messages.texts(),
            QStringList { u"To perform analysis, data for two accounting periods must be present.  A period-end "
                          u"closing has never been performed."_s });
        QCOMPARE(shownWindows(), before);
        QCOMPARE(reportWindow(), report);
        QCOMPARE(report->report().toText(), shownReport);
        QCOMPARE(report->windowTitle(), title);
        QVERIFY(m_form->action(u"itmPrint"_s)->isEnabled());
        QCOMPARE(m_form->mdiArea()->activeSubWindow(), m_form->registry().frameOf(u"frmRepBut"_s));
        QCOMPARE(dialog->ui().LstReport->currentRow(), 4);

        m_form->closeWindow(u"frmPrint"_s);
        QCoreApplication::processEvents();
        const QStringList alone = shownWindows();
        m_services->messages.shown.clear();
        answerRatio();
        choose(dialog, 4, 4);
        QCOMPARE(m_services->messages.shown.size(), 1);
        QTRY_VERIFY(!reportWindow());
        QCOMPARE(shownWindows(), alone);
        QVERIFY(!m_form->action(u"itmPrint"_s)->isEnabled());
        QCOMPARE(m_form->mdiArea()->activeSubWindow(), m_form->registry().frameOf(u"frmRepBut"_s));
    }

    // A request refused or not finished yet (its option dialog still open,
    // cancelled or closed) leaves the report on the screen as it is: a click
    // on the report window builds nothing and does not close it. The request
    // finished later builds as asked.
    void aRefusedOrUnfinishedRequestLeavesTheReportShown_data()
    {
        QTest::addColumn<int>("pending");
        QTest::newRow("journal dates refused") << int(Pending::JournalDates);
        QTest::newRow("document dates refused") << int(Pending::DocumentDates);
        QTest::newRow("journal selection, then its Close") << int(Pending::JournalSelection);
        QTest::newRow("range frame, then its OK") << int(Pending::RangeFrame);
        QTest::newRow("depreciation schedules, then Cancel") << int(Pending::Schedules);
        QTest::newRow("document range, then its OK") << int(Pending::DocumentRange);
        QTest::newRow("ratio inputs cancelled") << int(Pending::RatioCancelled);
        QTest::newRow("no customers for the ledger") << int(Pending::Guard);
    }
    void aRefusedOrUnfinishedRequestLeavesTheReportShown()
    {
        QFETCH(int, pending);
        const auto step = static_cast<Pending>(pending);
        const OptionsSeen documents(701, *m_form);
        CompanyData& c = m_state->company;
        c.Setup.FeatureFixedAssets = 1;
        c.FixedAssets.append()->Number = u"1"_s;
        QVERIFY(dismissSplash());
        frmRepBut* dialog = openSelection();
        const auto journal = [this] { return qobject_cast<frmJReport*>(m_form->registry().find(u"frmJReport"_s)); };
        const auto dates = [this] { return qobject_cast<frmSelInv*>(m_form->registry().find(u"frmSelInv"_s)); };

        // The report on the screen: the one whose dates are typed next, else the trial balance.
        if (step == Pending::JournalDates) {
            choose(dialog, 1, 5);
            QTest::mouseClick(journal()->ui().optFilter, Qt::LeftButton);
            QTest::mouseClick(journal()->ui().cmdOk, Qt::LeftButton);
        } else if (step == Pending::DocumentDates) {
            choose(dialog, 8, 0);
            QTest::mouseClick(dates()->ui().cmdOk, Qt::LeftButton);
        } else {
            choose(dialog, 2, 0);
        }
        QCoreApplication::processEvents();
        frmPrint* report = reportWindow();
        QVERIFY(report && report->isVisible());
        const QString shown = report->report().toText();
        const int documentBuilds = static_cast<int>(documents.builds.size());
        m_services->beep.count = 0;

        // Report Selection's activation closes the journal selection: the dates are typed where they are.
        if (step != Pending::JournalDates && step != Pending::DocumentDates)
            m_form->registry().show(u"frmRepBut"_s);
        switch (step) {
        case Pending::JournalDates:
            m_form->registry().show(u"frmJReport"_s);
            typeDates(journal()->ui().mskStartDate, u"03/05/24"_s, u"03/2902/24"_s);
            QTest::mouseClick(journal()->ui().cmdOk, Qt::LeftButton);
            break;
        case Pending::DocumentDates:
            m_form->registry().show(u"frmSelInv"_s);
            typeDates(dates()->ui().mskStartDate, u"03/05/24"_s, u"03/2902/24"_s);
            QTest::mouseClick(dates()->ui().cmdOk, Qt::LeftButton);
            break;
        case Pending::JournalSelection:
            choose(dialog, 1, 0);
            QVERIFY(journal() && journal()->isVisible());
            break;
        case Pending::RangeFrame:
            choose(dialog, 2, 1);
            QVERIFY(dialog->ui().frameFilter->isVisible());
            break;
        case Pending::Schedules:
            choose(dialog, 5, 1);
            QVERIFY(m_form->registry().isShown(u"frmSched"_s));
            break;
        case Pending::DocumentRange:
            choose(dialog, 8, 0);
            QVERIFY(dates() && dates()->isVisible());
            break;
        case Pending::RatioCancelled:
            answerRatio(false);
            choose(dialog, 4, 4);
            QCOMPARE(m_state->run.RatioCancelled, -1);
            break;
        case Pending::Guard:
            c.Customers.setCount(0);
            choose(dialog, 2, 5);
            break;
        }
        QCoreApplication::processEvents();
        const QStringList refusals = m_services->messages.texts();
        const bool datesRefused = step == Pending::JournalDates || step == Pending::DocumentDates;
        // The end date's cell refuses the text, says why and keeps it.
        QCOMPARE(m_services->beep.count, 0);
        if (step == Pending::Guard)
            QCOMPARE(refusals, QStringList { u"No customer data available."_s });
        else if (datesRefused)
            QCOMPARE(refusals, QStringList { u"The date must be valid and must be in the format mm/dd/yy"_s });
        else
            QVERIFY(refusals.isEmpty());

        QSignalSpy builds(report, &frmPrint::reportShown);
        clickReport();
        QCOMPARE(reportWindow(), report);
        QCOMPARE(builds.size(), 0);
        QCOMPARE(report->report().toText(), shown);
        QCOMPARE(m_services->messages.texts(), refusals);

        // Then the request closed or finished by its dialog.
        switch (step) {
        case Pending::JournalDates:
            m_form->registry().show(u"frmJReport"_s); // its dates back at their defaults
            journal()->ui().mskStartDate->setCellText(1, 1, u"03/05/24"_s);
            journal()->ui().mskEndDate->setCellText(1, 1, u"03/20/24"_s);
            QTest::mouseClick(journal()->ui().cmdOk, Qt::LeftButton);
            QCoreApplication::processEvents();
            QCOMPARE(builds.size(), 1);
            QCOMPARE(report->report().cellText(6, 1), u"03/05"_s);
            break;
        case Pending::DocumentDates:
        case Pending::DocumentRange:
            m_form->registry().show(u"frmSelInv"_s);
            dates()->ui().mskEndDate->setCellText(1, 1, u"03/20/24"_s);
            QTest::mouseClick(dates()->ui().cmdOk, Qt::LeftButton);
            QCoreApplication::processEvents();
            QCOMPARE(builds.size(), 1);
            QCOMPARE(documents.builds.size(), documentBuilds + 1);
            QCOMPARE(documents.builds.last().frmSelInv.mskEndDate, u"03/20/24"_s);
            break;
        case Pending::JournalSelection:
            QTest::mouseClick(journal()->ui().cmdCancel, Qt::LeftButton);
            QCoreApplication::processEvents();
            clickReport();
            QCOMPARE(reportWindow(), report);
            QCOMPARE(builds.size(), 0);
            break;
        case Pending::RangeFrame:
            QTest::mouseClick(dialog->ui().cmdaparOK, Qt::LeftButton);
            QCoreApplication::processEvents();
            QCOMPARE(builds.size(), 1);
            QCOMPARE(report->report().ReportTitle, u"General Ledger"_s);
            break;
        case Pending::Schedules:
            QTest::mouseClick(
                qobject_cast<frmSched*>(m_form->registry().find(u"frmSched"_s))->ui().cmdCancel, Qt::LeftButton);
            QCoreApplication::processEvents();
            clickReport();
            QCOMPARE(reportWindow(), report);
            QCOMPARE(builds.size(), 0);
            break;
        case Pending::RatioCancelled:
        case Pending::Guard:
            break;
        }
    }

    // While another report is being asked for, Show Detail and Return act on
    // the statement on the screen, and the request goes on as it was begun.
    void theDrillDownActsOnTheReportShownWhileAnotherIsAsked()
    {
        QVERIFY(dismissSplash());
        frmRepBut* dialog = openSelection();
        choose(dialog, 3, 0);
        frmPrint* report = reportWindow();
        QVERIFY(report);
        const QString statement = report->report().ReportTitle;
        QCOMPARE(statement, u"Income Statement"_s);
        ReportGrid* grid = report->ui().vsFlex;
        int drillRow = -1;
        int drillColumn = -1;
        for (int row = 0; row < report->report().rowCount() && drillRow < 0; ++row)
            for (int column = 0; column < report->report().GridColumnCount && drillRow < 0; ++column)
                if (detailAvailable(report->report(), row, column)) {
                    drillRow = row;
                    drillColumn = column;
                }
        QVERIFY(drillRow > 0);
        const QString statementRows = rowsOf(report->report());

        // The purchases journal asked for: its selection dialog is open.
        m_form->registry().show(u"frmRepBut"_s);
        choose(dialog, 1, 1);
        auto* journal = qobject_cast<frmJReport*>(m_form->registry().find(u"frmJReport"_s));
        QVERIFY(journal && journal->isVisible());
        QCOMPARE(m_state->run.ReportCode, 34);

        clickReport(drillRow, drillColumn);
        QCOMPARE(grid->currentRow(), drillRow);
        QTest::mouseClick(report->ui().cmdDetail, Qt::LeftButton);
        QCOMPARE(report->report().ReportTitle, u"General Ledger"_s);
        QCOMPARE(report->report().rowHeight(4), 600); // the statement's head row, not the journal's
        QTest::mouseClick(report->ui().cmdReturn, Qt::LeftButton);
        QCOMPARE(reportWindow(), report);
        QCOMPARE(report->report().ReportTitle, statement);
        QCOMPARE(rowsOf(report->report()), statementRows);
        QCOMPARE(grid->currentRow(), drillRow);
        QCOMPARE(m_state->run.ReportCode, 34);

        // The journal selection's OK builds the journal asked for.
        m_form->registry().show(u"frmJReport"_s);
        QTest::mouseClick(journal->ui().cmdOk, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(report->report().ReportTitle, u"Purchases Journal"_s);
    }

    void theDocumentDates()
    {
        const OptionsSeen seen(701, *m_form);
        m_state->company.Setup.FeatureInventory = 1;
        m_state->company.InventoryItems.append()->StockNumber = u"A1"_s;
        frmRepBut* dialog = openSelection();
        choose(dialog, 8, 0);
        auto* dates = qobject_cast<frmSelInv*>(m_form->registry().find(u"frmSelInv"_s));
        QVERIFY(dates);
        QCOMPARE(dates->windowTitle(), u"Purchase Order Selection"_s);
        QCOMPARE(m_state->run.ReportCode, 701);
        const DocumentRangeDates proposed = documentRangeDefaultDates(m_state->company, u"/"_s);
        QCOMPARE(dates->ui().mskStartDate->cellText(1, 1), proposed.start);
        QCOMPARE(dates->ui().mskEndDate->cellText(1, 1), proposed.end);
        shoot(dates, u"document-dates"_s);

        // Cancelled, then opened for the inventory transactions: its own caption and help.
        QTest::mouseClick(dates->ui().cmdCancel, Qt::LeftButton);
        QVERIFY(!dates->isVisible());
        choose(dialog, 7, 1);
        QCOMPARE(m_form->registry().find(u"frmSelInv"_s), dates);
        QVERIFY(dates->isVisible());
        QCOMPARE(dates->windowTitle(), u"Select Inventory Transactions"_s);
        QCOMPARE(dates->helpContext(), 955);
        QCOMPARE(m_state->run.ReportCode, 72);
        choose(dialog, 8, 0);
        QCOMPARE(dates->windowTitle(), u"Purchase Order Selection"_s);
        QCOMPARE(dates->helpContext(), 956);

        // A date that is not one is refused.
        dates->ui().mskEndDate->setCellText(1, 1, u"13/45/24"_s);
        QTest::mouseClick(dates->ui().cmdOk, Qt::LeftButton);
        QCOMPARE(m_services->messages.texts().value(0), u"The date must be valid and must be in the format mm/dd/yy"_s);
        QVERIFY(!reportWindow());

        dates->ui().mskEndDate->setCellText(1, 1, u"03/20/24"_s);
        QTest::mouseClick(dates->ui().cmdOk, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(reportWindow());
        QCOMPARE(seen.builds.size(), 1);
        QCOMPARE(seen.builds.last().frmSelInv.mskStartDate, proposed.start);
        QCOMPARE(seen.builds.last().frmSelInv.mskEndDate, u"03/20/24"_s);
        // The report window's Close closes the dialog.
        QTest::mouseClick(reportWindow()->ui().cmdClose, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!m_form->registry().find(u"frmSelInv"_s));
    }

    void theDepreciationSchedulesCancelled()
    {
        CompanyData& c = m_state->company;
        c.Setup.FeatureFixedAssets = 1;
        FixedAsset& van = *c.FixedAssets.append();
        van.Number = u"1"_s;
        van.Name = u"Delivery Van"_s;
        c.FixedAssets.append()->Number = u"2"_s;
        frmRepBut* dialog = openSelection();
        choose(dialog, 5, 1);
        auto* schedules = qobject_cast<frmSched*>(m_form->registry().find(u"frmSched"_s));
        QVERIFY(schedules && schedules->isVisible());
        QCOMPARE(schedules->ui().cmbFrom->count(), 2);
        QCOMPARE(schedules->ui().cmbFrom->currentText(), u"1  -Delivery Van"_s + QString(13, u' '));
        QCOMPARE(schedules->ui().cmbTo->currentIndex(), 1);
        QCOMPARE(m_state->run.ReportCode, 0);
        QTest::mouseClick(schedules->ui().cmdCancel, Qt::LeftButton);
        QCOMPARE(m_state->run.ReportCode, -1);
        QVERIFY(!schedules->isVisible());
        QVERIFY(!reportWindow());
    }

    // Escape (Cancel) on an option dialog hides it and gives the keys back
    // to Report Selection, its focus where it was: the next key moves its list.
    void escapeGivesTheKeysBackToReportSelection_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("row");
        QTest::newRow("depreciation schedules") << u"frmSched"_s << 5 << 1;
        QTest::newRow("document dates") << u"frmSelInv"_s << 8 << 1;
    }
    void escapeGivesTheKeysBackToReportSelection()
    {
        QFETCH(QString, name);
        QFETCH(int, group);
        QFETCH(int, row);
        CompanyData& c = m_state->company;
        c.Setup.FeatureFixedAssets = 1;
        c.FixedAssets.append()->Number = u"1"_s;
        c.Setup.FeatureInventory = 1;
        c.InventoryItems.append()->StockNumber = u"A1"_s;
        QVERIFY(dismissSplash());
        frmRepBut* selectionWindow = openSelection();
        QVERIFY(selectionWindow);
        QListWidget* list = selectionWindow->ui().LstReport;
        selectionWindow->ui().cmdReports[static_cast<size_t>(group)]->click();
        list->setCurrentRow(row);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QCoreApplication::processEvents();
        QWidget* option = m_form->registry().find(name);
        QVERIFY(option && option->isVisible());
        QVERIFY(QApplication::focusWidget() && option->isAncestorOf(QApplication::focusWidget()));
        // From the first control (a list, a date being keyed) one Escape does it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!option->isVisible());
        auto* area = m_form->findChild<QMdiArea*>();
        QTRY_COMPARE(area->activeSubWindow(), m_form->registry().frameOf(u"frmRepBut"_s));
        QTRY_COMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentRow(), row - 1);
    }

    void aGuardKeepsTheDialogAsItWas()
    {
        m_state->company.Customers.setCount(0);
        frmRepBut* dialog = openSelection();
        choose(dialog, 2, 5);
        QCOMPARE(m_services->messages.texts(), QStringList { u"No customer data available."_s });
        QVERIFY(!dialog->ui().frameFilter->isVisible());
        QVERIFY(!reportWindow());
    }

    void printingToAPdfFile()
    {
        QTemporaryDir dir;
        RecordingWindowPrinting printing;
        printing.pdfPath = dir.filePath(u"ledger.pdf"_s);
        frmRepBut* dialog = openSelection();
        choose(dialog, 2, 1);
        QTest::mouseClick(dialog->ui().cmdaparOK, Qt::LeftButton);
        QCoreApplication::processEvents();
        frmPrint* window = reportWindow();
        QVERIFY(window);
        QTest::mouseClick(window->ui().cmdPrint, Qt::LeftButton);
        QCOMPARE(printing.dialogsShown, 1);
        QVERIFY(QFileInfo::exists(printing.pdfPath));

        // The same report printed again by hand gives the page count to expect.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(u"again.pdf"_s));
        const CompanyData& c = m_state->company;
        const int pages = printReportTable(
            window->report(), m_form->printFont(), { corvana::clock().today(), c.UserName, c.ProblemName }, printer);
        QVERIFY(pages > 1);

        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess info;
        info.start(u"pdfinfo"_s, { printing.pdfPath });
        QVERIFY(info.waitForFinished());
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(u"Pages:\\s+%1\\b"_s.arg(pages))));
        if (!qEnvironmentVariableIsEmpty("CORVANA_SHOTS"))
            QFile::copy(printing.pdfPath, qEnvironmentVariable("CORVANA_SHOTS") + u"/ledger.pdf"_s);
        QProcess text;
        text.start(u"pdftotext"_s, { printing.pdfPath, u"-"_s });
        QVERIFY(text.waitForFinished());
        const QString printed = collapsed(QString::fromUtf8(text.readAllStandardOutput()));
        const ReportTable& report = window->report();
        int checked = 0;
        for (int row = 0; row < report.rowCount(); ++row) {
            for (int column = 0; column < report.GridColumnCount; ++column) {
                const QString cell = collapsed(report.cellText(row, column));
                if (cell.isEmpty() || isUnderlineCell(cell))
                    continue;
                QVERIFY2(printed.contains(cell), qPrintable(u"row %1: %2"_s.arg(row).arg(cell)));
                ++checked;
            }
        }
        QVERIFY(checked > 50);
        QVERIFY(printed.contains(u"Page 1"_s) && printed.contains(u"Page %1"_s.arg(pages)));
        QVERIFY(printed.contains(collapsed(c.UserName) + u'/'));
    }

    void theCopyFrame()
    {
        QVERIFY(dismissSplash());
        frmRepBut* dialog = openSelection();
        choose(dialog, 2, 0);
        frmPrint* window = reportWindow();
        QVERIFY(window);
        const frmPrint::Controls& ui = window->ui();
        QVERIFY(!ui.cpyFrame->isVisible());
        QTest::mouseClick(ui.cmdCopy, Qt::LeftButton);
        QVERIFY(ui.cpyFrame->isVisible());
        QVERIFY(ui.optformat0->isChecked());
        shoot(window, u"copy-frame"_s);
        // While the frame shows, its OK is the default: Enter copies.
        QCOMPARE(window->defaultButton(), ui.cmdCpyOk);
        QVERIFY(ui.cmdCpyOk->isDefault() && !ui.cmdPrint->isDefault());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!ui.cpyFrame->isVisible());
        QCOMPARE(window->defaultButton(), ui.cmdPrint);
        QVERIFY(ui.cmdPrint->isDefault() && !ui.cmdCpyOk->isDefault());
        QCOMPARE(m_services->clipboard.value, CopyReportAsTable(window->report(), m_state->company.UserName).text);
        QVERIFY(m_services->clipboard.value.endsWith(QChar(u'\0')));
        QVERIFY(m_services->messages.texts().value(0).startsWith(u"The report has been placed on the clipboard."_s));

        QTest::mouseClick(ui.cmdCopy, Qt::LeftButton);
        ui.optformat1->setChecked(true);
        QTest::mouseClick(ui.cmdCpyOk, Qt::LeftButton);
        QCOMPARE(m_services->clipboard.value, CopyReportAsText(window->report()).text);
        // The choice stays while the window is loaded; Cancel copies nothing.
        QTest::mouseClick(ui.cmdCopy, Qt::LeftButton);
        QVERIFY(ui.optformat1->isChecked());
        m_services->clipboard.value.clear();
        QTest::mouseClick(ui.cmdCpyCancel, Qt::LeftButton);
        QVERIFY(!ui.cpyFrame->isVisible());
        QVERIFY(m_services->clipboard.value.isEmpty());
        QCOMPARE(window->defaultButton(), ui.cmdPrint);
        // However the frame hides (Print, Help, Close), Enter prints again.
        QTest::mouseClick(ui.cmdCopy, Qt::LeftButton);
        QCOMPARE(window->defaultButton(), ui.cmdCpyOk);
        window->ui().cpyFrame->hide();
        QCOMPARE(window->defaultButton(), ui.cmdPrint);
    }
};

QTEST_MAIN(TestReportSelectionWindow)
#include "test_report_selection_window.moc"
