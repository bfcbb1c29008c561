#pragma once

// The baseline of the window figures: Qt's hello world (a window with a label
// and a button) built, shown and painted, on the same platform and in the
// same process as the window measured beside it.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

inline double HelloWorldMilliseconds()
{
    QElapsedTimer timer;
    timer.start();
    double elapsed = 0;
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Hello, world")));
        layout->addWidget(new QPushButton(QStringLiteral("OK")));
        window.show();
        window.repaint();
        elapsed = timer.nsecsElapsed() / 1e6;
    }
    QApplication::processEvents();
    return elapsed;
}
