#pragma once

#include "model/session.h"
#include "responsefile/recoveryjournal.h"
#include "responsefile/sessionlock.h"

#include "ui/kit/replyqueue.h"
#include "ui/kit/serialworker.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Part of the session's start, which holds one for the session's life; the
// questionnaire window tells it each change.
//
// Keeps what is needed to recover an open session, at a cost that grows
// with each change and not with the session: a full snapshot (the recovery
// copy) when the session starts and whenever the journal has grown large,
// and between snapshots one short journal line per change, appended on the
// window's thread (a few dozen bytes) and made durable on a worker thread at
// most once per half second. The snapshot is taken on the window's thread (a
// plain copy of the session's tables) and written on the worker. A write
// that fails is reported once, when writing starts to fail; a journal line
// that cannot be written whole is taken back, and a new snapshot is tried
// (less and less often) until one is written with its journal: only then is
// the session covered again and the failure over. Each sync also checks
// that the journal is still in its folder.
class RecoveryCopier : public QObject
{
    Q_OBJECT
public:
    struct Snapshot
    {
        kelvra::Session session;
        kelvra::SessionSetup setup;
        std::string decimalSeparator;
    };
    // Both sources give nothing while the window cannot give a consistent
    // picture (in the middle of a move); the copier asks again shortly.
    using SnapshotSource = std::function<std::optional<Snapshot>()>;
    // The cell the operator works on, as the window shows it.
    using RecordSource = std::function<std::optional<kelvra::CellRecord>()>;

    static constexpr int kDelayMs = 500;
    // A journal past this size is folded into a new snapshot.
    static constexpr long long kJournalLimit = 64LL << 20;

    // Holds the session's lock until finish() or the end of the copier, and
    // starts with a snapshot.
    RecoveryCopier(kelvra::SessionLock lock, SnapshotSource snapshots, RecordSource records,
                   QObject *parent = nullptr);
    // Waits for a write under way. The copy and the journal stay: the
    // session did not end normally.
    ~RecoveryCopier() override;

    const std::string &copyPath() const { return copyPath_; }
    const std::string &journalPath() const { return journalPath_; }

    void changed();
    // The session ended normally: nothing more is written; the copy, the
    // journal and the lock go.
    void finish();
    // The session was left without saving: as finish(), but the session as
    // it was left is kept as the file's discarded session. Empty on success,
    // else the reason it could not be kept.
    QString finishDiscarded(const Snapshot &left);

signals:
    // reason is the system's text when writing starts to fail, and empty
    // when, after a failure, a new snapshot and its journal are written: a
    // recovery would then hold every change again.
    void failureChanged(const QString &reason);
    // A snapshot or a sync of the journal is complete: every change made
    // before it was asked for is on the disk.
    void copied();

private:
    void record();
    void append(const kelvra::CellRecord &cell);
    void snapshotNow();
    void uncovered(const QString &reason);
    void retrySnapshot();
    void snapshotWritten(bool ok, const QString &reason);
    void syncNow();
    void report(bool ok, const QString &reason);
    void closeJournal();
    void stop();
    void removeCompanions();

    kelvra::SessionLock lock_;
    SnapshotSource snapshots_;
    RecordSource records_;
    std::string copyPath_;
    std::string journalPath_;
    // Ends every snapshot and begins every journal of this session.
    std::string sessionId_;
    QTimer retry_;       // a record asked for in the middle of a move
    QTimer syncing_;     // the next sync of the journal
    ReplyQueue replies_; // the worker's, back on the window's thread
    SerialWorker worker_;
    int journalFd_ = -1;
    std::uint64_t journalGeneration_ = 0; // journals begun so far
    long long journalBytes_ = 0;
    std::uint64_t sequence_ = 0;
    // While a snapshot is being written, the changes made since it was taken
    // wait here for the journal that will follow it.
    bool snapshotting_ = false;
    bool retrying_ = false; // a failed snapshot waits to be tried again
    int retryDelayMs_ = kDelayMs;
    std::string header_; // of the journal that follows the snapshot
    std::vector<kelvra::CellRecord> sinceSnapshot_;
    bool failing_ = false;
    bool finished_ = false;
};
