// Open and save of a company filled to every table's limit: the bytes alone
// (write, read) and through a file on disk (SaveDataFile, OpenDataFile); aim:
// open and save under 3 ms each. Saves and commits run on the disk and on a
// file system in memory, where the disk's wait drops out. And the opening of a file with a long tail,
// and the refusal of files with one absurdly long item or a foreign first line
// (aim: under 100 ms whatever the size). And the reader alone.
#include "bench/FullCompany.h"
#include "data/AppState.h"
#include "data/DataFile.h"
#include "data/DataFileCodec.h"
#include "data/Defaults.h"
#include "shell/DataFileCommands.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace corvana;
using corvana::bench::fullCompany;

namespace
{

QByteArray fullBytes(const AppState& state)
{
    return writeDataFileBytes(state.company, state.run, 0, *encodeUserName(state.company.UserName));
}

void BM_WriteFullCompany(benchmark::State& st)
{
    const auto state = fullCompany();
    for (auto _ : st)
        benchmark::DoNotOptimize(fullBytes(*state));
    st.counters["bytes"] = static_cast<double>(fullBytes(*state).size());
}
BENCHMARK(BM_WriteFullCompany)->Unit(benchmark::kMillisecond);

void BM_ReadFullCompany(benchmark::State& st)
{
    const QByteArray bytes = fullBytes(*fullCompany());
    auto target = makeAppState();
    for (auto _ : st) {
        const DataFileOpenResult result = readDataFile(bytes, QStringLiteral("full.qz4"), target->company, target->run);
        if (result != DataFileOpenResult::Opened)
            st.SkipWithError("the full company did not read back");
    }
}
BENCHMARK(BM_ReadFullCompany)->Unit(benchmark::kMillisecond);

// The reading part of opening a full company: the reader alone (no file, no
// windows), over the company in hand as an opening reads, the company read
// dropped again. Aim: at most 0.8 ms; "bytes_per_second" is the reader's speed.
void BM_ParseFullCompany(benchmark::State& st)
{
    const QByteArray bytes = fullBytes(*fullCompany());
    auto target = makeAppState();
    if (readDataFile(bytes, QStringLiteral("full.qz4"), target->company, target->run) != DataFileOpenResult::Opened) {
        st.SkipWithError("the full company did not read back");
        return;
    }
    ParseOptions options;
    options.fileName = QStringLiteral("full.qz4");
    options.today = QDate(2008, 3, 15);
    options.dateSeparator = target->run.DateSeparator;
    options.base = &target->company;
    for (auto _ : st) {
        const ParsedCompany parsed = parseCompanyFile(bytes, options);
        if (parsed.outcome != ParseOutcome::Opened)
            st.SkipWithError("the full company did not read back");
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * bytes.size());
}
BENCHMARK(BM_ParseFullCompany)->Unit(benchmark::kMillisecond);

// A folder for the saves: on the disk, or (with memoryFolder) on a file
// system in memory, where the commit's wait for the disk is nothing and what
// is left of a save is the program's own time.
std::unique_ptr<QTemporaryDir> scratchFolder(benchmark::State& st, bool memoryFolder)
{
    const QString memory = QStringLiteral("/dev/shm");
    if (memoryFolder && !QFileInfo(memory).isDir()) {
        st.SkipWithError("no file system in memory here");
        return nullptr;
    }
    auto dir = memoryFolder ? std::make_unique<QTemporaryDir>(memory + QStringLiteral("/corvana-bench-XXXXXX"))
                            : std::make_unique<QTemporaryDir>();
    if (!dir->isValid()) {
        st.SkipWithError("no folder for the saves");
        return nullptr;
    }
    return dir;
}

void BM_SaveFullCompanyToDisk(benchmark::State& st)
{
    const auto dir = scratchFolder(st, st.range(0) != 0);
    if (!dir)
        return;
    auto state = fullCompany();
    for (auto _ : st) {
        QString path = dir->filePath(QStringLiteral("full.qz4"));
        if (!SaveDataFile(state->company, state->run, path))
            st.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveFullCompanyToDisk)->ArgName("memory")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The part of a save that is the file system's: the full company's bytes
// written through a QSaveFile and committed (renamed into place). A save less
// this is what the program spends of its own; aim: under 1.7 ms.
void BM_CommitFullCompanyBytes(benchmark::State& st)
{
    const auto dir = scratchFolder(st, st.range(0) != 0);
    if (!dir)
        return;
    const QByteArray bytes = fullBytes(*fullCompany());
    const QString path = dir->filePath(QStringLiteral("full.qz4"));
    for (auto _ : st) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            st.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_CommitFullCompanyBytes)->ArgName("memory")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OpenFullCompanyFromDisk(benchmark::State& st)
{
    QTemporaryDir dir;
    auto state = fullCompany();
    QString path = dir.filePath(QStringLiteral("full.qz4"));
    SaveDataFile(state->company, state->run, path);
    auto target = makeAppState();
    for (auto _ : st) {
        QString opened = path;
        if (OpenDataFile(target->company, target->run, opened) != DataFileOpenResult::Opened)
            st.SkipWithError("open failed");
    }
}
BENCHMARK(BM_OpenFullCompanyFromDisk)->Unit(benchmark::kMillisecond);

// Opening a file with a tail of 3 million short lines (about 9 MB) after its
// end, which all become the problem's instruction text: the reader's part of
// the start-up that StartupWithLongTailFile measures whole.
void BM_OpenLongTailFromDisk(benchmark::State& st)
{
    QTemporaryDir dir;
    auto state = fullCompany();
    state->company.ProblemText.clear();
    QString path = dir.filePath(QStringLiteral("tail.qz4"));
    SaveDataFile(state->company, state->run, path);
    QByteArray tail;
    tail.reserve(3000000 * 3);
    for (int i = 0; i < 3000000; ++i)
        tail.append(static_cast<char>('0' + i % 10)).append("\r\n");
    QFile file(path);
    if (!file.open(QIODevice::Append) || file.write(tail) != tail.size()) {
        st.SkipWithError("the tail could not be written");
        return;
    }
    file.close();
    auto target = makeAppState();
    for (auto _ : st) {
        QString opened = path;
        if (OpenDataFile(target->company, target->run, opened) != DataFileOpenResult::Opened
            || target->company.ProblemText.isEmpty())
            st.SkipWithError("open failed");
    }
    // The text is read when it is asked for: the whole of it.
    if (target->company.ProblemText.text().size() != tail.size())
        st.SkipWithError("the problem text was not read whole");
}
BENCHMARK(BM_OpenLongTailFromDisk)->Unit(benchmark::kMillisecond);

// Opening a file of one 50 MB line (a run date that never ends): refused at
// its second item, which is too long for its field, from the file's first
// piece. Aim: under 100 ms; with a foreign first line ("foreign": a picture),
// the same.
void BM_RefuseFiftyMegabyteLineFromDisk(benchmark::State& st)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("line.qz4"));
    QFile file(path);
    const QByteArray start = st.range(0) ? QByteArray("\x89PNG\r\n\x1a\n") : QByteArray("\"8.0\",\"");
    const QByteArray line = start + QByteArray(50 << 20, '7');
    if (!file.open(QIODevice::WriteOnly) || file.write(line) != line.size()) {
        st.SkipWithError("the file could not be written");
        return;
    }
    file.close();
    auto target = makeAppState();
    for (auto _ : st) {
        QString opened = path;
        const DataFileOpenResult result = OpenDataFile(target->company, target->run, opened);
        if (result != DataFileOpenResult::Damaged && result != DataFileOpenResult::Incompatible)
            st.SkipWithError("the file was not refused");
    }
}
BENCHMARK(BM_RefuseFiftyMegabyteLineFromDisk)->ArgName("foreign")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The full company with a 20 MB run of digits as its first class range: refused
// where that item is read, not kept to be written out again.
void BM_RefuseLongClassRange(benchmark::State& st)
{
    const auto state = fullCompany();
    state->company.Setup.ClassRanges[1][1] = QStringLiteral("1") + QString(20 << 20, u'0');
    const QByteArray bytes = fullBytes(*state);
    auto target = makeAppState();
    for (auto _ : st) {
        if (readDataFile(bytes, QStringLiteral("range.qz4"), target->company, target->run)
            != DataFileOpenResult::Damaged)
            st.SkipWithError("the file was not refused");
    }
}
BENCHMARK(BM_RefuseLongClassRange)->Unit(benchmark::kMillisecond);

} // namespace
