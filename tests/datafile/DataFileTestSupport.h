// Helpers of the data-file tests: a recording data-file host, a temporary folder,
// the fixtures and a company with every table filled to a few records.
#pragma once

#include "data/AppState.h"
#include "shell/DataFileCommands.h"
#include "tests/support/TextPrinting.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <ostream>

namespace corvana::testing
{

// A host that records its steps by name and answers the name prompt from a script.
struct RecordedHost : DataFileHost {
    QStringList calls;
    std::optional<QString> nameAnswer; // nothing: the prompt is cancelled
    int prompts = 0;

    void setBusy(bool on) override;
    void closeFileHint() override { calls.append(QStringLiteral("closeFileHint")); }
    void closeProblemInstructions() override { calls.append(QStringLiteral("closeProblemInstructions")); }
    void closeExplorer() override { calls.append(QStringLiteral("closeExplorer")); }
    void closeAccountMaintenance() override { calls.append(QStringLiteral("closeAccountMaintenance")); }
    bool promptUserName(RunState& run, QString& name) override;
    void enableSaveAs() override { calls.append(QStringLiteral("enableSaveAs")); }
    void applyPayrollOnly(bool payrollOnly) override;
    void updateMenus() override { calls.append(QStringLiteral("updateMenus")); }
    void setMainCaption() override { calls.append(QStringLiteral("setMainCaption")); }
    void showProblemInstructions() override { calls.append(QStringLiteral("showProblemInstructions")); }
    void showBrowserHint() override { calls.append(QStringLiteral("showBrowserHint")); }
};

QString fixturePath(const QString& name);
QByteArray fixtureBytes(const QString& name);

// Writes bytes to a file of the given name in dir; answers its path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// A company with every table filled to a few records, in the form a reading
// gives back (sorted parties, transactions of 1990, decoded name, ...).
std::unique_ptr<AppState> filledCompany();

// Reads bytes into a fresh state the way OpenDataFile does, without a file.
struct ReadBack {
    std::unique_ptr<AppState> state = makeAppState();
    DataFileOpenResult result = DataFileOpenResult::Damaged;
    DataFileReadInfo info;
};
ReadBack readBytes(const QByteArray& bytes, const QString& path = QStringLiteral("test.qz4"),
    DataFileHost& host = quietDataFileHost());

// The bytes a save of the company would write (minutes as stored, name encoded).
QByteArray bytesOf(const CompanyData& company, const RunState& run);

// Every stored field of a and b the same (the generated stock transactions aside).
void expectSameCompany(const CompanyData& a, const CompanyData& b);

} // namespace corvana::testing
