#include "ui/kit/programicon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The drawing is compiled into the static ui library, whose resources are
// not registered unless something asks for them.
static void registerIconDrawing()
{
    Q_INIT_RESOURCE(icon);
}

QIcon programIcon()
{
    registerIconDrawing();
    // The same drawing as the icon installed for the desktop menu, rendered
    // at the sizes window systems ask for rather than scaled from one bitmap.
    QSvgRenderer renderer(QStringLiteral(":/icon/kelvra.svg"));
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
