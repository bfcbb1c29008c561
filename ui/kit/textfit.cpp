#include "ui/kit/textfit.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

// The room for text inside a label's border and margins, in a given font. A
// framed label without an indent of its own keeps half an "x" clear on its
// aligned side.
int roomFor(const QLabel *label, const QFont &font)
{
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    int room = label->contentsRect().width() - 2 * label->margin();
    if (indent > 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
        room -= indent;
    return room;
}

} // namespace

void growLeftToFit(QLabel *label)
{
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 1;
    const int missing = needed - roomFor(label, label->font());
    if (missing <= 0)
        return;
    QRect place = label->geometry();
    place.setLeft(place.left() - missing);
    label->setGeometry(place);
}

void shrinkFontToFit(QLabel *label, const QString &widestText)
{
    QFont font = label->font();
    const int height = label->contentsRect().height();
    while (font.pointSizeF() > 4) {
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(widestText) <= roomFor(label, font) &&
            metrics.height() <= height)
            break;
        font.setPointSizeF(font.pointSizeF() - 0.2);
    }
    label->setFont(font);
}
