/*
 * Builds the results window's stacked views with the status line and the what-if switch above
 * them, and fills every view from one finished analysis. The owner calls showComputing() while a
 * run is going, which disables the pages. It then calls showAnalysis(), which keeps the analysis
 * shared with the listeners model, refills both tables, gives the overview and the heat map new
 * drawings, rewrites the status line and enables the pages again. The whole line is kept in
 * statusText_, and the label shows only an elided copy that fitStatus() recomputes on every new
 * text and every resize.
 */
#include "ui/results/analysisviews.h"

#include "analysis/analysis.h"
#include "model/textfields.h"
#include "ui/chart/forestplot.h"
#include "ui/chart/heatmap.h"
#include "ui/results/carstable.h"
#include "ui/results/comparisonstable.h"
#include "ui/results/listenersmodel.h"
#include "ui/results/paintedview.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

AnalysisViews::AnalysisViews(QWidget *parent)
    : QWidget(parent), status_(new QLabel(this)), whatIf_(new QCheckBox(this)),
      pages_(new QStackedWidget(this)), overview_(new PaintedView(pages_)),
      heatMap_(new PaintedView(pages_)), cars_(new CarsTable(pages_)),
      comparisons_(new ComparisonsTable(pages_)), listeners_(new QTableView(pages_)),
      listenersModel_(new ListenersModel(this)), listenersSorted_(new QSortFilterProxyModel(this))
{
    setObjectName(QStringLiteral("analysisViews"));
    status_->setObjectName(QStringLiteral("analysisStatus"));
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
    whatIf_->setObjectName(QStringLiteral("whatIf"));
    // Stays off until showAnalysis() finds a flagged listener to leave out.
    whatIf_->setEnabled(false);
    whatIf_->setText(tr("What-if: leave out the flagged listeners"));
    connect(whatIf_, &QCheckBox::toggled, this, &AnalysisViews::whatIfToggled);

    listeners_->setObjectName(QStringLiteral("listenersTable"));
    listeners_->setAccessibleName(tr("Listeners: consistency weight for each car"));
    listenersSorted_->setSourceModel(listenersModel_);
    // Sorting goes through the proxy and uses ListenersModel::kSortRole rather than the shown
    // text; the model's own row order is left as it is.
    listenersSorted_->setSortRole(ListenersModel::kSortRole);
    listeners_->setModel(listenersSorted_);
    listeners_->setSortingEnabled(true);
    listeners_->sortByColumn(0, Qt::AscendingOrder);
    listeners_->verticalHeader()->hide();
    listeners_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listeners_->setWordWrap(false);

    overview_->setObjectName(QStringLiteral("overview"));
    overview_->setAccessibleName(
        tr("Overview: cars ranked by total score, with 95 % intervals and groups"));
    heatMap_->setObjectName(QStringLiteral("heatMap"));
    heatMap_->setAccessibleName(tr("Heat map: every car's score on each criterion"));
    // Added in the order of the Page enum, because setPage() uses the enum's value as the stack
    // index: Overview is 0 and Listeners is 4.
    pages_->addWidget(overview_);
    pages_->addWidget(heatMap_);
    pages_->addWidget(cars_);
    pages_->addWidget(comparisons_);
    pages_->addWidget(listeners_);
    // Figures in the plain font, rows just tall enough for it, so that a
    // page holds as many cars as it can.
    QFont plain = font();
    plain.setBold(false);
    pages_->setFont(plain);
    // For example, a font 16 pixels high gives rows 22 pixels high.
    const int rowHeight = QFontMetrics(plain).height() + 6;
    // The casts give the initializer list a single element type, QTableView, which both table
    // classes derive from.
    for (QTableView *table :
         {static_cast<QTableView *>(cars_), static_cast<QTableView *>(comparisons_), listeners_})
        table->verticalHeader()->setDefaultSectionSize(rowHeight);

    // The switch and the line in one row, so that the views keep their
    // height for 20 cars; the line is cut to its width and said in full by
    // its tooltip and to assistive technology.
    status_->setWordWrap(false);
    // Ignored horizontally, so the label takes the width the layout gives it and a long line
    // cannot widen the window; fitStatus() then elides the text to that width.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(whatIf_);
    top->addWidget(status_, 1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    column->addLayout(top);
    column->addWidget(pages_, 1);
    setAutoFillBackground(true);
    // Starts in the computing state, with the pages disabled until the first analysis arrives.
    showComputing(false);
}

void AnalysisViews::setPage(Page page)
{
    pages_->setCurrentIndex(int(page));
}

void AnalysisViews::showComputing(bool whatIf)
{
    setStatus(whatIf ? tr("Computing the what-if without the flagged "
                          "listeners\u2026")
                     : tr("Computing the intervals, comparisons and "
                          "listener weights\u2026"));
    pages_->setEnabled(false);
}

void AnalysisViews::showAnalysis(std::shared_ptr<const kelvra::Analysis> analysis,
                                 const kelvra::ScoreTable &table,
                                 const std::string &decimalSeparator)
{
    // Held here so that shown() stays valid after the call; the listeners model is given the same
    // shared analysis.
    shown_ = std::move(analysis);
    const kelvra::Analysis &a = *shown_;
    cars_->fill(table, a, decimalSeparator);
    comparisons_->fill(table, a, decimalSeparator);
    QStringList carNames;
    for (const std::string &name : table.carNames)
        carNames << QString::fromUtf8(kelvra::WithoutBlanksAround(name));
    listenersModel_->setAnalysis(shown_, carNames, decimalSeparator);
    const QString separator = QString::fromStdString(decimalSeparator);
    // The plot and the heat map are owned by shared pointers captured in the drawing lambdas, so
    // they live as long as each view keeps its drawing functions.
    const auto forest = std::make_shared<const ForestPlot>(ForestPlot::of(table, a, separator));
    overview_->setDrawing([forest](QPainter &painter, const QRectF &area,
                                   const QFont &font) { forest->paint(painter, area, font); },
                          [forest](const QFont &font, const QPaintDevice *device) {
                              return forest->minimumSize(font, device);
                          });
    const auto heat = std::make_shared<const ::HeatMap>(::HeatMap::of(table, a, separator));
    heatMap_->setDrawing([heat](QPainter &painter, const QRectF &area,
                                const QFont &font) { heat->paint(painter, area, font); },
                         [heat](const QFont &font, const QPaintDevice *device) {
                             return heat->minimumSize(font, device);
                         });
    // Sizing columns to their contents reads every row, so with more than 2000 listeners the
    // columns keep the widths they already have.
    if (listenersModel_->rowCount() <= 2000)
        listeners_->resizeColumnsToContents();

    const QLocale locale;
    // The wording follows the interval method: bootstrap names the resample count and the
    // listeners kept, while linearisation names only the listeners kept.
    const QString method =
        a.method == kelvra::IntervalMethod::Bootstrap
            ? tr("95 % intervals from Student's t and %1 bootstrap resamples of "
                 "the %2 listeners")
                  .arg(locale.toString(a.resamples), locale.toString(a.listenersKept))
            : tr("95 % intervals from Student's t and the linearisation (%1 "
                 "listeners)")
                  .arg(locale.toString(a.listenersKept));
    // The count is used twice: in the what-if sentence and in the closing sentence of the line.
    const auto flagged = std::count_if(a.listeners.begin(), a.listeners.end(),
                                       [](const auto &l) { return l.flagged; });
    QString text;
    if (a.whatIf)
        text = tr("WHAT-IF: %1 flagged listener(s) left out. The chart, the total "
                  "score table and the file keep every listener. ")
                   .arg(locale.toString(qlonglong(flagged)));
    text += method + tr("; differences held after Holm's correction at 5 % are "
                        "marked \u25B2/\u25BC. Listeners flagged by the panel check "
                        "(the reasons are in the Listeners view): %1.")
                         .arg(locale.toString(qlonglong(flagged)));
    setStatus(text);
    // Also left enabled while checked, so that a what-if can still be switched off; otherwise it
    // is offered only when there is at least one flagged listener.
    whatIf_->setEnabled(flagged > 0 || whatIf_->isChecked());
    pages_->setEnabled(true);
}

void AnalysisViews::setStatus(const QString &text)
{
    // The full text goes to the tooltip and the accessible description, because the label itself
    // may show only its start.
    statusText_ = text;
    status_->setToolTip(text);
    status_->setAccessibleDescription(text);
    fitStatus();
}

void AnalysisViews::fitStatus()
{
    // The text is cut at the right edge to fit the label's current width, with an ellipsis marking
    // the cut.
    status_->setText(
        status_->fontMetrics().elidedText(statusText_, Qt::ElideRight, status_->width()));
}

void AnalysisViews::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The label's width follows the window's, so the line is elided again at each resize.
    fitStatus();
}
