#pragma once

// The score table: the one place where the scores of a session become rows
// and texts, for the command line and for the results window's clipboard.

#include "model/translatable.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kelvra {

class Session;
struct Scores;

// The cars with their names (as stored, with the blanks that fill them),
// their score on each criterion and their total.
struct ScoreTable
{
    std::vector<std::string> criterionNames; // criterion k at k - 1
    std::vector<std::string> carNames;       // car c at c - 1
    std::vector<std::vector<float>> scores;  // [car - 1][criterion - 1]
    std::vector<float> totals;               // [car - 1]
};

ScoreTable MakeScoreTable(const Session &session, const Scores &scores);

enum class TableFormat { Csv, Tsv, Json };

// One row per car with its number, its name without the filling blanks, its
// six criterion scores and its total, each score with two decimals and a
// point whatever the locale, as the result section of the response file
// writes them. CSV (RFC 4180, CR LF) and TSV have a header row; JSON is one
// object holding the criterion names and an array of cars.
void WriteScoreTable(std::ostream &out, const ScoreTable &table, TableFormat format);

// The table as a spreadsheet or a word processor takes it from the
// clipboard: a heading row of the car names, then one row per criterion and
// a last one, "Total score", each score with two decimals and the given
// decimal separator. Names stand without the blanks around them.
std::string ClipboardTsv(const ScoreTable &table, std::string_view decimalSeparator);
std::string ClipboardHtml(const ScoreTable &table, std::string_view decimalSeparator);

// The label of the last row of the clipboard's table and the results chart
// (the windows translate it under "ScoreTable"; the clipboard keeps it).
inline constexpr const char *kTotalScoreLabel = KELVRA_TRANSLATE_NOOP("ScoreTable", "Total score");

} // namespace kelvra
