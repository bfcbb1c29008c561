#include "ui/kit/replyqueue.h"
#include "ui/kit/serialworker.h"

#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// The recovery copier and the analysis hand work to a thread of their own
// and take the outcome back on the window's thread. Under the tsan preset
// these tests also show that each hand-over is one ThreadSanitizer sees.
class TestWorkerThreads : public QObject
{
    Q_OBJECT
private slots:
    void tasksRunInOrderOffTheCallersThread();
    void waitForDoneWaitsForTheTaskUnderWay();
    void repliesRunOnTheQueuesThreadInOrder();
    void aReplyOpeningAnEventLoopLetsTheNextOnesRun();
    void repliesLeftWhenTheQueueGoesAreDropped();
};

void TestWorkerThreads::tasksRunInOrderOffTheCallersThread()
{
    constexpr int kTasks = 200;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    {
        SerialWorker worker;
        for (int i = 0; i < kTasks; ++i)
            worker.start([&order, &threads, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        // The end of the worker runs what was given before it ends.
    }
    QCOMPARE(int(order.size()), kTasks);
    for (int i = 0; i < kTasks; ++i)
        QCOMPARE(order[std::size_t(i)], i);
    for (const std::thread::id id : threads) {
        QVERIFY(id != std::this_thread::get_id());
        QVERIFY(id == threads.front());
    }
}

void TestWorkerThreads::waitForDoneWaitsForTheTaskUnderWay()
{
    SerialWorker worker;
    std::atomic<bool> started{false};
    std::atomic<bool> mayEnd{false};
    bool ended = false;
    worker.start([&] {
        started = true;
        while (!mayEnd)
            std::this_thread::yield();
        ended = true;
    });
    // Let the task end only once the caller is (or is about to be) waiting.
    std::thread release([&] {
        while (!started)
            std::this_thread::yield();
        mayEnd = true;
    });
    worker.waitForDone();
    QVERIFY(ended);
    release.join();

    // And a worker with nothing to do returns at once.
    worker.waitForDone();
}

void TestWorkerThreads::repliesRunOnTheQueuesThreadInOrder()
{
    constexpr int kReplies = 50;
    ReplyQueue replies;
    QList<int> got;
    bool onOwnThread = true;
    // Nothing here orders the poster's writes before the replies but the
    // queue itself: the poster stays until they have run and learns of them
    // through relaxed reads, and the replies are delivered straight from
    // Qt's queue, not by an event loop that would first read Qt's wake-up
    // descriptor (which ThreadSanitizer takes as ordering too).
    std::atomic<int> ran{0};
    std::thread poster([&] {
        for (int i = 0; i < kReplies; ++i) {
            auto payload = std::make_shared<std::vector<int>>(100, i);
            replies.post([&, i, payload] {
                onOwnThread = onOwnThread && QThread::currentThread() == replies.thread();
                got.append(payload->back() == i ? i : -1);
                ran.fetch_add(1, std::memory_order_relaxed);
            });
        }
        while (ran.load(std::memory_order_relaxed) < kReplies)
            std::this_thread::yield();
    });
    const QDeadlineTimer deadline(5000);
    while (got.size() < kReplies && !deadline.hasExpired()) {
        QCoreApplication::sendPostedEvents(&replies, QEvent::MetaCall);
        std::this_thread::yield();
    }
    ran.store(kReplies, std::memory_order_relaxed); // the poster ends even on failure
    poster.join();
    QCOMPARE(got.size(), kReplies);
    for (int i = 0; i < kReplies; ++i)
        QCOMPARE(got[i], i);
    QVERIFY(onOwnThread);
}

// A reply may show a message box; the worker goes on meanwhile, and its
// replies run while the box is open, after the one posted before it.
void TestWorkerThreads::aReplyOpeningAnEventLoopLetsTheNextOnesRun()
{
    ReplyQueue replies;
    QList<int> got;
    bool laterRanInside = false;
    std::thread later;
    std::thread poster([&] {
        replies.post([&] {
            got.append(1);
            later = std::thread([&] { replies.post([&] { got.append(3); }); });
            QEventLoop loop;
            QTimer deadline;
            deadline.setSingleShot(true);
            QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
            deadline.start(5000);
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                if (got.size() == 3)
                    loop.quit();
            });
            poll.start(1);
            loop.exec();
            laterRanInside = got.size() == 3;
        });
        replies.post([&] { got.append(2); });
    });
    poster.join();
    QTRY_VERIFY(laterRanInside);
    later.join();
    QCOMPARE(got, (QList<int>{1, 2, 3}));
}

void TestWorkerThreads::repliesLeftWhenTheQueueGoesAreDropped()
{
    auto ran = std::make_shared<std::atomic<int>>(0);
    {
        ReplyQueue replies;
        std::thread poster([&] {
            for (int i = 0; i < 10; ++i)
                replies.post([ran] { ++*ran; });
        });
        poster.join();
    }
    QCoreApplication::processEvents();
    QCOMPARE(ran->load(), 0);
    // Each reply dropped was destroyed, not leaked.
    QCOMPARE(ran.use_count(), 1L);
}

QTEST_MAIN(TestWorkerThreads)
#include "tst_workerthreads.moc"
