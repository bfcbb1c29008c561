#pragma once

// The command line's forms that print the analysis of a response file's
// results: the scores with their intervals, the comparisons of the cars and
// the listeners. Plain C++ on the core and the analysis, like app/batch.

#include "model/scoretable.h"

#include <ostream>
#include <string>

namespace kelvra {

// `--scores`: the score table as RunScores prints it, each score followed by
// its interval, and the listeners who count.
int RunScoresWithIntervals(const std::string &fileName, TableFormat format, std::ostream &out,
                           std::ostream &err);

// `--compare`: every pair of cars, the difference of their totals, its
// paired interval, p-values and decision; the groups of the cars.
int RunComparisons(const std::string &fileName, TableFormat format, std::ostream &out,
                   std::ostream &err);

// `--listeners`: every subject's consistency weights, mean and flag.
int RunListeners(const std::string &fileName, TableFormat format, std::ostream &out,
                 std::ostream &err);

} // namespace kelvra
