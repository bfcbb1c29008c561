#pragma once

// The added views of the results window: the overview (the cars ranked with
// their intervals and groups), the heat map, Cars, Comparisons and
// Listeners, one at a time, over the chart's place, with a line that says
// what they show (still computing, the method, or a what-if) and the switch
// that leaves the flagged listeners out, on every view. They never change
// the scores' chart and table.

#include "model/scoretable.h"

#include <QWidget>

#include <memory>
#include <string>

namespace kelvra {
struct Analysis;
}
class CarsTable;
class ComparisonsTable;
class ListenersModel;
class PaintedView;
class QCheckBox;
class QLabel;
class QSortFilterProxyModel;
class QStackedWidget;
class QTableView;

class AnalysisViews : public QWidget
{
    Q_OBJECT
public:
    enum Page { Overview, HeatMap, Cars, Comparisons, Listeners };

    explicit AnalysisViews(QWidget *parent = nullptr);

    void setPage(Page page);
    // The views wait for their figures; input still goes on.
    void showComputing(bool whatIf);
    void showAnalysis(std::shared_ptr<const kelvra::Analysis> analysis,
                      const kelvra::ScoreTable &table, const std::string &decimalSeparator);
    // Figures shown, and whether they are a what-if.
    const kelvra::Analysis *shown() const { return shown_.get(); }

    PaintedView *overview() const { return overview_; }
    PaintedView *heatMap() const { return heatMap_; }
    CarsTable *carsTable() const { return cars_; }
    ComparisonsTable *comparisonsTable() const { return comparisons_; }
    QTableView *listenersTable() const { return listeners_; }
    QCheckBox *whatIfBox() const { return whatIf_; }
    QLabel *statusLabel() const { return status_; }
    // The line in full, however much of it the label shows.
    QString statusText() const { return statusText_; }

signals:
    void whatIfToggled(bool on);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setStatus(const QString &text);
    void fitStatus();

    QString statusText_;
    QLabel *status_;
    QCheckBox *whatIf_;
    QStackedWidget *pages_;
    PaintedView *overview_;
    PaintedView *heatMap_;
    CarsTable *cars_;
    ComparisonsTable *comparisons_;
    QTableView *listeners_;
    ListenersModel *listenersModel_;
    QSortFilterProxyModel *listenersSorted_;
    std::shared_ptr<const kelvra::Analysis> shown_;
};
