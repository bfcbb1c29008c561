// The largest session the program allows, 20 cars x 32767 subjects with every
// answer given: how long scoring, saving and reading take, each next to the
// plainest way to move the same bytes, measured in the same run. Program and
// baseline runs alternate and medians are reported, so that a disk or cache
// that warms up, or a neighbour that steals the CPU for a while, weighs on
// both alike. Buffers of the baselines are allocated once and reused.

#include "bench/largestsession.h"
#include "bench/linecount.h"
#include "bench/plainpass.h"
#include "model/scoring.h"
#include "model/session.h"
#include "responsefile/responsereader.h"
#include "responsefile/responsewriter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace kelvra;
using Clock = std::chrono::steady_clock;

namespace {

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void FillLargestSessionAndSetup(Session &session, SessionSetup &setup)
{
    FillLargestSession(session);
    setup.site = "Benchmark hall";
    setup.date = "01-01-2000";
}

// What the disk itself costs to take the bytes of a save safely, as a save
// must: a new file beside the target, one write() of a buffer prepared
// beforehand, fsync, the rename over the target and the folder's fsync.
double WriteBaselineMilliseconds(const std::string &path, const std::vector<char> &bytes)
{
    const std::string temporary = path + ".new";
    ::unlink(temporary.c_str());
    const Clock::time_point start = Clock::now();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return -1;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            break;
        done += static_cast<std::size_t>(written);
    }
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    const bool renamed = ::rename(temporary.c_str(), path.c_str()) == 0;
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    synced = synced && dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0)
        ::close(dir);
    const double elapsed = MillisecondsSince(start);
    return done == bytes.size() && synced && renamed ? elapsed : -1;
}

} // namespace

int main()
{
    char folderPattern[] = "/tmp/kelvra-bench-XXXXXX";
    const char *folder = ::mkdtemp(folderPattern);
    if (folder == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string responses = std::string(folder) + "/responses.txt";
    const std::string baseline = std::string(folder) + "/baseline.bin";

    Session session;
    SessionSetup setup;
    setup.fileName = responses;
    FillLargestSessionAndSetup(session, setup);
    std::printf("session: %d cars x %d subjects x %d criteria\n", session.nCars(),
                session.nSubjects(), session.nCriteria());

    // Scoring next to one plain pass over the same answers (each read once
    // and summed), the least any scoring could cost; runs take turns.
    std::vector<double> scoring, passing;
    long long checksum = 0;
    for (int run = 0; run < 11; ++run) {
        Clock::time_point start = Clock::now();
        const kelvra::Scores scores = ComputeScores(session);
        scoring.push_back(MillisecondsSince(start));
        checksum += static_cast<long long>(scores.carTotal(1));
        passing.push_back(PlainPassMilliseconds(session, checksum));
    }
    std::printf("ComputeScores: %.2f ms (median of 11; goal under 20 ms)\n", Median(scoring));
    std::printf(
        "baseline, one plain pass over the answers: %.2f ms (median of 11; checksum %lld)\n",
        Median(passing), checksum);
    std::printf("scoring / plain pass: %.2f (goal at most 3)\n", Median(scoring) / Median(passing));

    // Saving, against writing as many bytes.
    if (!SaveResponses(session, setup, ".").ok) {
        std::fprintf(stderr, "SaveResponses failed\n");
        return 1;
    }
    struct stat info = {};
    ::stat(responses.c_str(), &info);
    const auto size = static_cast<std::size_t>(info.st_size);
    const std::vector<char> filler(size, 'x');
    constexpr int kRuns = 9;
    std::vector<double> saving, writing;
    for (int run = 0; run < kRuns; ++run) {
        Clock::time_point start = Clock::now();
        const SaveResult result = SaveResponses(session, setup, ".");
        saving.push_back(MillisecondsSince(start));
        if (!result.ok) {
            std::fprintf(stderr, "SaveResponses failed: %s\n", result.error.c_str());
            return 1;
        }
        const double plain = WriteBaselineMilliseconds(baseline, filler);
        if (plain < 0) {
            std::perror("baseline");
            return 1;
        }
        writing.push_back(plain);
    }
    ::unlink(baseline.c_str());
    std::printf("SaveResponses: %.1f ms for %zu bytes (median of %d; goal under 1000 ms)\n",
                Median(saving), size, kRuns);
    std::printf("baseline, one write() + fsync + rename + folder fsync of as many bytes: %.1f ms "
                "(median of %d)\n",
                Median(writing), kRuns);
    std::printf("saving / baseline: %.2f (goal at most 1.15)\n", Median(saving) / Median(writing));

    // Reading the file just written (in the page cache), against counting its
    // lines.
    std::vector<char> buffer(256 * 1024);
    long long lines = 0;
    LineCountMilliseconds(responses, buffer, lines); // both start from a warm cache
    std::vector<double> reading, counting;
    constexpr int kReadRuns = 9;
    for (int run = 0; run < kReadRuns; ++run) {
        Clock::time_point start = Clock::now();
        const ReadResult read = ReadResponseFile(responses);
        reading.push_back(MillisecondsSince(start));
        if (!read.ok || read.contents.subjects != session.nSubjects()) {
            std::fprintf(stderr, "ReadResponseFile failed: %s\n",
                         DescribeReadError(read.error).c_str());
            return 1;
        }
        const double plain = LineCountMilliseconds(responses, buffer, lines);
        if (plain < 0) {
            std::perror("line count");
            return 1;
        }
        counting.push_back(plain);
    }
    std::printf("ReadResponseFile: %.1f ms for %zu bytes (median of %d)\n", Median(reading), size,
                kReadRuns);
    std::printf("baseline, read() and memchr over its %lld lines: %.1f ms (median of %d)\n", lines,
                Median(counting), kReadRuns);
    std::printf("reading / baseline: %.2f\n", Median(reading) / Median(counting));

    ::unlink(responses.c_str());
    ::rmdir(folder);
    return 0;
}
