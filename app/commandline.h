#pragma once

// What the program was asked to do on its command line. Parsing needs no
// application object, so the forms that only print (help, version, scores,
// export) decide before any window system is touched.

#include "app/commandaction.h"
#include "model/scoretable.h"

#include <QString>
#include <QStringList>

struct CommandLine
{
    using Action = CommandAction;
    Action action = Action::OpenWindows;
    // Names as ArgumentFromSystem decodes them: ArgumentToSystem gives the
    // bytes to open. Never holding a line break; text for the windows.
    QString fileName;
    QString outputName; // of --report
    using Format = kelvra::TableFormat;
    Format format = Format::Csv; // of --scores, --compare, --listeners
    QString language;            // of --language: an offered code, or empty
    QString error;               // for UsageError, one line
    // The only unknown options are the window system's own (-platform,
    // -style...): only the windows can take them.
    bool onlyWindowSystemOptions = false;
};

// arguments[0] is the program's name, as in main's argv, each argument
// decoded with ArgumentFromSystem.
CommandLine ParseCommandLine(const QStringList &arguments);

// The text --help prints.
QString CommandLineHelp();
