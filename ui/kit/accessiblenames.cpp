/*
 * Finds each object name among all the window's descendant widgets and sets that widget's
 * accessible name; a name that matches no widget is skipped.
 */
#include "ui/kit/accessiblenames.h"

#include <QWidget>

void setAccessibleNames(QWidget *window,
                        std::initializer_list<std::pair<const char *, QString>> names)
{
    for (const auto &[objectName, name] : names)
        if (auto *control = window->findChild<QWidget *>(QLatin1String(objectName)))
            control->setAccessibleName(name);
}
