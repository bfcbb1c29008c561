/*
 * An event filter on each watched field that calls the handler with that field when it loses focus
 * for any reason except window deactivation or a popup opening.
 */
#include "ui/kit/fieldleft.h"

#include <QFocusEvent>

FieldLeftFilter::FieldLeftFilter(Handler handler, QObject *parent)
    : QObject(parent), handler_(std::move(handler))
{
}

void FieldLeftFilter::watch(QObject *field)
{
    field->installEventFilter(this);
}

bool FieldLeftFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Tab, a click elsewhere and other reasons count; the event is never consumed, so the
        // field still handles its own focus-out.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            handler_(watched);
    }
    return QObject::eventFilter(watched, event);
}
