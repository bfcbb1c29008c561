#include "ui/kit/twips.h"

#include <QWidget>
#include <cmath>

Twips::Twips(qreal logicalDpi) : dpi_(logicalDpi > 0 ? logicalDpi : 96.0) {}

Twips Twips::of(const QWidget *widget)
{
    return Twips(widget->logicalDpiY());
}

int Twips::px(double twips) const
{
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
