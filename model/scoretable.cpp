#include "model/scoretable.h"

#include "model/numbers.h"
#include "model/scores.h"
#include "model/session.h"
#include "model/textfields.h"

namespace kelvra {

namespace {

std::string Score(float value, std::string_view decimalSeparator = ".")
{
    // The picture of the response file's result section, so the figures
    // match the file's to the last digit.
    return FormatPicture(static_cast<double>(value), "##0.00", decimalSeparator);
}

void WriteDelimited(std::ostream &out, const ScoreTable &table, TableFormat format)
{
    const bool csv = format == TableFormat::Csv;
    const char separator = csv ? ',' : '\t';
    const char *lineEnd = csv ? "\r\n" : "\n";
    auto field = [&](std::string &line, std::string_view text) {
        if (csv)
            AppendCsvField(line, text);
        else
            AppendTsvField(line, text);
    };

    std::string line = "car";
    line += separator;
    line += "name";
    for (const std::string &name : table.criterionNames) {
        line += separator;
        field(line, name);
    }
    line += separator;
    line += "total";
    line += lineEnd;
    out << line;

    for (std::size_t c = 0; c < table.carNames.size(); ++c) {
        line = std::to_string(c + 1);
        line += separator;
        field(line, WithoutFillingBlanks(table.carNames[c]));
        for (const float score : table.scores[c]) {
            line += separator;
            line += Score(score);
        }
        line += separator;
        line += Score(table.totals[c]);
        line += lineEnd;
        out << line;
    }
}

void WriteJson(std::ostream &out, const ScoreTable &table)
{
    std::string text = "{\n  \"criteria\": [";
    for (std::size_t k = 0; k < table.criterionNames.size(); ++k) {
        if (k > 0)
            text += ", ";
        AppendJsonString(text, table.criterionNames[k]);
    }
    text += "],\n  \"cars\": [";
    for (std::size_t c = 0; c < table.carNames.size(); ++c) {
        text += c > 0 ? ",\n    " : "\n    ";
        text += "{\"car\": " + std::to_string(c + 1) + ", \"name\": ";
        AppendJsonString(text, WithoutFillingBlanks(table.carNames[c]));
        text += ", \"scores\": [";
        for (std::size_t k = 0; k < table.scores[c].size(); ++k) {
            if (k > 0)
                text += ", ";
            text += Score(table.scores[c][k]);
        }
        text += "], \"total\": " + Score(table.totals[c]) + "}";
    }
    text += table.carNames.empty() ? "]\n}\n" : "\n  ]\n}\n";
    out << text;
}

// A clipboard cell: no blanks around it, and a tab or a line break inside a
// name would split the table's cells.
std::string TsvCell(std::string_view text)
{
    std::string cell;
    AppendTsvField(cell, WithoutBlanksAround(text));
    return cell;
}

// The rows of the clipboard's table: the criteria, then the total.
template <typename Row> void ForEachCriterionRow(const ScoreTable &table, const Row &row)
{
    const std::size_t cars = table.carNames.size();
    std::vector<float> values(cars);
    for (std::size_t k = 0; k < table.criterionNames.size(); ++k) {
        for (std::size_t c = 0; c < cars; ++c)
            values[c] = table.scores[c][k];
        row(std::string_view(table.criterionNames[k]), values);
    }
    row(kTotalScoreLabel, table.totals);
}

} // namespace

ScoreTable MakeScoreTable(const Session &session, const Scores &scores)
{
    ScoreTable table;
    for (int k = 1; k <= session.nCriteria; ++k)
        table.criterionNames.push_back(session.criterionName[k]);
    for (int c = 1; c <= session.nCars; ++c) {
        table.carNames.push_back(session.carName[c]);
        std::vector<float> row;
        for (int k = 1; k <= session.nCriteria; ++k)
            row.push_back(scores.carScore(c, k));
        table.scores.push_back(std::move(row));
        table.totals.push_back(scores.carTotal(c));
    }
    return table;
}

void WriteScoreTable(std::ostream &out, const ScoreTable &table, TableFormat format)
{
    if (format == TableFormat::Json)
        WriteJson(out, table);
    else
        WriteDelimited(out, table, format);
}

std::string ClipboardTsv(const ScoreTable &table, std::string_view decimalSeparator)
{
    std::string text;
    for (const std::string &name : table.carNames)
        text += '\t' + TsvCell(name);
    text += "\r\n";
    ForEachCriterionRow(table, [&](std::string_view label, const std::vector<float> &values) {
        text += TsvCell(label);
        for (const float value : values)
            text += '\t' + Score(value, decimalSeparator);
        text += "\r\n";
    });
    return text;
}

std::string ClipboardHtml(const ScoreTable &table, std::string_view decimalSeparator)
{
    std::string html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n<tr><th></th>";
    for (const std::string &name : table.carNames)
        html += "<th>" + HtmlEscaped(WithoutBlanksAround(name)) + "</th>";
    html += "</tr>\n";
    ForEachCriterionRow(table, [&](std::string_view label, const std::vector<float> &values) {
        html += "<tr><th align=\"left\">" + HtmlEscaped(label) + "</th>";
        for (const float value : values)
            html += "<td align=\"right\">" + Score(value, decimalSeparator) + "</td>";
        html += "</tr>\n";
    });
    html += "</table>\n";
    return html;
}

} // namespace kelvra
