/*
 * A QLabel that acts as a car button without ever taking focus. Its background shows whether it is
 * the current car. A left press and release inside it emits clicked with the car number. An
 * accessibility factory presents it to assistive technology as a button.
 */
#include "ui/questionnaire/carbutton.h"

#include "ui/kit/widgetlook.h"
#include "ui/questionnaire/carbuttonaccessible.h"

#include <QAccessible>
#include <QMouseEvent>

CarButton::CarButton(int car, QWidget *parent) : QLabel(QString::number(car), parent), car_(car)
{
    setObjectName(QStringLiteral("Panel3D3_%1").arg(car));
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
    setCurrent(false);
    // The factory is installed once, by the first button made, through a function-local static set
    // by a comma expression.
    static const bool kAccessibleInstalled =
        (QAccessible::installFactory(CarButtonAccessible::factory), true);
    Q_UNUSED(kAccessibleInstalled);
}

void CarButton::setCurrent(bool current)
{
    const bool changed = current != current_;
    current_ = current;
    setBackground(this, current ? QColor(0, 255, 0) : QColor(192, 192, 192));
    // A state change is sent only on a real change, and only while assistive technology is
    // listening.
    if (changed && QAccessible::isActive()) {
        QAccessible::State selection;
        selection.selected = true;
        QAccessibleStateChangeEvent event(this, selection);
        QAccessible::updateAccessibility(&event);
    }
}

void CarButton::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void CarButton::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs the left button both pressed and released inside the label; releasing outside
    // cancels it.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked(car_);
}
