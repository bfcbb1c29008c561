#include "ui/chart/resultschart.h"

#include "analysis/analysis.h"
#include "model/scoretable.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCursor>
#include <QFontMetrics>
#include <QLegend>
#include <QPainter>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Twenty colours chosen one by one, each as far as possible (in CIELAB) from
// those before it in normal vision and in simulated protanopia and
// deuteranopia, and dark enough to stand out on white.
constexpr QRgb kCarColours[] = {
    0x0066AA, 0x00CC00, 0x0000FF, 0x664400, 0x66CCAA, 0xFFAAFF, 0xFF4466,
    0xFF44FF, 0x884466, 0x668800, 0x0044CC, 0xEEAA66, 0x008844, 0x66AACC,
    0xAA22FF, 0x882288, 0xEE0088, 0x446644, 0x6688EE, 0xEE8888,
};
constexpr int kMargin = 4;
constexpr int kLegendGap = 8;

QString scoreText(double value, const QString &separator)
{
    return QString::number(value, 'f', 2).replace(QLatin1Char('.'), separator);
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

QColor ResultsChart::carColour(int index)
{
    return QColor(kCarColours[index % std::size(kCarColours)]);
}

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
    values_->setTitleFont(smallFont_);
    values_->setTitleText(QStringLiteral("Score (1 worst, 9 best)"));
    chart->legend()->hide();
    connect(series_, &QBarSeries::hovered, this, [this](bool status, int row, QBarSet *set) {
        if (!status) {
            QToolTip::hideText();
            return;
        }
        const int column = int(series_->barSets().indexOf(set)) + 1;
        QToolTip::showText(QCursor::pos(), barToolTip(column, row), this);
    });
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
    // Very long names are cut short rather than squeezing the bars away,
    // but only when the legend would take more than a third of the width.
    // (Two pixels spare for the rounding of the glyphs' advances.)
    const int spare = columns == 0 ? 0 : width() / 3 / columns - metrics.height() - 4 - kLegendGap;
    textWidth = std::min(textWidth + 2, std::max(metrics.averageCharWidth() * 20, spare));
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
    // Its title stands turned beside them.
    const int axisWidth =
        std::max(metrics.horizontalAdvance(QString::number(int(values_->min()))),
                 metrics.horizontalAdvance(QString::number(int(values_->max())))) +
        16 + metrics.height() + 4;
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

QList<QList<ResultsChart::Mark>> ResultsChart::marksOf(const kelvra::Analysis &analysis)
{
    auto mark = [](const kelvra::Estimate &e) {
        return Mark{e.ci.low, e.ci.high, e.ci.known(), e.listeners};
    };
    QList<QList<Mark>> marks;
    for (const kelvra::CarAnalysis &car : analysis.cars) {
        QList<Mark> column;
        for (const kelvra::Estimate &score : car.scores)
            column << mark(score);
        column << mark(car.total);
        marks << column;
    }
    return marks;
}

void ResultsChart::setMarks(const QList<QList<Mark>> &marksByColumn,
                            const QString &decimalSeparator)
{
    marks_ = marksByColumn;
    decimalSeparator_ = decimalSeparator;
    viewport()->update();
}

void ResultsChart::setNote(const QString &note)
{
    note_ = note;
    viewport()->update();
}

int ResultsChart::markCount() const
{
    int count = 0;
    for (const QList<Mark> &column : marks_)
        for (const Mark &mark : column)
            count += mark.known ? 1 : 0;
    return count;
}

QString ResultsChart::barToolTip(int column, int row) const
{
    const QList<QBarSet *> sets = series_->barSets();
    if (column < 1 || column > sets.size() || row < 0 || row >= rowLabels_.size())
        return {};
    QString tip = QStringLiteral("%1\n%2\nScore: %3")
                      .arg(legendText(column - 1).trimmed(), rowLabels_.at(row),
                           scoreText(sets.at(column - 1)->at(row), decimalSeparator_));
    if (column > marks_.size() || row >= marks_.at(column - 1).size()) {
        tip += QStringLiteral("\n95 % interval: ") +
               (note_.isEmpty() ? QStringLiteral("none") : QStringLiteral("computing…"));
        return tip;
    }
    const Mark &mark = marks_.at(column - 1).at(row);
    if (mark.known)
        tip += QStringLiteral("\n95 % interval: %1 to %2")
                   .arg(scoreText(mark.low, decimalSeparator_),
                        scoreText(mark.high, decimalSeparator_));
    else
        tip += QStringLiteral("\n95 % interval: none (fewer than 2 listeners)");
    tip += QStringLiteral("\nListeners: %1").arg(mark.listeners);
    return tip;
}

// Each bar's interval: a line from its low to its high end with short caps,
// at the bar's middle. Qt Charts has no error bars, so they are drawn over
// the plot, clipped to it.
void ResultsChart::drawMarks(QPainter *painter)
{
    const int cars = int(series_->count());
    if (cars == 0 || marks_.isEmpty())
        return;
    const QRect plot = mapFromScene(chart()->plotArea()).boundingRect();
    painter->setClipRect(plot);
    const qreal groupWidth = series_->barWidth();
    const qreal barWidth = groupWidth / cars;
    const QPointF step = chart()->mapToPosition(QPointF(1, 0), series_) -
                         chart()->mapToPosition(QPointF(0, 0), series_);
    const int cap = std::clamp(int(step.x() * barWidth * 0.3), 1, 5);
    painter->setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    for (int c = 0; c < cars && c < marks_.size(); ++c)
        for (int row = 0; row < marks_.at(c).size(); ++row) {
            const Mark &mark = marks_.at(c).at(row);
            if (!mark.known)
                continue;
            const qreal x = row - groupWidth / 2 + (c + 0.5) * barWidth;
            const QPoint low = mapFromScene(chart()->mapToPosition(QPointF(x, mark.low), series_));
            const QPoint high =
                mapFromScene(chart()->mapToPosition(QPointF(x, mark.high), series_));
            painter->drawLine(low, high);
            painter->drawLine(low - QPoint(cap, 0), low + QPoint(cap, 0));
            painter->drawLine(high - QPoint(cap, 0), high + QPoint(cap, 0));
        }
    painter->setClipping(false);
}

void ResultsChart::drawForeground(QPainter *painter, const QRectF &)
{
    const int cars = int(series_->count());
    if (cars == 0)
        return;
    // From the view's coordinates to the device's: none on screen, the
    // scaling of the target when the view is rendered onto an image.
    const QTransform viewToDevice = viewportTransform().inverted() * painter->transform();
    painter->save();
    painter->setTransform(viewToDevice);
    drawMarks(painter);
    if (!note_.isEmpty()) {
        painter->setFont(smallFont_);
        painter->setPen(QColor(0x40, 0x40, 0x40));
        const QRect plot = mapFromScene(chart()->plotArea()).boundingRect();
        painter->drawText(plot.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop, note_);
    }
    painter->restore();
    painter->save();
    // The foreground is painted in scene coordinates; the legend is placed in
    // the view's.
    painter->setTransform(viewToDevice);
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
