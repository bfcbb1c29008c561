/*
 * A numbered label that acts as a button for one car: grey, or green when current. It emits
 * clicked with its car number when a left press is released inside it.
 */
#include "ui/carbutton.h"

#include "ui/widgetlook.h"

#include <QMouseEvent>

CarButton::CarButton(int car, QWidget *parent) : QLabel(QString::number(car), parent), car_(car)
{
    setObjectName(QStringLiteral("Panel3D3_%1").arg(car));
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
    setCurrent(false);
}

void CarButton::setCurrent(bool current)
{
    current_ = current;
    setBackground(this, current ? QColor(0, 255, 0) : QColor(192, 192, 192));
}

void CarButton::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void CarButton::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the label, or an earlier press with another button, cancels the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked(car_);
}
