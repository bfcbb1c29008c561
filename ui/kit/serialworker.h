#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// One thread of its own that runs the tasks given to it one after another,
// in the order given. Tasks are handed over under a std::mutex, which
// ThreadSanitizer follows; Qt's thread pool hands them over under locks
// inside Qt, where a build with it cannot see them (Debian's Qt is not
// built with it), so every task it ran looked like a race.
class SerialWorker
{
public:
    SerialWorker();
    // Runs the tasks already given, then ends the thread.
    ~SerialWorker();
    SerialWorker(const SerialWorker &) = delete;
    SerialWorker &operator=(const SerialWorker &) = delete;

    void start(std::function<void()> task);
    // Returns when every task given so far has run.
    void waitForDone();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool ending_ = false;
    std::thread thread_; // last: it starts once the rest exists
};
