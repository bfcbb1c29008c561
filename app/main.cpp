// kelvra, the program the operator starts. The printing forms, in the shape
// scripts give them, run here as plain C++: a process that loads no Qt
// library starts in a millisecond, where the window system's libraries take
// thirty. Every other command line (the windows, the report, help, usage
// errors, the window system's options) is the window program's: this
// process becomes it, with the same arguments, environment and process id.

#include "app/analysisbatch.h"
#include "app/batch.h"
#include "app/quickcommandline.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

int Run(const QuickCommandLine &line)
{
    using Action = QuickCommandLine::Action;
    if (line.action == Action::ShowVersion) {
        std::printf("kelvra %s\n", KELVRA_VERSION);
        return 0;
    }
    // Large blocks go straight to the descriptor; nothing else writes to
    // standard output meanwhile.
    std::ios::sync_with_stdio(false);
    switch (line.action) {
    case Action::PrintScores:
        return kelvra::RunScoresWithIntervals(line.fileName, line.format, std::cout, std::cerr);
    case Action::PrintComparisons:
        return kelvra::RunComparisons(line.fileName, line.format, std::cout, std::cerr);
    case Action::PrintListeners:
        return kelvra::RunListeners(line.fileName, line.format, std::cout, std::cerr);
    default:
        break;
    }
    return kelvra::RunExport(line.fileName, std::cout, std::cerr);
}

// The folder this program's file lies in, links resolved.
std::string OwnFolder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const std::string file(path, static_cast<std::size_t>(length));
    return file.substr(0, file.rfind('/'));
}

// The window program is looked for where the installation puts it, relative
// to this program, then beside it (the build tree): never through the
// environment or the search path, so no other program can stand in for it.
int StartWindowProgram(char *argv[])
{
    const std::string folder = OwnFolder();
    std::string tried;
    int error = ENOENT;
    for (const char *relative : {KELVRA_WINDOWS_INSTALLED, "kelvra-windows"}) {
        const std::string program = folder + "/" + relative;
        execv(program.c_str(), argv);
        if (tried.empty() || errno != ENOENT) {
            tried = program;
            error = errno;
        }
    }
    std::fprintf(stderr, "kelvra: the window program %s could not be started: %s\n", tried.c_str(),
                 std::strerror(error));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const auto line = RecogniseQuickly(argc, argv))
        return Run(*line);
    return StartWindowProgram(argv);
}
