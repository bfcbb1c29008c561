#include "ui/questionnaire/growinglayout.h"

#include <QWidget>

#include <algorithm>

void GrowingLayout::add(QWidget *widget, Share share)
{
    items_.append({widget, widget->geometry(), share});
}

void GrowingLayout::spread(int spareWidth, int spareHeight) const
{
    const int dx = std::max(spareWidth, 0);
    const int dy = std::max(spareHeight, 0);
    for (const Item &item : items_) {
        QRect place = item.designed;
        switch (item.share) {
        case Share::Stay:
            break;
        case Share::Grow:
            place.setSize(place.size() + QSize(dx, dy));
            break;
        case Share::GrowAcross:
            place.setWidth(place.width() + dx);
            break;
        case Share::MoveAcross:
            place.translate(dx, 0);
            break;
        case Share::MoveDown:
            place.translate(0, dy);
            break;
        case Share::MoveDownGrowAcross:
            place.translate(0, dy);
            place.setWidth(place.width() + dx);
            break;
        }
        if (item.widget->geometry() != place)
            item.widget->setGeometry(place);
    }
}

QRect GrowingLayout::fitFrame(const QRect &frame, const QRect &available)
{
    if (available.isEmpty())
        return frame;
    QRect fitted(frame.topLeft(), frame.size().boundedTo(available.size()));
    fitted.moveLeft(
        std::clamp(fitted.left(), available.left(), available.right() - fitted.width() + 1));
    fitted.moveTop(
        std::clamp(fitted.top(), available.top(), available.bottom() - fitted.height() + 1));
    return fitted;
}
