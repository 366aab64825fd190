// Reading the sample charts of accounts.
#include "maintenance/SampleCharts.h"

#include "data/CompanyData.h"
#include "data/DataFileCodec.h"

#include <QDir>
#include <QFile>

namespace corvana
{

namespace
{
// A sample chart is a short list; a file far beyond any chart is not one.
constexpr qint64 MaxSampleChartBytes = 1 << 20;
} // namespace

QString sampleChartFileName(int businessTypeCode)
{
    // Codes map through the business-type constants; any other code gives an empty name, which
    // readSampleChart turns into the no-chart message.
    switch (businessTypeCode) {
    case Service:
        return QStringLiteral("ServCoa.2qz");
    case Merchandising:
        return QStringLiteral("samplcoa.2qz");
    case MerchandisingWithCostAccount:
        return QStringLiteral("samplcgs.2qz");
    default:
        return {};
    }
}

std::optional<QStringList> sampleChartLines(const QString& text)
{
    QStringList lines;
    ItemReader items(text);
    // A damaged item anywhere throws away the lines already read, so a chart is either whole or
    // absent.
    try {
        while (!items.atEnd())
            lines.append(items.text());
    } catch (const DataFileDamaged&) {
        return std::nullopt;
    }
    return lines;
}

SampleChart readSampleChart(const QString& programFolder, int businessTypeCode)
{
    SampleChart chart;
    const QString name = sampleChartFileName(businessTypeCode);
    if (name.isEmpty()) {
        chart.problem = QStringLiteral("There is no sample chart of accounts for this type of business.");
        return chart;
    }
    const QString unreadable
        = QStringLiteral("The sample chart of accounts \"") + name + QStringLiteral("\" could not be read.");
    QFile file(QDir(programFolder).filePath(name));
    // A file that cannot be opened and one over 1,048,576 bytes get the same message; the read
    // below is capped at that size as well.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxSampleChartBytes) {
        chart.problem = unreadable;
        return chart;
    }
    // The bytes are decoded as Windows-1252 before being split into items.
    const auto lines = sampleChartLines(decodeWindows1252(file.read(MaxSampleChartBytes)));
    if (!lines)
        chart.problem = unreadable;
    else
        chart.lines = *lines;
    return chart;
}

SampleAccount sampleAccountOf(const QString& line)
{
    // "1110 Cash" gives "1110" and "Cash"; the fifth character is dropped without a check, and a
    // line under six characters gives an empty title.
    return { line.left(4), line.mid(5) };
}

} // namespace corvana
