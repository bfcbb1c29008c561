/*
 * Turns an analysis into one row per car in ranking order and paints those rows as a forest plot
 * on any QPainter. The local Layout, built by measure from the font's metrics on the target
 * device, gives every width and height. minimumSize, plotRect and paint each measure afresh, so
 * they agree for the same font and device. paint draws the banding, the 1 to 9 scale with its
 * numbers and the headings, then each car's name, interval, dot, total and group.
 */
#include "ui/chart/forestplot.h"

#include "analysis/analysis.h"
#include "model/numbers.h"
#include "model/scoretable.h"
#include "model/textfields.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The scale runs from kScaleLow to kScaleHigh; xOf maps it across the plot's width and clamps
// scores outside it to its ends.
constexpr double kScaleLow = 1;
constexpr double kScaleHigh = 9;

// Pixel sizes on the measured device; gap separates the name, scale, total and group columns and
// pads both edges.
struct Layout
{
    double line = 0;   // the font's line spacing
    double row = 0;    // one car's row
    double header = 0; // the axis' numbers over the rows
    double nameWidth = 0;
    double totalWidth = 0;
    double groupWidth = 0;
    double gap = 0;
};

} // namespace

ForestPlot ForestPlot::of(const kelvra::ScoreTable &table, const kelvra::Analysis &analysis,
                          const QString &decimalSeparator)
{
    ForestPlot plot;
    plot.separator_ = decimalSeparator;
    // ranking holds 1-based car numbers, hence the c - 1 into cars and carNames.
    for (const int c : analysis.ranking) {
        const kelvra::CarAnalysis &car = analysis.cars[std::size_t(c - 1)];
        Row row;
        row.car =
            QString::fromUtf8(kelvra::WithoutBlanksAround(table.carNames[std::size_t(c - 1)]));
        // A name that is blank or only spaces becomes "Car N".
        if (row.car.isEmpty())
            row.car = tr("Car %1").arg(c);
        row.total = car.total.value;
        // An interval that is not known is drawn without its whisker; low and high are copied
        // either way.
        row.known = car.total.ci.known();
        row.low = car.total.ci.low;
        row.high = car.total.ci.high;
        row.group = QString::fromStdString(car.group);
        row.noData = car.noData;
        plot.rows_.push_back(row);
    }
    return plot;
}

QString ForestPlot::number(double value) const
{
    // Every figure uses one picture with two decimals and the chosen separator.
    return QString::fromStdString(kelvra::FormatPicture(value, "##0.00", separator_.toStdString()));
}

namespace {

Layout measure(const std::vector<ForestPlot::Row> &rows, const QFont &font,
               const QPaintDevice *device, double areaWidth, const QString &totalHeading,
               const QString &groupHeading, const QString &sample)
{
    const QFontMetricsF metrics(font, device);
    Layout layout;
    layout.line = metrics.lineSpacing();
    // Rows as tight as the letters allow (20 cars in the window's first
    // size); a taller area spreads them up to half a line apart.
    layout.row = std::ceil(metrics.height() * 0.9);
    // The header row is one whole line high, for the scale's numbers and the column headings.
    layout.header = std::ceil(layout.line);
    layout.gap = std::ceil(metrics.averageCharWidth());
    double names = 0;
    double groups = metrics.horizontalAdvance(groupHeading);
    for (const ForestPlot::Row &row : rows) {
        names = std::max(names, metrics.horizontalAdvance(row.car));
        groups = std::max(groups, metrics.horizontalAdvance(row.group));
    }
    // A long name is cut short rather than squeezing the scale away.
    layout.nameWidth = std::min(std::ceil(names) + 1, std::max(areaWidth * 0.3, layout.line * 4));
    // The total column fits the wider of the sample figure and its heading; the group column fits
    // its heading and every group's text.
    layout.totalWidth = std::ceil(std::max(metrics.horizontalAdvance(sample),
                                           metrics.horizontalAdvance(totalHeading))) +
                        1;
    layout.groupWidth = std::ceil(groups) + 1;
    return layout;
}

} // namespace

QSizeF ForestPlot::minimumSize(const QFont &font, const QPaintDevice *device) const
{
    const Layout layout = measure(rows_, font, device, 0, tr("Total"), tr("Group"), number(88.88));
    // The scale needs room for its nine numbers.
    const double scale = QFontMetricsF(font, device).horizontalAdvance(QStringLiteral("8")) * 2 * 9;
    // Five gaps: at the left edge, after the names, after the scale, after the totals and at the
    // right edge.
    return {layout.nameWidth + scale + layout.totalWidth + layout.groupWidth + 5 * layout.gap,
            layout.header + layout.row * double(std::max<std::size_t>(rows_.size(), 1))};
}

QRectF ForestPlot::plotRect(const QRectF &area, const QFont &font, const QPaintDevice *device) const
{
    const Layout layout =
        measure(rows_, font, device, area.width(), tr("Total"), tr("Group"), number(88.88));
    const double left = area.left() + layout.gap + layout.nameWidth + layout.gap;
    const double right =
        area.right() - layout.gap - layout.groupWidth - layout.gap - layout.totalWidth - layout.gap;
    const double rows = double(std::max<std::size_t>(rows_.size(), 1));
    // Rows grow with the area's height from the tight row height up to one and a half lines: 400
    // pixels over 10 cars with a 20-pixel header gives 38, clamped to 36 for a 24-pixel line.
    const double row =
        std::clamp((area.height() - layout.header) / rows, layout.row, layout.line * 1.5);
    // The scale stays at least one pixel wide when the columns beside it take the whole width;
    // with no rows the rectangle has no height.
    return {left, area.top() + layout.header, std::max(right - left, 1.0),
            row * double(rows_.size())};
}

void ForestPlot::paint(QPainter &painter, const QRectF &area, const QFont &font) const
{
    const QString totalHeading = tr("Total");
    const QString groupHeading = tr("Group");
    const Layout layout = measure(rows_, font, painter.device(), area.width(), totalHeading,
                                  groupHeading, number(88.88));
    const QRectF plot = plotRect(area, font, painter.device());
    const QFontMetricsF metrics(font, painter.device());
    // The row height is taken back from plotRect, so the rows line up with the rectangle it
    // reports.
    const double rowHeight = rows_.empty() ? layout.row : plot.height() / double(rows_.size());
    auto xOf = [&](double score) {
        // Score 5 lies at (5 - 1) / 8, half way across; a score of 0 or 12 is drawn at the nearest
        // end.
        return plot.left() + (std::clamp(score, kScaleLow, kScaleHigh) - kScaleLow) /
                                 (kScaleHigh - kScaleLow) * plot.width();
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    painter.setFont(font);
    // Lines thicken with the font's line spacing, so a high-resolution page gets lines as visible
    // as the screen's, never thinner than one pixel.
    const double hairline = std::max(1.0, layout.line / 14);

    // Every other row lightly banded, so a name is followed to its dot.
    for (std::size_t i = 0; i < rows_.size(); i += 2)
        painter.fillRect(
            QRectF(area.left(), plot.top() + rowHeight * double(i), area.width(), rowHeight),
            QColor(0xF0, 0xF0, 0xF0));

    // The scale: a line at each whole score, the middle one stronger.
    for (int score = int(kScaleLow); score <= int(kScaleHigh); ++score) {
        const double x = xOf(score);
        painter.setPen(
            QPen(score == 5 ? QColor(0x90, 0x90, 0x90) : QColor(0xD0, 0xD0, 0xD0), hairline));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(Qt::black);
        // Each number is centred in a box two lines wide, centred on its scale line.
        painter.drawText(QRectF(x - layout.line, area.top(), 2 * layout.line, layout.header),
                         Qt::AlignCenter, QString::number(score));
    }
    const double totalLeft = plot.right() + layout.gap;
    const double groupLeft = totalLeft + layout.totalWidth + layout.gap;
    painter.drawText(QRectF(totalLeft, area.top(), layout.totalWidth, layout.header),
                     Qt::AlignRight | Qt::AlignVCenter, totalHeading);
    painter.drawText(QRectF(groupLeft, area.top(), layout.groupWidth, layout.header),
                     Qt::AlignLeft | Qt::AlignVCenter, groupHeading);

    // The dot scales with the row but keeps a radius of at least 2 pixels on tight rows.
    const double radius = std::max(rowHeight * 0.22, 2.0);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row &row = rows_[i];
        const double top = plot.top() + rowHeight * double(i);
        const double y = top + rowHeight / 2;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left() + layout.gap, top, layout.nameWidth, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(row.car, Qt::ElideRight, layout.nameWidth));
        // A car without data shows only its name and the note, with no dot, total or group.
        if (row.noData) {
            painter.drawText(QRectF(plot.left(), top, plot.width(), rowHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, tr("no data"));
            continue;
        }
        if (row.known) {
            // The end caps reach a quarter row above and below the whisker.
            const double cap = rowHeight * 0.25;
            painter.setPen(QPen(Qt::black, hairline * 1.5));
            painter.drawLine(QPointF(xOf(row.low), y), QPointF(xOf(row.high), y));
            painter.drawLine(QPointF(xOf(row.low), y - cap), QPointF(xOf(row.low), y + cap));
            painter.drawLine(QPointF(xOf(row.high), y - cap), QPointF(xOf(row.high), y + cap));
        }
        painter.setPen(QPen(Qt::black, hairline));
        painter.setBrush(QColor(0x00, 0x72, 0xB2));
        painter.drawEllipse(QPointF(xOf(row.total), y), radius, radius);
        painter.setBrush(Qt::NoBrush);
        painter.drawText(QRectF(totalLeft, top, layout.totalWidth, rowHeight),
                         Qt::AlignRight | Qt::AlignVCenter, number(row.total));
        painter.drawText(QRectF(groupLeft, top, layout.groupWidth, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, row.group);
    }
    painter.restore();
}
