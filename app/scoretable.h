#pragma once

#include <ostream>

namespace kelvra {

class Session;

enum class TableFormat { Csv, Tsv, Json };

// The scores of a session whose ComputeScores has run: one row per car with
// its number, its name without the filling blanks, its six criterion scores
// and its total, each score with two decimals and a point whatever the
// locale. CSV (RFC 4180, CR LF) and TSV have a header row; JSON is one object
// holding the criterion names and an array of cars.
void WriteScoreTable(std::ostream &out, const Session &session, TableFormat format);

} // namespace kelvra
