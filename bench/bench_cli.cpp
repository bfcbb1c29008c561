// The command line on the largest response file the program writes, 20 cars
// x 32767 subjects (about 127 MB): `kelvra --scores` and `kelvra --export`,
// each a whole process with its output thrown away, next to `wc -l` on the
// same file, the plainest program that reads every byte of it. The three
// commands alternate, in a rotating order, after one warm-up round that
// brings the file into the page cache; medians of the wall times and the
// peak resident memory of each process are reported.

#include "bench/largestsession.h"
#include "model/session.h"
#include "responsefile/responsewriter.h"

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

extern char **environ;

using namespace kelvra;
using Clock = std::chrono::steady_clock;

namespace {

void WriteLargestFile(const std::string &fileName)
{
    Session session;
    SessionSetup setup;
    setup.subjects = std::to_string(Session::kMaxSubjects);
    setup.cars = std::to_string(Session::kMaxCars);
    session.Begin(setup);
    for (int c = 1; c <= session.nCars; ++c)
        session.carName[c] = "Car " + std::to_string(c);
    for (int s = 1; s <= session.nSubjects; ++s) {
        session.subjName[s] = "Name " + std::to_string(s);
        session.subjSurname[s] = "Surname, Jr.";
        session.subjJob[s] = "Listener";
        session.subjAge[s] = std::to_string(20 + s % 50);
        for (int c = 1; c <= session.nCars; ++c)
            for (int k = 1; k <= session.nCriteria; ++k)
                session.answers(s, c, k) = static_cast<std::int16_t>((s * 7 + c * 3 + k) % 6);
    }
    setup.site = "Benchmark hall";
    setup.date = "01-01-2000";
    setup.fileName = fileName;
    const SaveResult saved = SaveResponses(session, setup, ".");
    if (!saved.ok) {
        std::fprintf(stderr, "cannot write %s: %s\n", fileName.c_str(), saved.error.c_str());
        std::exit(1);
    }
}

struct Run
{
    double milliseconds = 0;
    double cpuMilliseconds = 0; // user and system: what the wall time is when no other process
                                // wants the CPU
    double peakMegabytes = 0;
};

// Runs a program with its standard output going to outputFile, and returns
// its wall time and peak resident memory.
Run RunProgram(const std::vector<std::string> &arguments, const char *outputFile)
{
    std::vector<char *> argv;
    for (const std::string &a : arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile,
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);

    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Run run;
    run.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    run.peakMegabytes = usage.ru_maxrss / 1024.0;
    auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    run.cpuMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed with status %d\n", arguments[0].c_str(), status);
        std::exit(1);
    }
    return run;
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
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;

    char folder[] = "/tmp/kelvra-bench-cli-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 1;
    }
    const bool keep = argc > 3;
    const std::string file = keep ? argv[3] : std::string(folder) + "/largest.txt";
    const std::string exported = std::string(folder) + "/answers.csv";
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
    RunProgram({program, "--export", file}, exported.c_str());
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
    };
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < commands.size(); ++i) {
            Command &command = commands[(i + round) % commands.size()];
            const Run run = RunProgram(command.arguments, "/dev/null");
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
    double load[3] = {};
    if (getloadavg(load, 3) > 0)
        std::printf("load average during the run: %.2f (wall times stretch when it exceeds the "
                    "cores)\n",
                    load[0]);
    std::printf("goals: scores under 300 ms, export under 3000 ms, memory under 100 MB\n");

    if (!keep)
        std::remove(file.c_str());
    rmdir(folder);
    return 0;
}
