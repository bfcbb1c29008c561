/*
 * A two-arrow control that keeps no value: clicking either arrow, or pressing an arrow key while
 * the control has focus, only emits previousClicked or nextClicked. The arrows never take focus
 * themselves, so the control as a whole receives the keys.
 */
#include "ui/questionnaire/updown.h"

#include <QKeyEvent>
#include <QToolButton>

UpDown::UpDown(QWidget *parent)
    : QWidget(parent), previous_(new QToolButton(this)), next_(new QToolButton(this))
{
    setFocusPolicy(Qt::StrongFocus);
    previous_->setArrowType(Qt::LeftArrow);
    next_->setArrowType(Qt::RightArrow);
    previous_->setObjectName(QStringLiteral("previousSubjectArrow"));
    next_->setObjectName(QStringLiteral("nextSubjectArrow"));
    for (QToolButton *arrow : {previous_, next_}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        // Like any clicked control, the up-down takes the focus on press, so
        // a detail field loses it (and stores its text) before the move.
        connect(arrow, &QToolButton::pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
    }
    connect(previous_, &QToolButton::clicked, this, &UpDown::previousClicked);
    connect(next_, &QToolButton::clicked, this, &UpDown::nextClicked);
}

void UpDown::keyPressEvent(QKeyEvent *event)
{
    // Left and Down both mean previous, and Right and Up both mean next. Any other key goes to
    // QWidget so that it can travel on to the parent.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        emit previousClicked();
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        emit nextClicked();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void UpDown::resizeEvent(QResizeEvent *)
{
    // Integer halving gives any odd pixel to the next arrow. For example, a width of 41 makes the
    // previous arrow 20 wide and the next arrow 21.
    const int half = width() / 2;
    previous_->setGeometry(0, 0, half, height());
    next_->setGeometry(half, 0, width() - half, height());
}
