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
#include "responsefile/recoveryjournal.h"
#include "responsefile/responsereader.h"
#include "responsefile/responsewriter.h"
#include "ui/questionnaire/questionnairewindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Prints the failed condition's text and returns 1 from the enclosing function, so it can only
// stand in a function that returns int, here main.
#define QVERIFY_OR_EXIT(condition)                                                                 \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "failed: %s\n", #condition);                                      \
            return 1;                                                                              \
        }                                                                                          \
    } while (false)

// Converts the elapsed nanoseconds to milliseconds as a double, so 2,500,000 ns gives 2.5.
double msSince(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The response file and its recovery copy both live in this folder, which goes away with the
    // object when main returns.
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
    kelvra::AnswerSteps steps(session);
    QuestionnaireWindow window(steps, session, setup, std::nullopt, dialogs);
    window.show();
    QApplication::processEvents();
    // The answers are filled in after the window is shown, so the snapshots below are taken of a
    // session in which every answer is given.
    FillEveryAnswer(session);
    // The copy's path comes from the response file name, so the copy also lands in the temporary
    // folder.
    const std::string copyPath = kelvra::RecoveryCopyPath(setup.fileName);
    std::printf("session: %d cars x %d subjects x %d criteria\n", session.nCars(),
                session.nSubjects(), session.nCriteria());

    constexpr int kRuns = 9;
    std::vector<double> snapshots, copies, saves;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        // Only the snapshot is inside this timing, which is the part that runs on the window's
        // thread.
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
        // The snapshot is released before the save is timed, so the save does not run while it
        // still holds its copy of the session.
        snapshot.reset();

        timer.restart();
        const kelvra::SaveResult saved = kelvra::SaveResponses(session, setup, ".");
        saves.push_back(msSince(timer));
        // The results are checked only after all three timings, so the check never adds to them.
        // If either write fails, both error strings are printed one after the other.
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

    // The journal: what one change costs, next to the whole copy above.
    {
        // The copier below needs a lock already held on the response file. The lock is moved into
        // the copier, so it is not used again here.
        kelvra::SessionLock lock;
        if (lock.Acquire(setup.fileName) != kelvra::SessionLock::Status::Acquired) {
            std::fprintf(stderr, "no lock: %s\n", lock.error().c_str());
            return 1;
        }
        // The two callbacks read the window each time they are called, one for a whole snapshot
        // and one for a single record.
        RecoveryCopier copier(
            std::move(lock), [&] { return window.recoverySnapshot(); },
            [&] { return window.recoveryRecord(); });
        QSignalSpy copied(&copier, &RecoveryCopier::copied);
        // Each wait gives up after a second, but the loop keeps waiting until at least one copied
        // signal has arrived.
        while (copied.isEmpty())
            copied.wait(1000); // the first snapshot, then the journal
        // The journal's size is taken before the changes, so only what the 10,000 changes add is
        // counted.
        const long long before = QFileInfo(QString::fromStdString(copier.journalPath())).size();
        constexpr int kChanges = 10000;
        std::vector<double> perChange;
        perChange.reserve(kChanges);
        for (int change = 0; change < kChanges; ++change) {
            QElapsedTimer timer;
            timer.start();
            copier.changed();
            perChange.push_back(msSince(timer));
        }
        // The spy is cleared so the loop below waits for a signal that comes after the changes,
        // not for the one already seen.
        copied.clear();
        while (copied.isEmpty())
            copied.wait(1000); // the sync that follows
        const long long journalBytes =
            QFileInfo(QString::fromStdString(copier.journalPath())).size() - before;
        const double bytesPerChange = double(journalBytes) / kChanges;
        const double snapshotBytes = double(QFileInfo(QString::fromStdString(copyPath)).size());
        // A snapshot every kJournalLimit bytes of journal, shared by the
        // changes that filled it.
        const double amortised =
            bytesPerChange + snapshotBytes * bytesPerChange / double(RecoveryCopier::kJournalLimit);
        std::printf("journal, per change on the window's thread: %.4f ms (median of %d; goal under "
                    "0.2 ms)\n",
                    Median(perChange), kChanges);
        std::printf("journal, bytes per change: %.0f, with the snapshots amortised: %.0f (goal "
                    "under 1024)\n",
                    bytesPerChange, amortised);
        // Without a journal, each change would rewrite the whole copy, so the copy's size is the
        // cost of one change.
        std::printf("baseline, bytes per change with a whole copy per change: %.0f\n",
                    snapshotBytes);

        // Recovery of a journal of 100,000 changes over the snapshot, next
        // to reading the response file of the same session.
        const std::string journal = copier.journalPath();
        // The copier is finished before its journal file is overwritten by hand below.
        copier.finish();
        // A fresh copy of the full session serves as the snapshot that the journal lines are read
        // over.
        QVERIFY_OR_EXIT(kelvra::WriteRecoveryCopy(session, setup, ".", copyPath).ok);
        std::string lines = kelvra::JournalHeader(session.nSubjects(), session.nCars());
        // Change numbers run from 1 to 100,000. For example, change 1 at 32767 subjects and 20
        // cars gives subject 1 + 7919 % 32767 = 7920 and car 1 + 1 % 20 = 2, so the records spread
        // across the grid.
        for (std::uint64_t change = 1; change <= 100000; ++change) {
            kelvra::CellRecord record;
            record.subject = int(1 + (change * 7919) % std::uint64_t(session.nSubjects()));
            record.car = int(1 + change % std::uint64_t(session.nCars()));
            record.answers = {1, 2, 3, 4, 5, 1};
            record.name = "Name " + std::to_string(record.subject);
            record.carName = "Car " + std::to_string(record.car);
            lines += kelvra::EncodeRecord(change, record);
        }
        QFile out(QString::fromStdString(journal));
        // A short write counts as a failure, just like a failed open.
        QVERIFY_OR_EXIT(out.open(QIODevice::WriteOnly) &&
                        out.write(lines.data(), qint64(lines.size())) == qint64(lines.size()));
        out.close();
        std::vector<double> recoveries, reads;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            const kelvra::RecoveredSession recovered = kelvra::ReadRecoveryCopy(copyPath, journal);
            recoveries.push_back(msSince(timer));
            // Exactly 100,000 journal lines must come back, so the timing covers a full read of
            // every line.
            QVERIFY_OR_EXIT(recovered.ok && recovered.journalLines == 100000);
            timer.restart();
            // The file read here is the one the saves in the first loop wrote.
            const kelvra::ReadResult read = kelvra::ReadResponseFile(setup.fileName);
            reads.push_back(msSince(timer));
            QVERIFY_OR_EXIT(read.ok);
        }
        std::printf("recovery of 100,000 journal lines over the snapshot: %.0f ms (median of %d)\n",
                    Median(recoveries), kRuns);
        std::printf("baseline, reading the response file of the same session: %.0f ms (median "
                    "of %d)\n",
                    Median(reads), kRuns);
        std::printf("recovery / reading: %.2f (goal under 2)\n",
                    Median(recoveries) / Median(reads));
    }
    return 0;
}
