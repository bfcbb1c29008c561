/*
 * Builds a table of the cars in ranking order against each criterion and the total, and paints it
 * as coloured cells with the figures written in them. of fills the column headings and each row's
 * scores in the same order, so score k belongs under heading k. measure turns the font on the
 * target device and the available width into a Layout; minimumSize measures at width 0 and paint
 * at the area's width. colourOf blends the scale's anchor colours in linear light.
 */
#include "ui/chart/heatmap.h"

#include "analysis/analysis.h"
#include "model/criterionphrase.h"
#include "model/numbers.h"
#include "model/scoretable.h"
#include "model/textfields.h"
#include "ui/chart/wordlines.h"
#include "ui/kit/coretext.h"
#include "ui/kit/widgetlook.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The scale's colours at 1, 3, 5, 7 and 9.
constexpr std::array<QRgb, 5> kAnchors{0xB35806, 0xF1A340, 0xEEEEEE, 0x998EC3, 0x542788};
// Headings wrap to at most this many lines, and the header is as tall as the longest wrapped
// heading.
constexpr int kHeadingLines = 3;

// The sRGB decoding curve, from a stored channel value to linear light.
double linear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The inverse curve, from linear light back to a stored sRGB value.
double encoded(double c)
{
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// A heading in at most kHeadingLines lines of the width, the last one cut
// short when the words need more.
QStringList wrappedHeading(const QString &text, const QFontMetricsF &metrics, double width)
{
    // wordLines breaks the text into lines that each pass this width test.
    QStringList lines = wordLines(text, [&metrics, width](const QString &line) {
        return metrics.horizontalAdvance(line) <= width;
    });
    // Past the limit, the surplus lines are joined onto the last kept line, which the eliding
    // below cuts short: five lines become the first two plus one line holding the other three.
    if (lines.size() > kHeadingLines) {
        const QString rest = lines.mid(kHeadingLines - 1).join(u' ');
        lines = lines.mid(0, kHeadingLines - 1);
        lines << rest;
    }
    for (QString &l : lines)
        l = metrics.elidedText(l, Qt::ElideRight, width);
    return lines;
}

struct Layout
{
    double line = 0;
    double row = 0;
    double header = 0;
    double nameWidth = 0;
    double cellWidth = 0;
    double gap = 0;
};

} // namespace

QColor HeatMap::colourOf(double score)
{
    // The anchors sit two score points apart, so a score maps to a position from 0 to 4 among
    // them; 6 gives 2.5, half way from the third anchor to the fourth.
    const double at = std::clamp((score - 1) / 2, 0.0, double(kAnchors.size() - 1));
    // The cap makes score 9 (position 4) use the last pair with f = 1 rather than read past the
    // array.
    const auto i = std::min(std::size_t(at), kAnchors.size() - 2);
    const double f = at - double(i);
    const QColor a(kAnchors[i]);
    const QColor b(kAnchors[i + 1]);
    // Blending in linear light and re-encoding keeps the midpoints from darkening, as they would
    // if the stored values were mixed directly.
    auto mix = [f](double x, double y) { return encoded(linear(x) * (1 - f) + linear(y) * f); };
    return QColor::fromRgbF(float(mix(a.redF(), b.redF())), float(mix(a.greenF(), b.greenF())),
                            float(mix(a.blueF(), b.blueF())));
}

HeatMap HeatMap::of(const kelvra::ScoreTable &table, const kelvra::Analysis &analysis,
                    const QString &decimalSeparator)
{
    HeatMap map;
    map.separator_ = decimalSeparator;
    for (const std::string &name : table.criterionNames)
        map.columns_ << translatedCoreText(kelvra::CriterionPhrase(name));
    map.columns_ << translatedCoreText(kelvra::TotalScorePhrase());
    for (const int c : analysis.ranking) {
        const kelvra::CarAnalysis &car = analysis.cars[std::size_t(c - 1)];
        Row row;
        row.car =
            QString::fromUtf8(kelvra::WithoutBlanksAround(table.carNames[std::size_t(c - 1)]));
        if (row.car.isEmpty())
            row.car = tr("Car %1").arg(c);
        for (const kelvra::Estimate &score : car.scores)
            row.scores.push_back(score.value);
        // The total is appended last, matching the total's heading.
        row.scores.push_back(car.total.value);
        row.noData = car.noData;
        map.rows_.push_back(row);
    }
    return map;
}

QString HeatMap::cellText(const Row &row, int column) const
{
    // A car without data, or a column past its scores, shows a placeholder mark instead of a
    // figure.
    if (row.noData || column < 0 || std::size_t(column) >= row.scores.size())
        return QStringLiteral("\u2013");
    return QString::fromStdString(
        kelvra::FormatPicture(row.scores[std::size_t(column)], "##0.00", separator_.toStdString()));
}

namespace {

Layout measure(const HeatMap &map, const QFont &font, const QPaintDevice *device, double width)
{
    const QFontMetricsF metrics(font, device);
    Layout layout;
    layout.line = metrics.lineSpacing();
    layout.row = std::ceil(metrics.height() * 0.95);
    layout.gap = std::ceil(metrics.averageCharWidth() / 2);
    double names = 0;
    for (const HeatMap::Row &row : map.rows())
        names = std::max(names, metrics.horizontalAdvance(row.car));
    layout.nameWidth =
        std::min(std::ceil(names) + 2 * layout.gap, std::max(width * 0.25, layout.line * 4));
    const int columns = std::max(int(map.columns().size()), 1);
    const double least = metrics.horizontalAdvance(QStringLiteral("88.88")) + 2 * layout.gap;
    // Columns share the width left after the names but are never narrower than an 88.88 figure
    // with its gaps; at width 0 every cell has that least width.
    layout.cellWidth = std::max(least, (width - layout.nameWidth) / columns);
    int lines = 1;
    for (const QString &heading : map.columns())
        lines = std::max(
            lines, int(wrappedHeading(heading, metrics, layout.cellWidth - 2 * layout.gap).size()));
    // The header holds the most lines that any heading wraps to, with a gap above and below.
    layout.header = std::ceil(layout.line * lines + layout.gap * 2);
    return layout;
}

} // namespace

QSizeF HeatMap::minimumSize(const QFont &font, const QPaintDevice *device) const
{
    const Layout layout = measure(*this, font, device, 0);
    return {layout.nameWidth + layout.cellWidth * double(columns_.size()),
            layout.header + layout.row * double(std::max<std::size_t>(rows_.size(), 1))};
}

void HeatMap::paint(QPainter &painter, const QRectF &area, const QFont &font) const
{
    Layout layout = measure(*this, font, painter.device(), area.width());
    // A taller area spreads the rows, up to half a line apart.
    layout.row =
        std::clamp((area.height() - layout.header) / double(std::max<std::size_t>(rows_.size(), 1)),
                   layout.row, layout.line * 1.5);
    const QFontMetricsF metrics(font, painter.device());
    painter.save();
    painter.fillRect(area, Qt::white);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int k = 0; k < int(columns_.size()); ++k) {
        const QRectF cell(area.left() + layout.nameWidth + layout.cellWidth * k, area.top(),
                          layout.cellWidth, layout.header);
        const QStringList lines =
            wrappedHeading(columns_.at(k), metrics, layout.cellWidth - 2 * layout.gap);
        // Headings sit at the bottom of their cells, so single-line headings line up just above
        // the figures.
        painter.drawText(cell.adjusted(layout.gap, layout.gap, -layout.gap, -layout.gap),
                         Qt::AlignHCenter | Qt::AlignBottom, lines.join(u'\n'));
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row &row = rows_[i];
        const double top = area.top() + layout.header + layout.row * double(i);
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(area.left() + layout.gap, top, layout.nameWidth - 2 * layout.gap, layout.row),
            Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(row.car, Qt::ElideRight, layout.nameWidth - 2 * layout.gap));
        for (int k = 0; k < int(columns_.size()); ++k) {
            const QRectF cell(area.left() + layout.nameWidth + layout.cellWidth * k, top,
                              layout.cellWidth, layout.row);
            // A car without data gets white cells holding the placeholder mark.
            const QColor fill =
                row.noData ? QColor(0xFF, 0xFF, 0xFF) : colourOf(row.scores[std::size_t(k)]);
            painter.fillRect(cell, fill);
            // White borders separate neighbouring cells of similar colour.
            painter.setPen(QPen(Qt::white, std::max(1.0, layout.line / 10)));
            painter.drawRect(cell);
            // textOn picks black or white, whichever reads on the fill.
            painter.setPen(textOn(fill));
            painter.drawText(cell, Qt::AlignCenter, cellText(row, k));
        }
    }
    // The total's column framed, apart from the criteria.
    if (!columns_.isEmpty() && !rows_.empty()) {
        // The total's column is the last one, since of appends its heading last.
        const double left =
            area.left() + layout.nameWidth + layout.cellWidth * double(columns_.size() - 1);
        painter.setPen(QPen(Qt::black, std::max(1.0, layout.line / 8)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(left, area.top() + layout.header, layout.cellWidth,
                                layout.row * double(rows_.size())));
    }
    painter.restore();
}
