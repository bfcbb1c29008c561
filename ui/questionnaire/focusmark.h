#pragma once

#include <QPointer>
#include <QWidget>

// A strong frame around whichever control of its parent has the keyboard
// focus, shown from the first moment and for every kind of control: the
// style's own focus marks are faint, some appear only after a Tab, and an
// option without text has none. It takes no input and covers nothing: the
// mark is drawn just outside the control, over its margins.
class FocusMark : public QWidget
{
    Q_OBJECT
public:
    explicit FocusMark(QWidget *parent);

    // The control it surrounds, or none while the focus is elsewhere.
    QWidget *marked() const { return marked_; }
    // Follows the control after something moved it with its parent.
    void refresh();
    static constexpr int kWidth = 2;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow(QWidget *focus);

    QPointer<QWidget> marked_;
};
