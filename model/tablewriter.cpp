/*
 * Turns tables into the text that other programs read. DelimitedWriter builds one row in line_ and
 * writes it out only when end() is called, so a caller gives each row's cells through cell() and
 * closes the row with end(). Cells given after the last end() never reach the stream.
 * ClipboardTable renders a heading and its rows at once as TSV or HTML. WriteScoreTableJson builds
 * the whole JSON in one string and writes it once.
 */
#include "model/tablewriter.h"

#include "model/numbers.h"
#include "model/textfields.h"

namespace kelvra {

namespace {

// The picture of the response file's result section, so the figures match
// the file's to the last digit.
std::string ScoreText(float value)
{
    return FormatPicture(static_cast<double>(value), "##0.00", ".");
}

} // namespace

DelimitedWriter::DelimitedWriter(std::ostream &out, TableFormat format)
    : out_(out), csv_(format == TableFormat::Csv)
{
}

DelimitedWriter &DelimitedWriter::cell(std::string_view text)
{
    // started_ marks that the row already has a cell, so a separator goes only between cells.
    if (started_)
        line_ += csv_ ? ',' : '\t';
    started_ = true;
    if (csv_)
        AppendCsvField(line_, text);
    else
        AppendTsvField(line_, text);
    return *this;
}

void DelimitedWriter::end()
{
    line_ += csv_ ? "\r\n" : "\n";
    out_ << line_;
    line_.clear();
    // Resets the row, so the next row's first cell gets no separator.
    started_ = false;
}

std::string ClipboardTable::tsv() const
{
    std::string text;
    auto line = [&](const std::vector<std::string> &cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                text += '\t';
            AppendTsvField(text, WithoutBlanksAround(cells[i]));
        }
        // Clipboard rows end in CR LF, unlike the LF of DelimitedWriter's TSV.
        text += "\r\n";
    };
    line(heading);
    for (const auto &row : rows)
        line(row);
    return text;
}

std::string ClipboardTable::html() const
{
    std::string text = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n<tr>";
    for (const std::string &cell : heading)
        text += "<th>" + HtmlEscaped(WithoutBlanksAround(cell)) + "</th>";
    text += "</tr>\n";
    for (const auto &row : rows) {
        text += "<tr>";
        // The first cell of a body row becomes a left-aligned heading cell; the others become
        // right-aligned data cells.
        for (std::size_t i = 0; i < row.size(); ++i)
            text += (i == 0 ? "<th align=\"left\">" : "<td align=\"right\">") +
                    HtmlEscaped(WithoutBlanksAround(row[i])) + (i == 0 ? "</th>" : "</td>");
        text += "</tr>\n";
    }
    text += "</table>\n";
    return text;
}

void WriteScoreTableJson(std::ostream &out, const ScoreTable &table,
                         const std::function<std::string(std::size_t)> &moreMembers)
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
        // Car numbers count from 1, so index 0 is written as car 1.
        text += "{\"car\": " + std::to_string(c + 1) + ", \"name\": ";
        AppendJsonString(text, WithoutFillingBlanks(table.carNames[c]));
        text += ", \"scores\": [";
        for (std::size_t k = 0; k < table.scores[c].size(); ++k) {
            if (k > 0)
                text += ", ";
            text += ScoreText(table.scores[c][k]);
        }
        text += "], \"total\": " + ScoreText(table.totals[c]);
        text += moreMembers(c) + "}";
    }
    // With no cars the bracket closes at once, giving "cars": []. Otherwise the closing bracket
    // goes on a line of its own after the last car.
    text += table.carNames.empty() ? "]\n}\n" : "\n  ]\n}\n";
    out << text;
}

} // namespace kelvra
