#include "ui/kit/windowplacement.h"

#include <QSettings>
#include <QWidget>

#include <utility>

WindowPlacement::WindowPlacement(QString name) : name_(std::move(name)) {}

WindowPlacement::Kept WindowPlacement::kept() const
{
    const QSettings settings;
    return {settings.value(name_ + QStringLiteral("/size")).toSize(),
            settings.value(name_ + QStringLiteral("/maximized"), false).toBool()};
}

void WindowPlacement::remember(const QWidget *window) const
{
    QSettings settings;
    const bool maximized = window->isMaximized();
    settings.setValue(name_ + QStringLiteral("/maximized"), maximized);
    // A maximised window's own size is the screen's; the size it returns to
    // is the one worth keeping.
    settings.setValue(name_ + QStringLiteral("/size"),
                      maximized ? window->normalGeometry().size() : window->size());
}
