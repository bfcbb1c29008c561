#pragma once

// The command line's forms that read a response file and print, without any
// window: plain C++, so they run without a display and are tested and
// benchmarked like the core.

#include "model/scoretable.h"

#include <ostream>
#include <string>

namespace kelvra {

class Session;

// Reads a response file into the session as a questionnaire begun on it
// would hold it (the file's own counts, nothing requested on top). On
// failure returns the explanation: the file's name, the line and what was
// expected there. notice tells of answers outside 1 to 5 that the file
// holds (empty when there are none). header, when given, takes the site
// and date records of the file's header.
struct FileHeader
{
    std::string site;
    std::string date;
};
bool LoadForOutput(const std::string &fileName, Session &session, std::string &error,
                   std::string &notice, FileHeader *header = nullptr);

// `--scores`: the file's scores, computed as the results window computes
// them. Returns the exit status: 0, or 1 when the file cannot be read (the
// explanation goes to err) or the output cannot be written.
int RunScores(const std::string &fileName, TableFormat format, std::ostream &out,
              std::ostream &err);

// `--export`: every answer of the file in long form, as CSV.
int RunExport(const std::string &fileName, std::ostream &out, std::ostream &err);

} // namespace kelvra
