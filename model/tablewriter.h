#pragma once

// The one writer of the tables the program hands to other programs: rows of
// cells as CSV or TSV for the command line, a heading and rows as TSV or an
// HTML table for the clipboard, and the pieces of the command line's JSON.
//
// The JSON is composed here rather than through a JSON library: its numbers
// are the response file's pictures (a score is always "1.50", never 1.5) and
// its layout (one car per line, ", " and ": " between members) is what
// scripts already read; a library stores numbers as doubles and prints them
// shortest-first in its own layout, so the output would change.

#include "model/scoretable.h"

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kelvra {

// Writes rows of cells as CSV (RFC 4180, CR LF) or TSV (LF), a row at a
// time so that a long table is never held whole.
class DelimitedWriter
{
public:
    DelimitedWriter(std::ostream &out, TableFormat format);
    DelimitedWriter &cell(std::string_view text);
    void end();

private:
    std::ostream &out_;
    bool csv_;
    bool started_ = false;
    std::string line_;
};

// A table as the clipboard carries it: a heading row and body rows, each
// cell without the blanks around it. The TSV has CR LF line ends; the HTML
// table sets each row's first cell as a heading to the left and the others
// to the right.
struct ClipboardTable
{
    std::vector<std::string> heading;
    std::vector<std::vector<std::string>> rows;

    std::string tsv() const;
    std::string html() const;
};

// The score table's JSON, each car's object ended by the members that
// moreMembers(car index) gives (each beginning with ", "), so that a table
// with further columns keeps the same opening.
void WriteScoreTableJson(std::ostream &out, const ScoreTable &table,
                         const std::function<std::string(std::size_t)> &moreMembers);

} // namespace kelvra
