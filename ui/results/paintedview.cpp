#include "ui/results/paintedview.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include <cmath>
#include <utility>

namespace {

class Canvas : public QWidget
{
public:
    explicit Canvas(const PaintedView::Painting &painting) : painting_(painting)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!painting_)
            return;
        QPainter painter(this);
        painting_(painter, QRectF(rect()), font());
    }

private:
    const PaintedView::Painting &painting_;
};

} // namespace

PaintedView::PaintedView(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setWidget(new Canvas(painting_));
    // The drawing carries its own white background.
    setBackgroundRole(QPalette::Base);
}

void PaintedView::setDrawing(Painting painting, Sizing sizing)
{
    painting_ = std::move(painting);
    sizing_ = std::move(sizing);
    fit();
    widget()->update();
}

void PaintedView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fit();
}

// The drawing takes the whole view, or its least size where that is larger
// (the scroll bars then take their room from the view).
void PaintedView::fit()
{
    QSize least(0, 0);
    if (sizing_) {
        const QSizeF size = sizing_(widget()->font(), widget());
        least = QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    }
    QSize room = maximumViewportSize();
    if (least.height() > room.height())
        room.rwidth() -= verticalScrollBar()->sizeHint().width();
    if (least.width() > room.width())
        room.rheight() -= horizontalScrollBar()->sizeHint().height();
    widget()->resize(room.expandedTo(least));
}
