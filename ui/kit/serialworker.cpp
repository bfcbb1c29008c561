/*
 * A single thread drains a task queue under one mutex and one condition variable. busy_ marks a
 * running task, so waitForDone waits until the queue is empty and the current task has finished.
 */
#include "ui/kit/serialworker.h"

SerialWorker::SerialWorker() : thread_([this] { run(); }) {}

SerialWorker::~SerialWorker()
{
    {
        const std::lock_guard lock(mutex_);
        // ending_ is set under the lock so run() cannot miss it between its check and its wait.
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void SerialWorker::start(std::function<void()> task)
{
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    // notify_all, because run() and any waitForDone() callers wait on the same variable, and a
    // single notify could wake the wrong one.
    changed_.notify_all();
}

void SerialWorker::waitForDone()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return tasks_.empty() && !busy_; });
}

void SerialWorker::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return ending_ || !tasks_.empty(); });
        // The queue can be empty here only once ending_ is set, so every task given before
        // destruction runs first.
        if (tasks_.empty())
            return;
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        busy_ = true;
        // The lock is released while the task runs, so start() and waitForDone() are not blocked
        // by it.
        lock.unlock();
        task();
        // Whatever the task held goes before waitForDone() returns.
        task = nullptr;
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}
