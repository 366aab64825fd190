// The Posting Summary as the student first sees it, at the scaling the test
// runs under (QT_SCALE_FACTOR, 1 and 1.5): every column shows its heading and
// its widest text whole, the window holds the whole grid, Alt+P presses Post
// over the menu bar's Options, and the window carries the program's icon.
#include "data/AppState.h"
#include "platform/SpreadGrid.h"
#include "shell/MainForm.h"
#include "shell/WindowRegistry.h"
#include "shell/periodend/frmPost.h"
#include "tests/support/MainWindowHarness.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace corvana;
using namespace Qt::StringLiterals;

class TestPostingSummaryLayout : public QObject, corvana::testing::MainWindowHarness
{
    Q_OBJECT

private:
    void addAccount(const QString& number, const QString& title)
    {
        Account& a = *m_state->company.Accounts.append();
        a.Number = number;
        a.Title = title;
    }

    frmPost* showSummary(const PostingSummary& summary)
    {
        auto* window = qobject_cast<frmPost*>(m_form->registry().show(u"frmPost"_s));
        if (window)
            window->fill(summary);
        return window;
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

    void everyColumnShowsItsWidestTextAtTheFirstSize()
    {
        // The test runs once as it is and once under QT_SCALE_FACTOR=1.5.
        const double ratio = qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble();
        QCOMPARE(m_form->devicePixelRatioF(), ratio);

        PostingSummary summary;
        summary.Caption = u"Closing Entries"_s;
        summary.Date = u"12/31/08"_s;
        summary.Reference = u"Clo.Ent."_s;
        // Indented titles as the closing entries write them, and the widest amounts the cells take.
        summary.Rows = {
            { u"4100"_s, u"Sales Returns and Allowances"_s, Money::fromCents(99999999999), std::nullopt },
            { u"3130"_s, u"   Income Summary           "_s, std::nullopt, Money::fromCents(99999999999) },
            { u"618000"_s, u"   WWWWWWWWWWWWWWWWWWWWWWWWW"_s, Money::fromCents(1), std::nullopt },
        };
        frmPost* window = showSummary(summary);
        QVERIFY(window);
        QMdiSubWindow* frame = m_form->registry().frameOf(u"frmPost"_s);
        QVERIFY(frame && frame->isVisible());
        QApplication::processEvents();

        SpreadGrid* grid = window->ui().grdPost;
        const QFontMetrics metrics = grid->cellArea()->fontMetrics();
        for (int c = 1; c <= 4; ++c) {
            const int width = grid->cellRect(c, 1).width();
            for (int r = 0; r <= grid->maxRows(); ++r) {
                const QString text = grid->cellText(c, r);
                QVERIFY2(width >= metrics.horizontalAdvance(text),
                    qPrintable(u"column %1 (%2 pixels) cuts \"%3\""_s.arg(c).arg(width).arg(text)));
            }
        }
        // The whole grid lies in the window as it first opens: nothing to scroll sideways.
        QVERIFY(grid->cellRect(4, 1).right() < grid->cellArea()->width());
        QVERIFY(window->width() >= window->sizeHint().width());
        QVERIFY(window->height() >= window->sizeHint().height());
        QVERIFY(m_form->workArea().contains(frame->mapToGlobal(QPoint(0, 0))));
    }

    void altPPressesPostOverTheMenuBar()
    {
        addAccount(u"6100"_s, u"Depr. Expense"_s);
        addAccount(u"1590"_s, u"Accum. Depr."_s);
        PostingSummary summary;
        summary.Date = u"06/30/07"_s;
        summary.Reference = u"Dep.Adj."_s;
        summary.Rows = { { u"6100"_s, {}, Money::fromUnits(150), std::nullopt },
            { u"1590"_s, {}, std::nullopt, Money::fromUnits(150) } };
        frmPost* window = showSummary(summary);
        QVERIFY(window);
        window->ui().grdPost->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        QCOMPARE(m_state->company.JournalLineCount(), 2);
        QVERIFY(!m_form->registry().isLoaded(u"frmPost"_s));
        QVERIFY(QApplication::activePopupWidget() == nullptr); // the Options menu did not open
    }

    void theWindowCarriesTheProgramsIcon()
    {
        QVERIFY(showSummary(PostingSummary()));
        const QIcon icon = m_form->windowIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(m_form->registry().frameOf(u"frmPost"_s)->windowIcon().cacheKey(), icon.cacheKey());
    }
};

QTEST_MAIN(TestPostingSummaryLayout)
#include "test_posting_summary_layout.moc"
