// kelvra, the program the operator starts. The printing forms, in the shape
// scripts give them, run here as plain C++: a process that loads no Qt
// library starts in a millisecond, where the window system's libraries take
// thirty. Every other command line (the windows, the report, help, usage
// errors, the window system's options) is the window program's: this
// process becomes it, with the same arguments, environment and process id.

#include "app/printform.h"
#include "app/quickcommandline.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

int Run(const QuickCommandLine &line)
{
    if (const auto form = PrintFormFor(line.action))
        return kelvra::RunPrintForm(*form, line.fileName, line.format);
    std::printf("kelvra %s\n", KELVRA_VERSION);
    return 0;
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
    // A file-size limit (ulimit -f) would otherwise kill the program at the
    // first write past it, with no word; ignored, the write fails with
    // "File too large" and is reported like a full disk. The window program
    // this one may become keeps it ignored.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const auto line = RecogniseQuickly(argc, argv))
        return Run(*line);
    return StartWindowProgram(argv);
}
