/*
 * Scrolls a row widget sideways inside a viewport, with two arrow buttons at the strip's right end
 * that show only while the row is wider than the strip. fitRow sizes the row to its visible
 * buttons and places the viewport and arrows. scrollTo clamps offset_, moves the row and enables
 * each arrow. The arrows and the wheel scroll by one car step.
 */
#include "ui/questionnaire/carstrip.h"

#include "ui/kit/twips.h"

#include <QResizeEvent>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace {

// One car button and the gap to the next, in twips.
constexpr int kCarStep = 480;

} // namespace

CarStrip::CarStrip(QWidget *parent)
    : QWidget(parent), viewport_(new QWidget(this)), row_(new QWidget(viewport_)),
      earlier_(new QToolButton(this)), later_(new QToolButton(this))
{
    setObjectName(QStringLiteral("carStrip"));
    for (QToolButton *arrow : {earlier_, later_}) {
        // The arrows only scroll; like the car buttons they leave the focus
        // (and any text being typed) where it is.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
        arrow->hide();
    }
    earlier_->setArrowType(Qt::LeftArrow);
    later_->setArrowType(Qt::RightArrow);
    earlier_->setAccessibleName(tr("Earlier cars"));
    later_->setAccessibleName(tr("Later cars"));
    connect(earlier_, &QToolButton::clicked, this, [this] { scrollTo(offset_ - step()); });
    connect(later_, &QToolButton::clicked, this, [this] { scrollTo(offset_ + step()); });
}

int CarStrip::step() const
{
    return Twips::of(this).px(kCarStep);
}

int CarStrip::rowWidth() const
{
    int right = 0;
    // The row's width is the right edge of its furthest visible direct child; with none visible it
    // is 0.
    for (const QWidget *child : row_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            right = std::max(right, child->geometry().right() + 1);
    return right;
}

void CarStrip::fitRow()
{
    const int width = rowWidth();
    row_->resize(width, height());
    const bool scrolls = width > this->width();
    // Each arrow is half the strip's height but at least 12 pixels: a 30-pixel strip gets two
    // 15-pixel arrows and a viewport 30 pixels narrower than itself.
    const int arrowWidth = scrolls ? std::max(height() / 2, 12) : 0;
    viewport_->setGeometry(0, 0, this->width() - 2 * arrowWidth, height());
    earlier_->setGeometry(this->width() - 2 * arrowWidth, 0, arrowWidth, height());
    later_->setGeometry(this->width() - arrowWidth, 0, arrowWidth, height());
    earlier_->setVisible(scrolls);
    later_->setVisible(scrolls);
    scrollTo(offset_);
}

void CarStrip::scrollTo(int offset)
{
    // most is how far the row may move left; when the row fits, most is 0, so the offset returns
    // to 0.
    const int most = std::max(row_->width() - viewport_->width(), 0);
    offset_ = std::clamp(offset, 0, most);
    row_->move(-offset_, 0);
    earlier_->setEnabled(offset_ > 0);
    later_->setEnabled(offset_ < most);
}

void CarStrip::ensureVisible(const QWidget *button)
{
    const QRect place = button->geometry();
    if (place.left() < offset_)
        scrollTo(place.left());
    else if (place.right() + 1 > offset_ + viewport_->width())
        scrollTo(place.right() + 1 - viewport_->width());
}

void CarStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitRow();
}

void CarStrip::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    // One notch is 120 units of angle delta on the larger axis; smaller deltas round to 0 and the
    // event is passed on.
    const int notches = (std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y()) / 120;
    if (notches == 0 || !later_->isVisible()) {
        event->ignore();
        return;
    }
    // Wheel down (or to the right) shows later cars.
    scrollTo(offset_ - notches * step());
    event->accept();
}
