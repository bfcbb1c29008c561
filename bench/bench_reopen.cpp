// Reopening the largest response file (20 cars x 32767 subjects, every answer
// given, about 127 MB), as "OK - Begin!" does it: from the start of reading
// to the questionnaire window shown, next to the least any reader does with
// the same bytes, counting their line ends with memchr (file in the page
// cache). Runs alternate and medians are reported; the baseline's buffer is
// allocated once.
//
// Then whole processes of this program that each begin one session, with the
// file and without one (the same 20 x 32767 session begun empty), each
// reporting its time (cold: first use of memory and windows) and its own peak
// resident size. Run under the offscreen
// platform: QT_QPA_PLATFORM=offscreen.

#include "bench/largestsession.h"
#include "bench/linecount.h"
#include "bench/silentdialogs.h"
#include "model/session.h"
#include "responsefile/responseload.h"
#include "responsefile/responsewriter.h"
#include "ui/kit/dialogservice.h"
#include "ui/questionnaire/response.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMimeData>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

bool WriteLargestFile(const std::string &fileName)
{
    kelvra::Session session;
    FillLargestSession(session);
    kelvra::SessionSetup setup;
    setup.site = "Benchmark hall";
    setup.date = "01-01-2000";
    setup.fileName = fileName;
    return kelvra::SaveResponses(session, setup, ".").ok;
}

// One session begun as "OK - Begin!" begins it, up to the questionnaire
// shown: with the file in Overwrite mode and the default request (10 x 2),
// or, without a file, with the whole 32767 x 20 requested. Milliseconds, or
// -1 when the file could not be read.
double BeginSession(const std::string &fileName)
{
    SilentDialogs dialogs;
    kelvra::Session session;
    kelvra::SessionSetup setup;
    setup.fileName = fileName.empty() ? "bench-no-such-file.txt" : fileName;
    setup.subjects = fileName.empty() ? "32767" : "10";
    setup.cars = fileName.empty() ? "20" : "2";

    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<kelvra::LoadedResponseFile> file;
    if (!fileName.empty()) {
        kelvra::PreparedResponseFile prepared =
            kelvra::PrepareResponseFile(fileName, kelvra::FileMode::Overwrite, 10, 2);
        if (!prepared.ok)
            return -1;
        file = std::make_unique<kelvra::LoadedResponseFile>(std::move(prepared.file));
    }
    session.Begin(setup);
    if (file)
        kelvra::ApplyResponseFile(session, std::move(file->contents), file->counts);
    Response window(session, setup, dialogs);
    window.show();
    QApplication::processEvents();
    const double elapsed = timer.nsecsElapsed() / 1e6;
    return session.nSubjects == kelvra::Session::kMaxSubjects ? elapsed : -1;
}

// The peak resident size of this process so far, in kB. (Taken from the
// process itself: the system's figure for a child started with posix_spawn
// would include the parent's size at the start.)
long PeakKilobytes()
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return -1;
    char line[256];
    long peak = -1;
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::sscanf(line, "VmHWM: %ld kB", &peak) == 1)
            break;
    std::fclose(status);
    return peak;
}

struct ChildFigures
{
    double milliseconds = -1; // the session begun, in a process that had begun none
    double peakMegabytes = -1;
};

// This program run once with the arguments: its one session, timed as above
// but cold (first use of memory and of the windows), and its peak memory.
ChildFigures RunChild(const char *self, const std::string &arguments)
{
    const std::string command = '"' + std::string(self) + "\" --once " + arguments;
    FILE *child = ::popen(command.c_str(), "r");
    if (child == nullptr)
        return {};
    double milliseconds = -1;
    long peak = -1;
    if (std::fscanf(child, "%lf %ld", &milliseconds, &peak) != 2)
        peak = -1;
    if (::pclose(child) != 0 || peak <= 0 || milliseconds < 0)
        return {};
    return {milliseconds, peak / 1024.0};
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform warns about fixed-size windows; not a figure.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    // A child of the memory figures: one session, then out.
    if (argc >= 2 && std::strcmp(argv[1], "--once") == 0) {
        double milliseconds = -1;
        {
            QApplication app(argc, argv);
            milliseconds = BeginSession(argc >= 3 ? argv[2] : "");
        }
        std::printf("%.1f %ld\n", milliseconds, PeakKilobytes());
        return milliseconds >= 0 ? 0 : 1;
    }

    char folderPattern[] = "/tmp/kelvra-bench-XXXXXX";
    const char *folder = ::mkdtemp(folderPattern);
    if (folder == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string file = std::string(folder) + "/largest.txt";
    if (!WriteLargestFile(file)) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return 1;
    }

    int status = 0;
    {
        QApplication app(argc, argv);
        std::vector<char> buffer(256 * 1024);
        long long lines = 0;
        LineCountMilliseconds(file, buffer, lines); // the file is in the page cache for both
        BeginSession(file);                         // and the windows' first-use costs are paid
        constexpr int kRuns = 7;
        std::vector<double> reopen, count, empty;
        for (int run = 0; run < kRuns && status == 0; ++run) {
            reopen.push_back(BeginSession(file));
            const double counted = LineCountMilliseconds(file, buffer, lines);
            count.push_back(lines > 0 ? counted : -1);
            empty.push_back(BeginSession({}));
            if (reopen.back() < 0 || count.back() < 0 || empty.back() < 0)
                status = 1;
        }
        if (status == 0) {
            std::printf("largest file, 20 cars x 32767 subjects (medians of %d alternating runs)\n",
                        kRuns);
            std::printf("  reading to questionnaire shown:   %8.1f ms (goal under 300 ms)\n",
                        Median(reopen));
            std::printf("  baseline, memchr over its lines:   %8.1f ms\n", Median(count));
            std::printf("  ratio:                             %8.2f (goal at most 10)\n",
                        Median(reopen) / Median(count));
            std::printf("  same session begun without a file: %8.1f ms\n", Median(empty));
        }
    }

    if (status == 0) {
        std::vector<double> withFile, without, coldWithFile, coldWithout;
        for (int run = 0; run < 3 && status == 0; ++run) {
            const ChildFigures with = RunChild(argv[0], '"' + file + '"');
            const ChildFigures empty = RunChild(argv[0], {});
            if (with.milliseconds < 0 || empty.milliseconds < 0) {
                std::fprintf(stderr, "a measuring process failed\n");
                status = 1;
            }
            withFile.push_back(with.peakMegabytes);
            without.push_back(empty.peakMegabytes);
            coldWithFile.push_back(with.milliseconds);
            coldWithout.push_back(empty.milliseconds);
        }
        if (status == 0) {
            std::printf("one whole process that begins one session (medians of 3)\n");
            std::printf("  %-34s %8s %10s\n", "", "time", "peak RSS");
            std::printf("  %-34s %5.1f ms %7.1f MB\n",
                        "begun on the largest file:", Median(coldWithFile), Median(withFile));
            std::printf("  %-34s %5.1f ms %7.1f MB\n",
                        "same session begun without a file:", Median(coldWithout), Median(without));
            std::printf("  peak memory difference: %.1f MB (goal at most 50 MB)\n",
                        Median(withFile) - Median(without));
        }
    }
    ::unlink(file.c_str());
    ::rmdir(folder);
    return status;
}
