/*
 * Shows a label and a line edit that read a subject number and an optional car number. open
 * remembers the control that had the focus and moves the focus into the field. Return runs submit,
 * which parses the text and emits goTo or refused. The event filter hides the box on Escape or
 * when the field loses the focus. Only Escape or an explicit close hands the focus back to the
 * remembered control.
 */
#include "ui/questionnaire/gotobox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

GoToBox::GoToBox(QWidget *parent)
    : QWidget(parent), label_(new QLabel(tr("Go to subject (and car):"), this)),
      field_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("goToBox"));
    field_->setObjectName(QStringLiteral("goToField"));
    field_->setAccessibleName(tr("Go to subject, then optionally car"));
    field_->setPlaceholderText(tr("subject  car"));
    label_->setBuddy(field_);
    setAutoFillBackground(true);
    field_->installEventFilter(this);
    connect(field_, &QLineEdit::returnPressed, this, &GoToBox::submit);
    hide();
}

void GoToBox::open()
{
    QWidget *focus = QApplication::focusWidget();
    // The field itself is never remembered, so opening the box while it is already open keeps the
    // earlier control.
    if (focus && focus != field_)
        returnTo_ = focus;
    field_->clear();
    raise();
    show();
    field_->setFocus(Qt::ShortcutFocusReason);
}

void GoToBox::close()
{
    if (isHidden())
        return;
    // Hidden first, so that the focus leaving the field does not close it twice.
    hide();
    if (returnTo_ && returnTo_->isVisible())
        returnTo_->setFocus(Qt::OtherFocusReason);
    returnTo_ = nullptr;
}

void GoToBox::submit()
{
    // Accepts one to six digits, then optionally one to three more digits after whitespace, a
    // comma, a slash or a semicolon; "16000, 3" gives subject 16000 and car 3, and "16000" gives
    // car 0.
    static const QRegularExpression kSubjectAndCar(
        QStringLiteral("^\\s*(\\d{1,6})(?:\\s*[\\s,/;]\\s*(\\d{1,3}))?\\s*$"));
    const QRegularExpressionMatch match = kSubjectAndCar.match(field_->text());
    if (!match.hasMatch()) {
        emit refused();
        return;
    }
    const int subject = match.captured(1).toInt();
    const int car = match.hasCaptured(2) ? match.captured(2).toInt() : 0;
    emit goTo(subject, car);
}

bool GoToBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == field_) {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        if (event->type() == QEvent::FocusOut && isVisible()) {
            // Clicked elsewhere: the box gives way without moving the focus back.
            returnTo_ = nullptr;
            hide();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GoToBox::resizeEvent(QResizeEvent *)
{
    // The label takes its natural width but at most half the box; the field fills the rest after a
    // 4-pixel gap, and its width never goes below zero.
    const int labelWidth = std::min(label_->sizeHint().width(), width() / 2);
    label_->setGeometry(0, 0, labelWidth, height());
    field_->setGeometry(labelWidth + 4, 0, std::max(width() - labelWidth - 4, 0), height());
}
