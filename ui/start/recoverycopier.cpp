#include "ui/start/recoverycopier.h"

#include "responsefile/companions.h"
#include "responsefile/recoverycopy.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr int kRetryMs = 50;
constexpr int kFirstSnapshotMs = 150;
constexpr int kLongestRetryMs = 30000;

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool writeAll(int fd, const std::string &text)
{
    const char *data = text.data();
    std::size_t size = text.size();
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

RecoveryCopier::RecoveryCopier(kelvra::SessionLock lock, SnapshotSource snapshots,
                               RecordSource records, QObject *parent)
    : QObject(parent), lock_(std::move(lock)), snapshots_(std::move(snapshots)),
      records_(std::move(records)), copyPath_(kelvra::RecoveryCopyPath(lock_.responseFile())),
      journalPath_(kelvra::JournalPath(lock_.responseFile())), sessionId_(kelvra::NewSessionId())
{
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, &RecoveryCopier::record);
    syncing_.setSingleShot(true);
    syncing_.setInterval(kDelayMs);
    connect(&syncing_, &QTimer::timeout, this, &RecoveryCopier::syncNow);
    // The first snapshot waits until the questionnaire is on screen: copying
    // a large session takes tens of milliseconds that would otherwise come
    // before its first paint. Nothing can have been typed by then that a
    // recovery would need.
    QTimer::singleShot(kFirstSnapshotMs, this, &RecoveryCopier::snapshotNow);
}

RecoveryCopier::~RecoveryCopier()
{
    stop();
}

void RecoveryCopier::changed()
{
    if (!finished_)
        record();
}

void RecoveryCopier::record()
{
    if (finished_)
        return;
    std::optional<kelvra::CellRecord> cell = records_();
    if (!cell) {
        retry_.start();
        return;
    }
    append(*cell);
}

void RecoveryCopier::append(const kelvra::CellRecord &cell)
{
    if (snapshotting_)
        sinceSnapshot_.push_back(cell);
    if (journalFd_ >= 0) {
        // The number is taken only by a line written whole: replay wants
        // them without a gap.
        const std::string line = kelvra::EncodeRecord(sequence_ + 1, cell);
        if (!writeAll(journalFd_, line)) {
            const int error = errno;
            // A torn line would end every replay there, and the lines after
            // it would never count: the journal goes back to its last whole
            // line, or is given up when even that fails.
            if (::ftruncate(journalFd_, static_cast<off_t>(journalBytes_)) != 0)
                closeJournal();
            uncovered(errorText(error));
            return;
        }
        ++sequence_;
        journalBytes_ += static_cast<long long>(line.size());
        if (!syncing_.isActive())
            syncing_.start();
    }
    if (journalBytes_ > kJournalLimit && !snapshotting_ && !retrying_)
        snapshotNow();
}

// A change is not on the disk: until a new snapshot holds it, with a journal
// after it, a recovery would miss it. The title says so until then.
void RecoveryCopier::uncovered(const QString &reason)
{
    report(false, reason);
    // A snapshot under way already holds every change: those made before it
    // was taken, and the ones since, which its journal will start with.
    if (!snapshotting_)
        retrySnapshot();
}

// Tried again, less and less often: a full disk must not be filled again
// twice a second.
void RecoveryCopier::retrySnapshot()
{
    if (retrying_ || finished_)
        return;
    retrying_ = true;
    QTimer::singleShot(retryDelayMs_, this, &RecoveryCopier::snapshotNow);
    retryDelayMs_ = std::min(retryDelayMs_ * 2, kLongestRetryMs);
}

void RecoveryCopier::snapshotNow()
{
    retrying_ = false;
    if (finished_ || snapshotting_)
        return;
    std::optional<Snapshot> taken = snapshots_();
    if (!taken) {
        QTimer::singleShot(kRetryMs, this, &RecoveryCopier::snapshotNow);
        return;
    }
    snapshotting_ = true;
    sinceSnapshot_.clear();
    header_ = kelvra::JournalHeader(taken->session.nSubjects(), taken->session.nCars(), sessionId_);
    auto snapshot = std::make_shared<Snapshot>(std::move(*taken));
    worker_.start([this, snapshot, path = copyPath_, id = sessionId_] {
        const kelvra::SaveResult result = kelvra::WriteRecoveryCopy(
            snapshot->session, snapshot->setup, snapshot->decimalSeparator, path, {}, id);
        // Back on the window's thread; dropped if the copier is gone by then.
        replies_.post([this, ok = result.ok, reason = QString::fromStdString(result.error)] {
            snapshotWritten(ok, reason);
        });
    });
}

// The snapshot is in place: a new journal follows it, holding the changes
// made while it was written. It is written whole under another name and
// renamed into place, so that the old journal (whose lines replay correctly
// over the new snapshot too) stays until the new one is complete.
void RecoveryCopier::snapshotWritten(bool ok, const QString &reason)
{
    snapshotting_ = false;
    if (finished_)
        return;
    if (!ok) {
        uncovered(reason);
        return;
    }
    if (kelvra::EntryAt(journalPath_) == kelvra::Entry::Other) {
        uncovered(tr("%1 is a link or not an ordinary file; left alone")
                      .arg(QString::fromStdString(journalPath_)));
        return;
    }
    const std::string fresh = journalPath_ + ".new";
    ::unlink(fresh.c_str());
    const int fd = ::open(fresh.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        uncovered(errorText(errno));
        return;
    }
    // The header names the snapshot's counts and session, which replay
    // checks.
    std::string text = header_;
    std::uint64_t sequence = 0;
    for (const kelvra::CellRecord &cell : sinceSnapshot_)
        text += kelvra::EncodeRecord(++sequence, cell);
    sinceSnapshot_.clear();
    if (!writeAll(fd, text) || ::fdatasync(fd) != 0 ||
        ::rename(fresh.c_str(), journalPath_.c_str()) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(fresh.c_str());
        uncovered(errorText(error));
        return;
    }
    closeJournal();
    journalFd_ = fd;
    ++journalGeneration_;
    journalBytes_ = static_cast<long long>(text.size());
    sequence_ = sequence;
    retryDelayMs_ = kDelayMs;
    // Only now does recovery cover the whole session again.
    report(true, {});
    emit copied();
}

void RecoveryCopier::syncNow()
{
    if (finished_ || journalFd_ < 0)
        return;
    // A descriptor of its own: the journal may be replaced and closed on
    // this thread while the worker still syncs it.
    const int fd = ::fcntl(journalFd_, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) {
        uncovered(errorText(errno));
        return;
    }
    worker_.start([this, fd, path = journalPath_, generation = journalGeneration_] {
        QString reason;
        if (::fdatasync(fd) != 0)
            reason = errorText(errno);
        else
            reason = QString::fromStdString(kelvra::JournalGone(fd, path));
        ::close(fd);
        replies_.post([this, reason, generation] {
            // A journal replaced since by a new snapshot's is no longer
            // needed, and no longer at its name.
            if (generation != journalGeneration_)
                return;
            if (!reason.isEmpty()) {
                uncovered(reason);
                return;
            }
            emit copied();
        });
    });
}

void RecoveryCopier::report(bool ok, const QString &reason)
{
    if (finished_)
        return;
    if (ok != !failing_) {
        failing_ = !ok;
        emit failureChanged(ok ? QString() : reason);
    }
}

void RecoveryCopier::closeJournal()
{
    if (journalFd_ >= 0)
        ::close(journalFd_);
    journalFd_ = -1;
}

// Nothing more is written: the timers stop and a write under way ends.
void RecoveryCopier::stop()
{
    finished_ = true;
    retry_.stop();
    syncing_.stop();
    worker_.waitForDone();
    closeJournal();
}

// The session is over: its snapshot, journal, origin record and lock go.
void RecoveryCopier::removeCompanions()
{
    std::remove(copyPath_.c_str());
    std::remove(journalPath_.c_str());
    std::remove(kelvra::OriginPath(lock_.responseFile()).c_str());
    lock_.Release();
}

QString RecoveryCopier::finishDiscarded(const Snapshot &left)
{
    if (finished_)
        return {};
    stop();
    const kelvra::SaveResult kept =
        kelvra::WriteRecoveryCopy(left.session, left.setup, left.decimalSeparator,
                                  kelvra::DiscardedCopyPath(lock_.responseFile()));
    removeCompanions();
    return kept.ok ? QString() : QString::fromStdString(kept.error);
}

void RecoveryCopier::finish()
{
    if (finished_)
        return;
    stop();
    removeCompanions();
}
