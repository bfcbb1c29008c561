/*
 * Draws the window icon at run time: a 32-pixel yellow square with a 2-pixel black border and one
 * bold letter centred in it.
 */
#include "ui/programicon.h"

#include <QPainter>
#include <QPixmap>

QIcon programIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(QColor(255, 255, 0));
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(1, 1, 30, 30);
    QFont font = painter.font();
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("K"));
    return QIcon(pixmap);
}
