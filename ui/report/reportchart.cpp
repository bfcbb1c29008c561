#include "ui/report/reportchart.h"

#include "model/scoretable.h"
#include "model/session.h"
#include "ui/chart/resultschart.h"
#include "ui/report/report.h"

#include <QCoreApplication>
#include <QPainter>

void paintReportChart(QPainter &painter, const QRectF &area, const ReportSource &source)
{
    const kelvra::Session &session = *source.session;
    ResultsChart chart;
    chart.setData(kelvra::MakeScoreTable(session, *source.scores));
    for (int c = 1; c <= session.nCars(); ++c)
        chart.setColumnLabel(c, QString::fromStdString(session.carName(c)));
    chart.setMarks(ResultsChart::marksOf(*source.analysis), source.decimalSeparator);
    // Shown without a window on screen, so that it takes its size as it does
    // in the results window; the chart lays out its plot on posted layout
    // requests, which are all that is let through here (no input).
    const QSize size = area.size().toSize();
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    chart.resize(size);
    chart.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    chart.picture(); // the relayout it queued for its labels, now
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The view's own rendering, the scene and the view's foreground (the
    // whiskers), straight onto the painter: each bar, line and letter stays
    // a shape of its own.
    chart.QGraphicsView::render(&painter, area, QRect(QPoint(0, 0), size), Qt::IgnoreAspectRatio);
    painter.restore();
    chart.hide();
}
