// The sample charts beside the program: each loads, line by line through the
// new-entry row, into a new company of its business type as a chart whose
// accounts all fall in a class, with no number twice.
#include "MaintenanceFixture.h"

#include "data/DataFileCodec.h"
#include "data/Defaults.h"
#include "maintenance/SampleCharts.h"
#include "tests/support/CaseTrace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace corvana::testing
{
namespace
{

const QString AssetsFolder = QStringLiteral(CORVANA_ASSETS_DIR);

TEST(SampleCharts, FileByBusinessType)
{
    EXPECT_EQ(sampleChartFileName(Service), u"ServCoa.2qz"_s);
    EXPECT_EQ(sampleChartFileName(Merchandising), u"samplcoa.2qz"_s);
    EXPECT_EQ(sampleChartFileName(MerchandisingWithCostAccount), u"samplcgs.2qz"_s);
    EXPECT_TRUE(sampleChartFileName(0).isEmpty());
    EXPECT_EQ(
        readSampleChart(AssetsFolder, 4).problem, u"There is no sample chart of accounts for this type of business."_s);
}

TEST(SampleCharts, LinesAreItemsAndSplitByPosition)
{
    EXPECT_EQ(sampleChartLines(u"\"1110 Cash\"\r\n1120 Petty Cash\r\n\"2110 Notes, Payable\"\r\n3110 A,B"_s).value(),
        QStringList({ u"1110 Cash"_s, u"1120 Petty Cash"_s, u"2110 Notes, Payable"_s, u"3110 A"_s, u"B"_s }));
    const struct {
        QString line, number, title;
    } cases[] = {
        { u"1110 Cash"_s, u"1110"_s, u"Cash"_s },
        { u"1110-"_s, u"1110"_s, QString() },
        { u"111"_s, u"111"_s, QString() },
        { u"12345Sales"_s, u"1234"_s, u"Sales"_s },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.line.toStdString());
        const SampleAccount a = sampleAccountOf(k.line);
        EXPECT_EQ(a.number, k.number);
        EXPECT_EQ(a.title, k.title);
    }
}

TEST(SampleCharts, MissingFileGivesAnEmptyListAndAReason)
{
    QTemporaryDir empty;
    const SampleChart chart = readSampleChart(empty.path(), Service);
    EXPECT_TRUE(chart.lines.isEmpty());
    EXPECT_EQ(chart.problem, u"The sample chart of accounts \"ServCoa.2qz\" could not be read."_s);
    ASSERT_TRUE(QDir(empty.path()).mkdir(u"samplcoa.2qz"_s)); // a folder of that name
    EXPECT_EQ(readSampleChart(empty.path(), Merchandising).problem,
        u"The sample chart of accounts \"samplcoa.2qz\" could not be read."_s);
}

TEST(SampleCharts, AnOverLongItemIsAnUnreadableChart)
{
    // The item reader refuses an item past its bound as damage; the chart
    // then reads as one that could not be read, and nothing is thrown.
    QTemporaryDir folder;
    QFile file(QDir(folder.path()).filePath(u"samplcoa.2qz"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"1110 Cash\"\r\n\"1120 " + QByteArray(300, 'L') + "\"\r\n\"1130 Notes\"\r\n");
    file.close();
    SampleChart chart;
    EXPECT_NO_THROW(chart = readSampleChart(folder.path(), Merchandising));
    EXPECT_TRUE(chart.lines.isEmpty());
    EXPECT_EQ(chart.problem, u"The sample chart of accounts \"samplcoa.2qz\" could not be read."_s);
    EXPECT_FALSE(sampleChartLines(u"\"1120 "_s + QString(300, u'L') + u"\""_s).has_value());
    // An item at the bound is still a line.
    EXPECT_EQ(sampleChartLines(QString(LongestPlainItem, u'L')).value().size(), 1);
}

// The class of an account number by the set-up's ranges (0 for none).
int classOf(const CompanyData& c, const QString& number)
{
    int found = 0;
    for (int k = 1; k <= ClassesUsed; ++k) {
        const QString from = trimBlanks(c.Setup.ClassRanges[k][1]);
        const QString to = trimBlanks(c.Setup.ClassRanges[k][2]);
        if (!from.isEmpty() && number.toInt() >= from.toInt() && number.toInt() <= to.toInt()) {
            EXPECT_EQ(found, 0) << number.toStdString() << " is in two classes";
            found = k;
        }
    }
    return found;
}

struct ChartCase {
    int businessType;
    int accounts;
    QList<int> classes; // every class the chart uses
};

class EachSampleChart : public MaintenanceFixture, public ::testing::WithParamInterface<ChartCase>
{
};

TEST_P(EachSampleChart, LoadsIntoANewCompany)
{
    const ChartCase k = GetParam();
    ClearAllData(c, run);
    SetDefaultClassRanges(c);
    c.Setup.BusinessTypeCode = k.businessType;
    const SampleChart chart = readSampleChart(AssetsFolder, k.businessType);
    ASSERT_TRUE(chart.problem.isEmpty()) << chart.problem.toStdString();
    ASSERT_EQ(chart.lines.size(), k.accounts);

    for (const QString& line : chart.lines) {
        const SampleAccount a = sampleAccountOf(line);
        const RecordOutcome o = record(TabAccounts, gridRow(c.AccountCount() + 1, { a.number, a.title }));
        ASSERT_TRUE(o.recorded) << line.toStdString() << ": " << o.message.toStdString();
        EXPECT_LE(a.title.size(), 25) << line.toStdString();
    }
    EXPECT_EQ(c.AccountCount(), k.accounts); // no number twice: each was added
    QList<int> classes;
    for (int i = 1; i <= c.AccountCount(); ++i) {
        const QString number = c.Accounts[i].Number.trimmed();
        EXPECT_EQ(number, sampleAccountOf(chart.lines[i - 1]).number); // the file is in chart order
        const int accountClass = classOf(c, number);
        EXPECT_NE(accountClass, 0) << number.toStdString() << " is in no class";
        if (!classes.contains(accountClass))
            classes << accountClass;
    }
    EXPECT_EQ(classes, k.classes);
    // Adding the chart names the controlling accounts.
    EXPECT_EQ(
        c.Accounts[FindAccount(c, c.Setup.RequiredAccounts[RaAccountsPayable])].Title.trimmed(), u"Accounts Payable"_s);
    EXPECT_EQ(c.Accounts[FindAccount(c, c.Setup.RequiredAccounts[RaAccountsReceivable])].Title.trimmed(),
        u"Accounts Receivable"_s);
}

INSTANTIATE_TEST_SUITE_P(Charts, EachSampleChart,
    ::testing::Values(ChartCase { Service, 32, { 1, 2, 3, 4, 6 } },
        ChartCase { Merchandising, 47, { 1, 2, 3, 4, 5, 6, 7, 8 } },
        ChartCase { MerchandisingWithCostAccount, 47, { 1, 2, 3, 4, 5, 6, 7, 8, 9 } }));

} // namespace
} // namespace corvana::testing
