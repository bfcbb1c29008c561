#pragma once

#include <QObject>

class QWidget;

// Lets a handler of a window yield to the event loop once (repainting and the
// like) without letting any other handler of the operator's controls start
// meanwhile: input meant for the window is dropped while the yield lasts, and
// handlers that are reached by other paths ask busy() first.
class YieldGuard : public QObject
{
    Q_OBJECT
public:
    explicit YieldGuard(QWidget *window);

    bool busy() const { return yielding_; }
    void yieldOnce();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
    bool yielding_ = false;
};
