// The recovery copy at the largest session (20 cars x 32767 subjects, every
// answer given): the time the window's thread spends taking the snapshot, and
// the time the worker spends writing the copy, next to a plain save of the
// same session measured in the same run. Runs alternate (snapshot, copy,
// save) and medians are reported. Run under the offscreen platform:
// QT_QPA_PLATFORM=offscreen.

#include "bench/largestsession.h"
#include "bench/silentdialogs.h"
#include "model/session.h"
#include "responsefile/recoverycopy.h"
#include "responsefile/responsewriter.h"
#include "ui/questionnaire/response.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double msSince(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    SilentDialogs dialogs;
    kelvra::Session session;
    kelvra::SessionSetup setup;
    setup.site = "Benchmark hall";
    setup.date = "01-01-2000";
    setup.subjects = "32767";
    setup.cars = "20";
    setup.fileName = folder.filePath("responses.txt").toStdString();
    session.Begin(setup);
    Response window(session, setup, dialogs);
    window.show();
    QApplication::processEvents();
    FillEveryAnswer(session);
    const std::string copyPath = kelvra::RecoveryCopyPath(setup.fileName);
    std::printf("session: %d cars x %d subjects x %d criteria\n", session.nCars, session.nSubjects,
                session.nCriteria);

    constexpr int kRuns = 7;
    std::vector<double> snapshots, copies, saves;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        std::optional<RecoveryCopier::Snapshot> snapshot = window.recoverySnapshot();
        snapshots.push_back(msSince(timer));
        if (!snapshot) {
            std::fprintf(stderr, "no snapshot\n");
            return 1;
        }

        timer.restart();
        const kelvra::SaveResult copied = kelvra::WriteRecoveryCopy(
            snapshot->session, snapshot->setup, snapshot->decimalSeparator, copyPath);
        copies.push_back(msSince(timer));
        snapshot.reset();

        timer.restart();
        const kelvra::SaveResult saved = kelvra::SaveResponses(session, setup, ".");
        saves.push_back(msSince(timer));
        if (!copied.ok || !saved.ok) {
            std::fprintf(stderr, "writing failed: %s%s\n", copied.error.c_str(),
                         saved.error.c_str());
            return 1;
        }
    }
    const double save = Median(saves);
    std::printf("snapshot on the window's thread: %.2f ms (median of %d; goal under 16 ms)\n",
                Median(snapshots), kRuns);
    std::printf("recovery copy written by the worker: %.1f ms (median of %d)\n", Median(copies),
                kRuns);
    std::printf("baseline, a plain save of the same session: %.1f ms (median of %d)\n", save,
                kRuns);
    std::printf("copy / save: %.2f (goal at most 2)\n", Median(copies) / save);
    return 0;
}
