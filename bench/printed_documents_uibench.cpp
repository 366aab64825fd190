// Printing the business documents to PDF through the real QPrinter, each
// window filled to its limit: the document form with ten lines, a W-2, and a
// statement of account with a line for every day of the month (four pages).
// Aim: under 100 ms each.
#include "core/Names.h"
#include "data/AppState.h"
#include "graphs/frmInvPrt.h"
#include "graphs/frmState.h"
#include "graphs/frmW2.h"
#include "platform/WindowPrinting.h"
#include "shell/MainForm.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace corvana;

namespace
{

// Makes the single QApplication the windows need, offscreen unless QT_QPA_PLATFORM is already set;
// later calls return the same object.
QApplication& application()
{
    static int argc = 1;
    static char name[] = "printed_documents_uibench";
    static char* argv[] = { name, nullptr };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's own statics are already gone.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The print dialog answered at once with a PDF printer; the drawing is Qt's.
class PdfWindowPrinting : public QtWindowPrinting
{
public:
    // Installs itself as the window printing on construction and keeps the object it replaced. The
    // destructor puts that object back, so the hook lasts exactly as long as this object's scope.
    // Copying is deleted so that only one object ever restores the previous hook.
    explicit PdfWindowPrinting(QString path)
        : m_path(std::move(path))
        , m_previous(installWindowPrinting(this))
    {
    }
    ~PdfWindowPrinting() override { installWindowPrinting(m_previous); }
    PdfWindowPrinting(const PdfWindowPrinting&) = delete;
    PdfWindowPrinting& operator=(const PdfWindowPrinting&) = delete;

    // Takes the place of the print dialog: it returns a high-resolution printer that writes a PDF
    // to m_path. The parent widget is ignored, and every print overwrites the same file.
    std::unique_ptr<QPrinter> choosePrinter(QWidget*) override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(m_path);
        return printer;
    }

private:
    QString m_path;
    WindowPrinting* m_previous;
};

// One employee, 001, gets three payroll transactions (01/28/08, 02/28/08 and 03/28/08) for the
// W-2. One customer gets a journal line for each of the 31 days of March 2008 for the statement.
std::unique_ptr<AppState> benchCompany()
{
    auto state = makeAppState();
    CompanyData& c = state->company;
    c.CompanyName = QStringLiteral("Bench & Sons Trading Company");
    c.UserName = QStringLiteral("Bench");
    c.ProblemName = QStringLiteral("Bench problem");
    c.RunDate = QStringLiteral("03/31/08");
    c.Setup.RequiredAccounts[2] = QStringLiteral("1200");
    c.Setup.PayrollRates[2] = 102000;
    c.Setup.PayrollRates[4] = 200000;
    Employee& e = *c.Employees.append();
    e.Number = QStringLiteral("001");
    e.Name = QStringLiteral("Employee One");
    for (int month = 1; month <= 3; ++month) {
        PayrollTransaction& t = *c.PayrollTransactions.append();
        t.EmployeeNumber = QStringLiteral("001");
        t.Date = QStringLiteral("%1/28/08").arg(month, 2, 10, QLatin1Char('0'));
        t.GrossPay = Money::fromCents(450000);
        t.FederalTax = Money::fromCents(45000);
        t.SocialSecurityTax = Money::fromCents(27900);
        t.MedicareTax = Money::fromCents(6525);
    }
    Customer& customer = *c.Customers.append();
    customer.Name = QStringLiteral("Customer One");
    for (int day = 1; day <= 31; ++day) {
        JournalLine& l = *c.JournalLines.append();
        // Days divisible by 3 (3, 6, ..., 30, ten days) go to journal 7 as -50.00; the other 21 go
        // to journal 6 as 123.45. The customer's balance ends at 21 × 123.45 − 10 × 50.00 =
        // 2092.45.
        l.Journal = day % 3 == 0 ? 7 : 6;
        l.Date = QStringLiteral("200803%1").arg(day, 2, 10, QLatin1Char('0'));
        l.Reference = QStringLiteral("R%1").arg(day);
        l.Name = QStringLiteral("Customer One");
        l.AccountNumber = QStringLiteral("1200");
        l.Amount = Money::fromCents(day % 3 == 0 ? -5000 : 12345);
        // Keeps the customer's balance equal to the sum of its lines.
        customer.Balance += l.Amount;
    }
    return state;
}

// The form is filled once before timing; each pass then times only cmdPrint_Click, which prints
// through the PdfWindowPrinting installed above.
void BM_PrintDocumentForm(benchmark::State& state)
{
    application();
    // Locals are destroyed in reverse order: first the form, then the company, then the printing
    // hook (which restores the previous one), and last the folder holding the PDF.
    QTemporaryDir dir;
    PdfWindowPrinting printing(dir.filePath(QStringLiteral("document.pdf")));
    auto app = benchCompany();
    MainForm form(*app);
    auto* document = qobject_cast<frmInvPrt*>(form.openWindow(windows::frmInvPrt));
    if (!document) {
        state.SkipWithError("the document form did not open");
        return;
    }
    DocumentPreviewInput in;
    in.companyName = app->company.CompanyName;
    in.party = QStringLiteral("Customer One");
    for (int i = 0; i < DocumentFormRows; ++i)
        in.rows[size_t(i)] = { QString::number(i + 1), QStringLiteral("Item %1").arg(i + 1), QStringLiteral("9.95") };
    document->fill(DocumentPreview(in));
    // Handles pending events before the timed loop, so that the first print does not also pay for
    // them.
    QApplication::processEvents();
    for (auto _ : state)
        document->cmdPrint_Click();
}
BENCHMARK(BM_PrintDocumentForm)->Unit(benchmark::kMillisecond);

// Loads the window by name through the registry rather than opening it as a command, and shows it.
// Each pass then times only cmdPrint_Click. Window must be the class the name loads; otherwise
// qobject_cast gives null and the benchmark is skipped.
template <typename Window> void printModalWindow(benchmark::State& state, const QString& name, const char* file)
{
    application();
    QTemporaryDir dir;
    PdfWindowPrinting printing(dir.filePath(QString::fromLatin1(file)));
    auto app = benchCompany();
    MainForm form(*app);
    auto* window = qobject_cast<Window*>(form.registry().load(name));
    if (!window) {
        state.SkipWithError("the window did not load");
        return;
    }
    window->show();
    QApplication::processEvents();
    for (auto _ : state)
        window->cmdPrint_Click();
    window->hide();
}

void BM_PrintW2(benchmark::State& state)
{
    printModalWindow<frmW2>(state, windows::frmW2, "w2.pdf");
}
BENCHMARK(BM_PrintW2)->Unit(benchmark::kMillisecond);

void BM_PrintStatementOfAFullMonth(benchmark::State& state)
{
    printModalWindow<frmState>(state, windows::frmState, "statement.pdf");
}
BENCHMARK(BM_PrintStatementOfAFullMonth)->Unit(benchmark::kMillisecond);

} // namespace
