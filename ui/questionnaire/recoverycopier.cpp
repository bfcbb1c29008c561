/*
 * Keeps a recovery copy of a session on disk. changed() arms a single-shot delay; copyNow() takes
 * a snapshot from the source on the calling thread and hands it to a one-thread pool; written()
 * comes back queued on the copier's thread, reports failure changes and starts again if changes
 * came meanwhile. finished_ stops all further scheduling, and finish() and finishDiscarded() stop
 * the timer and wait for the worker before removing files and releasing the lock.
 */
#include "ui/questionnaire/recoverycopier.h"

#include "responsefile/companions.h"
#include "responsefile/recoverycopy.h"

#include <cstdio>
#include <memory>

namespace {

// Used when the source gives no snapshot: the copier asks again after this short wait instead of
// the full delay.
constexpr int kRetryMs = 50;

} // namespace

RecoveryCopier::RecoveryCopier(kelvra::SessionLock lock, SnapshotSource source, QObject *parent)
    : QObject(parent), lock_(std::move(lock)), source_(std::move(source)),
      copyPath_(kelvra::RecoveryCopyPath(lock_.responseFile()))
{
    delay_.setSingleShot(true);
    delay_.setInterval(kDelayMs);
    connect(&delay_, &QTimer::timeout, this, &RecoveryCopier::copyNow);
    // One thread only, so two writes to the same copy path never overlap.
    worker_.setMaxThreadCount(1);
}

RecoveryCopier::~RecoveryCopier()
{
    // Set before waiting, so changed() and a queued written() do nothing more while the last write
    // completes.
    finished_ = true;
    worker_.waitForDone();
}

void RecoveryCopier::changed()
{
    if (finished_)
        return;
    // During a write a change only marks dirty_, and written() starts the next copy. A running
    // delay is not restarted: changes at 0, 200 and 400 ms give one copy at 500 ms.
    if (writing_)
        dirty_ = true;
    else if (!delay_.isActive())
        delay_.start(kDelayMs);
}

void RecoveryCopier::copyNow()
{
    if (finished_ || writing_)
        return;
    std::optional<Snapshot> taken = source_();
    // The window is in the middle of a move; nothing is written and dirty_ stays as it was.
    if (!taken) {
        delay_.start(kRetryMs);
        return;
    }
    writing_ = true;
    dirty_ = false;
    auto snapshot = std::make_shared<Snapshot>(std::move(*taken));
    // The path is captured by value, and the snapshot is shared, so the worker never reads the
    // copier's members.
    worker_.start([this, snapshot, path = copyPath_] {
        const kelvra::SaveResult result = kelvra::WriteRecoveryCopy(
            snapshot->session, snapshot->setup, snapshot->decimalSeparator, path);
        // Back on the window's thread; dropped if the copier is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, ok = result.ok, reason = QString::fromStdString(result.error)] {
                written(ok, reason);
            },
            Qt::QueuedConnection);
    });
}

void RecoveryCopier::written(bool ok, const QString &reason)
{
    writing_ = false;
    if (finished_)
        return;
    // Emits only on a change of state: a first failure sets failing_ and sends the reason; a
    // second failure finds ok equal to !failing_ and stays silent; the next success sends an empty
    // reason.
    if (ok != !failing_) {
        failing_ = !ok;
        emit failureChanged(ok ? QString() : reason);
    }
    if (ok)
        emit copied();
    // Changes that came during the write are copied at once, without a new delay.
    if (dirty_)
        copyNow();
}

QString RecoveryCopier::finishDiscarded(const Snapshot &left)
{
    if (finished_)
        return {};
    finished_ = true;
    delay_.stop();
    // No worker write may still run when the discarded copy is written.
    worker_.waitForDone();
    const kelvra::SaveResult kept =
        kelvra::WriteRecoveryCopy(left.session, left.setup, left.decimalSeparator,
                                  kelvra::DiscardedCopyPath(lock_.responseFile()));
    // Cleared so that finish() runs its cleanup instead of returning at its first check.
    finished_ = false;
    finish();
    return kept.ok ? QString() : QString::fromStdString(kept.error);
}

void RecoveryCopier::finish()
{
    if (finished_)
        return;
    finished_ = true;
    delay_.stop();
    worker_.waitForDone();
    // Results of the removals are ignored; a file that is not there changes nothing.
    std::remove(copyPath_.c_str());
    std::remove(kelvra::OriginPath(lock_.responseFile()).c_str());
    lock_.Release();
}
