#pragma once

// The overview made for many cars: the cars ranked by total, one row each,
// a dot at the total with its 95 % interval as a whisker on the 1 to 9
// scale, and the compact letter groups beside it (cars that share a letter
// cannot be told apart).
//
// It only paints, onto any QPainter at any size: the window's view, a PDF
// page, an SVG. Sizes come from the font as measured on the painter's
// device, so a printer's page gets the same layout at its own resolution.

#include <QCoreApplication>
#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

namespace kelvra {
struct Analysis;
struct ScoreTable;
} // namespace kelvra
class QPainter;
class QPaintDevice;

class ForestPlot
{
    Q_DECLARE_TR_FUNCTIONS(ForestPlot)

public:
    struct Row
    {
        QString car;
        double total = 0;
        double low = 0, high = 0;
        bool known = false; // the interval
        QString group;
        bool noData = false;
    };

    ForestPlot() = default;
    // The cars in the analysis's ranking; figures written with the given
    // decimal separator.
    static ForestPlot of(const kelvra::ScoreTable &table, const kelvra::Analysis &analysis,
                         const QString &decimalSeparator);

    const std::vector<Row> &rows() const { return rows_; }
    // The least size at which every row and label reads, in the device's
    // pixels.
    QSizeF minimumSize(const QFont &font, const QPaintDevice *device) const;
    // Draws on white with black text, whatever the palette: the drawing
    // carries its own pair of colours.
    void paint(QPainter &painter, const QRectF &area, const QFont &font) const;

    // Where a score lies on the scale's axis of a plot drawn into area (for
    // tests and readouts).
    QRectF plotRect(const QRectF &area, const QFont &font, const QPaintDevice *device) const;

private:
    QString number(double value) const;

    std::vector<Row> rows_;
    QString separator_ = QStringLiteral(".");
};
