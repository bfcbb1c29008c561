#pragma once

#include <QString>

struct ReportSource;

// The report's text as HTML that both Qt's text document (for the PDF) and a
// browser read: the header, the chart (an image named chartSource, shown
// chartWidth pixels wide), the cars, the comparisons, the listeners and the
// method, in that order. Every table's heading row is marked as such, so a
// table that breaks across pages repeats it.
QString reportHtml(const ReportSource &source, const QString &chartSource, int chartWidth);

// The listener table lists every listener up to this many; beyond, only the
// flagged ones (at most kReportListedFlagged), and says so: a table of thousands of rows
// is not read, and --listeners prints them all.
inline constexpr int kReportListedListeners = 300;
// Of a larger panel, the flagged listeners listed at most: a table's rows are
// what the report's layout spends its time on.
inline constexpr int kReportListedFlagged = 50;

// More cars than fit side by side in the listener table on an upright page.
bool reportNeedsLandscape(const ReportSource &source);
