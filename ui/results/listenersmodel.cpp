/*
 * Presents each listener of an analysis as a table row for Qt's views, reading every cell on
 * demand from a shared analysis instead of storing items. setAnalysis swaps in the analysis, car
 * names and decimal separator inside a model reset, and the counts, data and headers all read from
 * those three. Columns are two leading, one per car, then three trailing; kSortRole answers with
 * numbers where the display role answers with formatted text.
 */
#include "ui/results/listenersmodel.h"

#include "analysis/analysis.h"
#include "model/numbers.h"
#include "model/phrase.h"
#include "ui/kit/coretext.h"
#include "ui/kit/widgetlook.h"

#include <QBrush>
#include <QColor>

namespace {

// Subject, name, the cars, mean weight, complete cars, flag.
constexpr int kLeadingColumns = 2;
// With 4 cars that makes 2 + 4 + 3 = 9 columns, the mean weight at column 6.
constexpr int kTrailingColumns = 3;

} // namespace

ListenersModel::ListenersModel(QObject *parent) : QAbstractTableModel(parent) {}

void ListenersModel::setAnalysis(std::shared_ptr<const kelvra::Analysis> analysis,
                                 const QStringList &carNames, const std::string &decimalSeparator)
{
    // The reset makes attached views and proxies drop cached rows and columns, since both counts
    // can change with the new analysis and car list.
    beginResetModel();
    analysis_ = std::move(analysis);
    carNames_ = carNames;
    decimalSeparator_ = decimalSeparator;
    endResetModel();
}

int ListenersModel::rowCount(const QModelIndex &parent) const
{
    // Without an analysis the table has no rows, though it still has headers.
    return parent.isValid() || !analysis_ ? 0 : int(analysis_->listeners.size());
}

int ListenersModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kLeadingColumns + int(carNames_.size()) + kTrailingColumns;
}

namespace {
const QColor kFlaggedBackground(0xFF, 0xE0, 0xB2);
}

QVariant ListenersModel::data(const QModelIndex &index, int role) const
{
    if (!analysis_ || !index.isValid() || index.row() >= rowCount())
        return {};
    const kelvra::ListenerAnalysis &listener = analysis_->listeners[std::size_t(index.row())];
    const int cars = int(carNames_.size());
    const int col = index.column();
    auto weightText = [&](const std::optional<double> &w) {
        return w ? QString::fromStdString(kelvra::FormatPicture(*w, "##0.00", decimalSeparator_))
                 : QString();
    };
    // A missing weight sorts as -1, below any weight of 0 or more, while it shows as a blank cell.
    auto weightSort = [](const std::optional<double> &w) { return w ? *w : -1.0; };
    if (role == Qt::DisplayRole || role == kSortRole) {
        const bool sort = role == kSortRole;
        if (col == 0)
            return listener.subject;
        if (col == 1)
            return QString::fromStdString(listener.name);
        if (col < kLeadingColumns + cars) {
            // Relies on each listener holding at least one weight per car name given to
            // setAnalysis.
            const auto &w = listener.weights[std::size_t(col - kLeadingColumns)];
            return sort ? QVariant(weightSort(w)) : QVariant(weightText(w));
        }
        const int trailing = col - kLeadingColumns - cars;
        if (trailing == 0)
            return sort ? QVariant(weightSort(listener.meanWeight))
                        : QVariant(weightText(listener.meanWeight));
        if (trailing == 1)
            return listener.completeCells;
        // Sort keys: 0 neither, 1 left out only, 2 flagged, 3 flagged and left out.
        if (sort)
            return int(listener.flagged) * 2 + int(listener.excluded);
        // The reasons say what the check saw, not only that it saw something.
        QStringList reasons;
        for (const kelvra::ListenerReason reason : listener.reasons)
            reasons << translatedCoreText(
                kelvra::Phrase("ListenerReason", kelvra::ReasonText(reason)));
        QString flag = listener.flagged ? tr("flagged: %1").arg(reasons.join(QStringLiteral(", ")))
                                        : QString();
        if (listener.excluded)
            flag += tr(", left out");
        return flag;
    }
    if (role == Qt::TextAlignmentRole)
        return col == 1 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
    if (role == Qt::BackgroundRole && listener.flagged)
        return QBrush(kFlaggedBackground);
    // A flagged row's background is the program's: so is its text colour.
    if (role == Qt::ForegroundRole && listener.flagged)
        return QBrush(textOn(kFlaggedBackground));
    return {};
}

QVariant ListenersModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Other roles and vertical headers keep the base class's defaults.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    const int cars = int(carNames_.size());
    if (section == 0)
        return tr("Subject");
    if (section == 1)
        return tr("Name");
    if (section < kLeadingColumns + cars)
        return carNames_.at(section - kLeadingColumns);
    switch (section - kLeadingColumns - cars) {
    case 0:
        return tr("Mean weight");
    case 1:
        return tr("Complete cars");
    default:
        return tr("Flag");
    }
}
