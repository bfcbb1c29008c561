#include "ui/questionnaire/yieldguard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>
#include <QWindow>

namespace {

bool isOperatorInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

YieldGuard::YieldGuard(QWidget *window) : QObject(window), window_(window) {}

YieldGuard::~YieldGuard() = default;

void YieldGuard::yieldOnce()
{
    if (yielding_)
        return;
    yielding_ = true;
    QCoreApplication::instance()->installEventFilter(this);
    // The window system's own input stays in its queue, in order, and is
    // delivered once the handler has ended; only what was posted reaches the
    // filter below.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::instance()->removeEventFilter(this);
    yielding_ = false;
    releaseHeld();
}

bool YieldGuard::belongsToWindow(QObject *watched) const
{
    // Input posted to the native window is routed to a widget only when it is
    // delivered, so held there it reaches whatever has the focus after the
    // move, as the operator's next key would.
    if (watched->isWidgetType())
        return static_cast<QWidget *>(watched)->window() == window_;
    return watched == window_->windowHandle();
}

bool YieldGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (!yielding_ || !isOperatorInput(event->type()) || !belongsToWindow(watched))
        return false;
    if (event->type() == QEvent::Close) {
        // Refused for now and asked again after the move, through the
        // window's one way out.
        event->ignore();
        held_.push_back({window_, nullptr});
        return true;
    }
    // A shortcut is already the result of a key: the key itself was held
    // before it could become one, unless it was sent past the queue.
    held_.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
    return true;
}

void YieldGuard::releaseHeld()
{
    std::vector<Held> held;
    held.swap(held_);
    for (Held &h : held) {
        if (!h.receiver)
            continue;
        if (h.event) {
            QCoreApplication::postEvent(h.receiver, h.event.release());
        } else {
            QMetaObject::invokeMethod(
                window_, [window = window_] { window->close(); }, Qt::QueuedConnection);
        }
    }
}
