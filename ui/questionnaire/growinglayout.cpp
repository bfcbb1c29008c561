#include "ui/questionnaire/growinglayout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

void GrowingLayout::add(QWidget *widget, Share share)
{
    items_.append({widget, widget->geometry(), share});
}

QRect GrowingLayout::designedPlace(const QWidget *widget) const
{
    for (const Item &item : items_)
        if (item.widget == widget)
            return item.designed;
    return {};
}

QRect GrowingLayout::designedOf(Share share) const
{
    QRect all;
    for (const Item &item : items_)
        if (item.share == share)
            all = all.united(item.designed);
    return all;
}

double GrowingLayout::spread(int spareWidth, int spareHeight, const Wants &wants) const
{
    const int dx = std::max(spareWidth, 0);
    const int dy = std::max(spareHeight, 0);
    const QRect grid = designedOf(Share::Grow);
    const QRect strip = designedOf(Share::GrowAcross);
    const QRect answers = designedOf(Share::Scale);

    // The grid's rows come first: an answer row made larger is no use when
    // the cell it belongs to cannot be seen.
    const int gridNeeds = std::clamp(wants.gridHeight - grid.height(), 0, dy);
    double scale = 1.0;
    bool byHeight = true;
    if (!answers.isEmpty()) {
        // Grown from the window's left edge, as far as the right margin of
        // the design and the height the grid leaves allow.
        const double right = answers.right() + 1;
        const double acrossScale = (right + dx) / right;
        const double downScale = 1.0 + double(dy - gridNeeds) / answers.height();
        byHeight = downScale <= acrossScale;
        scale = std::clamp(std::min({acrossScale, downScale, kMostScale}), 1.0, kMostScale);
        byHeight = byHeight && downScale <= kMostScale;
    }
    const auto scaled = [scale](int length) { return int(std::floor(length * scale)); };
    // Held back by the height, the answers take what the grid leaves and
    // reach the status line; held back otherwise, the grid takes only what
    // shows its rows, and the rest stays empty at the foot.
    const int gridGrowth =
        byHeight ? dy - (scaled(answers.height()) - answers.height()) : gridNeeds;
    const int stripGrowth = std::clamp(wants.stripWidth - strip.width(), 0, dx);

    for (const Item &item : items_) {
        QRect place = item.designed;
        switch (item.share) {
        case Share::Stay:
            break;
        case Share::Grow:
            place.setSize(place.size() + QSize(dx, gridGrowth));
            break;
        case Share::GrowAcross:
            place.setWidth(place.width() + stripGrowth);
            break;
        case Share::MoveAcross:
            place.translate(stripGrowth, 0);
            break;
        case Share::Scale:
            if (scale != 1.0)
                place = QRect(scaled(place.x()),
                              answers.top() + gridGrowth + scaled(place.y() - answers.top()),
                              scaled(place.width()), scaled(place.height()));
            else
                place.translate(0, gridGrowth);
            break;
        case Share::MoveDownGrowAcross:
            place.translate(0, dy);
            place.setWidth(place.width() + dx);
            break;
        }
        if (item.widget->geometry() != place)
            item.widget->setGeometry(place);
    }
    return scale;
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
