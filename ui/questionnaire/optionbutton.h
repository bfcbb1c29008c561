#pragma once

#include <QRadioButton>

// One of a criterion row's five options. It draws and takes clicks as the
// style's own option does, until the window has room to spare: then its
// round mark grows with the row, and so does the area a click hits, which
// the style would keep at the mark's small designed size.
class OptionButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit OptionButton(QWidget *parent = nullptr);

    // 1 for the style's own mark; more makes it that many times larger.
    void setMarkScale(qreal scale);
    qreal markScale() const { return scale_; }
    // Where the mark is drawn, in the button's coordinates.
    QRect markRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    qreal scale_ = 1.0;
};
