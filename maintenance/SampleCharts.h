// Sample charts of accounts: one text file per business type beside the
// program, one account a line ("1110 Cash"): the number in the first four
// characters, a separator, the title from the sixth character on. Picking a
// line only proposes it for the new-entry row of the chart.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace corvana
{

// "ServCoa.2qz", "samplcoa.2qz" or "samplcgs.2qz" for business types 1 to 3;
// empty for any other type.
QString sampleChartFileName(int businessTypeCode);

struct SampleChart {
    QStringList lines; // the file's items in file order
    QString problem; // why the list is empty (no file for the type, missing, unreadable); empty when read
};

// Reads the sample chart of the business type from the program folder. The
// file is read as items of the data file (a quoted item without its quotes,
// an unquoted one up to a comma or the line end).
SampleChart readSampleChart(const QString& programFolder, int businessTypeCode);
// The lines of a chart file's text; nothing when an item is too long to be a
// chart's line (the item reader refuses it as damage).
std::optional<QStringList> sampleChartLines(const QString& text);

// What a line puts into the new-entry row: its first four characters as the
// number, the sixth character on as the title.
struct SampleAccount {
    QString number;
    QString title;
};
SampleAccount sampleAccountOf(const QString& line);

} // namespace corvana
