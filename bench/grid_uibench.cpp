// The spreadsheet grid at the journal's size, 626 rows by 27 columns: filling
// it from data as a journal build does (repainting suspended, cell types set
// by blocks, texts, row colours, then one repaint), rebuilding it over its old
// contents, and scrolling it page by page. Aim: a fill under 20 ms.
#include "platform/SpreadGrid.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <vector>

using namespace corvana;

namespace
{

// Times the spreadsheet grid at a journal's size through one shared fill routine. The cell texts
// are built once, and fill writes them with formats, locks and colours while repainting is
// suspended. The three benchmarks time fill on a fresh grid, fill over an already filled grid, and
// scrolling a filled one. Shown keeps a sized, visible grid alive for a benchmark and creates the
// application object first.
constexpr int Rows = 626;
constexpr int Columns = 27;

QApplication& application()
{
    static int argc = 1;
    static char name[] = "grid_uibench";
    static char* argv[] = { name, nullptr };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's own statics are already gone.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A journal's worth of cell texts: dates, references, accounts and amounts.
const std::vector<QString>& journalTexts()
{
    // Built on the first call and kept afterwards, so only the first fill pays for building the
    // texts.
    static const std::vector<QString> texts = [] {
        std::vector<QString> t(static_cast<size_t>(Rows) * Columns);
        for (int r = 1; r <= Rows; ++r) {
            for (int c = 1; c <= Columns; ++c) {
                QString& s = t[static_cast<size_t>((r - 1) * Columns + (c - 1))];
                // Column 1 holds a date, column 2 a reference, column 3 an account number and the
                // last column a vendor name; middle cells get an amount only where r + c is a
                // multiple of 3, and the rest stay empty.
                if (c == 1)
                    s = QStringLiteral("%1/%2/08")
                            .arg(1 + r % 12, 2, 10, QChar(u'0'))
                            .arg(1 + r % 28, 2, 10, QChar(u'0'));
                else if (c == 2)
                    s = QStringLiteral("R%1").arg(r);
                else if (c == 3)
                    s = QString::number(1100 + (r * 7) % 900);
                else if (c == Columns)
                    s = QStringLiteral("Vendor %1").arg(r % 40);
                else if ((r + c) % 3 == 0)
                    s = QString::number((r * 37 + c * 11) % 100000) + QStringLiteral(".5");
            }
        }
        return t;
    }();
    return texts;
}

void fill(SpreadGrid& grid)
{
    const std::vector<QString>& texts = journalTexts();
    grid.setRedraw(false);
    grid.setMaxColumns(Columns);
    grid.clearRange(GridRange::all());
    grid.setMaxRows(Rows);
    // Blocks are given as column and row, then column and row: columns 4 to 26 take two-decimal
    // numbers with an upper bound of 999999999 units, and columns 1, 2 and 3 then get date and
    // text formats.
    grid.setCellFormat(
        GridRange::block(4, 1, Columns - 1, Rows), CellFormat::decimal(2, Money {}, Money::fromUnits(999999999)));
    grid.setCellFormat(GridRange::block(1, 1, 1, Rows), CellFormat::date());
    grid.setCellFormat(GridRange::block(2, 1, 2, Rows), CellFormat::text(12));
    grid.setCellFormat(GridRange::block(3, 1, 3, Rows), CellFormat::text(32));
    // Column 26, the one before the vendor names, is locked and greyed.
    grid.setLocked(GridRange::block(Columns - 1, 1, Columns - 1, Rows), true);
    grid.setForeColor(GridRange::block(Columns - 1, 1, Columns - 1, Rows), QColor(95, 95, 95));
    for (int r = 1; r <= Rows; ++r) {
        for (int c = 1; c <= Columns; ++c) {
            const QString& s = texts[static_cast<size_t>((r - 1) * Columns + (c - 1))];
            if (!s.isEmpty())
                grid.setCellText(c, r, s);
        }
        // Rows where r mod 4 is 0 or 1 are tinted: rows 1, 4, 5, 8, 9 and so on.
        if (r % 4 < 2)
            grid.setBackColor(GridRange::rows(r, r), QColor(128, 255, 255));
    }
    // Row 617 is highlighted and becomes the active cell before the single repaint.
    grid.setBackColor(GridRange::rows(Rows - 9, Rows - 9), QColor(255, 255, 128));
    grid.setRedraw(true);
    grid.setActiveCell(1, Rows - 9);
    grid.cellArea()->repaint();
}

struct Shown {
    Shown()
    {
        grid.resize(900, 320);
        for (int c = 1; c <= Columns; ++c)
            grid.setColumnWidth(c, c == 3 ? 25 : 8);
        grid.show();
        QCoreApplication::processEvents();
    }
    // Members are built in declaration order, so this line must stay above the grid.
    QApplication& app = application(); // before the grid
    SpreadGrid grid;
};

void BM_FillNewGrid(benchmark::State& state)
{
    application();
    for (auto _ : state) {
        state.PauseTiming();
        {
            SpreadGrid grid;
            grid.resize(900, 320);
            grid.show();
            QCoreApplication::processEvents();
            state.ResumeTiming();
            fill(grid);
            // The grid is destroyed and pending events are handled while the timer is paused, so
            // only fill is measured.
            state.PauseTiming();
        }
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillNewGrid)->Unit(benchmark::kMillisecond);

void BM_RebuildFilledGrid(benchmark::State& state)
{
    Shown shown;
    // The grid is filled once before timing, so each timed fill runs over contents already in the
    // grid.
    fill(shown.grid);
    for (auto _ : state)
        fill(shown.grid);
}
BENCHMARK(BM_RebuildFilledGrid)->Unit(benchmark::kMillisecond);

void BM_ScrollPageByPage(benchmark::State& state)
{
    Shown shown;
    fill(shown.grid);
    const int page = qMax(1, shown.grid.visibleRowCount());
    for (auto _ : state) {
        for (int top = 1; top <= Rows; top += page) {
            shown.grid.setTopRow(top);
            shown.grid.cellArea()->repaint();
        }
    }
    // Pages are rounded up: with 15 visible rows, 626 rows take 42 pages.
    state.counters["pages"] = static_cast<double>((Rows + page - 1) / page);
}
BENCHMARK(BM_ScrollPageByPage)->Unit(benchmark::kMillisecond);

} // namespace
