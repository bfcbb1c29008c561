/*
 * Turns a score table into two clipboard forms, tab-separated text with CRLF line ends and an HTML
 * table. Both write a heading row of car names over an empty corner cell, then one row per row
 * label with that row's values, each formatted by the shared score helper.
 */
#include "ui/results/scoretable.h"

#include "model/numbers.h"

namespace {

// Both forms call this with the picture "##0.00", so the TSV and the HTML show the same digits.
QString score(float value, const QString &decimalSeparator)
{
    return QString::fromStdString(
        kelvra::FormatPicture(value, "##0.00", decimalSeparator.toStdString()));
}

// A tab or a line break inside a name would split the table's cells.
QString tsvCell(const QString &text)
{
    // Trimming first, then blanking breaks in place, keeps one cell per name and the same column
    // count.
    QString cell = text.trimmed();
    for (QChar &ch : cell)
        if (ch == u'\t' || ch == u'\n' || ch == u'\r')
            ch = u' ';
    return cell;
}

} // namespace

QString scoreTableTsv(const ScoreTable &table, const QString &decimalSeparator)
{
    QString text;
    for (const QString &name : table.carNames)
        text += u'\t' + tsvCell(name);
    text += QStringLiteral("\r\n");
    // Rows follow rowLabels, and values.at(r) is read for each one, so values needs at least that
    // many rows.
    for (qsizetype r = 0; r < table.rowLabels.size(); ++r) {
        text += tsvCell(table.rowLabels.at(r));
        for (float value : table.values.at(r))
            text += u'\t' + score(value, decimalSeparator);
        text += QStringLiteral("\r\n");
    }
    return text;
}

QString scoreTableHtml(const ScoreTable &table, const QString &decimalSeparator)
{
    QString html =
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n<tr><th></th>");
    for (const QString &name : table.carNames)
        html += QStringLiteral("<th>") + name.trimmed().toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>\n");
    for (qsizetype r = 0; r < table.rowLabels.size(); ++r) {
        html += QStringLiteral("<tr><th align=\"left\">") + table.rowLabels.at(r).toHtmlEscaped() +
                QStringLiteral("</th>");
        for (float value : table.values.at(r))
            html += QStringLiteral("<td align=\"right\">") + score(value, decimalSeparator) +
                    QStringLiteral("</td>");
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    return html;
}
