/*
 * Fills the Cars view as a read-only table with one row per car, in the order of the analysis's
 * ranking. The columns are rank, group, name, total, one column for each criterion of the score
 * table, and the listener count. Each score carries its 95 % interval when that interval is known,
 * and numbers use the caller's decimal separator.
 */
#include "ui/results/carstable.h"

#include "analysis/analysis.h"
#include "model/criterionphrase.h"
#include "model/numbers.h"
#include "model/scoretable.h"
#include "model/textfields.h"
#include "ui/kit/coretext.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace {

QString number(double value, const std::string &separator)
{
    return QString::fromStdString(kelvra::FormatPicture(value, "##0.00", separator));
}

QString withInterval(const kelvra::Estimate &estimate, const std::string &separator)
{
    QString text = number(estimate.value, separator);
    // An unknown interval leaves the value on its own, with no empty brackets.
    if (estimate.ci.known())
        text += QCoreApplication::translate("CarsTable", " (%1 to %2)")
                    .arg(number(estimate.ci.low, separator), number(estimate.ci.high, separator));
    return text;
}

QTableWidgetItem *cellItem(const QString &text, Qt::Alignment alignment = Qt::AlignCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    // Without ItemIsEditable the cells can be selected but not changed.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

CarsTable::CarsTable(QWidget *parent) : QTableWidget(parent)
{
    setObjectName(QStringLiteral("carsTable"));
    setAccessibleName(tr("Cars ranked by total score, with 95 % intervals"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    setWordWrap(false);
}

void CarsTable::fill(const kelvra::ScoreTable &table, const kelvra::Analysis &analysis,
                     const std::string &decimalSeparator)
{
    QStringList headings{tr("Rank"), tr("Group"), tr("Car"), tr("Total score")};
    for (const std::string &criterion : table.criterionNames)
        headings << translatedCoreText(kelvra::CriterionPhrase(criterion));
    headings << tr("Listeners");
    // Drops the old items and headings, since the column count changes with the criteria.
    clear();
    setColumnCount(int(headings.size()));
    setHorizontalHeaderLabels(headings);
    setRowCount(int(analysis.ranking.size()));
    for (int row = 0; row < int(analysis.ranking.size()); ++row) {
        // The ranking holds 1-based car numbers, so the car sits at cars[c - 1] and its name at
        // carNames[c - 1]; for example, a ranking of {3, 1, 2} puts the third car in the first
        // row.
        const int c = analysis.ranking[std::size_t(row)];
        const kelvra::CarAnalysis &car = analysis.cars[std::size_t(c - 1)];
        int col = 0;
        setItem(row, col++, cellItem(QString::number(car.rank)));
        setItem(row, col++,
                cellItem(car.noData ? tr("no data") : QString::fromStdString(car.group)));
        setItem(row, col++,
                cellItem(QString::fromUtf8(
                             kelvra::WithoutBlanksAround(table.carNames[std::size_t(c - 1)])),
                         Qt::AlignLeft));
        setItem(row, col++, cellItem(withInterval(car.total, decimalSeparator)));
        // One column for each score, so the headings line up only when car.scores has as many
        // entries as table.criterionNames.
        for (const kelvra::Estimate &score : car.scores)
            setItem(row, col++, cellItem(withInterval(score, decimalSeparator)));
        // The last column: how many listeners count toward the total.
        setItem(row, col++, cellItem(QString::number(car.total.listeners)));
    }
    resizeColumnsToContents();
}
