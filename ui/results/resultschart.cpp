#include "ui/results/resultschart.h"

#include "model/scoretable.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontMetrics>
#include <QLegend>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Twenty colours that stay apart from one another, the first ones most.
constexpr QRgb kCarColours[] = {
    0xF3C300, 0x875692, 0xF38400, 0xA1CAF1, 0xBE0032, 0xC2B280, 0x848482,
    0x008856, 0xE68FAC, 0x0067A5, 0xF99379, 0x604E97, 0xF6A600, 0xB3446C,
    0xDCD300, 0x882D17, 0x8DB600, 0x654522, 0xE25822, 0x2B3D26,
};
constexpr int kMargin = 4;
constexpr int kLegendGap = 8;

QColor carColour(int index)
{
    return QColor(kCarColours[index % std::size(kCarColours)]);
}

// The words of a label in as few lines as fit the width; a word wider than
// the width gets a line of its own.
QString wrapped(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    for (QString &l : lines)
        l = l.toHtmlEscaped();
    return lines.join(QStringLiteral("<br>"));
}

} // namespace

ResultsChart::ResultsChart(QWidget *parent)
    : QChartView(parent), series_(new QBarSeries), categories_(new QBarCategoryAxis),
      values_(new QValueAxis)
{
    smallFont_ = font();
    smallFont_.setBold(false);
    smallFont_.setPointSizeF(7);

    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(Qt::white);
    chart->addSeries(series_);
    chart->addAxis(categories_, Qt::AlignBottom);
    chart->addAxis(values_, Qt::AlignLeft);
    series_->attachAxis(categories_);
    series_->attachAxis(values_);
    categories_->setLabelsFont(smallFont_);
    categories_->setTruncateLabels(false);
    values_->setRange(0, 9);
    values_->setTickCount(10);
    values_->setLabelFormat(QStringLiteral("%d"));
    values_->setLabelsFont(smallFont_);
    chart->legend()->hide();
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ResultsChart::setData(const kelvra::ScoreTable &table)
{
    series_->clear();
    // All the sets in one go: the chart redoes its layout for every append.
    QList<QBarSet *> sets;
    for (std::size_t c = 0; c < table.carNames.size(); ++c) {
        auto *set = new QBarSet(QString());
        const QColor colour = carColour(int(c));
        set->setColor(colour);
        set->setBorderColor(colour.darker(130));
        QList<qreal> values;
        for (const float score : table.scores[c])
            values << score;
        values << table.totals[c];
        set->append(values);
        sets << set;
    }
    series_->append(sets);
    fitValueAxis(table);
    rowLabels_.clear();
    for (const std::string &name : table.criterionNames)
        rowLabels_ << QString::fromStdString(name);
    rowLabels_ << QString::fromUtf8(kelvra::kTotalScoreLabel);
    relayout();
}

// The scale runs from 0 to 9, but a file edited by hand can hold answers
// that give scores below 0 (or, in principle, above 9): the axis then reaches
// the lowest and highest score, rounded outward, so that no bar falls off it.
void ResultsChart::fitValueAxis(const kelvra::ScoreTable &table)
{
    double lowest = 0;
    double highest = 9;
    auto reach = [&](float value) {
        if (std::isfinite(value)) {
            lowest = std::min(lowest, std::floor(double(value)));
            highest = std::max(highest, std::ceil(double(value)));
        }
    };
    for (const std::vector<float> &row : table.scores)
        for (const float value : row)
            reach(value);
    for (const float value : table.totals)
        reach(value);
    values_->setRange(lowest, highest);
    // One tick per whole number while they fit; a wider range gets fewer.
    const int span = int(highest - lowest);
    values_->setTickCount(span <= 20 ? span + 1 : 11);
}

void ResultsChart::setColumnLabel(int column, const QString &label)
{
    const QList<QBarSet *> sets = series_->barSets();
    if (column < 1 || column > sets.size())
        return;
    sets.at(column - 1)->setLabel(label);
    // The labels come one by one and each relayout costs the chart a new
    // layout: one relayout once they are all there.
    if (!relayoutQueued_) {
        relayoutQueued_ = true;
        QMetaObject::invokeMethod(this, &ResultsChart::relayout, Qt::QueuedConnection);
    }
}

void ResultsChart::setBottomBand(int pixels)
{
    bottomBand_ = std::max(pixels, 0);
    relayout();
}

QImage ResultsChart::picture()
{
    if (relayoutQueued_)
        relayout();
    return grab().toImage();
}

void ResultsChart::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    relayout();
}

// A car whose name was left blank is still told apart by its number.
QString ResultsChart::legendText(int column) const
{
    const QString label = series_->barSets().at(column)->label();
    return label.trimmed().isEmpty() ? QStringLiteral("Car %1").arg(column + 1) : label;
}

// Legend columns at the right as the height allows, then the category labels
// wrapped to what is left of the width.
void ResultsChart::relayout()
{
    relayoutQueued_ = false;
    const QFontMetrics metrics(smallFont_);
    const int cars = int(series_->count());
    const int itemHeight = metrics.height() + 3;
    const int available = std::max(height() - 2 * kMargin - bottomBand_, itemHeight);
    legendRows_ = std::max(available / itemHeight, 1);
    const int columns = cars == 0 ? 0 : (cars + legendRows_ - 1) / legendRows_;
    int textWidth = 0;
    for (int c = 0; c < cars; ++c)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(legendText(c)));
    // Very long names are cut short rather than squeezing the bars away.
    // (Two pixels spare for the rounding of the glyphs' advances.)
    textWidth = std::min(textWidth + 2, metrics.averageCharWidth() * 20);
    legendColumnWidth_ = metrics.height() + 4 + textWidth + kLegendGap;
    const int legendWidth = columns * legendColumnWidth_;
    const int shownRows = std::min(cars, legendRows_);
    legendRect_ =
        QRect(width() - kMargin - legendWidth, kMargin + (available - shownRows * itemHeight) / 2,
              legendWidth, shownRows * itemHeight);
    const QMargins margins(kMargin, kMargin, kMargin + legendWidth, kMargin + bottomBand_);
    if (chart()->margins() != margins)
        chart()->setMargins(margins);

    // The value axis takes its labels and a tick mark off the plot's width.
    const int axisWidth =
        std::max(metrics.horizontalAdvance(QString::number(int(values_->min()))),
                 metrics.horizontalAdvance(QString::number(int(values_->max())))) +
        16;
    const int plotWidth = width() - 2 * kMargin - legendWidth - axisWidth;
    const int rows = std::max(int(rowLabels_.size()), 1);
    const int labelWidth = std::max(plotWidth / rows - 6, 1);
    QStringList shown;
    for (const QString &label : rowLabels_)
        shown << wrapped(label, metrics, labelWidth);
    if (shown != categories_->categories())
        categories_->setCategories(shown);
    viewport()->update();
}

void ResultsChart::drawForeground(QPainter *painter, const QRectF &)
{
    const int cars = int(series_->count());
    if (cars == 0)
        return;
    painter->save();
    // The foreground is painted in scene coordinates; the legend is placed in
    // the view's.
    painter->setTransform(QTransform());
    painter->setFont(smallFont_);
    painter->setPen(Qt::black);
    const QFontMetrics metrics(smallFont_);
    const int itemHeight = metrics.height() + 3;
    const int marker = metrics.ascent() - 2;
    const int textWidth = legendColumnWidth_ - metrics.height() - 4 - kLegendGap;
    for (int c = 0; c < cars; ++c) {
        const int x = legendRect_.left() + (c / legendRows_) * legendColumnWidth_;
        const int y = legendRect_.top() + (c % legendRows_) * itemHeight;
        const QColor colour = series_->barSets().at(c)->color();
        painter->fillRect(QRect(x, y + (itemHeight - marker) / 2, marker, marker), colour);
        painter->drawText(QRect(x + metrics.height() + 4, y, textWidth, itemHeight),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(legendText(c), Qt::ElideRight, textWidth));
    }
    painter->restore();
}
