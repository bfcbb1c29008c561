#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// Keeps a window whose close handler is still asking its questions from being
// closed by the window system meanwhile. Qt treats a widget inside its close
// handler as closed already: a close box click or WM_DELETE_WINDOW arriving
// while a message box of that handler is open would tear down the native
// window without running the handler again, whatever the operator answers.
// While a Scope lasts, such requests are refused; the running close decides.
class ClosingGuard : public QObject
{
    Q_OBJECT
public:
    explicit ClosingGuard(QWidget *window);

    bool active() const { return active_; }

    class Scope
    {
    public:
        explicit Scope(ClosingGuard &guard);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        ClosingGuard &guard_;
    };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
    QPointer<QWindow> handle_;
    bool active_ = false;
};
