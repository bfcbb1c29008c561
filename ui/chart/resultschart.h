#pragma once

// The chart room: the results' chart and the page printed or saved from the
// results window, shared by the results window and the report.
//
// May call: the core's score table, the analysis, ui/kit, Qt Charts. Must
// not touch: the Session, any window, the report.

#include <QChartView>
#include <QImage>

namespace kelvra {
struct ScoreTable;
}
namespace kelvra {
struct Analysis;
}

class QBarCategoryAxis;
class QBarSeries;
class QLabel;
class QScrollBar;
class QValueAxis;

// The results chart: grouped bars, one category per row of the score table
// (the criteria and the total score) and one bar set per car, on a value
// axis from 1 to 9 (from 0 or wider when a score lies outside, titled with
// its direction), with a legend of the cars and, once the analysis is in,
// each bar's interval as a whisker and in the readout that follows the
// mouse over the bars.
//
// Up to 20 cars must stay readable in a small window, which Qt's own legend
// (one column, cut off when too long) and category labels (elided) do not
// manage: the legend is drawn here in as many columns as the height needs,
// and the category labels are wrapped to the width of their category. Bars
// keep a readable width: where the window is too narrow for them the plot
// scrolls sideways under the legend, the value axis staying in view. Each
// car has its colour and, past seven cars, a pattern (carlooks).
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
    // over the chart, and along the upper edge, where the views' tabs do.
    void setBottomBand(int pixels);
    void setTopBand(int pixels);

    // The interval of each bar, drawn as a whisker over it and told in its
    // tooltip (columns count from 1, rows as the data's, the total last);
    // the note says in the plot's corner what is pending (empty: nothing).
    struct Mark
    {
        double low = 0, high = 0;
        bool known = false;
        int listeners = 0;
    };
    void setMarks(const QList<QList<Mark>> &marksByColumn, const QString &decimalSeparator);
    // The marks of an analysis: per car, each criterion's interval, then the
    // total's.
    static QList<QList<Mark>> marksOf(const kelvra::Analysis &analysis);
    void setNote(const QString &note);
    QString note() const { return note_; }
    int markCount() const;
    // What the readout of a bar says.
    QString barToolTip(int column, int row) const;
    // The readout shown while the mouse is over a bar's place.
    QLabel *readout() const { return readout_; }
    // The bar (column from 1, row) whose place holds a point of the view;
    // column 0 when none does.
    QPair<int, int> barAt(const QPoint &point) const;
    // Where a bar stands, in the view's coordinates.
    QRect barRect(int column, int row) const;
    // The sideways scroll of a plot wider than the view (hidden when it fits).
    QScrollBar *plotScrollBar() const { return scroll_; }
    // The least width of a bar, in pixels.
    static constexpr int kLeastBarWidth = 6;

    // The cars' colours, the first ones the most unlike.
    static QColor carColour(int index);

    QBarSeries *series() const { return series_; }
    QBarCategoryAxis *categoryAxis() const { return categories_; }
    QValueAxis *valueAxis() const { return values_; }
    const QStringList &rowLabels() const { return rowLabels_; }
    // Where the legend is drawn, in the view's coordinates.
    QRect legendRect() const { return legendRect_; }

    // The chart as it looks on screen, the whole plot when it scrolls.
    QImage picture();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void drawMarks(QPainter *painter);
    void drawFixedAxis(QPainter *painter);
    void fitWidth(int plotWidth, int axisWidth, int legendWidth);
    void relayout();
    void fitValueAxis(const kelvra::ScoreTable &table);
    QString legendText(int column) const;

    QBarSeries *series_;
    QBarCategoryAxis *categories_;
    QValueAxis *values_;
    QStringList rowLabels_;
    QFont smallFont_;
    int bottomBand_ = 0;
    int topBand_ = 0;
    int axisWidth_ = 0;
    QLabel *readout_;
    QScrollBar *scroll_;
    QRect legendRect_;
    int legendRows_ = 1;
    int legendColumnWidth_ = 0;
    bool relayoutQueued_ = false;
    QList<QList<Mark>> marks_;
    QString decimalSeparator_ = QStringLiteral(".");
    QString note_;
};
