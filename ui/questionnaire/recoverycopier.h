#pragma once

#include "model/session.h"
#include "responsefile/sessionlock.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

// Keeps the recovery copy of an open session up to date. Every change
// schedules a copy; the first one starts a short delay, so that a burst of
// changes gives one copy, and no change waits more than the delay and two
// writes. The session is copied on the user-interface thread (a plain copy of
// its tables) and written on a worker thread, so that no input waits for the
// disk. A copy that cannot be written is reported once, when copying starts
// to fail, and again only after a copy succeeded in between.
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
    // Nothing while the window cannot give a consistent picture (in the
    // middle of a move); the copier asks again shortly.
    using SnapshotSource = std::function<std::optional<Snapshot>()>;

    static constexpr int kDelayMs = 500;

    // Holds the session's lock until finish() or the end of the copier.
    RecoveryCopier(kelvra::SessionLock lock, SnapshotSource source, QObject *parent = nullptr);
    // Waits for a write under way. The copy stays: the session did not end
    // normally.
    ~RecoveryCopier() override;

    const std::string &copyPath() const { return copyPath_; }

    void changed();
    // The session ended normally: nothing more is written, the copy and the
    // lock go.
    void finish();
    // The session was left without saving: as finish(), but the session as
    // it was left is kept as the file's discarded session. Empty on success,
    // else the reason it could not be kept.
    QString finishDiscarded(const Snapshot &left);

signals:
    // reason is the system's text when copying starts to fail, and empty when
    // a copy succeeds again after a failure.
    void failureChanged(const QString &reason);
    // A copy is complete and in place.
    void copied();

private:
    void copyNow();
    void written(bool ok, const QString &reason);

    kelvra::SessionLock lock_;
    SnapshotSource source_;
    std::string copyPath_;
    QTimer delay_;
    QThreadPool worker_;
    bool writing_ = false;
    bool dirty_ = false; // a change came while a copy was being written
    bool failing_ = false;
    bool finished_ = false;
};
