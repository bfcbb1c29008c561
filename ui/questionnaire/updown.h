#pragma once

#include <QWidget>

class QToolButton;

// An up-down control: two arrows and nothing else. It keeps no value of its
// own; each arrow only reports that it was pressed.
class UpDown : public QWidget
{
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);

    QToolButton *previousArrow() const { return previous_; }
    QToolButton *nextArrow() const { return next_; }

signals:
    void previousClicked();
    void nextClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *previous_;
    QToolButton *next_;
};
