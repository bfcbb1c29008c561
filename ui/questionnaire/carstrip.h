#pragma once

#include <QWidget>

class QToolButton;

// The row of car buttons. As many cars as fit are laid out as they are, one
// beside the other; when there are more, the row scrolls under a pair of
// arrows at its right end (and the mouse wheel), and the current car is kept
// in view. The buttons are children of row() and placed by the window.
class CarStrip : public QWidget
{
    Q_OBJECT
public:
    explicit CarStrip(QWidget *parent = nullptr);

    QWidget *row() const { return row_; }
    // The buttons are in place: show the arrows if they do not all fit.
    void fitRow();
    // The width that shows every button without the arrows.
    int wholeWidth() const { return rowWidth(); }
    void ensureVisible(const QWidget *button);
    int offset() const { return offset_; }
    QToolButton *earlierArrow() const { return earlier_; }
    QToolButton *laterArrow() const { return later_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int rowWidth() const;
    int step() const;
    void scrollTo(int offset);

    QWidget *viewport_;
    QWidget *row_;
    QToolButton *earlier_;
    QToolButton *later_;
    int offset_ = 0;
};
