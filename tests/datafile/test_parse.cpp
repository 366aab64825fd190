// The pure reader: every data-file fixture read with no service installed
// (a service called would fail the test), the same company whatever thread
// reads it, and the outcomes it reports instead of asking or showing.
#include "tests/datafile/DataFileTestSupport.h"
#include "tests/support/TestPaths.h"

#include "core/Services.h"
#include "data/DataFileCodec.h"
#include "tests/support/CaseTrace.h"

#include <QDir>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace corvana;
using namespace corvana::testing;

namespace
{

// Services that fail the test when anything asks them.
struct Tripwire : MessageService,
                  InputService,
                  FileDialogService,
                  ClockService,
                  BeepService,
                  LocaleService,
                  ClipboardService,
                  HelpService,
                  LauncherService,
                  PrinterService {
    MsgAnswer show(const QString&, const QString& text, MsgIcon, MsgButtons) override
    {
        ADD_FAILURE() << "message shown: " << text.toStdString();
        return MsgAnswer::Cancel;
    }
    bool getText(const QString&, const QString&, QString&) override { return fail("input"), false; }
    QString openFile(const FileDialogRequest&) override { return fail("file dialog"), QString(); }
    QString saveFile(const FileDialogRequest&) override { return fail("file dialog"), QString(); }
    QDateTime now() const override { return fail("clock"), QDateTime(); }
    void beep() override { fail("beep"); }
    QString dateSeparator() const override { return fail("locale"), QString(); }
    QString text() const override { return fail("clipboard"), QString(); }
    void setText(const QString&) override { fail("clipboard"); }
    void showContext(int) override { fail("help"); }
    void showKeyword(const QString&, const QString&) override { fail("help"); }
    bool startDetached(const QString&, const QStringList&) override { return fail("launcher"), false; }
    bool isRunning(const QString&) const override { return fail("launcher"), false; }
    bool openDocument(const QString&) override { return fail("launcher"), false; }
    QString findProgram(const QString&) const override { return fail("launcher"), QString(); }
    QStringList fontFamilies() const override { return fail("printer"), QStringList(); }
    bool showPrintSetup() override { return fail("printer"), false; }

    static void fail(const char* what) { ADD_FAILURE() << "service asked: " << what; }
};

struct Fixture {
    QString name;
    QString path;
};

std::vector<Fixture> allFixtures()
{
    std::vector<Fixture> out;
    const QDir dir(fixturePath(QString()));
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        out.push_back({ name, dir.filePath(name) });
    out.push_back({ QStringLiteral("sample.qz4"), QStringLiteral(CORVANA_SAMPLE_FILE) });
    return out;
}

ParseOptions optionsFor(const QString& name)
{
    ParseOptions options;
    options.fileName = name;
    options.today = QDate(2008, 3, 15);
    return options;
}

// The company as the writer puts it down: what two readings are compared by.
QByteArray written(const ParsedCompany& parsed)
{
    CompanyData company = *parsed.company;
    if (parsed.outcome == ParseOutcome::NeedsUserName)
        company.UserName = QStringLiteral("Student");
    const RunState run;
    return writeDataFileBytes(company, run, company.MinutesWorked, encodeUserName(company.UserName).value_or(""));
}

} // namespace

TEST(ParseCompanyFile, EveryFixtureReadsWithNoServiceAsked)
{
    const Services nothing = installServices(Services());
    Tripwire tripwire;
    Services wired;
    wired.messages = &tripwire;
    wired.input = &tripwire;
    wired.fileDialogs = &tripwire;
    wired.clock = &tripwire;
    wired.beeper = &tripwire;
    wired.locale = &tripwire;
    wired.clipboard = &tripwire;
    wired.help = &tripwire;
    wired.launcher = &tripwire;
    wired.printer = &tripwire;
    // First with no service installed at all, then with every one a tripwire.
    for (const Services& services : { Services(), wired }) {
        installServices(services);
        const std::vector<Fixture> fixtures = allFixtures();
        ASSERT_GE(fixtures.size(), 9u);
        for (const Fixture& f : fixtures) {
            SCOPED_TRACE(f.name.toStdString());
            const ParsedCompany parsed = parseCompanyFile(readFile(f.path), optionsFor(f.name));
            ASSERT_NE(parsed.company, nullptr);
            EXPECT_TRUE(parsed.outcome == ParseOutcome::Opened || parsed.outcome == ParseOutcome::NeedsUserName)
                << parsed.damage.toStdString();
            EXPECT_FALSE(parsed.version.isEmpty());
            EXPECT_EQ(parsed.conversions.isEmpty(),
                parsed.version.startsWith(u'6') || parsed.version.startsWith(u'7') || parsed.version.startsWith(u'8'));
            EXPECT_GT(parsed.company->AccountCount(), 0);
        }
    }
    installServices(nothing);
}

TEST(ParseCompanyFile, WorkerThreadsReadWhatOneThreadReads)
{
    const std::vector<Fixture> fixtures = allFixtures();
    std::vector<QByteArray> bytes;
    std::vector<QByteArray> expected;
    for (const Fixture& f : fixtures) {
        bytes.push_back(readFile(f.path));
        expected.push_back(written(parseCompanyFile(bytes.back(), optionsFor(f.name))));
    }
    // Every fixture read on threads of its own, three rounds at once.
    std::vector<QByteArray> got(fixtures.size() * 3);
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i < got.size(); ++i) {
        const std::size_t k = i % fixtures.size();
        workers.emplace_back([&, i, k] { got[i] = written(parseCompanyFile(bytes[k], optionsFor(fixtures[k].name))); });
    }
    for (std::thread& w : workers)
        w.join();
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], expected[i % fixtures.size()]) << fixtures[i % fixtures.size()].name.toStdString();
}

TEST(ParseCompanyFile, ReportsInsteadOfAskingOrShowing)
{
    // A problem file: the name is asked by the caller, the minutes start afresh.
    ParsedCompany problem = parseCompanyFile(fixtureBytes(u"problem8.qz4"_qs), optionsFor(u"problem8.qz4"_qs));
    EXPECT_EQ(problem.outcome, ParseOutcome::NeedsUserName);
    EXPECT_TRUE(problem.company->UserName.isEmpty());
    EXPECT_EQ(problem.company->MinutesWorked, 0);
    EXPECT_EQ(problem.company->RunDate, u"03/01/08"_qs); // "--" completed from the date given

    // Only the header of it, as a refused name leaves it.
    ParseOptions headerOnly = optionsFor(u"problem8.qz4"_qs);
    headerOnly.headerOnly = true;
    ParsedCompany header = parseCompanyFile(fixtureBytes(u"problem8.qz4"_qs), headerOnly);
    EXPECT_EQ(header.company->AccountCount(), 0);
    EXPECT_FALSE(trimBlanks(header.company->CompanyName).isEmpty());

    // A version 4 file says what it converted.
    ParsedCompany old = parseCompanyFile(fixtureBytes(u"v4.qz"_qs), optionsFor(u"v4.qz"_qs));
    EXPECT_EQ(old.version, u"4.0"_qs);
    EXPECT_TRUE(
        old.conversions.contains(u"sales invoices rebuilt from the stock transactions and the sales journal"_qs));

    // Damage and foreign versions are outcomes with their reason.
    QByteArray cut = fixtureBytes(u"v7.qz4"_qs);
    cut.truncate(cut.size() / 2);
    const ParsedCompany damaged = parseCompanyFile(cut, optionsFor(u"cut.qz4"_qs));
    EXPECT_EQ(damaged.outcome, ParseOutcome::Damaged);
    EXPECT_EQ(damaged.damage, u"read past the end"_qs);
    EXPECT_GT(damaged.damageOffset, 0);
    EXPECT_EQ(parseCompanyFile("\"9.0\"\r\n", optionsFor(u"x.qz4"_qs)).outcome, ParseOutcome::Incompatible);

    // The open company an older version builds on is not touched.
    CompanyData open;
    open.KeyFile = u"kept.ky4"_qs;
    ParseOptions onBase = optionsFor(u"v3.qz3"_qs);
    onBase.base = &open;
    const ParsedCompany v3 = parseCompanyFile(fixtureBytes(u"v3.qz3"_qs), onBase);
    EXPECT_EQ(v3.company->KeyFile, u"kept.ky4"_qs);
    EXPECT_EQ(open.AccountCount(), 0);
}

namespace
{

// The lines of a written file, each without its CRLF.
QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    return lines;
}

QByteArray joined(const QList<QByteArray>& lines)
{
    return lines.join("\r\n");
}

// The number of the first line that begins with start.
qsizetype lineBeginning(const QList<QByteArray>& lines, const QByteArray& start)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(start))
            return i;
    }
    ADD_FAILURE() << "no line begins with " << start.toStdString();
    return 0;
}

// The line with its item at index replaced.
QByteArray withItem(const QByteArray& line, int index, const QByteArray& item)
{
    QList<QByteArray> items = line.split(',');
    EXPECT_LT(index, items.size());
    items[index] = item;
    return items.join(',');
}

} // namespace

// A text(n) item longer than its width is cut to it, and the next save writes
// the width and nothing more.
TEST(ItemBounds, ATextOfAWidthIsCutHoweverLong)
{
    const auto state = filledCompany();
    const QByteArray good = bytesOf(state->company, state->run);
    QList<QByteArray> lines = linesOf(good);
    const qsizetype cash = lineBeginning(lines, "\"1100  \"");
    lines[cash] = withItem(lines[cash], 1, '"' + QByteArray(25, 'T') + QByteArray(1 << 20, 'x') + '"');
    const ParsedCompany parsed = parseCompanyFile(joined(lines), optionsFor(u"long.qz4"_qs));
    ASSERT_EQ(parsed.outcome, ParseOutcome::Opened) << parsed.damage.toStdString();
    EXPECT_EQ(parsed.company->Accounts[1].Title.str(), QString(25, u'T'));
    EXPECT_EQ(parsed.company->Accounts[2].Number.trimmed(), u"1200"_qs); // the items after it are in step
    EXPECT_EQ(bytesOf(*parsed.company, state->run).size(), good.size());
}

// An item of a field without a width longer than the bound is damage, named
// in the damage text; one of exactly the bound still reads.
TEST(ItemBounds, AnItemWithoutAWidthLongerThanTheBoundIsDamage)
{
    const auto state = filledCompany();
    const QList<QByteArray> lines = linesOf(bytesOf(state->company, state->run));
    const qsizetype header = 1, setup = 3, firstClass = 5;
    const qsizetype cash = lineBeginning(lines, "\"1100  \"");
    ASSERT_TRUE(lines[header].startsWith("\"03/15/08\""));
    struct Case {
        qsizetype line;
        int item;
        bool quoted;
        const char* name;
    };
    const Case cases[] = {
        { setup, 0, false, "business organisation" },
        { header, 0, true, "run date" },
        { firstClass, 0, true, "class range (from)" },
        { cash, 4, false, "account balance" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const qsizetype length : { LongestPlainItem, LongestPlainItem + 1, qsizetype(1) << 20 }) {
            SCOPED_TRACE(length);
            QList<QByteArray> changed = lines;
            const QByteArray digits = '1' + QByteArray(length - 1, '0');
            changed[c.line] = withItem(changed[c.line], c.item, c.quoted ? '"' + digits + '"' : digits);
            const ParsedCompany parsed = parseCompanyFile(joined(changed), optionsFor(u"long.qz4"_qs));
            if (length <= LongestPlainItem) {
                // Read, though a number of 255 digits is no number of its type.
                EXPECT_TRUE(parsed.outcome == ParseOutcome::Opened || !parsed.damage.contains(u"longer than"_qs))
                    << parsed.damage.toStdString();
                continue;
            }
            EXPECT_EQ(parsed.outcome, ParseOutcome::Damaged);
            EXPECT_TRUE(parsed.damage.contains(QString::fromLatin1(c.name))) << parsed.damage.toStdString();
            EXPECT_TRUE(parsed.damage.contains(u"longer than 255"_qs)) << parsed.damage.toStdString();
        }
    }
}

// A file of one 50 MB line is refused, whether the line is one item or starts
// with a version: the reader stops at the first item too long for its field.
TEST(ItemBounds, AFiftyMegabyteLineIsRefused)
{
    for (const QByteArray& start : { QByteArray("8"), QByteArray("\"8.0\",\"") }) {
        SCOPED_TRACE(start.toStdString());
        QByteArray bytes = start;
        bytes.append(QByteArray(50 << 20, '7'));
        const ParsedCompany parsed = parseCompanyFile(bytes, optionsFor(u"line.qz4"_qs));
        EXPECT_EQ(parsed.outcome, ParseOutcome::Damaged) << start.toStdString();
        EXPECT_TRUE(parsed.damage.contains(u"longer than"_qs)) << parsed.damage.toStdString();
    }
}
