#pragma once

#include <QChartView>
#include <QImage>

namespace kelvra {
struct ScoreTable;
}
class QBarCategoryAxis;
class QBarSeries;
class QValueAxis;

// The results chart: grouped bars, one category per row of the score table
// (the criteria and the total score) and one bar set per car, on a value
// axis from 0 to 9 (wider when a score lies outside), with a legend of the
// cars.
//
// Up to 20 cars must stay readable in a small window, which Qt's own legend
// (one column, cut off when too long) and category labels (elided) do not
// manage: the legend is drawn here in as many columns as the height needs,
// and the category labels are wrapped to the width of their category.
class ResultsChart : public QChartView
{
    Q_OBJECT
public:
    explicit ResultsChart(QWidget *parent = nullptr);

    // The criteria and the total become the categories, the cars the bar
    // sets, unlabelled until setColumnLabel names them (columns count from 1).
    void setData(const kelvra::ScoreTable &table);
    void setColumnLabel(int column, const QString &label);

    // Room kept free along the lower edge, where the window's buttons lie
    // over the chart.
    void setBottomBand(int pixels);

    QBarSeries *series() const { return series_; }
    QBarCategoryAxis *categoryAxis() const { return categories_; }
    QValueAxis *valueAxis() const { return values_; }
    const QStringList &rowLabels() const { return rowLabels_; }
    // Where the legend is drawn, in the view's coordinates.
    QRect legendRect() const { return legendRect_; }

    // The chart as it looks on screen.
    QImage picture();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    void relayout();
    void fitValueAxis(const kelvra::ScoreTable &table);
    QString legendText(int column) const;

    QBarSeries *series_;
    QBarCategoryAxis *categories_;
    QValueAxis *values_;
    QStringList rowLabels_;
    QFont smallFont_;
    int bottomBand_ = 0;
    QRect legendRect_;
    int legendRows_ = 1;
    int legendColumnWidth_ = 0;
    bool relayoutQueued_ = false;
};
