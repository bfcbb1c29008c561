#include "ui/kit/replyqueue.h"

ReplyQueue::ReplyQueue(QObject *parent) : QObject(parent) {}

void ReplyQueue::post(std::function<void()> reply)
{
    {
        const std::lock_guard lock(mutex_);
        replies_.push_back(std::move(reply));
    }
    // A wake-up for each, as each had when it was a queued call of its own.
    QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
}

// One at a time, so that while a reply holds an event loop of its own (a
// message box), the replies posted meanwhile run there and in order, those
// posted before it included; a wake-up that finds nothing left is one whose
// reply ran there.
void ReplyQueue::deliver()
{
    for (;;) {
        std::function<void()> reply;
        {
            const std::lock_guard lock(mutex_);
            if (replies_.empty())
                return;
            reply = std::move(replies_.front());
            replies_.pop_front();
        }
        reply();
    }
}
