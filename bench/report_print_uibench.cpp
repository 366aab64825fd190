// Printing a full journal (616 lines, every journal) to a PDF file, and
// making the two clipboard forms of it. Aim: the PDF under 100 ms.
#include "data/AppState.h"
#include "reports/JournalReports.h"
#include "reports/PrintComposer.h"
#include "reports/PrintReport.h"
#include "reports/ReportCopy.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace corvana;

namespace
{

// Makes the single QApplication that QPrinter's painting needs, offscreen unless QT_QPA_PLATFORM
// is already set; later calls return the same object.
QApplication& application()
{
    static int argc = 1;
    static char name[] = "report_print_uibench";
    static char* argv[] = { name, nullptr };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's own statics are already gone.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A company whose journal is full: 308 two-line entries over the five journals.
std::unique_ptr<AppState> fullJournal()
{
    // Builds 40 accounts numbered 1010 to 1400 and MaxJournalLines / 2 entries, each made of a
    // debit and an equal credit.
    auto app = makeAppState();
    CompanyData& c = app->company;
    c.CompanyName = QStringLiteral("Full Books Inc.");
    c.UserName = QStringLiteral("Bench");
    c.RunDate = QStringLiteral("12/31/24");
    for (int i = 1; i <= 40; ++i) {
        Account& a = *c.Accounts.append();
        a.Number = QString::number(1000 + i * 10);
        a.Title = QStringLiteral("Account %1").arg(i);
    }
    for (int e = 1; e <= MaxJournalLines / 2; ++e) {
        // Spreads the entries evenly over the twelve months. With 308 entries, e = 1 gives 0 × 12
        // / 308 + 1 = month 1 and e = 308 gives 3684 / 308 = 11, plus 1, which is month 12. The
        // day is e % 28 + 1.
        const int month = (e - 1) * 12 / (MaxJournalLines / 2) + 1;
        const QString date
            = QStringLiteral("2024%1%2").arg(month, 2, 10, QChar(u'0')).arg(e % 28 + 1, 2, 10, QChar(u'0'));
        const Money amount = Money::fromCents(1000 + e * 37);
        for (int side = 0; side < 2; ++side) {
            JournalLine& l = *c.JournalLines.append();
            // When e % 5 is zero the entry goes to JournalGeneral; otherwise it goes to
            // JournalGeneral plus 2 to 5. So e = 1 gives JournalGeneral + 2, e = 4 gives + 5 and e
            // = 5 gives the general journal.
            l.Journal = static_cast<Integer>(JournalGeneral + (e % 5 ? e % 5 + 1 : 0));
            l.EntryNumber = static_cast<Integer>(e);
            l.Date = date;
            l.Reference = QStringLiteral("R%1").arg(e);
            // The debit side uses 3e and the credit side 4e, modulo 40, plus 1. For example, e = 1
            // debits account 4 (1040) and credits account 5 (1050).
            l.AccountNumber = c.Accounts[(e * (side + 3)) % 40 + 1].Number.str();
            // The amount is 10.00 plus 0.37 per entry number, positive on the debit and negative
            // on the credit, so each entry nets to zero.
            l.Amount = side == 0 ? amount : -amount;
        }
    }
    return app;
}

// Builds the report once, for all three benchmarks, so that only printing, composing or copying is
// timed. app is declared before report, so it already exists when report is made from it.
struct BuiltJournal {
    std::unique_ptr<AppState> app = fullJournal();
    ReportContext report { app->company, app->run };
    BuiltJournal()
    {
        app->run.ReportCode = 38;
        BuildJournalReport(report);
    }
};

// Each pass makes a fresh PDF printer writing to the same file. printReportTable returns the page
// count, and the last one is reported as a counter.
void BM_PrintFullJournalToPdf(benchmark::State& state)
{
    application();
    BuiltJournal journal;
    QTemporaryDir dir;
    PrintFont font;
    font.name = QStringLiteral("DejaVu Sans");
    font.size = 10;
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("journal.pdf")));
        pages = printReportTable(
            journal.report, font, { QDate(2024, 12, 31), QStringLiteral("Bench"), QStringLiteral("P1") }, printer);
        benchmark::DoNotOptimize(pages);
    }
    state.counters["rows"] = journal.report.rowCount();
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintFullJournalToPdf)->Unit(benchmark::kMillisecond);

void BM_ComposeFullJournal(benchmark::State& state)
{
    BuiltJournal journal;
    PrintFont font;
    font.name = QStringLiteral("DejaVu Sans");
    font.size = 10;
    for (auto _ : state) {
        const PrintDocument doc
            = composePrintDocument(journal.report, font, [](const QString& text) { return 100.0 * text.size(); });
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_ComposeFullJournal)->Unit(benchmark::kMillisecond);

void BM_CopyFullJournal(benchmark::State& state)
{
    BuiltJournal journal;
    for (auto _ : state) {
        // Both clipboard forms are made on every pass, so the time covers the two together.
        const ReportCopy table = CopyReportAsTable(journal.report, QStringLiteral("Bench"));
        const ReportCopy text = CopyReportAsText(journal.report);
        benchmark::DoNotOptimize(table);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_CopyFullJournal)->Unit(benchmark::kMillisecond);

} // namespace
