/*
 * Draws one image on a paged device: it turns the page, fits the image into the printable area
 * with its aspect ratio kept, and centres it there.
 */
#include "ui/kit/imageonpage.h"

#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

bool paintImageOnPage(QPagedPaintDevice &device, const QImage &image)
{
    // The orientation is set before the painter begins, so the page being painted already has it;
    // a square image gets portrait.
    device.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape
                                                             : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The painter's origin is the corner of the printable area.
    const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
    QSize size = image.size();
    // Example: a 2000×1000 image in a 6000×4000 area scales to 6000×3000 and is placed at (0,
    // 500).
    size.scale(area.size(), Qt::KeepAspectRatio);
    const QRect target(
        QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    // end() reports whether the page was finished, and that is the result.
    return painter.end();
}
