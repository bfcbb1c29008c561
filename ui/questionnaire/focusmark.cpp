/*
 * Draws a frame around whichever control inside its parent holds the keyboard focus. The
 * application's focusChanged signal calls follow, which moves an event filter from the old control
 * to the new one. The filter then calls refresh whenever that control moves, resizes, shows or
 * hides. refresh places the widget kWidth pixels outside the control and raises it, and paintEvent
 * fills four solid bars in the palette's highlight colour.
 */
#include "ui/questionnaire/focusmark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

FocusMark::FocusMark(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { follow(now); });
    follow(QApplication::focusWidget());
}

void FocusMark::follow(QWidget *focus)
{
    if (marked_)
        marked_->removeEventFilter(this);
    // Only a descendant of the parent is marked; focus anywhere else leaves no control marked, so
    // the frame hides.
    marked_ = focus && focus != this && parentWidget()->isAncestorOf(focus) ? focus : nullptr;
    if (marked_)
        marked_->installEventFilter(this);
    refresh();
}

void FocusMark::refresh()
{
    if (!marked_ || !marked_->isVisibleTo(parentWidget())) {
        hide();
        return;
    }
    // mapTo gives the control's place in the parent's coordinates, where the frame lives; a 20x20
    // control at (100, 50) gives a 24x24 frame at (98, 48).
    const QRect around(marked_->mapTo(parentWidget(), QPoint()), marked_->size());
    setGeometry(around.adjusted(-kWidth, -kWidth, kWidth, kWidth));
    raise();
    show();
}

bool FocusMark::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == marked_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            refresh();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor strong = palette().color(QPalette::Highlight);
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), kWidth), strong);
    // The bottom bar starts kWidth rows above the last one, so for a height of 24 it fills rows 22
    // and 23.
    painter.fillRect(QRect(r.left(), r.bottom() - kWidth + 1, r.width(), kWidth), strong);
    painter.fillRect(QRect(r.left(), r.top(), kWidth, r.height()), strong);
    painter.fillRect(QRect(r.right() - kWidth + 1, r.top(), kWidth, r.height()), strong);
}
