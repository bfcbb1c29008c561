#include "ui/questionnaire/statusline.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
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

void StatusLine::setNotice(const QString &text)
{
    if (notice_.isEmpty() && !text.isEmpty()) {
        // Watched from the next event on: the key or click being handled now
        // may still travel on to a parent, and must not take the notice away.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!notice_.isEmpty())
                    qApp->installEventFilter(this);
            },
            Qt::QueuedConnection);
    } else if (!notice_.isEmpty() && text.isEmpty()) {
        qApp->removeEventFilter(this);
    }
    notice_ = text;
    retell();
    if (!notice_.isEmpty()) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

bool StatusLine::eventFilter(QObject *watched, QEvent *event)
{
    // The operator's next action in this window is what the notice answered.
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress) && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == window())
        setNotice(QString());
    return QWidget::eventFilter(watched, event);
}

void StatusLine::retell()
{
    const QString left = notice_.isEmpty() ? file_ : notice_;
    // Cut short at a small size, the line is read whole in its tooltip and
    // by assistive technology.
    const QString whole = left + QStringLiteral(". ") + progress_;
    setToolTip(whole);
    setAccessibleName(whole);
    setAccessibleDescription(whole);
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
    const int leftWidth = area.width() - progressWidth - kGap;
    if (leftWidth <= 0)
        return;
    QString left = file_;
    if (!notice_.isEmpty()) {
        // A notice stands out from the file's name in weight, not in a
        // colour a palette might not carry.
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        left = QFontMetrics(bold).elidedText(notice_, Qt::ElideRight, leftWidth);
    } else {
        left = metrics.elidedText(file_, Qt::ElideMiddle, leftWidth);
    }
    painter.drawText(area.adjusted(0, 0, -(progressWidth + kGap), 0),
                     Qt::AlignLeft | Qt::AlignVCenter, left);
}
