#pragma once

// The added views of the results window: Cars, Comparisons and Listeners,
// one at a time, over the chart's place, with a line that says what they
// show (still computing, the method, or a what-if) and the switch that
// leaves the flagged listeners out. They never change the specified chart
// and table.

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
class QCheckBox;
class QLabel;
class QSortFilterProxyModel;
class QStackedWidget;
class QTableView;

class AnalysisViews : public QWidget
{
    Q_OBJECT
public:
    enum Page { Cars, Comparisons, Listeners };

    explicit AnalysisViews(QWidget *parent = nullptr);

    void setPage(Page page);
    // The views wait for their figures; input still goes on.
    void showComputing(bool whatIf);
    void showAnalysis(std::shared_ptr<const kelvra::Analysis> analysis,
                      const kelvra::ScoreTable &table, const std::string &decimalSeparator);
    // Figures shown, and whether they are a what-if.
    const kelvra::Analysis *shown() const { return shown_.get(); }

    CarsTable *carsTable() const { return cars_; }
    ComparisonsTable *comparisonsTable() const { return comparisons_; }
    QTableView *listenersTable() const { return listeners_; }
    QCheckBox *whatIfBox() const { return whatIf_; }
    QLabel *statusLabel() const { return status_; }

signals:
    void whatIfToggled(bool on);

private:
    QLabel *status_;
    QCheckBox *whatIf_;
    QStackedWidget *pages_;
    CarsTable *cars_;
    ComparisonsTable *comparisons_;
    QTableView *listeners_;
    ListenersModel *listenersModel_;
    QSortFilterProxyModel *listenersSorted_;
    std::shared_ptr<const kelvra::Analysis> shown_;
};
