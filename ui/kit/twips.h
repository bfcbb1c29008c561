#pragma once

#include <QRect>

class QWidget;

// The windows are designed in twips (1440 to the inch); this turns them into
// pixels through the logical DPI of the widget's screen (15 twips per pixel at
// 96 DPI), grown in proportion to a system font larger than the one the
// windows were designed for.
class Twips
{
public:
    explicit Twips(qreal logicalDpi);
    static Twips of(const QWidget *widget);
    // How much larger the system font is than the designed 9 points; never
    // below 1, so that at the designed font and any smaller one every size
    // and place stays as designed. Point sizes the windows choose grow with
    // it too (pointFont).
    static double fontScale();

    int px(double twips) const;
    double twips(int pixels) const;
    QRect rect(int left, int top, int width, int height) const;

private:
    qreal dpi_;
};
