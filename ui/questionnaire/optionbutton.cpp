#include "ui/questionnaire/optionbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent) {}

void OptionButton::setMarkScale(qreal scale)
{
    scale = std::max(scale, 1.0);
    if (qFuzzyCompare(scale, scale_))
        return;
    scale_ = scale;
    update();
}

QRect OptionButton::markRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect mark = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    if (scale_ == 1.0)
        return mark;
    // Grown from the same left edge, and kept in the middle of the height
    // as the style places it.
    const int side = qRound(std::min(mark.width(), mark.height()) * scale_);
    QRect grown(mark.left(), 0, side, side);
    grown.moveTop(rect().center().y() - side / 2);
    return grown.intersected(rect());
}

void OptionButton::paintEvent(QPaintEvent *event)
{
    if (scale_ == 1.0) {
        QRadioButton::paintEvent(event);
        return;
    }
    // The option carries no text: its mark is all there is to draw (the
    // window's focus mark shows the focus).
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = markRect();
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
}

bool OptionButton::hitButton(const QPoint &pos) const
{
    if (scale_ == 1.0)
        return QRadioButton::hitButton(pos);
    return markRect().contains(pos);
}
