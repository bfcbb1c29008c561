#pragma once

#include <QRectF>

struct ReportSource;
class QPainter;

// The results window's chart with every bar's interval, laid out at the
// area's size in the painter's units (the layout's pixels) and drawn onto
// the painter as vectors: on a PDF page or into an SVG it stays sharp at
// any zoom.
void paintReportChart(QPainter &painter, const QRectF &area, const ReportSource &source);
