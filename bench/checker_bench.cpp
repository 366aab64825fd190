// The checker grading a class: 1,000 students' files read from disk and
// compared with one key, on two threads. Files of a chapter problem's size
// (each with a few differences), and a second case with every table at its
// limit. Then single files with a long problem text: one with three million
// lines, and a folder of eight 60 MB files graded by eight threads (run that
// one alone under /usr/bin/time -v for its peak memory).
#include "FullCompany.h"
#include "checker/CheckEngine.h"
#include "checker/StudentFileSearch.h"
#include "data/DataFile.h"
#include "data/DataFileCodec.h"
#include "data/RunState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace corvana;
using namespace corvana::dorvel;

namespace
{

// Sizes holds the row count per table. "parties" counts vendors and customers alike.
struct Sizes {
    int accounts, parties, journal, items, documents, employees, payroll, assets;
};

// A chapter-sized problem: 60 accounts, 15 vendors and 15 customers, 200 journal lines, 30 items,
// 10 of each document kind, 8 employees, 40 payroll checks and 6 assets.
constexpr Sizes ChapterProblem { 60, 15, 200, 30, 10, 8, 40, 6 };
constexpr Sizes EveryLimit { MaxAccounts, MaxVendors, MaxJournalLines, MaxInventoryItems, MaxDocuments, MaxEmployees,
    MaxPayrollTransactions, MaxFixedAssets };

// Builds a company by appending rows. accounts, parties, items, employees and payroll serve as
// divisors, here or in ClassFolder, so they must be above zero for any Sizes passed in.
CompanyData company(const Sizes& n)
{
    CompanyData c;
    c.UserName = QStringLiteral("Teacher");
    c.RunDate = QStringLiteral("03/31/08");
    c.Setup.FeatureBudgets = 1;
    for (int i = 1; i <= n.accounts; ++i) {
        Account& a = *c.Accounts.append();
        a.Number = QString::number(1000 + i * 10);
        a.Title = QStringLiteral("Account %1").arg(i);
        a.Balance = Money::fromCents(i * 12345);
    }
    for (int i = 1; i <= n.parties; ++i) {
        Vendor& v = *c.Vendors.append();
        v.Name = QStringLiteral("Vendor %1").arg(i, 3, 10, QChar(u'0'));
        v.Balance = Money::fromCents(-i * 1000);
        Customer& k = *c.Customers.append();
        k.Name = QStringLiteral("Customer %1").arg(i, 3, 10, QChar(u'0'));
        k.Balance = Money::fromCents(i * 1500);
    }
    for (int i = 1; i <= n.journal; ++i) {
        JournalLine& l = *c.JournalLines.append();
        l.Journal = 1;
        l.EntryNumber = static_cast<Integer>((i + 1) / 2);
        l.Date = QStringLiteral("20080315");
        // i % n.accounts + 1 stays within 1..accounts. For example, i = 60 with 60 accounts gives
        // account 1.
        l.AccountNumber = c.Accounts[i % n.accounts + 1].Number;
        l.Amount = Money::fromCents(i % 2 ? 1000 : -1000);
    }
    for (int i = 1; i <= n.items; ++i) {
        InventoryItem& it = *c.InventoryItems.append();
        it.StockNumber = QString::number(10000 + i);
        it.Description = QStringLiteral("Item %1").arg(i);
        it.Unit = QStringLiteral("ea");
        it.OnHand = static_cast<Integer>(i);
        it.RetailPrice = Money::fromCents(999);
    }
    for (int i = 1; i <= n.documents; ++i) {
        // Each pass appends one document to each of the three tables, and each document gets three
        // lines with quantities 1, 2 and 3.
        for (DocumentTable* table : { &c.SalesInvoices, &c.PurchaseOrders, &c.PurchaseInvoices }) {
            Document& d = *table->append();
            d.Number = QString::number(100 + i);
            d.Date = QStringLiteral("03/10/08");
            d.Customer = QStringLiteral("Customer 001");
            d.Vendor = QStringLiteral("Vendor 001");
            for (int k = 1; k <= 3; ++k) {
                DocumentLine& line = *d.Lines.append();
                line.AccountNumber = QStringLiteral("4100");
                line.Item = QStringLiteral("10001");
                line.Quantity = static_cast<Integer>(k);
                line.Price = Money::fromCents(250);
            }
        }
    }
    for (int i = 1; i <= n.employees; ++i) {
        Employee& e = *c.Employees.append();
        e.Number = QString::number(i);
        e.Name = QStringLiteral("Employee %1").arg(i);
        e.Salary = Money::fromUnits(2000);
    }
    for (int i = 1; i <= n.payroll; ++i) {
        PayrollTransaction& t = *c.PayrollTransactions.append();
        t.EmployeeNumber = QString::number(i % n.employees + 1);
        t.CheckNumber = QString::number(1000 + i);
        t.Date = QStringLiteral("03/31/08");
        t.GrossPay = Money::fromUnits(2000);
    }
    for (int i = 1; i <= n.assets; ++i) {
        FixedAsset& a = *c.FixedAssets.append();
        a.Number = QString::number(i);
        a.Name = QStringLiteral("Asset %1").arg(i);
        a.OriginalCost = Money::fromUnits(5000);
    }
    c.BankRec.BankRecAmounts[1] = QStringLiteral("100");
    c.BankRec.BankRecAmounts[15] = QStringLiteral("4200");
    return c;
}

// Writes with a fresh RunState. If encodeUserName gives no value, the raw user name is used
// instead.
QByteArray bytesOf(const CompanyData& c)
{
    RunState run;
    return writeDataFileBytes(c, run, 30, encodeUserName(c.UserName).value_or(c.UserName));
}

// The key and 1,000 students' files, each with a few differences, in a temporary folder.
struct ClassFolder {
    QTemporaryDir dir;
    AnswerKey key;
    CheckRequest request;

    // The key is written first, closed so that its bytes are on disk, and then loaded with the
    // date 2008-03-31. Each of the MaxStudentFiles students is a fresh copy of the base with four
    // changes at rows chosen by s. For example, s = 61 with 60 accounts sets account 2's balance
    // to 61 cents. The files are named s0001.qz4 and so on, and each QFile is closed when its loop
    // pass ends.
    explicit ClassFolder(const Sizes& sizes)
    {
        const CompanyData base = company(sizes);
        QFile keyFile(dir.path() + QStringLiteral("/key.ky4"));
        keyFile.open(QIODevice::WriteOnly);
        keyFile.write(bytesOf(base));
        keyFile.close();
        key = LoadAnswerKey(keyFile.fileName(), QString(), QDate(2008, 3, 31));
        for (int s = 1; s <= MaxStudentFiles; ++s) {
            CompanyData student = base;
            student.UserName = QStringLiteral("Student %1").arg(s);
            student.Accounts[s % sizes.accounts + 1].Balance = Money::fromCents(s);
            student.Vendors[s % sizes.parties + 1].Name = QStringLiteral("Vendor X");
            student.InventoryItems[s % sizes.items + 1].OnHand = 0;
            student.PayrollTransactions[s % sizes.payroll + 1].GrossPay = Money::fromUnits(1999);
            const QString path = dir.path() + QStringLiteral("/s%1.qz4").arg(s, 4, 10, QChar(u'0'));
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(bytesOf(student));
            request.files.append(CheckFile { path, true });
        }
        // The files are graded as a group on two threads.
        request.singleFileMode = false;
        request.today = QDate(2008, 3, 31);
        request.threads = 2;
    }
};

// The folder is built before the timing loop, so only RunCheck is measured. detail sets
// detailWanted for every pass.
void gradeClass(benchmark::State& state, const Sizes& sizes, bool detail)
{
    ClassFolder folder(sizes);
    folder.request.detailWanted = detail;
    for (auto _ : state) {
        CheckRun run = RunCheck(folder.key, folder.request);
        benchmark::DoNotOptimize(run);
    }
}

void BM_GradeChapterClassDetail(benchmark::State& state)
{
    gradeClass(state, ChapterProblem, true);
}
void BM_GradeChapterClassSummary(benchmark::State& state)
{
    gradeClass(state, ChapterProblem, false);
}
void BM_GradeFullTablesClass(benchmark::State& state)
{
    gradeClass(state, EveryLimit, true);
}

// Every table of every file at its limit, as bench::fullCompany fills them,
// each student with a few differences.
struct FullClassFolder {
    QTemporaryDir dir;
    AnswerKey key;
    CheckRequest request;

    // Unlike ClassFolder, one student copy is kept across the loop, so changes pile up. Student 2
    // carries both student 1's change to account 2 and its own change to account 3.
    FullClassFolder()
    {
        const CompanyData base = bench::fullCompany()->company;
        QFile keyFile(dir.path() + QStringLiteral("/key.ky4"));
        keyFile.open(QIODevice::WriteOnly);
        keyFile.write(bytesOf(base));
        keyFile.close();
        key = LoadAnswerKey(keyFile.fileName(), QString(), QDate(2008, 3, 31));
        CompanyData student = base;
        for (int s = 1; s <= MaxStudentFiles; ++s) {
            student.UserName = QStringLiteral("Student %1").arg(s);
            student.Accounts[s % MaxAccounts + 1].Balance = Money::fromCents(s);
            student.InventoryItems[s % MaxInventoryItems + 1].OnHand = static_cast<Integer>(s);
            student.PayrollTransactions[s % MaxPayrollTransactions + 1].GrossPay = Money::fromUnits(s);
            const QString path = dir.path() + QStringLiteral("/s%1.qz4").arg(s, 4, 10, QChar(u'0'));
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(bytesOf(student));
            request.files.append(CheckFile { path, true });
        }
        request.singleFileMode = false;
        request.today = QDate(2008, 3, 31);
        request.threads = 2;
    }
};

void BM_GradeFullCapacityClass(benchmark::State& state)
{
    FullClassFolder folder;
    // Arg(1) asks for detail and Arg(0) for the summary.
    folder.request.detailWanted = state.range(0) != 0;
    // The last run is kept so that its counters can be read after the loop. Those counters come
    // from the first file's result, so at least one result must come back.
    CheckRun last;
    for (auto _ : state) {
        CheckRun run = RunCheck(folder.key, folder.request);
        benchmark::DoNotOptimize(run);
        last = std::move(run);
    }
    state.counters["items"] = last.results.front().itemsChecked;
    state.counters["errors"] = last.results.front().errorsFound;
    state.counters["extra"] = last.results.front().extraItems;
    // bytes_per_file is the size of the first student's file.
    state.counters["bytes_per_file"] = static_cast<double>(QFileInfo(folder.request.files.first().path).size());
}

// A full company's file followed by a problem text of the given number of
// lines, or of lines up to the given size; written a piece at a time.
QString writeLongFile(const QString& path, const CompanyData& c, qint64 lines, qint64 size = 0)
{
    // The company's bytes are written first. f.size() is taken after that write, so a size target
    // counts them.
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytesOf(c));
    const QByteArray line = "Problem line\r\n";
    if (size > 0)
        lines = (size - f.size()) / line.size();
    const QByteArray piece = line.repeated(10000);
    // The tail is written in 10,000-line pieces, with a shorter last piece. For example, 25,000
    // lines are written as 10,000, 10,000 and 5,000; 3,000,000 lines make 300 full pieces, or
    // 42,000,000 bytes.
    for (qint64 written = 0; written < lines; written += 10000)
        f.write(written + 10000 <= lines ? piece : line.repeated(static_cast<int>(lines - written)));
    return path;
}

// The key has no tail. The student's file is the same company followed by 3,000,000 problem lines,
// graded without setting singleFileMode or threads.
void BM_GradeThreeMillionLineTail(benchmark::State& state)
{
    QTemporaryDir dir;
    const CompanyData c = bench::fullCompany()->company;
    const AnswerKey key
        = LoadAnswerKey(writeLongFile(dir.path() + QStringLiteral("/key.ky4"), c, 0), QString(), QDate(2008, 3, 31));
    CheckRequest request;
    request.files.append(CheckFile { writeLongFile(dir.path() + QStringLiteral("/tail.qz4"), c, 3000000), true });
    request.today = QDate(2008, 3, 31);
    for (auto _ : state) {
        CheckRun run = RunCheck(key, request);
        // The run fails if anything other than one read result comes back.
        if (run.results.size() != 1 || !run.results.front().read)
            state.SkipWithError("the file was not graded");
        benchmark::DoNotOptimize(run);
    }
    state.counters["file_mb"] = static_cast<double>(QFileInfo(request.files.first().path).size()) / (1024 * 1024);
}

// Eight files of at most 60 MB each are graded as a group, one thread per file. Any message, or a
// result count other than eight, fails the run.
void BM_GradeSixtyMegabyteFolder(benchmark::State& state)
{
    QTemporaryDir dir;
    const CompanyData c = bench::fullCompany()->company;
    const AnswerKey key
        = LoadAnswerKey(writeLongFile(dir.path() + QStringLiteral("/key.ky4"), c, 0), QString(), QDate(2008, 3, 31));
    CheckRequest request;
    for (int i = 1; i <= 8; ++i)
        request.files.append(CheckFile {
            writeLongFile(dir.path() + QStringLiteral("/big%1.qz4").arg(i), c, 0, 60 * 1024 * 1024), true });
    request.singleFileMode = false;
    request.today = QDate(2008, 3, 31);
    request.threads = 8;
    for (auto _ : state) {
        CheckRun run = RunCheck(key, request);
        if (run.results.size() != 8 || !run.messages.isEmpty())
            state.SkipWithError("a file was not graded");
        benchmark::DoNotOptimize(run);
    }
}

// The group search over a class's folder tree: 1,000 students' files in 20 folders.
void BM_SearchClassFolders(benchmark::State& state)
{
    QTemporaryDir dir;
    CompanyData c = company(ChapterProblem);
    // Student s goes into folder section(s % 20), giving 50 files in each of the 20 folders. Each
    // name starts with "ch7", the name handed to the search below.
    for (int s = 0; s < MaxStudentFiles; ++s) {
        c.UserName = QStringLiteral("Student %1").arg(s);
        const QString folder = dir.path() + QStringLiteral("/section%1").arg(s % 20);
        QDir().mkpath(folder);
        QFile f(folder + QStringLiteral("/ch7-s%1.qz4").arg(s));
        f.open(QIODevice::WriteOnly);
        f.write(bytesOf(c));
    }
    for (auto _ : state) {
        StudentSearchResult found = searchStudentFiles(dir.path(), QStringLiteral("ch7"), true);
        benchmark::DoNotOptimize(found);
    }
}

} // namespace

BENCHMARK(BM_SearchClassFolders)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GradeChapterClassDetail)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GradeChapterClassSummary)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GradeFullTablesClass)->Unit(benchmark::kMillisecond)->Iterations(1);
// CPU here is every thread's: on a shared machine, half of it is what the
// two cores would take for the run when nothing else runs.
BENCHMARK(BM_GradeFullCapacityClass)
    ->Unit(benchmark::kMillisecond)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
// With no Iterations given, the library picks how many passes to run.
BENCHMARK(BM_GradeThreeMillionLineTail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GradeSixtyMegabyteFolder)->Unit(benchmark::kMillisecond)->Iterations(3);
