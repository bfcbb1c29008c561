#include "ui/questionnaire/yieldguard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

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

void YieldGuard::yieldOnce()
{
    if (yielding_)
        return;
    yielding_ = true;
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(this);
    yielding_ = false;
}

bool YieldGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (!yielding_ || !isOperatorInput(event->type()))
        return false;
    if (!watched->isWidgetType())
        return false;
    if (static_cast<QWidget *>(watched)->window() == window_) {
        if (event->type() == QEvent::Close)
            event->ignore();
        return true;
    }
    return false;
}
