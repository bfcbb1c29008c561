#pragma once

// The command line's printing forms, one entry for both programs: kelvra
// runs them without Qt, kelvra-windows when its own parser has read the
// line. Plain C++ on the core and the analysis, like app/batch.
//
// May call: app/batch, app/analysisbatch, the standard library. Must not
// touch: Qt, windows.

#include "model/scoretable.h"

#include <string>

namespace kelvra {

enum class PrintForm { Scores, Comparisons, Listeners, Export };

// Runs the form on the file, its table to standard output and its messages
// to standard error; returns the exit status. format is the table's for
// every form but the export, which is always CSV.
int RunPrintForm(PrintForm form, const std::string &fileName, TableFormat format);

} // namespace kelvra
