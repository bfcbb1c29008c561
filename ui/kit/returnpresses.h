#pragma once

#include <QObject>
#include <initializer_list>

class QAbstractButton;

// Return and keypad Enter on a focused button press it, as Space does, in a
// window that is not a dialog (where Qt leaves Return to a default button).
class ReturnPresses : public QObject
{
    Q_OBJECT
public:
    ReturnPresses(QObject *parent, std::initializer_list<QAbstractButton *> buttons);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
