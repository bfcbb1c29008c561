/*
 * Sends help requests to the DialogService with the focused widget's object name as the topic, and
 * binds F1 in the window to the same request.
 */
#include "ui/kit/helpkey.h"

#include "ui/kit/dialogservice.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

void showHelpForFocus(QWidget *window, DialogService &dialogs)
{
    QWidget *focus = window->focusWidget();
    dialogs.showHelp(window, focus ? focus->objectName() : window->objectName());
}

void installHelpKey(QWidget *window, DialogService &dialogs)
{
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), window);
    // WidgetWithChildrenShortcut fires F1 only while the focus is in this window or its children;
    // the lambda holds the DialogService by reference, so the service must outlive the window.
    help->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(help, &QShortcut::activated, window,
                     [window, &dialogs] { showHelpForFocus(window, dialogs); });
}
