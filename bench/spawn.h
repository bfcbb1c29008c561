#pragma once

// A program run as a whole process, as an operator or a script starts it:
// its wall time from the spawn to its end, its CPU time and its peak resident
// memory, with its standard output sent to a file.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

struct ProcessRun
{
    double milliseconds = 0;
    double cpuMilliseconds =
        0; // user and system: the wall time when no other process wants the CPU
    double peakMegabytes = 0;
    bool ok = false; // exited with status 0
};

inline ProcessRun RunProcess(const std::vector<std::string> &arguments, const char *outputFile)
{
    std::vector<char *> argv;
    for (const std::string &a : arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile,
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);

    ProcessRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        posix_spawn_file_actions_destroy(&actions);
        return run;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.peakMegabytes = usage.ru_maxrss / 1024.0;
    auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    run.cpuMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
    posix_spawn_file_actions_destroy(&actions);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!run.ok)
        std::fprintf(stderr, "%s failed with status %d\n", arguments[0].c_str(), status);
    return run;
}

// The load average now, to print beside figures that a busy machine stretches.
inline void PrintLoad()
{
    double load[3] = {};
    if (getloadavg(load, 3) > 0)
        std::printf("load average during the run: %.2f (wall times stretch when it exceeds the "
                    "cores)\n",
                    load[0]);
}
