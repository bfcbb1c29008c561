#pragma once

#include <QImage>
#include <QSize>

struct ReportSource;

// The results window's chart with every bar's interval, drawn offscreen at
// the given size in pixels and at twice that resolution, so that it stays
// sharp on paper.
QImage reportChartImage(const ReportSource &source, QSize size);
