#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;

// A small box that asks for a subject number and, after it, optionally a
// car number ("16000" or "16000 3"). Return reports them; Escape or leaving
// the box closes it. The window decides whether the cell exists.
class GoToBox : public QWidget
{
    Q_OBJECT
public:
    explicit GoToBox(QWidget *parent = nullptr);

    // Opens with the focus in the box; the focus goes back to where it was
    // when the box closes.
    void open();
    void close();
    QLineEdit *field() const { return field_; }

signals:
    // car is 0 when none was given.
    void goTo(int subject, int car);
    // Something other than one or two whole numbers.
    void refused();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void submit();

    QLabel *label_;
    QLineEdit *field_;
    QPointer<QWidget> returnTo_;
};
