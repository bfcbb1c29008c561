/*
 * An event filter on the listed buttons that turns a plain Return or keypad Enter press into a
 * click and consumes the key.
 */
#include "ui/kit/returnpresses.h"

#include <QAbstractButton>
#include <QKeyEvent>

ReturnPresses::ReturnPresses(QObject *parent, std::initializer_list<QAbstractButton *> buttons)
    : QObject(parent)
{
    for (QAbstractButton *button : buttons)
        button->installEventFilter(this);
}

bool ReturnPresses::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only the keypad flag is ignored, so keypad Enter counts while Shift+Return or
        // Ctrl+Return pass through untouched.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !key->isAutoRepeat()) {
            // The cast holds because the filter was installed only on buttons; returning true
            // keeps the key from the button.
            static_cast<QAbstractButton *>(watched)->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
