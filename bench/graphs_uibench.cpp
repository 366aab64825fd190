// Printing a graph window to a PDF file through the real printer path (the
// window's image with its header above the graph); aim: under 100 ms.
#include "bench/FullCompany.h"
#include "graphs/frmGRIt.h"
#include "platform/WindowPrinting.h"
#include "shell/MainForm.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace corvana;

namespace
{

QApplication& graphApplication()
{
    static int argc = 1;
    static char name[] = "graphs_uibench";
    static char* argv[] = { name, nullptr };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's own statics are already gone.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Answers a PDF printer at once, as a user who chose "print to file" would.
class PdfPrinting : public WindowPrinting
{
public:
    QString path;
    std::unique_ptr<QPrinter> choosePrinter(QWidget*) override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return printer;
    }
    bool printWindowImage(QWidget* window, QPrinter& printer) override { return renderWindowImage(window, printer); }
};

void BM_PrintGraphWindowToPdf(benchmark::State& st)
{
    graphApplication();
    auto state = bench::fullCompany();
    CompanyData& c = state->company;
    for (int i = 1; i <= 6; ++i) {
        InventoryItem& item = c.InventoryItems[i];
        item.QuantitySold = 3;
        item.SalesAmount = Money::fromCents(100000 * i);
        item.OpeningUnitCost = Money::fromCents(900);
    }
    state->run.ReportCode = MostProfitableGraph;
    MainForm form(*state);
    form.show();
    auto* graph = qobject_cast<frmGRIt*>(form.openWindow(windows::frmGRIt));
    QApplication::processEvents();
    if (!graph || !graph->graph()) {
        st.SkipWithError("no graph window");
        return;
    }
    QTemporaryDir dir;
    PdfPrinting printing;
    printing.path = dir.filePath(QStringLiteral("graph.pdf"));
    WindowPrinting* previous = installWindowPrinting(&printing);
    for (auto _ : st)
        graph->cmdPrint_Click();
    installWindowPrinting(previous);
}
BENCHMARK(BM_PrintGraphWindowToPdf)->Unit(benchmark::kMillisecond);

} // namespace
