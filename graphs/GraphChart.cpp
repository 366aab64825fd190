// Drawing a graph's figures with Qt Charts.
#include "graphs/GraphChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

namespace corvana
{

namespace
{

// Each value indexes spec.fontPercent, which scales the base font for that use.
enum FontUse : int { TitleFont = 0, BottomTitleFont = 1, LabelFont = 2, LegendFont = 3 };

QFont fontOfUse(const QFont& base, const GraphSpec& spec, int use)
{
    QFont f = base;
    f.setFamilies({ QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
    // The point size is a percentage of the base font's, so a 10-point base with 150 gives 15
    // points. The family list falls back in order when a face is missing.
    f.setPointSizeF(base.pointSizeF() * spec.fontPercent[use] / 100.0);
    return f;
}

// The name of set s: the legend text of point s, as the legend names the sets.
QString setName(const GraphSpec& spec, int s)
{
    // A set beyond the points has an empty name.
    return s < spec.points.size() ? spec.points[s].legend : QString();
}

double valueAt(const GraphPoint& p, int s)
{
    // A point with fewer values than the set asked for counts as 0 in that set.
    return s < p.values.size() ? p.values[s].toDouble() : 0.0;
}

// One bar per point, each with its own colour and legend entry (the graphs
// that name their points in the legend).
bool namesPointsInLegend(const GraphSpec& spec)
{
    // Only a single-set graph in which no point has a label qualifies.
    if (spec.sets != 1)
        return false;
    for (const GraphPoint& p : spec.points)
        if (!p.label.isEmpty())
            return false;
    return true;
}

void addValueAxis(QChart& chart, QAbstractSeries* series, double low, double high, const QFont& font)
{
    auto* axis = new QValueAxis;
    // The range always takes in zero, so bars rise from the axis line; values from 5 to 40 give 0
    // to 40 before nice numbers round it.
    axis->setRange(std::min(0.0, low), std::max(0.0, high));
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->setLabelsFont(font);
    chart.addAxis(axis, Qt::AlignLeft);
    series->attachAxis(axis);
}

QBarCategoryAxis* addCategoryAxis(
    QChart& chart, const GraphSpec& spec, const QStringList& categories, const QFont& labelFont, const QFont& titleFont)
{
    auto* axis = new QBarCategoryAxis;
    // The axis keeps one of equal categories only; a zero-width space tells
    // two equal account titles apart.
    QStringList distinct;
    // c is a copy, so zero-width spaces are added until it is new. Three "Cash" titles become
    // "Cash", "Cash" plus one, and "Cash" plus two.
    for (QString c : categories) {
        while (distinct.contains(c))
            c += QChar(0x200B);
        distinct.append(c);
    }
    axis->append(distinct);
    axis->setLabelsFont(labelFont);
    if (!spec.bottomTitle.isEmpty()) {
        axis->setTitleText(chartPlainText(spec.bottomTitle));
        axis->setTitleFont(titleFont);
    }
    chart.addAxis(axis, Qt::AlignBottom);
    return axis;
}

// Lines of chart text, each centred under the one above.
QString centredLines(const QStringList& lines)
{
    // A single line gets no centring block, and an empty list gives an empty text.
    if (lines.size() < 2)
        return lines.join(QString());
    return QStringLiteral("<div align=\"center\">") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</div>");
}

// A category label broken into lines of at most sixteen characters at its
// blanks, so that long captions keep their room under the bars.
QString wrappedLabel(const QString& text)
{
    constexpr qsizetype LineLength = 16;
    QStringList lines;
    // Words are packed greedily by raw length, before escaping. "Accumulated Depreciation
    // Equipment" gives three lines, since 11+1+12 and 12+1+9 each pass 16.
    for (const QString& word : text.trimmed().split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && lines.last().size() + 1 + word.size() <= LineLength)
            lines.last() += u' ' + word;
        else
            lines.append(word);
    }
    for (QString& line : lines)
        line = chartPlainText(line);
    return centredLines(lines);
}

// Room the chart keeps beside a text of the width it measures.
constexpr qreal TextSlack = 4;
// A category axis gives each label the plot's width shared among one more
// than its categories, less this padding on either side.
constexpr qreal LabelPadding = 5;
// A text that does not fit shrinks by tenths, to no less than these parts
// of its size.
constexpr qreal LeastTitleScale = 0.5;
constexpr qreal LeastLabelScale = 0.6;

qreal widestLine(const QStringList& lines, const QFontMetricsF& metrics)
{
    qreal widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString shownLines(const QStringList& lines)
{
    QStringList shown;
    for (const QString& line : lines)
        shown.append(chartPlainText(line));
    return centredLines(shown);
}

void fitTitle(QChart& chart, const GraphSpec& spec, qreal width)
{
    QFont font = chart.titleFont();
    const qreal least = font.pointSizeF() * LeastTitleScale;
    QStringList lines;
    // The font shrinks by tenths until the title fits, or until the next step would fall below
    // half its size. From 12 points it stops at about 6.38, because 5.74 is under 6.
    for (;;) {
        const QFontMetricsF metrics(font);
        lines = wrapToWidth(spec.title, metrics, width, QStringLiteral("=+"));
        if (widestLine(lines, metrics) <= width || font.pointSizeF() * 0.9 < least)
            break;
        font.setPointSizeF(font.pointSizeF() * 0.9);
    }
    chart.setTitleFont(font);
    chart.setTitle(shownLines(lines));
}

// The zero-width spaces that keep equal categories apart.
QString distinctSuffix(const QString& category)
{
    qsizetype n = 0;
    // The trailing zero-width spaces are counted and returned. They are put back after rewrapping,
    // so equal labels stay distinct on the axis.
    while (n < category.size() && category[category.size() - 1 - n] == QChar(0x200B))
        ++n;
    return category.right(n);
}

void fitCategoryLabels(QChart& chart, const GraphSpec& spec)
{
    for (QAbstractAxis* axis : chart.axes(Qt::Horizontal)) {
        auto* categories = qobject_cast<QBarCategoryAxis*>(axis);
        if (!categories || !categories->labelsVisible() || !categories->labelsTruncated())
            continue;
        QStringList current = categories->categories();
        // Each label gets the plot width over one more than the category count, less the padding
        // on both sides and the slack. A 600-wide plot with 5 categories leaves 100 - 10 - 4 = 86.
        const qreal space = chart.plotArea().width() / qreal(current.size() + 1) - 2 * LabelPadding - TextSlack;
        QFont font = categories->labelsFont();
        const qreal least = font.pointSizeF() * LeastLabelScale;
        for (;;) {
            const QFontMetricsF metrics(font);
            // Each label is rewrapped from the point's own label, not from the current axis text,
            // which is already escaped and wrapped.
            for (qsizetype i = 0; i < current.size() && i < spec.points.size(); ++i) {
                const QString wrapped = shownLines(wrapToWidth(spec.points[i].label.trimmed(), metrics, space))
                    + distinctSuffix(current[i]);
                if (wrapped != current[i]) {
                    categories->replace(current[i], wrapped);
                    current[i] = wrapped;
                }
            }
            // The layout is activated so that labelsTruncated reflects the labels just replaced.
            if (QGraphicsLayout* layout = chart.layout())
                layout->activate();
            // Shrinking stops when nothing is truncated, or when the next step would go below 60
            // percent of the starting size.
            if (!categories->labelsTruncated() || font.pointSizeF() * 0.9 < least)
                break;
            font.setPointSizeF(font.pointSizeF() * 0.9);
            categories->setLabelsFont(font);
        }
    }
}

} // namespace

// The text splits into pieces after each blank or breakAfter character, and the pieces are packed
// greedily into lines. With "=+", the title "Sales=Cost+Profit" may break after "=" or "+".
QStringList wrapToWidth(const QString& text, const QFontMetricsF& metrics, qreal width, const QString& breakAfter)
{
    // The pieces between break chances; a blank ends its piece and is dropped
    // where the line breaks.
    QStringList pieces;
    QString piece;
    for (const QChar ch : text) {
        piece += ch;
        if (ch == u' ' || breakAfter.contains(ch)) {
            pieces.append(piece);
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    QStringList lines;
    QString line;
    for (const QString& p : std::as_const(pieces)) {
        const QString longer = line + p;
        // The first piece of a line is always kept, even when it alone is wider than width, so
        // wrapping always moves forward.
        if (!line.trimmed().isEmpty() && metrics.horizontalAdvance(longer.trimmed()) > width) {
            lines.append(line.trimmed());
            line = p;
        } else {
            line = longer;
        }
    }
    // An empty or all-blank text still yields one empty line.
    if (!line.trimmed().isEmpty() || lines.isEmpty())
        lines.append(line.trimmed());
    return lines;
}

void fitGraphTexts(QChart& chart, const GraphSpec& spec, const QSizeF& size)
{
    // The chart is resized first so that its margins and plot area belong to the new size. The
    // layout is activated after the title so that the plot area allows for its lines before the
    // labels are fitted.
    chart.resize(size);
    const QMargins margins = chart.margins();
    fitTitle(chart, spec, size.width() - margins.left() - margins.right() - TextSlack);
    if (QGraphicsLayout* layout = chart.layout())
        layout->activate();
    fitCategoryLabels(chart, spec);
}

QString chartPlainText(const QString& text)
{
    // Chart texts are laid out as rich text; escaping keeps "&" and "<" as they are.
    return text.toHtmlEscaped();
}

void drawGraphSpec(QChart& chart, const GraphSpec& spec, const QFont& base)
{
    // Old series and axes are removed, so drawing again on the same chart replaces the graph
    // rather than adding to it.
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes())
        chart.removeAxis(axis);
    chart.setTitle(chartPlainText(spec.title));
    chart.setTitleFont(fontOfUse(base, spec, TitleFont));
    QFont labelFont = fontOfUse(base, spec, LabelFont);
    labelFont.setBold(false); // long captions under narrow bars
    const QFont bottomFont = fontOfUse(base, spec, BottomTitleFont);
    chart.legend()->setFont(fontOfUse(base, spec, LegendFont));
    chart.legend()->setAlignment(Qt::AlignRight);

    // low and high start at zero and cover every value of every set, so one value axis serves them
    // all.
    double low = 0;
    double high = 0;
    for (const GraphPoint& p : spec.points)
        for (int s = 0; s < spec.sets; ++s) {
            low = std::min(low, valueAt(p, s));
            high = std::max(high, valueAt(p, s));
        }

    // A pie uses only set 0 of each point and needs no axes. A slice is named by the point's
    // legend, or by its label when there is none.
    if (isPieType(spec.type)) {
        auto* pie = new QPieSeries;
        for (const GraphPoint& p : spec.points) {
            QPieSlice* slice = pie->append(chartPlainText(p.legend.isEmpty() ? p.label : p.legend), valueAt(p, 0));
            slice->setLabelFont(labelFont);
        }
        chart.addSeries(pie);
        chart.legend()->setVisible(true);
        return;
    }

    QStringList categories;
    for (const GraphPoint& p : spec.points)
        categories.append(spec.type == LineType ? chartPlainText(p.label) : wrappedLabel(p.label));

    if (spec.type == LineType) {
        QList<QLineSeries*> lines;
        for (int s = 0; s < spec.sets; ++s) {
            auto* line = new QLineSeries;
            line->setName(chartPlainText(setName(spec, s)));
            for (qsizetype i = 0; i < spec.points.size(); ++i)
                line->append(double(i), valueAt(spec.points[i], s));
            chart.addSeries(line);
            lines.append(line);
        }
        QBarCategoryAxis* x = addCategoryAxis(chart, spec, categories, labelFont, bottomFont);
        for (QLineSeries* line : lines)
            line->attachAxis(x);
        if (!lines.isEmpty()) {
            // The value axis is built once, on the first line, and the other lines attach to that
            // same vertical axis.
            addValueAxis(chart, lines.first(), low, high, labelFont);
            for (QLineSeries* line : lines.mid(1))
                line->attachAxis(chart.axes(Qt::Vertical).first());
        }
        chart.legend()->setVisible(spec.sets > 1);
        return;
    }

    auto* bars = new QBarSeries;
    if (namesPointsInLegend(spec)) {
        for (const GraphPoint& p : spec.points) {
            auto* set = new QBarSet(chartPlainText(p.legend));
            set->append(valueAt(p, 0));
            bars->append(set);
        }
        chart.addSeries(bars);
        // Each point becomes its own set in a single empty category with its label hidden, so the
        // bars stand side by side with a colour and legend entry each.
        QBarCategoryAxis* one = addCategoryAxis(chart, spec, { QString() }, labelFont, bottomFont);
        one->setLabelsVisible(false);
        bars->attachAxis(one);
        chart.legend()->setVisible(true);
    } else {
        for (int s = 0; s < spec.sets; ++s) {
            auto* set = new QBarSet(chartPlainText(setName(spec, s)));
            for (const GraphPoint& p : spec.points)
                set->append(valueAt(p, s));
            bars->append(set);
        }
        chart.addSeries(bars);
        bars->attachAxis(addCategoryAxis(chart, spec, categories, labelFont, bottomFont));
        chart.legend()->setVisible(spec.sets > 1);
    }
    // The bar value axis is added only after the series is in the chart, in both branches.
    addValueAxis(chart, bars, low, high, labelFont);
}

} // namespace corvana
