#include "ui/questionnaire/statusline.h"

#include <QPainter>

namespace {
constexpr int kGap = 12; // pixels between the two texts
}

StatusLine::StatusLine(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("statusLine"));
    setFocusPolicy(Qt::NoFocus);
}

void StatusLine::setFileText(const QString &text)
{
    if (file_ == text)
        return;
    file_ = text;
    retell();
}

void StatusLine::setProgressText(const QString &text)
{
    if (progress_ == text)
        return;
    progress_ = text;
    retell();
}

void StatusLine::retell()
{
    setToolTip(file_);
    setAccessibleName(file_ + QStringLiteral(". ") + progress_);
    update();
}

QSize StatusLine::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(file_) + kGap + metrics.horizontalAdvance(progress_),
            metrics.height() + 2};
}

void StatusLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    const QRect area = rect().adjusted(2, 0, -2, 0);
    // A pixel to spare: the advance is rounded, and the text must not be cut
    // for the want of it.
    const int progressWidth = std::min(metrics.horizontalAdvance(progress_) + 1, area.width());
    painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter,
                     metrics.elidedText(progress_, Qt::ElideRight, progressWidth));
    const int fileWidth = area.width() - progressWidth - kGap;
    if (fileWidth > 0)
        painter.drawText(area.adjusted(0, 0, -(progressWidth + kGap), 0),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(file_, Qt::ElideMiddle, fileWidth));
}
