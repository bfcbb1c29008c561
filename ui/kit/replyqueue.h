#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

// Brings worker threads' replies back to the thread this object lives on,
// where they run one at a time in the order posted, from its event loop.
// Replies still waiting when it is destroyed are dropped.
//
// A queued call carrying a lambda would do the same, but Qt hands it over
// under locks inside Qt, which ThreadSanitizer cannot see in Debian's build;
// here the replies travel under a std::mutex it follows, and the queued
// call that wakes this thread carries nothing of ours.
class ReplyQueue : public QObject
{
    Q_OBJECT
public:
    explicit ReplyQueue(QObject *parent = nullptr);

    // Safe from any thread.
    void post(std::function<void()> reply);

private:
    // By name, so that the queued call is built inside Qt: see above.
    Q_INVOKABLE void deliver();

    std::mutex mutex_;
    std::deque<std::function<void()>> replies_;
};
