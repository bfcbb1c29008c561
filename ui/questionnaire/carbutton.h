#pragma once

#include <QLabel>

// A car button: a label that reacts to a click and takes no focus, so a text
// box keeps the focus (and stores its text later, at the same subject).
class CarButton : public QLabel
{
    Q_OBJECT
public:
    explicit CarButton(int car, QWidget *parent = nullptr);

    int car() const { return car_; }
    void setCurrent(bool current);
    bool isCurrent() const { return current_; }
    // A click from elsewhere than the mouse (assistive technology).
    void click() { emit clicked(car_); }

signals:
    void clicked(int car);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int car_;
    bool current_ = false;
    bool pressed_ = false;
};
