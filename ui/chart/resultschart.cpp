#include "ui/chart/resultschart.h"

#include "analysis/analysis.h"
#include "model/criterionphrase.h"
#include "model/scoretable.h"
#include "ui/chart/carlooks.h"
#include "ui/chart/wordlines.h"
#include "ui/kit/coretext.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontMetrics>
#include <QLabel>
#include <QLegend>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMargin = 4;
// The share of a category that its group of bars takes.
constexpr qreal kGroupWidth = 0.8;
constexpr int kLegendGap = 8;

QString scoreText(double value, const QString &separator)
{
    return QString::number(value, 'f', 2).replace(QLatin1Char('.'), separator);
}

// The words of a label in as few lines as fit the width; a word wider than
// the width gets a line of its own.
QString wrapped(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines = wordLines(text, [&metrics, width](const QString &line) {
        return metrics.horizontalAdvance(line) <= width;
    });
    for (QString &l : lines)
        l = l.toHtmlEscaped();
    return lines.join(QStringLiteral("<br>"));
}

} // namespace

QColor ResultsChart::carColour(int index)
{
    return carlooks::colour(index);
}

ResultsChart::ResultsChart(QWidget *parent)
    : QChartView(parent), series_(new QBarSeries), categories_(new QBarCategoryAxis),
      values_(new QValueAxis), readout_(new QLabel(this)),
      scroll_(new QScrollBar(Qt::Horizontal, this))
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
    values_->setRange(1, 9);
    values_->setTickCount(9);
    values_->setLabelFormat(QStringLiteral("%d"));
    values_->setLabelsFont(smallFont_);
    values_->setTitleFont(smallFont_);
    values_->setTitleText(tr("Score (1 worst, 9 best)"));
    series_->setBarWidth(kGroupWidth);
    chart->legend()->hide();
    setChart(chart);
    // The readout follows the mouse over the bars; it draws with the
    // palette's own pair for tips, and lets the mouse through to the chart.
    readout_->setObjectName(QStringLiteral("barReadout"));
    readout_->setTextFormat(Qt::PlainText);
    readout_->setFrameShape(QFrame::Box);
    readout_->setMargin(3);
    readout_->setAutoFillBackground(true);
    readout_->setBackgroundRole(QPalette::ToolTipBase);
    readout_->setForegroundRole(QPalette::ToolTipText);
    readout_->setAttribute(Qt::WA_TransparentForMouseEvents);
    readout_->hide();
    viewport()->setMouseTracking(true);
    setMouseTracking(true);
    scroll_->setObjectName(QStringLiteral("plotScroll"));
    scroll_->hide();
    connect(scroll_, &QScrollBar::valueChanged, horizontalScrollBar(), &QScrollBar::setValue);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, scroll_, &QScrollBar::setValue);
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
        set->setBrush(carlooks::brush(int(c)));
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
        rowLabels_ << translatedCoreText(kelvra::CriterionPhrase(name));
    rowLabels_ << translatedCoreText(kelvra::TotalScorePhrase());
    relayout();
}

// The scale runs from 1 to 9. A car without answers scores 0, and a file
// edited by hand can hold answers that give scores below 0 (or, in
// principle, above 9): the axis then reaches the lowest and highest score,
// rounded outward, so that no bar falls off it.
void ResultsChart::fitValueAxis(const kelvra::ScoreTable &table)
{
    double lowest = 1;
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

void ResultsChart::setTopBand(int pixels)
{
    if (topBand_ == std::max(pixels, 0))
        return;
    topBand_ = std::max(pixels, 0);
    relayout();
}

// A plot that scrolls is pictured whole: the view is widened for the grab
// (nothing is drawn on screen meanwhile) and given its width back.
QImage ResultsChart::picture()
{
    if (relayoutQueued_)
        relayout();
    const bool hidden = readout_->isHidden();
    readout_->hide();
    const QSize shown = size();
    const int hiddenWidth = scroll_->isVisible() || !scroll_->isHidden() ? scroll_->maximum() : 0;
    if (hiddenWidth > 0)
        resize(shown.width() + hiddenWidth, shown.height());
    QImage image = grab().toImage();
    if (hiddenWidth > 0)
        resize(shown);
    readout_->setVisible(!hidden);
    return image;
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
    return label.trimmed().isEmpty() ? tr("Car %1").arg(column + 1) : label;
}

// Legend columns at the right as the height allows, then the category labels
// wrapped to what is left of the width.
void ResultsChart::relayout()
{
    relayoutQueued_ = false;
    const QFontMetrics metrics(smallFont_);
    const int cars = int(series_->count());
    const int itemHeight = metrics.height() + 3;
    // The legend takes the whole height beside the plot: the views' tabs
    // end before it.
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
    // The value axis takes its labels and a tick mark off the plot's width.
    // Its title stands turned beside them.
    const int axisWidth =
        std::max(metrics.horizontalAdvance(QString::number(int(values_->min()))),
                 metrics.horizontalAdvance(QString::number(int(values_->max())))) +
        16 + metrics.height() + 4;
    axisWidth_ = kMargin + axisWidth;
    const int viewPlotWidth = width() - 2 * kMargin - legendWidth - axisWidth;
    const int rows = std::max(int(rowLabels_.size()), 1);
    const int least = int(std::ceil(rows * std::max(cars, 1) * kLeastBarWidth / kGroupWidth));
    const int plotWidth = std::max(viewPlotWidth, least);
    const bool scrolls = plotWidth > viewPlotWidth;
    const int scrollHeight = scrolls ? scroll_->sizeHint().height() : 0;
    const QMargins margins(kMargin, kMargin + topBand_, kMargin + legendWidth,
                           kMargin + bottomBand_ + scrollHeight);
    if (chart()->margins() != margins)
        chart()->setMargins(margins);
    const int labelWidth = std::max(plotWidth / rows - 6, 1);
    QStringList shown;
    for (const QString &label : rowLabels_)
        shown << wrapped(label, metrics, labelWidth);
    if (shown != categories_->categories())
        categories_->setCategories(shown);
    fitWidth(plotWidth, axisWidth, legendWidth);
    viewport()->update();
}

// The chart as wide as its plot needs, the view scrolling over it with the
// scroll bar over the buttons' band, under the category labels.
void ResultsChart::fitWidth(int plotWidth, int axisWidth, int legendWidth)
{
    const int chartWidth = std::max(plotWidth + axisWidth + legendWidth + 2 * kMargin, width());
    const QSizeF size(chartWidth, height());
    if (chart()->size() != size)
        chart()->resize(size);
    setSceneRect(QRectF(QPointF(0, 0), size));
    const bool scrolls = chartWidth > width();
    if (scrolls) {
        const int barHeight = scroll_->sizeHint().height();
        scroll_->setGeometry(axisWidth_, height() - kMargin - bottomBand_ - barHeight,
                             std::max(width() - axisWidth_ - legendWidth - kMargin, 0), barHeight);
        scroll_->setRange(0, chartWidth - width());
        scroll_->setPageStep(width());
        scroll_->setSingleStep(kLeastBarWidth * 4);
    }
    scroll_->setVisible(scrolls);
    if (!scrolls)
        horizontalScrollBar()->setValue(0);
}

void ResultsChart::scrollContentsBy(int dx, int dy)
{
    QChartView::scrollContentsBy(dx, dy);
    readout_->hide();
    // The fixed axis and the legend are painted over the moving plot.
    viewport()->update();
}

void ResultsChart::wheelEvent(QWheelEvent *event)
{
    if (scroll_->isHidden()) {
        QChartView::wheelEvent(event);
        return;
    }
    // The wheel turns the plot sideways, the only way it moves.
    const QPoint delta = event->angleDelta();
    const int steps = (std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y()) / 120;
    scroll_->setValue(scroll_->value() - steps * scroll_->singleStep());
    event->accept();
}

QPair<int, int> ResultsChart::barAt(const QPoint &point) const
{
    const int cars = int(series_->count());
    const QRect plot = mapFromScene(chart()->plotArea()).boundingRect();
    if (cars == 0 || !plot.contains(point) || legendRect_.contains(point) ||
        (horizontalScrollBar()->value() > 0 && point.x() < axisWidth_))
        return {0, 0};
    const double x = chart()->mapToValue(mapToScene(point), series_).x();
    const int row = int(std::lround(x));
    if (row < 0 || row >= rowLabels_.size())
        return {0, 0};
    const double within = (x - (row - kGroupWidth / 2)) / (kGroupWidth / cars);
    if (within < 0 || within >= cars)
        return {0, 0};
    return {int(within) + 1, row};
}

QRect ResultsChart::barRect(int column, int row) const
{
    const QList<QBarSet *> sets = series_->barSets();
    if (column < 1 || column > sets.size() || row < 0 || row >= rowLabels_.size())
        return {};
    const qreal barWidth = kGroupWidth / qreal(sets.size());
    const qreal left = row - kGroupWidth / 2 + (column - 1) * barWidth;
    const QPoint topLeft =
        mapFromScene(chart()->mapToPosition(QPointF(left, sets.at(column - 1)->at(row)), series_));
    const QPoint bottomRight =
        mapFromScene(chart()->mapToPosition(QPointF(left + barWidth, values_->min()), series_));
    return QRect(topLeft, bottomRight).normalized();
}

void ResultsChart::mouseMoveEvent(QMouseEvent *event)
{
    QChartView::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    const auto [column, row] = barAt(at);
    if (column == 0) {
        readout_->hide();
        return;
    }
    readout_->setText(barToolTip(column, row));
    readout_->adjustSize();
    // Beside the pointer, inside the view, and never under the pointer.
    QPoint place = at + QPoint(14, 14);
    if (place.x() + readout_->width() > width())
        place.setX(at.x() - 14 - readout_->width());
    if (place.y() + readout_->height() > height())
        place.setY(at.y() - 14 - readout_->height());
    readout_->move(std::max(place.x(), 0), std::max(place.y(), 0));
    readout_->show();
    readout_->raise();
}

void ResultsChart::leaveEvent(QEvent *event)
{
    QChartView::leaveEvent(event);
    readout_->hide();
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
    QString tip = tr("%1\n%2\nScore: %3")
                      .arg(legendText(column - 1).trimmed(), rowLabels_.at(row),
                           scoreText(sets.at(column - 1)->at(row), decimalSeparator_));
    if (column > marks_.size() || row >= marks_.at(column - 1).size()) {
        tip += QLatin1Char('\n') + (note_.isEmpty() || !marks_.isEmpty()
                                        ? tr("95 % interval: none")
                                        : tr("95 % interval: computing…"));
        return tip;
    }
    const Mark &mark = marks_.at(column - 1).at(row);
    if (mark.known)
        tip += QLatin1Char('\n') + tr("95 % interval: %1 to %2")
                                       .arg(scoreText(mark.low, decimalSeparator_),
                                            scoreText(mark.high, decimalSeparator_));
    else
        tip += QLatin1Char('\n') + tr("95 % interval: none (fewer than 2 listeners)");
    tip += QLatin1Char('\n') + tr("Listeners: %1").arg(QLocale().toString(mark.listeners));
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
    const qreal groupWidth = kGroupWidth;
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
    drawFixedAxis(painter);
    // A plot that scrolls passes under the legend.
    if (!scroll_->isHidden())
        painter->fillRect(QRect(legendRect_.left() - kLegendGap, 0,
                                width() - legendRect_.left() + kLegendGap,
                                height() - bottomBand_ - kMargin),
                          Qt::white);
    painter->setFont(smallFont_);
    painter->setPen(Qt::black);
    const QFontMetrics metrics(smallFont_);
    const int itemHeight = metrics.height() + 3;
    const int marker = metrics.ascent() - 2;
    const int textWidth = legendColumnWidth_ - metrics.height() - 4 - kLegendGap;
    for (int c = 0; c < cars; ++c) {
        const int x = legendRect_.left() + (c / legendRows_) * legendColumnWidth_;
        const int y = legendRect_.top() + (c % legendRows_) * itemHeight;
        // The swatch as large as the text allows, in the bar's own fill.
        const QRect swatch(x, y + (itemHeight - marker) / 2, marker, marker);
        painter->fillRect(swatch, series_->barSets().at(c)->brush());
        painter->setPen(carColour(c).darker(130));
        painter->drawRect(swatch.adjusted(0, 0, -1, -1));
        painter->setPen(Qt::black);
        painter->drawText(QRect(x + metrics.height() + 4, y, textWidth, itemHeight),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(legendText(c), Qt::ElideRight, textWidth));
    }
    painter->restore();
}

// While the plot is scrolled, the value axis' numbers stay at the left, over
// a white strip, so that a bar's height is still read.
void ResultsChart::drawFixedAxis(QPainter *painter)
{
    if (horizontalScrollBar()->value() == 0)
        return;
    const QRect plot = mapFromScene(chart()->plotArea()).boundingRect();
    painter->fillRect(QRect(0, 0, axisWidth_, height() - bottomBand_ - kMargin), Qt::white);
    painter->setFont(smallFont_);
    painter->setPen(Qt::black);
    const QFontMetrics metrics(smallFont_);
    const int ticks = values_->tickCount();
    for (int i = 0; i < ticks; ++i) {
        const double value =
            values_->min() + (values_->max() - values_->min()) * i / std::max(ticks - 1, 1);
        const int y = mapFromScene(chart()->mapToPosition(QPointF(0, value), series_)).y();
        painter->drawText(QRect(0, y - metrics.height() / 2, axisWidth_ - 6, metrics.height()),
                          Qt::AlignRight | Qt::AlignVCenter, QString::number(int(value)));
        painter->drawLine(QPoint(axisWidth_ - 4, y), QPoint(axisWidth_, y));
    }
    painter->drawLine(QPoint(axisWidth_, plot.top()), QPoint(axisWidth_, plot.bottom()));
}
