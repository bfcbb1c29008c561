// The command line on the largest response file the program writes, 20 cars
// x 32767 subjects (about 127 MB): `kelvra --scores`, `kelvra --export`,
// `kelvra --report` (a PDF, drawn on the offscreen platform), `kelvra
// --compare` and `kelvra --listeners`, each a whole process with its output
// thrown away, next to `wc -l` on the same file, the plainest program that
// reads every byte of it. The commands alternate, in a rotating order, after one warm-up round that
// brings the file into the page cache; medians of the wall times and the
// peak resident memory of each process are reported. PROGRAM is kelvra, as
// the operator runs it: it prints the scores and the export itself, and
// becomes the window program for the report.

#include "bench/largestsession.h"
#include "bench/spawn.h"
#include "model/session.h"
#include "responsefile/responsewriter.h"
#include "tests/support/sessionbuilder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace kelvra;

namespace {

void WriteLargestFile(const std::string &fileName)
{
    Session session;
    SessionSetup setup;
    setup.subjects = std::to_string(Session::kMaxSubjects);
    setup.cars = std::to_string(Session::kMaxCars);
    SessionBuilder build(session);
    build.begin(setup);
    for (int c = 1; c <= session.nCars(); ++c)
        build.carName(c, "Car " + std::to_string(c));
    for (int s = 1; s <= session.nSubjects(); ++s)
        build.details(s, "Name " + std::to_string(s), "Surname, Jr.", "Listener",
                      std::to_string(20 + s % 50));
    build.fill([](int s, int c, int k) { return (s * 7 + c * 3 + k) % 6; });
    setup.site = "Benchmark hall";
    setup.date = "01-01-2000";
    setup.fileName = fileName;
    const SaveResult saved = SaveResponses(session, setup, ".");
    if (!saved.ok) {
        std::fprintf(stderr, "cannot write %s: %s\n", fileName.c_str(), saved.error.c_str());
        std::exit(1);
    }
}

long long CountLines(const std::string &fileName)
{
    FILE *file = std::fopen(fileName.c_str(), "rb");
    if (!file)
        return -1;
    std::vector<char> buffer(1 << 20);
    long long lines = 0;
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0)
        lines += std::count(buffer.begin(), buffer.begin() + static_cast<long>(n), '\n');
    std::fclose(file);
    return lines;
}

} // namespace

// Usage: kelvra_bench_cli [PROGRAM [ROUNDS [FILE]]]. A FILE that exists is
// used as it is; otherwise the largest file is written there and kept.
int main(int argc, char **argv)
{
    const std::string program = argc > 1 ? argv[1] : KELVRA_PROGRAM;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;

    char folder[] = "/tmp/kelvra-bench-cli-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 1;
    }
    const bool keep = argc > 3;
    const std::string file = keep ? argv[3] : std::string(folder) + "/largest.txt";
    const std::string exported = std::string(folder) + "/answers.csv";
    const std::string report = std::string(folder) + "/report.pdf";
    struct stat info
    {
    };
    if (stat(file.c_str(), &info) != 0) {
        // Written by a child process: a process's peak memory counts that of
        // the process it was started from, so this one stays small.
        const pid_t writer = fork();
        if (writer == 0) {
            WriteLargestFile(file);
            _exit(0);
        }
        int status = 0;
        waitpid(writer, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || stat(file.c_str(), &info) != 0)
            return 1;
    }
    std::printf("file: %s, %.1f MB\n", file.c_str(), info.st_size / 1e6);

    // Once for the page cache, and once to see the export whole.
    if (!RunProcess({program, "--export", file}, exported.c_str()).ok)
        return 1;
    const long long rows = CountLines(exported) - 1;
    std::printf("export: %lld rows (%d for the largest file)\n", rows, 32767 * 20 * 6);
    std::remove(exported.c_str());

    struct Command
    {
        const char *name;
        std::vector<std::string> arguments;
        std::vector<double> times;
        std::vector<double> cpuTimes;
        double peak = 0;
    };
    std::vector<Command> commands{
        {"wc -l (baseline)", {"wc", "-l", file}, {}, {}, 0},
        {"kelvra --scores", {program, "--scores", file}, {}, {}, 0},
        {"kelvra --export", {program, "--export", file}, {}, {}, 0},
        {"kelvra --report", {program, "--report", file, "-o", report}, {}, {}, 0},
        {"kelvra --compare", {program, "--compare", file}, {}, {}, 0},
        {"kelvra --listeners", {program, "--listeners", file}, {}, {}, 0},
    };
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < commands.size(); ++i) {
            Command &command = commands[(i + round) % commands.size()];
            const ProcessRun run = RunProcess(command.arguments, "/dev/null");
            if (!run.ok)
                return 1;
            command.times.push_back(run.milliseconds);
            command.cpuTimes.push_back(run.cpuMilliseconds);
            command.peak = std::max(command.peak, run.peakMegabytes);
        }
    }

    const double baseline = Median(commands[0].times);
    std::printf("%d interleaved rounds, output to /dev/null; medians of wall and CPU (user + "
                "system) time, highest peak resident memory:\n",
                rounds);
    for (const Command &command : commands)
        std::printf("  %-18s wall %7.1f ms (%5.2f x wc -l)  cpu %7.1f ms  peak %6.1f MB\n",
                    command.name, Median(command.times), Median(command.times) / baseline,
                    Median(command.cpuTimes), command.peak);
    PrintLoad();
    std::printf("goals: --scores and --export each within 3.5 x wc -l, memory under 100 MB; "
                "--report within 2 s and 150 MB\n");

    std::remove(report.c_str());
    if (!keep)
        std::remove(file.c_str());
    rmdir(folder);
    return 0;
}
