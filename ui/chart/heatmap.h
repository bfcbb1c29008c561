#pragma once

// The cars (ranked by total) against the criteria and the total: each cell
// coloured by its score and the score written in it, in black or white,
// whichever reads on the cell's colour.
//
// The colours run from orange (1, the worst) through a light grey (5) to
// purple (9, the best): a scale that keeps its order in lightness and stays
// two-sided for readers with red-green deficiencies.
//
// It only paints, onto any QPainter at any size, like ForestPlot.

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace kelvra {
struct Analysis;
struct ScoreTable;
} // namespace kelvra
class QPainter;
class QPaintDevice;

class HeatMap
{
    Q_DECLARE_TR_FUNCTIONS(HeatMap)

public:
    struct Row
    {
        QString car;
        std::vector<double> scores; // each criterion's, then the total
        bool noData = false;
    };

    HeatMap() = default;
    static HeatMap of(const kelvra::ScoreTable &table, const kelvra::Analysis &analysis,
                      const QString &decimalSeparator);

    const std::vector<Row> &rows() const { return rows_; }
    const QStringList &columns() const { return columns_; }
    // A cell's colour for a score on the 1 to 9 scale.
    static QColor colourOf(double score);
    // The text written in a cell.
    QString cellText(const Row &row, int column) const;

    QSizeF minimumSize(const QFont &font, const QPaintDevice *device) const;
    void paint(QPainter &painter, const QRectF &area, const QFont &font) const;

private:
    std::vector<Row> rows_;
    QStringList columns_;
    QString separator_ = QStringLiteral(".");
};
