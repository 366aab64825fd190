// Grading a class within bounds: files over the size limit refused before
// they are read, tables read without the problem text behind them, a
// worker's one record and buffer carrying nothing from one student to the
// next, pipes, devices and sockets under students' file names never read, and
// the files and folders a teacher's account may not read named.
#include "CheckerTestData.h"
#include "checker/CheckEngine.h"
#include "checker/CheckerReport.h"
#include "checker/FileWizard.h"
#include "checker/StudentFileSearch.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace corvana;
using namespace corvana::dorvel;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

const QDate Today(2026, 12, 14);

// Every table at its limit, each row different.
CompanyData fullCompany()
{
    CompanyData c = sampleKey();
    c.UserName = QStringLiteral("Full Tables");
    c.Setup.FeatureBudgets = 1;
    c.Accounts.clear();
    for (int i = 1; i <= MaxAccounts; ++i)
        addAccount(c, QString::number(1000 + i), QStringLiteral("Account %1").arg(i), "10.25");
    c.Vendors.clear();
    c.Customers.clear();
    for (int i = 1; i <= MaxVendors; ++i) {
        addVendor(c, QStringLiteral("Vendor %1").arg(i), "-5");
        addCustomer(c, QStringLiteral("Customer %1").arg(i), "7");
    }
    for (int i = c.JournalLines.count() + 1; i <= MaxJournalLines; ++i) {
        JournalLine& l = *c.JournalLines.append();
        l.Journal = JournalGeneral;
        l.EntryNumber = static_cast<Integer>(i);
        l.Date = QStringLiteral("20080315");
        l.AccountNumber = QStringLiteral("1110");
        l.Amount = money("1");
    }
    c.InventoryItems.clear();
    for (int i = 1; i <= MaxInventoryItems; ++i)
        addItem(c, QString::number(10000 + i), QStringLiteral("Item %1").arg(i), i, "2.5");
    for (int i = 1; i <= MaxInventoryTransactions; ++i) {
        InventoryTransaction& t = *c.InventoryTransactions.append();
        t.StockNumber = QStringLiteral("10001");
        t.Reference = QStringLiteral("S%1").arg(i);
        t.Date = QStringLiteral("19900301");
        t.FromFile = true;
    }
    c.SavedInventoryTransactionCount = MaxInventoryTransactions;
    for (DocumentTable* table : { &c.SalesInvoices, &c.PurchaseOrders, &c.PurchaseInvoices }) {
        table->clear();
        for (int i = 1; i <= MaxDocuments; ++i) {
            Document d = document(QStringLiteral("D%1").arg(i), QStringLiteral("Vendor 1"), i, "3");
            while (d.Lines.append(d.Lines[1])) { }
            table->append(d);
        }
    }
    c.Employees.clear();
    c.FixedAssets.clear();
    for (int i = 1; i <= MaxEmployees; ++i) {
        addEmployee(c, QString::number(i), QStringLiteral("Employee %1").arg(i), "1000");
        addAsset(c, QString::number(i), QStringLiteral("Asset %1").arg(i), StraightLine, 5);
    }
    c.PayrollTransactions.clear();
    for (int i = 1; i <= MaxPayrollTransactions; ++i)
        addPayroll(c, QString::number(1 + i % MaxEmployees), QString::number(1000 + i), "900");
    for (int i = 1; i < MaxCheckLines; ++i)
        c.BankRec.OutstandingChecks[i] = QStringLiteral("%1  03/10/08  250.00").arg(i);
    c.BankRec.JournalChecks.setCount(MaxCheckLines);
    for (int i = 1; i <= MaxCheckLines; ++i)
        c.BankRec.JournalChecks[i] = QStringLiteral("%1  03/10/08  250.00").arg(i);
    return c;
}

class GradingFiles : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    AnswerKey key;

    void SetUp() override
    {
        key = LoadAnswerKey(write(QStringLiteral("p5-1.ky4"), dataFileBytes(sampleKey(), 0)), QString(), Today);
        ASSERT_TRUE(key.usable());
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.path() + QChar(u'/') + name;
        EXPECT_TRUE(writeBytes(path, bytes));
        return path;
    }

    // A file of the given size whose bytes are never written (sparse where
    // the file system allows).
    QString sized(const QString& name, qint64 size)
    {
        const QString path = dir.path() + QChar(u'/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(size));
        return path;
    }

    CheckRun grade(const QStringList& paths, int threads)
    {
        CheckRequest request;
        for (const QString& p : paths)
            request.files.append(CheckFile { p, true });
        request.singleFileMode = false;
        request.today = Today;
        request.threads = threads;
        return RunCheck(key, request);
    }
};

// A student who got a few things wrong, with the given problem text.
CompanyData someStudent(const QString& problemText = QString())
{
    CompanyData c = sampleKey();
    c.UserName = QStringLiteral("Ben Some");
    c.Accounts[1].Balance = money("4900");
    c.InventoryItems[2].OnHand = 3;
    c.ProblemText = problemText;
    return c;
}

} // namespace

TEST_F(GradingFiles, FilesOverTheLimitAreRefusedAndTheBatchGoesOn)
{
    const QString small = write(QStringLiteral("ben.qz4"), dataFileBytes(someStudent(), 5));
    const QString huge = sized(QStringLiteral("huge.qz4"), LargestDataFile + 1);
    const CheckRun run = grade({ small, huge, small }, 2);
    ASSERT_EQ(run.results.size(), 3u);
    EXPECT_TRUE(run.results[0].read);
    EXPECT_FALSE(run.results[1].read);
    // Read and parsed, a file of nothing but zero bytes would be a damaged one (62).
    EXPECT_EQ(run.results[1].error, FileTooLargeError);
    EXPECT_EQ(run.results[1].itemsChecked, 0);
    EXPECT_EQ(run.results[2], run.results[0]);
    EXPECT_EQ(run.messages, QStringList { diskErrorMessage(huge) });
    EXPECT_EQ(checkerFileError(FileTooLargeError).text, u"File is too large to be an accounting file.");

    const AnswerKey hugeKey = LoadAnswerKey(sized(QStringLiteral("huge.ky4"), LargestDataFile + 1), QString(), Today);
    EXPECT_FALSE(hugeKey.usable());
    EXPECT_EQ(hugeKey.message(), u"File is too large to be an accounting file.");
}

TEST_F(GradingFiles, TablesAreReadWithoutTheProblemTextBehindThem)
{
    const CheckRun plain = grade({ write(QStringLiteral("plain.qz4"), dataFileBytes(someStudent(), 5)) }, 1);
    ASSERT_TRUE(plain.results[0].read);
    // A problem text many times the first part read, and one just long enough
    // to end inside the trailer's part.
    const QString lines = QStringLiteral("A line of the problem's text\r\n").repeated(200000);
    const QString longTail = write(QStringLiteral("tail.qz4"), dataFileBytes(someStudent(lines), 5));
    ASSERT_GT(QFileInfo(longTail).size(), 4 * FirstReadBytes);
    const CheckRun tailed = grade({ longTail }, 1);
    ASSERT_TRUE(tailed.results[0].read);
    EXPECT_EQ(tailed.results[0].itemsChecked, plain.results[0].itemsChecked);
    EXPECT_EQ(tailed.results[0].errorsFound, plain.results[0].errorsFound);
    EXPECT_EQ(tailed.results[0].rows, plain.results[0].rows);
    const StudentFile single = LoadStudentFile(longTail, Today);
    ASSERT_TRUE(single.read);
    EXPECT_TRUE(single.data->ProblemText.isEmpty());

    // Tables longer than the first part are read in full; tables that run on
    // past the most read are refused for their size, and damage inside the
    // first part stays damage however long the file.
    CompanyData longTitle = someStudent();
    longTitle.Accounts[2].Title = QStringLiteral("xxxx");
    QByteArray bytes = dataFileBytes(longTitle, 5);
    const qsizetype title = bytes.indexOf("xxxx");
    ASSERT_GT(title, 0);
    QByteArray longItem = bytes;
    longItem.insert(title, QByteArray(int(FirstReadBytes), 'x'));
    const QString grown = write(QStringLiteral("grown.qz4"), longItem);
    QByteArray endless = bytes;
    endless.insert(title, QByteArray(int(LargestTablesRead), 'x'));
    const QString runsOn = write(QStringLiteral("runs-on.qz4"), endless);
    QByteArray damaged = dataFileBytes(someStudent(lines), 5);
    const qsizetype balance = damaged.indexOf("4900");
    ASSERT_GT(balance, 0);
    damaged.replace(balance, 4, "49x0");
    const CheckRun run = grade({ grown, runsOn, write(QStringLiteral("damaged.qz4"), damaged) }, 1);
    EXPECT_TRUE(run.results[0].read);
    EXPECT_EQ(run.results[0].itemsChecked, plain.results[0].itemsChecked);
    EXPECT_EQ(run.results[1].error, FileTooLargeError);
    EXPECT_EQ(run.results[2].error, NotAnAccountingFileError);
}

TEST_F(GradingFiles, AWorkersRecordCarriesNothingToTheNextStudent)
{
    const QString full = write(QStringLiteral("full.qz4"), dataFileBytes(fullCompany(), 50));
    const QString small = write(QStringLiteral("ben.qz4"), dataFileBytes(someStudent(), 5));
    CompanyData empty;
    empty.UserName = QStringLiteral("Cy Empty");
    empty.RunDate = QStringLiteral("03/31/08");
    const QString none = write(QStringLiteral("cy.qz4"), dataFileBytes(empty, 3));
    QByteArray fullBytes = dataFileBytes(fullCompany(), 50);
    const QString cut = write(QStringLiteral("cut.qz4"), fullBytes.left(fullBytes.size() / 2));

    // The record after a full file, then a small one, is the small one's alone:
    // the same file written back, and the rows past its counts blank.
    // A file cut short between them leaves its counts and half its rows
    // behind, which the next reading must clear as well.
    StudentFileReader reader(Today);
    ASSERT_TRUE(reader.read(full));
    ASSERT_FALSE(reader.read(cut));
    ASSERT_TRUE(reader.read(small));
    const StudentFile fresh = LoadStudentFile(small, Today);
    ASSERT_TRUE(fresh.read);
    EXPECT_EQ(dataFileBytes(reader.company(), 5), dataFileBytes(*fresh.data, 5));
    const CompanyData& c = reader.company();
    const auto blankPast = [](const auto& table, auto isBlank) {
        for (int row = table.count() + 1; row <= table.Capacity; ++row) {
            if (!isBlank(table[row]))
                return row;
        }
        return 0;
    };
    EXPECT_EQ(blankPast(c.Accounts, [](const Account& a) { return a.Number.isBlank() && a.Balance.isZero(); }), 0);
    EXPECT_EQ(blankPast(c.Vendors, [](const Vendor& v) { return v.Name.isBlank(); }), 0);
    EXPECT_EQ(blankPast(c.Customers, [](const Customer& v) { return v.Name.isBlank(); }), 0);
    EXPECT_EQ(blankPast(c.JournalLines, [](const JournalLine& l) { return l.AccountNumber.isBlank(); }), 0);
    EXPECT_EQ(blankPast(c.InventoryItems, [](const InventoryItem& i) { return i.StockNumber.isBlank(); }), 0);
    EXPECT_EQ(blankPast(c.InventoryTransactions,
                  [](const InventoryTransaction& t) { return t.Reference.isEmpty() && !t.FromFile; }),
        0);
    for (const DocumentTable* table : { &c.SalesInvoices, &c.PurchaseOrders, &c.PurchaseInvoices })
        EXPECT_EQ(
            blankPast(*table, [](const Document& d) { return d.Number.isEmpty() && d.Lines[1].Item.isEmpty(); }), 0);
    EXPECT_TRUE(c.SalesInvoices[MaxDocuments].Lines[MaxDocumentLines].Item.isEmpty());
    EXPECT_EQ(blankPast(c.Employees, [](const Employee& e) { return e.Name.isBlank(); }), 0);
    EXPECT_EQ(blankPast(c.FixedAssets, [](const FixedAsset& a) { return a.Name.isBlank(); }), 0);
    EXPECT_EQ(blankPast(c.PayrollTransactions, [](const PayrollTransaction& t) { return t.CheckNumber.isBlank(); }), 0);
    EXPECT_EQ(blankPast(c.BankRec.JournalChecks, [](const QString& line) { return line.isEmpty(); }), 0);
    EXPECT_TRUE(c.BankRec.OutstandingChecks[MaxCheckLines - 1].isEmpty());

    // One worker grading in turn: each grade is the one its file gets alone,
    // and a file that cannot be read after a good one gets no grade.
    const CheckRun alone = grade({ small, none }, 1);
    const CheckRun run = grade({ full, small, full, none, full, cut, small }, 1);
    ASSERT_EQ(run.results.size(), 7u);
    EXPECT_EQ(run.results[1], alone.results[0]);
    EXPECT_EQ(run.results[3], alone.results[1]);
    EXPECT_EQ(run.results[6], alone.results[0]);
    EXPECT_EQ(run.results[0], run.results[2]);
    EXPECT_GT(run.results[0].extraItems, 1000);
    EXPECT_FALSE(run.results[5].read);
    EXPECT_EQ(run.results[5].error, NotAnAccountingFileError);
    EXPECT_EQ(run.results[5].itemsChecked, 0);
    EXPECT_EQ(run.results[5].errorsFound, 0);
    EXPECT_TRUE(run.results[5].rows.empty());
    EXPECT_TRUE(run.results[5].name.isEmpty());
}

#ifdef Q_OS_UNIX
// A student who can write in a shared class folder plants links named like
// students' files to a named pipe (which waits for a writer when opened), a
// device and a socket. The search lists them as files not read, the preview
// calls them incompatible and the grading gives each its reason; the others
// are graded. A watchdog fails the test rather than let it wait: it opens the
// pipe's writing end, which frees a reader stuck on it.
TEST_F(GradingFiles, PlantedPipesDevicesAndSocketsNeverStopTheSearch)
{
    const QString classFolder = dir.path() + QStringLiteral("/class");
    ASSERT_TRUE(QDir().mkpath(classFolder));
    ASSERT_TRUE(writeBytes(classFolder + QStringLiteral("/ben.qz4"), dataFileBytes(someStudent(), 5)));
    const QString pipe = dir.path() + QStringLiteral("/pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString socketPath = dir.path() + QStringLiteral("/sock");
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(server, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(socketPath);
    ASSERT_LT(static_cast<size_t>(socketName.size()), sizeof(address.sun_path));
    std::copy(socketName.begin(), socketName.end(), address.sun_path);
    ASSERT_EQ(::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_TRUE(QFile::link(pipe, classFolder + QStringLiteral("/student.qz4")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), classFolder + QStringLiteral("/device.qz4")));
    ASSERT_TRUE(QFile::link(socketPath, classFolder + QStringLiteral("/socket.qz4")));

    struct Outcome {
        StudentSearchResult found;
        StudentPreview preview;
        CheckRun run;
    };
    auto work = std::async(std::launch::async, [&] {
        Outcome out;
        out.found = searchStudentFiles(classFolder, QStringLiteral("."), true);
        out.preview = previewStudentFile(classFolder + QStringLiteral("/student.qz4"));
        CheckRequest request;
        request.files = groupCheckFiles(out.found.files, std::vector<bool>(out.found.files.size(), true));
        request.singleFileMode = false;
        request.today = Today;
        out.run = RunCheck(key, request);
        return out;
    });
    if (work.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        for (int i = 0; i < 100 && work.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready; ++i) {
            const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        ::close(server);
        FAIL() << "the search or the grading waited on a pipe";
    }
    ::close(server);
    const Outcome out = work.get();
    QStringList listed;
    for (const FoundStudentFile& f : out.found.files)
        listed << f.fileName + (f.unreadable ? QStringLiteral(" not read") : QString());
    EXPECT_EQ(listed,
        QStringList(
            { u"ben.qz4"_qs, u"device.qz4 not read"_qs, u"socket.qz4 not read"_qs, u"student.qz4 not read"_qs }));
    EXPECT_FALSE(out.preview.valid);
    EXPECT_EQ(out.preview.label, u"Incompatible File");
    ASSERT_EQ(out.run.results.size(), 4u);
    EXPECT_TRUE(out.run.results[0].read);
    const QString reason = checkerFileError(NotRegularFileError).text;
    EXPECT_EQ(reason, u"File is not a regular file (a pipe, a device or a socket).");
    const ReportTable summary = buildCheckReport(out.run, false, key.path, Today);
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_FALSE(out.run.results[i].read) << i;
        EXPECT_EQ(out.run.results[i].error, NotRegularFileError) << i;
        // The row of the file names it and gives its reason.
        const int row = 6 + static_cast<int>(i);
        EXPECT_EQ(summary.cellText(row, 0), out.run.results[i].fileName) << i;
        EXPECT_EQ(summary.cellText(row, 1), reason) << i;
    }
    EXPECT_EQ(out.run.messages.size(), 3);
}

// Runs fn in a child process as an ordinary user, for whom a file's mode
// counts (the superuser reads every file whatever its mode): this user when
// it is not the superuser, else "nobody". Gives the lines fn returns; none
// when the child could not become an ordinary user.
std::optional<QStringList> asOrdinaryUser(const std::function<QStringList()>& fn)
{
    const passwd* nobody = ::getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    int fds[2];
    if (::pipe(fds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const bool ordinary = ::geteuid() != 0
            || (::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 && ::geteuid() != 0);
        const QByteArray out = ordinary ? fn().join(u'\n').toUtf8() : QByteArray("\x01");
        for (qsizetype at = 0; at < out.size();) {
            const ssize_t n = ::write(fds[1], out.constData() + at, static_cast<size_t>(out.size() - at));
            if (n <= 0)
                break;
            at += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray in;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        in.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || in == "\x01")
        return std::nullopt;
    return QString::fromUtf8(in).split(u'\n');
}

// A teacher's account grades a class folder holding a file and a subfolder
// it may not read, and a class folder it may not read at all: the file is
// graded as refused (its path and the access error), not as missing; each
// folder is named by the search; a file that is gone is still not found.
TEST_F(GradingFiles, FilesAndFoldersTheTeacherMayNotReadAreNamed)
{
    ASSERT_TRUE(QFile::setPermissions(dir.path(),
        QFile::permissions(dir.path()) | QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup
            | QFileDevice::ExeGroup));
    const QString classFolder = dir.path() + QStringLiteral("/class");
    const QString shut = classFolder + QStringLiteral("/shut");
    const QString closed = dir.path() + QStringLiteral("/closed");
    const QString locked = classFolder + QStringLiteral("/locked.qz4");
    for (const QString& folder : { shut, closed })
        ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray ben = dataFileBytes(someStudent(), 5);
    for (const QString& file : { classFolder + QStringLiteral("/ben.qz4"), locked, shut + QStringLiteral("/cy.qz4"),
             closed + QStringLiteral("/dee.qz4") })
        ASSERT_TRUE(writeBytes(file, ben));
    for (const QString& path : { shut, closed, locked })
        ASSERT_TRUE(QFile::setPermissions(path, {}));
    const QString refused
        = locked + QStringLiteral("Path/File access error.  You may be trying to overwrite a protected file.");
    ASSERT_EQ(checkerFileError(75, locked).text, refused);

    const std::optional<QStringList> seen = asOrdinaryUser([&] {
        const auto relative = [&](const QString& path) { return QDir(dir.path()).relativeFilePath(path); };
        QStringList lines;
        QFile file;
        for (const QString& name : { u"ben.qz4"_qs, u"locked.qz4"_qs, u"gone.qz4"_qs, u"shut"_qs })
            lines << name + u' ' + QString::number(openRegularFile(file, classFolder + u'/' + name));
        for (const QString& folder : { classFolder, closed }) {
            const StudentSearchResult found = searchStudentFiles(folder, QStringLiteral("."), true);
            QStringList listed;
            for (const FoundStudentFile& f : found.files)
                listed << f.fileName + (f.unreadable ? QStringLiteral(" not read") : QString());
            QStringList unopened;
            for (const QString& f : found.unopenedFolders)
                unopened << relative(f);
            lines << u"listed "_s + listed.join(u", ") << u"not opened "_s + unopened.join(u", ");
            CheckRequest request;
            request.files = groupCheckFiles(found.files, std::vector<bool>(found.files.size(), true));
            request.singleFileMode = false;
            request.today = Today;
            request.threads = 1;
            const CheckRun run = RunCheck(key, request);
            const ReportTable summary = buildCheckReport(run, false, key.path, Today);
            const ReportTable detail = buildCheckReport(run, true, key.path, Today);
            for (size_t i = 0; i < run.results.size(); ++i) {
                const StudentResult& r = run.results[i];
                if (r.read)
                    continue;
                lines << r.fileName + QStringLiteral(" error ") + QString::number(r.error);
                lines << QStringLiteral("summary ") + summary.cellText(6 + static_cast<int>(i), 1);
                for (int row = 0; row < detail.rowCount(); ++row) {
                    if (detail.cellText(row, 0).contains(u"access error"))
                        lines << QStringLiteral("detail ") + detail.cellText(row, 0);
                }
            }
        }
        return lines;
    });
    for (const QString& path : { shut, closed, locked })
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!seen)
        GTEST_SKIP() << "no ordinary user to run as";
    const QStringList expected({
        u"ben.qz4 0"_s,
        u"locked.qz4 75"_s,
        u"gone.qz4 53"_s,
        u"shut 1002"_s,
        u"listed ben.qz4, locked.qz4 not read"_s,
        u"not opened class/shut"_s,
        u"locked.qz4 error 75"_s,
        u"summary "_s + refused,
        u"detail "_s + refused,
        u"listed "_s,
        u"not opened closed"_s,
    });
    EXPECT_EQ(seen->join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

// A class of fifteen subfolders the teacher's account may not open: the
// search names each, and so does the message about them, the first ten in
// its text and all fifteen, a line each, in its detail; none is only counted.
TEST_F(GradingFiles, FifteenFoldersNotOpenedAreEachNamed)
{
    ASSERT_TRUE(QFile::setPermissions(dir.path(),
        QFile::permissions(dir.path()) | QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup
            | QFileDevice::ExeGroup));
    const QString classFolder = dir.path() + QStringLiteral("/class");
    QStringList shut;
    for (int i = 1; i <= 15; ++i) {
        const QString folder = classFolder + QStringLiteral("/s%1").arg(i, 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(writeBytes(folder + QStringLiteral("/ch5.qz4"), dataFileBytes(someStudent(), i)));
        shut << folder;
    }
    ASSERT_TRUE(writeBytes(classFolder + QStringLiteral("/ben.qz4"), dataFileBytes(someStudent(), 5)));
    for (const QString& folder : shut)
        ASSERT_TRUE(QFile::setPermissions(folder, {}));

    const std::optional<QStringList> seen = asOrdinaryUser([&] {
        const StudentSearchResult found = searchStudentFiles(classFolder, QStringLiteral("."), true);
        QStringList unopened = found.unopenedFolders;
        unopened.sort();
        return QStringList { QString::number(found.files.size()), unopened.join(u'|') };
    });
    for (const QString& folder : shut)
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!seen)
        GTEST_SKIP() << "no ordinary user to run as";
    // Ben's file listed, the fifteen folders each named.
    EXPECT_EQ(seen->join(u'\n').toStdString(), (u"1\n"_s + shut.join(u'|')).toStdString());
    const QString text = unopenedFoldersMessage(shut);
    const QString detail = unopenedFoldersDetail(shut);
    EXPECT_TRUE(text.endsWith(u"\nand 5 more: Show Details... names all 15.")) << text.toStdString();
    EXPECT_EQ(detail.split(u'\n'), shut);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(text.contains(u'\n' + shut[i] + u'\n')) << i;
}
#endif
