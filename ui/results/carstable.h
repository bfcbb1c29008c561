#pragma once

// The Cars view: the cars ranked by total, with their group letters, total
// and six scores each with its interval, and the listeners who count.

#include <QTableWidget>

#include <string>

namespace kelvra {
struct Analysis;
struct ScoreTable;
} // namespace kelvra

class CarsTable : public QTableWidget
{
    Q_OBJECT
public:
    explicit CarsTable(QWidget *parent = nullptr);
    void fill(const kelvra::ScoreTable &table, const kelvra::Analysis &analysis,
              const std::string &decimalSeparator);
};
