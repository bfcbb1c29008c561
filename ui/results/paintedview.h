#pragma once

// A view of a drawing that paints itself onto a QPainter (the overview, the
// heat map): the drawing fills the view and grows with it, and when the view
// is smaller than the drawing's least readable size it scrolls instead of
// squeezing the drawing.

#include <QScrollArea>

#include <functional>

class PaintedView : public QScrollArea
{
    Q_OBJECT
public:
    // Paints the drawing into the rectangle with the font.
    using Painting = std::function<void(QPainter &, const QRectF &, const QFont &)>;
    // The least readable size for the font, in the device's pixels.
    using Sizing = std::function<QSizeF(const QFont &, const QPaintDevice *)>;

    explicit PaintedView(QWidget *parent = nullptr);

    void setDrawing(Painting painting, Sizing sizing);
    // The widget the drawing is painted on.
    QWidget *canvas() const { return widget(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();

    Painting painting_;
    Sizing sizing_;
};
