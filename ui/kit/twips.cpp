/*
 * Converts twips to pixels at a DPI fixed when the object is made, raised by the system font's
 * ratio to the designed 9 points.
 */
#include "ui/kit/twips.h"

#include <QApplication>
#include <QWidget>
#include <cmath>

// A zero or negative DPI falls back to 96.
Twips::Twips(qreal logicalDpi) : dpi_(logicalDpi > 0 ? logicalDpi : 96.0) {}

namespace {
constexpr double kDesignedPoints = 9.0;
}

double Twips::fontScale()
{
    const double points = QApplication::font().pointSizeF();
    return points > kDesignedPoints ? points / kDesignedPoints : 1.0;
}

Twips Twips::of(const QWidget *widget)
{
    // Example: 96 DPI with an 11-point system font gives about 117.3, so 1440 twips become 117
    // pixels; the vertical DPI is used for both axes.
    return Twips(widget->logicalDpiY() * fontScale());
}

int Twips::px(double twips) const
{
    // Rounds to the nearest pixel: at 96 DPI, 15 twips give 1 pixel and 7 twips give 0.
    return static_cast<int>(std::lround(twips * dpi_ / 1440.0));
}

double Twips::twips(int pixels) const
{
    return pixels * 1440.0 / dpi_;
}

QRect Twips::rect(int left, int top, int width, int height) const
{
    return QRect(px(left), px(top), px(width), px(height));
}
