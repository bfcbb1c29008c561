#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QEvent;
class QWidget;

// Lets a handler of a window yield to the event loop once (repainting and the
// like) without letting any other handler of the operator's controls start
// meanwhile. Nothing the operator does is lost for it: the window system
// keeps its input queued while the yield lasts, and input that reaches the
// window by another way (posted by the program or a tool) is held and posted
// again, in its order, once the yield is over, so that keys typed ahead of a
// move land in the cell the move leads to. Handlers that are reached by other
// paths ask busy() first.
class YieldGuard : public QObject
{
    Q_OBJECT
public:
    explicit YieldGuard(QWidget *window);
    ~YieldGuard() override;

    bool busy() const { return yielding_; }
    void yieldOnce();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool belongsToWindow(QObject *watched) const;
    void releaseHeld();

    struct Held
    {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event; // none: a request to close the window
    };

    QWidget *window_;
    bool yielding_ = false;
    std::vector<Held> held_;
};
