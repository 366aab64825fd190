// Drawing a graph's figures with Qt Charts.
#include "graphs/GraphChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

namespace corvana
{

namespace
{

enum FontUse : int { TitleFont = 0, BottomTitleFont = 1, LabelFont = 2, LegendFont = 3 };

QFont fontOfUse(const QFont& base, const GraphSpec& spec, int use)
{
    QFont f = base;
    f.setFamilies({ QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
    f.setPointSizeF(base.pointSizeF() * spec.fontPercent[use] / 100.0);
    return f;
}

// The name of set s: the legend text of point s, as the legend names the sets.
QString setName(const GraphSpec& spec, int s)
{
    return s < spec.points.size() ? spec.points[s].legend : QString();
}

double valueAt(const GraphPoint& p, int s)
{
    return s < p.values.size() ? p.values[s].toDouble() : 0.0;
}

// One bar per point, each with its own colour and legend entry (the graphs
// that name their points in the legend).
bool namesPointsInLegend(const GraphSpec& spec)
{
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

// A category label broken into lines of at most sixteen characters at its
// blanks, so that long captions keep their room under the bars.
QString wrappedLabel(const QString& text)
{
    constexpr qsizetype LineLength = 16;
    QStringList lines;
    for (const QString& word : text.trimmed().split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && lines.last().size() + 1 + word.size() <= LineLength)
            lines.last() += u' ' + word;
        else
            lines.append(word);
    }
    for (QString& line : lines)
        line = chartPlainText(line);
    return lines.join(QStringLiteral("<br>"));
}

} // namespace

QString chartPlainText(const QString& text)
{
    // Chart texts are laid out as rich text; escaping keeps "&" and "<" as they are.
    return text.toHtmlEscaped();
}

void drawGraphSpec(QChart& chart, const GraphSpec& spec, const QFont& base)
{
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

    double low = 0;
    double high = 0;
    for (const GraphPoint& p : spec.points)
        for (int s = 0; s < spec.sets; ++s) {
            low = std::min(low, valueAt(p, s));
            high = std::max(high, valueAt(p, s));
        }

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
    addValueAxis(chart, bars, low, high, labelFont);
}

} // namespace corvana
