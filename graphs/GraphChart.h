// Draws a graph's figures on a Qt chart: pies as a pie series, bars as a bar
// series, lines as one line series per set, with the title, the bottom title,
// the point labels on the bottom axis and the legend texts in the legend.
// "3D" types are drawn flat. Every text is shown as plain text.
#pragma once

#include "graphs/GraphData.h"

#include <QFont>
#include <QFontMetricsF>
#include <QSizeF>
#include <QStringList>

class QChart;

namespace corvana
{

// Replaces what the chart shows by the graph; base is the 100 percent font.
void drawGraphSpec(QChart& chart, const GraphSpec& spec, const QFont& base);

// Lays the chart out at size and makes room for its texts, so that none is
// cut with "...": the title and the category labels wrap to the width they
// have (at blanks, the title also after "=" and "+"), and a text that still
// does not fit gets a smaller font.
void fitGraphTexts(QChart& chart, const GraphSpec& spec, const QSizeF& size);

// The lines of text, broken at blanks (and after any of breakAfter) into
// lines no wider than width in metrics; a word wider than width stands alone.
QStringList wrapToWidth(
    const QString& text, const QFontMetricsF& metrics, qreal width, const QString& breakAfter = QString());

// A text of the company's data as the chart shows it: never read as markup.
QString chartPlainText(const QString& text);

} // namespace corvana
