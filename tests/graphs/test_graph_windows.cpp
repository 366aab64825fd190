// The Graph Selection window and the graph window driven from the main
// window: each button by key, the choice handed over, the series drawn, the
// asset frame, Enter and Esc, closing when another window activates, the
// insufficient-data exit, printing (cancelled, to a PDF, through File > Print,
// the chart alone on the page) and titles and captions never cut.
#include "data/AppState.h"
#include "graphs/frmGRIt.h"
#include "graphs/frmGraph.h"
#include "platform/AccessKeys.h"
#include "platform/WindowPrinting.h"
#include "shell/MainForm.h"
#include "tests/graphs/GraphTestCompany.h"
#include "tests/journal_entry/PdfText.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/MainWindowHarness.h"

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPieSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

using namespace corvana;
using namespace corvana::graphtest;
using namespace Qt::StringLiterals;

class TestGraphWindows : public QObject, corvana::testing::MainWindowHarness
{
    Q_OBJECT

private:
    CompanyData& company() { return m_state->company; }
    RunState& run() { return m_state->run; }

    // Makes the main form the active window before any child opens, since several tests read
    // QApplication::focusWidget and one checks what happens when another window becomes active.
    void startMainWindow()
    {
        makeMainForm();
        showMainForm();
        QApplication::setActiveWindow(m_form.get());
    }

    // Starts the main window only on the first call, so a test that closes the selection window
    // and opens it again gets a new selection window inside the same main form; the window is
    // opened through the itmGraph command and returned as the frmGraph registered under
    // windows::frmGraph.
    frmGraph* openSelection()
    {
        if (!m_form)
            startMainWindow();
        return openByCommand<frmGraph>(u"itmGraph"_s, windows::frmGraph);
    }
    // Looked up in the registry on every call rather than kept, so it turns null once the graph
    // window has closed; the tests poll it with QTRY_VERIFY to wait for that.
    frmGRIt* graphWindow() const { return qobject_cast<frmGRIt*>(m_form->registry().find(windows::frmGRIt)); }
    // The tests expect File > Print (itmPrint) to be enabled only while a graph window is open.
    bool printEnabled() const { return m_form->action(u"itmPrint"_s)->isEnabled(); }

    // A button pressed from the keyboard: focus, then the space bar.
    static void press(QPushButton* button)
    {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    }
    // Checks all ten cmdData buttons and returns the visible ones' indices in ascending order,
    // e.g. {0, 1, 3, 4, 5} with payroll, fixed assets, inventory and budgets off; isVisibleTo asks
    // whether the button would show along with w, so the answer does not depend on the window
    // being on screen yet.
    static QList<int> visibleButtons(const frmGraph* w)
    {
        QList<int> shown;
        for (int i = 0; i < 10; ++i)
            if (w->ui().cmdData[i]->isVisibleTo(w))
                shown.append(i);
        return shown;
    }
    // The series of the graph window's chart, one letter each: P pie, B bar, L line.
    static QString seriesKinds(const frmGRIt* g)
    {
        QString kinds;
        // Any other series type adds '?', so an unexpected kind fails the comparison instead of
        // being dropped; the asset comparison, for one, must give "LLL".
        for (QAbstractSeries* s : g->chart()->series())
            kinds += s->type() == QAbstractSeries::SeriesTypePie ? u'P'
                : s->type() == QAbstractSeries::SeriesTypeBar    ? u'B'
                : s->type() == QAbstractSeries::SeriesTypeLine   ? u'L'
                                                                 : u'?';
        return kinds;
    }
    // Entries drawn: slices of a pie, sets of a bar series, points of the first line.
    static int entries(const frmGRIt* g)
    {
        // Only the first series counts; value(0) gives null on a chart with no series, no cast
        // matches it, and the result is -1, which no case expects. For a bar series count() is the
        // number of sets, so button 0's one set of four bars gives 1.
        QAbstractSeries* s = g->chart()->series().value(0);
        if (auto* pie = qobject_cast<QPieSeries*>(s))
            return int(pie->count());
        if (auto* bars = qobject_cast<QBarSeries*>(s))
            return int(bars->count());
        if (auto* line = qobject_cast<QLineSeries*>(s))
            return int(line->count());
        return -1;
    }
    // Strips spaces and both kinds of line break so a title the chart wraps over several lines
    // still matches the graph's one-line title.
    static QString withoutBlanks(QString text)
    {
        text.remove(u' ');
        text.remove(u'\n');
        text.remove(QChar(0x2029)); // a line break in a rich text's plain form
        // U+2028 is the other Unicode line separator, removed for the same reason.
        text.remove(QChar(0x2028));
        return text;
    }
    // Escape on the graph window closes it; QTRY_VERIFY waits because the window may not leave the
    // registry at once. A failed QVERIFY here returns from this helper only, though QTest still
    // records the failure for the running test.
    void closeGraph()
    {
        frmGRIt* g = graphWindow();
        QVERIFY(g);
        QTest::keyClick(g, Qt::Key_Escape);
        QTRY_VERIFY(!graphWindow());
    }

private slots:
    // Runs before every test slot: the fakes go in before the state is built, AppTitle is the
    // caption the tests expect on message boxes, and fullCompany fills the company with the data
    // the graphs draw from, including the features that let all ten buttons show in the first
    // test.
    void init()
    {
        installFakes();
        m_state = makeAppState();
        run().AppTitle = u"Corvana"_s;
        run().CompanyLoaded = -1;
        fullCompany(company());
    }

    // Closes the main form after every slot, so the next init starts with no windows open.
    void cleanup() { closeMainForm(); }

    // Three passes over one company: all features on shows every button; clearing payroll, fixed
    // assets, inventory and budgets hides 2, 6, 7, 8 and 9; payroll alone with PayrollOnly shows
    // 0, 1, 3 and 6. Each pass closes the window before the setup changes and opens a new one
    // afterwards.
    void buttonsFollowTheFeatures()
    {
        frmGraph* w = openSelection();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"Graph Selection"_s);
        QCOMPARE(visibleButtons(w), (QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
        QCOMPARE(w->ui().cmdData[9]->text(), u"Least P&rofitable Items"_s);
        QVERIFY(!w->ui().frameGr->isVisibleTo(w));
        QVERIFY(!w->ui().frmtype->isVisibleTo(w));
        QVERIFY(!w->ui().cmdOk->isVisibleTo(w));
        QCOMPARE(w->helpContext(), 940);
        // Closing all children must also remove the selection window's registry entry.
        m_form->closeAllWindows();
        QVERIFY(!m_form->registry().find(windows::frmGraph));

        CompanySetup& s = company().Setup;
        s.FeaturePayroll = s.FeatureFixedAssets = s.FeatureInventory = s.FeatureBudgets = 0;
        w = openSelection();
        QCOMPARE(visibleButtons(w), (QList<int> { 0, 1, 3, 4, 5 }));
        w->unload();

        s.FeaturePayroll = 1;
        s.PayrollOnly = 1;
        w = openSelection();
        QCOMPARE(visibleButtons(w), (QList<int> { 0, 1, 3, 6 }));
    }

    // Each button from 0 to 9 except 7, which opens the asset frame instead and is covered by the
    // next test, pressed on the same selection window in turn: the graph window must open under
    // the company's name, enable Print with PrintTarget 2, and on closing disable Print again and
    // reset ReportCode to 0.
    void eachButtonHandsOverItsChoiceAndDraws()
    {
        frmGraph* w = openSelection();
        QVERIFY(w);
        struct Case {
            int button;
            int reportCode;
            int dataKind; // -1: not checked
            int type;
            QString kinds;
            int entries;
            // The graph's own type number, checked apart from the selection's type option: option
            // 4 gives 6 for button 4's lines but 4 for button 5's bars.
            int typeNumber;
        };
        const QList<Case> cases {
            { 0, 0, 0, 3, u"B"_s, 1, 4 }, // one set, four bars
            { 1, 0, 1, 1, u"P"_s, 3, 2 },
            { 2, 0, 2, 3, u"B"_s, 2, 4 }, // actual and budget
            { 3, 0, 3, 3, u"B"_s, 1, 4 },
            { 4, 0, 4, 4, u"L"_s, 3, 6 },
            { 5, 5, -1, 4, u"B"_s, 3, 4 }, // one bar per customer
            { 6, 6, -1, 4, u"P"_s, 2, 2 },
            { 8, 8, -1, 4, u"B"_s, 5, 4 },
            { 9, 9, -1, 4, u"B"_s, 4, 4 },
        };
        for (const Case& k : cases) {
            const corvana::testing::CaseTrace traced(u"button %1"_s.arg(k.button));
            press(w->ui().cmdData[k.button]);
            frmGRIt* g = graphWindow();
            QVERIFY2(g, qPrintable(QString::number(k.button)));
            // ReportCode stays 0 for buttons 0 to 4 and equals the button number from 5 on.
            QCOMPARE(run().ReportCode, k.reportCode);
            if (k.dataKind >= 0)
                QCOMPARE(w->selectedDataKind(), k.dataKind);
            QCOMPARE(w->selectedGraphType(), k.type);
            QVERIFY(g->graph());
            QCOMPARE(g->graph()->type, k.typeNumber);
            QVERIFY(g->ui().Graph1->isVisible());
            QCOMPARE(seriesKinds(g), k.kinds);
            QCOMPARE(entries(g), k.entries);
            QCOMPARE(g->windowTitle(), company().CompanyName);
            QCOMPARE(run().PrintTarget, 2);
            QVERIFY(printEnabled());
            closeGraph();
            QVERIFY(!printEnabled());
            // Polled, since the reset need not be done by the time the graph window has left the
            // registry.
            QTRY_COMPARE(run().ReportCode, 0);
        }
        // The type options the data kind admits.
        press(w->ui().cmdData[4]);
        QVERIFY(!w->ui().optTypeGraph[0]->isEnabled());
        QVERIFY(w->ui().optTypeGraph[4]->isEnabled());
        closeGraph();
        // No message box may have appeared during any of these graphs.
        QVERIFY(!m_services->messages.shown.size());
    }

    // Button 7 sets ReportCode to 7 and shows the asset frame instead of a graph; its list holds
    // two assets, each name left-justified to 25 characters, with row 0 current.
    void depreciationCompareAsksForTheAsset()
    {
        frmGraph* w = openSelection();
        press(w->ui().cmdData[7]);
        QVERIFY(!graphWindow());
        QVERIFY(w->ui().frAssets->isVisible());
        QCOMPARE(w->ui().frAssets->title(), u"Choose Asset to Graph"_s);
        QCOMPARE(w->ui().lstAsset->count(), 2);
        QCOMPARE(w->ui().lstAsset->item(1)->text(), u"Office Desk"_s.leftJustified(25));
        QCOMPARE(w->ui().lstAsset->currentRow(), 0);
        QCOMPARE(run().ReportCode, 7);

        // Nothing chosen: the warning, and the frame stays.
        w->ui().lstAsset->clearSelection();
        press(w->ui().cmdLstOk);
        QCOMPARE(m_services->messages.texts(), QStringList { u"You must select an asset from the list."_s });
        QCOMPARE(m_services->messages.shown[0].icon, MsgIcon::Warning);
        QCOMPARE(m_services->messages.shown[0].caption, u"Corvana"_s);
        QVERIFY(w->ui().frAssets->isVisible());
        QVERIFY(!graphWindow());

        // Row 0 chosen: GraphAssetIndex becomes 0 and the graph has three line series, the first
        // of five points and the second named Double_Declining.
        w->ui().lstAsset->setCurrentRow(0);
        press(w->ui().cmdLstOk);
        frmGRIt* g = graphWindow();
        QVERIFY(g);
        QVERIFY(!w->ui().frAssets->isVisible());
        QCOMPARE(run().ReportCode, 7);
        QCOMPARE(run().GraphAssetIndex, 0);
        QCOMPARE(seriesKinds(g), u"LLL"_s);
        QCOMPARE(entries(g), 5);
        QCOMPARE(g->chart()->series()[1]->name(), u"Double_Declining"_s);
        closeGraph();

        // Closing the frame, then another button: that button's graph.
        press(w->ui().cmdData[7]);
        press(w->ui().cmdLstClose);
        QVERIFY(!w->ui().frAssets->isVisible());
        QCOMPARE(run().ReportCode, 7);
        press(w->ui().cmdData[5]);
        QCOMPARE(run().ReportCode, 5);
        QCOMPARE(graphWindow()->graph()->title, u"Customer Sales (Top Five)"_s);
    }

    // The asset frame whole inside the window, its list showing lines, and
    // every one of its controls reached by keys: the first asset chosen as
    // the frame opens, Tab going round the frame and the window's own Close
    // and Help (never to the buttons under the frame), Down and Enter taking
    // the next asset, and Escape closing the window as it always does.
    void theAssetFrameIsWholeAndTakesKeys()
    {
        frmGraph* w = openSelection();
        QVERIFY(w);
        const frmGraph::Controls& ui = w->ui();
        // The frame must fit inside the window as it is, so the window's size is recorded to prove
        // it does not grow.
        const QSize before = w->size();
        press(ui.cmdData[7]);
        QVERIFY(ui.frAssets->isVisible());
        QCOMPARE(w->size(), before);
        // The selection window sits in an MDI subwindow, and its geometry must lie within the
        // subwindow's contents.
        auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        QVERIFY(frame);
        // Maps inner's top-left into outer's coordinates and checks that inner's whole rectangle
        // lies within outer's.
        const auto inside = [](const QWidget* outer, const QWidget* inner) {
            return outer->rect().contains(QRect(inner->mapTo(outer, QPoint(0, 0)), inner->size()));
        };
        QVERIFY(frame->contentsRect().contains(w->geometry()));
        QVERIFY(inside(w, ui.frAssets));
        // Each of the six controls must be visible inside the window; the frame's own controls
        // must also lie inside the frame, and the window's Close and Help, which are not its
        // children, must not overlap it.
        for (const QWidget* control : std::initializer_list<const QWidget*> {
                 ui.lstAsset, ui.cmdLstOk, ui.cmdLstClose, ui.cmdLstHelp, ui.cmdClose, ui.cmdHelp }) {
            QVERIFY2(control->isVisible() && inside(w, control), qPrintable(control->objectName()));
            if (control->parentWidget() == ui.frAssets)
                QVERIFY2(inside(ui.frAssets, control), qPrintable(control->objectName()));
            else
                QVERIFY2(!QRect(ui.frAssets->mapTo(w, QPoint(0, 0)), ui.frAssets->size())
                              .intersects(QRect(control->mapTo(w, QPoint(0, 0)), control->size())),
                    qPrintable(control->objectName()));
        }
        // The list's visible area must hold at least four lines of text.
        QVERIFY(ui.lstAsset->viewport()->height() >= 4 * ui.lstAsset->fontMetrics().lineSpacing());
        shoot(w, u"asset-frame"_s);

        // The frame opens with focus in the list and only the first asset selected.
        QCOMPARE(QApplication::focusWidget(), ui.lstAsset);
        QCOMPARE(ui.lstAsset->selectedItems(), QList<QListWidgetItem*> { ui.lstAsset->item(0) });
        QSet<QWidget*> reached;
        // Six Tabs over six controls: the set reached must be exactly these six, which keeps the
        // cmdData buttons under the frame out of the chain, and focus ending back on the list
        // shows the chain closes after six steps.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.insert(QApplication::focusWidget());
        }
        QCOMPARE(reached,
            (QSet<QWidget*> { ui.lstAsset, ui.cmdLstOk, ui.cmdLstClose, ui.cmdLstHelp, ui.cmdClose, ui.cmdHelp }));
        QCOMPARE(QApplication::focusWidget(), ui.lstAsset);
        // Down moves to the second asset and Return takes it as OK would: the graph opens with
        // GraphAssetIndex 1 and the frame hides.
        QTest::keyClick(ui.lstAsset, Qt::Key_Down);
        QTest::keyClick(ui.lstAsset, Qt::Key_Return);
        QVERIFY(graphWindow());
        QCOMPARE(run().GraphAssetIndex, 1);
        QVERIFY(!ui.frAssets->isVisible());
        closeGraph();

        // Enter at once takes the first asset; Escape in the frame closes the window.
        press(ui.cmdData[7]);
        // Return straight after the frame opens takes the preselected first asset.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(graphWindow());
        QCOMPARE(run().GraphAssetIndex, 0);
        closeGraph();
        press(ui.cmdData[7]);
        // Escape while focus is in the frame closes the whole selection window, not only the
        // frame.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!m_form->registry().find(windows::frmGraph));
    }

    // While the asset frame shows, Alt+C and Alt+H are its Close and Help,
    // not the window's; then Alt+C is the window's Close again.
    void theAssetFrameHasItsLettersFirst()
    {
        frmGraph* w = openSelection();
        QVERIFY(w);
        const frmGraph::Controls& ui = w->ui();
        press(ui.cmdData[7]);
        QVERIFY(ui.frAssets->isVisible());
        // Builds an Alt+key press without sending it and asks accessKeyClaim which control would
        // take it, so the claim can be checked before the key is really pressed.
        const auto claimOf = [w](Qt::Key key) {
            const QKeyEvent event(QEvent::KeyPress, key, Qt::AltModifier);
            return accessKeyClaim(w, &event).control;
        };
        QCOMPARE(claimOf(Qt::Key_H), ui.cmdLstHelp);
        QCOMPARE(claimOf(Qt::Key_C), ui.cmdLstClose);
        // Alt+C really pressed: the frame hides, the window stays, and focus returns to button 7,
        // which opened the frame.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        QVERIFY(!ui.frAssets->isVisible());
        QVERIFY(m_form->registry().find(windows::frmGraph));
        QCOMPARE(QApplication::focusWidget(), ui.cmdData[7]);
        // With the frame hidden the letters go back to the window: H to its Help, and a second
        // Alt+C closes it.
        QCOMPARE(claimOf(Qt::Key_H), ui.cmdHelp);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!m_form->registry().find(windows::frmGraph));
    }

    // Beside the chart and below it, around the buttons, the window shows
    // its plain background: no rule, no line.
    void nothingIsDrawnBesideTheChart()
    {
        frmGraph* w = openSelection();
        press(w->ui().cmdData[0]);
        frmGRIt* g = graphWindow();
        QVERIFY(g && g->graph());
        // Lets pending layout and painting finish before the window is grabbed.
        QApplication::processEvents();
        const QImage image = g->grab().toImage();
        // The grab is in device pixels, so each logical point below is scaled by this ratio before
        // it is read; at 1.5, point (10, 4) reads pixel (15, 6).
        const qreal ratio = image.devicePixelRatio();
        // The chart's and the buttons' own edges may blend into the window
        // by a pixel when the screen is scaled.
        QRegion drawn(g->ui().Graph1->geometry().adjusted(-1, -1, 1, 1));
        // The three buttons get a two-pixel margin.
        for (const QPushButton* b : { g->ui().cmdPrint, g->ui().cmdClose, g->ui().cmdHelp })
            drawn += b->geometry().adjusted(-2, -2, 2, 2);
        const QRgb background = g->palette().color(QPalette::Window).rgb();
        QList<QPoint> stray;
        for (int y = 0; y < g->height(); ++y) {
            for (int x = 0; x < g->width(); ++x) {
                // Every point outside the chart and the buttons must have the window's own
                // background colour; the failure message gives the count and the first stray
                // point.
                if (!drawn.contains(QPoint(x, y)) && image.pixel(qFloor(x * ratio), qFloor(y * ratio)) != background)
                    stray.append(QPoint(x, y));
            }
        }
        QVERIFY2(stray.isEmpty(),
            qPrintable(
                u"%1 points, the first at %2,%3"_s.arg(stray.size()).arg(stray.value(0).x()).arg(stray.value(0).y())));
    }

    // Focus starts on button 0, so Return draws its Income Statement (graph type 4, the same title
    // on the chart); Escape closes the graph and gives focus back to button 0, and a second Escape
    // closes the selection window.
    void enterDrawsTheIncomeStatementAndEscCloses()
    {
        frmGraph* w = openSelection();
        QVERIFY(w);
        QCOMPARE(QApplication::focusWidget(), w->ui().cmdData[0]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        frmGRIt* g = graphWindow();
        QVERIFY(g);
        QCOMPARE(g->graph()->type, 4);
        QCOMPARE(g->graph()->title, u"Income Statement"_s);
        QCOMPARE(g->chart()->title(), u"Income Statement"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!graphWindow());
        QTRY_COMPARE(QApplication::focusWidget(), w->ui().cmdData[0]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!m_form->registry().find(windows::frmGraph));
    }

    // Activating the selection window's own subwindow closes the graph: Print is disabled,
    // PrintTarget remains 2 and ReportCode is 0 by the time the window is gone.
    void anotherChildWindowClosesTheGraph()
    {
        frmGraph* w = openSelection();
        press(w->ui().cmdData[3]);
        frmGRIt* g = graphWindow();
        QVERIFY(g);
        QVERIFY(printEnabled());
        QMdiSubWindow* selectionFrame = m_form->registry().frameOf(windows::frmGraph);
        QVERIFY(selectionFrame);
        selectionFrame->mdiArea()->setActiveSubWindow(selectionFrame);
        QTRY_VERIFY(!graphWindow());
        QVERIFY(!printEnabled());
        QCOMPARE(run().PrintTarget, 2);
        QCOMPARE(run().ReportCode, 0);

        // A window of the program of its own closes it too.
        press(w->ui().cmdData[0]);
        QVERIFY(graphWindow());
        // A separate top-level widget of the same application, once activated, closes the graph
        // too.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QTRY_VERIFY(!graphWindow());
        QVERIFY(!printEnabled());
    }

    void oneValueGivesTheMessageAndCloses()
    {
        // Every account whose number starts with 6, except 6100, loses its balance; with that,
        // button 1 gives the insufficient-data warning with OK only, and the graph window does not
        // stay open.
        for (Account& a : company().Accounts)
            if (a.Number.trimmed() != u"6100"_s && a.Number.trimmed().startsWith(u'6'))
                a.Balance = Money();
        frmGraph* w = openSelection();
        press(w->ui().cmdData[1]);
        QTRY_VERIFY(!graphWindow());
        QCOMPARE(m_services->messages.texts(), QStringList { u"Insufficient data to graph."_s });
        QCOMPARE(m_services->messages.shown[0].icon, MsgIcon::Warning);
        QCOMPARE(m_services->messages.shown[0].buttons, MsgButtons::Ok);
        QCOMPARE(m_services->messages.shown[0].caption, u"Corvana"_s);
        QVERIFY(!printEnabled());
        QTRY_COMPARE(run().ReportCode, 0);
    }

    // Each graph's texts measured against their room on the chart as the
    // window shows it: the title's lines within the chart's width, and no
    // title, caption or legend text cut short with "...".
    void titlesAndCaptionsAreWhole()
    {
        company().Setup.BusinessTypeCode = Merchandising; // "Cost of Merchandise Sold"
        frmGraph* w = openSelection();
        QVERIFY(w);
        // Button 7 is left out since it opens the asset frame instead of a graph.
        for (int button : { 0, 1, 2, 3, 4, 5, 6, 8, 9 }) {
            const corvana::testing::CaseTrace traced(u"button %1"_s.arg(button));
            press(w->ui().cmdData[button]);
            frmGRIt* g = graphWindow();
            QVERIFY2(g && g->graph(), qPrintable(QString::number(button)));
            QApplication::processEvents();
            QChart* chart = g->chart();
            // The chart must fill Graph1, so the room measured below is the room on screen.
            QCOMPARE(chart->size(), QSizeF(g->ui().Graph1->size()));
            // Axis labels must be hidden or whole.
            for (QAbstractAxis* axis : chart->axes())
                QVERIFY2(!axis->labelsVisible() || !axis->labelsTruncated(), qPrintable(QString::number(button)));
            // Width left for text: the chart's width less its left and right margins.
            const qreal room = chart->size().width() - chart->margins().left() - chart->margins().right();
            bool titleShown = false;
            // Every visible text item in the chart's scene must be free of "..."; the one matching
            // the title, blanks ignored since the chart may wrap it, must also fit the room.
            for (QGraphicsItem* item : chart->scene()->items()) {
                auto* text = dynamic_cast<QGraphicsTextItem*>(item);
                if (!text || !text->isVisible())
                    continue;
                const QString shown = text->toPlainText();
                QVERIFY2(!shown.contains(u"..."_s), qPrintable(QString::number(button) + u": "_s + shown));
                if (withoutBlanks(shown) == withoutBlanks(g->graph()->title)) {
                    titleShown = true;
                    QVERIFY2(text->boundingRect().width() <= room, qPrintable(shown));
                }
            }
            QVERIFY2(titleShown, qPrintable(g->graph()->title));
            // Button 3's title must come through whole, parentheses included.
            if (button == 3)
                QCOMPARE(g->graph()->title, u"Balance Sheet (Assets=Liabilities+Owner's Equity)"_s);
            closeGraph();
        }
    }

    void printsWithTheHeaderAndThroughFileMenu()
    {
        // Records dialogs and printed pages; cancel and pdfPath steer what the next print does.
        RecordingWindowPrinting printing;
        QTemporaryDir dir;
        frmGraph* w = openSelection();
        press(w->ui().cmdData[5]);
        frmGRIt* g = graphWindow();
        QVERIFY(g);

        // Cancelled in the dialog: one dialog, no page, and the window stays usable.
        printing.cancel = true;
        press(g->ui().cmdPrint);
        QCOMPARE(printing.dialogsShown, 1);
        QVERIFY(printing.printed.isEmpty());
        QVERIFY(g->ui().cmdPrint->isEnabled());
        QVERIFY(g->ui().cmdClose->isEnabled());
        QVERIFY(graphWindow());

        printing.cancel = false;
        // With a path set, the prints also go to this PDF, which is read back after the prints.
        printing.pdfPath = dir.filePath(u"graph.pdf"_s);
        press(g->ui().cmdPrint);
        QCOMPARE(printing.printed.size(), 1);
        QVERIFY(g->ui().cmdPrint->isEnabled());
        // After printing the window is left as it was: Close visible and Name_Prob hidden.
        QVERIFY(g->ui().cmdClose->isVisible());
        QVERIFY(!g->ui().Name_Prob->isVisible());
        // The page holds the header and the chart on white: no room for the
        // buttons, no grey of the window, no rule at its right.
        {
            // The page is the chart's width in logical pixels and taller than the chart, the extra
            // height holding the header; the right edge is checked top, middle and bottom for the
            // Base colour.
            const QImage page = printing.printed[0];
            const QSize chart = g->ui().Graph1->size();
            QCOMPARE(qRound(page.width() / page.devicePixelRatio()), chart.width());
            QVERIFY(qRound(page.height() / page.devicePixelRatio()) > chart.height());
            const QColor white = g->palette().color(QPalette::Base);
            for (const QPoint& at : { QPoint(page.width() - 1, 1), QPoint(page.width() - 1, page.height() / 2),
                     QPoint(page.width() - 1, page.height() - 1) })
                QCOMPARE(page.pixelColor(at).rgb(), white.rgb());
        }

        // File > Print, twice on the same graph.
        m_form->action(u"itmPrint"_s)->trigger();
        m_form->action(u"itmPrint"_s)->trigger();
        QCOMPARE(printing.printed.size(), 3);
        QVERIFY(graphWindow());
        QCOMPARE(g->ui().tstLabel->text(), QString());

        // An empty result is taken as pdftotext missing; the header lines must appear in order,
        // each searched from where the previous one was found.
        const QString text = testing::pdfText(printing.pdfPath);
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        const QStringList header { u"Pat Student"_s, u"Problem 12-1"_s, u"03-15-2008"_s };
        qsizetype at = 0;
        for (const QString& line : header) {
            const corvana::testing::CaseTrace traced(line);
            const qsizetype found = text.indexOf(line, at);
            QVERIFY2(found >= 0, qPrintable(u"header line missing: "_s + line + u"\n"_s + text));
            at = found;
        }
        // The title must follow the header, the customer names must keep & and < as typed, and the
        // window's Close button must not be on the page.
        QVERIFY2(text.indexOf(u"Customer Sales (Top Five)"_s) > at, qPrintable(text));
        QVERIFY2(text.contains(u"Adams & Sons"_s), qPrintable(text));
        QVERIFY2(text.contains(u"Dunn <Retail>"_s), qPrintable(text));
        QVERIFY(!text.contains(u"Close"_s));
    }
};

// QTEST_MAIN builds the QApplication and runs every private slot, with init and cleanup around
// each.
QTEST_MAIN(TestGraphWindows)
#include "test_graph_windows.moc"
