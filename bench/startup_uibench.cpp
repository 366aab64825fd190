// Start-up of corvana as a whole process, to its main window's first paint:
// without a data file, with one on the command line, and with one whose long
// tail of lines becomes the problem's instruction text. The program is
// started offscreen with CORVANA_EXIT_WHEN_SHOWN, which ends it after the
// main window's first paint, so each iteration is one complete start.
#include "bench/FullCompany.h"
#include "data/AppState.h"
#include "data/Defaults.h"
#include "shell/DataFileCommands.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace
{

// corvana lies in the build's bin folder, beside this benchmark's folder.
QString binProgram(const QString& name)
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QFileInfo(self).absoluteDir().absoluteFilePath(QStringLiteral("../bin/") + name);
}

QString corvanaProgram()
{
    return binProgram(QStringLiteral("corvana"));
}

// A company with a chart, customers, vendors and a journal, saved as a data file.
QString sampleFile(const QTemporaryDir& folder)
{
    auto state = corvana::makeAppState();
    corvana::CompanyData& c = state->company;
    corvana::ClearAllData(c, state->run);
    c.UserName = QStringLiteral("Bench");
    c.CompanyName = QStringLiteral("Start-up Bench Company");
    c.Accounts.setCount(60);
    for (int i = 1; i <= c.AccountCount(); ++i) {
        c.Accounts[i].Number = QString::number(1000 + i * 10);
        c.Accounts[i].Title = QStringLiteral("Account %1").arg(i);
    }
    c.Customers.setCount(40);
    c.Vendors.setCount(40);
    for (int i = 1; i <= 40; ++i) {
        c.Customers[i].Name = QStringLiteral("Customer %1").arg(i, 3, 10, QLatin1Char('0'));
        c.Vendors[i].Name = QStringLiteral("Vendor %1").arg(i, 3, 10, QLatin1Char('0'));
    }
    c.JournalLines.setCount(400);
    for (int i = 1; i <= c.JournalLineCount(); ++i) {
        corvana::JournalLine& line = c.JournalLines[i];
        line.Journal = corvana::JournalGeneral;
        line.EntryNumber = static_cast<corvana::Integer>((i + 1) / 2);
        line.Date = QStringLiteral("20080315");
        line.Reference = QStringLiteral("M%1").arg((i + 1) / 2);
        line.AccountNumber = c.Accounts[1 + i % c.AccountCount()].Number.trimmed();
        line.Amount = corvana::Money::fromCents(i % 2 ? 12345 : -12345);
    }
    QString path = folder.filePath(QStringLiteral("bench.qz4"));
    corvana::SaveDataFile(c, state->run, path);
    return path;
}

// The same company with a tail of 3 million short lines after its end (about
// 9 MB), all of which become the problem's instruction text.
QString longTailFile(const QTemporaryDir& folder)
{
    const QString path = sampleFile(folder);
    QByteArray tail;
    tail.reserve(3000000 * 3);
    for (int i = 0; i < 3000000; ++i)
        tail.append(static_cast<char>('0' + i % 10)).append("\r\n");
    QFile file(path);
    if (file.open(QIODevice::Append))
        file.write(tail);
    return path;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QProcessEnvironment startEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("CORVANA_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    return env;
}

// Milliseconds from the start of the program to its end; negative when it failed.
double timedRun(const QString& program, const QProcessEnvironment& env, const QStringList& arguments = {})
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return -1;
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void runOnce(benchmark::State& state, const QStringList& arguments)
{
    const QProcessEnvironment env = startEnvironment();
    const QString program = corvanaProgram();
    if (!QFileInfo(program).isExecutable()) {
        state.SkipWithError("corvana has not been built beside the benchmarks");
        return;
    }
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("corvana did not start and end cleanly");
            return;
        }
    }
}

void StartupWithoutDataFile(benchmark::State& state)
{
    runOnce(state, {});
}

void StartupWithDataFile(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = sampleFile(folder);
    runOnce(state, { path });
}

// Aim: under a second (and a hundred megabytes) to the shown main window
// with the Problem Instructions up.
void StartupWithLongTailFile(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = longTailFile(folder);
    runOnce(state, { path });
}

// A company filled to every table's limit, saved as a data file.
QString fullFile(const QTemporaryDir& folder)
{
    auto state = corvana::bench::fullCompany();
    QString path = folder.filePath(QStringLiteral("full.qz4"));
    corvana::SaveDataFile(state->company, state->run, path);
    return path;
}

// Aim: corvana starts to its main window's first paint in at most 1.3 times
// the time of a bare Qt main window that links the same Qt libraries, shown
// and ended the same way: with no file ("file" 0) and with a full-capacity
// file on the command line (1); with the long-tail file (2) in at most 1.1
// times the full file's time. The two start by turns in one run, so that
// both see the same load of the machine; "bare_ms" and "corvana_ms" are the
// medians of their starts (a start slowed by another program on a shared
// machine moves a median little) and "ratio" is corvana's median over the
// bare window's.
void StartupAgainstBareWindow(benchmark::State& state)
{
    QTemporaryDir folder;
    QStringList arguments;
    if (state.range(0) == 1)
        arguments = { fullFile(folder) };
    else if (state.range(0) == 2)
        arguments = { longTailFile(folder) };
    const QProcessEnvironment env = startEnvironment();
    const QString bare = binProgram(QStringLiteral("bare_main_window"));
    const QString corvana = corvanaProgram();
    if (!QFileInfo(bare).isExecutable() || !QFileInfo(corvana).isExecutable()) {
        state.SkipWithError("corvana and bare_main_window have not been built beside the benchmarks");
        return;
    }
    std::vector<double> bareTimes;
    std::vector<double> corvanaTimes;
    for (auto _ : state) {
        const double bareTime = timedRun(bare, env);
        const double corvanaTime = timedRun(corvana, env, arguments);
        if (bareTime < 0 || corvanaTime < 0) {
            state.SkipWithError("a program did not start and end cleanly");
            return;
        }
        bareTimes.push_back(bareTime);
        corvanaTimes.push_back(corvanaTime);
    }
    const double bareMedian = median(bareTimes);
    const double corvanaMedian = median(corvanaTimes);
    state.counters["bare_ms"] = bareMedian;
    state.counters["corvana_ms"] = corvanaMedian;
    state.counters["ratio"] = bareMedian > 0 ? corvanaMedian / bareMedian : 0;
}

} // namespace

BENCHMARK(StartupAgainstBareWindow)
    ->ArgName("file")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(61);
BENCHMARK(StartupWithoutDataFile)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(StartupWithDataFile)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(StartupWithLongTailFile)->Unit(benchmark::kMillisecond)->Iterations(5);
