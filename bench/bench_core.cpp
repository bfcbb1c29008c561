// The largest session the program allows, 20 cars x 32767 subjects with every
// answer given: how long scoring and saving take, and how saving compares with
// the plainest way to put the same number of bytes on the disk.

#include "model/scoring.h"
#include "model/session.h"
#include "responsefile/responsewriter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

void FillLargestSession(Session &session, SessionSetup &setup)
{
    session.SetupCriteria();
    session.nCars = Session::kMaxCars;
    session.nSubjects = Session::kMaxSubjects;
    session.AllocateTables();
    for (int c = 1; c <= session.nCars; ++c)
        session.carName[c] = "Car " + std::to_string(c);
    for (int s = 1; s <= session.nSubjects; ++s) {
        session.subjName[s] = "Name " + std::to_string(s);
        session.subjSurname[s] = "Surname";
        session.subjJob[s] = "Listener";
        session.subjAge[s] = std::to_string(20 + s % 50);
        for (int c = 1; c <= session.nCars; ++c)
            for (int k = 1; k <= session.nCriteria; ++k)
                session.answers(s, c, k) = static_cast<std::int16_t>(1 + (s * 7 + c * 3 + k) % 5);
    }
    setup.site = "Benchmark hall";
    setup.date = "01-01-2000";
}

// One write of the whole size and one fsync to a new file: what the disk
// itself costs.
double BaselineMilliseconds(const std::string &path, std::size_t size)
{
    const std::vector<char> bytes(size, 'x');
    ::unlink(path.c_str());
    const Clock::time_point start = Clock::now();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return -1;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t written = ::write(fd, bytes.data() + done, size - done);
        if (written <= 0)
            break;
        done += static_cast<std::size_t>(written);
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    const double elapsed = MillisecondsSince(start);
    return done == size && synced ? elapsed : -1;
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
    FillLargestSession(session, setup);
    std::printf("session: %d cars x %d subjects x %d criteria\n", session.nCars, session.nSubjects,
                session.nCriteria);

    double scoring = 1e300;
    for (int run = 0; run < 10; ++run) {
        const Clock::time_point start = Clock::now();
        ComputeScores(session);
        scoring = std::min(scoring, MillisecondsSince(start));
    }
    std::printf("ComputeScores: %.2f ms (best of 10; goal under 20 ms)\n", scoring);

    double saving = 1e300;
    for (int run = 0; run < 3; ++run) {
        const Clock::time_point start = Clock::now();
        const SaveResult result = SaveResponses(session, setup, ".");
        const double elapsed = MillisecondsSince(start);
        if (!result.ok) {
            std::fprintf(stderr, "SaveResponses failed: %s\n", result.error.c_str());
            return 1;
        }
        saving = std::min(saving, elapsed);
    }
    struct stat info = {};
    ::stat(responses.c_str(), &info);
    const auto size = static_cast<std::size_t>(info.st_size);

    double plain = 1e300;
    for (int run = 0; run < 3; ++run) {
        const double elapsed = BaselineMilliseconds(baseline, size);
        if (elapsed < 0) {
            std::perror("baseline");
            return 1;
        }
        plain = std::min(plain, elapsed);
    }

    std::printf("SaveResponses: %.1f ms for %zu bytes (best of 3; goal under 1000 ms)\n", saving,
                size);
    std::printf("baseline, one write() + fsync of as many bytes: %.1f ms (best of 3)\n", plain);
    std::printf("saving / baseline: %.2f (goal at most 5)\n", saving / plain);

    ::unlink(responses.c_str());
    ::unlink(baseline.c_str());
    ::rmdir(folder);
    return 0;
}
