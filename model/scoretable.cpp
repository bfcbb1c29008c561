/*
 * Turns a session's scores into a ScoreTable of names and numbers, then writes that table out.
 * MakeScoreTable copies the criterion and car names and each car's scores and total.
 * WriteScoreTable hands JSON to WriteScoreTableJson and writes CSV or TSV row by row. The
 * clipboard functions build a transposed grid, with criteria as rows and cars as columns, and give
 * it as TSV or HTML. Every score goes through the same two-decimal picture.
 */
#include "model/scoretable.h"

#include "model/numbers.h"
#include "model/scores.h"
#include "model/session.h"
#include "model/tablewriter.h"
#include "model/textfields.h"

namespace kelvra {

namespace {

// The separator defaults to a point, so the command-line formats ignore the locale; the '0' place
// keeps a digit before it, as in 0.5 giving 0.50.
std::string Score(float value, std::string_view decimalSeparator = ".")
{
    // The picture of the response file's result section, so the figures
    // match the file's to the last digit.
    return FormatPicture(static_cast<double>(value), "##0.00", decimalSeparator);
}

void WriteDelimited(std::ostream &out, const ScoreTable &table, TableFormat format)
{
    // The header row is "car", "name", one column per criterion, then "total".
    DelimitedWriter rows(out, format);
    rows.cell("car").cell("name");
    for (const std::string &name : table.criterionNames)
        rows.cell(name);
    rows.cell("total").end();
    for (std::size_t c = 0; c < table.carNames.size(); ++c) {
        // Cars are numbered from 1.
        rows.cell(std::to_string(c + 1)).cell(WithoutFillingBlanks(table.carNames[c]));
        for (const float score : table.scores[c])
            rows.cell(Score(score));
        rows.cell(Score(table.totals[c])).end();
    }
}

// The clipboard's table: a heading row of the car names, then the criteria
// and the total.
ClipboardTable CriterionRows(const ScoreTable &table, std::string_view decimalSeparator)
{
    ClipboardTable grid;
    // The empty first cell stands above the column of criterion names.
    grid.heading.emplace_back();
    grid.heading.insert(grid.heading.end(), table.carNames.begin(), table.carNames.end());
    const std::size_t cars = table.carNames.size();
    for (std::size_t k = 0; k < table.criterionNames.size(); ++k) {
        std::vector<std::string> row{table.criterionNames[k]};
        for (std::size_t c = 0; c < cars; ++c)
            row.push_back(Score(table.scores[c][k], decimalSeparator));
        grid.rows.push_back(std::move(row));
    }
    // The last row's label stays in English here.
    std::vector<std::string> total{std::string(kTotalScoreLabel)};
    for (const float value : table.totals)
        total.push_back(Score(value, decimalSeparator));
    grid.rows.push_back(std::move(total));
    return grid;
}

} // namespace

// Scores are read by the session's counts of cars and criteria, so they must come from this same
// session.
ScoreTable MakeScoreTable(const Session &session, const Scores &scores)
{
    ScoreTable table;
    for (int k = 1; k <= session.nCriteria(); ++k)
        table.criterionNames.push_back(session.criterionName(k));
    for (int c = 1; c <= session.nCars(); ++c) {
        table.carNames.push_back(session.carName(c));
        std::vector<float> row;
        for (int k = 1; k <= session.nCriteria(); ++k)
            row.push_back(scores.carScore(c, k));
        table.scores.push_back(std::move(row));
        table.totals.push_back(scores.carTotal(c));
    }
    return table;
}

void WriteScoreTable(std::ostream &out, const ScoreTable &table, TableFormat format)
{
    // The callback gives an empty string for every car index.
    if (format == TableFormat::Json)
        WriteScoreTableJson(out, table, [](std::size_t) { return std::string(); });
    else
        WriteDelimited(out, table, format);
}

std::string ClipboardTsv(const ScoreTable &table, std::string_view decimalSeparator)
{
    return CriterionRows(table, decimalSeparator).tsv();
}

std::string ClipboardHtml(const ScoreTable &table, std::string_view decimalSeparator)
{
    return CriterionRows(table, decimalSeparator).html();
}

} // namespace kelvra
