#pragma once

// The Listeners view's rows: subject, name, weight per car, mean weight,
// complete cars and flag, for any number of subjects without one item per
// cell. Sorting goes through a proxy on kSortRole, which gives numbers.

#include <QAbstractTableModel>
#include <QStringList>

#include <memory>
#include <string>

namespace kelvra {
struct Analysis;
}

class ListenersModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kSortRole = Qt::UserRole + 1;

    explicit ListenersModel(QObject *parent = nullptr);
    void setAnalysis(std::shared_ptr<const kelvra::Analysis> analysis, const QStringList &carNames,
                     const std::string &decimalSeparator);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const kelvra::Analysis> analysis_;
    QStringList carNames_;
    std::string decimalSeparator_;
};
