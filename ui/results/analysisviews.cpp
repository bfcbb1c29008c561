#include "ui/results/analysisviews.h"

#include "analysis/analysis.h"
#include "model/textfields.h"
#include "ui/results/carstable.h"
#include "ui/results/comparisonstable.h"
#include "ui/results/listenersmodel.h"

#include <QCheckBox>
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
      pages_(new QStackedWidget(this)), cars_(new CarsTable(pages_)),
      comparisons_(new ComparisonsTable(pages_)), listeners_(new QTableView(pages_)),
      listenersModel_(new ListenersModel(this)), listenersSorted_(new QSortFilterProxyModel(this))
{
    setObjectName(QStringLiteral("analysisViews"));
    status_->setObjectName(QStringLiteral("analysisStatus"));
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
    whatIf_->setObjectName(QStringLiteral("whatIf"));
    whatIf_->setEnabled(false);
    whatIf_->setText(QStringLiteral("What-if: leave out the flagged listeners"));
    connect(whatIf_, &QCheckBox::toggled, this, &AnalysisViews::whatIfToggled);

    listeners_->setObjectName(QStringLiteral("listenersTable"));
    listeners_->setAccessibleName(QStringLiteral("Listeners: consistency weight for each car"));
    listenersSorted_->setSourceModel(listenersModel_);
    listenersSorted_->setSortRole(ListenersModel::kSortRole);
    listeners_->setModel(listenersSorted_);
    listeners_->setSortingEnabled(true);
    listeners_->sortByColumn(0, Qt::AscendingOrder);
    listeners_->verticalHeader()->hide();
    listeners_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listeners_->setWordWrap(false);

    pages_->addWidget(cars_);
    pages_->addWidget(comparisons_);
    pages_->addWidget(listeners_);
    // Figures in the plain font, rows just tall enough for it, so that a
    // page holds as many cars as it can.
    QFont plain = font();
    plain.setBold(false);
    pages_->setFont(plain);
    const int rowHeight = QFontMetrics(plain).height() + 6;
    for (QTableView *table :
         {static_cast<QTableView *>(cars_), static_cast<QTableView *>(comparisons_), listeners_})
        table->verticalHeader()->setDefaultSectionSize(rowHeight);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(status_);
    column->addWidget(whatIf_);
    column->addWidget(pages_, 1);
    setAutoFillBackground(true);
    showComputing(false);
}

void AnalysisViews::setPage(Page page)
{
    pages_->setCurrentIndex(int(page));
    // The what-if belongs to the listeners; the other views say when they
    // show one.
    whatIf_->setVisible(page == Listeners);
}

void AnalysisViews::showComputing(bool whatIf)
{
    status_->setText(whatIf ? QStringLiteral("Computing the what-if without the flagged "
                                             "listeners\u2026")
                            : QStringLiteral("Computing the intervals, comparisons and "
                                             "listener weights\u2026"));
    pages_->setEnabled(false);
}

void AnalysisViews::showAnalysis(std::shared_ptr<const kelvra::Analysis> analysis,
                                 const kelvra::ScoreTable &table,
                                 const std::string &decimalSeparator)
{
    shown_ = std::move(analysis);
    const kelvra::Analysis &a = *shown_;
    cars_->fill(table, a, decimalSeparator);
    comparisons_->fill(table, a, decimalSeparator);
    QStringList carNames;
    for (const std::string &name : table.carNames)
        carNames << QString::fromUtf8(kelvra::WithoutBlanksAround(name));
    listenersModel_->setAnalysis(shown_, carNames, decimalSeparator);
    if (listenersModel_->rowCount() <= 2000)
        listeners_->resizeColumnsToContents();

    const QLocale locale;
    const QString method =
        a.method == kelvra::IntervalMethod::Bootstrap
            ? QStringLiteral("95 % intervals from Student's t and %1 bootstrap resamples of "
                             "the %2 listeners")
                  .arg(locale.toString(a.resamples), locale.toString(a.listenersKept))
            : QStringLiteral("95 % intervals from Student's t and the linearisation (%1 "
                             "listeners)")
                  .arg(locale.toString(a.listenersKept));
    const auto flagged = std::count_if(a.listeners.begin(), a.listeners.end(),
                                       [](const auto &l) { return l.flagged; });
    QString text;
    if (a.whatIf)
        text = QStringLiteral("WHAT-IF: %1 flagged listener(s) left out. The chart, the total "
                              "score table and the file keep every listener. ")
                   .arg(flagged);
    text += method + QStringLiteral("; differences held after Holm's correction at 5 % are "
                                    "marked \u25B2/\u25BC. Listeners flagged by the panel check "
                                    "(the reasons are in the Listeners view): %1.")
                         .arg(locale.toString(qlonglong(flagged)));
    status_->setText(text);
    whatIf_->setEnabled(flagged > 0 || whatIf_->isChecked());
    pages_->setEnabled(true);
}
