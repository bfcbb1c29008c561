#pragma once

// The analysis as rows and texts: for the command line (CSV, TSV, JSON, like
// the score table) and for the results window's clipboard (TSV and HTML).
// Numbers are written with a point whatever the locale, except where a
// decimal separator is given.

#include "analysis/analysis.h"
#include "model/scoretable.h"

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace kelvra {

// The score table with each score's interval and the listeners who count:
// CSV and TSV add "<criterion>_low" and "<criterion>_high" after each
// criterion and "total_low", "total_high", "listeners" after the total; JSON
// gives each car "total_ci", "scores_ci" (six pairs) and "listeners". An
// interval that could not be estimated is empty (CSV, TSV) or null (JSON).
void WriteScoreTableWithIntervals(std::ostream &out, const ScoreTable &table,
                                  const Analysis &analysis, TableFormat format);

// One row per pair of cars a < b: the difference of the totals, its paired
// interval (this pair alone, like p), p, Holm's p, the decision and whether
// the pair survives Holm's correction (last, "survives_holm"); then (JSON)
// the groups by car and "no_data", the cars that no answer counts for. Pairs
// with such a car are not compared and not written.
void WriteComparisons(std::ostream &out, const Analysis &analysis, TableFormat format);

// One row per subject: name, weight per car, mean weight, flag and its
// reasons (last, "reasons"; JSON adds the panel check's figures); the
// threshold stands in the JSON object.
void WriteListeners(std::ostream &out, const Analysis &analysis, TableFormat format);

// Calls its argument once for every listener, in the order of the subjects.
using ListenerSource = std::function<void(const std::function<void(const ListenerAnalysis &)> &)>;

// The same table for cars cars, written row by row as the source hands the
// listeners over, none of them kept (ForEachListener is such a source).
void WriteListenerRows(std::ostream &out, std::size_t cars, double flagThreshold,
                       TableFormat format, const ListenerSource &each);

// The window's three added views as the clipboard carries them. Car names
// come from the score table.
std::string CarsClipboardTsv(const ScoreTable &table, const Analysis &analysis,
                             std::string_view decimalSeparator);
std::string CarsClipboardHtml(const ScoreTable &table, const Analysis &analysis,
                              std::string_view decimalSeparator);
std::string ComparisonsClipboardTsv(const ScoreTable &table, const Analysis &analysis,
                                    std::string_view decimalSeparator);
std::string ComparisonsClipboardHtml(const ScoreTable &table, const Analysis &analysis,
                                     std::string_view decimalSeparator);
std::string ListenersClipboardTsv(const ScoreTable &table, const Analysis &analysis,
                                  std::string_view decimalSeparator);
std::string ListenersClipboardHtml(const ScoreTable &table, const Analysis &analysis,
                                   std::string_view decimalSeparator);

} // namespace kelvra
