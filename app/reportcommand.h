#pragma once

// `--report FILE -o OUT`: the report the results window writes, made from a
// response file without any window shown. Needs a QApplication (the chart is
// drawn offscreen); main() makes one on the offscreen platform for it.

#include <ostream>
#include <string>

// The names are as the system spells them. Returns the exit status: 0, or 1
// when the file cannot be read or the report cannot be written (the reason
// goes to err).
int RunReport(const std::string &fileName, const std::string &outputName, std::ostream &err);
