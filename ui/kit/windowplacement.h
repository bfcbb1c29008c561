#pragma once

#include <QSize>
#include <QString>

class QWidget;

// A window's size and maximised state, kept from one session to the next in
// the program's settings under a name of its own. Only the size: where a
// window opens is the window system's to choose, and the window itself fits
// a kept size to the screen it opens on.
class WindowPlacement
{
public:
    explicit WindowPlacement(QString name);

    struct Kept
    {
        QSize size; // invalid when none was kept
        bool maximized = false;
    };
    Kept kept() const;
    void remember(const QWidget *window) const;

private:
    QString name_;
};
