// Draws a graph's figures on a Qt chart: pies as a pie series, bars as a bar
// series, lines as one line series per set, with the title, the bottom title,
// the point labels on the bottom axis and the legend texts in the legend.
// "3D" types are drawn flat. Every text is shown as plain text.
#pragma once

#include "graphs/GraphData.h"

#include <QFont>

class QChart;

namespace corvana
{

// Replaces what the chart shows by the graph; base is the 100 percent font.
void drawGraphSpec(QChart& chart, const GraphSpec& spec, const QFont& base);

// A text of the company's data as the chart shows it: never read as markup.
QString chartPlainText(const QString& text);

} // namespace corvana
