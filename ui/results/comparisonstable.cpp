/*
 * Fills the Comparisons view, a square read-only matrix of the cars in which each cell holds the
 * row car's total minus the column car's. Each pair is looked up in the analysis and shown from
 * the row's side. A pair with a clear decision is marked with an arrow, set in bold and coloured.
 * Its tooltip gives the interval, both p values and the listener count. A pair that was not
 * compared says so, and a cell with no pair shows a dash.
 */
#include "ui/results/comparisonstable.h"

#include "analysis/analysis.h"
#include "model/numbers.h"
#include "model/scoretable.h"
#include "model/textfields.h"
#include "ui/kit/widgetlook.h"

#include <QHeaderView>

namespace {

QString number(double value, const std::string &separator)
{
    return QString::fromStdString(kelvra::FormatPicture(value, "##0.00", separator));
}

QString probability(double p, const std::string &separator)
{
    // Three significant digits, then the point replaced by the separator; for example, 0.01234
    // with "," gives "0,0123".
    QString text = QString::number(p, 'g', 3);
    text.replace(QLatin1Char('.'), QString::fromStdString(separator));
    return text;
}

} // namespace

ComparisonsTable::ComparisonsTable(QWidget *parent) : QTableWidget(parent)
{
    setObjectName(QStringLiteral("comparisonsTable"));
    setAccessibleName(tr("Differences of the total scores, row car minus column car"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
}

void ComparisonsTable::fill(const kelvra::ScoreTable &table, const kelvra::Analysis &analysis,
                            const std::string &decimalSeparator)
{
    const int cars = int(analysis.cars.size());
    QStringList names;
    for (int c = 1; c <= cars; ++c)
        names << QString::fromUtf8(kelvra::WithoutBlanksAround(table.carNames[std::size_t(c - 1)]));
    clear();
    setRowCount(cars);
    setColumnCount(cars);
    setHorizontalHeaderLabels(names);
    setVerticalHeaderLabels(names);
    for (int row = 1; row <= cars; ++row)
        for (int col = 1; col <= cars; ++col) {
            auto *item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignCenter);
            const kelvra::Comparison *pair = analysis.comparison(row, col);
            if (pair && !pair->compared) {
                item->setText(tr("no data"));
                item->setToolTip(
                    tr("No answer counts for %1: not compared")
                        .arg(names[(analysis.cars[std::size_t(row - 1)].noData ? row : col) - 1]));
            } else if (pair) {
                // The pair is stored once, as a - b with a < b.
                const double sign = pair->a == row ? 1.0 : -1.0;
                // For example, a pair stored with a = 2 and a difference of 1.5 shows 1.5 in row
                // 2, column 5, and -1.5 in row 5, column 2.
                const double difference = sign * pair->difference;
                // Any decision other than NoClearDifference counts as a held difference.
                const bool holds = pair->decision != kelvra::Decision::NoClearDifference;
                // The mark is in the text, not in a colour alone.
                item->setText(number(difference, decimalSeparator) +
                              (holds ? (difference > 0 ? QStringLiteral(" \u25B2")
                                                       : QStringLiteral(" \u25BC"))
                                     : QString()));
                if (holds) {
                    QFont bold = font();
                    bold.setBold(true);
                    item->setFont(bold);
                    // Light blue when the row car is ahead and light orange when it is behind; the
                    // text colour is then chosen against that background.
                    const QColor mark =
                        difference > 0 ? QColor(0xCC, 0xE5, 0xFF) : QColor(0xFF, 0xE0, 0xB2);
                    item->setBackground(mark);
                    // The mark's own text colour, whatever the palette's.
                    item->setForeground(textOn(mark));
                }
                QString tip =
                    tr("%1 minus %2: %3")
                        .arg(names[row - 1], names[col - 1], number(difference, decimalSeparator));
                if (pair->ci.known()) {
                    // The interval is flipped along with the sign: an interval of 0.2 to 2.8 for a
                    // minus b becomes -2.8 to -0.2 for b minus a.
                    const double low = sign > 0 ? pair->ci.low : -pair->ci.high;
                    const double high = sign > 0 ? pair->ci.high : -pair->ci.low;
                    tip += tr("\n95 % interval (this pair alone): %1 to %2")
                               .arg(number(low, decimalSeparator), number(high, decimalSeparator));
                }
                // The last line names the better car: the row car when the shown difference is
                // positive, and otherwise the column car.
                tip +=
                    tr("\np = %1, after Holm's correction %2 (%3)\n%4")
                        .arg(probability(pair->p, decimalSeparator),
                             probability(pair->pHolm, decimalSeparator),
                             pair->survivesHolm ? tr("survives Holm") : tr("does not survive Holm"),
                             holds ? tr("%1 better")
                                         .arg(difference > 0 ? names[row - 1] : names[col - 1])
                                   : tr("No clear difference"));
                tip += tr("\nListeners: %1").arg(pair->listeners);
                item->setToolTip(tip);
            } else {
                // No pair is stored for this cell, so it shows an em dash.
                item->setText(QStringLiteral("\u2014"));
            }
            setItem(row - 1, col - 1, item);
        }
    resizeColumnsToContents();
}
