#pragma once

// The command lines the printing forms are given in scripts, recognised
// without Qt, so that `kelvra --scores FILE` starts as a plain C++ program
// and never loads the window system's libraries. Anything else (help, usage
// errors, the report, the windows and their options) is declined and left to
// the whole program, which parses it with ParseCommandLine; what is
// recognised here is decided exactly as ParseCommandLine decides it.
//
// May call: app/commandaction, the core's table formats, the standard
// library. Must not touch: Qt, files, windows.

#include "app/commandaction.h"
#include "model/scoretable.h"

#include <optional>
#include <string>

struct QuickCommandLine
{
    // The version, or an action with a printing form (PrintFormFor).
    using Action = CommandAction;
    Action action = Action::ShowVersion;
    std::string fileName; // as given, for the printing forms
    kelvra::TableFormat format = kelvra::TableFormat::Csv;
};

// argv[0] is the program's name. Empty unless the line is one of: the
// version option alone; one printing option (--scores, --compare,
// --listeners, --export, with one dash or two), with --format csv, tsv or
// json for the first three (--format=FORM or --format FORM), and one file
// name in UTF-8 without control characters that starts with no dash, in any
// order.
std::optional<QuickCommandLine> RecogniseQuickly(int argc, const char *const *argv);
