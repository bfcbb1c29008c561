/*
 * Turns the guard on for as long as a Scope lives: construction installs it as event filter on the
 * window's native handle, and destruction removes it. While active, Close events on that handle
 * are ignored and swallowed.
 */
#include "ui/questionnaire/closingguard.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

ClosingGuard::ClosingGuard(QWidget *window) : QObject(window), window_(window) {}

ClosingGuard::Scope::Scope(ClosingGuard &guard) : guard_(guard)
{
    guard_.active_ = true;
    // The window system's requests reach the native window first, before
    // the widget decides anything.
    guard_.handle_ = guard_.window_->windowHandle();
    // With no native handle yet, nothing is filtered.
    if (guard_.handle_)
        guard_.handle_->installEventFilter(&guard_);
}

ClosingGuard::Scope::~Scope()
{
    guard_.active_ = false;
    if (guard_.handle_)
        guard_.handle_->removeEventFilter(&guard_);
    guard_.handle_ = nullptr;
}

bool ClosingGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (active_ && watched == handle_ && event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
