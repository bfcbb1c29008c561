#pragma once

#include <QRect>

class QWidget;

// The windows are designed in twips (1440 to the inch); this turns them into
// pixels through the logical DPI of the widget's screen (15 twips per pixel at
// 96 DPI).
class Twips
{
public:
    explicit Twips(qreal logicalDpi);
    static Twips of(const QWidget *widget);

    int px(double twips) const;
    double twips(int pixels) const;
    QRect rect(int left, int top, int width, int height) const;

private:
    qreal dpi_;
};
