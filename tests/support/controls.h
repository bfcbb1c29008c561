#pragma once

#include <QWidget>

// A window's control by its name; a test cannot go on without it.
template <typename T> T *child(QWidget *window, const char *name)
{
    T *widget = window->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no control named %s", name);
    return widget;
}
