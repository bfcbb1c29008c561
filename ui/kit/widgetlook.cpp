#include "ui/kit/widgetlook.h"

#include "ui/kit/twips.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <cmath>

QFont pointFont(const QFont &base, double points, bool bold)
{
    QFont font = base;
    font.setPointSizeF(points * Twips::fontScale());
    font.setBold(bold);
    return font;
}

void setBackground(QWidget *widget, const QColor &color)
{
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    // Only the text drawn on this background: children that draw on their
    // own (a table's cells on Base) keep the palette's pair.
    pal.setColor(QPalette::WindowText, textOn(color));
    widget->setPalette(pal);
}

namespace {

// Relative luminance of an sRGB colour.
double luminance(const QColor &color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor textOn(const QColor &background)
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}
