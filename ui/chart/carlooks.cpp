#include "ui/chart/carlooks.h"

#include "ui/kit/widgetlook.h"

#include <QImage>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<QRgb, carlooks::kColours> kCarColours{
    0x0072B2, 0xE69F00, 0x005522, 0x778877, 0xBBAAFF, 0x554455, 0x887700,
};

// One tile of the pattern, small enough that a narrow bar still shows it.
constexpr int kTile = 6;

} // namespace

namespace carlooks {

QColor colour(int index)
{
    return QColor(kCarColours[std::size_t(std::max(index, 0)) % kCarColours.size()]);
}

Pattern pattern(int index)
{
    switch ((std::max(index, 0) / kColours) % 3) {
    case 1:
        return Pattern::Striped;
    case 2:
        return Pattern::CrossHatched;
    default:
        return Pattern::Plain;
    }
}

QBrush brush(int index)
{
    const QColor fill = colour(index);
    const Pattern kind = pattern(index);
    if (kind == Pattern::Plain)
        return QBrush(fill);
    QImage tile(kTile, kTile, QImage::Format_RGB32);
    tile.fill(fill);
    const QColor line = textOn(fill);
    // Lines that meet across the tile's edges, so the tiles join seamlessly.
    for (int i = 0; i < kTile; ++i) {
        tile.setPixelColor(i, kTile - 1 - i, line);
        if (kind == Pattern::CrossHatched)
            tile.setPixelColor(i, i, line);
    }
    return QBrush(tile);
}

} // namespace carlooks
