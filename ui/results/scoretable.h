#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The scores as the results chart shows them: one row per criterion and a
// last row for the total score, one column per car.
struct ScoreTable
{
    QStringList rowLabels;
    QStringList carNames;       // as stored, blanks included
    QList<QList<float>> values; // values[row][car - 1]
};

// The table as a spreadsheet or a word processor takes it from the clipboard:
// a heading row of the car names, one row per criterion and the total, each
// score with two decimals and the given decimal separator.
QString scoreTableTsv(const ScoreTable &table, const QString &decimalSeparator);
QString scoreTableHtml(const ScoreTable &table, const QString &decimalSeparator);
