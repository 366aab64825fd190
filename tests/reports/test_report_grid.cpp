// The report grid over real reports: merged title and section rows, fixed
// heading rows, row heights, columns wide enough for every text, the
// current cell and the first visible row.
#include "data/AppState.h"
#include "platform/ReportGrid.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/ReportTesting.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

class TestReportGrid : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppState> m_state;

    std::unique_ptr<ReportHarness> harness(int code)
    {
        auto h = std::make_unique<ReportHarness>(*m_state);
        h->context.options.RangeFromItem = u"1110"_s;
        h->context.options.RangeToItem = u"6180"_s;
        const auto result = h->request(code);
        if (!result || result->end != ReportEnd::Shown)
            qFatal("report %d not built", code);
        return h;
    }

private slots:
    void initTestCase()
    {
        m_state = companyFromFile(QStringLiteral(CORVANA_REPORT_FIXTURES "/harbor.qz4"));
        QVERIFY(m_state->company.Accounts.count() > 0);
    }

    void mergesFixedRowsAndCursor()
    {
        const auto h = harness(21);
        ReportGrid grid;
        grid.resize(700, 400);
        QSignalSpy entered(&grid, &ReportGrid::cellEntered);
        grid.showTable(&h->context);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));

        QCOMPARE(grid.view()->columnSpan(0, 0), 4);
        QCOMPARE(grid.headingView()->columnSpan(1, 0), 4);
        QVERIFY(grid.headingView()->isVisible());
        for (int r = 0; r < 6; ++r) {
            QVERIFY(grid.view()->isRowHidden(r));
            QVERIFY(!grid.headingView()->isRowHidden(r));
        }
        QVERIFY(!grid.view()->isRowHidden(6));
        QVERIFY(grid.headingView()->isRowHidden(6));
        QCOMPARE(grid.currentRow(), 6);
        QCOMPARE(grid.currentColumn(), 1);
        QCOMPARE(entered.size(), 1);
        QCOMPARE(entered.first().at(0).toInt(), 6);
        QCOMPARE(grid.firstVisibleRow(), 6);

        // The head row is 2.5 rows high, the spacers thin, the title lines taller than a row.
        const int normal = grid.view()->rowHeight(6);
        QCOMPARE(grid.headingView()->rowHeight(4), grid.rowPixels(600));
        QVERIFY(grid.headingView()->rowHeight(4) >= 2 * QFontMetrics(grid.model()->cellFont(4, 0)).height());
        QVERIFY(grid.headingView()->rowHeight(3) < normal);
        QVERIFY(grid.headingView()->rowHeight(0) > normal);

        const auto align = [&](int row, int column) {
            return grid.model()->data(grid.model()->index(row, column), Qt::TextAlignmentRole).value<Qt::Alignment>();
        };
        QCOMPARE(align(6, 2), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(align(6, 1), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(align(0, 0), Qt::AlignHCenter | Qt::AlignVCenter);
        QVERIFY(grid.model()->cellFont(0, 0).bold());
        QCOMPARE(grid.model()->cellFont(0, 0).pointSize(), 12);
        if (const QString shots = qEnvironmentVariable("CORVANA_SHOTS"); !shots.isEmpty())
            grid.grab().save(shots + u"/report_grid_trial_balance.png"_s);
    }

    void everyTextFitsItsColumns_data()
    {
        QTest::addColumn<int>("code");
        for (int code : { 21, 22, 23, 24, 25, 26, 33, 34, 35, 36, 37, 38 })
            QTest::addRow("%d", code) << code;
    }

    void everyTextFitsItsColumns()
    {
        QFETCH(int, code);
        const auto h = harness(code);
        ReportGrid grid;
        grid.showTable(&h->context);
        const ReportTable& t = h->context;
        for (int r = 0; r < t.rowCount(); ++r) {
            for (int c = 0; c < ReportGridColumns; ++c) {
                const int span = t.mergedSpan(r, c);
                QString text = t.cellText(r, c);
                while (text.endsWith(u' '))
                    text.chop(1);
                // Underlines are drawn to their column's width.
                if (span == 0 || text.isEmpty() || text.contains(u"---"_s) || text.contains(u"==="_s))
                    continue;
                int width = 0;
                for (int k = c; k < c + span; ++k)
                    width += grid.view()->columnWidth(k);
                const QFontMetrics metrics(grid.model()->cellFont(r, c));
                for (const QString& line : text.split(u'\n'))
                    QVERIFY2(metrics.horizontalAdvance(line) <= width,
                        qPrintable(u"row %1 column %2: %3"_s.arg(r).arg(c).arg(line)));
            }
        }
        // The report's columns at least as wide as their characters ask.
        QVERIFY(grid.view()->columnWidth(1) >= grid.columnPixels(1));
    }

    void firstVisibleRowScrolls()
    {
        const auto h = harness(22);
        ReportGrid grid;
        grid.resize(600, 300);
        grid.showTable(&h->context);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.setFirstVisibleRow(40);
        QCOMPARE(grid.firstVisibleRow(), 40);
        grid.setCurrentCell(45, 2);
        QCOMPARE(grid.firstVisibleRow(), 40);
        QCOMPARE(grid.currentRow(), 45);

        // A table that asks for its first visible row gets it with the cursor.
        h->context.setCursor(60, 4);
        h->context.setTopRow(55);
        grid.showTable(&h->context);
        QCOMPARE(grid.currentRow(), 60);
        QCOMPARE(grid.currentColumn(), 4);
        QCOMPARE(grid.firstVisibleRow(), 55);

        // The user's keys move the cursor and report it.
        QSignalSpy changed(&grid, &ReportGrid::currentCellChanged);
        grid.view()->setFocus();
        QTest::keyClick(grid.view(), Qt::Key_Down);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toInt(), 61);
    }

    // A grid that showed other reports first shows a report as a new grid
    // does: the same row heights, hidden rows and column widths, whatever
    // heights and heading rows the earlier reports left.
    void aShownGridShowsAReportAsANewOne()
    {
        ReportGrid used;
        std::vector<std::unique_ptr<ReportHarness>> shown;
        for (int code : { 21, 22, 38, 21 }) {
            const corvana::testing::CaseTrace traced(QString::number(code));
            shown.push_back(harness(code));
            const ReportTable& t = shown.back()->context;
            used.showTable(&t);
            ReportGrid fresh;
            fresh.showTable(&t);
            for (int r = 0; r < t.rowCount(); ++r) {
                QVERIFY2(used.view()->rowHeight(r) == fresh.view()->rowHeight(r),
                    qPrintable(u"report %1 row %2"_s.arg(code).arg(r)));
                QCOMPARE(used.headingView()->rowHeight(r), fresh.headingView()->rowHeight(r));
                QCOMPARE(used.view()->isRowHidden(r), r < t.fixedRows());
                QCOMPARE(used.headingView()->isRowHidden(r), r >= t.fixedRows());
                QCOMPARE(fresh.view()->isRowHidden(r), r < t.fixedRows());
            }
            for (int c = 0; c < ReportGridColumns; ++c) {
                QCOMPARE(used.view()->columnWidth(c), fresh.view()->columnWidth(c));
                QCOMPARE(used.view()->isColumnHidden(c), fresh.view()->isColumnHidden(c));
            }
            QCOMPARE(used.currentRow(), fresh.currentRow());
        }
        // Rows of the heading are their own heights in the heading view,
        // and the rows below them theirs in the body.
        const ReportTable& trial = shown.back()->context;
        QCOMPARE(used.headingView()->rowHeight(4), used.rowPixels(600));
        QCOMPARE(used.view()->rowHeight(6), used.view()->rowHeight(7));
        QVERIFY(used.view()->rowHeight(trial.rowCount() - 1) > 0);
    }
};

QTEST_MAIN(TestReportGrid)
#include "test_report_grid.moc"
