// The data files of the random-input run (scripts/random-input.sh):
//   random_input_files full <path>      writes a company with every table full
//   random_input_files check <path>...  reads each file as Open does and prints
//                                       how it went and how many records it holds;
//                                       exits 1 when one does not open
#include "bench/FullCompany.h"
#include "data/DataFile.h"
#include "data/DataFileCodec.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

using namespace corvana;

namespace
{

// Backs the random-input run's two data-file modes: main picks a mode from its arguments,
// writeFull stores the fully populated bench company as one data file, and check parses each named
// file the way opening does and prints one line per file. Exit status is 0 on success, 1 when the
// write fails or any checked file cannot be read or does not open, and 2 for any other argument
// shape. The two modes share no state.
int writeFull(const QString& path)
{
    const auto state = bench::fullCompany();
    CompanyData& c = state->company;
    // The run date is fixed before the bytes are built, so every file this writes carries the same
    // date.
    c.RunDate = QStringLiteral("03/31/08");
    const auto storedName = encodeUserName(c.UserName);
    // storedName is dereferenced, so encodeUserName must give a non-null result here.
    const QByteArray bytes = writeDataFileBytes(c, state->run, 0, *storedName);
    QFile out(path);
    // A short write or a failed flush counts as failure just like an open error, so a truncated
    // file never returns 0.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        std::fprintf(stderr, "random_input_files: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

const char* outcomeName(ParseOutcome outcome)
{
    switch (outcome) {
    case ParseOutcome::Opened:
        return "opens";
    case ParseOutcome::NeedsUserName:
        return "opens (asks for a user name)";
    case ParseOutcome::Incompatible:
        return "INCOMPATIBLE";
    case ParseOutcome::Damaged:
        return "DAMAGED";
    }
    // Reached only for a value outside the four listed outcomes.
    return "?";
}

int check(int count, char** paths)
{
    // status stays at 1 once any file fails, but the loop still reports every remaining file.
    int status = 0;
    for (int i = 0; i < count; ++i) {
        const QString path = QString::fromLocal8Bit(paths[i]);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::printf("%s: cannot be read\n", paths[i]);
            status = 1;
            continue;
        }
        ParseOptions options;
        options.fileName = QFileInfo(path).fileName();
        const ParsedCompany parsed = parseCompanyFile(file.readAll(), options);
        // NeedsUserName counts as opening, so such a file prints its record counts and leaves
        // status unchanged.
        const bool opens = parsed.outcome == ParseOutcome::Opened || parsed.outcome == ParseOutcome::NeedsUserName;
        if (opens) {
            const CompanyData& c = *parsed.company;
            std::printf("%s: %s: %d accounts, %d journal lines, %d payroll transactions, %d sales invoices\n", paths[i],
                outcomeName(parsed.outcome), c.AccountCount(), c.JournalLineCount(), c.PayrollTransactionCount(),
                c.SalesInvoiceCount());
        } else {
            // damageOffset is widened to long long so that it matches the %lld conversion.
            std::printf("%s: %s: %s at %lld\n", paths[i], outcomeName(parsed.outcome), qPrintable(parsed.damage),
                static_cast<long long>(parsed.damageOffset));
            status = 1;
        }
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "full") == 0)
        return writeFull(QString::fromLocal8Bit(argv[2]));
    // full takes exactly one path, check one or more; argv + 2 hands check the paths alone.
    if (argc >= 3 && std::strcmp(argv[1], "check") == 0)
        return check(argc - 2, argv + 2);
    // Any other argument shape ends with 2, apart from the 1 of a failed run.
    std::fprintf(stderr, "usage: random_input_files full <path> | check <path>...\n");
    return 2;
}
