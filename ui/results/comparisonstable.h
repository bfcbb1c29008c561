#pragma once

// The Comparisons view: a matrix of the cars, each cell the difference of
// the row car's total minus the column car's, marked where the difference
// holds after Holm's correction; the tooltip gives its interval and
// p-values.

#include <QTableWidget>

#include <string>

namespace kelvra {
struct Analysis;
struct ScoreTable;
} // namespace kelvra

class ComparisonsTable : public QTableWidget
{
    Q_OBJECT
public:
    explicit ComparisonsTable(QWidget *parent = nullptr);
    void fill(const kelvra::ScoreTable &table, const kelvra::Analysis &analysis,
              const std::string &decimalSeparator);
};
